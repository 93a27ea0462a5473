// The curve-fit plot's drawing on the dialog and on a printer page.
#include "plotting/ui/plotdraw.h"

#include "base/settings.h"
#include "plotting/plotstate.h"

#include <cmath>
#include <cstring>

namespace {

// The plot rectangle's edges.
struct Edges {
    int left, right, top, bottom;
};
Edges plotEdges() {
    return {g_plotRect[0], g_plotRect[0] + g_plotRect[2], g_plotRect[1] - g_plotRect[3], g_plotRect[1]};
}

// A pixel of the curve table as a whole pixel (the table's values are pixels already).
int curvePixel(float v) {
    if (!(v >= -1e6f)) return -1000000;
    if (v > 1e6f) return 1000000;
    return static_cast<int>(v);
}

// The drawn parts of the tables, each handed to a drawer: the callbacks get screen pixels.
struct Tick {
    int x, y;
    const char* label;
};

template <class F> void forXTicks(F f) {
    for (int j = 2; j <= g_plotTicks[1] && j < kPlotTickCapacity; ++j)
        f(Tick{g_plotTicks[j], g_plotTicks[kPlotTickCapacity + j], g_plotTickLabels[0][j]});
}

template <class F> void forYTicks(F f) {
    for (int j = 2; j <= g_plotTicks[kPlotYTickLast] && j < kPlotTickCapacity; ++j)
        f(Tick{g_plotTicks[2 * kPlotTickCapacity + j], g_plotTicks[3 * kPlotTickCapacity + j],
               g_plotTickLabels[1][j]});
}

// Each segment of the curve that is drawn (neither end a break, the first end above 0), with
// the index j of its first entry (the segment ends at entry j + 1).
template <class F> void forCurveEntries(F f) {
    const float* c = g_plotCurve;
    const int last = curvePixel(c[1]);
    const int capacity = curvePixel(c[0]);
    for (int j = 2; j < last && j + 1 < capacity && j + 1 < kPlotCurveCapacity; ++j) {
        const float x0 = c[j], y0 = c[kPlotCurveCapacity + j];
        const float x1 = c[j + 1], y1 = c[kPlotCurveCapacity + j + 1];
        if (y0 > 0 && x0 != kPlotBreak && x1 != kPlotBreak)
            f(j, curvePixel(x0), curvePixel(y0), curvePixel(x1), curvePixel(y1));
    }
}

// The same segments without their index.
template <class F> void forCurveSegments(F f) {
    forCurveEntries([&](int, int x0, int y0, int x1, int y1) { f(x0, y0, x1, y1); });
}

// Each data point inside the plot rectangle (its edges included).
template <class F> void forPoints(F f) {
    const Edges e = plotEdges();
    for (int j = 2; j <= g_plotDataPoints[1] && j < kPlotPointCapacity; ++j) {
        const int x = g_plotDataPoints[j], y = g_plotDataPoints[kPlotPointCapacity + j];
        if (y > 0 && x >= e.left && x <= e.right && y >= e.top && y <= e.bottom) f(x, y);
    }
}

// How many characters of the upward Y-axis text fit into `room` pixels with the selected font:
// the rest would run over the title.
int fittingLength(const plat::Dc& dc, const char* text, int room) {
    int n = static_cast<int>(std::strlen(text));
    while (n > 0 && dc.textExtent(text, n).cx > room)
        --n;
    return n;
}

void line(plat::Dc& dc, int x0, int y0, int x1, int y1) {
    dc.moveTo(x0, y0);
    dc.lineTo(x1, y1);
}

constexpr const char* kPlotFace = "Times New Roman";

} // namespace

