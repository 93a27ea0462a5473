#!/usr/bin/python3
"""Writes tests/fixtures/curvefit_numpy.txt: least-squares results computed with numpy and
scipy, for the curve-fit tests to compare the program's own fits against.

Point sets:
- scattered, measurement-like data made here from a fixed random seed (a calibration line, a
  logarithmic rise, a hyperbola, a saturation curve, a parabola, yearly values, an exponential
  decay, a power law, and 12 noisy points of (1+2X)/(1+0.5X) whose linearised rational fit puts
  a pole among the points);
- four of the program's own data sets, read from data/dats/datfiles/atomdata/enplot.dat: the
  vapour pressure of water and of mercury, Puromycin and Indometh (tools/gen_plotsets.py).
Every X and Y is rounded to a 32-bit float first, and the file holds the exact float values, so
that both sides fit the same points.

What is computed (all in double precision):
  4  Y = A + B*X           straight line on (X, Y)                 numpy.linalg.lstsq
  7  Y = A + B*ln X        straight line on (ln X, Y)
  8  Y = A + B/X           straight line on (1/X, Y)
  10 Y = A + B*X + C*X^2   the parabola
  SSE is the sum of squared residuals of the model on the untransformed points, R² = 1 - SSE/SST.
  5  Y = A*exp(B*X), 6  Y = A*X^B and 9  Y = (A + B*X)/(1 + C*X): the SSE of the program's start
  (the straight line on the logarithms for 5 and 6, the linearised system Y = A + B*X + c*X*Y
  with C = -c for 9; -1 when that start gives no fit: R² below 0 or a point on the pole) and
  the least-squares optimum on the untransformed points, the lowest SSE that
  scipy.optimize.least_squares (Levenberg-Marquardt) reaches from several starts of its own.

Line format (blank-separated; "#" starts a comment line):
  set NAME N X1 Y1 X2 Y2 ...
  fit NAME CODE A B C SSE R2          codes 4, 7, 8, 10
  refine NAME CODE START_SSE OPTIMUM_SSE   codes 5, 6, 9

Usage: /usr/bin/python3 tools/gen_fitcheck.py [--out FILE]   (Debian python3-numpy, python3-scipy)
"""

import argparse
import os

import numpy as np
from scipy.optimize import least_squares

HERE = os.path.dirname(os.path.abspath(__file__))
SHIPPED = os.path.join(HERE, "..", "data", "dats", "datfiles", "atomdata", "enplot.dat")
# The shipped sets compared, by their English names.
SHIPPED_SETS = {
    "Vapour pressure, water": "water",
    "Vapour pressure, mercury": "mercury",
    "Enzyme kinetics, Puromycin": "puromycin",
    "Indomethacin in plasma": "indometh",
}


def f32(values):
    return np.asarray(values, dtype=np.float32).astype(np.float64)


def point_sets():
    rng = np.random.default_rng(20240611)
    sets = []

    x = np.arange(0, 21, dtype=np.float64)
    sets.append(("calibration", x, 0.52 + 1.83 * x + rng.normal(0, 0.6, x.size)))

    x = np.linspace(1.0, 30.0, 24)
    sets.append(("logrise", x, 2.1 + 3.4 * np.log(x) + rng.normal(0, 0.25, x.size)))

    x = np.linspace(0.5, 10.0, 20)
    sets.append(("hyperbola", x, 4.2 + 6.3 / x + rng.normal(0, 0.2, x.size)))

    x = np.array([0.02, 0.02, 0.06, 0.06, 0.11, 0.11, 0.22, 0.22, 0.56, 0.56, 1.1, 1.1])
    sets.append(("saturation", x, 212.0 * x / (0.064 + x) * (1 + rng.normal(0, 0.04, x.size))))

    x = np.linspace(-5.0, 5.0, 31)
    sets.append(("parabola", x, 1.0 - 2.0 * x + 0.5 * x * x + rng.normal(0, 0.4, x.size)))

    x = np.arange(2000, 2021, dtype=np.float64)
    sets.append(("years", x, 370.1 + 2.03 * (x - 2000) + rng.normal(0, 0.3, x.size)))

    x = np.linspace(0.0, 10.0, 26)
    sets.append(("decay", x, 50.0 * np.exp(-0.31 * x) * (1 + rng.normal(0, 0.05, x.size))))

    x = np.linspace(1.0, 20.0, 25)
    sets.append(("power", x, 3.0 * x ** 1.5 * (1 + rng.normal(0, 0.05, x.size))))

    # A seed of its own, so that the sets above stay as they were.
    x = np.linspace(0.5, 6.0, 12)
    noise = np.random.default_rng(6).normal(0, 0.15, x.size)
    sets.append(("noisyrational", x, (1 + 2 * x) / (1 + 0.5 * x) + noise))

    sets += shipped_sets()
    return [(name, f32(x), f32(y)) for name, x, y in sets]


