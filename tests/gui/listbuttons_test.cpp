// The list-edit buttons of a list-editing dialog on a small line list: each button, the hidden
// writer, the keys, the two checks, the dialog's own check, a failed rewrite and one the
// writers' lock refuses.
#include "gui/dialogs.h"
#include "gui/listedit.h"
#include "support/dialog_qt.h"
#include "support/list_texts.h"
#include "support/locks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using plat::testing::Key;
using testsupport::crlfLines;
using testsupport::listEntries;

constexpr const char* kFile = "dats/datfiles/atomdata/wiring.dat";
constexpr int kField = 201;
constexpr listbox::ButtonIds kIds{200, 202, 203, 204, 205, 206};

const plat::ControlTemplate kControls[] = {
    {kIds.list, plat::ControlKind::ListBox, plat::WsBorder | plat::WsTabStop | plat::LbsNotify, "", 4, 4, 80,
     60},
    {kField, plat::ControlKind::Edit, plat::WsBorder | plat::WsTabStop | plat::EsAutoHScroll, "", 90, 4, 80,
     12},
    {kIds.before, plat::ControlKind::Button, plat::BsPushButton | plat::WsTabStop, "F\xF8r", 90, 20, 38, 13},
    {kIds.after, plat::ControlKind::Button, plat::BsPushButton | plat::WsTabStop, "Etter", 132, 20, 38, 13},
    {kIds.replace, plat::ControlKind::Button, plat::BsPushButton | plat::WsTabStop, "Erstatte", 90, 36, 38,
     13},
    {kIds.remove, plat::ControlKind::Button, plat::BsPushButton | plat::WsTabStop, "Fjerne", 132, 36, 38, 13},
    {2, plat::ControlKind::Button, plat::BsPushButton | plat::WsTabStop, "Lukk", 132, 52, 38, 13},
    {kIds.writer, plat::ControlKind::Button, plat::BsPushButton | plat::WsDisabled, "filskriv", 90, 52, 38,
     13, true},
    {1, plat::ControlKind::Button, plat::BsDefPushButton | plat::WsDisabled, "OK", 90, 52, 38, 13, true},
};
const plat::DialogTemplate kTemplate{"LISTWIRING",
                                     "Liste",
                                     0,
                                     0,
                                     176,
                                     70,
                                     "Helv",
                                     8,
                                     plat::WsCaption | plat::WsSysMenu,
                                     1,
                                     kControls,
                                     static_cast<int>(std::size(kControls))};

listfile::ListDescription wiringList() {
    listfile::ListDescription desc;
    desc.path = "dats\\datfiles\\atomdata\\wiring.dat";
    desc.raisesListChanged = true;
    return desc;
}

// A line list whose own check refuses the entry "bad".
class WiringDlg : public listbox::ListEditorDlg<CSimModalDlg> {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    WiringDlg(const char* name, plat::Window* parent) : ListEditorDlg(name, parent, wiringList(), kIds) {}

  protected:
    int UserInitDialog() override {
        LoadList();
        return 1;
    }
    bool ReadEntry(listfile::EditOp, std::string& key, std::vector<std::string>&) override {
        key = itemText(kField);
        if (key != "bad") return true;
        plat::messageBox(this, "OWN CHECK", "ATOLYN", plat::MbOk);
        return false;
    }
};

PLAT_BEGIN_MESSAGE_MAP(WiringDlg, CSimModalDlg)
    LISTBOX_BUTTON_ENTRIES(WiringDlg, kIds),
PLAT_END_MESSAGE_MAP()

int Run_LISTWIRING(plat::Window* parent) {
    return RunModalDialog<WiringDlg>(kTemplate, parent);
}

const std::vector<std::string> kThree = {"a", "b", "c"};

