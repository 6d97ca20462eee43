// CPS and EULERFOKKER: the combination product sets and the Euler-Fokker genera of a list of
// factors. The handlers gather the counts and factors and leave the building to Make_Scale; the
// result is built in a work scale and becomes the current scale only when it is complete.
#include <string>
#include <vector>

#include "construct/make_scale.hpp"
#include "desktop/scale_desktop.hpp"
#include "handlers/create/scale_callbacks_just_intonation.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"

namespace Scale_Callbacks {

namespace {

using Command_Codes::Command_Code;
using Pitches::Pitch;

// The qualifiers of a CPS code, read from its name (CPS_STELLATED_FACTOR ...); both stellated
// forms count as stellated.
struct Cps_Form {
    bool corner, expanded, stellated, superstellated, factor, scale;
};

Cps_Form Form_Of(Command_Code code) {
    const std::string_view name = Command_Codes::Image(code);
    auto has = [&](std::string_view word) { return name.find(word) != std::string_view::npos; };
    return {has("_CORNER"), has("_EXPANDED"), has("STELLATED"), has("_SUPERSTELLATED"), has("_FACTOR"), has("_SCALE")};
}

// "Enter factor 1: ", "Enter multiplicity 1 [1]: " ...: the label, the integer image of I and the
// rest.
std::string Numbered_Prompt(std::string_view label, int32_t i, std::string_view rest) {
    return std::string(label) + " " + Plain_Image(i) + std::string(rest);
}

void Build_Cps(std::string_view p1, Command_Code code) {
    const Cps_Form form = Form_Of(code);
    Scale_Bounded::Scale work(Scale_Desktop::Max_Scale_Size());
    Scale_Bounded::Pitch_Array factors;
    int32_t n;
    if (form.scale) {
        Load_Scale_Argument(p1, work, false, Empty_Memory::Copied);
        n = Scale_Bounded::Length(work);
        factors = Scale_Bounded::To_Array(work);
    } else {
        n = Scale_Desktop::Natural_Parameter(Ask("Enter number of factors to select from: "));
    }
    if (n == 0) return;

    int32_t k = 0, low = 1, high = n;
    if (form.expanded) {
        low = Ask_Or<int32_t>("Enter lowest combination count [1]: ", 1, Scale_Desktop::Positive_Parameter);
        high = Ask_Or<int32_t>("Enter highest combination count [" + Plain_Image(n) + "]: ", n,
                               Scale_Desktop::Positive_Parameter);
        if (low > n || high > n) Illegal_Parameter(1671);
    } else {
        k = Scale_Desktop::Positive_Parameter(Ask("Enter combination count: "));
        if (k > n) Illegal_Parameter(1674);
    }

    if (!form.scale) {
        factors = Scale_Bounded::Pitch_Array(1, n);
        for (int32_t i = 1; i <= n; ++i)
            factors(i) = Scale_Desktop::Pitch_Parameter_Alt(Ask(Numbered_Prompt("Enter factor", i, ": ")), form.factor);
    }

    if (form.expanded) {
        Make_Scale::Expanded_Combination_Product_Set(work, factors, low, high);
    } else if (form.stellated) {
        Make_Scale::Stellated_Combination_Product_Set(work, k, factors, form.superstellated);
    } else {
        Scale_Bounded::Clear(work);
        Make_Scale::Combination_Product_Set(work, k, factors, form.corner);
    }
    Scale_Bounded::Copy(work, Scale_Desktop::Current_Scale());
    Scale_Desktop::Clear_Description(0);
}

}  // namespace

void Do_Cps(std::string_view P1, Command_Code Code) {
    try {
        Checked([&] { Build_Cps(P1, Code); });
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        Illegal_Parameter(1690);
    }
}

void Do_Euler_Fokker(bool Bounded, bool Triangle) {
    Checked([&] {
        const int32_t n = Scale_Desktop::Positive_Parameter(Ask("Enter number of dimensions: "));
        Scale_Bounded::Pitch_Array factors(1, n);
        std::vector<int32_t> multiplicities(static_cast<size_t>(n), 1);
        for (int32_t i = 1; i <= n; ++i) {
            factors(i) = Ask_Pitch_Until_Read(Numbered_Prompt("Enter factor", i, ": "), false, false, false);
            if (Bounded) continue;
            const int32_t m = Ask_Or<int32_t>(Numbered_Prompt("Enter multiplicity", i, " [1]: "), 1,
                                              Scale_Desktop::Natural_Parameter);
            // The triangle divides by every multiplicity.
            if (Triangle && m == 0) Illegal_Parameter(1712);
            multiplicities[static_cast<size_t>(i - 1)] = m;
        }
        double upper = 0.0;
        if (Bounded) {
            upper = Scale_Desktop::Ratio_Parameter(Ask("Enter upper bound: "));
            // No logarithm of a bound of 0 or less; a bound below 1/1 would give negative powers.
            if (!(upper > 0.0)) throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("scale_callbacks", 1718));
            if (upper < 1.0) Illegal_Parameter(1719);
        }
        const std::string octave_text = Ask("Enter formal octave (return for none): ");
        const bool with_octave = !octave_text.empty();
        const Pitch octave = with_octave ? Scale_Desktop::Pitch_Parameter(octave_text) : Pitches::Octave;

        Scale_Bounded::Scale work(Scale_Desktop::Max_Scale_Size());
        try {
            if (Bounded)
                Make_Scale::Genus_Corner(work, upper, factors);
            else if (Triangle)
                Make_Scale::Genus_Triangle(work, n, factors, multiplicities);
            else
                Make_Scale::Euler_Fokker_Genus(work, n, factors, multiplicities);
        } catch (const Make_Scale::ARGUMENT_ERROR&) {
            Illegal_Parameter(1733);
        }
        if (with_octave) Scale_Bounded::Append(work, octave);
        Scale_Bounded::Copy(work, Scale_Desktop::Current_Scale());
        Scale_Desktop::Clear_Description(0);
    });
}

}  // namespace Scale_Callbacks
