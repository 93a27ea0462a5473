#include "base/settings.h"
#include "engine/balance.h"
#include "engine/dcalk.h"
#include "engine/errtext.h"
#include "engine/thermodata.h"
#include "support/globals.h"
#include "support/workdir.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using testsupport::errorText;
using testsupport::TempWorkDir;

namespace {

struct Limits {
    int min, mid, max;
};
constexpr Limits kDefault{1, 10, 20};
constexpr Limits kMid20{1, 20, 20};
constexpr Limits kShipped{1, -200, -1000000};

struct Outcome {
    int status = 0;
    std::string equation;
    std::string table;
    std::string error;
    float dH = 0, dS = 0;
    unsigned char noH = 0, noS = 0;
};

Outcome balance(const std::string& input, Limits lim = kDefault, int mode = 0) {
    Outcome r;
    char eq[kBalEquationSize] = {};
    char table[kBalTableSize] = {};
    std::strncpy(eq, input.c_str(), sizeof eq - 1);
    g_errText[0] = '\0';
    r.status = eqbalance(2, r.noH, r.noS, mode, lim.min, lim.mid, lim.max, r.dH, r.dS, eq, table);
    r.equation = eq;
    r.table = table;
    r.error = g_errText;
    return r;
}

class Balance : public ::testing::Test {
  protected:
    void SetUp() override {
        g_language = 44;
        g_thermoColumn = 0;
    }

  private:
    testsupport::GlobalsScope globals_;
};

} // namespace

