// The thermochemical data editor: its edits rewrite the data file exactly, its checks refuse a
// record with their boxes, a double click shows a record, "Cal --> J" converts the values, and
// its texts follow the language.
#include "base/settings.h"
#include "engine/listfile.h"
#include "engine/thermochem.h"
#include "engine/ui/termodata.h"
#include "platform/testing.h"
#include "support/dialog_qt.h"
#include "support/list_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using plat::testing::Key;
using testsupport::listEntries;

constexpr const char* kDataFile = "dats/datfiles/atomdata/thermody.dat";
constexpr int kFormula = 10165, kEnglishName = 10166, kNorwegianName = 10167, kFirstValue = 10168;
constexpr int kList = 10120, kBefore = 10173, kAfter = 10174, kReplace = 10179, kDelete = 10144;

// A record as the fields hold it: formula, English and Norwegian name, the four values.
using Record = std::array<std::string, 7>;
using Records = std::vector<Record>;

// The data file of the records: per record a "\" line, an empty line, the key, the names,
// "1" and the four values; then the closing "\" line. CR LF line ends.
std::string dataFile(const Records& records) {
    std::vector<std::string> lines;
    for (const Record& r : records)
        lines.insert(lines.end(), {"\\", "", r[0], r[1], r[2], "1", r[3], r[4], r[5], r[6]});
    lines.push_back("\\");
    return testsupport::crlfLines(lines);
}

std::vector<std::string> keysOf(const Records& records) {
    std::vector<std::string> keys;
    for (const Record& r : records)
        keys.push_back(r[0]);
    return keys;
}

const Record kSalt = {"NaCl(s)", "sodium chloride", "natriumklorid", "-411.2", "-384.1", "72.1", "50.5"};
const Record kWater = {"H2O(l)", "water", "vann", "-285.83", "-237.1", "70.0", "75.3"};
const Record kIon = {"Cu+2(aq)", "copper(II) ion", "kobber(II)ion", "64.8", "65.5", "-99.6", ""};
const Records kThree = {kSalt, kWater, kIon};

class TermodataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_language = 47;
        g_listChanged = 0;
        dir.write(kDataFile, dataFile(kThree));
    }

    void run(const std::function<void(Cwm_TERMODATADlg&)>& drive) {
        h.run<Cwm_TERMODATADlg>(Run_TERMODATA, drive);
    }

    static void type(Cwm_TERMODATADlg& d, const Record& r) {
        for (int i = 0; i < 7; ++i)
            d.setItemText(kFormula + i, "");
        d.setItemText(kFormula, r[0].c_str());
        d.setItemText(kEnglishName, r[1].c_str());
        d.setItemText(kNorwegianName, r[2].c_str());
        for (int i = 0; i < 4; ++i)
            d.setItemText(kFirstValue + i, r[3 + i].c_str());
    }
    static Record shown(const Cwm_TERMODATADlg& d) {
        return {d.itemText(kFormula),       d.itemText(kEnglishName),    d.itemText(kNorwegianName),
                d.itemText(kFirstValue),    d.itemText(kFirstValue + 1), d.itemText(kFirstValue + 2),
                d.itemText(kFirstValue + 3)};
    }

    testsupport::DialogHarness h;
    testsupport::TempWorkDir& dir = h.dir;
};

