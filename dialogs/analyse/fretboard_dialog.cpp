// Building the "Show Chord on Fretboard" dialog, and the string tunings file it offers.
#include "dialogs/analyse/fretboard_dialog.hpp"

#include <gtkmm/grid.h>

#include <fstream>

#include "dialogs/analyse/analyse_widgets.hpp"
#include "dialogs/analyse/location_dialog.hpp"
#include "dialogs/help/command_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/chord_play_hooks.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/scale_spin.hpp"
#include "gui/small_labels.hpp"
#include "gui/window_registry.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/scale_home.hpp"

namespace Fretboard_Dialog_Pkg {

namespace {

// Builds the chord-on-fretboard window and ties it to the rest of the program. Install registers
// the opener, two services and a refresh routine; Show_Dialog then makes the widgets, restores the
// last kind and note-names choice, connects the signals and lets Callbacks::Update fill in what
// depends on the scale and the notation system. The_Dialog holds the one open window, which the
// handlers reach through Fretboard_Dialog(). Set_Mode, Set_Chord and the List of Chords receiver
// put a name into that window from outside. The histories and last choices are globals of the
// header, so they outlast the window.
Dialog_Base::Instance<Fretboard_Dialog_Record> The_Dialog;

// The longest piece of a line that makes one tuning.
constexpr std::size_t Piece_Length = 128;

// The Apply button: the focus to the scale number in its kind, else to the entry, then Apply.
void Apply_From_Button() {
    Fretboard_Dialog_Record& dialog = *The_Dialog;
    if (dialog.Scale_Radio->get_active())
        Scale_Spin_Pkg::Grab_Focus(*dialog.Scale_Spin);
    else
        dialog.Parameter_Entry->grab_focus();
    Callbacks::Apply();
}

// The tunings list: the file's tunings in file order, or the built-in one.
void Load_Tunings() {
    // An absent value means the file could not be read, which is not the same as a list that is
    // present but empty: the first offers the built-in tuning, the second adds nothing.
    const std::optional<std::vector<std::string>> tunings =
        Hist_Combo_Pkg::Read_List_File(Scale_Home::Home_File("fretstr.par"), Piece_Length);
    if (!tunings) {
        Hist_Combo_Pkg::Add_If_Absent(Orvel_Intl::Translate(Standard_Tuning), Tuning_History, false);
        return;
    }
    std::vector<std::string> shown;
    shown.reserve(tunings->size());
    // The history holds display text; Apply turns the chosen entry back with To_Program_Text.
    for (const std::string& tuning : *tunings) shown.push_back(Scale_Win_Interface::To_Display_Text(tuning));
    // The window is built anew after it was closed while Tuning_History stays, so tunings already
    // in it must not be added again.
    Hist_Combo_Pkg::Add_All_If_Absent(shown, Tuning_History);
}

}  // namespace

Fretboard_Dialog_Record* Fretboard_Dialog() { return The_Dialog.get(); }

// Unlike Load_Tunings, this returns the tunings without converting them to display text, and a
// file that cannot be read gives the same empty vector as one without tunings.
std::vector<std::string> Read_Tunings(const std::string& path) {
    // A long line is read piece by piece, each piece a text of its own.
    return Hist_Combo_Pkg::Read_List_File(path, Piece_Length).value_or(std::vector<std::string>{});
}

// "E A D G B E (standard guitar)" gives "E A D G B E " with its trailing blank. Without a "(" find
// returns npos, and substr then keeps the whole text; a text that begins with "(" gives an empty
// answer.
std::string Tuning_Answer(const std::string& tuning) { return tuning.substr(0, tuning.find('(')); }

void Show_Dialog() {
    // When Open returns false there is nothing to build: going on would add a second set of
    // widgets to the window that is already there.
    if (!The_Dialog.Open({.title = "Show Chord on Fretboard",
                          .help_subject = "FRETBOARD",
                          .default_button = Dialog_Base::Default_Button::Apply,
                          .apply = Apply_From_Button}))
        return;
    Fretboard_Dialog_Record& dialog = *The_Dialog;

    // Frame "Parameters".
    auto* parameters = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    parameters->set_border_width(5);
    // The samples go in before the combo is made from this history. They are added only if absent,
    // since the history survives the window and would otherwise gain them again at the next
    // opening.
    for (const char* text : {"20:25:30:36", "300.0 700.0", "10:12:15", "400.0 700.0", "4:5:6"})
        Hist_Combo_Pkg::Add_If_Absent(text, Interval_History, false);
    dialog.Parameter_Combo = Hist_Combo_Pkg::Gtk_New(Interval_History);
    dialog.Parameter_Entry = &dialog.Parameter_Combo->Entry();
    dialog.Parameter_Entry->set_text("");
    dialog.Entry_Label = Dialog_Base::New_Label_For("", *dialog.Parameter_Entry);
    auto* entry_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4));
    entry_row->pack_start(*dialog.Entry_Label, false, false, 0);
    entry_row->pack_start(*dialog.Parameter_Combo, true, true, 0);
    parameters->pack_start(*entry_row, false, false, 0);
    Gtk::Label* is_a = Globals::New_Label("Parameter is a");
    is_a->set_halign(Gtk::ALIGN_START);
    parameters->pack_start(*is_a, false, false, 4);

    auto* kinds = Gtk::manage(new Gtk::Grid());
    kinds->set_column_spacing(6);
    // The four kinds share one group, so choosing one releases the others. Kind_Of relies on this
    // when it takes kind 1 for granted after testing the other three.
    Gtk::RadioButton::Group group;
    dialog.Intervals_Radio = Dialog_Base::New_Radio(group, "List of inter_vals");
    dialog.Chord_Radio = Dialog_Base::New_Radio(group, "Cho_rd name", "Name of a chord in the list of chords");
    dialog.Mode_Radio = Dialog_Base::New_Radio(group, "_Mode of current scale");
    dialog.Scale_Radio = Dialog_Base::New_Radio(group, "Intervals from _scale nr.:", "Use the intervals of this scale");
    dialog.Scale_Spin = Scale_Spin_Pkg::Gtk_New("Use the intervals of this scale");
    dialog.Scale_Spin->set_sensitive(false);
    dialog.List_Button = Command_Dialog_Pkg::New_List_Button();
    Orvel_Tooltips::Set_Tooltip(*dialog.List_Button, "Open list to select chord from, then double click");
    dialog.List_Button->set_halign(Gtk::ALIGN_END);
    dialog.List_Button->set_valign(Gtk::ALIGN_END);
    auto* list_box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    list_box->set_hexpand(true);
    list_box->pack_end(*dialog.List_Button, false, false, 0);
    kinds->attach(*dialog.Intervals_Radio, 0, 0);
    kinds->attach(*dialog.Chord_Radio, 0, 1);
    // The box spans rows 0 and 1 of the second column, and the button is packed at its end, which
    // puts it at the bottom, beside the chord-name choice that it serves.
    kinds->attach(*list_box, 1, 0, 1, 2);
    kinds->attach(*dialog.Mode_Radio, 0, 2, 2, 1);
    kinds->attach(*dialog.Scale_Radio, 0, 3);
    kinds->attach(*dialog.Scale_Spin, 1, 3);
    Gtk::RadioButton* const by_kind[] = {dialog.Intervals_Radio, dialog.Chord_Radio, dialog.Mode_Radio, dialog.Scale_Radio};
    // A Last_Kind of 3 picks index 2, the mode button; a value outside 1 to 4 falls back to the
    // list of intervals. The toggle handlers are connected further down, so this choice does not
    // run On_Kind_Toggled.
    by_kind[Last_Kind >= 1 && Last_Kind <= 4 ? Last_Kind - 1 : 0]->set_active(true);
    parameters->pack_start(*kinds, false, false, 0);

    auto* fields = Gtk::manage(new Gtk::Grid());
    fields->set_row_spacing(4);
    fields->set_column_spacing(6);
    fields->set_margin_top(4);
    dialog.Tonic_Combo = Hist_Combo_Pkg::Gtk_New(Tonic_History);
    dialog.Tonic_Entry = &dialog.Tonic_Combo->Entry();
    dialog.Tonic_Entry->set_text("0");
    // Update rebuilds the tonic list only with a scale present and a usable notation system.
    // Remembering "0" here gives the list an entry in the other cases too.
    Hist_Combo_Pkg::Remember_Entry(*dialog.Tonic_Combo, Tonic_History);
    dialog.Tonic_Entry->set_icon_from_pixbuf(Globals::Pixbuf_From_File("transpose.png"), Gtk::ENTRY_ICON_SECONDARY);
    Orvel_Tooltips::Set_Tooltip(*dialog.Tonic_Entry, "Enter name or degree number of chord tonic");
    dialog.Notation_Label = Notation_Label_Pkg::Gtk_New();
    auto* tonic_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 8));
    tonic_row->pack_start(*dialog.Tonic_Combo, false, false, 0);
    tonic_row->pack_start(*dialog.Notation_Label, false, false, 0);
    // The tunings must be in the history before the combo is made from it.
    Load_Tunings();
    dialog.Tuning_Combo = Hist_Combo_Pkg::Gtk_New(Tuning_History);
    dialog.Tuning_Entry = &dialog.Tuning_Combo->Entry();
    // The starting text is fixed and not taken from the list, so a tunings file adds choices
    // without changing what the entry shows at first.
    dialog.Tuning_Entry->set_text("E A D G B E");
    Orvel_Tooltips::Set_Tooltip(*dialog.Tuning_Entry,
                                "Enter or choose open string tones, they must exist in current notation system");
    dialog.Tuning_Combo->set_hexpand(true);
    fields->attach(*Dialog_Base::New_Label_For("_Tonic:", *dialog.Tonic_Entry), 0, 0);
    fields->attach(*tonic_row, 1, 0);
    fields->attach(*Dialog_Base::New_Label_For("String t_uning:", *dialog.Tuning_Entry), 0, 1);
    fields->attach(*dialog.Tuning_Combo, 1, 1);
    parameters->pack_start(*fields, false, false, 0);
    dialog.Add_Frame("Parameters").add(*parameters);

    // Frame "Option".
    const Dialog_Base::Check_Row names =
        Dialog_Base::New_Check_Row(Globals::Image_From_File("pen16.png"), "Show not_e names instead of index numbers",
                                   "Show note names according to current notation system", Show_Note_Names);
    // The check starts from the value stored by the last Apply; a tick made and then abandoned by
    // closing the window is not kept.
    dialog.Names_Check = names.check;
    names.row->set_border_width(5);
    dialog.Add_Frame("Option").add(*names.row);

    // The status line.
    dialog.Status_Label = Gtk::manage(new Gtk::Label("  "));
    // A label has no window of its own to receive mouse clicks, so an event box around it catches
    // them.
    dialog.Status_Box = Gtk::manage(new Gtk::EventBox());
    dialog.Status_Box->add(*dialog.Status_Label);
    Orvel_Tooltips::Set_Tooltip(*dialog.Status_Box,
                                "Allowable difference for each pitch to be shown, change with SET TOLERANCE");
    dialog.Content().pack_start(*dialog.Status_Box, false, false, 2);

    // The mode button needs no handler: going to or from it also toggles one of these three. A
    // switch between two of the three signals both the button left and the one chosen, so the
    // handler has to bear being run twice.
    for (Gtk::RadioButton* kind : {dialog.Intervals_Radio, dialog.Chord_Radio, dialog.Scale_Radio})
        kind->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Kind_Toggled(); }));
    Scale_Spin_Pkg::Get_Adjustment(*dialog.Scale_Spin)
        ->signal_value_changed()
        .connect(The_Dialog.While_Open([] { Callbacks::On_Scale_Number_Changed(); }));
    dialog.Notation_Label->signal_button_press_event().connect(
        Callback_Support::Guarded([](GdkEventButton* event) { return Callbacks::On_Notation_Press(event); }, false));
    dialog.Status_Box->signal_button_press_event().connect(Callback_Support::Guarded(
        [](GdkEventButton* event) { return Location_Dialog_Pkg::Callbacks::On_Status_Button_Press(event); }, false));

    dialog.Main_Entry = dialog.Parameter_Entry;
    // Update reads and sets nearly all the widgets made above, so it comes after them. It also
    // brings label, list and sensitivity into line with the kind chosen earlier, which no signal
    // has done yet.
    Callbacks::Update();
    dialog.Show();
    // Show focuses the parameter entry; in the scale-number kind the scale number has it.
    if (dialog.Scale_Radio->get_active()) Scale_Spin_Pkg::Grab_Focus(*dialog.Scale_Spin);
}

