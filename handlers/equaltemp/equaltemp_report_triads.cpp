// The major triads of the EQUALTEMP report: the beat ratio of the thirds of the nearest 4:5:6,
// and among it and its four neighbours (one third or fifth a step smaller or larger) the triad
// nearest 4:5:6 by least squares and the one whose beating is smallest, each with the syntonic
// and Pythagorean commas it implies.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "foundation/checked.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/equaltemp/equaltemp_report.hpp"
#include "model/scale_math.hpp"

namespace Scale_Callbacks::Equaltemp_Report {

namespace {

std::string Img(int32_t n) { return Int_Utilities::Image(n); }

struct Triad {
    int32_t Third;
    int32_t Fifth;
};

int32_t Natural(int32_t steps) {
    if (steps < 0) throw CONSTRAINT_ERROR();
    return steps;
}

// Label & " 0" & the third & the fifth & the commas in steps: syntonic (four fifths less two
// octaves and the third) and, when the fifth is not the best fifth, Pythagorean (twelve fifths
// less seven octaves).
std::string Triad_Line(const Frame& f, const char* label, Triad t) {
    using namespace Checked;
    std::string line = std::string(label) + " 0" + Img(t.Third) + Img(t.Fifth) + "  (synt. comma :" +
                       Img(Sub(Sub(Mul(4, t.Fifth), Mul(2, f.N)), t.Third));
    if (t.Fifth != f.Best_Fifth) line += ", Pyth. comma :" + Img(Sub(Mul(12, t.Fifth), Mul(7, f.N)));
    return line + ")";
}

}  // namespace

void Beating_Triads(Frame& f) {
    const int32_t third = f.Steps(f.Log2.R5_4);
    const int32_t fifth = f.Best_Fifth;
    const std::array<Triad, 5> candidates{{
        {third, fifth},
        {Natural(third - 1), fifth},
        {third, Checked::Add(fifth, 1)},
        {Checked::Add(third, 1), fifth},
        {third, Natural(fifth - 1)},
    }};
    f.Output_Line("Major triad min/maj third beat ratio : " + f.Beat_Ratio_Image(third, fifth));

    // The least squares of the errors of the third, the fifth and the minor third between them.
    size_t nearest = 0;
    double nearest_value = 1.0e9;
    // The smallest sum of the beat rates of 4:5:6 above a root of frequency 1.
    size_t calmest = 0;
    double calmest_value = 1.0e9;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Triad& t = candidates[i];
        const double e3 = t.Third * f.S - f.Log2.R5_4;
        const double e5 = t.Fifth * f.S - f.Log2.R3_2;
        const double e_minor = (t.Fifth - t.Third) * f.S - f.Log2.R6_5;
        const double squares = e3 * e3 + e5 * e5 + e_minor * e_minor;
        if (i == 0) {
            nearest_value = std::min(squares, nearest_value);
        } else if (squares < nearest_value) {
            nearest = i;
            nearest_value = squares;
        }
        const double tt = Scale_Math::Exp2(t.Third * f.S);
        const double q = Scale_Math::Exp2(t.Fifth * f.S);
        const double beating = std::fabs(5.0 - 4.0 * tt) + std::fabs(3.0 - 2.0 * q) + std::fabs(5.0 * q - 6.0 * tt);
        if (beating < calmest_value) {
            calmest = i;
            calmest_value = beating;
        }
    }
    if (nearest != 0) {
        f.Output_Line(Triad_Line(f, "Best major triad   :", candidates[nearest]));
        f.Output_Line("Best triad min/maj third beat ratio  : " +
                      f.Beat_Ratio_Image(candidates[nearest].Third, candidates[nearest].Fifth));
    }
    if ((calmest != 0 || nearest != 0) && calmest != nearest) {
        f.Output_Line(Triad_Line(f, "Best aggregate beating triad :", candidates[calmest]));
        f.Output_Line("Best aggregate beating triad min/maj third beat ratio : " +
                      f.Beat_Ratio_Image(candidates[calmest].Third, candidates[calmest].Fifth));
    }
}

}  // namespace Scale_Callbacks::Equaltemp_Report
