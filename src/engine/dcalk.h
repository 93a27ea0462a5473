// Formula parser: turns a chemical formula typed by the user into its formula mass, the
// mass of an amount in moles or the amount of a mass in grams, with the number of atoms of
// each element and isotope and the charge of the species.
//
// Accepted text: element symbols with counts ("H2SO4", decimals and exponents as in
// "Fe0.95O", "H2e3"), nested groups in "()" or "[]", hydrate parts after "*" ("CuSO4*5H2O"),
// a leading count ("2H2O"), isotope marks after a symbol ("H[2]2O", "CO(18)") and "D" for
// deuterium, a trailing charge ("Fe+3", "SO4--", "Fe3+"), the electron "e-", an amount prefix
// ("2gH2SO4" grams, "2mH2SO4" moles) and an element selection in front ("2gS,H2SO4": the
// amount of compound that holds 2 g of sulfur; "S,H2SO4" means "1mS,H2SO4").
#pragma once
#include <cstddef>

#include "engine/elements.h"

constexpr int kCountRows = 11; // rows 0 to 9: isotope slots; row 10: atoms without a mark
constexpr int kPlainAtomRow = 10;

// Atom counts: row k, column Z-1. Rows 0-9 count the atoms of isotope slot k of element Z
// named by an isotope mark (or "D"); row 10 the atoms of element Z without a mark.
using FormulaCounts = float[kCountRows][kElementCount];

// One byte per element (column Z-1): 1 when an isotope-marked atom of it occurs.
using IsotopeFlags = unsigned char[kElementCount];

// What the result of dcalk is. A successful call returns 0, 3, 4 or 5; 1 and 2 are the
// kinds before the amount prefix adds 3.
using AmountKind = int;
constexpr AmountKind kAmountFormulaMass = 0;     // formula mass in g/mol
constexpr AmountKind kAmountMolesOfMass = 1;     // (before the prefix) moles of a mass
constexpr AmountKind kAmountSelection = 2;       // (before the prefix) element selection
constexpr AmountKind kAmountMassOfMoles = 3;     // grams of an amount given in moles
constexpr AmountKind kAmountMolesOfGrams = 4;    // moles of a mass given in grams
constexpr AmountKind kAmountSelectionResult = 5; // moles of compound holding the selected amount

// Longest accepted formula; 78 characters or more are refused with error 6.
constexpr std::size_t kFormulaMaxLength = 77;

// With option 1 the formula buffer receives the normalised formula (wrapped in
// parentheses, hydrate parts as groups), which is longer than the formula typed: callers
// passing option 1 provide a buffer of this many bytes.
constexpr std::size_t kNormalisedFormulaSize = 160;

// Parses `formula` and returns the value named by `amountKind`, or -1 on a fault.
//
//   counts        filled (cleared first) when mode is 2 to 7 and the call succeeds
//   option        0 counts scaled by the amount; 1 as 0, and on success the normalised
//                 formula is copied back over `formula`; 2 counts are atoms per formula
//                 unit; any other value acts as 0
//   formula       zero-terminated text (in/out with option 1)
//   isotopeFlags  as counts
//   silent        1: write no error text; otherwise a fault calls errtext with its code
//   mode          2 to 7: counts and isotopeFlags are cleared and filled; 0, 1: untouched
//   amountKind    out, set to 0 on entry
//   charge        in: -1.0 asks for the electron count; out: the electron count of one
//                 formula unit when asked for, otherwise the charge times the amount
//   aux           out: the second value of the result (1 or the moles given for kind 0
//                 and 3, the formula mass for kind 4, the grams for kind 5)
//
// After a fault charge and amountKind may hold partial values; test the result first.
float dcalk(FormulaCounts& counts, unsigned char option, char* formula, IsotopeFlags& isotopeFlags,
            unsigned char silent, unsigned char mode, AmountKind& amountKind, float& charge, float& aux);
