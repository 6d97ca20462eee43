#!/usr/bin/env python3
"""Writes data/sag_et.par, the Sagittal symbols of Orvel's equal-temperament notations.

Run by hand when the choice of systems or symbols changes:
    python3 tools/make_sag_et.py > data/sag_et.par

How the symbols are chosen. A division of h steps with a fifth of c steps has an apotome (the
sharp) of A = 7c - 4h steps. The file lists the symbols of the alterations 1 .. A in order; the
program adds their complements (a sharp more: triple shaft, X shaft) by itself.

- Single-shaft symbols stand for small commas of just intonation; a comma's size in steps is its
  prime-exponent vector times the division's val (the nearest step count of each prime, with the
  given fifth for the prime 3). The symbol of k steps is one whose comma takes k steps.
- Double-shaft symbols stand for the apotome less the comma of a single-shaft partner; "/N\"
  (double shaft with both flags) is the apotome itself.
- Up to half the apotome single-shaft symbols are preferred, above it double-shaft ones.
- A step that no comma reaches gets the unused symbol nearest in size to its share of the
  apotome, raised or lowered by the accents "'" and "." (a schisma) where that fits better.
- Divisions with a poor fifth are written as subsets of a multiple division with a better one
  (an alias line), and so is the plain code of a division that has a native-fifth variant; the
  variant ("n" line) uses the division's own best fifth.
- The symbol table holds 1600 entries by default; the divisions up to 100 are all defined, the
  larger ones in a selection that fits.
"""
import math
import sys
from fractions import Fraction

PRIMES = [2, 3, 5, 7, 11, 13, 17, 19]
APOTOME_CENTS = 1200 * math.log2(2187 / 2048)
SCHISMA_CENTS = 1200 * math.log2(32805 / 32768)
CAPACITY = 1600

# Single-shaft symbols (file form) and their commas, in the order of preference. The first six
# (the symbols of the plainest commas) are given to the steps that their commas take; the
# schisma- and kleisma-sized ones only fill steps that no plain comma reaches.
SINGLES = [
    ("/|", "81/80"),
    ("|)", "64/63"),
    ("/|\\", "33/32"),
    ("(|\\", "729/704"),
    ("|\\", "36/35"),
    ("//|", "6561/6400"),
    ("~|", "4131/4096"),
    ("|(", "5120/5103"),
    (")|", "513/512"),
]
# Double-shaft symbols and the single-shaft partner that they complement to the apotome; the
# first four are given by steps, like their partners.
DOUBLES = [
    ("N\\", "/|"),
    ("N)", "|)"),
    ("/N", "|\\"),
    (")N(", "//|"),
    (")//N", "~|"),
    ("/N)", "|("),
    ("(N~", ")|"),
]
SHARP = "/N\\"
BY_STEPS = 6
DOUBLES_BY_STEPS = 4
ACCENT_COST = 2.0

# The larger divisions that are defined besides those up to 100.
LARGE = [103, 106, 111, 118, 130, 140, 152, 159, 171, 183, 200, 217, 224, 270, 311, 342]


def vector(ratio):
    r = Fraction(ratio)
    n, d, v = r.numerator, r.denominator, []
    for p in PRIMES:
        e = 0
        while n % p == 0:
            n //= p
            e += 1
        while d % p == 0:
            d //= p
            e -= 1
        v.append(e)
    assert n == 1 and d == 1, ratio
    return v


def cents(ratio):
    return 1200 * math.log2(Fraction(ratio))


def best_fifth(h):
    return math.floor(math.log2(1.5) * h + 0.5)


def fifth_error(h):
    return abs(1200 * best_fifth(h) / h - 1200 * math.log2(1.5))


def apotome(h, c):
    return 7 * c - 4 * h


def core_sizes():
    """Every unaccented symbol with its size in cents (doubles by their complement)."""
    sizes = {s: cents(r) for s, r in SINGLES}
    for d, partner in DOUBLES:
        sizes[d] = APOTOME_CENTS - sizes[partner]
    sizes[SHARP] = APOTOME_CENTS
    return sizes


def pick_by_size(target, used, low, high, sizes):
    """The unused symbol, plain or accented, nearest in size to target (cents), preferably
    strictly between the sizes low and high."""
    pool = []
    for s, size in sizes.items():
        pool += [(s, size, 0.0), ("'" + s, size + SCHISMA_CENTS, ACCENT_COST),
                 ("." + s, size - SCHISMA_CENTS, ACCENT_COST)]
    pool = [p for p in pool if p[0] not in used]
    inside = [p for p in pool if low < p[1] < high]
    best = min(inside or pool, key=lambda p: abs(p[1] - target) + p[2])
    return best[0], best[1]


