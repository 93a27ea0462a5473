#include "solution/soludatamodel.h"

#include "base/files.h"
#include "base/settings.h"
#include "solution/solutionrecord.h"
#include "support/entry_add.h"
#include "support/globals.h"
#include "support/workdir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace soludata;
using listfile::EditOp;
using listfile::WriteStatus;
using solution::FieldTexts;
using testsupport::crlf;
using testsupport::TempWorkDir;

namespace {

const char* kHostFile = "dats/datfiles/atomdata/solprod.dat";

class SoludataModel : public ::testing::Test {
  protected:
    void SetUp() override { g_language = 44; }

  private:
    testsupport::GlobalsScope globals_;
};

std::string agclRecord() {
    return crlf({"AgCl", "silver chloride", "s\xF8lvklorid", "", "", "Ag+", "Cl-", "1.6e-10", "25", "\\"});
}

void typeAgCl(FieldTexts& m) {
    m[kFormula] = "AgCl";
    m[kEnglishName] = "silver chloride";
    m[kNorwegianName] = "s\xF8lvklorid";
    m[kCation] = "Ag+";
    m[kAnion] = "Cl-";
    m[kKsp] = "1.6e-10";
    m[kTemperature] = "25";
}

// Before, After or Replace at the editor's selection, through the editor's model.
testsupport::EntryAdd store(FieldTexts& m, listfile::ListEditor& editor, EditOp op) {
    return testsupport::addEntry(m, editor, op, readEntry, showStored);
}

std::vector<std::string> texts(const std::vector<Box>& boxes) {
    std::vector<std::string> out;
    for (Box box : boxes)
        out.push_back(boxText(box, 44));
    return out;
}

listfile::ListEditor loadedEditor() {
    listfile::ListEditor editor(solution::solutionListDescription(solution::kSolprodFile));
    editor.load();
    return editor;
}

} // namespace

TEST_F(SoludataModel, StoresTheRecordAsTheFileKeepsIt) {
    TempWorkDir dir;
    dir.write(kHostFile, crlf({"\\"}));
    listfile::ListEditor editor = loadedEditor();
    FieldTexts m;
    typeAgCl(m);
    m[kFormula] = "\\AgCl";
    m[kKsp] = "1.6 e-10";
    m[kTemperature] = " 25 ";
    m[kEnglishName] = "\\silver";

    const testsupport::EntryAdd r = store(m, editor, EditOp::Before);
    EXPECT_TRUE(r.entry.boxes.empty());
    EXPECT_TRUE(r.entry.accepted);
    EXPECT_EQ(r.status, WriteStatus::Ok);
    EXPECT_EQ(dir.read(kHostFile),
              crlf({"\\", " AgCl", " silver", "s\xF8lvklorid", "", "", "Ag+", "Cl-", "1.6e-10", "25", "\\"}));
    EXPECT_EQ(editor.entries(), (std::vector<std::string>{" AgCl"}));
    EXPECT_EQ(editor.selection(), 0);
    EXPECT_EQ(m[kFormula], " AgCl");
    EXPECT_EQ(m[kKsp], "1.6e-10");
    EXPECT_EQ(m[kTemperature], "25");
    EXPECT_EQ(m[kEnglishName], "\\silver");
}

TEST_F(SoludataModel, LongFormulaIsCutAlikeInListAndFile) {
    TempWorkDir dir;
    dir.write(kHostFile, crlf({"\\"}) + agclRecord());
    listfile::ListEditor editor = loadedEditor();
    FieldTexts m;
    typeAgCl(m);
    const std::string hydrate = "CuSO4*5H2O";
    m[kCation] = "Cu+2";
    m[kAnion] = "SO4-2";
    m[kExtra] = "5H2O";
    // 40 characters that balance as a whole; the file keeps 35 of them.
    const std::string longFormula = "CuSO4*5H2O" + std::string(30, ' ');
    m[kFormula] = longFormula + "X";
    EXPECT_EQ(readEntry(m).key, longFormula.substr(0, 35));
    m[kFormula] = hydrate;
    EXPECT_EQ(store(m, editor, EditOp::After).status, WriteStatus::Ok);
    EXPECT_EQ(editor.entries(), (std::vector<std::string>{"AgCl", "CuSO4*5H2O"}));

    const std::string name(300, 'n');
    m[kEnglishName] = name;
    EXPECT_EQ(readEntry(m).lines.at(1), std::string(251, 'n'));
}

