#include "base/files.h"
#include "engine/listfile.h"
#include "engine/thermodata.h"
#include "solution/redoxrecord.h"
#include "solution/solutionrecord.h"
#include "support/globals.h"
#include "support/workdir.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using listfile::EditOp;
using listfile::Layout;
using listfile::ListDescription;
using listfile::ListEditor;
using listfile::WriteStatus;
using testsupport::crlf;
using testsupport::TempWorkDir;
using Lines = std::vector<std::string>;

namespace {

const char* kBalequ = "dats\\datfiles\\atomdata\\balequ.dat";
const char* kBalequHost = "dats/datfiles/atomdata/balequ.dat";
const char* kRecHost = "dats/datfiles/atomdata/rec.dat";

// The data folder of a working folder whose list files are missing.
void makeDataFolder() {
    std::filesystem::create_directories("dats/datfiles/atomdata");
}

ListDescription lineList() {
    ListDescription s;
    s.path = kBalequ;
    s.layout = Layout::LineList;
    s.raisesListChanged = true;
    return s;
}

// Two field lines per record, the key on line 1.
ListDescription recordList() {
    ListDescription s;
    s.path = "dats\\datfiles\\atomdata\\rec.dat";
    s.layout = Layout::RecordFile;
    s.keyLine = 1;
    s.fieldCount = 2;
    return s;
}

// One edit of a list editor: the file's lines before and after, the entry chosen (-1 for none)
// among the entries the file gives, the new entry's fields (a line list's one line) and the
// entry selected afterwards.
struct EditCase {
    const char* name;
    Layout layout;
    Lines before;
    EditOp op;
    int sel;
    int entries;
    Lines fields;
    Lines after;
    int selection;
    listfile::Preamble preamble = listfile::Preamble::AsRecord;
};

} // namespace

