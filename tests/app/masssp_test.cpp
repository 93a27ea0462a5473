// The spectroscopy dialog: what it shows when it opens, the option fields as they lose the
// focus, the record load followed by the report, the options that recalculate, the removal of
// the measured values, the editor buttons with the spectrum kind, the experiment list with its
// file, the texts of both languages, and the shipped experiments.
#include "gui/listedit.h"
#include "platform/testing.h"
#include "spec_editors.h"
#include "spectroscopy/ui/massirdat.h"
#include "spectroscopy/ui/massmsdat.h"
#include "spectroscopy/ui/massnmr.h"
#include "spectroscopy/ui/masssp.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace spectest;
using base::testing::FileFault;
using plat::testing::Key;
using testsupport::listEntries;
using Record = std::vector<std::string>;

constexpr int kReport = 10313, kCalculate = 10260, kName = 10167, kWriter = 10175;
constexpr int kMs = 10314, kFormula = 10315, kTolerance = 10316, kIr = 10319, kH1 = 10324, kC13 = 10325;
constexpr int kIterate = 10328, kShowIso = 10334, kRemoveData = 10336;
constexpr int kMinIr = 10377, kMinH = 10378, kMinC = 10379;
constexpr int kHit100 = 10348, kHit75 = 10349, kHit50 = 10350, kHit25 = 10351, kHitAny = 10370;
constexpr int kHitButtons[] = {kHit100, kHit75, kHit50, kHit25, kHitAny};

const std::vector<Record> kExperiments = {
    experimentRecord("Karbonmonoksid", "CO", "2.5", "28", "1710", "7.26", "77"),
    experimentRecord("Aceton", "C3H6O", "200", "58 43", "1715 1360", "2.17", "30.92 207.07"),
};

// A report header as the field shows it: 76 characters, then CR LF.
std::string header(std::string start) {
    start.resize(76, '*');
    return start + "\r\n";
}
const std::string kIrHeader = header("CM-1******IR-TILORDNING");
const std::string kH1Header = header("PPM*******H[1]-TILORDNING");
const std::string kC13Header = header("PPM*******C[13]-TILORDNING");
// The lines the fixture lists give for the first experiment with the hit-% ">0".
const std::string kIrLine = "1710 (1/3)Keton\r\n";
const std::string kH1Line = "7.26 (1/1)Kloroform (1H)\r\n";
const std::string kC13Line = "77   (1/1)Kloroform (13C)\r\n";

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class MassspTest : public SpecEditorTest {
  protected:
    void SetUp() override {
        SpecEditorTest::SetUp();
        g_specIterate = 1;
        g_specShowIso = 0;
        g_specHitPercent = 1;
        g_specMinLinesIr = g_specMinLinesH = g_specMinLinesC = 1;
        write("spectral.dat", kExperiments);
        write("nomsfrag.dat", {msRecord("CO", "28.001200", "karbonmonoksid")});
        write("noirdata.dat", {irRecord("Keton", {{"1700", "1750"}, {"1000", "1300"}, {"2700", "2850"}})});
        write("nohnmr.dat", {nmrRecord("Kloroform (1H)", "0.05", {"7.26"})});
        write("nocnmr.dat", {nmrRecord("Kloroform (13C)", "1", {"77.16"})});
    }
    void run(const std::function<void(Cwm_MASSSPDlg&)>& drive,
             const std::function<void(plat::Dialog&)>& nested = nullptr) {
        h.run<Cwm_MASSSPDlg>(Run_MASSSP, drive, nested);
    }
    static void fill(Cwm_MASSSPDlg& d, const Record& r) {
        for (const auto& [id, line] :
             {std::pair{kName, 0}, {kFormula, 1}, {kTolerance, 2}, {kMs, 4}, {kIr, 5}, {kH1, 7}, {kC13, 8}})
            d.setItemText(id, r[static_cast<size_t>(line)].c_str());
    }
};

