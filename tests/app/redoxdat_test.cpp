// The electrode-potential editor through its window: the edits with the exact file they leave
// and the list kept in step, the checks and their boxes, Enter as "Før", a failed rewrite,
// loading and erasing the fields, and the texts in both languages.
#include "base/files.h"
#include "base/settings.h"
#include "engine/listfile.h"
#include "platform/testing.h"
#include "redox_file.h"
#include "solution/ui/redoxdat.h"
#include "support/dialog_qt.h"
#include "support/list_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using plat::testing::Key;
using testsupport::kRedoxFile;
using testsupport::listEntries;
using testsupport::redoxFile;
using testsupport::RedoxLine;

constexpr int kList = 10120;
constexpr int kEquation = 10165, kEnglish = 10167, kNorwegian = 10166, kPotential = 10192,
              kTemperature = 10191;
constexpr int kBefore = 10173, kAfter = 10174, kReplace = 10179, kDelete = 10144, kErase = 10176;

const RedoxLine kA{"Fe+3 + e- > Fe+2", "0.771"};
const RedoxLine kB{"Cu+2 + 2e- > Cu", "0.337"};
const RedoxLine kC{"Br2 + 2e- > 2Br-", "1.0873"};
// The record the tests type: E° and temperature with blanks, which the file does not keep.
const RedoxLine kNew{"Ag+ + e- > Ag", "0.7996", "Silver", "S\xF8lv", "25"};

const std::string kNumberEnglish = "ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!";
const std::string kFileErrorNorwegian = "FILFEIL\n\nListefilen kunne ikke skrives.\nDen er uendret.";

std::vector<std::string> equationsOf(const std::vector<RedoxLine>& records) {
    std::vector<std::string> out;
    for (const RedoxLine& r : records)
        out.push_back(r.equation);
    return out;
}

class RedoxdatTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_language = 47;
        g_listChanged = 0;
    }

    void run(const std::function<void(Cwm_REDOXDATDlg&)>& drive) {
        h.run<Cwm_REDOXDATDlg>(Run_REDOXDAT, drive);
    }

    // Types the new record, E° and temperature with blanks inside.
    static void typeNew(Cwm_REDOXDATDlg& d) {
        d.setItemText(kEquation, kNew.equation.c_str());
        d.setItemText(kEnglish, kNew.english.c_str());
        d.setItemText(kNorwegian, kNew.norwegian.c_str());
        d.setItemText(kPotential, "0.79 96");
        d.setItemText(kTemperature, " 2 5");
    }

    testsupport::DialogHarness h;
    testsupport::TempWorkDir& dir = h.dir;
    std::vector<std::string>& boxes = h.boxes;
};

TEST_F(RedoxdatTest, EditsRewriteTheFileAndKeepTheListInStep) {
    const struct {
        const char* what;
        std::function<void(Cwm_REDOXDATDlg&)> press;
        std::vector<RedoxLine> after;
        int selAfter;
        bool stores; // the typed record went into the file
    } cases[] = {
        {"before",
         [](Cwm_REDOXDATDlg& d) { d.button(kBefore)->simulatePress(); },
         {kA, kNew, kB, kC},
         1,
         true},
        {"Enter in a field stores before",
         [](Cwm_REDOXDATDlg& d) { plat::testing::key(d.edit(kTemperature), Key::Enter); },
         {kA, kNew, kB, kC},
         1,
         true},
        {"after", [](Cwm_REDOXDATDlg& d) { d.button(kAfter)->simulatePress(); }, {kA, kB, kNew, kC}, 2, true},
        {"replace", [](Cwm_REDOXDATDlg& d) { d.button(kReplace)->simulatePress(); }, {kA, kNew, kC}, 1, true},
        {"delete", [](Cwm_REDOXDATDlg& d) { d.button(kDelete)->simulatePress(); }, {kA, kC}, 1, false},
    };
    for (const auto& c : cases) {
        dir.write(kRedoxFile, redoxFile({kA, kB, kC}));
        g_listChanged = 0;
        run([&](Cwm_REDOXDATDlg& d) {
            plat::ListBoxCtl* list = d.listBox(kList);
            ASSERT_EQ(listEntries(list), equationsOf({kA, kB, kC}));
            EXPECT_EQ(list->curSel(), 0); // the first entry when the file has records
            list->setCurSel(1);
            typeNew(d);
            c.press(d);
            EXPECT_EQ(listEntries(list), equationsOf(c.after)) << c.what;
            EXPECT_EQ(list->curSel(), c.selAfter) << c.what;
            // Stored without blanks, and shown so (a delete leaves the fields).
            EXPECT_EQ(d.itemText(kPotential), c.stores ? "0.7996" : "0.79 96") << c.what;
            EXPECT_EQ(d.itemText(kTemperature), c.stores ? "25" : " 2 5") << c.what;
        });
        EXPECT_EQ(dir.read(kRedoxFile), redoxFile(c.after)) << c.what;
        EXPECT_TRUE(testsupport::noTempFileLeft(dir));
        EXPECT_EQ(g_listChanged, 1) << c.what;
        EXPECT_TRUE(boxes.empty()) << c.what;
    }
}