TEST_F(TermodataTest, EditsRewriteTheDataFileExactly) {
    const Record ammonia = {"NH3(g)", "ammonia", "ammoniakk", "-45.9", "-16.4", "192.8", "35.1"};
    const struct {
        const char* what;
        int buttonId;
        int sel;
        Record typed;
        Records after;
        int selAfter;
        Record fieldsAfter; // empty: the record as stored
    } cases[] = {
        {"before the first", kBefore, 0, ammonia, {ammonia, kSalt, kWater, kIon}, 0, {}},
        {"after the middle", kAfter, 1, ammonia, {kSalt, kWater, ammonia, kIon}, 2, {}},
        {"after the last (past the closing line)", kAfter, 2, ammonia, {kSalt, kWater, kIon, ammonia}, 3, {}},
        {"replace the middle", kReplace, 1, ammonia, {kSalt, ammonia, kIon}, 1, {}},
        {"replace the values of a record",
         kReplace,
         0,
         {"NaCl(s)", "salt", "salt", "-411", "", "", ""},
         {{"NaCl(s)", "salt", "salt", "-411", "", "", ""}, kWater, kIon},
         0,
         {}},
        {"blanks leave the formula and the values",
         kBefore,
         2,
         {"N H3 (g)", "ammonia", "ammoniakk", "- 45.9", " -16.4 ", "192 .8", ""},
         {kSalt, kWater, {"NH3(g)", "ammonia", "ammoniakk", "-45.9", "-16.4", "192.8", ""}, kIon},
         2,
         {"NH3(g)", "ammonia", "ammoniakk", "-45.9", "-16.4", "192.8", ""}},
        {"a leading backslash becomes a blank in the file only",
         kAfter,
         0,
         {"NH3(g)", "\\ammonia", "\\ammoniakk", "-45.9", "", "", ""},
         {kSalt, {"NH3(g)", " ammonia", " ammoniakk", "-45.9", "", "", ""}, kWater, kIon},
         1,
         {"NH3(g)", "\\ammonia", "\\ammoniakk", "-45.9", "", "", ""}},
        {"a leading backslash in the formula",
         kAfter,
         2,
         {"\\NH3(g)", "a", "b", "", "", "", ""},
         {kSalt, kWater, kIon, {"NH3(g)", "a", "b", "", "", "", ""}},
         3,
         {"NH3(g)", "a", "b", "", "", "", ""}},
        {"delete the first", kDelete, 0, {}, {kWater, kIon}, 0, {}},
        {"delete the last", kDelete, 2, {}, {kSalt, kWater}, 1, {}},
    };
    for (const auto& c : cases) {
        dir.write(kDataFile, dataFile(kThree));
        run([&](Cwm_TERMODATADlg& d) {
            plat::ListBoxCtl* list = d.listBox(kList);
            ASSERT_EQ(listEntries(list), keysOf(kThree));
            EXPECT_EQ(list->curSel(), 0);
            list->setCurSel(c.sel);
            type(d, c.typed);
            d.button(c.buttonId)->simulatePress();
            EXPECT_EQ(listEntries(list), keysOf(c.after)) << c.what;
            EXPECT_EQ(list->curSel(), c.selAfter) << c.what;
            // The fields show the record as stored, unless the case says otherwise.
            if (c.buttonId != kDelete) {
                EXPECT_EQ(shown(d), c.fieldsAfter[0].empty() ? c.after[c.selAfter] : c.fieldsAfter) << c.what;
            }
        });
        EXPECT_EQ(dir.read(kDataFile), dataFile(c.after)) << c.what;
        EXPECT_TRUE(testsupport::noTempFileLeft(dir)) << c.what;
        EXPECT_EQ(g_listChanged, 0) << c.what;
        EXPECT_TRUE(h.boxes.empty()) << c.what << ": " << (h.boxes.empty() ? "" : h.boxes[0]);
    }
}

TEST_F(TermodataTest, AddingToAnEmptyFileAndDeletingTheOnlyRecord) {
    for (const char* file : {"\\\r\n", "", static_cast<const char*>(nullptr)}) {
        if (file)
            dir.write(kDataFile, file);
        else
            std::remove((dir.path() + "/" + kDataFile).c_str());
        run([](Cwm_TERMODATADlg& d) {
            ASSERT_EQ(d.listBox(kList)->count(), 0);
            type(d, kSalt);
            d.button(kAfter)->simulatePress();
            EXPECT_EQ(listEntries(d.listBox(kList)), std::vector<std::string>{"NaCl(s)"});
            EXPECT_EQ(d.listBox(kList)->curSel(), 0);
        });
        EXPECT_EQ(dir.read(kDataFile), dataFile({kSalt}));
    }
    run([](Cwm_TERMODATADlg& d) { d.button(kDelete)->simulatePress(); });
    EXPECT_EQ(dir.read(kDataFile), dataFile({}));
    EXPECT_TRUE(h.boxes.empty());
}

