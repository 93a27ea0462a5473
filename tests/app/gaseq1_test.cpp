// The gas equations: the relation whose field had the focus last is solved with Enter,
// whether the field was entered by the mouse or the keyboard; the two error boxes; the texts
// and the look of the printed formulas.
#include "base/settings.h"
#include "gui/controls.h"
#include "platform/testing.h"
#include "support/dialog_qt.h"
#include "tables/gaslaw.h"
#include "tables/ui/gaseq1.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using plat::testing::Key;

class Gaseq1Test : public ::testing::Test {
  protected:
    void SetUp() override {
        g_language = 47;
        g_gasLaw = 0;
    }

    void run(const std::function<void(Cwm_GASEQ1Dlg&)>& drive) { h.run<Cwm_GASEQ1Dlg>(Run_GASEQ1, drive); }

    // Sets the texts of fields as the program does (no focus change).
    static void fill(Cwm_GASEQ1Dlg& d, const std::map<int, std::string>& texts) {
        for (const auto& [id, text] : texts)
            d.setItemText(id, text.c_str());
    }
    static std::map<int, std::string> fieldsOf(Cwm_GASEQ1Dlg& d) {
        std::map<int, std::string> out;
        for (int law = 1; law <= 4; ++law)
            for (int id : gaslaw::lawFields(law))
                out[id] = d.itemText(id);
        return out;
    }

    testsupport::DialogHarness h;
};

TEST_F(Gaseq1Test, EnterSolvesTheRelationOfTheFieldTypedInLast) {
    const struct {
        std::map<int, std::string> given;
        int typedField; // typed in last, then Enter
        const char* typed;
        int solved;
        const char* result;
    } cases[] = {
        {{{102, "0.082057"}, {103, "1"}}, 101, "1", 104, "1"},
        {{{106, "1"}, {107, "2"}, {108, "300"}, {111, "300"}}, 109, "2", 110, "1"},
        {{{113, "100"}, {114, "32"}}, 115, "2", 112, "400"},
        {{{116, "9"}}, 117, "2", 118, "3"},
    };
    for (const auto& c : cases) {
        run([&](Cwm_GASEQ1Dlg& d) {
            fill(d, c.given);
            plat::testing::type(d.edit(c.typedField), c.typed);
            plat::testing::key(d.edit(c.typedField), Key::Enter);
            EXPECT_EQ(g_gasLaw, gaslaw::lawOfField(c.typedField));
            EXPECT_EQ(d.itemText(c.solved), c.result) << c.solved;
            for (const auto& [id, text] : c.given)
                EXPECT_EQ(d.itemText(id), text) << id;
            // Solved, every field holds a number: a second Enter asks for an empty field.
            plat::testing::key(d.edit(c.typedField), Key::Enter);
            EXPECT_EQ(d.itemText(c.solved), c.result) << c.solved;
        });
        EXPECT_EQ(h.boxes, std::vector<std::string>{gaslaw::fieldsErrorText(47)}) << c.solved;
        h.clearBoxes();
    }
}

// Whatever was typed in another relation, the relation of the field entered last is solved:
// entered with a click, with Tab from the relation before it, or by the program's focus.
TEST_F(Gaseq1Test, TheFieldEnteredLastChoosesTheRelationForMouseAndKeyboard) {
    const struct {
        const char* how;
        std::function<void(Cwm_GASEQ1Dlg&)> enterCombined;
    } ways[] = {
        {"click", [](Cwm_GASEQ1Dlg& d) { plat::testing::click(d.edit(106)); }},
        {"Tab", [](Cwm_GASEQ1Dlg& d) { plat::testing::key(d.edit(104), Key::Tab); }},
        {"focus", [](Cwm_GASEQ1Dlg& d) { d.edit(110)->setFocus(); }},
    };
    for (const auto& way : ways) {
        run([&](Cwm_GASEQ1Dlg& d) {
            EXPECT_EQ(g_gasLaw, 1); // the first field has the focus when the dialog opens
            fill(d, {{106, "1"}, {107, "2"}, {108, "300"}, {109, "2"}, {111, "300"}});
            plat::testing::type(d.edit(102), "0.082057");
            plat::testing::type(d.edit(103), "1");
            plat::testing::type(d.edit(104), "1");
            way.enterCombined(d);
            EXPECT_EQ(g_gasLaw, 2) << way.how;
            d.button(10260)->simulatePress();
            EXPECT_EQ(d.itemText(110), "1") << way.how;
            EXPECT_EQ(d.itemText(101), "") << way.how; // the ideal gas law stays unsolved
        });
        EXPECT_TRUE(h.boxes.empty()) << way.how;
    }
}

