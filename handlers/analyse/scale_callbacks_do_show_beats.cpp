// SHOW SHIFTS, SHOW NEAREST, SHOW BEATS and SHOW/TEST BEATS: the handlers read the pitch lists,
// check them and run their reports on the current scale inside one output unit.
#include <string>

#include "analysis/map_manipulations.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/analyse/scale_callbacks_beats.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "handlers/analyse/scale_functions_beats.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_math.hpp"

namespace Scale_Callbacks {

namespace {

// Each handler turns its text parameters into a list of intervals, checks that list and only then
// opens an output unit, so a refusal made by these checks writes no report line. The shift
// handlers and Do_Show_Beats copy the desktop settings into a listing record; the other two pass
// settings as plain arguments. The report routines get the current scale and write through
// Put_Output_Line. The limit below is the capacity of the shift lists, while the beat handlers
// load into a larger list and compare its length with the limit afterwards.
constexpr int32_t Max_Intervals = 19;

// Looks at pitches 1 to the length; an empty scale counts as all rational because the loop never
// runs.
bool All_Rational(const Scale_Bounded::Scale& s) {
    for (int32_t k = 1; k <= Scale_Bounded::Length(s); ++k)
        if (!Scale_Bounded::Pitch_Of(s, k).Is_Rational()) return false;
    return true;
}

// A list of pitches typed without any pitch: the listing would have no column to show.
bool Reported_Missing(const Scale_Bounded::Scale& list) {
    if (Scale_Bounded::Length(list) > 0) return false;
    Report_Error("Missing parameter");
    return true;
}

// Fills Intervals from the text P1 or, with From_Scale, from the scale that P1 names; False after
// reporting a text without intervals, a set that is too large or not all ratios.
bool Read_Intervals(std::string_view P1, bool from_scale, Scale_Bounded::Scale& intervals) {
    if (from_scale) {
        // Only typed text is refused for yielding no pitch. A loaded scale without pitches passes
        // both tests below as well.
        Load_Scale_Argument(P1, intervals, false);
    } else {
        Scale_Desktop::Scale_From_Text(intervals, Text_View(P1), false);
        if (Reported_Missing(intervals)) return false;
    }
    // The callers' lists have room for Max_Scale_Size pitches, so loading does not enforce the
    // limit and the length is compared here: 19 intervals pass, 20 are reported.
    if (Scale_Bounded::Length(intervals) > Max_Intervals) {
        Report_Error("Too many intervals given");
        return false;
    }
    if (!All_Rational(intervals)) {
        Report_Error(from_scale ? "Scale has not all rational pitches" : "Intervals are not all rational");
        return false;
    }
    return true;
}

// Takes the settings as they stand at the call. The caller then fills what belongs to its own
// command: Nearest and Present, or Beat.
Scale_Functions::Shift_Listing Shift_Settings(bool reduced) {
    Scale_Functions::Shift_Listing listing;
    listing.Reduced = reduced;
    listing.Index = Show_Index;
    listing.Names = Scale_Desktop::Current_Attribute == Scale_Attribute::Attribute::NOTATION;
    listing.Max_Diff = Scale_Desktop::Max_Diff;
    listing.Offset = Scale_Desktop::Offset_Pitch;
    listing.Tolerance = Scale_Desktop::Tolerance;
    listing.Notation = Pitch_Notations::Current_Notation;
    return listing;
}

}  // namespace

// Real pitches are accepted here, since All_Rational is not asked; the only refusal made in this
// body is that of an empty list.
void Do_Show_Shifts(std::string_view P1, bool Reduced, bool Nearest, bool Present) {
    Scale_Bounded::Scale shifts(Max_Intervals);
    Scale_Desktop::Scale_From_Text(shifts, Text_View(P1), false);
    if (Reported_Missing(shifts)) return;
    Scale_Functions::Shift_Listing listing = Shift_Settings(Reduced);
    listing.Nearest = Nearest;
    listing.Present = Present;
    Scale_Win_Interface::Begin_Output(true);
    Scale_Functions::Show_Interval_Shifts(Put_Output_Line, Scale_Desktop::Current_Scale(), shifts, listing);
    Scale_Win_Interface::End_Output();
}

void Do_Show_Shifts_Beats(std::string_view P1, std::string_view P2, bool Reduced) {
    // The /REDUCED form reads its parameters as one text: the rate, then the intervals.
    std::string_view list = P2;
    // With P2 empty, P1 is cut at the first blank after its first word: "2 3/2 5/4" gives the rate
    // "2" and the list "3/2 5/4". A text of one word leaves the list empty and ends in the missing
    // parameter report below.
    if (P2.empty()) {
        const size_t start = P1.find_first_not_of(" \t");
        const size_t blank = start == std::string_view::npos ? std::string_view::npos : P1.find_first_of(" \t", start);
        if (blank != std::string_view::npos) {
            list = P1.substr(blank + 1);
            P1 = P1.substr(0, blank);
        }
    }
    const double rate = Scale_Desktop::Whole_Real_Parameter(Text_View(P1));
    Scale_Bounded::Scale shifts(Max_Intervals);
    Scale_Desktop::Scale_From_Text(shifts, Text_View(list), false);
    if (Reported_Missing(shifts)) return;
    // The beating pitch of an interval is aimed at through its numerator and denominator.
    if (rate != 0.0 && !All_Rational(shifts)) throw Math_Exceptions::ARGUMENT_ERROR();
    Scale_Functions::Shift_Listing listing = Shift_Settings(Reduced);
    // The report works with the beat as a fraction of the base frequency: a rate of 2 at a base of
    // 250 Hertz becomes 0.008. A rate of 0 gives 0, needs no ratios and prints no frequency line.
    listing.Beat = rate / Scale_Desktop::Base_Frequency;
    Scale_Win_Interface::Begin_Output(true);
    if (rate != 0.0 && !Put_Output_Line("Base frequency:" + Scale_Math::Float_Image(Scale_Desktop::Base_Frequency, 6) + " Hertz")) {
        // When the first line is refused the listing is dropped, but the unit that was opened must
        // still be ended.
        Scale_Win_Interface::End_Output();
        return;
    }
    Scale_Functions::Show_Interval_Shifts(Put_Output_Line, Scale_Desktop::Current_Scale(), shifts, listing);
    Scale_Win_Interface::End_Output();
}

void Do_Show_Beats(std::string_view P1, bool Relative, bool Scale, bool Metronome, bool Pbp) {
    Scale_Bounded::Scale intervals(Scale_Desktop::Max_Scale_Size());
    if (!Read_Intervals(P1, Scale, intervals)) return;
    // Tested after the intervals, so a faulty interval text is reported first even when the
    // current scale is empty, and before Begin_Output, so the exception leaves no unit open.
    if (Scale_Desktop::Current_Length() == 0) throw Scale_Empty_Error();
    Scale_Functions::Beat_Listing listing;
    listing.Index = Show_Index;
    // Show_Beats starts its rows at the lower of this value and 0, and leaves out the totals when
    // it is negative.
    listing.First = Scale_Desktop::Show_First;
    listing.Relative = Relative;
    listing.Metronome = Metronome;
    listing.Pbp = Pbp;
    listing.Base_Frequency = Scale_Desktop::Base_Frequency;
    Scale_Win_Interface::Begin_Output(true);
    Scale_Functions::Show_Beats(Put_Output_Line, Scale_Desktop::Current_Scale(), intervals, listing);
    Scale_Win_Interface::End_Output();
}

// Makes the same checks in the same order as Do_Show_Beats, but the report also needs the current
// keyboard mapping and the line length, which are passed directly.
void Do_Show_Beats_Mapping(std::string_view P1, bool Scale) {
    Scale_Bounded::Scale intervals(Scale_Desktop::Max_Scale_Size());
    if (!Read_Intervals(P1, Scale, intervals)) return;
    if (Scale_Desktop::Current_Length() == 0) throw Scale_Empty_Error();
    Scale_Win_Interface::Begin_Output(true);
    Map_Manipulations::Show_Key_Beats(Put_Output_Line, Scale_Desktop::Current_Scale(), intervals,
                                      Scale_Desktop::Current_Map(), Show_Index, Scale_Functions::Line_Length());
    Scale_Win_Interface::End_Output();
}

// Makes no length test on the current scale; Collect_Test_Beats returns an empty table for a scale
// without notes.
void Do_Show_Beats_Test(std::string_view P1, bool Scale) {
    Scale_Bounded::Scale intervals(Scale_Desktop::Max_Scale_Size());
    if (!Read_Intervals(P1, Scale, intervals)) return;
    Scale_Win_Interface::Begin_Output(true);
    Scale_Functions::Show_Beats_Test(Put_Output_Line, Scale_Desktop::Current_Scale(), intervals,
                                     Scale_Desktop::Base_Frequency, Pitch_Notations::Current_Notation,
                                     Scale_Desktop::Offset_Pitch);
    Scale_Win_Interface::End_Output();
}

void Register_Beat_Show_Handlers() {
    using Command_Registry::Register_Routine;
    // The dispatch table knows the shift listing by its nearest-pitch form.
    Register_Routine("Scale_Callbacks.Do_Show_Nearest", &Do_Show_Shifts);
    Register_Routine("Scale_Callbacks.Do_Show_Shifts_Beats", &Do_Show_Shifts_Beats);
    Register_Routine("Scale_Callbacks.Do_Show_Beats", &Do_Show_Beats);
    Register_Routine("Scale_Callbacks.Do_Show_Beats_Mapping", &Do_Show_Beats_Mapping);
    // The key names the report routine, while the address is that of the handler, which reads and
    // checks the intervals before it calls that routine.
    Register_Routine("Scale_Functions.Show_Beats_Test", &Do_Show_Beats_Test);
}

}  // namespace Scale_Callbacks
