#!/usr/bin/env python3
"""Writes data/dats/datfiles/atomdata/solprod.dat, the solubility products of the program.

Compounds: OpenStax, Chemistry 2e, Appendix J (solubility products at 25 degrees C), read from
the reference table ksp.csv (name, formula, Ksp, note).

Figures: every compound that the CRC Handbook of Chemistry and Physics lists in its table
"Solubility Product Constants" (25 degrees C) carries the Handbook's figure with its digits
(CRC below). The others keep the first table's figure, checked against a second table.

Each compound's dissociation (cation and anion with their counts, crystal water as the
undissociated component) is written here from its formula, as are the English and Norwegian
names. Left out:
  - Ag2O: its Ksp belongs to half a formula unit dissolving to Ag+ and OH-, which no record
    (formula = cation + anion [+ component]) can express;
  - MgNH4PO4: three ions;
  - the second form (beta) of CoS and NiS, so that every formula is one key; the first form
    (alpha) is kept and named;
  - CuS, whose printed value the table marks as doubtful and for which no second reference is
    at hand (the Handbook gives sulfides only as Kspa, for dissolving in acid to H2S).

The second table: the minerals of the Debian package dozzaqueux-data (GPL-2),
/usr/share/dozzaqueux/base.equ, whose composition is the record's cation, anion and crystal
water and whose log K at 25 degrees C is pKsp (of several forms, the form the first table
names, else the one nearest to its value). For a compound the Handbook does not list, the first
table's value is kept where the two agree within one order of magnitude, the usual spread of
Ksp tables; otherwise the second table's value is taken, 10^-logK written with three digits,
and a compound whose two values lie more than five orders of magnitude apart is left out: the
tables describe different equilibria, and neither can be trusted without a third.
The generator needs the dozzaqueux-data package (apt-get install dozzaqueux-data).

Output: the program's record layout, Windows-1252, CR LF line ends.
Usage: gen_solprod.py [path/to/ksp.csv] [output path]
"""
import csv
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_CSV = "/work/shared/reference/chem2e/ksp.csv"
DEFAULT_OUT = os.path.join(HERE, "..", "data", "dats", "datfiles", "atomdata", "solprod.dat")

LEFT_OUT = {"Ag2O", "MgNH4PO4", "CuS"}
DOZZAQUEUX = "/usr/share/dozzaqueux/base.equ"
# CRC Handbook of Chemistry and Physics, "Solubility Product Constants" (25 degrees C), with
# the Handbook's digits, for every compound of the first table that the Handbook lists: the
# figures as open general-chemistry appendices reproduce them (University of Ottawa, "General
# Chemistry for Gee-Gees", Appendix L, from Al to Hg; the calculla.com table of solubility
# product constants for the silver salts), the rest from the Handbook table itself. CaCO3 is
# calcite.
CRC = {
    "BaCO3": "2.58e-9", "BaSO4": "1.08e-10", "BaCrO4": "1.17e-10", "BaF2": "1.84e-7",
    "Ba(OH)2*8H2O": "2.55e-4",
    "Cd(OH)2": "7.2e-15", "CdCO3": "1.0e-12",
    "Ca(OH)2": "5.02e-6", "CaCO3": "3.36e-9", "CaSO4*2H2O": "3.14e-5", "CaC2O4*H2O": "2.32e-9",
    "Ca3(PO4)2": "2.07e-33", "CaF2": "3.45e-11",
    "Co(OH)2": "5.92e-15", "CoCO3": "1.0e-10",
    "CuCl": "1.72e-7", "CuBr": "6.27e-9", "CuI": "1.27e-12", "CuSCN": "1.77e-13",
    "Fe(OH)2": "4.87e-17", "FeCO3": "3.13e-11", "Fe(OH)3": "2.79e-39",
    "Pb(OH)2": "1.43e-20", "PbF2": "3.3e-8", "PbCl2": "1.70e-5", "PbBr2": "6.60e-6",
    "PbI2": "9.8e-9", "PbCO3": "7.40e-14", "PbSO4": "2.53e-8",
    "Mg(OH)2": "5.61e-12", "MgCO3*3H2O": "2.38e-6", "MgF2": "5.16e-11",
    "MnCO3": "2.24e-11",
    "Hg2Cl2": "1.43e-18", "Hg2Br2": "6.40e-23", "Hg2I2": "5.2e-29", "Hg2CO3": "3.6e-17",
    "Hg2SO4": "6.5e-7",
    "Ni(OH)2": "5.48e-16", "NiCO3": "1.42e-7",
    "KClO4": "1.05e-2", "K2PtCl6": "7.48e-6",
    "AgCl": "1.77e-10", "AgBr": "5.35e-13", "AgI": "8.52e-17", "AgCN": "5.97e-17",
    "AgSCN": "1.03e-12", "Ag2CO3": "8.46e-12", "Ag2CrO4": "1.12e-12", "Ag2SO4": "1.20e-5",
    "Ag3PO4": "8.89e-17",
    "SrCO3": "5.60e-10", "SrSO4": "3.44e-7",
    "TlCl": "1.86e-4", "TlSCN": "1.57e-4", "Tl(OH)3": "1.68e-44",
    "Sn(OH)2": "5.45e-27",
    "ZnCO3": "1.46e-10",
}
AGREEMENT = 1.0   # orders of magnitude
DISAGREEMENT = 5.0
FORMS = {"alpha": ("alpha", "alfa")}