def shipped_sets():
    """The X Y pairs of the program's data sets named in SHIPPED_SETS (records of 19 lines
    after a "\\" line: name on line 1, the data on line 13 with character 7 between pairs)."""
    with open(SHIPPED, "rb") as f:
        lines = f.read().decode("cp1252").split("\r\n")
    out = []
    for i, line in enumerate(lines):
        if line != "\\" or i + 13 >= len(lines) or lines[i + 1] not in SHIPPED_SETS:
            continue
        pairs = [p.split() for p in lines[i + 13].split("\x07") if p.strip()]
        x = np.array([float(p[0]) for p in pairs])
        y = np.array([float(p[1]) for p in pairs])
        out.append((SHIPPED_SETS[lines[i + 1]], x, y))
    if len(out) != len(SHIPPED_SETS):
        raise SystemExit("not every shipped set was found in " + SHIPPED)
    return out


def line(u, v):
    design = np.column_stack([np.ones_like(u), u])
    (a, b), *_ = np.linalg.lstsq(design, v, rcond=None)
    return a, b


def sst(y):
    return float(np.sum((y - y.mean()) ** 2))


def linear_fits(x, y):
    out = []
    models = {4: (x, lambda a, b: a + b * x)}
    if np.all(x > 0):
        models[7] = (np.log(x), lambda a, b: a + b * np.log(x))
    if np.all(x != 0):
        models[8] = (1.0 / x, lambda a, b: a + b / x)
    for code, (u, model) in models.items():
        a, b = line(u, y)
        sse = float(np.sum((y - model(a, b)) ** 2))
        out.append(("fit", code, a, b, 0.0, sse, 1.0 - sse / sst(y)))

    design = np.column_stack([np.ones_like(x), x, x * x])
    (a, b, c), *_ = np.linalg.lstsq(design, y, rcond=None)
    sse = float(np.sum((y - (a + b * x + c * x * x)) ** 2))
    out.append(("fit", 10, a, b, c, sse, 1.0 - sse / sst(y)))
    return out


def optimum(residuals, starts):
    """The lowest SSE that Levenberg-Marquardt reaches from the starts (each polished twice)."""
    best = np.inf
    for start in starts:
        p = np.asarray(start, dtype=np.float64)
        with np.errstate(all="ignore"):
            if not np.all(np.isfinite(residuals(p))):
                continue
            try:
                for _ in range(2):
                    p = least_squares(residuals, p, method="lm", x_scale="jac", xtol=1e-15, ftol=1e-15,
                                      gtol=1e-15, max_nfev=20000).x
            except (ValueError, np.linalg.LinAlgError):
                continue
            r = residuals(p)
        if np.all(np.isfinite(r)):
            best = min(best, float(np.sum(r * r)))
    return best


def refine_rows(x, y):
    out = []
    # Codes 5 and 6 about the centre of the points (u = X - mean X, or ln X - mean ln X), in
    # which the two coefficients are nearly independent.
    exp_cases = []
    if np.all(y > 0):
        exp_cases.append((5, x))
        if np.all(x > 0):
            exp_cases.append((6, np.log(x)))
    for code, u in exp_cases:
        a, b = line(u, np.log(y))
        # The program starts from the line's coefficients stored as floats.
        A0, B0 = float(np.float32(np.exp(a))), float(np.float32(b))
        start_sse = float(np.sum((y - A0 * np.exp(B0 * u)) ** 2))
        c = float(np.mean(u))

        def residuals(p, u=u, c=c):
            return y - p[0] * np.exp(p[1] * (u - c))

        lin_a, lin_b = line(u - c, np.log(y))
        starts = [(A0 * np.exp(B0 * c), B0), (np.exp(lin_a), lin_b), (np.mean(y), 0.0)]
        out.append(("refine", code, start_sse, optimum(residuals, starts)))

    def rational(p):
        return y - (p[0] + p[1] * x) / (1 + p[2] * x)

    design = np.column_stack([np.ones_like(x), x, x * y])
    (a, b, c), *_ = np.linalg.lstsq(design, y, rcond=None)
    start = np.array([np.float32(a), np.float32(b), np.float32(-c)], dtype=np.float64)
    with np.errstate(all="ignore"):
        r = rational(start)
    start_sse = float(np.sum(r * r))
    if not np.isfinite(start_sse) or 1 - start_sse / sst(y) < 0:
        start_sse = -1.0
    # Starts: the linearised fit, the straight line, a constant, and the curve through the
    # first, middle and last point.
    a1, b1 = line(x, y)
    order = np.argsort(x)
    pick = order[[0, x.size // 2, x.size - 1]]
    through = np.linalg.solve(np.column_stack([np.ones(3), x[pick], x[pick] * y[pick]]), y[pick])
    starts = [start, (a1, b1, 0.0), (np.mean(y), 0.0, 0.0), (through[0], through[1], -through[2])]
    out.append(("refine", 9, start_sse, optimum(rational, starts)))
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", default=os.path.join(HERE, "..", "tests", "fixtures", "curvefit_numpy.txt"))
    args = parser.parse_args()

    lines = ["# Least-squares results by numpy and scipy for the curve-fit tests; written by tools/gen_fitcheck.py."]
    for name, x, y in point_sets():
        pairs = " ".join(f"{np.float32(a)!r} {np.float32(b)!r}" for a, b in zip(x, y))
        lines.append(f"set {name} {x.size} {pairs}")
        for row in linear_fits(x, y) + refine_rows(x, y):
            kind, code, *values = row
            lines.append(" ".join([kind, name, str(code)] + [repr(float(v)) for v in values]))
    with open(args.out, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
