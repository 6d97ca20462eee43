#!/usr/bin/env python3
"""Writes Orvel's Sagittal JI symbol files into data/.

Run by hand from the repository root:  python3 tools/make_sag_ji.py
The build never runs it; the files it writes are committed.

Every file lists the symbols of one notation in ascending order of the deviation from the
nominal that they serve: the downward symbols, the natural, the upward symbols. A symbol
stands for the just comma of its flags (81/80 for the left barb, 64/63 for the right arc ...);
each symbol serves the deviations nearer to its comma than to its neighbours', so the bound of
a symbol is the midpoint between its comma and the next smaller one. The single-shaft symbols
serve deviations up to a limit: the midpoint between the largest single-shaft symbol and the
apotome complement (double-shaft symbol) of a smaller one; for the JI sets the midpoint
between 27/26 and the apotome less 6561/6400. Beyond the limit the nominal with a sharp or a
flat takes over; the sharp and the flat close the list, so that its last bound is the limit.
The downward side is the mirror image of the upward side.
"""

from fractions import Fraction
import math
import os

APOTOME = Fraction(2187, 2048)
SCHISMA = Fraction(32805, 32768)  # the 5-schisma of the accents ' (up) and . (down)

# Single-shaft symbols and the commas they stand for.
COMMAS = {
    ")|": Fraction(513, 512),        # 19-schisma
    "|(": Fraction(5120, 5103),      # 5:7-kleisma
    "~|": Fraction(2187, 2176),      # 17-kleisma
    "~|(": Fraction(4131, 4096),     # 17-comma
    "~~|": Fraction(736, 729),       # 23-comma
    "/|": Fraction(81, 80),          # 5-comma
    "|)": Fraction(64, 63),          # 7-comma
    "|\\": Fraction(55, 54),         # 55-comma
    "(|": Fraction(45927, 45056),    # 7:11-comma
    "(|(": Fraction(45, 44),         # 5:11-small diesis
    "//|": Fraction(6561, 6400),     # 25-small diesis
    "/|)": Fraction(1053, 1024),     # 13-medium diesis
    "/|\\": Fraction(33, 32),        # 11-medium diesis
    "(|)": Fraction(729, 704),       # 11-large diesis
    "(|\\": Fraction(27, 26),        # 13-large diesis
}

SPARTAN = ["/|", "|)", "/|\\", "(|)"]
ATHENIAN = ["|(", "/|", "|)", "|\\", "(|", "//|", "/|)", "/|\\", "(|)", "(|\\"]
PROMETHEAN_EXTRA = [")|", "~|", "~|(", "~~|", "(|("]
PROMETHEAN = ATHENIAN + PROMETHEAN_EXTRA

# The characters of the mixed short form (Latin-1), as the symbol forms of the program use them.
SHORT = {
    "'|": "'", ")|": '"', "|(": "r", "~|": "$", ")|(": "*", "~|(": "g", "|~": "~", "/|": "/",
    "|)": "f", "|\\": "y", "(|": "?", "(|(": "q", "//|": "=", "/|)": "n", "/|\\": "^",
    "(|)": "@", "(|\\": "m", "~~|": "\xb6",
    ".!": ".", ")!": "),", "!(": "c", "~!": "s", "~!(": "a", "!~": "z", "\\!": "\\",
    "!)": "t", "!/": "k", "(!": "j", "(!(": "d", "\\\\!": "_", "\\!)": "u", "\\!/": "v",
    "(!)": "o", "(!/": "w", "~~!": "\xa7",
}

INVERSE = {"|": "!", "!": "|", "/": "\\", "\\": "/", "'": ".", ".": "'"}


def inverse(symbol):
    return "".join(INVERSE.get(c, c) for c in symbol)


def cents(r):
    return 1200.0 * math.log2(r.numerator / r.denominator)


def accented(symbols):
    """Each symbol raised and lowered by the 5-schisma, with its accent."""
    out = {}
    for s in symbols:
        out["'" + s] = COMMAS[s] * SCHISMA
        out["." + s] = COMMAS[s] / SCHISMA
    return out


def ji_set(symbols, accents=()):
    table = {s: COMMAS[s] for s in symbols}
    table.update(accented(accents))
    return table


