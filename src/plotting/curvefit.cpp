#include "plotting/curvefit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "base/fieldtext.h"
#include "engine/formtext.h"

using fieldtext::toSingle;

namespace {

constexpr double kMaxExponent = 705.0; // e^705 is near the top of the double range
constexpr double kMaxResidual = 1e153; // a larger residual's square could overflow the sum
constexpr int kGridSteps = 50;         // the refinement grid runs over 0..50 steps of start/50
constexpr int kPasses = 200;

bool allEqual(const float* v, int n) {
    for (int i = 1; i < n; ++i)
        if (v[i] != v[0]) return false;
    return true;
}

bool finiteResult(float A, float B, float C, float sse, float r2) {
    return std::isfinite(A) && std::isfinite(B) && std::isfinite(C) && std::isfinite(sse) &&
           std::isfinite(r2);
}

// The factor of A in codes 5 and 6 at x: e^(B*x), or x^B; false where it cannot be evaluated.
bool expFactor(double x, double B, double& g) {
    const double bx = B * x;
    if (std::fabs(bx) >= kMaxExponent) return false;
    g = std::exp(bx);
    return true;
}

bool powFactor(double x, double B, double& g) {
    // X^B leaves the double range when |t|^|B| underflows, t being X or 1/X below 1. A float X
    // other than 0 keeps |t| at 2^-149 or above, so that cannot happen while |B| is at most 7.
    if (x == 0.0 || std::fabs(B) > 7.0) {
        const double t = std::fabs(x) > 1.0 ? 1.0 / x : x;
        if (std::pow(t, std::fabs(B)) == 0.0) return false;
    }
    g = std::pow(x, B);
    return true;
}

// Model value at x, or false when the model cannot be evaluated there.
template <int Code> bool modelValue(double x, double A, double B, double C, double& f) {
    double g = 0.0;
    if constexpr (Code == 4) {
        f = A + B * x;
    } else if constexpr (Code == 5) {
        if (!expFactor(x, B, g)) return false;
        f = A * g;
    } else if constexpr (Code == 6) {
        if (!powFactor(x, B, g)) return false;
        f = A * g;
    } else if constexpr (Code == 7) {
        if (x == 0.0) return false;
        f = A + B * std::log(x);
    } else if constexpr (Code == 8) {
        if (x == 0.0) return false;
        f = A + B / x;
    } else if constexpr (Code == 9) {
        const double den = 1.0 + C * x;
        if (den == 0.0) return false;
        f = (A + B * x) / den;
    } else {
        f = A + B * x + C * x * x;
    }
    return true;
}

template <int Code> float sseOf(int n, const float* X, const float* Y, double A, double B, double C) {
    double sum = 0.0;
    bool failed = false;
    for (int i = 0; i < n; ++i) {
        double f = 0.0;
        if (!modelValue<Code>(X[i], A, B, C, f)) {
            failed = true;
            continue;
        }
        const double r = Y[i] - f;
        // NaN fails too: ln or a power of a negative X.
        if (!(std::fabs(r) < kMaxResidual)) {
            failed = true;
            continue;
        }
        sum += r * r;
    }
    return failed ? -1.0f : toSingle(sum);
}

// R² from the SSE, as the refinement leaves it.
float r2FromSse(int n, const float* Y, float sse) {
    if (sse == 0.0f) return 1.0f;
    double sy = 0.0, syy = 0.0;
    for (int i = 0; i < n; ++i) {
        sy += Y[i];
        syy += static_cast<double>(Y[i]) * Y[i];
    }
    return toSingle(1.0 - n * static_cast<double>(sse) / (n * syy - sy * sy));
}

// Straight line through the transformed points of codes 4 to 8. The sums are accumulated in
// double precision: in single precision they cancel on offset data (years, kelvin, wave
// numbers) and give a wrong slope.
int fitline(const float* X, const float* Y, int n, int code, float& A, float& B, float& C, float& sse,
            float& r2) {
    double su = 0.0, suu = 0.0, sv = 0.0, svv = 0.0, suv = 0.0;
    bool outside = false;
    for (int i = 0; i < n; ++i) {
        const double x = X[i];
        const double y = Y[i];
        double u = x;
        double v = y;
        switch (code) {
        case 5:
            if (!(y > 0.0))
                outside = true;
            else
                v = std::log(y);
            break;
        case 6:
            if (!(x > 0.0 && y > 0.0)) {
                outside = true;
            } else {
                u = std::log(x);
                v = std::log(y);
            }
            break;
        case 7:
            if (!(x > 0.0))
                outside = true;
            else
                u = std::log(x);
            break;
        case 8:
            if (x == 0.0)
                outside = true;
            else
                u = 1.0 / x;
            break;
        default:
            break;
        }
        if (outside) continue;
        su += u;
        suu += u * u;
        sv += v;
        svv += v * v;
        suv += u * v;
    }
    if (outside) return 1;

    const double quu = suu - su * su / n;
    const double qvv = svv - sv * sv / n;
    const double quv = suv - su * sv / n;
    const double b = quu != 0.0 ? quv / quu : 0.0;
    double a = sv / n - b * su / n;
    // All Y equal: the test on the sums alone can miss it when rounding leaves a trace.
    if (qvv == 0.0 || allEqual(Y, n)) return 1;
    const double r = b * quv / qvv;
    if (code == 5 || code == 6) {
        if (a >= 100.0) return 1;
        a = std::exp(a);
    }
    A = toSingle(a);
    B = toSingle(b);
    C = 0.0f;
    r2 = toSingle(r);
    sse = fitsse(code, n, X, Y, A, B, C);
    if (code == 5 || code == 6) {
        fitrefine(n, code, X, Y, A, B, sse, r2);
        fitleastsquares(n, code, X, Y, A, B, C, sse, r2);
    }
    return sse == -1.0f ? 1 : 0;
}

// The SSE of codes 5 and 6 during the refinement. The search asks for the same B again and
// again (every row of the grid runs through the same 51 values; each pass tries A beside the
// current B), so the factors e^(B*X) or X^B are kept per B value; the sums come out exactly as
// fitsse's.
template <int Code> class RefineSse {
  public:
    RefineSse(int n, const float* X, const float* Y) : n_(n), X_(X), Y_(Y) {}

    // The SSE at (a1, b1) and at (a2, b2). Both sums run in one loop: each is still added up
    // point by point in order, but the two chains of additions overlap.
    void at(float a1, float b1, float a2, float b2, float& sse1, float& sse2) {
        if (n_ > kFitMaxPoints) {
            sse1 = sseOf<Code>(n_, X_, Y_, a1, b1, 0.0);
            sse2 = sseOf<Code>(n_, X_, Y_, a2, b2, 0.0);
            return;
        }
        const int slot1 = factorsOf(b1, -1);
        const Factors& f1 = slots_[slot1];
        const Factors& f2 = slots_[factorsOf(b2, slot1)];
        const double A1 = a1;
        const double A2 = a2;
        double sum1 = 0.0, sum2 = 0.0;
        bool failed1 = !f1.evaluable, failed2 = !f2.evaluable;
        for (int i = 0; i < n_; ++i) {
            const double r1 = Y_[i] - A1 * f1.g[i];
            const double r2 = Y_[i] - A2 * f2.g[i];
            if (std::fabs(r1) < kMaxResidual)
                sum1 += r1 * r1;
            else
                failed1 = true;
            if (std::fabs(r2) < kMaxResidual)
                sum2 += r2 * r2;
            else
                failed2 = true;
        }
        sse1 = failed1 ? -1.0f : toSingle(sum1);
        sse2 = failed2 ? -1.0f : toSingle(sum2);
    }

  private:
    static constexpr int kSlots = kGridSteps + 4; // the grid's B values and a pass's three
    struct Factors {
        bool evaluable;
        double g[kFitMaxPoints];
    };

    // The slot holding the factors of b; a slot that has to be reused is never `keep`.
    int factorsOf(float b, int keep) {
        for (int s = 0; s < used_; ++s)
            if (keys_[s] == b) return s;
        int s = used_ < kSlots ? used_++ : next_++ % kSlots;
        if (s == keep) s = next_++ % kSlots;
        keys_[s] = b;
        Factors& f = slots_[s];
        f.evaluable = true;
        for (int i = 0; i < n_; ++i) {
            const bool ok = Code == 5 ? expFactor(X_[i], b, f.g[i]) : powFactor(X_[i], b, f.g[i]);
            if (!ok) f.evaluable = false;
        }
        return s;
    }

    int n_;
    const float* X_;
    const float* Y_;
    int used_ = 0;
    int next_ = 0;
    float keys_[kSlots];
    Factors slots_[kSlots];
};

// The direct search of fitrefine for one model.
template <int Code>
void refine(int n, const float* X, const float* Y, float& A, float& B, float& sse, float& r2) {
    RefineSse<Code> sseAt(n, X, Y);
    const float startSse = sse;
    if (startSse == -1.0f) return;
    const float a0 = A;
    const float b0 = B;
    const float stepA = a0 / kGridSteps;
    const float stepB = b0 / kGridSteps;
    float best = startSse;
    int bestI = 0;
    int bestK = 0;
    bool aborted = false;

    // Grid from the start towards zero; a row ends once the SSE rises.
    for (int i = 0; i <= kGridSteps && !aborted; ++i) {
        const float a = a0 - static_cast<float>(i) * stepA;
        float previous = 0.0f;
        float ahead = 0.0f; // the SSE of the next column, worked out together with this one
        for (int k = 0; k <= kGridSteps; ++k) {
            float s = ahead;
            if (k % 2 == 0) {
                const float b = b0 - static_cast<float>(k) * stepB;
                const float next = b0 - static_cast<float>(k < kGridSteps ? k + 1 : k) * stepB;
                sseAt.at(a, b, a, next, s, ahead);
            }
            if (s == -1.0f) {
                aborted = true;
                break;
            }
            if (s < best) {
                best = s;
                bestI = i;
                bestK = k;
            } else if (k > 0 && s > previous) {
                break;
            }
            previous = s;
        }
    }

    float a = a0;
    float b = b0;
    if (aborted) {
        best = startSse;
    } else {
        a = a0 - static_cast<float>(bestI) * stepA;
        b = b0 - static_cast<float>(bestK) * stepB;
        float widthA = 8.0f * stepA;
        float widthB = 8.0f * stepB;
        const double e = 9.16711 / 200.0 + 0.00520684;
        bool stop = false;
        for (int r = 1; r <= kPasses && !stop && best != 0.0f; ++r) {
            const double divisor = 2.0 - std::pow(r / 200.0, e);
            for (int which = 0; which < 2 && !stop; ++which) {
                float& width = which == 0 ? widthA : widthB;
                float& coef = which == 0 ? a : b;
                width = toSingle(width / divisor);
                if (width == 0.0f) continue;
                const float up = coef + width;
                const float down = coef - width;
                float ssePlus, sseMinus;
                if (which == 0)
                    sseAt.at(up, b, down, b, ssePlus, sseMinus);
                else
                    sseAt.at(a, up, a, down, ssePlus, sseMinus);
                if (ssePlus < sseMinus && ssePlus < best && ssePlus != -1.0f) {
                    coef = up;
                    best = ssePlus;
                } else if (sseMinus < best && sseMinus != -1.0f) {
                    coef = down;
                    best = sseMinus;
                }
                if (ssePlus == -1.0f || sseMinus == -1.0f) stop = true;
            }
        }
    }

    if (best < startSse) {
        A = a;
        B = b;
        sse = best;
    } else {
        A = a0;
        B = b0;
    }
    r2 = r2FromSse(n, Y, sse);
}

// ---------------------------------------------------------------------------------------------
// Least squares on the untransformed points (codes 5, 6 and 9)
//
// The straight line through the logarithms (5, 6) and the linearised rational fit (9) minimise
// the squares of other quantities than Y - f, and the direct search stops wherever its grid
// and steps end; on measured data both can lie far from the least-squares optimum. A damped
// Gauss-Newton minimisation (Levenberg-Marquardt) of the SSE itself finishes the work. It is
// written here for two or three coefficients: the normal equations are 3 x 3 at most and are
// summed in one pass over the points, so nothing is allocated and any number of points works.

constexpr int kLsqIterations = 200;
constexpr double kLsqLambdaStart = 1e-3;
constexpr double kLsqLambdaLimit = 1e16;

// A model in the coefficients the minimisation moves. Codes 5 and 6 take the multiplier at the
// centre of the points, a = A*e^(B*centre), with u = X - centre (5) or ln X - centre (6): then
// the two columns of the Jacobian are far from parallel even for X of 2000 to 2020, and the
// normal equations stay well conditioned. Code 9 uses A, B, C as they are.
struct LsqModel {
    int code;
    int k; // coefficients
    double centre;

