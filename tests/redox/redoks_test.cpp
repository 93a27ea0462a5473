// The electrochemistry window's computations over its field texts: the turn of a half-cell,
// E°cell, the cell reaction with its options, the two thermodynamic rows, the examples, the
// option toggles and the half-cell lists.
#include "base/settings.h"
#include "engine/errtext.h"
#include "engine/listfile.h"
#include "solution/redox.h"
#include "solution/redoxrecord.h"
#include "support/entry_add.h"
#include "support/globals.h"
#include "support/workdir.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace redox;
using solution::BoxTexts;
using solution::FieldTexts;
using testsupport::crlf;
using testsupport::TempWorkDir;

namespace {

// The shipped search limits unless a test says otherwise.
class Redoks : public ::testing::Test {
  protected:
    void SetUp() override {
        g_language = 44;
        g_balMin = 1;
        g_balMid = -30;
        g_balMax = -1000000;
        g_redoxBalanceFlags = 0;
    }
    testsupport::GlobalsScope globals_; // the settings, error text and list flag put back
    FieldTexts f;
};

// Each pair is the text as typed and the turned text. Any spaces right next to the arrow stay with
// the arrow, while everything else on each side moves whole, trailing spaces included. So "Cu >
// Cu+2 + 2e- " becomes "Cu+2 + 2e- " + " > " + "Cu".
TEST_F(Redoks, TurnSwapsTheSidesAroundTheArrow) {
    const std::pair<const char*, const char*> cases[] = {
        {"Fe+2 > Fe+3 + e-", "Fe+3 + e- > Fe+2"}, {"Cu > Cu+2 + 2e- ", "Cu+2 + 2e-  > Cu"},
        {"Br2 + 2e- >2Br-", "2Br- >Br2 + 2e-"},   {"Br2+2e-> 2Br-", "2Br-> Br2+2e-"},
        {"Br2+2e->2Br-", "2Br->Br2+2e-"},
    };
    for (const auto& [typed, turned] : cases) {
        std::string equation = typed;
        EXPECT_TRUE(turnEquation(equation)) << typed;
        EXPECT_EQ(equation, turned);
    }
    // A text with two arrows, with "=" instead of ">", or with nothing in it is refused:
    // turnEquation returns false and leaves the string exactly as it was.
    for (const char* refused : {"A > B > C", "A = B", ""}) {
        std::string equation = refused;
        EXPECT_FALSE(turnEquation(equation));
        EXPECT_EQ(equation, refused);
    }
}

// A number gets the opposite sign, and a leading "+" is dropped. "0.00" becomes "0" while "1.360"
// keeps its trailing zero, and an exponent may come back written out ("1.5e-3" gives "-0.0015").
// Text the scanner reads as no number comes back unchanged, and so does an empty text.
TEST_F(Redoks, TurnChangesTheSignOfThePotential) {
    const std::pair<const char*, const char*> cases[] = {
        {"-0.77", "0.77"},
        {"1.23", "-1.23"},
        {"0.00", "0"},
        {"+0.34", "-0.34"},
        {"1.360", "-1.360"},
        {" - 0.5 ", "0.5"},
        {"", ""},
        {"1.5e-3", "-0.0015"},
        {"-2E+1", "20"},
        {"-1.5E-10", "1.5E-10"},
        // No number for the number scanner: left as typed.
        {"0e3", "0e3"},
        {"1,09", "1,09"},
        {"abc", "abc"},
        {"1.5e", "1.5e"},
    };
    for (const auto& [typed, turned] : cases)
        EXPECT_EQ(turnPotential(typed), turned) << typed;
}

// A half-cell that turns has both its equation and its potential turned, and the result field
// stays empty. One that is refused leaves both fields alone and puts "..... > ....." in the result
// field instead.
TEST_F(Redoks, TurnOfAHalfCellField) {
    f[kHalfCell1] = "Fe+2 > Fe+3 + e-";
    f[kPotential1] = "-0.77";
    f[kHalfCell2] = "A > B > C";
    f[kPotential2] = "1.23";
    turnHalfCell(f, 1);
    EXPECT_EQ(f[kHalfCell1], "Fe+3 + e- > Fe+2");
    EXPECT_EQ(f[kPotential1], "0.77");
    EXPECT_EQ(f[kResult], "");
    turnHalfCell(f, 2);
    EXPECT_EQ(f[kResult], "..... > .....");
    EXPECT_EQ(f[kHalfCell2], "A > B > C");
    EXPECT_EQ(f[kPotential2], "1.23");
}

// cellPotential adds E1 and E2, treats an empty field as zero and ignores spaces ("1 .09" reads as
// 1.09). Both empty gives BothEmpty. invalidCells is a bit mask: 1 for half-cell 1, 2 for
// half-cell 2, 3 for both. A value past the single range ("1e39") counts as no number, and a sum
// that overflows (3e38 + 3e38) marks both cells.
TEST_F(Redoks, CellPotentialKeepsTheDecimalsTyped) {
    struct Case {
        const char* e1;
        const char* e2;
        CellPotential result;
        const char* text;
        int invalidCells;
    };
    const Case cases[] = {
        {"1.09", "-0.34", CellPotential::Ok, "0.75", 0},
        {"-0.77", "1.23", CellPotential::Ok, "0.46", 0},
        {"1", "2", CellPotential::Ok, "3", 0},
        {"1.5", "2", CellPotential::Ok, "3.5", 0},
        {"12", "0.5", CellPotential::Ok, "12.5", 0},
        {"100", "0.5", CellPotential::Ok, "100.50", 0},
        {"-1", "-2", CellPotential::Ok, "-3", 0},
        {"1.09", "", CellPotential::Ok, "1.09", 0},
        {"", "0.7996", CellPotential::Ok, "0.7996", 0},
        {"1 .09", "", CellPotential::Ok, "1.09", 0},
        {"", "", CellPotential::BothEmpty, "", 0},
        // The half-cell whose potential is no number is named.
        {"1,09", "0.5", CellPotential::Invalid, "", 1},
        {"1.09", "-", CellPotential::Invalid, "", 2},
        {"0.34", "-0.77 V", CellPotential::Invalid, "", 2},
        {"1,09", "-0.77 V", CellPotential::Invalid, "", 3},
        {"1e39", "0", CellPotential::Invalid, "", 1},
        {"3e38", "3e38", CellPotential::Invalid, "", 3},
    };
    // out starts as "stale" and invalidCells as -1, so each case also checks that cellPotential
    // writes both outputs, clearing out on failure and writing 0 when no cell is invalid.
    for (const Case& c : cases) {
        std::string out = "stale";
        int invalidCells = -1;
        EXPECT_EQ(cellPotential(c.e1, c.e2, out, &invalidCells), c.result) << c.e1 << " + " << c.e2;
        EXPECT_EQ(out, c.text) << c.e1 << " + " << c.e2;
        EXPECT_EQ(invalidCells, c.invalidCells) << c.e1 << " + " << c.e2;
    }
}

// One cell-reaction case: name becomes the test name, flags goes into g_redoxBalanceFlags before
// calculate runs, and reaction is the text wanted in the result field.
struct CalculateCase {
    const char* name;
    const char* halfCell1;
    const char* halfCell2;
    int flags;
    const char* reaction;
};

// Google Test calls this to show a parameter in failure messages, so a failing case names its
// half-cells instead of dumping raw bytes.
void PrintTo(const CalculateCase& c, std::ostream* os) {
    *os << c.name << ": " << c.halfCell1 << " | " << c.halfCell2;
}

// Deriving from Redoks gives every parameterised case the same SetUp: the shipped limits, flags 0
// and fresh fields.
class RedoksCalculate : public Redoks, public ::testing::WithParamInterface<CalculateCase> {};

TEST_P(RedoksCalculate, BalancesTheCellReaction) {
    const CalculateCase& c = GetParam();
    // calculate reads the options from this global, not from the fields, so it must be set first.
    g_redoxBalanceFlags = c.flags;
    f[kHalfCell1] = c.halfCell1;
    f[kHalfCell2] = c.halfCell2;
    // calculate returns no box even when the engine fails; an engine error is written into the
    // result field instead.
    EXPECT_TRUE(calculate(f).empty());
    // An engine error shows its numbered text (compared up to the number here).
    const std::string want = c.reaction;
    // Short expectations such as "Error 26 :" are exactly ten characters, so only that prefix of
    // the result is compared. The longer Error 53 text is not ten characters long and is compared
    // in full.
    if (want.size() == 10 && want.compare(0, 6, "Error ") == 0)
        EXPECT_EQ(f[kResult].substr(0, want.size()), want);
    else
        EXPECT_EQ(f[kResult], want);
    // Every calculation leaves error 99 behind.
    EXPECT_STREQ(g_errText, "Error 99 :ERROR !");
}

// Bit 1 of the flags removes a species standing on both sides: with Example2 it takes 14H+ and 6H+
// down to 8H+ on the left. Bit 2 joins H+ and OH- into H2O. As WaterFromHydroxide and
// WaterThenCancel show, only with bit 1 as well does that water then cancel.
const CalculateCase kReactions[] = {
    {"Example1Alone", "Fe+2 + MnO4- + H+ > Fe+3 + Mn+2 + H2O", "", 0,
     "5Fe+2 + MnO4- + 8H+ = 5Fe+3 + Mn+2 + 4H2O"},
    // Each half-reaction times the electrons of the other (over their common divisor 2): the
    // electrons go, H+ stands on both sides unless the option cancels it.
    {"Example2", "H2C2O4 > 2CO2 + 2H+ + 2e-", "Cr2O7-2 + 14H+ + 6e- > 2Cr+3 + 7H2O", 0,
     "3H2C2O4 + Cr2O7-2 + 14H+ = 6CO2 + 6H+ + 2Cr+3 + 7H2O"},
    {"Example2RemoveMultiple", "H2C2O4 > 2CO2 + 2H+ + 2e-", "Cr2O7-2 + 14H+ + 6e- > 2Cr+3 + 7H2O", 1,
     "3H2C2O4 + Cr2O7-2 + 8H+ = 6CO2 + 2Cr+3 + 7H2O"},
    {"Example2BothOptions", "H2C2O4 > 2CO2 + 2H+ + 2e-", "Cr2O7-2 + 14H+ + 6e- > 2Cr+3 + 7H2O", 3,
     "3H2C2O4 + Cr2O7-2 + 8H+ = 6CO2 + 2Cr+3 + 7H2O"},
    // Flags outside 0 to 3 switch both options off.
    {"Example2Flags7", "H2C2O4 > 2CO2 + 2H+ + 2e-", "Cr2O7-2 + 14H+ + 6e- > 2Cr+3 + 7H2O", 7,
     "3H2C2O4 + Cr2O7-2 + 14H+ = 6CO2 + 6H+ + 2Cr+3 + 7H2O"},
    // Cells whose joined skeleton the balancer solved in another ratio, or not at all.
    {"PermanganateWithPeroxide", "MnO4- + 8H+ + 5e- > Mn+2 + 4H2O", "H2O2 > O2 + 2H+ + 2e-", 3,
     "2MnO4- + 6H+ + 5H2O2 = 2Mn+2 + 8H2O + 5O2"},
    {"PermanganateWithPeroxideNoOption", "MnO4- + 8H+ + 5e- > Mn+2 + 4H2O", "H2O2 > O2 + 2H+ + 2e-", 0,
     "2MnO4- + 16H+ + 5H2O2 = 2Mn+2 + 8H2O + 5O2 + 10H+"},
    {"NitrateWithPeroxide", "NO3- + 4H+ + 3e- > NO + 2H2O", "H2O2 > O2 + 2H+ + 2e-", 3,
     "2NO3- + 2H+ + 3H2O2 = 2NO + 4H2O + 3O2"},
    {"PermanganateWithWater", "MnO4- + 8H+ + 5e- > Mn+2 + 4H2O", "2H2O > O2 + 4H+ + 4e-", 3,
     "4MnO4- + 12H+ = 4Mn+2 + 6H2O + 5O2"},
    {"DichromateWithHydrogenSulfide", "Cr2O7-2 + 14H+ + 6e- > 2Cr+3 + 7H2O", "H2S > S + 2H+ + 2e-", 1,
     "Cr2O7-2 + 8H+ + 3H2S = 2Cr+3 + 7H2O + 3S"},
    {"AcidAgainstBase", "ClO4- + 2H+ + 2e- > ClO3- + H2O", "ClO3- + 2OH- > ClO4- + H2O + 2e-", 1,
     "H+ + OH- = H2O"},
    // The balancer gives each half-reaction its coefficients, whatever was typed.
    {"CoefficientsOfTheHalfCells", "Fe+2 > Fe+3 + 2e-", "MnO4- + H+ + e- > Mn+2 + H2O", 0,
     "5Fe+2 + MnO4- + 8H+ = 5Fe+3 + Mn+2 + 4H2O"},
    {"PhasesAndEqualsSigns", "Br2(aq) + 2e- = 2Br-", "Cu(s) = Cu+2(aq) + 2e-", 0, "Br2 + Cu = 2Br- + Cu+2"},
    {"HalfCellThatDoesNotBalance", "Fe+2 > Fe+3 + e-", "MnO4- + e- > Mn+2", 0, "Error 26 :"},
    // Without electrons on both, or with both taking them up, the two are joined and balanced.
    {"HalfCellsWithoutElectrons", "Fe+2 > Fe+3", "MnO4- + H+ > Mn+2 + H2O", 3,
     "5Fe+2 + MnO4- + 8H+ = 5Fe+3 + Mn+2 + 4H2O"},
    {"BothTakeUpElectrons", "Br2 + 2e- > 2Br-", "Cu+2 + 2e- > Cu", 0, "Error 27 :"},
    // A couple against itself cancels to nothing; the options take twelve species at most.
    {"CoupleAgainstItself", "Fe+3 + e- > Fe+2", "Fe+2 > Fe+3 + e-", 1,
     "Error 53 :Species may have been removed i.e. H2O = H2O -->  ? = ?  !"},
    {"FourteenSpecies", "Fe+3 + Cu+2 + Ag+ + Zn+2 + 5e- > Fe+2 + Cu+ + Ag + Zn",
     "Mg + Ca + Na > Mg+2 + Ca+2 + Na+ + 5e-", 0,
     "Fe+3 + Cu+2 + Ag+ + Zn+2 + Mg + Ca + Na = Fe+2 + Cu+ + Ag + Zn + Mg+2 + Ca+2 + Na+"},
    {"FourteenSpeciesWithAnOption", "Fe+3 + Cu+2 + Ag+ + Zn+2 + 5e- > Fe+2 + Cu+ + Ag + Zn",
     "Mg + Ca + Na > Mg+2 + Ca+2 + Na+ + 5e-", 1, "Error 31 :"},
    {"Example3", "Br2 + 2e- > 2Br-", "Cu > Cu+2 + 2e- ", 0, "Br2 + Cu = 2Br- + Cu+2"},
    {"Example4", "Fe+2 > Fe+3 + e-", "O2 + 4H+ + 4e- > 4H2O", 0, "4Fe+2 + O2 + 4H+ = 4Fe+3 + 2H2O"},
    // One half-cell with an electron term keeps it; Fe and Se are no electron terms.
    {"HalfCellAlone", "Fe+2 > Fe+3 + e-", "", 0, "Fe+2 = Fe+3 + e-"},
    {"SecondHalfCellAlone", "", "Br2(aq) + 2e- > 2Br-", 0, "Br2 + 2e- = 2Br-"},
    {"SeleniumIsNoElectron", "Se + H2 > H2Se", "", 0, "Se + H2 = H2Se"},
    {"WaterFromHydroxide", "H+ + OH- + Na > Na+ + H2O + e-", "", 2, "H2O + Na = Na+ + H2O + e-"},
    {"WaterThenCancel", "H+ + OH- + Na > Na+ + H2O + e-", "", 3, "Na = Na+ + e-"},
    // Nothing left after the options.
    {"NothingLeft", "H2O > H2O", "", 1,
     "Error 53 :Species may have been removed i.e. H2O = H2O -->  ? = ?  !"},
    {"UnknownSymbol", "Xx + e- > Xx-", "", 0, "Error 15 :"},
    {"NothingTyped", "", "", 0, "Error 11 :"},
};

// The name callback turns each case's name field into its test name, so every name must be unique
// and a valid identifier.
INSTANTIATE_TEST_SUITE_P(Cases, RedoksCalculate, ::testing::ValuesIn(kReactions),
                         [](const auto& info) { return std::string(info.param.name); });

// Example 3 gives 1.09 + (-0.34) = 0.75. calculate writes that value both to the cell potential
// field and to the potential field of the dG row.
TEST_F(Redoks, CalculateWritesTheCellPotentialTwice) {
    example(f, 3);
    EXPECT_TRUE(calculate(f).empty());
    EXPECT_EQ(f[kCellPotential], "0.75");
    EXPECT_EQ(f[kRowPotential], "0.75");
    example(f, 4);
    calculate(f);
    EXPECT_EQ(f[kResult], "4Fe+2 + O2 + 4H+ = 4Fe+3 + 2H2O");
    EXPECT_EQ(f[kCellPotential], "0.46");

    // An error or an invalid potential empties both; the box names the potential.
    f[kPotential1] = "1,09";
    // An invalid potential makes calculate return the potential box naming half-cell 1 and empty
    // both potential fields.
    EXPECT_EQ(calculate(f), BoxTexts{potentialErrorText(1)});
    EXPECT_EQ(f[kCellPotential], "");
    EXPECT_EQ(f[kRowPotential], "");
    example(f, 3);
    // An unknown symbol is an engine error: it goes into the result field with no box, and again
    // both potential fields are left empty.
    f[kHalfCell1] = "Xx > Y";
    EXPECT_TRUE(calculate(f).empty());
    EXPECT_EQ(f[kResult].substr(0, 6), "Error ");
    EXPECT_EQ(f[kCellPotential], "");
    EXPECT_EQ(f[kRowPotential], "");
}

// Example 3 through to the free energy: E°cell goes into the dG row, which then has -n and E.
TEST_F(Redoks, CellPotentialFeedsTheFreeEnergyRow) {
    // dG = -2 * 96485 * 0.75 = -144727.5. When this row computes dG it shows -144728.
    example(f, 3);
    calculate(f);
    EXPECT_TRUE(freeEnergy(f).empty());
    EXPECT_EQ(f[kDeltaG], "-144728");
}

// These twelve are the fields that eraseText empties; the temperature field is not among them.
TEST_F(Redoks, ExamplesAndEraseEmptyTwelveFields) {
    const int twelve[] = {kDeltaG,    kMinusN,    kRowPotential, kMinusDeltaG, kLnK,           kK,
                          kHalfCell1, kHalfCell2, kPotential1,   kPotential2,  kCellPotential, kResult};
    struct Row {
        int number;
        const char* halfCell1;
        const char* halfCell2;
        const char* e1;
        const char* e2;
        const char* minusN;
    };
    const Row rows[] = {
        {1, "Fe+2 + MnO4- + H+ > Fe+3 + Mn+2 + H2O", "", "", "", ""},
        {2, "H2C2O4 > 2CO2 + 2H+ + 2e-", "Cr2O7-2 + 14H+ + 6e- > 2Cr+3 + 7H2O", "", "", ""},
        {3, "Br2 + 2e- > 2Br-", "Cu > Cu+2 + 2e- ", "1.09", "-0.34", "-2"},
        {4, "Fe+2 > Fe+3 + e-", "O2 + 4H+ + 4e- > 4H2O", "-0.77", "1.23", "-4"},
    };
    // All twelve are set to "old" first, so the checks prove that example clears the fields it
    // does not fill. The temperature of 310 shows that example leaves that field alone.
    for (const Row& r : rows) {
        for (int id : twelve)
            f[id] = "old";
        f[kTemperature] = "310";
        example(f, r.number);
        EXPECT_EQ(f[kHalfCell1], r.halfCell1);
        EXPECT_EQ(f[kHalfCell2], r.halfCell2);
        EXPECT_EQ(f[kPotential1], r.e1);
        EXPECT_EQ(f[kPotential2], r.e2);
        EXPECT_EQ(f[kMinusN], r.minusN);
        for (int id : {kDeltaG, kRowPotential, kMinusDeltaG, kLnK, kK, kCellPotential, kResult})
            EXPECT_EQ(f[id], "") << id;
        EXPECT_EQ(f[kTemperature], "310");
    }
    eraseText(f);
    for (int id : twelve)
        EXPECT_EQ(f[id], "") << id;
    EXPECT_EQ(f[kTemperature], "310");
}

// The dG row: dG = -n * 96485 * E, the one empty field computed.
TEST_F(Redoks, FreeEnergyRowComputesTheEmptyField) {
    struct Case {
        const char* e;
        const char* n;
        const char* g;
        bool box;
        const char* eAfter;
        const char* nAfter;
        const char* gAfter;
    };
    const Case cases[] = {
        {"0.75", "-2", "", false, "0.75", "-2", "-144728"},
        {"0.75", "", "-144727.5", false, "0.75", "-2", "-144727.5"},
        {"", "-4", "-177532.4", false, "0.46", "-4", "-177532.4"},
        // "0" counts as empty.
        {"0.75", "0", "-144727.5", false, "0.75", "-2", "-144727.5"},
        {"0.75", "-2", "-1", true, "0.75", "-2", "-1"},
        {"0.75", "", "", true, "0.75", "", ""},
        {"0", "0", "", true, "0", "0", ""},
        {"0,75", "-2", "", true, "0,75", "-2", ""},
        // Beyond the single range: the box, no "INF".
        {"1e38", "-1e38", "", true, "1e38", "-1e38", ""},
        {"1e39", "-2", "", true, "1e39", "-2", ""},
    };
    for (const Case& c : cases) {
        // Only the three fields of the row are given, so the row needs nothing from the rest of
        // the window.
        FieldTexts g{{kRowPotential, c.e}, {kMinusN, c.n}, {kDeltaG, c.g}};
        const BoxTexts boxes = freeEnergy(g);
        EXPECT_EQ(boxes, c.box ? BoxTexts{calculationErrorText()} : BoxTexts{})
            << c.e << " " << c.n << " " << c.g;
        EXPECT_EQ(g[kRowPotential], c.eAfter);
        EXPECT_EQ(g[kMinusN], c.nAfter);
        EXPECT_EQ(g[kDeltaG], c.gAfter);
    }
}

// The K row: -dG = 8.31451 * T * ln K, then K = e^ln K.
TEST_F(Redoks, EquilibriumRowComputesLnKAndK) {
    struct Case {
        const char* t;
        const char* g;
        const char* lnK;
        bool box;
        const char* tAfter;
        const char* gAfter;
        const char* lnKAfter;
        const char* k;
    };
    const Case cases[] = {
        {"298.15", "5000", "", false, "298.15", "5000", "2.01697", "7.51549"},
        {"298.15", "", "2.01697", false, "298.15", "5000.01", "2.01697", "7.51552"},
        {"", "5000", "2.01697", false, "298.149", "5000", "2.01697", "7.51552"},
        // All three filled: K from ln K, then the box.
        {"298.15", "5000", "1", true, "298.15", "5000", "1", "2.71828"},
        {"298.15", "", "", true, "298.15", "", "", ""},
        {"298.15", "5 000", "x", true, "298.15", "5 000", "x", ""},
        // K beyond the single range either way (a cell of more than a volt, a strongly
        // non-spontaneous one) is written from the double value, with all its digits.
        {"298.15", "", "100", false, "298.15", "247897", "100", "2.68812E+43"},
        {"298.15", "300000", "", false, "298.15", "300000", "121.018", "3.60932E+52"},
        {"298.15", "", "-100", false, "298.15", "-247897", "-100", "3.72008E-44"},
        // Beyond the double range: ln K written, K not, the box.
        {"298.15", "", "800", true, "298.15", "1.98318E+06", "800", ""},
        {"298.15", "", "-800", true, "298.15", "-1.98318E+06", "-800", ""},
    };
    for (const Case& c : cases) {
        // K starts empty in every case, because the row always writes K from ln K rather than
        // reading it.
        FieldTexts g{{kTemperature, c.t}, {kMinusDeltaG, c.g}, {kLnK, c.lnK}, {kK, ""}};
        const BoxTexts boxes = equilibriumConstant(g);
        EXPECT_EQ(boxes, c.box ? BoxTexts{calculationErrorText()} : BoxTexts{})
            << c.t << " " << c.g << " " << c.lnK;
        EXPECT_EQ(g[kTemperature], c.tAfter);
        EXPECT_EQ(g[kMinusDeltaG], c.gAfter);
        EXPECT_EQ(g[kLnK], c.lnKAfter);
        EXPECT_EQ(g[kK], c.k);
    }
}

// The box text follows g_language: 47 gives the Norwegian text and 44 the English one.
TEST_F(Redoks, RowBoxFollowsTheLanguage) {
    g_language = 47;
    EXPECT_EQ(
        calculationErrorText(),
        "BEREGNINGSFEIL\n\nTo av feltene m\xE5 inneholde tall.\nDet tredje feltet skal v\xE6re tomt.\n");
    g_language = 44;
    EXPECT_EQ(calculationErrorText(), "CALCULATION ERROR\n\nTwo of the fields must contain numeric data. "
                                      "\nThe third field must be empty.\n");
}

// The cells argument uses the same bit mask as invalidCells, so 3 gives the plural text naming
// both half-cells.
TEST_F(Redoks, PotentialBoxNamesTheHalfCell) {
    const struct {
        int language;
        int cells;
        const char* text;
    } cases[] = {
        {44, 1,
         "CALCULATION ERROR\n\nThe potential of half cell 1 is not a number.\nType it in volts with a "
         "decimal "
         "point, e.g. -0.77\n"},
        {44, 2,
         "CALCULATION ERROR\n\nThe potential of half cell 2 is not a number.\nType it in volts with a "
         "decimal "
         "point, e.g. -0.77\n"},
        {44, 3,
         "CALCULATION ERROR\n\nThe potentials of half cells 1 and 2 are not numbers.\nType them in volts "
         "with a "
         "decimal point, e.g. -0.77\n"},
        {47, 1,
         "BEREGNINGSFEIL\n\nPotensialet til halvcelle 1 er ikke et tall.\nSkriv det i volt med "
         "desimalpunktum, "
         "f.eks. -0.77\n"},
        {47, 2,
         "BEREGNINGSFEIL\n\nPotensialet til halvcelle 2 er ikke et tall.\nSkriv det i volt med "
         "desimalpunktum, "
         "f.eks. -0.77\n"},
        {47, 3,
         "BEREGNINGSFEIL\n\nPotensialene til halvcelle 1 og 2 er ikke tall.\nSkriv dem i volt med "
         "desimalpunktum, f.eks. -0.77\n"},
    };
    for (const auto& c : cases) {
        g_language = c.language;
        EXPECT_EQ(potentialErrorText(c.cells), c.text) << c.language << " " << c.cells;
    }
    // Calculate asks for it, never for the box of the thermodynamic rows.
    g_language = 44;
    // Even with an invalid potential the reaction is still balanced and written; only the
    // potential fields stay empty and the box is returned.
    example(f, 4);
    f[kPotential2] = "1.23 V";
    EXPECT_EQ(calculate(f), BoxTexts{potentialErrorText(2)});
    EXPECT_EQ(f[kResult], "4Fe+2 + O2 + 4H+ = 4Fe+3 + 2H2O");
    EXPECT_EQ(f[kCellPotential], "");
}

// Each row is {flags, toggled option, result}. For flags 0 to 3 the option's bit is flipped, so 2
// with option 1 gives 3 and 2 with option 2 gives 0. Any other value is returned unchanged, and
// flagTicked reports false for it.
TEST_F(Redoks, OptionTogglesActOnlyOnValuesZeroToThree) {
    const int cases[][3] = {{0, 1, 1}, {1, 1, 0}, {2, 1, 3}, {3, 1, 2}, {0, 2, 2},  {1, 2, 3},
                            {2, 2, 0}, {3, 2, 1}, {5, 1, 5}, {7, 2, 7}, {-1, 1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(toggleFlag(c[0], c[1]), c[2]) << c[0] << " " << c[1];
    EXPECT_TRUE(flagTicked(3, 2));
    EXPECT_TRUE(flagTicked(1, 1));
    EXPECT_FALSE(flagTicked(2, 1));
    EXPECT_FALSE(flagTicked(5, 1));
    EXPECT_FALSE(flagTicked(7, 2));
}

// Each list test gets its own work folder, and the redox.dat written there is the one that the
// list and pick functions read.
class RedoksLists : public Redoks {
  protected:
    TempWorkDir dir;
};

const char* kRedoxHost = "dats/datfiles/atomdata/redox.dat";

// A record is a backslash line, the equation, six empty lines, the potential and 25, joined with
// CR LF. A lone backslash line after the last record ends the list.
std::string redoxRecord(const char* equation, const char* potential) {
    return crlf({"\\", equation, "", "", "", "", "", "", potential, "25"});
}

// A ticked turn writes the turned equation and the potential with its sign changed, taken from the
// stored record.
TEST_F(RedoksLists, PicksFillTheHalfCellAndTurnWhenTicked) {
    dir.write(kRedoxHost, redoxRecord("Fe+3 + e- > Fe+2", "0.771") +
                              redoxRecord("Br2 + 2e- > 2Br-", "1.0873") + crlf({"\\"}));
    pickHalfCell(f, 1, "Fe+3 + e- > Fe+2", false);
    EXPECT_EQ(f[kHalfCell1], "Fe+3 + e- > Fe+2");
    EXPECT_EQ(f[kPotential1], "0.771");
    pickHalfCell(f, 2, "Fe+3 + e- > Fe+2", true);
    EXPECT_EQ(f[kHalfCell2], "Fe+2 > Fe+3 + e-");
    EXPECT_EQ(f[kPotential2], "-0.771");
    // An entry that names no record (letter case counts) leaves the fields.
    pickHalfCell(f, 1, "br2 + 2e- > 2Br-", false);
    EXPECT_EQ(f[kHalfCell1], "Fe+3 + e- > Fe+2");
}

// Loading clears g_listChanged. While it stays 0, reloadHalfCellLists returns false and leaves the
// lists as they are.
TEST_F(RedoksLists, ListsReloadOnlyAfterTheEditorWrote) {
    dir.write(kRedoxHost, redoxRecord("A > B", "1") + redoxRecord("C > D", "2") + crlf({"\\"}));
    g_listChanged = 1;
    HalfCellLists lists = loadHalfCellLists();
    EXPECT_EQ(lists.entries, (std::vector<std::string>{"A > B", "C > D"}));
    EXPECT_TRUE(lists.selectFirst);
    EXPECT_EQ(g_listChanged, 0);
    EXPECT_FALSE(reloadHalfCellLists(lists));

    // Adding after the selected entry at index 1, "C > D", puts "E > F" last. Writing the file
    // sets g_listChanged back to 1.
    listfile::ListEditor editor(redoxListDescription());
    editor.load();
    editor.select(1);
    FieldTexts editorFields{{redoxdat::kEquation, "E > F"}};
    ASSERT_EQ(testsupport::addEntry(editorFields, editor, listfile::EditOp::After, redoxdat::readEntry,
                                    redoxdat::showStored)
                  .status,
              listfile::WriteStatus::Ok);
    EXPECT_EQ(g_listChanged, 1);
    // The reload reads the new file, asks for the first entry to be selected again and clears the
    // flag.
    EXPECT_TRUE(reloadHalfCellLists(lists));
    EXPECT_EQ(lists.entries, (std::vector<std::string>{"A > B", "C > D", "E > F"}));
    EXPECT_TRUE(lists.selectFirst);
    EXPECT_EQ(g_listChanged, 0);
}

// With no file, or a file with only its end line, the lists are empty and nothing is selected. An
// empty pick then leaves typed text in place.
TEST_F(RedoksLists, EmptyOrMissingFileGivesEmptyLists) {
    HalfCellLists lists = loadHalfCellLists();
    EXPECT_TRUE(lists.entries.empty());
    EXPECT_FALSE(lists.selectFirst);
    dir.write(kRedoxHost, crlf({"\\"}));
    lists = loadHalfCellLists();
    EXPECT_TRUE(lists.entries.empty());
    EXPECT_FALSE(lists.selectFirst);
    f[kHalfCell1] = "typed";
    pickHalfCell(f, 1, "", false);
    EXPECT_EQ(f[kHalfCell1], "typed");
}

} // namespace
