// The fit driver: reading the data text, the axis ranges, point pixels, ticks with their
// labels, the sampled curve with its breaks, and the result texts.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "plotting/plotgeometry.h"
#include "base/settings.h"

namespace {

// The plot frame in pixels: left edge, bottom edge, width and height. Y pixels grow downward, so
// the top edge is kB - kH = 180 and larger values get smaller Y pixels.
constexpr int kL = 80, kB = 380, kW = 340, kH = 200;
// Tests compare the ranges against this value to tell whether the call wrote them.
constexpr float kUnset = 12345.0f; // ranges the caller left before the call

// One tick read back from the tick buffers: its pixel position and label. The defaulted == lets
// whole tick vectors be compared against expected lists.
struct Tick {
    int x, y;
    std::string label;
    bool operator==(const Tick&) const = default;
};

// One curve entry. An entry with both coordinates equal to kPlotBreak is a break, and the tests
// treat neighbours across a break as not joined by a line.
struct Entry {
    float x, y;
    bool isBreak() const { return x == kPlotBreak && y == kPlotBreak; }
};

// Everything one call leaves behind, copied out of the shared global buffers so that the next run
// cannot change it.
struct Plot {
    std::string data; // the data text after the call
    std::string equation, r2, sse;
    // The raw last-used index from the point buffer: entries start at index 2, so this is the
    // point count plus one, and 0 when nothing was read.
    int pointLast = 0;
    std::vector<std::array<int, 2>> points;
    std::vector<Tick> xTicks, yTicks;
    float curveLast = 0;
    std::vector<Entry> curve;
    // In the order smallest X, largest X, smallest Y, largest Y.
    std::array<float, 4> ranges{};
};

// One full paint's use of the driver: headers set as the dialog sets them, old texts in the
// buffers, then the call.
Plot run(const std::string& text, int fitType = kFitNone, int axisState = 0,
         std::array<float, 4> ranges = {kUnset, kUnset, kUnset, kUnset}) {
    // The fifth value is passed through unchanged.
    const int rect[5] = {kL, kB, kW, kH, 1};
    std::memcpy(g_plotRect, rect, sizeof rect);
    // Zeroing makes a buffer the call never fills read back as last index 0, so it yields no
    // entries.
    std::memset(g_plotCurve, 0, sizeof g_plotCurve);
    std::memset(g_plotDataPoints, 0, sizeof g_plotDataPoints);
    std::memset(g_plotTicks, 0, sizeof g_plotTicks);
    std::memset(g_plotTickLabels, 0, sizeof g_plotTickLabels);
    // Each buffer keeps its capacity at index 0 and its last-used index at index 1. The second
    // coordinate of entry k sits at capacity + k.
    g_plotCurve[0] = kPlotCurveCapacity;
    g_plotDataPoints[0] = kPlotPointCapacity;
    g_plotTicks[0] = kPlotTickCapacity;
    // With axis state 1 these are the typed ranges. Otherwise the call may overwrite them with
    // automatic ones.
    std::copy(ranges.begin(), ranges.end(), g_plotRanges);
    g_plotAxisState = axisState;
    g_fitType = fitType;

    // The call cleans the text in place, so it gets a writable, NUL-terminated copy rather than
    // the string's storage.
    std::vector<char> data(text.begin(), text.end());
    data.push_back('\0');
    // Old texts are seeded so that the checks can tell a text the call cleared or rewrote from one
    // it left alone.
    char equation[kFitTextSize] = "old equation";
    char r2[kFitTextSize] = "old R2";
    char results[kPlotResultTexts][kFitResultSize] = {};
    for (auto& r : results)
        std::strcpy(r, "old");
    fitcurve(g_plotTickLabels, data.data(), equation, r2, results, g_plotCurve, g_plotDataPoints, g_plotTicks,
             g_plotRect, g_plotRanges);
    // Only the SSE slot of the result texts may change: every other slot must still hold "old".
    for (int k = 0; k < kPlotResultTexts; ++k) {
        if (k != kPlotSseText) {
            EXPECT_STREQ(results[k], "old") << "result text " << k;
        }
    }

    Plot p;
    p.data = data.data();
    p.equation = equation;
    p.r2 = r2;
    p.sse = results[kPlotSseText];
    p.pointLast = g_plotDataPoints[1];
    // The capacity bound keeps a wrong last index from reading past the first block of the buffer.
    for (int k = 2; k <= p.pointLast && k < kPlotPointCapacity; ++k)
        p.points.push_back({g_plotDataPoints[k], g_plotDataPoints[kPlotPointCapacity + k]});
    // The tick buffer has four blocks of kPlotTickCapacity: X-tick X and Y pixels, then Y-tick X
    // and Y pixels. The Y-tick last index is kept at kPlotYTickLast, and label row 0 holds X
    // labels, row 1 Y labels.
    for (int k = 2; k <= g_plotTicks[1] && k < kPlotTickCapacity; ++k)
        p.xTicks.push_back({g_plotTicks[k], g_plotTicks[kPlotTickCapacity + k], g_plotTickLabels[0][k]});
    for (int k = 2; k <= g_plotTicks[kPlotYTickLast] && k < kPlotTickCapacity; ++k)
        p.yTicks.push_back({g_plotTicks[2 * kPlotTickCapacity + k], g_plotTicks[3 * kPlotTickCapacity + k],
                            g_plotTickLabels[1][k]});
    p.curveLast = g_plotCurve[1];
    // The curve buffer holds floats, so its last index is a float and is cast for the loop.
    for (int k = 2; k <= static_cast<int>(p.curveLast); ++k)
        p.curve.push_back({g_plotCurve[k], g_plotCurve[kPlotCurveCapacity + k]});
    std::copy(g_plotRanges, g_plotRanges + 4, p.ranges.begin());
    return p;
}

// The labels alone, in tick order, for comparison with expected strings.
std::vector<std::string> labels(const std::vector<Tick>& ticks) {
    std::vector<std::string> out;
    for (const Tick& t : ticks)
        out.push_back(t.label);
    return out;
}

// The automatic range of data from lo to hi.
std::array<float, 2> widened(float lo, float hi) {
    // The upper margin is measured from the already lowered minimum, so it is a little larger. For
    // example, 2 to 4 gives 2 - 2/8 = 1.75 and 4 + 2.25/8 = 4.28125.
    const float min = lo - std::fabs(hi - lo) / 8;
    return {min, hi + std::fabs(hi - min) / 8};
}

} // namespace

