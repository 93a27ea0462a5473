#include "plotting/plotstate.h"

#include "base/fieldtext.h"
#include "base/language.h"
#include "base/numscan.h"
#include "base/settings.h"
#include "engine/formtext.h"

#include <cstdint>
#include <cstring>
#include <vector>

PlotLayout g_plotLayout;
float g_plotShownRanges[4];
int g_plotPaintMode;
char g_plotTitle[kPlotTextSize];
char g_plotXText[kPlotTextSize];
char g_plotYText[kPlotTextSize];

namespace plotstate {

namespace {

// The plot rectangle in dialog pixels: left, bottom, width, height, title margin.
constexpr int kRect[5] = {80, 380, 340, 200, 1};
constexpr int kTickFont = 16;
constexpr int kAxisFont = 20;
constexpr int kTitleFont = 34;
constexpr PlotArea kFullArea{0, 132, 497, 426};

const char* const kModelTexts[kFitEntries - 2] = {
    "Y=A+B*X", "Y=A*exp(B*X)", "Y=A*X^B", "Y=A+B*ln(X)", "Y=A/X+B", "Y=(A+B*X)/(1+C*X)", "Y=A+B*X+C*X^2",
};

} // namespace

const char* fitEntryText(int index, int language) {
    const bool norwegian = lang::norwegian(language);
    if (index == 0) return norwegian ? "Beste tilpasning" : "Best fit";
    if (index == 1) return norwegian ? "Ingen tilpasning" : "No fit";
    if (index >= 2 && index < kFitEntries) return kModelTexts[index - 2];
    return "";
}

int fitCodeOfEntry(int index) {
    if (index < 0 || index >= kFitEntries) return -1;
    return index < 2 ? index + 1 : index + 2;
}

int fitEntryOfCode(int code) {
    if (code == kFitBest || code == kFitNone) return code - 1;
    if (code >= 4 && code <= 10) return code - 2;
    return -1;
}

int loadedFitEntry(int code) {
    return code < 3 ? code - 1 : code - 2;
}

float axisValue(std::string_view text) {
    const std::string s(text);
    return fieldtext::toSingle(textToDouble(s.c_str()));
}

void axisCheck(const std::array<std::string, 4>& fields) {
    for (int i = 0; i < 4; ++i) {
        g_plotRanges[i] = axisValue(fields[i]);
        if (g_plotRanges[i] != g_plotShownRanges[i]) g_plotAxisState = kAxisChanged;
    }
}

void calculateAxisState() {
    g_plotAxisState = g_plotAxisState == kAxisChanged ? kAxisGiven : kAxisAuto;
}

std::array<bool, 2> orderAxes() {
    std::array<bool, 2> exchanged{};
    for (int pair = 0; pair < 2; ++pair) {
        float& lo = g_plotRanges[2 * pair];
        float& hi = g_plotRanges[2 * pair + 1];
        if (lo > hi) {
            std::swap(lo, hi);
            exchanged[pair] = true;
        }
    }
    return exchanged;
}

void autoWhenAllZero() {
    if (g_plotRanges[0] == 0 && g_plotRanges[1] == 0 && g_plotRanges[2] == 0 && g_plotRanges[3] == 0)
        g_plotAxisState = kAxisAuto;
}

std::string shownLimit(int index) {
    char text[kFitResultSize];
    formatG(text, sizeof text, g_plotRanges[index]);
    g_plotShownRanges[index] = axisValue(text);
    return text;
}

void setPaintLayout(bool full) {
    std::memcpy(g_plotRect, kRect, sizeof kRect);
    PlotLayout& l = g_plotLayout;
    l.tickFontHeight = kTickFont;
    l.axisFontHeight = kAxisFont;
    l.titleFontHeight = kTitleFont;
    l.titleY = static_cast<int>((kRect[1] - kRect[3]) - 1.3 * kTitleFont);
    l.xTextX = kRect[0];
    l.xTextY = kRect[1] + 24;
    l.yTextMinX = 1;
    l.yTextY = kRect[1];
    l.fullLeft = kFullArea.left;
    l.fullTop = kFullArea.top;
    l.fullRight = kFullArea.right;
    l.fullBottom = kFullArea.bottom;
    g_plotCurve[0] = static_cast<float>(kPlotCurveCapacity);
    g_plotDataPoints[0] = kPlotPointCapacity;
    g_plotTicks[0] = kPlotTickCapacity;
    if (full) {
        l.yLabelLeft = kRect[0];
        l.yTextGap = static_cast<int>(1.8 * kTickFont);
        g_plotCurve[1] = 0.0f;
        g_plotDataPoints[1] = 0;
        g_plotTicks[1] = 0;
        g_plotTicks[kPlotYTickLast] = 0;
    }
}

// ---------------------------------------------------------------------------------------------
// The fit of a full paint

struct PaintFit::Snapshot {
    // Inputs
    std::string data;
    int fitType = 0;
    bool given = false;
    float ranges[4] = {};
    int rect[4] = {};
    float curveHead[2] = {};
    int pointHead[2] = {};
    int tickHead[3] = {};
    // Results
    std::vector<float> curve = std::vector<float>(2 * kPlotCurveCapacity);
    int points[2 * kPlotPointCapacity] = {};
    int ticks[4 * kPlotTickCapacity] = {};
    char labels[2][kPlotTickCapacity][kPlotLabelSize] = {};
    float rangesAfter[4] = {};
    bool rangesWritten = false;
    FitTexts texts;

