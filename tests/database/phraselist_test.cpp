// The phrase lists: categories and files, joining the selected phrases, the edits that rewrite
// a list's file, a failed rewrite, and the lists and symbol lists the program ships.
#include "database/datasheet.h"
#include "database/db_support.h"
#include "database/phraselist.h"

#include "base/files.h"
#include "support/workdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace phraselist;

constexpr const char* kFirstAid = "dats/datfiles/fastedit/fhjelp.dat";

TEST(PhraseCategories, FilesAndTheListAWindowOpensOn) {
    EXPECT_EQ(pathOf(0), "dats\\datfiles\\fastedit\\fare.dat");
    EXPECT_EQ(pathOf(1), "dats\\datfiles\\fastedit\\rsetn.dat");
    EXPECT_EQ(pathOf(8), "dats\\datfiles\\fastedit\\destruer.dat");
    EXPECT_EQ(pathOf(9), "");
    const struct { int setting, opens; } cases[] = {{0, 1}, {9, 1}, {-3, 1}, {1, 1}, {5, 5}, {8, 8}};
    for (const auto& c : cases)
        EXPECT_EQ(openingCategory(c.setting), c.opens) << c.setting;
    for (int k = 0; k < kCategories; ++k)
        EXPECT_EQ(kCategoryTable[k].category, k);
}

TEST(PhraseJoin, SelectedPhrasesInListOrderBelowTheLimit) {
    const std::vector<std::string> phrases = {"A. ", "B. ", "C. ", std::string(3993, 'L'), "D. "};
    const struct {
        const char* what;
        std::vector<bool> selected;
        std::string text;
        bool overflow;
    } cases[] = {
        {"none", {false, false, false, false, false}, "", false},
        {"list order", {true, false, true, false, false}, "A. C. ", false},
        {"a long one skipped, a later one kept", {true, true, false, true, true}, "A. B. D. ", true},
        {"the long one alone", {false, false, false, true, false}, std::string(3993, 'L'), false},
        {"short selection vector", {false, true}, "B. ", false},
    };
    for (const auto& c : cases) {
        const Joined j = join(phrases, c.selected);
        EXPECT_EQ(j.text, c.text) << c.what;
        EXPECT_EQ(j.overflow, c.overflow) << c.what;
    }
    EXPECT_TRUE(transferFits(3989, 0));
    EXPECT_FALSE(transferFits(3000, 990));
}

class PhraseListFile : public ::testing::Test {
  protected:
    void SetUp() override { dir.write(kFirstAid, testsupport::crlf({"one ", "two ", "three "})); }
    void TearDown() override { base::testing::injectFileFault(base::testing::FileFault::None); }

    PhraseList loaded() {
        PhraseList list;
        list.load(5);
        return list;
    }
    testsupport::TempWorkDir dir;
};

TEST_F(PhraseListFile, InsertsBeforeAndAfterTheOneSelected) {
    const struct {
        Where where;
        std::vector<bool> selected;
        EditStatus status;
        std::vector<std::string> lines;
        int at;
    } cases[] = {
        {Where::Before, {false, true, false}, EditStatus::Ok, {"one ", "new ", "two ", "three "}, 1},
        {Where::After, {false, true, false}, EditStatus::Ok, {"one ", "two ", "new ", "three "}, 2},
        {Where::After, {false, false, true}, EditStatus::Ok, {"one ", "two ", "three ", "new "}, 3},
        {Where::Before, {false, false, false}, EditStatus::NeedsOneSelected, {"one ", "two ", "three "}, -1},
        {Where::After, {true, false, true}, EditStatus::NeedsOneSelected, {"one ", "two ", "three "}, -1},
    };
    for (const auto& c : cases) {
        SetUp();
        PhraseList list = loaded();
        int at = -1;
        EXPECT_EQ(list.insert(c.where, c.selected, "new ", &at), c.status);
        EXPECT_EQ(list.phrases(), c.lines);
        EXPECT_EQ(at, c.at);
        EXPECT_EQ(dir.read(kFirstAid), testsupport::crlfLines(c.lines));
    }
}

TEST_F(PhraseListFile, AnEmptyListTakesAPhraseWithoutASelection) {
    for (const char* bytes : {static_cast<const char*>(""), static_cast<const char*>(nullptr)}) {
        if (bytes)
            dir.write(kFirstAid, bytes);
        else
            base::removeFile(kFirstAid);
        PhraseList list = loaded();
        ASSERT_TRUE(list.phrases().empty());
        int at = -1;
        EXPECT_EQ(list.insert(Where::After, {}, "first ", &at), EditStatus::Ok);
        EXPECT_EQ(at, 0);
        EXPECT_EQ(dir.read(kFirstAid), "first \r\n");
    }
}

