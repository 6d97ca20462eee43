// MULTIPLY, STRETCH, NORMALIZE and PAUSE: the sizes of a scale multiplied or stretched by a
// factor, to a new period, towards another scale or to a beat ratio; the period set; a wait.
#include <chrono>
#include <cmath>
#include <thread>

#include "construct/scale_manipulations.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "foundation/errors.hpp"
#include "foundation/long_float_utilities.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/modify/scale_callbacks_stretching.hpp"
#include "handlers/common/scale_callbacks_transform_support.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Callbacks {

namespace {

namespace SM = Scale_Manipulations;
using namespace Transform_Support;
using Scale_Bounded::Scale;

// A pitch parameter, or Default when it is empty.
Pitches::Pitch Pitch_Or(std::string_view text, const Pitches::Pitch& default_value) {
    return text.empty() ? default_value : Scale_Desktop::Pitch_Parameter(Text_View(text));
}

// A real parameter, or Default when it is empty.
double Real_Or(std::string_view text, double default_value) {
    return text.empty() ? default_value : Scale_Desktop::Real_Parameter(Text_View(text));
}

// Fits the current scale to the other scale of Argument; an empty other scale is refused with
// its own message.
template <class Fit>
void Fit_To_Other(std::string_view argument, std::string_view tolerance, Fit fit) {
    Scale other(Scale_Desktop::Max_Scale_Size());
    Load_Scale_Argument(argument, other, false);
    const Pitches::Pitch d = Pitch_Or(tolerance, Pitches::Unison);
    if (other.Count() == 0) {
        Report_Error("Other scale is empty");
        Globals::Scale_Changed = false;
        return;
    }
    fit(Scale_Desktop::Current_Scale(), other, d);
}

// Runs a beat-ratio fit of the current scale: an empty scale and a fit without a root are
// refused with their own messages.
template <class Fit>
void Beat_Ratio_Fit(Fit fit) {
    if (Scale_Desktop::Current_Scale().Count() == 0) {
        Report_Error("Not enough pitches in the scale");
        Globals::Scale_Changed = false;
        return;
    }
    try {
        fit(Scale_Desktop::Current_Scale());
    } catch (const SM::NO_SOLUTION&) {
        Report_Error("No solution");
        Globals::Scale_Changed = false;
    }
}

// A new interval of equivalence must lie above 1/1: reducing into 1/1 or below, or stretching to
// it, gives no scale.
Pitches::Pitch Period_Above_Unison(const Pitches::Pitch& period) {
    if (!(Pitches::Log2_Of(period) > 0.0)) throw Scale_Utilities::ARGUMENT_ERROR("a period not above 1/1");
    return period;
}

// The pager question of PAUSE, asked whether or not paging is on; q or Q cancels.
void Ask_To_Continue() {
    const std::string answer = Scale_Win_Interface::Get_Answer("Press Enter to continue ... (q = quit) ", 64);
    if (!answer.empty() && (answer[0] == 'q' || answer[0] == 'Q'))
        throw Scale_Win_Interface::Cancelled("PAUSE ended by the user");
}

// The nanoseconds of a number of seconds, false when Text is no number or they do not fit 64
// bits.
bool Nanoseconds_Of(std::string_view text, long double& nanoseconds) {
    double seconds;
    try {
        seconds = Scale_Desktop::Whole_Real_Parameter(Text_View(text));
    } catch (const Orvel_Error&) {
        return false;
    }
    nanoseconds = std::round(static_cast<long double>(seconds) * 1.0e9L);
    return std::isfinite(static_cast<double>(seconds)) && nanoseconds >= -9.223372036854775807e18L &&
           nanoseconds <= 9.223372036854775807e18L;
}

// Waits until Nanoseconds have passed, letting events run and watching the stop key all the while
// (Control_C when it is pressed).
void Wait(long double nanoseconds) {
    using Clock = std::chrono::steady_clock;
    if (nanoseconds <= 0.0L) return;
    const auto total = std::chrono::nanoseconds(static_cast<int64_t>(nanoseconds));
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(total);
    while (true) {
        Control_C::Check_Break();
        const Clock::time_point now = Clock::now();
        if (now >= end) return;
        std::this_thread::sleep_for(std::min<Clock::duration>(end - now, std::chrono::milliseconds(20)));
    }
}

}  // namespace

