// The thermochemical data file "dats\datfiles\atomdata\thermody.dat": a record file of
// standard values at 25 degrees C, one record per compound and phase. Field lines after
// each "\" line: 1 empty, 2 key (formula + phase tag, as "NaCl(s)"), 3 English name,
// 4 Norwegian name, 5 "1", 6 enthalpy of formation (kJ/mol), 7 Gibbs energy of formation
// (kJ/mol), 8 entropy (J/(K mol)), 9 heat capacity (J/(K mol)). An empty value line is a
// missing value. Keys are compared exactly; the first record of a key wins.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/listfile.h"

inline constexpr std::string_view kThermoPath = "dats\\datfiles\\atomdata\\thermody.dat";
inline constexpr int kThermoKeyLine = 2;
inline constexpr int kThermoFieldCount = 9;

// Line numbers of the values in a record.
inline constexpr int kThermoLineDHf = 6;
inline constexpr int kThermoLineDGf = 7;
inline constexpr int kThermoLineS = 8;
inline constexpr int kThermoLineCp = 9;

struct ThermoValue {
    bool present = false;
    float value = 0; // read as a decimal number (a text without a leading number reads 0)
};

// What the engine takes from the record of one key.
struct ThermoLookup {
    bool found = false;
    ThermoValue enthalpy; // line 6
    ThermoValue entropy;  // line 8
    ThermoValue column;   // line thermoColumn + 5, read only when thermoColumn is 2 to 4
};

// Finds the first record whose key line equals `key` exactly. The file is opened for reading
// only and read with whole lines, so long name lines never shift the numbering. A missing file
// or key leaves every value missing.
ThermoLookup thermoLookup(std::string_view key, int thermoColumn, std::string_view path = kThermoPath);

// One whole record as the data editor shows and writes it.
struct ThermoRecord {
    std::string key, englishName, norwegianName;
    std::string enthalpy, gibbs, entropy, heatCapacity; // value texts, empty when missing
};

// The nine field lines of a record, line 5 the constant "1".
std::vector<std::string> thermoRecordLines(const ThermoRecord& record);

// Every record of the file in file order (a missing file gives none).
std::vector<ThermoRecord> readThermoFile(std::string_view path = kThermoPath);

// The list description the data editor uses: key line 2, nine fields, no list-changed flag.
listfile::ListDescription thermoListDescription();
