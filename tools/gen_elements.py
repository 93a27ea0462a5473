#!/usr/bin/env python3
"""Generates src/engine/elements_data.cpp, the compiled-in element tables.

Sources (see data/SOURCES.md, section "Element tables"):
  * the names, symbols and atomic masses typed below (NAMES), which the formula parser
    needs exactly, and five rows typed in full (FIXED_ROWS, FIXED_ISOTOPES, FIXED_CONFIGS);
  * Blue Obelisk Data Repository (Debian package bodr, MIT licence), read at run time:
    elements.xml   Pauling electronegativity, covalent radius, first ionisation energy,
                   electron configuration;
    isotopes.xml   natural abundances, isotope masses and nuclear spins;
  * MELTING_BOILING below: melting and boiling points of the CRC Handbook of Chemistry and
    Physics (table "Physical Constants of Inorganic Compounds", in kelvin as the
    CalebBell/chemicals data file holds it), shown in degrees C with the source's digits;
  * PYMATGEN below, taken from the element table of pymatgen (Debian package
    python3-pymatgen, file pymatgen/core/periodic_table.json, MIT licence; WebElements
    figures): electrical resistivity at room temperature, converted to conductivity, and the
    Pauling electronegativity of Pm, Eu, Tb and Yb, which bodr lacks;
  * DENSITY below, taken from python3-periodictable (public domain, CRC Handbook data);
  * LIBELEMENTAL below, taken from libelemental (Blue Obelisk data, Expat licence): what
    bodr lacks (oxidation states, atomic radius and volume, specific heat, heats of
    fusion and vaporisation, thermal conductivity, lattice type) and fallbacks for gaps in
    bodr.

Usage: python3 tools/gen_elements.py [--bodr DIR] [--out FILE]
Python 3 standard library only.
"""

import argparse
import decimal
import math
import os
import re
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
    (25, "Mn", "Mangan", "54.93805"),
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

# Every element lists the isotopes to which bodr gives a natural abundance: so thorium lists
# Th-232 as uranium lists its three. Protactinium's row is fixed with none.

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


def celsius(kelvin):
    """A kelvin text of the source as degrees C, with the source's decimals and no more."""
    value = decimal.Decimal(kelvin) - decimal.Decimal("273.15")
    text = format(value, "f")
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def conductivity(resistivity):
    """Resistivity in 10^-8 Ohm m -> conductivity in 10^6 Ohm^-1 cm^-1 (the reciprocal),
    three significant digits."""
    return "%.3g" % (1.0 / float(resistivity))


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


# Corrections of the libelemental oxidation states where its table plainly slipped
# (francium is +1 only; xenon forms +2, +4, +6 and +8; oxygen is listed by its -2 alone, the
# -1 of the peroxides being no state of the element's own compounds with others; the negative
# state of arsenic and antimony is -3, as in arsine AsH3 and stibine SbH3, not -2).
OXIDATION_FIXES = {87: [1], 54: [2, 4, 6, 8], 8: [-2], 33: [5, 3, -3], 51: [5, 3, -3]}

# bodr's niobium configuration lacks its 5s electron (its electrons must add up to Z), and
# its technetium one has a 5s electron moved into 4d: the ground state is 4d5 5s2 (NIST
# Atomic Spectra Database, ground levels: Tc I 6S5/2).
CONFIG_FIXES = {41: "[Kr]4d^4 5s^1", 43: "[Kr]4d^5 5s^2"}

CORE_ELECTRONS = {"He": 2, "Ne": 10, "Ar": 18, "Kr": 36, "Xe": 54, "Rn": 86}


def electron_count(config):
    count = 0
    if config.startswith("["):
        core, config = config[1:].split("]", 1)
        count = CORE_ELECTRONS[core]
    for shell in config.split():
        count += int(shell.split("^")[1])
    return count


# libelemental lattice type -> crystal-structure code; triclinic has no code.
LATTICE_CODE = {0: -1, 1: 8, 2: 7, 3: 6, 4: 5, 5: 4, 6: 3, 7: 2, 8: 1}

FARADAY = 96.485332  # kJ/mol per eV


def read_libelemental():
    out = {}
    cols = ["mp", "bp", "density", "en", "ox", "rc", "ra", "av", "ie", "cp", "hv", "hf",
            "tc", "lattice"]
    for line in LIBELEMENTAL.strip().splitlines():
        parts = line.split("\t")
        row = {c: (None if v == "-" else v) for c, v in zip(cols, parts[1:])}
        out[int(parts[0])] = row
    return out


