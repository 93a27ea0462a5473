// The solubility data editor through its window: the four list edits with the file after each,
// a file without records or without a file, the refusals with their boxes, the stored texts of
// a record, Enter in a field, a rewrite that fails, loading and erasing the fields, and the
// texts of both languages.
#include "base/settings.h"
#include "engine/listfile.h"
#include "gui/listedit.h"
#include "platform/testing.h"
#include "solprod_file.h"
#include "solution/soludatamodel.h"
#include "solution/ui/soludata.h"
#include "support/dialog_qt.h"
#include "support/list_texts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace soludata;
using plat::testing::Key;
using testsupport::ControlTexts;
using testsupport::kAgCl;
using testsupport::kBaSO4;
using testsupport::kCaF2;
using testsupport::kGypsum;
using testsupport::kSolprodFile;
using testsupport::listEntries;
using testsupport::solprodFile;
using testsupport::SolprodRecord;

constexpr int kBefore = 10173, kAfter = 10174, kReplace = 10179, kDelete = 10144, kErase = 10176;

using Records = std::vector<SolprodRecord>;

// The record the tests store: typed with blanks in its numbers, stored without.
const SolprodRecord kAg2SO4{"Ag2SO4", "silver sulfate", "s\xF8lvsulfat", "", "2Ag+", "SO4-2", "1.2E-5", "25"};
const SolprodRecord kCoS{"CoS", "cobalt sulfide", "koboltsulfid", "", "Co+2", "S-2", "4E-21", "25"};
const Records kThree{kAgCl, kBaSO4, kCaF2};

// A number as a user may type it: with blanks before, inside and after it.
std::string withBlanks(const std::string& number) {
    return " " + number.substr(0, 1) + " " + number.substr(1) + " ";
}

std::vector<std::string> formulasOf(const Records& records) {
    std::vector<std::string> out;
    for (const SolprodRecord& r : records)
        out.push_back(r.formula);
    return out;
}

class SoludataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_language = 47;
        g_balMin = 1;
        g_balMid = 10;
        g_balMax = 20;
        g_listChanged = 0;
    }

    void run(const std::function<void(Cwm_SOLUPROClicked100Dlg&)>& drive) {
        h.run<Cwm_SOLUPROClicked100Dlg>(Run_SOLUDATA, drive);
    }

    // Types a record into the fields, as the user does.
    static void type(Cwm_SOLUPROClicked100Dlg& d, const SolprodRecord& r, const char* ksp = nullptr) {
        d.setItemText(kFormula, r.formula.c_str());
        d.setItemText(kEnglishName, r.english.c_str());
        d.setItemText(kNorwegianName, r.norwegian.c_str());
        d.setItemText(kExtra, r.extra.c_str());
        d.setItemText(kCation, r.cation.c_str());
        d.setItemText(kAnion, r.anion.c_str());
        d.setItemText(kKsp, ksp ? ksp : r.ksp.c_str());
        d.setItemText(kTemperature, r.temperature.c_str());
    }

    testsupport::DialogHarness h;
    testsupport::TempWorkDir& dir = h.dir;
    std::vector<std::string>& boxes = h.boxes;
    std::vector<std::string>& titles = h.titles;
};

TEST_F(SoludataTest, EditsRewriteTheFileAndKeepTheListInStep) {
    SolprodRecord fluorite = kCaF2;
    fluorite.english = "fluorite";
    const struct {
        const char* what;
        int button;
        int sel;
        SolprodRecord typed;
        Records after;
        int selAfter;
    } cases[] = {
        {"before the middle", kBefore, 1, kAg2SO4, {kAgCl, kAg2SO4, kBaSO4, kCaF2}, 1},
        {"after the middle", kAfter, 1, kAg2SO4, {kAgCl, kBaSO4, kAg2SO4, kCaF2}, 2},
        {"before the first", kBefore, 0, kAg2SO4, {kAg2SO4, kAgCl, kBaSO4, kCaF2}, 0},
        {"after the last, past the closing line", kAfter, 2, kAg2SO4, {kAgCl, kBaSO4, kCaF2, kAg2SO4}, 3},
        {"replace the middle", kReplace, 1, kAg2SO4, {kAgCl, kAg2SO4, kCaF2}, 1},
        {"replace keeping its own formula", kReplace, 2, fluorite, {kAgCl, kBaSO4, fluorite}, 2},
        {"delete the middle", kDelete, 1, kAg2SO4, {kAgCl, kCaF2}, 1},
        {"delete the last", kDelete, 2, kAg2SO4, {kAgCl, kBaSO4}, 1},
        {"delete the first", kDelete, 0, kAg2SO4, {kBaSO4, kCaF2}, 0},
    };
    for (const auto& c : cases) {
        dir.write(kSolprodFile, solprodFile(kThree));
        run([&](Cwm_SOLUPROClicked100Dlg& d) {
            plat::ListBoxCtl* list = d.listBox(kList);
            ASSERT_EQ(listEntries(list), formulasOf(kThree));
            EXPECT_EQ(list->curSel(), 0); // the first entry is selected as the editor opens
            list->setCurSel(c.sel);
            type(d, c.typed, withBlanks(c.typed.ksp).c_str());
            plat::testing::click(d.button(c.button));
            EXPECT_EQ(listEntries(list), formulasOf(c.after)) << c.what;
            EXPECT_EQ(list->curSel(), c.selAfter) << c.what;
            if (c.button != kDelete) {
                EXPECT_EQ(d.itemText(kKsp), c.typed.ksp) << c.what;
            }
        });
        EXPECT_EQ(dir.read(kSolprodFile), solprodFile(c.after)) << c.what;
        EXPECT_TRUE(testsupport::noTempFileLeft(dir));
        EXPECT_TRUE(boxes.empty()) << c.what;
        EXPECT_EQ(g_listChanged, 0) << c.what;
    }
}

