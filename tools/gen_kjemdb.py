#!/usr/bin/python3
"""Writes the chemical database that the program ships.

    /usr/bin/python3 tools/gen_kjemdb.py

Output under data/dats/: opendats.dat (the list of database files) and, in
datfiles/kjemdb/, kjem047.dat (Norwegian names first), kjem044.dat (English names first)
and the empty end marker avslutt.dat. Windows-1252, CR LF. Both database files hold the
same records in the same order:

  1. the 103 elements: Norwegian names from the program's element table (tools/gen_elements.py),
     English names from the Blue Obelisk Data Repository (Debian package bodr, elements.xml);
     melting and boiling points of the CRC Handbook as the element table holds them
     (gen_elements.MELTING_BOILING), cross-checked against bodr's (the differences are
     printed); densities of the elements that are solid or liquid at 25 degrees C from
     python3-periodictable (values it marks estimated, calculated or unavailable are left
     out); the formula is the symbol, or the molecule (H2, N2, O2, F2, Cl2, Br2, I2) whose
     melting and boiling point the record holds;
  2. the compounds and ions of the molecular calculator's lists (tools/gen_molclc.py), names
     written for this program; the element molecules of that list (H2, O2, ...) are merged into
     their element's record, and the electron is left out;
  3. the organic compounds of the Debian package chemical-structures-data (BSD-style licence):
     English IUPAC name, concise formula, melting and boiling point in degrees C; Norwegian
     names written here by Norwegian (bokmaal) nomenclature. Compounds whose name does not fit
     a field (48 characters) are left out; those that the calculator's list already holds
     give that record their melting and boiling point and their name as a further name.

Fields: 3 the name in the file's language, 4 the other language's name, 7 the English name,
9 a further name, 8 the formula, 41 the density (kg/dm3), 54 the melting point, 73 the boiling
point; 10, 11 and 39 exactly what the program's storage derives from the formula (computed by
tools/kjemdb_derive.cpp, built here from the program's sources with g++). Every other field,
the safety text and the hazard symbols stay empty: no source here gives them.
Python 3 standard library, plus python3-periodictable for the densities.
"""
import glob
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

import periodictable

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import gen_elements  # noqa: E402  (NAMES, read_bodr_elements)
import gen_molclc  # noqa: E402  (COMPOUNDS)

FIELD_MAX = 48
CS_DIR = "/usr/share/chemical-structures"
BODR_DIR = "/usr/share/bodr"
CML = "{http://www.xml-cml.org/schema}"

# Typing errors of the source's names, mended.
CS_NAME_FIXES = {
    "2-Methylproprane-2-thiol": "2-Methylpropane-2-thiol",
    "Proprane-1-thiol": "Propane-1-thiol",
    "Proprane-2-thiol": "Propane-2-thiol",
    "(3Z)-3-Ethylhepta-1_3-diene": "(3Z)-3-Ethylhepta-1,3-diene",
}

