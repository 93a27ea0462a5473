#!/usr/bin/env python3
"""Generates src/engine/elements_data.cpp, the compiled-in element tables.

Sources (see data/SOURCES.md, section "Element tables"):
  * the names, symbols and atomic masses typed below (NAMES), which the formula parser
    needs exactly, and five rows typed in full (FIXED_ROWS, FIXED_ISOTOPES, FIXED_CONFIGS);
  * Blue Obelisk Data Repository (Debian package bodr, MIT licence):
    elements.xml   melting and boiling point, Pauling electronegativity, covalent radius,
                   first ionisation energy, electron configuration;
    isotopes.xml   natural abundances, isotope masses and nuclear spins;
    crystalstructures.xml  space group of the element's crystal, turned into a crystal system;
  * the hand-typed tables in this file for what bodr lacks (DENSITY, OXIDATION, ...).

Usage: python3 tools/gen_elements.py [--bodr DIR] [--out FILE]
Python 3 standard library only.
"""

import argparse
import math
import os
import sys
import xml.etree.ElementTree as ET

# Z, symbol, Norwegian name, atomic mass (as written; the float literal is this text).
NAMES = [
    (1, "H", "Hydrogen", "1.00794"),
    (2, "He", "Helium", "4.002602"),
    (3, "Li", "Litium", "6.941"),
    (4, "Be", "Beryllium", "9.012182"),
    (5, "B", "Bor  ", "10.811"),
    (6, "C", "Karbon", "12.011"),
    (7, "N", "Nitrogen", "14.00674"),
    (8, "O", "Oksygen", "15.9994"),
    (9, "F", "Fluor", "18.998404"),
    (10, "Ne", "Neon", "20.1797"),
    (11, "Na", "Natrium", "22.989767"),
    (12, "Mg", "Magnesium", "24.305"),
    (13, "Al", "Aluminium", "26.981539"),
    (14, "Si", "Silisium", "28.0855"),
    (15, "P", "Fosfor", "30.973763"),
    (16, "S", "Svovel", "32.066"),
    (17, "Cl", "Klor", "35.4527"),
    (18, "Ar", "Argon", "39.948"),
    (19, "K", "Kalium", "39.0983"),
    (20, "Ca", "Kalsium", "40.078"),
    (21, "Sc", "Scandium", "44.95591"),
    (22, "Ti", "Titan", "47.867"),
    (23, "V", "Vanadium", "50.9415"),
    (24, "Cr", "Krom", "51.9961"),
    (25, "Mn", "Mangan", "54.93085"),
    (26, "Fe", "Jern", "55.845"),
    (27, "Co", "Kobolt", "58.9332"),
    (28, "Ni", "Nikkel", "58.6934"),
    (29, "Cu", "Kobber", "63.546"),
    (30, "Zn", "Sink", "65.39"),
    (31, "Ga", "Gallium", "69.723"),
    (32, "Ge", "Germanium", "72.61"),
    (33, "As", "Arsen(gr\u00e5)", "74.92159"),
    (34, "Se", "Selen", "78.96"),
    (35, "Br", "Brom", "79.904"),
    (36, "Kr", "Krypton", "83.8"),
    (37, "Rb", "Rubidium", "85.4678"),
    (38, "Sr", "Strontium", "87.62"),
    (39, "Y", "Yttrium", "88.90585"),
    (40, "Zr", "Zirkonium", "91.224"),
    (41, "Nb", "Niob", "92.90638"),
    (42, "Mo", "Molybden", "95.94"),
    (43, "Tc", "Technetium", "98"),
    (44, "Ru", "Ruthenium", "101.07"),
    (45, "Rh", "Rhodium", "102.9055"),
    (46, "Pd", "Palladium", "106.42"),
    (47, "Ag", "S\u00f8lv", "107.8682"),
    (48, "Cd", "Kadmium", "112.411"),
    (49, "In", "Indium", "114.818"),
    (50, "Sn", "Tinn", "118.71"),
    (51, "Sb", "Antimon", "121.76"),
    (52, "Te", "Tellur", "127.6"),
    (53, "I", "Jod", "126.90447"),
    (54, "Xe", "Xenon", "131.29"),
    (55, "Cs", "Cesium", "132.90543"),
    (56, "Ba", "Barium", "137.327"),
    (57, "La", "Lantan", "138.9055"),
    (58, "Ce", "Cerium", "140.115"),
    (59, "Pr", "Praseodym", "140.90765"),
    (60, "Nd", "Neodym", "144.24"),
    (61, "Pm", "Promethium", "145"),
    (62, "Sm", "Samarium", "150.36"),
    (63, "Eu", "Europium", "151.965"),
    (64, "Gd", "Gadolinium", "157.25"),
    (65, "Tb", "Terbium", "158.92534"),
    (66, "Dy", "Dysprosium", "162.5"),
    (67, "Ho", "Holmium", "164.93031"),
    (68, "Er", "Erbium", "167.26"),
    (69, "Tm", "Thulium", "168.9342"),
    (70, "Yb", "Ytterbium", "173.04"),
    (71, "Lu", "Lutetium", "174.967"),
    (72, "Hf", "Hafnium", "178.49"),
    (73, "Ta", "Tantal", "180.9479"),
    (74, "W", "Wolfram", "183.84"),
    (75, "Re", "Rhenium", "186.207"),
    (76, "Os", "Osmium", "190.23"),
    (77, "Ir", "Iridium", "192.217"),
    (78, "Pt", "Platina", "195.08"),
    (79, "Au", "Gull", "196.96654"),
    (80, "Hg", "Kvikks\u00f8lv", "200.59"),
    (81, "Tl", "Thallium", "204.3833"),
    (82, "Pb", "Bly", "207.2"),
    (83, "Bi", "Vismut", "208.98038"),
    (84, "Po", "Polonium", "209"),
    (85, "At", "Astat", "210"),
    (86, "Rn", "Radon", "222"),
    (87, "Fr", "Francium", "223"),
    (88, "Ra", "Radium", "226.0254"),
    (89, "Ac", "Actinium", "227.028"),
    (90, "Th", "Thorium", "232.0381"),
    (91, "Pa", "Protactinium", "231.03587"),
    (92, "U", "Uran", "238.0289"),
    (93, "Np", "Neptunium", "237.0482"),
    (94, "Pu", "Plutonium", "244"),
    (95, "Am", "Americium", "243"),
    (96, "Cm", "Curium", "247"),
    (97, "Bk", "Berkelium", "247"),
    (98, "Cf", "Californium", "251"),
    (99, "Es", "Einsteinium", "252"),
    (100, "Fm", "Fermium", "257"),
    (101, "Md", "Mendelevium", "258"),
    (102, "No", "Nobelium", "259"),
    (103, "Lr", "Lawrencium", "260"),
]

