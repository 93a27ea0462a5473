// What the solubility data editor SOLUDATA does to its field texts, without a window: loading
// a record of "dats\datfiles\atomdata\solprod.dat", emptying the fields, and the checks and
// record lines of a store (Before, After, Replace). The list and the file side are the list
// editor's (listfile::ListEditor over solution::solutionListDescription); Delete is its remove.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/listfile.h"
#include "solution/fieldtexts.h"

namespace soludata {

enum Control : int {
    kFormula = 10165,       // line 1
    kNorwegianName = 10166, // line 3
    kEnglishName = 10167,   // line 2
    kCation = 10189,        // line 6
    kAnion = 10190,         // line 7
    kTemperature = 10191,   // line 9
    kKsp = 10192,           // line 8
    kExtra = 10214,         // line 5
    kList = 10120,          // the formulas of the records, in file order
};

// The boxes of the store's own checks.
enum class Box { BalanceError, FormulaError, IllegalNumber };

// Title "ATOLYN", OK button, no icon; English when language is 44, else Norwegian (Windows-1252).
std::string boxText(Box box, int language);
// The texts of the list editor's refusals in this editor.
std::string duplicationText(int language);
std::string missingHighlightText(int language);

class Model : public solution::FieldModel {
  public:
    // Every control the model reads or writes, for copying texts to and from the dialog.
    static const std::vector<int>& controls();

    // Double click on a list entry: the fields receive the first record whose formula is `key`.
    // False, with the fields unchanged, when the file or the record is missing.
    bool loadRecord(std::string_view key);

    // "Fjerne tekstfeltinnhold": empties the eight fields.
    void eraseText();

    // The store's checks, in order: a leading "\" of the formula becomes a blank in its field;
    // the dissociation expression must balance with the counts typed; Ksp and temperature,
    // when given, must be numbers. Returns the boxes to show (both checks may raise one);
    // empty when the record may be stored.
    std::vector<Box> checkFields();

    // The list entry and key line of the record: the formula, cut to what the file keeps.
    std::string key() const;
    // The nine lines of the record in the fields, as the file keeps them.
    std::vector<std::string> recordLines() const;

    // After a written record: the Ksp and temperature fields show what was stored (blanks
    // removed).
    void showStoredNumbers();

    // Before, After or Replace at the editor's selection: the checks, then the list editor's
    // checks and rewrite. After a written record the Ksp and temperature fields show what was
    // stored (blanks removed). `checked` is false when the fields were refused.
    struct StoreResult {
        std::vector<Box> boxes;
        bool checked = false;
        listfile::WriteStatus status = listfile::WriteStatus::NothingToWrite;
    };
    StoreResult store(listfile::ListEditor& editor, listfile::EditOp op);
};

} // namespace soludata
