// The formula list editor of the molecular calculator: edits of the record file, the formula
// check, the protocol's two checks, showing a record, and the keys.
#include "base/settings.h"
#include "engine/listfile.h"
#include "engine/ui/balansere.h"
#include "engine/ui/molclc2.h"
#include "formula_list.h"
#include "platform/testing.h"
#include "support/dialog_qt.h"
#include "support/list_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using plat::testing::Key;
using testsupport::formulaList;
using testsupport::kEnglishList;
using testsupport::kNorwegianList;
using testsupport::listEntries;
using testsupport::Records;

constexpr int kName = 10167, kFormula = 10165, kList = 10120;
constexpr int kBefore = 10173, kAfter = 10174, kReplace = 10179, kDelete = 10144;

std::vector<std::string> namesOf(const Records& records) {
    std::vector<std::string> out;
    for (const auto& r : records)
        out.push_back(r.first);
    return out;
}

const Records kThree = {{"Vann", "H2O"}, {"Salt", "NaCl"}, {"Svovelsyre", "H2SO4"}};

class Molclc2Test : public ::testing::Test {
  protected:
    void SetUp() override {
        g_language = 47;
        g_listChanged = 0;
    }

    void run(const std::function<void(Cwm_MOLCLC2Dlg&)>& drive) { h.run<Cwm_MOLCLC2Dlg>(Run_MOLCLC2, drive); }

    testsupport::DialogHarness h;
    testsupport::TempWorkDir& dir = h.dir;
    std::vector<std::string>& boxes = h.boxes;
    std::vector<std::string>& titles = h.titles;
};

TEST_F(Molclc2Test, EditsRewriteTheRecordsAndKeepTheListInStep) {
    const struct {
        const char* what;
        int buttonId;
        int sel;
        const char* name;
        const char* formula;
        Records after;
        int selAfter;
    } cases[] = {
        {"before the first",
         kBefore,
         0,
         "Ammoniakk",
         "NH3",
         {{"Ammoniakk", "NH3"}, {"Vann", "H2O"}, {"Salt", "NaCl"}, {"Svovelsyre", "H2SO4"}},
         0},
        {"after the middle",
         kAfter,
         1,
         "Ammoniakk",
         "NH3",
         {{"Vann", "H2O"}, {"Salt", "NaCl"}, {"Ammoniakk", "NH3"}, {"Svovelsyre", "H2SO4"}},
         2},
        {"after the last (past the closing line)",
         kAfter,
         2,
         "Ammoniakk",
         "NH3",
         {{"Vann", "H2O"}, {"Salt", "NaCl"}, {"Svovelsyre", "H2SO4"}, {"Ammoniakk", "NH3"}},
         3},
        {"replace the middle",
         kReplace,
         1,
         "Ammoniakk",
         "NH3",
         {{"Vann", "H2O"}, {"Ammoniakk", "NH3"}, {"Svovelsyre", "H2SO4"}},
         1},
        {"replace a formula under the same name",
         kReplace,
         2,
         "Svovelsyre",
         "D2SO4",
         {{"Vann", "H2O"}, {"Salt", "NaCl"}, {"Svovelsyre", "D2SO4"}},
         2},
        {"replace by the own name in other case",
         kReplace,
         0,
         "VANN",
         "H2O",
         {{"VANN", "H2O"}, {"Salt", "NaCl"}, {"Svovelsyre", "H2SO4"}},
         0},
        {"delete the first", kDelete, 0, "", "", {{"Salt", "NaCl"}, {"Svovelsyre", "H2SO4"}}, 0},
        {"delete the last", kDelete, 2, "", "", {{"Vann", "H2O"}, {"Salt", "NaCl"}}, 1},
        {"formula stored as typed, blanks included",
         kBefore,
         1,
         "Eddiksyre",
         "CH3 COOH",
         {{"Vann", "H2O"}, {"Eddiksyre", "CH3 COOH"}, {"Salt", "NaCl"}, {"Svovelsyre", "H2SO4"}},
         1},
        {"Norwegian letters",
         kAfter,
         0,
         "S\xF8lvnitrat",
         "AgNO3",
         {{"Vann", "H2O"}, {"S\xF8lvnitrat", "AgNO3"}, {"Salt", "NaCl"}, {"Svovelsyre", "H2SO4"}},
         1},
    };
    for (const auto& c : cases) {
        dir.write(kNorwegianList, formulaList(kThree));
        g_listChanged = 0;
        run([&](Cwm_MOLCLC2Dlg& d) {
            plat::ListBoxCtl* list = d.listBox(kList);
            ASSERT_EQ(listEntries(list), namesOf(kThree));
            list->setCurSel(c.sel);
            d.setItemText(kName, c.name);
            d.setItemText(kFormula, c.formula);
            d.button(c.buttonId)->simulatePress();
            EXPECT_EQ(listEntries(list), namesOf(c.after)) << c.what;
            EXPECT_EQ(list->curSel(), c.selAfter) << c.what;
        });
        EXPECT_EQ(dir.read(kNorwegianList), formulaList(c.after)) << c.what;
        EXPECT_TRUE(testsupport::noTempFileLeft(dir));
        EXPECT_EQ(g_listChanged, 1) << c.what;
        EXPECT_TRUE(boxes.empty()) << c.what;
    }
}