TEST_F(TermodataTest, RefusedRecordsShowTheirBoxesAndChangeNothing) {
    const struct {
        int language;
        int sel;
        Record typed;
        std::vector<std::string> boxes;
    } cases[] = {
        {47, 0, {"NaBr", "", "", "", "", "", ""}, {missingPhaseText(47)}},
        {44, 0, {"NaBr(S)", "", "", "", "", "", ""}, {missingPhaseText(44)}},
        {44, 0, {"Xy(s)", "", "", "", "", "", ""}, {formulaErrorText(44)}},
        {47, 0, {"NaBr(s)", "", "", "12,5", "", "", ""}, {illegalNumberText(47)}},
        {44, 0, {"NaBr(s)", "", "", "", "", "", "1.2.3"}, {illegalNumberText(44)}},
        {47, 0, {"Xy(s)", "", "", "", "abc", "", ""}, {formulaErrorText(47), illegalNumberText(47)}},
        {44, 0, {"NaBr", "", "", "x", "", "", ""}, {missingPhaseText(44), illegalNumberText(44)}},
        {47, 1, {"nacl(s)", "", "", "", "", "", ""}, {formulaErrorText(47)}},
        {47,
         1,
         {" Na Cl(s)", "", "", "", "", "", ""},
         {listfile::duplicationText(47, "formula", "en formel")}},
        {44, 1, {"H2O (l)", "", "", "", "", "", ""}, {listfile::duplicationText(44, "formula", "en formel")}},
        {47, -1, {"NaBr(s)", "", "", "", "", "", ""}, {listfile::missingHighlightText(47, false)}},
        {44, -1, {"NaBr(s)", "", "", "", "", "", ""}, {listfile::missingHighlightText(44, false)}},
    };
    for (const auto& c : cases) {
        g_language = c.language;
        h.clearBoxes();
        run([&](Cwm_TERMODATADlg& d) {
            d.listBox(kList)->setCurSel(c.sel);
            type(d, c.typed);
            d.button(kAfter)->simulatePress();
            EXPECT_EQ(listEntries(d.listBox(kList)), keysOf(kThree)) << c.typed[0];
        });
        EXPECT_EQ(h.boxes, c.boxes) << c.typed[0];
        for (const std::string& title : h.titles)
            EXPECT_EQ(title, "ATOLYN");
        EXPECT_EQ(dir.read(kDataFile), dataFile(kThree)) << c.typed[0];
    }
}

// Keys are compared as the calculation looks them up, letter case included: gaseous cobalt
// "Co(g)" beside carbon monoxide "CO(g)", "Hf(g)" beside "HF(g)"; the same key is refused.
TEST_F(TermodataTest, KeysThatDifferInLetterCaseAreDifferentRecords) {
    const Record monoxide = {"CO(g)", "carbon monoxide", "karbonmonoksid", "-110.5", "-137.2", "197.7", ""};
    const Record fluoride = {"HF(g)", "hydrogen fluoride", "hydrogenfluorid", "-273.3", "-275.4", "173.8",
                             ""};
    const Record cobalt = {"Co(g)", "cobalt", "kobolt", "424.7", "380.3", "179.5", ""};
    const Record hafnium = {"Hf(g)", "hafnium", "hafnium", "619.2", "576.5", "186.9", ""};
    const struct {
        const char* what;
        int buttonId;
        Record typed;
        Records after; // the file afterwards
        bool duplicate;
    } cases[] = {
        {"cobalt after carbon monoxide", kAfter, cobalt, {monoxide, cobalt, fluoride}, false},
        {"hafnium before hydrogen fluoride", kBefore, hafnium, {monoxide, hafnium, fluoride}, false},
        {"the same key again",
         kAfter,
         {"CO(g)", "again", "igjen", "", "", "", ""},
         {monoxide, fluoride},
         true},
        {"the selected record by its key in other case", kReplace, cobalt, {cobalt, fluoride}, false},
    };
    for (const auto& c : cases) {
        dir.write(kDataFile, dataFile({monoxide, fluoride}));
        h.clearBoxes();
        run([&](Cwm_TERMODATADlg& d) {
            d.listBox(kList)->setCurSel(c.buttonId == kBefore ? 1 : 0);
            type(d, c.typed);
            d.button(c.buttonId)->simulatePress();
            EXPECT_EQ(listEntries(d.listBox(kList)), keysOf(c.after)) << c.what;
        });
        EXPECT_EQ(h.boxes, c.duplicate ? std::vector<std::string>{listfile::duplicationText(47, "formula",
                                                                                            "en formel")}
                                       : std::vector<std::string>{})
            << c.what;
        EXPECT_EQ(dir.read(kDataFile), dataFile(c.after)) << c.what;
    }
}

