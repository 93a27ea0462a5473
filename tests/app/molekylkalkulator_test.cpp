// The molecular calculator: results of the example formulas, calculation by button, Enter
// and double click, the formula list, and its reload after the list editor changed it.
#include "base/settings.h"
#include "engine/comptable.h"
#include "engine/dcalk.h"
#include "engine/errtext.h"
#include "engine/listfile.h"
#include "engine/ui/molclc2.h"
#include "engine/ui/molekylkalkulator.h"
#include "formula_list.h"
#include "platform/testing.h"
#include "support/dialog_qt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using plat::testing::Key;
using testsupport::code99Text;
using testsupport::formulaList;
using testsupport::kEnglishList;
using testsupport::kNorwegianList;
using testsupport::listEntries;
using testsupport::Records;

// The composition table of the formula as the engine writes it, with CR LF line ends.
std::string compositionOf(const char* formula) {
    FormulaCounts counts;
    IsotopeFlags flags;
    AmountKind kind = 0;
    float charge = 0, aux = 0;
    char buffer[80] = {};
    std::strncpy(buffer, formula, sizeof buffer - 1);
    if (!(dcalk(counts, 0, buffer, flags, 1, 3, kind, charge, aux) > -1)) return "?";
    char table[kCompTableSize] = {};
    comptable(counts, table, flags, 0);
    std::string out;
    for (const char* p = table; *p; ++p) {
        if (p[0] == ' ' && p[1] == '\n') continue;
        if (*p == '\n')
            out += "\r\n";
        else
            out += *p;
    }
    return out;
}

class MolekylkalkulatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_language = 47;
        g_listChanged = 0;
    }

    // Opens the calculator, lets `drive` act on it and closes it. `editor` drives the list
    // editor when the calculator opens it.
    void run(const std::function<void(Cwm_MolekylkalkulatorDlg&)>& drive,
             const std::function<void(plat::Dialog&)>& editor = nullptr) {
        h.run<Cwm_MolekylkalkulatorDlg>(Run_MOLEKYLKALKULATOR, drive, editor);
    }

    testsupport::DialogHarness h;
    testsupport::TempWorkDir& dir = h.dir;
    std::vector<std::string>& boxes = h.boxes;
};

TEST_F(MolekylkalkulatorTest, ExampleFormulasGiveTheirResults) {
    const struct {
        int buttonId;
        const char* formula;
        const char* norwegian;
        const char* english;
    } examples[] = {
        {104, "H2SO4", "Formelmasse = 98.0795g/mol", "Formula mass = 98.0795g/mol"},
        {105, "H[2]2SO4", "Formelmasse = 100.092g/mol", "Formula mass = 100.092g/mol"},
        {106, "2gH2SO4", "Mengde(n) = 0.0203916mol", "Amount(n) = 0.0203916mol"},
        {107, "2mH2SO4", "Masse = 196.159g", "Mass = 196.159g"},
        {108, "2gS,H2SO4", "Masse = 6.11735g  Mengde(n) = 0.0623714mol",
         "Mass = 6.11735g  Amount(n) = 0.0623714mol"},
        {109, "2mS,H2SO4", "Masse = 196.159g  Mengde(n) = 2mol", "Mass = 196.159g  Amount(n) = 2mol"},
    };
    for (int language : {47, 44}) {
        g_language = language;
        run([&](Cwm_MolekylkalkulatorDlg& d) {
            for (const auto& e : examples) {
                const std::string before = d.itemText(10001), tableBefore = d.itemText(10114);
                d.button(e.buttonId)->simulatePress();
                // The example only fills the field.
                EXPECT_EQ(d.itemText(10000), e.formula);
                EXPECT_EQ(d.itemText(10001), before);
                EXPECT_EQ(d.itemText(10114), tableBefore);
                d.button(100)->simulatePress();
                EXPECT_EQ(d.itemText(10001), language == 44 ? e.english : e.norwegian) << e.formula;
                EXPECT_EQ(d.itemText(10114), compositionOf(e.formula)) << e.formula;
                EXPECT_EQ(std::string(g_errText), code99Text());
            }
        });
    }
    // The composition lines of sulfuric acid, with CR LF line ends.
    EXPECT_EQ(compositionOf("H2SO4").rfind("H\t2\t\t2.01588\t\t2.055354\r\n", 0), 0u);
    EXPECT_NE(compositionOf("H2SO4").find("\t65.250752\r\n"), std::string::npos);
    EXPECT_NE(compositionOf("H2SO4").find("\t32.693894\r\n"), std::string::npos);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MolekylkalkulatorTest, CalculatesByButtonByEnterAndByDoubleClick) {
    dir.write(kNorwegianList, formulaList({{"Vann", "H2O"}, {"Svovelsyre", "H2SO4"}}));
    const struct {
        const char* how;
        std::function<void(Cwm_MolekylkalkulatorDlg&)> act;
    } ways[] = {
        {"button",
         [](Cwm_MolekylkalkulatorDlg& d) {
             d.setItemText(10000, "H2SO4");
             d.button(100)->simulatePress();
         }},
        {"Enter in the formula field",
         [](Cwm_MolekylkalkulatorDlg& d) {
             plat::testing::type(d.edit(10000), "H2SO4");
             plat::testing::key(d.edit(10000), Key::Enter);
         }},
        {"Enter in the list",
         [](Cwm_MolekylkalkulatorDlg& d) {
             plat::testing::clickItem(d.listBox(10120), 1);
             plat::testing::key(d.listBox(10120), Key::Enter);
         }},
        {"double click on a name",
         [](Cwm_MolekylkalkulatorDlg& d) { plat::testing::doubleClickItem(d.listBox(10120), 1); }},
    };
    for (const auto& way : ways) {
        run([&](Cwm_MolekylkalkulatorDlg& d) {
            way.act(d);
            EXPECT_EQ(d.itemText(10000), "H2SO4") << way.how;
            EXPECT_EQ(d.itemText(10001), "Formelmasse = 98.0795g/mol") << way.how;
            EXPECT_EQ(d.itemText(10114), compositionOf("H2SO4")) << way.how;
            EXPECT_EQ(plat::currentCursor(), plat::CursorShape::Arrow);
        });
        EXPECT_EQ(std::string(g_errText), code99Text()) << way.how;
    }
}