class ListButtonsTest : public ::testing::Test {
  protected:
    void SetUp() override { g_listChanged = 0; }
    // Opens the dialog on the three-entry list, selects `sel`, types `typed` and lets `act` press.
    void edit(int sel, const char* typed, const std::function<void(WiringDlg&)>& act) {
        h.dir.write(kFile, crlfLines(kThree));
        h.run<WiringDlg>(Run_LISTWIRING, [&](WiringDlg& d) {
            d.listBox(kIds.list)->setCurSel(sel);
            d.setItemText(kField, typed);
            act(d);
            shown = listEntries(d.listBox(kIds.list));
            selected = d.listBox(kIds.list)->curSel();
        });
    }
    testsupport::DialogHarness h;
    std::vector<std::string> shown;
    int selected = -1;
};

TEST_F(ListButtonsTest, EachButtonByMouseSpaceOrEnterRunsItsOwnEdit) {
    const struct {
        const char* what;
        int id;
        int how; // 0 click, 1 Space, 2 Enter on the focused button
        std::vector<std::string> after;
        int selAfter;
    } cases[] = {
        {"before", kIds.before, 0, {"a", "x", "b", "c"}, 1},
        {"after", kIds.after, 1, {"a", "b", "x", "c"}, 2},
        {"replace", kIds.replace, 2, {"a", "x", "c"}, 1},
        {"delete", kIds.remove, 2, {"a", "c"}, 1},
        {"before by Enter", kIds.before, 2, {"a", "x", "b", "c"}, 1},
    };
    for (const auto& c : cases) {
        g_listChanged = 0;
        edit(1, "x", [&](WiringDlg& d) {
            if (c.how == 0) {
                plat::testing::click(d.button(c.id));
            } else {
                d.button(c.id)->setFocus();
                plat::testing::key(&d, c.how == 1 ? Key::Space : Key::Enter);
            }
        });
        EXPECT_EQ(shown, c.after) << c.what;
        EXPECT_EQ(selected, c.selAfter) << c.what;
        EXPECT_EQ(h.dir.read(kFile), crlfLines(c.after)) << c.what;
        EXPECT_EQ(g_listChanged, 1) << c.what;
        EXPECT_TRUE(h.boxes.empty()) << c.what;
    }
}

// The hidden writer runs the edit that the buttons' states name: delete, replace or before
// when that button holds the focus, after otherwise.
TEST_F(ListButtonsTest, TheHiddenWriterRunsTheEditTheButtonsName) {
    const struct {
        int focus;
        std::vector<std::string> after;
    } cases[] = {
        {kIds.remove, {"a", "c"}},
        {kIds.replace, {"a", "x", "c"}},
        {kIds.before, {"a", "x", "b", "c"}},
        {kField, {"a", "b", "x", "c"}},
    };
    for (const auto& c : cases) {
        edit(1, "x", [&](WiringDlg& d) {
            d.item(c.focus)->setFocus();
            d.button(kIds.writer)->simulatePress();
        });
        EXPECT_EQ(h.dir.read(kFile), crlfLines(c.after)) << c.focus;
    }
}

TEST_F(ListButtonsTest, RefusedEditsShowOneBoxAndChangeNothing) {
    const struct {
        const char* what;
        int sel;
        const char* typed;
        std::string box;
    } cases[] = {
        {"no selection", -1, "x", testsupport::kHighlightNorwegian},
        {"a duplicate in other case", 0, "B", testsupport::kDuplicateNorwegian},
        {"the dialog's own check", 0, "bad", "OWN CHECK"},
    };
    for (const auto& c : cases) {
        h.clearBoxes();
        g_listChanged = 0;
        edit(c.sel, c.typed, [](WiringDlg& d) { d.button(kIds.after)->simulatePress(); });
        EXPECT_EQ(h.boxes, std::vector<std::string>{c.box}) << c.what;
        EXPECT_EQ(shown, kThree) << c.what;
        EXPECT_EQ(h.dir.read(kFile), crlfLines(kThree)) << c.what;
        EXPECT_EQ(g_listChanged, 0) << c.what;
    }
}

