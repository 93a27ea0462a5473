#include "plotting/plotgeometry.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "base/fieldtext.h"
#include "base/numscan.h"
#include "base/settings.h"
#include "engine/formtext.h"

float g_plotCurve[2 * kPlotCurveCapacity];
int g_plotDataPoints[2 * kPlotPointCapacity];
int g_plotTicks[4 * kPlotTickCapacity];
char g_plotTickLabels[2][kPlotTickCapacity][kPlotLabelSize];
int g_plotRect[5];
float g_plotRanges[4];
int g_plotAxisState;

namespace {

constexpr int kTokenLimit = 36;     // a token growing to this length ends the reading
constexpr double kPixelLimit = 1e6; // pixels are kept within this distance of the origin

// A computed position as a whole pixel, truncated toward zero. NaN, infinities and far-away
// values are clamped before the conversion.
int toPixel(double v) {
    if (!(v >= -kPixelLimit)) return static_cast<int>(-kPixelLimit);
    if (v > kPixelLimit) return static_cast<int>(kPixelLimit);
    return static_cast<int>(v);
}

struct Frame {
    double left, bottom, width, height;
    float xmin, xmax, ymin, ymax, dx, dy;
};

bool isNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-';
}

// Reads X Y pairs out of the cleaned text. Returns false when a token is not a number.
bool readPoints(const char* data, int length, float* X, float* Y, int& n) {
    char token[kTokenLimit + 1];
    char scanned[kTokenLimit + 1];
    int tokenLength = 0;
    bool haveX = false;
    float pendingX = 0.0f;
    n = 0;
    for (int i = 0; i <= length && n < kFitMaxPoints; ++i) {
        const char c = i < length ? data[i] : ' ';
        if (c != ' ') {
            token[tokenLength++] = c;
            if (tokenLength == kTokenLimit) return true; // dropped with the rest of the text
            continue;
        }
        if (tokenLength == 0) continue;
        token[tokenLength] = '\0';
        tokenLength = 0;
        char next = 0;
        unsigned char typeClass = 0;
        int position = 0;
        double value = 0.0;
        if (numscan(token, scanned, 0, 1, next, typeClass, position, value) != 0) return false;
        const float v = fieldtext::toSingle(value);
        if (!haveX) {
            pendingX = v;
            haveX = true;
        } else {
            X[n] = pendingX;
            Y[n] = v;
            ++n;
            haveX = false;
        }
    }
    return true;
}

// An empty range of one axis beside a range of the other (flat data, points in one column):
// 10 % of its value on either side, or 1 around 0, so that the points lie in the middle.
// (Taking the other axis's range instead would put them anywhere, often outside the frame.)
void centreOnValue(float& lo, float& hi) {
    const float v = lo;
    const float d = v != 0.0f ? std::fabs(v) / 10.0f : 1.0f;
    lo = v - d;
    hi = v + d;
}

// Axis ranges: from the settings' ranges or the data, empty ranges widened, then margins.
void axisRanges(const float* X, const float* Y, int n, float* ranges, Frame& f) {
    const bool automatic = g_plotAxisState != 1;
    float xmin, xmax, ymin, ymax;
    if (automatic) {
        xmin = xmax = X[0];
        ymin = ymax = Y[0];
        for (int i = 1; i < n; ++i) {
            if (X[i] < xmin) xmin = X[i];
            if (X[i] > xmax) xmax = X[i];
            if (Y[i] < ymin) ymin = Y[i];
            if (Y[i] > ymax) ymax = Y[i];
        }
    } else {
        xmin = ranges[0];
        xmax = ranges[1];
        ymin = ranges[2];
        ymax = ranges[3];
    }
    const bool xEmpty = xmin == xmax;
    const bool yEmpty = ymin == ymax;
    if (xEmpty && yEmpty) {
        xmin -= 1.0f;
        xmax += 1.0f;
        ymin -= 1.0f;
        ymax += 1.0f;
    } else if (xEmpty) {
        centreOnValue(xmin, xmax);
    }
    if (xmin == xmax) {
        xmin -= 1.0f;
        xmax += 1.0f;
    }
    if (!xEmpty && yEmpty) centreOnValue(ymin, ymax);
    if (ymin == ymax) {
        ymin -= 1.0f;
        ymax += 1.0f;
    }
    // The margin of the upper end is taken from the already widened range, as always.
    const float share = automatic ? 8.0f : 10000.0f;
    xmin -= std::fabs(xmax - xmin) / share;
    xmax += std::fabs(xmax - xmin) / share;
    ymin -= std::fabs(ymax - ymin) / share;
    ymax += std::fabs(ymax - ymin) / share;
    if (automatic) {
        ranges[0] = xmin;
        ranges[1] = xmax;
        ranges[2] = ymin;
        ranges[3] = ymax;
    }
    f.xmin = xmin;
    f.xmax = xmax;
    f.ymin = ymin;
    f.ymax = ymax;
    f.dx = xmax - xmin;
    f.dy = ymax - ymin;
}

