// The property graph: the choice and view it opens with, the check box, the graph the window
// paints for the checked radio, and the drawing itself on an image: axes, tick, labels,
// separators and symbols at their pixels, and a property without values.
#include "base/settings.h"
#include "engine/elements.h"
#include "platform/testing.h"
#include "support/dialog_qt.h"
#include "tables/propertygraph.h"
#include "tables/ui/persysgraf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using Dlg = Cwm_PERSYSGRAFDlg;
using plat::Rgb;
using namespace propertygraph;

constexpr int kWidth = 634, kHeight = 426; // the window's client area
constexpr plat::Point kOnIndicator{6, 7};  // a click on a radio's or check box's mark

enum class Ink { Black, Red, Blue };

bool isInk(Rgb c, Ink ink) {
    const int r = plat::rgbRed(c), g = plat::rgbGreen(c), b = plat::rgbBlue(c);
    switch (ink) {
    case Ink::Black:
        return r < 100 && g < 100 && b < 100;
    case Ink::Red:
        return r > 150 && g < 120 && b < 120;
    case Ink::Blue:
        return b > 150 && r < 120 && g < 120;
    }
    return false;
}

// Pixels of an ink in a box (right and bottom outside).
int inkIn(const plat::Bitmap& image, Ink ink, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            n += isInk(image.pixel(x, y), ink);
    return n;
}

plat::Bitmap draw(int property, const Values& values, bool mainGroups) {
    plat::ImageDc dc(kWidth, kHeight);
    DrawPropertyGraph(dc, layout(property, values, mainGroups), mainGroups);
    return dc.bitmap();
}

// The graph area of the window and of a drawing agree pixel for pixel.
void expectSameGraph(const plat::Bitmap& window, const plat::Bitmap& drawing) {
    int differ = 0;
    for (int y = kRepaintTop; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            differ += window.pixel(x, y) != drawing.pixel(x, y);
    EXPECT_EQ(differ, 0);
}

class PersysgrafTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_language = 47;
        g_graphProperty = 101;
        g_graphGroupMode = 0;
    }
    testsupport::DialogHarness h;
};

TEST_F(PersysgrafTest, OpensWithTheStoredChoiceAndViewInBothLanguages) {
    struct Case {
        int language;
        int property, mode; // stored
        int shown;
        bool boxChecked;
    } cases[] = {
        {47, 0, 0, 101, false},
        {44, 100, 1, 101, true},
        {47, 116, 2, 101, false},
        {44, 109, 0, 109, false},
    };
    for (const Case& c : cases) {
        g_language = c.language;
        g_graphProperty = c.property;
        g_graphGroupMode = c.mode;
        h.run<Dlg>(Run_PERSYSGRAF, [&](Dlg& d) {
            if (c.language == 44) {
                testsupport::expectTexts(d, "PERIODIC TABLE - GRAPHICS",
                                         {{10333, "Group IA - VIIIA"},
                                          {101, "Relative atomic mass  u"},
                                          {105, "Covalent radius   *10    m"},
                                          {110, "Electrical conductivity  *10   Ohm   cm"},
                                          {115, "Number of stable isotopes"},
                                          {2, "Close"},
                                          {120, "-10"}});
            } else {
                testsupport::expectTexts(d, "PERIODESYSTEMET - GRAFIKK",
                                         {{10333, "Gruppe IA -  VIIIA"},
                                          {101, "Relativ atommasse  u"},
                                          {106, "Atomradius         *10      m"},
                                          {108, "F\xF8rste ionisasjonspotensial  V"},
                                          {112, "Elektronegativitet   Pauling"},
                                          {2, "Lukk"},
                                          {117, "o"}});
            }
            for (int id = kFirstProperty; id <= kLastProperty; ++id)
                EXPECT_EQ(d.button(id)->check(), id == c.shown ? plat::BstChecked : plat::BstUnchecked) << id;
            EXPECT_EQ(d.button(10333)->check(), c.boxChecked ? plat::BstChecked : plat::BstUnchecked);
            EXPECT_EQ(g_graphProperty, c.shown);
            // The window paints the graph of its choice, on white.
            const plat::Bitmap window = plat::testing::grab(&d);
            expectSameGraph(window, draw(c.shown, propertyValues(c.shown), c.mode == 1));
        });
    }
    EXPECT_TRUE(h.boxes.empty());
}