TEST_F(MolekylkalkulatorTest, BlanksAndControlCharactersAreDroppedAndOnly78CharactersRead) {
    const std::string blanks76(76, ' ');
    const struct {
        std::string typed;
        std::string result;
    } cases[] = {
        {"H2 SO4", "Formelmasse = 98.0795g/mol"},
        {"H2\tSO4", "Formelmasse = 98.0795g/mol"},
        {" H 2 S O 4 ", "Formelmasse = 98.0795g/mol"},
        // The 79th character is not read.
        {"H2" + blanks76 + "O", "Formelmasse = 2.01588g/mol"},
        {std::string(78, 'H'), "Feil 6 :Kapasitetsfeil: For mange tegn i formel (dcalk.func.) !"},
        {"", "Feil 7 :Manglende formel/grunnstoff !"},
        {"h2o", "Feil 1 :Feilplasserte eller ulovlige symboler/tegn i formel  !"},
    };
    for (const auto& c : cases) {
        run([&](Cwm_MolekylkalkulatorDlg& d) {
            d.setItemText(10000, "H2O");
            d.button(100)->simulatePress();
            ASSERT_NE(d.itemText(10114), "");
            d.setItemText(10000, c.typed.c_str());
            d.button(100)->simulatePress();
            EXPECT_EQ(d.itemText(10001), c.result) << c.typed;
            const bool failed = c.result.rfind("Feil", 0) == 0;
            EXPECT_EQ(d.itemText(10114).empty(), failed) << c.typed;
            EXPECT_EQ(d.itemText(10000), c.typed); // the field keeps the text as typed
        });
        EXPECT_EQ(std::string(g_errText), code99Text());
        EXPECT_TRUE(boxes.empty());
    }
}

TEST_F(MolekylkalkulatorTest, ListShowsTheNamesOfTheLanguagesFile) {
    const struct {
        const char* what;
        int language;
        const char* path;
        std::string file; // empty: no file
        std::vector<std::string> names;
        int selection;
    } cases[] = {
        {"Norwegian",
         47,
         kNorwegianList,
         formulaList({{"Vann", "H2O"}, {"Svovelsyre", "H2SO4"}}),
         {"Vann", "Svovelsyre"},
         0},
        {"English", 44, kEnglishList, formulaList({{"Water", "H2O"}}), {"Water"}, 0},
        {"an unknown language reads the Norwegian list, as its labels are Norwegian",
         45,
         kNorwegianList,
         formulaList({{"Vann", "H2O"}}),
         {"Vann"},
         0},
        {"closing line only", 47, kNorwegianList, "\\\r\n", {}, -1},
        {"no file", 47, nullptr, "", {}, -1},
        {"LF line ends and Norwegian letters",
         47,
         kNorwegianList,
         "\\\n\nS\xF8lvnitrat\n\n\n\nAgNO3\n\n\n\n\\\n",
         {"S\xF8lvnitrat"},
         0},
    };
    for (const auto& c : cases) {
        g_language = c.language;
        if (c.path) dir.write(c.path, c.file);
        g_listChanged = 1;
        run([&](Cwm_MolekylkalkulatorDlg& d) {
            EXPECT_EQ(listEntries(d.listBox(10120)), c.names) << c.what;
            EXPECT_EQ(d.listBox(10120)->curSel(), c.selection < 0 ? plat::LbErr : c.selection) << c.what;
            EXPECT_EQ(d.itemText(10000), ""); // the program's selection fills nothing
            EXPECT_EQ(g_listChanged, 0);      // the first load lowers the flag
        });
        base::removeFile("dats\\datfiles\\atomdata\\nomolclc.dat");
        base::removeFile("dats\\datfiles\\atomdata\\enmolclc.dat");
    }
}

