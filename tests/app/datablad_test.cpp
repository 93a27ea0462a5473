// The safety data sheet and the phrase lists, opened from the database window over a small
// database: the hand-over of the long text through the modes, storing and showing again, the
// pack questions, the template buttons, the keys of the section edits, the symbol lists, and
// in the phrase lists the choice of list, joining, handing over, removing and inserting with
// the list file rewritten.
#include "database/db_support.h"

#include "base/files.h"
#include "base/settings.h"
#include "database/datasheet.h"
#include "database/dbrecord.h"
#include "database/dbshared.h"
#include "database/ui/datablad.h"
#include "database/ui/kjemikaliedatabase.h"
#include "database/ui/plakat.h"
#include "platform/testing.h"
#include "support/dialog_qt.h"
#include "support/locks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Db = Cwm_KjemikaliedatabaseDlg;
using plat::testing::chooseItem;
using plat::testing::clickItem;

constexpr const char* kFastEdit = "dats/datfiles/fastedit/";
constexpr const char* kSheet = "Til lege|||Helse|||||||";
const std::string kLongHealthItem = "C-" + std::string(60, 'e');

// Section edits by section number.
constexpr int kSection0 = 10060, kSection1 = 10061, kSection3 = 10064, kSection5 = 10065, kSection7 = 10067,
              kSection9 = 10074;
constexpr int kHealth = 10183, kFire = 10184, kEnvironment = 10253;

class DataSheetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_language = 47;
        g_dbDeleteWarning = 0;
        g_dbSaveAfter = 1;
        g_dbAutoMass = 1;
        g_phraseCategory = 1;
        dbforgetfiles();
        dir.write("dats/opendats.dat", testsupport::crlf({"* database", "dats\\datfiles\\kjemdb\\kjem???.dat",
                                                          "dats\\datfiles\\kjemdb\\avslutt.dat", "* end"}));
        dir.write(std::string(dbtest::kFolder) + "avslutt.dat", "");
        dir.write(dbFile,
                  dbtest::fileBytes(
                      {dbtest::recordBytes({{3, "ETANOL"}, {8, "C2H5OH"}, {170, "Xn"}, {171, "F"}}, kSheet),
                       dbtest::recordBytes({{3, "VANN"}, {8, "H2O"}})}));
        write("fsyhelse.dat", {"Ingen", "T+-Meget giftig", "Xn-Helseskadelig", kLongHealthItem});
        write("fsybrann.dat", {"Ingen", "F+-Ekstremt brannfarlig", "F-Meget brannfarlig"});
        write("fsymiljo.dat", {"Ingen", "N+-Test"});
        write("rsetn.dat", {"H225 Meget brannfarlig. ", "H301 Giftig. ", "H319 Irriterer. "});
        write("fhjelp.dat", {"Skyll med vann. ", "Frisk luft. "});
        write("lagring.dat", {});
        plat::testing::setMessageBoxResponder([this](const plat::testing::MessageBoxCall& box) {
            h.boxes.push_back(box.text);
            return answers.empty() ? plat::IdOk : next();
        });
    }
    void TearDown() override { dbforgetfiles(); }

    void write(const std::string& name, const std::vector<std::string>& lines) {
        dir.write(kFastEdit + name, testsupport::crlfLines(lines));
    }
    std::string read(const std::string& name) const { return dir.read(kFastEdit + name); }
    int next() {
        const int a = answers.front();
        answers.erase(answers.begin());
        return a;
    }

    // Runs the database window; `drive` gets it with its data sheet opened.
    void withSheet(const std::function<void(Db&, Cwm_DatabladDlg&)>& drive) {
        h.run<Db>(Run_KJEMIKALIEDATABASE, [&](Db& d) {
            EXPECT_EQ(g_dataSheetMode, 0);
            d.button(10058)->simulatePress();
            ASSERT_NE(g_dataSheetWnd, nullptr);
            drive(d, *g_dataSheetWnd);
        });
    }
    // Opens the phrase lists from the data sheet.
    static Cwm_PLAKATDlg& quickEdit(Cwm_DatabladDlg& s) {
        s.button(10088)->simulatePress();
        EXPECT_NE(g_phraseWnd, nullptr);
        return *g_phraseWnd;
    }

    // Field k of record r of the database file, as the file holds it.
    std::string stored(int record, int field) const {
        const std::string bytes = dir.read(dbFile);
        std::size_t pos = 0;
        for (int line = 1; line < (record - 1) * 200 + field; ++line)
            pos = bytes.find("\r\n", pos) + 2;
        return bytes.substr(pos, bytes.find("\r\n", pos) - pos);
    }
    static std::string comboText(plat::TemplateWindow& w, int id) {
        std::string text;
        const int sel = w.comboBox(id)->curSel();
        if (sel >= 0) w.comboBox(id)->getLBText(sel, text);
        return text;
    }

    testsupport::DialogHarness h;
    testsupport::TempWorkDir& dir = h.dir;
    const std::string dbFile = std::string(dbtest::kFolder) + "kjem047.dat";
    std::vector<int> answers;
};

