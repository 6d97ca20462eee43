// Building the retune dialog in its three modes.
#include "dialogs/tools/retune_dialog.hpp"

#include <gtkmm/buttonbox.h>
#include <gtkmm/grid.h>

#include <filesystem>

#include "dialogs/own_button_row.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/pb_warning.hpp"
#include "gui/window_registry.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"

namespace Retune_Dialog_Pkg {

namespace {

Dialog_Base::Instance<Retune_Dialog_Record> The_Dialog;

// What differs by mode; the texts are the program's own.
struct Mode_Texts {
    const char* title;
    const char* help_subject;
    const char* input_tooltip;
    const char* input_icon;
    const char* input_folder;
    const char* output_icon;
    const char* output_folder;
    const char* output_text;
    const char* first;
    const char* second;  // nullptr: no such choice
    const char* third;
    const char* fourth;  // nullptr: no such choice
};

const Mode_Texts& Texts(Mode mode) {
    static const Mode_Texts retune = {
        "Retune MIDI File", "EXAMPLE/MIDI",
        "Enter file to be tuned according to current scale or click button",
        "midifile.png", "folder-m.png", "midifile.png", "folder-m.png", ".mid",
        "Use pitch _bend tuning", "Use pitch bend tuning without channel s_wapping",
        "Use MIDI _Tuning Standard tuning", nullptr};
    static const Mode_Texts to_midi = {
        "Transform Sequence to MIDI File", "EXAMPLE",
        "Enter file to be converted according to current or given scale or click button",
        "seqfile16.png", "folder-d.png", "midifile.png", "folder-m.png", ".mid",
        "Use pitch _bend tuning", nullptr, "Use MIDI _Tuning Standard tuning", nullptr};
    static const Mode_Texts to_sequence = {
        "Transform MIDI to Sequence File", "EXAMPLE/CREATE", "Enter file to be converted or click button",
        "midifile.png", "folder-m.png", "seqfile16.png", "folder-d.png", ".seq",
        "Write scale _degree numbers", "Write _12-tone note names",
        "Write _note names from current scale and notation", "Write pitch _values from current scale"};
    switch (mode) {
        case Mode::Retune:
            return retune;
        case Mode::Sequence_To_Midi:
            return to_midi;
        case Mode::Midi_To_Sequence:
            break;
    }
    return to_sequence;
}

Mode Mode_Of(bool retune, bool to_sequence) {
    if (retune) return Mode::Retune;
    return to_sequence ? Mode::Midi_To_Sequence : Mode::Sequence_To_Midi;
}

void Load_Settings() {
    Play_Output = Orvel_Ini::Get_Boolean("Retune_Play_Output", false);
    Use_Timidity = false;
    for (auto [list, prefix] : {std::pair{&Midi_Input_History, "Retune_Input_Mid_"},
                                std::pair{&Sequence_History, "Retune_Input_Seq_"},
                                std::pair{&Midi_Output_History, "Retune_Output_Mid_"}}) {
        list->clear();
        Hist_Combo_Pkg::Load_History(*list, prefix);
    }
}

void Free_Histories() {
    Midi_Input_History.clear();
    Sequence_History.clear();
    Midi_Output_History.clear();
}

bool Timidity_File_Exists() {
    std::error_code error;
    return std::filesystem::is_regular_file(Scale_Home::Resolve_File("timidity.cmd"), error);
}

// A button of a picture alone.
Gtk::Button* Folder_Button(const char* image) {
    auto* button = Gtk::make_managed<Gtk::Button>();
    button->set_image(*Globals::Image_From_File(image));
    Orvel_Tooltips::Set_Tooltip(*button, "Click to select file");
    return button;
}

// A picture and a widget side by side.
Gtk::Box* Picture_Row(const char* image, Gtk::Widget& widget) {
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
    row->pack_start(*Globals::Image_From_File(image), false, false, 0);
    row->pack_start(widget, false, false, 0);
    return row;
}

// The input and output rows of the parameters table.
void Build_Files(Retune_Dialog_Record& dialog, const Mode_Texts& texts, Mode mode) {
    Gtk::Grid& table = dialog.Add_Table("Parameters");
    Hist_Combo_Pkg::History& input_list = mode == Mode::Sequence_To_Midi ? Sequence_History : Midi_Input_History;
    Hist_Combo_Pkg::History& output_list = mode == Mode::Midi_To_Sequence ? Sequence_History : Midi_Output_History;
    dialog.Input_Combo = Hist_Combo_Pkg::Gtk_New(input_list);
    dialog.Input_Entry = &dialog.Input_Combo->Entry();
    Orvel_Tooltips::Set_Tooltip(*dialog.Input_Entry, texts.input_tooltip);
    dialog.Output_Combo = Hist_Combo_Pkg::Gtk_New(output_list);
    dialog.Output_Entry = &dialog.Output_Combo->Entry();
    dialog.Output_Entry->set_text(texts.output_text);
    dialog.Input_Folder_Button = Folder_Button(texts.input_folder);
    dialog.Output_Folder_Button = Folder_Button(texts.output_folder);
    const struct {
        const char* icon;
        const char* label;
        Hist_Combo_Pkg::Hist_Combo_Record* combo;
        Gtk::Entry* entry;
        Gtk::Button* folder;
    } rows[] = {{texts.input_icon, "_Input file:", dialog.Input_Combo, dialog.Input_Entry, dialog.Input_Folder_Button},
                {texts.output_icon, "O_utput file:", dialog.Output_Combo, dialog.Output_Entry, dialog.Output_Folder_Button}};
    int row = 0;
    for (const auto& r : rows) {
        table.attach(*Globals::Image_From_File(r.icon), 0, row);
        table.attach(*Dialog_Base::New_Label_For(r.label, *r.entry), 1, row);
        r.combo->set_hexpand(true);
        table.attach(*r.combo, 2, row);
        table.attach(*r.folder, 3, row);
        ++row;
    }
    dialog.Input_Folder_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Input_Folder_Clicked(); }));
    dialog.Output_Folder_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Output_Folder_Clicked(); }));
}