def short_text(symbol):
    if symbol in SHORT:
        return SHORT[symbol]
    if symbol[0] in "'." and symbol[1:] in SHORT:
        return symbol[0] + SHORT[symbol[1:]]
    return ""


def limit(largest, complemented, apotome):
    """The midpoint between the largest symbol and the complement of another one."""
    return (largest + apotome - complemented) / 2.0


def pitch_text(p):
    if isinstance(p, Fraction):
        assert p.numerator < 2**31 and p.denominator < 2**31, p
        return "%d/%d" % (p.numerator, p.denominator)
    return "%.6f" % p  # cents


def inverse_pitch(p):
    return 1 / p if isinstance(p, Fraction) else -p


def size_of(p):
    return cents(p) if isinstance(p, Fraction) else p


def row(bound, symbol, p, short):
    fields = ["%.4f" % bound, symbol, pitch_text(p)]
    return " ".join(fields + ([short] if short else []))


def write(name, title, symbols, apotome_cents, top, keywords):
    ups = sorted(symbols.items(), key=lambda item: size_of(item[1]))
    sizes = [size_of(p) for _, p in ups]
    for a, b in zip(sizes, sizes[1:]):
        assert b - a > 0.05, (name, a, b)
    assert sizes[-1] < top
    # Symbol K serves lower[K] up to upper[K].
    lower = [sizes[0] / 2.0] + [(a + b) / 2.0 for a, b in zip(sizes, sizes[1:])]
    upper = lower[1:] + [top]
    sharp = APOTOME if isinstance(ups[0][1], Fraction) else apotome_cents
    lines = [
        "! %s: the symbols of the %s." % (name, title),
        "! Written by tools/make_sag_ji.py from the commas of the symbols.",
        "!",
        "! Lines: bound (the smallest deviation in cents the symbol serves), symbol, the",
        "! interval it stands for, its mixed short form. The natural has a bound only.",
        "",
    ] + keywords + [""]
    lines.append(row(-apotome_cents, "b", inverse_pitch(sharp), "b"))
    for (symbol, p), high in reversed(list(zip(ups, upper))):
        down = inverse(symbol)
        lines.append(row(-high, down, inverse_pitch(p), short_text(down)))
    lines.append("%.4f" % -lower[0])
    for (symbol, p), low in zip(ups, lower):
        lines.append(row(low, symbol, p, short_text(symbol)))
    lines.append(row(top, "#", sharp, "#"))
    with open(os.path.join("data", name), "wb") as f:
        f.write(("\n".join(lines) + "\n").encode("latin-1"))


JI_KEYS = ["oct_size 2/1", "fifth_size 3/2", "max_names 2"]
A = cents(APOTOME)
JI_LIMIT = limit(cents(COMMAS["(|\\"]), cents(COMMAS["//|"]), A)

write("sag_ji1.par", "Athenian (medium precision) JI notation", ji_set(ATHENIAN), A, JI_LIMIT, JI_KEYS)
write("sag_ji2.par", "Promethean (high precision) JI notation", ji_set(PROMETHEAN), A, JI_LIMIT, JI_KEYS)
write("sag_ji3.par", "Herculean (very high precision) JI notation",
      dict(ji_set(PROMETHEAN, ATHENIAN), **{"'|": SCHISMA}), A, JI_LIMIT, JI_KEYS)
write("sag_ji4.par", "Olympian (extreme precision) JI notation",
      dict(ji_set(PROMETHEAN, PROMETHEAN), **{"'|": SCHISMA}), A, JI_LIMIT, JI_KEYS)
write("sag_htt.par", "high-tolerance temperament notation", ji_set(SPARTAN), A, JI_LIMIT,
      ["oct_size 2/1", "fifth_size 3/2", "max_abs_slope 8.28"])
# Fifths of 700 cents: an apotome of 100 cents, symbols of sixths, thirds and halves of it
# as the 72-tone division of 12-relative notations spells them.
write("sag_12r.par", "Trojan notation for 12-ET sized fifths",
      {"/|": 100.0 / 6, "|)": 200.0 / 6, "/|\\": 50.0}, 100.0, limit(50.0, 200.0 / 6, 100.0),
      ["oct_size 2/1", "fifth_size 700.0", "max_names 1"])
