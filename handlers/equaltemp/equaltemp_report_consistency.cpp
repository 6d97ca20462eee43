// The consistency lines of the EQUALTEMP report: up to which harmonic the division represents
// every harmonic consistently and up to which one all ratios get distinct step counts, each with
// its worst-approximated ratio; the consistency level of each odd limit (of every limit when the
// interval is not the octave); the diameter of each odd-limit lattice; and the range of step
// sizes over which the consistency limit stays the same.
#include <cmath>
#include <string>

#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/equaltemp/equaltemp_report.hpp"
#include "model/scale_math.hpp"
#include "model/tuning_math.hpp"

namespace Scale_Callbacks::Equaltemp_Report {

namespace {

std::string Img(int32_t n) { return Int_Utilities::Image(n); }

// Above these division counts the uniqueness and diameter searches are left out.
constexpr int32_t Unique_Bound = 15000;
constexpr int32_t Diameter_Bound = 40000;

// The region walk starts with a 500000th of the step and grows by 0.7 % a repetition.
constexpr double Walk_Start = 1.0 / 500000.0;
constexpr double Walk_Growth = 1.007;

// "  highest error" & the worst ratio up to K & its steps & its error & its consistency level.
std::string Highest_Error(const Frame& f, const Tuning_Math::Approximation_Summary& worst) {
    return "  highest error" + Scale_Math::Rational_Image(worst.Worst_Ratio) + " :" + Img(worst.Worst_Steps) +
           Diff_Steps_Image(worst.Worst_Error / f.S, worst.Worst_Error) + ", level" +
           Img(Tuning_Math::Half_Steps(f.S, worst.Worst_Error));
}

// One end of the range of step sizes over which the consistency limit stays C, walking from the
// step by Delta (negative: downward), which grows as the walk goes on and is left as it ended.
double Region_End(const Frame& f, double& delta, double direction) {
    double x = f.S;
    for (;;) {
        const double previous = x;
        x += direction * delta;
        if (!Tuning_Math::Is_Consistent(f.C, x))
            return Tuning_Math::Consistency_Boundary(Tuning_Math::Consistency_Limit(1, x), f.C, x, previous);
        const int32_t limit = Tuning_Math::Consistency_Limit(Checked::Add(f.C, 1), x);
        if (limit != f.C) return Tuning_Math::Consistency_Boundary(limit, f.C, x, previous);
        delta *= Walk_Growth;
        Control_C::Check_Break();
    }
}

}  // namespace

void Consistency(Frame& f) {
    f.Output_Line("Highest harmonic represented consistently     :" + Img(f.C));
    f.Output_Line(Highest_Error(f, Tuning_Math::Worst_Approximation(f.S, f.C)));
    if (f.Whole_N <= Unique_Bound) {
        const int32_t unique = Tuning_Math::Unique_Limit(f.S, f.Whole_N, false);
        f.Unique = unique;
        f.Output_Line("Highest harmonic represented uniquely         :" + Img(unique));
        const int32_t with_inversions = Tuning_Math::Unique_Limit(f.S, f.Whole_N, true);
        if (with_inversions != unique) f.Output_Line(Highest_Error(f, Tuning_Math::Worst_Approximation(f.S, unique)));
        f.Output_Line("Highest harm. represented uniquely inv. equiv.:" + Img(with_inversions));
        const Tuning_Math::Approximation_Summary worst = Tuning_Math::Worst_Approximation(f.S, with_inversions);
        if (worst.Worst_Error != 0.0) f.Output_Line(Highest_Error(f, worst));
    }

    f.Put_Label("Consistency levels:");
    for (int32_t k = 2; k <= f.C; ++k)
        if (f.I != 2.0 || k % 2 == 1) f.Put(Img(k) + ":" + Tuning_Math::Consistency_Level_Image(f.S, k));
    f.Flush_Line();

    if (f.N_Real == std::floor(f.N_Real) && f.C > 2 && (f.Whole_N <= Diameter_Bound || f.C <= 3)) {
        f.Put_Label("Diameters         :");
        for (int32_t k = 3; k <= f.C; k += 2) {
            Control_C::Check_Break_Sometimes();
            const int32_t diameter = Tuning_Math::Diameter(f.Whole_N, f.S, k);
            f.Put(Img(k) + ":" + (diameter == 0 ? std::string(" x") : Img(diameter)));
        }
        f.Flush_Line();
    }

    double delta = f.S * Walk_Start;
    const double lower = Region_End(f, delta, -1.0);
    const double upper = Region_End(f, delta, 1.0);
    f.Put("Consistency" + Img(f.C) + " region  ");
    f.Put_At(23, ":" + Scale_Math::Float_Image(1.0 / upper, 5) + " .." + Scale_Math::Float_Image(1.0 / lower, 5) +
                     " tones/octave or");
    f.Flush_Line();
    f.Put(std::string(23, ' ') + Scale_Math::Cents_Image(f.N * lower, 4, true) + " .." +
          Scale_Math::Cents_Image(f.N * upper, 4, true));
    f.Flush_Line();
}

}  // namespace Scale_Callbacks::Equaltemp_Report