    // The value f at x and its gradient by the coefficients; false where it cannot be taken.
    bool at(double x, const double* p, double& f, double* g) const {
        if (code == 9) {
            const double den = 1.0 + p[2] * x;
            if (den == 0.0) return false;
            f = (p[0] + p[1] * x) / den;
            g[0] = 1.0 / den;
            g[1] = x / den;
            g[2] = -x * f / den;
            return true;
        }
        const double u = (code == 5 ? x : std::log(x)) - centre;
        const double bu = p[1] * u;
        if (!(std::fabs(bu) < kMaxExponent)) return false;
        const double e = std::exp(bu);
        f = p[0] * e;
        g[0] = e;
        g[1] = p[0] * u * e;
        return true;
    }
};

// One pass over the points at p: the SSE, and the normal equations H = J'J, v = J'r.
bool lsqPass(const LsqModel& m, int n, const float* X, const float* Y, const double* p, double& sse,
             double H[3][3], double v[3]) {
    double s = 0.0;
    double h[3][3] = {};
    double w[3] = {};
    for (int i = 0; i < n; ++i) {
        double f = 0.0;
        double g[3] = {};
        if (!m.at(X[i], p, f, g)) return false;
        const double r = Y[i] - f;
        if (!(std::fabs(r) < kMaxResidual)) return false;
        s += r * r;
        for (int a = 0; a < m.k; ++a) {
            w[a] += g[a] * r;
            for (int b = 0; b <= a; ++b)
                h[a][b] += g[a] * g[b];
        }
    }
    if (!std::isfinite(s)) return false;
    for (int a = 0; a < m.k; ++a) {
        v[a] = w[a];
        for (int b = 0; b <= a; ++b)
            H[a][b] = H[b][a] = h[a][b];
    }
    sse = s;
    return true;
}

// Solves the k x k system M z = b (k at most 3) by elimination with row pivoting; false when
// it is singular or the solution is not finite. M and b are changed.
bool solveSmall(int k, double M[3][3], double b[3], double z[3]) {
    for (int c = 0; c < k; ++c) {
        int pivot = c;
        for (int r = c + 1; r < k; ++r)
            if (std::fabs(M[r][c]) > std::fabs(M[pivot][c])) pivot = r;
        if (M[pivot][c] == 0.0) return false;
        if (pivot != c) {
            for (int j = 0; j < k; ++j)
                std::swap(M[c][j], M[pivot][j]);
            std::swap(b[c], b[pivot]);
        }
        for (int r = c + 1; r < k; ++r) {
            const double q = M[r][c] / M[c][c];
            for (int j = c; j < k; ++j)
                M[r][j] -= q * M[c][j];
            b[r] -= q * b[c];
        }
    }
    for (int c = k - 1; c >= 0; --c) {
        double t = b[c];
        for (int j = c + 1; j < k; ++j)
            t -= M[c][j] * z[j];
        z[c] = t / M[c][c];
        if (!std::isfinite(z[c])) return false;
    }
    return true;
}

// The damped step: (H + lambda*diag(H)) step = v, solved on the system scaled to a unit
// diagonal (Marquardt's scaling), so that coefficients of very different sizes move alike. A
// coefficient that no point depends on does not move.
bool dampedStep(int k, const double H[3][3], const double v[3], double lambda, double step[3]) {
    double d[3];
    double M[3][3];
    double b[3];
    for (int a = 0; a < k; ++a)
        d[a] = H[a][a] > 0.0 ? std::sqrt(H[a][a]) : 0.0;
    for (int a = 0; a < k; ++a) {
        for (int c = 0; c < k; ++c)
            M[a][c] = d[a] > 0.0 && d[c] > 0.0 ? H[a][c] / (d[a] * d[c]) : 0.0;
        M[a][a] = 1.0 + lambda;
        b[a] = d[a] > 0.0 ? v[a] / d[a] : 0.0;
    }
    double z[3];
    if (!solveSmall(k, M, b, z)) return false;
    for (int a = 0; a < k; ++a)
        step[a] = d[a] > 0.0 ? z[a] / d[a] : 0.0;
    return true;
}

// Levenberg-Marquardt from p; p moves only by steps that lower the SSE. False when the start
// cannot be evaluated.
bool levenbergMarquardt(const LsqModel& m, int n, const float* X, const float* Y, double* p) {
    double H[3][3], v[3], sse;
    if (!lsqPass(m, n, X, Y, p, sse, H, v)) return false;
    double lambda = kLsqLambdaStart;
    for (int iteration = 0; iteration < kLsqIterations && sse > 0.0; ++iteration) {
        bool moved = false;
        bool settled = false;
        while (!moved && lambda < kLsqLambdaLimit) {
            double step[3] = {}, q[3] = {}, Hq[3][3], vq[3], sseq;
            if (dampedStep(m.k, H, v, lambda, step)) {
                for (int a = 0; a < m.k; ++a)
                    q[a] = p[a] + step[a];
                if (lsqPass(m, n, X, Y, q, sseq, Hq, vq) && sseq < sse) {
                    // Settled when the SSE or the coefficients no longer change in the digits
                    // a double holds.
                    settled = sse - sseq <= 1e-13 * sse;
                    bool tiny = true;
                    for (int a = 0; a < m.k; ++a)
                        if (std::fabs(step[a]) > 1e-12 * std::fabs(q[a])) tiny = false;
                    settled = settled || tiny;
                    for (int a = 0; a < m.k; ++a)
                        p[a] = q[a];
                    sse = sseq;
                    std::memcpy(H, Hq, sizeof H);
                    std::memcpy(v, vq, sizeof v);
                    lambda = std::max(lambda / 10.0, 1e-15);
                    moved = true;
                    break;
                }
            }
            lambda *= 10.0;
        }
        if (!moved || settled) break;
    }
    return true;
}

void append(char* out, std::size_t size, std::size_t& len, const char* text) {
    while (*text != '\0' && len + 1 < size)
        out[len++] = *text++;
    out[len] = '\0';
}

void appendNumber(char* out, std::size_t size, std::size_t& len, double value) {
    char number[48];
    formatG(number, sizeof number, value);
    append(out, size, len, number);
}

} // namespace

