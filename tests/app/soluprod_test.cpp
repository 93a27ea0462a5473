// The solubility-product tool through its window: examples and Calculate by button and by
// Enter, the boxes of refused inputs, the fields a focused input empties, the compound list
// read at every drop-down, a chosen compound loaded and calculated, the data editor opened
// from its button, and the texts of both languages.
#include "base/settings.h"
#include "platform/testing.h"
#include "solprod_file.h"
#include "solution/soluprodmodel.h"
#include "solution/ui/soludata.h"
#include "solution/ui/soluprod.h"
#include "support/dialog_qt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace soluprod;
using plat::testing::Key;
using testsupport::ControlTexts;
using testsupport::kAgCl;
using testsupport::kBaSO4;
using testsupport::kCaF2;
using testsupport::kSolprodFile;
using testsupport::solprodFile;
using testsupport::SolprodRecord;

class SoluprodTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_language = 47;
        g_balMin = 1;
        g_balMid = 10;
        g_balMax = 20;
        dir.write(kSolprodFile, solprodFile({kAgCl, kBaSO4, kCaF2}));
    }

    void run(const std::function<void(Cwm_SOLUPRODDlg&)>& drive,
             const std::function<void(plat::Dialog&)>& nested = nullptr) {
        h.run<Cwm_SOLUPRODDlg>(Run_SOLUPROD, drive, nested);
    }

    // The combo box's list as it drops down.
    static std::vector<std::string> dropDownList(Cwm_SOLUPRODDlg& d) {
        plat::ComboBoxCtl* combo = d.comboBox(kFormula);
        plat::testing::dropDown(combo);
        std::vector<std::string> out = testsupport::comboEntries(combo);
        combo->showDropDown(false);
        return out;
    }

    testsupport::DialogHarness h;
    testsupport::TempWorkDir& dir = h.dir;
    std::vector<std::string>& boxes = h.boxes;
    std::vector<std::string>& titles = h.titles;
};

TEST_F(SoluprodTest, OpensEmptyWithOneKilogramOfSolventAndNoList) {
    run([](Cwm_SOLUPRODDlg& d) {
        for (int id : soluprod::kFields)
            EXPECT_EQ(d.itemText(id), id == kSolvent ? "1" : "") << id;
        EXPECT_EQ(d.comboBox(kFormula)->count(), 0);
        EXPECT_EQ(d.defaultId(), 143);
    });
    EXPECT_TRUE(boxes.empty());
}

// Examples 1, 2 and 6 with Calculate pressed by the mouse, by Enter in a field and by Space:
// the window shows what the model computes for the same steps (the model's tests hold the
// numbers).
TEST_F(SoluprodTest, ExamplesCalculateByButtonEnterAndSpace) {
    const struct {
        int example;
        int focused; // the input field that gets the focus before Calculate, or 0
        std::function<void(Cwm_SOLUPRODDlg&)> press;
    } cases[] = {
        {kExample1, 0, [](Cwm_SOLUPRODDlg& d) { plat::testing::click(d.button(143)); }},
        {kExample2, kSolvent,
         [](Cwm_SOLUPRODDlg& d) {
             d.edit(kSolvent)->setFocus();
             plat::testing::key(d.edit(kSolvent), Key::Enter);
         }},
        {kExample6, 0,
         [](Cwm_SOLUPRODDlg& d) {
             d.button(143)->setFocus();
             plat::testing::key(d.button(143), Key::Space);
         }},
    };
    for (const auto& c : cases) {
        solution::FieldTexts model{{kSolvent, kStartSolvent}};
        example(model, c.example);
        if (c.focused) focusGained(model, c.focused);
        EXPECT_EQ(calculate(model), Box::None) << c.example;
        ASSERT_NE(model[kResultKsp], "") << c.example;
        run([&](Cwm_SOLUPRODDlg& d) {
            plat::testing::click(d.button(c.example));
            EXPECT_EQ(d.itemText(kResultKsp), "") << c.example; // an example does not calculate
            c.press(d);
            for (int id : soluprod::kFields)
                EXPECT_EQ(d.itemText(id), model[id]) << "example " << c.example << ", control " << id;
        });
        EXPECT_TRUE(boxes.empty()) << c.example;
    }
}

