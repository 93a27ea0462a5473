// The indicator chart: the picture shows the bands of the indicator table (checked in the
// shipped picture and in the dialog as drawn), the scale's ticks, and the texts in both
// languages.
#include "base/settings.h"
#include "gui/pictures.h"
#include "platform/testing.h"
#include "support/dialog_qt.h"
#include "tables/indicators.h"
#include "tables/ui/indikatorer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>

namespace {

using indicators::Colour;
using indicators::kIndicators;

plat::Rgb rgbOf(Colour c) {
    return plat::rgb(c.r, c.g, c.b);
}

const indicators::Indicator& band(int i) {
    return kIndicators[i];
}

class IndikatorerTest : public ::testing::Test {
  protected:
    void SetUp() override { g_language = 47; }
    void run(const std::function<void(Cwm_INDIKATORERDlg&)>& drive) {
        h.run<Cwm_INDIKATORERDlg>(Run_INDIKATORER, drive);
    }
    testsupport::DialogHarness h;
};

// The picture as shipped: the scale strip with a tick per pH unit, then each band with its
// acid colour up to its edge, a transition of the allowed colours holding both of its ends'
// colours, and its base colour from its edge.
TEST(IndicatorChartPicture, ShowsTheBandsOfTheTable) {
    using namespace indicators;
    const plat::Bitmap chart = plat::loadBitmap("INDIKAT1");
    ASSERT_FALSE(chart.isNull());
    ASSERT_EQ(chart.width(), kChartWidth);
    ASSERT_EQ(chart.height(), kChartHeight);

    std::set<plat::Rgb> used;
    for (int y = 0; y < kChartHeight; ++y)
        for (int x = 0; x < kChartWidth; ++x)
            used.insert(chart.pixel(x, y));
    EXPECT_LE(used.size(), 16u);

    for (int x = 0; x < kChartWidth; ++x) {
        const bool tick = x % kPixelsPerPh == 0 || x == kChartWidth - 1;
        EXPECT_EQ(chart.pixel(x, 0), plat::kLightGrey) << x;
        EXPECT_EQ(chart.pixel(x, kScaleRows - 1), tick ? plat::kBlack : plat::kLightGrey) << x;
    }

    for (int i = 0; i < kCount; ++i) {
        const Indicator& ind = kIndicators[i];
        const plat::Rgb acid = rgbOf(ind.acid), base = rgbOf(ind.base);
        std::set<plat::Rgb> allowed = {acid, base};
        if (ind.transition == Transition::MostlyGreen) allowed.insert(rgbOf(indicators::kGreen));
        if (ind.transition == Transition::RedOnColourless)
            allowed = {rgbOf(indicators::kWhite), rgbOf(indicators::kRed), rgbOf(indicators::kYellow)};
        std::set<plat::Rgb> transition;
        for (int y = bandTop(i); y < bandTop(i) + kBandRows; ++y) {
            for (int x = 0; x < kChartWidth; ++x) {
                const plat::Rgb p = chart.pixel(x, y);
                if (x <= ind.acidTo) {
                    ASSERT_EQ(p, acid) << ind.english << " at " << x << "," << y;
                } else if (x >= ind.baseFrom) {
                    ASSERT_EQ(p, base) << ind.english << " at " << x << "," << y;
                } else {
                    ASSERT_TRUE(allowed.count(p)) << ind.english << " at " << x << "," << y;
                    transition.insert(p);
                }
            }
        }
        EXPECT_EQ(transition, allowed) << ind.english;
    }
    // Each transition lies within its range label (30 pixels per pH unit; to within 6 pixels,
    // as the chart is drawn), and the phenolphthalein red runs on to the right edge.
    for (int i = 0; i < kCount; ++i) {
        const Indicator& ind = kIndicators[i];
        double from = 0, to = 0;
        ASSERT_EQ(std::sscanf(ind.range, "(%lf-%lf)", &from, &to), 2) << ind.range;
        EXPECT_GE((ind.acidTo + 1) / double(kPixelsPerPh), from - 0.2) << ind.english;
        EXPECT_LE((ind.acidTo + 1) / double(kPixelsPerPh), to) << ind.english;
        if (ind.baseFrom < kChartWidth) {
            EXPECT_LE((ind.baseFrom - 1) / double(kPixelsPerPh), to + 0.2) << ind.english;
        }
    }
}

// The dialog stretches the picture over its control: the bands show at their places.
TEST_F(IndikatorerTest, DrawsTheChartInItsControl) {
    using namespace indicators;
    run([&](Cwm_INDIKATORERDlg& d) {
        plat::testing::pump();
        plat::Control* control = d.item(100);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->clientRect(), plat::dluToPx(plat::Rect{0, 0, 240, 92}));
        const plat::Bitmap shown = plat::testing::grab(control);
        ASSERT_FALSE(shown.isNull());
        const double sx = shown.width() / double(kChartWidth), sy = shown.height() / double(kChartHeight);
        for (int i = 0; i < kCount; ++i) {
            const int y = int((bandTop(i) + kBandRows / 2) * sy);
            EXPECT_EQ(shown.pixel(int(band(i).acidTo / 2 * sx), y), rgbOf(band(i).acid)) << band(i).english;
            if (band(i).baseFrom < kChartWidth) {
                const int x = int((band(i).baseFrom + kChartWidth) / 2 * sx);
                EXPECT_EQ(shown.pixel(x, y), rgbOf(band(i).base)) << band(i).english;
            }
        }
        EXPECT_EQ(shown.pixel(int(5 * kPixelsPerPh * sx), int((kScaleRows - 2) * sy)), plat::kBlack);
    });
    EXPECT_TRUE(h.boxes.empty()); // the picture was found
}