TEST_F(ListButtonsTest, AFailedRewriteKeepsFileAndListAndTellsTheUser) {
    for (auto op : {kIds.after, kIds.remove}) {
        h.clearBoxes();
        edit(1, "x", [&](WiringDlg& d) {
            base::testing::injectFileFault(base::testing::FileFault::Rename);
            d.button(op)->simulatePress();
        });
        EXPECT_EQ(shown, kThree) << op;
        EXPECT_EQ(selected, 1) << op;
        EXPECT_EQ(h.dir.read(kFile), crlfLines(kThree)) << op;
        EXPECT_TRUE(testsupport::noTempFileLeft(h.dir)) << op;
        EXPECT_EQ(h.boxes, std::vector<std::string>{listbox::rewriteFailedText(47)}) << op;
    }
}

// Another copy of the program keeps the list's folder locked past the writer's wait: an add or
// a delete writes nothing, and the box says, in the program's language, that another copy is
// writing the file.
TEST_F(ListButtonsTest, AnEditThatAnotherCopysLockRefusesSaysSo) {
    const testsupport::LockWaitFor wait(100);
    const struct {
        int language;
        std::string box;
    } cases[] = {
        {47,
         "FILFEIL\n\nListefilen kunne ikke skrives.\nEn annen kopi av programmet skriver den; pr\xF8v igjen "
         "om litt.\nDen er uendret."},
        {44,
         "FILE ERROR\n\nThe list file could not be written.\nAnother copy of the program is writing it; try "
         "again in a moment.\nIt is unchanged."},
    };
    for (const auto& c : cases) {
        for (auto op : {kIds.after, kIds.remove}) {
            h.clearBoxes();
            g_language = c.language;
            edit(1, "x", [&](WiringDlg& d) {
                const testsupport::OtherProcessHolding other =
                    testsupport::otherCopyHolding("dats\\datfiles\\atomdata\\wiring.dat");
                ASSERT_TRUE(other.took());
                d.button(op)->simulatePress();
            });
            EXPECT_EQ(h.boxes, std::vector<std::string>{c.box}) << c.language << " " << op;
            EXPECT_EQ(shown, kThree) << op;
            EXPECT_EQ(h.dir.read(kFile), crlfLines(kThree)) << op;
        }
    }
}

// Another user's lock file in the list's sticky folder, open to its owner alone, may be neither
// used nor replaced by the writer: the edit writes nothing, and its box names the lock file and
// its owner, in the program's language. (The dialog runs as the writer in a child process, which
// tells whether it showed these boxes.)
TEST_F(ListButtonsTest, AnEditThatTheLockFileRefusesNamesItAndItsOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs users of its own";
    constexpr unsigned kWriter = 4242, kLockOwner = 4243;
    const std::string folder = "dats/datfiles/atomdata";
    const std::string lockFile = folder + "/" + std::string(base::kLockFileName);
    ASSERT_EQ(::chmod(h.dir.path().c_str(), 0755), 0);
    h.dir.write(kFile, crlfLines(kThree));
    h.dir.write(lockFile, "");
    ASSERT_EQ(::chown(kFile, kWriter, kWriter), 0);
    ASSERT_EQ(::chown(lockFile.c_str(), kLockOwner, kLockOwner), 0);
    ASSERT_EQ(::chmod(lockFile.c_str(), 0600), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 01777), 0);
    const std::string path = h.dir.path() + "/" + lockFile;
    const std::vector<std::string> boxes = {
        "FILE ERROR\n\nThe list file could not be written.\nIts folder's lock file " + path +
            " belongs to 4243 and can be neither used nor replaced; remove it, or have its owner remove it, "
            "and try again.\nIt is unchanged.",
        "FILFEIL\n\nListefilen kunne ikke skrives.\nL\xE5sefilen i mappen, " + path +
            ", tilh\xF8rer 4243 og kan verken brukes eller erstattes; fjern den, eller be eieren fjerne den, "
            "og pr\xF8v igjen.\nDen er uendret.",
    };
    EXPECT_TRUE(testsupport::runAsUser(kWriter, kWriter, [&] {
        for (const int language : {44, 47}) {
            g_language = language;
            h.run<WiringDlg>(Run_LISTWIRING, [&](WiringDlg& d) {
                d.listBox(kIds.list)->setCurSel(1);
                d.setItemText(kField, "x");
                d.button(kIds.after)->simulatePress();
                shown = listEntries(d.listBox(kIds.list));
            });
        }
        // The child cannot fail the test itself: it shows what it was told.
        const bool told = h.boxes == boxes;
        for (const std::string& box : told ? std::vector<std::string>{} : h.boxes)
            std::fprintf(stderr, "box:\n%s\n", box.c_str());
        return told && shown == kThree;
    }));
    EXPECT_EQ(h.dir.read(kFile), crlfLines(kThree));
    EXPECT_EQ(h.dir.read(lockFile), "");
}

