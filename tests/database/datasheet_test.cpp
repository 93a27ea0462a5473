// The data sheet's sections in the long text: packing with its counts and statuses,
// unpacking, the template texts, and the codes of the hazard-symbol lists.
#include "database/datasheet.h"

#include "support/workdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace datasheet;

Sections with(std::initializer_list<std::pair<int, std::string>> texts) {
    Sections s;
    for (const auto& [k, text] : texts)
        s[k] = text;
    return s;
}

std::string repeat(const std::string& piece, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += piece;
    return out;
}

TEST(DataSheetPack, BarsStatusesAndSectionsLeftOut) {
    const std::string big(3000, 'a'), big2(2000, 'b');
    const struct Case {
        const char* what;
        Sections sections;
        std::string text;
        int status;
        std::vector<int> leftOut;
    } cases[] = {
        {"empty", Sections{}, "||||||||||", 0, {}},
        {"plain", with({{0, "Til lege"}, {3, "Helse"}}), "Til lege|||Helse|||||||", 0, {}},
        {"a typed bar becomes #", with({{1, "R11|R36"}}), "|R11#R36|||||||||", 1, {}},
        {"line breaks kept", with({{5, "a\r\nb"}}), "|||||a\r\nb|||||", 0, {}},
        // 3001 + 1 + 2001 reaches 3990: the second big section is left out, a later short one
        // is still packed.
        {"overflow", with({{2, big}, {4, big2}, {7, "kort"}}), "||" + big + "|||||kort|||", 2, {4}},
        {"two overflows count once",
         with({{0, big}, {1, big2}, {2, big2}}),
         big + std::string(10, '|'),
         2,
         {1, 2}},
        {"overflow and a bar", with({{0, big}, {1, big2}, {6, "x|y"}}), big + "||||||x#y||||", 3, {1}},
    };
    for (const Case& c : cases) {
        const Packed p = pack(c.sections);
        EXPECT_EQ(p.text, c.text) << c.what;
        EXPECT_EQ(p.status, c.status) << c.what;
        for (int k = 0; k < kSections; ++k) {
            const bool out = std::find(c.leftOut.begin(), c.leftOut.end(), k) != c.leftOut.end();
            EXPECT_EQ(p.leftOut[k], out) << c.what << " section " << k;
        }
        EXPECT_LT(p.text.size(), 4000u) << c.what;
    }
}

// Sections 0-8 empty count 9; the last section must keep the count below 3990. Each line break
// counts three: carriage return, line feed and the extra count.
TEST(DataSheetPack, ALineBreakCountsThree) {
    const struct {
        std::string last;
        bool fits;
    } cases[] = {
        {std::string(3979, 'x'), true},
        {std::string(3980, 'x'), false},
        {repeat("\r\n", 1326) + "x", true},
        {repeat("\r\n", 1327), false},
    };
    for (const auto& c : cases) {
        const Packed p = pack(with({{9, c.last}}));
        EXPECT_EQ(p.leftOut[9], !c.fits) << c.last.size();
        EXPECT_EQ(p.status, c.fits ? 0 : 2) << c.last.size();
        EXPECT_EQ(p.text, std::string(9, '|') + (c.fits ? c.last : "") + "|") << c.last.size();
    }
}

TEST(DataSheetPack, SectionsAreReadUpToTheirLimit) {
    // A section is read up to 3989 characters; the rest never reaches the long text.
    const Packed p = pack(with({{0, std::string(4500, 'z')}}));
    EXPECT_EQ(p.status, 2);
    EXPECT_TRUE(p.leftOut[0]);
}

// Sections "0" to "9", section 3 as given.
Sections digits(const std::string& third) {
    Sections s;
    for (int k = 0; k < kSections; ++k)
        s[k] = std::to_string(k);
    s[3] = third;
    return s;
}