TEST(ListEditorFile, EveryEditWritesTheLinesAndSelects) {
    testsupport::GlobalsScope globals; // the line list raises g_listChanged
    const Lines abc{"a", "b", "c"};
    const Lines rec{"\\", "k1", "x1", "\\", "k2", "x2", "\\"};
    const EditCase cases[] = {
        // Line lists.
        {"empty list, Before", Layout::LineList, {}, EditOp::Before, -1, 0, {"n"}, {"n"}, 0},
        {"empty list, After", Layout::LineList, {}, EditOp::After, -1, 0, {"n"}, {"n"}, 0},
        {"empty list, Replace", Layout::LineList, {}, EditOp::Replace, -1, 0, {"n"}, {"n"}, 0},
        {"Before the first", Layout::LineList, abc, EditOp::Before, 0, 3, {"n"}, {"n", "a", "b", "c"}, 0},
        {"Before the second", Layout::LineList, abc, EditOp::Before, 1, 3, {"n"}, {"a", "n", "b", "c"}, 1},
        {"After the last", Layout::LineList, abc, EditOp::After, 2, 3, {"n"}, {"a", "b", "c", "n"}, 3},
        {"After the first", Layout::LineList, abc, EditOp::After, 0, 3, {"n"}, {"a", "n", "b", "c"}, 1},
        {"Replace the last", Layout::LineList, abc, EditOp::Replace, 2, 3, {"n"}, {"a", "b", "n"}, 2},
        {"Replace the middle", Layout::LineList, abc, EditOp::Replace, 1, 3, {"n"}, {"a", "n", "c"}, 1},
        {"Replace the first", Layout::LineList, abc, EditOp::Replace, 0, 3, {"n"}, {"n", "b", "c"}, 0},
        {"Delete the only", Layout::LineList, {"a"}, EditOp::Delete, 0, 1, {}, {}, -1},
        {"Delete the last", Layout::LineList, abc, EditOp::Delete, 2, 3, {}, {"a", "b"}, 1},
        {"Delete the middle", Layout::LineList, abc, EditOp::Delete, 1, 3, {}, {"a", "c"}, 1},
        {"empty line is an entry", Layout::LineList, {"a", "", "c"}, EditOp::Delete, 1, 3, {}, {"a", "c"}, 1},
        {"leading backslash kept", Layout::LineList, {"a"}, EditOp::After, 0, 1, {"\\x"}, {"a", "\\x"}, 1},
        // Record files.
        {"closing line only, Before",
         Layout::RecordFile,
         {"\\"},
         EditOp::Before,
         -1,
         0,
         {"n", "y"},
         {"\\", "n", "y", "\\"},
         0},
        {"closing line only, After",
         Layout::RecordFile,
         {"\\"},
         EditOp::After,
         -1,
         0,
         {"n", "y"},
         {"\\", "n", "y", "\\"},
         0},
        {"closing line only, Replace",
         Layout::RecordFile,
         {"\\"},
         EditOp::Replace,
         -1,
         0,
         {"n", "y"},
         {"\\", "n", "y", "\\"},
         0},
        {"missing or empty file",
         Layout::RecordFile,
         {},
         EditOp::After,
         -1,
         0,
         {"n", "y"},
         {"\\", "n", "y", "\\"},
         0},
        {"Before the first record",
         Layout::RecordFile,
         rec,
         EditOp::Before,
         0,
         2,
         {"n", "y"},
         {"\\", "n", "y", "\\", "k1", "x1", "\\", "k2", "x2", "\\"},
         0},
        {"After the last record",
         Layout::RecordFile,
         rec,
         EditOp::After,
         1,
         2,
         {"n", "y"},
         {"\\", "k1", "x1", "\\", "k2", "x2", "\\", "n", "y", "\\"},
         2},
        {"Replace the last record",
         Layout::RecordFile,
         rec,
         EditOp::Replace,
         1,
         2,
         {"n", "y"},
         {"\\", "k1", "x1", "\\", "n", "y", "\\"},
         1},
        {"Replace the first record",
         Layout::RecordFile,
         rec,
         EditOp::Replace,
         0,
         2,
         {"n", "y"},
         {"\\", "n", "y", "\\", "k2", "x2", "\\"},
         0},
        {"Delete the only record",
         Layout::RecordFile,
         {"\\", "k1", "x1", "\\"},
         EditOp::Delete,
         0,
         1,
         {},
         {"\\"},
         -1},
        {"Delete the last record",
         Layout::RecordFile,
         rec,
         EditOp::Delete,
         1,
         2,
         {},
         {"\\", "k1", "x1", "\\"},
         0},
        {"Delete the first record",
         Layout::RecordFile,
         rec,
         EditOp::Delete,
         0,
         2,
         {},
         {"\\", "k2", "x2", "\\"},
         0},
        {"field backslash becomes blank",
         Layout::RecordFile,
         {"\\"},
         EditOp::After,
         -1,
         0,
         {"\\n", "y"},
         {"\\", " n", "y", "\\"},
         0},
        // Lines before the first record line belong to no record and are never dropped.
        {"a line before the first record, Replace into the empty list",
         Layout::RecordFile,
         {"note", "\\"},
         EditOp::Replace,
         -1,
         0,
         {"n", "y"},
         {"note", "\\", "n", "y", "\\"},
         0,
         listfile::Preamble::Ignored},
        {"a line before the first record, Delete the first record",
         Layout::RecordFile,
         {"note", "\\", "k1", "x1", "\\", "k2", "x2", "\\"},
         EditOp::Delete,
         0,
         2,
         {},
         {"note", "\\", "k2", "x2", "\\"},
         0,
         listfile::Preamble::Ignored},
        {"no closing line",
         Layout::RecordFile,
         {"\\", "k1", "x1"},
         EditOp::After,
         0,
         1,
         {"n", "y"},
         {"\\", "k1", "x1", "\\", "n", "y", "\\"},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        const bool lines = c.layout == Layout::LineList;
        ListDescription desc = lines ? lineList() : recordList();
        desc.preamble = c.preamble;
        const char* host = lines ? kBalequHost : kRecHost;
        makeDataFolder();
        if (!c.before.empty()) dir.write(host, testsupport::crlfLines(c.before));
        ListEditor ed(desc);
        ed.load();
        ASSERT_EQ(ed.entries().size(), size_t(c.entries));
        ed.select(c.sel);
        const std::string key = c.fields.empty() ? "" : c.fields[lines ? 0 : desc.keyLine - 1];
        EXPECT_EQ(c.op == EditOp::Delete ? ed.remove() : ed.add(c.op, key, c.fields), WriteStatus::Ok);
        EXPECT_EQ(dir.read(host), testsupport::crlfLines(c.after));
        EXPECT_EQ(ed.selection(), c.selection);
        // The list shows the entries of the file as written.
        EXPECT_EQ(ed.entries(), listfile::readEntries(desc));
    }
}

// The step an editor runs between the list's checks and the rewrite: not reached when a check
// refuses, free to change the record's lines, and able to stop the edit.
TEST(ListEditorFile, BeforeWriteRunsOnlyAfterTheChecksAndMayChangeOrStopTheWrite) {
    TempWorkDir dir;
    const std::string original = crlf({"\\", "k1", "x1", "\\"});
    dir.write(kRecHost, original);
    ListEditor ed(recordList());
    ed.load();
    int runs = 0;
    const auto refuse = [&runs](Lines&) {
        ++runs;
        return false;
    };
    EXPECT_EQ(ed.add(EditOp::After, "K1", {"K1", "y"}, refuse), WriteStatus::Duplicate);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(ed.add(EditOp::After, "k2", {"k2", "y"}, refuse), WriteStatus::NothingToWrite);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(dir.read(kRecHost), original);
    EXPECT_EQ(ed.add(EditOp::After, "k2", {"k2", "y"},
                     [](Lines& lines) {
                         lines[1] = "converted";
                         return true;
                     }),
              WriteStatus::Ok);
    EXPECT_EQ(dir.read(kRecHost), crlf({"\\", "k1", "x1", "\\", "k2", "converted", "\\"}));
    EXPECT_EQ(ed.entries(), (Lines{"k1", "k2"}));
}

TEST(ListEditorFile, DeleteWithoutSelectionOrEntriesWritesNothing) {
    testsupport::GlobalsScope globals;
    TempWorkDir dir;
    makeDataFolder();
    ListEditor empty(lineList());
    empty.load();
    EXPECT_EQ(empty.remove(), WriteStatus::NothingToWrite);
    EXPECT_FALSE(dir.exists(kBalequHost));

    dir.write(kBalequHost, crlf({"a"}));
    ListEditor ed(lineList());
    ed.load();
    ed.select(-1);
    EXPECT_EQ(ed.remove(), WriteStatus::NothingToWrite);
    EXPECT_EQ(dir.read(kBalequHost), crlf({"a"}));
    EXPECT_EQ(ed.entries(), (Lines{"a"}));
}

TEST(ListProtocol, HighlightAndDuplicateChecks) {
    using listfile::AddCheck;
    const Lines list{"FeS2+O2>Fe3O4+SO2", "H2+O2>H2O"};
    struct {
        const char* key;
        int selected;
        int sel;
        EditOp op;
        AddCheck expect;
    } cases[] = {
        {"new", 0, -1, EditOp::After, AddCheck::MissingHighlight},
        {"feS2+O2>Fe3O4+SO2", 1, 1, EditOp::After, AddCheck::Duplicate},
        {"feS2+O2>Fe3O4+SO2", 1, 1, EditOp::Replace, AddCheck::Duplicate},
        {"fes2+o2>FE3O4+so2", 1, 0, EditOp::Replace, AddCheck::Ok}, // its own text in other case
        {"new", 1, 0, EditOp::Before, AddCheck::Ok},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(listfile::checkAdd(list, c.selected, c.sel, c.key, c.op), c.expect);
    }
    EXPECT_EQ(listfile::checkAdd({}, 0, -1, "x", EditOp::After), AddCheck::Ok);
    // With case-sensitive keys only the exact text is a duplicate.
    EXPECT_EQ(listfile::checkAdd(list, 1, 1, "feS2+O2>Fe3O4+SO2", EditOp::After, true), AddCheck::Ok);
    EXPECT_EQ(listfile::checkAdd(list, 1, 0, "H2+O2>H2O", EditOp::After, true), AddCheck::Duplicate);
    // The Norwegian letters compare without regard to case as well.
    EXPECT_TRUE(listfile::equalsIgnoreCase("S\xD8LV\xC6", "s\xF8lv\xE6"));
    EXPECT_FALSE(listfile::equalsIgnoreCase("ab", "abc"));
}

TEST(ListProtocol, MessageTexts) {
    EXPECT_EQ(listfile::missingHighlightText(44, true),
              "MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted during add/delete!");
    EXPECT_EQ(
        listfile::missingHighlightText(44, false),
        "MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted before using add/delete "
        "options!");
    EXPECT_EQ(listfile::missingHighlightText(47, true),
              "LISTETILF\xD8RINGSFEIL\n\nEtt listeelement m\xE5 v\xE6re merket\nved listetilf\xF8yning!");
    EXPECT_EQ(listfile::duplicationText(44, "equation", "en ligning"),
              "DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box equation!\n\n");
    EXPECT_EQ(listfile::duplicationText(47, "equation", "en ligning"),
              "DUPLIKASJONSADVARSEL\n\nFors\xF8k p\xE5 \xE5 tilf\xF8re listen en ligning\nsom fra f\xF8r "
              "befinner seg "
              "i listen!\n\n");
}

TEST(ListFileReading, EntriesFromBothLayouts) {
    TempWorkDir dir;
    std::string longLine(300, 'x');
    dir.write(kBalequHost, "one\r\n\r\n" + longLine + "\r\nlast\nno end");
    bool existed = false;
    Lines e = listfile::readEntries(kBalequ, Layout::LineList, 0, listfile::kDefaultLineLimit, &existed);
    EXPECT_TRUE(existed);
    // A long line is one entry, cut to 253 characters; it never becomes two entries.
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0], "one");
    EXPECT_EQ(e[1], "");
    EXPECT_EQ(e[2], std::string(253, 'x'));
    EXPECT_EQ(e[3], "last");
    EXPECT_EQ(e[4], "no end");

    dir.write(kRecHost, crlf({"\\", "Key1", "v1", "\\", "Key2", "v2", "\\", "Key1", "second", "\\"}));
    int recordLines = 0;
    e = listfile::readEntries("DATS\\datfiles\\ATOMDATA\\rec.dat", Layout::RecordFile, 1,
                              listfile::kDefaultLineLimit, nullptr, &recordLines);
    EXPECT_EQ(e, (Lines{"Key1", "Key2", "Key1"}));
    EXPECT_EQ(recordLines, 4);

    Lines fields;
    ASSERT_TRUE(listfile::findRecord("dats\\datfiles\\atomdata\\rec.dat", 1, "Key1", 2, fields));
    EXPECT_EQ(fields, (Lines{"Key1", "v1"})); // the first record of a key wins
    EXPECT_FALSE(listfile::findRecord("dats\\datfiles\\atomdata\\rec.dat", 1, "key1", 2, fields));
    EXPECT_FALSE(listfile::findRecord("dats\\datfiles\\atomdata\\none.dat", 1, "Key1", 2, fields));

    e = listfile::readEntries("dats\\datfiles\\atomdata\\none.dat", Layout::LineList, 0,
                              listfile::kDefaultLineLimit, &existed);
    EXPECT_FALSE(existed);
    EXPECT_TRUE(e.empty());
}

