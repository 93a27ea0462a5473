// What the solubility-product dialog SOLUPROD does to its field texts, without a window:
// Calculate, the six examples, the fields a focused input empties, and loading a compound
// from "dats\datfiles\atomdata\solprod.dat". The dialog reads its controls' texts into a field
// map (ids below), runs the handler on it, writes the texts back and shows the box it returns.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "solution/fieldtexts.h"

namespace soluprod {

enum Control : int {
    kFormula = 10193,       // combo box: compound formula
    kEnglishName = 10194,   // record line 2
    kNorwegianName = 10195, // record line 3
    kCation = 10196,        // "2Ag+"
    kAnion = 10197,         // "SO4-2"
    kKsp = 10198,           // input
    kTemperature = 10199,   // record line 9
    kCationConc = 10200,    // input
    kAnionConc = 10201,     // input
    kCationCount = 10204,   // exponents of the input row
    kAnionCount = 10205,
    kExtra = 10215,          // undissociated component
    kKspCation = 10223,      // the Ksp expression: ion formulas without counts
    kKspAnion = 10224,       //
    kKspCationCount = 10225, // and their exponents
    kKspAnionCount = 10226,
    kCommonCation = 10228, // input
    kCommonAnion = 10229,  // input
    kMoles = 10230,        // input and result
    kCationMoles = 10231,
    kAnionMoles = 10232,
    kSolvent = 10233, // kg
    kMass = 10235,    // input and result
    kCationMass = 10236,
    kAnionMass = 10237,
    kExtraMoles = 10242,
    kExtraMass = 10243,
    kResultKsp = 10272,
    kResultCation = 10273, // cation from the compound plus the common cation
    kResultAnion = 10274,  // anion from the compound plus the common anion
    kResultCationCount = 10275,
    kResultAnionCount = 10276,
    kExample1 = 10247, // the example buttons "1" to "6"
    kExample2 = 10248,
    kExample3 = 10249,
    kExample4 = 10250,
    kExample5 = 10251,
    kExample6 = 10252,
};

// The message box a handler asks for.
enum class Box {
    None,
    MissingSolvent,
    NumberedCompound,
    KspConcentrationAndCommonIon,
    MoreThanOneValue,
    MisplacedCommonIon,
    MissingKsp,
    BalanceError,
    FormulaError,
    IllegalNumber,
};

// The box's text (title "ATOLYN", OK button, no icon): English when language is 44, else
// Norwegian, in Windows-1252. Empty for Box::None.
std::string boxText(Box box, int language);

// The solvent mass in kg as the dialog opens (every other field is empty then).
inline constexpr const char* kStartSolvent = "1";

// Every field the computations read or write.
inline constexpr int kFields[] = {
    kFormula,
    kEnglishName,
    kNorwegianName,
    kCation,
    kAnion,
    kKsp,
    kTemperature,
    kCationConc,
    kAnionConc,
    kCationCount,
    kAnionCount,
    kExtra,
    kKspCation,
    kKspAnion,
    kKspCationCount,
    kKspAnionCount,
    kCommonCation,
    kCommonAnion,
    kMoles,
    kCationMoles,
    kAnionMoles,
    kSolvent,
    kMass,
    kCationMass,
    kAnionMass,
    kExtraMoles,
    kExtraMass,
    kResultKsp,
    kResultCation,
    kResultAnion,
    kResultCationCount,
    kResultAnionCount,
};

// "Beregn": checks the number fields and the combination given, runs the solver that fits,
// checks the dissociation expression and writes the results. At most one box. Beside the number
// box (a refused number, a result outside the number range) no results stay.
Box calculate(solution::FieldTexts& fields);

// Example button 10247 to 10252: fills its values and empties the results; no calculation.
void example(solution::FieldTexts& fields, int button);

// An input field gains the focus: the inputs that conflict with it and all results
// 10272-10276 are emptied.
void focusGained(solution::FieldTexts& fields, int id);

// A compound picked in the combo box: the results are emptied, the first record whose
// formula is `key` is loaded (nothing when there is none), then Calculate runs.
Box selectCompound(solution::FieldTexts& fields, std::string_view key);

// The combo box's list as it drops down: the formula of every record of solprod.dat.
std::vector<std::string> compoundList();

} // namespace soluprod
