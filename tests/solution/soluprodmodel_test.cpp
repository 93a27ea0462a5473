#include "solution/soluprodmodel.h"

#include "base/settings.h"
#include "support/globals.h"
#include "support/workdir.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

using namespace soluprod;
using solution::FieldTexts;
using testsupport::crlf;
using testsupport::TempWorkDir;

namespace {

using Texts = std::map<int, std::string>;

class SoluprodModel : public ::testing::Test {
  protected:
    void SetUp() override {
        g_language = 44;
        g_balMin = 1;
        g_balMid = -30;
        g_balMax = -1000000;
    }

    // The texts named in `expected`; with othersEmpty every other text must be empty.
    static void expectTexts(FieldTexts& m, const Texts& expected, bool othersEmpty = false) {
        for (int id : kFields) {
            const auto it = expected.find(id);
            if (it != expected.end()) {
                EXPECT_EQ(m[id], it->second) << "control " << id;
            } else if (othersEmpty) {
                EXPECT_EQ(m[id], "") << "control " << id;
            }
        }
    }

  private:
    testsupport::GlobalsScope globals_;
};

std::string record(const std::string& formula, const std::string& english, const std::string& anion,
                   const std::string& ksp) {
    return crlf({formula, english, "norsk " + formula, "", "", "Ag+", anion, ksp, "25", "\\"});
}

// `base` with the texts of `more` put in.
Texts with(Texts base, const Texts& more) {
    for (const auto& [id, t] : more)
        base[id] = t;
    return base;
}

// The texts as the dialog opens.
FieldTexts opened() {
    return {{kSolvent, kStartSolvent}};
}

} // namespace

