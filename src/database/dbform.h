// The work of the database window over the texts of its fields: the store and search parts
// of one run, the record shown after it, the property choices of the two numeric searches,
// and the checks of the number and formula fields. The window reads its controls into a
// FieldTexts map, calls these, and writes the texts back; the boxes a run shows come back
// through an Ask function, so that a test can answer them.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fieldtext.h"
#include "base/files.h"
#include "database/dbbrowse.h"

namespace dbform {

// Control texts by control id (Windows-1252).
using fieldtext::FieldTexts;

// Search fields, in the order in which they become query terms.
constexpr int kSearchName = 10143;
constexpr int kSearchCas = 10019;
constexpr int kSearchLabel = 10078;
constexpr int kSearchFormula = 10011;
constexpr int kSearchValue1 = 10013;
constexpr int kSearchValue2 = 10014;
inline constexpr int kSearchFields[6] = {kSearchName,    kSearchCas,    kSearchLabel,
                                         kSearchFormula, kSearchValue1, kSearchValue2};
constexpr int kProperty1 = 10150; // property of the first numeric search field
constexpr int kProperty2 = 10151;

// What a run shows beside the record.
constexpr int kFileName = 10126;
constexpr int kPosition = 10056;     // "Postpos.": the record's number in the database
constexpr int kFilePosition = 10129; // "Filpos.": the record's number in its file
constexpr int kError = 10054;
constexpr int kTolerance = 10012;

// The record fields of the form: control id and record field.
struct FormField {
    int id;
    int field;
};
constexpr int kFormFieldCount = 40;
extern const FormField kFormFields[kFormFieldCount];
constexpr int kFormName = 10017;    // field 3
constexpr int kFormFormula = 10034; // field 8
constexpr int kFormMass = 10020;    // field 10

// The numeric fields, checked when they lose the focus.
extern const int kNumberFields[16];

// The controls a run reads: the record fields, the search fields and the property combos.
constexpr int kRunFieldCount = kFormFieldCount + 8;
extern const std::array<int, kRunFieldCount> kRunFields;

// Texts are read up to this many characters; one more than a field holds, so that an
// over-long text is seen and refused.
constexpr int kFieldReadLimit = 49;
constexpr int kFieldMax = 48;

// The properties of the numeric searches, numbered 1-8 in this order: the combo text, the
// query tag and the three unit labels (degree mark, unit, superscript).
struct Property {
    const char* text;
    const char* tag;
    const char* degree;
    const char* unit;
    const char* superscript;
};
constexpr int kPropertyCount = 8;
extern const Property kProperties[kPropertyCount];
// The number (1-8) of a property's combo text; 0 for any other text.
int propertyNumber(std::string_view text);
// Makes the two properties valid (1-8; 0 or another value becomes 1 for the first, 2 for the
// second) and different (the second gives way).
void validProperties(int& first, int& second);
// The properties a combo offers while the other combo has `other`: all but that one, in order.
std::vector<int> propertyChoices(int other);

// The window's messages (title "ATOLYN").
extern const char* const kMissingSearchData; // in the error field
extern const char* const kNoMoreHits;        // in the error field
extern const char* const kReservedCharacters;
extern const char* const kSearchTextTooLong;
extern const char* const kFormTextTooLong;
extern const char* const kBadSearchFormula;
extern const char* const kPackQuestions[3]; // data-sheet pack status 1, 2, 3
extern const char* const kDeleteQuestion;
extern const char* const kClearQuestion;
extern const char* const kUnsavedQuestion; // Yes store, No drop the changes, Cancel stay
extern const char* const kNumberError;
extern const char* const kNameTooLong;
extern const char* const kBadPageName;
extern const char* const kPageNotWritten;
extern const char* const kNameListFull;

enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };
using Ask = std::function<Answer(const char* text, Buttons buttons)>;

// True when every search field is empty or blank.
bool searchTextsBlank(const FieldTexts& form);

// The store part of a run (g_dbPendingOp 1 store new, 2 overwrite, 3 delete, 8 collect for the
// export): the form's fields and the hazard symbols go into g_dbRecord over the record shown,
// the checks and questions come, and the store is made. g_dbPendingOp is 0 afterwards.
enum class StoreOutcome {
    Stored,    // stored: the search part shows the record at the cursor
    Collected, // the form is in g_dbRecord for the export; nothing stored
    Cancelled, // a field was too long or a question was not answered Yes
    Failed,    // the file could not be written and is as it was; `message` says which
    Changed,   // another writer changed the file since the record was read: nothing was
               // written, `message` says which file; the cursor is on the record where the
               // file now holds it, or stays when it holds it no more (see dbexec.h)
};
struct StoreResult {
    StoreOutcome outcome = StoreOutcome::Cancelled;
    std::string message;
    // Failed: the rewrite's status, and the lock file that refused it (see g_dbWriteStatus).
    base::RewriteStatus write = base::RewriteStatus::Ok;
    base::LockRefusal refusal;
};
// With `newRecord` (the form was cleared for a new record since a record was shown) a new
// record or an export starts from an empty record: no field the form does not show is
// carried over from the record shown before.
StoreResult store(const FieldTexts& form, const Ask& ask, bool newRecord = false);

// The box that refuses a run before it searches, or null: "|" or "\" in a search text (not
// checked when the run only shows a record), or a search text over kFieldMax characters.
const char* searchRefusal(const FieldTexts& form, bool showOnly);

// The search part of a run: the next record after the cursor (`fromStart`: from before the
// first record) that matches the search fields, with the properties chosen in the two combos
// and the formula search mode. A refused search (a box said why, or the query was not
// accepted) leaves the cursor and the record in memory as they were. When nothing is found up
// to the end, the first record is loaded again.
struct SearchResult : database::Arrival {
    bool refused = false; // nothing searched
};
SearchResult search(const FieldTexts& form, bool fromStart, const Ask& ask, database::Browser& browser);

// The texts of the record in memory for the form: the 40 record fields, the file name, the
// two positions and the error field (the no-hit notice, else the file that could not be
// read, else the formula check of the record). Fills g_hazardSymbols from the record.
void showRecord(FieldTexts& out, const database::Arrival& arrival);

// True when the long text holds anything but "|" and control characters.
bool hasSheetText();

// The check of a numeric field's text: its blanks are removed (in `text`); Empty and Valid
// need no box.
enum class NumberCheck { Empty, Valid, Invalid };
NumberCheck checkNumber(std::string& text, double* value = nullptr);

// The check of the formula field when it loses the focus: the error text for the error field
// (empty when the formula is valid) and, with the automatic formula mass, the mass ("%f", or
// empty for an invalid formula).
struct FormulaCheck {
    std::string error;
    std::string mass;
};
FormulaCheck checkFormula(const std::string& formula);

// The tolerance as the tolerance field shows it ("%f").
std::string toleranceText();

} // namespace dbform