# chemical-structures-data names of compounds that the calculator's list holds (English name
# there); the compositions are checked to agree.
CS_MERGES = {
    "Butan-1-ol": "Butan-1-ol",
    "Ethane-1,2-diol": "Ethane-1,2-diol (ethylene glycol)",
    "Ethanol": "Ethanol",
    "Methanol": "Methanol",
    "Propan-1-ol": "Propan-1-ol",
    "Propan-2-ol": "Propan-2-ol (isopropanol)",
    "Propane-1,2,3-triol": "Propane-1,2,3-triol (glycerol)",
    "Acetaldehyde": "Ethanal (acetaldehyde)",
    "Formaldehyde": "Methanal (formaldehyde)",
    "Butane": "Butane",
    "Cyclohexane": "Cyclohexane",
    "Ethane": "Ethane",
    "Heptane": "Heptane",
    "Hexane": "Hexane",
    "Methane": "Methane",
    "Octane": "Octane",
    "Pentane": "Pentane",
    "Propane": "Propane",
    "Ethene": "Ethene (ethylene)",
    "Propene": "Propene",
    "Acetylene": "Ethyne (acetylene)",
    "Azane": "Ammonia",
    "Methanamine": "Methylamine",
    "2-Aminoacetic acid": "Glycine",
    "2,4,6-Trinitrotoluene": "Trinitrotoluene (TNT)",
    "Aniline": "Aniline (phenylamine)",
    "Benzaldehyde": "Benzaldehyde",
    "Benzene": "Benzene",
    "Benzoic acid": "Benzoic acid",
    "Nitrobenzene": "Nitrobenzene",
    "Phenol": "Phenol",
    "Toluene": "Toluene (methylbenzene)",
    "Urea": "Urea (carbamide)",
    "Acetic acid": "Ethanoic acid (acetic acid)",
    "Butanedioic acid": "Butanedioic acid (succinic acid)",
    "Butanoic acid": "Butanoic acid (butyric acid)",
    "2-Hydroxypropane-1,2,3-tricarboxylic acid": "Citric acid",
    "Formic acid": "Methanoic acid (formic acid)",
    "Oxalic acid": "Oxalic acid",
    "Propanoic acid": "Propanoic acid",
    "N-(4-Hydroxyphenyl)acetamide": "Paracetamol",
    "Ethyl acetate": "Ethyl ethanoate (ethyl acetate)",
    "Ethoxyethane": "Diethyl ether",
    "(Z)-Octadec-9-enoic acid": "Oleic acid",
    "Octadecanoic acid": "Stearic acid",
    "Bromoethane": "Bromoethane",
    "Chloroform": "Trichloromethane (chloroform)",
    "Chloromethane": "Chloromethane",
    "Dichloromethane": "Dichloromethane",
    "Tetrachloromethane": "Tetrachloromethane",
    "Pyridine": "Pyridine",
    "Propanone": "Propanone (acetone)",
    "Butanone": "Butanone",
    "Acetonitrile": "Acetonitrile",
    "1,3,7-Trimethylpurine-2,6-dione": "Caffeine",
    "Naphthalene": "Naphthalene",
    "Methylsulfinylmethane": "Dimethyl sulfoxide (DMSO)",
    "Oxidane": "Water",
}

# Element molecules of the calculator's list, merged into the element's record.
ELEMENT_MOLECULES = {"H2": 1, "N2": 7, "O2": 8, "F2": 9, "Cl2": 17, "Br2": 35, "I2": 53, "S8": 16}

# Elements whose substance is a diatomic molecule: the record's melting and boiling point are
# the molecule's, so its formula (and so its formula mass) is the molecule's too.
DIATOMIC = {1: "H2", 7: "N2", 8: "O2", 9: "F2", 17: "Cl2", 35: "Br2", 53: "I2"}

# Melting points of chemical-structures-data mended from the CRC Handbook of Chemistry and
# Physics ("Physical Constants of Organic Compounds"): the source gives ethane -172 (CRC
# -182.79) and both malic acid enantiomers the racemate's 131 (the pure enantiomers melt at
# 100-101 C: CRC 101 for (R)-, D-malic acid; L-, (S)-malic acid 100).
CS_MELTING_FIXES = {
    "Ethane": "-182.79",
    "(R)-2-Hydroxybutanedioic acid": "101",
    "(S)-2-Hydroxybutanedioic acid": "100",
}

# Norwegian names that the rules below do not give (trivial names and established forms).
NORWEGIAN_NAMES = {
    "isobutyric acid": "isosm\u00f8rsyre",
    "abietic acid": "abietinsyre",
    "2,2-dichloroacetic acid": "2,2-dikloreddiksyre",
    "2,2,2-trichloroacetic acid": "2,2,2-trikloreddiksyre",
    "2,2,2-trifluoroacetic acid": "2,2,2-trifluoreddiksyre",
    "2-phenylacetic acid": "2-fenyleddiksyre",
    "bromoform": "bromoform",
    "cinnoline": "cinnolin",
}

CONSONANTS = "bcdfghjklmnpqrstvwxz"


