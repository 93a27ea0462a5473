// The weak acid/base dialog: Calculate by button and Enter with the program's own dissociation
// check, the boxes in their order, the list of acconst.dat read at every drop-down, a chosen
// record, the examples and the erase button, the constants editor opened from it, the texts.
#include "base/settings.h"
#include "platform/testing.h"
#include "solution/acidbase.h"
#include "solution/ui/syrebase.h"
#include "solution/ui/syrekonst.h"
#include "support/dialog_qt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace acidbase::syrebase;
using acidbase::Box;
using acidbase::boxText;
using plat::testing::Key;
using testsupport::comboEntries;
using testsupport::crlf;

constexpr const char* kFile = "dats/datfiles/atomdata/acconst.dat";
constexpr int kCalculate = 10260, kErase = 167, kConstants = 100;

// Hydrofluoric acid, ammonia, and hydrocyanic acid without its K.
const std::string kConstants3 =
    crlf({"\\", "HF",  "Hydrofluoric acid", "Flussyre",   "", "", "H3O+", "F-",   "6.4e-4", "25",
          "\\", "NH3", "Ammonia",           "Ammoniakk",  "", "", "OH-",  "NH4+", "1.8e-5", "25",
          "\\", "HCN", "Hydrogen cyanide",  "Bl\xE5syre", "", "", "H3O+", "CN-",  "",       "",
          "\\"});

const int kResults[] = {kResultIon1, kResultIon2, kResultCompound, kResultK, kResultPk, kResultPh};

class SyrebaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_language = 47;
        // The balancing limits the program ships with.
        g_balMin = 1;
        g_balMid = -30;
        g_balMax = -1000000;
        dir.write(kFile, kConstants3);
    }

    void run(const std::function<void(Cwm_SYREBASEDlg&)>& drive,
             const std::function<void(plat::Dialog&)>& nested = nullptr) {
        h.run<Cwm_SYREBASEDlg>(Run_SYREBASE, drive, nested);
    }

    testsupport::DialogHarness h;
    testsupport::TempWorkDir& dir = h.dir;
    std::vector<std::string>& boxes = h.boxes;
};

void expectResultsEmpty(const Cwm_SYREBASEDlg& d, const std::string& what) {
    for (int id : kResults)
        EXPECT_EQ(d.itemText(id), "") << what << ": " << id;
}

TEST_F(SyrebaseTest, ExampleOneCalculatesByButtonAndByEnter) {
    const struct {
        const char* how;
        std::function<void(Cwm_SYREBASEDlg&)> act;
    } ways[] = {
        {"button", [](Cwm_SYREBASEDlg& d) { d.button(kCalculate)->simulatePress(); }},
        {"Enter in the K field",
         [](Cwm_SYREBASEDlg& d) {
             d.edit(kK)->setFocus();
             plat::testing::key(d.edit(kK), Key::Enter);
         }},
    };
    for (const auto& way : ways) {
        run([&](Cwm_SYREBASEDlg& d) {
            d.button(160)->simulatePress();
            EXPECT_EQ(d.itemText(kResultPh), "") << way.how; // an example does not calculate
            way.act(d);
            const std::pair<int, const char*> shown[] = {
                {kExprIon1, "H3O+"},
                {kExprIon2, "CH3COO-"},
                {kExprCompound, "CH3COOH"},
                {kResultIon1, "0.00131415"},
                {kResultIon2, "0.00131415"},
                {kResultCompound, "0.0986859"},
                {kResultK, "1.75E-5"},
                {kResultPk, "4.75696"},
                {kResultPh, "2.88136"},
                {kBeforeConc, "0.1"},
                {kK, "1.75E-5"},
                {kIon1Conc, ""},
                {kNameEnglish, "Example 1"},
                {kNameNorwegian, "Eksempel 1"},
            };
            for (const auto& [id, text] : shown)
                EXPECT_EQ(d.itemText(id), text) << way.how << ": " << id;
        });
        EXPECT_TRUE(boxes.empty()) << way.how;
    }
}