TEST_F(Molclc2Test, AddingToAListWithoutRecordsGivesOneRecordAndTheClosingLine) {
    const struct {
        const char* file; // null: no file
        int buttonId;
    } cases[] = {{"\\\r\n", kBefore}, {"\\\r\n", kAfter}, {"\\\r\n", kReplace},
                 {"", kAfter},        {nullptr, kBefore}, {nullptr, kReplace}};
    for (const auto& c : cases) {
        if (c.file)
            dir.write(kNorwegianList, c.file);
        else
            dir.write("dats/datfiles/atomdata/other.dat", "");
        run([&](Cwm_MOLCLC2Dlg& d) {
            plat::ListBoxCtl* list = d.listBox(kList);
            ASSERT_EQ(list->count(), 0);
            EXPECT_EQ(list->curSel(), plat::LbErr);
            d.setItemText(kName, "Vann");
            d.setItemText(kFormula, "H2O");
            d.button(c.buttonId)->simulatePress();
            EXPECT_EQ(listEntries(list), std::vector<std::string>{"Vann"});
            EXPECT_EQ(list->curSel(), 0);
        });
        EXPECT_EQ(dir.read(kNorwegianList), formulaList({{"Vann", "H2O"}})) << c.buttonId;
        EXPECT_TRUE(boxes.empty());
        base::removeFile("dats\\datfiles\\atomdata\\nomolclc.dat");
    }
}

TEST_F(Molclc2Test, DeletingTheOnlyEntryLeavesTheClosingLine) {
    dir.write(kNorwegianList, formulaList({{"Vann", "H2O"}}));
    run([](Cwm_MOLCLC2Dlg& d) {
        EXPECT_EQ(d.listBox(kList)->curSel(), 0);
        d.button(kDelete)->simulatePress();
        EXPECT_EQ(d.listBox(kList)->count(), 0);
        g_listChanged = 0;
        // The writer raises the flag also when it has nothing to delete.
        d.button(kDelete)->simulatePress();
        EXPECT_EQ(g_listChanged, 1);
    });
    EXPECT_EQ(dir.read(kNorwegianList), "\\\r\n");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Molclc2Test, ALeadingBackslashInANameBecomesABlank) {
    const std::string longName = "\\" + std::string(40, 'x');
    const struct {
        std::string typed;
        std::string field; // the field after the add, and the stored name
    } cases[] = {
        {"\\Vann", " Vann"},
        {longName, " " + std::string(34, 'x')}, // the field keeps 35 characters
        {"Vann\\", "Vann\\"},
    };
    for (const auto& c : cases) {
        dir.write(kNorwegianList, formulaList({{"Salt", "NaCl"}}));
        run([&](Cwm_MOLCLC2Dlg& d) {
            d.setItemText(kName, c.typed.c_str());
            d.setItemText(kFormula, "H2O");
            d.button(kAfter)->simulatePress();
            EXPECT_EQ(d.itemText(kName), c.field);
            EXPECT_EQ(listEntries(d.listBox(kList)), (std::vector<std::string>{"Salt", c.field}));
        });
        EXPECT_EQ(dir.read(kNorwegianList), formulaList({{"Salt", "NaCl"}, {c.field, "H2O"}})) << c.typed;
    }
}

