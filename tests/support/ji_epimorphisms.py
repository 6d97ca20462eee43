#!/usr/bin/python3
"""The lines of SHOW DATA's JI-epimorphism block for a scale, worked out on their own.

Usage: ji_epimorphisms.py RATIO... (the degrees 1 .. N as n/d, the last the period).
Prints the block's lines, then a line "tried: K", the number of vals tested.

The vals are walked as the block walks them: an odometer over a box around the patent val of
the equal division of the period into N steps, the last prime fastest; a position that has
reached its upper bound restarts at the larger of its lower bound and its left neighbour's value
plus 1 (that neighbour's lower bound plus 1 when it restarts too). Every val is tested, but when
a val fails because two degrees whose exponents agree at every prime after the k-th fall into one
step class (or a degree whose exponents after the k-th are all 0 falls into the class of 0 other
than at N), every val that shares its first k entries fails the same way: the walk then goes on
as if the later positions had reached their bounds.
"""

import math
import sys
from fractions import Fraction


def primes(count):
    found = []
    candidate = 2
    while len(found) < count:
        if all(candidate % p for p in found if p * p <= candidate):
            found.append(candidate)
        candidate += 1
    return found


TABLE = primes(192)


def exponents(value):
    """Prime -> exponent of the whole number value; None when a factor lies beyond the table."""
    result = {}
    for p in TABLE:
        while value % p == 0:
            result[p] = result.get(p, 0) + 1
            value //= p
    return result if value == 1 else None


def nearest(x):
    """Halves away from zero, as the box's bounds are rounded."""
    half = 0.49999999999999994
    return int(x + half) if x >= 0 else int(x - half)


def rounded(x):
    return int(math.floor(abs(x) + 0.5)) * (1 if x >= 0 else -1)


def block(ratios):
    a = [Fraction(r) for r in ratios]
    n = len(a)
    spans = {}
    for r in a:
        up, down = exponents(r.numerator), exponents(r.denominator)
        if up is None or down is None:
            return [], 0
        for p in set(up) | set(down):
            top, bottom = spans.get(p, (0, 0))
            spans[p] = (max(top, up.get(p, 0)), max(bottom, down.get(p, 0)))
    prime = sorted(p for p, (top, bottom) in spans.items() if top + bottom)
    lp = len(prime)
    if any(r == 1 for r in a) or not prime or len(set(a)) != n or a[-1] <= 1:
        return [], 0
    e = []
    for r in a:
        up, down = exponents(r.numerator), exponents(r.denominator)
        e.append([up.get(p, 0) - down.get(p, 0) for p in prime])

    big = lp > 18 or n > 35
    m = 0 if big else 3
    fct = 1.0 if big else 0.91 if lp <= 5 else 0.955 if lp <= 8 else 0.978
    step = math.log2(a[-1]) / n
    patent, low, high = [], [], []
    for p in prime:
        v = rounded(math.log2(p) / step)
        if not big and p > 50:
            m = 1
        lower = max(abs(nearest(fct * v)), abs(v) - m)
        if lower == 0:
            lower = 1
        upper = min(abs(v) + m, abs(nearest(v / fct)))
        patent.append(v)
        low.append(-upper if v < 0 else lower)
        high.append(-lower if v < 0 else upper)
    for j, r in enumerate(a, 1):
        for k, p in enumerate(prime):
            if r == p:
                low[k] = high[k] = j
                break

    # The last prime at which two degrees' exponents differ, or a degree's exponent is not 0.
    def last_difference(x, y):
        return max([k for k in range(lp) if x[k] != y[k]], default=0)

    pair_depth = {(i, j): last_difference(e[i], e[j]) for i in range(n) for j in range(i + 1, n)}
    zero = [0] * lp
    single_depth = [last_difference(e[j], zero) for j in range(n)]

    lines = []
    v = list(low)
    tried = 0
    while True:
        tried += 1
        s = [sum(x * y for x, y in zip(e[j], v)) for j in range(n)]
        hit = [False] * (n + 1)
        exact = True
        accepted = True
        for j in range(1, n + 1):
            sj = s[j - 1]
            if 1 <= sj <= n:
                if hit[sj]:
                    accepted = False
                    break
                hit[sj] = True
                if sj != j:
                    exact = False
            else:
                if sj % n == 0:
                    accepted = False
                    break
                hit[sj % n] = True
                exact = False
        if accepted and not all(hit[1:]):
            accepted = False
        if accepted:
            text = "<" + "".join((" " if x >= 0 else "") + str(x) for x in v) + "|"
            if v == patent:
                text += " = patent"
            kind = "JI-epimorphic" if exact else "weakly epimorphic"
            lines.append("Scale is " + kind + " with val: " + text)
        else:
            # The earliest prime after which the failure is settled.
            depth = lp - 1
            for j in range(n):
                if s[j] % n == 0 and s[j] != n:
                    depth = min(depth, single_depth[j])
            by_class = {}
            for j in range(n):
                by_class.setdefault(s[j] % n, []).append(j)
            for members in by_class.values():
                for x in range(len(members)):
                    for y in range(x + 1, len(members)):
                        depth = min(depth, pair_depth[(members[x], members[y])])
            for k in range(depth + 1, lp):
                v[k] = max(v[k], high[k])
        # The odometer's next val.
        i = lp - 1
        if v[i] < high[i]:
            v[i] += 1
            continue
        while v[i] >= high[i]:
            if i == 0:
                return lines, tried
            left = low[i - 1] if v[i - 1] >= high[i - 1] else v[i - 1]
            v[i] = max(left + 1, low[i])
            i -= 1
        v[i] += 1


if __name__ == "__main__":
    found, count = block(sys.argv[1:])
    for line in found:
        print(line)
    print("tried:", count)