    // The inputs of a call now.
    void takeInputs(const char* text) {
        data = text;
        fitType = g_fitType;
        given = g_plotAxisState == kAxisGiven;
        // Limits from the data do not depend on the limits before.
        if (given) std::memcpy(ranges, g_plotRanges, sizeof ranges);
        std::memcpy(rect, g_plotRect, sizeof rect);
        curveHead[0] = g_plotCurve[0];
        curveHead[1] = g_plotCurve[1];
        pointHead[0] = g_plotDataPoints[0];
        pointHead[1] = g_plotDataPoints[1];
        tickHead[0] = g_plotTicks[0];
        tickHead[1] = g_plotTicks[1];
        tickHead[2] = g_plotTicks[kPlotYTickLast];
    }
    bool sameInputs(const Snapshot& o) const {
        return data == o.data && fitType == o.fitType && given == o.given &&
               std::memcmp(ranges, o.ranges, sizeof ranges) == 0 &&
               std::memcmp(rect, o.rect, sizeof rect) == 0 &&
               std::memcmp(curveHead, o.curveHead, sizeof curveHead) == 0 &&
               std::memcmp(pointHead, o.pointHead, sizeof pointHead) == 0 &&
               std::memcmp(tickHead, o.tickHead, sizeof tickHead) == 0;
    }
    void keepResults(const FitTexts& t) {
        std::memcpy(curve.data(), g_plotCurve, sizeof g_plotCurve);
        std::memcpy(points, g_plotDataPoints, sizeof points);
        std::memcpy(ticks, g_plotTicks, sizeof ticks);
        std::memcpy(labels, g_plotTickLabels, sizeof labels);
        std::memcpy(rangesAfter, g_plotRanges, sizeof rangesAfter);
        texts = t;
    }
    // A fit with limits from the data writes them when it reads points; otherwise (and with
    // the limits given) the limits stay as they were.
    void giveResults(FitTexts& t) const {
        std::memcpy(g_plotCurve, curve.data(), sizeof g_plotCurve);
        std::memcpy(g_plotDataPoints, points, sizeof points);
        std::memcpy(g_plotTicks, ticks, sizeof ticks);
        std::memcpy(g_plotTickLabels, labels, sizeof labels);
        if (rangesWritten) std::memcpy(g_plotRanges, rangesAfter, sizeof rangesAfter);
        t = texts;
    }
};

PaintFit::PaintFit() = default;
PaintFit::~PaintFit() = default;

bool PaintFit::run(const char* data, FitTexts& texts) {
    auto now = std::make_unique<Snapshot>();
    now->takeInputs(data ? data : "");
    if (last_ && last_->sameInputs(*now)) {
        last_->giveResults(texts);
        return false;
    }
    // fitcurve cleans the text in place: it works on a copy.
    std::vector<char> text(now->data.begin(), now->data.end());
    text.push_back('\0');
    // With limits from the data, fitcurve writes all four limits or none (it never reads
    // them): a marker left in them tells that it wrote none, and the limits before come back.
    const std::uint32_t marker = 0x7FC0A7C5u; // a NaN no computation makes
    float before[4];
    std::memcpy(before, g_plotRanges, sizeof before);
    if (!now->given)
        for (float& r : g_plotRanges)
            std::memcpy(&r, &marker, sizeof r);
    fitcurve(g_plotTickLabels, text.data(), texts.equation, texts.r2, texts.results, g_plotCurve,
             g_plotDataPoints, g_plotTicks, g_plotRect, g_plotRanges);
    now->rangesWritten = !now->given && std::memcmp(&g_plotRanges[0], &marker, sizeof marker) != 0;
    if (!now->given && !now->rangesWritten) std::memcpy(g_plotRanges, before, sizeof before);
    now->keepResults(texts);
    last_ = std::move(now);
    return true;
}

void PaintFit::forget() {
    last_.reset();
}

DataLimit dataLimit(std::size_t dataLength) {
    if (g_plotDataPoints[1] > kFitMaxPoints - 1) return DataLimit::TooManyPoints;
    if (dataLength > kPlotDataLimit - 2) return DataLimit::TooManyCharacters;
    return DataLimit::None;
}

std::string dataLimitText(DataLimit limit, int language) {
    const bool norwegian = lang::norwegian(language);
    switch (limit) {
    case DataLimit::TooManyPoints:
        return norwegian ? "FOR MANGE TALLPAR\n\nMax 200 X,Y-punkter!"
                         : "TO MANY NUMBERS\n\nMax 200 X,Y-points";
    case DataLimit::TooManyCharacters:
        return norwegian ? "FOR MANGE TEGN I EDITERINGSFELTET DATA: (X Y)"
                         : "TO MANY CHARACTERS IN DATA: (X Y) EDIT FIELD";
    case DataLimit::None:
        break;
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// Drawing positions

int leadingBlanks(const char* text) {
    int n = 0;
    while (text && text[n] == ' ')
        ++n;
    return n;
}

int xTickLabelLeft(int x, const char* label, int tickFontHeight) {
    const int len = static_cast<int>(std::strlen(label));
    int d = 0;
    if (std::strchr(label, '.')) d = tickFontHeight / 6;
    if (std::strchr(label, '-')) d += tickFontHeight / 6;
    return x - len * tickFontHeight / 4 + d;
}

int yTickLabelLeft(int x, const char* label, int tickFontHeight) {
    const int len = static_cast<int>(std::strlen(label));
    int d = 0;
    if (std::strchr(label, '.')) d = tickFontHeight / 4;
    if (std::strchr(label, '-')) d += tickFontHeight / 6;
    return x - len * tickFontHeight / 2 - 5 + d;
}

int yTextLeft() {
    const int x = g_plotLayout.yLabelLeft - g_plotLayout.yTextGap;
    return x > 0 ? x : g_plotLayout.yTextMinX;
}

int yTextTopLimit() {
    const PlotLayout& l = g_plotLayout;
    for (const char* c = g_plotTitle; *c != '\0'; ++c)
        if (*c != ' ') return l.titleY + l.titleFontHeight;
    return kFullArea.top;
}

PlotArea fullArea() {
    return kFullArea;
}

PlotArea titleArea() {
    const PlotLayout& l = g_plotLayout;
    return {0, l.titleY, kFullArea.right, l.titleY + l.titleFontHeight};
}

PlotArea xTextArea() {
    const PlotLayout& l = g_plotLayout;
    return {l.xTextX, l.xTextY, kFullArea.right, l.xTextY + l.axisFontHeight};
}

PlotArea yTextArea() {
    const int x = yTextLeft();
    return {x, kFullArea.top, x + g_plotLayout.axisFontHeight, g_plotLayout.yTextY};
}

int printScale(int horzRes) {
    const int s = horzRes / 500;
    return s > 0 ? s : 1;
}

std::string printPointsText(int points) {
    return points > 0 ? std::to_string(points) : std::string("Automatisk");
}

std::string printPointsLeft(std::string_view typed, int& points) {
    // The field is read with at most 47 characters.
    const std::string text(typed.substr(0, 47));
    const int value = textToInt(text.c_str());
    if (value > 0) points = value;
    return printPointsText(value);
}

} // namespace plotstate