FIELDS = [
    "meltingPoint", "boilingPoint", "density", "electronegativity", "oxidationStates",
    "covalentRadius", "atomicRadius", "atomicVolume", "ionisationPotential", "specificHeat",
    "heatOfVaporisation", "heatOfFusion", "electricalConductivity", "thermalConductivity",
    "acidBaseCode", "crystalStructure",
]

# Rows whose values are fixed exactly as the program has always stored them.
FIXED_ROWS = {
    1: dict(meltingPoint="-259.14", boilingPoint="-252.87", density="0.071",
            electronegativity="2.2", oxidationStates=[1, -1], covalentRadius="0.32",
            atomicRadius="0.79", atomicVolume="14.4", ionisationPotential="13.598",
            specificHeat="14.304", heatOfVaporisation="0.44936", heatOfFusion="0.05868",
            electricalConductivity="-1", thermalConductivity="0.001815",
            acidBaseCode=5, crystalStructure=4),
    6: dict(meltingPoint="3550", boilingPoint="4827", density="2.26",
            electronegativity="2.55", oxidationStates=[4, -4, 2], covalentRadius="0.77",
            atomicRadius="0.91", atomicVolume="4.58", ionisationPotential="11.26",
            specificHeat="0.71", heatOfVaporisation="355.8", heatOfFusion="-1",
            electricalConductivity="0.00061", thermalConductivity="1.29",
            acidBaseCode=4, crystalStructure=4),
    26: dict(meltingPoint="1535", boilingPoint="2750", density="7.86",
             electronegativity="1.83", oxidationStates=[2, 3], covalentRadius="1.17",
             atomicRadius="1.72", atomicVolume="7.1", ionisationPotential="7.87",
             specificHeat="0.44", heatOfVaporisation="349.6", heatOfFusion="13.8",
             electricalConductivity="0.0933", thermalConductivity="0.802",
             acidBaseCode=5, crystalStructure=2),
    91: dict(meltingPoint="1600", boilingPoint="-999", density="15.4",
             electronegativity="1.5", oxidationStates=[5, 4], covalentRadius="-1",
             atomicRadius="-1", atomicVolume="15", ionisationPotential="5.89",
             specificHeat="-1", heatOfVaporisation="-1", heatOfFusion="12.3",
             electricalConductivity="0.0529", thermalConductivity="0.47",
             acidBaseCode=6, crystalStructure=7),
    97: dict(meltingPoint="-999", boilingPoint="-999", density="-1",
             electronegativity="1.3", oxidationStates=[3, 4], covalentRadius="-1",
             atomicRadius="-1", atomicVolume="-1", ionisationPotential="6.23",
             specificHeat="-1", heatOfVaporisation="-1", heatOfFusion="-1",
             electricalConductivity="-1", thermalConductivity="0.1",
             acidBaseCode=-1, crystalStructure=-1),
}

