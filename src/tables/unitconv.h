// Unit conversions of the conversion tool: temperature by formulas, and pressure, energy,
// power, force, length and mass by factors that give each unit in its group's base unit.
// The conversion works on the texts of the tool's unit fields, named by their control
// numbers: the field entered last is the source, every other field of its group receives
// the same quantity in its own unit, written "%G".
#pragma once
#include "base/fieldtext.h"

#include <span>
#include <string>

namespace unitconv {

using fieldtext::FieldTexts;

// A field's text is read with at most this many characters.
constexpr std::size_t kFieldReadLimit = 35;

// The temperature fields: kelvin, degree Celsius, degree Fahrenheit.
constexpr int kKelvin = 101, kCelsius = 102, kFahrenheit = 103;

// A group of unit fields, in the order of its table. A factor group has the size of each
// unit in the base unit (the unit whose factor is 1), as single-precision reals; the
// temperature group has none.
struct UnitGroup {
    int box; // the group box
    std::span<const int> fields;
    std::span<const float> factors; // empty for temperature
};

// Every group: temperature, pressure, energy, power, force, length, mass.
std::span<const UnitGroup> groups();

// The group a unit field belongs to, or null.
const UnitGroup* groupOf(int field);

enum class Outcome {
    Nothing,     // no source: nothing written
    Converted,   // the other fields of the source's group were written
    NumberError, // the source's text is not a number (or a temperature field was empty)
};

// Converts from `source`, the field entered last. `texts` holds the fields' texts (a field
// it lacks counts as empty); the results replace the other fields of the group, the source
// keeps its text. A factor group with an empty source does nothing; the temperature group
// reads its fields in order up to the source and checks the text read last, so an empty
// temperature source is a number error.
Outcome convert(int source, FieldTexts& texts);

// The text of the number-error box: Norwegian for language 47, English otherwise.
const char* numberErrorText(int language);

} // namespace unitconv
