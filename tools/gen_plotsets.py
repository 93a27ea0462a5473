#!/usr/bin/env python3
"""Writes the curve-fit tool's stored data sets, data/dats/datfiles/atomdata/noplot.dat
(Norwegian) and enplot.dat (English): the same measurements in both, with names, titles and
axis texts in each language and the model that fits them.

Figures:
- Vapour pressure of water at 0, 20, ..., 100 degrees C (kPa): steam-table values, a textbook
  fact, typed below.
- Solubility of potassium nitrate in water at 0, 10, ..., 100 degrees C (g KNO3 per 100 g
  water): the values of the solubility tables of general chemistry textbooks, typed below.
- From the `datasets` package of R (Debian r-base-core), read here with Rscript:
  `pressure` (vapour pressure of mercury, mm Hg, against temperature in degrees C),
  `Formaldehyde` (a colorimetric calibration: optical density against the amount in ml),
  `Puromycin` with state "treated" (enzyme rate, counts/min/min, against substrate
  concentration in ppm) and `Indometh` subject 1 (plasma concentration of indometacin,
  mcg/ml, against time in hours). Every value is written as R prints it.

Each record: a "\\" line, the name, an empty line, the title, the X and Y axis texts, the four
axis limits (empty: the plot chooses them; the calibration's start at the origin), the options
"01100" (points shown, grid, frame), an empty line, the fit code, the X Y pairs on one line with
the character 7 between the pairs, six empty lines; a closing "\\" line ends the file.
Windows-1252, CR LF line ends.

Usage: gen_plotsets.py [output folder]   (default: data/dats/datfiles/atomdata)
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.join(HERE, "..", "data", "dats", "datfiles", "atomdata")

# Fit codes of the model list.
LINE, EXP, RATIONAL, QUADRATIC = 4, 5, 9, 10

WATER = [(0, "0.6113"), (20, "2.3393"), (40, "7.3849"), (60, "19.946"), (80, "47.414"), (100, "101.42")]
KNO3 = [(0, "13.3"), (10, "20.9"), (20, "31.6"), (30, "45.8"), (40, "63.9"), (50, "85.5"), (60, "110"),
        (70, "138"), (80, "169"), (90, "202"), (100, "246")]

R_SETS = {
    "mercury": "d <- pressure; x <- d$temperature; y <- d$pressure",
    "formaldehyde": "d <- Formaldehyde; x <- d$carb; y <- d$optden",
    "puromycin": "d <- subset(Puromycin, state == 'treated'); x <- d$conc; y <- d$rate",
    "indometh": "d <- subset(Indometh, Subject == 1); x <- d$time; y <- d$conc",
}


def read_r(expression):
    """The X Y pairs of an R data set, each value as R prints it."""
    script = (expression + "; f <- function(v) sapply(v, function(z) format(z, scientific = FALSE, "
              "drop0trailing = TRUE, trim = TRUE)); cat(paste(f(x), f(y)), sep = '\\n')")
    out = subprocess.run(["Rscript", "-e", script], check=True, capture_output=True, text=True).stdout
    pairs = [tuple(line.split()) for line in out.splitlines() if line.strip()]
    if not pairs or any(len(p) != 2 for p in pairs):
        sys.exit("unexpected output from R: " + out)
    return pairs


def sets():
    """Each set: key, fit code, limits, then (name, title, X text, Y text) in Norwegian and English."""
    r = {key: read_r(expr) for key, expr in R_SETS.items()}
    return [
        ("water", WATER, EXP, ("", "", "", ""),
         ("Damptrykk, vann", "Damptrykket til vann", "Temperatur (\u00b0C)", "Damptrykk (kPa)"),
         ("Vapour pressure, water", "Vapour pressure of water", "Temperature (\u00b0C)",
          "Pressure (kPa)")),
        ("mercury", r["mercury"], EXP, ("", "", "", ""),
         ("Damptrykk, kvikks\u00f8lv", "Damptrykket til kvikks\u00f8lv", "Temperatur (\u00b0C)",
          "Damptrykk (mmHg)"),
         ("Vapour pressure, mercury", "Vapour pressure of mercury", "Temperature (\u00b0C)",
          "Pressure (mmHg)")),
        ("formaldehyde", r["formaldehyde"], LINE, ("0", "1", "0", "0.9"),
         ("Formaldehyd, kalibrering", "Kalibrering for formaldehyd", "Formaldehyd (ml)", "Optisk tetthet"),
         ("Formaldehyde, calibration", "Calibration for formaldehyde", "Formaldehyde (ml)",
          "Optical density")),
        ("puromycin", r["puromycin"], RATIONAL, ("", "", "", ""),
         ("Enzymkinetikk, puromycin", "Enzymkinetikk med puromycin", "Substrat (ppm)",
          "Hastighet (tellinger/min\u00b2)"),
         ("Enzyme kinetics, Puromycin", "Enzyme kinetics, Puromycin", "Substrate (ppm)",
          "Rate (counts/min\u00b2)")),
        ("indometh", r["indometh"], EXP, ("", "", "", ""),
         ("Indometacin i plasma", "Indometacin i blodplasma", "Tid (timer)",
          "Konsentrasjon (\u00b5g/ml)"),
         ("Indomethacin in plasma", "Indomethacin in blood plasma", "Time (hours)",
          "Concentration (\u00b5g/ml)")),
        ("kno3", KNO3, QUADRATIC, ("", "", "", ""),
         ("L\u00f8selighet, KNO3", "L\u00f8seligheten til KNO3", "Temperatur (\u00b0C)",
          "g KNO3 / 100 g vann"),
         ("Solubility, KNO3", "Solubility of KNO3 in water", "Temperature (\u00b0C)",
          "g KNO3 / 100 g water")),
    ]


def record(texts, limits, code, pairs):
    name, title, xtext, ytext = texts
    data = "\x07".join("%s %s" % (x, y) for x, y in pairs)
    lines = ["\\", name, "", title, xtext, ytext, *limits, "01100", "", str(code), data] + [""] * 6
    for line in lines[1:]:
        if line.startswith("\\") or any(ord(c) < 32 and c != "\x07" for c in line):
            sys.exit("a field cannot be stored: %r" % line)
    return lines


def write(path, records):
    lines = [line for rec in records for line in rec] + ["\\"]
    data = "".join(line + "\r\n" for line in lines).encode("cp1252")
    with open(path, "wb") as f:
        f.write(data)
    print("%s: %d data sets" % (path, len(records)))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUT
    all_sets = sets()
    write(os.path.join(out, "noplot.dat"), [record(no, limits, code, pairs)
                                             for _, pairs, code, limits, no, _ in all_sets])
    write(os.path.join(out, "enplot.dat"), [record(en, limits, code, pairs)
                                             for _, pairs, code, limits, _, en in all_sets])


if __name__ == "__main__":
    main()
