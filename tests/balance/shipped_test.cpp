// The data files the program ships: they parse with the program's own readers, every listed
// equation balances with the shipped limits, and every thermochemistry species has its values.
#include "base/settings.h"
#include "engine/balance.h"
#include "engine/dcalk.h"
#include "engine/errtext.h"
#include "engine/listfile.h"
#include "engine/thermochem.h"
#include "engine/thermodata.h"
#include "support/globals.h"
#include "support/shipped.h"
#include "support/workdir.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>

using testsupport::TempWorkDir;

namespace {

class ShippedData : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* f : {"settpar.dat", "datfiles/atomdata/balequ.dat", "datfiles/atomdata/thermequ.dat",
                              "datfiles/atomdata/thermody.dat"})
            dir_.write(std::string("dats/") + f, testsupport::shippedFile(f));
        loadsettings();
        g_language = 44;
    }
    testsupport::GlobalsScope globals_; // the settings, error text and list flag put back

    // Balances an equation as the dialogs do: every byte of 32 or less removed first.
    int balance(const std::string& typed, int mode, std::string& result, unsigned char& noH,
                unsigned char& noS) {
        char eq[kBalEquationSize] = {};
        size_t n = 0;
        for (unsigned char c : typed)
            if (c > 32 && n + 1 < sizeof eq) eq[n++] = char(c);
        char table[kBalTableSize] = {};
        float dH = 0, dS = 0;
        noH = noS = 0;
        g_errText[0] = '\0';
        int status = eqbalance(2, noH, noS, mode, g_balMin, g_balMid, g_balMax, dH, dS, eq, table);
        result = status == 0 ? std::string(eq) : std::string(g_errText);
        return status;
    }

    TempWorkDir dir_;
};

} // namespace

TEST_F(ShippedData, SettingsCarryTheBoundedSearchLimits) {
    EXPECT_EQ(g_balMin, 1);
    EXPECT_EQ(g_balMid, -200);
    EXPECT_EQ(g_balMax, -1000000);
}

TEST_F(ShippedData, EveryBalancerEquationBalances) {
    auto lines = listfile::readEntries("dats\\datfiles\\atomdata\\balequ.dat", listfile::Layout::LineList, 0);
    ASSERT_GE(lines.size(), 20u);
    for (const char* example :
         {"FeS2+O2>Fe3O4+SO2", "2gC3H8+O2>CO2+H2O", "C3H8+2mO2>CO2+H2O", "5gC3H8+3gO2>CO2+H2O",
          "2gH,C3H8+0.5mO,O2>CO2+H2O", "As2S3+NaNO3+Na2CO3>Na3AsO4+Na2SO4+NaNO2+10gC,CO2"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), example), lines.end()) << example;
    for (const auto& line : lines) {
        std::string result;
        unsigned char noH, noS;
        EXPECT_EQ(balance(line, 0, result, noH, noS), 0) << line << ": " << result;
    }
}

// Textbook equations whose coefficients reach far beyond the built-in limits: hexadecane and
// tristearin (a fat) burning, sucrose with saltpetre.
TEST_F(ShippedData, LargeTextbookCoefficientsBalance) {
    const struct {
        const char* equation;
        const char* balanced;
    } cases[] = {
        {"C16H34+O2>CO2+H2O", "2C16H34 + 49O2 = 32CO2 + 34H2O"},
        {"C57H110O6+O2>CO2+H2O", "2C57H110O6 + 163O2 = 114CO2 + 110H2O"},
        {"C12H22O11+KNO3>K2CO3+N2+CO2+H2O", "5C12H22O11 + 48KNO3 = 24K2CO3 + 24N2 + 36CO2 + 55H2O"},
    };
    auto lines = listfile::readEntries("dats\\datfiles\\atomdata\\balequ.dat", listfile::Layout::LineList, 0);
    for (const auto& c : cases) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.equation), lines.end()) << c.equation;
        std::string result;
        unsigned char noH, noS;
        EXPECT_EQ(balance(c.equation, 0, result, noH, noS), 0) << c.equation;
        EXPECT_EQ(result, c.balanced);
    }
}

