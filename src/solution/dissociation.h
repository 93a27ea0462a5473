// The dissociation expression of a salt or of a weak acid or base: the compound (for an acid
// or base the formula followed by "+H2O"), two ions with optional leading counts ("2Ag+",
// "SO4-2") and, for salts, an optional undissociated component ("5H2O"). splitcoef takes the
// counts off the ions; dissoccheck tells whether the expression balances with exactly the
// counts typed, by the balancing search run with at most six species and four groups.
#pragma once
#include "solution/fieldtexts.h"

// Splits the leading count off the cation species[1] and the anion species[2] (blanks
// removed): names[k] is the ion without its count, coefficients[k] the count as typed when its
// value is above 0 and not 1, else empty. "2Ag+" gives "Ag+" and "2"; "1Ag+" and "Ag+" give
// "Ag+" and ""; "SO4-2" gives "SO4-2" and "". Returns 0.
int splitcoef(const SolText species[4], SolText names[2], SolText coefficients[2]);

// Checks species[0] = species[1] + species[2] [+ species[3]] (blanks removed by the caller),
// with the counts splitcoef took from the two ions:
//   0 the expression balances with the counts as typed
//   1 it balances, but with other counts
//   2 the balancer refused it (no element, an element on one side only, no solution, ...)
// The search runs from multiplier 1 whatever the first balancing limit is set to, with the
// other two limits of the settings. Changes nothing but g_errText, which holds the balancer's
// message after a refusal.
int dissoccheck(const SolText species[4], const SolText coefficients[2]);

// The equation balancer with at most 6 species and 4 groups, writing the balanced equation
// without blanks ("Ag2SO4=2Ag++SO4-2"). Arguments, buffer sizes and return values as eqbalance.
int eqbalance6(unsigned char option, unsigned char& noEnthalpy, unsigned char& noEntropy, int mode,
               int balMin, int balMid, int balMax, float& dH, float& dS, char* equation, char* table);
