#!/usr/bin/env python3
"""Writes data/dats/datfiles/atomdata/isotope.dat, the nuclear data of the stable isotopes
that the element-properties window lists.

Which isotopes: every used slot of the compiled-in isotope table (g_isotopes in
src/engine/elements_data.cpp), keyed as the window looks them up: the element symbol and the
mass number in square brackets ("Fe[56]", "H[2]"); the mass number is the slot's mass plus
0.5, truncated, in single precision as the program computes it.

Figures: Blue Obelisk Data Repository (Debian package bodr, /usr/share/bodr/isotopes.xml,
MIT licence): nuclear spin I (parity dropped), magnetic dipole moment mu in nuclear magnetons
and natural abundance. Derived here by the standard formulas (constants CODATA 2018):

    magnetogyric ratio    gamma = mu * mu_N / (I * hbar)                        rad/(T s)
    resonance frequency   nu = |gamma| * B0 / (2 pi), with B0 the field at which 1H
                          resonates at exactly 100 MHz (B0 = 2 pi * 100 MHz / gamma(1H),
                          about 2.3487 T); so nu = 100 MHz * |gamma / gamma(1H)|
    relative receptivity  D = |gamma|^3 * N * I(I+1), relative to 1H (N: natural abundance)

    mu_N = 5.0507837461e-27 J/T (nuclear magneton), hbar = 1.054571817e-34 J s

Two corrections of bodr: tungsten-186 is an even-even nucleus, whose ground state has spin 0
(bodr gives 3/2); natural tantalum-180 is the long-lived isomer 180mTa, while bodr describes
the short-lived ground state (spin 1, half-life 8 h), so its spin stays empty.

A nucleus with spin 0 has no magnetic resonance: its moment, ratio, frequency and
receptivity lines stay empty. So do the values of a nucleus for which bodr gives no spin or
no moment, and every quadrupole moment (no source at hand gives them). The window shows an
empty line as three blanks.

Record layout (the window's): a line "\\", then 1 key, 2 spin I, 3 (unused, empty),
4 magnetogyric ratio, 5 relative receptivity, 6 magnetic moment, 7 quadrupole moment,
8 resonance frequency in MHz, 9 (unused, empty); the file ends with a "\\" line.
The numbers are written short (at most 7 characters, the ratio 9) so that every value of a
row stays within one tab column of the window's table and a row within its 66 characters.

Output: Windows-1252 (plain ASCII here), CR LF line ends.
Usage: gen_isotope.py [path/to/isotopes.xml] [output path]
"""
import math
import os
import re
import struct
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_XML = "/usr/share/bodr/isotopes.xml"
DEFAULT_OUT = os.path.join(HERE, "..", "data", "dats", "datfiles", "atomdata", "isotope.dat")
ELEMENTS_DATA = os.path.join(HERE, "..", "src", "engine", "elements_data.cpp")

# CODATA 2018.
MU_N = 5.0507837461e-27  # nuclear magneton, J/T
HBAR = 1.054571817e-34  # reduced Planck constant, J s
PROTON_FREQUENCY_MHZ = 100.0  # the field of the frequency column: 1H at 100 MHz

ROW_LIMIT = 66  # characters of a row of the window's isotope table

NS = "{http://www.xml-cml.org/schema}"


def f32(x):
    """The value as a 32-bit float holds it."""
    return struct.unpack("f", struct.pack("f", x))[0]


def read_table_isotopes(path):
    """[(symbol, [(abundance, mass), ...]) for Z = 1..103] from the compiled-in tables."""
    text = open(path, encoding="utf-8").read()
    elements = text[text.index("g_elements[kElementCount]"):text.index("g_isotopes[kElementCount]")]
    symbols = re.findall(r'^\s*\{"[^"]*", "([A-Za-z]+)", (\d+),', elements, re.M)
    isotopes = text[text.index("g_isotopes[kElementCount]"):]
    isotopes = isotopes[:isotopes.index("};")]
    rows = re.findall(r"^\s*\{(\d+), \{([^}]*)\}, \{([^}]*)\}\},", isotopes, re.M)
    if len(symbols) != 103 or len(rows) != 103:
        sys.exit("cannot read the element tables from %s" % path)
    out = []
    for (symbol, z), (count, abundances, masses) in zip(symbols, rows):
        ab = [float(v.strip().rstrip("f")) for v in abundances.split(",")]
        ms = [float(v.strip().rstrip("f")) for v in masses.split(",")]
        slots = []
        for a, m in zip(ab, ms):
            if m == 0.0:
                break  # the window's table ends at the first empty slot
            slots.append((a, m))
        out.append((symbol, slots))
    return out


