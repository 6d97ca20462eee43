// The generator and subgroup lines of the EQUALTEMP report (/DATA only): for the primes 3, 3 to 5,
// 3 to 7, 3 to 11 and 3 to 13, the single generator whose chain reaches the unison and the best
// step counts of 3/2, 5/4, 7/4, 11/8 and 13/8 in the fewest generator steps; then the five
// intervals of the 13-limit (and the five integers) that the division approximates best.
#include <string>

#include "foundation/indexed_array.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/equaltemp/equaltemp_report.hpp"
#include "model/tuning_math.hpp"

namespace Scale_Callbacks::Equaltemp_Report {

namespace {

// The searches try every generator for every target set; beyond this many divisions they would
// take too long.
constexpr int32_t Generator_Bound = 40000;

// The labels stand in 40 columns before their " :".
std::string Label(std::string label) {
    label.resize(40, ' ');
    return label + " :";
}

void Generator_Lines(Frame& f) {
    const Frame::Sizes& z = f.Log2;
    Indexed_Vector<int32_t> targets(1, 5);
    targets(1) = f.Best_Fifth;
    targets(2) = f.Steps(z.R5_4);
    targets(3) = f.Steps(z.R7_4);
    targets(4) = f.Steps(z.R11_8);
    targets(5) = f.Steps(z.R13_8);
    Indexed_Vector<int32_t> generators(1, 5), spans(1, 5);
    Tuning_Math::Minimal_Generator_Spans(f.N, targets, generators, spans);
    f.Put(Label("Minimal steps generators to primes 3-13"));
    for (int32_t k = 1; k <= 5; ++k) f.Put(Int_Utilities::Image(generators(k)) + " ");
    f.Flush_Line();
    f.Put(Label("Number of generator steps"));
    for (int32_t k = 1; k <= 5; ++k) f.Put(Int_Utilities::Image(spans(k)) + " ");
    f.Flush_Line();
}

}  // namespace

void Generators_And_Subgroups(Frame& f) {
    // The bound is on the division count itself, the search on the report's step count.
    if (f.Whole_N >= 3 && f.Whole_N <= Generator_Bound) Generator_Lines(f);
    f.Put(Label("Best 13-limit pentadic subgroup") + Tuning_Math::Best_Subgroup_Image(f.S, 5, false));
    f.Flush_Line();
    f.Put(Label("Best 13-limit pentadic integer subgroup") + Tuning_Math::Best_Subgroup_Image(f.S, 5, true));
    f.Flush_Line();
}

}  // namespace Scale_Callbacks::Equaltemp_Report