OXIDES_TSV = os.path.join(os.path.dirname(os.path.abspath(__file__)), "elements", "oxides.tsv")

# Acid-base codes of the element table: 3 strongly acidic, 4 acidic, 5 amphoteric, 6 weakly
# basic, 7 basic, 8 strongly basic (the program shows 3-4 as acidic and 6-8 as basic).
OXIDE_CODES = {
    ("strongly", "acidic"): 3, ("mildly", "acidic"): 4, ("weakly", "acidic"): 4, ("", "acidic"): 4,
    ("", "amphoteric"): 5,
    ("mildly", "basic"): 6, ("weakly", "basic"): 6, ("", "basic"): 7, ("strongly", "basic"): 8,
}


def oxide_code(note):
    """The acid-base code of an infobox note such as "(a mildly basic oxide)"; -1 where the note
    names no single character ("depending on the oxidation state, ...", "oxide is unknown") or
    gives only an expectation."""
    if "depending" in note or "expected" in note:
        return -1
    m = re.search(r"\ban? (?:(strongly|mildly|weakly) )?(acidic|basic|amphoteric) oxide\b", note)
    if not m:
        return -1
    return OXIDE_CODES[(m.group(1) or "", m.group(2))]


def read_oxides(path):
    """Per Z: acid-base code from tools/elements/oxides.tsv (elements with a usable note only)."""
    out = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            z, symbol, note, page = line.rstrip("\n").split("\t")
            if not page.startswith("https://en.wikipedia.org/wiki/"):
                sys.exit("oxides.tsv: no source page for %s" % symbol)
            code = oxide_code(note)
            if code != -1:
                out[int(z)] = code
    return out


def positive(*texts):
    """The first of the texts that holds a value above 0 (sources write 0 for unknown)."""
    for t in texts:
        if t is not None and t != "" and float(t) > 0:
            return float(t)
    return None


def oxidation_states(z, text):
    if z in OXIDATION_FIXES:
        return OXIDATION_FIXES[z]
    if text is None:
        return []
    # The stored list ends at its first 0, so a 0 state cannot be listed.
    states = [int(s) for s in text.split(",") if int(s) != 0]
    return states[:5]