float fitsse(int code, int n, const float* X, const float* Y, float A, float B, float C) {
    switch (code) {
    case 4:
        return sseOf<4>(n, X, Y, A, B, C);
    case 5:
        return sseOf<5>(n, X, Y, A, B, C);
    case 6:
        return sseOf<6>(n, X, Y, A, B, C);
    case 7:
        return sseOf<7>(n, X, Y, A, B, C);
    case 8:
        return sseOf<8>(n, X, Y, A, B, C);
    case 9:
        return sseOf<9>(n, X, Y, A, B, C);
    case 10:
        return sseOf<10>(n, X, Y, A, B, C);
    default:
        return n > 0 ? -1.0f : 0.0f;
    }
}

void fitrefine(int n, int code, const float* X, const float* Y, float& A, float& B, float& sse, float& r2) {
    if (code == 5)
        refine<5>(n, X, Y, A, B, sse, r2);
    else if (code == 6)
        refine<6>(n, X, Y, A, B, sse, r2);
}

void fitleastsquares(int n, int code, const float* X, const float* Y, float& A, float& B, float& C, float& sse,
                     float& r2) {
    if (n < 1 || sse == -1.0f || (code != 5 && code != 6 && code != 9)) return;
    LsqModel m{code, code == 9 ? 3 : 2, 0.0};
    double p[3] = {A, B, C};
    if (code != 9) {
        double sum = 0.0;
        for (int i = 0; i < n; ++i)
            sum += code == 5 ? static_cast<double>(X[i]) : std::log(static_cast<double>(X[i]));
        m.centre = sum / n;
        if (!std::isfinite(m.centre)) return;
        p[0] = A * std::exp(B * m.centre);
    }
    if (!std::isfinite(p[0]) || !levenbergMarquardt(m, n, X, Y, p)) return;
    if (code != 9) {
        p[0] *= std::exp(-p[1] * m.centre);
        p[2] = 0.0;
    }
    const float a = toSingle(p[0]), b = toSingle(p[1]), c = toSingle(p[2]);
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) return;
    // Kept only when the coefficients as stored give a lower SSE than the start.
    const float s = fitsse(code, n, X, Y, a, b, c);
    if (s == -1.0f || !(s < sse)) return;
    const float r = r2FromSse(n, Y, s);
    if (!std::isfinite(r)) return;
    A = a;
    B = b;
    C = c;
    sse = s;
    r2 = r;
}

