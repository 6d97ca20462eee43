// Farey approximation of the degrees of a scale, the search for the rotation best written by
// such fractions, and the extension of a scale by Stern-Brocot neighbours and by chord notes.
#include <cmath>
#include <limits>

#include "analysis/scale_intervals_searches.hpp"
#include "construct/scale_manipulations.hpp"
#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"
#include "foundation/integer_math.hpp"
#include "model/scale_math.hpp"
#include "model/scale_math_fractions.hpp"

namespace Scale_Manipulations {

namespace {

using Rational_Math_Lib::Rational;

bool Within(int32_t v, int32_t l) { return Integer_Math::Is_Within_Prime_Limit(v, l); }

// Tries one numerator per denominator; if the nearest one breaks the prime limit, that denominator
// is passed over. Denominators fall from N and only a smaller error replaces the best, so equal
// errors keep the larger denominator. For x = 1.26, n = 5 and a limit that admits 5, the search
// meets 6/5 (error 0.06), then 5/4 (0.01), which 4/3, 3/2 and 1/1 do not beat.
Rational Nearest_Plain(double x, int32_t n, int32_t l) {
    double best = 1.0;
    bool found = false;
    int32_t bn = 0, bd = 1;
    for (int32_t d = n; d >= 1; --d) {
        if (!Within(d, l)) continue;
        const int32_t num = Checked::Round(x * d);
        if (!Within(num, l)) continue;
        const double e = std::fabs(x - static_cast<double>(num) / d);
        if (e < best) {
            best = e;
            bn = num;
            bd = d;
            found = true;
            // So small a bound amounts to an exact hit in double arithmetic, and nothing later
            // could improve on it.
            if (e < 1.0e-61) break;
        }
    }
    // Reached when N is below 1, or when no denominator had an admitted numerator with an error
    // under 1.
    if (!found) throw Math_Exceptions::COMPUTE_ERROR();
    return Rational_Math_Lib::Make(bn, bd);
}

// Measures the error as |d x - c|, without dividing by d, which favours small denominators more
// than Nearest_Plain does. For x = 1.26 and n = 19, 5/4 has |5.04 - 5| = 0.04 and beats 24/19 with
// |23.94 - 24| = 0.06, whereas Nearest_Plain takes 24/19 if the limit admits it.
Rational Nearest_Beats(double x, int32_t n, int32_t l) {
    double best = 1000.0;
    bool found = false;
    int32_t bn = 0, bd = 1;
    for (int32_t d = 1; d <= n; ++d) {
        if (!Within(d, l)) continue;
        const double y = d * x;
        const int32_t r = Checked::Round(y);
        // The neighbours give a denominator a second chance when the nearest numerator breaks the
        // prime limit. The nearest comes first, so it wins a tie.
        const int32_t candidates[] = {r, Checked::Add(r, 1), Checked::Sub(r, 1)};
        for (int32_t c : candidates) {
            if (!Within(c, l)) continue;
            const double e = std::fabs(y - c);
            if (e < best) {
                best = e;
                bn = c;
                bd = d;
                found = true;
            }
        }
        if (best < 1.0e-61) break;
    }
    if (!found) throw Math_Exceptions::COMPUTE_ERROR();
    return Rational_Math_Lib::Make(bn, bd);
}

// Runs a nearest-fraction search, turning every failure but a cancellation into COMPUTE_ERROR
// with the routine's own message.
template <typename F>
Rational Translated(F&& search, int line) {
    try {
        return search();
    } catch (const Control_C::Control_C&) {
        throw;
    } catch (const Orvel_Error&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_manipulations", line));
    }
}

// Works on a normalized copy and hands it over at the end, so a failed search or a cancellation
// leaves S as it was. The loop includes the last degree, the period, which is therefore
// approximated too.
void Farey_Degrees(Scale& s, bool floats_only, const std::function<Rational(double)>& nearest) {
    Scale t = s;
    Scale_Bounded::Normalize(t);
    for (int32_t i = 1; i <= t.Count(); ++i) {
        Control_C::Check_Break_Sometimes();
        const Pitch p = Scale_Bounded::Pitch_Of(t, i);
        if (floats_only && p.Is_Rational()) continue;
        Scale_Bounded::Set_Pitch(t, i, Pitches::From_Rational(nearest(p.Ratio())));
    }
    s = std::move(t);
}

// The common-denominator search; Minimax chooses the largest error instead of the sum of squares.
void Farey_Common(Scale& s, int32_t n, bool minimax) {
    Scale t = s;
    Scale_Bounded::Normalize(t);
    const int32_t count = t.Count();
    if (count == 0 || n < 1) {
        s = std::move(t);
        return;
    }
    // Entry 0 is unused, so that indices equal degrees. V holds the ratios, w their log2, and q
    // the log2 of the same ratios rounded to the denominator being tried.
    std::vector<double> v(count + 1), w(count + 1), q(count + 1);
    for (int32_t i = 1; i <= count; ++i) {
        v[i] = Scale_Bounded::Linear_Of(t, i);
        w[i] = Scale_Math::Log2(v[i]);
    }
    double best = 1.0e10;
    int32_t chosen = n;
    for (int32_t d = n; d >= 1; --d) {
        Control_C::Check_Break_Sometimes();
        double c = 0.0;
        for (int32_t i = 1; i <= count; ++i) {
            q[i] = std::log2(static_cast<double>(Checked::Round(d * v[i])) / d);
            const double e = w[i] - q[i];
            c = minimax ? std::max(c, std::fabs(e)) : c + e * e;
        }
        // When the degrees themselves fit, the intervals between them fit too, so the pairs need
        // no check. Since d falls from N, the largest such denominator is taken: with sums of
        // squares, 5/4, 3/2, 2/1 and n = 8 stop at 8 (10/8, 12/8, 16/8) without trying 4.
        if (c < 1.0e-23) {
            chosen = d;
            break;
        }
        // The error only grows as pairs are added, so a denominator already worse than the best
        // can be dropped early.
        bool abandoned = minimax && c > best + 0x1p-50;
        for (int32_t i = 1; i <= count && !abandoned; ++i)
            for (int32_t j = i + 1; j <= count; ++j) {
                const double e = (w[j] - w[i]) - (q[j] - q[i]);
                c = minimax ? std::max(c, std::fabs(e)) : c + e * e;
                if (minimax ? c > best + 0x1p-50 : c > best) {
                    abandoned = true;
                    break;
                }
            }
        if (abandoned) continue;
        // The least-squares search keeps the first, larger denominator on a tie. The minimax
        // search accepts an equal error within the margin, so there the later, smaller denominator
        // wins.
        if (minimax ? c <= best + 0x1p-50 : c < best) {
            best = c;
            chosen = d;
        }
    }
    for (int32_t i = 1; i <= count; ++i)
        Scale_Bounded::Set_Pitch(t, i, Pitches::From_Fraction(Checked::Round(chosen * v[i]), chosen));
    s = std::move(t);
}

enum class Neighbours { Children, Parents };

void Extend_Neighbours(Scale& s, Neighbours kind) {
    // Read before the loop, because appending lengthens S; the new fractions are not themselves
    // extended in this call.
    const int32_t n = s.Count();
    for (int32_t i = 1; i <= n; ++i) {
        Control_C::Check_Break_Sometimes();
        const Pitch p = Scale_Bounded::Pitch_Of(s, i);
        if (!p.Is_Rational()) continue;
        const Rational r = Pitches::Rational_Value(p);
        const Scale_Math::Stern_Brocot_Pair pair =
            kind == Neighbours::Children ? Scale_Math::Stern_Brocot_Children(r) : Scale_Math::Stern_Brocot_Parents(r);
        const Rational found[] = {pair.First, pair.Second};
        // The Stern-Brocot parents of 1/2 are 0/1 and 1/1, and zero is not usable as a pitch.
        for (int32_t k = 0; k < pair.Count; ++k)
            if (!Rational_Math_Lib::Is_Zero(found[k])) Scale_Bounded::Append(s, Pitches::From_Rational(found[k]));
    }
    // Neighbours often coincide with degrees already there: 2/1 is a parent of 3/2.
    Scale_Utilities::Remove_Duplicates(s, 1.0e-10);
}

}  // namespace

Rational_Math_Lib::Rational Farey_Nearest(double x, int32_t n, int32_t l) {
    return Translated([&] { return Nearest_Plain(x, n, l); }, 2755);
}

Rational_Math_Lib::Rational Farey_Beats_Nearest(double x, int32_t n, int32_t l) {
    return Translated([&] { return Nearest_Beats(x, n, l); }, 2811);
}

void Farey_Scale(Scale& s, int32_t n, int32_t l, bool floats_only) {
    Farey_Degrees(s, floats_only, [&](double x) { return Farey_Nearest(x, n, l); });
}

void Farey_Beats_Scale(Scale& s, int32_t n, int32_t l, bool floats_only) {
    Farey_Degrees(s, floats_only, [&](double x) { return Farey_Beats_Nearest(x, n, l); });
}

void Farey_Logarithmic(Scale& s, int32_t n, double unit) {
    Scale t = s;
    Scale_Bounded::Normalize(t);
    for (int32_t i = 1; i <= t.Count(); ++i) {
        Control_C::Check_Break_Sometimes();
        const Rational r = Farey_Nearest(Scale_Bounded::Octaves_Of(t, i) / unit, n, 1);
        const Pitch p = Pitches::From_Octaves(unit * r.Numerator / r.Denominator);
        // A degree that already equals its approximation keeps its own form, so an exact ratio is
        // not replaced by a real number.
        if (!Pitches::Equal(Scale_Bounded::Pitch_Of(t, i), p)) Scale_Bounded::Set_Pitch(t, i, p);
    }
    s = std::move(t);
}

void Farey_Common_Leastsquare(Scale& s, int32_t n) { Farey_Common(s, n, false); }

void Farey_Common_Minimax(Scale& s, int32_t n) { Farey_Common(s, n, true); }

// Counts, in every rotation, the degrees that match a ratio within the tolerance. The highest
// count wins, then the smaller of the largest denominators, then the earliest rotation. S itself
// is not rotated; the result only tells by how many degrees to do so.
Farey_Key Farey_Find_Key(const Scale& s, int32_t n) {
    Farey_Key result;
    const int32_t count = s.Count();
    if (count == 0) return result;
    Scale c = s;
    int32_t best_count = 0;
    int32_t best_denominator = std::numeric_limits<int32_t>::max();
    for (int32_t t = 0; t < count; ++t) {
        Control_C::Check_Break_Sometimes();
        int32_t found = 0;
        int32_t largest = 1;
        for (int32_t i = 1; i <= count; ++i) {
            const Scale_Math::Ratio_Found r =
                Scale_Math::Ratio_Within(Scale_Bounded::Linear_Of(c, i), n, 1.0e-10, Rational{1, 1});
            if (!r.Found) continue;
            ++found;
            largest = std::max(largest, r.Ratio.Denominator);
        }
        if (t == 0) result.Count_Unrotated = found;
        if (found > best_count || (found == best_count && largest < best_denominator)) {
            best_count = found;
            best_denominator = largest;
            result.Rotation = t;
        }
        // Rotating after the evaluation makes pass t see the scale rotated by t degrees, with t =
        // 0 the scale as given.
        Scale_Bounded::Rotate(c, 1);
    }
    result.Count = best_count;
    result.Denominator = best_count == 0 ? 1 : best_denominator;
    return result;
}

void Extend_Children(Scale& s) { Extend_Neighbours(s, Neighbours::Children); }

void Extend_Parents(Scale& s) { Extend_Neighbours(s, Neighbours::Parents); }

void Extend_Chord(Scale& s, const Pitch_Array& chord, int32_t k) {
    // No degree could hold more than all the chord's notes, so the condition could not be met.
    if (k > chord.Length()) throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_manipulations", 3018));
    // Chords are looked up in this copy, so notes added on the way do not help complete further
    // chords.
    const Scale t = s;
    bool appended = false;
    Indexed_Vector<int32_t> found(chord.First(), chord.Last());
    for (int32_t h = 0; h < t.Count(); ++h) {
        Control_C::Check_Break_Sometimes();
        Scale_Intervals::Degrees_Of_Products(t, h, chord, found);
        int32_t present = 0;
        for (int32_t j = chord.First(); j <= chord.Last(); ++j)
            if (found(j) != Scale_Intervals::No_Steps) ++present;
        // With the chord 1/1, 5/4, 3/2 and k = 2, a degree that has its 3/2 but lacks its 5/4 gets
        // the 5/4 added; with k = 3 nothing would be added.
        if (present < k) continue;
        for (int32_t j = chord.First(); j <= chord.Last(); ++j)
            if (found(j) == Scale_Intervals::No_Steps) {
                Scale_Bounded::Append(s, Pitches::Multiply(Scale_Bounded::Pitch_Of(t, h), chord(j)));
                appended = true;
            }
    }
    // Skipped when nothing was added, so S then keeps any duplicates it came with.
    if (appended) Scale_Utilities::Remove_Duplicates(s, 1.0e-10);
}

}  // namespace Scale_Manipulations