TEST_F(SoludataModel, RefusedFieldsWriteNothing) {
    struct {
        const char* name;
        const char *anion, *ksp, *temperature;
        std::vector<Box> boxes;
    } cases[] = {
        {"counts out of balance", "2Cl-", "1.6e-10", "25", {Box::BalanceError}},
        {"no such ion", "Qq-", "1.6e-10", "25", {Box::FormulaError}},
        {"Ksp no number", "Cl-", "abc", "25", {Box::IllegalNumber}},
        {"temperature no number", "Cl-", "1.6e-10", "2 5C", {Box::IllegalNumber}},
        {"both", "2Cl-", "1.8 E-10x", "25", {Box::BalanceError, Box::IllegalNumber}},
        {"empty Ksp and temperature pass", "Cl-", "", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        dir.write(kHostFile, crlf({"\\"}));
        listfile::ListEditor editor = loadedEditor();
        FieldTexts m;
        typeAgCl(m);
        m[kAnion] = c.anion;
        m[kKsp] = c.ksp;
        m[kTemperature] = c.temperature;
        const testsupport::EntryAdd r = store(m, editor, EditOp::After);
        EXPECT_EQ(r.entry.boxes, texts(c.boxes));
        if (c.boxes.empty()) {
            EXPECT_EQ(r.status, WriteStatus::Ok);
            continue;
        }
        EXPECT_FALSE(r.entry.accepted);
        EXPECT_EQ(dir.read(kHostFile), crlf({"\\"}));
        EXPECT_EQ(m[kKsp], c.ksp);
    }
}

TEST_F(SoludataModel, ListRefusalsAndAFailedRewriteKeepEverything) {
    TempWorkDir dir;
    const std::string before = crlf({"\\"}) + agclRecord();
    dir.write(kHostFile, before);
    listfile::ListEditor editor = loadedEditor();
    FieldTexts m;
    typeAgCl(m);
    m[kKsp] = "1.6 e-10";
    EXPECT_EQ(store(m, editor, EditOp::Before).status, WriteStatus::Duplicate);
    EXPECT_EQ(store(m, editor, EditOp::Replace).status, WriteStatus::Ok); // its own entry
    EXPECT_EQ(dir.read(kHostFile), before);

    // Carbonyl sulfide against cobalt sulfide: formulas that differ only in letter case.
    dir.write(kHostFile, crlf({"\\", "CoS", "", "", "", "", "Co+2", "S-2", "5e-22", "25", "\\"}));
    editor.load();
    FieldTexts cos;
    cos[kFormula] = "COS";
    cos[kCation] = "CO+2";
    cos[kAnion] = "S-2";
    EXPECT_EQ(store(cos, editor, EditOp::After).status, WriteStatus::Duplicate);

    dir.write(kHostFile, before);
    editor.load();
    editor.select(-1);
    EXPECT_EQ(store(m, editor, EditOp::After).status, WriteStatus::MissingHighlight);

    editor.select(0);
    m[kFormula] = "AgBr";
    m[kAnion] = "Br-";
    m[kKsp] = "5.0 e-13";
    base::testing::injectFileFault(base::testing::FileFault::Rename);
    EXPECT_EQ(store(m, editor, EditOp::After).status, WriteStatus::RewriteFailed);
    EXPECT_EQ(dir.read(kHostFile), before);
    EXPECT_EQ(editor.entries(), (std::vector<std::string>{"AgCl"}));
    EXPECT_EQ(m[kKsp], "5.0 e-13");

    EXPECT_EQ(duplicationText(44),
              "DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box formula!\n\n");
    EXPECT_EQ(listfile::missingHighlightText(44, true),
              "MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted during add/delete!");
    EXPECT_EQ(boxText(Box::FormulaError, 44),
              "ILLEGAL ADD/REPLACE! FORMULA ERROR OR UNSOLVED DISSOC. EXPR.\n\nPossible errors:\n1) "
              "Unknown/missing token/symbols in dissoc. expr.\n2) Dissoc. expr. not in balance.");
    EXPECT_EQ(boxText(Box::BalanceError, 47),
              "INGEN LAGRING! BALANSERINGSFEIL I DISSOSIASJONSUTTRYKKET\n\nATOLYN har registrert at "
              "dissosiasjonsutrykket inneholder feile koeffisienter.!");
}

TEST_F(SoludataModel, MissingFileGetsAValidFile) {
    TempWorkDir dir;
    std::filesystem::create_directories("dats/datfiles/atomdata");
    listfile::ListEditor editor = loadedEditor();
    FieldTexts m;
    typeAgCl(m);
    FieldTexts before = m;
    EXPECT_FALSE(showRecord(m, "AgCl"));
    EXPECT_EQ(m, before);
    EXPECT_EQ(store(m, editor, EditOp::After).status, WriteStatus::Ok);
    EXPECT_EQ(dir.read(kHostFile), crlf({"\\"}) + agclRecord());

    FieldTexts other;
    ASSERT_TRUE(showRecord(other, "AgCl"));
    for (int id : kFields)
        EXPECT_EQ(other[id], m[id]) << id;
    eraseText(other);
    for (int id : kFields)
        EXPECT_EQ(other[id], "") << id;
}

// With real permissions: a folder the user may not write keeps solprod.dat byte for byte, and
// the store reports the failed rewrite (the dialog then tells the user).
TEST_F(SoludataModel, UnwritableFolderKeepsTheFile) {
    TempWorkDir dir;
    const std::string before = crlf({"\\"}) + agclRecord();
    dir.write(kHostFile, before);
    ASSERT_EQ(::chmod("dats/datfiles/atomdata", 0555), 0);
    const bool refused = testsupport::runAsOrdinaryUser(dir, [] {
        listfile::ListEditor editor = loadedEditor();
        FieldTexts m;
        typeAgCl(m);
        m[kFormula] = "AgBr";
        m[kAnion] = "Br-";
        m[kKsp] = "5.0 e-13";
        const testsupport::EntryAdd r = store(m, editor, EditOp::After);
        return r.entry.accepted && r.status == WriteStatus::RewriteFailed &&
               editor.entries() == std::vector<std::string>{"AgCl"} && m[kKsp] == "5.0 e-13";
    });
    ::chmod("dats/datfiles/atomdata", 0755);
    EXPECT_TRUE(refused);
    EXPECT_EQ(dir.read(kHostFile), before);
    EXPECT_TRUE(testsupport::noTempFileLeft(dir));
}
