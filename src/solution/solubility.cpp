#include "solution/solubility.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>

#include "base/chars.h"
#include "base/numscan.h"
#include "engine/dcalk.h"
#include "engine/formtext.h"

namespace {

// The formula parser reads at most this much of "<amount>m<species>" and "<mass>g<formula>".
constexpr std::size_t kAmountTextChars = 79;

bool present(const SolText& t) {
    for (std::size_t i = 0; i < kSolTextSize && t[i] != '\0'; ++i)
        if (t[i] != ' ') return true;
    return false;
}

double valueOf(const SolText& t) {
    return textToDouble(soltextString(t).c_str());
}

void setNumber(SolText& out, double value) {
    formatG(out, kSolTextSize, value);
}

// The number of ions of an ion text: its leading number, 1 when that reads 0.
double ionCount(const SolText& ion, bool absolute) {
    double n = valueOf(ion);
    if (absolute) n = std::fabs(n);
    return n == 0 ? 1 : n;
}

// The text without the control characters and blanks the formula parser takes out.
std::string withoutControls(const std::string& text) {
    std::string out;
    for (char c : text)
        if (static_cast<unsigned char>(c) > 32) out += c;
    return out;
}

// Whether `text` is an amount the formula parser reads but for its size: a number to its end
// that starts, as the parser's amounts do, with a digit or a point (no sign). The number
// scanner checks it without size limits; `value` is its value.
bool plainNumber(const std::string& text, double& value) {
    if (text.empty() || !chars::isDigitOrPoint(text[0])) return false;
    std::string work = text;
    std::string token(text.size() + 1, '\0');
    char next = 0;
    unsigned char typeClass = 0;
    int position = 0;
    return numscan(work.data(), token.data(), 0, 2, next, typeClass, position, value) == 0;
}

// The formula parser's value of `text` (control characters and blanks taken out of its first
// 79 characters), held in single precision as the parser gives it; -1 when it refuses the text.
float parserValue(const std::string& text) {
    char cleaned[kAmountTextChars + 1] = {};
    withoutControls(text.substr(0, kAmountTextChars)).copy(cleaned, kAmountTextChars);
    FormulaCounts counts;
    IsotopeFlags flags;
    AmountKind kind = 0;
    float charge = 0, aux = 0;
    return dcalk(counts, 0, cleaned, flags, 0, 3, kind, charge, aux);
}

// The grams of `amount` moles (letter 'm') or the moles of `amount` grams (letter 'g') of
// `formula`, as the formula parser gives them. Where the parser refuses a plain number (its
// exponent rule refuses "1E-37" and "1E+38" as well as what single precision cannot hold), or
// the number given or the result lies outside single precision (below 1.2E-38 the parser loses
// digits), but the formula alone reads, the same in double from the formula's molar mass:
// 1.6E-47 mol of Ag2S still weighs 3.96E-45 g. -1 when the parser refuses the text otherwise:
// "-1E-50" and "1E-50x" are refused as "-5" and "5x" are.
double amountValue(const std::string& amount, char letter, const std::string& formula) {
    const float parsed = parserValue(amount + letter + formula);
    const float molarMass = parserValue(formula);
    double given = 0;
    if (!(molarMass > 0.0f) || !plainNumber(withoutControls(amount), given)) return parsed;
    const double value = letter == 'm' ? given * molarMass : given / molarMass;
    const auto single = [](double v) {
        return v == 0 || (std::fabs(v) >= FLT_MIN && std::fabs(v) <= FLT_MAX);
    };
    return parsed > -1.0f && single(given) && single(value) ? parsed : value;
}

// Amounts of the four species in the solvent for the solubility s, then their masses.
void writeAmounts(SolubilityFields& f, double s, double n, double m) {
    const double kg = valueOf(f.solvent);
    setNumber(f.moles[0], s * kg);
    setNumber(f.moles[1], n * s * kg);
    setNumber(f.moles[2], m * s * kg);
    if (present(f.species[3])) {
        double w = valueOf(f.species[3]);
        if (w == 0) w = 1;
        setNumber(f.moles[3], w * s * kg);
    }
    speciesmass(f.species, f.moles, f.masses);
}

double ionProduct(bool commonCation, double x, double n, double m, double c0) {
    if (commonCation) return std::pow(n * x + c0, n) * std::pow(m * x, m);
    return std::pow(m * x + c0, m) * std::pow(n * x, n);
}

bool withinTolerance(double q, double k) {
    const double r = q / k;
    return r >= 0.999999 && r <= 1.000001;
}

} // namespace

int gramstomol(SolubilityFields& f) {
    const double moles = amountValue(soltextString(f.masses[0]), 'g', soltextString(f.species[0]));
    if (moles > -1.0)
        setNumber(f.moles[0], moles);
    else
        f.moles[0][0] = '\0';
    return 0;
}