void DrawPlot(plat::Dc& dc) {
    PlotLayout& l = g_plotLayout;
    if (g_plotDataPoints[1] > 0) {
        const Edges e = plotEdges();
        plat::Pen gridPen(plat::PsSolid, 1, plat::kBlack);
        plat::Pen thickPen(plat::PsSolid, 3, plat::kBlack);
        plat::Pen tickPen(plat::PsSolid, 1, plat::kBlack);
        plat::Font tickFont(kPlotFace, l.tickFontHeight);
        plat::Pen* oldPen = dc.select(&gridPen);
        if (g_plotGrid == 1) {
            forXTicks([&](const Tick& t) { line(dc, t.x, t.y, t.x, e.top); });
            forYTicks([&](const Tick& t) { line(dc, t.x, t.y, e.right, t.y); });
        }
        dc.select(&thickPen);
        plat::Font* oldFont = dc.select(&tickFont);
        if (g_plotFrame == 1) {
            line(dc, e.left, e.top, e.right, e.top);
            line(dc, e.left, e.bottom, e.right, e.bottom);
            line(dc, e.left, e.top, e.left, e.bottom);
            line(dc, e.right, e.top, e.right, e.bottom);
        }
        forCurveSegments([&](int x0, int y0, int x1, int y1) { line(dc, x0, y0, x1, y1); });
        if (g_plotHidePoints == 0) forPoints([&](int x, int y) { dc.ellipse(x - 5, y - 5, x + 5, y + 5); });
        dc.select(&tickPen);
        const int h = l.tickFontHeight;
        forXTicks([&](const Tick& t) {
            line(dc, t.x, t.y, t.x, t.y + 5);
            dc.textOut(plotstate::xTickLabelLeft(t.x, t.label, h), t.y + 5, t.label);
        });
        forYTicks([&](const Tick& t) {
            line(dc, t.x, t.y, t.x - 5, t.y);
            const int left = plotstate::yTickLabelLeft(t.x, t.label, h);
            dc.textOut(left, t.y - h / 2, t.label);
            if (left < l.yLabelLeft) l.yLabelLeft = left;
        });
        dc.select(oldPen);
        dc.select(oldFont);
    }

    plat::Font titleFont(kPlotFace, l.titleFontHeight);
    plat::Font axisFont(kPlotFace, l.axisFontHeight);
    plat::Font upwardFont(kPlotFace, l.axisFontHeight, plat::FwNormal, false, 900);
    plat::Font* oldFont = dc.select(&titleFont);
    dc.textOut(1 + 10 * plotstate::leadingBlanks(g_plotTitle), l.titleY, g_plotTitle);
    dc.select(&axisFont);
    dc.textOut(l.xTextX + 10 * plotstate::leadingBlanks(g_plotXText), l.xTextY, g_plotXText);
    dc.select(&upwardFont);
    const int start = l.yTextY - 10 * plotstate::leadingBlanks(g_plotYText);
    dc.textOut(plotstate::yTextLeft(), start, g_plotYText,
               fittingLength(dc, g_plotYText, start - plotstate::yTextTopLimit()));
    dc.select(oldFont);
}

namespace {

// A device coordinate: the real value truncated toward zero (clamped first).
int dev(double v) {
    if (!(v >= -1e7)) return -10000000;
    if (v > 1e7) return 10000000;
    return static_cast<int>(v);
}

// Device pixels [left, right) x [top, bottom) filled black: what `count` parallel one-pixel
// lines, each moved by one pixel, cover. One rectangle instead of the lines keeps a printer
// file small (a one-pixel line is sent pixel by pixel).
void bar(plat::Dc& dc, int left, int top, int right, int bottom) {
    dc.fillRect(plat::Rect{left, top, right, bottom}, plat::stockBrush(plat::StockBrush::Black));
}

} // namespace

