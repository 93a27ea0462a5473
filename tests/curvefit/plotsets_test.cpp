// The curve-fit tool's data sets: the data line as stored and as shown, the option line, the
// record as the dialog writes it, and the shipped noplot.dat and enplot.dat read with the
// program's own list reader and fitted with the model each names.
#include "base/numscan.h"
#include "base/settings.h"
#include "engine/listfile.h"
#include "plotting/plotsets.h"
#include "plotting/plotstate.h"
#include "support/globals.h"
#include "support/shipped.h"
#include "support/workdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace plotsets;

TEST(PlotSets, DataLineAsStoredAndAsShown) {
    const struct {
        const char* what;
        std::string field;
        std::string stored;
    } cases[] = {
        {"line breaks", "1 2\r\n3 4\r\n",
         "1 2\x07"
         "3 4\x07"},
        {"a backslash anywhere", "\\1 2\r\n3\\ 4",
         " 1 2\x07"
         "3  4"},
        {"character 7 typed",
         "1\x07"
         "2",
         "1 2"},
        {"tabs stay, other controls go", "1\t2\x01\x1f\r\n3\x0b 4",
         "1\t2\x07"
         "3 4"},
        {"Windows-1252 letters stay", "X\xE6\xF8\xE5 1 2", "X\xE6\xF8\xE5 1 2"},
        {"a bare line feed", "1 2\n3 4",
         "1 2\x07"
         "3 4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dataLine(c.field), c.stored) << c.what;

    EXPECT_EQ(dataField("1 2\x07"
                        "3 4\x07"),
              "1 2\r\n3 4\r\n");
    EXPECT_EQ(dataField(""), "");
    // Near the edit's limit the last breaks become bare line feeds: the stored line's length
    // plus the breaks made so far must stay below 7677.
    const std::string longLine = std::string(7671, '1') + "\x07\x07\x07\x07";
    EXPECT_EQ(dataField(longLine), std::string(7671, '1') + "\r\n\r\n\n\n");
}

TEST(PlotSets, OptionLine) {
    EXPECT_EQ(optionLine(0, 1, 1), "01100");
    EXPECT_EQ(optionLine(1, 0, 0), "10000");
    EXPECT_EQ(optionLine(2, 1, -1), "01000") << "only 1 counts as on";
    const struct {
        const char* line;
        bool read;
        std::array<int, 3> options; // from 1, 1, 0
    } cases[] = {
        {"01100", true, {0, 1, 1}}, {"1x0yy", true, {1, 0, 0}}, {"000001", true, {0, 0, 0}},
        {"0110", false, {1, 1, 0}}, {"", false, {1, 1, 0}},
    };
    for (const auto& c : cases) {
        std::array<int, 3> o{1, 1, 0};
        EXPECT_EQ(readOptionLine(c.line, o[0], o[1], o[2]), c.read) << c.line;
        EXPECT_EQ(o, c.options) << c.line;
    }
}

TEST(PlotSets, RecordAsTheDialogWritesIt) {
    PlotTexts t;
    t.name = "\\Set";
    t.title = "\\Title";
    t.xText = "X";
    t.yText = "Y";
    t.limits[0] = "0";
    t.limits[1] = "10";
    t.limits[3] = "\\5";
    t.data = "1 2\r\n3 4";
    const std::vector<std::string> lines = recordLines(t, 1, 0, 1, 9);
    const std::vector<std::string> want = {" Set",
                                           "",
                                           " Title",
                                           "X",
                                           "Y",
                                           "0",
                                           "10",
                                           "",
                                           " 5",
                                           "10100",
                                           "",
                                           "9",
                                           "1 2\x07"
                                           "3 4",
                                           "",
                                           "",
                                           "",
                                           "",
                                           "",
                                           ""};
    EXPECT_EQ(lines, want);
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(kRecordFields));
}

// The shipped data sets: each language's file in the record layout, read with the program's
// list reader; the same figures, fit codes and limits in both; each set fits with its model.
TEST(PlotSets, ShippedDataSetsLoadAndFit) {
    testsupport::GlobalsScope globals;
    testsupport::TempWorkDir dir;
    std::vector<std::vector<std::string>> sets[2];
    const int languages[2] = {47, 44};
    for (int l = 0; l < 2; ++l) {
        const listfile::ListDescription desc = dataSetList(languages[l]);
        const std::string rel = desc.path.substr(desc.path.rfind('\\') + 1);
        const std::string bytes =
            testsupport::readFileBytes(testsupport::shippedPath("datfiles/atomdata/" + rel));
        ASSERT_FALSE(bytes.empty()) << rel;
        bool badLineEnd = false;
        const std::vector<std::string> lines = testsupport::splitCrLf(bytes, &badLineEnd);
        EXPECT_FALSE(badLineEnd) << rel;
        EXPECT_EQ(testsupport::firstNonWindows1252(bytes, "\x07"), std::string::npos) << rel;
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "\\") << rel;
        EXPECT_EQ(lines.back(), "\\") << rel;

        dir.write("dats/datfiles/atomdata/" + rel, bytes);
        const std::vector<std::string> names = listfile::readEntries(desc);
        EXPECT_GE(names.size(), 6u) << rel;
        EXPECT_LE(names.size(), 10u) << rel;
        EXPECT_EQ(lines.size(), names.size() * (kRecordFields + 1) + 1) << rel;
        for (const std::string& name : names) {
            std::vector<std::string> f;
            ASSERT_TRUE(listfile::findRecord(desc, name, f)) << name;
            EXPECT_LE(name.size(), 251u) << name;
            EXPECT_LE(f[kTitle - 1].size(), 251u) << name;
            int hide = -1, grid = -1, frame = -1;
            EXPECT_TRUE(readOptionLine(f[kOptions - 1], hide, grid, frame)) << name;
            sets[l].push_back(f);

            // The data as the dialog shows and fits it.
            g_fitType = textToInt(f[kFitCode - 1].c_str());
            g_plotAxisState = plotstate::kAxisAuto;
            plotstate::setPaintLayout(true);
            plotstate::PaintFit fit;
            plotstate::FitTexts texts;
            fit.run(dataField(f[kData - 1]).c_str(), texts);
            EXPECT_GT(g_plotDataPoints[1], 6) << name << ": at least five points";
            EXPECT_NE(std::string(texts.equation), "") << name << " fits with code " << g_fitType;
            EXPECT_GT(std::stod(texts.r2), 0.9) << name;
            EXPECT_GT(g_plotCurve[1], 2.0f) << name << " has a curve";
            // The curve runs through the points: at each point's column it passes within the
            // scatter of the measurements (duplicates of Puromycin lie 17 pixels apart), as a
            // least-squares fit does; the fits of before missed mercury's points by 30 pixels.
            int worst = 0;
            for (int j = 2; j <= g_plotDataPoints[1] && j < kPlotPointCapacity; ++j) {
                const int x = g_plotDataPoints[j], y = g_plotDataPoints[kPlotPointCapacity + j];
                for (int k = 2; k <= static_cast<int>(g_plotCurve[1]); ++k)
                    if (g_plotCurve[k] == static_cast<float>(x) && g_plotCurve[kPlotCurveCapacity + k] != kPlotBreak)
                        worst = std::max(worst, std::abs(static_cast<int>(g_plotCurve[kPlotCurveCapacity + k]) - y));
            }
            EXPECT_LE(worst, 20) << name << ": pixels between a point and the curve";
        }
    }
    ASSERT_EQ(sets[0].size(), sets[1].size());
    for (std::size_t i = 0; i < sets[0].size(); ++i) {
        for (int field : {kXMin, kXMax, kYMin, kYMax, kOptions, kFitCode, kData})
            EXPECT_EQ(sets[0][i][field - 1], sets[1][i][field - 1]) << "set " << i << ", field " << field;
        EXPECT_NE(sets[0][i][kName - 1], sets[1][i][kName - 1]) << "names in each language";
    }
}

} // namespace
