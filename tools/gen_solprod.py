#!/usr/bin/env python3
"""Writes data/dats/datfiles/atomdata/solprod.dat, the solubility products of the program.

Figures: OpenStax, Chemistry 2e, Appendix J (solubility products at 25 degrees C), read from
the reference table ksp.csv (name, formula, Ksp, note); each Ksp is written as printed there.

Each compound's dissociation (cation and anion with their counts, crystal water as the
undissociated component) is written here from its formula, as are the English and Norwegian
names. Left out:
  - Ag2O: its Ksp belongs to half a formula unit dissolving to Ag+ and OH-, which no record
    (formula = cation + anion [+ component]) can express;
  - MgNH4PO4: three ions;
  - the second form (beta) of CoS and NiS, so that every formula is one key; the first form
    (alpha) is kept and named;
  - CuS, whose printed value the table marks as doubtful and for which no second reference is
    at hand.

Every value is checked against a second table: the minerals of the Debian package
dozzaqueux-data (GPL-2), /usr/share/dozzaqueux/base.equ, whose composition is the record's
cation, anion and crystal water and whose log K at 25 degrees C is pKsp (of several forms, the
form the first table names, else the one nearest to its value). The first table's value is kept
where the two agree within one order of magnitude, the usual spread of Ksp tables; otherwise:
  - the CRC Handbook of Chemistry and Physics ("Solubility Product Constants") decides where it
    is at hand (THIRD_REFERENCE);
  - else the second table's value is taken, 10^-logK written with three digits (so BaSO4,
    which the first table marks as doubtful, gets 1.07e-10);
  - a compound whose two values lie more than five orders of magnitude apart is left out: the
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
THIRD_REFERENCE = {"BaF2": "1.84e-7"}  # CRC Handbook, Solubility Product Constants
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
    if note.startswith("approximate"):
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
    if formula in THIRD_REFERENCE:
        return THIRD_REFERENCE[formula]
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
    data = "".join(l + "\r\n" for l in lines).encode("cp1252")
    with open(out, "wb") as f:
        f.write(data)
    print("%s: %d records" % (out, (len(lines) - 1) // 10))


if __name__ == "__main__":
    main()
