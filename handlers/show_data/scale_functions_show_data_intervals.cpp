// The SHOW DATA block "Interval functions": the scale as a set of intervals (step patterns,
// constant structure and interval vector, the whole / half tone ratio, diversity, stability and
// efficiency, the numbers of interval sizes and the interval varieties, the most common interval
// and triad, generated and chain structure, fifths and fourths, the sum-free test), and after it
// the octave species of abstract tetrachords of a seven-note scale.
//
// The pairwise work is quadratic in the number of notes and worse in places: above 150 notes only
// the interval varieties are given, unless the scale is equal tempered, whose intervals are known
// without comparing them.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "analysis/scale_intervals.hpp"
#include "analysis/scale_intervals_circles.hpp"
#include "analysis/scale_intervals_measures.hpp"
#include "analysis/scale_intervals_patterns.hpp"
#include "analysis/scale_intervals_structure.hpp"
#include "foundation/control_c.hpp"
#include "foundation/errors.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/rational_math_lib.hpp"
#include "handlers/show_data/scale_functions_show_data.hpp"
#include "model/pitch_functions_images.hpp"
#include "model/scale_math.hpp"
#include "model/scale_math_fractions.hpp"

namespace Scale_Functions {

namespace {

using Int_Utilities::Image;
using Pitches::Pitch;
using Scale_Intervals::Interval_Class;

constexpr int32_t Largest_Pairwise_Scale = 150;

std::string Pitch_Text(const Pitch& p) { return Pitch_Functions::Pitch_Image(p, 5); }

// A size range in octaves; Open_Low leaves its lower bound out.
struct Size_Range {
    double Low;
    double High;
    bool Open_Low;
    bool Contains(double x) const { return (Open_Low ? x > Low : x >= Low) && x <= High; }
};

constexpr Size_Range Recognisable_Fifth{4.0 / 7.0, 0.6000001, true};
constexpr Size_Range Appreciable_Fifth{31.0 / 54.0, 25.0 / 42.0, true};
constexpr Size_Range Recognisable_Fourth{0.3999999, 3.0 / 7.0, false};
constexpr Size_Range Appreciable_Fourth{17.0 / 42.0, 23.0 / 54.0, false};
constexpr Size_Range Gentle_Fifth{0.5862041674, 0.5874958341, false};

struct Range_Count {
    int32_t Count = 0;
    double Sum = 0.0;  // octaves
    void Add(double size, int32_t times) {
        Count += times;
        Sum += size * times;
    }
};

struct Fifths_And_Fourths {
    Range_Count Recognisable_Fifths, Appreciable_Fifths, Recognisable_Fourths, Appreciable_Fourths, Gentle_Fifths;
    void Add(double size, int32_t times) {
        if (Recognisable_Fifth.Contains(size)) Recognisable_Fifths.Add(size, times);
        if (Appreciable_Fifth.Contains(size)) Appreciable_Fifths.Add(size, times);
        if (Recognisable_Fourth.Contains(size)) Recognisable_Fourths.Add(size, times);
        if (Appreciable_Fourth.Contains(size)) Appreciable_Fourths.Add(size, times);
        if (Gentle_Fifth.Contains(size)) Gentle_Fifths.Add(size, times);
    }
};

// One interval between two different degrees: its size in octaves and its class.
struct Sized_Interval {
    double Size;
    int32_t Class;
};

// The intervals from every degree 0 .. N - 1 up to each other degree, across the period.
std::vector<Sized_Interval> All_Intervals(const Show_Data_Report& r) {
    std::vector<Sized_Interval> all;
    all.reserve(static_cast<size_t>(r.N) * static_cast<size_t>(r.N - 1));
    for (int32_t i = 0; i < r.N; ++i) {
        Control_C::Check_Break();
        const double from = Scale_Bounded::Octaves_Of(r.S, i);
        for (int32_t k = 1; k < r.N; ++k) all.push_back({Scale_Bounded::Octaves_Of(r.S, i + k) - from, k});
    }
    return all;
}

// The interval-class table of classes 1 .. N - 1. An equal-tempered scale's is known: class k
// holds the one size of k steps, met N times.
std::vector<Interval_Class> Class_Table(const Show_Data_Report& r) {
    if (r.Equal) {
        std::vector<Interval_Class> table;
        for (int32_t k = 1; k < r.N; ++k) table.push_back({r.N, Scale_Bounded::Interval(r.S, 0, k), k});
        std::sort(table.begin(), table.end(),
                  [](const Interval_Class& a, const Interval_Class& b) { return Pitches::Less(a.Size, b.Size); });
        return table;
    }
    std::vector<Interval_Class> table(static_cast<size_t>(r.N) * static_cast<size_t>(r.N - 1));
    const int32_t count = Scale_Intervals::Make_Interval_Classes(r.S, -1, table);
    table.resize(static_cast<size_t>(count));
    return table;
}

// Numerator / Denominator as a reduced ratio (" 20/21", " 2" for a whole number).
std::string Ratio_Image(int64_t numerator, int64_t denominator) {
    const int64_t g = std::gcd(numerator, denominator);
    if (g == 0) return " 0";
    return Rational_Math_Lib::Image(
        Rational_Math_Lib::Rational{static_cast<int32_t>(numerator / g), static_cast<int32_t>(denominator / g)});
}

void Put_Varieties(const Show_Data_Report& r) {
    r.Put(Show_Data_Label("Number of one step interval sizes") + Image(r.Variety.at(1)));
    r.Put(Show_Data_Label("Highest interval variety") + Image(r.Variety_Max));
    r.Put(Show_Data_Label("Mean interval variety") +
          Scale_Math::Float_Image(static_cast<double>(r.Variety_Sum) / (r.N - 1), 6) + " =" +
          Ratio_Image(r.Variety_Sum, r.N - 1));
    const double median = r.Equal ? 1.0 : r.Variety_Median;
    const std::string median_image =
        median == std::floor(median) ? Image(static_cast<int32_t>(median)) : Scale_Math::Float_Image(median, 1);
    r.Put(Show_Data_Label("Median interval variety") + median_image);
    r.Put(Show_Data_Label("Lowest interval variety") + Image(r.Variety_Min));
}

// "Scale is a Constant Structure, by a margin of ..." or "Scale is not a Constant Structure"
// and the interval vector, for a scale that is not equal tempered.
void Put_Constant_Structure(const Show_Data_Report& r, std::vector<Sized_Interval> all,
                            const std::vector<Interval_Class>& table) {
    if (Scale_Intervals::Is_Constant_Structure(r.S)) {
        // The margin: the closest approach of two sizes of different classes.
        std::sort(all.begin(), all.end(), [](const Sized_Interval& a, const Sized_Interval& b) { return a.Size < b.Size; });
        double margin = 1.0e10;
        for (size_t i = 1; i < all.size(); ++i)
            if (all[i].Class != all[i - 1].Class) margin = std::min(margin, all[i].Size - all[i - 1].Size);
        if (margin < 1.0e9)
            r.Put("Scale is a Constant Structure, by a margin of" + Scale_Math::Cents_Image(margin, 5, true));
        else
            r.Put("Scale is a Constant Structure");
    } else {
        r.Put("Scale is not a Constant Structure");
    }
    // How often each size up to half the period occurs between two notes, a size and its
    // inversion counted once (a size of half the period is its own inversion).
    // A vector too long for one line follows its label in lines of the line width.
    const Pitch period = Scale_Bounded::Period(r.S);
    std::vector<int32_t> counts;
    std::string vector;
    const size_t half = (table.size() + 1) / 2;
    for (size_t i = 0; i < half; ++i) {
        const bool own_inversion = Pitches::Equal(table[i].Size * table[i].Size, period);
        counts.push_back(own_inversion ? table[i].Count / 2 : table[i].Count);
        vector += Image(counts.back());
    }
    const std::string label = Show_Data_Label("Interval vector");
    if (static_cast<int>(label.size() + vector.size()) <= r.W) {
        r.Put(label + vector);
    } else {
        r.Put(label);
        Show_Data_Put_List(r, counts);
    }
}

void Put_Whole_Half_Ratio(const Show_Data_Report& r, double avg) {
    if (std::fabs(r.Oct - 1.0) > 0.0001) return;
    double g = 0.0;
    if (r.Equal) {
        g = std::round(r.Fifth / avg) * avg;
    } else if (r.Myhill && r.Gen_Count == 2) {
        g = r.Gen2;
    } else {
        return;
    }
    if (!Recognisable_Fifth.Contains(g)) return;
    const double whole = 2.0 * g - 1.0;
    const double half = 3.0 - 5.0 * g;
    const std::string label = Show_Data_Label("Ratio Whole / Half tone");
    const double ratio = whole / half;
    // A half tone of no size (up to rounding) gives no ratio.
    if (std::fabs(half) < 1.0e-9 || !std::isfinite(ratio) || std::fabs(ratio) > 2.0e9) {
        r.Put(label + " infinite");
        return;
    }
    r.Put(label + Scale_Math::Float_Image(ratio, 6) + Scale_Math::Ratio_Image_Within(ratio, 1000, 1.0e-8));
}

void Put_Stability(const Show_Data_Report& r, const std::vector<Interval_Class>& table) {
    const int64_t all = static_cast<int64_t>(r.N) * (r.N - 1);
    int64_t unambiguous = all;
    if (r.ET_Minus_One) {
        unambiguous = 2 * static_cast<int64_t>(r.N);
    } else if (!r.Equal) {
        for (const Interval_Class& c : table)
            if (c.Class == 0) unambiguous -= c.Count;
    }
    const double stability = static_cast<double>(unambiguous) / static_cast<double>(all);
    r.Put(Show_Data_Label("Rothenberg stability") + Scale_Math::Float_Image(stability, 6) + " =" +
          Ratio_Image(unambiguous, all));
    const Scale_Intervals::Gap_Record gaps = Scale_Intervals::Class_Gap_Stability(r.S);
    r.Put(Show_Data_Label("Lumma stability") + Scale_Math::Float_Image(gaps.Stability, 6));
    if (!Scale_Intervals::Is_Proper(r.S))
        r.Put(Show_Data_Label("Lumma impropriety factor") + Scale_Math::Float_Image(gaps.Impropriety, 6));

    // The efficiency of finding one's place from heard intervals: enumerated up to 12 notes, in
    // closed form for a scale of two step sizes, 1 / N where no interval tells anything.
    double efficiency = 0.0;
    if (r.Equal)
        efficiency = 1.0 / r.N;
    else if (r.N <= 12)
        efficiency = Scale_Intervals::Position_Efficiency(r.S, r.N);
    else if (r.Myhill)
        efficiency = Scale_Intervals::Two_Size_Efficiency(r.N);
    else
        return;
    const std::string label = unambiguous < all ? "Rothenberg efficiency (ambiguous key" : "Rothenberg efficiency";
    r.Put(Show_Data_Label(label) + Scale_Math::Float_Image(efficiency, 6));
    r.Put(Show_Data_Label("Efficiency x scale size") + Scale_Math::Float_Image(efficiency * r.N, 6));
}

void Put_Range(const Show_Data_Report& r, const char* label, const Range_Count& c) {
    if (c.Count == 0) {
        r.Put(Show_Data_Label(label) + " 0");
        return;
    }
    r.Put(Show_Data_Label(label) + Image(c.Count) + ", average" + Scale_Math::Cents_Image(c.Sum / c.Count, 4, true));
}

void Put_Fifths_And_Fourths(const Show_Data_Report& r, const Fifths_And_Fourths& f) {
    Put_Range(r, "Number of recognisable fifths", f.Recognisable_Fifths);
    if (f.Appreciable_Fifths.Count != f.Recognisable_Fifths.Count)
        Put_Range(r, "Number of appreciable fifths", f.Appreciable_Fifths);
    Put_Range(r, "Number of recognisable fourths", f.Recognisable_Fourths);
    if (f.Appreciable_Fourths.Count != f.Recognisable_Fourths.Count)
        Put_Range(r, "Number of appreciable fourths", f.Appreciable_Fourths);
    if (f.Gentle_Fifths.Count > 0) r.Put(Show_Data_Label("Number of gentle fifths") + Image(f.Gentle_Fifths.Count));
}

void Interval_Functions(Show_Data_Report& r) {
    const int32_t n = r.N;
    const double avg = r.Oct / n;

    if (!r.Equal) {
        try {
            const std::string alphabetical = Scale_Intervals::Step_Pattern(r.S, false);
            const std::string by_size = Scale_Intervals::Step_Pattern(r.S, true);
            r.Put("Step pattern alph. order: " + alphabetical);
            r.Put("Step pattern size order : " + by_size);
        } catch (const Scale_Intervals::ARGUMENT_ERROR&) {
            // Too many step sizes to letter: the block goes on without the patterns.
        }
    }

    // The candidates for fifths and fourths: the multiples of the step of an equal-tempered
    // scale (each met N times), else every interval once.
    Fifths_And_Fourths f;
    std::vector<Sized_Interval> all;
    if (r.Equal) {
        if (avg > 0.0) {
            const int32_t low = Scale_Math::Ceiling(Recognisable_Fourth.Low / avg) - 1;
            const int32_t high = Scale_Math::Floor(Recognisable_Fifth.High / avg) + 1;
            for (int32_t m = std::max(low, 1); m <= high; ++m) f.Add(m * avg, n);
        }
    } else {
        all = All_Intervals(r);
        for (const Sized_Interval& i : all) f.Add(i.Size, 1);
    }

    const std::vector<Interval_Class> table = Class_Table(r);
    if (r.Equal)
        r.Put("Scale is a Constant Structure, by a margin of" + Scale_Math::Cents_Image(avg, 5, true));
    else
        Put_Constant_Structure(r, all, table);
    all.clear();
    all.shrink_to_fit();

    try {
        Put_Whole_Half_Ratio(r, avg);
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        r.Put(Show_Data_Label("Ratio Whole / Half tone") + " infinite");
    } catch (const CONSTRAINT_ERROR&) {
        r.Put(Show_Data_Label("Ratio Whole / Half tone") + " infinite");
    }

    const int32_t k_all = static_cast<int32_t>(table.size());
    if (r.Asc)
        r.Put(Show_Data_Label("Scale diversity") +
              Scale_Math::Float_Image(Scale_Intervals::Scale_Diversity(r.S, table, k_all), 6));
    Put_Stability(r, table);
    r.Put(Show_Data_Label("Number of different interval sizes") + Image(k_all) + " =" +
          Scale_Math::Float_Image(static_cast<double>(k_all) / (n - 1), 5));
    Put_Varieties(r);

    if (k_all >= 2) {
        Pitch smallest = table[1].Size / table[0].Size;
        for (size_t i = 2; i < table.size(); ++i) {
            const Pitch d = table[i].Size / table[i - 1].Size;
            if (Pitches::Less(d, smallest)) smallest = d;
        }
        r.Put(Show_Data_Label("Smallest interval difference") + Pitch_Text(smallest));
    }

    const size_t half = static_cast<size_t>(k_all + 1) / 2;
    size_t common = 0;
    for (size_t i = 1; i < half; ++i)
        if (table[i].Count > table[common].Count) common = i;
    if (half > 0 && table[common].Count != 0)
        r.Put(Show_Data_Label("Most common intervals") + Pitch_Text(table[common].Size) +
              " & inv., amount:" + Image(table[common].Count));

    if (!r.Equal) {
        const Scale_Intervals::Generator_Found generated = Scale_Intervals::Generator_Of_Classes(n, table);
        if (generated.Found && !r.Myhill)
            r.Put("Scale has Generated (pseudo-Myhill) property, generator:" +
                  Scale_Math::Cents_Image(generated.Size, 5, true));
        const Scale_Intervals::Two_Generator_Result chain = Scale_Intervals::Two_Generators(r.S, table);
        if (chain.Found)
            r.Put("Scale is a chain of" + Image(n / 2) + " triads 0.0" + Scale_Math::Cents_Image(chain.First, 3, false) +
                  Scale_Math::Cents_Image(chain.Second, 3, true));
    }
    if (n <= Largest_Pairwise_Scale) {
        const Scale_Intervals::Triad_Record triad = Scale_Intervals::Most_Common_Triad(r.S);
        if (triad.Amount > 0)
            r.Put("Most common triad is 0.0" + Scale_Math::Cents_Image(triad.Lower, 3, false) +
                  Scale_Math::Cents_Image(triad.Upper, 3, true) + ", amount:" + Image(triad.Amount));
    }

    Put_Fifths_And_Fourths(r, f);

    // Two steps of an equal-tempered scale of three notes or more make its third degree.
    if ((!r.Equal || n < 3) && Scale_Intervals::Is_Sum_Free(r.A)) r.Put("Scale is sum-free (all different intervals)");
}

}  // namespace

void Show_Data_Interval_Functions(Show_Data_Report& r) {
    if (r.N == 0) return;
    if (r.N == 1) {
        r.Put("Scale is a Constant Structure, by a margin of" + Scale_Math::Cents_Image(r.Oct, 5, true));
        return;
    }
    if (r.N > Largest_Pairwise_Scale && !r.Equal && !r.ET_Minus_One) {
        Put_Varieties(r);
        return;
    }
    try {
        Interval_Functions(r);
    } catch (const Scale_Intervals::ARGUMENT_ERROR&) {
        // A measure that does not apply to this scale ends the block without a word.
    } catch (const CONSTRAINT_ERROR&) {
        r.Put("** Computation error in interval functions **");
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        r.Put("** Computation error in interval functions **");
    }
}

void Show_Data_Octave_Species(Show_Data_Report& r) {
    if (r.N != 7) return;
    static constexpr const char* Species[] = {"Mixolydian", "Lydian", "Phrygian", "Dorian",
                                              "Hypolydian", "Hypophrygian", "Hypodorian"};
    Scale_Bounded::Scale copy(7);
    Scale_Bounded::Copy(r.S, copy);
    for (int32_t i = 0; i < 7; ++i) {
        if (i > 0) Scale_Bounded::Rotate(copy, -1);
        if (Scale_Intervals::Is_Tetrachord_Species(copy))
            r.Put("Scale is " + std::string(Species[i]) + " octave species of abstract tetrachord");
    }
}

}  // namespace Scale_Functions
