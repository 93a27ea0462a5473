// The list editing that the IR, MS and NMR reference editors share, through each real dialog
// on its own record layout: where Before, After, Replace and Delete put a record, the list box
// in step with the file, the refusals, the files the program did not write itself (missing,
// without their closing line, unreadable) and a temporary file that cannot be made. Then the
// texts of both languages, Enter, and the shipped lists edited end to end.
#include "gui/listedit.h"
#include "platform/testing.h"
#include "spec_editors.h"
#include "spectroscopy/ui/massirdat.h"
#include "spectroscopy/ui/massmsdat.h"
#include "spectroscopy/ui/massnmr.h"
#include "support/list_texts.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace spectest;
using base::testing::FileFault;
using testsupport::listEntries;
using Record = std::vector<std::string>;

// One editor as these tests drive it.
struct Editor {
    const char* name;
    int (*run)(plat::Window*);
    const char* file; // the Norwegian list (language 47)
    int keyField;
    // Keys 0 to 2 are the fixture's records, 3 is new, 4 is key 1 in other letter case.
    std::vector<std::string> keys;
    // Types a valid record under the key into the fields.
    void (*type)(plat::TemplateWindow& d, const std::string& key);
    // The field lines that typing the key gives in the file.
    Record (*record)(const std::string& key);
    std::string duplicateBox;
    int textField; // a text field other than the key, and its line in the record
    int textLine;
};

std::string massOf(const std::string& formula) {
    std::string mass;
    EXPECT_TRUE(speclists::msFragMass(formula, mass)) << formula;
    return mass;
}

const Editor kEditors[] = {
    {"IR",
     Run_MASSIRDAT,
     "noirdata.dat",
     kAssignment,
     {"Alkane", "Alcohol", "Ketone", "Ester", "ALCOHOL"},
     [](plat::TemplateWindow& d, const std::string& key) {
         d.setItemText(kAssignment, key.c_str());
         d.setItemText(kComment, "comment");
         d.setItemText(kFirstLimit, "1700");
         d.setItemText(kFirstLimit + 1, "1750");
     },
     [](const std::string& key) {
         return irRecord(key, {{"1700", "1750"}});
     },
     speclists::irDuplicateText(47),
     kComment,
     2},
    {"MS",
     Run_MASSMSDAT,
     "nomsfrag.dat",
     kFormula,
     {"CH3+", "CO", "C2H5+", "CHO+", "Co"},
     [](plat::TemplateWindow& d, const std::string& key) {
         d.setItemText(kFormula, key.c_str());
         d.setItemText(kFragAssignment, "fragment");
     },
     [](const std::string& key) { return msRecord(key, massOf(key), "fragment"); },
     speclists::msFragDuplicateText(47),
     kFragAssignment,
     3},
    {"NMR",
     Run_MASSNMR,
     "nohnmr.dat",
     kAssignment,
     {"Alkane", "Alcohol", "Ketone", "Ester", "ALCOHOL"},
     [](plat::TemplateWindow& d, const std::string& key) {
         d.setItemText(kAssignment, key.c_str());
         d.setItemText(kComment, "comment");
         d.setItemText(kTolerance, "0.05");
         d.setItemText(kFirstShift, "7.26");
     },
     [](const std::string& key) { return nmrRecord(key, "0.05", {"7.26"}); },
     speclists::nmrDuplicateText(47),
     kComment,
     1},
};

std::vector<Record> recordsOf(const Editor& e, const std::vector<int>& keyIndexes) {
    std::vector<Record> out;
    for (int i : keyIndexes)
        out.push_back(e.record(e.keys[i]));
    return out;
}

std::vector<std::string> keysOf(const Editor& e, const std::vector<int>& keyIndexes) {
    std::vector<std::string> out;
    for (int i : keyIndexes)
        out.push_back(e.keys[i]);
    return out;
}

class SpecListEditing : public SpecEditorTest {
  protected:
    // Opens the editor, selects `sel`, types key `key` (none for -1) and presses `button`;
    // `shown` and `selected` are the list box afterwards.
    void edit(const Editor& e, int sel, int key, int button) {
        run<plat::Dialog>(e.run, [&](plat::Dialog& d) {
            d.listBox(kList)->setCurSel(sel);
            if (key >= 0) e.type(d, e.keys[key]);
            d.button(button)->simulatePress();
            shown = listEntries(d.listBox(kList));
            selected = d.listBox(kList)->curSel();
        });
    }
    std::vector<std::string> shown;
    int selected = -1;
};