TEST_F(TermodataTest, DoubleClickShowsTheRecordAndEraseEmptiesTheFields) {
    // Two records of one key: each entry shows its own.
    const Record second = {"H2O(l)", "second", "andre", "1", "2", "3", "4"};
    dir.write(kDataFile, dataFile({kSalt, kWater, second, kIon}));
    run([&](Cwm_TERMODATADlg& d) {
        plat::testing::clickItem(d.listBox(kList), 2);
        EXPECT_EQ(shown(d), Record{}); // a click only selects
        plat::testing::doubleClickItem(d.listBox(kList), 2);
        EXPECT_EQ(shown(d), second);
        plat::testing::doubleClickItem(d.listBox(kList), 1);
        EXPECT_EQ(shown(d), kWater);
        plat::testing::doubleClickItem(d.listBox(kList), 3);
        EXPECT_EQ(shown(d), kIon);
        d.button(10176)->simulatePress();
        EXPECT_EQ(shown(d), Record{});
    });
}

TEST_F(TermodataTest, CalToJouleConvertsTheFourValues) {
    run([](Cwm_TERMODATADlg& d) {
        type(d, {"NaCl(s)", "salt", "salt", "-100.5", "1 0", "2.25", ""});
        d.button(10279)->simulatePress();
        EXPECT_EQ(shown(d), (Record{"NaCl(s)", "salt", "salt", "-420.7", "41", "9.42", ""}));
        // Nothing is stored until the record is.
    });
    EXPECT_EQ(dir.read(kDataFile), dataFile(kThree));
}

TEST_F(TermodataTest, EnterInAFieldAddsAfterTheSelection) {
    run([](Cwm_TERMODATADlg& d) {
        d.listBox(kList)->setCurSel(0);
        type(d, {"KCl(s)", "", "", "-436.5", "", "", ""});
        plat::testing::key(d.edit(kFirstValue), Key::Enter);
        EXPECT_EQ(listEntries(d.listBox(kList)),
                  (std::vector<std::string>{"NaCl(s)", "KCl(s)", "H2O(l)", "Cu+2(aq)"}));
    });
    EXPECT_EQ(dir.read(kDataFile), dataFile({kSalt, {"KCl(s)", "", "", "-436.5", "", "", ""}, kWater, kIon}));
}

TEST_F(TermodataTest, AFailedRewriteKeepsTheFileAndTellsTheUser) {
    run([](Cwm_TERMODATADlg& d) {
        type(d, kSalt);
        d.setItemText(kFormula, "KCl(s)");
        base::testing::injectFileFault(base::testing::FileFault::Rename);
        d.button(kBefore)->simulatePress();
        EXPECT_EQ(listEntries(d.listBox(kList)), keysOf(kThree));
    });
    EXPECT_EQ(dir.read(kDataFile), dataFile(kThree));
    EXPECT_TRUE(testsupport::noTempFileLeft(dir));
    EXPECT_EQ(h.boxes, std::vector<std::string>{listbox::rewriteFailedText(47)});
}

TEST_F(TermodataTest, TextsFollowTheLanguage) {
    const listbox::ButtonIds& ids = listbox::kRecordEditorIds;
    using testsupport::withListButtons;
    h.expectLanguageTexts<Cwm_TERMODATADlg>(
        Run_TERMODATA,
        {{44, "THERMOCHEMISTRY - THERMOCHEMICAL DATA",
          withListButtons(44, ids,
                          {{115, "Name:"},
                           {116, "Trivial name etc.:"},
                           {121, "Formula:"},
                           {10176, "Erase text"},
                           {125, "Edit list box"},
                           {133, "Add formula"},
                           {2, "Close"},
                           {10279, "Cal --> J"},
                           {126, "kJ/mol"},
                           {128, "J/(K mol)"}})},
         {47, "TERMOKJEMI - TERMODATA",
          withListButtons(47, ids,
                          {{115, "Navn (Eng.) :"},
                           {116, "Navn (No.) :"},
                           {121, "Formel :"},
                           {10176, "Fjerne teksfeltinnhold"},
                           {125, "Editere listeboks"},
                           {133, "Legge til ny formel"},
                           {2, "Lukk"},
                           {130, "Temp.=25"},
                           {131, "C"}})}},
        [](Cwm_TERMODATADlg& d) {
            EXPECT_EQ(d.defaultId(), kAfter);
            EXPECT_EQ(d.clientRect(), plat::dluToPx(plat::Rect{0, 0, 362, 192}));
            for (int id : {1, 10175}) {
                EXPECT_FALSE(d.item(id)->isVisible()) << id;
                EXPECT_FALSE(d.item(id)->isEnabled()) << id;
            }
        });
}

} // namespace