TEST_F(SoluprodModel, ExamplesThenCalculate) {
    struct {
        int button;
        Texts expected;
    } cases[] = {
        {kExample1,
         {{kKsp, "1.77E-10"},
          {kSolvent, "0.5"},
          {kResultKsp, "1.77E-10"},
          {kResultCation, "1.33041E-05"},
          {kResultAnion, "1.33041E-05"},
          {kMoles, "6.65207E-06"},
          {kCationMoles, "6.65207E-06"},
          {kAnionMoles, "6.65207E-06"},
          {kMass, "0.000953381"},
          {kExtraMoles, ""},
          {kExtraMass, ""},
          {kKspCation, "Ag+"},
          {kKspAnion, "Cl-"},
          {kKspCationCount, ""},
          {kKspAnionCount, ""},
          {kCationCount, ""},
          {kResultCationCount, ""},
          {kEnglishName, "Example 1"},
          {kNorwegianName, "Eksempel 1"},
          {kTemperature, "25"}}},
        {kExample2,
         {{kMoles, "1.07722E-17"},
          {kCationConc, ""},
          {kResultKsp, "5.00004E-51"},
          {kResultCation, "2.15444E-17"},
          {kResultAnion, "1.07722E-17"},
          {kKspCation, "Ag+"},
          {kKspAnion, "S-2"},
          {kKspCationCount, "2"},
          {kCationCount, "2"},
          {kResultCationCount, "2"},
          {kKspAnionCount, ""},
          {kAnionCount, ""},
          {kResultAnionCount, ""}}},
        {kExample6,
         {{kKsp, "7.42E-11"},
          {kCommonAnion, "0.1"},
          {kResultKsp, "7.42E-11"},
          {kResultCation, "7.42E-09"},
          {kResultAnion, "0.1"},
          {kKspCation, "Mg+2"},
          {kKspAnion, "F-"},
          {kKspAnionCount, "2"},
          {kResultAnionCount, "2"},
          {kAnionCount, "2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        FieldTexts m = opened();
        example(m, c.button);
        EXPECT_EQ(calculate(m), Box::None);
        expectTexts(m, c.expected);
    }
}

TEST_F(SoluprodModel, WithoutNumbersOnlyTheKspExpressionStays) {
    FieldTexts m = opened();
    example(m, kExample2);
    m[kMoles] = "";
    m[kCationMass] = "stale";
    EXPECT_EQ(calculate(m), Box::None);
    expectTexts(m,
                {{kFormula, "Ag2S"},
                 {kCation, "2Ag+"},
                 {kAnion, "S-2"},
                 {kSolvent, "1"},
                 {kEnglishName, "Example 2"},
                 {kNorwegianName, "Eksempel 2"},
                 {kTemperature, "25"},
                 {kKspCation, "Ag+"},
                 {kKspAnion, "S-2"},
                 {kKspCationCount, "2"}},
                true);
}

TEST_F(SoluprodModel, ChecksRaiseTheirBoxes) {
    const Texts agcl{{kFormula, "AgCl"}, {kCation, "Ag+"}, {kAnion, "Cl-"}, {kSolvent, "1"}};
    struct {
        const char* name;
        Texts more;
        Box box;
    } cases[] = {
        {"no solvent", {{kSolvent, ""}, {kKsp, "1.77E-10"}}, Box::MissingSolvent},
        {"solvent 0 and nothing else", {{kSolvent, "0"}}, Box::MissingSolvent},
        {"a number before the compound", {{kFormula, "2AgCl"}, {kKsp, "1.77E-10"}}, Box::NumberedCompound},
        {"Ksp, a concentration and a common ion",
         {{kKsp, "1.77E-10"}, {kCationConc, "1E-5"}, {kCommonCation, "0.1"}},
         Box::KspConcentrationAndCommonIon},
        {"Ksp and a concentration", {{kKsp, "1.77E-10"}, {kCationConc, "1E-5"}}, Box::MoreThanOneValue},
        {"both concentrations", {{kCationConc, "1E-5"}, {kAnionConc, "1E-5"}}, Box::MoreThanOneValue},
        {"moles fill the cation beside an anion", {{kMoles, "1"}, {kAnionConc, "1E-5"}}, Box::None},
        {"both common ions",
         {{kKsp, "1.77E-10"}, {kCommonCation, "0.1"}, {kCommonAnion, "0.1"}},
         Box::MisplacedCommonIon},
        {"a concentration and a common ion",
         {{kCationConc, "1E-5"}, {kCommonAnion, "0.1"}},
         Box::MisplacedCommonIon},
        {"a common ion without Ksp", {{kCommonAnion, "0.1"}}, Box::MissingKsp},
        {"counts out of balance", {{kAnion, "2Cl-"}, {kKsp, "1.77E-10"}}, Box::BalanceError},
        {"no such element", {{kCation, "Xx+"}, {kKsp, "1.77E-10"}}, Box::FormulaError},
        {"Ksp below 0", {{kKsp, "-1.77E-10"}}, Box::IllegalNumber},
        {"not a number", {{kCationConc, "1.5x"}}, Box::IllegalNumber},
        {"moles 0", {{kMoles, "0"}}, Box::IllegalNumber},
        {"a solvent that is no number", {{kSolvent, "abc"}}, Box::IllegalNumber},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FieldTexts m = opened();
        Texts typed = agcl;
        for (auto& [id, t] : c.more)
            typed[id] = t;
        for (auto& [id, t] : typed)
            m[id] = t;
        m[kResultKsp] = "stale";
        const Box box = calculate(m);
        // The moles case is a mixed input that no check catches: the anion solver runs.
        if (c.box == Box::None) {
            EXPECT_EQ(box, Box::None);
            continue;
        }
        EXPECT_EQ(box, c.box);
        EXPECT_FALSE(boxText(box, 44).empty());
        // No results beside a box; typed inputs stay as typed.
        if (c.box == Box::BalanceError || c.box == Box::FormulaError) {
            for (int id : {kResultKsp, kResultCation, kKspCation, kKspCationCount, kCationMoles})
                EXPECT_EQ(m[id], "") << id;
        }
        for (int id : {kKsp, kCationConc, kAnionConc, kCommonCation, kCommonAnion})
            if (typed.count(id) && typed.at(id) != "") {
                EXPECT_EQ(m[id], typed.at(id)) << id;
            }
    }
}

// Results at the ends of the range: whatever the double holds is shown, the amounts and masses
// too where they lie beyond the formula parser's single precision (textbook cases of sparingly
// soluble sulfides beside a common ion); a Ksp, concentration, amount or mass that the double
// cannot hold (0 or subnormal from values above 0, or beyond the largest double) shows the
// number box in either language and no results. The inputs stay as typed.
TEST_F(SoluprodModel, ResultsTheDoubleHoldsAreShownOthersGiveTheNumberBox) {
    const Texts agcl{{kFormula, "AgCl"}, {kCation, "Ag+"}, {kAnion, "Cl-"}};
    const Texts ag2s{{kFormula, "Ag2S"}, {kCation, "2Ag+"}, {kAnion, "S-2"}};
    const Texts hgs{{kFormula, "HgS"}, {kCation, "Hg+2"}, {kAnion, "S-2"}};
    const Texts bi2s3{{kFormula, "Bi2S3"}, {kCation, "2Bi+3"}, {kAnion, "3S-2"}};
    const std::string illegalEnglish = "ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!";
    const std::string illegalNorwegian =
        "TALLFEIL\n\nATOLYN har registrert ugyldige tall\neller feilaktig bruk av tallfelt!";
    const Texts noResults{{kResultKsp, ""},  {kResultCation, ""}, {kResultAnion, ""}, {kCationMoles, ""},
                          {kAnionMoles, ""}, {kCationMass, ""},   {kAnionMass, ""}};
    struct {
        const char* name;
        Texts typed;
        bool box;
        Texts shown;
    } cases[] = {
        // Amounts below the parser's range, in double from the concentration, the solvent mass
        // and the molar mass.
        {"Ag2S beside 0.1 M Ag+",
         with(ag2s, {{kKsp, "1.6E-49"}, {kCommonCation, "0.1"}}),
         false,
         {{kResultKsp, "1.6E-49"},
          {kResultCation, "0.1"},
          {kResultAnion, "1.6E-47"},
          {kMoles, "1.6E-47"},
          {kCationMoles, "3.2E-47"},
          {kAnionMoles, "1.6E-47"},
          {kMass, "3.96484E-45"},
          {kCationMass, "3.45177E-45"},
          {kAnionMass, "5.13074E-46"}}},
        {"HgS beside 0.1 M S-2",
         with(hgs, {{kKsp, "1E-52"}, {kCommonAnion, "0.1"}}),
         false,
         {{kResultKsp, "1E-52"},
          {kResultCation, "1E-51"},
          {kResultAnion, "0.1"},
          {kMoles, "1E-51"},
          {kCationMoles, "1E-51"},
          {kAnionMoles, "1E-51"},
          {kMass, "2.32656E-49"},
          {kCationMass, "2.00589E-49"},
          {kAnionMass, "3.20671E-50"}}},
        {"Bi2S3 beside 0.1 M S-2",
         with(bi2s3, {{kKsp, "1E-97"}, {kCommonAnion, "0.1"}}),
         false,
         {{kResultKsp, "1E-97"},
          {kResultCation, "1E-47"},
          {kResultAnion, "0.1"},
          {kMoles, "5E-48"},
          {kCationMoles, "1E-47"},
          {kAnionMoles, "1.5E-47"},
          {kMass, "2.57079E-45"},
          {kCationMass, "2.0898E-45"},
          {kAnionMass, "4.80996E-46"}}},
        {"a Ksp whose amounts are below the parser's range",
         with(agcl, {{kKsp, "1E-100"}}),
         false,
         {{kResultCation, "1E-50"}, {kMoles, "1E-50"}, {kMass, "1.43321E-48"}}},
        // Amounts and masses beyond the parser's range.
        {"a Ksp whose masses are beyond the parser's range",
         with(agcl, {{kKsp, "1E+74"}}),
         false,
         {{kResultCation, "1E+37"}, {kMoles, "1E+37"}, {kMass, "1.43321E+39"}, {kAnionMass, "3.54533E+38"}}},
        {"a Ksp whose amounts are beyond the parser's range",
         with(agcl, {{kKsp, "1E+300"}}),
         false,
         {{kResultCation, "1E+150"}, {kMoles, "1E+150"}, {kMass, "1.43321E+152"}}},
        // Amounts and masses inside single precision whose texts the parser's exponent rule
        // refuses ("1E-37" mol, "1E+38" g): shown as beyond it.
        {"AgCl from a Ksp of 1E-74",
         with(agcl, {{kKsp, "1E-74"}}),
         false,
         {{kResultKsp, "1E-74"},
          {kResultCation, "1E-37"},
          {kResultAnion, "1E-37"},
          {kMoles, "1E-37"},
          {kCationMoles, "1E-37"},
          {kAnionMoles, "1E-37"},
          {kMass, "1.43321E-35"},
          {kCationMass, "1.07868E-35"},
          {kAnionMass, "3.54533E-36"}}},
        {"AgCl from a Ksp of 1E-75",
         with(agcl, {{kKsp, "1E-75"}}),
         false,
         {{kResultKsp, "1E-75"},
          {kResultCation, "3.16228E-38"},
          {kMoles, "3.16228E-38"},
          {kMass, "4.53221E-36"},
          {kCationMass, "3.41108E-36"},
          {kAnionMass, "1.12113E-36"}}},
        {"AgCl from a Ksp of 1E-76: amounts below single precision",
         with(agcl, {{kKsp, "1E-76"}}),
         false,
         {{kResultCation, "1E-38"}, {kMoles, "1E-38"}, {kMass, "1.43321E-36"}}},
        {"a mass of 1E+38 g",
         with(agcl, {{kMass, "1E+38"}}),
         false,
         {{kMoles, "6.97735E+35"}, {kResultCation, "6.97735E+35"}, {kMass, "1E+38"}}},
        {"a mass of 1E+39 g",
         with(agcl, {{kMass, "1E+39"}}),
         false,
         {{kMoles, "6.97735E+36"}, {kResultCation, "6.97735E+36"}, {kMass, "1E+39"}}},
        {"a large concentration", with(agcl, {{kCationConc, "1E+15"}}), false, {{kResultKsp, "1E+30"}}},
        {"Bi2S3 alone",
         with(bi2s3, {{kKsp, "1E-97"}}),
         false,
         {{kResultKsp, "1E-97"}, {kMoles, "1.56068E-20"}}},
        {"a concentrated common ion",
         with(agcl, {{kKsp, "1.77E-10"}, {kCommonCation, "1E+10"}}),
         false,
         {{kResultCation, "1E+10"}, {kResultAnion, "1.77E-20"}}},
        // What the double cannot hold.
        {"Bi2S3 from 1E-70 mol: a Ksp of about 1E-348", with(bi2s3, {{kMoles, "1E-70"}}), true, noResults},
        {"a concentration whose Ksp is subnormal", with(bi2s3, {{kCationConc, "2E-65"}}), true, noResults},
        {"a cation concentration whose ion product is beyond the largest double",
         with(agcl, {{kCationConc, "1E+200"}}), true, noResults},
        {"an anion concentration alike", with(agcl, {{kAnionConc, "1E+200"}}), true, noResults},
        {"an amount that gives such a concentration", with(agcl, {{kMoles, "1E+200"}}), true, noResults},
        {"masses beyond the largest double", with(agcl, {{kKsp, "1E+14"}, {kSolvent, "1E+300"}}), true,
         with(noResults, {{kMoles, ""}, {kMass, ""}})},
        {"amounts below the double's range", with(agcl, {{kKsp, "1E-20"}, {kSolvent, "1E-300"}}), true,
         with(noResults, {{kMoles, ""}, {kMass, ""}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FieldTexts m = opened();
        for (auto& [id, t] : c.typed)
            m[id] = t;
        m[kResultKsp] = "stale";
        const Box box = calculate(m);
        EXPECT_EQ(box, c.box ? Box::IllegalNumber : Box::None);
        EXPECT_EQ(boxText(box, 44), c.box ? illegalEnglish : "");
        EXPECT_EQ(boxText(box, 47), c.box ? illegalNorwegian : "");
        expectTexts(m, c.shown);
        for (const auto& [id, t] : c.typed)
            EXPECT_EQ(m[id], t) << id;
    }
}

TEST_F(SoluprodModel, BoxTexts) {
    EXPECT_EQ(boxText(Box::MissingSolvent, 44), "MISSING SOLVENT\n\nSolvent mass >0 before calc.!");
    EXPECT_EQ(boxText(Box::MissingSolvent, 47),
              "MANGLENDE L\xD8SNINGSMIDDEL\n\nL\xF8sningsmiddelets masse >0 kreves angitt f\xF8r beregning!");
    EXPECT_EQ(boxText(Box::NumberedCompound, 44),
              "ILLEGAL COMPUND\n\nCompund/formula shouldn't be argumented by a number!");
    EXPECT_EQ(boxText(Box::BalanceError, 44),
              "BALANCE ERROR IN DISSOC. EXPR.\n\nDissoc. expr. not in balance!");
    EXPECT_EQ(boxText(Box::IllegalNumber, 47),
              "TALLFEIL\n\nATOLYN har registrert ugyldige tall\neller feilaktig bruk av tallfelt!");
    EXPECT_EQ(boxText(Box::None, 44), "");
}

TEST_F(SoluprodModel, TypingAnotherValueClearsTheConflictingOnes) {
    FieldTexts m = opened();
    example(m, kExample2);
    ASSERT_EQ(calculate(m), Box::None);
    focusGained(m, kKsp);
    m[kKsp] = "1.6E-49";
    EXPECT_EQ(m[kMoles], "");
    EXPECT_EQ(m[kResultKsp], "");
    EXPECT_EQ(calculate(m), Box::None);
    EXPECT_EQ(m[kResultKsp], "1.6E-49");
    EXPECT_EQ(m[kResultAnion], "3.41995E-17");

    focusGained(m, kCommonCation);
    m[kCommonCation] = "0.1";
    EXPECT_EQ(m[kKsp], "1.6E-49");
    EXPECT_EQ(calculate(m), Box::None);
    EXPECT_EQ(m[kResultCation], "0.1");
    EXPECT_EQ(m[kResultAnion], "1.6E-47");
    EXPECT_EQ(m[kMoles], "1.6E-47");
    EXPECT_EQ(m[kMass], "3.96484E-45");
}

TEST_F(SoluprodModel, PickingACompoundLoadsTheFirstRecordAndCalculates) {
    TempWorkDir dir;
    dir.write("dats/datfiles/atomdata/solprod.dat",
              crlf({"\\"}) + record("AgCl", "silver chloride", "Cl-", "1.77E-10") +
                  record("AgBr", "no Ksp", "Br-", "") + record("AgCl", "second", "Cl-", "1E-2"));
    EXPECT_EQ(compoundList(), (std::vector<std::string>{"AgCl", "AgBr", "AgCl"}));

    FieldTexts m = opened();
    m[kSolvent] = "0.5";
    m[kCommonAnion] = "0.1";
    EXPECT_EQ(selectCompound(m, "AgCl"), Box::None);
    EXPECT_EQ(m[kEnglishName], "silver chloride");
    EXPECT_EQ(m[kNorwegianName], "norsk AgCl");
    EXPECT_EQ(m[kResultCation], "1.33041E-05");
    EXPECT_EQ(m[kCommonAnion], "");
    EXPECT_EQ(m[kSolvent], "0.5");

    // A record without Ksp is a Calculate without numbers.
    EXPECT_EQ(selectCompound(m, "AgBr"), Box::None);
    expectTexts(m,
                {{kFormula, "AgBr"},
                 {kEnglishName, "no Ksp"},
                 {kNorwegianName, "norsk AgBr"},
                 {kCation, "Ag+"},
                 {kAnion, "Br-"},
                 {kTemperature, "25"},
                 {kSolvent, "0.5"},
                 {kKspCation, "Ag+"},
                 {kKspAnion, "Br-"}},
                true);
}

// After silver sulfide is calculated, a number the reader refuses for the next compound (a Ksp
// beyond its range typed or loaded with the record, a solvent that is no number) shows the
// number box and no results: neither silver sulfide's Ksp expression, ion counts and amounts
// nor its calculated row stay beside the new formula. The inputs stay as typed or loaded.
TEST_F(SoluprodModel, ARefusedNumberLeavesNothingOfTheEarlierCompound) {
    TempWorkDir dir;
    dir.write("dats/datfiles/atomdata/solprod.dat",
              crlf({"\\", "MgF2", "magnesium fluoride", "magnesiumfluorid", "", "", "Mg+2", "2F-", "1E-307",
                    "25", "\\"}));
    const Texts mgf2{{kFormula, "MgF2"}, {kCation, "Mg+2"}, {kAnion, "2F-"}};
    const auto typed = [](const Texts& texts) {
        return [texts](FieldTexts& m) {
            for (const auto& [id, t] : texts) {
                focusGained(m, id);
                m[id] = t;
            }
            return calculate(m);
        };
    };
    struct {
        const char* name;
        std::function<Box(FieldTexts&)> next;
        Texts inputs;
    } cases[] = {
        {"a Ksp typed beyond the reader's range", typed(with(mgf2, {{kKsp, "1E-307"}})),
         with(mgf2, {{kKsp, "1E-307"}})},
        {"a record whose Ksp is beyond it", [](FieldTexts& m) { return selectCompound(m, "MgF2"); },
         with(mgf2, {{kKsp, "1E-307"}, {kEnglishName, "magnesium fluoride"}})},
        {"a solvent that is no number", typed(with(mgf2, {{kSolvent, "abc"}})),
         with(mgf2, {{kSolvent, "abc"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FieldTexts m = opened();
        example(m, kExample2);
        ASSERT_EQ(calculate(m), Box::None);
        ASSERT_EQ(m[kKspCationCount], "2");
        EXPECT_EQ(c.next(m), Box::IllegalNumber);
        expectTexts(m, c.inputs);
        for (int id : {kKspCation, kKspAnion, kKspCationCount, kKspAnionCount, kCationCount, kAnionCount,
                       kCationMoles, kAnionMoles, kCationMass, kAnionMass, kResultKsp, kResultCation,
                       kResultAnion, kResultCationCount, kResultAnionCount})
            EXPECT_EQ(m[id], "") << "control " << id;
    }
}
