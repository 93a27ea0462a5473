// The electrode-potential editor's field logic over redox.dat: the record load, the number
// check, and each store (the model's entry through the list editor) and delete with the exact
// file it leaves.
#include "base/files.h"
#include "base/settings.h"
#include "engine/listfile.h"
#include "solution/redoxrecord.h"
#include "support/entry_add.h"
#include "support/globals.h"
#include "support/workdir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace redox;
using namespace redox::redoxdat;
using listfile::EditOp;
using listfile::ListEditor;
using listfile::WriteStatus;
using solution::FieldTexts;
using testsupport::crlf;
using testsupport::TempWorkDir;

namespace {

const char* kFile = "dats/datfiles/atomdata/redox.dat";

std::string record(const char* equation, const char* potential) {
    return crlf({"\\", equation, "en", "no", "", "", "", "", potential, "25"});
}

const std::string kA = record("A > B", "0.1");
const std::string kB = record("Cu+2 + 2e- > Cu", "0.337");
const std::string kC = record("C > D", "0.3");
const std::string kClose = crlf({"\\"});

// "Før", "Etter" or "Erstatte" at the editor's selection, through the editor's model.
testsupport::EntryAdd store(FieldTexts& f, EditOp op, ListEditor& editor) {
    return testsupport::addEntry(f, editor, op, readEntry, showStored);
}

// The list protocol's answer, or none when the editor's own checks refused the fields.
std::optional<WriteStatus> written(const testsupport::EntryAdd& add) {
    if (!add.entry.accepted) return std::nullopt;
    return add.status;
}

class Redoxdat : public ::testing::Test {
  protected:
    void SetUp() override { g_language = 44; }
    testsupport::GlobalsScope globals_; // the settings, error text and list flag put back

    ListEditor open(const std::string& bytes, int selection) {
        dir.write(kFile, bytes);
        ListEditor editor(redoxListDescription());
        editor.load();
        editor.select(selection);
        return editor;
    }

    void type(const char* equation, const char* potential, const char* temperature = "25") {
        f[kEquation] = equation;
        f[kEnglish] = "English";
        f[kNorwegian] = "Norsk";
        f[kPotential] = potential;
        f[kTemperature] = temperature;
    }