TEST_F(MassspTest, OpensWithTheExperimentsAndTheOptionsOfTheSettingsWithoutAReport) {
    const struct {
        int iterate, showIso, hitPercent;
        bool iterateChecked, showIsoChecked;
        int hitButton;
    } cases[] = {
        {0, 1, 100, true, true, kHit100}, {1, 0, 75, false, false, kHit75}, {2, 2, 50, false, false, kHit50},
        {0, 0, 25, true, false, kHit25},  {1, 1, 1, false, true, kHitAny},  {0, 0, 0, true, false, kHitAny},
        {0, 0, 85, true, false, kHitAny},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hitPercent);
        g_specIterate = c.iterate;
        g_specShowIso = c.showIso;
        g_specHitPercent = c.hitPercent;
        g_specMinLinesIr = 2;
        g_specMinLinesH = 0;
        g_specMinLinesC = 31;
        g_specElectrons = 150;
        std::strcpy(g_specFormula, "C2H5OH");
        run([&](Cwm_MASSSPDlg& d) {
            EXPECT_EQ(listEntries(d.listBox(kList)), (std::vector<std::string>{"Karbonmonoksid", "Aceton"}));
            EXPECT_EQ(d.listBox(kList)->curSel(), 0);
            testsupport::expectTexts(d, "SPEKTROSKOPI",
                                     {{kFormula, "C2H5OH"},
                                      {kTolerance, "150"},
                                      {kMinIr, "2"},
                                      {kMinH, "0"},
                                      {kMinC, "31"},
                                      {kName, ""},
                                      {kMs, ""},
                                      {kReport, ""}});
            EXPECT_EQ(d.button(kIterate)->check() == plat::BstChecked, c.iterateChecked);
            EXPECT_EQ(d.button(kShowIso)->check() == plat::BstChecked, c.showIsoChecked);
            for (int id : kHitButtons)
                EXPECT_EQ(d.button(id)->check() == plat::BstChecked, id == c.hitButton) << id;
            EXPECT_EQ(d.defaultId(), kCalculate);
            for (int id : {10322, 10323, kWriter}) {
                EXPECT_FALSE(d.item(id)->isVisible()) << id;
                EXPECT_FALSE(d.item(id)->isEnabled()) << id;
            }
        });
    }
    // Without the experiment file the list is empty, and nothing is told.
    std::filesystem::remove(std::filesystem::path(h.dir.path()) / kAtomData / "spectral.dat");
    run([](Cwm_MASSSPDlg& d) { EXPECT_EQ(d.listBox(kList)->count(), 0); });
    EXPECT_TRUE(h.boxes.empty());
}

TEST_F(MassspTest, OptionFieldsAreCheckedWhenTheyLoseTheFocus) {
    const struct {
        int field;
        const char* typed;
        const char* shown;
        int* setting;
        int value;
    } cases[] = {
        {kMinIr, "0", "1", &g_specMinLinesIr, 1},      {kMinH, "abc", "1", &g_specMinLinesH, 1},
        {kMinC, "-2", "1", &g_specMinLinesC, 1},       {kMinIr, "3", "3", &g_specMinLinesIr, 3},
        {kMinH, "4 x", "4", &g_specMinLinesH, 4},      {kTolerance, "-3", "0", &g_specElectrons, 0},
        {kTolerance, "abc", "0", &g_specElectrons, 0}, {kTolerance, "250.7", "250", &g_specElectrons, 250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.typed);
        *c.setting = 99;
        run([&](Cwm_MASSSPDlg& d) {
            d.setItemText(c.field, "");
            d.item(c.field)->setFocus();
            plat::testing::type(d.item(c.field), c.typed);
            EXPECT_EQ(*c.setting, 99); // nothing before the focus leaves
            d.item(kName)->setFocus();
            EXPECT_EQ(d.itemText(c.field), c.shown);
            EXPECT_EQ(*c.setting, c.value);
            EXPECT_EQ(d.itemText(kReport), ""); // no calculation
        });
    }
    // The formula becomes the setting as typed, its first 69 characters.
    const std::string longFormula = "CH3" + std::string(70, 'C');
    run([&](Cwm_MASSSPDlg& d) {
        d.setItemText(kFormula, "");
        d.item(kFormula)->setFocus();
        plat::testing::type(d.item(kFormula), longFormula.c_str());
        d.item(kName)->setFocus();
        EXPECT_EQ(d.itemText(kFormula), longFormula);
        EXPECT_EQ(std::string(g_specFormula), longFormula.substr(0, 69));
    });
    EXPECT_TRUE(h.boxes.empty());
}