TEST(Fitcurve, ReadsPairsOutOfTheText) {
    // Token length decides the outcome. Thirty-six characters stop the reading and keep the pairs
    // before the token, while thirty-five make the whole text unreadable.
    const std::string longToken(36, '7');
    const std::string tooLong(35, '7');
    const struct {
        const char* name;
        std::string text;
        int points;                // 0: nothing read
        std::array<float, 4> data; // smallest and largest X, smallest and largest Y
    } cases[] = {
        {"comma separates", "1,5 2,6", 2, {1, 2, 5, 6}},
        {"decimal point", "1.5 2.5 3.5 4.5", 2, {1.5f, 3.5f, 2.5f, 4.5f}},
        {"exponent", "2.5E3 1 3000 2", 2, {2500, 3000, 1, 2}},
        {"exponent with its sign", "2.5E+3 1 3e+3 2", 2, {2500, 3000, 1, 2}},
        {"other plus signs are blanks", "+1 2+3 4", 2, {1, 3, 2, 4}},
        {"negative numbers", "-1 -2e-1 1 -.5", 2, {-1, 1, -0.5f, -0.2f}},
        {"heading X Y", "X\tY\r\n1\t2\r\n3\t4\r\n", 2, {1, 3, 2, 4}},
        {"separators", "1;2|3/4\r\n5_6", 3, {1, 5, 2, 6}},
        {"a last X without Y", "1 2 3 4 5", 2, {1, 3, 2, 4}},
        {"a token of 36 characters ends the reading", "1 2 3 4 " + longToken + " 5 6 7 8", 2, {1, 3, 2, 4}},
        {"heading Temp", "Temp\r\n1 2\r\n3 4", 0, {}},
        {"a word later on", "1 2 3 4 e", 0, {}},
        {"an exponent without digits", "1 2 3e+", 0, {}},
        {"a bare minus", "1 - 2 3", 0, {}},
        {"two points", "1 2 3.4.5 6", 0, {}},
        {"a token of 35 characters", "1 2 3 4 " + tooLong, 0, {}},
        {"no pair", "7", 0, {}},
        {"empty", "", 0, {}},
        {"blanks", " \r\n\t ", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Plot p = run(c.text);
        // With kFitNone the three result texts are cleared even when the data read well.
        EXPECT_EQ(p.equation, "");
        EXPECT_EQ(p.r2, "");
        EXPECT_EQ(p.sse, "");
        // Unreadable text draws nothing and leaves the caller's ranges as they were.
        if (c.points == 0) {
            EXPECT_EQ(p.pointLast, 0);
            EXPECT_TRUE(p.xTicks.empty());
            EXPECT_EQ(p.ranges, (std::array<float, 4>{kUnset, kUnset, kUnset, kUnset}));
            continue;
        }
        EXPECT_EQ(p.pointLast, c.points + 1);
        // Readable data get the automatic ranges: the extremes of X and Y, each widened by the
        // margins.
        const auto x = widened(c.data[0], c.data[1]);
        const auto y = widened(c.data[2], c.data[3]);
        EXPECT_EQ(p.ranges, (std::array<float, 4>{x[0], x[1], y[0], y[1]}));
    }
}

TEST(Fitcurve, CleansTheTextInPlaceUpToItsLimit) {
    // Separators, tabs and line ends become blanks and the X Y heading is blanked, while the plus
    // sign of an exponent stays.
    EXPECT_EQ(run("X Y\r\n1,5;2+3 2.5E+3\t7").data, "     1 5 2 3 2.5E+3 7");
    // Only the first 7676 characters are looked at: a pair cut by the limit is incomplete.
    std::string text = "1 2 ";
    // The padding puts "3" at index limit - 2 and its "4" at the limit itself, so the pair is cut
    // and only (1, 2) counts, giving last index 2.
    text += std::string(kPlotDataLimit - 2 - text.size(), ' ');
    text += "3 4 x";
    const Plot p = run(text);
    EXPECT_EQ(p.pointLast, 2);
    // Characters from the limit on are neither cleaned nor read, so the word x there causes no
    // failure.
    EXPECT_EQ(p.data.substr(kPlotDataLimit), "4 x");
}

TEST(Fitcurve, ReadsAtMost202PointsAndStores201) {
    std::string text;
    for (int i = 0; i < 250; ++i)
        text += std::to_string(i) + " " + std::to_string(2 * i + 1) + "\r\n";
    // Code 4 is the straight line, and Y = 2i + 1 fits it exactly.
    const Plot p = run(text, 4);
    EXPECT_EQ(p.pointLast, 202); // the dialog's test for its message: above 201
    EXPECT_EQ(p.points.size(), 201u);
    // The X range reaches 201, the 202nd point, which is read but not stored.
    const auto x = widened(0, 201);
    EXPECT_EQ(p.ranges[0], x[0]);
    EXPECT_EQ(p.ranges[1], x[1]);
    EXPECT_EQ(p.equation, "Y = 1 + 2 * X");

    // Exactly 201 points give the same last index as 250 points, while 200 points give one less.
    const Plot exact = run(text.substr(0, text.find("201 ")), 4);
    EXPECT_EQ(exact.pointLast, 202);
    EXPECT_EQ(run(text.substr(0, text.find("200 ")), 4).pointLast, 201);
}

TEST(Fitcurve, ASinglePoint) {
    const Plot p = run("3 4", kFitBest);
    // These are widened(2, 4) and widened(3, 5): a single point opens each range by 1 on either
    // side before the margins.
    EXPECT_EQ(p.ranges, (std::array<float, 4>{1.75f, 4.28125f, 2.75f, 5.28125f}));
    ASSERT_EQ(p.points.size(), 1u);
    // X is 80 + (3 - 1.75) * 340 / 2.53125 = 247.9, and Y is 380 - 1.25 * 200 / 2.53125 = 281.2.
    // Both are cut to whole pixels.
    EXPECT_EQ(p.points[0], (std::array<int, 2>{247, 281}));
    EXPECT_EQ(p.xTicks,
              (std::vector<Tick>{
                  {113, kB, "2"}, {180, kB, "2.5"}, {247, kB, "3"}, {315, kB, "3.5"}, {382, kB, "4"}}));
    EXPECT_EQ(p.yTicks,
              (std::vector<Tick>{
                  {kL, 360, "3"}, {kL, 320, "3.5"}, {kL, 281, "4"}, {kL, 241, "4.5"}, {kL, 202, "5"}}));
    EXPECT_EQ(p.equation, "");
    EXPECT_EQ(p.r2, "");
    EXPECT_EQ(p.sse, "");
    // Nothing fits one point, so no curve is sampled.
    EXPECT_EQ(p.curveLast, 0.0f);
}

TEST(Fitcurve, EmptyRanges) {
    const struct {
        const char* name;
        const char* text;
        int axisState;
        std::array<float, 4> given;
        std::array<float, 4> before; // the ranges before the margins
    } cases[] = {
        {"one X", "2 1 2 3 2 5", 0, {}, {1.8f, 2.2f, 1, 5}},
        {"one X far from the Y values", "7 1 7 3 7 5", 0, {}, {6.3f, 7.7f, 1, 5}},
        {"one Y", "1 7 2 7 3 7", 0, {}, {1, 3, 6.3f, 7.7f}},
        {"one negative Y", "1 -5 2 -5 3 -5", 0, {}, {1, 3, -5.5f, -4.5f}},
        {"Y all 0", "1 0 2 0 3 0", 0, {}, {1, 3, -1, 1}},
        {"one point", "3 4", 0, {}, {2, 4, 3, 5}},
        {"any state but 1 is automatic", "3 4", 2, {}, {2, 4, 3, 5}},
        {"typed X range empty", "1 2 3 4", 1, {2, 2, 0, 10}, {1.8f, 2.2f, 0, 10}},
        {"typed Y range empty", "1 2 3 4", 1, {0, 10, 6, 6}, {0, 10, 5.4f, 6.6f}},
        {"typed ranges both empty", "1 2 3 4", 1, {2, 2, 6, 6}, {1, 3, 5, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Plot p = run(c.text, kFitBest, c.axisState, c.given);
        // Automatic ranges are written back with the margins added to the widened empty range.
        if (c.axisState != 1) {
            const auto x = widened(c.before[0], c.before[1]);
            const auto y = widened(c.before[2], c.before[3]);
            EXPECT_EQ(p.ranges, (std::array<float, 4>{x[0], x[1], y[0], y[1]}));
        } else {
            EXPECT_EQ(p.ranges, c.given); // typed ranges are not written back
            // Typed ranges are drawn with a ten-thousandth of their span added on each side, the
            // upper one measured from the lowered minimum. For a typed X of 2 to 2, the range is
            // first widened to 1.8 to 2.2.
            const float lo = c.before[0] - (c.before[1] - c.before[0]) / 10000;
            const float hi = c.before[1] + (c.before[1] - lo) / 10000;
            ASSERT_FALSE(p.xTicks.empty());
            const float first = std::strtof(p.xTicks.front().label.c_str(), nullptr);
            EXPECT_GE(first, c.before[0]);
            // The first tick's pixel is cut to a whole number within that slightly wider range.
            EXPECT_EQ(p.xTicks.front().x, static_cast<int>(kL + (first - lo) * kW / (hi - lo)));
        }
        // Every automatic case has one X, one Y or a single point, which no model fits.
        if (c.axisState != 1) {
            EXPECT_EQ(p.equation, "") << "no fit";
            // Every point shows inside the frame.
            ASSERT_FALSE(p.points.empty());
            for (const auto& pt : p.points) {
                // The margins keep every point inside the frame, edges included.
                EXPECT_TRUE(pt[0] >= kL && pt[0] <= kL + kW) << pt[0];
                EXPECT_TRUE(pt[1] >= kB - kH && pt[1] <= kB) << pt[1];
            }
        }
    }
}

TEST(Fitcurve, Ticks) {
    const struct {
        const char* name;
        const char* text;
        int axisState;
        std::array<float, 4> given;
        std::vector<std::string> x, y;
    } cases[] = {
        {"typed 0 to 10",
         "1 1 2 2",
         1,
         {0, 10, 0, 10},
         {"0", "2", "4", "6", "8", "10"},
         {"0", "2", "4", "6", "8", "10"}},
        {"data -5 to 5",
         "-5 100 5 200",
         0,
         {},
         {"-6", "-4", "-2", "0", "2", "4", "6"},
         {"100", "120", "140", "160", "180", "200"}},
        {"millions",
         "1e6 -1 2e6 1",
         0,
         {},
         {"1E+06", "1.2E+06", "1.4E+06", "1.6E+06", "1.8E+06", "2E+06"},
         {"-1", "-0.5", "0", "0.5", "1"}},
        {"picos",
         "1e-12 0 2e-12 1",
         0,
         {},
         {"1E-12", "1.2E-12", "1.4E-12", "1.6E-12", "1.8E-12", "2E-12"},
         {"0", "0.2", "0.4", "0.6", "0.8", "1"}},
        {"typed 0.15 wide",
         "1 1 2 2",
         1,
         {0, 0.15f, 1, 2.5f},
         {"0", "0.02", "0.04", "0.06", "0.08", "0.1", "0.12", "0.14"},
         {"1", "1.2", "1.4", "1.6", "1.8", "2", "2.2", "2.4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Plot p = run(c.text, kFitNone, c.axisState, c.given);
        EXPECT_EQ(labels(p.xTicks), c.x);
        EXPECT_EQ(labels(p.yTicks), c.y);
        const float xmin = p.ranges[0], xmax = p.ranges[1];
        for (const Tick& t : p.xTicks) {
            EXPECT_EQ(t.y, kB);
            EXPECT_GE(t.x, kL);
            EXPECT_LE(t.x, kL + kW);
        }
        for (const Tick& t : p.yTicks) {
            EXPECT_EQ(t.x, kL);
            EXPECT_LE(t.y, kB);
            EXPECT_GE(t.y, kB - kH);
        }
        // For automatic ranges the tick pixels use the written ranges directly, without the
        // ten-thousandth widening that typed ranges get.
        if (c.axisState == 0) {
            ASSERT_FALSE(p.xTicks.empty());
            const double first = std::atof(p.xTicks.front().label.c_str());
            EXPECT_EQ(p.xTicks.front().x, static_cast<int>(kL + (first - xmin) * kW / (xmax - xmin)));
        }
    }
}

TEST(Fitcurve, FitTextsAndCurve) {
    const Plot p = run("1 5\r\n2 7\r\n3 9", 4);
    EXPECT_EQ(p.equation, "Y = 3 + 2 * X");
    EXPECT_EQ(p.r2, "1");
    EXPECT_EQ(p.sse, "0");
    // One entry per column from L + 1: sample 0 is replaced by sample 1.
    ASSERT_EQ(p.curve.size(), static_cast<size_t>(kW - 1));
    EXPECT_EQ(p.curveLast, static_cast<float>(kW));
    for (size_t k = 0; k < p.curve.size(); ++k) {
        const Entry& e = p.curve[k];
        EXPECT_EQ(e.x, static_cast<float>(kL + 1 + k));
        // Entry k stands at column kL + 1 + k, but its value is the line at sample k + 2 of kW
        // steps across the X range.
        const double x = p.ranges[0] + (k + 2) * (p.ranges[1] - p.ranges[0]) / kW;
        // Curve Y pixels are not cut to whole numbers, hence the tight tolerance.
        const double v = (3 + 2 * x - p.ranges[2]) * kH / (p.ranges[3] - p.ranges[2]);
        EXPECT_NEAR(e.y, kB - v, 1e-3);
    }
    // The points lie on the curve.
    ASSERT_EQ(p.points.size(), 3u);
    for (const auto& pt : p.points) {
        // The entry at a point's column is index pt[0] - kL - 1. The two-pixel tolerance covers
        // the cut point pixels and the one-sample shift.
        const Entry& e = p.curve[pt[0] - kL - 1];
        EXPECT_NEAR(e.y, pt[1], 2.0);
    }

    // Points and ticks but no curve or texts without a fit.
    const Plot none = run("1 5\r\n2 7\r\n3 9", kFitNone);
    // Three points read give last index 4 even without a fit.
    EXPECT_EQ(none.pointLast, 4);
    EXPECT_FALSE(none.xTicks.empty());
    EXPECT_EQ(none.curveLast, 0.0f);
    EXPECT_EQ(none.equation, "");
    EXPECT_EQ(none.sse, "");
}

TEST(Fitcurve, HyperbolaBreaksAtItsPole) {
    // Y = 1 + 2/X, drawn over X from -1 to 3 and Y from -5 to 8.
    const Plot p = run("-1 -1 -0.5 -3 0.5 5 1 3 2 2 4 1.5", 8, 1, {-1, 3, -5, 8});
    EXPECT_EQ(p.equation, "Y = 2/X + 1");
    // The typed X range of -1 to 3 gets a ten-thousandth of its span on each side. The pole column
    // works out to 80 + 1.0004 * 340 / 4.0008 = 165.
    const double xmin = -1 - 4.0 / 10000;
    const double dx = 3 + (3 - xmin) / 10000 - xmin;
    const int poleColumn = static_cast<int>(kL + (0 - xmin) * kW / dx); // first column at X >= 0
    const float bottom = kB, top = kB - kH;
    // Indices of the drawn entries at the column just left of the pole and at the pole column, or
    // -1 if there is none.
    int bottomAt = -1, topAt = -1;
    for (size_t k = 0; k < p.curve.size(); ++k) {
        const Entry& e = p.curve[k];
        if (!e.isBreak() && e.x == poleColumn - 1) bottomAt = static_cast<int>(k);
        if (!e.isBreak() && e.x == poleColumn) topAt = static_cast<int>(k);
    }
    ASSERT_GE(bottomAt, 0);
    // Just left of 0, 2/X falls far below the range, so the sample is held at the bottom edge.
    EXPECT_EQ(p.curve[bottomAt].y, bottom);
    // Two breaks stand between the last sample left of 0 and the first right of it.
    ASSERT_GT(bottomAt + 2, 0);
    EXPECT_TRUE(p.curve[bottomAt + 1].isBreak());
    EXPECT_TRUE(p.curve[bottomAt + 2].isBreak());
    // The pole column may have no drawn entry at all.
    if (topAt < 0) {
        // The first column right of 0 starts a run along the top edge, which is not drawn.
        EXPECT_TRUE(p.curve[bottomAt + 3].isBreak());
    } else {
        EXPECT_EQ(p.curve[topAt].y, top);
    }
    // No line crosses the pole, none runs along an edge, and the curve reaches both edges.
    bool reachesBottom = false, reachesTop = false;
    for (size_t k = 0; k + 1 < p.curve.size(); ++k) {
        const Entry &a = p.curve[k], &b = p.curve[k + 1];
        if (a.isBreak() || b.isBreak()) continue;
        EXPECT_FALSE(a.x < poleColumn && b.x >= poleColumn) << a.x;
        // A line lying along the bottom or top edge would mean a run outside the plot had been
        // drawn.
        EXPECT_FALSE(a.y == b.y && (a.y == bottom || a.y == top)) << a.x;
        // The curve must reach the bottom before the pole and come down from the top after it.
        reachesBottom = reachesBottom || (a.x < poleColumn && b.y == bottom);
        reachesTop = reachesTop || (b.x > poleColumn && a.y == top);
    }
    EXPECT_TRUE(reachesBottom);
    EXPECT_TRUE(reachesTop);
}

TEST(Fitcurve, LogarithmFromBelowZero) {
    // Y = 1 + 2 ln X over X from -2 to 4: the samples at X <= 0 lie on the bottom edge and all
    // but the last become breaks.
    const Plot p = run("0.5 -0.386294 1 1 2 2.386294 4 3.772589", 7, 1, {-2, 4, -2, 4});
    // Code 7 is the logarithm, over typed ranges with X from -2 to 4.
    EXPECT_EQ(p.equation, "Y = 1 + 2*lnX");
    const double xmin = -2 - 6.0 / 10000;
    const double dx = 4 + (4 - xmin) / 10000 - xmin;
    // The column where X = 0, within the widened typed range.
    const int zeroColumn = static_cast<int>(kL + (0 - xmin) * kW / dx);
    int lastBreak = -1;
    for (size_t k = 0; k < p.curve.size(); ++k)
        if (p.curve[k].isBreak()) lastBreak = static_cast<int>(k);
    ASSERT_GT(lastBreak, 0);
    // The curve begins with nothing but breaks, up to the last one.
    for (int k = 0; k <= lastBreak; ++k)
        EXPECT_TRUE(p.curve[k].isBreak()) << k;
    // At least every column up to X = 0 is covered by those breaks.
    EXPECT_GE(lastBreak, zeroColumn - kL - 1);
    // The curve comes up from the bottom edge where Y passes -2, at X = e^-1.5.
    const Entry& first = p.curve[lastBreak + 1];
    EXPECT_EQ(first.y, static_cast<float>(kB));
    // The first drawn entry is held on the bottom edge, one column left of the column where the
    // curve crosses it.
    EXPECT_EQ(first.x, static_cast<int>(kL + (std::exp(-1.5) - xmin) * kW / dx) - 1);
    // The next entry already lies inside the plot, so the line rises from the edge.
    EXPECT_GT(p.curve[lastBreak + 2].y, kB - kH);
    EXPECT_LT(p.curve[lastBreak + 2].y, kB);
}

TEST(Fitcurve, CurveLeavingThePlotIsDrawnToTheEdge) {
    // Y = X^2 over typed ranges that cut it off at the top on both sides.
    const Plot p = run("-2 4 -1 1 0 0 1 1 2 4", 10, 1, {-3, 3, 0, 4});
    EXPECT_EQ(p.equation, "Y=0+0*X+1*X^2");
    int arrivals = 0, departures = 0;
    for (size_t k = 0; k + 1 < p.curve.size(); ++k) {
        const Entry &a = p.curve[k], &b = p.curve[k + 1];
        if (a.isBreak() || b.isBreak()) continue;
        // The parts above the range must not be drawn as a line along the top edge.
        EXPECT_FALSE(a.y == b.y && a.y == kB - kH) << "along the top edge at " << a.x;
        if (a.y == kB - kH && b.y > kB - kH) ++departures;
        if (b.y == kB - kH && a.y > kB - kH) ++arrivals;
    }
    EXPECT_EQ(departures, 1); // from the top edge into the plot on the left
    EXPECT_EQ(arrivals, 1);   // and out to the top edge on the right
}

TEST(Fitcurve, PowerAndRationalCurves) {
    // Y = 2 X^0.5 from X = -1: the power has no value up to 0.
    const Plot power = run("1 2 4 4 9 6 16 8", 6, 1, {-1, 16, 0, 10});
    EXPECT_EQ(power.equation, "Y = 2 * X^0.5");
    ASSERT_GT(power.curve.size(), 300u);
    size_t k = 0;
    while (k < power.curve.size() && power.curve[k].isBreak())
        ++k;
    // All columns with no value collapse into a single leading break, and the rest is one unbroken
    // run.
    EXPECT_EQ(k, 1u) << "one break for the columns at X <= 0";
    for (; k < power.curve.size(); ++k)
        EXPECT_FALSE(power.curve[k].isBreak()) << k;

    // Y = (1 + 2X)/(1 - 0.5X), pole at X = 2: the curve runs off the top and comes back from
    // the bottom after a break.
    const Plot rational = run("0 1 1 6 3 -14 4 -9", 9, 1, {0, 4, -20, 20});
    EXPECT_EQ(rational.equation, "Y=(1+2*X)/(1-0.5*X)");
    // The typed X span of 4 widened by a ten-thousandth on each side, and the column of X = 2
    // within it.
    const double dx = 4 + (4 + 4.0 / 10000) / 10000 + 4.0 / 10000;
    const int poleColumn = static_cast<int>(kL + (2 + 4.0 / 10000) * kW / dx);
    bool crossed = false;
    for (size_t j = 0; j + 1 < rational.curve.size(); ++j) {
        const Entry &a = rational.curve[j], &b = rational.curve[j + 1];
        // A joined line reaching from left of the pole to beyond the next column would cross the
        // pole.
        if (!a.isBreak() && !b.isBreak() && a.x < poleColumn && b.x > poleColumn + 1) crossed = true;
        // The last entry before a break near the pole must sit on the top edge.
        if (!a.isBreak() && b.isBreak() && a.x >= poleColumn - 1 && a.x <= poleColumn + 1) {
            EXPECT_EQ(a.y, static_cast<float>(kB - kH)) << "runs off the top";
        }
    }
    EXPECT_FALSE(crossed);
}

TEST(Fitcurve, NoTextsLeftFromAnEarlierPlot) {
    // A text without points clears the three results the caller still holds.
    for (const char* text : {"", "7", "Temp 1 2"}) {
        // kFitBest would fit if it could, yet each of these texts yields no points, so all three
        // texts must be emptied.
        const Plot p = run(text, kFitBest);
        EXPECT_EQ(p.equation, "") << text;
        EXPECT_EQ(p.r2, "") << text;
        EXPECT_EQ(p.sse, "") << text;
    }
}

TEST(Fitcurve, PixelsStayWholeNumbersForExtremeData) {
    const struct {
        const char* text;
        int axisState;
        std::array<float, 4> given;
        bool drawn;
    } cases[] = {
        {"3e38 1 -3e38 2", 0, {}, false},        // the range overflows the float range
        {"1e38 1 -1e38 2", 0, {}, true},         // the range with its margins still fits
        {"1e300 1 2 3", 0, {}, false},           // a value beyond the float range
        {"33554432 1 33554432 2", 0, {}, true},  // X range empty, 10 % either side
        {"33554432 5 33554432 5", 0, {}, false}, // widening by 1 leaves it empty
        {"1 2 3 4", 1, {0, 1e-30f, 0, 1e-30f}, true},
        {"1 2 3 4", 1, {0, 3e38f, -3e38f, 3e38f}, false},
        {"1 2 3 4", 1, {NAN, 1, 0, 1}, false},
        {"1 2 3 4", 1, {0, INFINITY, 0, 1}, false},
        {"1 2 3 4", 1, {3, 1, 0, 1}, false}, // reversed
        {"1e-40 1e-40 2e-40 3e-40", 0, {}, true},
        {"1 1e30 2 -1e30 3 1e30", 1, {0, 4, -1, 1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The best choice and each model code from 4 to 10.
        for (int code : {kFitBest, 4, 5, 6, 7, 8, 9, 10}) {
            const Plot p = run(c.text, code, c.axisState, c.given);
            // Drawing happens exactly when points are stored, and never for ranges that are
            // non-finite, reversed or overflowing.
            EXPECT_EQ(!p.points.empty(), c.drawn) << code;
            for (const auto& pt : p.points) {
                // Points may fall outside the frame for typed ranges, but their pixels stay within
                // a million.
                EXPECT_LE(std::abs(pt[0]), 1000000);
                EXPECT_LE(std::abs(pt[1]), 1000000);
            }
            for (const Entry& e : p.curve) {
                if (e.isBreak()) continue;
                // Drawn curve entries always stay in the frame's columns, from kL up to but not
                // including kL + kW, and between the top and bottom edges.
                EXPECT_TRUE(e.x >= kL && e.x < kL + kW) << e.x;
                EXPECT_TRUE(e.y >= kB - kH && e.y <= kB) << e.y;
            }
            EXPECT_EQ(p.xTicks.empty(), !c.drawn);
        }
    }
}
