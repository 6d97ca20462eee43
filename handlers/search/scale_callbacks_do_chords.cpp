// CHORDS, CHORDS/CONSTRAINED and CHORDS/ODD_LIMIT: the chords of harmonics in the current scale.
#include <algorithm>
#include <cmath>

#include "analysis/harmonicity.hpp"
#include "desktop/scale_bounded_presentations_chords.hpp"
#include "desktop/scale_desktop.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "handlers/search/scale_callbacks_searches.hpp"
#include "handlers/search/scale_functions_searches.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Scale_Callbacks {

namespace {

// The most odd limit CHORDS/ODD_LIMIT takes: its candidate table grows with the square.
constexpr int32_t Max_Odd_Limit = 3000;

// The SET MAXDIFF value as the matching tolerance: at least 1e-6 octave (a NaN too).
double Matching_Tolerance() {
    // The comparison is false for a NaN, which therefore takes the lower bound; std::max with d
    // first would return the NaN.
    const double d = Scale_Desktop::Max_Diff;
    return d >= 1.0e-6 ? d : 1.0e-6;
}

bool Note_Names_On() { return Scale_Desktop::Current_Attribute == Scale_Attribute::Attribute::NOTATION; }

}  // namespace

// The order of the two harmonics selects the kind of chord: 4 and 6 search 4 to 6 with Utonal
// false, 6 and 4 search the same range with Utonal true. Equal numbers count as not utonal. The
// third parameter is the chord size, 3 when it is empty and every size when it is 0.
void Do_Chords(std::string_view P1, std::string_view P2, std::string_view P3, bool Constrained) {
    int32_t a = 0, b = 0, k = 3;
    Checked([&] {
        a = Scale_Desktop::Positive_Parameter(P1);
        b = Scale_Desktop::Positive_Parameter(P2);
        if (!P3.empty()) k = Scale_Desktop::Checked_Degree_Number(P3);
    });
    // Refused before the output unit is opened, so no unit is left open by the exception.
    if (k == 1) throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("scale_callbacks", 1541));

    Scale_Bounded::Presentations::Chord_Search search;
    search.Lowest = std::min(a, b);
    search.Highest = std::max(a, b);
    search.Utonal = a > b;
    search.Constrained = Constrained;
    search.Max_Difference = Matching_Tolerance();
    search.Prime_Count = Harmonicity::Prime_Count();
    search.Show_Note_Names = Note_Names_On();
    search.Notation = Pitch_Notations::Current_Notation;
    search.Tolerance = Scale_Desktop::Tolerance;
    search.Offset = Scale_Desktop::Offset_Pitch;
    search.Line_Length = Scale_Functions::Line_Length();

    // The search runs on a copy, so normalizing and sorting leave the current scale unchanged.
    // Sorting comes last, as the listing is to see the final pitches in order.
    Scale_Bounded::Scale work(Scale_Desktop::Max_Scale_Size());
    Scale_Bounded::Copy(Scale_Desktop::Current_Scale(), work);
    Scale_Bounded::Normalize(work);
    Scale_Bounded::Sort(work);
    const int32_t n = Scale_Bounded::Length(work);

    Scale_Win_Interface::Begin_Output(true);
    Checked([&] {
        // This leaves only the lambda: an empty scale still reaches End_Output and gives an empty
        // unit.
        if (n == 0) return;
        bool go_on = true;
        // With k = 0 and four degrees the sizes are 2, 3 and 4; with k = 3 the loop runs once.
        // Clearing go_on ends it before the next size.
        for (int32_t size = k == 0 ? 2 : k; go_on && size <= (k == 0 ? n : k); ++size) {
            search.Size = size;
            Scale_Bounded::Presentations::List_Chords(Put_Output_Line, work, search, go_on);
        }
    });
    Scale_Win_Interface::End_Output();
}

// Unlike Do_Chords, this passes the current scale itself and not a sorted copy, so a scale out of
// order is reported as an error.
void Do_Chords_Odd_Limit(std::string_view P1, std::string_view P2) {
    Scale_Functions::Odd_Chord_Search search;
    Checked([&] {
        search.Odd_Limit = Scale_Desktop::Positive_Parameter(P1);
        if (!P2.empty()) search.Start = Scale_Desktop::Natural_Parameter(P2);
    });
    // A limit of 3000 is still accepted; 3001 is refused before any output unit is opened.
    if (search.Odd_Limit > Max_Odd_Limit) {
        Report_Error("Not enough memory to do operation");
        return;
    }
    search.Max_Difference = Matching_Tolerance();
    search.Show_Note_Names = Note_Names_On();
    search.Notation = Pitch_Notations::Current_Notation;
    search.Tolerance = Scale_Desktop::Tolerance;
    search.Offset = Scale_Desktop::Offset_Pitch;
    search.Line_Length = Scale_Functions::Line_Length();

    Scale_Win_Interface::Begin_Output(true);
    try {
        Scale_Functions::Show_Chords_Odd(Put_Output_Line, Scale_Desktop::Current_Scale(), search);
    } catch (const Scale_Functions::ARGUMENT_ERROR&) {
        // Report_Error closes the open unit itself, so End_Output must not follow.
        Report_Error("Scale is not monotonic ascending");
        return;
    }
    Scale_Win_Interface::End_Output();
}

}  // namespace Scale_Callbacks