# Cations: English and Norwegian name of the ion's part of a compound name.
CATIONS = {
    "Al+3": ("aluminium", "aluminium"),
    "Ba+2": ("barium", "barium"),
    "BiO+": ("bismuth oxide", "vismutoksid"),
    "Bi+3": ("bismuth(III)", "vismut(III)"),
    "Cd+2": ("cadmium", "kadmium"),
    "Ca+2": ("calcium", "kalsium"),
    "Cr+3": ("chromium(III)", "krom(III)"),
    "Co+2": ("cobalt(II)", "kobolt(II)"),
    "Co+3": ("cobalt(III)", "kobolt(III)"),
    "Cu+": ("copper(I)", "kobber(I)"),
    "Cu+2": ("copper(II)", "kobber(II)"),
    "Fe+2": ("iron(II)", "jern(II)"),
    "Fe+3": ("iron(III)", "jern(III)"),
    "Pb+2": ("lead(II)", "bly(II)"),
    "Mg+2": ("magnesium", "magnesium"),
    "Mn+2": ("manganese(II)", "mangan(II)"),
    "Hg2+2": ("mercury(I)", "kvikks\u00f8lv(I)"),
    "Hg+2": ("mercury(II)", "kvikks\u00f8lv(II)"),
    "Ni+2": ("nickel(II)", "nikkel(II)"),
    "K+": ("potassium", "kalium"),
    "Ag+": ("silver", "s\u00f8lv"),
    "Sr+2": ("strontium", "strontium"),
    "Tl+": ("thallium(I)", "tallium(I)"),
    "Tl+3": ("thallium(III)", "tallium(III)"),
    "Sn+2": ("tin(II)", "tinn(II)"),
    "Sn+4": ("tin(IV)", "tinn(IV)"),
    "Zn+2": ("zinc", "sink"),
}

ANIONS = {
    "OH-": ("hydroxide", "hydroksid"),
    "CO3-2": ("carbonate", "karbonat"),
    "C2O4-2": ("oxalate", "oksalat"),
    "SO4-2": ("sulfate", "sulfat"),
    "CrO4-2": ("chromate", "kromat"),
    "F-": ("fluoride", "fluorid"),
    "Cl-": ("chloride", "klorid"),
    "Br-": ("bromide", "bromid"),
    "I-": ("iodide", "jodid"),
    "S-2": ("sulfide", "sulfid"),
    "PO4-3": ("phosphate", "fosfat"),
    "AsO4-3": ("arsenate", "arsenat"),
    "HPO4-2": ("hydrogen phosphate", "hydrogenfosfat"),
    "SCN-": ("thiocyanate", "tiocyanat"),
    "CN-": ("cyanide", "cyanid"),
    "ClO4-": ("perchlorate", "perklorat"),
    "PtCl6-2": ("hexachloroplatinate(IV)", "heksakloroplatinat(IV)"),
    "HC4H4O6-": ("hydrogen tartrate", "hydrogentartrat"),
    "Fe(CN)6-4": ("hexacyanoferrate(II)", "heksacyanoferrat(II)"),
}

