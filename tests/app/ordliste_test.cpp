// The glossary through its window: the edits with the exact file they leave and the list kept
// in step, the refusals and their boxes, deleting down to the blank entry, the explanation's
// line breaks and leading backslashes, the file of each language, a missing file, a failed
// rewrite, the keys, and the shipped glossaries edited end to end.
#include "base/files.h"
#include "base/settings.h"
#include "database/ui/ordliste.h"
#include "platform/testing.h"
#include "support/dialog_qt.h"
#include "support/list_texts.h"
#include "support/shipped.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using plat::testing::Key;
using testsupport::listEntries;

constexpr int kWord = 10165, kExplanation = 10166, kList = 10120, kClear = 100;
constexpr int kBefore = 10173, kAfter = 10174, kReplace = 10179, kDelete = 10144;

constexpr const char* kNorwegianFile = "dats/datfiles/atomdata/nooliste.dat";
constexpr const char* kEnglishFile = "dats/datfiles/atomdata/enoliste.dat";

// A term as its record holds it: the word and the explanation line (breaks as byte 7).
struct Term {
    std::string word;
    std::string line;
};

// The glossary file of the terms: per term a "\" line, the word, an empty line, the explanation
// and six empty lines; then the closing "\" line.
std::string glossaryFile(const std::vector<Term>& terms) {
    std::string s;
    for (const Term& t : terms)
        s += "\\\r\n" + t.word + "\r\n\r\n" + t.line + "\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    return s + "\\\r\n";
}

std::vector<std::string> wordsOf(const std::vector<Term>& terms) {
    std::vector<std::string> words;
    for (const Term& t : terms)
        words.push_back(t.word);
    return words;
}

const Term kAcid{"syre", "Gir fra seg protoner."};
const Term kBase{"base", "Tar opp protoner."};
const Term kSalt{"salt", "Ionisk forbindelse."};
// What the tests type: two paragraphs, stored on one line.
const char* const kTypedWord = "ester";
const char* const kTypedText = "Dannes av en syre og en alkohol.\r\n\r\nLukter ofte frukt.";
const Term kTyped{"ester", "Dannes av en syre og en alkohol.\x07\x07Lukter ofte frukt."};
const std::string kBlankFile = "\\\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\\\r\n";

const std::string kDuplicateNorwegian =
    "DUPLIKASJONSADVARSEL\n\nFors\xF8k p\xE5 \xE5 tilf\xF8re listen et ord\nsom "
    "fra f\xF8r befinner seg i listen!\n\n";
const std::string kDuplicateEnglish =
    "DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box word!\n\n";
const std::string kHighlightEnglish =
    "MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted before using add/delete options!";
const std::string kFileErrorNorwegian = "FILFEIL\n\nListefilen kunne ikke skrives.\nDen er uendret.";

class OrdlisteTest : public ::testing::Test {
  protected:
    void SetUp() override { g_language = 47; }

    void run(const std::function<void(Cwm_ORDLISTEDlg&)>& drive) {
        h.run<Cwm_ORDLISTEDlg>(Run_ORDLISTE, drive);
    }

    static void typeTerm(Cwm_ORDLISTEDlg& d, const char* word = kTypedWord, const char* text = kTypedText) {
        d.setItemText(kWord, word);
        d.setItemText(kExplanation, text);
    }

    testsupport::DialogHarness h;
    testsupport::TempWorkDir& dir = h.dir;
    std::vector<std::string>& boxes = h.boxes;
};

