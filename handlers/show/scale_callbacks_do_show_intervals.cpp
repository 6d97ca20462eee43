// The interval listings: the scale by intervals, the interval-class tables, the attribute lines
// and the interval matrix.
#include "analysis/scale_intervals.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/file_name_utilities.hpp"
#include "handlers/general/scale_callbacks_attributes.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/show/scale_callbacks_interval_listings.hpp"
#include "handlers/general/scale_callbacks_iterate.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "handlers/common/scale_functions.hpp"
#include "handlers/show/scale_functions_interval_lists.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Scale_Callbacks {

namespace {

using Scale_Attribute::Attribute;

// Gathers the desktop's settings afresh at each call. The reports below call it inside their
// lambdas, after the scale is loaded, so they get the values in force at that moment.
Scale_Functions::Interval_Settings Current_Settings() {
    Scale_Functions::Interval_Settings settings;
    settings.A = Scale_Desktop::Current_Attribute;
    settings.Context = Current_Attribute_Context();
    settings.Unit = Show_Unit;
    settings.Notation = Pitch_Notations::Current_Notation;
    settings.Offset = Scale_Desktop::Offset_Pitch;
    settings.Tolerance = Scale_Desktop::Tolerance;
    return settings;
}

// Runs Report on the loaded work scale and closes the output unit; an attribute that the report
// cannot give ends the command with its message, the lines already written staying.
template <typename Report>
void Run_Report(Report report) {
    try {
        report();
    } catch (const Scale_Functions::ARGUMENT_ERROR&) {
        // The exception ends here, so control goes on to close the output just as after a complete
        // report. Exceptions of other types are not caught.
        Report_Error("Invalid attribute for operation");
    }
    Scale_Win_Interface::End_Output();
}

// A count parameter: 0 when empty; POSITION_ERROR when negative.
int32_t Count_Parameter(std::string_view text) {
    // Only truly empty text gives the default 0; text made of blanks still goes to Degree_Number.
    if (text.empty()) return 0;
    const int32_t k = Scale_Desktop::Degree_Number(Text_View(text));
    // Zero is accepted, so "0" and an empty parameter give the same count, while a parsed -1
    // throws.
    if (k < 0) throw Scale_Bounded::POSITION_ERROR("a negative count");
    return k;
}

}  // namespace

// When several flags are set, the command text takes the first of Cents, Attr and Et_Diff, whereas
// the listing receives all three.
void Do_Show_Interval(std::string_view P1, bool Cents, bool Attr, bool Et_Diff) {
    // A true result means the command has been dealt with file by file, so nothing is loaded or
    // shown here. The text passed is the command form that matches the flags.
    if (Iterated_Over_Files(P1, Cents     ? "show/cents/interval scale"
                     : Attr    ? "show/attribute/interval scale"
                     : Et_Diff ? "show/et_diff/interval scale"
                               : "show/interval scale"))
        return;
    Scale_Bounded::Scale work(Scale_Desktop::Max_Scale_Size());
    Load_Scale_Argument(P1, work, true);
    // The lambda below captures the listing and the work scale by reference. That holds because
    // Run_Report calls it before returning, while both locals still exist.
    const Scale_Functions::Scale_Listing listing = Current_Scale_Listing(Cents, Attr, Et_Diff);
    Run_Report([&] { Scale_Functions::Show_Interval(Put_Output_Line, work, listing); });
}

// Total selects a separate report that uses only Chord and the show unit; Attr, Difference and
// Span count only when Total is false.
void Do_Show_Interval_Distribution_Total(std::string_view P1, bool Total, bool Attr, bool Difference, bool Span,
                                         bool Chord) {
    // The first match wins, so the combined forms must come before the single ones. With Total and
    // Chord both set the text is "show/total/chord intervals"; testing Total alone first would
    // lose the chord part.
    if (Iterated_Over_Files(P1, Total && Chord ? "show/total/chord intervals"
                     : Total        ? "show/total intervals"
                     : Difference && Attr ? "show/difference/attribute intervals"
                     : Difference   ? "show/difference intervals"
                     : Attr         ? "show/attribute intervals"
                     : Span         ? "show/span intervals"
                     : Chord        ? "show/chord intervals"
                                    : "show intervals"))
        return;
    Scale_Bounded::Scale work(Scale_Desktop::Max_Scale_Size());
    Load_Scale_Argument(P1, work, true);
    Run_Report([&] {
        if (Total)
            Scale_Functions::Show_Interval_Total(Put_Output_Line, work, Chord, Show_Unit);
        else
            Scale_Functions::Show_Interval_Distribution(Put_Output_Line, work, Attr, Difference, Span, Chord,
                                                        Current_Settings());
    });
}