// The file changed behind the open list (another copy of the program, a text editor): an edit
// whose entry no longer stands for its line writes nothing, tells the failed rewrite, and the
// list shows the file as it is.
TEST_F(ListButtonsTest, AListOutOfStepWithItsFileIsReadAgainNotWritten) {
    const std::vector<std::string> changed = {"new", "a", "b", "c"};
    for (auto op : {kIds.before, kIds.replace, kIds.remove}) {
        h.clearBoxes();
        edit(1, "x", [&](WiringDlg& d) {
            h.dir.write(kFile, crlfLines(changed));
            d.button(op)->simulatePress();
        });
        EXPECT_EQ(h.dir.read(kFile), crlfLines(changed)) << op;
        EXPECT_EQ(shown, changed) << op;
        EXPECT_EQ(selected, -1) << op;
        EXPECT_EQ(h.boxes, std::vector<std::string>{listbox::rewriteFailedText(47)}) << op;
    }
}

// A list file that exists but cannot be read is named when the dialog opens, in its language.
TEST_F(ListButtonsTest, AnUnreadableListFileIsNamedWhenTheListOpens) {
    for (int language : {47, 44}) {
        h.clearBoxes();
        g_language = language;
        h.dir.write(kFile, crlfLines(kThree));
        base::testing::injectFileFault(base::testing::FileFault::Read);
        h.run<WiringDlg>(Run_LISTWIRING, [&](WiringDlg& d) { EXPECT_EQ(d.listBox(kIds.list)->count(), 0); });
        EXPECT_EQ(h.boxes, std::vector<std::string>{
                               listbox::readFailedText(language, "dats\\datfiles\\atomdata\\wiring.dat")});
        EXPECT_EQ(h.dir.read(kFile), crlfLines(kThree));
    }
    EXPECT_EQ(listbox::readFailedText(44, "dats\\x.dat"),
              "FILE ERROR\n\nThe list file could not be read:\ndats\\x.dat");
    EXPECT_EQ(listbox::readFailedText(47, "dats\\x.dat"),
              "FILFEIL\n\nListefilen kunne ikke leses:\ndats\\x.dat");
}

// A record's key field as the add step first reads it: a leading "\" becomes a blank in the
// field itself, which then keeps the 35 characters read; a field is read with its limit.
TEST_F(ListButtonsTest, TheKeyFieldIsMendedInPlaceAndFieldsAreReadToTheirLimit) {
    const std::string longKey = "\\" + std::string(40, 'k');
    const struct {
        std::string typed;
        std::string mended;
    } cases[] = {
        {"\\Ethanol", " Ethanol"},
        {longKey, " " + std::string(34, 'k')},
        {"Etha\\nol\\", "Etha\\nol\\"},
        {"", ""},
        {std::string(50, 'k'), std::string(50, 'k')}, // nothing to mend: the field stays whole
    };
    for (const auto& c : cases) {
        edit(0, c.typed.c_str(), [&](WiringDlg& d) {
            listbox::mendKeyField(d, kField);
            EXPECT_EQ(d.itemText(kField), c.mended) << c.typed;
            EXPECT_EQ(listbox::fieldText(d, kField, 5), c.mended.substr(0, 5)) << c.typed;
            EXPECT_EQ(listbox::fieldText(d, kField, 251), c.mended) << c.typed;
        });
    }
}

} // namespace
