#!/usr/bin/env python3
"""Writes data/lintemp.par, Orvel's catalogue of named linear (rank-two) temperaments.

Run by hand when the catalogue changes:
    python3 tools/make_lintemp.py > data/lintemp.par
    python3 tools/make_lintemp.py --check data/lintemp.par   # exit status 1 when it differs

Every temperament below is given by its name and the commas it tempers out; the prime limit is
the largest prime of the commas unless a limit is written after them ("| 5" for blackwood, whose
comma has no 5 in it). From the commas the script computes everything else:

1. The mapping: the integer vectors orthogonal to every comma (the integer kernel of the comma
   matrix, found by unimodular column reduction, so that the two rows found span every such
   vector). There must be exactly two: the commas must be independent, one fewer than the primes
   less one.
2. The period and the generator: the mapping in Hermite normal form, whose first row maps the
   octave to k periods and whose second row maps the octave to no generator. The period is
   1/k octave.
3. The tuning: the Tenney-Euclidean optimum, the period and generator sizes T minimising the sum
   over the primes p of ((T . mapping of p) / log2 p - 1)^2 (the errors of the primes weighted by
   the inverse of their sizes), solved from the 2 x 2 normal equations; then scaled so that the
   octave is pure (k periods of exactly 1200 cents).
4. The generator brought into the period and, where it is more than half the period, replaced by
   its complement, so that every temperament has one generator at most half its period.

The historical fractional-comma tunings and Pythagorean tuning are written from their
definitions (a fifth of 3/2 made smaller by a fraction of 81/80 or of the schisma). Entries are
written in ascending order of generator size, which the nearest-generator search relies on; the
script stops with a message when two temperaments have the same mapping or when a comma list is
not of rank two.
"""

import math
import sys
from fractions import Fraction

# Name | commas | prime limit (optional). Names that stand for the same temperament are joined
# by commas in the name (the name widgets offer each of them).
TEMPERAMENTS = """
Meantone | 81/80
Schismatic, Helmholtz | 32805/32768
Magic | 3125/3072
Porcupine | 250/243
Diaschismic, Srutal | 2048/2025
Hanson, Kleismic | 15625/15552
Tetracot | 20000/19683
Wuerschmidt | 393216/390625
Augmented | 128/125
Diminished | 648/625
Blackwood | 256/243 | 5
Whitewood | 2187/2048 | 5
Compton | 531441/524288 | 5
Dicot | 25/24
Mavila | 135/128
Negri | 16875/16384
Amity | 1600000/1594323
Father | 16/15
Bug | 27/25
Orson | 2109375/2097152
Sensipent | 78732/78125
Ripple | 6561/6250
Passion | 262144/253125
Vishnu | 6115295232/6103515625
Misty | 67108864/66430125
Escapade | 4294967296/4271484375
Smate | 2048/1875
Laconic | 2187/2000
Vulture | 10485760000/10460353203
Ampersand | 34171875/33554432
Parakleismic | 1224440064/1220703125
Unicorn | 1594323/1562500
Enneadecal | 19073486328125/19042491875328
Shibboleth | 1953125/1889568
Sycamore | 48828125/47775744
Septimal meantone | 81/80 126/125
Dominant | 36/35 64/63
Flattone | 81/80 525/512
Pajara | 50/49 64/63
Injera | 50/49 81/80
Miracle | 225/224 1029/1024
Orwell | 225/224 1728/1715
Septimal magic | 225/224 245/243
Superpyth | 64/63 245/243
Sensi | 126/125 245/243
Myna | 126/125 1728/1715
Keemun | 49/48 126/125
Valentine | 126/125 1029/1024
Hemiwuerschmidt | 2401/2400 3136/3125
Catakleismic | 225/224 4375/4374
Hemififths | 2401/2400 5120/5103
Tertiaseptal | 2401/2400 65625/65536
Ennealimmal | 2401/2400 4375/4374
Garibaldi | 225/224 5120/5103
Hedgehog | 50/49 245/243
Septimal porcupine | 64/63 250/243
Septimal negri | 49/48 225/224
Augene | 64/63 126/125
Septimal diminished | 36/35 50/49
Septimal dicot | 15/14 25/24
Decimal | 25/24 49/48
Mohajira | 81/80 6144/6125
Godzilla | 49/48 81/80
Mothra | 81/80 1029/1024
Squares | 81/80 2401/2400
Liese | 81/80 686/675
Pontiac | 4375/4374 32805/32768
Septimal wuerschmidt | 225/224 8748/8575
Beatles | 64/63 686/675
Doublewide | 50/49 875/864
Lemba | 50/49 525/512
Shrutar | 245/243 2048/2025
Hemithirds | 1029/1024 3136/3125
Septimal amity | 4375/4374 5120/5103
Rodan | 245/243 1029/1024
Guiron | 1029/1024 10976/10935
Septimal misty | 3136/3125 5120/5103
Nautilus | 49/48 250/243
Septimal compton | 225/224 531441/524288
Opossum | 28/27 126/125
Beep | 21/20 27/25
Tritonic | 225/224 50421/50000
Octoid | 4375/4374 16875/16807
Meanpop | 81/80 126/125 385/384
Huygens | 81/80 99/98 126/125
Undecimal miracle | 225/224 243/242 385/384
Undecimal orwell | 99/98 121/120 176/175
Undecimal magic | 100/99 225/224 245/243
Undecimal porcupine | 55/54 64/63 100/99
Undecimal valentine | 121/120 126/125 176/175
Undecimal superpyth | 64/63 100/99 245/243
Undecimal hemiwuerschmidt | 243/242 441/440 3136/3125
Undecimal pajara | 50/49 55/54 64/63
"""