// Each button as the mouse, Enter or Space presses it: the file rewritten exactly, the list in
// step and the right entry selected.
TEST_F(OrdlisteTest, EditsRewriteTheFileAndKeepTheListInStep) {
    const struct {
        const char* what;
        int buttonId;
        int sel;
        std::function<void(Cwm_ORDLISTEDlg&, int)> press;
        std::vector<Term> after;
        int selAfter;
    } cases[] = {
        {"before",
         kBefore,
         1,
         [](Cwm_ORDLISTEDlg& d, int id) { d.button(id)->simulatePress(); },
         {kAcid, kTyped, kBase, kSalt},
         1},
        {"after",
         kAfter,
         1,
         [](Cwm_ORDLISTEDlg& d, int id) { d.button(id)->simulatePress(); },
         {kAcid, kBase, kTyped, kSalt},
         2},
        {"replace",
         kReplace,
         1,
         [](Cwm_ORDLISTEDlg& d, int id) { d.button(id)->simulatePress(); },
         {kAcid, kTyped, kSalt},
         1},
        {"delete",
         kDelete,
         1,
         [](Cwm_ORDLISTEDlg& d, int id) { d.button(id)->simulatePress(); },
         {kAcid, kSalt},
         1},
        {"delete the last of several",
         kDelete,
         2,
         [](Cwm_ORDLISTEDlg& d, int id) { d.button(id)->simulatePress(); },
         {kAcid, kBase},
         1},
        {"before from the keyboard (Enter)",
         kBefore,
         0,
         [](Cwm_ORDLISTEDlg& d, int id) {
             d.button(id)->setFocus();
             plat::testing::key(&d, Key::Enter);
         },
         {kTyped, kAcid, kBase, kSalt},
         0},
        {"after from the keyboard (Space)",
         kAfter,
         2,
         [](Cwm_ORDLISTEDlg& d, int id) {
             d.button(id)->setFocus();
             plat::testing::key(&d, Key::Space);
         },
         {kAcid, kBase, kSalt, kTyped},
         3},
        {"replace from the keyboard (Enter)",
         kReplace,
         0,
         [](Cwm_ORDLISTEDlg& d, int id) {
             d.button(id)->setFocus();
             plat::testing::key(&d, Key::Enter);
         },
         {kTyped, kBase, kSalt},
         0},
    };
    for (const auto& c : cases) {
        dir.write(kNorwegianFile, glossaryFile({kAcid, kBase, kSalt}));
        run([&](Cwm_ORDLISTEDlg& d) {
            plat::ListBoxCtl* list = d.listBox(kList);
            ASSERT_EQ(listEntries(list), wordsOf({kAcid, kBase, kSalt}));
            EXPECT_EQ(list->curSel(), 0); // the first word of a file with records
            list->setCurSel(c.sel);
            typeTerm(d);
            c.press(d, c.buttonId);
            EXPECT_EQ(listEntries(list), wordsOf(c.after)) << c.what;
            EXPECT_EQ(list->curSel(), c.selAfter) << c.what;
            // The edits keep what was typed.
            EXPECT_EQ(d.itemText(kWord), kTypedWord) << c.what;
            EXPECT_EQ(d.itemText(kExplanation), kTypedText) << c.what;
        });
        EXPECT_EQ(dir.read(kNorwegianFile), glossaryFile(c.after)) << c.what;
        EXPECT_TRUE(testsupport::noTempFileLeft(dir)) << c.what;
        EXPECT_TRUE(boxes.empty()) << c.what;
    }
}

TEST_F(OrdlisteTest, RefusedEditsLeaveFileAndList) {
    const struct {
        const char* what;
        int language;
        const char* word;
        int sel;
        int buttonId;
        std::string box;
    } cases[] = {
        {"letter case only", 47, "SYRE", 2, kAfter, kDuplicateNorwegian},
        {"letter case only, English", 44, "Salt", 0, kBefore, kDuplicateEnglish},
        {"replace with another entry's word", 47, "base", 0, kReplace, kDuplicateNorwegian},
        {"no word selected", 47, kTypedWord, -1, kBefore, testsupport::kHighlightNorwegian},
        {"no word selected, English", 44, kTypedWord, -1, kReplace, kHighlightEnglish},
    };
    const std::string file = glossaryFile({kAcid, kBase, kSalt});
    for (const auto& c : cases) {
        g_language = c.language;
        dir.write(c.language == 44 ? kEnglishFile : kNorwegianFile, file);
        h.clearBoxes();
        run([&](Cwm_ORDLISTEDlg& d) {
            d.listBox(kList)->setCurSel(c.sel);
            typeTerm(d, c.word);
            d.button(c.buttonId)->simulatePress();
            EXPECT_EQ(listEntries(d.listBox(kList)), wordsOf({kAcid, kBase, kSalt})) << c.what;
            EXPECT_EQ(d.listBox(kList)->curSel(), c.sel) << c.what;
        });
        EXPECT_EQ(boxes, std::vector<std::string>{c.box}) << c.what;
        EXPECT_EQ(h.titles, std::vector<std::string>{"ATOLYN"}) << c.what;
        EXPECT_EQ(dir.read(c.language == 44 ? kEnglishFile : kNorwegianFile), file) << c.what;
    }
}