TEST(ListFileReading, LineFeedAndCarriageReturnFilesGiveTheSameKeys) {
    TempWorkDir dir;
    dir.write("dats/datfiles/atomdata/a.dat", "\\\nK\nv\n\\\n");
    dir.write("dats/datfiles/atomdata/b.dat", "\\\r\nK\r\nv\r\n\\\r\n");
    EXPECT_EQ(listfile::readEntries("dats\\datfiles\\atomdata\\a.dat", Layout::RecordFile, 1),
              listfile::readEntries("dats\\datfiles\\atomdata\\b.dat", Layout::RecordFile, 1));
}

TEST(ListEditorFile, EditsRewriteByteIdenticallyAndRaiseTheFlag) {
    TempWorkDir dir;
    const std::string original = crlf({"FeS2+O2>Fe3O4+SO2", "CH4+O2>CO2+H2O", "H2+O2>H2O"});
    dir.write(kBalequHost, original);
    ListEditor ed(lineList());
    ed.load();
    ASSERT_EQ(ed.entries().size(), 3u);
    EXPECT_EQ(ed.selection(), 0);

    // Replacing an entry by its own text leaves the file byte for byte as it was.
    g_listChanged = 0;
    ed.select(1);
    EXPECT_EQ(ed.add(EditOp::Replace, "CH4+O2>CO2+H2O"), WriteStatus::Ok);
    EXPECT_EQ(dir.read(kBalequHost), original);
    EXPECT_EQ(g_listChanged, 1);
    EXPECT_EQ(ed.selection(), 1);
    EXPECT_TRUE(testsupport::noTempFileLeft(dir));

    // Before, then Delete of the new entry, gives the original back.
    EXPECT_EQ(ed.add(EditOp::Before, "C+O2>CO2"), WriteStatus::Ok);
    EXPECT_EQ(dir.read(kBalequHost), crlf({"FeS2+O2>Fe3O4+SO2", "C+O2>CO2", "CH4+O2>CO2+H2O", "H2+O2>H2O"}));
    EXPECT_EQ(ed.selection(), 1);
    EXPECT_EQ(ed.entries()[1], "C+O2>CO2");
    EXPECT_EQ(ed.remove(), WriteStatus::Ok);
    EXPECT_EQ(dir.read(kBalequHost), original);
    EXPECT_EQ(ed.selection(), 1);

    // The checks change nothing.
    EXPECT_EQ(ed.add(EditOp::After, "h2+o2>h2o"), WriteStatus::Duplicate);
    ed.select(-1);
    EXPECT_EQ(ed.add(EditOp::After, "N2+H2>NH3"), WriteStatus::MissingHighlight);
    EXPECT_EQ(dir.read(kBalequHost), original);

    // Show: a line list entry is its own text.
    Lines fields;
    ASSERT_TRUE(ed.show(2, fields));
    EXPECT_EQ(fields, (Lines{"H2+O2>H2O"}));
}