TEST_F(DataSheetTest, ModesAcrossOpeningShowingActivatingAndClosing) {
    Cwm_DatabladDlg* sheet = nullptr;
    withSheet([&](Db& d, Cwm_DatabladDlg& s) {
        sheet = &s;
        EXPECT_EQ(s.text(), "RISIKO/SIKKERHET");
        EXPECT_EQ(s.owner(), &d);
        EXPECT_EQ(plat::activeWindow(), &s);
        EXPECT_EQ(g_dataSheetMode, 1);
        EXPECT_EQ(s.itemText(kSection0), "Til lege");
        EXPECT_EQ(s.itemText(kSection3), "Helse");
        EXPECT_EQ(comboText(s, kHealth), "Xn-Helseskadelig");
        EXPECT_EQ(comboText(s, kFire), "F-Meget brannfarlig");
        EXPECT_EQ(comboText(s, kEnvironment), "Ingen");

        // Typed text goes into the long text when the user goes back to the database window.
        s.setItemText(kSection5, "Skyll med vann");
        d.item(10017)->setFocus();
        EXPECT_EQ(plat::activeWindow(), &d);
        EXPECT_EQ(std::string(g_dbLongText), "Til lege|||Helse||Skyll med vann|||||");
        EXPECT_EQ(g_dataSheetMode, 1);
        EXPECT_EQ(g_dataSheetPackStatus, 0);

        // The next record, the edit dropped when asked: the sheet unpacks its (empty) text
        // once and comes forward.
        answers = {plat::IdNo};
        d.button(10076)->simulatePress();
        EXPECT_EQ(d.itemText(10017), "VANN");
        EXPECT_EQ(s.itemText(kSection0), "");
        EXPECT_EQ(s.itemText(kSection5), "");
        EXPECT_EQ(comboText(s, kHealth), "Ingen");
        EXPECT_EQ(g_dataSheetMode, 1);
        EXPECT_EQ(plat::activeWindow(), &s);

        // Opening again shows the same window, which packs as it is activated.
        d.item(10017)->setFocus();
        s.setItemText(kSection1, "R11");
        EXPECT_EQ(Run_DATABLAD(&d), &s);
        EXPECT_EQ(plat::activeWindow(), &s);
        EXPECT_EQ(std::string(g_dbLongText), "|R11|||||||||");
    });
    EXPECT_NE(sheet, nullptr);
    EXPECT_EQ(g_dataSheetWnd, nullptr); // closed with the database window
    EXPECT_EQ(g_dataSheetMode, 0);
    EXPECT_EQ(h.boxes, std::vector<std::string>{dbform::kUnsavedQuestion});
}

TEST_F(DataSheetTest, EditsAndSymbolsSurviveAStoreAndAReshow) {
    withSheet([&](Db& d, Cwm_DatabladDlg& s) {
        s.setItemText(kSection7, "Brannskap\r\nKj\xF8lig");
        chooseItem(s.comboBox(kHealth), 1);
        EXPECT_EQ(std::string(g_hazardSymbols[0]), "Tx");
        // Stored while the sheet is still the active window: the store packs it itself.
        ASSERT_EQ(plat::activeWindow(), &s);
        d.OnOverwrite();
        EXPECT_EQ(stored(1, 199), "Til lege|||Helse||||Brannskap\x07Kj\xF8lig|||");
        EXPECT_EQ(stored(1, 170), "Tx");
        EXPECT_EQ(stored(1, 171), "F");
        EXPECT_EQ(stored(2, 3), "VANN");

        d.button(10076)->simulatePress();
        EXPECT_EQ(s.itemText(kSection7), "");
        d.button(170)->simulatePress(); // back to the first record
        EXPECT_EQ(d.itemText(10017), "ETANOL");
        EXPECT_EQ(s.itemText(kSection7), "Brannskap\r\nKj\xF8lig");
        EXPECT_EQ(comboText(s, kHealth), "T+-Meget giftig");
    });
    EXPECT_TRUE(h.boxes.empty());
}