// Ticks of one axis: a step of 1, 2, 2.5 or 5 times a power of ten giving some five to ten
// ticks from lo to hi; pixels along the axis and labels.
void axisTicks(float lo, float hi, float s, bool yAxis, const Frame& f, int* ticks,
               char labels[kPlotTickCapacity][kPlotLabelSize]) {
    const int capacity = ticks[0] < kPlotTickCapacity ? ticks[0] : kPlotTickCapacity;
    int* xs = ticks + (yAxis ? 2 * kPlotTickCapacity : 0);
    int* ys = xs + kPlotTickCapacity;
    int& last = yAxis ? ticks[kPlotYTickLast] : ticks[1];

    const double logS = std::log10(static_cast<double>(s));
    const double k = std::trunc(logS - 0.5);
    const double o = s <= 2.0 * std::pow(10.0, k) ? 1.00001 : 0.0;
    const double unit = std::pow(10.0, std::trunc(logS - o));
    const double q = s / unit;
    const double factor = q <= 2.0 ? 0.2 : q <= 2.5 ? 0.25 : q <= 5.0 ? 0.5 : 1.0;
    const double step = factor * unit;

    float t = lo >= 0.0f ? fieldtext::toSingle(lo + step - std::fmod(static_cast<double>(lo), unit))
                         : fieldtext::toSingle(lo + std::fabs(std::fmod(static_cast<double>(lo), step)));
    if (static_cast<double>(t) - unit == lo) t = lo;

    const double top = hi + 0.001 * s;
    int index = 2;
    for (int visited = 0; visited < kPlotTickCapacity && t <= top; ++visited) {
        if (t >= lo && index < capacity) {
            const double along = (static_cast<double>(t) - lo) / s;
            if (yAxis) {
                xs[index] = toPixel(f.left);
                ys[index] = toPixel(f.bottom - along * f.height);
            } else {
                xs[index] = toPixel(f.left + along * f.width);
                ys[index] = toPixel(f.bottom);
            }
            char* label = labels[index];
            if (std::fabs(static_cast<double>(t)) < step / 100.0)
                formatG(label, kPlotLabelSize, 0.0);
            else
                formatG(label, kPlotLabelSize, t);
            last = index;
            ++index;
        }
        t = fieldtext::toSingle(static_cast<double>(t) + step);
    }
}

class CurveTable {
  public:
    CurveTable(float* curve, float left) : curve_(curve), left_(left) {}

    void add(float x, float y) {
        if (next_ >= kPlotCurveCapacity) return;
        curve_[next_] = x;
        curve_[kPlotCurveCapacity + next_] = y;
        // Column L holds the first sample only until the second one replaces it; breaks always
        // stay, so that a pole still cuts the curve.
        if (x > left_ || (x == kPlotBreak && y == kPlotBreak)) {
            curve_[1] = static_cast<float>(next_);
            last_ = next_;
            ++next_;
        }
    }
    void addBreak() { add(kPlotBreak, kPlotBreak); }
    bool endsWithBreak() const { return last_ >= 2 && curve_[last_] == kPlotBreak; }
    int last() const { return last_; }

  private:
    float* curve_;
    float left_;
    int next_ = 2;
    int last_ = 0;
};