int fitrational(int n, const float* X, const float* Y, float& A, float& B, float& C, float& sse, float& r2) {
    if (n < 2) return -1;
    double sx = 0, sxx = 0, sy = 0, syy = 0, sxy = 0, sxyy = 0, sxxy = 0, sxxyy = 0;
    for (int i = 0; i < n; ++i) {
        const double x = X[i];
        const double y = Y[i];
        sx += x;
        sxx += x * x;
        sy += y;
        syy += y * y;
        sxy += x * y;
        sxyy += x * y * y;
        sxxy += x * x * y;
        sxxyy += (x * y) * (x * y);
    }
    if (sxy == 0.0 || sxxy == 0.0) return -1;
    const double g = sx / sxy - sxx / sxxy;
    if (g == 0.0) return -1;
    const double d1 = sxx * sxxyy - sxxy * sxxy;
    const double d2 = sx * sxxy - sxx * sxy;
    const double num = (sy * sxxy - sxy * sxy) * d1 - (sxy * sxxyy - sxyy * sxxy) * d2;
    const double m = (n * sxxy - sx * sxy) * d1 - (sx * sxxyy - sxy * sxxy) * d2;
    if (m == 0.0) return -1;
    const double a = num / m;
    const double b = ((sy / sxy - sxy / sxxy) - (n / sxy - sx / sxxy) * a) / g;
    const double c = (b * sx + n * a - sy) / sxy;
    double s = 0.0;
    for (int i = 0; i < n; ++i) {
        const double den = 1.0 + c * X[i];
        if (den == 0.0) return -1;
        const double r = Y[i] - (a + b * X[i]) / den;
        s += r * r;
    }
    const double qyy = n * syy - sy * sy;
    if (qyy == 0.0 || allEqual(Y, n)) return -1;
    const double r = s == 0.0 ? 1.0 : 1.0 - n * s / qyy;
    if (r < 0.0) return -1;
    A = toSingle(a);
    B = toSingle(b);
    C = toSingle(c);
    sse = toSingle(s);
    r2 = toSingle(r);
    return 0;
}

