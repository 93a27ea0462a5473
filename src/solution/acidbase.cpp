/*
 * Holds the calculations behind two solution tools, working on a FieldTexts map from field id to
 * text: the weak acid/base dialog (syrebase) and the acid constants list editor (syrekonst).
 * syrebase::calculate checks the typed numbers, passes them to weakacidbase when they pass, always
 * checks the dissociation expression and fills the expression and result fields; chooseRecord and
 * example fill the inputs first. syrekonst::convert keeps K and pK in step; showRecord and
 * recordLines call it, and readEntry decides whether an entry may be stored under its formula key.
 * Message texts are English or Norwegian, chosen from the current language.
 */
#include "solution/acidbase.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "base/language.h"
#include "base/numscan.h"
#include "base/settings.h"
#include "engine/formtext.h"
#include "solution/dissociation.h"
#include "solution/fieldtexts.h"
#include "solution/solutionrecord.h"
#include "solution/weakacid.h"

namespace acidbase {

using solution::BoxTexts;
using solution::fieldNumberText;
using solution::fieldText;
using solution::FieldTexts;
using solution::isNumberText;

namespace {

// Fields are read with 37 characters at most.
constexpr std::size_t kFieldLimit = 37;
// The formula gets "+H2O" for the dissociation check only while shorter than this.
constexpr std::size_t kWaterLimit = 35;
// The editor reads its formula and its K and pK texts with at most 251 characters.
constexpr std::size_t kLongLimit = 251;
// Record lines 1 and 6 to 9 keep at most 35 characters, the names 251.
constexpr std::size_t kShortLine = 35;
// Used only for the two name lines of a stored record.
constexpr std::size_t kNameLine = 251;

// [H3O+] or [OH-] below this is refused (1E-7 itself passes).
constexpr double kLowestIonConcentration = 9.999999999999998E-8;

// One message in both languages; boxText picks one of the two.
struct Texts {
    const char* english;
    const char* norwegian;
};

// clang-format off
const Texts kBoxTexts[] = {
    // Coefficient
    {"ILLEGAL USE OF COEFFICIENT IN DISSOCATION FIELD\n\n",
     "ULOVLIG BRUK AV KOEFFISIENTER I DISSOSIASJONSFELT\n\n"},
    // MissingIon
    {"MISSING H3O+ OR OH- IN DISSOCATION FIELD\n\n",
     "MANGLENDE H3O+ ELLER OH- I DISSOSIASJONSFELT\n\n"},
    // ConcentrationOrPh
    {"ILLEGAL H3O+/OH- CONC. OR pH-VALUE \n\nLegal pH-values and [H3O+/OH-]:\n\n"
     "ACID: pH<=7 og [H3O+]>=1E-7\nBASE: pH>=7 and [OH-]>=1E-7",
     "UGYLDIG H3O+/OH- KONS. ELLER pH-VERDI \n\nLovlige pH-verdier og [H3O+/OH-]:\n\n"
     "SYRE: pH<=7 og [H3O+]>=1E-7\nBASE: pH>=7 og [OH-]>=1E-7"},
    // IllegalNumber: solution::illegalNumberText()
    {nullptr, nullptr},
    // BalanceError, FormulaError: solution::dissociationText()
    {nullptr, nullptr},
    {nullptr, nullptr},
    // UnknownCombination
    {"UNKNOWN COMBINATION OF NUMBERS\n\nPossible errors:\nNumber fields contain to few numbers, to many "
     "numbers,\nor unknown combination of numb.",
     "UKJENTE TALLKOMBINASJONER\n\nFeil oppst\xE5tt som f\xF8lge av at:\nTallfeltene inneholder for f\xE5 "
     "tall, for mange tall,\neller ukjente tallkombinasjoner"},
    // IllegalValue
    {"ILLEGAL NUMB. IN EXPR.\n\nProblem caused by:\nNumbers to high/low",
     "UGYLDIG(E) TALLVERDI(ER) I UTTRYKK\n\nBeregning lar seg ikke gjennomf\xF8re fordi:\nTallverdien i ett "
     "eller flere av feltene er for h\xF8y eller for lav"},
};
// clang-format on

// The checker's answer, 0 without a checker.
int checkDissociation(const DissociationCheck& check, const std::string& formula, const std::string& ion1,
                      const std::string& ion2) {
    // "+H2O" is added only below 35 characters, so "CH3COOH" is checked as "CH3COOH+H2O" while a
    // 35-character formula goes unchanged. Without a checker the answer is 0, which callers treat
    // as no complaint.
    DissociationTexts texts{formula, ion1, ion2};
    if (texts.compound.size() < kWaterLimit) texts.compound += "+H2O";
    return check ? check(texts) : 0;
}

void copyInto(char (&buffer)[kWeakTextSize], const std::string& text) {
    // strncpy leaves the buffer unterminated when the text fills it, so the last byte is set by
    // hand; longer texts are cut to kWeakTextSize - 1 characters.
    std::strncpy(buffer, text.c_str(), kWeakTextSize - 1);
    buffer[kWeakTextSize - 1] = '\0';
}

} // namespace

int dissociationCheck(const DissociationTexts& texts) {
    // The assert lets copyInto, which takes kWeakTextSize arrays, fill the SolText buffers.
    static_assert(kSolTextSize == kWeakTextSize, "one text size for the solution routines");
    // Only three species are copied; the zero start leaves the fourth empty, and splitcoef fills
    // names and counts from them before dissoccheck judges the species with those counts.
    SolText species[4] = {}, names[2] = {}, counts[2] = {};
    copyInto(species[0], texts.compound);
    copyInto(species[1], texts.ion1);
    copyInto(species[2], texts.ion2);
    splitcoef(species, names, counts);
    return dissoccheck(species, counts);
}

// The dissociation check's answer (1 or 2) of a box that reports it, else 0.
int dissociationResult(Box box) {
    // 1 and 2 are the codes dissociationText expects for these two boxes.
    return box == Box::BalanceError ? 1 : box == Box::FormulaError ? 2 : 0;
}

// IllegalNumber and the two dissociation boxes take their text from the shared solution routines.
// Every other box indexes kBoxTexts by its enum value, so that table must keep one row per Box in
// enum order; its null rows stand for the boxes handled here and are never read.
std::string boxText(Box box) {
    if (box == Box::IllegalNumber) return solution::illegalNumberText();
    if (const int r = dissociationResult(box)) return solution::dissociationText(r, g_language, false);
    const Texts& t = kBoxTexts[static_cast<int>(box)];
    return lang::english() ? t.english : t.norwegian;
}

std::string storeRefusedText(Box box) {
    // Dissociation refusals get their own store wording (the true flag); every other box gets a
    // refusal prefix before its usual text.
    if (const int r = dissociationResult(box)) return solution::dissociationText(r, g_language, true);
    return (lang::english() ? "ILLEGAL ADD/REPLACE! " : "INGEN LAGRING! ") + boxText(box);
}

// pK is -log10(K); for example "1.75E-5" gives about 4.757. A value that is not above 0, NaN or
// infinite gives an empty text.
std::string pkText(const std::string& k) {
    const double value = textToDouble(k.c_str());
    if (!(value > 0.0) || !std::isfinite(value)) return std::string();
    char out[kWeakTextSize];
    formatG(out, sizeof out, 0.0 - std::log10(value)); // pK of 1 is "0", not "-0"
    return out;
}

// ---------------------------------------------------------------------------------------------
// The weak acid/base dialog

namespace syrebase {

namespace {

// None and SolverRefused also fall to Coefficient, but calculate only asks here after a validation
// check has failed, so neither arrives.
Box stateBox(State state) {
    switch (state) {
    case State::IllegalNumber:
        return Box::IllegalNumber;
    case State::ConcentrationOrPh:
        return Box::ConcentrationOrPh;
    case State::MissingIon:
        return Box::MissingIon;
    case State::Coefficient:
    default:
        return Box::Coefficient;
    }
}

// The six result fields are cleared together whenever a calculation fails and when an example is
// loaded.
const int kResultFields[] = {kResultIon1, kResultIon2, kResultCompound, kResultK, kResultPk, kResultPh};

} // namespace

Outcome calculate(FieldTexts& f, const DissociationCheck& check) {
    Outcome out;

    // H3O+ or OH- typed as the other product changes places with ion 1.
    const std::string ion2Typed = fieldNumberText(f, kIon2, kFieldLimit);
    // Example: ion 1 "CH3COO-" with ion 2 "H3O+" becomes ion 1 "H3O+" and ion 2 "CH3COO-".
    if (ion2Typed == "H3O+" || ion2Typed == "OH-") {
        f[kIon2] = f[kIon1];
        f[kIon1] = ion2Typed;
    }
    // A base is told only by ion 1 reading OH- after the swap; anything else counts as an acid.
    const bool base = fieldNumberText(f, kIon1, kFieldLimit) == "OH-";

    // The numbers, in this order, up to the first invalid one.
    const int order[] = {kCommon1, kCommon2, kPh, kIon1Conc, kIon2Conc, kBeforeConc, kK};
    // The check stops at the first bad number. pH may be 0 or negative, but every other field must
    // be above 0: "-0.5" passes as pH, while "0" fails as a concentration.
    for (int id : order) {
        const std::string text = fieldNumberText(f, id, kFieldLimit);
        if (text.empty()) continue;
        if (!isNumberText(text) || (id != kPh && textToDouble(text.c_str()) <= 0.0)) {
            out.state = State::IllegalNumber;
            break;
        }
    }
    // The later checks overwrite the state, so the last one that fails decides the box:
    // Coefficient over MissingIon over ConcentrationOrPh over IllegalNumber. An acid with pH 7
    // passes, and a base with pH 4 fails.
    const std::string ph = fieldNumberText(f, kPh, kFieldLimit);
    if (!ph.empty()) {
        const double value = textToDouble(ph.c_str());
        if (base ? value < 7.0 : value > 7.0) out.state = State::ConcentrationOrPh;
    }
    const std::string ion1Conc = fieldNumberText(f, kIon1Conc, kFieldLimit);
    // 1E-7 itself passes, while 9E-8 gives ConcentrationOrPh.
    if (!ion1Conc.empty() && textToDouble(ion1Conc.c_str()) < kLowestIonConcentration)
        out.state = State::ConcentrationOrPh;
    const std::string ion1Typed = fieldText(f, kIon1, kFieldLimit);
    if (ion1Typed != "H3O+" && ion1Typed != "OH-") out.state = State::MissingIon;
    // A formula or ion text that textToDouble reads as a non-zero number counts as carrying a
    // coefficient.
    for (int id : {kFormula, kIon1, kIon2})
        if (textToDouble(fieldText(f, id, kFieldLimit).c_str()) != 0.0) out.state = State::Coefficient;

    // The buffers start empty, so after a failure nothing is copied into the result fields below.
    char values[4][kWeakTextSize] = {};
    char phText[kWeakTextSize] = {}, common1[kWeakTextSize] = {}, common2[kWeakTextSize] = {};
    if (out.state != State::None) {
        // A failed check adds one box only, and weakacidbase is not called.
        out.boxes.push_back(boxText(stateBox(out.state)));
    } else {
        const int valueFields[4] = {kIon1Conc, kIon2Conc, kBeforeConc, kK};
        for (int i = 0; i < 4; ++i)
            copyInto(values[i], fieldNumberText(f, valueFields[i], kFieldLimit));
        copyInto(phText, ph);
        copyInto(common1, fieldNumberText(f, kCommon1, kFieldLimit));
        copyInto(common2, fieldNumberText(f, kCommon2, kFieldLimit));
        // The results written below are read back from these same buffers; base is passed as 1, an
        // acid as 0.
        out.solverResult = weakacidbase(values, phText, common1, common2, base ? 1 : 0);
        // Any other solver code leaves the state not None, so the result fields are cleared below.
        if (out.solverResult != kWeakOk) out.state = State::SolverRefused;
    }

    // The expression is checked whatever happened before.
    const std::string ion1 = fieldNumberText(f, kIon1, kFieldLimit);
    const std::string ion2 = fieldNumberText(f, kIon2, kFieldLimit);
    // The expression check runs even after a failure, so its box can follow a check box. Of this
    // second group at most one box is added, and dissociation codes come before the solver codes.
    out.dissociation = checkDissociation(check, fieldNumberText(f, kFormula, kFieldLimit), ion1, ion2);
    if (out.dissociation == 1)
        out.boxes.push_back(boxText(Box::BalanceError));
    else if (out.dissociation == 2)
        out.boxes.push_back(boxText(Box::FormulaError));
    else if (out.solverResult == kWeakUnknownCombination)
        out.boxes.push_back(boxText(Box::UnknownCombination));
    else if (out.solverResult == kWeakDivisionByZero || out.solverResult == kWeakNotPositive)
        out.boxes.push_back(boxText(Box::IllegalValue));

    // The expression fields show the typed formula and ions only when the check passes; the answer
    // 0 without a checker also passes.
    if (out.dissociation == 0) {
        f[kExprIon1] = ion1;
        f[kExprIon2] = ion2;
        f[kExprCompound] = f[kFormula];
    } else {
        solution::clearFields(f, {kExprIon1, kExprIon2, kExprCompound});
    }

    // Only non-empty buffers overwrite their result fields, and a K result also writes its pK.
    if (out.state == State::None) {
        const int resultFields[3] = {kResultIon1, kResultIon2, kResultCompound};
        for (int i = 0; i < 3; ++i)
            if (values[i][0]) f[resultFields[i]] = values[i];
        if (values[3][0]) {
            f[kResultK] = values[3];
            f[kResultPk] = pkText(values[3]);
        }
        if (phText[0]) f[kResultPh] = phText;
    } else {
        for (int id : kResultFields)
            f[id].clear();
    }
    return out;
}

Outcome chooseRecord(FieldTexts& f, const std::vector<std::string>* record, const DissociationCheck& check) {
    if (record) {
        // Record lines 1, 2, 3, 5, 6, 7, 8, 9; line 4 is not shown.
        const int targets[9] = {kFormula, kNameEnglish, kNameNorwegian, 0, kLine5, kIon1,
                                kIon2,    kK,           kTemperature};
        for (std::size_t i = 0; i < 9; ++i)
            if (targets[i] != 0) f[targets[i]] = i < record->size() ? (*record)[i] : std::string();
    }
    solution::clearFields(f, {kCommon1, kCommon2, kPh, kIon1Conc, kIon2Conc});
    // Before the calculation the inputs are reset: the concentration before dissociation starts at
    // "1" and the other inputs are emptied.
    f[kBeforeConc] = "1";
    return calculate(f, check);
}

void example(FieldTexts& f, int number) {
    struct Example {
        const char* formula;
        const char* ion2;
        int fields[2];
        const char* values[2];
    };
    static const Example kExamples[] = {
        {"CH3COOH", "CH3COO-", {kBeforeConc, 0}, {"0.1", nullptr}},
        {"CH3COOH", "CH3COO-", {kIon1Conc, 0}, {"0.002", nullptr}},
        {"CH3COOH", "CH3COO-", {kPh, 0}, {"4", nullptr}},
        {"CH3COOH", "CH3COO-", {kCommon2, kBeforeConc}, {"0.1", "0.1"}},
        {"CH3COOH", "CH3COO-", {kPh, kBeforeConc}, {"7", "0.001"}},
        {"HCN", "CN-", {kIon1Conc, kBeforeConc}, {"1E-6", "0.2"}},
    };
    // Numbers outside 1 to 6 change nothing.
    if (number < 1 || number > static_cast<int>(std::size(kExamples))) return;
    // Example: number 3 gives CH3COOH with CH3COO-, pH "4", K "1.75E-5" and the names "Example 3"
    // and "Eksempel 3".
    const Example& e = kExamples[number - 1];
    const std::string n = std::to_string(number);
    f[kNameEnglish] = "Example " + n;
    f[kNameNorwegian] = "Eksempel " + n;
    solution::clearFields(f, {kCommon2, kCommon1, kIon1Conc, kIon2Conc, kBeforeConc, kPh, kK});
    f[kFormula] = e.formula;
    f[kIon1] = "H3O+";
    f[kIon2] = e.ion2;
    for (int i = 0; i < 2; ++i)
        if (e.fields[i] != 0) f[e.fields[i]] = e.values[i];
    // Only example 6 (HCN) has its own K; the five acetic acid examples share 1.75E-5.
    f[kK] = number == 6 ? "5.85E-10" : "1.75E-5";
    // Expression and result fields are cleared so that no old answer stands beside new inputs;
    // example does not calculate.
    solution::clearFields(f, {kExprIon1, kExprIon2, kExprCompound});
    for (int id : kResultFields)
        f[id].clear();
}

void eraseInput(FieldTexts& f) {
    // Only the number fields are cleared; formula, ions and names stay.
    solution::clearFields(f, {kBeforeConc, kIon1Conc, kIon2Conc, kCommon2, kCommon1, kPh, kK});
}

} // namespace syrebase

// ---------------------------------------------------------------------------------------------
// The constants editor

namespace syrekonst {

listfile::ListDescription listDescription() {
    return solution::solutionListDescription(kConstantsFile);
}

std::string missingHighlightText() {
    return listfile::missingHighlightText(g_language, false);
}

std::string duplicationText() {
    // The key field is named for each language's message.
    return listfile::duplicationText(g_language, "formula", "en formel");
}

// Record lines fill the fields as in chooseRecord; pK is cleared first, so convert works it out
// from the record's K.
BoxTexts showRecord(FieldTexts& f, const std::vector<std::string>* record) {
    if (record) {
        const int targets[9] = {kFormula, kNameEnglish, kNameNorwegian, 0, kLine5, kIon1,
                                kIon2,    kK,           kTemperature};
        for (std::size_t i = 0; i < 9; ++i)
            if (targets[i] != 0) f[targets[i]] = i < record->size() ? (*record)[i] : std::string();
    }
    f[kPk].clear();
    return convert(f);
}

// K wins when both are filled: a K above 0 rewrites pK, and a K of 0 or below clears both with a
// box. Only an empty K lets pK be used: pK "4" gives K 1E-4, while pK "400" leaves K at 0 and is
// refused.
BoxTexts convert(FieldTexts& f) {
    BoxTexts boxes;
    const std::string k = fieldNumberText(f, kK, kLongLimit);
    if (!k.empty()) {
        const double value = textToDouble(k.c_str());
        if (value > 0.0) {
            f[kPk] = pkText(k);
        } else {
            boxes.push_back(solution::illegalNumberText());
            f[kPk].clear();
            f[kK].clear();
        }
        return boxes;
    }
    const std::string pk = fieldNumberText(f, kPk, kLongLimit);
    if (!pk.empty()) {
        const double k = std::pow(10.0, -textToDouble(pk.c_str()));
        // A pK so far out that K is 0 or beyond the number range gives no K to store.
        if (!(k > 0.0) || !std::isfinite(k)) {
            boxes.push_back(solution::illegalNumberText());
            f[kPk].clear();
            f[kK].clear();
            return boxes;
        }
        char out[kWeakTextSize];
        formatG(out, sizeof out, k);
        f[kK] = out;
    }
    return boxes;
}

// Entering one field clears the other, so that convert works from the one being typed; otherwise a
// stale K would always win over a new pK.
void focusK(FieldTexts& f) {
    f[kPk].clear();
}

void focusPk(FieldTexts& f) {
    f[kK].clear();
}

// Clears every field of the editor.
void eraseText(FieldTexts& f) {
    solution::clearFields(
        f, {kFormula, kNameEnglish, kNameNorwegian, kIon1, kIon2, kLine5, kK, kTemperature, kPk});
}

EntryCheck readEntry(FieldTexts& f, const DissociationCheck& check) {
    EntryCheck out;

    // A formula typed with a leading "\" shows the blank at once (its first 35 characters).
    std::string& typed = f[kFormula];
    // Example: "\HCl" becomes " HCl".
    if (!typed.empty() && typed[0] == '\\') {
        typed[0] = ' ';
        typed.resize(std::min(typed.size(), kShortLine));
    }
    const std::string formula = fieldText(f, kFormula, kLongLimit);

    // H3O+ or OH- typed as the conjugate ion changes places with the other field.
    const std::string& conjugate = f[kIon2];
    // The swap moves the ion into kIon1, where the dissociation check below expects it.
    if (conjugate == "OH-" || conjugate == "H3O+") std::swap(f[kIon1], f[kIon2]);

    bool refused = false;
    const int dissociation =
        checkDissociation(check, fieldNumberText(f, kFormula, kFieldLimit),
                          fieldNumberText(f, kIon1, kFieldLimit), fieldNumberText(f, kIon2, kFieldLimit));
    // A dissociation refusal is worded as a store refusal, not as a calculation box.
    if (dissociation == 1 || dissociation == 2) {
        out.boxes.push_back(storeRefusedText(dissociation == 1 ? Box::BalanceError : Box::FormulaError));
        refused = true;
    }
    // Empty fields pass; only the first field that is not a number adds a box.
    for (int id : {kK, kTemperature, kPk}) {
        const std::string text = fieldNumberText(f, id, kFieldLimit);
        if (!text.empty() && !isNumberText(text)) {
            out.boxes.push_back(solution::illegalNumberText());
            refused = true;
            break;
        }
    }
    // The list keeps what the file keeps: the first 35 characters.
    if (!refused) out.key = formula.substr(0, kShortLine);
    // out.key stays empty when the entry is refused.
    return out;
}

BoxTexts recordLines(FieldTexts& f, const std::string& key, std::vector<std::string>& lines) {
    // K and pK agree before the record is written; a K that is not above 0 stores nothing.
    BoxTexts boxes = convert(f);
    // When convert refuses, lines is left as it was.
    if (!boxes.empty()) return boxes;
    lines = {
        key,
        fieldText(f, kNameEnglish, kNameLine),
        fieldText(f, kNameNorwegian, kNameLine),
        std::string(),
        std::string(),
        fieldText(f, kIon1, kShortLine),
        fieldText(f, kIon2, kShortLine),
        fieldNumberText(f, kK, kLongLimit).substr(0, kShortLine),
        fieldNumberText(f, kTemperature, kLongLimit).substr(0, kShortLine),
    };
    return boxes;
}

void showStored(FieldTexts& f) {
    // Each field is replaced by its number text read with the long limit.
    for (int id : {kPk, kK, kTemperature})
        f[id] = fieldNumberText(f, id, kLongLimit);
}

} // namespace syrekonst

} // namespace acidbase