TEST_F(Balance, SplitsSpeciesAndPhases) {
    struct {
        const char* input;
        const char* text;
        int nLeft, nRight;
        std::vector<std::string> phases;
    } cases[] = {
        {"Na++Cl->NaCl", "Na+ Cl- NaCl", 2, 1, {}},
        {"Fe+3+e>Fe+2", "Fe+3 e Fe+2", 2, 1, {}},
        {"Ag+e>Ag", "Ag e Ag", 2, 1, {}},
        {"H2+O2>H2O", "H2 O2 H2O", 2, 1, {}},
        {"Cu+2+2e>Cu", "Cu+2 2e Cu", 2, 1, {}},
        {"SO4-2+2e>SO3+H2O", "SO4-2+2e SO3 H2O", 1, 2, {}},
        {"Fe+(aq)+Cl-(aq)>FeCl(s)", "Fe+ Cl- FeCl", 2, 1, {"(aq)", "(aq)", "(s)"}},
        {"H2O(l)>H2(g)+O2(g)", "H2O H2 O2", 1, 2, {"(l)", "(g)", "(g)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        std::string e = c.input;
        char phases[kBalPhaseSlots][kBalPhaseSize];
        std::vector<int> starts;
        int nLeft = 0, nRight = 0;
        EXPECT_EQ(eqsplit(e, phases, starts, nLeft, nRight), 0);
        EXPECT_EQ(e, c.text);
        EXPECT_EQ(nLeft, c.nLeft);
        EXPECT_EQ(nRight, c.nRight);
        ASSERT_EQ(starts.size(), size_t(c.nLeft + c.nRight));
        for (size_t i = 0; i < c.phases.size(); ++i)
            EXPECT_EQ(std::string(phases[i]), c.phases[i]);
        if (c.phases.empty()) {
            EXPECT_EQ(phases[0][0], '\0');
        }
    }
}

TEST_F(Balance, SplitChecksRunInOrderAndTheLastFailureDecides) {
    struct {
        const char* input;
        int status;
        int code;
    } cases[] = {
        {"H2O(l)x>H2+O2", 23, 52}, {"(H2O>H2+O2", 22, 50},     {"A>B>C", 9, 1},
        {"H2+O2", 4, 14},          {"(H2O(l)x>H2+O2", 22, 50}, // 23 and 22: the later check wins
        {"H2O(l)x>H2>O2", 9, 1},                               // 23 and 9
        {"(H2O(l)x+H2+O2", 4, 14},                             // 23, 22 and 4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        std::string e = c.input;
        char phases[kBalPhaseSlots][kBalPhaseSize];
        std::vector<int> starts;
        int nLeft = 0, nRight = 0;
        const std::string expected = errorText(c.code);
        EXPECT_EQ(eqsplit(e, phases, starts, nLeft, nRight), c.status);
        EXPECT_EQ(std::string(g_errText), expected);
    }
}

TEST_F(Balance, StatusAndErrorOfEveryFailure) {
    const std::string thirteen = "H2+H2+H2+H2+H2+H2+H2>H2+H2+H2+H2+H2+H2";
    const std::string forty(40, 'C');
    // 35 characters that parse: a long alkane written group by group.
    const std::string alkane = "CH3CH2CH2CH2CH2CH2CH2CH2CH2CH2CH3";
    ASSERT_GT(alkane.size(), 30u);
    struct {
        std::string input;
        int status;
        std::string error;
    } cases[] = {
        {"", 4, errorText(11)},
        {"H2+O2", 4, errorText(14)},
        {"H2O(l)x>H2+O2", 23, errorText(52)},
        {"(H2O>H2+O2", 22, errorText(50)},
        {"A>B>C", 9, errorText(1)},
        {thirteen, 6, errorText(31)},
        {forty + ">C", 3, "Error 17 :Max number of characters in formula = 40 !"},
        {alkane + "+O2>CO2+H2O", 4, errorText(16, (alkane.substr(0, 15) + ".....").c_str())},
        {"H2+O2>H2O2+Xe", 2, errorText(26, "Xe")},
        {"H2O2+Xe>H2+O2", 1, errorText(26, "Xe")},
        {"Xe+H2+O2>H2O2", 2, errorText(26, "Xe")},
        {"SO4-2+2e>SO3+H2O", 4, errorText(15, "SO4-2+2e")},
        {"Fe+3+e>Fe+2", 4, "Error 15 :Error in formula: e !"},
        {"Xy+O2>XyO2", 4, errorText(15, "XyO2")}, // more on the left: the right side comes first
        {">H2O", 4, errorText(14)},
        {"0gH2+O2>H2O", 4, errorText(15, "0gH2")},
        {"KMnO4+HCl>KCl+MnCl2+H2O+Cl2", 5, errorText(27)},
        {"H2+H4+H6+H8+H10>H12+H14+H16+H18", 8, errorText(32)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        Outcome r = balance(c.input);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(r.table, "");
    }
    EXPECT_EQ(errorText(17, "40"), "Error 17 :Max number of characters in formula = 40 !");
}

TEST_F(Balance, FailedEquationKeepsTheSplitText) {
    Outcome r = balance("H2O(l)+Xe>H2(g)+O2(g)");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.equation, "H2O Xe H2 O2");
}

TEST_F(Balance, CoefficientsOfTheExamples) {
    struct {
        const char* input;
        Limits limits;
        const char* balanced; // empty: no solution (code 27)
    } cases[] = {
        {"FeS2+O2>Fe3O4+SO2", kDefault, "3FeS2 + 8O2 = Fe3O4 + 6SO2"},
        {"CH4+O2>CO2+H2O", kDefault, "CH4 + 2O2 = CO2 + 2H2O"},
        {"C6H12O6+O2>CO2+H2O", kDefault, "C6H12O6 + 6O2 = 6CO2 + 6H2O"},
        {"Fe2O3+C>Fe+CO2", kDefault, "2Fe2O3 + 3C = 4Fe + 3CO2"},
        {"Cu+HNO3>Cu(NO3)2+NO+H2O", kDefault, "3Cu + 8HNO3 = 3Cu(NO3)2 + 2NO + 4H2O"},
        {"H2O(l)>H2(g)+O2(g)", kDefault, "2H2O(l) = 2H2(g) + O2(g)"},
        {"MnO4-+Fe+2+H+>Mn+2+Fe+3+H2O", kDefault, "MnO4- + 5Fe+2 + 8H+ = Mn+2 + 5Fe+3 + 4H2O"},
        {"Fe+3+e->Fe+2", kDefault, "Fe+3 + e- = Fe+2"},
        {"Na++Cl->NaCl", kDefault, "Na+ + Cl- = NaCl"},
        {"KMnO4+HCl>KCl+MnCl2+H2O+Cl2", kDefault, ""},
        {"KMnO4+HCl>KCl+MnCl2+H2O+Cl2", kMid20, "2KMnO4 + 16HCl = 2KCl + 2MnCl2 + 8H2O + 5Cl2"},
        {"Cr2O7-2+Fe+2+H+>Cr+3+Fe+3+H2O", kDefault, ""},
        {"Cr2O7-2+Fe+2+H+>Cr+3+Fe+3+H2O", kMid20, "Cr2O7-2 + 6Fe+2 + 14H+ = 2Cr+3 + 6Fe+3 + 7H2O"},
        {"As2S3+NaNO3+Na2CO3>Na3AsO4+Na2SO4+NaNO2+10gC,CO2", kDefault, ""},
        {"As2S3+NaNO3+Na2CO3>Na3AsO4+Na2SO4+NaNO2+10gC,CO2", kMid20,
         "As2S3 + 14NaNO3 + 6Na2CO3 = 2Na3AsO4 + 3Na2SO4 + 14NaNO2 + 6CO2"},
        {"C8H18+O2>CO2+H2O", kDefault, ""},
        // Decimal counts make huge whole ratios that the search never reaches.
        {"Fe0.95O+O2>Fe2O3", kDefault, ""},
        // Very large counts give large coefficients, written whole; beyond 64 bits, no solution.
        {"H1e9>H", kDefault, "H1e9 = 1000000000H"},
        {"H1e30>H", kDefault, ""},
        // The shipped limits balance all of these.
        {"KMnO4+HCl>KCl+MnCl2+H2O+Cl2", kShipped, "2KMnO4 + 16HCl = 2KCl + 2MnCl2 + 8H2O + 5Cl2"},
        {"Cr2O7-2+Fe+2+H+>Cr+3+Fe+3+H2O", kShipped, "Cr2O7-2 + 6Fe+2 + 14H+ = 2Cr+3 + 6Fe+3 + 7H2O"},
        {"As2S3+NaNO3+Na2CO3>Na3AsO4+Na2SO4+NaNO2+10gC,CO2", kShipped,
         "As2S3 + 14NaNO3 + 6Na2CO3 = 2Na3AsO4 + 3Na2SO4 + 14NaNO2 + 6CO2"},
        {"C8H18+O2>CO2+H2O", kShipped, "2C8H18 + 25O2 = 16CO2 + 18H2O"},
        {"FeS2+O2>Fe2O3+SO2", kShipped, "4FeS2 + 11O2 = 2Fe2O3 + 8SO2"},
        {"FeS2+O2>Fe3O4+SO2", kShipped, "3FeS2 + 8O2 = Fe3O4 + 6SO2"},
        // A negative BALMAX with a positive BALMID leaves no range.
        {"H2O>H2+O2", {1, 10, -400}, ""},
        {"FeS2+O2>Fe3O4+SO2", {1, 10, -400}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.input) + " limits " + std::to_string(c.limits.min) + "," +
                     std::to_string(c.limits.mid) + "," + std::to_string(c.limits.max));
        Outcome r = balance(c.input, c.limits);
        if (*c.balanced) {
            EXPECT_EQ(r.status, 0) << r.error;
            EXPECT_EQ(r.equation, c.balanced);
        } else {
            EXPECT_EQ(r.status, 5);
            EXPECT_EQ(r.error, errorText(27));
        }
    }
}

TEST_F(Balance, MultipliersBelowOneAreNeverASolution) {
    // BALMIN 0 and below: the all-zero candidate comes first and must not balance.
    for (Limits lim : {Limits{0, 10, 20}, Limits{-5, 10, 20}, Limits{0, -30, -1000000}}) {
        SCOPED_TRACE(lim.min);
        Outcome r = balance("FeS2+O2>Fe3O4+SO2", lim);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.equation, "3FeS2 + 8O2 = Fe3O4 + 6SO2");
        r = balance("H2O>H2+O2", lim);
        EXPECT_EQ(r.equation, "2H2O = 2H2 + O2");
    }
}

