// The thermochemistry tool: reaction enthalpy and entropy of the examples (on the shipped data
// too), the marks of missing data, the column choice, the data editor opened from it, the
// equation list and the texts of both languages.
#include "base/settings.h"
#include "engine/errtext.h"
#include "engine/ui/termodata.h"
#include "engine/ui/termodynamikk.h"
#include "platform/testing.h"
#include "support/dialog_qt.h"
#include "support/list_texts.h"
#include "support/shipped.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using plat::testing::Key;
using testsupport::code99Text;
using testsupport::errorText;
using testsupport::listEntries;
const auto& fileOf = testsupport::crlfLines;

constexpr const char* kListFile = "dats/datfiles/atomdata/thermequ.dat";
constexpr const char* kDataFile = "dats/datfiles/atomdata/thermody.dat";
constexpr int kInput = 10006, kResult = 10003, kTable = 10112, kColumn = 10178;
constexpr int kEnthalpy = 10164, kEntropy = 10182, kList = 10120;
const std::vector<std::string> kEquations = {"H2(g)+O2(g)>H2O(l)", "N2(g)+H2(g)>NH3(g)",
                                             "H2O(l)>H2(g)+O2(g)"};

class TermodynamikkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_language = 47;
        g_balMin = 1;
        g_balMid = 20;
        g_balMax = 20;
        g_thermoColumn = 0;
        g_listChanged = 0;
        // H2, O2 and H2O(l) with every value, N2 without its entropy, NH3 without its enthalpy.
        dir.copyFixture("balance_thermody.dat", kDataFile);
        dir.write(kListFile, fileOf(kEquations));
    }

    void run(const std::function<void(Cwm_TERMODYNAMIKKDlg&)>& drive,
             const std::function<void(plat::Dialog&)>& nested = nullptr) {
        h.run<Cwm_TERMODYNAMIKKDlg>(Run_TERMODYNAMIKK, drive, nested);
    }

    static void calculate(Cwm_TERMODYNAMIKKDlg& d, const char* equation) {
        d.setItemText(kInput, equation);
        d.button(100)->simulatePress();
    }

    testsupport::DialogHarness h;
    testsupport::TempWorkDir& dir = h.dir;
};

TEST_F(TermodynamikkTest, ReactionEnthalpyAndEntropyOfTheExamples) {
    const struct {
        bool shippedData;
        const char* equation;
        const char* balanced;
        const char* enthalpy;
        const char* entropy;
        const char* table;
    } cases[] = {
        {false, "H2(g)+O2(g)>H2O(l)", "2H2(g) + O2(g) = 2H2O(l) + 571.66kJ", "-571.66 kJ", "-326.61 J/K",
         "H2(g)\t\t\t\t\t0\t\t2\r\nO2(g)\t\t\t\t\t0\t\t1\r\nH2O(l)\t\t\t\t\t-571.66\t\t2\r\n"},
        {false, "H2O(l)>H2(g)+O2(g)", "2H2O(l) = 2H2(g) + O2(g) - 571.66kJ", "571.66 kJ", "326.61 J/K",
         "H2O(l)\t\t\t\t\t-571.66\t\t2\r\nH2(g)\t\t\t\t\t0\t\t2\r\nO2(g)\t\t\t\t\t0\t\t1\r\n"},
        {true, "CH4(g)+O2(g)>CO2(g)+H2O(l)", "CH4(g) + 2O2(g) = CO2(g) + 2H2O(l) + 890.57kJ", "-890.57 kJ",
         "-242.9 J/K",
         "CH4(g)\t\t\t\t\t-74.6\t\t1\r\nO2(g)\t\t\t\t\t0\t\t2\r\nCO2(g)\t\t\t\t\t-393.51\t\t1\r\n"
         "H2O(l)\t\t\t\t\t-571.66\t\t2\r\n"},
    };
    for (const auto& c : cases) {
        if (c.shippedData)
            dir.write(kDataFile,
                      testsupport::readFileBytes(testsupport::shippedPath("datfiles/atomdata/thermody.dat")));
        run([&](Cwm_TERMODYNAMIKKDlg& d) {
            calculate(d, c.equation);
            EXPECT_EQ(d.itemText(kResult), c.balanced);
            EXPECT_EQ(d.itemText(kEnthalpy), c.enthalpy);
            EXPECT_EQ(d.itemText(kEntropy), c.entropy);
            EXPECT_EQ(d.itemText(kTable), c.table);
            EXPECT_EQ(plat::currentCursor(), plat::CursorShape::Arrow);
        });
        EXPECT_EQ(std::string(g_errText), code99Text());
    }
    EXPECT_TRUE(h.boxes.empty());
}