TEST_F(IndikatorerTest, TextsFollowTheLanguage) {
    const std::string scale =
        "pH    0      1      2     3      4      5      6     7      8      9     10    11    12    13    14";
    const testsupport::ControlTexts ranges = {{110, "(10.1-12.0)"}, {111, "(3.4-4.8)"}, {112, "(5-8)"},
                                              {113, "(8.2-10.0)"},  {114, "(6.0-7.6)"}, {115, "(4.8-6.0)"},
                                              {116, "(3.2-4.4)"},   {101, scale}};
    const std::vector<testsupport::LanguageTexts> cases = {
        {44,
         "INDICATORS",
         {{102, "Alizarin Yellow R"},
          {103, "Ethyl Orange"},
          {104, "Lacmoid"},
          {105, "Phenolphthalein"},
          {106, "Bromothymol Blue"},
          {107, "Methyl Red"},
          {108, "Methyl Orange"},
          {109, "Acid-base indicators"},
          {2, "Close"}}},
        {47,
         "INDIKATORER",
         {{102, "Alizarin-gult      "},
          {103, "Etyl-oransj       "},
          {104, "Lakmus          "},
          {105, "Fenoftalein  "},
          {106, "Bromtymol-bl\xE5tt"},
          {107, "Metyl-r\xF8"
                "dt "},
          {108, "Metyl-oransj "},
          {109, "Syre/base-indikatorer"},
          {2, "Lukk"}}},
    };
    h.expectLanguageTexts<Cwm_INDIKATORERDlg>(Run_INDIKATORER, cases, [&](Cwm_INDIKATORERDlg& d) {
        testsupport::expectTexts(d, ranges);
        // Each name stands on the line of its range.
        for (int id = 102; id <= 108; ++id)
            EXPECT_EQ(d.item(id)->windowRect().top, d.item(id + 8)->windowRect().top) << id;
        EXPECT_FALSE(d.button(1)->isVisible());
        EXPECT_FALSE(d.button(1)->isEnabled());
    });
}

} // namespace
