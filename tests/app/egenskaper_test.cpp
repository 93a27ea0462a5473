// The element-properties window: the refresh from the picked element in both languages, the
// isotope table and the history text in the text box, the radio buttons, and the single
// window that a pick in the periodic table brings forward.
#include "base/settings.h"
#include "engine/elements.h"
#include "platform/testing.h"
#include "support/dialog_qt.h"
#include "support/globals.h"
#include "support/workdir.h"
#include "tables/egenskaper_data.h"
#include "tables/selection.h"
#include "tables/ui/egenskaper.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testsupport::TempWorkDir;

constexpr const char* kAtomData = "dats/datfiles/atomdata/";

std::string shipped(const char* name) {
    std::ifstream in(std::string(ATOLYN_DATA_DIR) + "/datfiles/atomdata/" + name, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

const int kHeadingIds[] = {184, 185, 558, 559, 560, 561, 562, 563, 564,
                           565, 569, 570, 571, 572, 573, 574, 575, 576};

class EgenskaperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A stand-in for the periodic table: a modal dialog with one element button.
        testsupport::registerStandIn("EGTABLESTANDIN", "PERIODESYSTEMET", {{101, "Fe"}, {2, "Lukk"}});
        plat::testing::reset();
        g_language = 47;
        g_elementBoxMode = 0;
        g_selectedElement = 0;
        dir.write(std::string(kAtomData) + "ngrstoff.dat", shipped("ngrstoff.dat"));
        dir.write(std::string(kAtomData) + "egrstoff.dat", shipped("egrstoff.dat"));
        dir.copyFixture("egenskaper_isotope.dat", std::string(kAtomData) + "isotope.dat");
    }
    void TearDown() override {
        if (g_propertiesWnd && g_propertiesWnd->isWindow()) g_propertiesWnd->destroy();
        plat::testing::pump();
        plat::testing::reset();
        g_selectedElement = 0;
    }

    // Opens the window (no parent) for element z.
    Cwm_EgenskaperDlg& open(int z) {
        g_selectedElement = z;
        plat::Window* w = Run_EGENSKAPER(nullptr);
        EXPECT_NE(w, nullptr);
        EXPECT_EQ(w, g_propertiesWnd);
        return *g_propertiesWnd;
    }

    std::vector<std::string> fields(const Cwm_EgenskaperDlg& d) {
        std::vector<std::string> out;
        for (int id = 100; id <= 121; ++id)
            out.push_back(d.itemText(id));
        return out;
    }
    std::vector<std::string> expectedFields(int z) {
        std::string v[elementprops::kValueFieldCount];
        elementprops::valueTexts(z, v);
        return std::vector<std::string>(v, v + elementprops::kValueFieldCount);
    }
    // The element's text as elemhist wraps it at 65, each line followed by CR LF.
    std::string wrappedText(int z) {
        char lines[kElemHistMaxLines][kElemHistLineSize];
        const int n = elemhist(lines, z, 65);
        std::string out;
        for (int i = 0; i < n; ++i)
            out += std::string(lines[i]) + "\r\n";
        return out;
    }

    TempWorkDir dir;
    testsupport::GlobalsScope globals; // the language and the box mode come back
};