// The choices, the play box and the row of the mapping buttons.
void Build_Options(Retune_Dialog_Record& dialog, const Mode_Texts& texts, Mode mode) {
    Gtk::Frame& options = dialog.Add_Frame("Options");
    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    options.add(*column);
    Gtk::RadioButton::Group group;
    const bool to_sequence = mode == Mode::Midi_To_Sequence;
    dialog.First_Choice = Dialog_Base::New_Radio(
        group, texts.first,
        to_sequence ? "Write pitches as scale degree numbers using the current mapping to MIDI keys"
                    : "This is the most commonly usable method. When in doubt select this. Multiple MIDI channels will be "
                      "used. The synth should respond to all channels (omni on)");
    column->pack_start(*dialog.First_Choice, false, false, 0);
    if (texts.second != nullptr) {
        dialog.Second_Choice = Dialog_Base::New_Radio(
            group, texts.second,
            to_sequence ? "Write pitches as note names depending on key signatures in the file and using the current mapping "
                          "to MIDI keys. For example: G or Em (1 sharp) is Bb to D#"
                        : "Use MIDI pitch bends, only monophonic channels will have a proper result");
        column->pack_start(*dialog.Second_Choice, false, false, 0);
    }
    dialog.Third_Choice = Dialog_Base::New_Radio(
        group, texts.third,
        to_sequence ? "" : "This is the most accurate method, MTS 3-byte real time tuning, supported by Timidity but few other synths");
    dialog.Note_Name_Label = Gtk::make_managed<Gtk::Label>();
    dialog.Note_Name_Label->set_name("red_text");
    auto* third_row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    third_row->pack_start(*dialog.Third_Choice, false, false, 0);
    third_row->pack_start(*dialog.Note_Name_Label, false, false, 8);
    column->pack_start(*third_row, false, false, 0);
    if (texts.fourth != nullptr) {
        dialog.Fourth_Choice = Dialog_Base::New_Radio(
            group, texts.fourth, "Write pitches as literal pitches from the current scale using the current mapping to MIDI keys");
        column->pack_start(*dialog.Fourth_Choice, false, false, 0);
    }
    column->pack_start(*Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0), false, false, 4);

    dialog.Play_Box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    dialog.Play_Check = Gtk::make_managed<Gtk::CheckButton>(Orvel_Intl::Translate("P_lay output MIDI file"), true);
    dialog.Play_Box->pack_start(*Picture_Row("playstart.png", *dialog.Play_Check), false, false, 0);
    if (Timidity_Available) {
        dialog.Timidity_Check =
            Gtk::make_managed<Gtk::CheckButton>(Orvel_Intl::Translate("_Render or play output file with Timidity"), true);
        dialog.Timidity_Check->set_active(Use_Timidity);
        Orvel_Tooltips::Set_Tooltip(*dialog.Timidity_Check, "Invoke with timidity.cmd or timidityplay.cmd after transforming");
        Orvel_Tooltips::Set_Tooltip(*dialog.Play_Check, "Invoke with play.cmd or timidityplay.cmd after transforming");
        dialog.Play_Box->pack_start(*Picture_Row("timidity.png", *dialog.Timidity_Check), false, false, 0);
        dialog.Timidity_Check->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Timidity_Toggled(); }));
    } else {
        Orvel_Tooltips::Set_Tooltip(*dialog.Play_Check, "Invoke with play.cmd after transforming");
    }
    column->pack_start(*dialog.Play_Box, false, false, 0);

    dialog.Mapping_Row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    auto* buttons = Gtk::make_managed<Gtk::ButtonBox>(Gtk::ORIENTATION_HORIZONTAL);
    buttons->set_spacing(6);
    dialog.Preferences_Button = Calc_Button_Pkg::Gtk_New("MIDI _Preferences", "midipref.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Preferences_Button,
                                "Change MIDI file conversion options: exclude channels, block controller, pitch bend or program "
                                "change messages");
    dialog.Edit_Mapping_Button = Calc_Button_Pkg::Gtk_New("Edit _Mapping", "mapedit.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Edit_Mapping_Button, "Change reference frequency or mapping of note numbers to scale degrees");
    dialog.Show_Mapping_Button = Calc_Button_Pkg::Gtk_New("_Show Mapping", "midi24.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Show_Mapping_Button,
                                "Show reference frequency and keyboard mapping in main window  Ctrl+Alt+K");
    for (Gtk::Button* button : {dialog.Preferences_Button, dialog.Edit_Mapping_Button, dialog.Show_Mapping_Button})
        buttons->pack_start(*button, false, false, 0);
    dialog.Preferences_Button->signal_clicked().connect(
        The_Dialog.While_Open([] { Window_Registry::Show("Option_Dialog_Pkg", {"4"}); }));
    dialog.Edit_Mapping_Button->signal_clicked().connect(The_Dialog.While_Open([] { Window_Registry::Show("Mapping_Dialog_Pkg"); }));
    Callback_Support::Connect_Button_Command(*dialog.Show_Mapping_Button, "show mapping");
    dialog.Mapping_Row->pack_start(*buttons, false, false, 3);
    column->pack_start(*dialog.Mapping_Row, false, false, 3);
}

