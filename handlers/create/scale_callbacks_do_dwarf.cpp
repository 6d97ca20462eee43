// DWARF, HOBBIT and HOBBIT/FULL: the just scales of a val, the number of steps that an equal
// division of the period gives each prime, either its patent val or one entered prime by prime.
#include <string>

#include "analysis/harmonicity.hpp"
#include "construct/make_scale.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/integer_math.hpp"
#include "handlers/create/scale_callbacks_just_intonation.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "model/scale_math.hpp"

namespace Scale_Callbacks {

namespace {

using Pitches::Pitch;

// The number of primes up to the smallest prime not below Limit, at most the primes in use.
int32_t Primes_Up_To(int32_t limit) {
    const int32_t count = Harmonicity::Prime_Count();
    const int32_t prime = Harmonicity::Next_Prime(limit);
    return prime > Harmonicity::Nth_Prime(count) ? count : Harmonicity::Prime_Index(prime);
}

// Prime I's patent number of steps: the step count nearest to its size.
int32_t Patent_Steps(int32_t i, double step) {
    return Scale_Math::Rounded_Quotient(Scale_Math::Log2(Harmonicity::Nth_Prime(i)), step);
}

// The val of the primes up to Limit_Text (empty: asked, then each entry asked with its patent
// value offered).
Indexed_Vector<int32_t> Val_Of(std::string_view limit_text, double step) {
    if (!limit_text.empty()) {
        Indexed_Vector<int32_t> val(1, Primes_Up_To(Scale_Desktop::Positive_Parameter(limit_text)));
        for (int32_t i = 1; i <= val.Last(); ++i) val(i) = Patent_Steps(i, step);
        return val;
    }
    const int32_t all = Harmonicity::Prime_Count();
    const std::string largest = Plain_Image(Harmonicity::Nth_Prime(all));
    const int32_t k = Ask_Or<int32_t>("Enter prime limit [" + largest + "] :", all,
                                      [](Text_View answer) { return Primes_Up_To(Scale_Desktop::Positive_Parameter(answer)); });
    Indexed_Vector<int32_t> val(1, k);
    for (int32_t i = 1; i <= k; ++i) {
        const int32_t patent = Patent_Steps(i, step);
        if (patent < 1) Illegal_Parameter(2087);
        const std::string prompt = "Enter number of steps for" + Int_Utilities::Image(Harmonicity::Nth_Prime(i)) + " [" +
                                   Plain_Image(patent) + "] :";
        val(i) = Ask_Or<int32_t>(prompt, patent, Scale_Desktop::Degree_Number);
        if (val(i) < 0) Illegal_Parameter(2091);
    }
    return val;
}

}  // namespace

void Do_Dwarf(std::string_view P1, std::string_view P2, std::string_view P3, bool Hobbit, bool Full) {
    Checked([&] {
        const int32_t n = Scale_Desktop::Checked_Degree_Number(P1);
        if (n < 1) Illegal_Parameter(2080);
        const Pitch period = P2.empty() ? Pitches::Octave : Scale_Desktop::Pitch_Parameter(P2);
        const Indexed_Vector<int32_t> val = Val_Of(P3, Pitches::Log2_Of(period) / n);
        try {
            if (Hobbit)
                Make_Scale::Hobbit_Scale(Scale_Desktop::Current_Scale(), n, period, val, Full);
            else
                Make_Scale::Dwarf_Scale(Scale_Desktop::Current_Scale(), n, period, val);
        } catch (const Make_Scale::NO_HOBBIT&) {
            Report_Error("No hobbit found");
            return;
        } catch (const Make_Scale::NO_SOLUTION&) {
            // The generators also find no solution for a val without common divisor that
            // cannot reach some degree.
            if (Integer_Math::Gcd_Of_Array(val.Items()) != 1)
                Report_Error("Common divisor of steps in val is greater than 1");
            else
                Report_Error("No solution");
            return;
        }
        Scale_Desktop::Clear_Description(0);
    });
}

}  // namespace Scale_Callbacks
