// The curve-fit plot's drawing on the dialog and on a printer page.
#include "plotting/ui/plotdraw.h"

#include "base/settings.h"
#include "plotting/plotstate.h"

#include <cmath>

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

// Each segment of the curve that is drawn: neither end a break, the first end above 0.
template <class F> void forCurveSegments(F f) {
    const float* c = g_plotCurve;
    const int last = curvePixel(c[1]);
    const int capacity = curvePixel(c[0]);
    for (int j = 2; j < last && j + 1 < capacity && j + 1 < kPlotCurveCapacity; ++j) {
        const float x0 = c[j], y0 = c[kPlotCurveCapacity + j];
        const float x1 = c[j + 1], y1 = c[kPlotCurveCapacity + j + 1];
        if (y0 > 0 && x0 != kPlotBreak && x1 != kPlotBreak)
            f(curvePixel(x0), curvePixel(y0), curvePixel(x1), curvePixel(y1));
    }
}

// Each data point inside the plot rectangle (its edges included).
template <class F> void forPoints(F f) {
    const Edges e = plotEdges();
    for (int j = 2; j <= g_plotDataPoints[1] && j < kPlotPointCapacity; ++j) {
        const int x = g_plotDataPoints[j], y = g_plotDataPoints[kPlotPointCapacity + j];
        if (y > 0 && x >= e.left && x <= e.right && y >= e.top && y <= e.bottom) f(x, y);
    }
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
    dc.textOut(plotstate::yTextLeft(), l.yTextY - 10 * plotstate::leadingBlanks(g_plotYText), g_plotYText);
    dc.select(oldFont);
}

namespace {

// A device coordinate: the real value truncated toward zero (clamped first).
int dev(double v) {
    if (!(v >= -1e7)) return -10000000;
    if (v > 1e7) return 10000000;
    return static_cast<int>(v);
}

void deviceLine(plat::Dc& dc, double x0, double y0, double x1, double y1) {
    dc.moveTo(dev(x0), dev(y0));
    dc.lineTo(dev(x1), dev(y1));
}

} // namespace

void DrawPlotPage(plat::Dc& dc) {
    const PlotLayout& l = g_plotLayout;
    const double s = plotstate::printScale(dc.deviceCaps(plat::CapHorzRes));
    const double h = s / 2;                    // half a screen pixel
    const double t = l.titleY;                 // everything moves up by the title's top
    const int thin = static_cast<int>(s);      // device lines of a 1-pixel line
    const int thick = static_cast<int>(3 * s); // and of a 3-pixel line
    const Edges e = plotEdges();
    if (g_plotDataPoints[1] > 0) {
        // Grid, ticks, labels and points lie 2 s + s/2 lower than frame and curve, as always printed.
        auto low = [&](int y) { return (y - t + 2) * s + h; };
        if (g_plotGrid == 1) {
            forXTicks([&](const Tick& p) {
                for (int k = 0; k < thin; ++k)
                    deviceLine(dc, p.x * s + h + k, low(p.y), p.x * s + h + k, low(e.top));
            });
            forYTicks([&](const Tick& p) {
                for (int k = 0; k < thin; ++k)
                    deviceLine(dc, p.x * s + h, low(p.y) + k, e.right * s + h, low(p.y) + k);
            });
        }
        if (g_plotFrame == 1) {
            const double top = std::fabs(e.top - t) * s, bottom = std::fabs(e.bottom - t) * s;
            for (int k = 0; k < thick; ++k) {
                deviceLine(dc, e.left * s, top + k, e.right * s, top + k);
                deviceLine(dc, e.left * s, bottom + k, e.right * s + 3 * s, bottom + k);
                deviceLine(dc, e.left * s + k, top, e.left * s + k, bottom);
                deviceLine(dc, e.right * s + k, top, e.right * s + k, bottom);
            }
        }
        // The curve in three passes: across, down, and both.
        forCurveSegments([&](int x0, int y0, int x1, int y1) {
            const double ax = x0 * s + 1.5 * s, ay = std::fabs(y0 - t) * s;
            const double bx = x1 * s + 1.5 * s, by = std::fabs(y1 - t) * s;
            for (int k = 0; k < thick; ++k)
                deviceLine(dc, ax + k, ay, bx + k, by);
            for (int k = 0; k < thick; ++k)
                deviceLine(dc, ax, ay + k, bx, by + k);
            for (int k = 0; k < thick; ++k)
                deviceLine(dc, ax + k, ay + k, bx + k, by + k);
        });
        // Points: rings 3 s wide, each smaller ellipse filling the inside of the larger one white.
        if (g_plotHidePoints == 0) {
            for (int k = thick; k >= 1; --k)
                forPoints([&](int x, int y) {
                    dc.ellipse(dev((x - 2) * s + h - k), dev(low(y - 2) - k), dev((x + 2) * s + h + k),
                               dev(low(y + 2) + k));
                });
        }
        plat::Font tickFont(kPlotFace, static_cast<int>(16 * s));
        plat::Font* oldFont = dc.select(&tickFont);
        const int fh = 16;
        forXTicks([&](const Tick& p) {
            for (int k = 0; k < thin; ++k)
                deviceLine(dc, p.x * s + h + k, low(p.y), p.x * s + h + k, low(p.y + 5));
            dc.textOut(dev(plotstate::xTickLabelLeft(p.x, p.label, fh) * s + h), dev(low(p.y + 5)), p.label);
        });
        forYTicks([&](const Tick& p) {
            for (int k = 0; k < thin; ++k)
                deviceLine(dc, p.x * s + h, low(p.y) + k, (p.x - 5) * s + h, low(p.y) + k);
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
        dc.textOut(dev(x), dev((l.yTextY - 10 * plotstate::leadingBlanks(g_plotYText) - t + 2) * s),
                   g_plotYText);
        dc.select(old);
    }
}