def build(bodr_dir):
    elements = read_bodr_elements(os.path.join(bodr_dir, "elements.xml"))
    isotopes = read_bodr_isotopes(os.path.join(bodr_dir, "isotopes.xml"))
    extra = read_libelemental()
    oxides = read_oxides(OXIDES_TSV)

    rows, iso_rows, configs = [], [], []
    for z, symbol, name, mass in NAMES:
        b = elements.get(z, {})
        if b.get("symbol") not in (None, symbol):
            sys.exit("bodr symbol mismatch at Z=%d" % z)
        x = extra[z]
        row = {f: "-1" for f in FIELDS}
        row.update(MISSING)

        melting, boiling = MELTING_BOILING.get(z, (None, None))
        row["meltingPoint"] = celsius(melting) if melting else "-999"
        row["boilingPoint"] = celsius(boiling) if boiling else "-999"
        density = positive(DENSITY.get(z), x["density"])
        if density:
            row["density"] = fmt(density)
        en = positive(b.get("electronegativityPauling"), x["en"], PYMATGEN_ELECTRONEGATIVITY.get(z))
        if en and z not in NO_ELECTRONEGATIVITY:
            row["electronegativity"] = fmt(en)
        row["oxidationStates"] = oxidation_states(z, x["ox"])
        rc = positive(b.get("radiusCovalent"))
        if rc is None and positive(x["rc"]):
            rc = positive(x["rc"]) / 100
        if rc:
            row["covalentRadius"] = fmt(rc)
        if positive(x["ra"]):
            row["atomicRadius"] = fmt(positive(x["ra"]) / 100)
        if positive(x["av"]):
            row["atomicVolume"] = fmt(positive(x["av"]))
        ie = positive(b.get("ionization"))
        if ie is None and positive(x["ie"]):
            ie = positive(x["ie"]) / FARADAY
        if ie:
            row["ionisationPotential"] = fmt(ie)
        for field, key in (("specificHeat", "cp"), ("heatOfVaporisation", "hv"),
                           ("heatOfFusion", "hf")):
            if positive(x[key]):
                row[field] = fmt(positive(x[key]))
        if positive(x["tc"]):
            row["thermalConductivity"] = fmt(positive(x["tc"]) / 100)
        if z in RESISTIVITY:
            row["electricalConductivity"] = conductivity(RESISTIVITY[z])
        elif z in RESISTIVITY_MORE:
            row["electricalConductivity"] = conductivity(RESISTIVITY_MORE[z])
        row["acidBaseCode"] = oxides.get(z, -1)
        row["crystalStructure"] = LATTICE_CODE[int(x["lattice"])] if x["lattice"] else -1
        if z in FIXED_ROWS:
            if FIXED_ROWS[z]["acidBaseCode"] != row["acidBaseCode"]:
                sys.exit("oxide table disagrees with the fixed row of Z=%d" % z)
            row.update(FIXED_ROWS[z])
        rows.append((z, symbol, name, mass, row))

        spins = [twice_spin(s) for _, _, s in isotopes.get(symbol, [])]
        if z in FIXED_ISOTOPES:
            iso = [(a, m, spins[i] if i < len(spins) else -1)
                   for i, (a, m) in enumerate(FIXED_ISOTOPES[z])]
        else:
            iso = [(fmt(float(a), 6), fmt(float(m), 9), twice_spin(s))
                   for a, m, s in isotopes.get(symbol, [])]
        if len(iso) > 10:
            sys.exit("more than 10 isotopes at Z=%d" % z)
        iso_rows.append(iso)

        if z in FIXED_CONFIGS:
            config = FIXED_CONFIGS[z]
        elif z in CONFIG_FIXES:
            config = CONFIG_FIXES[z]
        elif "electronicConfiguration" in b:
            config = config_text(b["electronicConfiguration"])
        else:
            sys.exit("no electron configuration at Z=%d" % z)
        if electron_count(config) != z:
            sys.exit("configuration of Z=%d holds %d electrons" % (z, electron_count(config)))
        configs.append(config)
    return rows, iso_rows, configs


# Densities in g/cm3 from python3-periodictable 1.6.0 (public domain; CRC Handbook of
# Chemistry and Physics, 80th ed.): solids and liquids near 20 C, gaseous elements as the
# liquid at its boiling point. Values the package marks "estimated" are left out.
DENSITY = {
    1: "0.0708", 2: "0.122", 3: "0.534", 4: "1.848", 5: "2.34", 6: "2.2", 7: "0.808",
    8: "1.14", 9: "1.5", 10: "1.207", 11: "0.971", 12: "1.738", 13: "2.6989", 14: "2.33",
    15: "1.82", 16: "2.07", 17: "1.56", 18: "1.4", 19: "0.862", 20: "1.55", 21: "2.989",
    22: "4.54", 23: "6.11", 24: "7.19", 25: "7.33", 26: "7.874", 27: "8.9", 28: "8.902",
    29: "8.96", 30: "7.133", 31: "5.904", 32: "5.323", 33: "5.73", 34: "4.79", 35: "3.12",
    36: "2.16", 37: "1.532", 38: "2.54", 39: "4.469", 40: "6.506", 41: "8.57", 42: "10.22",
    43: "11.5", 44: "12.41", 45: "12.41", 46: "12.02", 47: "10.5", 48: "8.65", 49: "7.31",
    50: "7.31", 51: "6.691", 52: "6.24", 53: "4.93", 54: "3.52", 55: "1.873", 56: "3.5",
    57: "6.145", 58: "6.77", 59: "6.773", 60: "7.008", 61: "7.264", 62: "7.52", 63: "5.244",
    64: "7.901", 65: "8.23", 66: "8.551", 67: "8.795", 68: "9.066", 69: "9.321", 70: "6.966",
    71: "9.841", 72: "13.31", 73: "16.654", 74: "19.3", 75: "21.02", 76: "22.57", 77: "22.42",
    78: "21.45", 79: "19.3", 80: "13.546", 81: "11.85", 82: "11.35", 83: "9.747", 84: "9.32",
    90: "11.72", 91: "15.37", 92: "18.95", 93: "20.25", 94: "19.84", 95: "13.67", 96: "13.51",
}