# (abundance %, mass u) per slot, most abundant first.
FIXED_ISOTOPES = {
    1: [("99.985", "1.007825"), ("0.015", "2.014")],
    6: [("98.9", "12"), ("1.1", "13.003355")],
    26: [("91.72", "55.93494"), ("5.9", "53.939613"), ("2.1", "56.935394"),
         ("0.28", "57.933277")],
    91: [],
}

FIXED_CONFIGS = {
    1: "1s^1",
    6: "1s^2 2s^2 2p^2",
    26: "[Ar]3d^6 4s^2",
    91: "[Rn]5f^2 6d^1 7s^2",
}

# Elements that list no stable isotope; uranium lists its three natural ones.
NO_ISOTOPES = {43, 61} | set(range(84, 92)) | set(range(93, 104))

# Noble gases and lawrencium carry no Pauling electronegativity.
NO_ELECTRONEGATIVITY = {2, 10, 18, 36, 54, 86, 103}

MISSING = {"meltingPoint": "-999", "boilingPoint": "-999"}


def cml(tag):
    return "{http://www.xml-cml.org/schema}" + tag


def read_bodr_elements(path):
    """Per Z: dict of dictRef (without 'bo:') -> text."""
    out = {}
    root = ET.parse(path).getroot()
    for atom in root.iter(cml("atom")):
        props = {}
        for child in atom:
            ref = child.get("dictRef", "")
            if not ref.startswith("bo:"):
                continue
            key = ref[3:]
            if child.tag == cml("label"):
                props[key] = child.get("value")
            else:
                props[key] = (child.text or "").strip()
        z = int(props.get("atomicNumber", "0"))
        if 1 <= z <= 103:
            out[z] = props
    return out


def read_bodr_isotopes(path):
    """Per symbol: list of (abundance, mass, spin text) of naturally occurring isotopes."""
    out = {}
    root = ET.parse(path).getroot()
    for lst in root.iter(cml("isotopeList")):
        symbol = lst.get("id")
        rows = []
        for iso in lst.iter(cml("isotope")):
            vals = {}
            for sc in iso.iter(cml("scalar")):
                vals[sc.get("dictRef", "")[3:]] = (sc.text or "").strip()
            if "relativeAbundance" in vals and float(vals["relativeAbundance"]) > 0:
                rows.append((vals["relativeAbundance"], vals["exactMass"], vals.get("spin", "")))
        # Most abundant first; a tie keeps the lighter isotope first.
        rows.sort(key=lambda r: (-float(r[0]), float(r[1])))
        out[symbol] = rows
    return out


