// SHOW LOCATIONS and its forms: the handlers build the interval set (pitches, a mode of the
// current scale or of its equal division, a scale memory or file), then run the location
// reports on the current scale.
#include <numeric>
#include <string>
#include <vector>

#include "analysis/map_manipulations.hpp"
#include "construct/make_scale.hpp"
#include "construct/scale_compare.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/analyse/scale_callbacks_locations.hpp"
#include "handlers/files/scale_callbacks_pitch_lists.hpp"
#include "handlers/analyse/scale_functions_locations.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/modes.hpp"
#include "model/scale_utilities.hpp"
#include "settings/scale_parameters.hpp"

namespace Scale_Callbacks {

namespace {

using Scale_Bounded::Scale;

// Builds a set of intervals from typed pitches, from a mode or from a stored scale, and passes it
// with the current scale to a location report. Typed lists are read before the output unit opens,
// whereas a mode is looked up inside it, because that lookup writes lines of its own. Most
// handlers run their report through In_Unit, which ends the unit on every way out; the scale form
// ends its unit itself, since loading has already opened it. The limit below is enforced as a list
// capacity for typed pitches and modes, and as a length test where a stored scale may be loaded.
constexpr int32_t Max_Intervals = 19;

// Subset and total come from the command, the rest from the desktop at the moment of the call;
// note names are asked for only while the current attribute is NOTATION.
Scale_Functions::Location_Options Options(bool subset, bool total) {
    Scale_Functions::Location_Options o;
    o.Subset = subset;
    o.Total = total;
    o.Names = Scale_Desktop::Current_Attribute == Scale_Attribute::Attribute::NOTATION;
    o.Offset = Scale_Desktop::Offset_Pitch;
    o.Name_Tolerance = Scale_Desktop::Tolerance;
    o.Notation = Pitch_Notations::Current_Notation;
    return o;
}

// Runs Body inside one output unit, which ends also when Body raises.
template <typename F>
void In_Unit(F body) {
    // Stands before the try block, so if opening the unit fails, End_Output is not called for it.
    Scale_Win_Interface::Begin_Output(true);
    try {
        body();
    } catch (...) {
        Scale_Win_Interface::End_Output();
        throw;
    }
    Scale_Win_Interface::End_Output();
}

// Steps counts from 1 and holds distances in degrees; Start is the degree from which the first
// step is taken. Matches of 0 means that the other fields carry nothing.
struct Mode_Found {
    Modes::Step_Array Steps;
    int32_t Start = 0;
    int32_t Matches = 0;
};

// The mode of Text, looked up with the division filter Division (0: none); Matches 0 when none.
Mode_Found Look_Up_Mode(std::string_view text, int32_t division) {
    // The length of the mode is known only after the lookup, so the steps go into a buffer of the
    // largest size and are copied below into an array of exactly found.Last entries.
    Modes::Step_Array out(1, Scale_Desktop::Max_Scale_Size());
    Modes::Found_Mode found{};
    try {
        found = Modes::Find_Mode(text, division, out);
    } catch (const Modes::ILLEGAL_PATTERN&) {
        throw Make_Scale::ILLEGAL_PATTERN(Raise_Point("scale_callbacks", 3601));
    } catch (const Modes::OVERFLOW&) {
        // Changes the type on purpose of the caller's handler: Do_Show_Locations catches
        // Scale_Bounded::OVERFLOW and reports too many intervals.
        throw Scale_Bounded::OVERFLOW(Raise_Point("scale_callbacks", 3603));
    }
    Mode_Found mode;
    // A match without a single step is treated like no match. Matches stays 0 in both cases, so
    // callers need to test that field alone.
    if (found.Matches == 0 || found.Last < out.First()) return mode;
    mode.Steps = Modes::Step_Array(1, found.Last);
    for (int32_t i = 1; i <= found.Last; ++i) mode.Steps(i) = out(i);
    mode.Start = found.Start;
    mode.Matches = found.Matches;
    return mode;
}

[[noreturn]] void Mode_Not_Found() { throw Make_Scale::MODE_NOT_FOUND(Raise_Point("scale_callbacks", 3605)); }

// Tells a text that may be a list of steps, such as "2 2 1", from a single word. A name with a
// blank or a digit in it also answers True, and an empty text False.
bool Holds_Digit_Or_Blank(std::string_view text) {
    for (char c : text)
        if ((c >= '0' && c <= '9') || c == ' ' || c == '\t') return true;
    return false;
}

// The intervals of a mode whose degree K lies at Degree (K) octaves: appended to Intervals,
// OVERFLOW beyond its capacity.
template <typename Size_Of>
void Mode_Intervals(const Mode_Found& mode, Scale& intervals, Size_Of size_of) {
    int32_t degree = mode.Start;
    for (int32_t k = 1; k <= mode.Steps.Last(); ++k) {
        // The step is added before the pitch is taken, so the start degree itself is not appended:
        // from start 0 the steps 2 2 1 give the degrees 2, 4 and 5.
        degree += mode.Steps(k);
        Scale_Bounded::Append(intervals, size_of(degree));
    }
}

// Fills Intervals for /MODE or /EQUALMODE (D the division of the current scale), writing the division line, the warnings and the
// mode-name line into the open unit.
void Fill_From_Mode(std::string_view p1, bool equalmode, int32_t d, Scale& intervals) {
    const Scale& current = Scale_Desktop::Current_Scale();
    Mode_Found mode;
    if (!equalmode) {
        mode = Look_Up_Mode(p1, 0);
        if (mode.Matches == 0) Mode_Not_Found();
        // Inside the lambda d is a degree and hides the division parameter of the same name, which
        // this form does not use.
        Mode_Intervals(mode, intervals, [&](int32_t d) { return Scale_Bounded::Pitch_Of(current, d); });
    } else {
        // Written before the lookup, so this line stays in the output even when the mode is then
        // not found.
        Put_Output_Line("Scale is subset of a" + Int_Utilities::Image(d) + "-tone division");
        int32_t e = d;
        if (Holds_Digit_Or_Blank(p1)) {
            // Modes of the scale's own division are preferred; only when there is none does the
            // second lookup run without the filter.
            mode = Look_Up_Mode(p1, d);
            if (mode.Matches == 0) mode = Look_Up_Mode(p1, 0);
            if (mode.Matches == 0) Mode_Not_Found();
            // Summed in 64 bits so that the range test sees the true total before it is narrowed
            // to 32 bits.
            int64_t sum = 0;
            for (int32_t k = 1; k <= mode.Steps.Last(); ++k) sum += mode.Steps(k);
            if (sum < 1 || sum > INT32_MAX) throw Scale_Desktop::PARAMETER_ERROR();
            const int32_t j = static_cast<int32_t>(sum);
            if (std::gcd(d, j) == 1 || d < j) {
                Put_Output_Line("Warning: Scale and mode are subsets of different divisions");
                Put_Output_Line("Assuming other division for the mode");
            } else {
                e = j;
            }
        } else {
            mode = Look_Up_Mode(p1, 0);
            if (mode.Matches == 0) Mode_Not_Found();
        }
        const double period = Scale_Bounded::Period_Octaves(current);
        Mode_Intervals(mode, intervals, [&](int32_t k) {
            // Degree k lies at k equal parts of the period: with a period of 1 octave and e of 12,
            // degree 7 is 7/12 octave. The product is formed in doubles, so it can neither
            // overflow nor be cut to an integer.
            return Pitches::From_Octaves(static_cast<double>(k) * period / static_cast<double>(e));
        });
    }
    // Matches is at least 1 here, since every failed lookup above has thrown.
    Warn_More_Mode_Matches(mode.Matches, true);
    Put_Output_Line(Modes::Find_Steps(mode.Steps));
}

void Report_Locations(const Scale& intervals, bool subset, bool total) {
    Scale_Functions::Show_Interval_Location(Put_Output_Line, Scale_Desktop::Current_Scale(), intervals,
                                            Options(subset, total));
}

}  // namespace

void Do_Show_Locations(std::string_view P1, bool Mode, bool Equalmode, bool Subset, bool Total) {
    // The capacity is the limit itself: one interval too many raises OVERFLOW, from the typed text
    // here or from the mode steps inside the unit.
    Scale intervals(Max_Intervals);
    if (!Mode) {
        try {
            Scale_Desktop::Scale_From_Text(intervals, Text_View(P1), false);
        } catch (const Scale_Bounded::OVERFLOW&) {
            Report_Error("Too many intervals given");
            return;
        }
        // Without an interval there is nothing to locate.
        if (Scale_Bounded::Length(intervals) == 0) {
            Report_Error("Missing parameter");
            return;
        }
    }
    // An empty current scale ends the command silently, but only after the typed text was checked,
    // so errors in that text are still shown.
    if (Scale_Desktop::Current_Length() == 0) return;
    int32_t division = 0;
    if (Equalmode) {
        // Searched before the unit opens, so a scale that fits no equal division gets only the
        // error. The plain mode form skips this and passes a division of 0, which it does not use.
        const Scale_Compare::Equal_Division found =
            Scale_Compare::Equal_Division_Of(Scale_Desktop::Current_Scale(), Scale_Parameters::Max_ET_Mode());
        if (!found.Found) {
            Report_Error("Scale is not a mode of an equal temperament");
            return;
        }
        division = found.N;
    }
    In_Unit([&] {
        if (Mode) {
            try {
                Fill_From_Mode(P1, Equalmode, division, intervals);
            } catch (const Scale_Bounded::OVERFLOW&) {
                Report_Error("Too many intervals given");
                // Leaves only the lambda, so In_Unit still ends the unit and no location report
                // follows.
                return;
            }
        }
        Report_Locations(intervals, Subset, Total);
    });
}

void Do_Show_Locations_Scale(std::string_view P1, bool Subset, bool Total) {
    Scale intervals(Scale_Desktop::Max_Scale_Size());
    // Opens the unit and writes a file's description line first.
    Load_Scale_Argument(P1, intervals, true);
    // In_Unit cannot serve here because it would open a second unit. The error, the report and an
    // exception each have to reach exactly one End_Output.
    try {
        if (Scale_Bounded::Length(intervals) > Max_Intervals)
            Report_Error("Too many intervals given");
        else
            Report_Locations(intervals, Subset, Total);
    } catch (...) {
        Scale_Win_Interface::End_Output();
        throw;
    }
    Scale_Win_Interface::End_Output();
}

void Do_Show_Locations_Difference(std::string_view P1) {
    // A list in double quotes reads as the same list without them.
    std::vector<int32_t> classes = Scale_Utilities::Integer_List_From_Text(String_Utilities::Strip_Quotes(Text_View(P1)));
    // Without any number in the text the report runs for class 1 alone.
    if (classes.empty()) classes.push_back(1);
    // Keeps the limit above zero: a setting of 0 becomes 0.000001, while larger settings pass
    // unchanged.
    const double max_difference = std::max(Scale_Desktop::Max_Diff, 1.0e-6);
    In_Unit([&] {
        Scale_Functions::Show_Location_Difference(Put_Output_Line, Scale_Desktop::Current_Scale(), classes, max_difference);
    });
}

void Do_Show_Locations_Mapping(std::string_view P1, bool Scale, bool Subset) {
    // The parameter Scale hides the type of that name within this function, so the type is written
    // with its namespace.
    Scale_Bounded::Scale intervals(Scale_Desktop::Max_Scale_Size());
    if (Scale) {
        Load_Scale_Argument(P1, intervals, false);
    } else {
        Scale_Desktop::Scale_From_Text(intervals, Text_View(P1), false);
        if (Scale_Bounded::Length(intervals) == 0) {
            Report_Error("Missing parameter");
            return;
        }
    }
    if (Scale_Bounded::Length(intervals) > Max_Intervals) {
        Report_Error("Too many intervals given");
        return;
    }
    const Scale_Bounded::Scale& current = Scale_Desktop::Current_Scale();
    // Ends silently before the tolerance is derived from the scale, so Location_Tolerance is
    // called only for a scale with notes.
    if (Scale_Bounded::Length(current) == 0) return;
    const double tolerance = Scale_Functions::Location_Tolerance(current, Scale_Desktop::Tolerance);
    In_Unit([&] {
        Map_Manipulations::Show_Key_Locations(Put_Output_Line, current, intervals, Subset, tolerance,
                                              Scale_Desktop::Current_Map(), Scale_Functions::Line_Length());
    });
}

void Show_Location_Range(std::string_view P1) {
    Scale range(Scale_Desktop::Max_Scale_Size());
    Scale_Desktop::Scale_From_Text(range, Text_View(P1), false);
    // Two pitches are needed because both ends of the range are read below; further pitches in the
    // text are ignored.
    if (Scale_Bounded::Length(range) < 2) throw Scale_Functions::ARGUMENT_ERROR("Invalid argument for operation");
    In_Unit([&] {
        Scale_Functions::Show_Location_Range(Put_Output_Line, Scale_Desktop::Current_Scale(),
                                             Scale_Bounded::Pitch_Of(range, 1), Scale_Bounded::Pitch_Of(range, 2),
                                             Options(false, false));
    });
}

void Register_Location_Handlers() {
    using Command_Registry::Register_Routine;
    // One key covers the typed list and both mode forms; the flags of the handler tell them apart.
    Register_Routine("Scale_Callbacks.Do_Show_Locations", &Do_Show_Locations);
    Register_Routine("Scale_Callbacks.Do_Show_Locations_Scale", &Do_Show_Locations_Scale);
    Register_Routine("Scale_Callbacks.Do_Show_Locations_Difference", &Do_Show_Locations_Difference);
    Register_Routine("Scale_Callbacks.Do_Show_Locations_Mapping", &Do_Show_Locations_Mapping);
    // The dispatch table knows the range listing by its report routine.
    Register_Routine("Scale_Functions.Show_Location_Range", &Show_Location_Range);
}

}  // namespace Scale_Callbacks
