// The plot dialog's rules over field texts: the model list, the axis-limit state machine, the
// fit of a full paint kept while its inputs stay the same, the data limits, the tick-label
// positions, the print scale and the print-options field.
#include "base/settings.h"
#include "plotting/plotstate.h"
#include "support/globals.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace plotstate;

class PlotState : public ::testing::Test {
  protected:
    void SetUp() override {
        std::fill(g_plotRanges, g_plotRanges + 4, 0.0f);
        std::fill(g_plotShownRanges, g_plotShownRanges + 4, 0.0f);
        g_plotAxisState = kAxisAuto;
    }
    testsupport::GlobalsScope globals;
};

TEST_F(PlotState, ModelListMapsEntriesAndCodes) {
    const struct {
        int entry;
        int code;
        const char* norwegian;
        const char* english;
    } entries[] = {
        {0, 1, "Beste tilpasning", "Best fit"},
        {1, 2, "Ingen tilpasning", "No fit"},
        {2, 4, "Y=A+B*X", "Y=A+B*X"},
        {3, 5, "Y=A*exp(B*X)", "Y=A*exp(B*X)"},
        {4, 6, "Y=A*X^B", "Y=A*X^B"},
        {5, 7, "Y=A+B*ln(X)", "Y=A+B*ln(X)"},
        {6, 8, "Y=A/X+B", "Y=A/X+B"},
        {7, 9, "Y=(A+B*X)/(1+C*X)", "Y=(A+B*X)/(1+C*X)"},
        {8, 10, "Y=A+B*X+C*X^2", "Y=A+B*X+C*X^2"},
    };
    for (const auto& e : entries) {
        EXPECT_EQ(fitCodeOfEntry(e.entry), e.code);
        EXPECT_EQ(fitEntryOfCode(e.code), e.entry);
        EXPECT_STREQ(fitEntryText(e.entry, 47), e.norwegian);
        EXPECT_STREQ(fitEntryText(e.entry, 44), e.english);
        EXPECT_STREQ(fitEntryText(e.entry, 46), e.english) << "any code but 47 is English";
    }
    for (int index : {-1, 9})
        EXPECT_EQ(fitCodeOfEntry(index), -1);
    for (int code : {0, 3, 11, -1})
        EXPECT_EQ(fitEntryOfCode(code), -1) << code;

    // A loaded data set: code - 1 below 3, else code - 2; outside the list nothing is selected.
    const std::array<int, 2> loaded[] = {{0, -1}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {10, 8}, {11, 9}};
    for (const auto& [code, entry] : loaded)
        EXPECT_EQ(loadedFitEntry(code), entry) << code;
}

TEST_F(PlotState, AxisFieldsDecideTheAxisState) {
    const std::array<float, 4> shown{0, 10, -1, 1};
    const struct {
        const char* what;
        std::array<std::string, 4> fields;
        int before;
        int afterCheck;
        int afterCalculate;
        std::array<float, 4> ranges;
    } cases[] = {
        {"fields as last shown", {"0", "10", "-1", "1"}, kAxisGiven, kAxisGiven, kAxisAuto, {0, 10, -1, 1}},
        {"same values written otherwise",
         {"0.0", " 1e1", "-1.", "+1"},
         kAxisAuto,
         kAxisAuto,
         kAxisAuto,
         {0, 10, -1, 1}},
        {"one limit typed", {"0", "20", "-1", "1"}, kAxisGiven, kAxisChanged, kAxisGiven, {0, 20, -1, 1}},
        {"a text that is no number counts 0",
         {"abc", "10", "-1", "1"},
         kAxisAuto,
         kAxisAuto,
         kAxisAuto,
         {0, 10, -1, 1}},
        {"a number ends at the first other character",
         {"0", "10x", "-1,5", "1"},
         kAxisAuto,
         kAxisAuto,
         kAxisAuto,
         {0, 10, -1, 1}},
        {"no hexadecimal and no infinity",
         {"0x5", "inf", "-1", "1"},
         kAxisAuto,
         kAxisChanged,
         kAxisGiven,
         {0, 0, -1, 1}},
    };
    for (const auto& c : cases) {
        std::copy(shown.begin(), shown.end(), g_plotShownRanges);
        g_plotAxisState = c.before;
        axisCheck(c.fields);
        EXPECT_EQ(g_plotAxisState, c.afterCheck) << c.what;
        EXPECT_EQ(std::vector<float>(g_plotRanges, g_plotRanges + 4),
                  std::vector<float>(c.ranges.begin(), c.ranges.end()))
            << c.what;
        calculateAxisState();
        EXPECT_EQ(g_plotAxisState, c.afterCalculate) << c.what;
    }
}