# Historical tunings with every fifth made smaller than 3/2 by a fraction of a comma: the
# syntonic comma 81/80 for the meantones, the schisma 32805/32768 for the schismatic one.
SYNTONIC = Fraction(81, 80)
SCHISMA = Fraction(32805, 32768)
COMMA_TUNINGS = [
    ("1/3-comma meantone", Fraction(1, 3), SYNTONIC),
    ("2/7-comma meantone, Zarlino", Fraction(2, 7), SYNTONIC),
    ("5/18-comma meantone, Smith", Fraction(5, 18), SYNTONIC),
    ("1/4-comma meantone", Fraction(1, 4), SYNTONIC),
    ("2/9-comma meantone", Fraction(2, 9), SYNTONIC),
    ("1/5-comma meantone", Fraction(1, 5), SYNTONIC),
    ("1/6-comma meantone", Fraction(1, 6), SYNTONIC),
    ("1/8-schisma temperament", Fraction(1, 8), SCHISMA),
]


def primes_up_to(limit):
    return [p for p in range(2, limit + 1) if all(p % d for d in range(2, int(p ** 0.5) + 1))]


def largest_prime(n):
    largest, d = 1, 2
    while n > 1:
        while n % d == 0:
            largest, n = d, n // d
        d += 1
    return largest


def monzo(ratio, primes):
    """The exponents of Primes in Ratio; an error for another prime."""
    exponents = []
    n, d = ratio.numerator, ratio.denominator
    for p in primes:
        e = 0
        while n % p == 0:
            n, e = n // p, e + 1
        while d % p == 0:
            d, e = d // p, e - 1
        exponents.append(e)
    if n != 1 or d != 1:
        raise ValueError(f"{ratio} has a prime above the limit {primes[-1]}")
    return exponents