// Replace keeps the selected entry's own word in any letter case and takes the new explanation.
TEST_F(OrdlisteTest, ReplaceKeepsItsOwnWord) {
    for (const char* word : {"base", "BASE"}) {
        dir.write(kNorwegianFile, glossaryFile({kAcid, kBase, kSalt}));
        run([&](Cwm_ORDLISTEDlg& d) {
            d.listBox(kList)->setCurSel(1);
            typeTerm(d, word, "Ny forklaring.");
            d.button(kReplace)->simulatePress();
            EXPECT_EQ(listEntries(d.listBox(kList)), (std::vector<std::string>{"syre", word, "salt"}));
            EXPECT_EQ(d.listBox(kList)->curSel(), 1);
        });
        EXPECT_EQ(dir.read(kNorwegianFile), glossaryFile({kAcid, {word, "Ny forklaring."}, kSalt})) << word;
        EXPECT_TRUE(boxes.empty()) << word;
    }
}

// Deleting the only entry leaves one blank record, shown as one empty entry; that entry is
// deleted and replaced like any other.
TEST_F(OrdlisteTest, DeletingTheOnlyEntryLeavesOneBlankEntry) {
    dir.write(kNorwegianFile, glossaryFile({kAcid}));
    run([&](Cwm_ORDLISTEDlg& d) {
        plat::ListBoxCtl* list = d.listBox(kList);
        d.button(kDelete)->simulatePress();
        EXPECT_EQ(listEntries(list), std::vector<std::string>{""});
        EXPECT_EQ(list->curSel(), 0);
        EXPECT_EQ(dir.read(kNorwegianFile), kBlankFile);

        d.button(kDelete)->simulatePress();
        EXPECT_EQ(listEntries(list), std::vector<std::string>{""});
        EXPECT_EQ(dir.read(kNorwegianFile), kBlankFile);

        typeTerm(d);
        d.button(kReplace)->simulatePress();
        EXPECT_EQ(listEntries(list), wordsOf({kTyped}));
        EXPECT_EQ(list->curSel(), 0);
    });
    EXPECT_EQ(dir.read(kNorwegianFile), glossaryFile({kTyped}));
    EXPECT_TRUE(boxes.empty());

    // A blank file opens on its one empty entry, selected.
    dir.write(kNorwegianFile, kBlankFile);
    run([&](Cwm_ORDLISTEDlg& d) {
        EXPECT_EQ(listEntries(d.listBox(kList)), std::vector<std::string>{""});
        EXPECT_EQ(d.listBox(kList)->curSel(), 0);
    });
}

// The explanation's paragraphs go to one line with the byte 7 and come back with their breaks;
// a leading "\" becomes a blank in the edit and the file; a double click shows the first record
// of a word exactly as listed, and a word no record has leaves the edits.
TEST_F(OrdlisteTest, ShowingAndStoringAnEntry) {
    dir.write(kNorwegianFile,
              glossaryFile({kAcid, {"Syre", "Stor forbokstav."}, {"syre", "Tvilling."}, kSalt}));
    run([&](Cwm_ORDLISTEDlg& d) {
        plat::ListBoxCtl* list = d.listBox(kList);
        const struct {
            int index;
            const char* word;
            const char* text;
        } shows[] = {
            {2, "syre", "Gir fra seg protoner."}, // of two records with the word, the first
            {1, "Syre", "Stor forbokstav."},      // letter case counts
            {3, "salt", "Ionisk forbindelse."},
        };
        for (const auto& s : shows) {
            plat::testing::doubleClickItem(list, s.index);
            EXPECT_EQ(d.itemText(kWord), s.word) << s.index;
            EXPECT_EQ(d.itemText(kExplanation), s.text) << s.index;
        }

        // Stored after "salt", then shown again with its breaks.
        typeTerm(d);
        d.button(kAfter)->simulatePress();
        d.button(kClear)->simulatePress();
        EXPECT_EQ(d.itemText(kWord), "");
        EXPECT_EQ(d.itemText(kExplanation), "");
        plat::testing::doubleClickItem(list, 4);
        EXPECT_EQ(d.itemText(kWord), kTypedWord);
        EXPECT_EQ(d.itemText(kExplanation), kTypedText);

        // Leading backslashes.
        typeTerm(d, "\\word", "\\text\r\nmore");
        d.button(kBefore)->simulatePress();
        EXPECT_EQ(d.itemText(kWord), " word");
        EXPECT_EQ(d.itemText(kExplanation), " text\r\nmore");
        EXPECT_EQ(listEntries(list)[4], " word");
    });
    EXPECT_EQ(dir.read(kNorwegianFile), glossaryFile({kAcid,
                                                      {"Syre", "Stor forbokstav."},
                                                      {"syre", "Tvilling."},
                                                      kSalt,
                                                      {" word", " text\x07more"},
                                                      kTyped}));
    EXPECT_TRUE(boxes.empty());
}

