// The unit conversions: the field entered last is the source, whether it was entered by the
// mouse, by Tab or by typing; Enter converts its group; bad numbers give the number-error
// box; the texts follow the language.
#include "base/settings.h"
#include "platform/testing.h"
#include "support/dialog_qt.h"
#include "tables/ui/convert.h"
#include "tables/unitconv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using plat::testing::Key;

class ConvertTest : public ::testing::Test {
  protected:
    void SetUp() override { g_language = 47; }

    void run(const std::function<void(Cwm_CONVERTDlg&)>& drive) { h.run<Cwm_CONVERTDlg>(Run_CONVERT, drive); }

    // Every unit field's text.
    static std::map<int, std::string> allFields(Cwm_CONVERTDlg& d) {
        std::map<int, std::string> out;
        for (const unitconv::UnitGroup& g : unitconv::groups())
            for (int f : g.fields)
                out[f] = d.itemText(f);
        return out;
    }

    testsupport::DialogHarness h;
};

// One example per group, typed into its field and converted with Enter.
TEST_F(ConvertTest, EnterConvertsTheGroupOfTheFieldTypedIn) {
    const struct {
        int field;
        const char* typed;
        std::vector<std::pair<int, std::string>> expected;
    } cases[] = {
        {102, "100", {{101, "373.15"}, {103, "212"}}},
        {120, "1", {{111, "101325"}, {114, "760.002"}, {118, "14.6959"}, {119, "1.01325"}}},
        {154, "1", {{147, "3.6E+06"}, {148, "3.6E+13"}, {153, "3412.13"}}},
        {168, "1", {{167, "745.7"}}},
        {195, "1", {{190, "9.80665"}, {191, "980665"}}},
        {175, "1", {{172, "63359.8"}, {173, "5279.99"}, {174, "1760"}}},
        {211, "1", {{208, "0.453592"}, {209, "7000"}, {210, "14.5833"}}},
    };
    for (const auto& c : cases) {
        run([&](Cwm_CONVERTDlg& d) {
            plat::testing::type(d.edit(c.field), c.typed);
            plat::testing::key(d.edit(c.field), Key::Enter);
            EXPECT_EQ(g_convertField, c.field);
            EXPECT_EQ(d.itemText(c.field), c.typed);
            for (const auto& [field, text] : c.expected)
                EXPECT_EQ(d.itemText(field), text) << c.field << " -> " << field;
            // Every other group is untouched.
            const unitconv::UnitGroup* own = unitconv::groupOf(c.field);
            for (const auto& [field, text] : allFields(d))
                if (unitconv::groupOf(field) != own) {
                    EXPECT_EQ(text, "") << field;
                }
        });
        EXPECT_TRUE(h.boxes.empty()) << c.field;
    }
}

// Entering a field by a click, by Tab or by the program's focus makes it the source and
// empties the rest of its group, and leaves every other group as it was.
TEST_F(ConvertTest, EnteringAFieldByMouseOrKeyboardMakesItTheSource) {
    const struct {
        const char* how;
        std::function<void(Cwm_CONVERTDlg&)> enterCelsius;
    } ways[] = {
        {"click", [](Cwm_CONVERTDlg& d) { plat::testing::click(d.edit(102)); }},
        {"Tab", [](Cwm_CONVERTDlg& d) { plat::testing::key(d.edit(101), Key::Tab); }},
        {"focus", [](Cwm_CONVERTDlg& d) { d.edit(102)->setFocus(); }},
    };
    for (const auto& way : ways) {
        run([&](Cwm_CONVERTDlg& d) {
            plat::testing::type(d.edit(171), "2");
            plat::testing::key(d.edit(171), Key::Enter);
            ASSERT_EQ(d.itemText(172), "78.7402");
            plat::testing::type(d.edit(101), "0");
            plat::testing::key(d.edit(101), Key::Enter);
            ASSERT_EQ(d.itemText(102), "-273.15");
            ASSERT_EQ(d.itemText(103), "-459.67");

            way.enterCelsius(d);
            EXPECT_EQ(g_convertField, 102) << way.how;
            EXPECT_EQ(d.itemText(101), "") << way.how;
            EXPECT_EQ(d.itemText(102), "-273.15") << way.how;
            EXPECT_EQ(d.itemText(103), "") << way.how;
            EXPECT_EQ(d.itemText(172), "78.7402") << way.how;

            plat::testing::key(d.edit(102), Key::Enter);
            EXPECT_EQ(d.itemText(101), "0") << way.how;
            EXPECT_EQ(d.itemText(103), "-459.67") << way.how;
        });
        EXPECT_TRUE(h.boxes.empty()) << way.how;
    }
}