TEST_F(SpecListEditing, EachEditPutsTheRecordWhereTheButtonSaysAndTheListFollows) {
    const struct {
        const char* what;
        int button;
        int sel;
        int key; // -1: nothing typed
        std::vector<int> after;
        int selAfter;
    } cases[] = {
        {"before the first", kBefore, 0, 3, {3, 0, 1, 2}, 0},
        {"after the middle", kAfter, 1, 3, {0, 1, 3, 2}, 2},
        {"after the last", kAfter, 2, 3, {0, 1, 2, 3}, 3},
        {"before the last", kBefore, 2, 3, {0, 1, 3, 2}, 2},
        {"replace the middle", kReplace, 1, 3, {0, 3, 2}, 1},
        {"replace the last", kReplace, 2, 3, {0, 1, 3}, 2},
        {"replace keeping the own key in other case", kReplace, 1, 4, {0, 4, 2}, 1},
        {"delete the first", kDelete, 0, -1, {1, 2}, 0},
        {"delete the middle", kDelete, 1, -1, {0, 2}, 1},
        {"delete the last", kDelete, 2, -1, {0, 1}, 1},
        {"delete types nothing and checks nothing", kDelete, 1, 4, {0, 2}, 1},
    };
    for (const Editor& e : kEditors) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(e.name) + ": " + c.what);
            write(e.file, recordsOf(e, {0, 1, 2}));
            edit(e, c.sel, c.key, c.button);
            EXPECT_EQ(read(e.file), recordFile(recordsOf(e, c.after)));
            EXPECT_EQ(shown, keysOf(e, c.after));
            EXPECT_EQ(selected, c.selAfter);
            EXPECT_TRUE(h.boxes.empty());
            EXPECT_TRUE(testsupport::noTempFileLeft(h.dir));
        }
    }
}

TEST_F(SpecListEditing, RefusedEditsShowTheirBoxAndChangeNothing) {
    for (const Editor& e : kEditors) {
        const struct {
            const char* what;
            int button;
            int sel;
            int key;
            std::string box;
        } cases[] = {
            {"another's key in other case", kAfter, 0, 4, e.duplicateBox},
            {"replace by another's key in other case", kReplace, 0, 4, e.duplicateBox},
            {"a key the list holds", kBefore, 2, 1, e.duplicateBox},
            {"no entry selected", kBefore, -1, 3, testsupport::kHighlightNorwegian},
            {"no entry selected, replace", kReplace, -1, 3, testsupport::kHighlightNorwegian},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(e.name) + ": " + c.what);
            write(e.file, recordsOf(e, {0, 1, 2}));
            h.clearBoxes();
            edit(e, c.sel, c.key, c.button);
            EXPECT_EQ(h.boxes, std::vector<std::string>{c.box});
            EXPECT_EQ(h.titles, std::vector<std::string>{"ATOLYN"});
            EXPECT_EQ(read(e.file), recordFile(recordsOf(e, {0, 1, 2})));
            EXPECT_EQ(shown, keysOf(e, {0, 1, 2}));
        }
    }
}

// Lists without records: a file holding only its first "\" line, an empty file and a missing
// one take their first record as "\", the record, "\"; deleting the only record leaves the
// "\" line. A file that lacks its closing line still takes a record after its last one.
TEST_F(SpecListEditing, FirstAndOnlyRecordsAndAFileWithoutItsClosingLine) {
    for (const Editor& e : kEditors) {
        const std::string path = std::string(kAtomData) + e.file;
        const struct {
            const char* what;
            const char* file; // null: no file
            int button;
        } firsts[] = {
            {"only the first line, before", "\\\r\n", kBefore},
            {"only the first line, after", "\\\r\n", kAfter},
            {"only the first line, replace", "\\\r\n", kReplace},
            {"an empty file", "", kAfter},
            {"no file", nullptr, kBefore},
        };
        for (const auto& c : firsts) {
            SCOPED_TRACE(std::string(e.name) + ": " + c.what);
            if (c.file)
                h.dir.write(path, c.file);
            else
                h.dir.write(std::string(kAtomData) + "other.dat", "");
            run<plat::Dialog>(e.run, [&](plat::Dialog& d) {
                EXPECT_EQ(d.listBox(kList)->count(), 0);
                EXPECT_EQ(d.listBox(kList)->curSel(), plat::LbErr);
                e.type(d, e.keys[0]);
                d.button(c.button)->simulatePress();
                EXPECT_EQ(listEntries(d.listBox(kList)), keysOf(e, {0}));
                EXPECT_EQ(d.listBox(kList)->curSel(), 0);
            });
            EXPECT_EQ(read(e.file), recordFile(recordsOf(e, {0})));
            EXPECT_TRUE(h.boxes.empty());
            std::filesystem::remove(h.dir.path() + "/" + path);
        }

        SCOPED_TRACE(e.name);
        write(e.file, recordsOf(e, {0}));
        run<plat::Dialog>(e.run, [&](plat::Dialog& d) {
            EXPECT_EQ(d.listBox(kList)->curSel(), 0);
            d.button(kDelete)->simulatePress();
            EXPECT_EQ(d.listBox(kList)->count(), 0);
            d.button(kDelete)->simulatePress(); // nothing left to delete
        });
        EXPECT_EQ(read(e.file), "\\\r\n");

        std::string open = recordFile(recordsOf(e, {0, 1}));
        open.resize(open.size() - 3); // without the closing "\" line
        h.dir.write(path, open);
        run<plat::Dialog>(e.run, [&](plat::Dialog& d) {
            EXPECT_EQ(listEntries(d.listBox(kList)), keysOf(e, {0, 1}));
            d.listBox(kList)->setCurSel(1);
            e.type(d, e.keys[3]);
            d.button(kAfter)->simulatePress();
            EXPECT_EQ(listEntries(d.listBox(kList)), keysOf(e, {0, 1, 3}));
            EXPECT_EQ(d.listBox(kList)->curSel(), 2);
        });
        EXPECT_EQ(read(e.file), recordFile(recordsOf(e, {0, 1, 3})));
        EXPECT_TRUE(h.boxes.empty());
    }
}

