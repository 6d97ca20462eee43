// FRETBOARD and its forms /CHORD, /MODE and /SCALE, each also with /NOTATION: the chart of a
// pitch list, a catalogue chord, a mode of the current scale or another scale on the strings of
// an instrument fretted in the current scale. The command only prints.
#include <algorithm>
#include <string>

#include "analysis/chords.hpp"
#include "construct/make_scale.hpp"
#include "desktop/scale_desktop.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/analyse/scale_callbacks_fretboard.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/files/scale_callbacks_pitch_lists.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "handlers/analyse/scale_functions_fretboard.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "notation/pitch_notations.hpp"

namespace Scale_Callbacks {

namespace {

constexpr int Form_List = 0, Form_Chord = 1, Form_Mode = 2, Form_Scale = 3;

}  // namespace

// Works in three stages: the form decides how P1 becomes the pitch list w, the user is asked for
// tonic and strings, then the notes of w are charted on strings fretted in the current scale. When
// the output unit opens depends on the form, and the error paths must follow that.
void Do_Fretboard(std::string_view Quoted_P1, int Form, bool NOTATION) {
    const std::string_view P1 = Scale_Desktop::Unquoted(Text_View(Quoted_P1)).Chars();
    using Scale_Bounded::Scale;
    if (Scale_Desktop::Current_Length() == 0) {
        Report_Error("Scale is empty");
        return;
    }
    if (Pitch_Notations::Current_Division() == 1) {
        Report_Error("Notation system not allowed with this function: ", Pitch_Notations::Current_Code());
        return;
    }
    const Scale& current = Scale_Desktop::Current_Scale();
    Scale w(Scale_Desktop::Max_Scale_Size());
    int32_t chord = 0;
    switch (Form) {
        case Form_Chord: {
            // At least one element long, so the array stays valid when the largest chord size is
            // 0.
            Chords::Pitch_Array tones(1, std::max<int32_t>(1, Chords::Max_Chord_Size()));
            const Chords::Found_Chord found = Chords::Find_By_Name(P1, 0, tones);
            if (found.Index == 0) {
                Report_Error("No chord found: ", P1);
                return;
            }
            // The search array is sized for the largest chord, but only its first found.Last
            // places belong to this one. The copy has exactly that length, so no leftover places
            // become pitches of w.
            Chords::Pitch_Array notes(1, found.Last);
            for (int32_t i = 1; i <= found.Last; ++i) notes(i) = tones(i);
            Scale_Bounded::Set_From_Array(notes, w);
            chord = found.Index;
            break;
        }
        case Form_Mode: {
            // The pattern is marked on a copy, which leaves the current scale as it is for the
            // strings and frets.
            Scale_Bounded::Copy(current, w);
            int32_t matches = 0;
            try {
                matches = Make_Scale::Mark_Mode_Degrees(w, P1, false);
            } catch (const Make_Scale::ARGUMENT_ERROR&) {
                Report_Error("Illegal pattern");
                return;
            }
            // Opened ahead of the warning about further matches, and therefore before the prompts,
            // unlike the list and chord forms.
            Scale_Win_Interface::Begin_Output(true);
            Warn_More_Mode_Matches(matches, false);
            break;
        }
        case Form_Scale:
            // The rest of the routine takes the unit as open after this call: it does not begin
            // one for this form, and ends it when a prompt throws.
            Load_Scale_Argument(P1, w, true);
            break;
        default:
            Scale_Desktop::Scale_From_Text(w, Text_View(P1), false);
            break;
    }

    // From here on an output unit is open; every report closes it.
    const std::string tonic_text = [&] {
        try {
            return Ask("Enter tonic [0]: ", 24);
        } catch (...) {
            if (Form == Form_Mode || Form == Form_Scale) Scale_Win_Interface::End_Output();
            throw;
        }
    }();
    const std::string strings_text = [&] {
        try {
            return Ask("Enter strings [E A D G B E]: ", 80);
        } catch (...) {
            if (Form == Form_Mode || Form == Form_Scale) Scale_Win_Interface::End_Output();
            throw;
        }
    }();
    // These two forms begin their output only after both answers are in. The chord's name heads
    // the chart, and a false from Put_Output_Line ends the listing there.
    if (Form == Form_List || Form == Form_Chord) {
        Scale_Win_Interface::Begin_Output(true);
        if (chord != 0 && !Put_Output_Line(Chords::Chord_Name(chord).chars)) {
            Scale_Win_Interface::End_Output();
            return;
        }
    }
    // An empty pitch list ends quietly, with neither chart nor message. The unit is open for every
    // form by now, so it has to be ended here.
    if (Scale_Bounded::Length(w) == 0) {
        Scale_Win_Interface::End_Output();
        return;
    }

    Scale_Functions::Fretboard_Request request;
    // Notation and offset are taken once, so the names typed by the user and those in the chart
    // are read and written under the same settings.
    const auto code = Pitch_Notations::Current_Notation;
    const Pitches::Pitch offset = Scale_Desktop::Offset_Pitch;
    try {
        // An empty answer takes the default shown in the prompt. The names are matched against the
        // current scale, not w, because the instrument is tuned and fretted in it.
        request.Strings = Scale_Functions::Read_Strings(strings_text.empty() ? "E A D G B E" : strings_text, current,
                                                        code, offset);
        request.Tonic = Scale_Functions::String_Degree(tonic_text.empty() ? "0" : tonic_text, current, code, offset);
    } catch (const Scale_Functions::ARGUMENT_ERROR&) {
        Report_Error("Cannot match string note names with current notation system");
        return;
    } catch (const Scale_Functions::NO_STRING_ERROR&) {
        Report_Error("String note names not all matched with scale");
        return;
    } catch (const CONSTRAINT_ERROR&) {
        Report_Error("Illegal parameter");
        return;
    }
    // The search for the notes starts at the tonic and counts upwards from it.
    if (request.Tonic < 0) {
        Report_Error("Illegal parameter");
        return;
    }
    request.Notation = NOTATION;
    request.Code = code;
    request.Offset = offset;
    request.Tolerance = Scale_Desktop::Tolerance;
    request.Line_Width = Scale_Win_Interface::Line_Width();
    request.Line_Length = Scale_Functions::Line_Length();
    // The two scales have different parts: the current one supplies the frets, w the notes looked
    // for on them.
    Scale_Functions::Show_Fretboard(Put_Output_Line, current, w, request);
    Scale_Win_Interface::End_Output();
}

}  // namespace Scale_Callbacks
