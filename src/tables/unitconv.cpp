#include "tables/unitconv.h"

#include "base/fieldtext.h"
#include "base/language.h"
#include "engine/formtext.h"

#include <iterator>

namespace unitconv {

namespace {

constexpr int kTemperatureFields[] = {kKelvin, kCelsius, kFahrenheit};

// Pressure, base N/m2 (Pa): N/m2, pdl/ft2, lbf/ft2, mmHg (torr), in. H2O, ft H2O, in. Hg,
// lbf/in.2 (psi), bar, standard atmosphere, tonf/ft2, tonf/in.2.
constexpr int kPressureFields[] = {111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122};
constexpr float kPressureFactors[] = {1.0f,     1.48816f, 47.8803f,  133.322f,  249.089f,  2989.07f,
                                      3386.39f, 6894.76f, 100000.0f, 101325.0f, 107252.0f, 15444300.0f};

// Energy, base joule: J, erg, hp h, thermie, therm, cal, Btu, kWh.
constexpr int kEnergyFields[] = {147, 148, 149, 150, 151, 152, 153, 154};
constexpr float kEnergyFactors[] = {1.0f,       1e-7f,   2684520.0f, 4185500.0f,
                                    1.05506e8f, 4.1868f, 1055.06f,   3600000.0f};

// Power, base watt: W, hp, metric hp.
constexpr int kPowerFields[] = {167, 168, 169};
constexpr float kPowerFactors[] = {1.0f, 745.7f, 735.499f};

// Force, base newton: N, dyne, pdl, ozf, lbf, kgf, tonf.
constexpr int kForceFields[] = {190, 191, 192, 193, 194, 195, 196};
constexpr float kForceFactors[] = {1.0f, 1e-5f, 0.138255f, 0.278014f, 4.44822f, 9.80665f, 9964.02f};

// Length, base metre: m, in., ft, yd, mile.
constexpr int kLengthFields[] = {171, 172, 173, 174, 175};
constexpr float kLengthFactors[] = {1.0f, 0.0254f, 0.3048f, 0.9144f, 1609.34f};

// Mass, base kilogram: kg, grain, (troy) ounce, lb.
constexpr int kMassFields[] = {208, 209, 210, 211};
constexpr float kMassFactors[] = {1.0f, 6.47989e-5f, 0.0311035f, 0.45359237f};

static_assert(std::size(kPressureFields) == std::size(kPressureFactors));
static_assert(std::size(kEnergyFields) == std::size(kEnergyFactors));
static_assert(std::size(kPowerFields) == std::size(kPowerFactors));
static_assert(std::size(kForceFields) == std::size(kForceFactors));
static_assert(std::size(kLengthFields) == std::size(kLengthFactors));
static_assert(std::size(kMassFields) == std::size(kMassFactors));

const UnitGroup kGroups[] = {
    {100, kTemperatureFields, {}},        {146, kPressureFields, kPressureFactors},
    {166, kEnergyFields, kEnergyFactors}, {186, kPowerFields, kPowerFactors},
    {188, kForceFields, kForceFactors},   {207, kLengthFields, kLengthFactors},
    {219, kMassFields, kMassFactors},
};

std::string formatted(double value) {
    char text[64];
    formatG(text, sizeof text, value);
    return text;
}

Outcome convertTemperature(int source, FieldTexts& texts) {
    // The fields are read in order up to the source; the text read last is checked.
    int from = 0;
    std::string text;
    for (int field : kTemperatureFields) {
        text = fieldtext::fieldText(texts, field, kFieldReadLimit);
        if (!text.empty() && field == source) {
            from = field;
            break;
        }
    }
    double x = 0;
    if (!fieldtext::isNumberText(text, &x)) return Outcome::NumberError;
    if (from == 0) return Outcome::Nothing;

    double kelvin = 0, celsius = 0, fahrenheit = 0;
    switch (from) {
    case kKelvin:
        celsius = x - 273.15;
        fahrenheit = (x - 273.15) * 9 * 0.2 + 32;
        break;
    case kCelsius:
        kelvin = x + 273.15;
        fahrenheit = x * 9 * 0.2 + 32;
        break;
    default:
        kelvin = (x - 32) * 0.5555555555555555 + 273.15;
        celsius = (x - 32) * 0.5555555555555555;
        break;
    }
    if (from != kKelvin) texts[kKelvin] = formatted(kelvin);
    if (from != kCelsius) texts[kCelsius] = formatted(celsius);
    if (from != kFahrenheit) texts[kFahrenheit] = formatted(fahrenheit);
    return Outcome::Converted;
}

Outcome convertFactors(const UnitGroup& group, int source, FieldTexts& texts) {
    size_t from = 0;
    while (group.fields[from] != source)
        ++from;
    const std::string text = fieldtext::fieldText(texts, source, kFieldReadLimit);
    if (text.empty()) return Outcome::Nothing;
    double x = 0;
    if (!fieldtext::isNumberText(text, &x)) return Outcome::NumberError;
    // The value in the base unit is kept in single precision, as the factors are.
    const float base = fieldtext::toSingle(x * group.factors[from]);
    for (size_t j = 0; j < group.fields.size(); ++j) {
        if (j == from) continue;
        texts[group.fields[j]] = formatted(static_cast<double>(base) / group.factors[j]);
    }
    return Outcome::Converted;
}

} // namespace

std::span<const UnitGroup> groups() {
    return kGroups;
}

const UnitGroup* groupOf(int field) {
    for (const UnitGroup& g : kGroups)
        for (int f : g.fields)
            if (f == field) return &g;
    return nullptr;
}

Outcome convert(int source, FieldTexts& texts) {
    const UnitGroup* group = groupOf(source);
    if (!group) return Outcome::Nothing;
    if (group->factors.empty()) return convertTemperature(source, texts);
    return convertFactors(*group, source, texts);
}

const char* numberErrorText(int language) {
    return lang::norwegian(language) ? "TALLFEIL\n\n" : "NUMBER ERROR\n\n";
}

} // namespace unitconv
