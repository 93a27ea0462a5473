// The acid/base constants editor: records into the fields, K <-> pK by button and by the focus
// rule, the stores with the program's dissociation check and the file as written, refusals and
// a failed rewrite, and the texts of both languages.
#include "base/settings.h"
#include "engine/listfile.h"
#include "gui/listedit.h"
#include "platform/testing.h"
#include "solution/acidbase.h"
#include "solution/fieldtexts.h"
#include "solution/ui/syrekonst.h"
#include "support/dialog_qt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace acidbase::syrekonst;
using acidbase::Box;
using acidbase::storeRefusedText;
using plat::testing::Key;
using testsupport::crlf;
using testsupport::listEntries;

constexpr const char* kFile = "dats/datfiles/atomdata/acconst.dat";
constexpr int kList = 10120, kBefore = 10173, kAfter = 10174, kReplace = 10179, kDelete = 10144;
constexpr int kConvert = 10255, kErase = 10176;

// One acconst.dat record with its opening "\" line, CR LF.
std::string record(const char* formula, const char* ion1, const char* ion2, const char* k,
                   const char* english = "", const char* norwegian = "") {
    return crlf({"\\", formula, english, norwegian, "", "", ion1, ion2, k, "25"});
}
const std::string kEnd = crlf({"\\"});

const std::string kHf = record("HF", "H3O+", "F-", "6.4e-4", "Hydrofluoric acid", "Flussyre");
const std::string kNh3 = record("NH3", "OH-", "NH4+", "1.8e-5", "Ammonia", "Ammoniakk");
const std::string kHcn = crlf({"\\", "HCN", "Hydrogen cyanide", "Bl\xE5syre", "", "", "H3O+", "CN-", "", ""});
const std::string kThree = kHf + kNh3 + kHcn + kEnd;

// The record the store tests type: nitrous acid.
const std::string kHno2 = record("HNO2", "H3O+", "NO2-", "5.6e-4", "Nitrous acid", "Salpetersyrling");

class SyrekonstTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_language = 47;
        g_listChanged = 0;
        // The balancing limits the program ships with.
        g_balMin = 1;
        g_balMid = -30;
        g_balMax = -1000000;
        dir.write(kFile, kThree);
    }

    void run(const std::function<void(Cwm_SYREKONSTDlg&)>& drive) {
        h.run<Cwm_SYREKONSTDlg>(Run_SYREKONST, drive);
    }

    static void typeNitrousAcid(Cwm_SYREKONSTDlg& d) {
        const std::pair<int, const char*> typed[] = {
            {kFormula, "HNO2"},
            {kNameEnglish, "Nitrous acid"},
            {kNameNorwegian, "Salpetersyrling"},
            {kIon1, "H3O+"},
            {kIon2, "NO2-"},
            {kK, "5.6e-4"},
            {kTemperature, "25"},
        };
        for (const auto& [id, text] : typed)
            d.setItemText(id, text);
    }

    testsupport::DialogHarness h;
    testsupport::TempWorkDir& dir = h.dir;
    std::vector<std::string>& boxes = h.boxes;
};

TEST_F(SyrekonstTest, DoubleClickShowsTheRecordWithThePkOfItsOwnK) {
    run([](Cwm_SYREKONSTDlg& d) {
        plat::ListBoxCtl* list = d.listBox(kList);
        EXPECT_EQ(listEntries(list), (std::vector<std::string>{"HF", "NH3", "HCN"}));
        EXPECT_EQ(list->curSel(), 0);
        plat::testing::doubleClickItem(list, 0);
        const std::pair<int, const char*> shown[] = {
            {kFormula, "HF"},
            {kNameEnglish, "Hydrofluoric acid"},
            {kNameNorwegian, "Flussyre"},
            {kIon1, "H3O+"},
            {kIon2, "F-"},
            {kK, "6.4e-4"},
            {kTemperature, "25"},
            {kPk, "3.19382"},
        };
        for (const auto& [id, text] : shown)
            EXPECT_EQ(d.itemText(id), text) << id;

        // A record without K: the pK of HF does not become its K.
        plat::testing::doubleClickItem(list, 2);
        EXPECT_EQ(d.itemText(kFormula), "HCN");
        EXPECT_EQ(d.itemText(kNameNorwegian), "Bl\xE5syre");
        EXPECT_EQ(d.itemText(kK), "");
        EXPECT_EQ(d.itemText(kPk), "");

        d.button(kErase)->simulatePress();
        for (int id : {kFormula, kNameEnglish, kNameNorwegian, kIon1, kIon2, kK, kPk, kTemperature})
            EXPECT_EQ(d.itemText(id), "") << id;
        EXPECT_EQ(listEntries(list).size(), 3u);
    });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SyrekonstTest, ConvertsFromTheFieldEnteredLast) {
    const struct {
        const char* k;
        const char* pk;
        int entered; // the field the user enters before converting (0: none)
        const char* kAfter;
        const char* pkAfter;
        bool box;
    } cases[] = {
        {"0.001", "", 0, "0.001", "3", false},
        {"", "2", 0, "0.01", "2", false},
        {"1.75E-5", "", 0, "1.75E-5", "4.75696", false},
        {"0.001", "7", kK, "0.001", "3", false}, // entering K empties pK
        {"0.001", "2", kPk, "0.01", "2", false}, // entering pK empties K
        {"0", "", 0, "", "", true},
        {"-1", "", 0, "", "", true},
    };
    for (const auto& c : cases) {
        h.clearBoxes();
        run([&](Cwm_SYREKONSTDlg& d) {
            d.setItemText(kK, c.k);
            d.setItemText(kPk, c.pk);
            if (c.entered) {
                d.edit(c.entered)->setFocus();
                plat::testing::pump();
            }
            d.button(kConvert)->simulatePress();
            EXPECT_EQ(d.itemText(kK), c.kAfter) << c.k << "/" << c.pk;
            EXPECT_EQ(d.itemText(kPk), c.pkAfter) << c.k << "/" << c.pk;
        });
        EXPECT_EQ(boxes, c.box ? std::vector<std::string>{solution::illegalNumberText()}
                               : std::vector<std::string>{})
            << c.k;
    }
}

