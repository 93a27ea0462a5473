#include "solution/dissociation.h"

#include "base/settings.h"
#include "engine/balance.h"
#include "engine/errtext.h"
#include "support/globals.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

// The settings a test changes return at its end.
class Dissociation : public ::testing::Test {
  protected:
    void SetUp() override { g_language = 44; }

  private:
    testsupport::GlobalsScope globals_;
};

int check(const char* compound, const char* ion1, const char* ion2, const char* extra) {
    SolText species[4], names[2], coefficients[2];
    soltext(species[0], compound);
    soltext(species[1], ion1);
    soltext(species[2], ion2);
    soltext(species[3], extra);
    splitcoef(species, names, coefficients);
    return dissoccheck(species, coefficients);
}

struct Balanced {
    int status;
    std::string equation;
    std::string error;
};

Balanced balance6(const std::string& input) {
    char equation[kBalEquationSize] = {};
    char table[kBalTableSize] = {};
    std::strncpy(equation, input.c_str(), sizeof equation - 1);
    unsigned char noH = 0, noS = 0;
    float dH = 0, dS = 0;
    g_errText[0] = '\0';
    Balanced b;
    b.status = eqbalance6(2, noH, noS, 0, 1, 10, 20, dH, dS, equation, table);
    b.equation = equation;
    b.error = g_errText;
    return b;
}

std::string message(int code, const char* argument = "") {
    errtext(FormulaError(code), argument);
    std::string s = g_errText;
    g_errText[0] = '\0';
    return s;
}

} // namespace

TEST_F(Dissociation, SplitcoefTakesTheCountAsTyped) {
    struct {
        const char *cation, *anion;
        const char *name1, *coefficient1, *name2, *coefficient2;
    } cases[] = {
        {"2Ag+", "SO4-2", "Ag+", "2", "SO4-2", ""},
        {"1Ag+", "2 F-", "Ag+", "", "F-", "2"},
        {"Ag+", "0.5Cl-", "Ag+", "", "Cl-", "0.5"},
        {"", "03F-", "", "", "F-", "03"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cation);
        SolText species[4] = {}, names[2], coefficients[2];
        soltext(species[1], c.cation);
        soltext(species[2], c.anion);
        EXPECT_EQ(splitcoef(species, names, coefficients), 0);
        EXPECT_STREQ(names[0], c.name1);
        EXPECT_STREQ(coefficients[0], c.coefficient1);
        EXPECT_STREQ(names[1], c.name2);
        EXPECT_STREQ(coefficients[1], c.coefficient2);
    }
}

TEST_F(Dissociation, ChecksTheTypedCounts) {
    struct {
        const char *compound, *ion1, *ion2, *extra;
        int result;
    } cases[] = {
        {"Ag2SO4", "2Ag+", "SO4-2", "", 0},
        {"Ag2SO4", "Ag+", "SO4-2", "", 1},
        {"NaCl", "Na+", "Cl-", "", 0},
        {"CaF2", "Ca+2", "2F-", "", 0},
        {"CaF2", "Ca+2", "F-", "", 1},
        {"CuSO4*5H2O", "Cu+2", "SO4-2", "5H2O", 0},
        {"CuSO4*5H2O", "Cu+2", "SO4-2", "4H2O", 1},
        // The count of the extra component is dropped as typed, whatever its length.
        {"CaSO4*1.5H2O", "Ca+2", "SO4-2", "1.50H2O", 1},
        {"CaSO4*0.5H2O", "Ca+2", "SO4-2", ".5H2O", 1},
        {"CH3COOH+H2O", "H3O+", "CH3COO-", "", 0},
        {"NH3+H2O", "OH-", "NH4+", "", 0},
        {"HCO3-+H2O", "H3O+", "CO3-2", "", 0},
        {"NaCl", "1Na+", "Cl-", "", 1},
        {"XxCl", "Xx+", "Cl-", "", 2},
        {"NaCl", "Na+", "Br-", "", 2},
        {"AgCl", "Ag+", "2Cl-", "", 1},
        {"", "Ag+", "Cl-", "", 2},
    };
    for (int balMin : {1, 2}) {
        g_balMin = balMin;
        g_balMid = 10;
        g_balMax = 20;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.compound) + " " + c.ion1 + " " + c.ion2 + " " + c.extra + " BALMIN " +
                         std::to_string(balMin));
            EXPECT_EQ(check(c.compound, c.ion1, c.ion2, c.extra), c.result);
        }
    }
}

TEST_F(Dissociation, ChangesOnlyTheErrorText) {
    g_errText[0] = '\0';
    EXPECT_EQ(check("NaCl", "Na+", "Br-", ""), 2);
    const std::string refusal = g_errText;
    EXPECT_EQ(refusal, message(26, "Br"));
    g_errText[0] = '\0';
    EXPECT_EQ(check("NaCl", "Na+", "Cl-", ""), 0);
    EXPECT_STREQ(g_errText, "");
}

TEST_F(Dissociation, SixSpeciesBalancerForm) {
    EXPECT_EQ(balance6("Ag2SO4>Ag++SO4-2").equation, "Ag2SO4=2Ag++SO4-2");
    EXPECT_EQ(balance6("CuSO4*5H2O(s)>Cu+2(aq)+SO4-2(aq)+H2O(l)").equation,
              "CuSO4*5H2O(s)=Cu+2(aq)+SO4-2(aq)+5H2O(l)");
    EXPECT_EQ(balance6("H2+O2>H2O").equation, "2H2+O2=2H2O");

    struct {
        const char* input;
        int status;
        int code;
    } refusals[] = {
        {"H2+O2+N2+C+S>H2O+NO2", kBalTooManySpecies, 31},
        {"A>B>C", kBalSecondArrow, 1},
        {"Ca(OH2>Ca+2+2OH-", kBalBrackets, 50},
        {"", kBalBadInput, 11},
        // Five groups: every species stands alone.
        {"H2+H4+H6>H8+H10", kBalTooManyGroups, 32},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.input);
        const Balanced b = balance6(r.input);
        EXPECT_EQ(b.status, r.status);
        EXPECT_EQ(b.error, message(r.code));
    }
    // The same equations are within the equation balancer's limits.
    char equation[kBalEquationSize] = "H2+O2+N2+C+S>H2O+NO2";
    char table[kBalTableSize] = {};
    unsigned char noH = 0, noS = 0;
    float dH = 0, dS = 0;
    EXPECT_NE(eqbalance(2, noH, noS, 0, 1, 10, 20, dH, dS, equation, table), kBalTooManySpecies);
}