// Enter does nothing in the word field and starts a new line in the explanation.
TEST_F(OrdlisteTest, EnterMakesANewLineOnlyInTheExplanation) {
    const std::string file = glossaryFile({kAcid, kBase});
    dir.write(kNorwegianFile, file);
    run([&](Cwm_ORDLISTEDlg& d) {
        plat::testing::type(d.edit(kWord), "ord");
        plat::testing::key(d.edit(kWord), Key::Enter);
        EXPECT_EQ(d.itemText(kWord), "ord");
        EXPECT_TRUE(d.isWindow());

        plat::testing::type(d.edit(kExplanation), "en");
        plat::testing::key(d.edit(kExplanation), Key::Enter);
        plat::testing::type(d.edit(kExplanation), "to");
        EXPECT_EQ(d.itemText(kExplanation), "en\r\nto");
        EXPECT_EQ(listEntries(d.listBox(kList)), wordsOf({kAcid, kBase}));
    });
    EXPECT_EQ(dir.read(kNorwegianFile), file);
    EXPECT_TRUE(boxes.empty());
}

// The file of the language and the texts: English with 44, Norwegian otherwise.
TEST_F(OrdlisteTest, FileAndTextsOfTheLanguage) {
    dir.write(kNorwegianFile, glossaryFile({kAcid, kBase}));
    dir.write(kEnglishFile, glossaryFile({{"acid", "Gives off protons."}}));
    const testsupport::ControlTexts norwegian =
        testsupport::withListButtons(47, listbox::kRecordEditorIds,
                                     {
                                         {102, "Editere ord"},
                                         {104, "Ordliste"},
                                         {103, "Innhold"},
                                         {101, "Editere listeboks"},
                                         {105, "Legge til nytt ord"},
                                         {kClear, "Fjerne tekstfeltinnhold"},
                                         {2, "Lukk"},
                                     });
    const testsupport::ControlTexts english = testsupport::withListButtons(44, listbox::kRecordEditorIds,
                                                                           {
                                                                               {102, "Edit word"},
                                                                               {104, "Selection list"},
                                                                               {103, "Innhold"},
                                                                               {101, "Edit list box"},
                                                                               {105, "Add word"},
                                                                               {kClear, "Erase text"},
                                                                               {2, "Close"},
                                                                           });
    const struct {
        int language;
        std::vector<std::string> words;
    } files[] = {{47, {"syre", "base"}}, {44, {"acid"}}, {0, {"syre", "base"}}};
    for (const auto& f : files) {
        g_language = f.language;
        run([&](Cwm_ORDLISTEDlg& d) {
            EXPECT_EQ(listEntries(d.listBox(kList)), f.words) << f.language;
            if (f.language == 44)
                testsupport::expectTexts(d, "DICTIONARY", english);
            else
                testsupport::expectTexts(d, "ORDLISTE", norwegian);
        });
    }
    EXPECT_TRUE(boxes.empty());
}