// One Calculate each, over the fields typed: the boxes in their order (the dissociation check
// is the program's own), the K expression and whether results are shown.
struct CalcCase {
    const char* name;
    std::vector<std::pair<int, const char*>> typed;
    std::vector<Box> boxes;
    bool expression; // the K expression is shown
    std::vector<std::pair<int, const char*>> expected;
};

const CalcCase kCalcCases[] = {
    {"example six: HCN needs a buffer salt",
     {{kFormula, "HCN"},
      {kIon1, "H3O+"},
      {kIon2, "CN-"},
      {kIon1Conc, "1E-6"},
      {kBeforeConc, "0.2"},
      {kK, "5.85E-10"}},
     {},
     true,
     {{kResultIon1, "1E-06"},
      {kResultIon2, "1E-6 + 0.000115999"},
      {kResultCompound, "0.199999"},
      {kResultPh, "6"},
      {kResultPk, "9.23284"}}},
    {"hydroxide typed as the other product: a base",
     {{kFormula, "NH3"}, {kIon1, "NH4+"}, {kIon2, "OH-"}, {kIon1Conc, "0.001"}, {kK, "1.8E-5"}},
     {},
     true,
     {{kIon1, "OH-"},
      {kIon2, "NH4+"},
      {kExprIon1, "OH-"},
      {kExprIon2, "NH4+"},
      {kResultPh, "11"},
      {kResultCompound, "0.0555556"}}},
    {"pH 8 for an acid",
     {{kFormula, "CH3COOH"}, {kIon1, "H3O+"}, {kIon2, "CH3COO-"}, {kPh, "8"}, {kK, "1.75E-5"}},
     {Box::ConcentrationOrPh},
     true,
     {}},
    {"[H3O+] of 1E-7 passes",
     {{kFormula, "CH3COOH"}, {kIon1, "H3O+"}, {kIon2, "CH3COO-"}, {kIon1Conc, "1E-7"}, {kK, "1.75E-5"}},
     {},
     true,
     {{kResultPh, "7"}}},
    {"[H3O+] of 9.9E-8 does not",
     {{kFormula, "CH3COOH"}, {kIon1, "H3O+"}, {kIon2, "CH3COO-"}, {kIon1Conc, "9.9E-8"}, {kK, "1.75E-5"}},
     {Box::ConcentrationOrPh},
     true,
     {}},
    {"a count before the formula",
     {{kFormula, "2HCN"}, {kIon1, "H3O+"}, {kIon2, "CN-"}, {kBeforeConc, "0.2"}, {kK, "5.85E-10"}},
     {Box::Coefficient, Box::BalanceError},
     false,
     {}},
    {"a count on the hydronium ion",
     {{kFormula, "HCN"}, {kIon1, "2H3O+"}, {kIon2, "CN-"}, {kBeforeConc, "0.2"}, {kK, "5.85E-10"}},
     {Box::Coefficient, Box::BalanceError},
     false,
     {}},
    {"a symbol that is no element",
     {{kFormula, "HXq"}, {kIon1, "H3O+"}, {kIon2, "Xq-"}, {kBeforeConc, "0.1"}, {kK, "1E-5"}},
     {Box::FormulaError},
     false,
     {{kResultPk, "5"}}},
    {"K, pH and [H3O+] together",
     {{kFormula, "CH3COOH"},
      {kIon1, "H3O+"},
      {kIon2, "CH3COO-"},
      {kPh, "4"},
      {kIon1Conc, "0.0001"},
      {kK, "1.75E-5"}},
     {Box::UnknownCombination},
     true,
     {}},
    {"C below the [H3O+] of the pH",
     {{kFormula, "CH3COOH"}, {kIon1, "H3O+"}, {kIon2, "CH3COO-"}, {kPh, "2"}, {kBeforeConc, "0.001"}},
     {Box::IllegalValue},
     true,
     {}},
    {"a K that is no number",
     {{kFormula, "CH3COOH"}, {kIon1, "H3O+"}, {kIon2, "CH3COO-"}, {kBeforeConc, "0.1"}, {kK, "1,75E-5"}},
     {Box::IllegalNumber},
     true,
     {}},
    {"no H3O+ or OH-",
     {{kFormula, "CH3COOH"}, {kIon1, "CH3COO-"}, {kIon2, "H2O"}, {kBeforeConc, "0.1"}, {kK, "1.75E-5"}},
     {Box::MissingIon, Box::FormulaError},
     false,
     {}},
};