def integer_kernel(rows, size):
    """A basis of the integer vectors v of Size entries with r . v = 0 for every row r."""
    a = [list(r) for r in rows]
    u = [[int(i == j) for j in range(size)] for i in range(size)]  # columns transform with A

    def column_op(target, source, factor):  # column target -= factor * column source
        for m in (a, u):
            for row in m:
                row[target] -= factor * row[source]

    def swap_columns(i, j):
        for m in (a, u):
            for row in m:
                row[i], row[j] = row[j], row[i]

    pivot = 0
    for row in range(len(a)):
        if pivot == size:
            break
        while True:
            live = [c for c in range(pivot, size) if a[row][c] != 0]
            if not live:
                break
            smallest = min(live, key=lambda c: abs(a[row][c]))
            swap_columns(pivot, smallest)
            others = [c for c in range(pivot + 1, size) if a[row][c] != 0]
            if not others:
                pivot += 1
                break
            for c in others:
                column_op(c, pivot, a[row][c] // a[row][pivot])
    return [[u[i][c] for i in range(size)] for c in range(pivot, size)]


def hermite(mapping):
    """The Hermite normal form of a two-row mapping: the octave mapped to (k, 0), k > 0, the
    generator row leading with a positive entry d, the entry of the first row above d in 0 .. d-1.
    It is one and the same for all mappings of one temperament."""
    m = [list(r) for r in mapping]
    while m[1][0] != 0:
        if m[0][0] == 0 or abs(m[1][0]) < abs(m[0][0]):
            m[0], m[1] = m[1], m[0]
            continue
        q = m[1][0] // m[0][0]
        m[1] = [y - q * x for x, y in zip(m[0], m[1])]
    if m[0][0] < 0:
        m[0] = [-x for x in m[0]]
    if m[0][0] == 0:
        raise ValueError("the octave is tempered to nothing")
    j = next(c for c, x in enumerate(m[1]) if x != 0)
    if m[1][j] < 0:
        m[1] = [-x for x in m[1]]
    q = m[0][j] // m[1][j]
    m[0] = [x - q * y for x, y in zip(m[0], m[1])]
    return m


def pote(mapping, primes):
    """Period and generator in cents: the Tenney-Euclidean optimum, scaled to a pure octave."""
    weights = [1.0 / math.log2(p) for p in primes]
    v = [[x * w for x, w in zip(row, weights)] for row in mapping]
    a11 = sum(x * x for x in v[0])
    a12 = sum(x * y for x, y in zip(v[0], v[1]))
    a22 = sum(y * y for y in v[1])
    b1, b2 = sum(v[0]), sum(v[1])
    det = a11 * a22 - a12 * a12
    period = (b1 * a22 - b2 * a12) / det
    generator = (a11 * b2 - a12 * b1) / det
    k = mapping[0][0]
    scale = 1.0 / (k * period)
    return 1200.0 / k, generator * scale * 1200.0


def reduced(generator, period):
    g = math.fmod(generator, period)
    if g < 0:
        g += period
    return period - g if g > period / 2 else g


def cents_text(x):
    return f"{x:.6f}"


def period_text(period):
    return f"{round(period)}.0" if abs(period - round(period)) < 1e-9 else cents_text(period)


def temperament_mappings(table, normal_form, rank_error):
    """For each line "Name | commas | limit" of the table: (name, comma text, primes, mapping),
    the mapping the normal form of the integer kernel of the commas, checked against every comma.
    Rank_Error(name, rank, commas) gives the message for a wrong rank (None when it fits); two
    temperaments with one mapping stop the script."""
    mappings = {}
    for line in table.strip().splitlines():
        fields = [f.strip() for f in line.split("|")]
        name, comma_text = fields[0], fields[1]
        commas = [Fraction(c) for c in comma_text.split()]
        limit = int(fields[2]) if len(fields) > 2 else max(largest_prime(c.numerator * c.denominator) for c in commas)
        primes = primes_up_to(limit)
        vectors = [monzo(c, primes) for c in commas]
        kernel = integer_kernel(vectors, len(primes))
        message = rank_error(name, len(kernel), len(commas), limit)
        if message:
            raise ValueError(message)
        mapping = normal_form(kernel)
        for v, c in zip(vectors, commas):
            assert all(sum(x * y for x, y in zip(row, v)) == 0 for row in mapping), (name, c)
        key = (limit, tuple(map(tuple, mapping)))
        if key in mappings:
            raise ValueError(f"{name} is the temperament {mappings[key]}")
        mappings[key] = name
        yield name, comma_text, primes, mapping


def entries():
    """(generator size, generator text, period text, name) of every temperament."""
    found = []

    def rank_error(name, rank, _commas, _limit):
        return None if rank == 2 else f"{name}: the commas leave rank {rank}, not 2"

    for name, comma_text, primes, mapping in temperament_mappings(TEMPERAMENTS, hermite, rank_error):
        period, generator = pote(mapping, primes)
        g = reduced(generator, period)
        found.append((g, cents_text(g), period_text(period), f"{name}, {comma_text}"))
    fifth = math.log2(3 / 2) * 1200.0
    for name, fraction, comma in COMMA_TUNINGS:
        fourth = 1200.0 - (fifth - float(fraction) * math.log2(comma) * 1200.0)
        found.append((fourth, cents_text(fourth), "1200.0", name))
    found.append((math.log2(4 / 3) * 1200.0, "4/3", "2/1", "Pythagorean"))
    found.sort(key=lambda e: e[0])
    return found


def catalogue():
    lines = [
        "! lintemp.par: Orvel's catalogue of named linear temperaments.",
        "! Each entry: generator, period, and in parentheses the name and the commas tempered out.",
        "! Generators and periods are in cents (a ratio when exact). A generator is the",
        "! Tenney-Euclidean optimum of its commas with the octave made pure, taken at most half",
        "! its period. Entries stand in ascending order of generator size.",
        "! Written by tools/make_lintemp.py: change the script, not this file.",
        "!",
    ]
    for _, generator, period, name in entries():
        lines.append(f"{generator:<14}{period:<14}({name})")
    return "\n".join(lines) + "\n"


def write_or_check(argv, text, script):
    """Writes the text to standard output, or with "--check FILE" compares the file with it; the
    exit status of the data scripts in tools/."""
    if len(argv) == 3 and argv[1] == "--check":
        with open(argv[2], encoding="latin-1", newline="") as f:
            if f.read() != text:
                print(f"{argv[2]} differs from what tools/{script} writes", file=sys.stderr)
                return 1
        return 0
    if len(argv) != 1:
        print(f"usage: {script} [--check FILE]", file=sys.stderr)
        return 2
    sys.stdout.write(text)
    return 0


def main(argv):
    return write_or_check(argv, catalogue(), "make_lintemp.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