TEST_F(TermodynamikkTest, CalculatesByButtonByEnterAndByDoubleClick) {
    const struct {
        const char* how;
        std::function<void(Cwm_TERMODYNAMIKKDlg&)> act;
    } ways[] = {
        {"button", [](Cwm_TERMODYNAMIKKDlg& d) { calculate(d, "H2(g)+O2(g)>H2O(l)"); }},
        {"Enter in the equation field",
         [](Cwm_TERMODYNAMIKKDlg& d) {
             plat::testing::type(d.edit(kInput), "H2(g)+O2(g)>H2O(l)");
             plat::testing::key(d.edit(kInput), Key::Enter);
         }},
        {"double click on the list",
         [](Cwm_TERMODYNAMIKKDlg& d) { plat::testing::doubleClickItem(d.listBox(kList), 0); }},
    };
    for (const auto& way : ways) {
        run([&](Cwm_TERMODYNAMIKKDlg& d) {
            way.act(d);
            EXPECT_EQ(d.itemText(kInput), "H2(g)+O2(g)>H2O(l)") << way.how;
            EXPECT_EQ(d.itemText(kResult), "2H2(g) + O2(g) = 2H2O(l) + 571.66kJ") << way.how;
            EXPECT_EQ(d.itemText(kEnthalpy), "-571.66 kJ") << way.how;
        });
    }
    // A click on an entry only fills the field.
    run([](Cwm_TERMODYNAMIKKDlg& d) {
        plat::testing::clickItem(d.listBox(kList), 2);
        EXPECT_EQ(d.itemText(kInput), "H2O(l)>H2(g)+O2(g)");
        EXPECT_EQ(d.itemText(kResult), "");
    });
}

TEST_F(TermodynamikkTest, MissingDataShowsTheMarksAndFailuresTheNumberedText) {
    const std::string sucrose = "C12H22O11(s) + 12O2(g) = 12CO2(g) + 11H2O(l) + ?kJ";
    const struct {
        int language;
        const char* equation;
        std::string result;
        const char* enthalpy;
        const char* entropy;
        bool table;
    } cases[] = {
        // No record for sucrose and CO2: "?" and the text of error 51 after 49 characters.
        {47, "C12H22O11(s)+O2(g)>CO2(g)+H2O(l)", sucrose.substr(0, 49) + "......", "? kJ", "? J/K", true},
        {44, "N2(g)+H2(g)>NH3(g)", "N2(g) + 3H2(g) = 2NH3(g) + ?kJ......", "? kJ", "? J/K", true},
        // Only the entropy of N2 is missing: no message.
        {47, "N2(g)+O2(g)>N2(g)+O2(g)", "N2(g) + O2(g) = N2(g) + O2(g) + 0kJ", "0 kJ", "? J/K", true},
        {47, "H2(g)+O2(g)", "Feil 14 :Feil i balanseuttrykk !", "", "", false},
        {44, "H2O(l)x>H2(g)+O2(g)", "", "", "", false},
    };
    for (const auto& c : cases) {
        g_language = c.language;
        std::string expected = c.result;
        if (expected.size() > 6 && expected.substr(expected.size() - 6) == "......")
            expected += errorText(51);
        if (expected.empty()) expected = errorText(52);
        run([&](Cwm_TERMODYNAMIKKDlg& d) {
            // A previous result is replaced.
            calculate(d, "H2(g)+O2(g)>H2O(l)");
            calculate(d, c.equation);
            EXPECT_EQ(d.itemText(kResult), expected) << c.equation;
            EXPECT_EQ(d.itemText(kEnthalpy), c.enthalpy) << c.equation;
            EXPECT_EQ(d.itemText(kEntropy), c.entropy) << c.equation;
            EXPECT_EQ(d.itemText(kTable).empty(), !c.table) << c.equation;
        });
        EXPECT_EQ(std::string(g_errText), code99Text()) << c.equation;
    }
    EXPECT_TRUE(h.boxes.empty());
}

