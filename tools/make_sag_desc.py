#!/usr/bin/env python3
"""Writes data/sag_desc.par, the Sagittal page of the window "Symbols for Accidentals".

Run by hand when the descriptions change:
    python3 tools/make_sag_desc.py > data/sag_desc.par
    python3 tools/make_sag_desc.py --check data/sag_desc.par   # exit status 1 when it differs

The symbols are those of the shipped Athenian JI symbol file data/sag_ji1.par (written by
tools/make_sag_ji.py) that raise a natural by less than the apotome, from the smallest ("|(")
to the largest ("(|\\"), and the apotome "#" itself. The file gives each symbol's comma and
its short form; this script adds the comma's name in the Sagittal system's terms (kleisma,
comma, small, medium or large diesis, named by the primes the comma needs beyond 2 and 3), its
size in cents and its prime limit. The window reads each group of four lines: the symbol, its
short form, a description worded for the sharp direction (the window shows the flat wording
below it) and the prime limit; the apotome's prime limit is followed by the text of the
window's one link (a line holding "lightning"), which opens the Sagittal web page.
"""

import math
import os
import sys
from fractions import Fraction

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE = os.path.join(ROOT, "data", "sag_ji1.par")

FIRST, LAST = "|(", "(|\\"

# The names of the commas, by the symbol's comma.
NAMES = {
    Fraction(5120, 5103): "5:7 kleisma",
    Fraction(81, 80): "5 comma (syntonic comma)",
    Fraction(64, 63): "7 comma (septimal comma)",
    Fraction(55, 54): "5:11 comma",
    Fraction(45927, 45056): "7:11 comma",
    Fraction(6561, 6400): "25 small diesis (two syntonic commas)",
    Fraction(1053, 1024): "13 medium diesis",
    Fraction(33, 32): "11 medium diesis",
    Fraction(729, 704): "11 large diesis",
    Fraction(27, 26): "13 large diesis",
    Fraction(2187, 2048): "apotome (Pythagorean chromatic semitone)",
}


def prime_limit(ratio):
    """The largest prime of the ratio's numerator and denominator."""
    largest = 2
    for n in (ratio.numerator, ratio.denominator):
        p = 2
        while n > 1:
            while n % p == 0:
                largest = max(largest, p)
                n //= p
            p += 1
    return largest


def symbols():
    """(symbol, ratio, short form) of the upward symbols of the source, from FIRST to LAST."""
    rows = []
    with open(SOURCE, encoding="latin-1") as f:
        for line in f:
            fields = line.split()
            if len(fields) != 4 or line.startswith("!"):
                continue
            try:
                float(fields[0])
            except ValueError:
                continue
            bound, symbol, ratio, short = fields
            if float(bound) > 0:
                rows.append((symbol, Fraction(ratio), short))
    names = [row[0] for row in rows]
    if FIRST not in names or LAST not in names:
        sys.exit(f"{SOURCE} lacks {FIRST} or {LAST}")
    chosen = rows[names.index(FIRST) : names.index(LAST) + 1]
    chosen += [row for row in rows if row[0] == "#"]
    return chosen


def catalogue():
    lines = [
        "! sag_desc.par: the Sagittal page of the window Symbols for Accidentals.",
        "! Groups of four lines: the Sagittal symbol in ASCII, its short form, its description",
        "! worded for the sharp direction (the window shows the flat wording below it), and the",
        "! prime limit of its comma. The window shows the mirrored (flat) symbols beside them.",
        "! The symbols and commas are those of sag_ji1.par, from the smallest upward symbol to the",
        "! apotome. A line holding the word lightning is a link to the Sagittal web page.",
        "! Written by tools/make_sag_desc.py: change the script, not this file.",
        "!",
    ]
    for symbol, ratio, short in symbols():
        if ratio not in NAMES:
            sys.exit(f"no name for the comma {ratio} of {symbol}")
        cents = 1200 * math.log2(ratio)
        lines.append(symbol)
        lines.append(short)
        lines.append(f"{NAMES[ratio]} sharp, {ratio.numerator}/{ratio.denominator} ({cents:.2f} cents)")
        limit = f"{prime_limit(ratio)}-limit"
        # The window makes a line holding "lightning" a link to the Sagittal web page: the
        # last group's fourth line carries it.
        if symbol == "#":
            limit += "; the whole symbol set: click this lightning link for the Sagittal web page"
        lines.append(limit)
    return "\n".join(lines) + "\n"


def main(argv):
    text = catalogue()
    if len(argv) == 3 and argv[1] == "--check":
        with open(argv[2], encoding="latin-1", newline="") as f:
            if f.read() != text:
                print(f"{argv[2]} differs from what tools/make_sag_desc.py writes", file=sys.stderr)
                return 1
        return 0
    if len(argv) != 1:
        print("usage: make_sag_desc.py [--check FILE]", file=sys.stderr)
        return 2
    sys.stdout.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