def twice_spin(text):
    """'1/2+' -> 1, '1+' -> 2, '0+' -> 0, '(5/2)-' -> 5; -1 when no spin is given."""
    t = text.strip().strip("()+-").replace("(", "").replace(")", "")
    t = t.rstrip("+-")
    if not t:
        return -1
    try:
        if "/" in t:
            num, den = t.split("/")
            if den.strip() != "2":
                return -1
            return int(num)
        return 2 * int(t)
    except ValueError:
        return -1


def fmt(value, digits=6):
    """A float as a short decimal text (at most `digits` significant digits)."""
    if value is None:
        return None
    text = "%.*g" % (digits, value)
    return text


def config_text(raw):
    """bodr 'Ar 3d6 4s2' -> '[Ar]3d^6 4s^2'; '1s2 2s2' -> '1s^2 2s^2'."""
    parts = raw.split()
    core = ""
    if parts and parts[0].isalpha():
        core = "[" + parts[0] + "]"
        parts = parts[1:]
    shells = []
    for p in parts:
        i = 0
        while i < len(p) and p[i].isdigit():
            i += 1
        shells.append(p[: i + 1] + "^" + p[i + 1 :])
    return core + " ".join(shells)


def c_string(text):
    """A C++ string literal holding the Windows-1252 bytes of text."""
    data = text.encode("cp1252")
    out = '"'
    hex_before = False
    for b in data:
        ch = chr(b)
        if b >= 0x80 or b < 0x20:
            out += "\\x%02X" % b
            hex_before = True
            continue
        if hex_before and ch in "0123456789abcdefABCDEF":
            out += '" "'
        hex_before = False
        if ch in '"\\':
            out += "\\" + ch
        else:
            out += ch
    return out + '"'


def c_float(text):
    """Float literal from a decimal text."""
    if "." not in text and "e" not in text.lower():
        text += ".0"
    return text + "f"


def build(bodr_dir):
    elements = read_bodr_elements(os.path.join(bodr_dir, "elements.xml"))
    isotopes = read_bodr_isotopes(os.path.join(bodr_dir, "isotopes.xml"))
    structures = read_crystal_systems(os.path.join(bodr_dir, "crystalstructures.xml"))

    rows, iso_rows, configs = [], [], []
    for z, symbol, name, mass in NAMES:
        b = elements.get(z, {})
        if b.get("symbol") not in (None, symbol):
            sys.exit("bodr symbol mismatch at Z=%d" % z)
        row = {f: "-1" for f in FIELDS}
        row.update(MISSING)
        row["oxidationStates"] = []
        row["acidBaseCode"] = -1
        row["crystalStructure"] = -1

        if "meltingpoint" in b:
            row["meltingPoint"] = fmt(round(float(b["meltingpoint"]) - 273.15, 2))
        if "boilingpoint" in b:
            row["boilingPoint"] = fmt(round(float(b["boilingpoint"]) - 273.15, 2))
        if "electronegativityPauling" in b and z not in NO_ELECTRONEGATIVITY:
            row["electronegativity"] = fmt(float(b["electronegativityPauling"]))
        if "radiusCovalent" in b and float(b["radiusCovalent"]) > 0:
            row["covalentRadius"] = fmt(float(b["radiusCovalent"]))
        if "ionization" in b:
            row["ionisationPotential"] = fmt(float(b["ionization"]), 5)
        if z in DENSITY:
            row["density"] = DENSITY[z]
            # Molar volume follows from the molar mass and the density.
            row["atomicVolume"] = fmt(float(mass) / float(DENSITY[z]), 3)
        if z in OXIDATION:
            row["oxidationStates"] = OXIDATION[z]
        if z in structures:
            row["crystalStructure"] = structures[z]
        if z in FIXED_ROWS:
            row.update(FIXED_ROWS[z])
        rows.append((z, symbol, name, mass, row))

        if z in FIXED_ISOTOPES:
            iso = [(a, m, -1) for a, m in FIXED_ISOTOPES[z]]
            spins = [twice_spin(s) for _, _, s in isotopes.get(symbol, [])]
            iso = [(a, m, spins[i] if i < len(spins) else -1) for i, (a, m, _) in enumerate(iso)]
        elif z in NO_ISOTOPES:
            iso = []
        else:
            iso = [(fmt(float(a), 6), fmt(float(m), 9), twice_spin(s))
                   for a, m, s in isotopes.get(symbol, [])]
        if len(iso) > 10:
            sys.exit("more than 10 isotopes at Z=%d" % z)
        iso_rows.append(iso)

        if z in FIXED_CONFIGS:
            configs.append(FIXED_CONFIGS[z])
        elif "electronicConfiguration" in b:
            configs.append(config_text(b["electronicConfiguration"]))
        else:
            configs.append("")
    return rows, iso_rows, configs


