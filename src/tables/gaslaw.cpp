/*
 * Solves one of four gas relations for its single empty field. solve reads the texts of the
 * relation's fields in the order lawFields gives, counts those that parse as numbers, and, when
 * exactly one is left over, hands the values and that index to compute. The result is then written
 * back into that field. Relation numbers 1 to 4 index kLaws, and lawOfField maps a control id back
 * to its relation. Failures come back as Outcome values, with the error texts chosen by language.
 */
#include "tables/gaslaw.h"

#include "base/language.h"
#include "engine/formtext.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <optional>

namespace gaslaw {

namespace {

constexpr int kIdealFields[] = {101, 102, 103, 104};
constexpr int kCombinedFields[] = {106, 107, 108, 109, 110, 111};
constexpr int kGrahamFields[] = {112, 113, 114, 115};
constexpr int kKineticFields[] = {116, 117, 118};
// Index 0 is relation 1. The order of each array is the order of v[] that compute reads.
const std::span<const int> kLaws[] = {kIdealFields, kCombinedFields, kGrahamFields, kKineticFields};

// The gas constant in dm3 atm / (mol K) and the factor one half, as the formulas write them.
constexpr double kR = 0.082057;
constexpr double kHalf = 0.5;

// The quantity at `missing` from the given values v (in field order), or nothing when its
// divisor (or the quotient under a root that divides) is zero.
std::optional<double> compute(int law, size_t missing, const double* v) {
    auto quotient = [](double numerator, double divisor) -> std::optional<double> {
        // NaN is not equal to zero, so a NaN divisor passes and the NaN result reaches solve.
        if (divisor == 0) return std::nullopt; // -0 counts as zero as well
        return numerator / divisor;
    };
    switch (law) {
    case 1: { // P V = n R T
        const double P = v[0], V = v[1], n = v[2], T = v[3];
        switch (missing) {
        case 0:
            // For example, with n = 1, T = 273.15 and V = 22.4, P = 0.082057 * 273.15 / 22.4,
            // about 1.0006.
            return quotient(n * kR * T, V);
        case 1:
            return quotient(n * kR * T, P);
        case 2:
            return quotient(P * V, T * kR);
        default:
            return quotient(P * V, n * kR);
        }
    }
    case 2: { // P1 V1 / T1 = P2 V2 / T2
        const double P1 = v[0], V1 = v[1], T1 = v[2], P2 = v[3], V2 = v[4], T2 = v[5];
        switch (missing) {
        case 0:
            // Each case is the combined law rearranged for its quantity: P1 = T1 P2 V2 / (V1 T2),
            // and so on.
            return quotient(T1 * P2 * V2, V1 * T2);
        case 1:
            return quotient(T1 * P2 * V2, P1 * T2);
        case 2:
            return quotient(P1 * V1 * T2, P2 * V2);
        case 3:
            return quotient(P1 * V1 * T2, T1 * V2);
        case 4:
            return quotient(P1 * V1 * T2, T1 * P2);
        default:
            return quotient(T1 * P2 * V2, P1 * V1);
        }
    }
    case 3: { // v1 / v2 = (m2 / m1)^1/2
        const double v1 = v[0], v2 = v[1], m2 = v[2], m1 = v[3];
        switch (missing) {
        case 0: {
            const auto ratio = quotient(m2, m1);
            if (!ratio) return std::nullopt;
            return std::sqrt(*ratio) * v2;
        }
        case 1: {
            const auto ratio = quotient(m2, m1);
            if (!ratio) return std::nullopt;
            // v2 = v1 / sqrt(m2 / m1). A zero m2 makes the root zero and is caught as a zero
            // divisor.
            return quotient(v1, std::sqrt(*ratio));
        }
        case 2:
            if (v2 == 0) return std::nullopt;
            // m2 = (v1 / v2)^2 * m1, with the zero check made on v2 directly. For example, v1 = 2,
            // v2 = 1 and m1 = 4 give 16.
            return v1 * v1 / (v2 * v2) * m1;
        default:
            if (v1 == 0) return std::nullopt;
            return v2 * v2 / (v1 * v1) * m2;
        }
    }
    default: { // E = 1/2 m v^2
        const double E = v[0], m = v[1], vel = v[2];
        switch (missing) {
        case 0:
            // Computing E involves no division, so solving for it never reports Denominator.
            return m * kHalf * vel * vel;
        case 1:
            return quotient(E, vel * kHalf * vel);
        default: {
            const auto inner = quotient(E, m * kHalf);
            if (!inner) return std::nullopt;
            // v = sqrt(2E / m); a negative quotient makes std::sqrt return NaN.
            return std::sqrt(*inner);
        }
        }
    }
    }
}

} // namespace

std::span<const int> lawFields(int law) {
    if (law < 1 || law > static_cast<int>(std::size(kLaws))) return {};
    return kLaws[law - 1];
}

int lawOfField(int field) {
    for (int law = 1; law <= static_cast<int>(std::size(kLaws)); ++law)
        for (int f : kLaws[law - 1])
            if (f == field) return law;
    return 0;
}

Outcome solve(int law, FieldTexts& texts) {
    const std::span<const int> fields = lawFields(law);
    if (fields.empty()) return Outcome::Nothing;

    // Six slots fit the largest relation; slots a relation does not use stay zero.
    double values[6] = {};
    size_t missing = 0;
    size_t given = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fieldtext::isNumberText(fieldtext::fieldText(texts, fields[i], kFieldReadLimit), &values[i]))
            ++given;
        else
            missing = i;
    }
    // Both none empty and two or more empty give Fields. For example, "1", "", "1", "273.15" in
    // the ideal-gas fields gives given = 3 and missing = 1, so V is solved.
    if (given + 1 != fields.size()) return Outcome::Fields;

    const std::optional<double> result = compute(law, missing, values);
    if (!result) return Outcome::Denominator;
    char text[64];
    if (std::isnan(*result))
        std::snprintf(text, sizeof text, "NAN"); // a root of a negative quotient
    else
        formatG(text, sizeof text, *result);
    // Only the missing field is written; on any other outcome the texts are left as they were.
    texts[fields[missing]] = text;
    return Outcome::Solved;
}

const char* fieldsErrorText(int language) {
    if (lang::english(language))
        return "One of the fields must be empty.\nThe rest of the fields must contain valid numbers.";
    return "Ett av feltene skal v\xE6re tomt.\nDe resterende feltene skal inneholde gyldige tallverdier.";
}

const char* denominatorErrorText(int language) {
    return lang::english(language) ? "Calculation Error: Denominator=0 !!" : "Beregningsfeil: Nevner=0 !!";
}

} // namespace gaslaw