TEST_F(MolekylkalkulatorTest, ChoosingANamePutsTheFirstRecordsFormulaIntoTheField) {
    dir.write(kNorwegianList,
              formulaList({{"Vann", "H2O"}, {"Salt", "NaCl"}, {"Vann", "D2O"}, {"vann", "H2O2"}}));
    run([](Cwm_MolekylkalkulatorDlg& d) {
        plat::ListBoxCtl* list = d.listBox(10120);
        const struct {
            int index;
            const char* formula;
        } picks[] = {{1, "NaCl"}, {2, "H2O"}, {0, "H2O"}, {3, "H2O2"}};
        for (const auto& p : picks) {
            plat::testing::clickItem(list, p.index);
            EXPECT_EQ(d.itemText(10000), p.formula) << p.index;
            EXPECT_EQ(d.itemText(10001), ""); // no calculation
        }
        // A name whose record was removed from the file meanwhile leaves the field alone.
        d.setItemText(10000, "CO2");
        base::removeFile("dats\\datfiles\\atomdata\\nomolclc.dat");
        plat::testing::clickItem(list, 1);
        EXPECT_EQ(d.itemText(10000), "CO2");
    });
}

TEST_F(MolekylkalkulatorTest, ReloadsItsListAfterTheListEditorChangedIt) {
    dir.write(kNorwegianList, formulaList({{"Vann", "H2O"}, {"Salt", "NaCl"}}));
    run(
        [](Cwm_MolekylkalkulatorDlg& d) {
            plat::ListBoxCtl* list = d.listBox(10120);
            plat::testing::clickItem(list, 1);
            d.button(10312)->simulatePress(); // the editor adds a name after "Salt" and closes
            EXPECT_EQ(listEntries(list), (std::vector<std::string>{"Vann", "Salt", "Ammoniakk"}));
            EXPECT_EQ(list->curSel(), 0);
            EXPECT_EQ(g_listChanged, 0);
            EXPECT_EQ(plat::activeWindow(), &d);
            plat::testing::clickItem(list, 2);
            EXPECT_EQ(d.itemText(10000), "NH3");
        },
        [](plat::Dialog& editor) {
            editor.listBox(10120)->setCurSel(1);
            editor.setItemText(10167, "Ammoniakk");
            editor.setItemText(10165, "NH3");
            editor.button(10174)->simulatePress();
        });
    EXPECT_EQ(dir.read(kNorwegianList),
              formulaList({{"Vann", "H2O"}, {"Salt", "NaCl"}, {"Ammoniakk", "NH3"}}));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MolekylkalkulatorTest, ReloadsOnlyWhileTheFlagIsRaised) {
    dir.write(kNorwegianList, formulaList({{"Vann", "H2O"}}));
    // The file changes behind the calculator's back; only a raised flag makes it read again,
    // on activation and deactivation alike.
    const struct {
        int flag;
        std::vector<std::string> after;
    } cases[] = {{0, {"Vann"}}, {1, {"Salt"}}};
    for (const auto& c : cases) {
        dir.write(kNorwegianList, formulaList({{"Vann", "H2O"}}));
        run(
            [&](Cwm_MolekylkalkulatorDlg& d) {
                d.button(10312)->simulatePress();
                EXPECT_EQ(listEntries(d.listBox(10120)), c.after) << c.flag;
                EXPECT_EQ(g_listChanged, 0);
            },
            [&](plat::Dialog&) {
                dir.write(kNorwegianList, formulaList({{"Salt", "NaCl"}}));
                g_listChanged = c.flag;
            });
    }
}

TEST_F(MolekylkalkulatorTest, EnglishTextsWithLanguage44) {
    g_language = 44;
    run([](Cwm_MolekylkalkulatorDlg& d) {
        testsupport::expectTexts(d, "MOLECULAR CALCULATOR",
                                 {
                                     {2, "Close"},
                                     {110, "Examples:"},
                                     {102, "Formula"},
                                     {100, "Calculate"},
                                     {103, "Calculated values"},
                                     {101, "Atom" + std::string(7, ' ') + "Mol" + std::string(32, ' ') +
                                               "Mass(g)" + std::string(20, ' ') + "Mass(%)"},
                                     {10312, "Name and formula"},
                                 });
    });
    g_language = 47;
    run([](Cwm_MolekylkalkulatorDlg& d) {
        EXPECT_EQ(d.text(), "MOLEKYLKALKULATOR");
        EXPECT_EQ(d.itemText(101), "Atom" + std::string(9, ' ') + "Mol" + std::string(26, ' ') + "Masse (g)" +
                                       std::string(20, ' ') + "Masseprosent");
        EXPECT_EQ(d.itemText(10312), "Navn og formler");
        EXPECT_EQ(d.itemText(100), "Beregn");
        EXPECT_EQ(d.defaultId(), 100);
        EXPECT_FALSE(d.button(1)->isVisible());
    });
}

} // namespace