TEST_F(Balance, LimitsAboveTheOldStopValueTerminateAndKeepTheFirstHit) {
    Outcome r = balance("H2O>H2+O2", {1, 40000, 40001});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.equation, "2H2O = 2H2 + O2");
    // One group that can never balance: every multiplier up to the limit is tried, then 27.
    r = balance("H2O>H2O2", {1, 40000, 40001});
    EXPECT_EQ(r.status, 5);
    r = balance("H2O>H2+O2", {1, 2147483647, 2147483647});
    EXPECT_EQ(r.equation, "2H2O = 2H2 + O2");
    r = balance("H2O>H2+O2", {1, -30, -2147483647 - 1});
    EXPECT_EQ(r.equation, "2H2O = 2H2 + O2");
}

namespace {

// n groups that each balance their atoms (a pair of ions of one element) but whose charges add
// up and never cancel: nothing prunes, so the search tries every candidate of every pass.
std::int64_t unsolvableCount(int n, Limits lim, std::int64_t budget = kBalCandidateBudget) {
    BalSpecies sp[2 * kBalMaxGroups];
    for (int g = 0; g < n; ++g) {
        BalSpecies& a = sp[2 * g];
        BalSpecies& b = sp[2 * g + 1];
        a.atomCounts[10 + g] = 1;
        b.atomCounts[10 + g] = 1;
        a.electrons = 10.0f + g;
        b.electrons = -(9.0f + g);
        b.secondSide = true;
    }
    std::int64_t coefficients[2 * kBalMaxGroups];
    std::int64_t tested = 0;
    EXPECT_EQ(
        balcoefficients(sp, 2 * n, kBalMaxGroups, lim.min, lim.mid, lim.max, coefficients, &tested, budget),
        5);
    return tested;
}

} // namespace