TEST_F(Molclc2Test, AFormulaThatDoesNotParseIsNotStored) {
    const struct {
        int language;
        const char* formula;
        const char* box;
    } cases[] = {
        {47, "h2o", "FORMELFEIL\n\n"},
        {44, "Xy2", "FORMULA ERROR\n\n"},
        {45, "", "FORMELFEIL\n\n"}, // an unknown language: Norwegian, as the labels
        {47, "\\H2O", "FORMELFEIL\n\n"},
    };
    for (const auto& c : cases) {
        g_language = c.language;
        const char* path = c.language == 44 ? kEnglishList : kNorwegianList;
        dir.write(path, formulaList(kThree));
        boxes.clear();
        titles.clear();
        g_listChanged = 0;
        run([&](Cwm_MOLCLC2Dlg& d) {
            d.setItemText(kName, "\\Feil");
            d.setItemText(kFormula, c.formula);
            d.button(kAfter)->simulatePress();
            EXPECT_EQ(listEntries(d.listBox(kList)), namesOf(kThree));
            EXPECT_EQ(d.itemText(kName), " Feil"); // the name was mended before the check
        });
        EXPECT_EQ(boxes, std::vector<std::string>{c.box}) << c.formula;
        EXPECT_EQ(titles, std::vector<std::string>{"ATOLYN"});
        EXPECT_EQ(dir.read(path), formulaList(kThree));
        EXPECT_EQ(g_listChanged, 0);
    }
}

TEST_F(Molclc2Test, RefusedEditsShowTheirBoxAndChangeNothing) {
    const std::string& dupNo = testsupport::kDuplicateNorwegian;
    const std::string& dupEn = testsupport::kDuplicateEnglish;
    const std::string& highNo = testsupport::kHighlightNorwegian;
    const std::string& highEn = testsupport::kHighlightEnglish;
    const struct {
        int language;
        int buttonId;
        int sel;
        const char* name;
        const std::string* box;
    } cases[] = {
        {47, kAfter, 0, "salt", &dupNo},         {44, kBefore, 2, "SALT", &dupEn},
        {47, kReplace, 0, "Svovelsyre", &dupNo}, // another entry's name
        {47, kBefore, -1, "Ammoniakk", &highNo}, {44, kReplace, -1, "Ammoniakk", &highEn},
    };
    for (const auto& c : cases) {
        g_language = c.language;
        const char* path = c.language == 44 ? kEnglishList : kNorwegianList;
        dir.write(path, formulaList(kThree));
        boxes.clear();
        run([&](Cwm_MOLCLC2Dlg& d) {
            d.listBox(kList)->setCurSel(c.sel);
            d.setItemText(kName, c.name);
            d.setItemText(kFormula, "NH3");
            d.button(c.buttonId)->simulatePress();
            EXPECT_EQ(listEntries(d.listBox(kList)), namesOf(kThree));
        });
        EXPECT_EQ(boxes, std::vector<std::string>{*c.box}) << c.name;
        EXPECT_EQ(dir.read(path), formulaList(kThree));
    }
}

TEST_F(Molclc2Test, AFailedRewriteKeepsTheFileAndTellsTheUser) {
    dir.write(kNorwegianList, formulaList(kThree));
    run([](Cwm_MOLCLC2Dlg& d) {
        d.setItemText(kName, "Ammoniakk");
        d.setItemText(kFormula, "NH3");
        base::testing::injectFileFault(base::testing::FileFault::Close);
        d.button(kBefore)->simulatePress();
        EXPECT_EQ(listEntries(d.listBox(kList)), namesOf(kThree));
        base::testing::injectFileFault(base::testing::FileFault::Rename);
        d.button(kDelete)->simulatePress();
        EXPECT_EQ(listEntries(d.listBox(kList)), namesOf(kThree));
    });
    base::testing::injectFileFault(base::testing::FileFault::None);
    EXPECT_EQ(dir.read(kNorwegianList), formulaList(kThree));
    EXPECT_TRUE(testsupport::noTempFileLeft(dir));
    EXPECT_EQ(boxes, std::vector<std::string>(2, listbox::rewriteFailedText(47)));
}

