// The solubility of a sparingly soluble compound that dissolves as
//   compound = n cation + m anion [+ w extra component]
// from one known value: the solubility product, the cation or anion concentration, the
// dissolved amount or mass, or the solubility product with the concentration of a common ion.
// Every value travels as text, as the dialog's fields hold it; numbers are read with the
// standard decimal conversion (no leading number reads 0) and written "%G". Concentrations
// are in mol per kg of solvent. No routine shows, reads or writes anything else; all return 0.
#pragma once
#include "solution/fieldtexts.h"

struct SolubilityFields {
    SolText species[4] = {}; // 0 compound; 1 cation ("2Ag+"); 2 anion ("SO4-2"); 3 extra ("6H2O") or ""
    SolText moles[4] = {};   // mol of species 0-3; moles[0] is also the dissolved amount given
    SolText masses[4] = {};  // g of species 0-3; masses[0] is also the dissolved mass given
    SolText conc[5] = {};    // 0 Ksp; 1 cation; 2 common cation supplied; 3 anion; 4 common anion supplied
    SolText solvent = {};    // kg of solvent
};

// A dissolved amount (moles[0]) or mass (masses[0], through gramstomol) becomes the cation
// concentration conc[1], when every conc text is empty and the solvent mass is above 0.
int solfromamount(SolubilityFields& f);

// moles[0] = the amount of masses[0] grams of species[0], or empty when the formula parser
// refuses "<mass>g<formula>". Where the parser refuses the mass for its size (its exponent rule
// or single precision) or cannot hold the amount, the amount comes in double from the molar
// mass of species[0]; a mass the parser refuses for anything but its size (a sign, text after
// the number) stays refused.
int gramstomol(SolubilityFields& f);

// From Ksp (conc[0]): s = (Ksp / (n^n m^m))^(1 / (n + m)); the ion concentrations and the
// amounts and masses of the species. A Ksp of 0 or less changes nothing.
int solfromksp(SolubilityFields& f);

// From the cation concentration (conc[1]): Ksp, the anion, amounts and masses.
int solfromcation(SolubilityFields& f);

// From the anion concentration (conc[3]): Ksp, the cation, amounts and masses.
int solfromanion(SolubilityFields& f);

// From Ksp with a common ion of concentration conc[2] (cation, when given) or conc[4]
// (anion): the solubility x with (n x + C0)^n (m x)^m = Ksp (or the anion's alike) to within
// 1e-6 of Ksp. conc[1] = n x and conc[3] = m x are what the compound alone adds.
int solcommonion(SolubilityFields& f);

// masses[k] from moles[k] for each species, in double from the species' molar mass where the
// formula parser refuses the amount for its size or its single precision cannot hold the amount
// or the mass ("INF" beyond the largest double); a species the formula parser refuses (or an
// empty one) gets empty mole and mass texts.
int speciesmass(const SolText species[4], SolText moles[4], SolText masses[4]);