TEST(DataSheetUnpack, SectionsFromTheLongText) {
    const struct Case {
        const char* what;
        std::string text;
        Sections sections;
    } cases[] = {
        {"empty", "", Sections{}},
        {"blank", std::string(50, ' '), Sections{}},
        {"blank in the first 3990", std::string(3990, ' ') + "tekst|", Sections{}},
        {"four sections", "a|b|c|d", with({{0, "a"}, {1, "b"}, {2, "c"}, {3, "d"}})},
        {"no bar", "bare tekst", with({{0, "bare tekst"}})},
        {"ten with breaks", "0|1|2|3\r\nx|4|5|6|7|8|9|", digits("3\r\nx")},
        {"more than ten", "0|1|2|3|4|5|6|7|8|9|10|11", digits("3")},
    };
    for (const Case& c : cases) {
        std::vector<char> buffer(4000, '\0');
        std::copy(c.text.begin(), c.text.end(), buffer.begin());
        EXPECT_EQ(unpack(buffer.data(), buffer.size()), c.sections) << c.what;
    }
}

TEST(DataSheetUnpack, PackedSectionsComeBack) {
    const Sections s = with({{0, "Til lege"}, {3, "GENERELT> hoste\r\n\xD8YE> svie"}, {9, "annet"}});
    const std::string packed = pack(s).text;
    EXPECT_EQ(unpack(packed.c_str(), packed.size() + 1), s);
    EXPECT_EQ(unpack(pack(templateTexts()).text.c_str(), 4000), templateTexts());
}

TEST(DataSheetTemplate, TextsOfTheTemplateButton) {
    const Sections& t = templateTexts();
    EXPECT_EQ(t[3], "GENERELT> \xD8YE> SVELGING> INN\xC5NDING> HUDKONTAKT>");
    EXPECT_EQ(t[5], "\xD8YE> SVELGING> INN\xC5NDING> HUDKONTAKT>");
    EXPECT_EQ(t[8], "AVFALLSGRUPPE> SPILL/S\xD8L>");
    for (const int k : {0, 1, 2, 4, 6, 7, 9})
        EXPECT_EQ(t[k], "") << k;
}

TEST(DataSheetPhrase, RoomOfASection) {
    EXPECT_TRUE(phraseFits(3900, 95));
    EXPECT_FALSE(phraseFits(3900, 96));
    EXPECT_TRUE(phraseFits(0, 3995));
}

TEST(HazardSymbols, CodesOfItemsAndAsTheRecordStoresThem) {
    const struct {
        const char* item;
        const char* code;
        const char* stored;
    } cases[] = {
        {"T+-Meget giftig", "T+", "Tx"},
        {"F+-Ekstremt brannfarlig", "F+", "Fx"},
        {"Xn-Helseskadelig", "Xn", "Xn"},
        {"N-Milj\xF8skadelig", "N", "N"},
        {"Ingen", "", ""},
        {"A-", "A", "A"},
        {"ABC-x", "", ""},
        {"-x", "", ""},
        {"", "", ""},
        {"+x-y", "+x", "+x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(symbolCode(c.item), c.code) << c.item;
        EXPECT_EQ(storedCode(symbolCode(c.item)), c.stored) << c.item;
    }
}

TEST(HazardSymbols, TheItemOfAStoredSymbol) {
    const std::vector<std::string> items = {"Ingen", "T+-Meget giftig", "T-Giftig", "N+-Test"};
    const struct {
        const char* symbol;
        int item;
    } cases[] = {{"Tx", 1}, {"T", 2}, {"", 0}, {"T+", -1}, {"C", -1}, {"Nx", 3}, {"N+", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(findSymbolItem(items, c.symbol), c.item) << c.symbol;
    EXPECT_EQ(findSymbolItem({}, ""), -1);
}

TEST(HazardSymbols, ListFilesAreReadWithItemsCutAt51) {
    testsupport::TempWorkDir dir;
    const std::string longItem = "C-" + std::string(60, 'e');
    dir.write("dats/datfiles/fastedit/fsyhelse.dat",
              testsupport::crlf({"Ingen", "T+-Meget giftig", longItem}));
    EXPECT_EQ(readSymbolList(kSymbolListPaths[0]),
              (std::vector<std::string>{"Ingen", "T+-Meget giftig", longItem.substr(0, 51)}));
    EXPECT_TRUE(readSymbolList(kSymbolListPaths[1]).empty());
}

} // namespace
