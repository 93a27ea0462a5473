// The thermochemistry tool and its data editor without their controls: one calculation of a
// thermochemical equation with the texts the tool shows, the column choice of its table, the
// checks of a new record of the thermochemical data file, and the conversion of typed values
// from calories to joules.
#pragma once
#include <string>

// The quantity the thermochemistry table shows per species beside the enthalpy, by the index
// kept in g_thermoColumn: 0 moles, 1 grams, 2 Gibbs energy of formation, 3 entropy, 4 heat
// capacity (the last three times the moles).
constexpr int kThermoColumnCount = 5;
// The column's text in the choice list: "Mol", "Mass(g)" (Norwegian "Masse(g)"),
// "Delta Gf0 (kJ)", "S0 (J/K)", "Cp0 (J/K)". Null outside 0..4.
const char* thermoColumnText(int column, int language);

// The texts of one calculation.
struct ThermoCalculation {
    bool ok = false;      // balanced; otherwise g_errText holds the numbered error text
    std::string equation; // the balanced equation ending in its heat term; with an enthalpy
                          // missing its first 49 characters, "......" and the text of error 51
    std::string table;    // one line per species, each ending in a blank and a line feed
    std::string enthalpy; // the reaction enthalpy "<dH> kJ", or "? kJ" when a species lacks it
    std::string entropy;  // the reaction entropy "<dS> J/K", or "? J/K"
    float dH = 0;         // products minus reactants, kJ
    float dS = 0;         // products minus reactants, J/K
    bool noEnthalpy = false;
    bool noEntropy = false;
};

// Balances the typed equation (every character of code 32 or less left out) in
// thermochemistry mode with the search limits, looking each species up in the thermochemical
// data file as it is now, with the table's column from g_thermoColumn. g_errText is emptied
// before the engine runs.
ThermoCalculation thermocalculate(const char* typed, int balMin, int balMid, int balMax);

// The checks of a new record in the data editor, all of them made.
struct ThermoEntryCheck {
    bool missingPhase = false; // the formula ends in no phase tag "(s)", "(l)", "(g)", "(aq)"
    bool badFormula = false;   // with a tag: the formula without it has no positive mass
    bool badNumber = false;    // a value that is not empty is no valid number
    std::string key;           // the formula without blanks followed by its phase tag
    bool ok() const { return !missingPhase && !badFormula && !badNumber; }
};

// `formula` as typed; `values` the four value texts (enthalpy and Gibbs energy of formation,
// entropy, heat capacity) as typed, blanks allowed. The formula check writes its error text
// into g_errText.
ThermoEntryCheck checkthermoentry(const std::string& formula, const std::string (&values)[4]);

// The editor's boxes (title "ATOLYN"), in English with language 44, else Norwegian.
std::string missingPhaseText(int language);
std::string formulaErrorText(int language);
std::string illegalNumberText(int language);

// A value typed in calories as joules: the value times 4.1868, with as many decimals as the
// typed text has after its first point (cut, not rounded), or none when it has no point. The
// whole part is always kept. An empty text stays empty.
std::string caltojoule(const std::string& typed);

// The text without its blanks (the space character only).
std::string withoutBlanks(const std::string& text);