TEST_F(ShippedData, EveryThermochemistryEquationHasItsValues) {
    auto lines =
        listfile::readEntries("dats\\datfiles\\atomdata\\thermequ.dat", listfile::Layout::LineList, 0);
    ASSERT_GE(lines.size(), 10u);
    for (const auto& line : lines) {
        std::string result;
        unsigned char noH = 0, noS = 0;
        EXPECT_EQ(balance(line, 1, result, noH, noS), 0) << line << ": " << result;
        EXPECT_EQ(noH, 0) << line;
        EXPECT_EQ(noS, 0) << line;
        EXPECT_EQ(result.find('?'), std::string::npos) << result;
    }
    std::string result;
    unsigned char noH, noS;
    ASSERT_EQ(balance("CH4(g)+O2(g)>CO2(g)+H2O(l)", 1, result, noH, noS), 0);
    EXPECT_EQ(result, "CH4(g) + 2O2(g) = CO2(g) + 2H2O(l) + 890.57kJ");
}

// Every shipped thermochemistry equation, and textbook reactions of the common substances the
// file holds, in every value column of the table: a "?" stands exactly where the file has no
// value for that species, and the enthalpy and entropy sums are complete. Substances that are
// no ions all carry a heat capacity.
TEST_F(ShippedData, EquationsCalculateInEveryColumnWhereTheFileHasTheValues) {
    std::map<std::string, ThermoRecord> byKey;
    for (const ThermoRecord& r : readThermoFile())
        byKey[r.key] = r;
    auto equations =
        listfile::readEntries("dats\\datfiles\\atomdata\\thermequ.dat", listfile::Layout::LineList, 0);
    ASSERT_GE(equations.size(), 10u);
    for (const char* extra : {"Mg(s)+O2(g)>MgO(s)", "CaCO3(s)>CaO(s)+CO2(g)", "NaHCO3(s)>Na2CO3(s)+H2O(g)+CO2(g)",
                              "KClO3(s)>KCl(s)+O2(g)", "NaOH(s)+HCl(aq)>NaCl(aq)+H2O(l)",
                              "C6H12O6(s)+O2(g)>CO2(g)+H2O(l)", "NH3(aq)+HCl(aq)>NH4Cl(s)"})
        equations.push_back(extra);
    const unsigned char savedColumn = g_thermoColumn;
    for (const std::string& equation : equations) {
        for (int column : {2, 3, 4}) {
            SCOPED_TRACE(equation + " column " + std::to_string(column));
            g_thermoColumn = static_cast<unsigned char>(column);
            const ThermoCalculation c = thermocalculate(equation.c_str(), g_balMin, g_balMid, g_balMax);
            ASSERT_TRUE(c.ok) << g_errText;
            EXPECT_EQ(c.enthalpy.find('?'), std::string::npos) << c.enthalpy;
            std::istringstream lines(c.table);
            std::string line;
            while (std::getline(lines, line)) {
                const std::string key = line.substr(0, line.find('\t'));
                std::string value = line.substr(line.find_last_of('\t') + 1);
                value.erase(value.find_last_not_of(' ') + 1);
                ASSERT_TRUE(byKey.count(key)) << key;
                const ThermoRecord& r = byKey[key];
                const std::string& field = column == 2 ? r.gibbs : column == 3 ? r.entropy : r.heatCapacity;
                EXPECT_EQ(value == "?", field.empty()) << line;
                if (key.find("(aq)") == std::string::npos && column == 4 &&
                    equation.find("C6H12O6") == std::string::npos) {
                    EXPECT_NE(value, "?") << key << " has no heat capacity";
                }
            }
        }
    }
    g_thermoColumn = savedColumn;

    const ThermoCalculation magnesium = thermocalculate("Mg(s) + O2(g) > MgO(s)", g_balMin, g_balMid, g_balMax);
    EXPECT_EQ(magnesium.equation, "2Mg(s) + O2(g) = 2MgO(s) + 1203.2kJ");
    EXPECT_EQ(magnesium.enthalpy, "-1203.2 kJ");
    for (const char* key : {"Mg(s)", "MgO(s)", "CaCO3(s)", "CaO(s)", "NaOH(s)", "Na2CO3(s)", "NaHCO3(s)", "KClO3(s)",
                            "KCl(s)", "C6H12O6(s)", "Ni(s)", "Cs(s)", "HCl(aq)", "NH3(aq)", "NaCl(aq)"})
        EXPECT_FALSE(byKey[key].enthalpy.empty()) << key;
}

