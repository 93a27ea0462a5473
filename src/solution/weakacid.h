// The equilibrium of a weak acid (HA + H2O = H3O+ + A-) or a weak base (B + H2O = OH- + HB+)
// with K = [ion 1][ion 2] / [compound]: from the quantities given, the others in closed form.
// Where the concentrations follow from C and K (with or without a common ion or buffer salt)
// and the ionisation of water (Kw = 1.0E-14) moves them by more than a millionth, they are
// those of the balance with water: a dilute acid never shows a pH above 7, nor a base below.
#pragma once
#include <cstddef>

// Every text is a buffer of this size (at most 39 characters).
constexpr std::size_t kWeakTextSize = 40;

// Result of weakacidbase.
enum WeakAcidResult : int {
    kWeakOk = 0,
    kWeakUnknownCombination = 1, // the given texts form none of the 17 combinations; nothing written
    kWeakDivisionByZero = 2,
    kWeakNotPositive = 3, // a value came out zero or negative where it must be positive, or
                          // beyond the number range
};

// Works out the quantities that are not given. A text counts as given when it is not empty.
//   values[0]  H: equilibrium concentration of ion 1 (H3O+, or OH- for a base)
//   values[1]  A: equilibrium concentration of ion 2
//   values[2]  C: concentration of the compound before dissociation in, undissociated at
//              equilibrium out
//   values[3]  K: the dissociation constant
//   ph         P: the pH
//   common1    Q: concentration of ion 1 from another source (read only)
//   common2    R: concentration of ion 2 from another source, a buffer salt (read only)
//   base       1 when ion 1 is OH-
// Values are read with the standard decimal conversion and written "%G"; a later step reads
// the text an earlier one wrote. In the buffer cases the joined output "x + y" shows the
// dissociated part and what the other source must add: A for C, K, P and for H, C, K; H for
// A, C, K. With 2 or 3 some texts may be written; the caller shows none of them then.
int weakacidbase(char values[4][kWeakTextSize], char ph[kWeakTextSize], const char common1[kWeakTextSize],
                 const char common2[kWeakTextSize], unsigned char base);