// Computes the interval differences of the scale into a second work scale, prints them on a line,
// and keeps them in a scale memory if one of the first two is empty.
void Do_Show_Interval_Difference_Total(std::string_view P1, std::string_view P2) {
    // The count is read before any file is opened or iterated over, so a negative one stops the
    // command at once.
    const int32_t limit = Count_Parameter(P2);
    if (Iterated_Over_Files(P1, "show/difference/total intervals")) return;
    Scale_Bounded::Scale work(Scale_Desktop::Max_Scale_Size());
    Load_Scale_Argument(P1, work, true);
    Scale_Bounded::Scale result(Scale_Desktop::Max_Scale_Size());
    Scale_Intervals::Interval_Differences(work, result, limit);
    // An empty result prints no line and leaves the memories untouched, but the output is still
    // closed below.
    if (Scale_Bounded::Length(result) > 0) {
        Scale_Functions::Show_Scale_Line(Put_Output_Line, result, false, 1, Scale_Win_Interface::Line_Width(), 0,
                                         false, false, Pitch_Notations::Current_Notation, Pitches::Unison, 0.3333, 4);
        // The differences are kept in the first empty one of scale memories 1 and 2.
        int32_t memory = 0;
        // Memory 2 is looked at only when memory 1 is occupied, and the count is tested first so
        // that Length_Of(2) is asked only if there are at least two memories. With both occupied,
        // memory stays 0 and the differences are only printed.
        if (Scale_Desktop::Length_Of(1) == 0)
            memory = 1;
        else if (Scale_Desktop::Scale_Count() >= 2 && Scale_Desktop::Length_Of(2) == 0)
            memory = 2;
        if (memory != 0) {
            // Copying before the end of this block is what makes the result last, since the work
            // scale is local. The description is cleared too, so that no earlier text stays
            // attached to the new contents.
            Scale_Bounded::Copy(result, Scale_Desktop::Slot(memory));
            Scale_Desktop::Clear_Description(memory);
        }
    }
    Scale_Win_Interface::End_Output();
}

// Scale picks the command form and is also handed to the report, so the iterated runs and the
// direct one show the same kind of line.
void Do_Show_Interval_Attr_Line(std::string_view P1, bool Scale) {
    if (Iterated_Over_Files(P1, Scale ? "show/attribute/line scale" : "show/attribute/line intervals")) return;
    Scale_Bounded::Scale work(Scale_Desktop::Max_Scale_Size());
    Load_Scale_Argument(P1, work, true);
    Run_Report([&] {
        Scale_Functions::Show_Int_Att_Line(Put_Output_Line, work, Scale_Win_Interface::Line_Width(), Scale,
                                           Current_Settings());
    });
}

// The meaning of the parameters depends on Et_Diff. With it, P1 is a count and P2 names the scale;
// without it, P1 names the scale and P2 is not used.
void Do_Show_Interval_Line(std::string_view P1, std::string_view P2, bool Cents, bool Rank, bool Et_Diff,
                           bool Transpose, bool Frequency) {
    // The count stays 0 in the other forms, where P1 is a scale argument and must not be parsed as
    // a number.
    const int32_t k = Et_Diff ? Count_Parameter(P1) : 0;
    const std::string_view argument = Et_Diff ? P2 : P1;
    // For Et_Diff the count is added as typed, so each run repeats it: a P1 of "3" gives
    // "show/et_diff intervals 3". Frequency is tested before Transpose because its form already
    // includes the word transpose.
    if (Iterated_Over_Files(argument, Et_Diff      ? "show/et_diff intervals " + std::string(P1)
                           : Rank       ? "show/ranking intervals"
                           : Frequency  ? "show/transpose/frequency intervals"
                           : Transpose  ? "show/transpose intervals"
                           : Cents      ? "show/cents/line intervals"
                                        : "show/line intervals"))
        return;
    Scale_Bounded::Scale work(Scale_Desktop::Max_Scale_Size());
    Load_Scale_Argument(argument, work, true);
    // All flags are passed on, not just the one that chose the command text.
    Scale_Functions::Show_Int_Line(Put_Output_Line, work, Cents, Rank, Scale_Desktop::Base_Frequency, Et_Diff,
                                   Transpose, Frequency, k, Scale_Win_Interface::Line_Width());
    Scale_Win_Interface::End_Output();
}

void Register_Interval_Listing_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Show_Interval", &Do_Show_Interval);
    // This key has the prefix Scale_Functions although the routine belongs to Scale_Callbacks.
    // Keys are plain strings, so the compiler will not notice a changed one.
    Register_Routine("Scale_Functions.Show_Interval_Distribution_Total", &Do_Show_Interval_Distribution_Total);
    Register_Routine("Scale_Callbacks.Do_Show_Interval_Difference_Total", &Do_Show_Interval_Difference_Total);
    Register_Routine("Scale_Callbacks.Do_Show_Interval_Attr_Line", &Do_Show_Interval_Attr_Line);
    Register_Routine("Scale_Callbacks.Do_Show_Interval_Line", &Do_Show_Interval_Line);
}

}  // namespace Scale_Callbacks