TEST_F(EgenskaperTest, IronWithItsIsotopesInBothLanguages) {
    struct Case {
        int language;
        const char* caption;
        std::vector<std::pair<int, const char*>> texts; // controls' texts
        std::vector<const char*> headings;              // 184, 185, 558, ... as kHeadingIds
    } cases[] = {
        {47,
         "PERIODESYSTEMET - EGENSKAPER",
         {{186, "Grunnstoffets stabile isotoper"},
          {187, "Historikk"},
          {2, "Lukk"},
          {503, "Navn:"},
          {505, "Smeltepunkt:"},
          {514, "Atomnummer"},
          {518, "F\xF8rste ionisasjonspotensial:"},
          {100, "Jern"},
          {109, "Amfot."},
          {110, "2,3"},
          {120, "Romsentrert kubisk"},
          {121, "4"}},
         {"Stabile", "isotoper", "Naturlig", "forekomst(%)", "Atom-", "masse(u)", "   Spinn", "      (I)",
          "Relativ", "reseptivitet", "Resonans", "frekv.(MHz)", "Magnetisk", "moment", "Magnetogyrisk",
          "forhold(rad/T s)", "Kvadropol", "moment"}},
        {44,
         "PERIODIC TABLE - PROPERTIES",
         {{186, "Stable isotopes"},
          {187, "History"},
          {2, "Close"},
          {503, "Name:"},
          {505, "Melting point"},
          {514, "Atomic number:"},
          {518, "First ionization potential:"},
          {523, "Number of stable isotopes:"},
          {500, "Acid-base properties:"},
          {100, "Iron"},
          {109, "Amphot."},
          {110, "2,3"},
          {120, "Cubic, body centered"},
          {121, "4"}},
         {"Stable", "isotopes", "Abundance", "     (%)", "Atomic", "mass(u)", "   Spin", "     (I)",
          "Relative", "receptivity", "Resonance", "freq.(MHz)", "Magnetic", "moment", "Magnetogyric",
          "ratio (rad/T s)", "Quadropole", "moment"}},
    };
    for (const Case& c : cases) {
        g_language = c.language;
        Cwm_EgenskaperDlg& d = open(26);
        EXPECT_EQ(d.text(), c.caption);
        for (const auto& [id, text] : c.texts)
            EXPECT_EQ(d.itemText(id), text) << id;
        EXPECT_EQ(fields(d), expectedFields(26));
        EXPECT_EQ(d.button(186)->check(), plat::BstChecked);
        EXPECT_EQ(d.button(187)->check(), plat::BstUnchecked);
        for (size_t i = 0; i < std::size(kHeadingIds); ++i)
            EXPECT_EQ(d.itemText(kHeadingIds[i]), c.headings[i]) << kHeadingIds[i];
        // The four isotopes in the table's order, the nuclear data from isotope.dat.
        EXPECT_EQ(d.itemText(10115), "Fe[56]\t91.720\t55.934940  0\t   \t   \t   \t   \t   \r\n"
                                     "Fe[54]\t5.900\t53.939613  0\t   \t   \t   \t   \t   \r\n"
                                     "Fe[57]\t2.100\t56.935394  1/2\tf8\tr5\tm6\tq7\tg4\r\n"
                                     "Fe[58]\t0.280\t57.933277     \t   \t   \t   \t   \t   \r\n");
        d.button(2)->simulatePress(); // "Lukk" closes the window
        plat::testing::pump();
        EXPECT_EQ(g_propertiesWnd, nullptr);
    }
}

TEST_F(EgenskaperTest, FieldsOfOtherElementsAndTheirEmptyValues) {
    for (int language : {47, 44}) {
        g_language = language;
        for (int z : {1, 6, 8, 43, 91, 97, 103}) {
            Cwm_EgenskaperDlg& d = open(z);
            EXPECT_EQ(fields(d), expectedFields(z)) << z;
            d.destroy();
            plat::testing::pump();
        }
    }
    g_language = 47;
    Cwm_EgenskaperDlg& d = open(8);
    EXPECT_EQ(d.itemText(109), ""); // oxygen: no acid-base character
    EXPECT_EQ(d.itemText(100), "Oksygen");
    d.destroy();
    plat::testing::pump();
    // Technetium lists no stable isotope: the headings over an empty box.
    Cwm_EgenskaperDlg& tc = open(43);
    EXPECT_EQ(tc.itemText(121), "0");
    EXPECT_EQ(tc.itemText(184), "Stabile");
    EXPECT_EQ(tc.itemText(10115), "");
}

TEST_F(EgenskaperTest, HistoryTextFromTheShippedFilesAndTheRadios) {
    for (int language : {47, 44}) {
        g_language = language;
        g_elementBoxMode = 0;
        Cwm_EgenskaperDlg& d = open(26);
        d.button(187)->simulatePress();
        EXPECT_EQ(g_elementBoxMode, 1);
        EXPECT_EQ(d.button(187)->check(), plat::BstChecked);
        EXPECT_EQ(d.button(186)->check(), plat::BstUnchecked);
        const std::string text = d.itemText(10115);
        EXPECT_EQ(text, wrappedText(26));
        EXPECT_EQ(text.rfind(language == 44 ? "Iron has been known" : "Jern har v\xE6rt kjent", 0), 0u)
            << text;
        EXPECT_EQ(d.itemText(184), "");
        EXPECT_EQ(d.itemText(185), language == 44 ? "History" : "Historikk");
        for (int id : kHeadingIds) {
            if (id != 184 && id != 185) {
                EXPECT_EQ(d.itemText(id), "") << id;
            }
        }

        // A radio refreshes the whole window, fields included.
        g_selectedElement = 6;
        d.button(186)->simulatePress();
        EXPECT_EQ(g_elementBoxMode, 0);
        EXPECT_EQ(fields(d), expectedFields(6));
        EXPECT_EQ(d.itemText(185), language == 44 ? "isotopes" : "isotoper");
        EXPECT_EQ(d.itemText(10115), elementprops::isotopeTableText(6));
        g_selectedElement = 1;
        d.button(187)->simulatePress();
        EXPECT_EQ(fields(d), expectedFields(1));
        EXPECT_EQ(d.itemText(10115), wrappedText(1));
        d.destroy();
        plat::testing::pump();

        // The mode holds for the next window of the run.
        Cwm_EgenskaperDlg& again = open(26);
        EXPECT_EQ(again.button(187)->check(), plat::BstChecked);
        EXPECT_EQ(again.itemText(10115), wrappedText(26));
        again.destroy();
        plat::testing::pump();
    }
}