TEST_F(Molclc2Test, DoubleClickShowsTheRecordAndEraseEmptiesTheFields) {
    dir.write(kNorwegianList, formulaList({{"Vann", "H2O"}, {"Salt", "NaCl"}, {"Vann", "D2O"}}));
    run([](Cwm_MOLCLC2Dlg& d) {
        plat::ListBoxCtl* list = d.listBox(kList);
        plat::testing::clickItem(list, 1);
        EXPECT_EQ(d.itemText(kName), ""); // a click alone shows nothing
        plat::testing::doubleClickItem(list, 1);
        EXPECT_EQ(d.itemText(kName), "Salt");
        EXPECT_EQ(d.itemText(kFormula), "NaCl");
        plat::testing::doubleClickItem(list, 2);
        EXPECT_EQ(d.itemText(kName), "Vann");
        EXPECT_EQ(d.itemText(kFormula), "D2O"); // the entry's own record, not the name's first
        plat::testing::doubleClickItem(list, 0);
        EXPECT_EQ(d.itemText(kFormula), "H2O");
        d.button(10176)->simulatePress();
        EXPECT_EQ(d.itemText(kName), "");
        EXPECT_EQ(d.itemText(kFormula), "");
    });
}

// The list buttons act as pressed however the user presses them; Enter elsewhere does
// nothing, since the only default button is the hidden, disabled "OK".
TEST_F(Molclc2Test, KeysPressTheFocusedButtonAndEnterElsewhereDoesNothing) {
    const struct {
        int buttonId;
        Key key;
        Records after;
    } cases[] = {
        {kBefore,
         Key::Enter,
         {{"Vann", "H2O"}, {"Ammoniakk", "NH3"}, {"Salt", "NaCl"}, {"Svovelsyre", "H2SO4"}}},
        {kAfter,
         Key::Space,
         {{"Vann", "H2O"}, {"Salt", "NaCl"}, {"Ammoniakk", "NH3"}, {"Svovelsyre", "H2SO4"}}},
        {kReplace, Key::Enter, {{"Vann", "H2O"}, {"Ammoniakk", "NH3"}, {"Svovelsyre", "H2SO4"}}},
        {kDelete, Key::Enter, {{"Vann", "H2O"}, {"Svovelsyre", "H2SO4"}}},
    };
    for (const auto& c : cases) {
        dir.write(kNorwegianList, formulaList(kThree));
        run([&](Cwm_MOLCLC2Dlg& d) {
            d.listBox(kList)->setCurSel(1);
            d.setItemText(kName, "Ammoniakk");
            d.setItemText(kFormula, "NH3");
            d.button(c.buttonId)->setFocus();
            plat::testing::key(&d, c.key);
            EXPECT_EQ(listEntries(d.listBox(kList)), namesOf(c.after)) << c.buttonId;
        });
        EXPECT_EQ(dir.read(kNorwegianList), formulaList(c.after)) << c.buttonId;
    }

    dir.write(kNorwegianList, formulaList(kThree));
    bool stillOpen = false;
    run([&](Cwm_MOLCLC2Dlg& d) {
        EXPECT_EQ(d.defaultId(), 1);
        plat::testing::type(d.edit(kName), "Ammoniakk");
        plat::testing::type(d.edit(kFormula), "NH3");
        plat::testing::key(d.edit(kFormula), Key::Enter);
        plat::testing::key(d.listBox(kList), Key::Enter);
        stillOpen = d.isWindow();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(dir.read(kNorwegianList), formulaList(kThree));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Molclc2Test, TextsFollowTheLanguage) {
    const listbox::ButtonIds& ids = listbox::kRecordEditorIds;
    using testsupport::withListButtons;
    h.expectLanguageTexts<Cwm_MOLCLC2Dlg>(Run_MOLCLC2,
                                          {{44, "MOLECULAR CALCULATOR - NAME AND FORMULA",
                                            withListButtons(44, ids,
                                                            {{2, "Close"},
                                                             {10176, "Erase text"},
                                                             {109, "Edit list box"},
                                                             {110, "Add name"},
                                                             {111, "Name :"},
                                                             {112, "Formula :"}})},
                                           {47, "MOLEKYLKALKULATOR - NAVN OG FORMLER",
                                            withListButtons(47, ids,
                                                            {{2, "Lukk"},
                                                             {10176, "Fjerne tekstfeltinnhold"},
                                                             {109, "Editere listeboks"},
                                                             {110, "Legge til nytt navn"},
                                                             {111, "Navn :"},
                                                             {112, "Formel :"}},
                                                            "Slette")}},
                                          [](Cwm_MOLCLC2Dlg&) {
                                              EXPECT_EQ(g_listChanged, 0); // loading leaves the flag alone
                                          });
}

} // namespace