TEST_F(RedoxdatTest, RefusedEditsLeaveFileListAndFields) {
    using testsupport::kDuplicateEnglish;
    using testsupport::kHighlightEnglish;
    g_language = 44;
    const struct {
        const char* what;
        const char* equation;
        const char* potential;
        const char* temperature;
        int sel;
        int buttonId;
        std::string box;
    } cases[] = {
        {"letter case only", "CU+2 + 2E- > CU", "0.34", "25", 0, kAfter, kDuplicateEnglish},
        {"another entry's equation", "Br2 + 2e- > 2Br-", "1.09", "25", 1, kReplace, kDuplicateEnglish},
        {"E\xB0 with a comma", "Ag+ + e- > Ag", "0,7996", "25", 1, kBefore, kNumberEnglish},
        {"temperature with a unit", "Ag+ + e- > Ag", "0.7996", "25 C", 1, kBefore, kNumberEnglish},
        {"no entry selected", "Ag+ + e- > Ag", "0.7996", "25", -1, kBefore, kHighlightEnglish},
    };
    const std::string file = redoxFile({kA, kB, kC});
    for (const auto& c : cases) {
        dir.write(kRedoxFile, file);
        g_listChanged = 0;
        h.clearBoxes();
        run([&](Cwm_REDOXDATDlg& d) {
            plat::ListBoxCtl* list = d.listBox(kList);
            list->setCurSel(c.sel);
            d.setItemText(kEquation, c.equation);
            d.setItemText(kPotential, c.potential);
            d.setItemText(kTemperature, c.temperature);
            d.button(c.buttonId)->simulatePress();
            EXPECT_EQ(listEntries(list), equationsOf({kA, kB, kC})) << c.what;
            EXPECT_EQ(d.itemText(kPotential), c.potential) << c.what;
            EXPECT_EQ(d.itemText(kEquation), c.equation) << c.what;
        });
        EXPECT_EQ(boxes, std::vector<std::string>{c.box}) << c.what;
        EXPECT_EQ(h.titles, std::vector<std::string>{"ATOLYN"}) << c.what;
        EXPECT_EQ(dir.read(kRedoxFile), file) << c.what;
        EXPECT_EQ(g_listChanged, 0) << c.what;
    }
}

