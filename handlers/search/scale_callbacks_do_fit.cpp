// FIT/MODE, FIT/ALL_MODE, FIT/HARMONIC and FIT/HARMONIC/MINIMAX: the equal divisions and the
// harmonic series that approximate a scale.
#include <algorithm>
#include <cstdlib>
#include <new>

#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "handlers/search/scale_callbacks_searches.hpp"
#include "handlers/search/scale_functions_searches.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/scale_parameters.hpp"

namespace Scale_Callbacks {

namespace {

// A sum of squares at most this large is an exact mode.
constexpr double Exact_Fit = 4.440892098500626e-15;

int32_t Degree_Or_Zero(std::string_view text) { return text.empty() ? 0 : Scale_Desktop::Degree_Number(text); }

// Runs Step; a range failure or exhausted memory inside it becomes a computation error.
template <class Step>
void Computed(Step step) {
    try {
        step();
    } catch (const CONSTRAINT_ERROR&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_callbacks", 5212));
    } catch (const std::bad_alloc&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_callbacks", 5213));
    }
}

}  // namespace

// With All, P1 and P2 bound the divisions and slot stays 0. Otherwise P2 selects the scale and the
// sign of P1 the search: 12 shows that division alone, -50 tries divisions up to 50, and 0 or an
// empty text goes up to highest. An empty scale produces no output.
void Do_Fit_Mode(std::string_view P1, std::string_view P2, bool All) {
    int32_t lower = 1, upper = 0, slot = 0;
    Checked([&] {
        if (All) {
            lower = Degree_Or_Zero(P1);
            upper = Degree_Or_Zero(P2);
            if (lower < 0) Illegal_Parameter(5180);
        } else {
            upper = Degree_Or_Zero(P1);
            slot = Scale_Desktop::Checked_Scale_Number(P2);
        }
    });
    const Scale_Bounded::Scale& s = Scale_Desktop::Slot(slot);
    const int32_t n = Scale_Bounded::Length(s);
    if (n == 0) return;
    // Keeps 90 * n below from overflowing 32 bits.
    if (n > INT32_MAX / 90) Illegal_Parameter(5190);
    const int32_t highest = std::max(Scale_Parameters::Max_ET_Mode(), 90 * n);

    // One fit object serves the whole search: each call receives it again, and the loops read
    // Go_On and Last_Squares from it to decide whether to continue.
    Scale_Functions::Mode_Fit fit = Scale_Functions::Make_Mode_Fit(s, lower, upper, All);
    Scale_Win_Interface::Begin_Output(true);
    Computed([&] {
        if (All) {
            const int32_t last = upper == 0 ? INT32_MAX : std::abs(upper);
            // Starts no lower than n, the number of degrees in the scale, even if a smaller bound
            // was given.
            for (int32_t m = std::max(n, lower); fit.Go_On && m <= last; ++m) {
                Control_C::Check_Break_Sometimes();
                Scale_Functions::Show_Mode_Approximations(Put_Output_Line, fit, m);
                // With no upper bound last is INT32_MAX, so m <= last could never fail and ++m
                // would overflow. The loop has to leave here instead.
                if (m == INT32_MAX) break;
            }
        } else if (upper > 0) {
            Scale_Functions::Show_Mode_Approximations(Put_Output_Line, fit, upper);
        } else {
            const int32_t last = upper == 0 ? highest : -upper;
            for (int32_t m = n; m <= last; ++m) {
                Control_C::Check_Break_Sometimes();
                Scale_Functions::Show_Mode_Approximations(Put_Output_Line, fit, m);
                // An exact fit ends this search, since its multiples would be exact as well: a
                // mode of 12 is also one of 24 and 36. The All loop has no such stop.
                if (!fit.Go_On || fit.Last_Squares <= Exact_Fit) break;
            }
        }
    });
    Scale_Win_Interface::End_Output();
}

// A positive P1 shows the series from that harmonic alone. Zero or an empty text searches upward
// from 1, and a negative value such as -8 searches upward from 8.
void Sc_Fit_Harmonic(std::string_view P1, std::string_view P2, bool Minimax) {
    int32_t start = 0, slot = 0;
    Checked([&] {
        start = Degree_Or_Zero(P1);
        slot = Scale_Desktop::Checked_Scale_Number(P2);
    });
    const Scale_Bounded::Scale& s = Scale_Desktop::Slot(slot);
    if (Scale_Bounded::Length(s) == 0) return;
    Scale_Win_Interface::Begin_Output(true);
    Computed([&] {
        // Built inside Computed, so a range failure or exhausted memory while preparing the fit is
        // also reported as a computation error.
        Scale_Functions::Harmonic_Fit fit = Scale_Functions::Make_Harmonic_Fit(s, start, Minimax);
        if (start > 0) {
            Scale_Functions::Show_Harm_Approximations(Put_Output_Line, fit, start);
        } else {
            const int32_t last = Scale_Functions::Last_Harmonic(fit);
            // The search ends at the bound computed from the fit, or earlier once Go_On is
            // cleared.
            for (int32_t h = start == 0 ? 1 : -start; fit.Go_On && h <= last; ++h) {
                Scale_Functions::Show_Harm_Approximations(Put_Output_Line, fit, h);
                Control_C::Check_Break_Sometimes();
            }
        }
    });
    Scale_Win_Interface::End_Output();
}

}  // namespace Scale_Callbacks