TEST_F(Balance, PassesCoverTheBoxesAndShells) {
    struct {
        int n;
        Limits limits;
        std::int64_t candidates;
    } cases[] = {
        {1, kDefault, 10},
        {2, kDefault, 130},
        {3, kDefault, 1221},
        {4, kDefault, 13033},
        {2, kMid20, 460},
        {3, kMid20, 8841},
        {1, {1, -30, -1000000}, 30},
        {2, {1, -30, -1000000}, 990},
        {3, {1, -30, -1000000}, 28861},
        // The shipped limits: multipliers up to 200 for one or two groups, 100 for three.
        {1, kShipped, 200},
        {2, kShipped, 40600},
        {3, kShipped, 990100},
        // Negative BALMAX, two groups: -200 gives the end 15 (BALMID 14), -500 the capped end 21.
        {2, {1, -20, -200}, 13 * 13 + 13 + 13 * 2 + 2 + 14 + 14},
        {2, {1, -20, -500}, 460},
        {1, {1, 10, -400}, 1}, // only the candidate -10, which is refused
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(unsolvableCount(c.n, c.limits), c.candidates);
    }
}

TEST_F(Balance, WholeRatiosCompound) {
    // H9 and H10 link with the ratio 0.9: made whole by 1/0.9, then by 9, as 10 : 9.
    BalSpecies sp[2];
    sp[0].atomCounts[0] = 9; // H9 on the left
    sp[1].atomCounts[0] = 10;
    sp[1].secondSide = true;
    std::int64_t coefficients[2];
    std::int64_t tested = 0;
    ASSERT_EQ(balcoefficients(sp, 2, kBalMaxGroups, 1, 10, 20, coefficients, &tested), 0);
    EXPECT_EQ(coefficients[0], 10);
    EXPECT_EQ(coefficients[1], 9);
}

