// The first lines of SHOW DATA: the number of notes, the sizes of the smallest, average,
// largest, median and most common steps, the least-squares step, the gravity centre, and the
// warning for a scale that is not ascending.
#include <cmath>
#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "analysis/scale_intervals.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/show_data/scale_functions_show_data.hpp"
#include "model/pitch_functions_images.hpp"
#include "model/scale_math.hpp"
#include "model/scale_math_slope.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Functions {

namespace {

using Int_Utilities::Image;
using Pitches::Pitch;

std::string Pitch_Text(const Pitch& p) { return Pitch_Functions::Pitch_Image(p, 5); }
std::string Real6(double x) { return Scale_Math::Float_Image(x, 6); }
std::string Cents4(double x) { return Scale_Math::Cents_Image(x, 4, true); }
std::string Cents5(double x) { return Scale_Math::Cents_Image(x, 5, true); }

// Notes that occur more than once make M smaller than N, and only then is the unique count added.
// The line is cut to W characters when W is zero or more; a negative W leaves it whole.
void Put_Number_Of_Notes(Show_Data_Report& r) {
    std::string line = Show_Data_Label("Number of notes") + Image(r.N);
    if (r.N > 0 && r.M != r.N) line += " (only" + Image(r.M) + " unique)";
    if (r.N > 0 && r.W >= 0 && line.size() > static_cast<size_t>(r.W)) line.resize(static_cast<size_t>(r.W));
    r.Put(line);
}

// The median and the most common of the one-step classes.
void Put_Median_And_Most_Common(Show_Data_Report& r) {
    // The classes are filled into the first k entries, and k, not the size of the vector, bounds
    // the walks below. The median walk relies on them being in order of size.
    std::vector<Scale_Intervals::Interval_Class> classes(static_cast<size_t>(r.N) + 1);
    const int32_t k = Scale_Intervals::Make_Interval_Classes(r.S, 1, classes);
    if (k == 0) return;
    // The middle step is found by adding up counts until half of the notes are covered. N = 7
    // gives half 4, so counts 3 and 4 stop at the second class with total 7.
    const int32_t half = (r.N + 1) / 2;
    int32_t total = 0;
    int32_t median = 0;
    while (median < k) {
        total += classes[static_cast<size_t>(median)].Count;
        if (total >= half) break;
        ++median;
    }
    // Guards the index if the counts never add up to half: the last class is taken.
    if (median >= k) median = k - 1;
    Pitch median_pitch = classes[static_cast<size_t>(median)].Size;
    int32_t amount = classes[static_cast<size_t>(median)].Count;
    // With an even N the two middle steps may lie in different classes. For N = 12 with counts 6
    // and 6 the first class ends exactly at total 6, so the median is the geometric mean of both
    // sizes. The amount is then 0, because the mean is not itself one of the classes.
    if (r.N % 2 == 0 && (amount == 1 || total == r.N / 2) && median + 1 < k) {
        median_pitch = Pitches::Sqrt(median_pitch * classes[static_cast<size_t>(median) + 1].Size);
        amount = 0;
    }
    r.Put(Show_Data_Label("Median interval of one step") + Pitch_Text(median_pitch) + ", amount:" + Image(amount));

    size_t most = 0;
    bool tied = false;
    // A tie counts only against the highest count so far, so a new highest clears it. Counts 2, 2,
    // 5 give the third class; counts 5, 2, 5 stay tied and put no line.
    for (size_t i = 1; i < static_cast<size_t>(k); ++i) {
        if (classes[i].Count > classes[most].Count) {
            most = i;
            tied = false;
        } else if (classes[i].Count == classes[most].Count) {
            tied = true;
        }
    }
    if (classes[most].Count != 0 && !tied)
        r.Put(Show_Data_Label("Most common interval of one step") + Pitch_Text(classes[most].Size) +
              ", amount:" + Image(classes[most].Count));
}

}  // namespace

void Show_Data_Step_Statistics(Show_Data_Report& r) {
    Put_Number_Of_Notes(r);
    if (r.N == 0) return;
    r.Put("-- Interval properties --");

    const Scale_Intervals::Smallest_Result smallest = Scale_Intervals::Smallest_Interval(r.S);
    // P is kept in the report, and the ratios below divide by it. For a scale that is not
    // ascending it is replaced by the smallest single step, since the interval found first may
    // span several degrees.
    r.P = smallest.Interval;
    r.Put(Show_Data_Label("Smallest interval") + Pitch_Text(r.P) + ", class" + Image(smallest.Span));
    if (!r.Asc) {
        r.P = Scale_Intervals::Smallest_Interval(r.U).Interval;
        r.Put(Show_Data_Label("Smallest one step interval") + Pitch_Text(r.P));
    }
    const double average = r.Oct / r.N;
    r.Put(Show_Data_Label("Average step (divided formal octave)") + Cents4(average));
    const Pitch largest = Scale_Intervals::Largest_Step(r.S);
    r.Put(Show_Data_Label("Largest one step interval") + Pitch_Text(largest));
    // A formal octave of 1/1 makes the average step 0: no ratio to it can be formed.
    if (!Pitches::Is_Unison(r.P) && average != 0.0) {
        // Both are binary logarithms, the same unit as the average, so the quotients compare sizes
        // and not ratios. The test for a unison keeps sp from being a zero divisor.
        const double sp = Pitches::Log2_Of(r.P);
        const double sl = Pitches::Log2_Of(largest);
        r.Put(Show_Data_Label("Average / Smallest step") + Real6(average / sp));
        r.Put(Show_Data_Label("Largest / Average step") + Real6(sl / average));
        r.Put(Show_Data_Label("Largest / Smallest step") + Real6(sl / sp));
    }
    if (r.N < 2) return;

    Put_Median_And_Most_Common(r);

    std::vector<double> sizes(static_cast<size_t>(r.N));
    for (int32_t i = 1; i <= r.N; ++i) sizes[static_cast<size_t>(i) - 1] = Pitches::Log2_Of(r.A(i));
    // The slope is in octaves per degree, and N times the slope is the octave it implies. Twelve
    // equal steps to 2/1 give a slope of 1/12 and an octave of 1.
    const double slope = Scale_Math::Least_Squares_Slope(sizes);
    r.Put(Show_Data_Label("Least squares average step") + Cents5(slope) + ", oct.: " + Cents5(slope * r.N));

    // The notes are balanced on the circle of their period: a period of 1/1 gives no circle, so
    // no line, and the rest of the report still follows.
    if (r.Oct == 0.0) return;
    const double g = Harmonicity::Gravity_Centre(r.A);
    // Rounding seldom leaves a sum of exactly 0, hence the small limit. A value such as 1e-7 is
    // above it and goes through Real6 without the words "perfectly balanced".
    if (std::fabs(g) < 4.0e-9)
        r.Put(Show_Data_Label("Gravity centre off balance") + " 0.000000 = perfectly balanced");
    else
        r.Put(Show_Data_Label("Gravity centre off balance") + Real6(g));
}

void Show_Data_Monotonicity(Show_Data_Report& r) {
    if (r.Asc) return;
    r.Put("Scale is not monotonic ascending");
    // In a scale out of order the highest pitch need not be the period. It gets a line only when
    // it differs from it.
    const Pitch highest = Scale_Utilities::Largest_Pitch(r.S);
    if (!Pitches::Equal(highest, Scale_Bounded::Period(r.S)))
        r.Put(Show_Data_Label("Highest pitch") + Pitch_Text(highest));
}

}  // namespace Scale_Functions