def norwegian_name(english):
    """Norwegian (bokmaal) form of an English IUPAC name, by the usual spelling rules:
    acids -syre, esters in one word, -ane/-ene/-yne/-ine/-one/-ide/... without the final e,
    halogens klor/brom/fluor/jod, ph > f, th > t, ch > k, qu > k, x > ks (not first in a
    word), c > s before e, i, y and k elsewhere (the stems acet-/acen-, cyan- and cis- keep
    their c)."""
    text = english.lower()
    if text in NORWEGIAN_NAMES:
        return NORWEGIAN_NAMES[text]
    # Upper-case letters are left alone by the rules below (the result is upper-cased anyway).
    text = re.sub(r"\bcis-", "CIS-", text)
    text = text.replace("cyan", "CYAN").replace("ace", "ACE")
    text = text.replace("benzoic acid", "benzoSYRE")
    text = re.sub(r"o?ic acid\b", "SYRE", text)
    text = re.sub(r"formate\b", "formiat", text)
    text = text.replace(" chloride", "klorid")
    # Words of an ester (or a chloride) join; before a locant with a hyphen.
    text = re.sub(r" (?=\d)", "-", text)
    text = text.replace(" ", "")
    text = re.sub(r"(an|en|yn)e(?=[%s])" % CONSONANTS, r"\1", text)
    text = re.sub(r"(?<=[%s])e(?![a-z])" % CONSONANTS, "", text)
    for halogen, norwegian in (("chloro", "klor"), ("bromo", "brom"), ("fluoro", "fluor"), ("iodo", "jod")):
        text = text.replace(halogen, norwegian)
    text = text.replace("ph", "f").replace("th", "t").replace("ch", "k").replace("qu", "k")
    text = re.sub(r"(?<=[a-zA-Z])x", "ks", text)
    text = re.sub(r"c(?=[eiy])", "s", text)
    text = text.replace("c", "k")
    return text


def upper(text):
    """Upper case as the program's storage writes names: a-z and the Norwegian letters."""
    out = []
    for ch in text:
        if "a" <= ch <= "z":
            out.append(ch.upper())
        else:
            out.append({"\u00e6": "\u00c6", "\u00f8": "\u00d8", "\u00e5": "\u00c5"}.get(ch, ch))
    return "".join(out)


def composition(formula):
    """Element counts of a formula of the calculator's notation (groups, hydrates)."""
    def number(s, i):
        m = re.match(r"\d+(\.\d+)?", s[i:])
        return (float(m.group()), i + len(m.group())) if m else (1.0, i)

    def group(s, i):
        counts = {}
        while i < len(s):
            c = s[i]
            if c in "([":
                sub, i = group(s, i + 1)
                n, i = number(s, i)
                for k, v in sub.items():
                    counts[k] = counts.get(k, 0) + v * n
            elif c in ")]":
                return counts, i + 1
            elif c.isupper():
                sym = re.match(r"[A-Z][a-z]?", s[i:]).group()
                n, i = number(s, i + len(sym))
                counts[sym] = counts.get(sym, 0) + n
            else:
                raise ValueError("formula %r" % s)
        return counts, i

    total = {}
    for part in formula.split("*"):
        n, i = number(part, 0)
        counts, _ = group(part, i)
        for k, v in counts.items():
            total[k] = total.get(k, 0) + v * n
    return total


def element_points(z, bodr):
    """Melting and boiling point (kelvin texts or None) of element z: the CRC Handbook's, as the
    element table takes them, without helium's melting point under pressure. bodr's points are
    the second source: a difference of more than 10 K is reported."""
    melting, boiling = gen_elements.MELTING_BOILING.get(z, (None, None))
    if z == 2:
        melting = None  # helium does not freeze at 1 atm
    for name, ours, theirs in (("melting", melting, bodr.get("meltingpoint")),
                               ("boiling", boiling, bodr.get("boilingpoint"))):
        if ours and theirs and abs(float(ours) - float(theirs)) > 10:
            print("cross-check Z=%d %s point: CRC %s K, bodr %s K" % (z, name, ours, theirs))
    return melting, boiling