// The column is kept for the run; a change recalculates once, when the pointer next moves
// over the dialog, and only when an equation stands in the field.
TEST_F(TermodynamikkTest, TheColumnChoiceRecalculatesAtTheNextPointerMove) {
    run([](Cwm_TERMODYNAMIKKDlg& d) {
        EXPECT_EQ(d.comboBox(kColumn)->curSel(), 0);
        plat::testing::chooseItem(d.comboBox(kColumn), 3);
        EXPECT_EQ(g_thermoColumn, 3);
        EXPECT_EQ(g_thermoRecalc, 0); // empty field: nothing to calculate
        plat::testing::movePointer(&d, plat::Point{20, 20});
        EXPECT_EQ(d.itemText(kResult), "");

        d.setItemText(kInput, " H2(g)+O2(g)>H2O(l)");
        plat::testing::chooseItem(d.comboBox(kColumn), 4);
        EXPECT_EQ(g_thermoColumn, 4);
        EXPECT_EQ(g_thermoRecalc, 1);
        EXPECT_EQ(d.itemText(kResult), "");
        plat::testing::movePointer(&d, plat::Point{30, 30});
        EXPECT_EQ(g_thermoRecalc, 0);
        EXPECT_EQ(d.itemText(kResult), "2H2(g) + O2(g) = 2H2O(l) + 571.66kJ");
        EXPECT_EQ(
            d.itemText(kTable),
            "H2(g)\t\t\t\t\t0\t\t57.68\r\nO2(g)\t\t\t\t\t0\t\t29.38\r\nH2O(l)\t\t\t\t\t-571.66\t\t150.6\r\n");
        // One recalculation only.
        d.setItemText(kResult, "x");
        plat::testing::movePointer(&d, plat::Point{40, 40});
        EXPECT_EQ(d.itemText(kResult), "x");
    });
    // Shown again at the next opening.
    run([](Cwm_TERMODYNAMIKKDlg& d) {
        EXPECT_EQ(d.comboBox(kColumn)->curSel(), 4);
        EXPECT_EQ(g_thermoRecalc, 0);
    });
}

// "Termokjemiske data" opens the editor; its changes count at the next calculation.
TEST_F(TermodynamikkTest, TheDataEditorsChangesCountAtTheNextCalculation) {
    bool edited = false;
    run(
        [](Cwm_TERMODYNAMIKKDlg& d) {
            calculate(d, "N2(g)+H2(g)>NH3(g)");
            ASSERT_EQ(d.itemText(kEnthalpy), "? kJ");
            d.button(10172)->simulatePress();
            calculate(d, "N2(g)+H2(g)>NH3(g)");
            EXPECT_EQ(d.itemText(kResult), "N2(g) + 3H2(g) = 2NH3(g) + 91.8kJ");
            EXPECT_EQ(d.itemText(kEnthalpy), "-91.8 kJ");
            EXPECT_EQ(d.itemText(kEntropy), "? J/K");
        },
        [&](plat::Dialog& nested) {
            auto* editor = dynamic_cast<Cwm_TERMODATADlg*>(&nested);
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(std::string(editor->templateName()), "TERMODATA");
            plat::testing::doubleClickItem(editor->listBox(kList), 6);
            ASSERT_EQ(editor->itemText(10165), "NH3(g)");
            editor->setItemText(10168, "-45.9");
            editor->button(10179)->simulatePress();
            edited = true;
        });
    EXPECT_TRUE(edited);
    EXPECT_TRUE(h.boxes.empty());
}