// Edit, Play and Stop below the frames.
void Build_Player_Row(Retune_Dialog_Record& dialog, Mode mode) {
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    auto* buttons = Gtk::make_managed<Gtk::ButtonBox>(Gtk::ORIENTATION_HORIZONTAL);
    buttons->set_spacing(8);
    if (mode != Mode::Retune) {
        dialog.Edit_Button = Calc_Button_Pkg::Gtk_New("_Edit", "seqfile24.png");
        const bool input = mode == Mode::Sequence_To_Midi;
        Orvel_Tooltips::Set_Tooltip(*dialog.Edit_Button,
                                    input ? "Open given input sequence file to edit"
                                          : "Open given output sequence file to edit. Click Apply first to edit the result file");
        dialog.Edit_Button->signal_clicked().connect(The_Dialog.While_Open(
            [input] { input ? Callbacks::On_Open_Input_Clicked() : Callbacks::On_Open_Output_Clicked(); }));
        buttons->pack_start(*dialog.Edit_Button, false, false, 0);
    }
    if (mode != Mode::Sequence_To_Midi) {
        dialog.Play_Button = Globals::Stock_Button("gtk-media-play");
        Orvel_Tooltips::Set_Tooltip(*dialog.Play_Button,
                                    "Play given input MIDI file. Cancel playing with the Stop button or main window's button Stop");
        dialog.Play_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Open_Input_Clicked(); }));
        buttons->pack_start(*dialog.Play_Button, false, false, 0);
    }
    dialog.Stop_Button = Globals::Stock_Button("gtk-media-stop");
    Orvel_Tooltips::Set_Tooltip(*dialog.Stop_Button,
                                "Cancel playing a MIDI file. Only for Orvel, not Timidity or other external player");
    Callback_Support::Connect_Button_Command(*dialog.Stop_Button, "play/stop");
    buttons->pack_start(*dialog.Stop_Button, false, false, 0);
    row->pack_start(*buttons, false, false, 4);
    dialog.Content().pack_start(*row, false, false, 2);
}