# Melting and boiling points in kelvin as the CRC Handbook of Chemistry and Physics gives them
# (its degrees C + 273.15), table "Physical Constants of Inorganic Compounds" in the copy of the
# CalebBell/chemicals data file "Physical Constants of Inorganic Compounds.csv" (MIT licence).
# None where the table gives none: carbon and arsenic sublime, and the heavy elements have no
# measured boiling point. Hydrogen, nitrogen, oxygen, the
# halogens, sulfur (the rhombic form melts at this point) and phosphorus (white) are the
# values of the element as it occurs.
# Helium freezes only under pressure, so the CRC table gives no melting point; the element
# table keeps bodr's 0.95 K (about 2.5 MPa), the lowest point of its melting-point graph. The
# chemical database, which names no pressure, leaves it empty.
HELIUM_MELTING = "0.95"

MELTING_BOILING = {
    1: ("13.99", "20.271"),
    2: (HELIUM_MELTING, "4.222"),
    3: ("453.65", "1615.15"),
    4: ("1560.15", "2741.15"),
    5: ("2350.15", "4273.15"),
    7: ("63.15", "77.355"),
    8: ("54.36", "90.188"),
    9: ("53.48", "85.04"),
    10: ("24.56", "27.104"),
    11: ("370.944", "1156.09"),
    12: ("923.15", "1363.15"),
    13: ("933.473", "2792.15"),
    14: ("1687.15", "3538.15"),
    15: ("317.3", "553.65"),
    16: ("388.36", "717.76"),
    17: ("171.65", "239.11"),
    18: ("83.81", "87.302"),
    19: ("336.65", "1032.15"),
    20: ("1115.15", "1757.15"),
    21: ("1814.15", "3109.15"),
    22: ("1943.15", "3560.15"),
    23: ("2183.15", "3680.15"),
    24: ("2180.15", "2944.15"),
    25: ("1519.15", "2334.15"),
    26: ("1811.15", "3134.15"),
    27: ("1768.15", "3200.15"),
    28: ("1728.15", "3186.15"),
    29: ("1357.77", "2833.15"),
    30: ("692.677", "1180.15"),
    31: ("302.9146", "2502.15"),
    32: ("1211.4", "3106.15"),
    33: ("1090.15", None),
    34: ("493.95", "958.15"),
    35: ("265.95", "331.95"),
    36: ("115.78", "119.735"),
    37: ("312.45", "961.15"),
    38: ("1050.15", "1650.15"),
    39: ("1795.15", "3618.15"),
    40: ("2127.15", "4679.15"),
    41: ("2750.15", "5014.15"),
    42: ("2895.15", "4912.15"),
    43: ("2430.15", "4535.15"),
    44: ("2606.15", "4420.15"),
    45: ("2236.15", "3968.15"),
    46: ("1827.95", "3236.15"),
    47: ("1234.93", "2435.15"),
    48: ("594.219", "1040.15"),
    49: ("429.75", "2300.15"),
    50: ("505.078", "2859.15"),
    51: ("903.778", "1860.15"),
    52: ("722.66", "1261.15"),
    53: ("386.85", "457.55"),
    54: ("161.4", "165.051"),
    55: ("301.65", "944.15"),
    56: ("1000.15", "2118.15"),
    57: ("1193.15", "3737.15"),
    58: ("1072.15", "3716.15"),
    59: ("1204.15", "3793.15"),
    60: ("1289.15", "3347.15"),
    61: ("1315.15", "3273.15"),
    62: ("1345.15", "2067.15"),
    63: ("1095.15", "1802.15"),
    64: ("1586.15", "3546.15"),
    65: ("1632.15", "3503.15"),
    66: ("1685.15", "2840.15"),
    67: ("1745.15", "2973.15"),
    68: ("1802.15", "3141.15"),
    69: ("1818.15", "2223.15"),
    70: ("1097.15", "1469.15"),
    71: ("1936.15", "3675.15"),
    72: ("2506.15", "4873.15"),
    73: ("3290.15", "5728.15"),
    74: ("3687.15", "5828.15"),
    75: ("3458.15", "5863.15"),
    76: ("3306.15", "5281.15"),
    77: ("2719.15", "4701.15"),
    78: ("2041.35", "4098.15"),
    79: ("1337.33", "3109.15"),
    80: ("234.321", "629.769"),
    81: ("577.15", "1746.15"),
    82: ("600.612", "2022.15"),
    83: ("544.556", "1837.15"),
    84: ("527.15", "1235.15"),
    85: ("575.15", None),
    86: ("202.15", "211.45"),
    87: ("294.15", None),
    88: ("969.15", None),
    89: ("1323.15", "3473.15"),
    90: ("2023.15", "5058.15"),
    91: ("1845.15", None),
    92: ("1408.15", "4404.15"),
    93: ("917.15", "4175.15"),
    94: ("913.15", "3501.15"),
    95: ("1449.15", "2284.15"),
    96: ("1618.15", None),
    97: ("1259.15", None),
    98: ("1173.15", None),
    99: ("1133.15", None),
    100: ("1800.15", None),
    101: ("1100.15", None),
    102: ("1100.15", None),
    103: ("1900.15", None),
}