// A hand-made file may hold lines before its first "\" line: they are no entry of the list,
// every entry k still edits record k, and the lines stay where they are.
TEST_F(SpecListEditing, LinesBeforeTheFirstRecordAreNoEntryAndAreKept) {
    const std::string note = "written by hand\r\n";
    for (const Editor& e : kEditors) {
        SCOPED_TRACE(e.name);
        const std::string path = std::string(kAtomData) + e.file;
        h.dir.write(path, note + recordFile(recordsOf(e, {0, 1})));
        run<plat::Dialog>(e.run, [&](plat::Dialog& d) {
            EXPECT_EQ(listEntries(d.listBox(kList)), keysOf(e, {0, 1}));
            plat::testing::doubleClickItem(d.listBox(kList), 0);
            EXPECT_EQ(d.itemText(e.keyField), e.keys[0]);
            d.button(kDelete)->simulatePress();
            EXPECT_EQ(listEntries(d.listBox(kList)), keysOf(e, {1}));
        });
        EXPECT_EQ(read(e.file), note + recordFile(recordsOf(e, {1})));

        h.dir.write(path, note + "\\\r\n");
        run<plat::Dialog>(e.run, [&](plat::Dialog& d) {
            EXPECT_EQ(d.listBox(kList)->count(), 0);
            e.type(d, e.keys[3]);
            d.button(kReplace)->simulatePress();
            EXPECT_EQ(listEntries(d.listBox(kList)), keysOf(e, {3}));
        });
        EXPECT_EQ(read(e.file), note + recordFile(recordsOf(e, {3})));
        EXPECT_TRUE(h.boxes.empty());
    }
}

// A key typed with a leading "\" gets a blank in its place at once, in the field, the list and
// the file, so that it cannot start a record; so does every other field of the record.
TEST_F(SpecListEditing, ALeadingBackslashBecomesABlank) {
    for (const Editor& e : kEditors) {
        SCOPED_TRACE(e.name);
        write(e.file, recordsOf(e, {0}));
        const std::string typed = "\\" + e.keys[3];
        run<plat::Dialog>(e.run, [&](plat::Dialog& d) {
            e.type(d, e.keys[3]);
            d.setItemText(e.keyField, typed.c_str());
            d.setItemText(e.textField, "\\note\\");
            d.button(kAfter)->simulatePress();
            EXPECT_EQ(d.itemText(e.keyField), " " + e.keys[3]);
            EXPECT_EQ(d.itemText(e.textField), "\\note\\"); // shown as typed, stored mended
        });
        Record stored = e.record(e.keys[3]); // a fragment's mass: the parser passes over the blank
        stored[0] = " " + e.keys[3];
        stored[e.textLine] = " note\\";
        EXPECT_EQ(read(e.file), recordFile({e.record(e.keys[0]), stored}));
        EXPECT_TRUE(h.boxes.empty());
    }
}

