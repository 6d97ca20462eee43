// SHOW SCALE and SHOW/LINE SCALE with their variants, and the frequency listings of the scale.
#include "desktop/scale_desktop.hpp"
#include "foundation/file_name_utilities.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/general/scale_callbacks_attributes.hpp"
#include "handlers/general/scale_callbacks_iterate.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "handlers/show/scale_callbacks_show.hpp"
#include "handlers/common/scale_functions.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Scale_Callbacks {

namespace {

using Scale_Attribute::Attribute;
using Scale_Desktop::Slot_Or_None;

}  // namespace

// True means the command has been carried out for the files of the wildcard, and the caller must
// return at once. The command text has to name the caller's own variant, which is why the callers
// choose it from their flags.
bool Iterated_Over_Files(std::string_view argument, std::string_view typed_command) {
    if (argument.empty() || !File_Name_Utilities::Has_Wildcards(Text_View(argument))) return false;
    Iterate_With_Counter(typed_command, argument);
    return true;
}

// Copies the settings as they stand at the call, so a context has to be made anew for each command
// to follow later changes.
Scale_Functions::Attribute_Context Current_Attribute_Context() {
    Scale_Functions::Attribute_Context c;
    c.Base_Degree = Scale_Desktop::Diff_Degree;
    c.Log_Unit = Attribute_Factor;
    c.Linear_Factor = Multiplication_Factor;
    c.Step_Unit = Scale_Desktop::Step_Unit;
    c.Base_Frequency = Scale_Desktop::Base_Frequency;
    c.Partials = Slot_Or_None(Dissonance_Parameter);
    // The amplitudes are looked up in the slot right after the partials: with Dissonance_Parameter
    // at 5, slots 5 and 6 are used.
    c.Amplitudes = Slot_Or_None(Dissonance_Parameter + 1);
    return c;
}

// Gathers the display settings in one record, so that Show_Scale gets them as an argument.
// Decimals is not set here; Do_Show_Scale fills it in.
Scale_Functions::Scale_Listing Current_Scale_Listing(bool Cents, bool Attr, bool Et_Diff) {
    Scale_Functions::Scale_Listing listing;
    listing.First = Scale_Desktop::Show_First;
    listing.Cents = Cents;
    listing.Attr = Attr;
    listing.Index = Show_Index;
    listing.Centered = Scale_Desktop::Show_Centered;
    listing.Unit = Show_Unit;
    listing.Name = Show_Interval_Names;
    // The ET difference replaces the attribute for this listing only; the user's Current_Attribute
    // stays as it is.
    listing.A = Et_Diff ? Attribute::DIFF_ET : Scale_Desktop::Current_Attribute;
    listing.Context = Current_Attribute_Context();
    listing.Int_Steps = Scale_Desktop::Int_Steps;
    listing.Other = Slot_Or_None(Other_Scale_Memory);
    listing.Notation = Pitch_Notations::Current_Notation;
    listing.Offset = Scale_Desktop::Offset_Pitch;
    listing.Tolerance = Scale_Desktop::Tolerance;
    return listing;
}

void Do_Show_Scale(std::string_view P1, bool Cents, bool Attr, bool Et_Diff) {
    // With several flags set, the command text follows the first of Cents, Attr and Et_Diff, while
    // the listing below receives all three.
    if (Iterated_Over_Files(P1, Cents ? "show/cents scale" : Attr ? "show/attribute scale" : Et_Diff ? "show/et_diff scale" : "show scale"))
        return;
    // Taken only after the wildcard case has returned, so no work scale is held here while the
    // command runs for the files of a wildcard.
    Lent_Work_Scale work;
    Load_Scale_Argument(P1, *work, true, Empty_Memory::Copied);
    Scale_Functions::Scale_Listing listing = Current_Scale_Listing(Cents, Attr, Et_Diff);
    listing.Decimals = 3;
    // Put_Output_Line is handed over as the writer of the lines; its false result is the request
    // to stop, as the other listings use it.
    Scale_Functions::Show_Scale(Put_Output_Line, *work, listing);
    Scale_Win_Interface::End_Output();
}