HYDRATES = {
    "H2O": ("monohydrate", "monohydrat"),
    "2H2O": ("dihydrate", "dihydrat"),
    "3H2O": ("trihydrate", "trihydrat"),
    "8H2O": ("octahydrate", "oktahydrat"),
}

# How each compound dissociates: cation, anion (with their counts) and crystal water.
DISSOCIATION = {
    "Al(OH)3": ("Al+3", "3OH-", ""),
    "BaCO3": ("Ba+2", "CO3-2", ""),
    "BaC2O4*2H2O": ("Ba+2", "C2O4-2", "2H2O"),
    "BaSO4": ("Ba+2", "SO4-2", ""),
    "BaCrO4": ("Ba+2", "CrO4-2", ""),
    "BaF2": ("Ba+2", "2F-", ""),
    "Ba(OH)2*8H2O": ("Ba+2", "2OH-", "8H2O"),
    "Ba3(PO4)2": ("3Ba+2", "2PO4-3", ""),
    "Ba3(AsO4)2": ("3Ba+2", "2AsO4-3", ""),
    "BiO(OH)": ("BiO+", "OH-", ""),
    "BiOCl": ("BiO+", "Cl-", ""),
    "Bi2S3": ("2Bi+3", "3S-2", ""),
    "Cd(OH)2": ("Cd+2", "2OH-", ""),
    "CdS": ("Cd+2", "S-2", ""),
    "CdCO3": ("Cd+2", "CO3-2", ""),
    "Ca(OH)2": ("Ca+2", "2OH-", ""),
    "CaCO3": ("Ca+2", "CO3-2", ""),
    "CaSO4*2H2O": ("Ca+2", "SO4-2", "2H2O"),
    "CaC2O4*H2O": ("Ca+2", "C2O4-2", "H2O"),
    "Ca3(PO4)2": ("3Ca+2", "2PO4-3", ""),
    "CaHPO4": ("Ca+2", "HPO4-2", ""),
    "CaF2": ("Ca+2", "2F-", ""),
    "Cr(OH)3": ("Cr+3", "3OH-", ""),
    "Co(OH)2": ("Co+2", "2OH-", ""),
    "CoS": ("Co+2", "S-2", ""),
    "CoCO3": ("Co+2", "CO3-2", ""),
    "Co(OH)3": ("Co+3", "3OH-", ""),
    "CuCl": ("Cu+", "Cl-", ""),
    "CuBr": ("Cu+", "Br-", ""),
    "CuI": ("Cu+", "I-", ""),
    "CuSCN": ("Cu+", "SCN-", ""),
    "Cu2S": ("2Cu+", "S-2", ""),
    "Cu(OH)2": ("Cu+2", "2OH-", ""),
    "CuCO3": ("Cu+2", "CO3-2", ""),
    "Fe(OH)2": ("Fe+2", "2OH-", ""),
    "FeCO3": ("Fe+2", "CO3-2", ""),
    "FeS": ("Fe+2", "S-2", ""),
    "Fe(OH)3": ("Fe+3", "3OH-", ""),
    "Pb(OH)2": ("Pb+2", "2OH-", ""),
    "PbF2": ("Pb+2", "2F-", ""),
    "PbCl2": ("Pb+2", "2Cl-", ""),
    "PbBr2": ("Pb+2", "2Br-", ""),
    "PbI2": ("Pb+2", "2I-", ""),
    "PbCO3": ("Pb+2", "CO3-2", ""),
    "PbS": ("Pb+2", "S-2", ""),
    "PbCrO4": ("Pb+2", "CrO4-2", ""),
    "PbSO4": ("Pb+2", "SO4-2", ""),
    "Pb3(PO4)2": ("3Pb+2", "2PO4-3", ""),
    "Mg(OH)2": ("Mg+2", "2OH-", ""),
    "MgCO3*3H2O": ("Mg+2", "CO3-2", "3H2O"),
    "MgF2": ("Mg+2", "2F-", ""),
    "MgC2O4": ("Mg+2", "C2O4-2", ""),
    "Mn(OH)2": ("Mn+2", "2OH-", ""),
    "MnCO3": ("Mn+2", "CO3-2", ""),
    "MnS": ("Mn+2", "S-2", ""),
    # Mercury(I) oxide hydrate dissolves as the mercury(I) ion and two hydroxide ions.
    "Hg2O*H2O": ("Hg2+2", "2OH-", ""),
    "Hg2Cl2": ("Hg2+2", "2Cl-", ""),
    "Hg2Br2": ("Hg2+2", "2Br-", ""),
    "Hg2I2": ("Hg2+2", "2I-", ""),
    "Hg2CO3": ("Hg2+2", "CO3-2", ""),
    "Hg2SO4": ("Hg2+2", "SO4-2", ""),
    "Hg2S": ("Hg2+2", "S-2", ""),
    "Hg2CrO4": ("Hg2+2", "CrO4-2", ""),
    "HgS": ("Hg+2", "S-2", ""),
    "Ni(OH)2": ("Ni+2", "2OH-", ""),
    "NiCO3": ("Ni+2", "CO3-2", ""),
    "NiS": ("Ni+2", "S-2", ""),
    "KClO4": ("K+", "ClO4-", ""),
    "K2PtCl6": ("2K+", "PtCl6-2", ""),
    "KHC4H4O6": ("K+", "HC4H4O6-", ""),
    "AgCl": ("Ag+", "Cl-", ""),
    "AgBr": ("Ag+", "Br-", ""),
    "AgI": ("Ag+", "I-", ""),
    "AgCN": ("Ag+", "CN-", ""),
    "AgSCN": ("Ag+", "SCN-", ""),
    "Ag2S": ("2Ag+", "S-2", ""),
    "Ag2CO3": ("2Ag+", "CO3-2", ""),
    "Ag2CrO4": ("2Ag+", "CrO4-2", ""),
    "Ag4Fe(CN)6": ("4Ag+", "Fe(CN)6-4", ""),
    "Ag2SO4": ("2Ag+", "SO4-2", ""),
    "Ag3PO4": ("3Ag+", "PO4-3", ""),
    "Sr(OH)2*8H2O": ("Sr+2", "2OH-", "8H2O"),
    "SrCO3": ("Sr+2", "CO3-2", ""),
    "SrCrO4": ("Sr+2", "CrO4-2", ""),
    "SrSO4": ("Sr+2", "SO4-2", ""),
    "SrC2O4*H2O": ("Sr+2", "C2O4-2", "H2O"),
    "TlCl": ("Tl+", "Cl-", ""),
    "TlSCN": ("Tl+", "SCN-", ""),
    "Tl2S": ("2Tl+", "S-2", ""),
    "Tl(OH)3": ("Tl+3", "3OH-", ""),
    "Sn(OH)2": ("Sn+2", "2OH-", ""),
    "SnS": ("Sn+2", "S-2", ""),
    "Sn(OH)4": ("Sn+4", "4OH-", ""),
    "ZnCO3": ("Zn+2", "CO3-2", ""),
}