// A file that exists but cannot be read is never replaced, and neither is one whose temporary
// copy cannot be made or renamed: the edit is refused with the file-error box and file and list
// stay as they were.
TEST_F(SpecListEditing, AFileThatCannotBeRewrittenIsKeptAndTheUserIsTold) {
    const struct {
        const char* what;
        FileFault fault;
        int button;
    } cases[] = {
        {"unreadable at the edit", FileFault::Read, kAfter},
        {"unreadable at a delete", FileFault::Read, kDelete},
        {"temporary file not made", FileFault::Open, kBefore},
        {"temporary file not made at a delete", FileFault::Open, kDelete},
        {"temporary file not written", FileFault::Write, kReplace},
        {"temporary file not renamed", FileFault::Rename, kAfter},
    };
    for (const Editor& e : kEditors) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(e.name) + ": " + c.what);
            write(e.file, recordsOf(e, {0, 1, 2}));
            h.clearBoxes();
            run<plat::Dialog>(e.run, [&](plat::Dialog& d) {
                d.listBox(kList)->setCurSel(1);
                e.type(d, e.keys[3]);
                base::testing::injectFileFault(c.fault);
                d.button(c.button)->simulatePress();
                base::testing::injectFileFault(FileFault::None);
                EXPECT_EQ(listEntries(d.listBox(kList)), keysOf(e, {0, 1, 2}));
                EXPECT_EQ(d.listBox(kList)->curSel(), 1);
            });
            EXPECT_EQ(h.boxes, std::vector<std::string>{listbox::rewriteFailedText(47)});
            EXPECT_EQ(read(e.file), recordFile(recordsOf(e, {0, 1, 2})));
            EXPECT_TRUE(testsupport::noTempFileLeft(h.dir));
        }
    }
}

// The only default button is the hidden, disabled "OK": Enter in a field stores nothing and
// leaves the editor open.
TEST_F(SpecListEditing, EnterInAFieldDoesNothing) {
    for (const Editor& e : kEditors) {
        SCOPED_TRACE(e.name);
        write(e.file, recordsOf(e, {0, 1, 2}));
        bool stillOpen = false;
        run<plat::Dialog>(e.run, [&](plat::Dialog& d) {
            EXPECT_EQ(d.defaultId(), 1);
            EXPECT_FALSE(d.button(1)->isVisible());
            EXPECT_FALSE(d.button(10175)->isVisible());
            e.type(d, e.keys[3]);
            d.item(e.keyField)->setFocus();
            plat::testing::key(d.item(e.keyField), plat::testing::Key::Enter);
            plat::testing::key(d.listBox(kList), plat::testing::Key::Enter);
            stillOpen = d.isWindow();
        });
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(read(e.file), recordFile(recordsOf(e, {0, 1, 2})));
        EXPECT_TRUE(h.boxes.empty());
    }
}

// The shipped lists of both languages (and both NMR lists): each editor lists every record,
// shows each on a double click and stores it again with Replace, which leaves every file as
// it was shipped (the fragment masses computed anew, the ranges and shifts checked anew).
struct ShippedList {
    int (*run)(plat::Window*);
    int language, kind;
    const char* file;
};

void PrintTo(const ShippedList& l, std::ostream* os) {
    *os << l.file << " (language " << l.language << ", kind " << l.kind << ")";
}

class ShippedSpecList : public SpecEditorTest, public ::testing::WithParamInterface<ShippedList> {};

TEST_P(ShippedSpecList, EveryRecordIsShownAndStoredAgainUnchanged) {
    const ShippedList& c = GetParam();
    std::filesystem::create_directories(h.dir.path() + "/" + kAtomData);
    std::filesystem::copy_file(std::string(ATOLYN_DATA_DIR) + "/datfiles/atomdata/" + c.file,
                               h.dir.path() + "/" + kAtomData + c.file);
    const std::string original = read(c.file);
    g_language = c.language;
    g_spectrumKind = c.kind;
    run<plat::Dialog>(c.run, [&](plat::Dialog& d) {
        plat::ListBoxCtl* list = d.listBox(kList);
        const std::vector<std::string> keys = listEntries(list);
        EXPECT_EQ(keys, listfile::readEntries(std::string("dats\\datfiles\\atomdata\\") + c.file,
                                              listfile::Layout::RecordFile, 1));
        for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
            plat::testing::doubleClickItem(list, i);
            d.button(kReplace)->simulatePress();
            EXPECT_EQ(list->curSel(), i);
        }
        EXPECT_EQ(listEntries(list), keys);
    });
    EXPECT_TRUE(h.boxes.empty());
    EXPECT_EQ(read(c.file), original);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ShippedSpecList,
                         ::testing::Values(ShippedList{Run_MASSIRDAT, 47, 1, "noirdata.dat"},
                                           ShippedList{Run_MASSIRDAT, 44, 1, "enirdata.dat"},
                                           ShippedList{Run_MASSMSDAT, 47, 0, "nomsfrag.dat"},
                                           ShippedList{Run_MASSMSDAT, 44, 0, "enmsfrag.dat"},
                                           ShippedList{Run_MASSNMR, 47, 3, "nohnmr.dat"},
                                           ShippedList{Run_MASSNMR, 44, 3, "enhnmr.dat"},
                                           ShippedList{Run_MASSNMR, 47, 4, "nocnmr.dat"},
                                           ShippedList{Run_MASSNMR, 44, 4, "encnmr.dat"}),
                         [](const ::testing::TestParamInfo<ShippedList>& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

} // namespace
