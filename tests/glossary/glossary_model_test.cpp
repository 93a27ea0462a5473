// The glossary's file side without a window: the file of each language, the explanation as it
// goes to its file line and comes back to the field, the record an entry is stored as, and the
// entry a word shows.
#include "database/glossary.h"
#include "support/workdir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using testsupport::crlf;
using testsupport::TempWorkDir;

TEST(GlossaryModel, FileOfTheLanguage) {
    const struct {
        int language;
        const char* path;
    } cases[] = {
        {44, "dats\\datfiles\\atomdata\\enoliste.dat"},
        {47, "dats\\datfiles\\atomdata\\nooliste.dat"},
        {0, "dats\\datfiles\\atomdata\\nooliste.dat"},
        {46, "dats\\datfiles\\atomdata\\nooliste.dat"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(glossary::filePath(c.language), c.path) << c.language;
        const listfile::ListDescription desc = glossary::listDescription(c.language);
        EXPECT_EQ(desc.path, c.path);
        EXPECT_EQ(desc.layout, listfile::Layout::RecordFile);
        EXPECT_EQ(desc.keyLine, 1);
        EXPECT_EQ(desc.fieldCount, 9);
        EXPECT_TRUE(desc.keepsBlankRecord);
    }
}

// The field's text, the file line it is stored as, and the field's text shown again.
TEST(GlossaryModel, ExplanationToItsLineAndBack) {
    const struct {
        const char* what;
        std::string field;
        std::string line;
        std::string shown;
    } cases[] = {
        {"two paragraphs", "Line one.\r\n\r\nLine two.", "Line one.\x07\x07Line two.",
         "Line one.\r\n\r\nLine two."},
        {"a line feed alone", "a\nb",
         "a\x07"
         "b",
         "a\r\nb"},
        {"tab kept, other control characters left out",
         "a\tb\x01"
         "c\x1F\r",
         "a\tbc", "a\tbc"},
        {"Windows-1252 letters kept", "\xE6\xF8\xE5 \xC6\xD8\xC5", "\xE6\xF8\xE5 \xC6\xD8\xC5",
         "\xE6\xF8\xE5 \xC6\xD8\xC5"},
        {"a backslash first gets a blank in front", "\\x", " \\x", " \\x"},
        {"a backslash first once control characters are gone", "\x02\\x", " \\x", " \\x"},
        {"a backslash inside stays", "a\\b", "a\\b", "a\\b"},
        {"empty", "", "", ""},
        {"cut to 3996 characters", std::string(4000, 'a'), std::string(3996, 'a'), std::string(3996, 'a')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(glossary::lineFromExplanation(c.field), c.line) << c.what;
        EXPECT_EQ(glossary::explanationFromLine(c.line), c.shown) << c.what;
    }
}

// Breaks are widened to CR LF while the line's length and the breaks widened so far stay within
// 3996 characters, and become a line feed alone after that; a longer line is cut first.
TEST(GlossaryModel, BreaksWidenWithinTheFieldLimit) {
    const struct {
        const char* what;
        std::string line;
        std::string shown;
    } cases[] = {
        {"room for every break", std::string(3990, 'a') + "\x07\x07\x07",
         std::string(3990, 'a') + "\r\n\r\n\r\n"},
        {"room for three of four", std::string(3990, 'a') + "\x07\x07\x07\x07",
         std::string(3990, 'a') + "\r\n\r\n\r\n\n"},
        {"a full line widens its first break only", std::string(3994, 'a') + "\x07\x07",
         std::string(3994, 'a') + "\r\n\n"},
        {"a break past the limit is cut off", std::string(3995, 'a') + "\x07\x07",
         std::string(3995, 'a') + "\r\n"},
        {"a longer line is cut", std::string(3995, 'a') + "bcd", std::string(3995, 'a') + "b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(glossary::explanationFromLine(c.line), c.shown) << c.what;
}

TEST(GlossaryModel, RecordOfTheFields) {
    const struct {
        const char* what;
        glossary::Entry typed;
        std::string word;
        std::string line;
    } cases[] = {
        {"plain",
         {"atom", "The smallest unit.\r\nIt has a nucleus."},
         "atom",
         "The smallest unit.\x07It has a nucleus."},
        {"leading backslashes become blanks", {"\\word", "\\text"}, " word", " text"},
        {"the word cut to 251 characters", {std::string(300, 'w'), "t"}, std::string(251, 'w'), "t"},
        {"an empty entry", {"", ""}, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(glossary::recordLines(c.typed), (Lines{c.word, "", c.line, "", "", "", "", "", ""}))
            << c.what;
    }
}

TEST(GlossaryModel, EntryOfAWordIsTheFirstWithExactlyThatWord) {
    TempWorkDir dir;
    const listfile::ListDescription desc = glossary::listDescription(47);
    glossary::Entry entry;
    EXPECT_FALSE(glossary::findEntry(desc, "atom", entry)) << "missing file";

    dir.write("dats/datfiles/atomdata/nooliste.dat", crlf({"\\", "Atom", "", "capital",
                                                           "",   "",     "", "",
                                                           "",   "", //
                                                           "\\", "atom", "", "first\x07second",
                                                           "",   "",     "", "",
                                                           "",   "", //
                                                           "\\", "atom", "", "twin",
                                                           "",   "",     "", "",
                                                           "",   "", //
                                                           "\\"}));
    const struct {
        const char* word;
        bool found;
        const char* explanation;
    } cases[] = {
        {"atom", true, "first\r\nsecond"},
        {"Atom", true, "capital"},
        {"ATOM", false, ""},
        {"ato", false, ""},
    };
    for (const auto& c : cases) {
        entry = {"before", "before"};
        EXPECT_EQ(glossary::findEntry(desc, c.word, entry), c.found) << c.word;
        if (c.found) {
            EXPECT_EQ(entry.word, c.word);
            EXPECT_EQ(entry.explanation, c.explanation) << c.word;
        }
    }
}

} // namespace