TEST_F(DataSheetTest, PackStatusesAskBeforeStoring) {
    const std::string overflow(3995, 'x');
    const struct Case {
        const char* what;
        int section;
        std::string typed;
        int answer;
        const char* question;
        std::string storedText; // empty: nothing stored
    } cases[] = {
        {"a bar", kSection1, "R11|R36", plat::IdYes, dbform::kPackQuestions[0],
         "Til lege|R11#R36||Helse|||||||"},
        {"a bar, not stored", kSection1, "R11|R36", plat::IdNo, dbform::kPackQuestions[0], ""},
        {"overflow", kSection9, overflow, plat::IdNo, dbform::kPackQuestions[1], ""},
        {"overflow stored", kSection9, overflow, plat::IdYes, dbform::kPackQuestions[1],
         "Til lege|||Helse|||||||"},
        {"overflow and a bar", kSection9, "|" + overflow, plat::IdNo, dbform::kPackQuestions[2], ""},
    };
    for (const Case& c : cases) {
        SetUp();
        h.clearBoxes();
        const std::string before = dir.read(dbFile);
        answers = {c.answer};
        withSheet([&](Db& d, Cwm_DatabladDlg& s) {
            s.setItemText(c.section, c.typed.c_str());
            d.item(10017)->setFocus();                           // leaving the sheet packs it
            EXPECT_EQ(s.itemText(c.section), c.typed) << c.what; // the window keeps the text
            d.button(10050)->simulatePress();
            if (c.storedText.empty()) {
                EXPECT_EQ(dir.read(dbFile), before) << c.what;
                EXPECT_EQ(s.itemText(c.section), c.typed) << c.what;
            } else {
                EXPECT_EQ(stored(1, 199), c.storedText) << c.what;
                EXPECT_EQ(g_dataSheetPackStatus, 0) << c.what;
            }
        });
        EXPECT_EQ(h.boxes, std::vector<std::string>{c.question}) << c.what;
    }
}

TEST_F(DataSheetTest, TemplateButtonsPackAtOnce) {
    withSheet([&](Db&, Cwm_DatabladDlg& s) {
        s.button(10071)->simulatePress();
        const datasheet::Sections& t = datasheet::templateTexts();
        for (int k = 0; k < datasheet::kSections; ++k)
            EXPECT_EQ(s.itemText(kDataSheetEdits[k]), t[k]) << k;
        EXPECT_EQ(std::string(g_dbLongText), datasheet::pack(t).text);
        s.button(10072)->simulatePress();
        for (int k = 0; k < datasheet::kSections; ++k)
            EXPECT_EQ(s.itemText(kDataSheetEdits[k]), "") << k;
        EXPECT_EQ(std::string(g_dbLongText), "||||||||||");
        EXPECT_EQ(g_dataSheetMode, 1);
    });
}

TEST_F(DataSheetTest, EnterDoesNothingAndCtrlEnterBreaksTheLine) {
    withSheet([&](Db&, Cwm_DatabladDlg& s) {
        plat::EditCtl* edit = s.edit(kSection9);
        s.setItemText(kSection9, "");
        plat::testing::type(edit, "abc");
        plat::testing::key(edit, plat::testing::Key::Enter);
        EXPECT_EQ(s.itemText(kSection9), "abc");
        EXPECT_TRUE(s.isWindow());
        plat::testing::key(edit, plat::testing::Key::Enter, plat::testing::ModCtrl);
        plat::testing::type(edit, "d");
        EXPECT_EQ(s.itemText(kSection9), "abc\r\nd");
    });
}

