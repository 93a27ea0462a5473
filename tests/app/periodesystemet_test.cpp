// The periodic table: its texts in both languages, the property shown at start and by every
// radio, and the element handed to the one element-properties window whether it is picked
// with the mouse or the keyboard.
#include "base/settings.h"
#include "engine/elements.h"
#include "platform/testing.h"
#include "support/dialog_qt.h"
#include "tables/egenskaper_data.h"
#include "tables/periodictable.h"
#include "tables/selection.h"
#include "tables/ui/egenskaper.h"
#include "tables/ui/periodesystemet.h"
#include "tables/ui/persysgraf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using testsupport::ControlTexts;
using Dlg = Cwm_PeriodesystemetDlg;

// The property radios in their order on the dialog (the tab and arrow order).
constexpr int kRadioOrder[] = {604, 607, 605, 606, 608, 609, 610, 611, 696, 613, 614,
                               617, 618, 612, 616, 615, 619, 623, 621, 622, 625, 620};

// A click on a radio's round mark.
constexpr plat::Point kOnIndicator{6, 7};

class PeriodesystemetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_language = 47;
        g_tableProperty = 604;
        g_elementBoxMode = 0;
        g_selectedElement = 0;
    }
    void TearDown() override { g_selectedElement = 0; }

    // The 103 value fields, and what they should show for a property.
    static std::vector<std::string> fields(const Dlg& d) {
        std::vector<std::string> out;
        for (int z = 1; z <= kElementCount; ++z)
            out.push_back(d.itemText(500 + z));
        return out;
    }
    static std::vector<std::string> expected(int property) {
        std::vector<std::string> out;
        for (int z = 1; z <= kElementCount; ++z)
            out.push_back(periodictable::valueText(property, z));
        return out;
    }
    static std::vector<int> checkedRadios(const Dlg& d) {
        std::vector<int> out;
        for (int id : kRadioOrder)
            if (d.button(id)->check() == plat::BstChecked) out.push_back(id);
        return out;
    }
    // The element-properties windows the table owns.
    static int propertiesWindows(const Dlg& d) {
        int n = 0;
        for (plat::Window* w : d.ownedWindows())
            if (auto* t = dynamic_cast<plat::TemplateWindow*>(w);
                t && std::string(t->templateName()) == "EGENSKAPER")
                ++n;
        return n;
    }

    testsupport::DialogHarness h;
};

TEST_F(PeriodesystemetTest, OpensWithTheStoredPropertyInBothLanguages) {
    const ControlTexts norwegian = {{697, "Grafikk"},
                                    {2, "Lukk"},
                                    {633, "Gruppe"},
                                    {629, "  1/IA"},
                                    {695, "18/VIIIA"},
                                    {643, "Lantanoidene ->"},
                                    {644, "Actinoidene   ->"},
                                    {604, "Atomnummer"},
                                    {613, "F\xF8rste ionisasjonspotensial  V"},
                                    {625, "Fasetilstand  20    C"},
                                    {628, "-10"},
                                    {690, "o"}};
    const ControlTexts english = {{697, "Graphics"},
                                  {2, "Close"},
                                  {633, "Group"},
                                  {629, "  1/IA"},
                                  {695, "18/VIIIA"},
                                  {643, "Lanthanides ->"},
                                  {644, "Actinides    ->"},
                                  {604, "Atomic number"},
                                  {613, "First ionization potential V"},
                                  {625, "Phase           20   C"},
                                  {628, "-10"},
                                  {690, "o"}};
    struct Case {
        int language;
        int stored;
        int shown;
    } cases[] = {{47, 624, 604}, {44, 0, 604},   {47, 697, 604},
                 {44, 609, 609}, {47, 696, 696}, {47, 625, 625}};
    for (const Case& c : cases) {
        g_language = c.language;
        g_tableProperty = c.stored;
        h.run<Dlg>(Run_PERIODESYSTEMET, [&](Dlg& d) {
            testsupport::expectTexts(d, c.language == 44 ? "PERIODIC TABLE" : "PERIODESYSTEMET",
                                     c.language == 44 ? english : norwegian);
            EXPECT_EQ(checkedRadios(d), std::vector<int>{c.shown}) << c.stored;
            EXPECT_EQ(fields(d), expected(c.shown)) << c.stored;
            for (int z : {1, 26, 55, 103})
                EXPECT_EQ(d.itemText(100 + z), g_elements[z - 1].symbol);
            // "Grafikk" has the focus: no element does.
            EXPECT_EQ(d.focusControl(), d.item(697));
        });
        EXPECT_EQ(g_tableProperty, c.shown);
    }
    EXPECT_TRUE(h.boxes.empty());
}