int fitquadratic(int n, const float* X, const float* Y, float& A, float& B, float& C, float& sse, float& r2) {
    if (n < 2) return -1;
    double sx = 0, sxx = 0, sx3 = 0, sx4 = 0, sy = 0, syy = 0, sxy = 0, sxxy = 0;
    for (int i = 0; i < n; ++i) {
        const double x = X[i];
        const double y = Y[i];
        const double xx = x * x;
        sx += x;
        sxx += xx;
        sx3 += xx * x;
        sx4 += xx * xx;
        sy += y;
        syy += y * y;
        sxy += x * y;
        sxxy += xx * y;
    }
    const double qyy = syy - sy * sy / n;
    const double qxx = sxx - sx * sx / n;
    const double q22 = sx4 - sxx * sxx / n;
    const double qxy = sxy - sx * sy / n;
    const double q2y = sxxy - sxx * sy / n;
    const double qx2 = sx3 - sx * sxx / n;
    const double d = qxx * q22 - qx2 * qx2;
    if (d == 0.0) return -1;
    const double b = (qxy * q22 - q2y * qx2) / d;
    const double c = (q2y * qxx - qxy * qx2) / d;
    const double a = (sy - b * sx - c * sxx) / n;
    double s = 0.0;
    for (int i = 0; i < n; ++i) {
        const double x = X[i];
        const double r = Y[i] - (a + b * x + c * x * x);
        s += r * r;
    }
    if (qyy == 0.0 || allEqual(Y, n)) return -1;
    A = toSingle(a);
    B = toSingle(b);
    C = toSingle(c);
    sse = toSingle(s);
    r2 = toSingle((b * qxy + c * q2y) / qyy);
    return 0;
}

