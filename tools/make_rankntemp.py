#!/usr/bin/env python3
"""Writes data/rankntemp.par, Orvel's list of rank-three and rank-four regular temperaments.

Run by hand when the list changes:
    python3 tools/make_rankntemp.py > data/rankntemp.par
    python3 tools/make_rankntemp.py --check data/rankntemp.par   # exit status 1 when it differs

Every temperament below is given by its name and the commas it tempers out; the prime limit is
the largest prime of the commas unless one is written after them ("| 13"). From the commas the
script computes the rest, as tools/make_lintemp.py does for rank two:

1. The mapping: a basis of the integer vectors orthogonal to every comma (the integer kernel of
   the comma matrix), as many as the primes less the commas: the rank.
2. The generators: the mapping in Hermite normal form. Its first row maps the octave to k
   periods and the other rows map the octave to nothing, so the period is 1/k octave and every
   further row is one generator.
3. The tuning: the Tenney-Euclidean optimum, the generator sizes T minimising the sum over the
   primes p of ((T . mapping of p) / log2 p - 1)^2, from the normal equations; then every size
   scaled so that the octave is pure (k periods of exactly 1200 cents).
4. Each generator brought into the period and, where it is more than half the period, replaced
   by its complement.

A line holds the generators in cents with 4 decimals (the period first when it is a true
fraction of the octave), the name as one word in parentheses, and after it the commas; the
text before the parenthesis is the primary intervals of an Euler-Fokker genus. The script stops
with a message when the commas are dependent, when two temperaments share a mapping, or when a
temperament is not of rank three or four.
"""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_lintemp import primes_up_to, reduced, temperament_mappings, write_or_check  # noqa: E402

# Name | commas | prime limit (optional).
TEMPERAMENTS = """
Marvel | 225/224
Starling | 126/125
Breed | 2401/2400
Ragismic | 4375/4374
Jubilismic | 50/49
Sensamagic | 245/243
Hemifamity | 5120/5103
Orwellismic | 1728/1715
Gamelismic | 1029/1024
Archytas | 64/63
Keemic | 875/864
Porwell | 6144/6125
Landscape | 250047/250000
Octagar | 4000/3969
Hemimean | 3136/3125
Horwell | 65625/65536
Keenanismic | 385/384
Ptolemismic | 100/99
Valinorsmic | 176/175
Rastmic | 243/242
Werckismic | 441/440
Pentacircle | 896/891
Swetismic | 540/539
Undecimal_marvel | 225/224 385/384
Undecimal_starling | 126/125 176/175
Undecimal_breed | 2401/2400 441/440
Undecimal_archytas | 64/63 100/99
Tridecimal_marvel | 225/224 385/384 351/350
Tridecimal_keenanismic | 385/384 351/350
Tridecimal_ptolemismic | 100/99 144/143
Island_marvel | 225/224 676/675
Tridecimal_rastmic | 243/242 169/168
"""


def hermite(mapping):
    """The row Hermite normal form of an integer matrix of full row rank: each row's first entry
    that is not 0 positive, further right than the row above's, and every entry above it in
    0 .. that entry - 1."""
    m = [list(r) for r in mapping]
    rows, columns = len(m), len(m[0])
    pivot_row = 0
    for c in range(columns):
        if pivot_row == rows:
            break
        while True:
            live = [r for r in range(pivot_row, rows) if m[r][c] != 0]
            if not live:
                break
            smallest = min(live, key=lambda r: abs(m[r][c]))
            m[pivot_row], m[smallest] = m[smallest], m[pivot_row]
            others = [r for r in range(pivot_row + 1, rows) if m[r][c] != 0]
            if not others:
                break
            for r in others:
                q = m[r][c] // m[pivot_row][c]
                m[r] = [y - q * x for x, y in zip(m[pivot_row], m[r])]
        if all(m[r][c] == 0 for r in range(pivot_row, rows)):
            continue
        if m[pivot_row][c] < 0:
            m[pivot_row] = [-x for x in m[pivot_row]]
        for r in range(pivot_row):
            q = m[r][c] // m[pivot_row][c]
            m[r] = [y - q * x for x, y in zip(m[pivot_row], m[r])]
        pivot_row += 1
    if pivot_row != rows:
        raise ValueError("the mapping is not of full rank")
    return m


def solve(a, b):
    """The solution of the square system A x = B by Gaussian elimination with pivoting."""
    n = len(b)
    m = [list(row) + [v] for row, v in zip(a, b)]
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(m[r][c]))
        m[c], m[p] = m[p], m[c]
        for r in range(n):
            if r != c:
                f = m[r][c] / m[c][c]
                m[r] = [y - f * x for x, y in zip(m[c], m[r])]
    return [m[i][n] / m[i][i] for i in range(n)]


def pote(mapping, primes):
    """Every generator's size in cents, the period first: the Tenney-Euclidean optimum, scaled to
    a pure octave."""
    weights = [1.0 / math.log2(p) for p in primes]
    v = [[x * w for x, w in zip(row, weights)] for row in mapping]
    r = len(v)
    a = [[sum(x * y for x, y in zip(v[i], v[j])) for j in range(r)] for i in range(r)]
    b = [sum(v[i]) for i in range(r)]
    t = solve(a, b)
    k = mapping[0][0]
    scale = 1.0 / (k * t[0])
    return [1200.0 / k] + [g * scale * 1200.0 for g in t[1:]]


def rank_error(name, rank, commas, limit):
    if " " in name:
        return f"{name}: a name is one word"
    if rank != len(primes_up_to(limit)) - commas:
        return f"{name}: the commas are not independent"
    if rank not in (3, 4):
        return f"{name}: rank {rank}, not 3 or 4"
    if not 7 <= limit <= 13:
        return f"{name}: the {limit}-limit, not 7 to 13"
    return None


def entries():
    """(text of the generators, name, commas) of every temperament, in the order listed."""
    found = []
    for name, comma_text, primes, mapping in temperament_mappings(TEMPERAMENTS, hermite, rank_error):
        sizes = pote(mapping, primes)
        period = sizes[0]
        generators = [reduced(g, period) for g in sizes[1:]]
        texts = ([f"{period:.4f}"] if mapping[0][0] > 1 else []) + [f"{g:.4f}" for g in generators]
        found.append((" ".join(texts), name, comma_text))
    return found


def catalogue():
    lines = [
        "! rankntemp.par: Orvel's list of rank-three and rank-four regular temperaments.",
        "! Each line: the generators other than the octave in cents (a period that divides the",
        "! octave first), the name in parentheses, and after it the commas tempered out. The",
        "! generators are the Tenney-Euclidean optimum of the commas with the octave made pure,",
        "! each taken at most half its period. The text before the parenthesis serves as the",
        "! primary intervals of an Euler-Fokker genus.",
        "! Written by tools/make_rankntemp.py: change the script, not this file.",
        "!",
    ]
    for generators, name, commas in entries():
        lines.append(f"{generators} ({name}) {commas}")
    return "\n".join(lines) + "\n"


def main(argv):
    return write_or_check(argv, catalogue(), "make_rankntemp.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