TEST_F(PhraseListFile, RemovesTheSelectedAndRewritesAlsoWhenNoneIs) {
    const struct {
        std::vector<bool> selected;
        std::vector<std::string> lines;
    } cases[] = {
        {{false, false, false}, {"one ", "two ", "three "}},
        {{true, false, true}, {"two "}},
        {{true, true, true}, {}},
    };
    for (const auto& c : cases) {
        SetUp();
        dir.write(kFirstAid, "one \ntwo \r\nthree "); // rewritten with CR LF, also unchanged
        PhraseList list = loaded();
        EXPECT_EQ(list.remove(c.selected), EditStatus::Ok);
        EXPECT_EQ(list.phrases(), c.lines);
        EXPECT_EQ(dir.read(kFirstAid), testsupport::crlfLines(c.lines));
    }
}

TEST_F(PhraseListFile, AFailedRewriteKeepsTheFileAndTheList) {
    const std::string before = dir.read(kFirstAid);
    for (const auto fault : {base::testing::FileFault::Open, base::testing::FileFault::Write,
                             base::testing::FileFault::Close, base::testing::FileFault::Rename}) {
        PhraseList list = loaded();
        base::testing::injectFileFault(fault);
        EXPECT_EQ(list.insert(Where::Before, {true, false, false}, "new ", nullptr),
                  EditStatus::RewriteFailed);
        base::testing::injectFileFault(fault);
        EXPECT_EQ(list.remove({true, false, false}), EditStatus::RewriteFailed);
        EXPECT_EQ(list.phrases(), (std::vector<std::string>{"one ", "two ", "three "}));
        EXPECT_EQ(dir.read(kFirstAid), before);
    }
}

TEST_F(PhraseListFile, LinesAreReadUpTo253Characters) {
    dir.write(kFirstAid, testsupport::crlf({std::string(300, 'p')}));
    EXPECT_EQ(loaded().phrases(), std::vector<std::string>{std::string(253, 'p')});
}