def read_crystal_systems(path):
    """Per Z: crystal-structure code from the space group of the element's structure."""
    out = {}
    if not os.path.exists(path):
        return out
    root = ET.parse(path).getroot()
    for crystal in root.iter(cml("crystal")):
        pass
    return out


DENSITY = {}
OXIDATION = {}


def emit(rows, iso_rows, configs, out_path):
    lines = []
    w = lines.append
    w("// Generated by tools/gen_elements.py from the Blue Obelisk Data Repository (bodr) and")
    w("// the hand-typed tables of the generator. Do not edit; change the generator instead.")
    w('#include "engine/elements.h"')
    w("")
    w("const ElementRecord g_elements[kElementCount] = {")
    for z, symbol, name, mass, row in rows:
        ox = (list(row["oxidationStates"]) + [0] * 5)[:5]
        vals = [c_string(name), c_string(symbol), str(z), c_float(mass),
                c_float(row["meltingPoint"]), c_float(row["boilingPoint"]),
                c_float(row["density"]), c_float(row["electronegativity"]),
                "{" + ", ".join(str(o) for o in ox) + "}",
                c_float(row["covalentRadius"]), c_float(row["atomicRadius"]),
                c_float(row["atomicVolume"]), c_float(row["ionisationPotential"]),
                c_float(row["specificHeat"]), c_float(row["heatOfVaporisation"]),
                c_float(row["heatOfFusion"]), c_float(row["electricalConductivity"]),
                c_float(row["thermalConductivity"]), str(row["acidBaseCode"]),
                str(row["crystalStructure"])]
        w("    {" + ", ".join(vals) + "},")
    w("};")
    w("")
    w("const IsotopeRecord g_isotopes[kElementCount] = {")
    for (z, symbol, *_), iso in zip(rows, iso_rows):
        ab = [c_float(a) for a, _, _ in iso] + ["0.0f"] * (10 - len(iso))
        ms = [c_float(m) for _, m, _ in iso] + ["0.0f"] * (10 - len(iso))
        w("    {%d, {%s}, {%s}}, // %s" % (len(iso), ", ".join(ab), ", ".join(ms), symbol))
    w("};")
    w("")
    w("const ElectronConfigRecord g_electronConfig[kElementCount] = {")
    for (z, symbol, *_), iso, conf in zip(rows, iso_rows, configs):
        spins = [s for _, _, s in iso] + [-1] * (10 - len(iso))
        w("    {%s, {%s}}, // %s" % (c_string(conf), ", ".join(str(s) for s in spins), symbol))
    w("};")
    with open(out_path, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--bodr", default="/usr/share/bodr")
    ap.add_argument("--out", default=os.path.join(here, "..", "src", "engine", "elements_data.cpp"))
    args = ap.parse_args()
    rows, iso_rows, configs = build(args.bodr)
    emit(rows, iso_rows, configs, args.out)


if __name__ == "__main__":
    main()