// Each refused input shows its box, titled "ATOLYN", in the language of the texts.
TEST_F(SoluprodTest, RefusedInputsShowTheirBox) {
    const struct {
        int language;
        ControlTexts typed;
        Box box;
    } cases[] = {
        {47, {{kSolvent, "0"}}, Box::MissingSolvent},
        {44, {{kKsp, "1.5x"}}, Box::IllegalNumber},
        {47, {{kKsp, "-1"}}, Box::IllegalNumber},
        {44, {{kFormula, "2AgCl"}}, Box::NumberedCompound},
        {47, {{kKsp, "1E-10"}, {kCationConc, "1E-5"}}, Box::MoreThanOneValue},
        {44, {{kCommonCation, "0.1"}}, Box::MissingKsp},
        {47, {{kAnion, "2Cl-"}, {kKsp, "1.8E-10"}}, Box::BalanceError},
        {44, {{kAnion, "Qq-"}, {kKsp, "1.8E-10"}}, Box::FormulaError},
        // Results the double cannot hold: a Ksp that underflows to 0, an ion product beyond the
        // largest double.
        {47,
         {{kFormula, "Bi2S3"}, {kCation, "2Bi+3"}, {kAnion, "3S-2"}, {kMoles, "1E-70"}},
         Box::IllegalNumber},
        {44, {{kCationConc, "1E+200"}}, Box::IllegalNumber},
    };
    for (const auto& c : cases) {
        g_language = c.language;
        h.clearBoxes();
        run([&](Cwm_SOLUPRODDlg& d) {
            d.setItemText(kFormula, "AgCl");
            d.setItemText(kCation, "Ag+");
            d.setItemText(kAnion, "Cl-");
            for (const auto& [id, text] : c.typed)
                d.setItemText(id, text.c_str());
            plat::testing::click(d.button(143));
            EXPECT_EQ(d.itemText(kResultKsp), "");
            EXPECT_EQ(d.itemText(kKspCation), "");
            for (const auto& [id, text] : c.typed)
                EXPECT_EQ(d.itemText(id), text); // the inputs keep what was typed
        });
        EXPECT_EQ(boxes, std::vector<std::string>{boxText(c.box, c.language)}) << static_cast<int>(c.box);
        EXPECT_EQ(titles, std::vector<std::string>{"ATOLYN"});
    }
}

// Silver sulfide beside 0.1 M Ag+, a textbook case whose amounts lie below single precision:
// the window shows the concentration, amount and mass and no box, in either language.
TEST_F(SoluprodTest, SmallResultsAreShownWithoutABox) {
    for (int language : {47, 44}) {
        g_language = language;
        h.clearBoxes();
        run([](Cwm_SOLUPRODDlg& d) {
            d.setItemText(kFormula, "Ag2S");
            d.setItemText(kCation, "2Ag+");
            d.setItemText(kAnion, "S-2");
            d.setItemText(kKsp, "1.6E-49");
            d.setItemText(kCommonCation, "0.1");
            plat::testing::click(d.button(143));
            EXPECT_EQ(d.itemText(kResultKsp), "1.6E-49");
            EXPECT_EQ(d.itemText(kResultCation), "0.1");
            EXPECT_EQ(d.itemText(kResultAnion), "1.6E-47");
            EXPECT_EQ(d.itemText(kMoles), "1.6E-47");
            EXPECT_EQ(d.itemText(kMass), "3.96484E-45");
        });
        EXPECT_TRUE(boxes.empty()) << language;
    }
}