TEST_F(DataSheetTest, SymbolCodesAndTheSelectionOnActivation) {
    const struct Case {
        int list, item;
        const char* symbol; // stored in g_hazardSymbols
        std::string shown;  // the list's selection after the next activation
    } cases[] = {
        {0, 1, "Tx", "T+-Meget giftig"},
        {0, 0, "", "Ingen"},
        {0, 3, "C", kLongHealthItem.substr(0, 51)},
        {1, 1, "Fx", "F+-Ekstremt brannfarlig"},
        {2, 1, "N+", ""}, // stored with "+", looked for with "x": no selection
    };
    withSheet([&](Db& d, Cwm_DatabladDlg& s) {
        for (const Case& c : cases) {
            const int id = kDataSheetSymbolLists[c.list];
            chooseItem(s.comboBox(id), c.item);
            EXPECT_EQ(std::string(g_hazardSymbols[c.list]), c.symbol) << c.symbol;
            d.item(10017)->setFocus();
            s.setFocus();
            EXPECT_EQ(comboText(s, id), c.shown) << c.symbol;
        }
    });
}

TEST_F(DataSheetTest, MissingSymbolListsAreEmptyAndLukkPacksAndCloses) {
    base::removeFile("dats\\datfiles\\fastedit\\fsymiljo.dat");
    withSheet([&](Db& d, Cwm_DatabladDlg& s) {
        EXPECT_EQ(s.comboBox(kEnvironment)->count(), 0);
        EXPECT_EQ(s.comboBox(kHealth)->count(), 4);
        s.setItemText(kSection5, "Ro");
        s.button(2)->simulatePress();
        plat::testing::pump();
        EXPECT_EQ(g_dataSheetWnd, nullptr);
        EXPECT_EQ(g_dataSheetMode, 0);
        EXPECT_EQ(plat::activeWindow(), &d);
        EXPECT_EQ(std::string(g_dbLongText), "Til lege|||Helse||Ro|||||");
    });
    EXPECT_TRUE(h.boxes.empty());
}

// ---------------------------------------------------------------------------------------------
// The phrase lists

TEST_F(DataSheetTest, PhraseListsOpenOnTheRiskPhrasesForSettingsOutsideTheLists) {
    const struct {
        int setting, category, radio;
        std::vector<std::string> phrases;
    } cases[] = {
        {0, 1, 10092, {"H225 Meget brannfarlig. ", "H301 Giftig. ", "H319 Irriterer. "}},
        {9, 1, 10092, {"H225 Meget brannfarlig. ", "H301 Giftig. ", "H319 Irriterer. "}},
        {5, 5, 10099, {"Skyll med vann. ", "Frisk luft. "}},
        {2, 2, 10093, {}}, // no file: an empty list, nothing said
    };
    for (const auto& c : cases) {
        g_phraseCategory = c.setting;
        withSheet([&](Db&, Cwm_DatabladDlg& s) {
            Cwm_PLAKATDlg& p = quickEdit(s);
            EXPECT_EQ(p.text(), "HURTIGREDIGERING");
            EXPECT_EQ(p.owner(), &s);
            EXPECT_EQ(g_phraseCategory, c.category);
            EXPECT_EQ(p.button(c.radio)->check(), plat::BstChecked);
            EXPECT_FALSE(p.item(10094)->isVisible());
            EXPECT_EQ(testsupport::listEntries(p.listBox(10091)), c.phrases);
        });
        EXPECT_EQ(g_phraseWnd, nullptr) << c.setting; // closed with the data sheet
    }
    EXPECT_TRUE(h.boxes.empty());
}

TEST_F(DataSheetTest, PhrasesJoinInListOrderAndGoToTheirSection) {
    withSheet([&](Db&, Cwm_DatabladDlg& s) {
        s.setItemText(kSection5, "Ro. ");
        Cwm_PLAKATDlg& p = quickEdit(s);
        p.button(10099)->simulatePress(); // first aid
        EXPECT_EQ(g_phraseCategory, 5);
        clickItem(p.listBox(10091), 1);
        clickItem(p.listBox(10091), 0);
        EXPECT_EQ(p.itemText(10090), "Skyll med vann. Frisk luft. ");
        p.button(10098)->simulatePress();
        EXPECT_EQ(s.itemText(kSection5), "Ro. Skyll med vann. Frisk luft. ");
        EXPECT_EQ(g_phraseTransfer, 0);
        EXPECT_EQ(plat::activeWindow(), &s);
        // The list and its selection stay for the next hand-over.
        EXPECT_EQ(p.listBox(10091)->selCount(), 2);
        // Another list: the text field starts empty.
        p.button(10092)->simulatePress();
        EXPECT_EQ(g_phraseCategory, 1);
        EXPECT_EQ(p.itemText(10090), "");
        EXPECT_EQ(p.listBox(10091)->count(), 3);
    });
    EXPECT_TRUE(h.boxes.empty());
}

