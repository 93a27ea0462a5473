// The thermochemistry tool's calculation texts and the data editor's checks and calorie
// conversion, without the dialogs.
#include "base/settings.h"
#include "engine/errtext.h"
#include "engine/thermochem.h"
#include "support/globals.h"
#include "support/workdir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::errorText;

class ThermoCalculationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir.copyFixture("balance_thermody.dat", "dats/datfiles/atomdata/thermody.dat");
        g_thermoColumn = 0;
    }
    testsupport::GlobalsScope globals;
    testsupport::TempWorkDir dir;
};

TEST_F(ThermoCalculationTest, SumsAndMissingValuesBecomeTheShownTexts) {
    const struct {
        int language;
        const char* typed;
        const char* equation; // before any missing-enthalpy text
        const char* enthalpy;
        const char* entropy;
        bool missingEnthalpyText;
    } cases[] = {
        {47, "H2(g)+O2(g)>H2O(l)", "2H2(g) + O2(g) = 2H2O(l) + 571.66kJ", "-571.66 kJ", "-326.61 J/K", false},
        {44, " H2O(l) > H2(g) + O2(g)\t", "2H2O(l) = 2H2(g) + O2(g) - 571.66kJ", "571.66 kJ", "326.61 J/K",
         false},
        // N2 has no entropy: no message, only the "?". A sum of 0 shows as 0.
        {47, "N2(g)+O2(g)>N2(g)+O2(g)", "N2(g) + O2(g) = N2(g) + O2(g) + 0kJ", "0 kJ", "? J/K", false},
        // NH3 has no enthalpy: the first 49 characters, then the text of error 51.
        {47, "C12H22O11(s)+O2(g)>CO2(g)+H2O(l)", "C12H22O11(s) + 12O2(g) = 12CO2(g) + 11H2O(l) + ?kJ", "? kJ",
         "? J/K", true},
        {44, "N2(g)+H2(g)>NH3(g)", "N2(g) + 3H2(g) = 2NH3(g) + ?kJ", "? kJ", "? J/K", true},
    };
    for (const auto& c : cases) {
        g_language = c.language;
        const ThermoCalculation calc = thermocalculate(c.typed, 1, 20, 20);
        ASSERT_TRUE(calc.ok) << c.typed << ": " << g_errText;
        std::string expected = c.equation;
        if (c.missingEnthalpyText) expected = expected.substr(0, 49) + "......" + errorText(51);
        EXPECT_EQ(calc.equation, expected) << c.typed;
        EXPECT_EQ(calc.enthalpy, c.enthalpy) << c.typed;
        EXPECT_EQ(calc.entropy, c.entropy) << c.typed;
        EXPECT_EQ(calc.noEnthalpy, std::string(c.enthalpy) == "? kJ") << c.typed;
        EXPECT_EQ(calc.noEntropy, std::string(c.entropy) == "? J/K") << c.typed;
    }
}

TEST_F(ThermoCalculationTest, TheTableFollowsTheColumnAndAFailureLeavesTheErrorText) {
    g_language = 44;
    g_thermoColumn = 4; // heat capacity times the moles
    ThermoCalculation calc = thermocalculate("H2(g)+O2(g)>H2O(l)", 1, 10, 20);
    ASSERT_TRUE(calc.ok);
    EXPECT_EQ(calc.table, "H2(g)\t\t\t\t\t0\t\t57.68 \n"
                          "O2(g)\t\t\t\t\t0\t\t29.38 \n"
                          "H2O(l)\t\t\t\t\t-571.66\t\t150.6 \n");

    g_errText[0] = 'x';
    calc = thermocalculate("H2(g)+O2(g)", 1, 10, 20);
    EXPECT_FALSE(calc.ok);
    EXPECT_EQ(std::string(g_errText), "Error 14 :Error in balance expr. !");
    EXPECT_EQ(calc.equation, "");
    EXPECT_EQ(calc.table, "");
    EXPECT_EQ(calc.enthalpy, "");
}