TEST(ListEditorFile, DeleteOnEmptyListRaisesFlagAndWritesNothing) {
    TempWorkDir dir;
    makeDataFolder();
    ListEditor ed(lineList());
    ed.load();
    g_listChanged = 0;
    EXPECT_EQ(ed.remove(), WriteStatus::NothingToWrite);
    EXPECT_EQ(g_listChanged, 1);
    EXPECT_FALSE(dir.exists(kBalequHost));

    // The thermochemical data editor leaves the flag alone.
    g_listChanged = 0;
    ListEditor thermo(thermoListDescription());
    thermo.load();
    ThermoRecord r{"NaCl(s)", "sodium chloride", "natriumklorid", "-411.2", "-384.1", "72.1", ""};
    EXPECT_EQ(thermo.add(EditOp::After, r.key, thermoRecordLines(r)), WriteStatus::Ok);
    EXPECT_EQ(g_listChanged, 0);
}

TEST(ListEditorFile, EntryAddedToMissingOrEmptyFileIsStored) {
    TempWorkDir dir;
    makeDataFolder();
    // Missing line list.
    ListEditor lines(lineList());
    lines.load();
    EXPECT_EQ(lines.add(EditOp::After, "H2+O2>H2O"), WriteStatus::Ok);
    EXPECT_EQ(dir.read(kBalequHost), crlf({"H2+O2>H2O"}));
    EXPECT_EQ(lines.entries(), (Lines{"H2+O2>H2O"}));
    EXPECT_EQ(lines.selection(), 0);

    // Empty (0-byte) record file, and a missing one.
    dir.write(kRecHost, "");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ListEditor rec(recordList());
        rec.load();
        EXPECT_TRUE(rec.entries().empty());
        EXPECT_EQ(rec.add(EditOp::Before, "Key", {"Key", "v"}), WriteStatus::Ok);
        EXPECT_EQ(dir.read(kRecHost), crlf({"\\", "Key", "v", "\\"}));
        EXPECT_EQ(rec.entries(), (Lines{"Key"}));
        // Deleting the only record keeps the closing line.
        EXPECT_EQ(rec.remove(), WriteStatus::Ok);
        EXPECT_EQ(dir.read(kRecHost), crlf({"\\"}));
        EXPECT_TRUE(rec.entries().empty());
        EXPECT_EQ(rec.selection(), -1);
        base::removeFile("dats\\datfiles\\atomdata\\rec.dat");
    }
}