TEST_F(MassspTest, DoubleClickLoadsTheRecordAndCalculatesAsTheButtonAndEnterDo) {
    const std::string report = header("MASSE*****MS-TILORDNING") + "28.0012   karbonmonoksid\r\n" +
                               kIrHeader + kIrLine + kH1Header + kH1Line + kC13Header + kC13Line;
    run([&](Cwm_MASSSPDlg& d) {
        plat::testing::doubleClickItem(d.listBox(kList), 0);
        testsupport::expectTexts(d, "SPEKTROSKOPI",
                                 {{kName, "Karbonmonoksid"},
                                  {kFormula, "CO"},
                                  {kTolerance, "2.5"}, // calculated with 2.5 electron masses
                                  {kMs, "28"},
                                  {kIr, "1710"},
                                  {kH1, "7.26"},
                                  {kC13, "77"},
                                  {kReport, report}});
        EXPECT_EQ(g_specElectrons, 2);
        EXPECT_STREQ(g_specFormula, "CO");

        d.setItemText(kReport, "");
        d.button(kCalculate)->simulatePress();
        EXPECT_EQ(d.itemText(kReport), report);
        d.setItemText(kReport, "");
        d.item(kMs)->setFocus();
        plat::testing::key(d.item(kMs), Key::Enter);
        EXPECT_EQ(d.itemText(kReport), report);

        // A name no longer in the file loads nothing; the report is made from the fields.
        write("spectral.dat", {kExperiments[1]});
        d.setItemText(kMs, "");
        plat::testing::doubleClickItem(d.listBox(kList), 0);
        EXPECT_EQ(d.itemText(kName), "Karbonmonoksid");
        EXPECT_EQ(d.itemText(kReport), kIrHeader + kIrLine + kH1Header + kH1Line + kC13Header + kC13Line);
    });
    EXPECT_TRUE(h.boxes.empty());
}

TEST_F(MassspTest, EachOptionChangesItsSettingAndRecalculates) {
    g_specIterate = 0;
    const struct {
        int button;
        int iterate, showIso, hitPercent;
        std::string present, absent;
    } steps[] = {
        {kIterate, 1, 0, 1, header("MASSE*****MS-TILORDNING") + "28.0012   karbonmonoksid\r\n", "FORMEL"},
        {kShowIso, 1, 1, 1,
         header("MASSE*****FORMEL****************MS-TILORDNING") + "28.0012   CO\t\t\tkarbonmonoksid\r\n",
         "28.0104"},
        {kIterate, 0, 1, 1, header("MASSE*****FORMEL") + "28.0104   CO\t\t\t\r\n", "karbonmonoksid"},
        {kShowIso, 0, 0, 1, header("MASSE*****FORMEL") + "28.0104   CO\t\t\t\r\n", "MS-TILORDNING"},
        {kHit50, 0, 0, 50, kIrHeader + kH1Header, kIrLine},
        {kHit25, 0, 0, 25, kIrHeader + kIrLine, ""},
        {kHit100, 0, 0, 100, kIrHeader + kH1Header + kH1Line, kIrLine},
        {kHit75, 0, 0, 75, kIrHeader + kH1Header, kIrLine},
        {kHitAny, 0, 0, 1, kIrHeader + kIrLine + kH1Header + kH1Line, ""},
    };
    run([&](Cwm_MASSSPDlg& d) {
        fill(d, kExperiments[0]);
        d.setItemText(kTolerance, "4000");
        for (const auto& s : steps) {
            SCOPED_TRACE(s.button);
            d.setItemText(kReport, "");
            d.button(s.button)->simulatePress();
            EXPECT_EQ(g_specIterate, s.iterate);
            EXPECT_EQ(g_specShowIso, s.showIso);
            EXPECT_EQ(g_specHitPercent, s.hitPercent);
            EXPECT_EQ(d.button(kIterate)->check() == plat::BstChecked, s.iterate == 0);
            EXPECT_EQ(d.button(kShowIso)->check() == plat::BstChecked, s.showIso == 1);
            const std::string report = d.itemText(kReport);
            EXPECT_TRUE(contains(report, s.present)) << report;
            if (!s.absent.empty()) {
                EXPECT_FALSE(contains(report, s.absent)) << report;
            }
        }
    });
}

