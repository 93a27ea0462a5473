// The four gas relations of the gas-equations tool, solved for the one quantity left empty:
// the ideal gas law P V = n R T (R = 0.082057 dm3 atm / (mol K)), the combined gas law
// P1 V1 / T1 = P2 V2 / T2, Graham's law of diffusion v1 / v2 = (m2 / m1)^1/2 and the kinetic
// energy E = 1/2 m v^2. The solver works on the texts of the tool's fields, named by their
// control numbers.
#pragma once
#include "base/fieldtext.h"

#include <span>

namespace gaslaw {

using fieldtext::FieldTexts;

// A field's text is read with at most this many characters.
constexpr std::size_t kFieldReadLimit = 39;

// The fields of relation 1 to 4 in order (1: P, V, n, T; 2: P1, V1, T1, P2, V2, T2;
// 3: v1, v2, m2, m1; 4: E, m, v); empty for any other number.
std::span<const int> lawFields(int law);

// The relation a field belongs to, 0 for none.
int lawOfField(int field);

enum class Outcome {
    Nothing,     // no relation chosen
    Solved,      // the missing quantity was written into its field
    Fields,      // not exactly one field empty or not a number
    Denominator, // a divisor (or product under a root) is zero
};

// Solves relation `law`: every field whose text is a number is given; with exactly one not
// given, its quantity is computed and written into it ("%G"). Nothing changes otherwise. A
// negative quotient under a square root has no real result: the field then shows "NAN".
Outcome solve(int law, FieldTexts& texts);

// The texts of the two error boxes: English for language 44, Norwegian otherwise.
const char* fieldsErrorText(int language);
const char* denominatorErrorText(int language);

} // namespace gaslaw