TEST_F(PersysgrafTest, CheckBoxTogglesTheView) {
    for (int stored : {0, 2, 1}) {
        g_graphGroupMode = stored;
        h.run<Dlg>(Run_PERSYSGRAF, [&](Dlg& d) {
            const int second = stored == 1 ? 0 : 1;
            plat::testing::click(d.button(10333), kOnIndicator);
            EXPECT_EQ(g_graphGroupMode, second);
            EXPECT_EQ(d.button(10333)->check(), second == 1 ? plat::BstChecked : plat::BstUnchecked);
            expectSameGraph(plat::testing::grab(&d), draw(101, propertyValues(101), second == 1));
            plat::testing::click(d.button(10333), kOnIndicator);
            EXPECT_EQ(g_graphGroupMode, 1 - second);
            expectSameGraph(plat::testing::grab(&d), draw(101, propertyValues(101), second != 1));
        });
    }
}

TEST_F(PersysgrafTest, RadiosChosenWithMouseOrKeyboardRedrawTheGraph) {
    h.run<Dlg>(Run_PERSYSGRAF, [&](Dlg& d) {
        plat::testing::click(d.button(102), kOnIndicator);
        expectSameGraph(plat::testing::grab(&d), draw(102, propertyValues(102), false));
        EXPECT_EQ(g_graphProperty, 102);
        plat::testing::key(&d, plat::testing::Key::Down);
        EXPECT_EQ(d.button(103)->check(), plat::BstChecked);
        expectSameGraph(plat::testing::grab(&d), draw(103, propertyValues(103), false));
        EXPECT_EQ(g_graphProperty, 103);
        // The focus on another radio does not choose it: the checked one is drawn.
        d.button(115)->setFocus();
        expectSameGraph(plat::testing::grab(&d), draw(103, propertyValues(103), false));
        EXPECT_EQ(g_graphProperty, 103);
    });
    EXPECT_EQ(g_graphProperty, 103); // kept for the next opening
}