TEST_F(Gaseq1Test, ErrorsShowTheirBoxAndChangeNoField) {
    const struct {
        int language;
        int law;
        std::map<int, std::string> texts;
        const char* box; // null: no box
    } cases[] = {
        {47, 1, {{101, "1"}, {102, "2"}, {103, "3"}, {104, "4"}}, gaslaw::fieldsErrorText(47)},
        {44, 2, {{106, "1"}, {107, "2"}}, gaslaw::fieldsErrorText(44)},
        {44, 3, {{112, "x"}, {113, "1"}, {114, "y"}, {115, "1"}}, gaslaw::fieldsErrorText(44)},
        {47, 1, {{102, "0"}, {103, "1"}, {104, "300"}}, gaslaw::denominatorErrorText(47)},
        {44, 4, {{116, "1"}, {118, "0"}}, gaslaw::denominatorErrorText(44)},
        {45, 3, {{112, "1"}, {114, "2"}, {115, "0"}}, gaslaw::denominatorErrorText(45)},
        {47, 0, {{101, "1"}, {102, "1"}, {103, "1"}}, nullptr}, // no relation chosen
    };
    for (const auto& c : cases) {
        g_language = c.language;
        h.clearBoxes();
        run([&](Cwm_GASEQ1Dlg& d) {
            fill(d, c.texts);
            g_gasLaw = c.law;
            const auto before = fieldsOf(d);
            d.button(10260)->simulatePress();
            EXPECT_EQ(fieldsOf(d), before);
        });
        if (c.box) {
            EXPECT_EQ(h.boxes, std::vector<std::string>{c.box}) << c.law;
            EXPECT_EQ(h.titles, std::vector<std::string>{"ATOLYN"});
        } else {
            EXPECT_TRUE(h.boxes.empty());
        }
    }
    EXPECT_STREQ(
        gaslaw::fieldsErrorText(47),
        "Ett av feltene skal v\xE6re tomt.\nDe resterende feltene skal inneholde gyldige tallverdier.");
}

TEST_F(Gaseq1Test, TextsFollowTheLanguageAndThePiecesAreBlack) {
    const std::vector<testsupport::LanguageTexts> cases = {
        {44,
         "GAS EQUATIONS",
         {{2, "Close"},
          {141, "The Ideal Gas Law"},
          {164, "Combined Gas Law"},
          {196, "Graham's Law Of Diffusion"},
          {208, "Kinetic Energy"},
          {134, "mol * 0.082057"},
          {186, "1/2 *"}}},
        {47,
         "GASSLIKNINGER",
         {{2, "Lukk"},
          {141, "Ideell Gasslov     "},
          {164, "Kombinert Gasslov"},
          {196, "Diffusjon              "},
          {208, "Kinetisk Energi"},
          {134, "mol * 0.082057"},
          {186, "1/2 *"}}},
    };
    h.expectLanguageTexts<Cwm_GASEQ1Dlg>(Run_GASEQ1, cases, [&](Cwm_GASEQ1Dlg& d) {
        EXPECT_EQ(d.defaultId(), 10260);
        EXPECT_FALSE(d.button(10260)->isVisible());
        EXPECT_TRUE(d.button(10260)->isEnabled());
        EXPECT_FALSE(d.button(1)->isEnabled());
        for (const auto& [id, text] : fieldsOf(d)) {
            EXPECT_EQ(text, "") << id;
            EXPECT_TRUE(d.edit(id)->isVisible()) << id;
        }
        for (int id : {105, 119, 130})
            EXPECT_FALSE(d.edit(id)->isVisible()) << id;
        for (int id : {172, 181, 184, 191})
            EXPECT_FALSE(d.staticText(id)->isVisible()) << id;
        // The fraction bars and brackets are black, the labels light grey.
        auto* bar = dynamic_cast<CSimColorCtl*>(d.staticText(205)->hook());
        auto* label = dynamic_cast<CSimColorCtl*>(d.staticText(131)->hook());
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(bar->backBrush()->colour(), plat::kBlack);
        EXPECT_EQ(label->backBrush()->colour(), plat::kLightGrey);
        auto* exponent = dynamic_cast<CSimColorCtl*>(d.staticText(194)->hook());
        ASSERT_NE(exponent, nullptr);
        EXPECT_EQ(exponent->textFont()->pixelSize(), 24);
    });
}

} // namespace
