// The acid/base constants editor's field logic: K <-> pK, the focus rule, the record load, and
// a store from the fields through the list editor into acconst.dat, checked byte for byte.
#include "base/files.h"
#include "base/settings.h"
#include "solution/acidbase.h"
#include "support/globals.h"
#include "support/workdir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace acidbase;
using namespace acidbase::syrekonst;
using listfile::EditOp;
using listfile::ListEditor;
using listfile::WriteStatus;
using solution::FieldTexts;
using solution::StoreOutcome;
using testsupport::crlf;
using testsupport::TempWorkDir;

namespace {

// A store from the fields in the order the editor window runs its steps (its own checks, the
// list's checks, the conversion and the lines, the write, the stored numbers shown), over the
// model functions the window calls.
StoreOutcome store(FieldTexts& f, listfile::EditOp op, listfile::ListEditor& editor,
                   const DissociationCheck& check) {
    StoreOutcome out;
    out.selectionBefore = editor.selection();
    EntryCheck entry = readEntry(f, check);
    out.boxes = std::move(entry.boxes);
    if (!entry.key) return out;
    out.key = *entry.key;
    if (const listfile::WriteStatus refused = editor.refusal(op, out.key); refused != listfile::WriteStatus::Ok) {
        out.write = refused;
        return out;
    }
    std::vector<std::string> lines;
    const solution::BoxTexts conversion = recordLines(f, out.key, lines);
    if (!conversion.empty()) {
        out.boxes.insert(out.boxes.end(), conversion.begin(), conversion.end());
        return out;
    }
    out.write = editor.add(op, out.key, lines);
    if (*out.write == listfile::WriteStatus::Ok) showStored(f);
    return out;
}


const char* kFile = "dats/datfiles/atomdata/acconst.dat";

std::string record(const char* key, const char* ion2, const char* k) {
    return crlf({"\\", key, "", "", "", "", "H3O+", ion2, k, "25"});
}

const std::string kThree =
    record("HA", "A-", "1e-3") + record("HB", "B-", "2e-3") + record("HC", "C-", "3e-3") + crlf({"\\"});

// A stand-in for the dissociation check: an ion with a count does not balance, an "Xx" in the
// formula is no element.
int standInCheck(const DissociationTexts& t) {
    if (t.compound.find("Xx") != std::string::npos) return 2;
    if (!t.ion1.empty() && t.ion1[0] >= '1' && t.ion1[0] <= '9') return 1;
    if (!t.ion2.empty() && t.ion2[0] >= '1' && t.ion2[0] <= '9') return 1;
    return 0;
}

class Syrekonst : public ::testing::Test {
  protected:
    void SetUp() override { g_language = 44; }
    testsupport::GlobalsScope globals_; // the settings, error text and list flag put back

    // An editor over the file as the dialog opens it.
    ListEditor open(const std::string& bytes, bool write = true) {
        if (write) dir.write(kFile, bytes);
        ListEditor editor(listDescription());
        editor.load();
        return editor;
    }

    void typeRecord(const char* formula, const char* ion1, const char* ion2, const char* k,
                    const char* temperature = "25") {
        f[kFormula] = formula;
        f[kNameEnglish] = "English";
        f[kNameNorwegian] = "Norsk";
        f[kIon1] = ion1;
        f[kIon2] = ion2;
        f[kK] = k;
        f[kTemperature] = temperature;
    }