TEST_F(TermodynamikkTest, EquationListEditsRewriteTheFile) {
    const struct {
        int buttonId;
        int sel;
        const char* typed;
        std::vector<std::string> after;
        int selAfter;
    } cases[] = {
        {10146,
         0,
         "C(s)+O2(g)>CO2(g)",
         {"C(s)+O2(g)>CO2(g)", kEquations[0], kEquations[1], kEquations[2]},
         0},
        {10149,
         2,
         "C(s) + O2(g) > CO2(g)",
         {kEquations[0], kEquations[1], kEquations[2], "C(s) + O2(g) > CO2(g)"},
         3},
        {10179, 1, "C(s)+O2(g)>CO2(g)", {kEquations[0], "C(s)+O2(g)>CO2(g)", kEquations[2]}, 1},
        {10145, 2, "", {kEquations[0], kEquations[1]}, 1},
    };
    for (const auto& c : cases) {
        dir.write(kListFile, fileOf(kEquations));
        g_listChanged = 0;
        run([&](Cwm_TERMODYNAMIKKDlg& d) {
            plat::ListBoxCtl* list = d.listBox(kList);
            EXPECT_EQ(list->curSel(), 0);
            list->setCurSel(c.sel);
            d.setItemText(kInput, c.typed);
            d.button(c.buttonId)->simulatePress();
            EXPECT_EQ(listEntries(list), c.after) << c.buttonId;
            EXPECT_EQ(list->curSel(), c.selAfter) << c.buttonId;
        });
        EXPECT_EQ(dir.read(kListFile), fileOf(c.after)) << c.buttonId;
        EXPECT_EQ(g_listChanged, 1);
    }

    // The same equation in other letter case is refused.
    for (int language : {47, 44}) {
        g_language = language;
        h.clearBoxes();
        dir.write(kListFile, fileOf(kEquations));
        run([](Cwm_TERMODYNAMIKKDlg& d) {
            d.setItemText(kInput, "h2(g)+o2(g)>h2o(l)");
            d.button(10149)->simulatePress();
            EXPECT_EQ(listEntries(d.listBox(kList)), kEquations);
        });
        EXPECT_EQ(h.boxes, std::vector<std::string>{language == 44 ? testsupport::kDuplicateEnglish
                                                                   : testsupport::kDuplicateNorwegian});
        EXPECT_EQ(dir.read(kListFile), fileOf(kEquations));
    }
}

TEST_F(TermodynamikkTest, TextsFollowTheLanguage) {
    const listbox::ButtonIds& ids = listbox::kEquationListIds;
    using testsupport::withListButtons;
    const std::vector<std::string> columns[] = {
        {"Mol", "Mass(g)", "Delta Gf0 (kJ)", "S0 (J/K)", "Cp0 (J/K)"},
        {"Mol", "Masse(g)", "Delta Gf0 (kJ)", "S0 (J/K)", "Cp0 (J/K)"}};
    h.expectLanguageTexts<Cwm_TERMODYNAMIKKDlg>(
        Run_TERMODYNAMIKK,
        {{44, "THERMOCHEMISTRY",
          withListButtons(44, ids,
                          {{100, "Calculate"},
                           {101, "Unbalanced thermochemical equation"},
                           {115, "Balanced thermochemical equation"},
                           {102, "Compund(state)"},
                           {104, "Unbalanced thermochemical equations"},
                           {10163, "Add equation"},
                           {117, "Edit list box (add/delete equation)"},
                           {10172, "Thermochemical data"},
                           {2, "Close"},
                           {106, "H"},
                           {114, "(kJ)"}})},
         {47, "TERMOKJEMI",
          withListButtons(47, ids,
                          {{100, "Beregn"},
                           {101, "Ubalansert termokjemisk ligning"},
                           {115, "Balansert termokjemisk ligning"},
                           {102, "Forbindelse(fase)"},
                           {104, "Ubalanserte termokjemiske ligninger"},
                           {10163, "Legge til ny ligning"},
                           {117, "Editere listeboks (ny ligning)"},
                           {10172, "Termokjemiske data"},
                           {2, "Lukk"},
                           {103, "S"},
                           {111, "="}})}},
        [&](Cwm_TERMODYNAMIKKDlg& d) {
            std::vector<std::string> shown;
            for (int i = 0; i < d.comboBox(kColumn)->count(); ++i) {
                std::string text;
                d.comboBox(kColumn)->getLBText(i, text);
                shown.push_back(text);
            }
            EXPECT_EQ(shown, columns[g_language == 44 ? 0 : 1]);
            EXPECT_EQ(d.defaultId(), 100);
            EXPECT_EQ(d.clientRect(), plat::dluToPx(plat::Rect{0, 0, 338, 261}));
            for (int id : {1, 10148, 10154}) {
                EXPECT_FALSE(d.item(id)->isVisible()) << id;
                EXPECT_FALSE(d.item(id)->isEnabled()) << id;
            }
        });
}

} // namespace