// A list that keeps a blank record: deleting its only entry leaves a record of empty fields,
// shown as one empty entry, selected; deleting that again leaves the same, and the blank entry
// is edited like any other.
TEST(ListEditorFile, OnlyEntryDeletedLeavesABlankRecordWhereTheListKeepsOne) {
    TempWorkDir dir;
    const std::string blank = crlf({"\\", "", "", "\\"});
    ListDescription desc = recordList();
    desc.keepsBlankRecord = true;
    const struct {
        const char* name;
        std::string file;
        Lines entries;
    } cases[] = {
        {"one record", crlf({"\\", "K1", "v1", "\\"}), {"K1"}},
        {"the blank record", blank, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write(kRecHost, c.file);
        ListEditor ed(desc);
        ed.load();
        ASSERT_EQ(ed.entries(), c.entries);
        ASSERT_EQ(ed.selection(), 0);
        EXPECT_EQ(ed.remove(), WriteStatus::Ok);
        EXPECT_EQ(dir.read(kRecHost), blank);
        EXPECT_EQ(ed.entries(), (Lines{""}));
        EXPECT_EQ(ed.selection(), 0);
    }
    // Of several records the last is deleted as in any record file.
    dir.write(kRecHost, crlf({"\\", "K1", "v1", "\\", "K2", "v2", "\\"}));
    ListEditor ed(desc);
    ed.load();
    ed.select(1);
    EXPECT_EQ(ed.remove(), WriteStatus::Ok);
    EXPECT_EQ(dir.read(kRecHost), crlf({"\\", "K1", "v1", "\\"}));
    EXPECT_EQ(ed.entries(), (Lines{"K1"}));
    EXPECT_EQ(ed.selection(), 0);
    // The blank entry is replaced like any other.
    EXPECT_EQ(ed.remove(), WriteStatus::Ok);
    EXPECT_EQ(ed.add(EditOp::Replace, "K3", {"K3", "v3"}), WriteStatus::Ok);
    EXPECT_EQ(dir.read(kRecHost), crlf({"\\", "K3", "v3", "\\"}));
    EXPECT_EQ(ed.entries(), (Lines{"K3"}));
    // A failed rewrite keeps the file and the entry.
    base::testing::injectFileFault(base::testing::FileFault::Rename);
    EXPECT_EQ(ed.remove(), WriteStatus::RewriteFailed);
    base::testing::injectFileFault(base::testing::FileFault::None);
    EXPECT_EQ(dir.read(kRecHost), crlf({"\\", "K3", "v3", "\\"}));
    EXPECT_EQ(ed.entries(), (Lines{"K3"}));
}

TEST(ListEditorFile, FailedRewriteKeepsTheFileAndTheList) {
    using base::testing::FileFault;
    TempWorkDir dir;
    const std::string original = crlf({"\\", "K1", "v1", "\\", "K2", "v2", "\\"});
    for (FileFault fault : {FileFault::Open, FileFault::Write, FileFault::Close, FileFault::Rename}) {
        SCOPED_TRACE(int(fault));
        dir.write(kRecHost, original);
        ListEditor ed(recordList());
        ed.load();
        ed.select(1);
        base::testing::injectFileFault(fault);
        EXPECT_EQ(ed.add(EditOp::After, "K3", {"K3", "v3"}), WriteStatus::RewriteFailed);
        EXPECT_NE(ed.lastRewrite(), base::RewriteStatus::Ok);
        EXPECT_EQ(dir.read(kRecHost), original);
        EXPECT_EQ(ed.entries(), (Lines{"K1", "K2"}));
        EXPECT_EQ(ed.selection(), 1);
        EXPECT_TRUE(testsupport::noTempFileLeft(dir));
    }
    base::testing::injectFileFault(FileFault::None);
}

TEST(ListEditorFile, LongLinesAreCopiedWhole) {
    TempWorkDir dir;
    const std::string longName(400, 'n');
    const std::string original = crlf({"\\", "K1", longName, "\\", "K2", "v2", "\\"});
    dir.write(kRecHost, original);
    ListEditor ed(recordList());
    ed.load();
    EXPECT_EQ(ed.entries(), (Lines{"K1", "K2"}));
    ed.select(1);
    EXPECT_EQ(ed.add(EditOp::Replace, "K2", {"K2", "v2"}), WriteStatus::Ok);
    EXPECT_EQ(dir.read(kRecHost), original);
    Lines fields;
    ASSERT_TRUE(ed.show(0, fields));
    EXPECT_EQ(fields[1], std::string(253, 'n')); // shown cut to the reader's limit
}

TEST(ListEditorFile, RecordKeyWithLeadingBackslashIsStoredWithABlank) {
    TempWorkDir dir;
    dir.write(kRecHost, crlf({"\\"}));
    ListEditor ed(recordList());
    ed.load();
    EXPECT_EQ(ed.add(EditOp::After, "\\Key", {"\\Key", "\\v"}), WriteStatus::Ok);
    EXPECT_EQ(dir.read(kRecHost), crlf({"\\", " Key", " v", "\\"}));
    EXPECT_EQ(ed.entries(), (Lines{" Key"}));
    Lines fields;
    ASSERT_TRUE(ed.show(0, fields));
    EXPECT_EQ(fields, (Lines{" Key", " v"}));
}

// A line break typed or pasted into a one-line field is stored as a blank, as the field shows
// it: the entry stays on its line and cannot start a record of its own.
TEST(ListEditorFile, LineBreaksOfATypedEntryStayOnItsLine) {
    TempWorkDir dir;
    dir.write(kBalequHost, crlf({"A"}));
    ListEditor lines(lineList());
    lines.load();
    EXPECT_EQ(lines.add(EditOp::After, "B\r\nC", {"B\r\nC"}), WriteStatus::Ok);
    EXPECT_EQ(dir.read(kBalequHost), crlf({"A", "B  C"}));
    EXPECT_EQ(lines.entries(), (Lines{"A", "B  C"}));

    dir.write(kRecHost, crlf({"\\"}));
    ListEditor records(recordList());
    records.load();
    EXPECT_EQ(records.add(EditOp::After, "K\n1", {"K\n1", "v1\n\\\nv2"}), WriteStatus::Ok);
    EXPECT_EQ(dir.read(kRecHost), crlf({"\\", "K 1", "v1 \\ v2", "\\"}));
    EXPECT_EQ(records.entries(), (Lines{"K 1"}));
}

// A list file that exists but cannot be read is never rewritten: an edit would otherwise
// replace all of it with the one new entry. File and list stay as they were.
TEST(ListEditorFile, UnreadableFileIsNeverReplaced) {
    using base::testing::FileFault;
    const struct {
        const char* name;
        bool record;
        bool unreadableAtLoad; // unreadable from the start, or only when the edit reads it
        EditOp op;
    } cases[] = {
        {"line list, unreadable at the edit", false, false, EditOp::After},
        {"line list, unreadable from the load on", false, true, EditOp::Before},
        {"line list, delete", false, false, EditOp::Delete},
        {"record file, unreadable at the edit", true, false, EditOp::Replace},
        {"record file, unreadable from the load on", true, true, EditOp::After},
    };
    const std::string lineFile = crlf({"FeS2+O2>Fe3O4+SO2", "CH4+O2>CO2+H2O", "H2+O2>H2O"});
    const std::string recordFile = crlf({"\\", "K1", "v1", "\\", "K2", "v2", "\\"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        const char* host = c.record ? kRecHost : kBalequHost;
        const std::string& original = c.record ? recordFile : lineFile;
        dir.write(host, original);
        ListEditor ed(c.record ? recordList() : lineList());
        if (c.unreadableAtLoad) base::testing::injectFileFault(FileFault::Read);
        ed.load();
        const Lines entries = ed.entries();
        const int selection = ed.selection();
        EXPECT_EQ(entries.empty(), c.unreadableAtLoad);

        base::testing::injectFileFault(FileFault::Read);
        const WriteStatus status = c.op == EditOp::Delete ? ed.remove()
                                   : c.record             ? ed.add(c.op, "K3", {"K3", "v3"})
                                                          : ed.add(c.op, "N2+H2>NH3");
        EXPECT_EQ(status, WriteStatus::RewriteFailed);
        EXPECT_EQ(ed.lastRewrite(), base::RewriteStatus::ReadFailed);
        EXPECT_EQ(dir.read(host), original);
        EXPECT_EQ(ed.entries(), entries);
        EXPECT_EQ(ed.selection(), selection);
        EXPECT_TRUE(testsupport::noTempFileLeft(dir));
        base::testing::injectFileFault(FileFault::None);
    }
}

// The same with real permissions: a file the user may write but not read (mode 0200).
TEST(ListEditorFile, FileWithoutReadPermissionIsNeverReplaced) {
    TempWorkDir dir;
    const std::string original = crlf({"FeS2+O2>Fe3O4+SO2", "CH4+O2>CO2+H2O", "H2+O2>H2O"});
    dir.write(kBalequHost, original);
    ASSERT_EQ(::chmod(kBalequHost, 0200), 0);
    const bool refused = testsupport::runAsOrdinaryUser(dir, [] {
        ListEditor ed(lineList());
        ed.load();
        return ed.entries().empty() && ed.add(EditOp::After, "N2+H2>NH3") == WriteStatus::RewriteFailed &&
               ed.lastRewrite() == base::RewriteStatus::ReadFailed && ed.entries().empty();
    });
    EXPECT_TRUE(refused);
    ASSERT_EQ(::chmod(kBalequHost, 0600), 0); // readable again for the comparison, also as a plain user
    EXPECT_EQ(dir.read(kBalequHost), original);
    EXPECT_TRUE(testsupport::noTempFileLeft(dir));
}

// A list file that is a symbolic link is rewritten where the link points; the link stays.
TEST(ListEditorFile, SymlinkedListFileIsEditedAtItsTarget) {
    TempWorkDir dir;
    dir.write("shared/balequ.dat", crlf({"H2+O2>H2O"}));
    makeDataFolder();
    std::filesystem::create_symlink("../../../shared/balequ.dat", kBalequHost);
    ListEditor ed(lineList());
    ed.load();
    EXPECT_EQ(ed.add(EditOp::After, "N2+H2>NH3"), WriteStatus::Ok);
    EXPECT_TRUE(std::filesystem::is_symlink(kBalequHost));
    EXPECT_EQ(dir.read("shared/balequ.dat"), crlf({"H2+O2>H2O", "N2+H2>NH3"}));
    EXPECT_TRUE(testsupport::noTempFileLeft(dir));
}

// Entry k of a list stands for the record the writer changes, whatever lies in front of the
// records or between them: a byte-order mark before the first record line, lines before it,
// a record without its key line (a doubled "\" line). Each edit picks its entry by key and
// must change that record and no other.
TEST(ListRecordMap, AnEditChangesTheRecordOfTheChosenEntry) {
    const std::string bom = "\xEF\xBB\xBF";
    const char* kRedoxHost = "dats/datfiles/atomdata/redox.dat";
    const char* kSolprodHost = "dats/datfiles/atomdata/solprod.dat";
    auto redoxRecord = [](const char* equation) {
        return Lines{"\\", equation, "en", "no", "", "", "", "", "0.8", "25"};
    };
    auto join = [](std::initializer_list<Lines> parts) {
        Lines all;
        for (const Lines& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return testsupport::crlfLines(all);
    };
    const Lines agPlus = redoxRecord("Ag+ + e- > Ag");
    const Lines agCl = redoxRecord("AgCl + e- > Ag + Cl-");
    const Lines cu = redoxRecord("Cu+2 + 2e- > Cu");
    const Lines close{"\\"};
    Lines agPlusBom = agPlus;
    agPlusBom[0] = bom + "\\";
    const Lines newRedox = redoxRecord("Zn+2 + 2e- > Zn");
    const Lines newFields(newRedox.begin() + 1, newRedox.end());

    const Lines solA{"\\", "AgCl", "silver chloride", "s\xF8lvklorid", "", "Ag+", "Cl-", "1.8E-10", "25"};
    const Lines solB{"\\", "BaSO4", "barium sulphate", "bariumsulfat", "", "Ba+2", "SO4-2", "1.1E-10", "25"};
    const Lines solN{"\\", "CaF2", "calcium fluoride", "kalsiumfluorid", "", "Ca+2", "F-", "3.9E-11", "25"};
    const Lines solNFields(solN.begin() + 1, solN.end());

    const struct {
        const char* name;
        ListDescription desc;
        const char* host;
        std::string before;
        Lines entries;
        const char* chosen;
        EditOp op;
        Lines fields;
        std::string after;
    } cases[] = {
        {"redox.dat with a byte-order mark: Delete the first",
         redox::redoxListDescription(),
         kRedoxHost,
         join({agPlusBom, agCl, cu, close}),
         {"Ag+ + e- > Ag", "AgCl + e- > Ag + Cl-", "Cu+2 + 2e- > Cu"},
         "Ag+ + e- > Ag",
         EditOp::Delete,
         {},
         join({agCl, cu, close})},
        {"redox.dat with a byte-order mark: Replace the second",
         redox::redoxListDescription(),
         kRedoxHost,
         join({agPlusBom, agCl, cu, close}),
         {"Ag+ + e- > Ag", "AgCl + e- > Ag + Cl-", "Cu+2 + 2e- > Cu"},
         "AgCl + e- > Ag + Cl-",
         EditOp::Replace,
         newFields,
         join({agPlusBom, newRedox, cu, close})},
        {"redox.dat with a blank line in front: Delete the first",
         redox::redoxListDescription(),
         kRedoxHost,
         join({{""}, agPlus, agCl, cu, close}),
         {"Ag+ + e- > Ag", "AgCl + e- > Ag + Cl-", "Cu+2 + 2e- > Cu"},
         "Ag+ + e- > Ag",
         EditOp::Delete,
         {},
         join({{""}, agCl, cu, close})},
        {"redox.dat with a blank line in front: Before the last",
         redox::redoxListDescription(),
         kRedoxHost,
         join({{""}, agPlus, agCl, cu, close}),
         {"Ag+ + e- > Ag", "AgCl + e- > Ag + Cl-", "Cu+2 + 2e- > Cu"},
         "Cu+2 + 2e- > Cu",
         EditOp::Before,
         newFields,
         join({{""}, agPlus, agCl, newRedox, cu, close})},
        {"solprod.dat with a doubled record line: Delete the last",
         solution::solutionListDescription(solution::kSolprodFile),
         kSolprodHost,
         join({{"\\"}, solA, solB, close}),
         {"AgCl", "BaSO4"},
         "BaSO4",
         EditOp::Delete,
         {},
         join({{"\\"}, solA, close})},
        {"solprod.dat with a doubled record line: After the first",
         solution::solutionListDescription(solution::kSolprodFile),
         kSolprodHost,
         join({{"\\"}, solA, solB, close}),
         {"AgCl", "BaSO4"},
         "AgCl",
         EditOp::After,
         solNFields,
         join({{"\\"}, solA, solN, solB, close})},
        {"solprod.dat with a doubled record line in the middle: Replace the last",
         solution::solutionListDescription(solution::kSolprodFile),
         kSolprodHost,
         join({solA, {"\\"}, solB, close}),
         {"AgCl", "BaSO4"},
         "BaSO4",
         EditOp::Replace,
         solNFields,
         join({solA, {"\\"}, solN, close})},
        // A list that reads the lines in front of its first record line as a record shows
        // them as an entry of their own, and edits them as one.
        {"lines in front read as a record: Delete them",
         recordList(),
         kRecHost,
         crlf({"K0", "v0", "\\", "K1", "v1", "\\"}),
         {"K0", "K1"},
         "K0",
         EditOp::Delete,
         {},
         crlf({"\\", "K1", "v1", "\\"})},
        {"lines in front read as a record: Before them",
         recordList(),
         kRecHost,
         crlf({"K0", "v0", "\\", "K1", "v1", "\\"}),
         {"K0", "K1"},
         "K0",
         EditOp::Before,
         {"N", "n"},
         crlf({"\\", "N", "n", "\\", "K0", "v0", "\\", "K1", "v1", "\\"})},
        {"lines in front read as a record: Replace them",
         recordList(),
         kRecHost,
         crlf({"K0", "v0", "\\", "K1", "v1", "\\"}),
         {"K0", "K1"},
         "K0",
         EditOp::Replace,
         {"N", "n"},
         crlf({"\\", "N", "n", "\\", "K1", "v1", "\\"})},
        {"lines in front read as a record: After the next",
         recordList(),
         kRecHost,
         crlf({"K0", "v0", "\\", "K1", "v1", "\\"}),
         {"K0", "K1"},
         "K1",
         EditOp::After,
         {"N", "n"},
         crlf({"K0", "v0", "\\", "K1", "v1", "\\", "N", "n", "\\"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        dir.write(c.host, c.before);
        ListEditor ed(c.desc);
        ed.load();
        ASSERT_EQ(ed.entries(), c.entries);
        const auto at = std::find(c.entries.begin(), c.entries.end(), std::string(c.chosen));
        ed.select(int(at - c.entries.begin()));
        const WriteStatus status =
            c.op == EditOp::Delete ? ed.remove() : ed.add(c.op, c.fields.front(), c.fields);
        EXPECT_EQ(status, WriteStatus::Ok);
        EXPECT_EQ(dir.read(c.host), c.after);
        // The list and the file agree after the edit.
        EXPECT_EQ(ed.entries(), listfile::readEntries(c.desc));
    }
}

// The record map is the readers' as well: the electrochemistry lists and the record lookup see
// the entries the editor sees.
TEST(ListRecordMap, ReadersTakeTheSameEntries) {
    TempWorkDir dir;
    const std::string bom = "\xEF\xBB\xBF";
    dir.write(kRecHost, bom + crlf({"\\", "K1", "v1", "\\", "\\", "K2", "v2", "\\"}));
    int recordLines = 0;
    EXPECT_EQ(listfile::readEntries("dats\\datfiles\\atomdata\\rec.dat", Layout::RecordFile, 1,
                                    listfile::kDefaultLineLimit, nullptr, &recordLines),
              (Lines{"K1", "K2"}));
    EXPECT_EQ(recordLines, 4);
    Lines fields;
    ASSERT_TRUE(listfile::findRecord(recordList(), "K1", fields));
    EXPECT_EQ(fields, (Lines{"K1", "v1"}));
    ASSERT_TRUE(listfile::findRecord(recordList(), "K2", fields));
    EXPECT_EQ(fields, (Lines{"K2", "v2"}));

    // A line in front of redox.dat's first record line is no record.
    dir.write("dats/datfiles/atomdata/redox.dat",
              crlf({"note", "\\", "A > B", "", "", "", "", "", "", "1", "", "\\"}));
    EXPECT_EQ(listfile::readEntries(redox::redoxListDescription()), (Lines{"A > B"}));
}

// Something else changed the file after the list was read: an edit whose record no longer
// carries the chosen key writes nothing, and the list is read again without a selection; one
// whose record still does goes through and keeps the other change.
TEST(ListRecordMap, AnEditRefusesWhenTheChosenRecordMoved) {
    const std::string three = crlf({"\\", "K1", "v1", "\\", "K2", "v2", "\\", "K3", "v3", "\\"});
    const struct {
        const char* name;
        std::string changed; // the file as something else left it
        EditOp op;
        WriteStatus status;
        std::string after;
    } cases[] = {
        {"a record put in front",
         crlf({"\\", "K0", "v0", "\\", "K1", "v1", "\\", "K2", "v2", "\\", "K3", "v3", "\\"}), EditOp::Delete,
         WriteStatus::ListOutOfStep, ""},
        {"the record renamed", crlf({"\\", "K1", "v1", "\\", "X2", "v2", "\\", "K3", "v3", "\\"}),
         EditOp::Replace, WriteStatus::ListOutOfStep, ""},
        {"the list cut short", crlf({"\\", "K1", "v1", "\\"}), EditOp::After, WriteStatus::ListOutOfStep, ""},
        {"a record added behind",
         crlf({"\\", "K1", "v1", "\\", "K2", "v2", "\\", "K3", "v3", "\\", "K4", "v4", "\\"}), EditOp::Delete,
         WriteStatus::Ok, crlf({"\\", "K1", "v1", "\\", "K3", "v3", "\\", "K4", "v4", "\\"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        dir.write(kRecHost, three);
        ListEditor ed(recordList());
        ed.load();
        ed.select(1); // K2
        dir.write(kRecHost, c.changed);
        const WriteStatus status = c.op == EditOp::Delete ? ed.remove() : ed.add(c.op, "N", {"N", "n"});
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(dir.read(kRecHost), c.status == WriteStatus::Ok ? c.after : c.changed);
        EXPECT_EQ(ed.entries(), listfile::readEntries(recordList()));
        if (c.status != WriteStatus::Ok) {
            EXPECT_EQ(ed.selection(), -1);
        }
        EXPECT_TRUE(testsupport::noTempFileLeft(dir));
    }
}

// Something else (another copy of the program) changed the file after the list was read, so
// that the new entry no longer passes the list's checks on the file as it is now: it is
// refused as the loaded list would refuse it, nothing is written, and the list takes the file's
// entries. The chosen entry, still in step, stays chosen. A list that takes any key stores it.
TEST(ListRecordMap, TheChecksRunOnTheFileAsItIsNow) {
    const std::string two = crlf({"\\", "K1", "v1", "\\", "K2", "v2", "\\"});
    const std::string withNaX = crlf({"\\", "K1", "v1", "\\", "K2", "v2", "\\", "NaX", "x", "\\"});
    const struct {
        const char* name;
        std::string loaded; // the file as the list was read
        std::string changed;
        int sel;
        EditOp op;
        std::string key;
        bool refusesDuplicates;
        WriteStatus status;
        int selection; // afterwards
        std::string after;
    } cases[] = {
        {"the key added behind", two, withNaX, 0, EditOp::After, "NaX", true, WriteStatus::Duplicate, 0, ""},
        {"the key added, in other letter case", two, withNaX, 1, EditOp::Before, "nax", true,
         WriteStatus::Duplicate, 1, ""},
        {"the key added, and a replace under it", two, withNaX, 1, EditOp::Replace, "NaX", true,
         WriteStatus::Duplicate, 1, ""},
        {"a record put in an empty list", crlf({"\\"}), crlf({"\\", "K1", "v1", "\\"}), -1, EditOp::After,
         "NaX", true, WriteStatus::MissingHighlight, -1, ""},
        {"the key added to a list that takes any", two, withNaX, 1, EditOp::After, "NaX", false,
         WriteStatus::Ok, 2,
         crlf({"\\", "K1", "v1", "\\", "K2", "v2", "\\", "NaX", "n", "\\", "NaX", "x", "\\"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        dir.write(kRecHost, c.loaded);
        ListDescription desc = recordList();
        desc.refusesDuplicates = c.refusesDuplicates;
        ListEditor ed(desc);
        ed.load();
        ed.select(c.sel);
        ASSERT_EQ(ed.refusal(c.op, c.key), WriteStatus::Ok); // the loaded list lets it pass
        dir.write(kRecHost, c.changed);
        EXPECT_EQ(ed.add(c.op, c.key, {c.key, "n"}), c.status);
        EXPECT_EQ(dir.read(kRecHost), c.status == WriteStatus::Ok ? c.after : c.changed);
        EXPECT_EQ(ed.entries(), listfile::readEntries(desc));
        EXPECT_EQ(ed.selection(), c.selection);
        EXPECT_TRUE(testsupport::noTempFileLeft(dir));
    }
}

// A file edited by hand can hold two records of one key. Each entry shows the record it
// stands for, and "replace" at the later entry (under a key of its own, as the duplicate check
// asks) changes that record alone.
TEST(ListRecordMap, AnEntryShowsAndEditsItsOwnRecordWhereKeysRepeat) {
    TempWorkDir dir;
    dir.write(kRecHost, crlf({"\\", "K", "first", "\\", "J", "other", "\\", "K", "second", "\\"}));
    ListEditor ed(recordList());
    ed.load();
    ASSERT_EQ(ed.entries(), (Lines{"K", "J", "K"}));
    Lines fields;
    ASSERT_TRUE(ed.show(0, fields));
    EXPECT_EQ(fields, (Lines{"K", "first"}));
    ASSERT_TRUE(ed.show(2, fields));
    EXPECT_EQ(fields, (Lines{"K", "second"}));
    ed.select(2);
    fields[0] = "L";
    ASSERT_EQ(ed.add(EditOp::Replace, "L", fields), WriteStatus::Ok);
    EXPECT_EQ(dir.read(kRecHost), crlf({"\\", "K", "first", "\\", "J", "other", "\\", "L", "second", "\\"}));
}

// Several entries deleted in one rewrite; each must still carry its key.
TEST(ListRecordMap, SeveralEntriesRemovedAtOnce) {
    TempWorkDir dir;
    const std::string original = crlf({"a", "b", "c", "d"});
    const struct {
        const char* name;
        std::vector<int> chosen;
        WriteStatus status;
        std::string after;
    } cases[] = {
        {"none: the file is written as it is", {}, WriteStatus::Ok, original},
        {"two", {3, 1}, WriteStatus::Ok, crlf({"a", "c"})},
        {"all", {0, 1, 2, 3}, WriteStatus::Ok, ""},
        {"one beyond the list", {1, 4}, WriteStatus::ListOutOfStep, original},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write(kBalequHost, original);
        ListEditor ed(lineList());
        ed.load();
        EXPECT_EQ(ed.removeEntries(c.chosen), c.status);
        EXPECT_EQ(dir.read(kBalequHost), c.after);
        EXPECT_EQ(ed.entries(), listfile::readEntries(lineList()));
        EXPECT_EQ(ed.selection(), -1);
    }
}

// A file that exists but cannot be read is told apart from a missing one when it is loaded.
TEST(ListEditorFile, LoadTellsAnUnreadableFileFromAMissingOne) {
    TempWorkDir dir;
    makeDataFolder();
    ListEditor ed(lineList());
    ed.load();
    EXPECT_FALSE(ed.unreadable());
    dir.write(kBalequHost, crlf({"a"}));
    base::testing::injectFileFault(base::testing::FileFault::Read);
    ed.load();
    EXPECT_TRUE(ed.unreadable());
    EXPECT_TRUE(ed.entries().empty());
    ed.load();
    EXPECT_FALSE(ed.unreadable());
    EXPECT_EQ(ed.entries(), (Lines{"a"}));
}