TEST_F(DataSheetTest, TextsThatDoNotFitAreRefusedWithABox) {
    const struct Case {
        const char* what;
        std::string section5;  // text of the first-aid section
        std::string otherText; // text of section 9
        bool handedOver;
    } cases[] = {
        {"fits", "", "", true},
        // The long text as a whole: 3800 + 251 reaches 3990.
        {"the data sheet is full", "", std::string(3800, 'y'), false},
        // The section alone: the section's text was left out of the long text, so only the
        // section's own room stops it.
        {"the section is full", std::string(3985, 'z'), "", false},
    };
    for (const Case& c : cases) {
        SetUp();
        write("fhjelp.dat", {std::string(250, 'a') + " ", "kort "});
        g_phraseCategory = 5;
        h.clearBoxes();
        withSheet([&](Db& d, Cwm_DatabladDlg& s) {
            s.setItemText(kSection5, c.section5.c_str());
            s.setItemText(kSection9, c.otherText.c_str());
            Cwm_PLAKATDlg& p = quickEdit(s);
            clickItem(p.listBox(10091), 0);
            p.button(10098)->simulatePress();
            const std::string expected = c.handedOver ? c.section5 + std::string(250, 'a') + " " : c.section5;
            EXPECT_EQ(s.itemText(kSection5), expected) << c.what;
            EXPECT_EQ(g_phraseTransfer, 0) << c.what;
            EXPECT_EQ(testsupport::listEntries(p.listBox(10091)).size(), 2u) << c.what;
            EXPECT_EQ(p.listBox(10091)->selCount(), 1) << c.what;
            (void)d;
        });
        EXPECT_EQ(h.boxes,
                  c.handedOver ? std::vector<std::string>{} : std::vector<std::string>{kPhraseTooLong})
            << c.what;
    }
}

TEST_F(DataSheetTest, JoinedPhrasesBeyondTheLimitAreToldAndLeftOut) {
    write("fhjelp.dat", std::vector<std::string>(17, std::string(240, 'q') + " "));
    g_phraseCategory = 5;
    withSheet([&](Db&, Cwm_DatabladDlg& s) {
        Cwm_PLAKATDlg& p = quickEdit(s);
        p.listBox(10091)->setSel(true, -1);
        p.sendCommand(10091, plat::LbnSelChange);
        EXPECT_EQ(p.itemText(10090).size(), 16u * 241u); // 17 x 241 would reach 3998
    });
    EXPECT_EQ(h.boxes, std::vector<std::string>{kPhraseJoinOverflow});
}

