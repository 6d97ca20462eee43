// Building the "Extend Chord" dialog.
#include "dialogs/modify/extend_chord_dialog.hpp"

#include "dialogs/help/command_dialog.hpp"
#include "gui/chord_play_hooks.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Extend_Chord_Dialog_Pkg {

namespace {

// The single window of this dialog. It can be reached from the registry and from the chord
// receiver, and both go through Show_With_Chord.
Dialog_Base::Instance<Extend_Chord_Dialog_Record> The_Dialog;

}  // namespace

Extend_Chord_Dialog_Record* Extend_Chord_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    if (!The_Dialog.Open({.title = "Extend Chord",
                          .help_subject = "EXTEND/CHORD",
                          .default_button = Dialog_Base::Default_Button::Apply,
                          .apply = Callbacks::Apply}))
        return;
    Extend_Chord_Dialog_Record& dialog = *The_Dialog;
    // OK may be the default too; Apply holds it.
    dialog.Ok_Button->set_can_default(true);

    Gtk::Grid& table = dialog.Add_Table("Parameters");
    // The listed chords are the defaults. Apply adds to Chord_History, which outlives the window.
    dialog.Chord_Combo = Dialog_Base::New_History_Combo(Chord_History, {"3:5:7:11:13", "(4:5:6:7)", "4:5:6:7", "(4:5:6)", "4:5:6"},
                                                        "Enter chord to be completed in the current scale");
    dialog.Chord_Entry = &dialog.Chord_Combo->Entry();
    dialog.Chord_Combo->set_hexpand(true);
    Gtk::Button* list = Command_Dialog_Pkg::New_List_Button();
    Orvel_Tooltips::Set_Tooltip(*list, "Open list to select chord from, then double click");
    table.attach(*Dialog_Base::New_Label_For("_Intervals:", *dialog.Chord_Entry), 0, 0);
    table.attach(*dialog.Chord_Combo, 1, 0);
    table.attach(*list, 2, 0);

    // Starts at 1 and stays within 1 to 19. The chord's own size is not compared with it here.
    dialog.Present_Spin = Dialog_Base::New_Spin(1, 1, 19, 10, 0.2);
    // Keeps letters out of the field, which matters because Apply sends its text without
    // converting it to a number.
    dialog.Present_Spin->set_numeric(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Present_Spin,
                                "Minimum number of intervals which must be already present for extending the chord. "
                                "Cannot be larger than the chord size");
    // The combo above makes this column expand. Packed into a box without expanding, the spin
    // keeps its natural width instead of being stretched across the column.
    auto* spin_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    spin_row->pack_start(*dialog.Present_Spin, false, false, 0);
    table.attach(*Dialog_Base::New_Label_For("_Minimum present:", *dialog.Present_Spin), 0, 1);
    table.attach(*spin_row, 1, 1);

    // Starts from the choice stored by the last Apply, not from a fixed default.
    const Dialog_Base::Check_Row normalize = Dialog_Base::New_Normalize_Check(Normalize);
    dialog.Normalize_Check = normalize.check;
    dialog.Content().pack_start(*normalize.row, false, false, 0);

    dialog.Main_Entry = dialog.Chord_Entry;
    dialog.Show();
}

void Show_With_Chord(const Window_Registry::Arguments& arguments) {
    // Comes first so that there is an entry to write to. If the window was already open, its
    // minimum and normalize choice stay as the user left them.
    Show_Dialog();
    // The emptiness test must precede front(), which is undefined on an empty container. Without
    // an argument the entry keeps its text.
    if (!arguments.empty() && The_Dialog) The_Dialog->Chord_Entry->set_text(arguments.front());
}

void Install() {
    // Registers Show_With_Chord, not Show_Dialog, so that the registry's arguments reach the
    // entry.
    The_Dialog.Install("Extend_Chord_Dialog_Pkg", Show_With_Chord);
    // A row chosen in the List of Chords becomes the open dialog's chord.
    Chord_Play_Hooks::Add_Receiver("Extend_Chord_Dialog_Pkg", [](const std::string&, const std::string& chord_text) {
        // With no open window the receiver declines the chord and does not open the dialog.
        if (!The_Dialog) return false;
        Show_With_Chord({chord_text});
        return true;
    });
}

}  // namespace Extend_Chord_Dialog_Pkg
