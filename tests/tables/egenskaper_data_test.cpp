// Texts of the element-properties window without a window: the value fields of an element,
// the isotope rows built from isotope.dat, and the history text.
#include "base/settings.h"
#include "engine/elements.h"
#include "support/globals.h"
#include "support/workdir.h"
#include "tables/egenskaper_data.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testsupport::crlf;
using testsupport::TempWorkDir;

constexpr const char* kIsotopeDat = "dats/datfiles/atomdata/isotope.dat";

std::vector<std::string> values(int z) {
    std::string out[elementprops::kValueFieldCount];
    elementprops::valueTexts(z, out);
    return std::vector<std::string>(out, out + elementprops::kValueFieldCount);
}

std::vector<std::string> splitRows(const std::string& text) {
    std::vector<std::string> rows;
    size_t start = 0;
    for (size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
        rows.push_back(text.substr(start, at - start));
    EXPECT_EQ(start, text.size()) << "every row ends in CR LF";
    return rows;
}

// ---------------------------------------------------------------------------------------------
// Value fields

struct ElementCase {
    int z;
    int language;
    std::vector<std::string> fields; // 100 to 121
};

TEST(ElementPropertiesValues, FieldsOfTheFixedRowsInBothLanguages) {
    testsupport::GlobalsScope globals;
    const ElementCase cases[] = {
        {26, 47, {"Jern",    "55.8450",   "1535.0000",
                  "7.8600",  "1.1700",    "[Ar]3d^6 4s^2",
                  "7.1000",  "349.6000",  "0.8020",
                  "Amfot.",  "2,3",       "Fe",
                  "26",      "2750.0000", "1.8300",
                  "1.7200",  "7.8700",    "0.4400",
                  "13.8000", "0.0933",    "Romsentrert kubisk",
                  "4"}},
        {26, 44, {"Iron",    "55.8450",   "1535.0000",
                  "7.8600",  "1.1700",    "[Ar]3d^6 4s^2",
                  "7.1000",  "349.6000",  "0.8020",
                  "Amphot.", "2,3",       "Fe",
                  "26",      "2750.0000", "1.8300",
                  "1.7200",  "7.8700",    "0.4400",
                  "13.8000", "0.0933",    "Cubic, body centered",
                  "4"}},
        // Hydrogen: no English name of its own; no electrical conductivity.
        {1, 44, {"Hydrogen", "1.0079",  "-259.1400", "0.0710", "0.3200",    "1s^1",      "14.4000", "0.4494",
                 "0.0018",   "Amphot.", "1,-1",      "H",      "1",         "-252.8700", "2.2000",  "0.7900",
                 "13.5980",  "14.3040", "0.0587",    "",       "Hexagonal", "2"}},
        // Carbon: acidic; no heat of fusion.
        {6, 47, {"Karbon", "12.0110",   "3550.0000",  "2.2600", "0.7700",  "1s^2 2s^2 2p^2",
                 "4.5800", "355.8000",  "1.2900",     "Sur",    "4,-4,2",  "C",
                 "6",      "4827.0000", "2.5500",     "0.9100", "11.2600", "0.7100",
                 "",       "0.0006",    "Heksagonal", "2"}},
        {6, 44, {"Carbon", "12.0110",   "3550.0000", "2.2600", "0.7700",  "1s^2 2s^2 2p^2",
                 "4.5800", "355.8000",  "1.2900",    "Acidic", "4,-4,2",  "C",
                 "6",      "4827.0000", "2.5500",    "0.9100", "11.2600", "0.7100",
                 "",       "0.0006",    "Hexagonal", "2"}},
        // Protactinium: basic, orthorhombic; no boiling point, radii, specific heat or heat of
        // vaporisation; no stable isotope.
        {91, 47, {"Protactinium", "231.0359", "1600.0000",    "15.4000", "",       "[Rn]5f^2 6d^1 7s^2",
                  "15.0000",      "",         "0.4700",       "Basisk",  "5,4",    "Pa",
                  "91",           "",         "1.5000",       "",        "5.8900", "",
                  "12.3000",      "0.0529",   "Orthorombisk", "0"}},
        {91, 44, {"Protactinium", "231.0359", "1600.0000",    "15.4000", "",       "[Rn]5f^2 6d^1 7s^2",
                  "15.0000",      "",         "0.4700",       "Basic",   "5,4",    "Pa",
                  "91",           "",         "1.5000",       "",        "5.8900", "",
                  "12.3000",      "0.0529",   "Orthorhombic", "0"}},
        // Berkelium: nearly everything missing, so nearly every field is empty.
        {97, 47, {"Berkelium", "247.0000", "",       "", "",       g_electronConfig[96].configuration,
                  "",          "",         "0.1000", "", "3,4",    "Bk",
                  "97",        "",         "1.3000", "", "6.2300", "",
                  "",          "",         "",       "0"}},
    };
    for (const ElementCase& c : cases) {
        g_language = c.language;
        EXPECT_EQ(values(c.z), c.fields) << "Z " << c.z << ", language " << c.language;
    }
}

// Values show with the digits they were written with, although single precision cannot hold
// them exactly (1064.18 is 1064.18005 as a float, which "%.4f" alone shows as "1064.1801").
TEST(ElementPropertiesValues, ValuesShowTheirWrittenDigits) {
    testsupport::GlobalsScope globals;
    g_language = 44;
    const struct {
        int z, field;
        const char* text;
    } cases[] = {
        {79, 102, "1064.1800"}, // gold melts
        {29, 113, "2560.0000"}, // copper boils (not the "2566.8501" of a kelvin conversion)
        {11, 102, "97.7940"},   {4, 113, "2468.0000"},
        {1, 108, "0.0018"}, // more decimals than four round as before
        {25, 101, "54.9380"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(values(c.z)[c.field - 100], c.text) << c.z << " field " << c.field;
}

TEST(ElementPropertiesValues, EmptinessAndNamesFromTheTable) {
    testsupport::GlobalsScope globals;
    g_language = 47;
    EXPECT_EQ(values(5)[0], "Bor  ");    // the Norwegian name keeps its blanks
    EXPECT_EQ(values(8)[109 - 100], ""); // oxygen: no acid-base character
    EXPECT_EQ(values(2)[114 - 100], ""); // helium: no electronegativity
    EXPECT_EQ(values(2)[110 - 100], ""); // helium: no oxidation state
    EXPECT_EQ(values(47)[0], "S\xF8lv");
    EXPECT_EQ(values(103)[121 - 100], "0");
    g_language = 44;
    EXPECT_EQ(values(5)[0], "Boron");
    EXPECT_EQ(values(47)[0], "Silver");
    EXPECT_EQ(values(8)[109 - 100], "");
    // No element: every field empty.
    for (int z : {0, -1, 104})
        EXPECT_EQ(values(z), std::vector<std::string>(elementprops::kValueFieldCount)) << z;
}

// ---------------------------------------------------------------------------------------------
// isotope.dat and the isotope rows

TEST(ElementPropertiesIsotopes, IronRowsInTheTablesOrderFromTheFixture) {
    TempWorkDir dir;
    dir.copyFixture("egenskaper_isotope.dat", kIsotopeDat);
    EXPECT_EQ(splitRows(elementprops::isotopeTableText(26)),
              (std::vector<std::string>{
                  "Fe[56]\t91.720\t55.934940  0\t   \t   \t   \t   \t   ",
                  "Fe[54]\t5.900\t53.939613  0\t   \t   \t   \t   \t   ",
                  "Fe[57]\t2.100\t56.935394  1/2\tf8\tr5\tm6\tq7\tg4",
                  "Fe[58]\t0.280\t57.933277     \t   \t   \t   \t   \t   ", // no record
              }));
    // Hydrogen: slot 1 (2.014) is H[2]; the record "H[2] " with a trailing blank is not it.
    EXPECT_EQ(splitRows(elementprops::isotopeTableText(1)),
              (std::vector<std::string>{
                  "H[1]\t99.985\t1.007825   1/2\t100.000\t1.00E0\t2.7928\t   \t2.6752E8",
                  "H[2]\t0.015\t2.014000      \t   \t   \t   \t   \t   ",
              }));
}

TEST(ElementPropertiesIsotopes, LookupTakesTheFirstExactRecordAndItsLinesTwoToNine) {
    TempWorkDir dir;
    dir.copyFixture("egenskaper_isotope.dat", kIsotopeDat);
    struct Case {
        const char* key;
        bool found;
        std::vector<std::string> lines; // 2 to 9
    } cases[] = {
        {"Fe[57]", true, {"1/2", "x3", "g4", "r5", "m6", "q7", "f8", "x9"}},
        {"Fe[56]", true, {"0", "x3", "   ", "   ", "   ", "   ", "   ", "x9"}},
        {"Fe[54]", true, {"0", "x3", "   ", "   ", "   ", "   ", "   ", "x9"}},
        {"H[2]", false, std::vector<std::string>(8, "   ")},
        {"fe[57]", false, std::vector<std::string>(8, "   ")},
        {"Fe[5", false, std::vector<std::string>(8, "   ")},
    };
    for (const Case& c : cases) {
        elementprops::NuclideRecord record;
        EXPECT_EQ(elementprops::lookupNuclide(c.key, record), c.found) << c.key;
        EXPECT_EQ(std::vector<std::string>(record.lines + 2, record.lines + 10), c.lines) << c.key;
    }
}

TEST(ElementPropertiesIsotopes, MissingFileGivesBlankNuclearColumns) {
    TempWorkDir dir; // no isotope.dat
    EXPECT_EQ(splitRows(elementprops::isotopeTableText(6)),
              (std::vector<std::string>{
                  "C[12]\t98.900\t12.000000     \t   \t   \t   \t   \t   ",
                  "C[13]\t1.100\t13.003355     \t   \t   \t   \t   \t   ",
              }));
    // An element without stable isotopes has no rows at all.
    EXPECT_EQ(elementprops::isotopeTableText(43), "");
    EXPECT_EQ(elementprops::isotopeTableText(0), "");
}

TEST(ElementPropertiesIsotopes, OverlongLinesStayWithinTheirRow) {
    TempWorkDir dir;
    const std::string longSpin(300, 'S');
    // Also an LF-only file: lines end at their line feed.
    dir.write(kIsotopeDat, "\\\nC[12]\n" + longSpin + "\n\n\n\n\n\n\n\n\\\nC[13]\n1/2\n\\\n");
    const std::vector<std::string> rows = splitRows(elementprops::isotopeTableText(6));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "C[12]\t98.900\t12.000000  " + std::string(66 - 24, 'S'));
    EXPECT_EQ(rows[1], "C[13]\t1.100\t13.003355  1/2\t   \t   \t   \t   \t   ");
    // The record's line is read up to 253 characters and the rest of it is not a line of its own.
    elementprops::NuclideRecord record;
    ASSERT_TRUE(elementprops::lookupNuclide("C[12]", record));
    EXPECT_EQ(record.lines[2], std::string(253, 'S'));
    EXPECT_EQ(record.lines[3], "   ");
}

TEST(ElementPropertiesIsotopes, MassNumbersRoundTheSlotMass) {
    EXPECT_EQ(elementprops::massNumber(2.014f), 2);
    EXPECT_EQ(elementprops::massNumber(12.0f), 12);
    EXPECT_EQ(elementprops::massNumber(13.003355f), 13);
    EXPECT_EQ(elementprops::massNumber(55.93494f), 56);
    EXPECT_EQ(elementprops::massNumber(53.5f), 54);
}

TEST(ElementPropertiesIsotopes, ShippedFileHasEveryListedIsotopeWithSourceValues) {
    TempWorkDir dir;
    std::ifstream in(std::string(ATOLYN_DATA_DIR) + "/datfiles/atomdata/isotope.dat", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    ASSERT_FALSE(bytes.str().empty());
    size_t lineFeeds = 0, crLfs = 0;
    for (size_t i = 0; i < bytes.str().size(); ++i) {
        if (bytes.str()[i] != '\n') continue;
        ++lineFeeds;
        if (i > 0 && bytes.str()[i - 1] == '\r') ++crLfs;
    }
    EXPECT_EQ(crLfs, lineFeeds) << "CR LF line ends";
    dir.write(kIsotopeDat, bytes.str());

    // Every isotope the element table lists has its record, and its row fits uncut.
    int rows = 0;
    for (int z = 1; z <= kElementCount; ++z) {
        const IsotopeRecord& iso = g_isotopes[z - 1];
        for (int i = 0; i < kIsotopeSlots && iso.isotopeMass[i] != 0.0f; ++i, ++rows) {
            const std::string key = std::string(g_elements[z - 1].symbol) + "[" +
                                    std::to_string(elementprops::massNumber(iso.isotopeMass[i])) + "]";
            elementprops::NuclideRecord record;
            EXPECT_TRUE(elementprops::lookupNuclide(key, record)) << key;
            const std::string* l = record.lines;
            char head[64];
            std::snprintf(head, sizeof head, "%s\t%.3f\t%-11.6f", key.c_str(),
                          static_cast<double>(iso.abundance[i]), static_cast<double>(iso.isotopeMass[i]));
            const std::string full =
                head + l[2] + '\t' + l[8] + '\t' + l[5] + '\t' + l[6] + '\t' + l[7] + '\t' + l[4];
            EXPECT_LE(full.size(), 66u) << key;
        }
    }
    EXPECT_EQ(rows, 287); // thorium's Th-232 among them

    // Sample records: spin and moment from bodr, the derived ratio, receptivity and frequency
    // (1H at 100 MHz); spin-0 nuclei and quadrupole moments empty.
    const struct {
        const char* key;
        std::vector<std::string> lines; // 2 to 9
    } samples[] = {
        {"H[1]", {"1/2", "   ", "2.6752E8", "1.00E0", "2.7928", "   ", "100.000", "   "}},
        {"H[2]", {"1", "   ", "4.1066E7", "1.11E-6", "0.8574", "   ", "15.351", "   "}},
        {"C[13]", {"1/2", "   ", "6.7283E7", "1.70E-4", "0.7024", "   ", "25.150", "   "}},
        {"N[15]", {"1/2", "   ", "-2.7126E7", "3.84E-6", "-0.2832", "   ", "10.140", "   "}},
        {"P[31]", {"1/2", "   ", "1.0839E8", "6.65E-2", "1.1316", "   ", "40.518", "   "}},
        {"C[12]", {"0", "   ", "   ", "   ", "   ", "   ", "   ", "   "}},
        {"W[186]", {"0", "   ", "   ", "   ", "   ", "   ", "   ", "   "}},
    };
    for (const auto& sample : samples) {
        elementprops::NuclideRecord record;
        ASSERT_TRUE(elementprops::lookupNuclide(sample.key, record)) << sample.key;
        EXPECT_EQ(std::vector<std::string>(record.lines + 2, record.lines + 10), sample.lines) << sample.key;
    }
}

// ---------------------------------------------------------------------------------------------
// History text

TEST(ElementPropertiesHistory, AtMost98LinesEachEndingInCrLf) {
    testsupport::GlobalsScope globals;
    TempWorkDir dir;
    g_language = 47;
    std::string longText;
    while (longText.size() < 6500)
        longText += "abcd ";
    longText += "slutt";
    dir.write("dats/datfiles/atomdata/ngrstoff.dat",
              crlf({"a", "b", "c", "Kort tekst om hydrogen.", "e", "f", "g", longText}));
    EXPECT_EQ(elementprops::historyText(1), "Kort tekst om hydrogen.\r\n");
    const std::vector<std::string> rows = splitRows(elementprops::historyText(2));
    ASSERT_EQ(rows.size(), 98u);
    for (const std::string& row : rows) {
        EXPECT_LE(row.size(), 64u);
        EXPECT_EQ(row.substr(0, 4), "abcd");
    }
    // No text for the element (the file ends first) and no file: an empty box.
    EXPECT_EQ(elementprops::historyText(3), "");
    g_language = 44;
    EXPECT_EQ(elementprops::historyText(1), "");
}

} // namespace
