// The SHOW DATA block "Propriety and other structural properties": one loop over the interval
// sizes in steps decides propriety, Myhill's property, trivalence, equal temperament, repeating
// blocks and evenness and finds the generator; then the scale's place in an equal division of
// its formal octave (degrees, generators, segments) and the deep-scale, diatonic-system and
// Balzano tests.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/scale_intervals.hpp"
#include "analysis/scale_intervals_circles.hpp"
#include "analysis/scale_intervals_patterns.hpp"
#include "analysis/scale_intervals_structure.hpp"
#include "construct/scale_compare.hpp"
#include "foundation/control_c.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/shell_sort.hpp"
#include "handlers/show_data/scale_functions_show_data.hpp"
#include "model/pitch_functions_images.hpp"
#include "model/scale_math.hpp"
#include "settings/scale_parameters.hpp"

namespace Scale_Functions {

namespace {

using Int_Utilities::Image;
using Pitches::Pitch;
using Scale_Intervals::Interval_Class;

std::string Pitch_Text(const Pitch& p) { return Pitch_Functions::Pitch_Image(p, 5); }
std::string Cents3(double x) { return Scale_Math::Cents_Image(x, 3, true); }
std::string Cents5(double x) { return Scale_Math::Cents_Image(x, 5, true); }

// What the loop over the interval sizes leaves.
struct Structure {
    // Both propriety flags start true and are only ever cleared. An improper scale may still carry
    // Strictly_Proper, so Proper has to be tested first.
    bool Proper = true;
    bool Strictly_Proper = true;
    bool Myhill = false;
    // Myhill as it stood when the first repeat was met. The repeat itself clears Myhill, so a
    // scale of repeating blocks keeps the finding here.
    bool Blocks_Myhill = false;
    bool Trivalent = false;
    bool Max_Even = false;
    bool Dist_Even = false;
    bool Dist3_Even = false;
    int32_t Period = 0;  // steps after which the scale repeats; N when it does not
    // With two step sizes L and s, the first chroma is L - s and the second is s less that
    // difference, 2s - L, made ascending. For steps of 5 and 3 units they are 2 and 1.
    Pitch Chroma1 = Pitches::Unison;
    Pitch Chroma2 = Pitches::Unison;
    Pitch Large_Step = Pitches::Unison;  // the larger one-step size when there are two
    // 0 while no generator is found, 1 when the generator spans half a block and so is its own
    // complement in steps, 2 when Gen_Steps2 and Gen2 hold the complement within the block.
    int32_t Gen_Count = 0;
    int32_t Gen_Steps = 0;
    int32_t Gen_Steps2 = 0;
    // The size in octaves of one repeating block; it equals the report's Oct when the scale does
    // not repeat.
    double Block_Oct = 0.0;
    double Gen1 = 0.0;
    double Gen2 = 0.0;
};

// The nearest whole number of Units to X (octaves), halves away from zero; CONSTRAINT_ERROR
// outside the 32-bit range.
int32_t Steps(double x, double unit) {
    const double q = x / unit;
    // The constant is the largest double below one half. With 0.5 itself, a quotient just under
    // one half would be rounded up to 1 by the addition, while an exact half still reaches 1 this
    // way.
    const double rounded = std::trunc(q >= 0.0 ? q + 0.49999999999999994 : q - 0.49999999999999994);
    // Written as a negated range test so that a NaN or infinite quotient, as from a unit of zero,
    // also throws. Nothing in Show_Data_Propriety catches it.
    if (!(rounded >= static_cast<double>(INT32_MIN) && rounded <= static_cast<double>(INT32_MAX)))
        throw CONSTRAINT_ERROR();
    return static_cast<int32_t>(rounded);
}

// Appends the image of Value to a text of at most Capacity characters; an image that does not
// fit fills the rest with "*". False once the text is full.
bool Append_Integer(std::string& text, int32_t value, size_t capacity) {
    const std::string image = Image(value);
    if (text.size() + image.size() > capacity) {
        text.resize(capacity, '*');
        return false;
    }
    text += image;
    return true;
}

// Walks the interval classes k = 1, 2, ... and clears each property at the first class that
// contradicts it. It also fills the variety fields of the report, which Put_Varieties prints
// later. It stops early for an equal-tempered scale and halfway for one that does not repeat.
void Loop_Over_Sizes(Show_Data_Report& r, Structure& t) {
    const int32_t n = r.N;
    r.Equal = true;
    t.Myhill = n > 1;
    t.Trivalent = r.Asc && n > 1;
    t.Max_Even = t.Dist_Even = t.Dist3_Even = r.Asc;
    // N doubles as the mark for "no repeat found yet"; the tests of Period against n below rely on
    // it.
    t.Period = n;
    r.Variety.assign(static_cast<size_t>(std::max(n, 1)), 0);
    r.Variety_Sum = 0;
    r.Variety_Min = INT32_MAX;
    r.Variety_Max = 0;
    // With fewer than two notes there is no class to examine: Equal stays true and Variety_Min
    // keeps its starting maximum.
    if (n < 2) return;

    std::vector<Interval_Class> classes(static_cast<size_t>(n) + 1);
    Pitch large_before = Pitches::Unison;
    int32_t last_k = n - 1;
    for (int32_t k = 1; k <= n - 1; ++k) {
        Control_C::Check_Break();
        const int32_t count = Scale_Intervals::Make_Interval_Classes(r.S, k, classes);
        r.Variety[static_cast<size_t>(k)] = count;
        // Counted twice because class n - k has the same variety as class k. The surplus is taken
        // off at the halfway stop, or by halving when the loop runs to its end.
        r.Variety_Sum += 2 * count;
        r.Variety_Min = std::min(r.Variety_Min, count);
        r.Variety_Max = std::max(r.Variety_Max, count);
        if (count != 3) t.Trivalent = false;
        const Pitch small = classes[0].Size;
        if (k >= 2) {
            // Propriety compares the smallest interval of k steps with the largest of k - 1:
            // smaller means improper, equal means proper but not strictly. Equality is asked
            // first, so sizes that Equal accepts count as a tie. In the 12-tone major scale the
            // fourth class reaches 6 semitones and the fifth class begins at 6, so it is proper
            // only.
            if (!Pitches::Equal(small, large_before) && Pitches::Less(small, large_before)) {
                t.Proper = false;
                t.Max_Even = false;
            } else if (Pitches::Equal(small, large_before)) {
                t.Strictly_Proper = false;
            }
        }
        const Pitch large = classes[static_cast<size_t>(count) - 1].Size;
        large_before = large;
        if (k == 1) {
            // One step size settles everything: the remaining n - 2 classes also have one size
            // each, so the sum is n - 1 and the loop can end.
            if (count == 1) {
                t.Myhill = false;
                r.Equal = true;
                r.Variety_Sum = n - 1;
                last_k = 1;
                break;
            }
            r.Equal = false;
            if (count == 2) {
                t.Chroma1 = large / small;
                t.Chroma2 = Pitches::Ascending(small / t.Chroma1);
                t.Large_Step = large;
                if (classes[0].Count == n - 1 && Pitches::Equal(r.P * r.P, large)) r.ET_Minus_One = true;
            }
        }
        // All intervals of k steps alike: the scale repeats after k steps (the first such k), or
        // k is a multiple of that period.
        if (count == 1 && k >= 2) {
            // Only the first such k is the period; later multiples must not replace it.
            // Blocks_Myhill has to be copied before Myhill is cleared below.
            if (t.Period == n) {
                t.Period = k;
                t.Blocks_Myhill = t.Myhill;
            }
            t.Myhill = false;
        }
        if (count == 2 && !Pitches::Equal(large, small * r.P) && Pitches::Less(small * r.P, large)) t.Max_Even = false;
        if (count == 3) {
            t.Myhill = t.Dist_Even = t.Max_Even = false;
        } else if (count >= 4) {
            t.Myhill = t.Dist3_Even = t.Dist_Even = t.Max_Even = false;
        }
        // The generator is an interval whose class holds it in all places but one per block. For
        // the major scale in 12 tones, class 3 has six fourths of 5 semitones and one of 6, so
        // Gen1 is 5/12 octave, Gen_Steps 3, Gen_Steps2 4 and Gen2 7/12. Before a repeat is known
        // the test asks for n - 1, which repeating blocks cannot give, since their counts are
        // multiples of the number of blocks.
        if ((t.Myhill || t.Blocks_Myhill) && k != t.Period && t.Gen_Count == 0) {
            const int32_t rest = k % t.Period;
            const int32_t blocks = n / t.Period;
            t.Block_Oct = r.Oct / blocks;
            bool found = false;
            double h = 0.0;
            if (classes[0].Count == n - blocks) {
                h = Pitches::Log2_Of(classes[0].Size);
                found = true;
            } else if (count >= 2 && classes[1].Count == n - blocks) {
                h = Pitches::Log2_Of(classes[1].Size);
                found = true;
            }
            if (found) {
                t.Gen_Count = 1;
                t.Gen_Steps = rest;
                // In repeating blocks the class found may lie beyond the first block, so one block
                // is taken off. Steps 2 1 2 1 2 1 2 1 have period 2 and blocks of 3 semitones;
                // class 3 gives 4 semitones, which becomes 1. As 2 * rest equals the period,
                // Gen_Count stays 1.
                t.Gen1 = std::fabs(t.Block_Oct) < std::fabs(h) ? h - t.Block_Oct : h;
                if (t.Period != 2 * rest) {
                    t.Gen_Count = 2;
                    t.Gen_Steps2 = t.Period - rest;
                    t.Gen2 = t.Block_Oct - t.Gen1;
                }
            }
        }
        // Intervals of k and of n - k steps have the same variety: half of the loop suffices.
        if (t.Period == n && k == (n + 1) / 2) {
            // For even n the middle class is its own mirror and was counted once too often. For
            // odd n class (n + 1) / 2 mirrors the one before it, so both counts go. With n = 7 the
            // loop still visits class 4, because propriety needs the comparison of classes 3 and
            // 4.
            r.Variety_Sum -= n % 2 == 0 ? count : 2 * count;
            last_k = k;
            break;
        }
    }
    // A repeating scale never takes the halfway stop, so every class from 1 to n - 1 was added
    // twice.
    if (t.Period != n) r.Variety_Sum /= 2;
    // The varieties the loop left out, by symmetry.
    for (int32_t k = last_k + 1; k <= n - 1; ++k)
        r.Variety[static_cast<size_t>(k)] = r.Variety[static_cast<size_t>(n - k)];
    if (r.Equal) {
        // Every size of k steps is one interval.
        std::fill(r.Variety.begin() + 1, r.Variety.end(), 1);
        // Variety_Median is not set on this path; Put_Varieties uses 1 for an equal-tempered
        // scale.
        r.Variety_Min = r.Variety_Max = 1;
        return;
    }
    std::vector<int32_t> sorted(r.Variety.begin() + 1, r.Variety.end());
    Shell_Sort(sorted);
    const size_t size = sorted.size();  // n - 1, positions counted from 1
    // There are n - 1 values. An even n leaves one middle value at position n / 2; for n = 7 the
    // median is the mean of the 3rd and 4th of six.
    if (n % 2 == 0)
        r.Variety_Median = sorted[static_cast<size_t>(n / 2) - 1];
    else
        r.Variety_Median = (static_cast<double>(sorted[static_cast<size_t>((n - 1) / 2) - 1]) +
                            static_cast<double>(sorted[std::min(static_cast<size_t>((n + 1) / 2), size) - 1])) /
                           2.0;
}

void Put_Chroma_And_Generator(const Show_Data_Report& r, const Structure& t) {
    const double ratio = Pitches::Log2_Of(t.Chroma1) / Pitches::Log2_Of(t.Chroma2);
    std::string line = "  chromas:" + Pitch_Text(t.Chroma1) + " and" + Pitch_Text(t.Chroma2);
    // The bounds are reciprocals of each other. They drop the ratio when one chroma vanishes, as
    // for steps of 2 and 1, whose second chroma is 0. A ratio below 1 is inverted, so 0.5 is shown
    // as 2.
    if (4.0e-9 < ratio && ratio < 2.5e8) line += ", ratio:" + Scale_Math::Float_Image(ratio < 1.0 ? 1.0 / ratio : ratio, 6);
    r.Put(line);
    if (t.Gen_Count == 1)
        r.Put("  generator:" + Cents5(t.Gen1));
    else if (t.Gen_Count == 2)
        r.Put("  generators:" + Cents5(t.Gen1) + " and" + Cents5(t.Gen2));
}

// The scale's place in its equal division of ET_Size parts.
void Put_Equal_Division_Position(const Show_Data_Report& r, const Structure& t, int32_t et_size, double unit) {
    r.Put("Scale is a mode of a" + Image(et_size) + "-tone equal temperament with octave " +
          Pitches::Image(Scale_Bounded::Period(r.S), true, 4));
    const size_t capacity = 4 * static_cast<size_t>(r.N) + 40;
    std::string degrees = "  degrees:";
    for (int32_t i = 1; i <= r.N; ++i)
        if (!Append_Integer(degrees, Steps(Pitches::Log2_Of(r.A(i)), unit), capacity)) break;
    r.Put(degrees);
    if (t.Myhill) {
        std::string line = t.Gen_Count == 1 ? "  generator:" : "  generators:";
        // The second generator is added only if the first fitted. The word between them is not
        // checked against the capacity, but the next Append_Integer cuts the text back to it.
        if (Append_Integer(line, Steps(t.Gen1, unit), capacity) && t.Gen_Count == 2) {
            line += " and";
            Append_Integer(line, Steps(t.Gen2, unit), capacity);
        }
        r.Put(line.substr(0, capacity));
    } else {
        try {
            const Scale_Intervals::Segment_Generators_Result g = Scale_Intervals::Segment_Generators(r.U, et_size);
            r.Put(Show_Data_Label("Least number of segments generator") + Image(g.Fewest_Generator) + " of" +
                  Cents3(g.Fewest_Size) + " and inv.");
            r.Put("  number of contiguous generator circle segments:" + Image(g.Segments));
            r.Put(Show_Data_Label("Shortest superset generator") + Image(g.Superset_Generator) + " of" +
                  Cents3(g.Superset_Size_Octaves) + " and inv.");
            const int32_t z = g.Superset_Size;
            // The percentage is the whole superset relative to M, not the surplus: 9 against 7
            // gives 2 more and 128.571%.
            r.Put("  generated superset size:" + Image(z) + " =" + Image(z - r.M) + " more =" +
                  Scale_Math::Float_Image(static_cast<double>(z) * 100.0 / r.M, 3) + "%");
        } catch (const Scale_Intervals::ARGUMENT_ERROR&) {
            // No generator serves this division: the segment lines are left out.
        }
    }
    if (r.Asc)
        r.Put(Show_Data_Label("Number of contiguous 1-step segments") +
              Image(Scale_Intervals::Contiguous_Segments(r.U, et_size)));
    // Third and fifth are first moved to the nearest steps of the division, so the triads are
    // tested with intervals it contains.
    const Pitch third = Pitches::From_Octaves(Scale_Math::Nearest_Multiple(r.Third, unit));
    const Pitch fifth = Pitches::From_Octaves(Scale_Math::Nearest_Multiple(r.Fifth, unit));
    if (Scale_Intervals::Is_Triadically_Connected(r.U, third, fifth))
        r.Put("Scale is fully connected major-minor triadic in" + Image(et_size) + "-tone equal temperament");
}

}  // namespace

// Has to run before Show_Data_Interval_Functions on the same report, which reads the Equal,
// ET_Minus_One, Myhill, generator and variety fields stored here.
void Show_Data_Propriety(Show_Data_Report& r) {
    Structure t;
    Loop_Over_Sizes(r, t);  // a stop inside it leaves Classes_Counted false
    r.Classes_Counted = true;
    r.Myhill = t.Myhill;
    r.Gen_Count = t.Gen_Count;
    r.Gen2 = t.Gen2;
    // An empty scale has no structure to report.
    if (r.N == 0) return;

    if (!t.Proper)
        r.Put("Scale is not proper");
    else if (!t.Strictly_Proper)
        r.Put("Scale is proper");
    else
        r.Put("Scale is strictly proper");
    if (t.Myhill) {
        r.Put("Scale has Myhill's property");
        Put_Chroma_And_Generator(r, t);
    }
    if (t.Trivalent) r.Put("Scale has trivalence property");

    Scale_Compare::Equal_Division division;
    double unit = 0.0;
    if (r.Equal) {
        r.Put("Scale is equal tempered");
    } else {
        division = Scale_Compare::Equal_Division_Of(r.S, Scale_Parameters::Max_ET_Mode());
        // Only meaningful when a division was found; each use of it below stands behind a test of
        // Found.
        unit = r.Oct / division.N;
        if (division.Found && t.Max_Even) {
            const int32_t a = Steps(Pitches::Log2_Of(r.P), unit);
            const int32_t b = Steps(Pitches::Log2_Of(t.Large_Step), unit);
            if (b == a + 1)
                r.Put("Scale is maximally even in" + Image(division.N) + "-tone equal temperament");
        }
        if (r.ET_Minus_One) {
            r.Put("Scale is equal temperament minus one tone");
        } else if (t.Period != r.N) {
            r.Put("Scale has" + Image(r.N / t.Period) + " repeating blocks of" + Image(t.Period) + " notes");
            if (t.Blocks_Myhill) {
                r.Put("Blocks have Myhill's property");
                Put_Chroma_And_Generator(r, t);
            }
        }
    }
    if (t.Myhill || t.Blocks_Myhill) {
        try {
            const Scale_Intervals::Equal_Temperament_Pair pair = Scale_Intervals::ET_Pair(t.Block_Oct, t.Gen1);
            std::string second = Image(pair.Second);
            // Image puts a blank before the number; removing it joins the pair as in 12&19.
            second.erase(std::remove(second.begin(), second.end(), ' '), second.end());
            r.Put(Show_Data_Label("ET pair of linear temperament") + Image(pair.First) + "&" + second);
        } catch (const Scale_Intervals::ARGUMENT_ERROR&) {
            // No pair for this generator: the line is left out.
        }
    }

    if (t.Max_Even) r.Put("Scale is maximally even for L / S <= 2");
    // Dist_Even allows at most two sizes per class and Dist3_Even three. Trivalence was already
    // reported above and suppresses the weaker line.
    if (t.Dist_Even)
        r.Put("Scale is distributional even");
    else if (t.Dist3_Even && !t.Trivalent)
        r.Put("Scale is 3-distributional even");

    if (!division.Found || division.N > Scale_Parameters::Max_ET_Mode()) return;
    Put_Equal_Division_Position(r, t, division.N, unit);
    if (t.Myhill) {
        // Integer division: for 12 tones the scale must have 6 or 7 notes, for 19 tones 9 or 10.
        // Seven notes in 12 pass the diatonic test as well, 12 being a multiple of 4.
        const int32_t half = division.N / 2;
        if (r.N == half + 1 || r.N == half) {
            r.Put("Scale is a Winograd/Gamer deep scale");
            if (division.N % 4 == 0) r.Put("Scale is an Agmon diatonic system");
        }
        // Gen_Steps is the smaller of the two step counts, since classes are searched upwards. For
        // the major scale 3 * 4 = 12 holds.
        if (t.Gen_Steps * (t.Gen_Steps + 1) == division.N) r.Put("Scale has Balzano's property");
    }
}

}  // namespace Scale_Functions