TEST_F(MassspTest, RemovingTheSpectralDataEmptiesOnlyTheMeasuredValues) {
    run([&](Cwm_MASSSPDlg& d) {
        plat::testing::doubleClickItem(d.listBox(kList), 1);
        const std::string report = d.itemText(kReport);
        ASSERT_FALSE(report.empty());
        d.button(kRemoveData)->simulatePress();
        testsupport::expectTexts(d, "SPEKTROSKOPI",
                                 {{kName, "Aceton"},
                                  {kFormula, "C3H6O"},
                                  {kTolerance, "200"},
                                  {kMs, ""},
                                  {kIr, ""},
                                  {kH1, ""},
                                  {kC13, ""},
                                  {kReport, report}});
    });
}

// Each editor button opens its editor on its list, with the dialog as parent, by mouse or key.
TEST_F(MassspTest, EditorButtonsOpenTheRightListWithTheSpectrumKindSetFirst) {
    const struct {
        int button;
        bool byKey;
        int kindBefore, kindAfter;
        const char* templ;
        const char* caption;
        const char* entry;
    } cases[] = {
        {10317, false, 3, 3, "MASSMSDAT", "SPEKTROSKOPI - MS DATA", "CO"},
        {10318, false, 4, 1, "MASSIRDAT", "SPEKTROSKOPI - IR DATA", "Keton"},
        {10326, false, 4, 3, "MASSNMR", "SPEKTROSKOPI - H[1] DATA", "Kloroform (1H)"},
        {10327, false, 3, 4, "MASSNMR", "SPEKTROSKOPI - C[13] DATA", "Kloroform (13C)"},
        {10327, true, 0, 4, "MASSNMR", "SPEKTROSKOPI - C[13] DATA", "Kloroform (13C)"},
        {10326, true, 1, 3, "MASSNMR", "SPEKTROSKOPI - H[1] DATA", "Kloroform (1H)"},
        {10318, true, 3, 1, "MASSIRDAT", "SPEKTROSKOPI - IR DATA", "Keton"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.templ) + (c.byKey ? " by key" : " by mouse"));
        g_spectrumKind = c.kindBefore;
        std::vector<std::string> opened;
        plat::Window* masssp = nullptr;
        run(
            [&](Cwm_MASSSPDlg& d) {
                masssp = &d;
                if (c.byKey) {
                    d.button(c.button)->setFocus();
                    plat::testing::key(&d, Key::Space);
                } else {
                    d.button(c.button)->simulatePress();
                }
            },
            [&](plat::Dialog& editor) {
                opened.push_back(editor.templateName());
                EXPECT_EQ(editor.text(), c.caption);
                EXPECT_EQ(editor.owner(), masssp);
                EXPECT_EQ(listEntries(editor.listBox(kList)), std::vector<std::string>{c.entry});
                EXPECT_EQ(g_spectrumKind, c.kindAfter);
            });
        EXPECT_EQ(opened, std::vector<std::string>{c.templ});
        EXPECT_EQ(g_spectrumKind, c.kindAfter);
    }
}