TEST_F(Balance, TableOfMolesAndMasses) {
    Outcome r = balance("FeS2+O2>Fe3O4+SO2");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.table, "FeS2\t\t\t\t\t3\t\t359.931 \n"
                       "O2\t\t\t\t\t8\t\t255.99 \n"
                       "Fe3O4\t\t\t\t\t1\t\t231.533 \n"
                       "SO2\t\t\t\t\t6\t\t384.389 \n");

    r = balance("H2O(l)>H2(g)+O2(g)");
    EXPECT_EQ(r.table.substr(0, 11), "H2O(l)\t\t\t\t\t");

    struct {
        const char* input;
        const char* equation;
        std::vector<std::string> moles, grams;
    } cases[] = {
        {"2mH2+O2>H2O", "2H2 + O2 = 2H2O", {"2", "1", "2"}, {}},
        {"1mH2+0.8mO2>H2O", "2H2 + O2 = 2H2O", {"1", "0.5", "1"}, {}},
        {"4gH2+16gO2>H2O", "2H2 + O2 = 2H2O", {"1.00004", "0.500019", "1.00004"}, {"", "16", ""}},
        {"2gH2SO4+NaOH>Na2SO4+H2O", "H2SO4 + 2NaOH = Na2SO4 + 2H2O", {"0.0203916"}, {"2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        r = balance(c.input);
        ASSERT_EQ(r.status, 0) << r.error;
        EXPECT_EQ(r.equation, c.equation);
        size_t pos = 0;
        for (size_t i = 0; i < c.moles.size(); ++i) {
            size_t end = r.table.find('\n', pos);
            std::string line = r.table.substr(pos, end - pos);
            pos = end + 1;
            size_t tabs = line.find_first_of('\t');
            size_t second = line.find_first_not_of('\t', tabs);
            size_t after = line.find('\t', second);
            EXPECT_EQ(line.substr(second, after - second), c.moles[i]) << line;
            // A second column of 8 or more characters is followed by one tab, else by two.
            size_t third = line.find_first_not_of('\t', after);
            EXPECT_EQ(third - after, c.moles[i].size() >= 8 ? 1u : 2u) << line;
            if (i < c.grams.size() && !c.grams[i].empty()) {
                EXPECT_EQ(line.substr(third), c.grams[i] + " ") << line;
            }
        }
    }
}

TEST_F(Balance, NameTabsFollowTheNameLength) {
    Outcome r = balance("Fe3O4(s)+CO(g)>Fe(s)+CO2(g)");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.equation, "Fe3O4(s) + 4CO(g) = 3Fe(s) + 4CO2(g)");
    EXPECT_EQ(r.table.substr(0, 13), "Fe3O4(s)\t\t\t\t1");
    r = balance("Al2(SO4)3*18H2O+NaOH>Al(OH)3+Na2SO4+H2O", kShipped);
    ASSERT_EQ(r.status, 0) << r.error;
    EXPECT_EQ(r.table.substr(0, 20), "Al2(SO4)3*18H2O\t\t\t\t1");
}

class Thermo : public Balance {
  protected:
    void SetUp() override {
        Balance::SetUp();
        dir_.copyFixture("balance_thermody.dat", "dats/datfiles/atomdata/thermody.dat");
    }
    TempWorkDir dir_;
};

TEST_F(Thermo, LookupReadsWholeLinesAndExactKeys) {
    ThermoLookup v = thermoLookup("H2O(l)", 0);
    EXPECT_TRUE(v.found);
    EXPECT_FLOAT_EQ(v.enthalpy.value, -285.83f);
    EXPECT_FLOAT_EQ(v.entropy.value, 69.95f);
    EXPECT_FALSE(v.column.present); // columns 0 and 1 read no file line
    EXPECT_FALSE(thermoLookup("h2o(l)", 0).found);
    // A 200-character name line shifts nothing; the first record of a key wins.
    v = thermoLookup("H2O(g)", 4);
    EXPECT_FLOAT_EQ(v.enthalpy.value, -241.82f);
    EXPECT_FALSE(v.column.present); // empty heat capacity line
    v = thermoLookup("H2O(g)", 2);
    EXPECT_FLOAT_EQ(v.column.value, -228.59f);
    v = thermoLookup("N2(g)", 3);
    EXPECT_TRUE(v.enthalpy.present);
    EXPECT_FALSE(v.entropy.present);
    EXPECT_FALSE(v.column.present);
    EXPECT_FALSE(thermoLookup("H2O(l)", 0, "dats\\datfiles\\atomdata\\none.dat").found);

    auto records = readThermoFile();
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(records[2].key, "H2O(l)");
    EXPECT_EQ(records[2].heatCapacity, "75.3");
    EXPECT_EQ(
        thermoRecordLines(records[2]),
        (std::vector<std::string>{"", "H2O(l)", "water", "vann", "1", "-285.83", "-237.1", "69.95", "75.3"}));
}