// A missing file opens an empty list without a message, and the first word makes a whole file;
// so does a file that lacks its closing line, whatever the place of the new word.
TEST_F(OrdlisteTest, MissingOrUnclosedFileGetsAWholeFile) {
    const std::string unclosed = glossaryFile({kAcid});
    const struct {
        const char* what;
        const char* file; // null: missing
        int buttonId;
        std::vector<Term> after;
    } cases[] = {
        {"missing, before", nullptr, kBefore, {kTyped}},    {"missing, after", nullptr, kAfter, {kTyped}},
        {"missing, replace", nullptr, kReplace, {kTyped}},  {"empty", "", kAfter, {kTyped}},
        {"closing line only", "\\\r\n", kBefore, {kTyped}},
    };
    for (const auto& c : cases) {
        dir.write(kNorwegianFile, c.file ? c.file : ""); // the data folder is there
        if (!c.file) base::removeFile("dats\\datfiles\\atomdata\\nooliste.dat");
        run([&](Cwm_ORDLISTEDlg& d) {
            EXPECT_EQ(d.listBox(kList)->count(), 0) << c.what;
            d.button(kDelete)->simulatePress(); // nothing to delete
            typeTerm(d);
            d.button(c.buttonId)->simulatePress();
            EXPECT_EQ(listEntries(d.listBox(kList)), wordsOf(c.after)) << c.what;
            EXPECT_EQ(d.listBox(kList)->curSel(), 0) << c.what;
        });
        EXPECT_EQ(dir.read(kNorwegianFile), glossaryFile(c.after)) << c.what;
        EXPECT_TRUE(boxes.empty()) << c.what;
    }

    // Without its closing line: a word after the last gets the closing line in front of it and
    // after it.
    dir.write(kNorwegianFile, unclosed.substr(0, unclosed.size() - 3));
    run([&](Cwm_ORDLISTEDlg& d) {
        EXPECT_EQ(listEntries(d.listBox(kList)), wordsOf({kAcid}));
        d.listBox(kList)->setCurSel(0);
        typeTerm(d);
        d.button(kAfter)->simulatePress();
        EXPECT_EQ(listEntries(d.listBox(kList)), wordsOf({kAcid, kTyped}));
    });
    EXPECT_EQ(dir.read(kNorwegianFile), glossaryFile({kAcid, kTyped}));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(OrdlisteTest, FailedRewriteKeepsTheFileAndSaysSo) {
    const std::string file = glossaryFile({kAcid, kBase});
    for (int buttonId : {kAfter, kReplace, kDelete}) {
        dir.write(kNorwegianFile, file);
        h.clearBoxes();
        run([&](Cwm_ORDLISTEDlg& d) {
            typeTerm(d);
            base::testing::injectFileFault(base::testing::FileFault::Write);
            d.button(buttonId)->simulatePress();
            base::testing::injectFileFault(base::testing::FileFault::None);
            EXPECT_EQ(listEntries(d.listBox(kList)), wordsOf({kAcid, kBase})) << buttonId;
            EXPECT_EQ(d.listBox(kList)->curSel(), 0) << buttonId;
        });
        EXPECT_EQ(dir.read(kNorwegianFile), file) << buttonId;
        EXPECT_TRUE(testsupport::noTempFileLeft(dir)) << buttonId;
        EXPECT_EQ(boxes, std::vector<std::string>{kFileErrorNorwegian}) << buttonId;
    }
    // The only entry, too: no blank record then.
    dir.write(kNorwegianFile, glossaryFile({kAcid}));
    h.clearBoxes();
    run([&](Cwm_ORDLISTEDlg& d) {
        base::testing::injectFileFault(base::testing::FileFault::Rename);
        d.button(kDelete)->simulatePress();
        base::testing::injectFileFault(base::testing::FileFault::None);
        EXPECT_EQ(listEntries(d.listBox(kList)), wordsOf({kAcid}));
    });
    EXPECT_EQ(dir.read(kNorwegianFile), glossaryFile({kAcid}));
    EXPECT_EQ(boxes, std::vector<std::string>{kFileErrorNorwegian});
}

// The shipped glossaries in both languages: every word listed, the first explanation shown with
// its breaks widened, and a word added and deleted again leaves the file as it was.
TEST_F(OrdlisteTest, ShippedGlossariesEndToEnd) {
    for (const auto& [language, rel] : {std::pair{47, kNorwegianFile}, std::pair{44, kEnglishFile}}) {
        const std::string shipped =
            testsupport::readFileBytes(testsupport::shippedPath(std::string(rel).substr(5)));
        ASSERT_FALSE(shipped.empty()) << rel;
        dir.write(rel, shipped);
        g_language = language;
        run([&](Cwm_ORDLISTEDlg& d) {
            plat::ListBoxCtl* list = d.listBox(kList);
            EXPECT_GE(list->count(), 150) << rel;
            EXPECT_EQ(list->curSel(), 0);
            std::string first;
            list->getText(0, first);
            plat::testing::doubleClickItem(list, 0);
            EXPECT_EQ(d.itemText(kWord), first);
            const std::string text = d.itemText(kExplanation);
            EXPECT_FALSE(text.empty()) << rel;
            EXPECT_EQ(text.find('\x07'), std::string::npos) << rel;

            const int count = list->count();
            list->setCurSel(count - 1);
            typeTerm(d, "zzz test", "Test.");
            d.button(kAfter)->simulatePress();
            EXPECT_EQ(list->count(), count + 1);
            EXPECT_EQ(list->curSel(), count);
            d.button(kDelete)->simulatePress();
            EXPECT_EQ(list->count(), count);
            EXPECT_EQ(list->curSel(), count - 1);
        });
        EXPECT_EQ(dir.read(rel), shipped) << rel;
        EXPECT_TRUE(boxes.empty()) << rel;
    }
}

} // namespace
