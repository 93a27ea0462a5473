// The electrochemistry window "REDOKS" without a window: two half-cell reactions (typed or
// picked from redox.dat) are turned, joined and balanced into the cell reaction, their
// potentials added to E°cell; the row dG = -n * F * E° and the row -dG = R * T * ln K each
// compute the one empty field of three.
#pragma once
#include <string>
#include <vector>

#include "solution/fieldtexts.h"

namespace redox {

constexpr float kFaraday = 96485.0f;     // C/mol
constexpr float kGasConstant = 8.31451f; // J/(mol K)

// Field ids of the window.
enum Field : int {
    kHalfCell1 = 10284,
    kPotential1 = 10288, // E°1, volts
    kHalfCell2 = 10286,
    kPotential2 = 10289, // E°2
    kResult = 10291,     // the balanced cell reaction or an error text
    kCellPotential = 10292,
    kDeltaG = 10301,       // dG, joules
    kMinusN = 10298,       // -n
    kRowPotential = 10299, // E of the dG row
    kMinusDeltaG = 10304,  // -dG of the K row
    kTemperature = 10302,  // T, kelvin
    kLnK = 10303,
    kK = 10306,
};

// The temperature field's text when the window opens.
constexpr const char* kStartTemperature = "298.15";

// The box of the two thermodynamic rows (Norwegian for language 47, else English).
std::string calculationErrorText();

// The box of Calculate for a potential that is no number: it names half-cell 1, 2 or both
// (`cells` 1, 2 or 3), in the language of calculationErrorText.
std::string potentialErrorText(int cells);

// Turns a half-cell equation: its sides change places around the one '>', and the blanks
// that stood beside the '>' stand beside it again ("Cu > Cu+2 + 2e- " becomes
// "Cu+2 + 2e-  > Cu"). False, and the text unchanged, unless the text holds exactly one '>'.
bool turnEquation(std::string& equation);

// The potential of the turned half-cell: a plain decimal changes its sign as text ("-0.77"
// gives "0.77", "0.00" gives "0", "+0.34" gives "-0.34"); a number with an exponent is
// negated and written "%G"; a text that is no number stays as it is. Blanks are dropped.
std::string turnPotential(const std::string& potential);

// "Snu" of half-cell 1 or 2: the equation and its potential; an equation without exactly
// one '>' writes "..... > ....." into the result field and changes nothing else.
void turnHalfCell(solution::FieldTexts& fields, int cell);

// A half-cell picked from list 1 or 2: the record's equation and E° into the cell's fields
// (left as they are when the entry names no record), then the turn when its box is ticked.
void pickHalfCell(solution::FieldTexts& fields, int cell, const std::string& entry, bool turnTicked);

// E°cell of two potential texts (blanks ignored; an empty one does not count): the sum in
// single precision, written with as many decimals as the text with more of them has (a text
// without '.' counts its length less one), or the whole part when neither has a '.'.
// Invalid when a potential is no number or beyond the single range (`invalidCells`, when
// given, receives 1, 2 or 3 for the half-cells at fault), or the sum is; `out` is then empty.
enum class CellPotential { Ok, BothEmpty, Invalid };
CellPotential cellPotential(const std::string& e1, const std::string& e2, std::string& out,
                            int* invalidCells = nullptr);

// The cell reaction. Two half-cells that show their electrons are each balanced as a
// half-reaction (phases out, electrons kept), multiplied by the electrons of the other over
// their greatest common divisor and added, so that the electrons cancel; `balanceFlags` then
// simplifies the sum (1 cancel species on both sides, 2 water from H+/H3O+ and OH-, 3 both,
// other values nothing) and the coefficients are put in lowest terms. One half-cell alone
// (keeping its electrons when it has an electron term), or two that do not exchange electrons,
// are joined, phases and electrons taken out, balanced, simplified and balanced again. All
// balancings of one cell reaction share a bounded number of candidate tests. Returns 0 with
// the balanced equation, else an error with the error text; g_errText then holds error 99 as
// after every calculation.
int cellReaction(const std::string& halfCell1, const std::string& halfCell2, int balanceFlags,
                 std::string& out);

// "Beregn": the cell reaction with g_redoxBalanceFlags and the balancing limits of the
// settings into the result field, E°cell into its field and into the dG row; an error
// empties both. A potential that is no number empties both too and asks for the box that
// names its half-cell.
solution::BoxTexts calculate(solution::FieldTexts& fields);

// "Beregn-->" of the dG row (E, -n, dG) and of the K row (T, -dG, ln K, then K). Exactly one
// of the three must be empty (a value 0 counts as empty), else the box and no change; the K
// row writes K whenever at most one field was empty.
solution::BoxTexts freeEnergy(solution::FieldTexts& fields);
solution::BoxTexts equilibriumConstant(solution::FieldTexts& fields);

// Example buttons 1 to 4, and "Fjerne tekstfeltinnhold": the twelve fields emptied (not the
// temperature), then the example's half-cells, potentials and -n. No calculation.
void example(solution::FieldTexts& fields, int number);
void eraseText(solution::FieldTexts& fields);

// A check box's click on option value `bit` (1 or 2): toggles it while the flags hold 0 to
// 3; any other value stays as it is.
int toggleFlag(int flags, int bit);
// Whether option value `bit` shows ticked (never for flags outside 0 to 3).
bool flagTicked(int flags, int bit);

// The two half-cell lists: line 1 of every record of redox.dat. Loading lowers
// g_listChanged; the first entries are selected when the file held a record.
struct HalfCellLists {
    std::vector<std::string> entries;
    bool selectFirst = false;
};
HalfCellLists loadHalfCellLists();

// On every activation of the window: the lists again while g_listChanged is raised.
bool reloadHalfCellLists(HalfCellLists& lists);

} // namespace redox
