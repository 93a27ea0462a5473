// The database window's work over field texts.
#include "database/dbform.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "base/numscan.h"
#include "base/settings.h"
#include "database/dbexec.h"
#include "database/dbrecord.h"
#include "database/dbshared.h"
#include "engine/dcalk.h"
#include "engine/errtext.h"

namespace dbform {

// Each entry pairs a control id with a slot of g_dbRecord; store copies the form's texts into
// these slots and showRecord copies them back, so both follow this one table. Its order also fixes
// the first 40 entries of kRunFields.
const FormField kFormFields[kFormFieldCount] = {
    {10017, 3},   {10035, 4},   {10018, 5},   {10083, 7},   {10034, 8},   {10020, 10},  {10028, 14},
    {10029, 22},  {10053, 27},  {10110, 40},  {10109, 41},  {10131, 44},  {10130, 45},  {10024, 53},
    {10021, 54},  {10025, 72},  {10022, 73},  {10116, 85},  {10107, 86},  {10026, 87},  {10023, 88},
    {10240, 157}, {10227, 159}, {10187, 160}, {10155, 175}, {10140, 180}, {10077, 181}, {10033, 182},
    {10032, 183}, {10030, 184}, {10031, 185}, {10136, 187}, {10135, 188}, {10134, 189}, {10123, 190},
    {10124, 191}, {10086, 193}, {10087, 194}, {10132, 195}, {10153, 196},
};

// Built once at start-up from kFormFields, whose constant initializers are already in place by
// then. The 40 form ids come first, in table order, and then the six search fields and the two
// property combos, which makes 48 ids in all.
const std::array<int, kRunFieldCount> kRunFields = [] {
    std::array<int, kRunFieldCount> ids{};
    for (int k = 0; k < kFormFieldCount; ++k)
        ids[k] = kFormFields[k].id;
    const int others[] = {kSearchName,   kSearchCas,    kSearchLabel, kSearchFormula,
                          kSearchValue1, kSearchValue2, kProperty1,   kProperty2};
    for (int k = 0; k < 8; ++k)
        ids[kFormFieldCount + k] = others[k];
    return ids;
}();

// The controls whose texts go through checkNumber when they lose the focus. The list includes the
// tolerance field and the two numeric search fields as well as record fields.
const int kNumberFields[16] = {10012, 10013, 10014, 10020, 10021, 10022, 10023, 10107,
                               10109, 10123, 10124, 10130, 10132, 10135, 10140, 10227};

// A property's number is its index here plus one, and propertyNumber matches the first member
// exactly against a combo's text. The second member becomes the query tag in search; the other
// three are unit labels.
const Property kProperties[kPropertyCount] = {
    {"Formelmasse", "fm", "", "g/mol", ""}, {"Smeltepunkt", "mp", "o", "C", ""},
    {"Kokepunkt", "bp", "o", "C", ""},      {"Tetthet", "de", "", "kg/dm", "3"},
    {"Tetthet(Luft=1)", "45", "", "", ""},  {"Flammepunkt", "ip", "o", "C", ""},
    {"Damptrykk", "86", "", "kPa", ""},     {"Permittivitet", "191", "", "", ""},
};

// Non-ASCII letters in these messages are written as hex escapes of their Windows-1252 bytes, the
// encoding the form's texts use.
const char* const kMissingSearchData = "Manglende s\xF8kedata";
const char* const kNoMoreHits = "Ingen (flere) treff";
const char* const kReservedCharacters =
    "FOREKOMST AV RESERVERTE TEGN:\n\nEtt eller flere av s\xF8kefeltene\n"
    "inneholder reserverte tegn.\nFjern eller erstatt tegnene (|) og (\\)!";
const char* const kSearchTextTooLong = "TEKSTFELTINNOLD FOR STORT\n\nEtt eller flere s\xF8ketekstfelt\n"
                                       "inneholder for mye tekst.\nDu m\xE5 redusere tekstmengden!";
const char* const kFormTextTooLong = "TEKSTFELTINNOLD FOR STORT\n\nEtt eller flere tekstfelt\n"
                                     "inneholder for mye tekst.\nReduser tekstmengden f\xF8r lagring!";
const char* const kBadSearchFormula =
    "FORMELFEIL I FORMELS\xD8KEFELT:\n\nFors\xF8k p\xE5 \xE5 s\xF8ke etter en ugyldig formel!\n"
    "S\xF8king i kval./kvant.-modus krever korrekt intastet formel.\n"
    "Erstatt innholdet i formels\xF8kefeltet med gyldig formel!";
// store picks from these with g_dataSheetPackStatus - 1, so only status values 1 to 3 reach them.
const char* const kPackQuestions[3] = {
    "RESERVERTE TEGN\n\nLagre, selv om databladets\n'|'-tegn er eller vil bli\nerstattet med '#'-tegn?",
    "TEKSTOVERSKRIDELSE\n\nLagre, selv om tekst er blitt fjernet\nfra RISIKO/SIKKERHET?",
    // One text written over two lines: the parentheses tell the compiler that no comma is missing.
    ("TEKSTOVERSKRIDELSE SAMT BRUK AV RESERVERTE TEGN\n\nLagre, selv om tekst er blitt fjernet fra "
     "databladet og det reserverte\ntegnet '|' erstattes med det lovlige tegnet '#' ?"),
};
const char* const kDeleteQuestion = "SLETTING AV POST\n\nVil du virkelig slette denne posten?";
const char* const kClearQuestion =
    "FJERNING AV INNHOLDET I TEKSTFELTENE\n\nVil du i denne operasjonen ogs\xE5 "
    "fjerne\nRISIKO/SIKKERHET tekstfeltinnhold?";
const char* const kUnsavedQuestion =
    "ULAGREDE ENDRINGER\n\nPosten eller databladet har endringer som ikke er lagret.\n"
    "Vil du lagre endringene?\n\nJa: lagre  Nei: forkast endringene  Avbryt: bli p\xE5 posten";
const char* const kNumberError = "TALLFEIL\n\nATOLYN har registrert feilaktig bruk av tallfelt!";
const char* const kNameTooLong = "TEGNSTRENGOVERSKRIDELSE:\n\nFilnavn kan ikke inneholde mer enn 7 tegn!";
const char* const kBadPageName = "UGYLDIG FILNAVN:\n\nFilnavnet m\xE5 ha 1 til 7 tegn,\n"
                                 "og bare A-Z, a-z, 0-9, _ og - kan brukes!";
const char* const kPageNotWritten =
    "FILFEIL\n\nHTML-databladet kunne ikke skrives\ni mappen dats\\htmfiles\\.";
const char* const kNameListFull =
    "COMBOBOXINNOLD FOR STORT\n\nCombobox-tekstlisteoverskridelse\nNye tekstfelt vil bli avvist!";

namespace {

// A control missing from the map reads as empty. A text is cut to kFieldReadLimit (49) so that one
// that is too long is still seen as too long: 60 characters become 49, and 49 > 48 refuses it.
std::string textOf(const FieldTexts& form, int id) {
    const auto found = form.find(id);
    if (found == form.end()) return {};
    return found->second.substr(0, kFieldReadLimit);
}

// True for an empty text or one of spaces only; a tab or any other character makes it non-blank.
bool blank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

// Copies at most kDbSlotSize - 1 bytes and always writes the terminating NUL, so a long text is
// cut to fit the slot.
void setSlot(int field, const std::string& text) {
    const std::size_t n = text.size() < std::size_t(kDbSlotSize - 1) ? text.size() : kDbSlotSize - 1;
    std::memcpy(g_dbRecord.slot[field], text.data(), n);
    g_dbRecord.slot[field][n] = '\0';
}

// strnlen is bounded, so a slot with no NUL still gives at most kDbSlotSize - 1 characters.
std::string slotText(int field) {
    return {g_dbRecord.slot[field], strnlen(g_dbRecord.slot[field], kDbSlotSize - 1)};
}

// Maps g_dbPendingOp to a dbexec edit: 1 inserts after or before the cursor, depending on
// g_dbSaveAfter. Any value other than 1 to 3, including 8 and 0, becomes a search, which store
// treats as collecting only.
char editOf(int op) {
    switch (op) {
    case 1:
        return g_dbSaveAfter == 1 ? kDbInsertAfter : kDbInsertBefore;
    case 2:
        return kDbOverwrite;
    case 3:
        return kDbDelete;
    default:
        return kDbSearch;
    }
}

// The property a combo shows; its number, or `fallback` when the text names none.
int propertyShown(const FieldTexts& form, int id, int fallback) {
    // A combo whose text matches no property falls back to the number stored for it.
    const int p = propertyNumber(textOf(form, id));
    return p != 0 ? p : fallback;
}

} // namespace

// Case-sensitive and exact: a trailing blank gives 0.
int propertyNumber(std::string_view text) {
    for (int k = 0; k < kPropertyCount; ++k)
        if (text == kProperties[k].text) return k + 1;
    return 0;
}

// Examples: (0, 0) becomes (1, 2); (3, 3) becomes (3, 1); (1, 1) becomes (1, 2).
void validProperties(int& first, int& second) {
    if (first < 1 || first > kPropertyCount) first = 1;
    if (second < 1 || second > kPropertyCount) second = 2;
    if (second == first) second = first == 1 ? 2 : 1;
}

// For other = 2 this gives 1, 3, 4, 5, 6, 7 and 8. An other outside 1 to 8 gives all eight
// properties.
std::vector<int> propertyChoices(int other) {
    std::vector<int> choices;
    for (int p = 1; p <= kPropertyCount; ++p)
        if (p != other) choices.push_back(p);
    return choices;
}

bool searchTextsBlank(const FieldTexts& form) {
    for (const int id : kSearchFields)
        if (!blank(textOf(form, id))) return false;
    return true;
}

StoreResult store(const FieldTexts& form, const Ask& ask, bool newRecord) {
    // The op is read and cleared first, so every return below, the refusals included, leaves
    // g_dbPendingOp at 0.
    const int op = g_dbPendingOp;
    g_dbPendingOp = 0;
    StoreResult result;
    // Only a new record or an export starts from zeros; an overwrite or delete builds on the
    // record shown.
    if (newRecord && (op == 1 || op == 8)) std::memset(&g_dbRecord, 0, sizeof g_dbRecord);

    // The form goes over the record shown, so that the fields it does not show are kept. A
    // field is refused when the file could not hold it whole: a leading "\" takes a blank in
    // front when stored. The export writes the text as it stands.
    bool tooLong = false;
    for (const FormField& f : kFormFields) {
        const std::string text = textOf(form, f.id);
        // The export keeps the raw length, while a store counts the blank added in front of a
        // leading "\". A 48-character text starting with "\" therefore counts 49 and is refused.
        const std::size_t length = op == 8 ? text.size() : dbstoredlength(text);
        tooLong = tooLong || length > std::size_t(kFieldMax);
        // The slot is written even when the text is too long, so g_dbRecord holds the form, cut to
        // the slot, whatever the outcome.
        setSlot(f.field, text);
    }
    setSlot(kDbFieldSymbolHealth, std::string(g_hazardSymbols[0], strnlen(g_hazardSymbols[0], 4)));
    setSlot(kDbFieldSymbolFire, std::string(g_hazardSymbols[1], strnlen(g_hazardSymbols[1], 4)));
    setSlot(kDbFieldSymbolEnvironment, std::string(g_hazardSymbols[2], strnlen(g_hazardSymbols[2], 4)));

    const char edit = editOf(op);
    // A delete skips both the length check and the pack questions.
    if (edit != kDbDelete) {
        if (tooLong) {
            ask(kFormTextTooLong, Buttons::Ok);
            return result;
        }
        const int status = g_dataSheetPackStatus;
        // Only an answer of Yes goes on, and it clears the status so the question is not asked
        // again. Any other answer leaves the outcome at Cancelled.
        if (status >= 1 && status <= 3) {
            if (ask(kPackQuestions[status - 1], Buttons::YesNo) != Answer::Yes) return result;
            g_dataSheetPackStatus = 0;
        }
    }
    // Reached for op 8 and any op outside 1 to 3: the record is left filled and nothing is
    // written.
    if (edit == kDbSearch) {
        result.outcome = StoreOutcome::Collected;
        return result;
    }

    g_errText[0] = '\0';
    // The store needs no search terms, so dbexec gets a cleared query together with the edit.
    DbQuery empty;
    dbclearquery(empty, false);
    const int state = dbexec(empty, edit);
    if (state != kDbOk) {
        // kDbStoreChanged is kept apart from other failures; in both cases the message, the write
        // status and the lock refusal are taken from the globals dbexec leaves.
        result.outcome = state == kDbStoreChanged ? StoreOutcome::Changed : StoreOutcome::Failed;
        result.message = g_dbFileMessage;
        result.write = g_dbWriteStatus;
        result.refusal = g_dbWriteRefusal;
        return result;
    }
    g_dbShowOnly = 1;
    result.outcome = StoreOutcome::Stored;
    return result;
}

// The reserved characters are checked only in non-blank texts, while the length is checked in all
// of them. When both apply, the reserved-character box wins unless showOnly is set.
const char* searchRefusal(const FieldTexts& form, bool showOnly) {
    bool reserved = false, tooLong = false;
    for (const int id : kSearchFields) {
        const std::string text = textOf(form, id);
        tooLong = tooLong || text.size() > std::size_t(kFieldMax);
        if (!blank(text)) reserved = reserved || text.find_first_of("|\\") != std::string::npos;
    }
    if (reserved && !showOnly) return kReservedCharacters;
    if (tooLong) return kSearchTextTooLong;
    return nullptr;
}

SearchResult search(const FieldTexts& form, bool fromStart, const Ask& ask, database::Browser& browser) {
    SearchResult result;
    // Set before any check, so every early return reports a refused search.
    result.refused = true;
    g_dbShowOnly = 0;
    if (const char* refusal = searchRefusal(form, false)) {
        ask(refusal, Buttons::Ok);
        return result;
    }

    DbQuery query;
    dbclearquery(query, g_dbWholeName == 1);
    static constexpr const char* kFormulaTags[3] = {"mf", "sf", "qu"};
    int first = g_dbProperty1, second = g_dbProperty2;
    validProperties(first, second);
    // The six tags line up with kSearchFields. A search mode outside 0 to 2 uses "mf". For
    // example, a first combo reading "Kokepunkt" gives property 3 and tag "bp".
    const char* tags[6] = {"na",
                           "cas",
                           "181",
                           kFormulaTags[g_dbSearchMode >= 0 && g_dbSearchMode <= 2 ? g_dbSearchMode : 0],
                           kProperties[propertyShown(form, kProperty1, first) - 1].tag,
                           kProperties[propertyShown(form, kProperty2, second) - 1].tag};
    for (int k = 0; k < 6; ++k) {
        const std::string text = textOf(form, kSearchFields[k]);
        // A blank field adds no term to the query.
        if (blank(text)) continue;
        const int state = dbaddterm(query, tags[k], text.c_str());
        if (state == kDbBadFormula) ask(kBadSearchFormula, Buttons::Ok);
        // The parser's other states do not reach the user: the record stays shown.
        if (state != kDbOk) {
            result.state = state;
            return result;
        }
    }

    // Only the Arrival part of the result is replaced, so `refused` is set after it.
    static_cast<database::Arrival&>(result) = browser.search(query, fromStart);
    result.refused = false;
    return result;
}

void showRecord(FieldTexts& out, const database::Arrival& arrival) {
    // The formula of the record is checked, and its error shown, as the record comes up.
    char formula[kDbSlotSize];
    // The local copy is forced to end in a NUL before dcalk reads it; g_errText is cleared so only
    // this check's error can show.
    std::memcpy(formula, g_dbRecord.slot[kDbFieldFormula], sizeof formula);
    formula[kDbSlotSize - 1] = '\0';
    g_errText[0] = '\0';
    FormulaCounts counts;
    IsotopeFlags isotopes;
    AmountKind kind = 0;
    float charge = 0, aux = 0;
    dcalk(counts, 0, formula, isotopes, 0, 3, kind, charge, aux);

    out[kFileName] = g_dbFileName;
    // A file that could not be read is told before the record's own formula check: the
    // record shown may be the empty one left by that very file.
    out[kError] = arrival.noHit                  ? kNoMoreHits
                  : !arrival.fileMessage.empty() ? arrival.fileMessage
                                                 : std::string(g_errText);
    // The database position adds the file's base to the index in the file: a base of 120 and an
    // index of 5 show 125 and 5.
    out[kPosition] = std::to_string(g_dbRecordBase + g_dbRecordIndex);
    out[kFilePosition] = std::to_string(g_dbRecordIndex);
    for (const FormField& f : kFormFields)
        out[f.id] = slotText(f.field);

    const int symbolFields[3] = {kDbFieldSymbolHealth, kDbFieldSymbolFire, kDbFieldSymbolEnvironment};
    for (int k = 0; k < 3; ++k) {
        // The array is zeroed first, so copying at most three bytes leaves the rest of it NUL.
        std::memset(g_hazardSymbols[k], 0, sizeof g_hazardSymbols[k]);
        std::memcpy(g_hazardSymbols[k], g_dbRecord.slot[symbolFields[k]],
                    strnlen(g_dbRecord.slot[symbolFields[k]], 3));
    }
}

bool hasSheetText() {
    // Scanning stops at the first NUL or at kDbLongTextSize. Bytes of value 20 and below and "|"
    // don't count, so "||\r\n|" gives false.
    for (const char* p = g_dbLongText; p < g_dbLongText + kDbLongTextSize && *p != '\0'; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c > 20 && c != '|') return true;
    }
    return false;
}