// Equations that differ from a listed one by a blank are new; Replace keeps its own equation in
// another letter case; an equation typed with a leading "\" shows a blank at once; an equation
// longer than the file keeps is cut alike in the list and the file.
TEST_F(RedoxdatTest, KeysAsTheListAndTheFileKeepThem) {
    const std::string longEquation = std::string(210, 'H') + " > " + std::string(20, 'O');
    const struct {
        const char* what;
        std::string typed;
        int buttonId;
        std::string field; // the equation field afterwards
        std::vector<RedoxLine> after;
    } cases[] = {
        {"one blank more",
         "Cu+2 + 2e-  > Cu",
         kAfter,
         "Cu+2 + 2e-  > Cu",
         {kA, kB, {"Cu+2 + 2e-  > Cu", "0.34", "", "", ""}, kC}},
        {"own equation in upper case",
         "CU+2 + 2E- > CU",
         kReplace,
         "CU+2 + 2E- > CU",
         {kA, {"CU+2 + 2E- > CU", "0.34", "", "", ""}, kC}},
        {"leading backslash",
         "\\Ag+ + e- > Ag",
         kBefore,
         " Ag+ + e- > Ag",
         {kA, {" Ag+ + e- > Ag", "0.34", "", "", ""}, kB, kC}},
        {"longer than 219 characters",
         longEquation,
         kAfter,
         longEquation,
         {kA, kB, {longEquation.substr(0, 219), "0.34", "", "", ""}, kC}},
    };
    for (const auto& c : cases) {
        dir.write(kRedoxFile, redoxFile({kA, kB, kC}));
        run([&](Cwm_REDOXDATDlg& d) {
            d.listBox(kList)->setCurSel(1);
            d.setItemText(kEquation, c.typed.c_str());
            d.setItemText(kPotential, "0.34");
            d.button(c.buttonId)->simulatePress();
            EXPECT_EQ(d.itemText(kEquation), c.field) << c.what;
            EXPECT_EQ(listEntries(d.listBox(kList)), equationsOf(c.after)) << c.what;
        });
        EXPECT_EQ(dir.read(kRedoxFile), redoxFile(c.after)) << c.what;
        EXPECT_TRUE(boxes.empty()) << c.what;
    }
}

// A file without records, without its "\" line, or missing: the first record makes a whole
// file. Delete without a selection, or on an empty list, leaves the file as it was.
TEST_F(RedoxdatTest, FirstRecordMakesAWholeFileAndAnEmptyDeleteWritesNothing) {
    const struct {
        const char* what;
        const char* file; // null: missing
        int buttonId;
    } adds[] = {
        {"closing line only", "\\\r\n", kBefore},
        {"closing line only, replace", "\\\r\n", kReplace},
        {"empty file", "", kAfter},
        {"missing file", nullptr, kBefore},
    };
    for (const auto& c : adds) {
        if (c.file)
            dir.write(kRedoxFile, c.file);
        else
            base::removeFile("dats\\datfiles\\atomdata\\redox.dat");
        run([&](Cwm_REDOXDATDlg& d) {
            EXPECT_EQ(d.listBox(kList)->count(), 0) << c.what;
            typeNew(d);
            d.button(c.buttonId)->simulatePress();
            EXPECT_EQ(listEntries(d.listBox(kList)), equationsOf({kNew})) << c.what;
            EXPECT_EQ(d.listBox(kList)->curSel(), 0) << c.what;
        });
        EXPECT_EQ(dir.read(kRedoxFile), redoxFile({kNew})) << c.what;
        EXPECT_TRUE(boxes.empty()) << c.what;
    }

    const struct {
        const char* what;
        std::string file;
        int sel;
    } deletes[] = {
        {"nothing selected", redoxFile({kA, kB}), -1},
        {"empty list", "\\\r\n", -1},
    };
    for (const auto& c : deletes) {
        dir.write(kRedoxFile, c.file);
        run([&](Cwm_REDOXDATDlg& d) {
            d.listBox(kList)->setCurSel(c.sel);
            d.button(kDelete)->simulatePress();
        });
        EXPECT_EQ(dir.read(kRedoxFile), c.file) << c.what;
        EXPECT_TRUE(boxes.empty()) << c.what;
    }

    // Deleting the only record leaves the closing line and an empty list.
    dir.write(kRedoxFile, redoxFile({kA}));
    run([](Cwm_REDOXDATDlg& d) {
        d.button(kDelete)->simulatePress();
        EXPECT_EQ(d.listBox(kList)->count(), 0);
    });
    EXPECT_EQ(dir.read(kRedoxFile), "\\\r\n");
}