void DrawPlotPage(plat::Dc& dc) {
    const PlotLayout& l = g_plotLayout;
    const double s = plotstate::printScale(dc.deviceCaps(plat::CapHorzRes));
    const double h = s / 2;                    // half a screen pixel
    const double t = l.titleY;                 // everything moves up by the title's top
    const int thin = static_cast<int>(s);      // device pixels of a 1-pixel line
    const int thick = static_cast<int>(3 * s); // and of a 3-pixel line
    const Edges e = plotEdges();
    if (g_plotDataPoints[1] > 0) {
        // Grid, ticks, labels and points lie 2 s + s/2 lower than frame and curve, as always printed.
        auto low = [&](int y) { return (y - t + 2) * s + h; };
        if (g_plotGrid == 1) {
            // Upwards from the tick to the frame's top edge; rightwards to its right edge.
            forXTicks([&](const Tick& p) {
                const int x = dev(p.x * s + h);
                bar(dc, x, dev(low(e.top)) + 1, x + thin, dev(low(p.y)) + 1);
            });
            forYTicks([&](const Tick& p) {
                const int y = dev(low(p.y));
                bar(dc, dev(p.x * s + h), y, dev(e.right * s + h), y + thin);
            });
        }
        if (g_plotFrame == 1) {
            const int top = dev(std::fabs(e.top - t) * s), bottom = dev(std::fabs(e.bottom - t) * s);
            const int left = dev(e.left * s), right = dev(e.right * s);
            bar(dc, left, top, right, top + thick);
            bar(dc, left, bottom, dev(e.right * s + 3 * s), bottom + thick);
            bar(dc, left, top, left + thick, bottom);
            bar(dc, right, top, right + thick, bottom);
        }
        // The curve: a line 3 s wide over the band that its screen pixels, moved 1.5 s right,
        // cover at this scale (3 s to the right and 3 s down), drawn as connected runs.
        {
            plat::Pen curvePen(plat::PsSolid, thick, plat::kBlack);
            plat::Pen* oldPen = dc.select(&curvePen);
            const double shiftX = 1.5 * s + 1.5 * s, shiftY = 1.5 * s;
            int runEnd = -1; // the curve entry the pen stands on, -1 when none
            forCurveEntries([&](int j, int x0, int y0, int x1, int y1) {
                if (j != runEnd) dc.moveTo(dev(x0 * s + shiftX), dev(std::fabs(y0 - t) * s + shiftY));
                dc.lineTo(dev(x1 * s + shiftX), dev(std::fabs(y1 - t) * s + shiftY));
                runEnd = j + 1;
            });
            dc.select(oldPen);
        }
        // Points: white circles in a black ring 3 s wide, from radius 2 s to 5 s.
        if (g_plotHidePoints == 0) {
            plat::Pen ringPen(plat::PsSolid, thick, plat::kBlack);
            plat::Pen* oldPen = dc.select(&ringPen);
            plat::Brush* oldBrush = dc.select(plat::stockBrush(plat::StockBrush::White));
            const double r = 2 * s + 1.5 * s; // the middle of the ring
            forPoints([&](int x, int y) {
                const double cx = x * s + h, cy = low(y);
                dc.ellipse(dev(cx - r), dev(cy - r), dev(cx + r), dev(cy + r));
            });
            dc.select(oldBrush);
            dc.select(oldPen);
        }
        plat::Font tickFont(kPlotFace, static_cast<int>(16 * s));
        plat::Font* oldFont = dc.select(&tickFont);
        const int fh = 16;
        forXTicks([&](const Tick& p) {
            const int x = dev(p.x * s + h);
            bar(dc, x, dev(low(p.y)), x + thin, dev(low(p.y + 5)));
            dc.textOut(dev(plotstate::xTickLabelLeft(p.x, p.label, fh) * s + h), dev(low(p.y + 5)), p.label);
        });
        forYTicks([&](const Tick& p) {
            // Leftwards from the tick: the tick's own column is the last one covered.
            const int y = dev(low(p.y));
            bar(dc, dev((p.x - 5) * s + h) + 1, y, dev(p.x * s + h) + 1, y + thin);
            dc.textOut(dev(plotstate::yTickLabelLeft(p.x, p.label, fh) * s + h), dev(low(p.y - fh / 2)),
                       p.label);
        });
        dc.select(oldFont);
    }

    {
        plat::Font font(kPlotFace, static_cast<int>(34 * s));
        plat::Font* old = dc.select(&font);
        dc.textOut(dev((1 + 10 * plotstate::leadingBlanks(g_plotTitle)) * s), 0, g_plotTitle);
        dc.select(old);
    }
    {
        plat::Font font(kPlotFace, static_cast<int>(20 * s));
        plat::Font* old = dc.select(&font);
        dc.textOut(dev((l.xTextX + 10 * plotstate::leadingBlanks(g_plotXText)) * s),
                   dev(std::fabs(l.xTextY - t) * s), g_plotXText);
        dc.select(old);
    }
    {
        plat::Font font(kPlotFace, static_cast<int>(20 * s), plat::FwNormal, false, 900);
        plat::Font* old = dc.select(&font);
        const int gap = l.yLabelLeft - l.yTextGap;
        const double x = gap > 0 ? gap * s : l.yTextMinX * s;
        const int start = l.yTextY - 10 * plotstate::leadingBlanks(g_plotYText) + 2;
        dc.textOut(dev(x), dev((start - t) * s), g_plotYText,
                   fittingLength(dc, g_plotYText, dev((start - plotstate::yTextTopLimit()) * s)));
        dc.select(old);
    }
}