namespace {

// 1 + C*X changes its sign over the points' X range (or is 0 at one end): a pole lies among
// the points.
bool poleAmongPoints(const float* X, int n, float C) {
    float lo = X[0], hi = X[0];
    for (int i = 1; i < n; ++i) {
        lo = std::min(lo, X[i]);
        hi = std::max(hi, X[i]);
    }
    const double a = 1.0 + static_cast<double>(C) * lo;
    const double b = 1.0 + static_cast<double>(C) * hi;
    return !(a * b > 0.0);
}

// The point whose X lies nearest to lo + share * (hi - lo).
int pointNear(const float* X, int n, double share) {
    float lo = X[0], hi = X[0];
    for (int i = 1; i < n; ++i) {
        lo = std::min(lo, X[i]);
        hi = std::max(hi, X[i]);
    }
    const double target = lo + share * (static_cast<double>(hi) - lo);
    int best = 0;
    for (int i = 1; i < n; ++i)
        if (std::fabs(X[i] - target) < std::fabs(X[best] - target)) best = i;
    return best;
}

// The rational curve through three points (Y = A + B*X - C*X*Y at each); false when they
// do not give one.
bool rationalThrough(const float* X, const float* Y, const int (&at)[3], double p[3]) {
    double M[3][3], b[3];
    for (int j = 0; j < 3; ++j) {
        const double x = X[at[j]], y = Y[at[j]];
        M[j][0] = 1.0;
        M[j][1] = x;
        M[j][2] = -x * y;
        b[j] = y;
    }
    return solveSmall(3, M, b, p);
}

// Code 9: the linearised fit refined by least squares. When the linearised fit fails or puts
// a pole among the points (its R² is then often below 0, or one point lies on the pole), the
// refinement also starts from the straight line (C = 0) and from the curves through three
// spread points, and the lowest SSE of all is taken. No fit when none of them gives an R² of
// 0 or more.
int rationalFit(const float* X, const float* Y, int n, float& A, float& B, float& C, float& sse, float& r2) {
    if (allEqual(Y, n)) return 1;
    bool found = false;
    FitResult best;
    auto tryStart = [&](double a0, double b0, double c0) {
        float a = toSingle(a0), b = toSingle(b0), c = toSingle(c0);
        if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) return;
        float s = fitsse(9, n, X, Y, a, b, c);
        if (s == -1.0f) return;
        float r = r2FromSse(n, Y, s);
        fitleastsquares(n, 9, X, Y, a, b, c, s, r);
        if (!finiteResult(a, b, c, s, r) || r < 0.0f) return;
        if (!found || s < best.sse) best = FitResult{9, a, b, c, s, r};
        found = true;
    };