TEST_F(PeriodesystemetTest, EveryRadioShowsItsPropertyInAllFields) {
    for (int language : {47, 44}) {
        g_language = language;
        h.run<Dlg>(Run_PERIODESYSTEMET, [&](Dlg& d) {
            for (int id : kRadioOrder) {
                plat::testing::click(d.button(id), kOnIndicator);
                EXPECT_EQ(g_tableProperty, id);
                EXPECT_EQ(checkedRadios(d), std::vector<int>{id});
                EXPECT_EQ(fields(d), expected(id)) << id;
            }
            // A long value shows its beginning in the narrow field.
            plat::testing::click(d.button(605), kOnIndicator);
            EXPECT_EQ(d.itemText(591), "231.035873");
            EXPECT_EQ(plat::testing::firstVisibleChar(d.edit(591)), 0);
        });
        EXPECT_EQ(g_tableProperty, 605); // kept for the next opening
    }
}

TEST_F(PeriodesystemetTest, ArrowKeysStepThroughTheProperties) {
    h.run<Dlg>(Run_PERIODESYSTEMET, [&](Dlg& d) {
        plat::testing::click(d.button(604), kOnIndicator);
        for (size_t i = 1; i < std::size(kRadioOrder); ++i) {
            plat::testing::key(&d, plat::testing::Key::Down);
            const int id = kRadioOrder[i];
            EXPECT_EQ(d.focusControl(), d.item(id));
            EXPECT_EQ(g_tableProperty, id);
            EXPECT_EQ(checkedRadios(d), std::vector<int>{id});
            EXPECT_EQ(d.itemText(526), periodictable::valueText(id, 26)) << id;
        }
    });
}

TEST_F(PeriodesystemetTest, ElementsPickedWithTheMouseReachOnePropertiesWindow) {
    h.run<Dlg>(Run_PERIODESYSTEMET, [&](Dlg& d) {
        struct Pick {
            int z;
            const char* name;
        } picks[] = {{26, "Jern"}, {8, "Oksygen"}, {91, "Protactinium"}, {1, "Hydrogen"}};
        Cwm_EgenskaperDlg* first = nullptr;
        for (const Pick& p : picks) {
            plat::testing::click(d.button(100 + p.z));
            EXPECT_EQ(g_selectedElement, p.z);
            ASSERT_NE(g_propertiesWnd, nullptr);
            if (!first) first = g_propertiesWnd;
            EXPECT_EQ(g_propertiesWnd, first); // the same window, brought forward
            EXPECT_EQ(propertiesWindows(d), 1);
            EXPECT_EQ(g_propertiesWnd->owner(), &d);
            EXPECT_EQ(plat::activeWindow(), g_propertiesWnd);
            EXPECT_EQ(g_propertiesWnd->itemText(100), p.name);
            EXPECT_EQ(g_propertiesWnd->itemText(112), std::to_string(p.z));
        }
        // Closed, it opens anew on the next pick.
        g_propertiesWnd->button(2)->simulatePress();
        plat::testing::pump();
        EXPECT_EQ(g_propertiesWnd, nullptr);
        plat::testing::click(d.button(106));
        ASSERT_NE(g_propertiesWnd, nullptr);
        EXPECT_NE(g_propertiesWnd, first);
        EXPECT_EQ(g_propertiesWnd->itemText(100), "Karbon");
    });
    // The window closes with the table; the pick stays for the rest of the run.
    EXPECT_EQ(g_propertiesWnd, nullptr);
    EXPECT_EQ(g_selectedElement, 6);
}

