// The equation balancer: calculation by button, Enter and double click, the error texts,
// the example buttons, and the editing of the equation list with its file.
#include "base/settings.h"
#include "engine/errtext.h"
#include "engine/listfile.h"
#include "engine/ui/balansere.h"
#include "platform/testing.h"
#include "support/dialog_qt.h"
#include "support/list_texts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using plat::testing::Key;
using testsupport::code99Text;
using testsupport::crlf;
using testsupport::listEntries;
const auto& fileOf = testsupport::crlfLines;

constexpr const char* kListFile = "dats/datfiles/atomdata/balequ.dat";
const std::vector<std::string> kEquations = {"H2+O2>H2O", "CH4+O2>CO2+H2O", "Fe+O2>Fe2O3"};

class BalansereTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_language = 47;
        g_balMin = 1;
        g_balMid = 10;
        g_balMax = 20;
        g_listChanged = 0;
    }

    // Opens the balancer, lets `drive` act on it, and closes it.
    void run(const std::function<void(Cwm_BalansereDlg&)>& drive) {
        h.run<Cwm_BalansereDlg>(Run_BALANSERE, drive);
    }

    testsupport::DialogHarness h;
    testsupport::TempWorkDir& dir = h.dir;
    std::vector<std::string>& boxes = h.boxes;
    std::vector<std::string>& titles = h.titles;
};

// Every line of a table shown in an edit ends in CR LF, with no blank before the CR.
void expectCrLfLines(const std::string& table) {
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table.substr(table.size() - 2), "\r\n");
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i] != '\n') continue;
        ASSERT_GE(i, 1u);
        EXPECT_EQ(table[i - 1], '\r') << i;
        if (i >= 2) {
            EXPECT_NE(table[i - 2], ' ') << i;
        }
    }
}

TEST_F(BalansereTest, CalculatesByButtonByEnterAndByDoubleClick) {
    dir.write(kListFile, fileOf({"H2+O2>H2O", "FeS2+O2>Fe3O4+SO2"}));
    const struct {
        const char* how;
        std::function<void(Cwm_BalansereDlg&)> act;
    } ways[] = {
        {"button",
         [](Cwm_BalansereDlg& d) {
             d.setItemText(10006, "FeS2+O2>Fe3O4+SO2");
             d.button(100)->simulatePress();
         }},
        {"Enter in the equation field",
         [](Cwm_BalansereDlg& d) {
             plat::testing::type(d.edit(10006), "FeS2+O2>Fe3O4+SO2");
             plat::testing::key(d.edit(10006), Key::Enter);
         }},
        {"double click on the list",
         [](Cwm_BalansereDlg& d) { plat::testing::doubleClickItem(d.listBox(10120), 1); }},
    };
    for (const auto& way : ways) {
        std::string result, table, input;
        run([&](Cwm_BalansereDlg& d) {
            way.act(d);
            result = d.itemText(10003);
            table = d.itemText(10112);
            input = d.itemText(10006);
            EXPECT_EQ(plat::currentCursor(), plat::CursorShape::Arrow);
        });
        EXPECT_EQ(input, "FeS2+O2>Fe3O4+SO2") << way.how;
        EXPECT_EQ(result, "3FeS2 + 8O2 = Fe3O4 + 6SO2") << way.how;
        EXPECT_EQ(table.rfind("FeS2\t\t\t\t\t3\t\t359.931\r\n", 0), 0u) << way.how << ": " << table;
        expectCrLfLines(table);
        EXPECT_EQ(std::string(g_errText), code99Text()) << way.how;
        EXPECT_TRUE(boxes.empty());
    }
}

TEST_F(BalansereTest, ClickOnAListEntryOnlyFillsTheEquationField) {
    dir.write(kListFile, fileOf(kEquations));
    run([](Cwm_BalansereDlg& d) {
        EXPECT_EQ(d.listBox(10120)->curSel(), 0);
        EXPECT_EQ(d.itemText(10006), ""); // the first selection is the program's: no notification
        plat::testing::clickItem(d.listBox(10120), 2);
        EXPECT_EQ(d.itemText(10006), "Fe+O2>Fe2O3");
        EXPECT_EQ(d.itemText(10003), "");
        EXPECT_EQ(d.itemText(10112), "");
    });
}