TEST_F(SyrebaseTest, CalculateShowsItsBoxesInOrder) {
    for (const CalcCase& c : kCalcCases) {
        for (int language : {47, 44}) {
            g_language = language;
            h.clearBoxes();
            run([&](Cwm_SYREBASEDlg& d) {
                for (int id : kResults)
                    d.setItemText(id, "stale");
                for (const auto& [id, text] : c.typed)
                    d.setItemText(id, text);
                d.button(kCalculate)->simulatePress();
                const bool results = c.boxes.empty() || c.boxes == std::vector<Box>{Box::FormulaError};
                if (!results) expectResultsEmpty(d, c.name);
                if (c.expression) {
                    EXPECT_EQ(d.itemText(kExprIon1), d.itemText(kIon1)) << c.name;
                    EXPECT_EQ(d.itemText(kExprCompound), d.itemText(kFormula)) << c.name;
                } else {
                    EXPECT_EQ(d.itemText(kExprIon1), "") << c.name;
                    EXPECT_EQ(d.itemText(kExprCompound), "") << c.name;
                }
                for (const auto& [id, text] : c.expected)
                    EXPECT_EQ(d.itemText(id), text) << c.name << ": " << id;
            });
            std::vector<std::string> want;
            for (Box b : c.boxes)
                want.push_back(boxText(b));
            EXPECT_EQ(boxes, want) << c.name << " (language " << language << ")";
            for (const std::string& title : h.titles)
                EXPECT_EQ(title, "ATOLYN");
        }
    }
}

TEST_F(SyrebaseTest, ListIsReadAtEveryDropDownAndKeepsTheTypedText) {
    run([&](Cwm_SYREBASEDlg& d) {
        plat::ComboBoxCtl* combo = d.comboBox(kFormula);
        EXPECT_EQ(combo->count(), 0); // nothing is read when the dialog opens
        plat::testing::type(combo, "H2CO3");
        plat::testing::dropDown(combo);
        EXPECT_EQ(comboEntries(combo), (std::vector<std::string>{"HF", "NH3", "HCN"}));
        EXPECT_EQ(combo->text(), "H2CO3");
        combo->showDropDown(false);

        dir.write(kFile, crlf({"garbage before the first record line", "\\", "HNO2", "", "", "", "", "H3O+",
                               "NO2-", "5.6e-4", "25", "\\"}));
        plat::testing::dropDown(combo);
        EXPECT_EQ(comboEntries(combo), std::vector<std::string>{"HNO2"});
        combo->showDropDown(false);

        base::removeFile("dats\\datfiles\\atomdata\\acconst.dat");
        plat::testing::dropDown(combo);
        EXPECT_EQ(combo->count(), 0);
        EXPECT_EQ(combo->text(), "H2CO3");
        combo->showDropDown(false);
    });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SyrebaseTest, ChoosingARecordFillsItsFieldsAndCalculates) {
    run([&](Cwm_SYREBASEDlg& d) {
        plat::ComboBoxCtl* combo = d.comboBox(kFormula);
        d.setItemText(kPh, "3");
        d.setItemText(kCommon2, "0.5");
        d.setItemText(kIon1Conc, "0.01");
        plat::testing::dropDown(combo);
        plat::testing::chooseItem(combo, 1);
        const std::pair<int, const char*> shown[] = {
            {kFormula, "NH3"},    {kNameEnglish, "Ammonia"}, {kNameNorwegian, "Ammoniakk"},
            {kIon1, "OH-"},       {kIon2, "NH4+"},           {kK, "1.8e-5"},
            {kTemperature, "25"}, {kBeforeConc, "1"},        {kPh, ""},
            {kCommon2, ""},       {kIon1Conc, ""},           {kExprIon2, "NH4+"},
            {kResultK, "1.8e-5"}, {kResultPk, "4.74473"},
        };
        for (const auto& [id, text] : shown)
            EXPECT_EQ(d.itemText(id), text) << id;
        EXPECT_NE(d.itemText(kResultPh), "");
        EXPECT_TRUE(boxes.empty());

        // A record without K: only C is given, which is no combination.
        plat::testing::dropDown(combo);
        plat::testing::chooseItem(combo, 2);
        EXPECT_EQ(d.itemText(kFormula), "HCN");
        EXPECT_EQ(d.itemText(kNameNorwegian), "Bl\xE5syre");
        EXPECT_EQ(d.itemText(kK), "");
        expectResultsEmpty(d, "HCN");
    });
    EXPECT_EQ(boxes, std::vector<std::string>{boxText(Box::UnknownCombination)});
}