// MULTIPLY multiplies the size of every degree, the period included, by the factor's ratio: each
// degree is raised to that power (a 700-cent degree by 2/1 becomes 1400 cents, 3/2 the exact 9/4),
// as MULTIPLY/ABSOLUTE, /MATCH, /MINIMAX and /RELBEATS do with the factors they choose.
void Do_Multiply(std::string_view P1) {
    const Pitches::Pitch factor = Scale_Desktop::Pitch_Parameter_Alt_Syntax(Text_View(P1));
    SM::Multiply_All(Scale_Desktop::Current_Scale(), factor);
}

void Do_Multiply_Absolute(std::string_view P1) {
    const Pitches::Pitch period = Scale_Desktop::Pitch_Parameter(Text_View(P1));
    // Every size times 0 octaves would make each degree a unison.
    if (Pitches::Is_Unison(period)) throw Scale_Utilities::ARGUMENT_ERROR("a period of 1/1");
    SM::Multiply_To_Period(Scale_Desktop::Current_Scale(), period);
}

void Do_Multiply_Match(std::string_view P1, std::string_view P2, bool Minimax) {
    Fit_To_Other(P1, P2, [&](Scale& s, const Scale& other, const Pitches::Pitch& d) {
        if (Minimax)
            SM::Fit_Minimax(s, other, d, false);
        else
            SM::Multiply_Match(s, other, d);
    });
}

void Do_Multiply_Relbeats(std::string_view P1, std::string_view P2, std::string_view P3) {
    if (Scale_Desktop::Current_Scale().Count() == 0) {
        Beat_Ratio_Fit([](Scale&) {});
        return;
    }
    const double r = Real_Or(P3, -1.0);
    const Pitches::Pitch second = Scale_Desktop::Pitch_Parameter(Text_View(P2));
    const Pitches::Pitch first = Scale_Desktop::Pitch_Parameter(Text_View(P1));
    Beat_Ratio_Fit([&](Scale& s) { SM::Multiply_Relbeats(s, first, second, r); });
}

void Do_Stretch(std::string_view P1) {
    SM::Stretch_Scale(Scale_Desktop::Current_Scale(), Scale_Desktop::Pitch_Parameter(Text_View(P1)));
}

void Do_Stretch_Absolute(std::string_view P1) {
    const Pitches::Pitch period = Period_Above_Unison(Scale_Desktop::Pitch_Parameter(Text_View(P1)));
    SM::Stretch_To_Period(Scale_Desktop::Current_Scale(), period);
}

void Do_Stretch_Match(std::string_view P1, std::string_view P2, bool Minimax) {
    Fit_To_Other(P1, P2, [&](Scale& s, const Scale& other, const Pitches::Pitch& d) {
        if (Minimax)
            SM::Fit_Minimax(s, other, d, true);
        else
            SM::Stretch_Match(s, other, d);
    });
}

void Do_Stretch_Relbeats(std::string_view P1, std::string_view P2, std::string_view P3) {
    if (Scale_Desktop::Current_Scale().Count() == 0) {
        Beat_Ratio_Fit([](Scale&) {});
        return;
    }
    const Pitches::Pitch first = Scale_Desktop::Pitch_Parameter(Text_View(P1));
    const Pitches::Pitch second = Scale_Desktop::Pitch_Parameter(Text_View(P2));
    const double r = Real_Or(P3, -1.0);
    Beat_Ratio_Fit([&](Scale& s) { SM::Stretch_Relbeats(s, second, first, r); });
}

void Do_Normalize(std::string_view P1, std::string_view P2) {
    const Pitches::Pitch period = Period_Above_Unison(Pitch_Or(P1, Pitches::Octave));
    Scale_Utilities::Set_Period(Slot_Of(P2), period);
}

void Do_Normalize_Egalize(std::string_view P1) {
    Scale& s = Slot_Of(P1);
    if (s.Count() < 2) return;
    const int32_t degree = SM::Best_Period_For_Egalize(s);
    if (degree > 0) Scale_Utilities::Set_Period(s, Scale_Bounded::Pitch_Of(s, degree));
}

void Do_Pause(std::string_view P1) {
    long double nanoseconds = 0.0L;
    if (P1.empty() || !Nanoseconds_Of(P1, nanoseconds))
        Ask_To_Continue();
    else
        Wait(nanoseconds);
}

}  // namespace Scale_Callbacks