TEST_F(BalansereTest, BlanksAndTabsInTheEquationAreIgnored) {
    std::string plainResult, plainTable;
    run([&](Cwm_BalansereDlg& d) {
        d.setItemText(10006, "Cu+HNO3>Cu(NO3)2+NO+H2O");
        d.button(100)->simulatePress();
        plainResult = d.itemText(10003);
        plainTable = d.itemText(10112);
    });
    ASSERT_EQ(plainResult, "3Cu + 8HNO3 = 3Cu(NO3)2 + 2NO + 4H2O");
    for (const char* typed : {" Cu + HNO3 > Cu(NO3)2 + NO + H2O ", "Cu\t+HNO3\t>\tCu(NO3)2+NO+H2O",
                              "C u+HN O3>Cu(NO3)2 +NO+H2O\t"}) {
        run([&](Cwm_BalansereDlg& d) {
            d.setItemText(10006, typed);
            d.button(100)->simulatePress();
            EXPECT_EQ(d.itemText(10003), plainResult) << typed;
            EXPECT_EQ(d.itemText(10112), plainTable) << typed;
            EXPECT_EQ(d.itemText(10006), typed); // the field keeps the text as typed
        });
    }
}

TEST_F(BalansereTest, FailedBalanceShowsTheNumberedTextAndLeavesTheTableEmpty) {
    const struct {
        int language;
        const char* equation;
        const char* text;
    } cases[] = {
        {47, "H2+O2", "Feil 14 :Feil i balanseuttrykk !"},
        {44, "H2+O2", "Error 14 :Error in balance expr. !"},
        {47, "H2+O2>H2O2+Xe", "Feil 26 :Mangler 'Xe' paa en av sidene i ligning !"},
        {44, "h2o>H2+O2", "Error 15 :Error in formula: h2o !"},
    };
    for (const auto& c : cases) {
        g_language = c.language;
        run([&](Cwm_BalansereDlg& d) {
            // A previous result is replaced by the error, and the table emptied.
            d.setItemText(10006, "FeS2+O2>Fe3O4+SO2");
            d.button(100)->simulatePress();
            ASSERT_NE(d.itemText(10112), "");
            d.setItemText(10006, c.equation);
            d.button(100)->simulatePress();
            EXPECT_EQ(d.itemText(10003), c.text) << c.equation;
            EXPECT_EQ(d.itemText(10112), "") << c.equation;
            EXPECT_EQ(plat::currentCursor(), plat::CursorShape::Arrow);
        });
        EXPECT_EQ(std::string(g_errText), code99Text()) << c.equation;
        EXPECT_TRUE(boxes.empty());
    }
}

TEST_F(BalansereTest, ExampleButtonsChangeOnlyTheEquationField) {
    const struct {
        int id;
        const char* equation;
    } examples[] = {
        {104, "FeS2+O2>Fe3O4+SO2"},         {105, "2gC3H8+O2>CO2+H2O"},
        {106, "C3H8+2mO2>CO2+H2O"},         {107, "5gC3H8+3gO2>CO2+H2O"},
        {108, "2gH,C3H8+0.5mO,O2>CO2+H2O"}, {109, "As2S3+NaNO3+Na2CO3>Na3AsO4+Na2SO4+NaNO2+10gC,CO2"},
    };
    run([&](Cwm_BalansereDlg& d) {
        d.setItemText(10006, "CH4+O2>CO2+H2O");
        d.button(100)->simulatePress();
        const std::string result = d.itemText(10003), table = d.itemText(10112);
        ASSERT_EQ(result, "CH4 + 2O2 = CO2 + 2H2O");
        for (const auto& e : examples) {
            d.button(e.id)->simulatePress();
            EXPECT_EQ(d.itemText(10006), e.equation) << e.id;
            EXPECT_EQ(d.itemText(10003), result) << e.id;
            EXPECT_EQ(d.itemText(10112), table) << e.id;
        }
        // The examples the default limits can balance do balance.
        d.button(104)->simulatePress();
        d.button(100)->simulatePress();
        EXPECT_EQ(d.itemText(10003), "3FeS2 + 8O2 = Fe3O4 + 6SO2");
    });
}

// ---------------------------------------------------------------------------------------------
// The equation list

struct EditCase {
    const char* name;
    int buttonId;
    int sel;
    const char* typed;
    std::vector<std::string> after;
    int selAfter;
};