TEST_F(PlotState, LimitsInOrderAndAllZeroMeansAutomatic) {
    const struct {
        std::array<float, 4> ranges;
        std::array<bool, 2> exchanged;
        std::array<float, 4> after;
        int state; // from state 1
    } cases[] = {
        {{0, 10, -1, 1}, {false, false}, {0, 10, -1, 1}, kAxisGiven},
        {{10, 0, -1, 1}, {true, false}, {0, 10, -1, 1}, kAxisGiven},
        {{0, 10, 5, -5}, {false, true}, {0, 10, -5, 5}, kAxisGiven},
        {{3, 3, 0, 0}, {false, false}, {3, 3, 0, 0}, kAxisGiven},
        {{0, 0, 0, 0}, {false, false}, {0, 0, 0, 0}, kAxisAuto},
    };
    for (const auto& c : cases) {
        std::copy(c.ranges.begin(), c.ranges.end(), g_plotRanges);
        g_plotAxisState = kAxisGiven;
        EXPECT_EQ(orderAxes(), c.exchanged);
        autoWhenAllZero();
        EXPECT_EQ(std::vector<float>(g_plotRanges, g_plotRanges + 4),
                  std::vector<float>(c.after.begin(), c.after.end()));
        EXPECT_EQ(g_plotAxisState, c.state);
    }
    // The fields show a limit in the C library's "%G", and remember the value of that text.
    g_plotRanges[1] = 1.5e6f;
    g_plotRanges[2] = 0.123456789f;
    EXPECT_EQ(shownLimit(1), "1.5E+06");
    EXPECT_EQ(g_plotShownRanges[1], 1.5e6f);
    EXPECT_EQ(shownLimit(2), "0.123457");
    EXPECT_EQ(g_plotShownRanges[2], 0.123457f);
}

// The tables and texts of a full paint, as the dialog reads them back.
struct PaintResult {
    std::vector<int> points;
    std::vector<int> ticks;
    std::vector<float> curve;
    std::string equation, r2, sse;
    std::array<float, 4> ranges;
    bool operator==(const PaintResult&) const = default;
};

PaintResult paint(PaintFit& fit, const char* data, bool* fitted = nullptr) {
    setPaintLayout(true);
    FitTexts texts;
    const bool f = fit.run(data, texts);
    if (fitted) *fitted = f;
    PaintResult r;
    r.points.assign(g_plotDataPoints, g_plotDataPoints + 2 * kPlotPointCapacity);
    r.ticks.assign(g_plotTicks, g_plotTicks + 4 * kPlotTickCapacity);
    r.curve.assign(g_plotCurve, g_plotCurve + 2 * kPlotCurveCapacity);
    r.equation = texts.equation;
    r.r2 = texts.r2;
    r.sse = texts.sse();
    std::copy(g_plotRanges, g_plotRanges + 4, r.ranges.begin());
    return r;
}

TEST_F(PlotState, AFullPaintFitsOnlyWhenItsInputsChange) {
    PaintFit fit;
    g_fitType = 4;
    const char* data = "1 5\r\n2 7\r\n3 9\r\n";
    bool fitted = false;
    const PaintResult first = paint(fit, data, &fitted);
    EXPECT_TRUE(fitted);
    EXPECT_EQ(first.equation, "Y = 3 + 2 * X");
    EXPECT_EQ(first.points[1], 4);

    // The same inputs: the same tables and texts, even after something else filled the tables.
    std::memset(g_plotCurve, 0, sizeof g_plotCurve);
    std::memset(g_plotDataPoints, 0, sizeof g_plotDataPoints);
    EXPECT_EQ(paint(fit, data, &fitted), first);
    EXPECT_FALSE(fitted);

    // Each input asks for a new fit.
    const char* const longer = "1 5\r\n2 7\r\n3 9\r\n4 11";
    const struct {
        const char* what;
        int state; // of both paints
        std::function<void()> change;
        const char* data;
    } changes[] = {
        {"data", kAxisAuto, [] {}, longer},
        {"fit code", kAxisAuto, [] { g_fitType = 10; }, data},
        {"axis state", kAxisAuto, [] { g_plotAxisState = kAxisGiven; }, data},
        {"given limits", kAxisGiven, [] { g_plotRanges[1] = 20; }, data},
    };
    for (const auto& c : changes) {
        g_fitType = 4;
        g_plotAxisState = c.state;
        paint(fit, data);
        c.change();
        paint(fit, c.data, &fitted);
        EXPECT_TRUE(fitted) << c.what;
    }
    fit.forget();
    g_fitType = 4;
    paint(fit, data, &fitted);
    EXPECT_TRUE(fitted);
}

TEST_F(PlotState, LimitsFromTheDataDoNotDependOnTheLimitsBefore) {
    PaintFit fit;
    g_fitType = 4;
    g_plotAxisState = kAxisAuto;
    bool fitted = false;
    const std::array<float, 4> chosen = paint(fit, "1 5 3 9").ranges;
    std::fill(g_plotRanges, g_plotRanges + 4, 7.0f);
    EXPECT_EQ(paint(fit, "1 5 3 9", &fitted).ranges, chosen);
    EXPECT_FALSE(fitted);

    // Without points nothing is written: the limits stay, also when the fit is not made again.
    for (float before : {1.0f, 2.0f}) {
        std::fill(g_plotRanges, g_plotRanges + 4, before);
        EXPECT_EQ(paint(fit, "no points", &fitted).ranges,
                  (std::array<float, 4>{before, before, before, before}));
        EXPECT_EQ(fitted, before == 1.0f);
    }
}