def element_rows():
    bodr = gen_elements.read_bodr_elements(os.path.join(BODR_DIR, "elements.xml"))
    rows = []
    for z, symbol, norwegian, _mass in gen_elements.NAMES:
        b = bodr[z]
        if b.get("symbol") != symbol:
            sys.exit("bodr symbol mismatch at Z=%d" % z)
        norwegian = norwegian.strip().replace("(gr\u00e5)", "")
        english = b["name"]
        mp, bp = element_points(z, b)
        fields = {8: DIATOMIC.get(z, symbol)}
        if mp:
            fields[54] = gen_elements.celsius(mp)
        if bp:
            fields[73] = gen_elements.celsius(bp)
        element = periodictable.elements[z]
        gas = bp is not None and float(bp) < 298.15
        caveat = element.density_caveat or ""
        if element.density and not gas and not any(w in caveat for w in ("estimated", "calculated", "unavailable")):
            fields[41] = "%g" % element.density
        rows.append((norwegian, english, fields))
    return rows


def read_cs():
    """(English name, formula, melting point, boiling point) of each compound, in file order;
    a point is (qualifier, value): ("", "-114.1"), or (">", "300") where the source gives "> 300"."""
    out = []
    seen = set()
    for path in sorted(glob.glob(os.path.join(CS_DIR, "*", "*.cml"))):
        root = ET.parse(path).getroot()
        name = CS_NAME_FIXES.get(root.find(CML + "name").text.strip(), root.find(CML + "name").text.strip())
        if name.lower() in seen:
            continue
        seen.add(name.lower())
        tokens = root.find(CML + "formula").get("concise").split()
        formula = ""
        k = 0
        while k < len(tokens):
            count = tokens[k + 1] if k + 1 < len(tokens) and tokens[k + 1].isdigit() else "1"
            formula += tokens[k] + ("" if count == "1" else count)
            k += 2 if k + 1 < len(tokens) and tokens[k + 1].isdigit() else 1
        points = {}
        for prop in root.iter(CML + "property"):
            ref = prop.get("dictRef")
            scalar = prop.find(CML + "scalar")
            if ref in ("cml:mp", "cml:bp") and scalar is not None:
                if scalar.get("units") != "units:celsius":
                    sys.exit("%s: %s not in Celsius" % (path, ref))
                text = (scalar.text or "").strip()
                if not text:
                    continue
                m = re.fullmatch(r"(>?)\s*(-?\d+(\.\d+)?)", text)
                if not m:
                    sys.exit("%s: %s %r" % (path, ref, text))
                points[ref] = (m.group(1), m.group(2))
        if name in CS_MELTING_FIXES:
            points["cml:mp"] = ("", CS_MELTING_FIXES[name])
        out.append((name, formula, points.get("cml:mp"), points.get("cml:bp")))
    return out


def build_records():
    records = []  # (norwegian, english, fields)
    elements = element_rows()
    records.extend(elements)

    by_english = {}
    for norwegian, english, formula in gen_molclc.COMPOUNDS:
        if formula in ELEMENT_MOLECULES:
            z = ELEMENT_MOLECULES[formula]
            if elements[z - 1][1].lower() != english.lower() and elements[z - 1][0].lower() != norwegian.lower():
                sys.exit("element molecule %s is not %s" % (formula, elements[z - 1][1]))
            continue
        if formula == "e-":
            continue  # the electron is no substance: it has no composition to store
        entry = (norwegian, english, {8: formula})
        by_english[english] = entry
        records.append(entry)

    merged = set()
    for name, formula, mp, bp in read_cs():
        points = {}
        for (qualifier_field, value_field), point in (((53, 54), mp), ((72, 73), bp)):
            if point:
                if point[0]:
                    points[qualifier_field] = point[0]
                points[value_field] = point[1]
        if name in CS_MERGES:
            target = by_english[CS_MERGES[name]]
            if composition(target[2][8]) != composition(formula):
                sys.exit("merge of %s: formulas %s and %s differ" % (name, target[2][8], formula))
            target[2].update(points)
            if name.lower() != target[1].lower():
                target[2][9] = name
            merged.add(name)
            continue
        if len(name) > FIELD_MAX:
            continue
        norwegian = norwegian_name(name)
        if len(norwegian) > FIELD_MAX:
            continue
        fields = {8: formula}
        fields.update(points)
        records.append((norwegian, name, fields))
    missing = set(CS_MERGES) - merged
    if missing:
        sys.exit("merges without a compound: %s" % sorted(missing))
    return records