TEST_F(MassspTest, ExperimentsAreStoredFromTheFields) {
    const Record water = experimentRecord("Vann", "H2O", "100", "18 17", "3400 1640", "1.56", "");
    const std::string duplicate = speclists::experimentDuplicateText(47);
    const struct {
        const char* what;
        int button;
        int selected;
        Record typed;
        std::vector<Record> file;
        std::vector<std::string> boxes;
    } cases[] = {
        {"after the last", kAfter, 1, water, {kExperiments[0], kExperiments[1], water}, {}},
        {"before the first", kBefore, 0, water, {water, kExperiments[0], kExperiments[1]}, {}},
        {"in place of the first", kReplace, 0, water, {water, kExperiments[1]}, {}},
        {"a leading backslash becomes a blank",
         kAfter,
         0,
         experimentRecord("\\Vann", "H2O", "\\1", "18", "", "", ""),
         {kExperiments[0], experimentRecord(" Vann", "H2O", " 1", "18", "", "", ""), kExperiments[1]},
         {}},
        {"a name already listed, in other letter case",
         kAfter,
         1,
         experimentRecord("ACETON", "H2O", "1", "", "", "", ""),
         kExperiments,
         {duplicate}},
        {"replace may keep its own name",
         kReplace,
         1,
         experimentRecord("Aceton", "C3H6O", "150", "58", "", "", ""),
         {kExperiments[0], experimentRecord("Aceton", "C3H6O", "150", "58", "", "", "")},
         {}},
        {"a pasted line break stays within its field",
         kAfter,
         1,
         experimentRecord("Vann\r\nis", "H2O", "100", "18 17\n\\\n15", "", "", ""),
         {kExperiments[0], kExperiments[1],
          experimentRecord("Vann  is", "H2O", "100", "18 17 \\ 15", "", "", "")},
         {}},
        {"delete", kDelete, 0, water, {kExperiments[1]}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write("spectral.dat", kExperiments);
        h.clearBoxes();
        run([&](Cwm_MASSSPDlg& d) {
            d.listBox(kList)->setCurSel(c.selected);
            fill(d, c.typed);
            d.button(c.button)->simulatePress();
            std::vector<std::string> names;
            for (const Record& r : c.file)
                names.push_back(r[0]);
            EXPECT_EQ(listEntries(d.listBox(kList)), names);
        });
        EXPECT_EQ(h.boxes, c.boxes);
        EXPECT_EQ(read("spectral.dat"), recordFile(c.file));
    }
}

// An experiment list that cannot be rewritten is kept as it was, with its list, and the user is
// told; the fields keep what was typed.
TEST_F(MassspTest, AFailedRewriteKeepsTheExperimentsAndTellsTheUser) {
    const Record water = experimentRecord("Vann", "H2O", "100", "18 17", "3400 1640", "1.56", "");
    const struct {
        FileFault fault;
        int button;
    } cases[] = {{FileFault::Read, kDelete}, {FileFault::Open, kBefore}, {FileFault::Rename, kReplace}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        write("spectral.dat", kExperiments);
        h.clearBoxes();
        run([&](Cwm_MASSSPDlg& d) {
            d.listBox(kList)->setCurSel(1);
            fill(d, water);
            base::testing::injectFileFault(c.fault);
            d.button(c.button)->simulatePress();
            base::testing::injectFileFault(FileFault::None);
            EXPECT_EQ(listEntries(d.listBox(kList)), (std::vector<std::string>{"Karbonmonoksid", "Aceton"}));
            EXPECT_EQ(d.listBox(kList)->curSel(), 1);
            EXPECT_EQ(d.itemText(kName), "Vann");
        });
        EXPECT_EQ(h.boxes, std::vector<std::string>{listbox::rewriteFailedText(47)});
        EXPECT_EQ(read("spectral.dat"), recordFile(kExperiments));
        EXPECT_TRUE(testsupport::noTempFileLeft(h.dir));
    }
}

TEST_F(MassspTest, TextsFollowTheLanguage) {
    const std::vector<testsupport::LanguageTexts> cases = {
        {44,
         "SPECTROSCOPY",
         {{2, "Close"},
          {kCalculate, "Calculate"},
          {110, "MS (fragment mass)"},
          {112, "IR (cm-1)"},
          {117, "NMR H[1] (ppm)"},
          {123, "NMR C[13] (ppm)"},
          {105, "+/-"},
          {107, "m"},
          {108, "e"},
          {113, "-"},
          {122, "Data"},
          {10317, "MS"},
          {10318, "IR"},
          {10326, "H1"},
          {10327, "C13"},
          {121, "Name (experiment)"},
          {120, "Edit list box"},
          {119, "Add experiment"},
          {kBefore, "Before"},
          {kAfter, "After"},
          {kReplace, "Replace"},
          {kDelete, "Delete"},
          {kIterate, "Iterate ->"},
          {kShowIso, "Show iso.formula"},
          {kRemoveData, "Remove spect.data"},
          {125, "Hit%"},
          {kHit100, "100"},
          {kHitAny, ">0"},
          {131, "LPHV"}}},
        {47,
         "SPEKTROSKOPI",
         {{2, "Lukk"},
          {kCalculate, "Beregne"},
          {110, "MS (fragmentmasser)"},
          {112, "IR (cm-1)"},
          {117, "NMR H[1] (ppm)"},
          {123, "NMR C[13] (ppm)"},
          {105, "+/-"},
          {122, "Data"},
          {121, "Navn (eksperiment)"},
          {120, "Editere listeboks"},
          {119, "Lagre"},
          {kBefore, "F\xF8r"},
          {kAfter, "Etter"},
          {kReplace, "Erstatte"},
          {kDelete, "Fjerne"},
          {kIterate, "Iterere ->"},
          {kShowIso, "Vis isotopformel"},
          {kRemoveData, "Fjerne spektraldata"},
          {125, "Treff%"},
          {kHit75, "75"},
          {kHit50, "50"},
          {kHit25, "25"},
          {131, "LPTV"}}},
    };
    h.expectLanguageTexts<Cwm_MASSSPDlg>(Run_MASSSP, cases);
    // The English duplicate warning of the experiment list.
    g_language = 44;
    run([&](Cwm_MASSSPDlg& d) {
        d.listBox(kList)->setCurSel(0);
        d.setItemText(kName, "aceton");
        d.button(kAfter)->simulatePress();
    });
    EXPECT_EQ(h.boxes, std::vector<std::string>{
                           "DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box "
                           "equation!\n\n"});
}

// Every shipped experiment gives lines under each of its four headers, in both languages.
TEST_F(MassspTest, ShippedExperimentsCalculate) {
    std::filesystem::copy(ATOLYN_DATA_DIR, std::filesystem::path(h.dir.path()) / "dats",
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    const char* headers[2][4] = {
        {"MASSE*****FORMEL*****", "CM-1******IR-TILORDNING", "PPM*******H[1]-TILORDNING",
         "PPM*******C[13]-TILORDNING"},
        {"MASS******FORMULA*****", "CM-1******IR-ASSIGNMENT", "PPM*******H[1]-ASSIGNMENT",
         "PPM*******C[13]-ASSIGNMENT"},
    };
    // With the shipped settings: enumeration, hit-% ">0", one reference value at least.
    loadsettings();
    EXPECT_EQ(g_specIterate, 0);
    EXPECT_EQ(g_specHitPercent, 1);
    for (const int language : {47, 44}) {
        g_language = language;
        run([&](Cwm_MASSSPDlg& d) {
            EXPECT_EQ(d.button(kHitAny)->check(), plat::BstChecked);
            for (int id : {kMinIr, kMinH, kMinC})
                EXPECT_EQ(d.itemText(id), "1") << id;
            plat::ListBoxCtl* list = d.listBox(kList);
            ASSERT_GE(list->count(), 10);
            for (int i = 0; i < list->count(); ++i) {
                plat::testing::doubleClickItem(list, i);
                const std::string report = d.itemText(kReport);
                SCOPED_TRACE(d.itemText(kName) + "\n" + report);
                EXPECT_EQ(d.itemText(kName), listEntries(list)[static_cast<size_t>(i)]);
                size_t at = 0;
                for (const char* start : headers[language == 44 ? 1 : 0]) {
                    at = report.find(start, at);
                    ASSERT_NE(at, std::string::npos) << start;
                    at = report.find("\r\n", at) + 2;
                    // A line of the kind follows its header.
                    EXPECT_TRUE(at < report.size() && report[at] >= '0' && report[at] <= '9') << start;
                }
            }
        });
    }
    EXPECT_TRUE(h.boxes.empty());
}

} // namespace