TEST_F(DataSheetTest, RemovingAndInsertingRewriteTheListFile) {
    const std::string risk =
        testsupport::crlf({"H225 Meget brannfarlig. ", "H301 Giftig. ", "H319 Irriterer. "});
    withSheet([&](Db&, Cwm_DatabladDlg& s) {
        Cwm_PLAKATDlg& p = quickEdit(s);
        plat::ListBoxCtl* list = p.listBox(10091);

        // Nothing selected: the file is written unchanged and the text field emptied.
        write("rsetn.dat", {"H225 Meget brannfarlig. ", "H301 Giftig. ", "H319 Irriterer. "});
        p.setItemText(10090, "gammel tekst");
        p.button(10145)->simulatePress();
        EXPECT_EQ(read("rsetn.dat"), risk);
        EXPECT_EQ(p.itemText(10090), "");

        // Inserting needs exactly one selected phrase in a list that has phrases.
        p.setItemText(10147, "H400 Meget giftig. ");
        p.button(10146)->simulatePress();
        clickItem(list, 0);
        clickItem(list, 2);
        p.button(10149)->simulatePress();
        EXPECT_EQ(h.boxes, (std::vector<std::string>{kPhraseNeedsSelection, kPhraseNeedsSelection}));
        EXPECT_EQ(read("rsetn.dat"), risk);

        // One selected: after it, then before it.
        list->setSel(false, -1);
        clickItem(list, 1);
        EXPECT_EQ(list->selCount(), 1);
        p.button(10149)->simulatePress();
        EXPECT_EQ(list->selCount(), 0);
        clickItem(list, 0);
        p.setItemText(10147, "H200 Ny. ");
        p.button(10146)->simulatePress();
        const std::vector<std::string> after = {"H200 Ny. ", "H225 Meget brannfarlig. ", "H301 Giftig. ",
                                                "H400 Meget giftig. ", "H319 Irriterer. "};
        EXPECT_EQ(testsupport::listEntries(list), after);
        EXPECT_EQ(read("rsetn.dat"), testsupport::crlfLines(after));

        // Removing the selected ones.
        clickItem(list, 1);
        clickItem(list, 3);
        p.button(10145)->simulatePress();
        const std::vector<std::string> left = {"H200 Ny. ", "H301 Giftig. ", "H319 Irriterer. "};
        EXPECT_EQ(testsupport::listEntries(list), left);
        EXPECT_EQ(read("rsetn.dat"), testsupport::crlfLines(left));

        // An empty list takes a phrase without a selection.
        p.button(10095)->simulatePress(); // storage: an empty file
        EXPECT_EQ(list->count(), 0);
        p.setItemText(10147, "Oppbevares tett lukket. ");
        p.button(10149)->simulatePress();
        EXPECT_EQ(testsupport::listEntries(list), std::vector<std::string>{"Oppbevares tett lukket. "});
        EXPECT_EQ(read("lagring.dat"), "Oppbevares tett lukket. \r\n");
    });
    EXPECT_EQ(h.boxes.size(), 2u);
}

// Another copy of the program stored a phrase in a list that was empty when this window read
// it: inserting now needs a selected phrase, as the file holds phrases. Nothing is written,
// the list shows the file, and a phrase chosen there takes the new one after it.
TEST_F(DataSheetTest, AnEmptyListThatAnotherCopyFilledNeedsASelection) {
    withSheet([&](Db&, Cwm_DatabladDlg& s) {
        Cwm_PLAKATDlg& p = quickEdit(s);
        plat::ListBoxCtl* list = p.listBox(10091);
        p.button(10095)->simulatePress(); // storage: an empty file
        ASSERT_EQ(list->count(), 0);
        write("lagring.dat", {"Oppbevares kj\xF8lig. "});
        p.setItemText(10147, "Oppbevares tett lukket. ");
        p.button(10149)->simulatePress();
        EXPECT_EQ(h.boxes, std::vector<std::string>{kPhraseNeedsSelection});
        EXPECT_EQ(read("lagring.dat"), "Oppbevares kj\xF8lig. \r\n");
        EXPECT_EQ(testsupport::listEntries(list), std::vector<std::string>{"Oppbevares kj\xF8lig. "});

        clickItem(list, 0);
        p.button(10149)->simulatePress();
        const std::vector<std::string> both = {"Oppbevares kj\xF8lig. ", "Oppbevares tett lukket. "};
        EXPECT_EQ(testsupport::listEntries(list), both);
        EXPECT_EQ(read("lagring.dat"), testsupport::crlfLines(both));
    });
    EXPECT_EQ(h.boxes.size(), 1u);
}

TEST_F(DataSheetTest, AFailedRewriteKeepsThePhraseFileAndTheList) {
    const std::string risk = read("rsetn.dat");
    withSheet([&](Db&, Cwm_DatabladDlg& s) {
        Cwm_PLAKATDlg& p = quickEdit(s);
        plat::ListBoxCtl* list = p.listBox(10091);
        const std::vector<std::string> entries = testsupport::listEntries(list);
        clickItem(list, 1);
        base::testing::injectFileFault(base::testing::FileFault::Write);
        p.button(10145)->simulatePress();
        p.setItemText(10147, "Ny. ");
        base::testing::injectFileFault(base::testing::FileFault::Rename);
        p.button(10146)->simulatePress();
        EXPECT_EQ(testsupport::listEntries(list), entries);
        EXPECT_EQ(p.list().phrases(), entries);
        EXPECT_EQ(list->getSel(1), 1); // still selected: nothing happened
    });
    EXPECT_EQ(read("rsetn.dat"), risk);
    const std::string failed = "FILFEIL\n\nListefilen kunne ikke skrives.\nDen er uendret.";
    EXPECT_EQ(h.boxes, (std::vector<std::string>{failed, failed}));
}