// OK, Apply, Cancel and Help, OK the default.
void Build_Buttons(Retune_Dialog_Record& dialog, const char* help_subject) {
    dialog.Ok_Button = Globals::Stock_Button("gtk-ok");
    dialog.Apply_Button = Globals::Stock_Button("gtk-apply");
    dialog.Cancel_Button = Globals::Stock_Button("gtk-cancel");
    dialog.Help_Button = Globals::New_Help_Button(help_subject);
    Own_Button_Row::Add(dialog, {dialog.Ok_Button, dialog.Apply_Button, dialog.Cancel_Button, dialog.Help_Button});
    dialog.Ok_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::Apply(true); }));
    dialog.Apply_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::Apply(false); }));
    dialog.Cancel_Button->signal_clicked().connect(The_Dialog.While_Open([] { The_Dialog->On_Cancel(); }));
}

void Build(Mode mode) {
    const Mode_Texts& texts = Texts(mode);
    Load_Settings();
    // The row is the dialog's own: OK may refuse (an error box keeps the window), and when it
    // does not, the window goes before the command runs.
    The_Dialog.Open({.title = texts.title, .buttons = Dialog_Base::Button_Row::None, .on_remove = Free_Histories});
    Retune_Dialog_Record& dialog = *The_Dialog;
    Build_Buttons(dialog, texts.help_subject);
    Timidity_Available = Timidity_File_Exists();
    Build_Files(dialog, texts, mode);
    Build_Options(dialog, texts, mode);
    Build_Player_Row(dialog, mode);
    if (mode != Mode::Midi_To_Sequence) {
        if (Pb_Warning_Pkg::Is_Nonstandard()) {
            dialog.Warning_Label = Pb_Warning_Pkg::New_Warning_Label();
            dialog.Content().pack_start(*dialog.Warning_Label, false, false, 3);
        }
        dialog.Play_Check->set_active(Play_Output);
    }
    dialog.Mapping_Row->set_sensitive(mode != Mode::Sequence_To_Midi);
    dialog.Play_Box->set_sensitive(mode != Mode::Midi_To_Sequence);
    dialog.Input_Entry->set_text("");
    dialog.Main_Entry = dialog.Input_Entry;
    Callbacks::Update();
    dialog.Show();
}

}  // namespace

Retune_Dialog_Record* Retune_Dialog() { return The_Dialog.get(); }

void Show_Dialog(bool retune, bool to_sequence) {
    if (retune && Callback_Support::Check_Not_Empty("The current scale specifies the tuning for the output MIDI file", false))
        return;
    const Mode mode = Mode_Of(retune, to_sequence);
    if (The_Dialog && Current_Mode == mode) {
        Dialog_Base::Present_Frame(*The_Dialog);
        return;
    }
    The_Dialog.Close();
    Current_Mode = mode;
    Build(mode);
}

void Install() {
    Window_Registry::Register("Retune_Dialog_Pkg", [](const Window_Registry::Arguments& arguments) {
        const auto flag = [&arguments](std::size_t i) { return i < arguments.size() && arguments[i] == "true"; };
        Show_Dialog(flag(0), flag(1));
        // A file handed over (a dropped sequence file) becomes the input.
        if (arguments.size() > 2 && The_Dialog) {
            The_Dialog->Input_Entry->set_text(Scale_Win_Interface::To_Display_Text(arguments[2]));
            The_Dialog->Output_Entry->grab_focus();
        }
    });
    Window_Registry::Register_Closer([] { The_Dialog.Close(); });
    The_Dialog.Register_Update("Retune_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Retune_Dialog_Pkg