# Names that do not follow from the ions.
NAMES = {
    "Hg2O*H2O": ("mercury(I) oxide hydrate", "kvikks\u00f8lv(I)oksidhydrat"),
    "KHC4H4O6": ("potassium hydrogen tartrate (cream of tartar)", "kaliumhydrogentartrat (vinstein)"),
    "CaSO4*2H2O": ("calcium sulfate dihydrate (gypsum)", "kalsiumsulfatdihydrat (gips)"),
    "CaCO3": ("calcium carbonate (calcite)", "kalsiumkarbonat (kalsitt)"),
}


def ion_name(ion, table):
    """The name of an ion text with its count taken off."""
    i = 0
    while i < len(ion) and ion[i].isdigit():
        i += 1
    return table[ion[i:]]


def names(formula, cation, anion, water, note):
    if formula in NAMES:
        english, norwegian = NAMES[formula]
    else:
        c_en, c_no = ion_name(cation, CATIONS)
        a_en, a_no = ion_name(anion, ANIONS)
        english, norwegian = c_en + " " + a_en, c_no + a_no
        if water:
            h_en, h_no = HYDRATES[water]
            english, norwegian = english + " " + h_en, norwegian + h_no
    if note in FORMS:
        english += " (%s form)" % FORMS[note][0]
        norwegian += " (%sform)" % FORMS[note][1]
    if note.startswith("approximate") and formula not in CRC:
        english += ", Ksp approximate"
        norwegian += ", Ksp omtrentlig"
    return english, norwegian