def read_bodr(path):
    """{(symbol, mass number): {'spin': text, 'magneticMoment': text, 'relativeAbundance': text}}."""
    out = {}
    root = ET.parse(path).getroot()
    for lst in root.iter(NS + "isotopeList"):
        symbol = lst.get("id")
        for iso in lst.iter(NS + "isotope"):
            vals = {}
            for sc in iso.iter(NS + "scalar"):
                vals[sc.get("dictRef", "")[3:]] = (sc.text or "").strip()
            out[(symbol, int(iso.get("number")))] = vals
    return out


def spin_value(text):
    """'1/2+' -> (0.5, '1/2'); '0+' -> (0.0, '0'); None when no clean spin is given."""
    t = text.strip().rstrip("+-")
    if not re.fullmatch(r"\d+(/2)?", t):
        return None
    value = int(t.split("/")[0]) / (2.0 if "/" in t else 1.0)
    return value, t


# bodr's values that do not describe the naturally occurring nuclide.
NOT_THE_NATURAL_STATE = {("Ta", 180)}


def gamma_of(mu, spin):
    return mu * MU_N / (spin * HBAR)


def short_exp(x, decimals):
    """Scientific notation with the exponent written as a plain integer: 1.59E-2, 2.6752E8."""
    if x == 0:
        return "0"
    e = int(math.floor(math.log10(abs(x))))
    m = x / 10 ** e
    if round(abs(m), decimals) >= 10:
        m /= 10
        e += 1
    return "%.*fE%d" % (decimals, m, e)


def main():
    xml_path = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_XML
    out_path = sys.argv[2] if len(sys.argv) > 2 else DEFAULT_OUT
    bodr = read_bodr(xml_path)
    table = read_table_isotopes(ELEMENTS_DATA)

    h1 = bodr[("H", 1)]
    h_spin = spin_value(h1["spin"])[0]
    gamma_h = gamma_of(float(h1["magneticMoment"]), h_spin)
    d_h = abs(gamma_h) ** 3 * float(h1["relativeAbundance"]) / 100 * h_spin * (h_spin + 1)

    lines = []
    count = 0
    for z, (symbol, slots) in enumerate(table, start=1):
        for abundance, mass in slots:
            a = int(f32(f32(mass) + f32(0.5)))
            key = "%s[%d]" % (symbol, a)
            vals = bodr.get((symbol, a))
            if vals is None:
                sys.exit("bodr has no isotope %s" % key)
            spin = spin_value(vals.get("spin", ""))
            if z % 2 == 0 and (a - z) % 2 == 0:
                spin = (0.0, "0")  # even protons and even neutrons: spin 0
            if (symbol, a) in NOT_THE_NATURAL_STATE:
                spin = None
            spin_text = spin[1] if spin else ""
            ratio = receptivity = moment = frequency = ""
            if spin and spin[0] > 0 and vals.get("magneticMoment"):
                mu = float(vals["magneticMoment"])
                gamma = gamma_of(mu, spin[0])
                n = float(vals.get("relativeAbundance", abundance)) / 100
                d = abs(gamma) ** 3 * n * spin[0] * (spin[0] + 1)
                ratio = short_exp(gamma, 4)
                receptivity = short_exp(d / d_h, 2)
                moment = "%.4f" % mu
                frequency = "%.3f" % (PROTON_FREQUENCY_MHZ * abs(gamma / gamma_h))
            record = [key, spin_text, "", ratio, receptivity, moment, "", frequency, ""]
            for v in record[1:]:
                if len(v) > 9:
                    sys.exit("value %r of %s is too long" % (v, key))
            # The row the window builds from the record must fit its 66 characters.
            field = lambda s: s if s else "   "
            row = "%s\t%.3f\t%s%s\t%s\t%s\t%s\t%s\t%s" % (
                key, f32(abundance), ("%.6f" % f32(mass)).ljust(11), field(spin_text),
                field(frequency), field(receptivity), field(moment), field(""), field(ratio))
            if len(row) > ROW_LIMIT:
                sys.exit("the row of %s has %d characters" % (key, len(row)))
            lines.append("\\")
            lines.extend(record)
            count += 1
    lines.append("\\")
    with open(out_path, "wb") as f:
        f.write("".join(l + "\r\n" for l in lines).encode("cp1252"))
    print("%s: %d isotopes" % (out_path, count))


if __name__ == "__main__":
    main()