// The fitted curve, one sample per pixel column, with breaks at poles and where the curve
// runs along an edge of the frame.
void fittedCurve(const FitResult& fit, const Frame& f, float* curve) {
    CurveTable table(curve, static_cast<float>(f.left));
    const double A = fit.A, B = fit.B, C = fit.C;
    const double h = f.dx / f.width;
    const double below = static_cast<double>(f.ymin) - 1.0;
    const double above = static_cast<double>(f.ymax) + 1.0;
    const float bottom = static_cast<float>(f.bottom);
    const float top = static_cast<float>(f.bottom - f.height);
    const int samples = static_cast<int>(f.width < kPlotCurveCapacity ? f.width : kPlotCurveCapacity);
    auto xAt = [&](int i) { return f.xmin + (i + 1) * h; }; // sample i; i = -1 is X min

    double previousY = std::numeric_limits<double>::quiet_NaN();
    double previousDen = 1.0 + C * f.xmin;
    int pending = 0; // code 9: 2 after running off at the top, 1 at the bottom
    int trend = 0;   // code 9: rises minus falls so far
    for (int i = 0; i < samples; ++i) {
        const double x = xAt(i);
        double y = 0.0;
        bool gap = false;
        switch (fit.code) {
        case 4:
            y = A + B * x;
            break;
        case 5:
            y = A * std::exp(B * x);
            break;
        case 6:
            if (x <= 0.0)
                gap = true;
            else
                y = A * std::pow(x, B);
            break;
        case 7:
            y = x <= 0.0 ? (B > 0 ? below : above) : A + B * std::log(x);
            break;
        case 8:
            if (x < 0.0 && xAt(i + 1) >= 0.0) {
                y = B >= 0 ? below : above;
            } else if (xAt(i - 1) < 0.0 && x >= 0.0) {
                table.addBreak();
                table.addBreak();
                y = B >= 0 ? above : below;
            } else {
                y = A + B / x;
            }
            break;
        case 9: {
            const double den = 1.0 + C * x;
            if (pending != 0) {
                table.addBreak();
                table.addBreak();
                y = pending == 2 ? below : above;
                pending = 0;
            } else if (den == 0.0) {
                y = previousY;
            } else {
                y = (A + B * x) / den;
                if ((previousDen <= 0.0 && den > 0.0) || (previousDen >= 0.0 && den < 0.0)) {
                    y = trend >= 0 ? above : below;
                    pending = trend >= 0 ? 2 : 1;
                }
                trend += y > previousY ? 1 : -1;
            }
            previousDen = den;
            break;
        }
        default:
            y = A + B * x + C * x * x;
            break;
        }
        previousY = y;

        const float column = static_cast<float>(f.left + i);
        if (gap || !std::isfinite(y)) {
            if (!table.endsWithBreak()) table.addBreak();
            continue;
        }
        const double v = (y - f.ymin) * f.height / f.dy;
        const float py = v <= 0.0 ? bottom : v >= f.height ? top : fieldtext::toSingle(f.bottom - v);
        table.add(column, py);
    }

    // A run along the bottom or top edge is not drawn: the curve goes to the edge where it
    // leaves the plot and comes back from the run's last entry.
    const int last = table.last();
    for (int k = 2; k < last; ++k) {
        const float y = curve[kPlotCurveCapacity + k];
        if ((y != bottom && y != top) || curve[kPlotCurveCapacity + k + 1] != y) continue;
        const float before = k > 2 ? curve[kPlotCurveCapacity + k - 1] : kPlotBreak;
        const bool arrives = before != kPlotBreak && before != y;
        if (!arrives) {
            curve[k] = kPlotBreak;
            curve[kPlotCurveCapacity + k] = kPlotBreak;
        }
    }
}

} // namespace

void fitcurve(char labels[2][kPlotTickCapacity][kPlotLabelSize], char* data, char* equation, char* r2Text,
              char results[kPlotResultTexts][kFitResultSize], float* curve, int* points, int* ticks,
              const int* rect, float* ranges) {
    // Clean the text: a "+" stays only as an exponent's sign, as the program prints numbers.
    int length = 0;
    while (length < kPlotDataLimit && data[length] != '\0')
        ++length;
    for (int i = 0; i < length; ++i) {
        const char c = data[i];
        const bool exponentSign = c == '+' && i > 0 && (data[i - 1] == 'e' || data[i - 1] == 'E');
        if (!isNumberChar(c) && !exponentSign) data[i] = ' ';
    }

    float X[kFitMaxPoints];
    float Y[kFitMaxPoints];
    int n = 0;
    if (!readPoints(data, length, X, Y, n) || n == 0) {
        // No plot: no old results may stay beside it.
        fittexts(FitResult{}, equation, r2Text, results[kPlotSseText]);
        return;
    }
    const FitResult fit = choosefit(X, Y, n, g_fitType);

    Frame f{};
    f.left = rect[0];
    f.bottom = rect[1];
    f.width = rect[2];
    f.height = rect[3];
    axisRanges(X, Y, n, ranges, f);

    const bool drawable = std::isfinite(f.dx) && std::isfinite(f.dy) && f.dx > 0.0f && f.dy > 0.0f &&
                          f.width > 0.0 && f.height > 0.0;
    if (drawable) {
        const int capacity = points[0] < kPlotPointCapacity ? points[0] : kPlotPointCapacity;
        for (int i = 0; i < n && i + 2 < capacity; ++i) {
            points[2 + i] = toPixel(f.left + (static_cast<double>(X[i]) - f.xmin) * f.width / f.dx);
            points[kPlotPointCapacity + 2 + i] =
                toPixel(f.bottom - (static_cast<double>(Y[i]) - f.ymin) * f.height / f.dy);
            points[1] = i + 2;
        }
        axisTicks(f.xmin, f.xmax, f.dx, false, f, ticks, labels[0]);
        axisTicks(f.ymin, f.ymax, f.dy, true, f, ticks, labels[1]);
        if (fit.code >= 4 && fit.code <= 10) fittedCurve(fit, f, curve);
    }

    fittexts(fit, equation, r2Text, results[kPlotSseText]);
}
