// The handlers of the retune dialog: the checks of the two names, the EXAMPLE line, playing or
// rendering the result, the file choosers and the note-name label.
#include <optional>
#include <string>
#include <utility>

#include "desktop/scale_desktop.hpp"
#include "dialogs/tools/retune_dialog.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/file_chooser.hpp"
#include "gui/message_box.hpp"
#include "gui/orvel_tooltips.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"

namespace Retune_Dialog_Pkg::Callbacks {

namespace {

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

// The dialog's own boxes over the dialog, OK the default; the message translated already.
Message_Box::Button Box(Message_Box::Kind kind, std::string message, Message_Box::Buttons buttons,
                        Retune_Dialog_Record& dialog) {
    Message_Box::Request request;
    request.kind = kind;
    request.message = std::move(message);
    request.buttons = buttons;
    request.default_button = Message_Box::OK;
    request.parent = &dialog;
    return Message_Box::Show(request);
}

// The dialog's own error box: kind error, OK alone.
void Error_Box(std::string_view message, Retune_Dialog_Record& dialog) {
    Box(Message_Box::Kind::Error, T(message), Message_Box::OK, dialog);
}

// The name as the command line takes it: in the program's encoding, quoted where needed.
std::string Q(const std::string& text) {
    // Conversion comes before quoting, so the quoting test sees the very bytes that go into the
    // command. The converted string is a temporary that lives to the end of this expression, long
    // enough for the view of it; a view kept in a variable of its own would dangle.
    return Scale_Desktop::Quoted_If_Needed(Text_View(Callback_Support::To_Program_Text(text)));
}

bool Writes_Midi(Mode mode) { return mode != Mode::Midi_To_Sequence; }

// Each text returned ends in a blank, so Apply can append the names directly: the Retune mode with
// the third choice, "a.mid" and "b.mid" gives "example/midi/mts a.mid b.mid". It reads the radio
// buttons, so it must run while the window still exists. The null test in the lambda covers the
// choices that a mode does not build.
std::string Command_Of(Mode mode, const Retune_Dialog_Record& dialog) {
    const auto active = [](const Gtk::RadioButton* choice) { return choice != nullptr && choice->get_active(); };
    switch (mode) {
        case Mode::Midi_To_Sequence:
            if (active(dialog.Second_Choice)) return "example/create/notation ";
            if (active(dialog.Third_Choice)) return "example/create/scale ";
            if (active(dialog.Fourth_Choice)) return "example/create/pitch ";
            return "example/create ";
        case Mode::Retune:
            if (active(dialog.Third_Choice)) return "example/midi/mts ";
            if (active(dialog.Second_Choice)) return "example/midi/noswap ";
            return "example/midi ";
        case Mode::Sequence_To_Midi:
            // Leaves the switch for the return below it, so that each path through the function
            // ends in a return.
            break;
    }
    return active(dialog.Third_Choice) ? "example/mts " : "example ";
}

// The chosen file's name into the entry, which then has the focus on it (or on the other).
void Choose_Into(Gtk::Entry& entry, Gtk::Entry& focus, const char* kind, bool save) {
    // Remembered only for the comparison after the chooser returns.
    Retune_Dialog_Record* dialog = Retune_Dialog();
    File_Chooser::Request request;
    request.kind = kind;
    request.save = save;
    request.parent = dialog;
    const std::optional<std::string> chosen = File_Chooser::Select_File(request);
    // The window can be closed or replaced while the chooser is up. Both references belong to that
    // window, so they are touched only if the same one is still open. A cancelled chooser leaves
    // the entry and the focus as they were.
    if (!chosen || Retune_Dialog() != dialog) return;
    // The entries hold display text; Q and Open_Entry_File convert it back when the name is used.
    entry.set_text(Scale_Win_Interface::To_Display_Text(*chosen));
    focus.grab_focus();
}

// Opens the entry's file by its kind, after asking for one when the entry is empty.
void Open_Entry_File(Gtk::Entry& entry, void (*choose)(), std::string_view missing) {
    Retune_Dialog_Record* dialog = Retune_Dialog();
    if (entry.get_text().empty()) choose();
    // The chooser may have outlasted the window, and the entry with it, so this test must come
    // before the entry is read again.
    if (Retune_Dialog() != dialog) return;
    // Read after the choice, to pick up a name just chosen. It is still empty when the chooser was
    // cancelled, and then the error box follows.
    const std::string name = entry.get_text().raw();
    if (name.empty()) {
        Error_Box(missing, *dialog);
        entry.grab_focus();
        return;
    }
    Callback_Support::Open_File(Callback_Support::To_Program_Text(name));
}

}  // namespace

// The index counts from 1 and 0 means no dot, so dot - 1 characters are kept: for "song.mid" the
// dot is 5, the stem "song" and the result with "seq" is "song.seq". "take.2.mid" gives the stem
// "take.2", which still holds a dot and so gets no extension.
std::string Derived_Output(const std::string& input, const std::string& extension) {
    const int dot = File_Name_Utilities::Dot_Index(Text_View(input));
    const std::string stem = dot > 0 ? input.substr(0, static_cast<std::size_t>(dot - 1)) : input;
    return File_Name_Utilities::Add_Default_Extension(Text_View(stem), Text_View(extension));
}

void Apply(bool close) {
    Retune_Dialog_Record* dialog = Retune_Dialog();
    if (dialog == nullptr) return;
    // The mode, the play choice and both names are copied here because they are needed after the
    // window is gone.
    const Mode mode = Current_Mode;
    const bool play = dialog->Play_Check->get_active();
    const std::string in = dialog->Input_Entry->get_text().raw();
    std::string out = dialog->Output_Entry->get_text().raw();
    if (in.empty()) {
        Error_Box("Please provide an input file name", *dialog);
        dialog->Input_Entry->grab_focus();
        return;
    }
    if (out.empty()) {
        if (mode == Mode::Retune) {
            Error_Box("Please provide both file names", *dialog);
            dialog->Output_Entry->grab_focus();
            return;
        }
        const Message_Box::Button answer = Box(Message_Box::Kind::Confirmation, T("Use the input file name for the output file?"),
                                               Message_Box::OK | Message_Box::Cancel, *dialog);
        // The question can outlast the window; its entries may be used again only when the same
        // window is still open.
        if (Retune_Dialog() != dialog) return;
        if (answer != Message_Box::OK) {
            dialog->Output_Entry->grab_focus();
            return;
        }
        // The input is known not to be empty here, as that was refused above.
        out = Derived_Output(in, mode == Mode::Midi_To_Sequence ? "seq" : "mid");
        dialog->Output_Entry->set_text(out);
    }
    // Tested after the output is derived, since deriving can give the input back: "song.seq" in
    // the MIDI-to-sequence mode yields "song.seq".
    if (out == in) {
        Error_Box("Input and output file name cannot be the same", *dialog);
        return;
    }
    // No command line can carry a double quote inside a name: it would end the quoted name.
    for (const std::string& name : {in, out})
        if (name.find('"') != std::string::npos) {
            // Box rather than Error_Box, because only the fixed text may be translated and not the
            // name after it.
            Box(Message_Box::Kind::Error, T("A file name with a double quote cannot be used: ") + name, Message_Box::OK, *dialog);
            return;
        }

    // Histories change only from here on, so a name that was refused is never added to them.
    Hist_Combo_Pkg::Add_To_History(in, *dialog->Input_Combo,
                                   mode == Mode::Sequence_To_Midi ? Sequence_History : Midi_Input_History);
    const std::string parameters = Q(in) + " " + Q(out);
    // Must stay above Destroy, because it reads the radio buttons.
    const std::string command = Command_Of(mode, *dialog);
    switch (mode) {
        case Mode::Midi_To_Sequence:
            // This history is also the input history of the sequence-to-MIDI mode, so a sequence
            // written here is offered there as input.
            Hist_Combo_Pkg::Add_To_History(out, *dialog->Output_Combo, Sequence_History);
            Hist_Combo_Pkg::Save_History(Sequence_History, "Retune_Input_Seq_");
            Hist_Combo_Pkg::Save_History(Midi_Input_History, "Retune_Input_Mid_");
            break;
        case Mode::Retune:
        case Mode::Sequence_To_Midi:
            Hist_Combo_Pkg::Add_To_History(out, *dialog->Output_Combo, Midi_Output_History);
            // Kept outside the window because it is needed after Destroy. The MIDI-to-sequence
            // mode leaves it unchanged and returns before it is read.
            Use_Timidity = Timidity_Available && dialog->Timidity_Check != nullptr && dialog->Timidity_Check->get_active();
            if (mode == Mode::Retune)
                Hist_Combo_Pkg::Save_History(Midi_Input_History, "Retune_Input_Mid_");
            else
                Hist_Combo_Pkg::Save_History(Sequence_History, "Retune_Input_Seq_");
            Hist_Combo_Pkg::Save_History(Midi_Output_History, "Retune_Output_Mid_");
            break;
    }
    // Everything is read: OK's window goes before the command runs.
    if (close) dialog->Destroy();
    // From here on only the copies are used, whether the window was closed or not.
    dialog = nullptr;

    Callback_Support::Execute_Command(command + parameters);
    if (!Writes_Midi(mode)) return;
    Orvel_Ini::Set_Boolean("Retune_Play_Output", play);
    Play_Output = play;
    if (Use_Timidity) {
        // Rendered or played whatever the conversion's outcome: the command file decides.
        const std::string file = Scale_Home::Resolve_File(play ? "timidityplay.cmd" : "timidity.cmd");
        // The output's name reaches TiMidity++ as a file's name, even when it begins with "-".
        Callback_Support::Execute_Command("@" + Scale_Desktop::Quoted_If_Needed(Text_View(file)) + " " +
                                          Q(Callback_Support::As_File_Argument(out)));
    } else if (play && Dialog_Base::Succeeded(Dialog_Base::Success_Test::Command_Failed)) {
        // The success test concerns the conversion, so no other command may run between the two.
        Callback_Support::Open_File(Callback_Support::To_Program_Text(out));
    }
}

void Update() {
    const std::string code = Pitch_Notations::Current_Code();
    Retune_Dialog_Record* dialog = Retune_Dialog();
    if (dialog == nullptr) return;
    const bool to_sequence = Current_Mode == Mode::Midi_To_Sequence;
    if (to_sequence) {
        // The code "LT" alone does not tell the whole notation, so its parameters follow it.
        const std::string shown = code == "LT" ? code + " " + Pitch_Notations::Lt_Parameters_Image() : code;
        Orvel_Tooltips::Set_Tooltip(*dialog->Third_Choice,
                                    T("Write pitches by names of notes in current scale and mapping to MIDI keys with notation ") +
                                        shown + T(" and tolerance.") + "\n" + T("See with Shift+Ctrl+F6 or in Scale window"));
    }
    std::string label;
    const int32_t count = Scale_Desktop::Current_Length();
    if (count == 0) {
        label = T("(scale is empty)");
    } else if (to_sequence) {
        // Both ends are included: a scale of 12 notes has 13 names tested, degrees 0 to 12. The
        // first empty one settles the label.
        for (int32_t degree = 0; degree <= count; ++degree)
            if (Scale_Desktop::Note_Name_Of_Degree(degree).empty()) {
                label = T("(not all notes have names)");
                break;
            }
    }
    // Set even when empty, which clears a message that no longer holds.
    dialog->Note_Name_Label->set_text(label);
}

void On_Input_Folder_Clicked() {
    Retune_Dialog_Record* dialog = Retune_Dialog();
    if (dialog == nullptr) return;
    // After the input is chosen, the focus moves on to the output, the next name to fill in.
    Choose_Into(*dialog->Input_Entry, *dialog->Output_Entry, Current_Mode == Mode::Sequence_To_Midi ? "seq" : "mid", false);
}

void On_Output_Folder_Clicked() {
    Retune_Dialog_Record* dialog = Retune_Dialog();
    if (dialog == nullptr) return;
    Choose_Into(*dialog->Output_Entry, *dialog->Output_Entry, Current_Mode == Mode::Midi_To_Sequence ? "seq" : "mid", true);
}

void On_Open_Input_Clicked() {
    if (Retune_Dialog_Record* dialog = Retune_Dialog())
        Open_Entry_File(*dialog->Input_Entry, On_Input_Folder_Clicked, "Please provide an input file name");
}

void On_Open_Output_Clicked() {
    if (Retune_Dialog_Record* dialog = Retune_Dialog())
        Open_Entry_File(*dialog->Output_Entry, On_Output_Folder_Clicked, "Please provide an output file name");
}

void On_Timidity_Toggled() {
    Retune_Dialog_Record* dialog = Retune_Dialog();
    // Ticking the box selects the third choice, "example/midi/mts" or "example/mts" by the mode.
    // Unticking it leaves the choice where it is.
    if (dialog != nullptr && dialog->Timidity_Check != nullptr && dialog->Timidity_Check->get_active())
        dialog->Third_Choice->set_active(true);
}

}  // namespace Retune_Dialog_Pkg::Callbacks