// Before, After and Replace at NH3, and Delete: the file as written, the list and its selection.
TEST_F(SyrekonstTest, EditsRewriteTheFileAndKeepTheListInStep) {
    const struct {
        const char* what;
        std::function<void(Cwm_SYREKONSTDlg&)> press;
        std::string file;
        std::vector<std::string> entries;
        int selection;
    } cases[] = {
        {"Before",
         [](Cwm_SYREKONSTDlg& d) { d.button(kBefore)->simulatePress(); },
         kHf + kHno2 + kNh3 + kHcn + kEnd,
         {"HF", "HNO2", "NH3", "HCN"},
         1},
        {"Enter in a field stores before",
         [](Cwm_SYREKONSTDlg& d) {
             d.edit(kTemperature)->setFocus();
             plat::testing::key(d.edit(kTemperature), Key::Enter);
         },
         kHf + kHno2 + kNh3 + kHcn + kEnd,
         {"HF", "HNO2", "NH3", "HCN"},
         1},
        {"After",
         [](Cwm_SYREKONSTDlg& d) { d.button(kAfter)->simulatePress(); },
         kHf + kNh3 + kHno2 + kHcn + kEnd,
         {"HF", "NH3", "HNO2", "HCN"},
         2},
        {"Space on After",
         [](Cwm_SYREKONSTDlg& d) {
             d.button(kAfter)->setFocus();
             plat::testing::key(&d, Key::Space);
         },
         kHf + kNh3 + kHno2 + kHcn + kEnd,
         {"HF", "NH3", "HNO2", "HCN"},
         2},
        {"Replace",
         [](Cwm_SYREKONSTDlg& d) { d.button(kReplace)->simulatePress(); },
         kHf + kHno2 + kHcn + kEnd,
         {"HF", "HNO2", "HCN"},
         1},
        {"Delete",
         [](Cwm_SYREKONSTDlg& d) { d.button(kDelete)->simulatePress(); },
         kHf + kHcn + kEnd,
         {"HF", "HCN"},
         1},
    };
    for (const auto& c : cases) {
        dir.write(kFile, kThree);
        run([&](Cwm_SYREKONSTDlg& d) {
            d.listBox(kList)->setCurSel(1);
            typeNitrousAcid(d);
            c.press(d);
            EXPECT_EQ(listEntries(d.listBox(kList)), c.entries) << c.what;
            EXPECT_EQ(d.listBox(kList)->curSel(), c.selection) << c.what;
            if (c.entries.size() == 4) {
                EXPECT_EQ(d.itemText(kPk), "3.25181") << c.what;
            }
        });
        EXPECT_EQ(dir.read(kFile), c.file) << c.what;
        EXPECT_TRUE(testsupport::noTempFileLeft(dir)) << c.what;
        EXPECT_TRUE(boxes.empty()) << c.what;
        EXPECT_EQ(g_listChanged, 0) << c.what;
    }
}