TEST_F(Thermo, ReactionEnthalpyAndEntropy) {
    Outcome r = balance("H2(g)+O2(g)>H2O(l)", kDefault, 1);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.equation, "2H2(g) + O2(g) = 2H2O(l) + 571.66kJ");
    EXPECT_NEAR(r.dH, -571.66f, 1e-3);
    EXPECT_NEAR(r.dS, -326.61f, 1e-3);
    EXPECT_EQ(r.noH, 0);
    EXPECT_EQ(r.noS, 0);
    EXPECT_EQ(r.table, "H2(g)\t\t\t\t\t0\t\t2 \n"
                       "O2(g)\t\t\t\t\t0\t\t1 \n"
                       "H2O(l)\t\t\t\t\t-571.66\t\t2 \n");

    // An endothermic reaction ends with " - " and the heat taken up.
    r = balance("H2O(l)>H2(g)+O2(g)", kDefault, 1);
    EXPECT_EQ(r.equation, "2H2O(l) = 2H2(g) + O2(g) - 571.66kJ");
    EXPECT_NEAR(r.dH, 571.66f, 1e-3);
}

TEST_F(Thermo, MissingValuesAndColumns) {
    // No record for Cl2(g) or HCl(g): the enthalpy is incomplete.
    Outcome r = balance("H2(g)+Cl2(g)>HCl(g)", kDefault, 1);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.equation, "H2(g) + Cl2(g) = 2HCl(g) + ?kJ");
    EXPECT_EQ(r.noH, 1);
    EXPECT_EQ(r.noS, 1);
    EXPECT_EQ(r.table.substr(0, 9), "H2(g)\t\t\t\t");
    EXPECT_NE(r.table.find("Cl2(g)\t\t\t\t\t?\t\t1 \n"), std::string::npos);

    // Only the entropy of N2 is missing.
    r = balance("N2(g)+H2(g)>NH3(g)", kShipped, 1);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.noS, 1);
    EXPECT_EQ(r.noH, 1); // NH3's enthalpy line is empty in the fixture
    r = balance("N2(g)+O2(g)>N2(g)+O2(g)", kDefault, 1);
    EXPECT_EQ(r.noH, 0);
    EXPECT_EQ(r.noS, 1);

    // Column 3 shows the entropy times the moles, or "?" without a value.
    g_thermoColumn = 3;
    r = balance("H2(g)+Cl2(g)>HCl(g)", kDefault, 1);
    EXPECT_NE(r.table.find("H2(g)\t\t\t\t\t0\t\t130.68 \n"), std::string::npos) << r.table;
    EXPECT_NE(r.table.find("HCl(g)\t\t\t\t\t?\t\t? \n"), std::string::npos) << r.table;
    g_thermoColumn = 1;
    r = balance("H2(g)+O2(g)>H2O(l)", kDefault, 1);
    EXPECT_NE(r.table.find("H2O(l)\t\t\t\t\t-571.66\t\t36.0306 \n"), std::string::npos) << r.table;
}

TEST_F(Thermo, CallersAccumulateAndErrorPathsStillEndTheText) {
    Outcome r;
    char eq[kBalEquationSize] = "H2(g)+O2(g)>H2O(l)";
    char table[kBalTableSize] = {};
    r.dH = 10;
    r.dS = 1;
    EXPECT_EQ(eqbalance(2, r.noH, r.noS, 1, 1, 10, 20, r.dH, r.dS, eq, table), 0);
    EXPECT_EQ(std::string(eq), "2H2(g) + O2(g) = 2H2O(l) + 581.66kJ");
    EXPECT_NEAR(r.dH, -581.66f, 1e-3);
    EXPECT_NEAR(r.dS, -325.61f, 1e-3);

    r = balance("H2(g)+Xe(g)>H2O(l)", kDefault, 1);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.equation, "H2 Xe H2O + 0kJ");
    EXPECT_EQ(r.table, "");
    // Amounts mode leaves the thermochemistry outputs alone.
    r = balance("H2(g)+O2(g)>H2O(l)", kDefault, 0);
    EXPECT_EQ(r.equation, "2H2(g) + O2(g) = 2H2O(l)");
    EXPECT_EQ(r.dH, 0);
}

