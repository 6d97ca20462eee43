// The report of EQUALTEMP/VAL: the division, its patent val up to a prime limit, the val with
// the worst-approximated prime mapped to its other neighbour, and that other neighbour of every
// prime.
#include <cmath>
#include <string>

#include "analysis/harmonicity.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/text.hpp"
#include "handlers/equaltemp/equaltemp_report.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "model/scale_math.hpp"

namespace Scale_Callbacks::Equaltemp_Report {

namespace {

// The capacity of each val text.
constexpr size_t Val_Text_Capacity = 2048;

std::string Val_Text(const Text& text, int32_t last) { return text.chars.substr(0, static_cast<size_t>(last)); }

}  // namespace

void Show_Val_Data(int32_t Limit, double Divisions, double Size, bool& Done) {
    Done = true;
    const double step = Size / Divisions;
    // An interval of 1/1 has no steps to map the primes to, one below it only steps downward.
    if (!(step > 0.0) || !std::isfinite(step))
        throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("scale_callbacks", 6151));
    Range_Failures_As_Compute_Error(6170, [&] {
        const int32_t limit = Harmonicity::Next_Prime(Limit);
        const std::string head = "  " + Scale_Math::Cents_Image(Size, 4, true) + " divided by" +
                                 Scale_Math::Float_Image(Divisions, 4) + ", step =" +
                                 Scale_Math::Cents_Image(step, 4, true) + "," + Scale_Math::Float_Image(1.0 / step, 5) +
                                 " per octave," + Int_Utilities::Image(limit) + "-limit";
        if (!Put_Output_Line(head)) {
            Done = false;
            return;
        }
        const std::string blank(Val_Text_Capacity, ' ');
        Text patent(blank), second(blank), alternative(blank);
        const Harmonicity::Val_Search_Result r = Harmonicity::Val_Search(Size, Divisions, limit, patent, second, alternative);
        const std::string lines[] = {
            "Patent val:           " + Val_Text(patent, r.Patent_Last),
            "Second best val:      " + Val_Text(alternative, r.Alternative_Last),
            "Second best elements: " + Val_Text(second, r.Second_Last),
        };
        for (const std::string& line : lines) {
            if (!Put_Output_Line(line)) {
                Done = false;
                return;
            }
        }
    });
}

}  // namespace Scale_Callbacks::Equaltemp_Report