TEST_F(ShippedData, ThermochemicalDataParsesAndAgreesWithTheSource) {
    auto records = readThermoFile();
    ASSERT_GE(records.size(), 300u);
    auto keys = listfile::readEntries(kThermoPath, listfile::Layout::RecordFile, kThermoKeyLine);
    EXPECT_EQ(keys.size(), records.size());
    std::set<std::string> seen;
    for (const auto& r : records) {
        SCOPED_TRACE(r.key);
        EXPECT_TRUE(seen.insert(r.key).second) << "duplicate key";
        EXPECT_FALSE(r.englishName.empty());
        EXPECT_FALSE(r.norwegianName.empty());
        // The key is a formula the parser accepts followed by a phase tag.
        std::string formula = r.key;
        bool tagged = false;
        for (const char* tag : {"(s)", "(l)", "(g)", "(aq)"}) {
            size_t n = std::strlen(tag);
            if (formula.size() > n && formula.compare(formula.size() - n, n, tag) == 0) {
                formula.resize(formula.size() - n);
                tagged = true;
                break;
            }
        }
        EXPECT_TRUE(tagged);
        FormulaCounts counts;
        IsotopeFlags flags;
        AmountKind kind = 0;
        float charge = 0, aux = 0;
        char buf[kNormalisedFormulaSize] = {};
        std::strncpy(buf, formula.c_str(), sizeof buf - 1);
        EXPECT_GT(dcalk(counts, 0, buf, flags, 1, 3, kind, charge, aux), 0.0f);
    }
    struct {
        const char* key;
        const char* dH;
        const char* dG;
        const char* S;
    } samples[] = {
        {"H2O(l)", "-285.83", "-237.1", "70.0"},
        {"CO2(g)", "-393.51", "-394.36", "213.8"},
        {"NaCl(s)", "-411.2", "-384.1", "72.1"},
        {"O2(g)", "0", "0", "205.2"},
        {"C(s)", "0", "0", "5.740"},
        {"H+(aq)", "0", "0", "0"},
        {"PbO(s)", "-218.99", "-188.93", "66.5"},
        {"NH3(aq)", "-80.29", "-26.50", "111.3"},
        // Rows whose printed figures mix two tables carry one table's consistent set.
        {"NO(g)", "90.25", "86.55", "210.761"},
        {"CCl4(l)", "-135.44", "-65.21", "216.40"},
        {"CCl4(g)", "-102.9", "-60.59", "309.85"},
        {"CH2Cl2(l)", "-121.46", "-67.26", "177.8"},
        {"FeO(s)", "-272.044", "-251.429", "60.752"},
    };
    for (const auto& s : samples) {
        SCOPED_TRACE(s.key);
        auto it = std::find_if(records.begin(), records.end(),
                               [&](const ThermoRecord& r) { return r.key == s.key; });
        ASSERT_NE(it, records.end());
        EXPECT_EQ(it->enthalpy, s.dH);
        EXPECT_EQ(it->gibbs, s.dG);
        EXPECT_EQ(it->entropy, s.S);
    }
}

TEST_F(ShippedData, FilesAreCarriageReturnLineFeedText) {
    for (const char* f : {"datfiles/atomdata/balequ.dat", "datfiles/atomdata/thermequ.dat",
                          "datfiles/atomdata/thermody.dat"}) {
        std::string bytes = testsupport::shippedFile(f);
        SCOPED_TRACE(f);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
        for (size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\n') {
                ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare line feed at " << i;
            }
        }
    }
}