TEST_F(PeriodesystemetTest, EachPickRefreshesThePropertiesWindowInItsBoxMode) {
    // Element texts of their own: the text of element n on line 4n.
    std::vector<std::string> lines(4 * kElementCount + 4, "");
    for (int z = 1; z <= kElementCount; ++z)
        lines[4 * z - 1] = "Tekst om grunnstoff " + std::to_string(z);
    h.dir.write("dats/datfiles/atomdata/ngrstoff.dat", testsupport::crlfLines(lines));
    g_elementBoxMode = 1;
    h.run<Dlg>(Run_PERIODESYSTEMET, [&](Dlg& d) {
        plat::testing::click(d.button(126));
        ASSERT_NE(g_propertiesWnd, nullptr);
        EXPECT_EQ(g_propertiesWnd->itemText(10115), "Tekst om grunnstoff 26\r\n");
        plat::testing::click(d.button(108));
        EXPECT_EQ(g_propertiesWnd->itemText(10115), "Tekst om grunnstoff 8\r\n");
        EXPECT_EQ(g_propertiesWnd->itemText(185), "Historikk");
        // The isotopes from now on, for this element and the next pick.
        plat::testing::click(g_propertiesWnd->button(186), kOnIndicator);
        EXPECT_EQ(g_elementBoxMode, 0);
        EXPECT_EQ(g_propertiesWnd->itemText(10115), elementprops::isotopeTableText(8));
        plat::testing::click(d.button(106));
        EXPECT_EQ(g_propertiesWnd->itemText(100), "Karbon");
        EXPECT_EQ(g_propertiesWnd->itemText(10115), elementprops::isotopeTableText(6));
        EXPECT_EQ(propertiesWindows(d), 1);
    });
}

TEST_F(PeriodesystemetTest, ElementsPickedWithTheKeyboardReachThePropertiesWindow) {
    using plat::testing::Key;
    g_language = 44;
    h.run<Dlg>(Run_PERIODESYSTEMET, [&](Dlg& d) {
        // From "Graphics" over the radios to hydrogen, then on to iron.
        plat::testing::key(&d, Key::Tab);
        plat::testing::key(&d, Key::Tab);
        ASSERT_EQ(d.focusControl(), d.item(101));
        for (int i = 0; i < 25; ++i)
            plat::testing::key(&d, Key::Right);
        ASSERT_EQ(d.focusControl(), d.item(126));
        // Moving over the elements picks none of them.
        d.setFocus();
        EXPECT_EQ(g_propertiesWnd, nullptr);
        EXPECT_EQ(g_selectedElement, 0);

        // Space presses iron.
        plat::testing::key(&d, Key::Space);
        ASSERT_NE(g_propertiesWnd, nullptr);
        Cwm_EgenskaperDlg* wnd = g_propertiesWnd;
        EXPECT_EQ(g_selectedElement, 26);
        EXPECT_EQ(plat::activeWindow(), wnd);
        EXPECT_EQ(wnd->itemText(100), "Iron");

        // Back in the table, Enter presses manganese, one to the left.
        d.setFocus();
        EXPECT_EQ(d.focusControl(), d.item(126));
        plat::testing::key(&d, Key::Left);
        plat::testing::key(&d, Key::Enter);
        EXPECT_EQ(g_propertiesWnd, wnd);
        EXPECT_EQ(g_selectedElement, 25);
        EXPECT_EQ(wnd->itemText(100), "Manganese");

        // Stepping on to iron without pressing it and leaving the table keeps manganese.
        d.setFocus();
        plat::testing::key(&d, Key::Right);
        ASSERT_EQ(d.focusControl(), d.item(126));
        wnd->setFocus();
        EXPECT_EQ(g_selectedElement, 25);
        wnd->button(187)->simulatePress(); // a refresh from the shared state
        EXPECT_EQ(wnd->itemText(100), "Manganese");
        EXPECT_EQ(propertiesWindows(d), 1);
    });
    EXPECT_EQ(g_propertiesWnd, nullptr);
}

TEST_F(PeriodesystemetTest, GraphicsOpensThePropertyGraphOverTheTable) {
    bool graph = false;
    h.run<Dlg>(
        Run_PERIODESYSTEMET, [&](Dlg& d) { d.button(697)->simulatePress(); },
        [&](plat::Dialog& nested) {
            graph = dynamic_cast<Cwm_PERSYSGRAFDlg*>(&nested) != nullptr;
            EXPECT_NE(nested.owner(), nullptr);
            EXPECT_EQ(std::string(nested.owner()->text()), "PERIODESYSTEMET");
        });
    EXPECT_TRUE(graph);
}

} // namespace