TEST_F(BalansereTest, ListEditsRewriteTheFileAndKeepTheListInStep) {
    const EditCase cases[] = {
        {"before the first",
         10146,
         0,
         "N2+H2>NH3",
         {"N2+H2>NH3", "H2+O2>H2O", "CH4+O2>CO2+H2O", "Fe+O2>Fe2O3"},
         0},
        {"before the last",
         10146,
         2,
         "N2+H2>NH3",
         {"H2+O2>H2O", "CH4+O2>CO2+H2O", "N2+H2>NH3", "Fe+O2>Fe2O3"},
         2},
        {"after the middle",
         10149,
         1,
         "N2+H2>NH3",
         {"H2+O2>H2O", "CH4+O2>CO2+H2O", "N2+H2>NH3", "Fe+O2>Fe2O3"},
         2},
        {"after the last",
         10149,
         2,
         "N2+H2>NH3",
         {"H2+O2>H2O", "CH4+O2>CO2+H2O", "Fe+O2>Fe2O3", "N2+H2>NH3"},
         3},
        {"replace the first", 10179, 0, "N2+H2>NH3", {"N2+H2>NH3", "CH4+O2>CO2+H2O", "Fe+O2>Fe2O3"}, 0},
        {"replace the last", 10179, 2, "N2+H2>NH3", {"H2+O2>H2O", "CH4+O2>CO2+H2O", "N2+H2>NH3"}, 2},
        {"replace by its own text in other case",
         10179,
         1,
         "ch4+o2>co2+h2o",
         {"H2+O2>H2O", "ch4+o2>co2+h2o", "Fe+O2>Fe2O3"},
         1},
        {"delete the first", 10145, 0, "", {"CH4+O2>CO2+H2O", "Fe+O2>Fe2O3"}, 0},
        {"delete the middle", 10145, 1, "", {"H2+O2>H2O", "Fe+O2>Fe2O3"}, 1},
        {"delete the last", 10145, 2, "", {"H2+O2>H2O", "CH4+O2>CO2+H2O"}, 1},
        {"blanks and a leading backslash kept",
         10149,
         0,
         "\\CH4 + 2O2 > CO2",
         {"H2+O2>H2O", "\\CH4 + 2O2 > CO2", "CH4+O2>CO2+H2O", "Fe+O2>Fe2O3"},
         1},
        {"an empty equation", 10146, 1, "", {"H2+O2>H2O", "", "CH4+O2>CO2+H2O", "Fe+O2>Fe2O3"}, 1},
        {"Norwegian letters",
         10149,
         2,
         "\xC6\xD8\xC5>x",
         {"H2+O2>H2O", "CH4+O2>CO2+H2O", "Fe+O2>Fe2O3", "\xC6\xD8\xC5>x"},
         3},
    };
    for (const auto& c : cases) {
        dir.write(kListFile, fileOf(kEquations));
        g_listChanged = 0;
        run([&](Cwm_BalansereDlg& d) {
            plat::ListBoxCtl* list = d.listBox(10120);
            ASSERT_EQ(listEntries(list), kEquations);
            list->setCurSel(c.sel);
            d.setItemText(10006, c.typed);
            d.button(c.buttonId)->simulatePress();
            EXPECT_EQ(listEntries(list), c.after) << c.name;
            EXPECT_EQ(list->curSel(), c.selAfter) << c.name;
            EXPECT_EQ(d.itemText(10006), c.typed) << c.name;
        });
        EXPECT_EQ(dir.read(kListFile), fileOf(c.after)) << c.name;
        EXPECT_TRUE(testsupport::noTempFileLeft(dir)) << c.name;
        EXPECT_EQ(g_listChanged, 1) << c.name;
        EXPECT_TRUE(boxes.empty()) << c.name;
        // Opened again, the list shows the file as it now is.
        run([&](Cwm_BalansereDlg& d) { EXPECT_EQ(listEntries(d.listBox(10120)), c.after) << c.name; });
    }
}

TEST_F(BalansereTest, AddingToAnEmptyOrMissingListStoresTheEntry) {
    const struct {
        const char* file; // null: no file
        int buttonId;
    } cases[] = {{nullptr, 10146}, {nullptr, 10149}, {nullptr, 10179}, {"", 10146}, {"", 10149}, {"", 10179}};
    for (const auto& c : cases) {
        if (c.file)
            dir.write(kListFile, c.file);
        else
            dir.write("dats/datfiles/atomdata/other.dat", "x\r\n");
        run([&](Cwm_BalansereDlg& d) {
            plat::ListBoxCtl* list = d.listBox(10120);
            ASSERT_EQ(list->count(), 0);
            d.setItemText(10006, "N2+H2>NH3");
            d.button(c.buttonId)->simulatePress();
            EXPECT_EQ(listEntries(list), std::vector<std::string>{"N2+H2>NH3"}) << c.buttonId;
            EXPECT_EQ(list->curSel(), 0);
        });
        EXPECT_EQ(dir.read(kListFile), crlf({"N2+H2>NH3"})) << c.buttonId;
        EXPECT_TRUE(boxes.empty());
        base::removeFile("dats\\datfiles\\atomdata\\balequ.dat");
    }
}