void Do_Show_Scale_Line(std::string_view P1, bool Cents, bool Interval, bool Notation) {
    // Cents comes before Interval and Interval before Notation in choosing the command text; with
    // none set it is the plain line listing.
    if (Iterated_Over_Files(P1, Cents      ? "show/line/cents scale"
                     : Interval ? "show/line/interval scale"
                     : Notation ? "show/notation scale"
                                : "show/line scale"))
        return;
    Lent_Work_Scale work;
    Load_Scale_Argument(P1, *work, true, Empty_Memory::Copied);
    Scale_Functions::Show_Scale_Line(Put_Output_Line, *work, Cents, Scale_Desktop::Show_First,
                                     Scale_Win_Interface::Line_Width(), Scale_Desktop::Int_Steps, Interval, Notation,
                                     Pitch_Notations::Current_Notation, Scale_Desktop::Offset_Pitch,
                                     Scale_Desktop::Tolerance, 4);
    Scale_Win_Interface::End_Output();
}

// The flags select the form of the frequencies. Hertz, Midi, Mts and Octcps are tested in that
// order for the command text, which differs from the parameter order, so take care when adding a
// form: it needs a flag, a text and a field of the listing.
void Do_Show_Freq(std::string_view P1, bool Hertz, bool Octcps, bool Mts, bool Midi) {
    if (Iterated_Over_Files(P1, Hertz    ? "show/hertz scale"
                     : Midi   ? "show/midi scale"
                     : Mts    ? "show/mts scale"
                     : Octcps ? "show/octcps scale"
                              : "show/freq scale"))
        return;
    Lent_Work_Scale work;
    Load_Scale_Argument(P1, *work, true, Empty_Memory::Copied);
    Scale_Functions::Frequency_Listing listing;
    listing.Hertz = Hertz;
    listing.Octcps = Octcps;
    listing.Mts = Mts;
    listing.Midi = Midi;
    listing.First = Scale_Desktop::Show_First;
    listing.Index = Show_Index;
    listing.Unit = Show_Unit;
    listing.Base_Frequency = Scale_Desktop::Base_Frequency;
    listing.Notation = Pitch_Notations::Current_Notation;
    listing.Offset = Scale_Desktop::Offset_Pitch;
    listing.Tolerance = Scale_Desktop::Tolerance;
    Scale_Functions::Show_Freq(Put_Output_Line, *work, listing);
    Scale_Win_Interface::End_Output();
}

// Has no variants, so the command text is fixed, and of the settings only the base frequency and
// the line width are passed on.
void Do_Show_Freq_Line(std::string_view P1) {
    if (Iterated_Over_Files(P1, "show/freq/line scale")) return;
    Lent_Work_Scale work;
    Load_Scale_Argument(P1, *work, true, Empty_Memory::Copied);
    Scale_Functions::Show_Freq_Line(Put_Output_Line, *work, Scale_Desktop::Base_Frequency,
                                    Scale_Win_Interface::Line_Width());
    Scale_Win_Interface::End_Output();
}

void Register_Show_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Show_Scale", &Do_Show_Scale);
    Register_Routine("Scale_Callbacks.Do_Show_Scale_Line", &Do_Show_Scale_Line);
    // The registered names carry the prefix Scale_Functions, but the routines bound to them are
    // the Do_ handlers of this namespace, which load the scale and then call the functions of the
    // same name there.
    Register_Routine("Scale_Functions.Show_Freq", &Do_Show_Freq);
    Register_Routine("Scale_Functions.Show_Freq_Line", &Do_Show_Freq_Line);
    // One call of this function also registers the pitch, mapping and smaller show commands and
    // the display settings.
    Register_Pitch_Show_Handlers();
    Register_Map_Show_Handlers();
    Register_Small_Show_Handlers();
    Register_Display_Settings();
}

}  // namespace Scale_Callbacks