# Electrical resistivity near room temperature in 10^-8 Ohm m (WebElements figures as the
# pymatgen element table holds them; "about" marks the source's approximate values, kept as
# such). Left out: the elements the source gives only a bound for (B, S, Cl, Br, I: "> ..."),
# a word (Se: "high") or a figure that fits no form of the element at 20 C (P: "about 10",
# a metal's value, for white phosphorus, an insulator).
RESISTIVITY = {
    3: "9.5",
    4: "3.8",
    6: "1000",
    11: "4.9",
    12: "4.4",
    13: "2.7",
    14: "100000",
    19: "7.5",
    20: "3.4",
    21: "55",
    22: "40",
    23: "20",
    24: "12.7",
    25: "144",
    26: "10",
    27: "6",
    28: "7.2",
    29: "1.72",
    30: "6.0",
    31: "14",
    32: "50000",
    33: "33",
    37: "13.3",
    38: "13.5",
    39: "60",
    40: "43.3",
    41: "15.2",
    42: "5.5",
    43: "22",
    44: "7.1",
    45: "4.3",
    46: "10.8",
    47: "1.63",
    48: "7",
    49: "8",
    50: "11.5",
    51: "40",
    52: "10000",
    55: "21",
    56: "34",
    57: "61.5",
    58: "74",
    59: "70",
    60: "64.3",
    61: "75",
    62: "94",
    63: "90",
    64: "131",
    65: "115",
    66: "92.6",
    67: "81.4",
    68: "86.0",
    69: "67.6",
    70: "25.0",
    71: "58",
    72: "34",
    73: "13.5",
    74: "5.4",
    75: "18",
    76: "8.1",
    77: "4.7",
    78: "10.6",
    79: "2.2",
    80: "96",
    81: "15",
    82: "21",
    83: "130",
    84: "40",
    88: "100",
    90: "15",
    91: "18",
    92: "28",
    93: "120",
    94: "150",
}

# Resistivities (same unit) of elements the WebElements figures leave out, from other public
# tables of the resistivities of the elements near 20 C; the source of each is named with it.
RESISTIVITY_MORE = {
    5: "1e14",     # boron, about 10^6 Ohm m at 20 C: Wikipedia infobox (copy of 2019, see
                   # tools/elements/oxides.tsv), periodic-table.org resistivity table
    15: "1e17",    # white phosphorus, 10^17 x 10^-8 Ohm m at 11 C: Treccani, Dizionario delle
                   # Scienze Fisiche (1996), "fosforo"
    16: "2e23",    # sulfur (amorphous), 2 x 10^15 Ohm m at 20 C: Wikipedia infobox,
                   # periodic-table.org
    34: "1e6",     # grey selenium, 0.01 Ohm m at 293 K: MaTecK element data sheet "Selen";
                   # Treccani, "selenio", 10^6 x 10^-8 Ohm m at 0 C
    35: "7.8e18",  # bromine, 7.8 x 10^10 Ohm m at 20 C: Wikipedia infobox
    53: "1.3e15",  # iodine, 1.3 x 10^15 x 10^-8 Ohm m at 20 C: Treccani, "iodio" (Wikipedia's
                   # infobox gives the same 1.3 x 10^7 Ohm m at 0 C)
    95: "69",      # americium, 0.69 uOhm m: Wikipedia infobox, periodic-table.org
    96: "125",     # curium, 1.25 uOhm m: Wikipedia infobox, periodic-table.org
}

# Pauling electronegativities that bodr and libelemental leave empty, from the same pymatgen
# element table (its "X" column).
PYMATGEN_ELECTRONEGATIVITY = {61: "1.13", 63: "1.2", 65: "1.1", 70: "1.1"}