// What the user types is stored as the editor keeps it: H3O+ or OH- typed as the conjugate
// ion goes to line 6, K may come from pK, the numbers lose their blanks.
TEST_F(SyrekonstTest, StoresTheRecordAsTheEditorKeepsIt) {
    const struct {
        const char* what;
        std::vector<std::pair<int, const char*>> typed;
        std::string stored;
        std::vector<std::pair<int, const char*>> fields;
    } cases[] = {
        {"hydronium typed as the conjugate ion",
         {{kFormula, "CH3COOH"}, {kIon1, "CH3COO-"}, {kIon2, "H3O+"}, {kK, "1.75E-5"}},
         record("CH3COOH", "H3O+", "CH3COO-", "1.75E-5"),
         {{kIon1, "H3O+"}, {kIon2, "CH3COO-"}, {kPk, "4.75696"}}},
        {"a base",
         {{kFormula, "(CH3)2NH"}, {kIon1, "(CH3)2NH2+"}, {kIon2, "OH-"}, {kK, "5.9e-4"}},
         record("(CH3)2NH", "OH-", "(CH3)2NH2+", "5.9e-4"),
         {{kIon1, "OH-"}}},
        {"K from pK, numbers without blanks",
         {{kFormula, "HCO3-"}, {kIon1, "H3O+"}, {kIon2, "CO3-2"}, {kPk, "10 .33"}, {kTemperature, "2 5"}},
         record("HCO3-", "H3O+", "CO3-2", "4.67735E-11"),
         {{kK, "4.67735E-11"}, {kPk, "10.33"}, {kTemperature, "25"}}},
    };
    for (const auto& c : cases) {
        dir.write(kFile, kEnd);
        run([&](Cwm_SYREKONSTDlg& d) {
            d.setItemText(kTemperature, "25");
            for (const auto& [id, text] : c.typed)
                d.setItemText(id, text);
            d.button(kAfter)->simulatePress();
            EXPECT_EQ(listEntries(d.listBox(kList)), std::vector<std::string>{d.itemText(kFormula)})
                << c.what;
            for (const auto& [id, text] : c.fields)
                EXPECT_EQ(d.itemText(id), text) << c.what << ": " << id;
        });
        EXPECT_EQ(dir.read(kFile), c.stored + kEnd) << c.what;
        EXPECT_TRUE(boxes.empty()) << c.what;
    }
}

TEST_F(SyrekonstTest, MissingFileOrOneWithoutRecordLineGetsAWholeFile) {
    for (const char* content : {static_cast<const char*>(nullptr), "", "just a line\r\n"}) {
        if (content)
            dir.write(kFile, content);
        else
            base::removeFile("dats\\datfiles\\atomdata\\acconst.dat");
        run([&](Cwm_SYREKONSTDlg& d) {
            EXPECT_EQ(d.listBox(kList)->count(), 0);
            typeNitrousAcid(d);
            d.button(kReplace)->simulatePress();
            EXPECT_EQ(listEntries(d.listBox(kList)), std::vector<std::string>{"HNO2"});
            EXPECT_EQ(d.listBox(kList)->curSel(), 0);
        });
        // Lines before the first record line are no record and are kept as they were.
        const std::string before = content ? content : "";
        EXPECT_EQ(dir.read(kFile), before + kHno2 + kEnd) << (content ? content : "no file");
        EXPECT_TRUE(boxes.empty());
    }
}

// Refusals: their boxes in order, the file and the list unchanged.
enum class Refusal { Balance, Formula, Number, Highlight, Duplicate };

// The box of a refusal in the current language.
std::string refusalText(Refusal r) {
    switch (r) {
    case Refusal::Balance:
        return storeRefusedText(Box::BalanceError);
    case Refusal::Formula:
        return storeRefusedText(Box::FormulaError);
    case Refusal::Number:
        return solution::illegalNumberText();
    case Refusal::Highlight:
        return missingHighlightText();
    case Refusal::Duplicate:
    default:
        return duplicationText();
    }
}