def second_table(path):
    """(composition, form text, log K) of each mineral of dozzaqueux's base.equ; the composition
    maps basis species ("Ba[2+]", "F[-]", "H2O") to their counts."""
    text = open(path, encoding="latin-1").read()
    out = []
    for element in re.findall(r"<Element>(.*?)</Element>", text, re.S):
        def tag(name):
            m = re.search(r"<%s>\n(.*?)\n</%s>" % (re.escape(name), re.escape(name)), element, re.S)
            return m.group(1) if m else None
        if tag("Typegenerique") != "mineral" or not tag("Composition") or not tag("Log K"):
            continue
        parts = tag("Composition").split("\n")
        composition = {parts[i + 1]: float(parts[i]) for i in range(0, len(parts), 2)}
        out.append((composition, tag("Identifiant"), float(tag("Log K").split("\n")[0])))
    return out


def basis(ion):
    """ "3Ba+2" -> ("Ba[2+]", 3), "2F-" -> ("F[-]", 2), "8H2O" -> ("H2O", 8)."""
    count, body = re.match(r"^(\d*)(.*)$", ion).groups()
    count = int(count) if count else 1
    m = re.match(r"^(.*?)([+-])(\d*)$", body)
    if m:
        body = "%s[%s%s]" % (m.group(1), m.group(3), m.group(2))
    return body, count


def checked(formula, ksp, note, cation, anion, water, minerals):
    """The Ksp text to write, or None to leave the compound out."""
    if formula in CRC:
        return CRC[formula]
    want = dict(basis(i) for i in (cation, anion, water) if i)
    candidates = [(ident, logk) for composition, ident, logk in minerals if composition == want]
    if not candidates:
        return ksp
    first = math.log10(float(ksp))
    named = [c for c in candidates if note and note.split()[0] in c[0]]
    ident, logk = min(named or candidates, key=lambda c: abs(first + c[1]))
    spread = abs(first + logk)
    if spread <= AGREEMENT:
        return ksp
    if spread > DISAGREEMENT:
        return None
    return "%.3g" % (10 ** -logk)


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_CSV
    out = sys.argv[2] if len(sys.argv) > 2 else DEFAULT_OUT
    lines = ["\\"]
    seen = set()
    minerals = second_table(DOZZAQUEUX)
    with open(src, newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f):
            formula, ksp, note = row["formula"], row["Ksp"], row["note"]
            if formula in LEFT_OUT or formula in seen:
                continue
            seen.add(formula)
            cation, anion, water = DISSOCIATION[formula]
            ksp = checked(formula, ksp, note, cation, anion, water, minerals)
            if ksp is None:
                continue
            english, norwegian = names(formula, cation, anion, water, note)
            lines += [formula, english, norwegian, "", water, cation, anion, ksp, "25", "\\"]
    unused = set(CRC) - seen
    if unused:
        raise SystemExit("Handbook figures for compounds the first table lacks: %s" % sorted(unused))
    data = "".join(l + "\r\n" for l in lines).encode("cp1252")
    with open(out, "wb") as f:
        f.write(data)
    print("%s: %d records" % (out, (len(lines) - 1) // 10))


if __name__ == "__main__":
    main()