TEST_F(SyrebaseTest, ExamplesFillTheExpressionAndEraseEmptiesTheNumbers) {
    const struct {
        int id;
        const char* formula;
        const char* ion2;
        std::vector<std::pair<int, const char*>> values;
    } examples[] = {
        {160, "CH3COOH", "CH3COO-", {{kBeforeConc, "0.1"}, {kK, "1.75E-5"}}},
        {161, "CH3COOH", "CH3COO-", {{kIon1Conc, "0.002"}, {kK, "1.75E-5"}}},
        {162, "CH3COOH", "CH3COO-", {{kPh, "4"}, {kK, "1.75E-5"}}},
        {163, "CH3COOH", "CH3COO-", {{kCommon2, "0.1"}, {kBeforeConc, "0.1"}, {kK, "1.75E-5"}}},
        {164, "CH3COOH", "CH3COO-", {{kPh, "7"}, {kBeforeConc, "0.001"}, {kK, "1.75E-5"}}},
        {165, "HCN", "CN-", {{kIon1Conc, "1E-6"}, {kBeforeConc, "0.2"}, {kK, "5.85E-10"}}},
    };
    const int inputs[] = {kCommon1, kCommon2, kPh, kIon1Conc, kIon2Conc, kBeforeConc, kK};
    g_language = 44; // the example names are the same in both languages
    run([&](Cwm_SYREBASEDlg& d) {
        for (const auto& e : examples) {
            d.button(e.id)->simulatePress();
            const std::string n = std::to_string(e.id - 159);
            EXPECT_EQ(d.itemText(kNameEnglish), "Example " + n);
            EXPECT_EQ(d.itemText(kNameNorwegian), "Eksempel " + n);
            EXPECT_EQ(d.itemText(kFormula), e.formula);
            EXPECT_EQ(d.itemText(kIon1), "H3O+");
            EXPECT_EQ(d.itemText(kIon2), e.ion2);
            for (int id : inputs) {
                std::string want;
                for (const auto& [field, value] : e.values)
                    if (field == id) want = value;
                EXPECT_EQ(d.itemText(id), want) << e.id << ": " << id;
            }
            EXPECT_EQ(d.itemText(kExprCompound), "") << e.id;
            expectResultsEmpty(d, std::to_string(e.id));
            // Every example calculates; the next one empties the results again.
            d.button(kCalculate)->simulatePress();
            EXPECT_NE(d.itemText(kResultPh), "") << e.id;
        }
        ASSERT_EQ(d.itemText(kResultPh), "6");
        d.button(kErase)->simulatePress();
        for (int id : inputs)
            EXPECT_EQ(d.itemText(id), "") << id;
        EXPECT_EQ(d.itemText(kFormula), "HCN");
        EXPECT_EQ(d.itemText(kExprCompound), "HCN");
        EXPECT_EQ(d.itemText(kResultPh), "6");
    });
    EXPECT_TRUE(boxes.empty());
}

