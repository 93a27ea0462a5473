#include "base/settings.h"

#include <climits>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "base/files.h"
#include "support/workdir.h"

using base::testing::FileFault;
using testsupport::TempWorkDir;

namespace {

constexpr const char* kFile = "dats/settpar.dat";

class Settings : public ::testing::Test {
  protected:
    void SetUp() override {
        settings_testing::restoreInitialValues();
        dir.write("dats/keep.dat", ""); // the data folder exists
    }
    void TearDown() override { settings_testing::restoreInitialValues(); }
    TempWorkDir dir;
};

// The 100 lines of a file, built from {line, text} pairs; unlisted lines are "0".
std::vector<std::string> fileLines(std::initializer_list<std::pair<int, std::string>> set) {
    std::vector<std::string> lines(100, "0");
    for (const auto& [line, text] : set)
        lines[line - 1] = text;
    return lines;
}

std::string join(const std::vector<std::string>& lines, const char* end = "\r\n") {
    std::string out;
    for (const auto& line : lines)
        out += line + end;
    return out;
}

std::vector<std::string> splitCrLf(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Key lines as the store writes them.
const std::vector<std::pair<int, std::string>> kKeys = {
    {1, "XXXXXXXXXX"},      {2, "iLANGATOLYN="},   {4, "cMMMODATOLYN="},   {6, "cMMSTRATOLYN="},
    {8, "cSKMULTIATOLYN="}, {10, "iSKDEFATOLYN="}, {12, "iBALMINATOLYN="}, {14, "iBALMIDATOLYN="},
    {16, "iBALMAXATOLYN="}, {18, "dSKDEVATOLYN="},
};

} // namespace

TEST_F(Settings, InitialValuesAreWrittenAsTheFileLayoutGivesThem) {
    ASSERT_TRUE(savesettings());
    std::vector<std::string> expected(100, "0");
    for (const auto& [line, text] : kKeys)
        expected[line - 1] = text;
    expected[3 - 1] = "47";
    expected[5 - 1] = "3";
    expected[11 - 1] = "8";
    expected[13 - 1] = "1";
    expected[15 - 1] = "10";
    expected[17 - 1] = "20";
    expected[19 - 1] = "1.100000";
    expected[34 - 1] = "1";
    expected[36 - 1] = "1";
    expected[62 - 1] = ""; // the empty formula gives an empty line
    EXPECT_EQ(dir.read(kFile), join(expected));
}

TEST_F(Settings, EverySettingSurvivesASaveAndALoad) {
    // One distinct value per global; bytes and the real with their own ranges.
    struct IntCase {
        int line;
        int* global;
        int value;
    };
    const IntCase ints[] = {
        {3, &g_language, 44},       {11, &g_skDef, 2},           {13, &g_balMin, -3},
        {15, &g_balMid, -30},       {17, &g_balMax, -1000000},   {30, &g_startModule, 3},
        {32, &g_dbSearchMode, 2},   {33, &g_dbDeleteWarning, 1}, {35, &g_dbWholeName, 1},
        {37, &g_phraseCategory, 4}, {38, &g_dbProperty1, 7},     {39, &g_dbProperty2, 9},
        {40, &g_elementBoxMode, 2}, {41, &g_tableProperty, 11},  {42, &g_graphProperty, 12},
        {43, &g_graphGroupMode, 1}, {50, &g_redoxTurnFlags, 3},  {51, &g_redoxBalanceFlags, 2},
        {55, &g_specIterate, 1},    {56, &g_specShowIso, 1},     {57, &g_specHitPercent, 85},
        {58, &g_specMinLinesIr, 4}, {59, &g_specMinLinesH, 5},   {60, &g_specMinLinesC, 6},
        {61, &g_specElectrons, 30}, {65, &g_fitType, 5},         {66, &g_plotHidePoints, 1},
        {68, &g_plotGrid, 1},       {69, &g_plotFrame, 1},       {70, &g_printPoints, 40},
        {75, &g_viewPointMode, 1},  {76, &g_viewInfoMode, 2},
    };
    struct ByteCase {
        int line;
        unsigned char* global;
        unsigned char value;
    };
    const ByteCase bytes[] = {
        {5, &g_mmMod, 2},        {7, &g_mmStr, 1},       {9, &g_skMulti, 255},
        {34, &g_dbSaveAfter, 0}, {36, &g_dbAutoMass, 0}, {46, &g_thermoColumn, 3},
    };
    for (const auto& c : ints)
        *c.global = c.value;
    for (const auto& c : bytes)
        *c.global = c.value;
    g_skDev = 2.5f;
    std::strcpy(g_specFormula, "C6H12O6");
    ASSERT_TRUE(savesettings());

    const std::vector<std::string> lines = splitCrLf(dir.read(kFile));
    ASSERT_EQ(lines.size(), 100u);
    for (const auto& c : ints)
        EXPECT_EQ(lines[c.line - 1], std::to_string(c.value)) << "line " << c.line;
    for (const auto& c : bytes)
        EXPECT_EQ(lines[c.line - 1], std::to_string(c.value)) << "line " << c.line;
    EXPECT_EQ(lines[19 - 1], "2.500000");
    EXPECT_EQ(lines[62 - 1], "C6H12O6");
    for (int line = 77; line <= 100; ++line)
        EXPECT_EQ(lines[line - 1], "0");

    settings_testing::restoreInitialValues();
    loadsettings();
    for (const auto& c : ints)
        EXPECT_EQ(*c.global, c.value) << "line " << c.line;
    for (const auto& c : bytes)
        EXPECT_EQ(*c.global, c.value) << "line " << c.line;
    EXPECT_EQ(g_skDev, 2.5f);
    EXPECT_STREQ(g_specFormula, "C6H12O6");
}

TEST_F(Settings, EmptyFormulaRoundTripsAsEmpty) {
    ASSERT_TRUE(savesettings());
    std::strcpy(g_specFormula, "H2O");
    loadsettings();
    // The empty line 62 is skipped, so the formula keeps its value in memory; from the
    // initial state it stays empty.
    EXPECT_STREQ(g_specFormula, "H2O");
    settings_testing::restoreInitialValues();
    loadsettings();
    EXPECT_STREQ(g_specFormula, "");
}

TEST_F(Settings, LinesTheFileDoesNotSupplyKeepTheirValues) {
    const struct {
        const char* name;
        std::string bytes;
        int language;
        unsigned char mmMod;
        int skDef;
    } cases[] = {
        // A file of only three lines sets the language.
        {"three lines", "XXXXXXXXXX\r\niLANGATOLYN=\r\n44\r\n", 44, 3, 8},
        // An empty line still counts: line 5 is read as line 5.
        {"empty line 3", "XXXXXXXXXX\r\niLANGATOLYN=\r\n\r\ncMMMODATOLYN=\r\n7\r\n", 47, 7, 8},
        // Key lines may hold any text; only line numbers count.
        {"other keys", "header\r\nfoo\r\n44\r\nbar\r\n2\r\nbaz\r\n0\r\nqux\r\n0\r\nquux\r\n5\r\n", 44, 2, 5},
        // Line feeds alone read the same.
        {"LF only", "XXXXXXXXXX\niLANGATOLYN=\n44\ncMMMODATOLYN=\n2\n", 44, 2, 8},
        // A last line without its line end keeps its last character.
        {"no final line end", "XXXXXXXXXX\r\niLANGATOLYN=\r\n44", 44, 3, 8},
        {"empty file", "", 47, 3, 8},
    };
    for (const auto& c : cases) {
        settings_testing::restoreInitialValues();
        dir.write(kFile, c.bytes);
        loadsettings();
        EXPECT_EQ(g_language, c.language) << c.name;
        EXPECT_EQ(g_mmMod, c.mmMod) << c.name;
        EXPECT_EQ(g_skDef, c.skDef) << c.name;
        EXPECT_EQ(g_balMid, 10) << c.name;
        EXPECT_EQ(g_skDev, 1.1f) << c.name;
        EXPECT_EQ(g_dbSaveAfter, 1) << c.name;
    }
}

TEST_F(Settings, MissingFileChangesNothing) {
    g_language = 44;
    g_balMax = 33;
    loadsettings();
    EXPECT_EQ(g_language, 44);
    EXPECT_EQ(g_balMax, 33);
    EXPECT_FALSE(dir.exists(kFile));
}

TEST_F(Settings, ValuesReadWithTheTextToNumberRules) {
    const struct {
        std::string text;
        int language;        // line 3, whole number
        unsigned char mmMod; // line 5, byte
    } cases[] = {
        {"300", 300, 44},       // a byte keeps the low 8 bits
        {"  -12abc", -12, 244}, // blanks and a sign allowed, the number ends at the letter
        {"abc", 0, 0},          // not a number reads as 0
        {"+7", 7, 7},           {"99999999999", INT_MAX, 255},
    };
    for (const auto& c : cases) {
        settings_testing::restoreInitialValues();
        dir.write(kFile, join(fileLines({{3, c.text}, {5, c.text}})));
        loadsettings();
        EXPECT_EQ(g_language, c.language) << c.text;
        EXPECT_EQ(g_mmMod, c.mmMod) << c.text;
    }
}

TEST_F(Settings, ByteOf300ReadsAs44AndIsWrittenBackAs44) {
    dir.write(kFile, join(fileLines({{9, "300"}, {46, "300"}})));
    loadsettings();
    EXPECT_EQ(g_skMulti, 44);
    EXPECT_EQ(g_thermoColumn, 44);
    ASSERT_TRUE(savesettings());
    const auto lines = splitCrLf(dir.read(kFile));
    EXPECT_EQ(lines[9 - 1], "44");
    EXPECT_EQ(lines[46 - 1], "44");
}

TEST_F(Settings, RealLineIsWrittenWithSixDecimals) {
    const struct {
        const char* text;
        float value;
        const char* written;
    } cases[] = {
        {"1.1", 1.1f, "1.100000"},
        {"0.25", 0.25f, "0.250000"},
        {"-3", -3.0f, "-3.000000"},
        {"2e3x", 2000.0f, "2000.000000"},
        {"x", 0.0f, "0.000000"},
        // Beyond the range of the setting: read as a line the file does not supply, so that the
        // value stays one that a save writes and a load reads back.
        {"1e39", 1.1f, "1.100000"},
        {"-155555555555555555555555555555555555555555", 1.1f, "1.100000"},
    };
    for (const auto& c : cases) {
        settings_testing::restoreInitialValues();
        dir.write(kFile, join(fileLines({{19, c.text}})));
        loadsettings();
        EXPECT_EQ(g_skDev, c.value) << c.text;
        ASSERT_TRUE(savesettings());
        EXPECT_EQ(splitCrLf(dir.read(kFile))[19 - 1], c.written) << c.text;
    }
}

TEST_F(Settings, FormulaLineIsTheWholeLineCutTo73Characters) {
    const std::string formula70(70, 'C');
    const std::string long100 = std::string(73, 'H') + std::string(27, 'O');
    const struct {
        std::string line;
        std::string stored;
    } cases[] = {
        {"  C2H5OH (l) ", "  C2H5OH (l) "},
        {formula70, formula70},
        {long100, std::string(73, 'H')},
    };
    for (const auto& c : cases) {
        settings_testing::restoreInitialValues();
        dir.write(kFile, join(fileLines({{62, c.line}, {65, "4"}})));
        loadsettings();
        EXPECT_EQ(std::string(g_specFormula), c.stored);
        EXPECT_EQ(g_fitType, 4); // a long line moves no later line
        ASSERT_TRUE(savesettings());
        EXPECT_EQ(splitCrLf(dir.read(kFile))[62 - 1], c.stored);
    }
}

TEST_F(Settings, LongLinesAreReadWholeAndMoveNoLaterLine) {
    const std::string longLine = "5" + std::string(200, '0');
    dir.write(kFile, join(fileLines({{20, std::string(300, 'x')}, {30, "7"}, {32, longLine}, {33, "1"}})));
    loadsettings();
    EXPECT_EQ(g_startModule, 7);
    EXPECT_EQ(g_dbSearchMode, INT_MAX);
    EXPECT_EQ(g_dbDeleteWarning, 1);
}

TEST_F(Settings, UnlistedLinesAreNeverReadAndWrittenAsZero) {
    std::vector<std::pair<int, std::string>> set;
    for (int line : {20, 31, 45, 47, 63, 67, 77, 90, 100, 101})
        set.push_back({line, "9"});
    std::vector<std::string> lines = fileLines({});
    for (const auto& [line, text] : set) {
        if (line <= 100) lines[line - 1] = text;
    }
    lines.push_back("9");  // line 101
    lines[44 - 1] = "123"; // kept by the store and written back
    dir.write(kFile, join(lines));
    loadsettings();
    ASSERT_TRUE(savesettings());
    const auto written = splitCrLf(dir.read(kFile));
    ASSERT_EQ(written.size(), 100u);
    EXPECT_EQ(written[44 - 1], "123");
    for (int line : {20, 31, 45, 47, 63, 67, 77, 90, 100})
        EXPECT_EQ(written[line - 1], "0") << line;
    // Language and the other listed lines read "0" from this file.
    EXPECT_EQ(g_language, 0);
}

TEST_F(Settings, AFailedSaveKeepsThePreviousFile) {
    const std::string old = join(fileLines({{3, "44"}}));
    for (FileFault fault : {FileFault::Open, FileFault::Write, FileFault::Close, FileFault::Rename}) {
        dir.write(kFile, old);
        g_language = 47;
        base::testing::injectFileFault(fault);
        EXPECT_FALSE(savesettings());
        EXPECT_EQ(dir.read(kFile), old);
    }
}

// A settings file that exists but cannot be read at start-up holds the user's settings,
// which are then not in memory: saving must not replace it with the values in memory.
TEST_F(Settings, AnUnreadableFileIsNeverReplacedBySaving) {
    const std::string users = join(fileLines({{3, "44"}, {17, "33"}, {30, "3"}}));
    dir.write(kFile, users);
    const std::string host = dir.path() + "/" + kFile;
    ASSERT_EQ(::chmod(host.c_str(), 0), 0);
    const bool child = testsupport::runAsOrdinaryUser(dir, [] {
        loadsettings();
        // No value was read; saving is refused and says so.
        return settingsFileUnread() && g_language == 47 && g_balMax == 20 && !savesettings();
    });
    EXPECT_TRUE(child);
    ASSERT_EQ(::chmod(host.c_str(), 0644), 0);
    EXPECT_EQ(dir.read(kFile), users);
    EXPECT_TRUE(testsupport::noTempFileLeft(dir));
}

TEST_F(Settings, AFileThatFailedToReadIsKeptUntilItIsGone) {
    const std::string users = join(fileLines({{3, "44"}}));
    dir.write(kFile, users);
    base::testing::injectFileFault(FileFault::Read);
    loadsettings();
    EXPECT_TRUE(settingsFileUnread());
    EXPECT_EQ(g_language, 47);
    g_balMax = 40;
    EXPECT_FALSE(savesettings());
    EXPECT_FALSE(savesettings());
    EXPECT_EQ(dir.read(kFile), users);

    // Once the file is gone, the settings in memory are saved.
    ASSERT_TRUE(base::removeFile("dats\\settpar.dat"));
    ASSERT_TRUE(savesettings());
    EXPECT_EQ(splitCrLf(dir.read(kFile))[17 - 1], "40");

    // A file read whole is saved over as before.
    loadsettings();
    EXPECT_FALSE(settingsFileUnread());
    g_balMax = 41;
    ASSERT_TRUE(savesettings());
    EXPECT_EQ(splitCrLf(dir.read(kFile))[17 - 1], "41");
}

TEST_F(Settings, AFileThatCannotBeCreatedWritesNothing) {
    TempWorkDir empty; // no dats folder: the file cannot be created
    EXPECT_FALSE(savesettings());
    EXPECT_FALSE(empty.exists(kFile));
    EXPECT_FALSE(empty.exists("dats"));
}

TEST_F(Settings, ShippedFileLoadsAndRoundTripsByteIdentically) {
    std::ifstream in(std::string(ATOLYN_DATA_DIR) + "/settpar.dat", std::ios::binary);
    ASSERT_TRUE(in.good());
    std::stringstream shipped;
    shipped << in.rdbuf();
    const std::string bytes = shipped.str();
    ASSERT_EQ(splitCrLf(bytes).size(), 100u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    dir.write(kFile, bytes);

    loadsettings();
    EXPECT_EQ(g_language, 47);
    EXPECT_EQ(g_mmMod, 3);
    EXPECT_EQ(g_skDef, 8);
    EXPECT_EQ(g_balMin, 1);
    EXPECT_EQ(g_balMid, -200);
    EXPECT_EQ(g_balMax, -1000000);
    EXPECT_EQ(g_skDev, 1.1f);
    EXPECT_EQ(g_dbSaveAfter, 1);
    EXPECT_EQ(g_dbAutoMass, 1);
    EXPECT_STREQ(g_specFormula, "");

    ASSERT_TRUE(savesettings());
    EXPECT_EQ(dir.read(kFile), bytes);
}