// An input field that gets the focus (by a click or by Tab) empties the values that would
// conflict with it and the calculated row; other fields empty nothing.
TEST_F(SoluprodTest, FocusedInputEmptiesTheConflictingValues) {
    const struct {
        int focus;
        std::vector<int> kept;
        std::vector<int> emptied;
    } cases[] = {
        {kKsp, {kKsp, kCommonAnion, kSolvent}, {kMoles, kMass, kResultKsp, kResultAnion, kResultAnionCount}},
        {kCommonCation, {kKsp, kSolvent}, {kCommonAnion, kMoles, kResultCation}},
        {kMoles, {kSolvent}, {kKsp, kCommonAnion, kMass, kResultKsp}},
        {kExtra, {kKsp, kCommonAnion, kMoles, kResultKsp, kResultAnion}, {}},
    };
    for (const auto& c : cases) {
        run([&](Cwm_SOLUPRODDlg& d) {
            plat::testing::click(d.button(kExample6));
            plat::testing::click(d.button(143));
            ASSERT_NE(d.itemText(kMoles), "");
            ASSERT_NE(d.itemText(kResultKsp), "");
            plat::testing::click(d.edit(c.focus));
            for (int id : c.kept)
                EXPECT_NE(d.itemText(id), "") << c.focus << ": " << id;
            for (int id : c.emptied)
                EXPECT_EQ(d.itemText(id), "") << c.focus << ": " << id;
        });
    }

    run([](Cwm_SOLUPRODDlg& d) {
        plat::testing::click(d.button(kExample1));
        plat::testing::click(d.button(143));
        d.edit(kAnion)->setFocus();
        plat::testing::key(d.edit(kAnion), Key::Tab); // on to the undissociated component
        EXPECT_EQ(d.itemText(kKsp), "1.77E-10");
        d.edit(kSolvent)->setFocus();
        plat::testing::key(d.edit(kSolvent), Key::Tab); // on to Ksp
        EXPECT_EQ(d.itemText(kKsp), "1.77E-10");
        EXPECT_EQ(d.itemText(kMoles), "");
        EXPECT_EQ(d.itemText(kResultKsp), "");
    });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SoluprodTest, ListIsReadAtEveryDropDownAndKeepsWhatWasTyped) {
    run([&](Cwm_SOLUPRODDlg& d) {
        d.setItemText(kFormula, "PbI2");
        EXPECT_EQ(dropDownList(d), (std::vector<std::string>{"AgCl", "BaSO4", "CaF2"}));
        EXPECT_EQ(d.itemText(kFormula), "PbI2");
        dir.write(kSolprodFile, solprodFile({kCaF2}));
        EXPECT_EQ(dropDownList(d), std::vector<std::string>{"CaF2"});
        dir.write(kSolprodFile, "\\\r\n");
        EXPECT_TRUE(dropDownList(d).empty());
        base::removeFile("dats\\datfiles\\atomdata\\solprod.dat");
        EXPECT_TRUE(dropDownList(d).empty());
        EXPECT_EQ(d.itemText(kFormula), "PbI2");
    });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SoluprodTest, ChosenCompoundIsLoadedAndCalculated) {
    const SolprodRecord noKsp{"PbI2", "lead iodide", "blyjodid", "", "Pb+2", "2I-", "", "25"};
    const SolprodRecord secondAgCl{"AgCl", "second", "andre", "", "Ag+", "Cl-", "1E-6", "30"};
    dir.write(kSolprodFile, solprodFile({kAgCl, kCaF2, noKsp, secondAgCl}));
    const struct {
        int entry;
        ControlTexts shown;
    } cases[] = {
        {0,
         {{kFormula, "AgCl"},
          {kEnglishName, "silver chloride"},
          {kNorwegianName, "s\xF8lvklorid"},
          {kTemperature, "25"},
          {kKsp, "1.8E-10"},
          {kResultKsp, "1.8E-10"},
          {kResultCation, "1.34164E-05"},
          {kMoles, "1.34164E-05"},
          {kSolvent, "1"}}},
        {1,
         {{kFormula, "CaF2"},
          {kCation, "Ca+2"},
          {kAnion, "2F-"},
          {kKspAnion, "F-"},
          {kKspAnionCount, "2"},
          {kResultAnionCount, "2"},
          {kResultKsp, "3.9E-11"}}},
        // No Ksp: as Calculate without a number, only the Ksp expression stays.
        {2,
         {{kFormula, "PbI2"},
          {kEnglishName, "lead iodide"},
          {kKsp, ""},
          {kMoles, ""},
          {kResultKsp, ""},
          {kKspCation, "Pb+2"},
          {kKspAnion, "I-"},
          {kKspAnionCount, "2"}}},
        // The second record of a formula: the first one is loaded.
        {3, {{kFormula, "AgCl"}, {kEnglishName, "silver chloride"}, {kKsp, "1.8E-10"}, {kTemperature, "25"}}},
    };
    for (const auto& c : cases) {
        run([&](Cwm_SOLUPRODDlg& d) {
            d.setItemText(kCommonCation, "0.5"); // emptied by the choice
            plat::testing::chooseItem(d.comboBox(kFormula), c.entry);
            EXPECT_EQ(d.itemText(kCommonCation), "");
            for (const auto& [id, text] : c.shown)
                EXPECT_EQ(d.itemText(id), text) << "entry " << c.entry << ", control " << id;
        });
        EXPECT_TRUE(boxes.empty()) << c.entry;
    }
}