int solfromamount(SolubilityFields& f) {
    for (const SolText& c : f.conc)
        if (present(c)) return 0;
    const double n = ionCount(f.species[1], false);
    const double kg = valueOf(f.solvent);
    double c = 0;
    if (present(f.moles[0]) && kg > 0) {
        c = valueOf(f.moles[0]) * n / kg;
    } else if (present(f.masses[0]) && kg > 0) {
        gramstomol(f);
        c = valueOf(f.moles[0]) * n / kg;
    }
    if (c > 0) setNumber(f.conc[1], c);
    return 0;
}

int solfromksp(SolubilityFields& f) {
    const double k = valueOf(f.conc[0]);
    if (!(k > 0)) return 0;
    const double n = ionCount(f.species[1], true);
    const double m = ionCount(f.species[2], true);
    const double s = std::pow(k / (std::pow(n, n) * std::pow(m, m)), 1.0 / (n + m));
    setNumber(f.conc[1], n * s);
    setNumber(f.conc[3], m * s);
    writeAmounts(f, s, n, m);
    return 0;
}

int solfromcation(SolubilityFields& f) {
    const double c = std::fabs(valueOf(f.conc[1]));
    const double n = ionCount(f.species[1], true);
    const double m = ionCount(f.species[2], true);
    const double s = c / n;
    const double a = m * s;
    setNumber(f.conc[0], std::pow(c, n) * std::pow(a, m));
    setNumber(f.conc[3], a);
    writeAmounts(f, s, n, m);
    return 0;
}

int solfromanion(SolubilityFields& f) {
    const double a = std::fabs(valueOf(f.conc[3]));
    const double n = ionCount(f.species[1], true);
    const double m = ionCount(f.species[2], true);
    const double s = a / m;
    const double c = n * s;
    setNumber(f.conc[0], std::pow(a, m) * std::pow(c, n));
    setNumber(f.conc[1], c);
    writeAmounts(f, s, n, m);
    return 0;
}

int solcommonion(SolubilityFields& f) {
    const double k = valueOf(f.conc[0]);
    const bool commonCation = present(f.conc[2]);
    const double c0 = valueOf(commonCation ? f.conc[2] : f.conc[4]);
    const double n = ionCount(f.species[1], true);
    const double m = ionCount(f.species[2], true);

    // A bracketing search: each pass steps through the bracket in tenths until the ion product
    // passes Ksp, and the step around that point becomes the next bracket. A step too small to
    // move x (Ksp 0, or a bracket at the end of the double range) ends the scan.
    const double s0 = std::pow(k / (std::pow(n, n) * std::pow(m, m)), 1.0 / (n + m));
    double lo = 0, hi = s0, step = 0.1 * s0;
    double x = 0, previous = 0, q = 0;
    for (int pass = 0; pass < 22; ++pass) {
        if (withinTolerance(q, k)) break;
        x = lo;
        bool over = false;
        while (x + step <= hi && x + step > x && !over) {
            previous = x;
            x += step;
            q = ionProduct(commonCation, x, n, m, c0);
            if (q > k) over = true;
        }
        lo = previous;
        hi = x + step;
        step = 0.1 * (hi - lo);
    }

    // When the common ion is so concentrated that the solubility lies below what 22 passes
    // reach, halve (0, s0] until the ion product is within the tolerance.
    if ((!withinTolerance(q, k) || x <= 0) && k > 0 && s0 > 0 && std::isfinite(s0)) {
        double below = 0, above = s0;
        for (int i = 0; i < 2200; ++i) {
            x = below + (above - below) / 2;
            if (x <= below || x >= above) break;
            q = ionProduct(commonCation, x, n, m, c0);
            if (withinTolerance(q, k)) break;
            if (q > k)
                above = x;
            else
                below = x;
        }
    }

    if (!withinTolerance(q, k) || x <= 0) {
        soltext(f.conc[1], "0");
        soltext(f.conc[3], "0");
    } else {
        setNumber(f.conc[1], n * x);
        setNumber(f.conc[3], m * x);
    }
    writeAmounts(f, x, n, m);
    return 0;
}

int speciesmass(const SolText species[4], SolText moles[4], SolText masses[4]) {
    for (int k = 0; k < 4; ++k) {
        const std::string formula = soltextString(species[k]);
        const std::string amount = soltextString(moles[k]);
        double grams = -1.0;
        if (present(species[k]) && present(moles[k])) grams = amountValue(amount, 'm', formula);
        if (grams > -1.0) {
            const double count = valueOf(species[k]);
            setNumber(masses[k], count > 0 ? grams / count : grams);
        } else {
            masses[k][0] = '\0';
            moles[k][0] = '\0';
        }
    }
    return 0;
}