TEST(ThermoColumns, TextsOfTheChoice) {
    const char* norwegian[] = {"Mol", "Masse(g)", "Delta Gf0 (kJ)", "S0 (J/K)", "Cp0 (J/K)"};
    const char* english[] = {"Mol", "Mass(g)", "Delta Gf0 (kJ)", "S0 (J/K)", "Cp0 (J/K)"};
    for (int i = 0; i < kThermoColumnCount; ++i) {
        EXPECT_STREQ(thermoColumnText(i, 47), norwegian[i]);
        EXPECT_STREQ(thermoColumnText(i, 44), english[i]);
    }
    EXPECT_EQ(thermoColumnText(5, 44), nullptr);
    EXPECT_EQ(thermoColumnText(-1, 47), nullptr);
}

TEST(ThermoEntry, PhaseFormulaAndNumberChecks) {
    testsupport::GlobalsScope globals;
    g_language = 44;
    const struct {
        const char* formula;
        std::string values[4];
        bool missingPhase, badFormula, badNumber;
        const char* key;
    } cases[] = {
        {"NaCl(s)", {"-411.2", "-384.1", "72.1", "50.5"}, false, false, false, "NaCl(s)"},
        {"Na Cl (s)", {"- 411.2", "", "", " "}, false, false, false, "NaCl(s)"},
        {"Cu+2(aq)", {"64.8", "65.5", "-99.6", ""}, false, false, false, "Cu+2(aq)"},
        {"NaCl", {"", "", "", ""}, true, false, false, "NaCl"},
        {"NaCl(S)", {"", "", "", ""}, true, false, false, "NaCl(S)"},
        {"Xy(s)", {"", "", "", ""}, false, true, false, "Xy(s)"},
        {"(g)", {"", "", "", ""}, true, false, false, "(g)"},
        {"NaCl(s)", {"12,5", "", "", ""}, false, false, true, "NaCl(s)"},
        {"NaCl(s)", {"", "", "", "1.2.3"}, false, false, true, "NaCl(s)"},
        {"Xy(s)", {"", "abc", "", ""}, false, true, true, "Xy(s)"},
        {"NaCl", {"1e3", "", "", "x"}, true, false, true, "NaCl"},
    };
    for (const auto& c : cases) {
        const ThermoEntryCheck check = checkthermoentry(c.formula, c.values);
        EXPECT_EQ(check.missingPhase, c.missingPhase) << c.formula;
        EXPECT_EQ(check.badFormula, c.badFormula) << c.formula;
        EXPECT_EQ(check.badNumber, c.badNumber) << c.formula;
        EXPECT_EQ(check.ok(), !c.missingPhase && !c.badFormula && !c.badNumber) << c.formula;
        if (check.ok()) {
            EXPECT_EQ(check.key, c.key) << c.formula;
        }
    }
}

TEST(ThermoEntry, BoxTexts) {
    EXPECT_EQ(missingPhaseText(44), "MISSING PHASE\n\nFormula must contain (s),(l).. e.g. NaCl(s)!");
    EXPECT_EQ(missingPhaseText(47), "MANGLENDE FASE\n\nFormel m\xE5 inneholde (s), (l) f.eks. NaCl(s)!");
    EXPECT_EQ(formulaErrorText(44), "UNSPECIFIED FORMULA ERROR");
    EXPECT_EQ(formulaErrorText(47), "USPESIFISERT FORMELFEIL");
    EXPECT_EQ(illegalNumberText(44), "ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!");
    EXPECT_EQ(illegalNumberText(47),
              "TALLFEIL\n\nATOLYN har registrert ugyldige tall\neller feilaktig bruk av tallfelt!");
}

// The product keeps as many decimals as the typed value, cut, not rounded; its whole part is
// never cut, however long.
TEST(CalToJoule, KeepsTheTypedDecimalsAndEveryWholeDigit) {
    const struct {
        const char* typed;
        const char* joules;
    } cases[] = {
        {"-100.5", "-420.7"},
        {"10", "41"},
        {"2.25", "9.42"},
        {"10.", "41."},
        {"0.5", "2.0"},
        {"-0.1", "-0.4"},
        {"1.1234567", "4.703689"}, // at most the six decimals of the product
        {"1e12", "4186800000000"}, // thirteen whole digits
        {"123456789012.5", "516888884237.5"},
        {"1.5e3", "6280.200"}, // the typed text's decimals count from its point
        {"", ""},
        {"abc", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(caltojoule(c.typed), c.joules) << c.typed;
}

} // namespace