// Another copy of the program keeps the phrase files' folder locked past the writer's wait:
// neither a removal nor an insert writes, and each box says that another copy is writing it.
TEST_F(DataSheetTest, AnEditThatAnotherCopysLockRefusesSaysSo) {
    const testsupport::LockWaitFor wait(100);
    const std::string risk = read("rsetn.dat");
    withSheet([&](Db&, Cwm_DatabladDlg& s) {
        Cwm_PLAKATDlg& p = quickEdit(s);
        clickItem(p.listBox(10091), 1);
        const testsupport::OtherProcessHolding other =
            testsupport::otherCopyHolding("dats\\datfiles\\fastedit\\rsetn.dat");
        ASSERT_TRUE(other.took());
        p.button(10145)->simulatePress();
        p.setItemText(10147, "Ny. ");
        p.button(10146)->simulatePress();
    });
    EXPECT_EQ(read("rsetn.dat"), risk);
    const std::string busy = "FILFEIL\n\nListefilen kunne ikke skrives.\nEn annen kopi av programmet skriver "
                             "den; pr\xF8v igjen om litt.\nDen er uendret.";
    EXPECT_EQ(h.boxes, (std::vector<std::string>{busy, busy}));
}

// A phrase file that could not be read when the list was opened is named in a box; removing
// from the empty list that shows then never empties the file.
TEST_F(DataSheetTest, AnUnreadablePhraseFileIsToldAndKept) {
    const std::string risk = read("rsetn.dat");
    withSheet([&](Db&, Cwm_DatabladDlg& s) {
        base::testing::injectFileFault(base::testing::FileFault::Read);
        Cwm_PLAKATDlg& p = quickEdit(s);
        EXPECT_EQ(p.listBox(10091)->count(), 0);
        p.button(10145)->simulatePress();
        EXPECT_EQ(read("rsetn.dat"), risk);
        // The file as it is now read.
        EXPECT_EQ(
            testsupport::listEntries(p.listBox(10091)),
            (std::vector<std::string>{"H225 Meget brannfarlig. ", "H301 Giftig. ", "H319 Irriterer. "}));
    });
    base::testing::injectFileFault(base::testing::FileFault::None);
    EXPECT_EQ(h.boxes, std::vector<std::string>{"FILFEIL\n\nListefilen kunne ikke leses:\n"
                                                "dats\\datfiles\\fastedit\\rsetn.dat"});
}

// A phrase typed or pasted with a line break is stored on one line, with blanks.
TEST_F(DataSheetTest, APastedLineBreakStaysInItsPhrase) {
    withSheet([&](Db&, Cwm_DatabladDlg& s) {
        Cwm_PLAKATDlg& p = quickEdit(s);
        clickItem(p.listBox(10091), 2);
        p.setItemText(10147, "H400 Meget giftig\r\nfor liv i vann. ");
        p.button(10149)->simulatePress();
        const std::vector<std::string> after = {"H225 Meget brannfarlig. ", "H301 Giftig. ",
                                                "H319 Irriterer. ", "H400 Meget giftig  for liv i vann. "};
        EXPECT_EQ(testsupport::listEntries(p.listBox(10091)), after);
        EXPECT_EQ(read("rsetn.dat"), testsupport::crlfLines(after));
    });
    EXPECT_TRUE(h.boxes.empty());
}

TEST_F(DataSheetTest, EnterInTheNewPhraseFieldDoesNothing) {
    withSheet([&](Db&, Cwm_DatabladDlg& s) {
        Cwm_PLAKATDlg& p = quickEdit(s);
        plat::testing::type(p.edit(10147), "Ny. ");
        plat::testing::key(p.edit(10147), plat::testing::Key::Enter);
        EXPECT_TRUE(p.isWindow());
        EXPECT_EQ(p.listBox(10091)->count(), 3);
        EXPECT_EQ(read("rsetn.dat"),
                  testsupport::crlf({"H225 Meget brannfarlig. ", "H301 Giftig. ", "H319 Irriterer. "}));
    });
    EXPECT_TRUE(h.boxes.empty());
}

} // namespace