TEST_F(PersysgrafTest, AxesTickLabelsAndSymbolsStandAtTheirPixels) {
    for (bool mainGroups : {false, true}) {
        const Graph g = layout(101, propertyValues(101), mainGroups);
        ASSERT_EQ(g.top, 250);
        const int top = kAxisY - g.top; // 149
        const plat::Bitmap image = draw(101, propertyValues(101), mainGroups);
        SCOPED_TRACE(mainGroups ? "main groups" : "all elements");
        // The axes: lines without their end points.
        for (int x : {16, 17, 300, 609})
            EXPECT_EQ(image.pixel(x, kAxisY), plat::kBlack) << x;
        for (int y : {kAxisY, 300, top})
            EXPECT_EQ(image.pixel(16, y), plat::kBlack) << y;
        EXPECT_EQ(image.pixel(16, top - 1), plat::kWhite);
        EXPECT_EQ(image.pixel(15, 300), plat::kWhite);
        // The tick at the axis' top, four pixels long.
        EXPECT_EQ(image.pixel(19, top), plat::kBlack);
        EXPECT_EQ(image.pixel(20, top), plat::kWhite);
        // "0" beside the axis and the maximum 20 pixels above its top.
        EXPECT_GT(inkIn(image, Ink::Black, 4, kAxisY - 8, 15, kAxisY - 8 + 16), 0);
        EXPECT_GT(inkIn(image, Ink::Black, 4, top - 20, 60, top - 4), 0);
        EXPECT_EQ(inkIn(image, Ink::Black, 0, 0, kWidth, top - 20), 0);
        // Hydrogen's symbol at its place, in blue.
        const int hx = mainGroups ? 25 : 20;
        EXPECT_GT(inkIn(image, Ink::Blue, hx, 393, hx + 10, 393 + 12), 0);
        EXPECT_EQ(inkIn(image, Ink::Blue, 0, 0, hx, kHeight), 0);
        if (mainGroups) {
            // Red group labels on the row of the maximum, separators up to it; the first label
            // clear of the maximum's text.
            EXPECT_GT(inkIn(image, Ink::Red, 56, top - 20, 110, top - 4), 0);
            int lastBlack = 0, firstRed = kWidth;
            for (int y = top - 20; y < top - 4; ++y)
                for (int x = 0; x < 110; ++x) {
                    if (isInk(image.pixel(x, y), Ink::Black) && x != 16) lastBlack = std::max(lastBlack, x);
                    if (isInk(image.pixel(x, y), Ink::Red)) firstRed = std::min(firstRed, x);
                }
            EXPECT_GT(lastBlack, 40); // "226.025"
            EXPECT_LT(lastBlack, firstRed);
            EXPECT_GT(inkIn(image, Ink::Red, 545, top - 20, 610, top - 4), 0);
            for (const GroupColumn& c : kGroupColumns) {
                EXPECT_EQ(image.pixel(c.separatorX, kAxisY), plat::kBlack) << c.separatorX;
                EXPECT_EQ(image.pixel(c.separatorX, top - 19), plat::kBlack) << c.separatorX;
                EXPECT_EQ(image.pixel(c.separatorX, top - 20), plat::kWhite) << c.separatorX;
            }
            // Neither the axis' head nor its caption.
            EXPECT_EQ(inkIn(image, Ink::Black, 612, 391, kWidth, 410), 0);
            EXPECT_EQ(inkIn(image, Ink::Black, 300, 405, kWidth, kHeight), 0);
        } else {
            EXPECT_EQ(inkIn(image, Ink::Red, 0, 0, kWidth, kHeight), 0);
            EXPECT_EQ(image.pixel(115, 300), plat::kWhite);                    // no separators
            EXPECT_GT(inkIn(image, Ink::Black, 612, 391, kWidth, 410), 0);     // ">"
            EXPECT_GT(inkIn(image, Ink::Black, 450, 407, kWidth, kHeight), 0); // the caption
            // Caesium starts the second run at x 20, above hydrogen.
            EXPECT_GT(inkIn(image, Ink::Blue, 20, 266, 32, 278), 0);
        }
    }
}

TEST_F(PersysgrafTest, AxisCaptionInEitherLanguageStaysInsideTheWindow) {
    for (int language : {47, 44, 45}) {
        g_language = language;
        const plat::Bitmap image = draw(101, propertyValues(101), false);
        int right = 0;
        for (int y = 405; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (isInk(image.pixel(x, y), Ink::Black)) right = std::max(right, x);
        EXPECT_GT(right, 500) << language;
        EXPECT_LT(right, kWidth - 1) << language;
        // The Norwegian caption starts at x 450.
        if (language == 47) {
            EXPECT_EQ(inkIn(image, Ink::Black, 0, 407, 450, kHeight), 0);
        }
    }
}

TEST_F(PersysgrafTest, PropertyWithoutValuesDrawsAnEmptyGraph) {
    Values missing;
    for (float& v : missing.value)
        v = -999.0f;
    Values zeros;
    for (bool& k : zeros.known)
        k = true;
    for (bool mainGroups : {false, true}) {
        const plat::Bitmap none = draw(101, missing, mainGroups);
        EXPECT_EQ(inkIn(none, Ink::Blue, 0, 0, kWidth, kHeight), 0);
        EXPECT_EQ(none.pixel(300, kAxisY), plat::kBlack);
        EXPECT_GT(inkIn(none, Ink::Black, 4, kAxisY - 20, 15, kAxisY - 4), 0); // the maximum, "0"
        // Every symbol of an all-zero property sits on the axis.
        const plat::Bitmap flat = draw(110, zeros, mainGroups);
        EXPECT_GT(inkIn(flat, Ink::Blue, 0, 393, kWidth, 393 + 12), 0);
        EXPECT_EQ(inkIn(flat, Ink::Blue, 0, 0, kWidth, 393), 0);
    }
}

} // namespace
