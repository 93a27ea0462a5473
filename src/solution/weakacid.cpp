#include "solution/weakacid.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/numscan.h"
#include "engine/formtext.h"
#include "solution/fieldtexts.h"

namespace {

// The given quantities, one bit each.
enum : unsigned {
    kH = 1,
    kA = 2,
    kC = 4,
    kK = 8,
    kP = 16,
    kQ = 32,
    kR = 64,
};

constexpr double kWaterProduct = 1E-14;

// A joined "x + y" text takes y only while the two parts stay below this length.
constexpr std::size_t kJoinedLimit = 36;

struct Texts {
    char* h;
    char* a;
    char* c;
    char* k;
    char* p;
    const char* q;
    const char* r;
    bool base;
};

double read(const char* text) {
    return textToDouble(text);
}

void write(char* text, double value) {
    formatG(text, kWeakTextSize, value);
}

void copy(char* to, const char* from) {
    if (to == from) return;
    std::strncpy(to, from, kWeakTextSize - 1);
    to[kWeakTextSize - 1] = '\0';
}

void append(char* to, const char* text) {
    const std::size_t n = std::strlen(to);
    std::strncat(to, text, kWeakTextSize - 1 - n);
}

// pH of a concentration of ion 1.
double phOf(double x, bool base) {
    return base ? -std::log10(kWaterProduct / x) : -std::log10(x);
}

// Concentration of ion 1 at a pH.
double concentrationAt(double p, bool base) {
    return base ? std::pow(10.0, -(14.0 - p)) : std::pow(10.0, -p);
}

// The pH narrowed to single precision before the concentration is worked out from it.
double concentrationAtNarrowed(const char* p, bool base) {
    return concentrationAt(solution::toSingle(read(p)), base);
}

// The positive root x of x (x + s) / (C - x) = K, in single precision. When K + s is large
// against the root (a fairly strong acid, a dilute solution, a strong buffer) w is nearly -d,
// and their sum would leave nothing of the root in single precision, not even its sign; there
// (w + d) / 2 is taken as 2 K C / (d - w), the same root. Elsewhere the sum loses at most one
// bit and is kept as it is.
float root(double k, double c, double s) {
    const float w = solution::toSingle(-(k + s));
    const float w2 = w * w;
    const float d = solution::toSingle(std::sqrt(static_cast<double>(w2) + 4.0 * k * c));
    if (d - w > 0.0f && w + d < 0.5f * d) return solution::toSingle(2.0 * k * c / static_cast<double>(d - w));
    float r = (w + d) / 2.0f;
    if (r < 0.0f) r = (w - d) / 2.0f;
    return r;
}

// The equilibrium of cases 4 to 6 with an ion product of water `kw`: ion 1 stands at h, of
// which x comes from the compound, q from another source and kw / h from water (with its own
// counter ion); ion 2 at x + r, r from a buffer salt; the compound at C - x; and
// h (x + r) = K (C - x). With x taken from h, f(h) = h (x + r) - K (C - x) rises with h from
// where x + r = 0 (f < 0) to where x = C (f > 0), so its root is bisected between the two.
// False when K, C, q or r is not finite, K or C not above 0, q or r below 0, or a bound
// leaves the double range.
bool equilibrium(double k, double c, double q, double r, double kw, double& h, double& x) {
    for (double v : {k, c, q, r})
        if (!std::isfinite(v)) return false;
    if (!(k > 0.0) || !(c > 0.0) || q < 0.0 || r < 0.0) return false;
    // The positive roots of h^2 + b h - kw = 0, b = r - q (in a stable form for b > 0), and of
    // h^2 - (q + C) h - kw = 0.
    const double b = r - q;
    double lo =
        b > 0.0 ? 2.0 * kw / (b + std::sqrt(b * b + 4.0 * kw)) : (-b + std::sqrt(b * b + 4.0 * kw)) / 2.0;
    double hi = (q + c + std::sqrt((q + c) * (q + c) + 4.0 * kw)) / 2.0;
    if (!std::isfinite(lo) || !std::isfinite(hi) || lo < 0.0 || !(hi > lo)) return false;
    auto f = [&](double at) {
        const double dissociated = at - q - kw / at;
        return at * (dissociated + r) - k * (c - dissociated);
    };
    for (int step = 0; step < 400; ++step) {
        const double mid = lo + (hi - lo) / 2.0;
        if (mid <= lo || mid >= hi) break;
        (f(mid) < 0.0 ? lo : hi) = mid;
    }
    h = lo + (hi - lo) / 2.0;
    x = h - q - kw / h;
    return std::isfinite(h) && std::isfinite(x) && h > 0.0;
}

bool nearlyEqual(double a, double b) {
    return std::fabs(a - b) <= 1e-6 * std::max(std::fabs(a), std::fabs(b));
}

// Cases 4 to 6, after the closed form (which leaves water out) wrote its texts: where the
// ions of water move ion 1 or ion 2 by more than a millionth (a dilute solution, a very weak
// acid or base), H, A, the pH and the undissociated C are those of the balance with water
// instead. `c` is C as given.
void waterBalance(Texts& t, double c, double q, double r) {
    const double k = read(t.k);
    double h = 0, x = 0, hDry = 0, xDry = 0;
    if (!equilibrium(k, c, q, r, kWaterProduct, h, x) || !equilibrium(k, c, q, r, 0.0, hDry, xDry)) return;
    if (nearlyEqual(h, hDry) && nearlyEqual(x + r, xDry + r)) return;
    write(t.h, h);
    write(t.a, x + r);
    write(t.p, phOf(h, t.base));
    write(t.c, c - x);
}

// C becomes C - x (single precision); returns the new C.
float reduce(char* c, const char* x) {
    const float d = solution::toSingle(read(c) - read(x));
    write(c, d);
    return d;
}

// The buffer cases: `joined` becomes `first` (already in it), " + " and, when the two parts
// stay below the limit, the text of y.
void joinBuffer(char* joined, float y) {
    append(joined, " + ");
    char yText[kWeakTextSize];
    write(yText, y);
    if (std::strlen(joined) + std::strlen(yText) < kJoinedLimit) append(joined, yText);
}

unsigned givenSet(const Texts& t) {
    unsigned set = 0;
    if (t.h[0]) set |= kH;
    if (t.a[0]) set |= kA;
    if (t.c[0]) set |= kC;
    if (t.k[0]) set |= kK;
    if (t.p[0]) set |= kP;
    if (t.q[0]) set |= kQ;
    if (t.r[0]) set |= kR;
    return set;
}

int solve(Texts& t) {
    const bool b = t.base;
    switch (givenSet(t)) {
    case kH | kK | kR: // 1
        write(t.a, read(t.h) + read(t.r));
        write(t.c, read(t.h) * read(t.a) / read(t.k));
        write(t.p, phOf(read(t.h), b));
        return kWeakOk;
    case kK | kP | kR: // 2
        write(t.h, concentrationAt(read(t.p), b));
        write(t.a, read(t.h) + read(t.r));
        write(t.c, read(t.h) * read(t.a) / read(t.k));
        return kWeakOk;
    case kA | kK | kQ: // 3
        write(t.h, read(t.a) + read(t.q));
        write(t.c, read(t.h) * read(t.a) / read(t.k));
        write(t.p, phOf(read(t.h), b));
        return kWeakOk;
    case kC | kK | kQ: { // 4
        const double c = read(t.c);
        write(t.a, root(read(t.k), c, read(t.q)));
        write(t.h, read(t.a) + read(t.q));
        write(t.p, phOf(read(t.h), b));
        reduce(t.c, t.a);
        waterBalance(t, c, read(t.q), 0.0);
        return kWeakOk;
    }
    case kC | kK | kR: { // 5
        const double c = read(t.c);
        write(t.h, root(read(t.k), c, read(t.r)));
        write(t.a, read(t.h) + read(t.r));
        write(t.p, phOf(read(t.h), b));
        reduce(t.c, t.h);
        waterBalance(t, c, 0.0, read(t.r));
        return kWeakOk;
    }
    case kC | kK: { // 6
        const double c = read(t.c);
        write(t.h, root(read(t.k), c, 0.0));
        copy(t.a, t.h);
        write(t.p, phOf(read(t.h), b));
        reduce(t.c, t.h);
        waterBalance(t, c, 0.0, 0.0);
        return kWeakOk;
    }
    case kA | kK: // 7
        copy(t.h, t.a);
        write(t.c, read(t.a) * read(t.a) / read(t.k));
        write(t.p, phOf(solution::toSingle(read(t.a)), b));
        return kWeakOk;
    case kH | kK: // 8
        copy(t.a, t.h);
        write(t.c, read(t.a) * read(t.a) / read(t.k));
        write(t.p, phOf(solution::toSingle(read(t.a)), b));
        return kWeakOk;
    case kK | kP: // 9
        write(t.a, concentrationAtNarrowed(t.p, b));
        copy(t.h, t.a);
        write(t.c, read(t.h) * read(t.h) / read(t.k));
        return kWeakOk;
    case kH | kC:   // 10
    case kA | kC: { // 11
        char* ion = t.h[0] ? t.h : t.a;
        copy(ion == t.h ? t.a : t.h, ion);
        const float d = reduce(t.c, ion);
        write(t.p, phOf(read(ion), b));
        if (!(d > 0.0f)) return kWeakNotPositive;
        const float square = solution::toSingle(read(ion) * read(ion));
        write(t.k, square / d);
        return kWeakOk;
    }
    case kC | kK | kP: { // 12
        int result = kWeakOk;
        write(t.h, concentrationAtNarrowed(t.p, b));
        reduce(t.c, t.h);
        const double h = read(t.h);
        const float y = solution::toSingle((read(t.k) * read(t.c) - h * h) / h);
        if (y < 0.0f) result = kWeakNotPositive;
        copy(t.a, t.h);
        joinBuffer(t.a, y);
        return result;
    }
    case kH | kC | kK: { // 13
        int result = kWeakOk;
        write(t.p, phOf(read(t.h), b));
        reduce(t.c, t.h);
        const double h = read(t.h);
        const float y = solution::toSingle((read(t.k) * read(t.c) - h * h) / h);
        if (y < 0.0f) result = kWeakNotPositive;
        copy(t.a, t.h); // the text of H as typed
        write(t.h, solution::toSingle(h));
        joinBuffer(t.a, y);
        return result;
    }
    case kA | kC | kK: { // 14
        int result = kWeakOk;
        reduce(t.c, t.a);
        const double a = read(t.a);
        float y = 0.0f;
        if (a != 0.0)
            y = solution::toSingle((read(t.k) * read(t.c) - a * a) / a);
        else
            result = kWeakDivisionByZero;
        write(t.p, phOf(a + y, b));
        if (y < 0.0f) result = kWeakNotPositive;
        copy(t.h, t.a);
        write(t.a, solution::toSingle(a));
        joinBuffer(t.h, y);
        return result;
    }
    case kH | kA | kK: { // 15
        int result = kWeakOk;
        if (read(t.k) != 0.0)
            write(t.c, read(t.h) * read(t.a) / read(t.k));
        else
            result = kWeakDivisionByZero;
        write(t.p, phOf(read(t.h), b));
        return result;
    }
    case kA | kK | kP: // 16
        write(t.h, concentrationAtNarrowed(t.p, b));
        if (read(t.k) == 0.0) return kWeakDivisionByZero;
        write(t.c, read(t.h) * read(t.a) / read(t.k));
        return kWeakOk;
    case kC | kP: { // 17
        write(t.h, concentrationAtNarrowed(t.p, b));
        copy(t.a, t.h);
        const float c = reduce(t.c, t.h);
        if (c == 0.0f) return kWeakDivisionByZero;
        // C below the [H3O+] of the pH leaves no undissociated compound: no K exists.
        if (c < 0.0f) return kWeakNotPositive;
        write(t.k, read(t.h) * read(t.a) / read(t.c));
        return kWeakOk;
    }
    default:
        return kWeakUnknownCombination;
    }
}

// A value beyond the number range is written "INF" or "NAN": no result to show.
bool withinRange(const Texts& t) {
    for (const char* text : {t.h, t.a, t.c, t.k, t.p})
        if (std::strstr(text, "INF") != nullptr || std::strstr(text, "NAN") != nullptr) return false;
    return true;
}

} // namespace

int weakacidbase(char values[4][kWeakTextSize], char ph[kWeakTextSize], const char common1[kWeakTextSize],
                 const char common2[kWeakTextSize], unsigned char base) {
    Texts t{values[0], values[1], values[2], values[3], ph, common1, common2, base != 0};
    const int result = solve(t);
    if (result == kWeakOk && !withinRange(t)) return kWeakNotPositive;
    return result;
}