NumberCheck checkNumber(std::string& text, double* value) {
    std::string work = text;
    std::string token(work.size() + 1, '\0');
    char next = 0;
    unsigned char typeClass = 0;
    int position = 0;
    double number = 0;
    // numscan works on a copy, with a token buffer one longer than the text. The text is then
    // taken back only up to the first NUL in that copy.
    const int code = numscan(work.data(), token.data(), 0, 1, next, typeClass, position, number);
    text = work.c_str(); // the blanks are gone
    // A blank text is Empty whatever numscan's code says. Otherwise a non-zero low byte is
    // Invalid, and `value` is written only for Valid.
    if (text.empty()) return NumberCheck::Empty;
    if ((code & 0xFF) != 0) return NumberCheck::Invalid;
    if (value) *value = number;
    return NumberCheck::Valid;
}

FormulaCheck checkFormula(const std::string& formula) {
    char text[kDbSlotSize] = {};
    // The buffer starts zeroed and gets at most kDbSlotSize - 1 bytes, so dcalk always sees a
    // terminated formula.
    std::memcpy(text, formula.data(), formula.size() < sizeof text - 1 ? formula.size() : sizeof text - 1);
    g_errText[0] = '\0';
    FormulaCounts counts;
    IsotopeFlags isotopes;
    AmountKind kind = 0;
    float charge = 0, aux = 0;
    const float mass = dcalk(counts, 0, text, isotopes, 0, 3, kind, charge, aux);
    FormulaCheck check;
    // A mass of zero or less counts as an error. The error text is then whatever dcalk left in
    // g_errText, which may be empty.
    if (mass > 0) {
        char number[64];
        std::snprintf(number, sizeof number, "%f", mass);
        check.mass = number;
    } else {
        check.error = g_errText;
    }
    // Cleared again so this check's error does not appear in a later message.
    g_errText[0] = '\0';
    return check;
}

std::string toleranceText() {
    char text[64];
    // "%f" gives six decimals: a tolerance of 0.5 shows as "0.500000".
    std::snprintf(text, sizeof text, "%f", g_skDev);
    return text;
}

} // namespace dbform
