// The buttons of the "New Temperament" window that work out values in the window or start
// further commands: Get From Scale, Set ET Fifth, Set Remainder, Approximate Parts, the notation
// button, Show Beats, Show Temperings and Temperament Radar. The arithmetic is
// Temperament_Parts'; here the texts are read from the widgets and the results written back.
#include <optional>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "dialogs/new/make_temp_dialog.hpp"
#include "foundation/errors.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/message_box.hpp"
#include "gui/window_registry.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/orvel_ini.hpp"

namespace Make_Temp_Dialog_Pkg::Callbacks {

namespace {

using Pitches::Pitch;

std::string Trimmed(const std::string& text) { return Scale_Desktop::Trim(Text_View(text)).Str(); }

void Set_Text(Gtk::Entry& entry, const std::string& text) { entry.set_text(Scale_Win_Interface::To_Display_Text(text)); }

void Error_Box(std::string_view message) { Message_Box::Show_Error(Orvel_Intl::Translate(message), {}); }

// The inverse of the generator in its period; nothing when either text is no pitch.
std::optional<Pitch> Inverse(const std::string& generator, const std::string& octave) {
    try {
        return Pitches::Divide(Scale_Desktop::Pitch_Parameter(octave), Scale_Desktop::Pitch_Parameter(generator));
    } catch (const Orvel_Error&) {
        return std::nullopt;
    }
}

// Applies the window; True when the command ran and reported nothing.
bool Applied() { return Run_Apply() == Apply_Outcome::Ran && Dialog_Base::Succeeded() && Make_Temp_Dialog() != nullptr; }

}  // namespace

void On_Get_From_Scale_Clicked() {
    Make_Temp_Dialog_Record& dialog = *Make_Temp_Dialog();
    const Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
    try {
        const Pitch period = Scale_Bounded::Period(scale);
        const Pitch generator = Callback_Support::Get_Pitch(Program_Text(*dialog.Generator_Entry), &dialog);
        // The rows follow the size (Set_Rows), within the spin button's range.
        dialog.Size_Spin->set_value(Scale_Desktop::Current_Length());
        Set_Text(*dialog.Octave_Entry, Trimmed(Pitches::Image(period, false, 6)));
        Pitch comma = Pitches::Unison;
        if (Tempering == Tempering_Kind::COMMA_PART) comma = Callback_Support::Get_Pitch(Program_Text(*dialog.Comma_Entry), &dialog);
        Temperament_Parts::Parts_From_Scale(scale, generator, comma, Shown_Rows, Tempering, Farey_Order,
                                            Scale_Desktop::Base_Frequency, [&dialog](int32_t row, const std::string& text) {
                                                Set_Text(*dialog.Part_Entries[static_cast<std::size_t>(row - 1)], text);
                                            });
    } catch (const Temperament_Parts::ZERO_COMMA&) {
        Error_Box("Cannot calculate parts of a 0 cents comma");
    } catch (const Temperament_Parts::IRRATIONAL_GENERATOR&) {
        Error_Box("Generator must be a rational value");
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        // Rows written so far keep their texts.
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        // Get_Pitch's box said why.
    }
}

void On_Et_Fifth_Clicked() {
    Make_Temp_Dialog_Record& dialog = *Make_Temp_Dialog();
    try {
        const Pitch octave = Callback_Support::Get_Pitch(Program_Text(*dialog.Octave_Entry), &dialog);
        std::optional<Pitch> generator;
        try {
            generator = Scale_Desktop::Pitch_Parameter(Program_Text(*dialog.Generator_Entry));
        } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        } catch (const Scale_Desktop::PITCH_NO_ERROR&) {
        } catch (const Scale_Desktop::PARAMETER_ERROR&) {
            // No pitch: the fifth 3/2 serves.
        }
        Set_Text(*dialog.Generator_Entry, Temperament_Parts::Et_Fifth_Text(octave, Shown_Rows, generator));
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        dialog.Generator_Entry->set_text("");
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        dialog.Generator_Entry->set_text("");
    }
}

void On_Remainder_Clicked() {
    Make_Temp_Dialog_Record& dialog = *Make_Temp_Dialog();
    try {
        const Pitch generator = Callback_Support::Get_Pitch(Program_Text(*dialog.Generator_Entry), &dialog);
        const Pitch octave = Callback_Support::Get_Pitch(Program_Text(*dialog.Octave_Entry), &dialog);
        Set_Text(*dialog.Comma_Entry, Temperament_Parts::Remainder_Text(generator, octave, Shown_Rows));
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        // The comma stays.
    }
}

void On_Approximate_Clicked() {
    Make_Temp_Dialog_Record& dialog = *Make_Temp_Dialog();
    for (int i = 0; i < Shown_Rows; ++i) {
        try {
            if (const std::optional<std::string> ratio = Temperament_Parts::Approximated_Part(Program_Text(*dialog.Part_Entries[i]), Farey_Order))
                Set_Text(*dialog.Part_Entries[i], *ratio);
        } catch (const Orvel_Error&) {
            // An order that admits no ratio (below 1): the row keeps its text.
        }
    }
}

void On_Notation_Clicked() {
    const std::string octave = Program_Text(*Make_Temp_Dialog()->Octave_Entry);
    const Pitch_Notations::Notation_Code code =
        Pitch_Notations::Notation_Of_Text(Orvel_Ini::Get_String("ET_Notation_Prefix", "E"), Shown_Rows);
    Callback_Support::Execute_Command("set notation " + std::string(Pitch_Notations::Code_Text(code)));
    if (Pitch_Notations::Current_Code() != "LT" || Make_Temp_Dialog() == nullptr) return;
    try {
        int32_t steps = 1;
        Pitch generator = Pitches::Unison;
        Pitch period = Pitches::Unison;
        if (Get_Generator_And_Octave(generator, period)) steps = Temperament_Parts::Generator_Steps(generator, period, Shown_Rows);
        Callback_Support::Execute_Command(Temperament_Parts::Lt_Pars_Line(steps, Row_Texts(), octave));
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        // No step count: nothing is set.
    }
}

void On_Show_Beats_Clicked() {
    Make_Temp_Dialog_Record& dialog = *Make_Temp_Dialog();
    const std::string generator = Program_Text(*dialog.Generator_Entry);
    const std::string octave = Program_Text(*dialog.Octave_Entry);
    if (!Applied()) return;
    Callback_Support::Execute_Command(Temperament_Parts::Show_Beats_Line(generator, Inverse(generator, octave)));
}

void On_Show_Temperings_Clicked() {
    Make_Temp_Dialog_Record& dialog = *Make_Temp_Dialog();
    const std::string generator = Program_Text(*dialog.Generator_Entry);
    const std::string octave = Program_Text(*dialog.Octave_Entry);
    const std::optional<Pitch> inverse = Inverse(generator, octave);
    if (!inverse || !Applied()) return;
    Callback_Support::Execute_Command(Temperament_Parts::Show_Temperings_Line(generator, *inverse));
}

void On_Radar_Clicked() {
    Window_Registry::Show("Circle_Dialog_Pkg", {"radar"});
}

}  // namespace Make_Temp_Dialog_Pkg::Callbacks