// A file without records, one without its "\" line, or no file: a stored record makes the
// whole file "\", the record, "\". Deleting the only record leaves "\"; a delete without a
// selection or in an empty list writes nothing.
TEST_F(SoludataTest, AFileWithoutRecordsGetsAWholeFile) {
    const struct {
        const char* file; // null: no file
        int button;
    } cases[] = {{"\\\r\n", kBefore}, {"\\\r\n", kAfter}, {"\\\r\n", kReplace},
                 {"", kAfter},        {nullptr, kBefore}, {nullptr, kReplace}};
    for (const auto& c : cases) {
        if (c.file)
            dir.write(kSolprodFile, c.file);
        else
            base::removeFile("dats\\datfiles\\atomdata\\solprod.dat");
        dir.write("dats/datfiles/atomdata/other.dat", "");
        run([&](Cwm_SOLUPROClicked100Dlg& d) {
            plat::ListBoxCtl* list = d.listBox(kList);
            ASSERT_EQ(list->count(), 0);
            type(d, kAgCl);
            plat::testing::click(d.button(c.button));
            EXPECT_EQ(listEntries(list), std::vector<std::string>{"AgCl"});
            EXPECT_EQ(list->curSel(), 0);
        });
        EXPECT_EQ(dir.read(kSolprodFile), solprodFile({kAgCl})) << c.button;
        EXPECT_TRUE(boxes.empty());
    }

    dir.write(kSolprodFile, solprodFile({kAgCl}));
    run([](Cwm_SOLUPROClicked100Dlg& d) {
        plat::testing::click(d.button(kDelete));
        EXPECT_EQ(d.listBox(kList)->count(), 0);
    });
    EXPECT_EQ(dir.read(kSolprodFile), "\\\r\n");
    dir.write(kSolprodFile, solprodFile(kThree));
    run([](Cwm_SOLUPROClicked100Dlg& d) {
        d.listBox(kList)->setCurSel(-1); // nothing selected: nothing to delete
        plat::testing::click(d.button(kDelete));
        EXPECT_EQ(listEntries(d.listBox(kList)), formulasOf(kThree));
    });
    EXPECT_EQ(dir.read(kSolprodFile), solprodFile(kThree));
    const std::string odd = "\\\r\n\r\n"; // a "\" line and an empty line: no record to delete
    dir.write(kSolprodFile, odd);
    run([](Cwm_SOLUPROClicked100Dlg& d) { plat::testing::click(d.button(kDelete)); });
    EXPECT_EQ(dir.read(kSolprodFile), odd);
    EXPECT_TRUE(boxes.empty());
}

