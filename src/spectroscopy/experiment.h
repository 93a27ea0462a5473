// The spectroscopy dialog over its field texts, without controls: the assignment report of
// an experiment as the dialog reads its fields, the record load of the experiment list
// "spectral.dat" with the settings it sets, and the rules that check the option fields when
// they lose the focus. The dialog binds its controls to these functions.
#pragma once
#include <array>
#include <string>

namespace experiment {

// Read limits of the dialog's fields (characters).
constexpr int kToleranceLimit = 35; // tolerance count as calculated, and the option fields
constexpr int kFormulaLimit = 78;   // molecular formula as calculated
constexpr int kValueLimit = 251;    // each measured-value field
// Characters of the formula that become the SpecFormula setting when the formula field loses
// the focus, and when a record is loaded.
constexpr size_t kFormulaSettingTyped = 69;
constexpr size_t kFormulaSettingLoaded = 70;

// The minimum hit percentages of the five hit-% buttons, in button order; any other value of
// the setting shows as the last.
constexpr std::array<int, 5> kHitPercents = {100, 75, 50, 25, 1};
// The button (0 to 4) that shows a SpecHitPercent value.
int hitPercentButton(int percent);

// One experiment as the dialog's fields hold it. The measured values are in report order:
// MS, IR, 1H, 13C.
struct Fields {
    std::string name;
    std::string formula;
    std::string tolerance;
    std::array<std::string, 4> values;
};

// The assignment report of the fields as the engine gives it (lines end in CR LF): the
// tolerance, formula and value texts cut to the dialog's read limits, with the minimum
// reference counts of the settings.
std::string report(const Fields& fields);

// The first record of the experiment list whose name (line 1) is `name` exactly: its name,
// formula, tolerance and the measured-value lines 5, 6, 8 and 9. False, and `fields`
// unchanged, when the list or the record is missing.
bool load(const std::string& name, Fields& fields);
// The settings a loaded record sets: SpecFormula its formula's first 70 characters,
// SpecElectrons its tolerance as a whole number.
void takeSettings(const Fields& loaded);

// The field rules when the focus leaves a field; each returns the text the field shows.
// A minimum reference count: a whole number above 0 becomes the setting, anything else 1.
std::string minimumCountLeft(const std::string& typed, int& setting);
// The tolerance count (SpecElectrons): the whole number, 0 when it is negative.
std::string toleranceCountLeft(const std::string& typed);
// The formula: its first 69 characters become SpecFormula (the field keeps its text).
void formulaLeft(const std::string& typed);

} // namespace experiment