TEST_F(RedoxdatTest, FailedRewriteKeepsTheFileAndSaysSo) {
    const std::string file = redoxFile({kA, kB});
    for (int buttonId : {kAfter, kDelete}) {
        dir.write(kRedoxFile, file);
        h.clearBoxes();
        run([&](Cwm_REDOXDATDlg& d) {
            typeNew(d);
            base::testing::injectFileFault(base::testing::FileFault::Open);
            d.button(buttonId)->simulatePress();
            base::testing::injectFileFault(base::testing::FileFault::None);
            EXPECT_EQ(listEntries(d.listBox(kList)), equationsOf({kA, kB}));
            EXPECT_EQ(d.itemText(kPotential), "0.79 96");
        });
        EXPECT_EQ(dir.read(kRedoxFile), file);
        EXPECT_EQ(boxes, std::vector<std::string>{kFileErrorNorwegian});
    }
}

TEST_F(RedoxdatTest, DoubleClickShowsTheFirstRecordOfTheEntryAndEraseEmptiesTheFields) {
    const RedoxLine twin{"Cu+2 + 2e- > Cu", "9.99"};
    dir.write(kRedoxFile, redoxFile({kA, {"Cu+2 + 2e- > Cu", "0.337", "Copper", "Kobber", "20"}, twin}));
    run([](Cwm_REDOXDATDlg& d) {
        // The second "Cu" entry shows the first record with its equation.
        plat::testing::doubleClickItem(d.listBox(kList), 2);
        testsupport::expectTexts(d, "ELEKTROKJEMI - ELEKTROKJEMISKE DATA",
                                 {{kEquation, "Cu+2 + 2e- > Cu"},
                                  {kEnglish, "Copper"},
                                  {kNorwegian, "Kobber"},
                                  {kPotential, "0.337"},
                                  {kTemperature, "20"}});
        d.button(kErase)->simulatePress();
        for (int id : {kEquation, kEnglish, kNorwegian, kPotential, kTemperature})
            EXPECT_EQ(d.itemText(id), "") << id;
    });
    EXPECT_EQ(g_listChanged, 0);
}

TEST_F(RedoxdatTest, TextsInBothLanguages) {
    dir.write(kRedoxFile, redoxFile({kA}));
    const testsupport::ControlTexts norwegian = {
        {110, "Ligning:"},
        {108, "Kommentar (Eng.):"},
        {109, "Kommentar (No.):"},
        {kErase, "Fjerne tekst"},
        {119, "Editere listeboks"},
        {120, "Legge til ny ligning"},
        {kBefore, "F\xF8r"},
        {kAfter, "Etter"},
        {kReplace, "Erstatte"},
        {kDelete, "Fjerne"},
        {2, "Lukk"},
        {111, "E"},
        {114, "o"},
        {115, "V"},
        {116, "Temp. :"},
        {118, "o"},
        {117, "C"},
    };
    const testsupport::ControlTexts english = {
        {110, "Equation:"},     {108, "Comment:"},      {109, "Comment, misc.:"},
        {kErase, "Erase text"}, {119, "Edit list box"}, {120, "Add formula"},
        {kBefore, "Before"},    {kAfter, "After"},      {kReplace, "Replace"},
        {kDelete, "Delete"},    {2, "Close"},           {116, "Temp. :"},
    };
    g_language = 47;
    run([&](Cwm_REDOXDATDlg& d) {
        testsupport::expectTexts(d, "ELEKTROKJEMI - ELEKTROKJEMISKE DATA", norwegian);
    });
    g_language = 44;
    run([&](Cwm_REDOXDATDlg& d) {
        testsupport::expectTexts(d, "ELECTROCHEMISTRY - ELECTROCHEMICAL DATA", english);
    });
}

} // namespace
