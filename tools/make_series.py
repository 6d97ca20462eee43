#!/usr/bin/env python3
"""Writes data/series.par, the named linear recurrences that the recurrent series dialog offers.

Run by hand when the list changes:
    python3 tools/make_series.py > data/series.par
    python3 tools/make_series.py --check data/series.par   # exit status 1 when it differs

An entry is the coefficients a0 a1 ... ak of the recurrence a0 x[n] = a1 x[n-1] + ... + ak x[n-k]
and, in parentheses, its names separated by commas. Each entry below also carries initial values
and the first terms that the recurrence is known by; the script runs the recurrence from those
values and stops with a message when the terms differ, so that no coefficient can be mistyped.
The pure-octave entries (their name list ends in "PO)") double every k places: 1, k - 1 zeros,
2; the script checks that as well.
"""

import sys
from fractions import Fraction

# coefficients, names, initial values, the first terms from those initial values
NAMED = [
    ("1 1 1", "Fibonacci, Lucas", "0 1", "0 1 1 2 3 5 8 13 21 34"),
    ("1 2 1", "Pell, Silver mean", "0 1", "0 1 2 5 12 29 70 169"),
    ("1 1 2", "Jacobsthal", "0 1", "0 1 1 3 5 11 21 43 85"),
    ("1 3 1", "Bronze mean", "0 1", "0 1 3 10 33 109 360"),
    ("1 4 1", "Copper mean", "0 1", "0 1 4 17 72 305"),
    ("1 3 -1", "Fibonacci bisection", "0 1", "0 1 3 8 21 55 144"),
    ("1 3 -2", "Mersenne", "0 1", "0 1 3 7 15 31 63 127"),
    ("1 6 -1", "Balancing numbers", "0 1", "0 1 6 35 204 1189"),
    ("1 2 -1", "Arithmetic, Harmonic series", "1 2", "1 2 3 4 5 6 7 8"),
    ("1 0 1 1", "Padovan, Perrin", "1 1 1", "1 1 1 2 2 3 4 5 7 9 12 16 21"),
    ("1 1 1 1", "Tribonacci", "0 0 1", "0 0 1 1 2 4 7 13 24 44 81"),
    ("1 1 0 1", "Narayana's cows", "1 1 1", "1 1 1 2 3 4 6 9 13 19 28"),
    ("1 0 2 1", "Pell-Padovan", "1 1 1", "1 1 1 3 3 7 9 17 25 43"),
    ("1 1 1 2", "Third-order Jacobsthal", "0 1 1", "0 1 1 2 5 9 18 37 73"),
    ("1 2 2 -1", "Fibonacci squares", "0 1 1", "0 1 1 4 9 25 64 169 441"),
    ("1 3 -3 1", "Triangular numbers, Squares", "1 3 6", "1 3 6 10 15 21 28 36"),
    ("1 1 1 1 1", "Tetranacci", "0 0 0 1", "0 0 0 1 1 2 4 8 15 29 56 108"),
    ("1 4 -6 4 -1", "Tetrahedral numbers, Cubes", "1 4 10 20", "1 4 10 20 35 56 84 120"),
    ("1 0 1 0 1", "Interleaved Fibonacci", "0 1 1 1", "0 1 1 1 1 2 2 3 3 5 5 8"),
    ("1 1 0 0 1", "Fourth-order Narayana", "1 1 1 1", "1 1 1 1 2 3 4 5 7 10 14 19"),
]

# k: the terms double every k places
PURE_OCTAVE = [2, 3, 4, 5, 6, 7]


def terms(coefficients, initial, count):
    a = [Fraction(c) for c in coefficients.split()]
    x = [Fraction(v) for v in initial.split()]
    if len(x) != len(a) - 1:
        raise ValueError(f"{coefficients}: {len(a) - 1} initial values needed, not {len(x)}")
    while len(x) < count:
        x.append(sum(a[i] * x[-i] for i in range(1, len(a))) / a[0])
    return x[:count]


def entries():
    lines = []
    for coefficients, names, initial, expected in NAMED:
        order = len(coefficients.split()) - 1
        if not 2 <= order <= 4:
            raise ValueError(f"{names}: order {order}")
        wanted = [Fraction(t) for t in expected.split()]
        got = terms(coefficients, initial, len(wanted))
        if got != wanted:
            raise ValueError(f"{names}: {coefficients} from {initial} gives {' '.join(map(str, got))}")
        lines.append(f"{coefficients} ({names})")
    for k in PURE_OCTAVE:
        coefficients = " ".join(["1"] + ["0"] * (k - 1) + ["2"])
        x = terms(coefficients, " ".join(str(i + 1) for i in range(k)), 3 * k)
        if any(x[i + k] != 2 * x[i] for i in range(2 * k)):
            raise ValueError(f"{coefficients} does not double every {k} places")
        lines.append(f"{coefficients} (Octave in {k} steps PO)")
    return lines


def catalogue():
    head = [
        "! series.par: Orvel's list of named linear recurrence series.",
        "! One entry a line: the coefficients a0 a1 ... ak of a0 x[n] = a1 x[n-1] + ... + ak x[n-k],",
        "! separated by blanks, then the names in parentheses, separated by commas. A name",
        "! completes the whole line in the recurrent series dialog. Entries whose names end in",
        "! \"PO)\" double every k places (pure octaves); orvel.ini: Series_Dialog_Coef_Excl 1",
        "! leaves them out. Lines starting with \"!\" are comments.",
        "! Written by tools/make_series.py: change the script, not this file.",
        "!",
    ]
    return "\n".join(head + entries()) + "\n"


def main(argv):
    text = catalogue()
    if len(argv) == 3 and argv[1] == "--check":
        with open(argv[2], encoding="latin-1", newline="") as f:
            if f.read() != text:
                print(f"{argv[2]} differs from what tools/make_series.py writes", file=sys.stderr)
                return 1
        return 0
    if len(argv) != 1:
        print("usage: make_series.py [--check FILE]", file=sys.stderr)
        return 2
    sys.stdout.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