// "Syre/base data" opens the constants editor over this dialog; what it stores is in the list
// at the next drop-down.
TEST_F(SyrebaseTest, ConstantsEditorOpensFromItsButton) {
    std::string nestedName, nestedCaption;
    run(
        [&](Cwm_SYREBASEDlg& d) {
            d.button(kConstants)->simulatePress();
            EXPECT_EQ(plat::activeWindow(), &d);
            plat::testing::dropDown(d.comboBox(kFormula));
            EXPECT_EQ(comboEntries(d.comboBox(kFormula)),
                      (std::vector<std::string>{"HF", "NH3", "HNO2", "HCN"}));
            d.comboBox(kFormula)->showDropDown(false);
        },
        [&](plat::Dialog& editor) {
            nestedName = editor.templateName();
            nestedCaption = editor.text();
            editor.listBox(10120)->setCurSel(1);
            editor.setItemText(10165, "HNO2");
            editor.setItemText(10189, "H3O+");
            editor.setItemText(10190, "NO2-");
            editor.setItemText(10192, "5.6e-4");
            editor.button(10174)->simulatePress();
        });
    EXPECT_EQ(nestedName, "SYREKONST");
    EXPECT_EQ(nestedCaption, "SVAK SYRE/BASE - SYRE/BASE DATA");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SyrebaseTest, TextsFollowTheLanguage) {
    const std::string blanks(113, ' ');
    const std::vector<testsupport::LanguageTexts> cases = {
        {44,
         "WEAK ACID/BASE",
         {{2, "Close"},
          {159, "Examples:"},
          {102, "Trivial name etc.:"},
          {101, "Name:"},
          {169, "Equation of dissociation"},
          {kCalculate, "Calculate"},
          {144, "Common ion effect (buffer)"},
          {kErase, "Erase text"},
          {166, "->Before dissoc."},
          {156, "Calculated values"},
          {117, "Formula" + blanks + "H3O+ / OH-"},
          {kConstants, "Acid/base data"},
          {103, "Temp."},
          {137, "pH ="},
          {158, "pK ="}}},
        {47,
         "SVAK SYRE/BASE",
         {{2, "Lukk"},
          {159, "Eksempler:"},
          {102, "Navn (No.)"},
          {101, "Navn (Eng.)"},
          {169, "Dissosiasjonsligning"},
          {kCalculate, "Beregn"},
          {144, "Fellesioneffekt (buffer)"},
          {kErase, "Fjerne feltinnhold"},
          {166, "->F\xF8r diss."},
          {156, "Beregnede verdier"},
          {117, "Formel" + blanks + "H3O+ / OH-"},
          {kConstants, "Syre/base data"},
          {103, "Temp."},
          {137, "pH ="},
          {158, "pK ="}}},
    };
    h.expectLanguageTexts<Cwm_SYREBASEDlg>(Run_SYREBASE, cases, [&](Cwm_SYREBASEDlg& d) {
        for (int id = 160; id <= 165; ++id)
            EXPECT_EQ(d.itemText(id), std::to_string(id - 159));
        EXPECT_EQ(d.defaultId(), kCalculate);
        for (int id : {1, 168, static_cast<int>(kLine5)})
            EXPECT_FALSE(d.item(id)->isVisible()) << id;
        for (int id : {kFormula, kIon1, kIon2, kBeforeConc, kK, kExprCompound, kResultPh})
            EXPECT_EQ(d.itemText(id), "") << id;
    });
}

} // namespace