    TempWorkDir dir;
    FieldTexts f;
};

TEST_F(Redoxdat, DoubleClickLoadsTheFirstRecordOfTheEntry) {
    dir.write(kFile, kA + record("C > D", "0.3") + record("C > D", "9") + kClose);
    showRecord(f, "C > D");
    EXPECT_EQ(f[kEquation], "C > D");
    EXPECT_EQ(f[kEnglish], "en");
    EXPECT_EQ(f[kNorwegian], "no");
    EXPECT_EQ(f[kPotential], "0.3");
    EXPECT_EQ(f[kTemperature], "25");
    showRecord(f, "c > d");
    EXPECT_EQ(f[kPotential], "0.3");
    eraseText(f);
    for (int id : {kEquation, kEnglish, kNorwegian, kPotential, kTemperature})
        EXPECT_EQ(f[id], "") << id;
}

TEST_F(Redoxdat, StoresAndDeletesAtTheirPlace) {
    const std::string fresh = crlf({"\\", "N > M", "English", "Norsk", "", "", "", "", "1.09", "25"});
    struct Case {
        EditOp op;
        std::string file;
        std::vector<std::string> entries;
        int selection;
    };
    const Case cases[] = {
        {EditOp::Before, kA + fresh + kB + kC + kClose, {"A > B", "N > M", "Cu+2 + 2e- > Cu", "C > D"}, 1},
        {EditOp::After, kA + kB + fresh + kC + kClose, {"A > B", "Cu+2 + 2e- > Cu", "N > M", "C > D"}, 2},
        {EditOp::Replace, kA + fresh + kC + kClose, {"A > B", "N > M", "C > D"}, 1},
    };
    for (const Case& c : cases) {
        ListEditor editor = open(kA + kB + kC + kClose, 1);
        g_listChanged = 0;
        type("N > M", "1 .09", " 2 5");
        const testsupport::EntryAdd o = store(f, c.op, editor);
        ASSERT_EQ(o.status, WriteStatus::Ok);
        EXPECT_TRUE(o.entry.boxes.empty());
        EXPECT_EQ(o.entry.key, "N > M");
        EXPECT_EQ(dir.read(kFile), c.file);
        EXPECT_EQ(editor.entries(), c.entries);
        EXPECT_EQ(editor.selection(), c.selection);
        EXPECT_EQ(g_listChanged, 1);
        // Stored without blanks and written back so.
        EXPECT_EQ(f[kPotential], "1.09");
        EXPECT_EQ(f[kTemperature], "25");
    }

    struct DeleteCase {
        std::string before;
        int selection;
        std::string after;
        int selectionAfter;
    };
    const DeleteCase deletes[] = {
        {kA + kB + kC + kClose, 1, kA + kC + kClose, 1},
        {kA + kB + kC + kClose, 2, kA + kB + kClose, 1},
        {kA + kClose, 0, kClose, -1},
    };
    for (const DeleteCase& d : deletes) {
        ListEditor editor = open(d.before, d.selection);
        g_listChanged = 0;
        EXPECT_EQ(editor.remove(), WriteStatus::Ok);
        EXPECT_EQ(dir.read(kFile), d.after);
        EXPECT_EQ(editor.selection(), d.selectionAfter);
        EXPECT_EQ(g_listChanged, 1);
    }
    // Nothing selected: the file stays as it was.
    ListEditor editor = open(kA + kB + kClose, -1);
    EXPECT_EQ(editor.remove(), WriteStatus::NothingToWrite);
    EXPECT_EQ(dir.read(kFile), kA + kB + kClose);
}

TEST_F(Redoxdat, RefusedStoresWriteNothing) {
    struct Case {
        const char* name;
        const char* equation;
        const char* potential;
        const char* temperature;
        int selection;
        EditOp op;
        std::vector<std::string> boxes;
        std::optional<WriteStatus> write;
    };
    const std::string number = solution::illegalNumberText();
    const Case cases[] = {
        {"comma", "N > M", "1,09", "25", 1, EditOp::Before, {number}, std::nullopt},
        {"both invalid: one box", "N > M", "x", "y", 1, EditOp::Before, {number}, std::nullopt},
        {"temperature", "N > M", "1.09", "25 C", 1, EditOp::Before, {number}, std::nullopt},
        {"letter case", "CU+2 + 2E- > CU", "0.337", "25", 1, EditOp::After, {}, WriteStatus::Duplicate},
        {"another's key", "C > D", "0.3", "25", 1, EditOp::Replace, {}, WriteStatus::Duplicate},
        {"no selection", "N > M", "1", "25", -1, EditOp::Before, {}, WriteStatus::MissingHighlight},
    };
    for (const Case& c : cases) {
        ListEditor editor = open(kA + kB + kC + kClose, c.selection);
        g_listChanged = 0;
        type(c.equation, c.potential, c.temperature);
        const testsupport::EntryAdd o = store(f, c.op, editor);
        EXPECT_EQ(o.entry.boxes, c.boxes) << c.name;
        EXPECT_EQ(written(o), c.write) << c.name;
        EXPECT_EQ(dir.read(kFile), kA + kB + kC + kClose) << c.name;
        EXPECT_EQ(editor.entries().size(), 3u) << c.name;
        EXPECT_EQ(g_listChanged, 0) << c.name;
        EXPECT_EQ(f[kPotential], c.potential) << c.name;
    }
}

TEST_F(Redoxdat, OneBlankMoreIsANewEquation) {
    ListEditor editor = open(kA + kB + kClose, 1);
    type("Cu+2 + 2e-  > Cu", "0.337");
    EXPECT_EQ(store(f, EditOp::After, editor).status, WriteStatus::Ok);
    EXPECT_EQ(editor.entries().size(), 3u);
    // Replace may keep its own equation, in any letter case.
    editor.select(1);
    type("CU+2 + 2e- > CU", "0.34", "");
    EXPECT_EQ(store(f, EditOp::Replace, editor).status, WriteStatus::Ok);
    EXPECT_EQ(dir.read(kFile),
              kA + crlf({"\\", "CU+2 + 2e- > CU", "English", "Norsk", "", "", "", "", "0.34", ""}) +
                  crlf({"\\", "Cu+2 + 2e-  > Cu", "English", "Norsk", "", "", "", "", "0.337", "25"}) +
                  kClose);
}

TEST_F(Redoxdat, BackslashesCannotStartARecord) {
    ListEditor editor = open(kClose, -1);
    type("\\N > M", "1");
    f[kEnglish] = "\\comment";
    ASSERT_EQ(store(f, EditOp::Before, editor).status, WriteStatus::Ok);
    EXPECT_EQ(f[kEquation], " N > M");
    EXPECT_EQ(f[kEnglish], "\\comment");
    EXPECT_EQ(editor.entries(), std::vector<std::string>{" N > M"});
    EXPECT_EQ(dir.read(kFile), crlf({"\\", " N > M", " comment", "Norsk", "", "", "", "", "1", "25", "\\"}));
}

TEST_F(Redoxdat, LongEquationIsCutAlikeInListAndFile) {
    ListEditor editor = open(kClose, -1);
    const std::string equation = std::string(200, 'H') + " > " + std::string(30, 'O');
    type(equation.c_str(), "");
    const testsupport::EntryAdd o = store(f, EditOp::After, editor);
    ASSERT_EQ(o.status, WriteStatus::Ok);
    EXPECT_EQ(o.entry.key, equation.substr(0, 219));
    EXPECT_EQ(editor.entries(), std::vector<std::string>{equation.substr(0, 219)});
    ListEditor reread(redoxListDescription());
    reread.load();
    EXPECT_EQ(reread.entries(), editor.entries());
}

TEST_F(Redoxdat, MissingFileOrOneWithoutRecordLineGetsAWholeFile) {
    const std::string stored = crlf({"\\", "N > M", "English", "Norsk", "", "", "", "", "1", "25", "\\"});
    for (EditOp op : {EditOp::Before, EditOp::After, EditOp::Replace}) {
        ListEditor editor = open("", -1);
        type("N > M", "1");
        ASSERT_EQ(store(f, op, editor).status, WriteStatus::Ok);
        EXPECT_EQ(dir.read(kFile), stored);
    }
    std::filesystem::remove(kFile);
    ListEditor editor(redoxListDescription());
    editor.load();
    type("N > M", "1");
    ASSERT_EQ(store(f, EditOp::Before, editor).status, WriteStatus::Ok);
    EXPECT_EQ(dir.read(kFile), stored);
}

TEST_F(Redoxdat, FailedRewriteKeepsTheFileAndTheFields) {
    ListEditor editor = open(kA + kB + kClose, 0);
    type("N > M", "1 .5");
    base::testing::injectFileFault(base::testing::FileFault::Open);
    const testsupport::EntryAdd o = store(f, EditOp::After, editor);
    EXPECT_EQ(written(o), WriteStatus::RewriteFailed);
    EXPECT_EQ(dir.read(kFile), kA + kB + kClose);
    EXPECT_EQ(editor.entries().size(), 2u);
    EXPECT_EQ(f[kPotential], "1 .5");
}

TEST_F(Redoxdat, EditorTextsFollowTheLanguage) {
    EXPECT_EQ(listfile::missingHighlightText(g_language, true),
              "MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted during add/delete!");
    EXPECT_EQ(listfile::duplicationText(g_language, "equation", "en ligning"),
              "DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box equation!\n\n");
    EXPECT_EQ(solution::illegalNumberText(),
              "ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!");
    g_language = 47;
    EXPECT_EQ(listfile::duplicationText(g_language, "equation", "en ligning"),
              "DUPLIKASJONSADVARSEL\n\nFors\xF8k p\xE5 \xE5 tilf\xF8re listen en ligning\nsom fra "
              "f\xF8r befinner seg i listen!\n\n");
    EXPECT_EQ(solution::illegalNumberText(),
              "TALLFEIL\n\nATOLYN har registrert ugyldige tall\neller feilaktig bruk av tallfelt!");
}

} // namespace