TEST_F(SyrekonstTest, RefusedStoresShowTheirBoxesAndWriteNothing) {
    const struct {
        const char* what;
        int language;
        std::vector<std::pair<int, const char*>> typed; // over nitrous acid
        int selection;
        int button;
        std::vector<Refusal> boxes;
    } cases[] = {
        {"a count on hydronium", 44, {{kIon1, "2H3O+"}}, 1, kBefore, {Refusal::Balance}},
        {"a symbol that is no element",
         47,
         {{kFormula, "HXq"}, {kIon2, "Xq-"}},
         1,
         kAfter,
         {Refusal::Formula}},
        {"K zero", 44, {{kK, "0"}}, 1, kAfter, {Refusal::Number}},
        {"temperature no number", 47, {{kTemperature, "25 C"}}, 1, kAfter, {Refusal::Number}},
        {"both checks fail",
         44,
         {{kIon2, "2NO2-"}, {kK, "5,6e-4"}},
         1,
         kReplace,
         {Refusal::Balance, Refusal::Number}},
        {"no selection", 44, {}, -1, kBefore, {Refusal::Highlight}},
        {"no selection", 47, {}, -1, kReplace, {Refusal::Highlight}},
        {"a formula already listed",
         47,
         {{kFormula, "NH3"}, {kIon1, "OH-"}, {kIon2, "NH4+"}},
         0,
         kAfter,
         {Refusal::Duplicate}},
        {"replace by another entry's formula",
         44,
         {{kFormula, "HCN"}, {kIon2, "CN-"}},
         1,
         kReplace,
         {Refusal::Duplicate}},
    };
    for (const auto& c : cases) {
        g_language = c.language;
        h.clearBoxes();
        run([&](Cwm_SYREKONSTDlg& d) {
            typeNitrousAcid(d);
            for (const auto& [id, text] : c.typed)
                d.setItemText(id, text);
            d.listBox(kList)->setCurSel(c.selection);
            d.button(c.button)->simulatePress();
            EXPECT_EQ(listEntries(d.listBox(kList)), (std::vector<std::string>{"HF", "NH3", "HCN"}))
                << c.what;
        });
        std::vector<std::string> want;
        for (Refusal r : c.boxes)
            want.push_back(refusalText(r));
        EXPECT_EQ(boxes, want) << c.what;
        EXPECT_EQ(dir.read(kFile), kThree) << c.what;
    }
    // The editor's own ending of the highlight box.
    g_language = 44;
    EXPECT_EQ(
        missingHighlightText(),
        "MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted before using add/delete "
        "options!");
}

TEST_F(SyrekonstTest, AFailedRewriteKeepsTheFileAndTellsTheUser) {
    for (auto fault : {base::testing::FileFault::Open, base::testing::FileFault::Write,
                       base::testing::FileFault::Rename}) {
        h.clearBoxes();
        run([&](Cwm_SYREKONSTDlg& d) {
            d.listBox(kList)->setCurSel(0);
            typeNitrousAcid(d);
            base::testing::injectFileFault(fault);
            d.button(kAfter)->simulatePress();
            EXPECT_EQ(listEntries(d.listBox(kList)), (std::vector<std::string>{"HF", "NH3", "HCN"}));
            EXPECT_EQ(d.listBox(kList)->curSel(), 0);
            base::testing::injectFileFault(base::testing::FileFault::None);
        });
        EXPECT_EQ(dir.read(kFile), kThree);
        EXPECT_TRUE(testsupport::noTempFileLeft(dir));
        EXPECT_EQ(boxes, std::vector<std::string>{listbox::rewriteFailedText(47)});
    }
}

TEST_F(SyrekonstTest, TextsFollowTheLanguage) {
    const std::string blanks(99, ' ');
    const std::vector<testsupport::LanguageTexts> cases = {
        {44,
         "WEAK ACID/BASE - ACID/BASE DATA",
         {{100, "Name:"},
          {101, "Trivial name etc.:"},
          {104, "Equation of dissociation"},
          {102, "Formula" + blanks + "H3O+ / OH- "},
          {kConvert, "Convert K<->pK"},
          {kErase, "Erase text"},
          {103, "Edit list box"},
          {134, "Add formula"},
          {kBefore, "Before"},
          {kAfter, "After"},
          {kReplace, "Replace"},
          {kDelete, "Delete"},
          {2, "Close"},
          {113, "K  ="},
          {117, "pK ="},
          {108, "Temp."}}},
        {47,
         "SVAK SYRE/BASE - SYRE/BASE DATA",
         {{100, "Navn (Eng.)"},
          {101, "Navn (No.)"},
          {104, "Dissosiasjonligning"},
          {102, "Formel" + blanks + "H3O+ / OH- "},
          {kConvert, "Konvertere K<->pK"},
          {kErase, "Fjerne tekstfeltinnhold"},
          {103, "Editere listeboks"},
          {134, "Legge til ny formel"},
          {kBefore, "F\xF8r"},
          {kAfter, "Etter"},
          {kReplace, "Erstatte"},
          {kDelete, "Fjerne"},
          {2, "Lukk"},
          {113, "K  ="},
          {117, "pK ="},
          {108, "Temp."}}},
    };
    h.expectLanguageTexts<Cwm_SYREKONSTDlg>(Run_SYREKONST, cases, [&](Cwm_SYREKONSTDlg& d) {
        EXPECT_EQ(d.defaultId(), kBefore);
        for (int id : {1, 10175, static_cast<int>(kLine5), 109, 122, 129})
            EXPECT_FALSE(d.item(id)->isVisible()) << id;
        for (int id : {kFormula, kK, kPk, kTemperature})
            EXPECT_EQ(d.itemText(id), "") << id;
    });
}

} // namespace