namespace {

// Builds the search input of an equation the way the engine does (processing order, side
// signs, electron counts) and returns the number of candidate tests of its search.
std::int64_t candidatesOf(const std::vector<std::string>& left, const std::vector<std::string>& right,
                          Limits lim, int& status, std::int64_t budget = kBalCandidateBudget) {
    std::vector<std::string> all = left;
    all.insert(all.end(), right.begin(), right.end());
    const bool swapped = left.size() > right.size();
    const int first = int(swapped ? right.size() : left.size());
    const int n = int(all.size());
    BalSpecies sp[kBalMaxSpecies];
    for (int s = 0; s < n; ++s) {
        FormulaCounts counts;
        IsotopeFlags flags;
        AmountKind kind = 0;
        float charge = -1.0f, aux = 0;
        char buf[kNormalisedFormulaSize] = {};
        std::strncpy(buf, all[swapped ? n - 1 - s : s].c_str(), sizeof buf - 1);
        EXPECT_GT(dcalk(counts, 2, buf, flags, 1, 2, kind, charge, aux), 0.0f) << buf;
        for (int z = 0; z < kBalElements; ++z)
            sp[s].atomCounts[z] = counts[kPlainAtomRow][z];
        sp[s].secondSide = s >= first;
        sp[s].electrons = sp[s].secondSide ? -charge : charge;
    }
    std::int64_t coefficients[kBalMaxSpecies];
    std::int64_t tested = 0;
    status = balcoefficients(sp, n, kBalMaxGroups, lim.min, lim.mid, lim.max, coefficients, &tested, budget);
    return tested;
}

} // namespace

TEST_F(Balance, PruningKeepsTypicalSearchesShort) {
    struct {
        std::vector<std::string> left, right;
        int status;
        std::int64_t candidates;
    } cases[] = {
        {{"FeS2", "O2"}, {"Fe3O4", "SO2"}, 0, 8},
        {{"MnO4-", "Fe+2", "H+"}, {"Mn+2", "Fe+3", "H2O"}, 0, 68},
        {{"Zn", "HNO3"}, {"Zn(NO3)2", "NH4NO3", "H2O"}, 0, 1071},
        // The charge-only iron group stands last, where pruning never fires: all 1221 candidates.
        {{"Cr2O7-2", "Fe+2", "H+"}, {"Cr+3", "Fe+3", "H2O"}, 5, 1221},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left[0]);
        int status = -1;
        EXPECT_EQ(candidatesOf(c.left, c.right, kDefault, status), c.candidates);
        EXPECT_EQ(status, c.status);
    }
}

// An allowance bounds several balancings together: each search draws on what is left, and one
// that finds it spent ends as "no solution" (code 27) however small it is.
TEST_F(Balance, BalancingsShareAnAllowanceOfCandidateTests) {
    BalAllowance allowance{20};
    // Pyrite's search finds its solution with the eighth test.
    const int expected[] = {kBalOk, kBalOk, kBalNoSolution, kBalNoSolution};
    const std::int64_t left[] = {12, 4, 0, 0};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        char eq[kBalEquationSize] = "FeS2+O2>Fe3O4+SO2";
        char table[kBalTableSize] = {};
        unsigned char noH = 0, noS = 0;
        float dH = 0, dS = 0;
        g_errText[0] = '\0';
        const int status = eqbalanceform(kBalFullForm, 2, noH, noS, 0, kDefault.min, kDefault.mid,
                                         kDefault.max, dH, dS, eq, table, &allowance);
        const std::string error = g_errText;
        EXPECT_EQ(status, expected[k]);
        EXPECT_EQ(allowance.left, left[k]);
        if (status == kBalOk)
            EXPECT_STREQ(eq, "3FeS2 + 8O2 = Fe3O4 + 6SO2");
        else
            EXPECT_EQ(error, errorText(27));
    }
}