    TempWorkDir dir;
    FieldTexts f;
};

TEST_F(Syrekonst, ConvertsBetweenKAndPk) {
    struct Case {
        const char* k;
        const char* pk;
        const char* kAfter;
        const char* pkAfter;
        bool box;
    };
    const Case cases[] = {
        {"0.001", "", "0.001", "3", false},
        {"1.75E-5", "7", "1.75E-5", "4.75696", false},
        {"1 E-3", "", "1 E-3", "3", false},
        {"", "2", "0.01", "2", false},
        {"", "4.75696", "1.75001E-05", "4.75696", false},
        {"", "", "", "", false},
        {"0", "3", "", "", true},
        {"-1E-5", "", "", "", true},
        {"abc", "", "", "", true},
        // pK out of range: no K of 0 or INF.
        {"", "400", "", "", true},
        {"", "-400", "", "", true},
    };
    for (const Case& c : cases) {
        FieldTexts g{{kK, c.k}, {kPk, c.pk}};
        const auto boxes = convert(g);
        EXPECT_EQ(g[kK], c.kAfter) << c.k << "/" << c.pk;
        EXPECT_EQ(g[kPk], c.pkAfter) << c.k << "/" << c.pk;
        EXPECT_EQ(boxes, c.box ? std::vector<std::string>{solution::illegalNumberText()}
                               : std::vector<std::string>{});
    }
}

TEST_F(Syrekonst, EnteringOneFieldEmptiesTheOther) {
    f[kK] = "0.001";
    f[kPk] = "3";
    focusPk(f);
    EXPECT_EQ(f[kK], "");
    EXPECT_EQ(f[kPk], "3");
    f[kK] = "0.01";
    focusK(f);
    EXPECT_EQ(f[kPk], "");
    convert(f);
    EXPECT_EQ(f[kPk], "2");
}

TEST_F(Syrekonst, RecordLoadShowsThePkOfItsOwnK) {
    const std::vector<std::string> withK = {
        "HF", "Hydrofluoric acid", "Flussyre", "", "", "H3O+", "F-", "6.4e-4", "25"};
    EXPECT_TRUE(showRecord(f, &withK).empty());
    EXPECT_EQ(f[kFormula], "HF");
    EXPECT_EQ(f[kNameEnglish], "Hydrofluoric acid");
    EXPECT_EQ(f[kNameNorwegian], "Flussyre");
    EXPECT_EQ(f[kIon1], "H3O+");
    EXPECT_EQ(f[kIon2], "F-");
    EXPECT_EQ(f[kK], "6.4e-4");
    EXPECT_EQ(f[kTemperature], "25");
    EXPECT_EQ(f[kPk], "3.19382");

    // The next record has no K: the pK of HF must not become its K.
    const std::vector<std::string> withoutK = {"HX", "", "", "", "", "H3O+", "X-", "", ""};
    EXPECT_TRUE(showRecord(f, &withoutK).empty());
    EXPECT_EQ(f[kK], "");
    EXPECT_EQ(f[kPk], "");
}

TEST_F(Syrekonst, EraseEmptiesEveryField) {
    typeRecord("HF", "H3O+", "F-", "6.4e-4");
    f[kPk] = "3";
    f[kLine5] = "x";
    eraseText(f);
    for (const auto& [id, text] : f)
        EXPECT_EQ(text, "") << id;
}

// Before, After and Replace on A, B, C with B selected, and Delete: the file as written.
TEST_F(Syrekonst, StoresRecordsAtTheirPlace) {
    struct Case {
        EditOp op;
        std::string file;
        std::vector<std::string> entries;
        int selection;
    };
    const std::string fresh = crlf({"\\", "HN", "English", "Norsk", "", "", "H3O+", "N-", "0.01", "25"});
    const Case cases[] = {
        {EditOp::Before,
         record("HA", "A-", "1e-3") + fresh + record("HB", "B-", "2e-3") + record("HC", "C-", "3e-3") +
             crlf({"\\"}),
         {"HA", "HN", "HB", "HC"},
         1},
        {EditOp::After,
         record("HA", "A-", "1e-3") + record("HB", "B-", "2e-3") + fresh + record("HC", "C-", "3e-3") +
             crlf({"\\"}),
         {"HA", "HB", "HN", "HC"},
         2},
        {EditOp::Replace,
         record("HA", "A-", "1e-3") + fresh + record("HC", "C-", "3e-3") + crlf({"\\"}),
         {"HA", "HN", "HC"},
         1},
    };
    for (const Case& c : cases) {
        ListEditor editor = open(kThree);
        editor.select(1);
        typeRecord("HN", "H3O+", "N-", "", "2 5");
        f[kPk] = "2";
        const StoreOutcome o = store(f, c.op, editor, standInCheck);
        ASSERT_EQ(o.write, WriteStatus::Ok);
        EXPECT_TRUE(o.boxes.empty());
        EXPECT_EQ(o.selectionBefore, 1);
        EXPECT_EQ(o.key, "HN");
        EXPECT_EQ(dir.read(kFile), c.file);
        EXPECT_EQ(editor.entries(), c.entries);
        EXPECT_EQ(editor.selection(), c.selection);
        // K came from pK; the numbers are written back without blanks.
        EXPECT_EQ(f[kK], "0.01");
        EXPECT_EQ(f[kPk], "2");
        EXPECT_EQ(f[kTemperature], "25");
    }

    ListEditor editor = open(kThree);
    editor.select(1);
    EXPECT_EQ(editor.remove(), WriteStatus::Ok);
    EXPECT_EQ(dir.read(kFile), record("HA", "A-", "1e-3") + record("HC", "C-", "3e-3") + crlf({"\\"}));
}

// Lines before the first record line belong to no record: the list shows the records only, and
// an edit finds each record at its place.
TEST_F(Syrekonst, LinesBeforeTheFirstRecordBelongToNoRecord) {
    const std::string note = crlf({"acid constants at 25 C"});
    ListEditor editor = open(note + kThree);
    EXPECT_EQ(editor.entries(), (std::vector<std::string>{"HA", "HB", "HC"}));
    editor.select(1);
    std::vector<std::string> lines;
    ASSERT_TRUE(editor.show(1, lines));
    EXPECT_EQ(lines.at(7), "2e-3");
    typeRecord("HN", "H3O+", "N-", "0.01");
    ASSERT_EQ(store(f, EditOp::Replace, editor, standInCheck).write, WriteStatus::Ok);
    EXPECT_EQ(dir.read(kFile),
              note + record("HA", "A-", "1e-3") +
                  crlf({"\\", "HN", "English", "Norsk", "", "", "H3O+", "N-", "0.01", "25"}) +
                  record("HC", "C-", "3e-3") + crlf({"\\"}));
}

TEST_F(Syrekonst, HydroniumTypedAsTheConjugateIonIsStoredInLineSix) {
    ListEditor editor = open(crlf({"\\"}));
    typeRecord("CH3COOH", "CH3COO-", "H3O+", "1.75E-5");
    const StoreOutcome o = store(f, EditOp::Before, editor, standInCheck);
    ASSERT_EQ(o.write, WriteStatus::Ok);
    EXPECT_EQ(f[kIon1], "H3O+");
    EXPECT_EQ(f[kIon2], "CH3COO-");
    EXPECT_EQ(f[kPk], "4.75696");
    EXPECT_EQ(dir.read(kFile),
              crlf({"\\", "CH3COOH", "English", "Norsk", "", "", "H3O+", "CH3COO-", "1.75E-5", "25", "\\"}));
    EXPECT_EQ(editor.entries(), std::vector<std::string>{"CH3COOH"});
    EXPECT_EQ(editor.selection(), 0);

    // A base: OH- typed as the conjugate ion.
    typeRecord("NH3", "NH4+", "OH-", "1.8e-5");
    ASSERT_EQ(store(f, EditOp::After, editor, standInCheck).write, WriteStatus::Ok);
    EXPECT_NE(dir.read(kFile).find(crlf({"NH3", "English", "Norsk", "", "", "OH-", "NH4+", "1.8e-5"})),
              std::string::npos);
}

// Refusals: the box, nothing written, the list unchanged.
TEST_F(Syrekonst, RefusedStoresWriteNothing) {
    struct Case {
        const char* name;
        const char* formula;
        const char* ion1;
        const char* ion2;
        const char* k;
        const char* temperature;
        const char* pk;
        int selection;
        std::vector<std::string> boxes;
        std::optional<WriteStatus> write;
    };
    g_language = 44;
    const std::string balance = storeRefusedText(Box::BalanceError);
    const std::string formula = storeRefusedText(Box::FormulaError);
    const std::string number = solution::illegalNumberText();
    const Case cases[] = {
        {"count on hydronium", "HN", "2H3O+", "N-", "0.01", "25", "", 1, {balance}, std::nullopt},
        {"unknown symbol", "HXx", "H3O+", "Xx-", "0.01", "25", "", 1, {formula}, std::nullopt},
        {"bad K", "HN", "H3O+", "N-", "1,5", "25", "", 1, {number}, std::nullopt},
        {"bad temperature", "HN", "H3O+", "N-", "0.01", "2 5 C", "", 1, {number}, std::nullopt},
        {"bad pK", "HN", "H3O+", "N-", "", "25", "x", 1, {number}, std::nullopt},
        // Both boxes show for one press, the number box once.
        {"both", "HN", "2H3O+", "N-", "1,5", "x", "", 1, {balance, number}, std::nullopt},
        // K "0" is a number, but no K: the conversion's box ends the store.
        {"K zero", "HN", "H3O+", "N-", "0", "25", "", 1, {number}, std::nullopt},
        {"no selection", "HN", "H3O+", "N-", "0.01", "25", "", -1, {}, WriteStatus::MissingHighlight},
        {"duplicate", "hb", "H3O+", "N-", "0.01", "25", "", 0, {}, WriteStatus::Duplicate},
    };
    for (const Case& c : cases) {
        ListEditor editor = open(kThree);
        editor.select(c.selection);
        typeRecord(c.formula, c.ion1, c.ion2, c.k, c.temperature);
        f[kPk] = c.pk;
        const StoreOutcome o = store(f, EditOp::Before, editor, standInCheck);
        EXPECT_EQ(o.boxes, c.boxes) << c.name;
        EXPECT_EQ(o.write, c.write) << c.name;
        EXPECT_EQ(dir.read(kFile), kThree) << c.name;
        EXPECT_EQ(editor.entries().size(), 3u) << c.name;
    }
}

TEST_F(Syrekonst, ReplaceKeepsItsOwnFormulaInAnyCase) {
    ListEditor editor = open(kThree);
    editor.select(1);
    typeRecord("hb", "H3O+", "B-", "5e-3");
    ASSERT_EQ(store(f, EditOp::Replace, editor, standInCheck).write, WriteStatus::Ok);
    EXPECT_EQ(editor.entries(), (std::vector<std::string>{"HA", "hb", "HC"}));
    typeRecord("HC", "H3O+", "B-", "5e-3");
    EXPECT_EQ(store(f, EditOp::Replace, editor, standInCheck).write, WriteStatus::Duplicate);
}

TEST_F(Syrekonst, FormulaIsCutAlikeInListAndFile) {
    ListEditor editor = open(crlf({"\\"}));
    const std::string longFormula = "\\" + std::string(39, 'C');
    typeRecord(longFormula.c_str(), "H3O+", "X-", "0.01");
    const StoreOutcome o = store(f, EditOp::Before, editor, standInCheck);
    ASSERT_EQ(o.write, WriteStatus::Ok);
    // The leading "\" shows as a blank in the field at once.
    const std::string kept = " " + std::string(34, 'C');
    EXPECT_EQ(f[kFormula], kept);
    EXPECT_EQ(o.key, kept);
    EXPECT_EQ(editor.entries(), std::vector<std::string>{kept});
    EXPECT_EQ(dir.read(kFile).substr(0, 3 + kept.size() + 2), crlf({"\\", kept.c_str()}));
}

TEST_F(Syrekonst, MissingFileOrOneWithoutRecordLineGetsAWholeFile) {
    const std::string stored =
        crlf({"\\", "HN", "English", "Norsk", "", "", "H3O+", "N-", "0.01", "25", "\\"});
    for (EditOp op : {EditOp::Before, EditOp::After, EditOp::Replace}) {
        dir.write(kFile, "");
        ListEditor editor = open("", false);
        typeRecord("HN", "H3O+", "N-", "0.01");
        ASSERT_EQ(store(f, op, editor, standInCheck).write, WriteStatus::Ok);
        EXPECT_EQ(dir.read(kFile), stored);
    }
    std::filesystem::remove(kFile);
    ListEditor editor = open("", false);
    typeRecord("HN", "H3O+", "N-", "0.01");
    ASSERT_EQ(store(f, EditOp::Before, editor, standInCheck).write, WriteStatus::Ok);
    EXPECT_EQ(dir.read(kFile), stored);
}

TEST_F(Syrekonst, FailedRewriteKeepsTheFile) {
    for (auto fault : {base::testing::FileFault::Open, base::testing::FileFault::Write,
                       base::testing::FileFault::Rename}) {
        ListEditor editor = open(kThree);
        editor.select(0);
        typeRecord("HN", "H3O+", "N-", "0.01");
        base::testing::injectFileFault(fault);
        const StoreOutcome o = store(f, EditOp::After, editor, standInCheck);
        EXPECT_EQ(o.write, WriteStatus::RewriteFailed);
        EXPECT_EQ(dir.read(kFile), kThree);
        EXPECT_EQ(editor.entries().size(), 3u);
        EXPECT_TRUE(testsupport::noTempFileLeft(dir));
    }
}

TEST_F(Syrekonst, EditorTextsFollowTheLanguage) {
    g_language = 44;
    EXPECT_EQ(
        missingHighlightText(),
        "MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted before using add/delete "
        "options!");
    EXPECT_EQ(duplicationText(),
              "DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box formula!\n\n");
    g_language = 47;
    EXPECT_EQ(duplicationText(), "DUPLIKASJONSADVARSEL\n\nFors\xF8k p\xE5 \xE5 tilf\xF8re listen en "
                                 "formel\nsom fra f\xF8r befinner seg i "
                                 "listen!\n\n");
    EXPECT_EQ(storeRefusedText(Box::BalanceError).substr(0, 15), "INGEN LAGRING! ");
}

} // namespace
