// The weak acid/base dialog's handlers over their field texts: Calculate with its checks and
// boxes, the chosen record, the examples and the erase button. The dissociation check is a
// stand-in that records what it was asked and answers as told.
#include "base/settings.h"
#include "solution/acidbase.h"
#include "support/globals.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace acidbase;
using namespace acidbase::syrebase;
using solution::FieldTexts;

namespace {

struct Checker {
    int answer = 0;
    std::vector<DissociationTexts> asked;
    DissociationCheck fn() {
        return [this](const DissociationTexts& t) {
            asked.push_back(t);
            return answer;
        };
    }
};

class Syrebase : public ::testing::Test {
  protected:
    void SetUp() override { g_language = 44; }
    testsupport::GlobalsScope globals_; // the settings, error text and list flag put back

    Outcome run(int exampleNumber) {
        example(f, exampleNumber);
        return calculate(f, checker.fn());
    }

    FieldTexts f;
    Checker checker;
};

const int kResults[] = {kResultIon1, kResultIon2, kResultCompound, kResultK, kResultPk, kResultPh};

void expectResultsEmpty(const FieldTexts& f) {
    for (int id : kResults)
        EXPECT_EQ(f.count(id) ? f.at(id) : std::string(), "") << id;
}

TEST_F(Syrebase, ExampleOneGivesTheEquilibriumWithItsKExpression) {
    const Outcome o = run(1);
    EXPECT_EQ(o.state, State::None);
    EXPECT_EQ(o.solverResult, 0);
    EXPECT_TRUE(o.boxes.empty());
    ASSERT_EQ(checker.asked.size(), 1u);
    EXPECT_EQ(checker.asked[0].compound, "CH3COOH+H2O");
    EXPECT_EQ(checker.asked[0].ion1, "H3O+");
    EXPECT_EQ(checker.asked[0].ion2, "CH3COO-");
    EXPECT_EQ(f[kExprIon1], "H3O+");
    EXPECT_EQ(f[kExprIon2], "CH3COO-");
    EXPECT_EQ(f[kExprCompound], "CH3COOH");
    EXPECT_EQ(f[kResultIon1], "0.00131415");
    EXPECT_EQ(f[kResultIon2], "0.00131415");
    EXPECT_EQ(f[kResultCompound], "0.0986859");
    EXPECT_EQ(f[kResultK], "1.75E-5");
    EXPECT_EQ(f[kResultPk], "4.75696");
    EXPECT_EQ(f[kResultPh], "2.88136");
    // The input fields keep what was typed.
    EXPECT_EQ(f[kBeforeConc], "0.1");
    EXPECT_EQ(f[kIon1Conc], "");
}

TEST_F(Syrebase, ExampleSixShowsTheBufferSaltThatHcnNeeds) {
    const Outcome o = run(6);
    EXPECT_EQ(o.state, State::None);
    EXPECT_EQ(f[kResultIon1], "1E-06");
    EXPECT_EQ(f[kResultIon2], "1E-6 + 0.000115999");
    EXPECT_EQ(f[kResultCompound], "0.199999");
    EXPECT_EQ(f[kResultK], "5.85E-10");
    EXPECT_EQ(f[kResultPk], "9.23284");
    EXPECT_EQ(f[kResultPh], "6");
    EXPECT_EQ(f[kExprCompound], "HCN");
}

TEST_F(Syrebase, ExamplesFillTheExpressionAndTheirValuesOnly) {
    struct Row {
        int number;
        const char* formula;
        const char* ion2;
        std::vector<std::pair<int, const char*>> values;
        const char* k;
    };
    const Row rows[] = {
        {1, "CH3COOH", "CH3COO-", {{kBeforeConc, "0.1"}}, "1.75E-5"},
        {2, "CH3COOH", "CH3COO-", {{kIon1Conc, "0.002"}}, "1.75E-5"},
        {3, "CH3COOH", "CH3COO-", {{kPh, "4"}}, "1.75E-5"},
        {4, "CH3COOH", "CH3COO-", {{kCommon2, "0.1"}, {kBeforeConc, "0.1"}}, "1.75E-5"},
        {5, "CH3COOH", "CH3COO-", {{kPh, "7"}, {kBeforeConc, "0.001"}}, "1.75E-5"},
        {6, "HCN", "CN-", {{kIon1Conc, "1E-6"}, {kBeforeConc, "0.2"}}, "5.85E-10"},
    };
    for (const Row& r : rows) {
        FieldTexts g;
        for (int id :
             {kCommon1, kCommon2, kPh, kIon1Conc, kIon2Conc, kBeforeConc, kK, kExprIon1, kExprIon2,
              kExprCompound, kResultIon1, kResultIon2, kResultCompound, kResultK, kResultPk, kResultPh})
            g[id] = "old";
        g[kTemperature] = "25";
        example(g, r.number);
        const std::string n = std::to_string(r.number);
        EXPECT_EQ(g[kNameEnglish], "Example " + n);
        EXPECT_EQ(g[kNameNorwegian], "Eksempel " + n);
        EXPECT_EQ(g[kFormula], r.formula);
        EXPECT_EQ(g[kIon1], "H3O+");
        EXPECT_EQ(g[kIon2], r.ion2);
        EXPECT_EQ(g[kK], r.k);
        EXPECT_EQ(g[kTemperature], "25");
        for (int id : {kCommon1, kCommon2, kPh, kIon1Conc, kIon2Conc, kBeforeConc}) {
            std::string want;
            for (const auto& [field, value] : r.values)
                if (field == id) want = value;
            EXPECT_EQ(g[id], want) << "example " << n << " field " << id;
        }
        for (int id : {kExprIon1, kExprIon2, kExprCompound})
            EXPECT_EQ(g[id], "") << id;
        expectResultsEmpty(g);
    }
}

TEST_F(Syrebase, HydroxideTypedAsTheOtherProductMakesABase) {
    f[kFormula] = "NH3";
    f[kIon1] = "NH4+";
    f[kIon2] = " OH - ";
    f[kK] = "1.8E-5";
    f[kIon1Conc] = "0.001";
    const Outcome o = calculate(f, checker.fn());
    EXPECT_EQ(o.state, State::None);
    EXPECT_EQ(f[kIon1], "OH-");
    EXPECT_EQ(f[kIon2], "NH4+");
    EXPECT_EQ(f[kResultPh], "11");
    EXPECT_EQ(f[kResultCompound], "0.0555556");
    EXPECT_EQ(checker.asked.at(0).ion1, "OH-");
    EXPECT_EQ(checker.asked.at(0).ion2, "NH4+");
}

// Each check's state and box; the dissociation check runs in every case and the results are
// emptied whenever a state was reached.
struct CheckCase {
    const char* name;
    std::vector<std::pair<int, const char*>> typed; // over example 1 with its C removed
    State state;
    std::vector<Box> boxes;
    int dissociation;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class SyrebaseChecks : public Syrebase, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(SyrebaseChecks, RaiseTheirBox) {
    const CheckCase& c = GetParam();
    example(f, 1);
    f[kBeforeConc] = "";
    for (int id : kResults)
        f[id] = "stale";
    for (const auto& [id, text] : c.typed)
        f[id] = text;
    checker.answer = c.dissociation;
    const Outcome o = calculate(f, checker.fn());
    EXPECT_EQ(o.state, c.state);
    std::vector<std::string> want;
    for (Box b : c.boxes)
        want.push_back(boxText(b));
    EXPECT_EQ(o.boxes, want);
    EXPECT_EQ(checker.asked.size(), 1u);
    if (c.state != State::None) expectResultsEmpty(f);
    if (c.dissociation == 0) {
        EXPECT_EQ(f[kExprCompound], f[kFormula]);
    } else {
        EXPECT_EQ(f[kExprIon1], "");
        EXPECT_EQ(f[kExprCompound], "");
    }
}

const CheckCase kChecks[] = {
    {"Ion1AtLowestConcentration", {{kIon1Conc, "1E-7"}}, State::None, {}, 0},
    {"Ion1BelowLowestConcentration",
     {{kIon1Conc, "9.9E-8"}},
     State::ConcentrationOrPh,
     {Box::ConcentrationOrPh},
     0},
    {"Ph8ForAnAcid", {{kPh, "8"}}, State::ConcentrationOrPh, {Box::ConcentrationOrPh}, 0},
    {"Ph6ForABase",
     {{kPh, "6"}, {kIon1, "OH-"}, {kIon2, "NH4+"}, {kFormula, "NH3"}},
     State::ConcentrationOrPh,
     {Box::ConcentrationOrPh},
     0},
    {"NegativePhForAnAcidIsANumber", {{kPh, "-1"}}, State::None, {}, 0},
    {"KNotANumber", {{kK, "1,75E-5"}}, State::IllegalNumber, {Box::IllegalNumber}, 0},
    {"ZeroConcentration", {{kBeforeConc, "0"}}, State::IllegalNumber, {Box::IllegalNumber}, 0},
    {"NegativeCommonIon",
     {{kBeforeConc, "0.1"}, {kCommon2, "-0.1"}},
     State::IllegalNumber,
     {Box::IllegalNumber},
     0},
    // A later check replaces the state of an earlier one: one box for the final state.
    {"IllegalNumberThenPh", {{kK, "abc"}, {kPh, "8"}}, State::ConcentrationOrPh, {Box::ConcentrationOrPh}, 0},
    {"IonWithABlank", {{kIon1, "H3O +"}}, State::MissingIon, {Box::MissingIon}, 0},
    {"IonMissing", {{kIon1, ""}}, State::MissingIon, {Box::MissingIon}, 0},
    {"CountBeforeTheFormula",
     {{kFormula, "2HCN"}, {kIon2, "CN-"}, {kK, "5.85E-10"}, {kBeforeConc, "0.2"}},
     State::Coefficient,
     {Box::Coefficient, Box::BalanceError},
     1},
    {"CountBeforeTheIon",
     {{kIon2, "2CH3COO-"}},
     State::Coefficient,
     {Box::Coefficient, Box::BalanceError},
     1},
    {"KPhAndIon1Together",
     {{kPh, "4"}, {kIon1Conc, "0.001"}},
     State::SolverRefused,
     {Box::UnknownCombination},
     0},
    {"NothingGiven", {{kK, ""}}, State::SolverRefused, {Box::UnknownCombination}, 0},
    // C below the [H3O+] of the pH: no positive K exists.
    {"BeforeBelowIon1OfThePh",
     {{kK, ""}, {kPh, "2"}, {kBeforeConc, "0.001"}},
     State::SolverRefused,
     {Box::IllegalValue},
     0},
    {"IonAboveBefore",
     {{kK, ""}, {kIon1Conc, "0.2"}, {kBeforeConc, "0.1"}},
     State::SolverRefused,
     {Box::IllegalValue},
     0},
    // A failed dissociation check: its box, no K expression, the results still shown.
    {"FormulaError", {{kBeforeConc, "0.1"}}, State::None, {Box::FormulaError}, 2},
    {"BalanceError", {{kBeforeConc, "0.1"}}, State::None, {Box::BalanceError}, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, SyrebaseChecks, ::testing::ValuesIn(kChecks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Syrebase, FailedDissociationCheckStillShowsTheResults) {
    example(f, 1);
    checker.answer = 2;
    calculate(f, checker.fn());
    EXPECT_EQ(f[kResultPh], "2.88136");
    EXPECT_EQ(f[kExprIon2], "");
}

TEST_F(Syrebase, LongFormulaIsCheckedWithoutWater) {
    example(f, 1);
    const std::string formula(35, 'C');
    f[kFormula] = formula + "  ";
    calculate(f, checker.fn());
    EXPECT_EQ(checker.asked.at(0).compound, formula);
    f[kFormula] = std::string(34, 'C');
    calculate(f, checker.fn());
    EXPECT_EQ(checker.asked.at(1).compound, std::string(34, 'C') + "+H2O");
}

TEST_F(Syrebase, ChosenRecordRunsWithOneMolePerLitre) {
    const std::vector<std::string> record = {
        "HF", "Hydrofluoric acid", "Flussyre", "", "", "H3O+", "F-", "6.4e-4", "25"};
    f[kPh] = "3";
    f[kCommon1] = "0.1";
    const Outcome o = chooseRecord(f, &record, checker.fn());
    EXPECT_EQ(o.state, State::None);
    EXPECT_EQ(f[kFormula], "HF");
    EXPECT_EQ(f[kNameEnglish], "Hydrofluoric acid");
    EXPECT_EQ(f[kNameNorwegian], "Flussyre");
    EXPECT_EQ(f[kIon2], "F-");
    EXPECT_EQ(f[kK], "6.4e-4");
    EXPECT_EQ(f[kTemperature], "25");
    EXPECT_EQ(f[kBeforeConc], "1");
    EXPECT_EQ(f[kPh], "");
    EXPECT_EQ(f[kCommon1], "");
    EXPECT_EQ(f[kResultPk], "3.19382");
    EXPECT_FALSE(f[kResultPh].empty());
}

TEST_F(Syrebase, ChosenRecordWithoutKIsAnUnknownCombination) {
    const std::vector<std::string> record = {"HX", "", "", "", "", "H3O+", "X-", "", ""};
    const Outcome o = chooseRecord(f, &record, checker.fn());
    EXPECT_EQ(o.state, State::SolverRefused);
    EXPECT_EQ(o.boxes, std::vector<std::string>{boxText(Box::UnknownCombination)});
    expectResultsEmpty(f);
}

TEST_F(Syrebase, RecordNotFoundKeepsTheExpressionAndStillCalculates) {
    example(f, 1);
    f[kBeforeConc] = "";
    const Outcome o = chooseRecord(f, nullptr, checker.fn());
    EXPECT_EQ(f[kFormula], "CH3COOH");
    EXPECT_EQ(f[kBeforeConc], "1");
    EXPECT_EQ(o.state, State::None);
    EXPECT_EQ(checker.asked.size(), 1u);
}

TEST_F(Syrebase, EraseEmptiesTheInputNumbersOnly) {
    example(f, 4);
    calculate(f, checker.fn());
    eraseInput(f);
    for (int id : {kBeforeConc, kIon1Conc, kIon2Conc, kCommon2, kCommon1, kPh, kK})
        EXPECT_EQ(f[id], "") << id;
    EXPECT_EQ(f[kFormula], "CH3COOH");
    EXPECT_EQ(f[kExprCompound], "CH3COOH");
    EXPECT_FALSE(f[kResultPh].empty());
}

// The program's own check: the counts split off the ions, then the balance with them.
TEST(AcidBaseDissociation, ProgramCheckBalancesWithTheCountsTyped) {
    const struct {
        DissociationTexts texts;
        int result;
    } cases[] = {
        {{"CH3COOH+H2O", "H3O+", "CH3COO-"}, 0},  {{"NH3+H2O", "OH-", "NH4+"}, 0},
        {{"HSO4-+H2O", "H3O+", "SO4-2"}, 0},      {{"CH3COOH+H2O", "2H3O+", "CH3COO-"}, 1},
        {{"H2CO3+H2O", "H3O+", "CO3-2"}, 1},      // balances only with two of water
        {{"CH3COOH+H2O", "1H3O+", "CH3COO-"}, 1}, // a count of 1 written out never passes
        {{"HXq+H2O", "H3O+", "Xq-"}, 2},          {{"HCN+H2O", "H3O+", ""}, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dissociationCheck(c.texts), c.result) << c.texts.compound << " " << c.texts.ion1;
}

TEST(AcidBaseTexts, PkOfAKThatIsNotPositiveIsEmpty) {
    const std::pair<const char*, const char*> cases[] = {
        {"0.001", "3"}, {"1.75E-5", "4.75696"}, {"1", "0"}, {"0", ""}, {"-0.0111111", ""}, {"", ""},
        {"abc", ""},
    };
    for (const auto& [k, pk] : cases)
        EXPECT_EQ(pkText(k), pk) << k;
}

TEST(AcidBaseTexts, BoxesFollowTheLanguage) {
    testsupport::GlobalsScope globals;
    g_language = 44;
    EXPECT_EQ(boxText(Box::MissingIon), "MISSING H3O+ OR OH- IN DISSOCATION FIELD\n\n");
    EXPECT_EQ(boxText(Box::IllegalValue),
              "ILLEGAL NUMB. IN EXPR.\n\nProblem caused by:\nNumbers to high/low");
    EXPECT_EQ(boxText(Box::IllegalNumber),
              "ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!");
    EXPECT_EQ(storeRefusedText(Box::BalanceError),
              "ILLEGAL ADD/REPLACE! BALANCE ERROR IN DISSOC. EXPR.\n\nDissoc. expr. not in balance!");
    g_language = 47;
    EXPECT_EQ(boxText(Box::Coefficient), "ULOVLIG BRUK AV KOEFFISIENTER I DISSOSIASJONSFELT\n\n");
    EXPECT_EQ(boxText(Box::UnknownCombination),
              "UKJENTE TALLKOMBINASJONER\n\nFeil oppst\xE5tt som f\xF8lge av at:\nTallfeltene inneholder for "
              "f\xE5 tall, for mange tall,\neller ukjente tallkombinasjoner");
    EXPECT_EQ(storeRefusedText(Box::FormulaError).substr(0, 50),
              "INGEN LAGRING! FORMELFEIL I ELLER UL\xD8SBART DISSOSI");
}

} // namespace