// A refused store shows its boxes (both when the dissociation and a number fail) and leaves
// the list, the file and the fields as they were.
TEST_F(SoludataTest, RefusedStoresShowTheirBoxesAndChangeNothing) {
    const Records file{kAgCl, kCoS, kCaF2};
    const std::string& dupNo = listfile::duplicationText(47, "formula", "en formel");
    const std::string& dupEn = listfile::duplicationText(44, "formula", "en formel");
    const struct {
        int language;
        int button;
        int sel;
        ControlTexts typed;
        std::vector<std::string> boxes;
    } cases[] = {
        {47, kAfter, 0, {{kFormula, "AgCl"}, {kCation, "Ag+"}, {kAnion, "Cl-"}}, {dupNo}},
        {44,
         kBefore,
         2,
         {{kFormula, "COS"}, {kCation, "CO+2"}, {kAnion, "S-2"}},
         {dupEn}}, // CoS in other case
        {47, kReplace, 0, {{kFormula, "CaF2"}, {kCation, "Ca+2"}, {kAnion, "2F-"}}, {dupNo}},
        {47, kBefore, -1, {}, {testsupport::kHighlightNorwegian}},
        {44, kReplace, -1, {}, {testsupport::kHighlightEnglish}},
        {47, kAfter, 0, {{kAnion, "I-"}}, {boxText(Box::BalanceError, 47)}},
        {44, kAfter, 0, {{kAnion, "Qq-"}}, {boxText(Box::FormulaError, 44)}},
        {47, kReplace, 0, {{kKsp, "abc"}}, {boxText(Box::IllegalNumber, 47)}},
        {44, kAfter, 0, {{kTemperature, "2 5C"}}, {boxText(Box::IllegalNumber, 44)}},
        {44,
         kBefore,
         0,
         {{kAnion, "I-"}, {kKsp, "1.8 E-10x"}},
         {boxText(Box::BalanceError, 44), boxText(Box::IllegalNumber, 44)}},
    };
    for (const auto& c : cases) {
        g_language = c.language;
        h.clearBoxes();
        dir.write(kSolprodFile, solprodFile(file));
        run([&](Cwm_SOLUPROClicked100Dlg& d) {
            d.listBox(kList)->setCurSel(c.sel);
            type(d, kAg2SO4, "1.2 E-5");
            d.setItemText(kFormula, "PbI2");
            d.setItemText(kCation, "Pb+2");
            d.setItemText(kAnion, "2I-");
            for (const auto& [id, text] : c.typed)
                d.setItemText(id, text.c_str());
            plat::testing::click(d.button(c.button));
            EXPECT_EQ(listEntries(d.listBox(kList)), formulasOf(file));
            EXPECT_EQ(d.listBox(kList)->curSel(), c.sel);
            for (const auto& [id, text] : c.typed)
                EXPECT_EQ(d.itemText(id), text);
            if (c.typed.empty()) {
                EXPECT_EQ(d.itemText(kKsp), "1.2 E-5");
            }
        });
        EXPECT_EQ(boxes, c.boxes) << c.button << " " << c.sel;
        EXPECT_EQ(titles, std::vector<std::string>(c.boxes.size(), "ATOLYN"));
        EXPECT_EQ(dir.read(kSolprodFile), solprodFile(file));
    }
}

// Another copy of the program stored a record after this window read its list. The list's
// checks run on the file as it is when the store writes: a formula the other copy stored is
// refused as a duplicate, and a list that was empty now needs a selection. Nothing is
// written, the list shows the file (the selected entry stays selected), the fields stay as
// typed.
TEST_F(SoludataTest, TheChecksSeeWhatAnotherCopyStored) {
    SolprodRecord other = kAg2SO4;
    other.ksp = "1.5E-5";
    const struct {
        int language;
        Records loaded;
        Records changed;
        int sel;
        int button;
        std::string box;
        int selAfter;
    } cases[] = {
        {47, kThree, {kAgCl, kBaSO4, kCaF2, other}, 1, kAfter, duplicationText(47), 1},
        {44, kThree, {kAgCl, other, kBaSO4, kCaF2}, 0, kReplace, duplicationText(44), 0},
        {47, {}, {other}, -1, kBefore, testsupport::kHighlightNorwegian, -1},
    };
    for (const auto& c : cases) {
        g_language = c.language;
        h.clearBoxes();
        dir.write(kSolprodFile, solprodFile(c.loaded));
        run([&](Cwm_SOLUPROClicked100Dlg& d) {
            plat::ListBoxCtl* list = d.listBox(kList);
            list->setCurSel(c.sel);
            type(d, kAg2SO4, "1.2 E-5");
            dir.write(kSolprodFile, solprodFile(c.changed));
            plat::testing::click(d.button(c.button));
            EXPECT_EQ(listEntries(list), formulasOf(c.changed));
            EXPECT_EQ(list->curSel(), c.selAfter);
            EXPECT_EQ(d.itemText(kKsp), "1.2 E-5");
        });
        EXPECT_EQ(boxes, std::vector<std::string>{c.box}) << c.language << " " << c.button;
        EXPECT_EQ(dir.read(kSolprodFile), solprodFile(c.changed));
        EXPECT_TRUE(testsupport::noTempFileLeft(dir));
    }
}