TEST_F(PlotState, DataLimits) {
    std::string pairs;
    for (int i = 0; i < 250; ++i)
        pairs += std::to_string(i) + " " + std::to_string(i % 7) + "\r\n";
    std::string padded = "1 2 3 4" + std::string(7675 - 7, ' ');
    const struct {
        const char* what;
        std::string data;
        DataLimit limit;
    } cases[] = {
        {"250 pairs", pairs, DataLimit::TooManyPoints},
        {"7675 characters", padded, DataLimit::TooManyCharacters},
        {"7674 characters", padded.substr(0, 7674), DataLimit::None},
        {"no point", "", DataLimit::None},
    };
    PaintFit fit;
    for (const auto& c : cases) {
        g_plotAxisState = kAxisAuto;
        paint(fit, c.data.c_str());
        EXPECT_EQ(dataLimit(c.data.size()), c.limit) << c.what;
    }
    EXPECT_EQ(dataLimitText(DataLimit::TooManyPoints, 47), "FOR MANGE TALLPAR\n\nMax 200 X,Y-punkter!");
    EXPECT_EQ(dataLimitText(DataLimit::TooManyPoints, 44), "TO MANY NUMBERS\n\nMax 200 X,Y-points");
    EXPECT_EQ(dataLimitText(DataLimit::TooManyCharacters, 47),
              "FOR MANGE TEGN I EDITERINGSFELTET DATA: (X Y)");
    EXPECT_EQ(dataLimitText(DataLimit::TooManyCharacters, 45),
              "TO MANY CHARACTERS IN DATA: (X Y) EDIT FIELD");
    EXPECT_EQ(dataLimitText(DataLimit::None, 47), "");
}

TEST_F(PlotState, TickLabelPositions) {
    const struct {
        const char* label;
        int xLeft; // at x 200 with the 16-pixel tick font
        int yLeft; // at x 80
    } cases[] = {
        {"0", 200 - 4, 80 - 8 - 5},
        {"10", 200 - 8, 80 - 16 - 5},
        {"2.5", 200 - 12 + 2, 80 - 24 - 5 + 4},
        {"-2", 200 - 8 + 2, 80 - 16 - 5 + 2},
        {"-0.5", 200 - 16 + 4, 80 - 32 - 5 + 6},
        {"1.5E+6", 200 - 24 + 2, 80 - 48 - 5 + 4},
        {"2.5E-12", 200 - 28 + 4, 80 - 56 - 5 + 6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(xTickLabelLeft(200, c.label, 16), c.xLeft) << c.label;
        EXPECT_EQ(yTickLabelLeft(80, c.label, 16), c.yLeft) << c.label;
    }
    EXPECT_EQ(leadingBlanks("  Title "), 2);
    EXPECT_EQ(leadingBlanks(""), 0);

    setPaintLayout(true);
    EXPECT_EQ(g_plotLayout.titleY, 135);
    EXPECT_EQ(g_plotLayout.xTextY, 404);
    EXPECT_EQ(g_plotLayout.yTextGap, 28);
    EXPECT_EQ(yTextLeft(), 52);
    g_plotLayout.yLabelLeft = 28;
    EXPECT_EQ(yTextLeft(), 1) << "no room left of the labels";
    const PlotArea y = yTextArea();
    EXPECT_EQ((std::array<int, 4>{y.left, y.top, y.right, y.bottom}), (std::array<int, 4>{1, 132, 21, 380}));
    const PlotArea t = titleArea();
    EXPECT_EQ((std::array<int, 4>{t.left, t.top, t.right, t.bottom}), (std::array<int, 4>{0, 135, 497, 169}));
    const PlotArea x = xTextArea();
    EXPECT_EQ((std::array<int, 4>{x.left, x.top, x.right, x.bottom}),
              (std::array<int, 4>{80, 404, 497, 424}));
}

TEST_F(PlotState, PrintScaleAndPrintPoints) {
    const std::array<int, 2> scales[] = {{2400, 4}, {4999, 9}, {5000, 10}, {500, 1},
                                         {499, 1},  {400, 1},  {0, 1}};
    for (const auto& [width, s] : scales)
        EXPECT_EQ(printScale(width), s) << width;

    EXPECT_EQ(printPointsText(0), "Automatisk");
    EXPECT_EQ(printPointsText(-3), "Automatisk");
    EXPECT_EQ(printPointsText(250), "250");
    const struct {
        const char* typed;
        int before;
        int after;
        const char* shown;
    } cases[] = {
        {"250", 0, 250, "250"},   {"0", 250, 250, "Automatisk"},  {"  12 points", 250, 12, "12"},
        {"+7", 1, 7, "7"},        {"-5", 250, 250, "Automatisk"}, {"Automatisk", 250, 250, "Automatisk"},
        {"", 3, 3, "Automatisk"},
    };
    for (const auto& c : cases) {
        int points = c.before;
        EXPECT_EQ(printPointsLeft(c.typed, points), c.shown) << c.typed;
        EXPECT_EQ(points, c.after) << c.typed;
    }
}

} // namespace