# Values from libelemental 2.0.2 (Debian package libelemental0, file data.cc from the Blue
# Obelisk Project, Expat licence), read through its API. Columns: Z, melting point K,
# boiling point K, density g/cm3 (solid, else liquid), Pauling electronegativity,
# oxidation states, covalent radius pm, atomic radius pm, atomic volume cm3/mol, first
# ionisation energy kJ/mol, specific heat J/(g K), heat of vaporisation kJ/mol, heat of
# fusion kJ/mol, thermal conductivity W/(m K), lattice type (0 triclinic, 1 monoclinic,
# 2 orthorhombic, 3 tetragonal, 4 rhombohedral, 5 hexagonal, 6 simple cubic, 7 bcc,
# 8 fcc). "-" where the source gives no value or only an estimate.
LIBELEMENTAL = """
1	14.01	20.28	-	2.2	1,-1	37	25	14.1	1312	14.304	0.904	0.117	0.1805	5
2	0.95	4.22	-	-	-	32	-	31.8	2372.3	5.193	0.0829	0.0138	0.1513	8
3	453.69	1615	0.534	0.98	1	134	145	13.1	520.2	3.582	147.1	3	84.8	7
4	1560	2742	1.85	1.57	2	90	105	5	899.5	1.825	297	7.895	200	5
5	2349	4200	2.34	2.04	3	82	85	4.6	800.6	1.026	480	50.2	27.4	4
6	-	4000	2.267	2.55	4,2,-4	77	70	5.3	1086.5	0.709	-	117	142	5
7	63.15	77.36	-	3.04	5,4,3,2,-3	75	65	17.3	1402.3	1.04	5.57	0.72	0.02583	5
8	54.36	90.2	-	3.44	-2,-1	73	60	14	1313.9	0.918	6.82	0.444	0.02658	1
9	53.53	85.03	-	3.98	-1	71	50	17.1	1681	0.824	6.62	0.51	0.0277	1
10	24.56	27.07	-	-	-	69	-	16.8	2080.7	1.03	1.71	0.335	0.0491	8
11	370.87	1156	0.968	0.93	1	154	180	23.7	495.8	1.228	97.42	2.6	142	7
12	923	1363	1.738	1.31	2	130	150	14	737.7	1.023	128	8.48	156	5
13	933.47	2792	2.7	1.61	3	118	125	10	577.5	0.897	294	10.71	237	8
14	1687	3538	2.33	1.9	4,-4	111	110	12.1	786.5	0.705	359	50.21	149	8
15	317.3	550	1.823	2.19	5,3,-3	106	100	17	1011.8	0.769	12.4	0.66	0.236	0
16	388.36	717.8	1.96	2.58	6,4,2,-2	102	100	15.5	999.6	0.71	45	1.727	0.205	2
17	171.6	239.11	1.5649	3.16	7,5,3,1,-1	99	100	18.7	1251.2	0.479	20.41	6.406	0.0089	2
18	83.8	87.3	-	-	-	97	71	24.2	1520.6	0.52	6.43	1.18	0.01772	8
19	336.53	1032	0.89	0.82	1	196	220	45.3	418.8	0.757	76.9	2.231	102.5	7
20	1115	1757	1.55	1	2	174	180	29.9	589.8	0.647	154.7	8.54	201	8
21	1814	3109	2.985	1.36	3	144	160	15	633.1	0.568	332.7	14.1	15.8	5
22	1941	3560	4.506	1.54	4,3	136	140	10.6	658.8	0.523	425	14.15	21.9	5
23	2183	3680	6	1.63	5,4,3,2,0	125	135	8.35	650.9	0.489	459	21.5	30.7	7
24	2180	2944	7.15	1.66	6,3,2,0	127	140	7.23	652.9	0.449	339.5	21	93.9	7
25	1519	2334	7.21	1.55	7,6,4,3,2,0,-1	139	140	7.39	717.3	0.479	221	12.91	7.81	6
26	1811	3134	7.86	1.83	6,3,2,0,-2	125	140	7.1	762.5	0.449	340	13.81	80.4	7
27	1768	3200	8.9	1.88	3,2,0,-1	126	135	6.7	760.4	0.421	377	16.06	100	5
28	1728	3186	8.908	1.91	3,2,0	121	135	6.6	737.1	0.444	377.5	17.48	90.9	8
29	1357.77	2835	8.96	1.9	2,1	138	135	7.1	745.5	0.385	300.4	13.26	401	8
30	692.68	1180	7.14	1.65	2	131	135	9.2	906.4	0.388	123.6	7.32	116	5
31	302.9146	2477	5.91	1.81	3	126	130	11.8	578.8	0.371	254	5.59	40.6	2
32	1211.4	3106	5.323	2.01	4	122	125	13.6	762	0.32	334	36.94	60.2	8
33	1090	887	5.727	2.18	5,3,-2	119	115	13.1	947	0.329	-	24.44	50.2	4
34	494	958	4.81	2.55	6,4,-2	116	115	16.5	941	0.321	95.48	6.69	0.519	1
35	265.8	332	3.1028	2.96	7,5,3,1,-1	114	115	23.5	1139.9	0.474	29.96	10.57	0.122	2
36	115.79	119.93	-	3	2	110	-	32.2	1350.8	0.248	9.08	1.64	0.00943	8
37	312.46	961	1.532	0.82	1	211	235	55.9	403	0.363	75.77	2.19	58.2	7
38	1050	1655	2.64	0.95	2	192	200	33.7	549.5	0.301	136.9	7.43	35.4	8
39	1799	3609	4.472	1.22	3	162	180	19.8	600	0.298	365	11.42	17.2	5
40	2128	4682	6.52	1.33	4	148	155	14.1	640.1	0.278	573	14	22.6	5
41	2750	5017	8.57	1.6	5,3	137	145	10.8	652.1	0.265	689.9	30	53.7	7
42	2896	4912	10.28	2.16	6,5,4,3,2	145	145	9.4	684.3	0.251	617	37.48	138	7
43	2430	4538	11	1.9	7	156	135	8.5	702	0.25	585.2	33.29	50.6	5
44	2607	4423	12.45	2.2	8,6,4,3,2,0,-2	126	130	8.3	710.2	0.238	591.6	38.59	117	5
45	2237	3968	12.41	2.28	5,4,3,2,1,0	135	135	8.3	719.7	0.243	494	26.59	150	8
46	1828.05	3236	12.023	2.2	4,2,0	131	140	8.9	804.4	0.244	362	16.74	71.8	8
47	1234.93	2435	10.49	1.93	2,1	153	160	10.3	731	0.235	258	11.28	429	8
48	594.22	1040	8.65	1.69	2	148	155	13.1	867.8	0.232	99.87	6.21	96.6	5
49	429.75	2345	7.31	1.78	3	144	155	15.7	558.3	0.233	231.8	3.281	81.8	3
50	505.08	2875	7.265	1.96	4,2	141	145	16.3	708.6	0.228	296.1	7.03	66.8	3
51	903.78	1860	6.697	2.05	5,3,-2	138	145	18.4	834	0.207	193.43	19.79	24.4	4
52	722.66	1261	6.24	2.1	6,4,2	135	140	20.5	869.3	0.202	114.1	17.49	2.6	4
53	386.85	457.4	4.933	2.66	7,5,1,-1	133	140	25.7	1008.4	0.214	41.57	15.52	0.449	2
54	161.4	165.03	-	2.6	7	130	-	42.9	1170.4	0.158	12.64	2.27	0.00565	8
55	301.59	944	1.93	0.79	1	225	260	70	375.7	0.242	63.9	2.09	35.9	7
56	1000	2170	3.51	0.89	2	198	215	39	502.9	0.204	140.3	7.12	18.4	7
57	1193	3737	6.162	1.1	3	169	195	22.5	538.1	0.195	402.1	6.2	13.4	5
58	1068	3716	6.77	1.12	4,3	-	185	21	534.4	0.192	398	5.46	11.3	5
59	1208	3793	6.77	1.13	4,3	-	185	20.8	527	0.193	331	6.89	12.5	5
60	1297	3347	7.01	1.14	3	-	185	20.6	533.1	0.19	289	7.14	16.5	5
61	1315	3273	7.26	-	3	-	185	-	540	-	289	7.13	17.9	-
62	1345	2067	7.52	1.17	3,2	-	185	19.9	544.5	0.197	165	8.62	13.3	4
63	1099	1802	5.244	-	3,2	-	185	28.9	547.1	0.182	176	9.21	-	7
64	1585	3546	7.9	1.2	3	-	180	19.9	593.4	0.236	301.3	10.05	10.6	5
65	1629	3503	8.23	-	4,3	-	175	19.2	565.8	0.182	293	10.15	11.1	5
66	1680	2840	8.54	1.22	3	-	175	19	573	0.17	280	11.06	10.7	5
67	1734	2993	8.79	1.23	3	-	175	18.7	581	0.165	265	17	16.2	5
68	1802	3141	9.066	1.24	3	-	175	18.4	589.3	0.168	280	19.9	14.5	5
69	1818	2223	9.32	1.25	3,2	-	175	18.1	596.7	0.16	247	16.84	16.9	5
70	1097	1469	6.9	-	3,2	-	175	24.8	603.4	0.155	159	7.66	38.5	8
71	1925	3675	9.841	1.27	3	160	175	17.8	523.5	0.154	414	22	16.4	5
72	2506	4876	13.31	1.3	4	150	155	13.6	658.5	0.144	571	27.2	23	5
73	3290	5731	16.69	1.5	5	138	145	10.9	761	0.14	732.8	36.57	57.5	7
74	3695	5828	19.25	2.36	6,5,4,3,2,0	146	135	9.53	770	0.132	806.7	52.31	173	7
75	3459	5869	21.02	1.9	5,4,3,2,-1	159	135	8.85	760	0.137	704	60.43	48	5
76	3306	5285	22.61	2.2	8,6,4,3,2,0,-2	128	130	8.43	840	0.13	738	57.85	87.6	5
77	2719	4701	22.65	2.2	6,4,3,2,1,0,-1	137	135	8.54	880	0.131	231.8	41.12	147	8
78	2041.4	4098	21.45	2.28	4,2,0	128	135	9.1	870	0.133	469	22.17	71.6	8
79	1337.33	3129	19.3	2.54	3,1	144	135	10.2	890.1	0.129	324	12.55	318	8
80	234.32	629.88	13.534	2	2,1	149	150	14.8	1007.1	0.14	59.11	2.29	8.3	4
81	577	1746	11.85	1.62	3,1	148	190	17.2	589.4	0.129	165	4.14	46.1	5
82	600.61	2022	11.34	2.33	4,2	147	180	18.3	715.6	0.129	179.5	4.77	35.3	8
83	544.7	1837	9.78	2.02	5,3	146	160	21.3	703	0.122	151	11.3	7.97	1
84	527	1235	9.196	2	6,4,2	-	190	22.7	812.1	0.13	102.91	13	-	7
85	575	-	-	2.2	7,5,3,1,-1	-	-	-	-	-	40	-	1.7	-
86	202	211.3	-	-	-	145	-	-	1037	0.094	18.1	3.247	0.00361	-
87	300	-	-	0.7	2	-	-	-	380	0.143	65	2	-	-
88	973	2010	5.5	0.9	2	-	215	45	509.3	-	113	8.5	18.6	7
89	1323	3471	10	1.1	3	-	195	22.54	499	0.12	400	14	12	8
90	2115	5061	11.7	1.3	4	-	180	19.8	587	0.113	514	13.81	54	8
91	1841	-	15.37	1.5	5,4	-	180	15	568	-	481	12.34	47	3
92	1405.3	4404	19.1	1.38	6,5,4,3	-	175	12.5	597.6	0.116	417.1	9.14	27.5	2
93	917	4273	20.2	1.36	6,5,4,3	-	175	21.1	604.5	0.124	336	3.2	6.3	2
94	912.5	3501	19.816	1.28	6,5,4,3	-	175	-	584.7	0.145	333.5	2.82	6.74	1
95	1449	2880	12	1.3	6,5,4,3	-	175	20.8	578	0.258	-	14.39	10	5
96	1613	3383	13.51	1.3	4,3	-	-	18.28	581	-	-	-	-	5
97	1259	-	13.25	1.3	4,3	-	-	-	601	-	-	-	10	5
98	1173	-	15.1	1.3	4,3	-	-	-	608	-	-	-	-	5
99	1133	-	8.84	1.3	3	-	-	-	619	-	-	-	-	-
100	1800	-	-	1.3	3	-	-	-	627	-	-	-	-	-
101	1100	-	-	1.3	3	-	-	-	635	-	-	-	-	-
102	1100	-	-	1.3	3,2	-	-	-	642	-	-	-	-	-
103	1900	-	-	-	3	-	-	-	470	-	-	-	-	-
"""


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