// A "\" that begins the formula becomes a blank in the field, the list and the file; at the
// start of another field it is a blank in the file only. Ksp and temperature are stored and
// shown without blanks; a formula over 35 characters is cut alike in the list and the file.
TEST_F(SoludataTest, StoredTextsAreWhatTheFileKeeps) {
    dir.write(kSolprodFile, solprodFile({kBaSO4}));
    const std::string longFormula = "CuSO4*5H2O" + std::string(30, ' ');
    run([&](Cwm_SOLUPROClicked100Dlg& d) {
        type(d, kAgCl, "1.8 E-10");
        d.setItemText(kFormula, "\\AgCl");
        d.setItemText(kEnglishName, "\\silver chloride");
        d.setItemText(kTemperature, " 2 5 ");
        plat::testing::click(d.button(kAfter));
        EXPECT_EQ(d.itemText(kFormula), " AgCl");
        EXPECT_EQ(d.itemText(kEnglishName), "\\silver chloride");
        EXPECT_EQ(d.itemText(kKsp), "1.8E-10");
        EXPECT_EQ(d.itemText(kTemperature), "25");

        type(d, {longFormula + "X", "copper sulfate", "kobbersulfat", "5H2O", "Cu+2", "SO4-2", "", ""});
        plat::testing::click(d.button(kAfter));
        EXPECT_EQ(listEntries(d.listBox(kList)),
                  (std::vector<std::string>{"BaSO4", " AgCl", longFormula.substr(0, 35)}));
    });
    SolprodRecord stored = kAgCl;
    stored.formula = " AgCl";
    stored.english = " silver chloride";
    EXPECT_EQ(dir.read(kSolprodFile), solprodFile({kBaSO4,
                                                   stored,
                                                   {longFormula.substr(0, 35), "copper sulfate",
                                                    "kobbersulfat", "5H2O", "Cu+2", "SO4-2", "", ""}}));
    EXPECT_TRUE(boxes.empty());
}

// Enter in a field or the list presses the default button "Før" without giving it the focus,
// and the record goes in after the selected entry, in both languages; Enter or Space on a
// focused button presses that button.
TEST_F(SoludataTest, EnterInAFieldStoresAfterTheSelection) {
    const Records before{kAgCl, kAg2SO4, kBaSO4, kCaF2}, after{kAgCl, kBaSO4, kAg2SO4, kCaF2};
    const struct {
        int language;
        int focus;
        Key key;
        Records result;
    } cases[] = {
        {47, kFormula, Key::Enter, after},     {44, kFormula, Key::Enter, after},
        {47, kTemperature, Key::Enter, after}, {44, kList, Key::Enter, after},
        {47, kBefore, Key::Enter, before},     {44, kBefore, Key::Space, before},
        {47, kAfter, Key::Space, after},       {44, kAfter, Key::Enter, after},
    };
    for (const auto& c : cases) {
        g_language = c.language;
        dir.write(kSolprodFile, solprodFile(kThree));
        run([&](Cwm_SOLUPROClicked100Dlg& d) {
            EXPECT_EQ(d.defaultId(), kBefore);
            type(d, kAg2SO4);
            d.listBox(kList)->setCurSel(1);
            d.item(c.focus)->setFocus();
            plat::testing::key(d.item(c.focus), c.key);
            EXPECT_EQ(listEntries(d.listBox(kList)), formulasOf(c.result)) << c.focus;
            EXPECT_EQ(d.listBox(kList)->curSel(), formulasOf(c.result) == formulasOf(before) ? 1 : 2)
                << c.focus;
        });
        EXPECT_EQ(dir.read(kSolprodFile), solprodFile(c.result)) << c.focus;
        EXPECT_TRUE(boxes.empty());
    }
}

