// What the solubility data editor SOLUDATA does to its field texts, without a window: loading
// a record of "dats\datfiles\atomdata\solprod.dat", emptying the fields, the checks and
// record lines of an add (Before, After, Replace) and the texts shown once it is stored. The
// list and the file side are the list editor's (listfile::ListEditor over
// solution::solutionListDescription); Delete is its remove.
#pragma once
#include <string>
#include <string_view>
#include <vector>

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

// The fields an add reads and the editor shows, in the order of the record's lines.
inline constexpr int kFields[] = {kFormula, kEnglishName, kNorwegianName, kExtra,
                                  kCation,  kAnion,       kKsp,           kTemperature};

// The boxes of the store's own checks.
enum class Box { BalanceError, FormulaError, IllegalNumber };

// Title "ATOLYN", OK button, no icon; English when language is 44, else Norwegian (Windows-1252).
std::string boxText(Box box, int language);
// The duplicate-key text of this editor.
std::string duplicationText(int language);

// Double click on a list entry: the fields receive the first record whose formula is `key`.
// False, with the fields unchanged, when the file or the record is missing.
bool showRecord(solution::FieldTexts& fields, std::string_view key);

// "Fjerne tekstfeltinnhold": empties the eight fields.
void eraseText(solution::FieldTexts& fields);

// Before, After or Replace: the checks, in order: a leading "\" of the formula becomes a blank
// in its field; the dissociation expression must balance with the counts typed; Ksp and
// temperature, when given, must be numbers (both checks may raise a box, in g_language).
// When they pass: the formula cut to what the file keeps as the key, and the nine lines of
// the record as the file keeps them.
fieldtext::Entry readEntry(solution::FieldTexts& fields);

// After a written record: the Ksp and temperature fields show what was stored (blanks
// removed).
void showStored(solution::FieldTexts& fields);

} // namespace soludata