    float a, b, c, s, r;
    const bool linearised = fitrational(n, X, Y, a, b, c, s, r) == 0;
    if (linearised) tryStart(a, b, c);
    if (!linearised || poleAmongPoints(X, n, c)) {
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (int i = 0; i < n; ++i) {
            sx += X[i];
            sy += Y[i];
            sxx += static_cast<double>(X[i]) * X[i];
            sxy += static_cast<double>(X[i]) * Y[i];
        }
        const double qxx = sxx - sx * sx / n;
        if (qxx != 0.0) {
            const double slope = (sxy - sx * sy / n) / qxx;
            tryStart(sy / n - slope * sx / n, slope, 0.0);
        }
        static constexpr double kSpreads[][3] = {{0.0, 0.5, 1.0}, {0.25, 0.5, 0.75}, {0.0, 0.25, 0.5},
                                                 {0.5, 0.75, 1.0}};
        for (const auto& spread : kSpreads) {
            const int at[3] = {pointNear(X, n, spread[0]), pointNear(X, n, spread[1]), pointNear(X, n, spread[2])};
            if (X[at[0]] == X[at[1]] || X[at[1]] == X[at[2]] || X[at[0]] == X[at[2]]) continue;
            double p[3];
            if (rationalThrough(X, Y, at, p)) tryStart(p[0], p[1], -p[2]);
        }
    }
    if (!found) return 1;
    A = best.A;
    B = best.B;
    C = best.C;
    sse = best.sse;
    r2 = best.r2;
    return 0;
}

} // namespace

