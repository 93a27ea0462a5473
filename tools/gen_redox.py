#!/usr/bin/env python3
"""Writes data/dats/datfiles/atomdata/redox.dat, the half-reactions with their standard
electrode potentials.

Figures: OpenStax, Chemistry 2e, Appendix L (standard electrode potentials E0 in volts at
25 degrees C against the standard hydrogen electrode), read from the reference table e0.csv
(half-reaction, E0, note). Every potential is written as printed.

Hydrogen ion: the source prints some acid half-reactions with H3O+ and others with H+. Every
record is written with H+: H3O+ is H+ + H2O, and the water that brings is netted against the
water of the other side. E0 stays as printed (the reaction is the same).

Rows left out: the two whose value the table copy flags as source-suspect (NiS/Ni +0.76, and
MnO4-/MnO2 in base 0.558, the value of MnO4-/MnO4-2). The rows whose charge the copy fixed by
charge balance ship as fixed.

Each record: the half-reaction in the file's notation "Ox + ne- > Red" with counts glued to
their species ("Br2(aq) + 2e- > 2Br-"; a "1/2" coefficient is written doubled, which leaves
E0 as it is), an English and a Norwegian comment naming the couple and its medium (written
here), four empty lines, E0 and the temperature "25".

Output: the program's record layout, Windows-1252, CR LF line ends.
Usage: gen_redox.py [path/to/e0.csv] [output path]
"""
import csv
import os
import sys
from fractions import Fraction

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_CSV = "/work/shared/reference/chem2e/e0.csv"
DEFAULT_OUT = os.path.join(HERE, "..", "data", "dats", "datfiles", "atomdata", "redox.dat")

# The two source-suspect values that stay out.
LEFT_OUT = {
    "NiS + 2 e- -> Ni + S-2",
    "MnO4- + 2 H2O + 3 e- -> MnO2 + 4 OH-",
}

# Species that set the medium or only carry charge, and so do not name the couple.
MEDIUM = {"H+", "OH-", "H2O", "e-"}


def terms(side):
    """'2 H3O+ + 2 e-' -> [(2, 'H3O+'), (2, 'e-')]; the separator is ' + '."""
    out = []
    for term in side.split(" + "):
        parts = term.split(" ")
        if len(parts) == 1:
            out.append((Fraction(1), parts[0]))
        elif len(parts) == 2:
            out.append((Fraction(parts[0]), parts[1]))
        else:
            raise SystemExit("cannot read the term " + repr(term))
    return out


def with_hydrogen_ion(left, right):
    """Writes n H3O+ as n H+ + n H2O on its side, then nets H2O between the two sides; a term
    that nets to nothing goes."""
    def split(side_terms):
        out, water = [], Fraction(0)
        for count, species in side_terms:
            if species == "H3O+":
                out.append((count, "H+"))
                water += count
            else:
                out.append((count, species))
        return out, water
    left, left_water = split(left)
    right, right_water = split(right)
    if left_water == 0 and right_water == 0:
        return left, right

    def add_water(side_terms, count):
        for k, (n, species) in enumerate(side_terms):
            if species == "H2O":
                side_terms[k] = (n + count, species)
                return
        # A side without water gets it after its hydrogen ion.
        at = next(k for k, (_, s) in enumerate(side_terms) if s == "H+") + 1
        side_terms.insert(at, (count, "H2O"))

    add_water(left, left_water)
    add_water(right, right_water)
    net = min(sum(n for n, s in left if s == "H2O"), sum(n for n, s in right if s == "H2O"))
    if net:
        left = [(n - net, s) if s == "H2O" else (n, s) for n, s in left]
        right = [(n - net, s) if s == "H2O" else (n, s) for n, s in right]
    left = [(n, s) for n, s in left if n != 0]
    right = [(n, s) for n, s in right if n != 0]
    return left, right


def written(side_terms, factor):
    out = []
    for count, species in side_terms:
        n = count * factor
        if n.denominator != 1:
            raise SystemExit("a fraction is left in " + species)
        out.append((str(n.numerator) if n != 1 else "") + species)
    return " + ".join(out)


def couple(left, right):
    """The oxidised and the reduced species that name the couple."""
    def first(side_terms):
        named = [s for _, s in side_terms if s not in MEDIUM]
        if named:
            return named[0]
        return [s for _, s in side_terms if s != "e-"][0]
    return first(left), first(right)


def comments(left, right, note):
    species = {s for _, s in left + right}
    ox, red = couple(left, right)
    if red == "H2" and ox == "H+":
        return ("Standard hydrogen electrode " + ox + "/" + red + " (the reference, 0 V)",
                "Standard hydrogenelektrode " + ox + "/" + red + " (referansen, 0 V)")
    english = ox + "/" + red + " couple"
    norwegian = "Redoksparet " + ox + "/" + red
    if "H+" in species:
        english += ", acid solution"
        norwegian += ", sur l\u00f8sning"
    elif "OH-" in species:
        english += ", basic solution"
        norwegian += ", basisk l\u00f8sning"
    if note.startswith("condition: 2 mol/L H2SO4"):
        english += ", in 2 mol/L H2SO4"
        norwegian += ", i 2 mol/L H2SO4"
    return english, norwegian


def records(path):
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.DictReader(f))
    if len(rows) != 134:
        raise SystemExit("expected 134 rows, read %d" % len(rows))
    out = []
    left_out = 0
    for row in rows:
        reaction, e0, note = row["half_reaction"], row["E0_V"], row["note"]
        if reaction in LEFT_OUT:
            if not note.startswith("source-suspect"):
                raise SystemExit("not flagged in the source copy: " + reaction)
            left_out += 1
            continue
        if note.startswith("source-suspect") and "charge" not in note:
            raise SystemExit("flagged but kept: " + reaction)
        left_text, right_text = reaction.split(" -> ")
        left, right = with_hydrogen_ion(terms(left_text), terms(right_text))
        factor = 1
        for count, _ in left + right:
            factor = max(factor, count.denominator)
        equation = written(left, factor) + " > " + written(right, factor)
        english, norwegian = comments(left, right, note)
        out.append((equation, english, norwegian, e0))
    if left_out != len(LEFT_OUT):
        raise SystemExit("the rows to leave out were not all found")
    return out


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_CSV
    target = sys.argv[2] if len(sys.argv) > 2 else DEFAULT_OUT
    lines = ["\\"]
    keys = set()
    for equation, english, norwegian, e0 in records(source):
        if equation.lower() in keys:
            raise SystemExit("key twice: " + equation)
        keys.add(equation.lower())
        lines += [equation, english, norwegian, "", "", "", "", e0, "25", "\\"]
    data = "".join(l + "\r\n" for l in lines).encode("cp1252")
    with open(target, "wb") as f:
        f.write(data)
    print("%s: %d records" % (os.path.normpath(target), len(keys)))


if __name__ == "__main__":
    main()