// Limits edited by hand (BALMID 20 or more, a very negative BALMIN) can make one search run
// for hours. It ends as "no solution" once its budget of candidate tests is spent; a solution
// found within the budget stands.
TEST_F(Balance, SearchEndsWhenItsBudgetIsSpent) {
    const std::vector<std::string> pyriteLeft{"FeS2", "O2"}, pyriteRight{"Fe3O4", "SO2"};
    const std::vector<std::string> zincLeft{"Zn", "HNO3"}, zincRight{"Zn(NO3)2", "NH4NO3", "H2O"};
    const std::vector<std::string> dichromateLeft{"Cr2O7-2", "Fe+2", "H+"},
        dichromateRight{"Cr+3", "Fe+3", "H2O"};
    struct {
        const char* name;
        const std::vector<std::string>& left;
        const std::vector<std::string>& right;
        Limits limits;
        std::int64_t budget;
        int status;
        std::int64_t tested;
    } cases[] = {
        {"found with the last test allowed", pyriteLeft, pyriteRight, kDefault, 8, 0, 8},
        {"one test short", pyriteLeft, pyriteRight, kDefault, 7, 5, 7},
        {"three groups, found at the budget", zincLeft, zincRight, kDefault, 1071, 0, 1071},
        {"three groups, one short", zincLeft, zincRight, kDefault, 1070, 5, 1070},
        {"BALMID 20 with a budget", dichromateLeft, dichromateRight, kMid20, 100, 5, 100},
        {"very negative BALMIN", dichromateLeft, dichromateRight, {-2000000000, 10, 20}, 1000, 5, 1000},
        {"huge negative BALMID and BALMAX",
         dichromateLeft,
         dichromateRight,
         {1, -2000000000, -2000000000},
         1000,
         5,
         1000},
        {"the built-in budget", dichromateLeft, dichromateRight, kMid20, kBalCandidateBudget, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int status = -1;
        const std::int64_t tested = candidatesOf(c.left, c.right, c.limits, status, c.budget);
        EXPECT_EQ(status, c.status);
        if (c.tested >= 0) {
            EXPECT_EQ(tested, c.tested);
        }
    }
    // Eight groups that never balance, with BALMID 20 (35 billion candidates without a budget).
    EXPECT_EQ(unsolvableCount(8, kMid20, 1000000), 1000000);
    EXPECT_EQ(unsolvableCount(3, kMid20, 1000000), 8841); // a search within the budget runs to its end
}

// Nothing that is not a finite, whole, positive amount is ever reported as balanced: counts
// beyond the float range are formula errors; a ratio that rounds to 0 and a table whose
// amounts overflow end as "no solution".
TEST_F(Balance, InfiniteCountsAndZeroRatiosAreNeverASolution) {
    struct {
        const char* input;
        int status;
        std::string error;
    } cases[] = {
        {"H2+(O1e20)1e20>H2O", 4, errorText(15, "(O1e20)1e20")},
        {"(H1e20)1e20+O2>H2O", 4, errorText(15, "(H1e20)1e20")},
        {"H9e9(H9e9(H9e9(H9e9)9e9)9e9)9e9>H2", 4, errorText(15, "H9e9(H9e9(H9e9(H9e9)9e9)9e9)9e9")},
        {"H2+O2>(H1e20)1e20O", 4, errorText(15, "(H1e20)1e20O")},
        {"H1e-30>H1e30", 5, errorText(27)},        // ratio 1e-60: 0 in single precision
        {"(H9e36)30>(H9e36)20", 5, errorText(27)}, // 2 x 2.7E+38 g is beyond the float range
    };
    for (const Limits lim : {kDefault, kShipped}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.input);
            Outcome r = balance(c.input, lim);
            EXPECT_EQ(r.status, c.status);
            EXPECT_EQ(r.error, c.error);
            EXPECT_EQ(r.table, "");
            EXPECT_EQ(r.equation.find(" = "), std::string::npos);
        }
    }
    // The search on its own: a species whose share of its group rounds to 0.
    BalSpecies sp[2];
    sp[0].atomCounts[0] = 1e-30f;
    sp[1].atomCounts[0] = 1e30f;
    sp[1].secondSide = true;
    std::int64_t coefficients[2] = {-1, -1};
    const std::string noSolution = errorText(27);
    EXPECT_EQ(balcoefficients(sp, 2, kBalMaxGroups, 1, 10, 20, coefficients), kBalNoSolution);
    EXPECT_EQ(std::string(g_errText), noSolution);
}