// Every edit starts from the file as it is: a line longer than the list shows is kept whole
// when another is edited, a pasted line break is stored as a blank, and a list that no longer
// matches its file is read again instead of written.
TEST_F(PhraseListFile, EditsKeepTheLinesTheyDoNotTouch) {
    const std::string longLine(300, 'p');
    const struct {
        const char* what;
        std::function<EditStatus(PhraseList&)> edit;
        EditStatus status;
        std::vector<std::string> lines;
    } cases[] = {
        {"remove another",
         [](PhraseList& l) {
             return l.remove({false, true, false});
         },
         EditStatus::Ok,
         {"one ", longLine}},
        {"insert after another",
         [](PhraseList& l) {
             return l.insert(Where::After, {true, false, false}, "new ");
         },
         EditStatus::Ok,
         {"one ", "new ", "two ", longLine}},
        {"insert before the long one",
         [](PhraseList& l) {
             return l.insert(Where::Before, {false, false, true}, "new ");
         },
         EditStatus::Ok,
         {"one ", "two ", "new ", longLine}},
        {"a pasted line break",
         [](PhraseList& l) {
             return l.insert(Where::After, {true, false, false}, "A.\r\nB. ");
         },
         EditStatus::Ok,
         {"one ", "A.  B. ", "two ", longLine}},
        {"the file rewritten as it stands",
         [](PhraseList& l) { return l.rewrite(); },
         EditStatus::Ok,
         {"one ", "two ", longLine}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write(kFirstAid, testsupport::crlf({"one ", "two ", longLine}));
        PhraseList list = loaded();
        ASSERT_EQ(list.phrases(), (std::vector<std::string>{"one ", "two ", std::string(253, 'p')}));
        EXPECT_EQ(c.edit(list), c.status);
        EXPECT_EQ(dir.read(kFirstAid), testsupport::crlfLines(c.lines));
    }
}

TEST_F(PhraseListFile, AListOutOfStepWithItsFileIsReadAgain) {
    PhraseList list = loaded();
    dir.write(kFirstAid, testsupport::crlf({"zero ", "one ", "two ", "three "}));
    const std::string changed = dir.read(kFirstAid);
    EXPECT_EQ(list.remove({false, true, false}), EditStatus::Reloaded); // "two " is now line 2
    EXPECT_EQ(dir.read(kFirstAid), changed);
    EXPECT_EQ(list.phrases(), (std::vector<std::string>{"zero ", "one ", "two ", "three "}));
    EXPECT_EQ(list.remove({false, false, true, false}), EditStatus::Ok);
    EXPECT_EQ(dir.read(kFirstAid), testsupport::crlf({"zero ", "one ", "three "}));
}

// A list file that exists but cannot be read loads as an empty list that says so, and no
// edit replaces it: removing "all" of the empty list would leave 0 bytes, inserting would
// leave the one new phrase.
TEST_F(PhraseListFile, AnUnreadableFileIsNeverRewritten) {
    const std::string before = dir.read(kFirstAid);
    base::testing::injectFileFault(base::testing::FileFault::Read);
    PhraseList list = loaded();
    EXPECT_TRUE(list.unreadable());
    EXPECT_TRUE(list.phrases().empty());
    for (int k = 0; k < 3; ++k) {
        base::testing::injectFileFault(base::testing::FileFault::Read);
        const EditStatus status = k == 0   ? list.remove({})
                                  : k == 1 ? list.insert(Where::After, {}, "new ")
                                           : list.rewrite();
        EXPECT_EQ(status, EditStatus::RewriteFailed) << k;
        EXPECT_EQ(dir.read(kFirstAid), before) << k;
    }
    EXPECT_FALSE(loaded().unreadable());
}

// The lists the program ships, line by line.
std::string shipped(const std::string& name) {
    return dbtest::shipped("datfiles/fastedit/" + name);
}

std::vector<std::string> shippedLines(const std::string& name) {
    bool bad = false;
    const std::vector<std::string> lines = dbtest::crlfLines(shipped(name), &bad);
    EXPECT_FALSE(bad) << name << ": a line not ended by CR LF";
    return lines;
}

TEST(ShippedPhraseLists, EveryListLoadsWithPhrasesEndingInABlank) {
    for (const Category& c : kCategoryTable) {
        const std::vector<std::string> lines = shippedLines(c.file);
        ASSERT_FALSE(lines.empty()) << c.file;
        for (const std::string& line : lines) {
            ASSERT_GE(line.size(), 2u) << c.file;
            EXPECT_LE(line.size(), 253u) << c.file << ": " << line;
            EXPECT_EQ(line.back(), ' ') << c.file << ": " << line;
            EXPECT_NE(line[line.size() - 2], ' ') << c.file << ": " << line;
            EXPECT_EQ(line.find_first_of("|\r\n\x7"), std::string::npos) << c.file << ": " << line;
            for (const char ch : line) // Windows-1252: no UTF-8 lead bytes of Latin letters
                EXPECT_NE(static_cast<unsigned char>(ch), 0xC3) << c.file << ": " << line;
        }
        testsupport::TempWorkDir dir;
        dir.write(std::string("dats/datfiles/fastedit/") + c.file, shipped(c.file));
        PhraseList list;
        list.load(c.category);
        EXPECT_EQ(list.phrases(), lines) << c.file;
        if (c.category >= 3) {
            EXPECT_GE(lines.size(), 10u) << c.file;
            EXPECT_LE(lines.size(), 30u) << c.file;
        }
    }
}

TEST(ShippedPhraseLists, StatementsAsTheOfficialTextsWordThem) {
    const struct {
        const char* file;
        const char* line;
    } cases[] = {
        {"rsetn.dat", "H225 Meget brannfarlig v\xE6ske og damp. "},
        {"rsetn.dat", "H301 Giftig ved svelging. "},
        {"rsetn.dat", "H314 Gir alvorlige etseskader p\xE5 hud og \xF8yne. "},
        {"rsetn.dat", "H319 Gir alvorlig \xF8yeirritasjon. "},
        {"rsetn.dat", "H400 Meget giftig for liv i vann. "},
        {"ssetn.dat", "P102 Oppbevares utilgjengelig for barn. "},
        {"ssetn.dat", "P280 Benytt vernehansker/vernekl\xE6r/vernebriller/ansiktsskjerm. "},
        {"ssetn.dat",
         "P305+P351+P338 VED KONTAKT MED \xD8YNENE: Skyll forsiktig med vann i flere minutter. "
         "Fjern eventuelle kontaktlinser dersom dette enkelt lar seg gj\xF8re. Fortsett skyllingen. "},
        {"fare.dat", "GHS02 Flamme "},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> lines = shippedLines(c.file);
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.line;
    }
    EXPECT_EQ(shippedLines("fare.dat").size(), 9u);
}

TEST(ShippedSymbolLists, TheEuSymbolsAndNone) {
    const struct {
        int list;
        const char* file;
        std::vector<std::string> codes;
    } cases[] = {
        {0, "fsyhelse.dat", {"", "Tx", "T", "C", "Xn", "Xi"}},
        {1, "fsybrann.dat", {"", "E", "O", "Fx", "F"}},
        {2, "fsymiljo.dat", {"", "N"}},
    };
    for (const auto& c : cases) {
        testsupport::TempWorkDir dir;
        dir.write(std::string("dats/datfiles/fastedit/") + c.file, shipped(c.file));
        const std::vector<std::string> items = datasheet::readSymbolList(datasheet::kSymbolListPaths[c.list]);
        EXPECT_EQ(items, shippedLines(c.file)) << c.file; // no item needs cutting
        std::vector<std::string> codes;
        for (const std::string& item : items)
            codes.push_back(datasheet::storedCode(datasheet::symbolCode(item)));
        EXPECT_EQ(codes, c.codes) << c.file;
        EXPECT_EQ(items[0], "Ingen") << c.file;
    }
}

} // namespace
