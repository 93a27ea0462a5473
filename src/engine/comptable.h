// Element composition of a formula, from the atom counts that dcalk left: a table by element
// and isotope (symbol, atoms, mass, mass percent) or the compact formula that lists every
// element once in order of atomic number.
#pragma once
#include <cstddef>

#include "engine/dcalk.h"

// The caller's output buffer holds this many bytes; the text never goes beyond it.
constexpr std::size_t kCompTableSize = 2200;

// Writes into `output` (kCompTableSize bytes) and returns it.
//   mode 1: the compact formula, e.g. "H2O4S" for H2SO4, "H[2]2O" for D2O;
//   any other mode: one line per element with a non-zero count, each followed by one line
//   per non-zero isotope slot when the element's isotope flag is 1, in order of atomic
//   number: "<symbol>\t<atoms>\t\t<mass>\t\t<percent> \n" (isotope lines "<symbol>[<A>]\t...";
//   one tab instead of two after a number text of 8 characters or more).
// Counts and flags are those of a dcalk call with mode 2 or 3.
char* comptable(const FormulaCounts& counts, char* output, const IsotopeFlags& isotopeFlags,
                unsigned char mode);