void Set_Mode(std::string_view text) {
    // Choosing another kind empties the parameter entry through On_Kind_Toggled, so a text handed
    // in from outside lasts only if it is set after the radio button. Set_Chord is bound by the
    // same order.
    if (Fretboard_Dialog_Record* dialog = Fretboard_Dialog()) Analyse_Widgets::Set_Kind_Text(*dialog->Mode_Radio, *dialog->Parameter_Entry, text);
}

void Set_Chord(std::string_view text) {
    if (Fretboard_Dialog_Record* dialog = Fretboard_Dialog()) Analyse_Widgets::Set_Kind_Text(*dialog->Chord_Radio, *dialog->Parameter_Entry, text);
}

void Install() {
    The_Dialog.Install("Fretboard_Dialog_Pkg", Show_Dialog);
    Window_Registry::Register("Fretboard_Dialog_Pkg.Set_Chord", [](const Window_Registry::Arguments& arguments) {
        // A call without arguments is ignored, and arguments after the first are not read.
        if (!arguments.empty()) Set_Chord(arguments[0]);
    });
    Window_Registry::Register("Fretboard_Dialog_Pkg.Set_Mode", [](const Window_Registry::Arguments& arguments) {
        if (!arguments.empty()) Set_Mode(arguments[0]);
    });
    The_Dialog.Register_Update("Fretboard_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
    // A row chosen in the List of Chords: its name goes to the open dialog while it lists a
    // chord by name.
    Chord_Play_Hooks::Add_Receiver("Fretboard_Dialog_Pkg", [](const std::string& search_name, const std::string&) {
        // With the window closed or another kind chosen the answer is false and nothing is
        // changed, so a row picked in the list does not overwrite intervals or a mode being
        // entered.
        Fretboard_Dialog_Record* dialog = Fretboard_Dialog();
        if (dialog == nullptr || !dialog->Chord_Radio->get_active()) return false;
        // The window is known to be open here, so this call does not build one; it brings the
        // existing one forward before the name goes in.
        Show_Dialog();
        Set_Chord(search_name);
        return true;
    });
}

}  // namespace Fretboard_Dialog_Pkg