def symbols_of(h, c):
    """The symbols of the alterations 1 .. A of a division with apotome A > 0."""
    a = apotome(h, c)
    val = [h, h + c] + [round(h * math.log2(p)) for p in PRIMES[2:]]
    steps = {s: sum(x * y for x, y in zip(vector(r), val)) for s, r in SINGLES}
    steps.update({d: a - steps[partner] for d, partner in DOUBLES})
    sizes = core_sizes()
    chosen = {a: SHARP}
    used = {SHARP}
    for k in range(1, a):
        singles = [s for s, _ in SINGLES[:BY_STEPS] if steps[s] == k]
        doubles = [d for d, _ in DOUBLES[:DOUBLES_BY_STEPS] if steps[d] == k]
        for s in (singles + doubles if 2 * k <= a else doubles + singles):
            if s not in used:
                chosen[k] = s
                used.add(s)
                break
    size_of = {k: sizes[s] for k, s in chosen.items()}
    for k in range(1, a):
        if k in chosen:
            continue
        low = max([size_of[j] for j in size_of if j < k], default=0.0)
        high = min([size_of[j] for j in size_of if j > k], default=APOTOME_CENTS)
        s, size = pick_by_size(k * APOTOME_CENTS / a, used, low, high, sizes)
        chosen[k], size_of[k] = s, size
        used.add(s)
    return [chosen[k] for k in range(1, a + 1)]


def symbols_without_apotome(h, c):
    """For a native fifth whose apotome is 0 steps: symbols by size for the alterations that the
    nominals leave (each degree spelled from its nearer nominal)."""
    nominals = sorted({0, (2 * c - h) % h, (4 * c - 2 * h) % h, h - c, c, (3 * c - h) % h, (5 * c - 2 * h) % h, h})
    gap = max(b - a for a, b in zip(nominals, nominals[1:]))
    count = gap // 2
    sizes = core_sizes()
    result, used, low = [], set(), 0.0
    for k in range(1, count + 1):
        s, size = pick_by_size(k * 1200 / h, used, low, APOTOME_CENTS * 2, sizes)
        result.append(s)
        used.add(s)
        low = size
    return result


def symbol_lines(symbols, per_line=12):
    return [" ".join(symbols[i:i + per_line]) for i in range(0, len(symbols), per_line)]


def main():
    codes = [line.split("(")[1].rstrip(")\n") for line in open("notation/notation_codes.def")
             if line.startswith("ORVEL_NOTATION(") and line[15:17] == "SA" and line[17].isdigit() and "R" not in line[17:]]
    plain = sorted({int(c[2:]) for c in codes if not c.endswith("N")})
    native_variant = {int(c[2:-1]) for c in codes if c.endswith("N")}

    defined = set(d for d in plain if d <= 100) | set(LARGE)
    # Divisions written as subsets: those with a native-fifth variant, and the poor fifths.
    subset = {h for h in defined if h in native_variant or fifth_error(h) > 20}
    native = sorted(defined - subset)

    def superset(h):
        for m in range(2 * h, max(plain) + 1, h):
            if m in native and fifth_error(m) < fifth_error(h):
                return m
        return None

    aliases = {}
    for h in sorted(subset):
        m = superset(h)
        if m is not None:
            aliases.setdefault(m, []).append(h)
    variants = sorted(h for h in native_variant if h in defined and apotome(h, best_fifth(h)) >= 0)
    # A plain code without a superset uses its own native-fifth variant.
    own_variant = {h for h in subset if superset(h) is None and h in variants}

    out = [
        "! sag_et.par: the Sagittal symbols of the equal-temperament notations of Orvel.",
        "!",
        "! d DIVISION FIFTH   defines the system SA<DIVISION> with a fifth of FIFTH steps",
        "! n DIVISION FIFTH   defines the native-fifth variant SA<DIVISION>N",
        "! s DIVISION ...     lets the systems SA<DIVISION> use the definition above them",
        "! Other lines hold the symbols of the alterations by 1, 2, ... steps up to the sharp,",
        "! written with N for the double shaft; the program adds the symbols a sharp higher.",
        "! Single-shaft symbols stand for commas of just intonation tempered to their steps,",
        "! double-shaft symbols for the apotome less such a comma.",
    ]
    entries = 0
    for h in sorted(set(native) | set(variants)):
        for kind in ("d", "n"):
            if kind == "d" and h not in native:
                continue
            if kind == "n" and h not in variants:
                continue
            c = best_fifth(h)
            a = apotome(h, c)
            symbols = symbols_of(h, c) if a > 0 else symbols_without_apotome(h, c)
            entries += len(symbols) * (2 if a != 0 else 1)
            out.append(f"{kind} {h} {c}")
            out += symbol_lines(symbols)
            if kind == "d" and h in aliases:
                out.append("s " + " ".join(str(x) for x in aliases[h]))
            if kind == "n" and h in own_variant:
                out.append(f"s {h}")
    if entries > CAPACITY:
        sys.exit(f"{entries} symbols exceed the table of {CAPACITY}")
    print("\n".join(out))
    print(f"{entries} entries", file=sys.stderr)


if __name__ == "__main__":
    main()