int fitmodel(const float* X, const float* Y, int n, int code, float& A, float& B, float& C, float& sse,
             float& r2) {
    if (n < 2 || allEqual(X, n)) return 1;
    int failed = 1;
    if (code == 9)
        failed = rationalFit(X, Y, n, A, B, C, sse, r2);
    else if (code == 10)
        failed = fitquadratic(n, X, Y, A, B, C, sse, r2) == -1;
    else if (code >= 4 && code <= 8)
        failed = fitline(X, Y, n, code, A, B, C, sse, r2);
    if (failed) return 1;
    // Coefficients or statistics beyond the float range would poison the choice and the curve.
    return finiteResult(A, B, C, sse, r2) ? 0 : 1;
}

FitResult choosefit(const float* X, const float* Y, int n, int fitType) {
    FitResult result;
    if (fitType == kFitBest) {
        // The taken code's own result is kept: fitting it again gives the same figures.
        for (int code = 4; code <= 10; ++code) {
            FitResult trial;
            trial.code = code;
            if (fitmodel(X, Y, n, code, trial.A, trial.B, trial.C, trial.sse, trial.r2) != 0) continue;
            if (result.code == 0 || trial.sse < result.sse) result = trial;
        }
    } else if (fitType >= 4 && fitType <= 10) {
        FitResult trial;
        trial.code = fitType;
        if (fitmodel(X, Y, n, fitType, trial.A, trial.B, trial.C, trial.sse, trial.r2) == 0) result = trial;
    }
    return result;
}

void fittexts(const FitResult& fit, char* equation, char* r2Text, char* sseText) {
    equation[0] = '\0';
    r2Text[0] = '\0';
    sseText[0] = '\0';
    if (fit.code < 4 || fit.code > 10) return;
    const std::size_t size = kFitTextSize;
    std::size_t len = 0;
    const double A = fit.A;
    const double B = fit.B;
    const double C = fit.C;
    switch (fit.code) {
    case 4:
    case 7:
        append(equation, size, len, "Y = ");
        appendNumber(equation, size, len, A);
        append(equation, size, len, B >= 0 ? " + " : " - ");
        appendNumber(equation, size, len, std::fabs(B));
        append(equation, size, len, fit.code == 4 ? " * X" : "*lnX");
        break;
    case 5:
        append(equation, size, len, "Y = ");
        appendNumber(equation, size, len, A);
        append(equation, size, len, " * exp(");
        appendNumber(equation, size, len, B);
        append(equation, size, len, "*X)");
        break;
    case 6:
        append(equation, size, len, "Y = ");
        appendNumber(equation, size, len, A);
        append(equation, size, len, " * X^");
        appendNumber(equation, size, len, B);
        break;
    case 8:
        append(equation, size, len, "Y = ");
        appendNumber(equation, size, len, B);
        append(equation, size, len, A >= 0 ? "/X + " : "/X - ");
        appendNumber(equation, size, len, std::fabs(A));
        break;
    case 9:
        append(equation, size, len, "Y=(");
        appendNumber(equation, size, len, A);
        if (B >= 0) append(equation, size, len, "+");
        appendNumber(equation, size, len, B);
        append(equation, size, len, C >= 0 ? "*X)/(1+" : "*X)/(1");
        appendNumber(equation, size, len, C);
        append(equation, size, len, "*X)");
        break;
    default:
        append(equation, size, len, "Y=");
        appendNumber(equation, size, len, A);
        if (B >= 0) append(equation, size, len, "+");
        appendNumber(equation, size, len, B);
        append(equation, size, len, "*X");
        if (C >= 0) append(equation, size, len, "+");
        appendNumber(equation, size, len, C);
        append(equation, size, len, "*X^2");
        break;
    }
    if (std::fabs(fit.r2) <= 0.000001f)
        std::strcpy(r2Text, "0");
    else if (fit.r2 >= -0.000001f)
        formatG(r2Text, kFitTextSize, fit.r2);
    formatG(sseText, kFitResultSize, fit.sse);
}