TEST_F(BalansereTest, DeletingTheOnlyEntryEmptiesListAndFile) {
    dir.write(kListFile, crlf({"H2+O2>H2O"}));
    run([](Cwm_BalansereDlg& d) {
        d.button(10145)->simulatePress();
        EXPECT_EQ(d.listBox(10120)->count(), 0);
        EXPECT_EQ(d.listBox(10120)->curSel(), plat::LbErr);
        // Deleting from the empty list writes nothing and asks nothing.
        d.button(10145)->simulatePress();
    });
    EXPECT_TRUE(dir.exists(kListFile));
    EXPECT_EQ(dir.read(kListFile), "");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(BalansereTest, RefusedEditsShowTheirBoxAndChangeNothing) {
    const std::string& dupNo = testsupport::kDuplicateNorwegian;
    const std::string& dupEn = testsupport::kDuplicateEnglish;
    const std::string& highNo = testsupport::kHighlightNorwegian;
    const std::string& highEn = testsupport::kHighlightEnglish;
    const std::vector<std::string> listed = {"H2+O2>H2O", "feS2+O2>Fe3O4+SO2", "Fe+O2>Fe2O3"};
    const struct {
        int language;
        int buttonId;
        int sel;
        const char* typed;
        const std::string* box;
    } cases[] = {
        {47, 10149, 0, "FeS2+O2>Fe3O4+SO2", &dupNo}, // the same equation in other letter case
        {44, 10146, 2, "FES2+O2>FE3O4+SO2", &dupEn},
        {47, 10179, 0, "FeS2+O2>Fe3O4+SO2", &dupNo}, // replacing another entry by an existing one
        {47, 10149, -1, "N2+H2>NH3", &highNo},       // no selection
        {44, 10179, -1, "N2+H2>NH3", &highEn},
    };
    for (const auto& c : cases) {
        g_language = c.language;
        dir.write(kListFile, fileOf(listed));
        boxes.clear();
        titles.clear();
        g_listChanged = 0;
        run([&](Cwm_BalansereDlg& d) {
            plat::ListBoxCtl* list = d.listBox(10120);
            list->setCurSel(c.sel);
            d.setItemText(10006, c.typed);
            d.button(c.buttonId)->simulatePress();
            EXPECT_EQ(listEntries(list), listed) << c.typed;
            EXPECT_EQ(list->curSel(), c.sel < 0 ? plat::LbErr : c.sel);
        });
        ASSERT_EQ(boxes.size(), 1u) << c.typed;
        EXPECT_EQ(boxes[0], *c.box);
        EXPECT_EQ(titles[0], "ATOLYN");
        EXPECT_EQ(dir.read(kListFile), fileOf(listed));
        EXPECT_EQ(g_listChanged, 0);
    }
}

TEST_F(BalansereTest, AFailedRewriteKeepsFileAndListAndTellsTheUser) {
    // Read: the list file exists but cannot be read; it is never replaced by the new entry.
    for (auto fault : {base::testing::FileFault::Open, base::testing::FileFault::Write,
                       base::testing::FileFault::Rename, base::testing::FileFault::Read}) {
        dir.write(kListFile, fileOf(kEquations));
        boxes.clear();
        run([&](Cwm_BalansereDlg& d) {
            d.setItemText(10006, "N2+H2>NH3");
            base::testing::injectFileFault(fault);
            d.button(10149)->simulatePress();
            EXPECT_EQ(listEntries(d.listBox(10120)), kEquations);
            EXPECT_EQ(d.listBox(10120)->curSel(), 0);
        });
        EXPECT_EQ(dir.read(kListFile), fileOf(kEquations));
        EXPECT_TRUE(testsupport::noTempFileLeft(dir));
        EXPECT_EQ(boxes, std::vector<std::string>{listbox::rewriteFailedText(47)});
    }
    base::testing::injectFileFault(base::testing::FileFault::None);
}

// The list buttons act as pressed however the user presses them: with the mouse, or with
// Enter or Space while the button has the focus. Enter in the equation field calculates.
TEST_F(BalansereTest, ListButtonsWorkFromTheKeyboardAndEnterInTheFieldCalculates) {
    const struct {
        int buttonId;
        Key key;
        std::vector<std::string> after;
    } cases[] = {
        {10146, Key::Enter, {"N2+H2>NH3", "H2+O2>H2O", "CH4+O2>CO2+H2O", "Fe+O2>Fe2O3"}},
        {10149, Key::Enter, {"H2+O2>H2O", "N2+H2>NH3", "CH4+O2>CO2+H2O", "Fe+O2>Fe2O3"}},
        {10179, Key::Space, {"N2+H2>NH3", "CH4+O2>CO2+H2O", "Fe+O2>Fe2O3"}},
        {10145, Key::Enter, {"CH4+O2>CO2+H2O", "Fe+O2>Fe2O3"}},
    };
    for (const auto& c : cases) {
        dir.write(kListFile, fileOf(kEquations));
        run([&](Cwm_BalansereDlg& d) {
            d.setItemText(10006, "N2+H2>NH3");
            d.button(c.buttonId)->setFocus();
            plat::testing::key(&d, c.key);
            EXPECT_EQ(listEntries(d.listBox(10120)), c.after) << c.buttonId;
            EXPECT_EQ(d.itemText(10003), "") << c.buttonId; // no calculation
        });
        EXPECT_EQ(dir.read(kListFile), fileOf(c.after)) << c.buttonId;
    }

    dir.write(kListFile, fileOf(kEquations));
    run([&](Cwm_BalansereDlg& d) {
        d.edit(10006)->setFocus();
        plat::testing::type(d.edit(10006), "N2+H2>NH3");
        plat::testing::key(d.edit(10006), Key::Enter);
        EXPECT_EQ(d.itemText(10003), "N2 + 3H2 = 2NH3");
        EXPECT_EQ(listEntries(d.listBox(10120)), kEquations);
    });
    EXPECT_EQ(dir.read(kListFile), fileOf(kEquations));
}

TEST_F(BalansereTest, TextsFollowTheLanguage) {
    const std::string blanks66(66, ' '), blanks62(62, ' '), blanks30(30, ' ');
    const listbox::ButtonIds& ids = listbox::kEquationListIds;
    using testsupport::withListButtons;
    h.expectLanguageTexts<Cwm_BalansereDlg>(
        Run_BALANSERE,
        {{44, "BALANCE",
          withListButtons(44, ids,
                          {{100, "Calculate"},
                           {101, "Unbalanced equation"},
                           {102, "Balanced equation"},
                           {103, "Compund" + blanks66 + "Mol" + blanks30 + "Mass (g)"},
                           {110, "Examples:"},
                           {111, "Unbalanced chemical equations"},
                           {112, "Add equation"},
                           {115, "Edit list box (add/delete equation)"},
                           {2, "Close"}})},
         {47, "BALANSERE",
          withListButtons(47, ids,
                          {{100, "Beregn"},
                           {101, "Ubalansert ligning"},
                           {102, "Balansert ligning"},
                           {103, "Forbindelse" + blanks62 + "Mol" + blanks30 + "Masse (g)"},
                           {110, "Eksempler:"},
                           {111, "Ubalanserte kjemiske ligninger"},
                           {112, "Legge til ny ligning"},
                           {115, "Editere listeboks (ny ligning)"},
                           {2, "Lukk"}})}},
        [](Cwm_BalansereDlg& d) {
            for (int id : {104, 105, 106, 107, 108, 109})
                EXPECT_EQ(d.itemText(id), std::to_string(id - 103));
            EXPECT_EQ(d.defaultId(), 100);
            EXPECT_EQ(d.clientRect(), plat::dluToPx(plat::Rect{0, 0, 337, 264}));
            EXPECT_FALSE(d.button(1)->isVisible());
            EXPECT_FALSE(d.button(10148)->isEnabled());
        });
}

TEST_F(BalansereTest, EscapeAndCloseEndTheDialogWithCancel) {
    for (int way = 0; way < 2; ++way) {
        plat::testing::setModalHook([&](plat::Dialog& d) {
            if (way == 0)
                d.button(2)->simulatePress();
            else
                plat::testing::key(&d, Key::Escape);
        });
        EXPECT_EQ(Run_BALANSERE(nullptr), plat::IdCancel);
    }
    EXPECT_TRUE(plat::testing::unansweredModals().empty());
}

} // namespace