TEST_F(ConvertTest, BadNumbersShowTheNumberErrorBoxAndChangeNothing) {
    const struct {
        int language;
        int field;
        const char* typed;
        const char* box; // null: no box
    } cases[] = {
        {47, 171, "1x", "TALLFEIL\n\n"},
        {44, 147, "1x", "NUMBER ERROR\n\n"},
        {45, 120, "1.2.3", "NUMBER ERROR\n\n"},
        {47, 102, "", "TALLFEIL\n\n"}, // an empty temperature field
        {47, 175, "", nullptr},        // an empty field of a factor group: nothing
        {44, 208, "1e400", "NUMBER ERROR\n\n"},
    };
    for (const auto& c : cases) {
        g_language = c.language;
        h.clearBoxes();
        run([&](Cwm_CONVERTDlg& d) {
            plat::testing::type(d.edit(c.field), c.typed);
            const auto before = allFields(d);
            d.button(10380)->simulatePress();
            EXPECT_EQ(allFields(d), before) << c.typed;
        });
        if (c.box) {
            EXPECT_EQ(h.boxes, std::vector<std::string>{c.box}) << c.field;
            EXPECT_EQ(h.titles, std::vector<std::string>{"ATOLYN"});
        } else {
            EXPECT_TRUE(h.boxes.empty()) << c.field;
        }
    }
}

TEST_F(ConvertTest, OpensEmptyWithTheFirstFieldAsSourceAndTextsInTheLanguage) {
    const std::vector<testsupport::LanguageTexts> cases = {
        {44,
         "CONVERSIONS",
         {{2, "Close"},
          {100, "Temperature"},
          {146, "Pressure - Stress - Force/area"},
          {166, "Energy - Heat - Work"},
          {186, "Power"},
          {188, "Force - Weight"},
          {207, "Lenght"},
          {219, "Mass"},
          {159, "hp h"},
          {164, "kWh"},
          {179, "hp"},
          {180, "mtr.hp(ch,PS)"},
          {132, "mmHg(torr)"},
          {107, "Celsius (   C)"}}},
        {47,
         "KONVERTERINGER",
         {{2, "Lukk"},
          {100, "Temperatur"},
          {146, "Trykk - Stress - Kraft/areal"},
          {166, "Energi - Varme - Arbeid"},
          {186, "Effekt"},
          {188, "Kraft - Vekt"},
          {207, "Lengde"},
          {219, "Masse"},
          {159, "hk t"},
          {164, "kWt"},
          {179, "hk"},
          {180, "mtr.hk"},
          {132, "mmHg(torr)"},
          {107, "Celsius (   C)"}}},
    };
    h.expectLanguageTexts<Cwm_CONVERTDlg>(
        Run_CONVERT, cases,
        [&](Cwm_CONVERTDlg& d) {
            EXPECT_EQ(g_convertField, 101);
            for (const auto& [field, text] : allFields(d)) {
                EXPECT_EQ(text, "") << field;
                EXPECT_TRUE(d.edit(field)->isVisible()) << field;
            }
            EXPECT_EQ(allFields(d).size(), 42u);
            EXPECT_EQ(d.defaultId(), 10380);
            EXPECT_FALSE(d.button(10380)->isVisible());
            EXPECT_FALSE(d.button(1)->isVisible());
            EXPECT_FALSE(d.edit(104)->isVisible());
            EXPECT_EQ(d.clientRect(), plat::dluToPx(plat::Rect{0, 0, 363, 262}));
        },
        [&] { g_convertField = 175; });
}

} // namespace