def derive(formulas):
    """Fields 10, 11 and 39 of each formula, from the program's own storage code."""
    sources = [os.path.join(HERE, "kjemdb_derive.cpp"), os.path.join(ROOT, "src", "database", "dbrecord.cpp")]
    sources += sorted(glob.glob(os.path.join(ROOT, "src", "engine", "*.cpp")))
    sources += sorted(glob.glob(os.path.join(ROOT, "src", "base", "*.cpp")))
    with tempfile.TemporaryDirectory() as tmp:
        exe = os.path.join(tmp, "kjemdb_derive")
        subprocess.run(["g++", "-std=c++20", "-O1", "-I" + os.path.join(ROOT, "src"), "-o", exe] + sources,
                       check=True)
        result = subprocess.run([exe], input="\n".join(formulas).encode("cp1252") + b"\n", capture_output=True,
                                check=True)
    lines = result.stdout.decode("cp1252").split("\n")[: len(formulas)]
    return [line.split("\t") for line in lines]


def render(records, norwegian_first):
    lines = []
    for norwegian, english, fields in records:
        f = dict(fields)
        f[3] = upper(norwegian if norwegian_first else english)
        f[4] = upper(english if norwegian_first else norwegian)
        f[7] = upper(english)
        if 9 in f:
            f[9] = upper(f[9])
        lines.append("\\")
        for n in range(2, 199):
            lines.append(f.get(n, ""))
        lines += ["", ""]
    lines.append("\\")
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def check(records):
    problems = []
    for norwegian, english, fields in records:
        texts = [upper(norwegian), upper(english)] + [str(v) for v in fields.values()]
        for t in texts:
            if len(t) > FIELD_MAX or t.startswith("\\") or t != t.strip() or not t:
                problems.append("bad field %r in %s" % (t, english))
    for column in (0, 1):
        seen = set()
        for r in records:
            key = upper(r[column])
            if key in seen:
                problems.append("name twice: %s" % key)
            seen.add(key)
    return problems


def main():
    records = build_records()
    derived = derive([r[2][8] for r in records])
    for (norwegian, english, fields), (mass, compact, qualitative) in zip(records, derived):
        if not mass:
            sys.exit("formula of %s does not calculate: %s" % (english, fields[8]))
        fields[10] = mass
        if compact:
            fields[11] = compact
        if qualitative:
            fields[39] = qualitative
    problems = check(records)
    if problems:
        for p in problems:
            print(p, file=sys.stderr)
        return 1

    dats = os.path.join(ROOT, "data", "dats")
    folder = os.path.join(dats, "datfiles", "kjemdb")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "kjem047.dat"), "wb") as out:
        out.write(render(records, True))
    with open(os.path.join(folder, "kjem044.dat"), "wb") as out:
        out.write(render(records, False))
    with open(os.path.join(folder, "avslutt.dat"), "wb"):
        pass
    with open(os.path.join(dats, "opendats.dat"), "wb") as out:
        out.write(b"* ATOLYN kjemikaliedatabase: databasefilene, ??? = spr\xe5kkode (047 norsk, 044 engelsk)\r\n"
                  b"dats\\datfiles\\kjemdb\\kjem???.dat\r\n"
                  b"dats\\datfiles\\kjemdb\\avslutt.dat\r\n"
                  b"* slutt\r\n")
    print("%d records written to kjem047.dat and kjem044.dat" % len(records))
    return 0


if __name__ == "__main__":
    sys.exit(main())
