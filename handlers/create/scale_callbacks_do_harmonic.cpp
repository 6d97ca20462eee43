// The HARMONIC family: segments of the harmonic series and related series (arithmetic,
// logarithmic, surd, over-under, root-sum-of-squares), the differentially coherent subsets of a
// harmonic series, and the resonances of a rectangular room. Pitches on the command line are
// read with decimal numbers as exact ratios (2.5 is 5/2). Each series is built in a work scale
// that becomes the current scale only when it is complete.
#include <string>

#include "construct/make_scale.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/create/scale_callbacks_just_intonation.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Callbacks {

namespace {

using Pitches::Pitch;
using Scale_Bounded::Scale;

// The values of the series and of the room are numbers, 0 among them (a constant term, a step,
// a dimension that the generators refuse in their own words), read as exact ratios.
Pitch Value_Of(std::string_view text) { return Scale_Desktop::Pitch_Or_Zero_Parameter(Text_View(text), true); }

Pitch Pitch_Or(std::string_view text, const Pitch& default_pitch) {
    return text.empty() ? default_pitch : Value_Of(text);
}

// Builds a series with Build into a work scale; then it replaces the current scale, whose
// description is cleared. A failure leaves the current scale as it was.
template <class Build>
void Replace_Current_Scale(Build build) {
    Scale work(Scale_Desktop::Max_Scale_Size());
    build(work);
    Scale_Bounded::Copy(work, Scale_Desktop::Current_Scale());
    Scale_Desktop::Clear_Description(0);
}

}  // namespace

void Do_Harmonic(std::string_view P1, std::string_view P2, std::string_view P3, bool Logarithmic, bool Arithmetic,
                 bool Surd) {
    Checked([&] {
        const Pitch first = Value_Of(P1);
        const Pitch last = Value_Of(P2);
        const Pitch third = Pitch_Or(P3, Pitches::Unison);
        Replace_Current_Scale([&](Scale& work) {
            if (Surd)
                Make_Scale::Surd_Division(work, first, last, third);
            else
                // The generator turns the series upside down when its first bound is the smaller.
                Make_Scale::Harmonic_Division(work, last, third, first, Logarithmic, Arithmetic);
        });
    });
}

void Do_Harmonic_Differential(std::string_view P1, std::string_view P2, std::string_view P3, bool Nearest) {
    Checked([&] {
        const int32_t base = Scale_Desktop::Positive_Parameter(P2);
        Scale reference(Scale_Desktop::Max_Scale_Size());
        int32_t size;
        Pitch period = Pitches::Octave;
        if (Nearest) {
            Load_Scale_Argument(P1, reference, false);
            if (!Scale_Utilities::Is_Ascending(reference)) {
                Report_Error("Scale is not monotonic ascending");
                return;
            }
            size = Scale_Bounded::Length(reference);
            if (size < 2) throw Scale_Empty_Error(Raise_Point("scale_callbacks", 2334));
            period = Scale_Bounded::Period(reference);
        } else {
            size = Scale_Desktop::Checked_Degree_Number(P1);
            period = Pitch_Or(P3, Pitches::Octave);
            if (size < 1) Illegal_Parameter(2339);
            Scale_Win_Interface::Begin_Output(true);
        }
        int32_t results;
        try {
            results = Make_Scale::Harmonic_Differential_Search(Scale_Desktop::Current_Scale(), size, period, base,
                                                               Nearest, reference, Scale_Desktop::Max_Diff);
        } catch (const Make_Scale::ARGUMENT_ERROR&) {
            Report_Error(Scale_Desktop::Max_Diff == 0.0 ? "Size or harmonic too low"
                                                        : "Size or harmonic or maximum difference too low");
            return;
        } catch (const Make_Scale::NO_SOLUTION&) {
            Report_Warning("No solution");
            return;
        }
        if (results > 0) Scale_Win_Interface::Put_Line(Int_Utilities::Image(results) + " results found");
        Scale_Win_Interface::End_Output();
        Scale_Desktop::Clear_Description(0);
    });
}

void Do_Harmonic_Over_Under() {
    Checked([&] {
        const int32_t size = Scale_Desktop::Checked_Degree_Number(Ask("Enter size: "));
        if (size < 1) Illegal_Parameter(2296);
        const Pitch octave =
            Ask_Or<Pitch>("Enter formal octave [2/1]: ", Pitches::Octave, Scale_Desktop::Pitch_Parameter_Alt_Syntax);
        const double a = Ask_Or<double>("Enter numerator step [1]: ", 1.0, Scale_Desktop::Real_Parameter);
        const double b = Ask_Or<double>("Enter denominator step [-1]: ", -1.0, Scale_Desktop::Real_Parameter);
        Replace_Current_Scale([&](Scale& work) { Make_Scale::Fractional_Division(work, size, octave, a, b); });
    });
}

void Do_Harmonic_Rms() {
    Checked([&] {
        const int32_t first_n = Ask_Or<int32_t>("Enter first N [1]: ", 1, Scale_Desktop::Natural_Parameter);
        const int32_t last_n = Scale_Desktop::Natural_Parameter(Ask("Enter last N: "));
        const int32_t first_m = Ask_Or<int32_t>("Enter first M [1]: ", 1, Scale_Desktop::Natural_Parameter);
        const int32_t last_m = Scale_Desktop::Natural_Parameter(Ask("Enter last M: "));
        const double r = Ask_Or<double>("Enter R [1.0]: ", 1.0, Scale_Desktop::Real_Parameter);
        Replace_Current_Scale(
            [&](Scale& work) { Make_Scale::Rms_Harmonics(work, first_n, last_n, first_m, last_m, r); });
    });
}

void Do_Harmonic_Room_Modes(std::string_view P1, std::string_view P2, std::string_view P3) {
    Checked([&] {
        const Pitch length = Value_Of(P1);
        const Pitch width = Value_Of(P2);
        const Pitch height = Value_Of(P3);
        const int32_t order =
            Ask_Or<int32_t>("Enter highest order of reflections [4]: ", 4, Scale_Desktop::Positive_Parameter);
        int32_t kinds = 0;
        if (Ask_Yes_No("Calculate axial modes Y/N? [Y] ", true)) kinds |= 1;
        if (Ask_Yes_No("Calculate tangential modes Y/N? [Y] ", true)) kinds |= 2;
        if (Ask_Yes_No("Calculate oblique modes Y/N? [Y] ", true)) kinds |= 4;
        if (kinds == 0) {
            Report_Warning("Enter at least one room mode");
            return;
        }
        Replace_Current_Scale(
            [&](Scale& work) { Make_Scale::Room_Modes(work, kinds, order, length, width, height); });
    });
}

}  // namespace Scale_Callbacks