// A rewrite that fails at any step (the temporary file cannot be made, a write or the rename
// fails, the file cannot be read) keeps the file byte for byte, the list and the fields, and
// tells the user.
TEST_F(SoludataTest, FailedRewriteKeepsTheFileAndTellsTheUser) {
    using base::testing::FileFault;
    const struct {
        FileFault fault;
        int button;
        int language;
    } cases[] = {
        {FileFault::Open, kBefore, 47}, {FileFault::Write, kAfter, 44}, {FileFault::Rename, kReplace, 47},
        {FileFault::Read, kAfter, 44},  {FileFault::Open, kDelete, 47},
    };
    for (const auto& c : cases) {
        g_language = c.language;
        h.clearBoxes();
        const std::string original = solprodFile(kThree);
        dir.write(kSolprodFile, original);
        run([&](Cwm_SOLUPROClicked100Dlg& d) {
            type(d, kAg2SO4, "1.2 E-5");
            d.listBox(kList)->setCurSel(1);
            base::testing::injectFileFault(c.fault);
            plat::testing::click(d.button(c.button));
            base::testing::injectFileFault(FileFault::None);
            EXPECT_EQ(listEntries(d.listBox(kList)), formulasOf(kThree));
            EXPECT_EQ(d.listBox(kList)->curSel(), 1);
            EXPECT_EQ(d.itemText(kKsp), "1.2 E-5");
        });
        EXPECT_EQ(dir.read(kSolprodFile), original);
        EXPECT_TRUE(testsupport::noTempFileLeft(dir));
        EXPECT_EQ(boxes, std::vector<std::string>{listbox::rewriteFailedText(c.language)});
    }
}

TEST_F(SoludataTest, DoubleClickLoadsTheFirstRecordOfTheEntryAndEraseEmptiesTheFields) {
    SolprodRecord second = kAgCl;
    second.english = "second";
    second.ksp = "1E-6";
    dir.write(kSolprodFile, solprodFile({kAgCl, kGypsum, second}));
    run([](Cwm_SOLUPROClicked100Dlg& d) {
        plat::ListBoxCtl* list = d.listBox(kList);
        plat::testing::clickItem(list, 1);
        EXPECT_EQ(d.itemText(kFormula), ""); // a click alone loads nothing
        plat::testing::doubleClickItem(list, 1);
        const ControlTexts gypsum{{kFormula, "CaSO4*2H2O"},
                                  {kEnglishName, "calcium sulfate dihydrate"},
                                  {kNorwegianName, "kalsiumsulfat-dihydrat"},
                                  {kExtra, "2H2O"},
                                  {kCation, "Ca+2"},
                                  {kAnion, "SO4-2"},
                                  {kKsp, "2.4E-5"},
                                  {kTemperature, "25"}};
        for (const auto& [id, text] : gypsum)
            EXPECT_EQ(d.itemText(id), text) << id;
        plat::testing::doubleClickItem(list, 2);
        EXPECT_EQ(d.itemText(kEnglishName), "silver chloride");
        EXPECT_EQ(d.itemText(kKsp), "1.8E-10");

        d.setItemText(10168, "x");
        d.setItemText(10169, "y");
        plat::testing::click(d.button(kErase));
        for (int id : soludata::kFields)
            EXPECT_EQ(d.itemText(id), "") << id;
        EXPECT_EQ(d.itemText(10168), "");
        EXPECT_EQ(d.itemText(10169), "");
    });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SoludataTest, TextsFollowTheLanguage) {
    const std::vector<testsupport::LanguageTexts> cases = {
        {44,
         "SOLUBILITY PRODUCT - SOLUBILITY DATA",
         {{100, "Name:"},
          {101, "Trivial name etc.:"},
          {102, " Formula                                          Cation (+?)                      Anion "
                "(-?)     "
                "                crystal water etc."},
          {115, "Undissociated component"},
          {105, "Solubility product   K"},
          {110, "sp"},
          {106, "Temp."},
          {kBefore, "Before"},
          {kAfter, "After"},
          {kReplace, "Replace"},
          {kDelete, "Delete"},
          {kErase, "Erase text"},
          {2, "Close"},
          {109, "Equation of dissociation"},
          {112, "Edit list box"},
          {120, "Add formula"}}},
        {47,
         "L\xD8SELIGHETSPRODUKT - L\xD8SELIGHETSDATA",
         {{100, "Navn (Eng.) :"},
          {101, "Navn (No.) :"},
          {102, "  Formel                                           Kation (+?)                      Anion "
                "(-?)    "
                "                krystallvann etc."},
          {115, "Ikke-dissosiert komponent"},
          {105, "L\xF8selighetsprodukt K"},
          {110, "sp"},
          {106, "Temp."},
          {kBefore, "F\xF8r"},
          {kAfter, "Etter"},
          {kReplace, "Erstatte"},
          {kDelete, "Fjerne"},
          {kErase, "Fjerne tekstfeltinnhold"},
          {2, "Lukk"},
          {109, "Balansert dissosiasjonsligning"},
          {112, "Editere listeboks"},
          {120, "Legge til ny formel"}}},
    };
    h.expectLanguageTexts<Cwm_SOLUPROClicked100Dlg>(Run_SOLUDATA, cases, nullptr,
                                                    [&] { dir.write(kSolprodFile, solprodFile(kThree)); });
}

} // namespace