TEST_F(EgenskaperTest, MissingIsotopeFileShowsBlankNuclearColumns) {
    std::remove((dir.path() + "/" + kAtomData + "isotope.dat").c_str());
    Cwm_EgenskaperDlg& d = open(6);
    EXPECT_EQ(d.itemText(10115), "C[12]\t98.900\t12.000000     \t   \t   \t   \t   \t   \r\n"
                                 "C[13]\t1.100\t13.003355     \t   \t   \t   \t   \t   \r\n");
    EXPECT_TRUE(plat::testing::messageBoxes().empty());
}

TEST_F(EgenskaperTest, NoElementLeavesTheFields) {
    // A new window without a pick: texts and radio set, everything else empty.
    g_language = 44;
    Cwm_EgenskaperDlg& d = open(0);
    EXPECT_EQ(d.text(), "PERIODIC TABLE - PROPERTIES");
    EXPECT_EQ(d.button(186)->check(), plat::BstChecked);
    EXPECT_EQ(fields(d), std::vector<std::string>(22));
    EXPECT_EQ(d.itemText(10115), "");

    // A window showing iron keeps its fields; its box is emptied.
    g_selectedElement = 26;
    d.button(186)->simulatePress();
    ASSERT_EQ(d.itemText(100), "Iron");
    g_selectedElement = 0;
    d.button(187)->simulatePress();
    EXPECT_EQ(fields(d), expectedFields(26));
    EXPECT_EQ(d.itemText(10115), "");
}

TEST_F(EgenskaperTest, OneWindowThatEveryPickBringsForwardAndRefreshes) {
    bool ran = false;
    plat::testing::setModalHook([&](plat::Dialog& table) {
        ran = true;
        plat::ButtonCtl* element = table.button(101);
        // First pick: the window is made, owned by the periodic table.
        element->setFocus();
        g_selectedElement = 26;
        plat::Window* first = Run_EGENSKAPER(&table);
        ASSERT_NE(first, nullptr);
        Cwm_EgenskaperDlg* wnd = g_propertiesWnd;
        EXPECT_EQ(wnd->owner(), &table);
        EXPECT_EQ(plat::activeWindow(), wnd);
        EXPECT_EQ(wnd->itemText(100), "Jern");

        // Second pick: the same window, shown, active and refreshed.
        element->setFocus();
        EXPECT_EQ(plat::activeWindow(), &table);
        wnd->show(false);
        g_selectedElement = 8;
        EXPECT_EQ(Run_EGENSKAPER(&table), first);
        EXPECT_EQ(g_propertiesWnd, wnd);
        EXPECT_TRUE(wnd->isVisible());
        EXPECT_EQ(plat::activeWindow(), wnd);
        EXPECT_EQ(wnd->itemText(100), "Oksygen");

        // After the user chose a radio (which then holds the focus), a pick still refreshes.
        wnd->button(187)->simulatePress();
        element->setFocus();
        g_selectedElement = 6;
        EXPECT_EQ(Run_EGENSKAPER(&table), first);
        EXPECT_EQ(wnd->itemText(100), "Karbon");
        EXPECT_EQ(wnd->itemText(10115), wrappedText(6));

        // "Lukk" closes it; the next pick makes a fresh window.
        wnd->button(2)->simulatePress();
        plat::testing::pump();
        EXPECT_EQ(g_propertiesWnd, nullptr);
        element->setFocus();
        g_selectedElement = 1;
        ASSERT_NE(Run_EGENSKAPER(&table), nullptr);
        EXPECT_EQ(g_propertiesWnd->itemText(100), "Hydrogen");
        EXPECT_EQ(g_propertiesWnd->button(187)->check(), plat::BstChecked); // the mode stays
        table.endDialog(plat::IdCancel);
    });
    EXPECT_EQ(RunModalDialog<CSimModalDlg>("EGTABLESTANDIN", nullptr), plat::IdCancel);
    plat::testing::pump();
    EXPECT_TRUE(ran);
    // The window closes with the periodic table.
    EXPECT_EQ(g_propertiesWnd, nullptr);
}

} // namespace