// Silver sulfide chosen with a Ksp the number reader refuses, after calcium fluoride was
// calculated: the number box, and the Ksp rows show nothing of calcium fluoride.
TEST_F(SoluprodTest, ChosenCompoundWithARefusedKspKeepsNoRowsOfTheOneBefore) {
    const SolprodRecord tinyKsp{"Ag2S", "silver sulfide", "s\xF8lvsulfid", "", "2Ag+", "S-2", "1E-307", "25"};
    dir.write(kSolprodFile, solprodFile({kAgCl, kCaF2, tinyKsp}));
    run([](Cwm_SOLUPRODDlg& d) {
        plat::testing::chooseItem(d.comboBox(kFormula), 1);
        ASSERT_EQ(d.itemText(kKspAnionCount), "2");
        ASSERT_EQ(d.itemText(kResultKsp), "3.9E-11");
        plat::testing::chooseItem(d.comboBox(kFormula), 2);
        EXPECT_EQ(d.itemText(kFormula), "Ag2S");
        EXPECT_EQ(d.itemText(kKsp), "1E-307");
        for (int id : {kKspCation, kKspAnion, kKspCationCount, kKspAnionCount, kCationCount, kAnionCount,
                       kResultKsp, kResultCation, kResultAnion, kResultCationCount, kResultAnionCount})
            EXPECT_EQ(d.itemText(id), "") << id;
    });
    EXPECT_EQ(boxes, std::vector<std::string>{boxText(Box::IllegalNumber, 47)});
}

// "Løselighetsdata" opens the data editor on top; what it stores is in the list at the next
// drop-down.
TEST_F(SoluprodTest, DataButtonOpensTheEditorWhoseRecordsTheListShows) {
    bool editorRan = false;
    plat::Window* tool = nullptr;
    run(
        [&](Cwm_SOLUPRODDlg& d) {
            tool = &d;
            plat::testing::click(d.button(100));
            EXPECT_TRUE(editorRan);
            EXPECT_EQ(dropDownList(d), (std::vector<std::string>{"AgCl", "BaSO4", "PbI2", "CaF2"}));
        },
        [&](plat::Dialog& nested) {
            auto* editor = dynamic_cast<Cwm_SOLUPROClicked100Dlg*>(&nested);
            ASSERT_NE(editor, nullptr);
            editorRan = true;
            EXPECT_EQ(nested.owner(), tool);
            editor->listBox(10120)->setCurSel(1);
            editor->setItemText(10165, "PbI2");
            editor->setItemText(10189, "Pb+2");
            editor->setItemText(10190, "2I-");
            plat::testing::click(editor->button(10174));
        });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SoluprodTest, TextsFollowTheLanguage) {
    const std::vector<testsupport::LanguageTexts> cases = {
        {44,
         "SOLUBILITY PRODUCT",
         {{113, "Name:"},
          {114, "Trivial name etc:"},
          {118, "Formula                                           Cation (+?)                           "
                "Anion (-?) "
                "                       crystal water etc."},
          {110, "Undissociated component"},
          {144, "Mass(g)"},
          {134, "Mass (solvent)"},
          {131, "Additional ion supply (Common Ion Effect)"},
          {149, "Calculated values"},
          {119, "Equation of dissociation"},
          {143, "Calculate"},
          {150, "Examples:"},
          {100, "Solubility data"},
          {2, "Close"},
          {141, "Mol"},
          {115, "Temp."}}},
        {47,
         "L\xD8SELIGHETSPRODUKT",
         {{113, "Navn (Eng.)"},
          {114, "Navn (No.)"},
          {118, "Formel                                           Kation (+?)                              "
                "Anion (-?) "
                "                     krystallvann etc."},
          {110, "Ikke-dissosiert komponent"},
          {144, "Masse(g)"},
          {134, "Masse (l\xF8sn.middel)"},
          {131, "Eksternt ionebidrag (fellesioneffekt)"},
          {149, "Beregnede verdier"},
          {119, "Dissosiasjonsligning"},
          {143, "Beregn"},
          {150, "Eksempler:"},
          {100, "L\xF8selighetsdata"},
          {2, "Lukk"},
          {141, "Mol"},
          {115, "Temp."}}},
    };
    h.expectLanguageTexts<Cwm_SOLUPRODDlg>(Run_SOLUPROD, cases);
}

} // namespace
