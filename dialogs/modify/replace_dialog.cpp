// Building the "Replace Via Notation" dialog.
#include "dialogs/modify/replace_dialog.hpp"

#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/not_entry.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Replace_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;

// Builds two rows of the same shape, source and target notation, from one row builder fed with two
// constant sets of texts, and a check box below them. The picture buttons of a row pass that row's
// own entry to their callback, so the same three callbacks serve both rows. The target text and
// the check box start from Last_Target and Last_Unique.
Dialog_Base::Instance<Replace_Dialog_Record> The_Dialog;

// Holds the wording in which the two rows differ. The constants below fill it by position and all
// fields have the same type, so reordering the fields without the constants would compile and mix
// up the tooltips.
struct Row_Texts {
    const char* label;
    const char* combo_tooltip;
    const char* select_tooltip;
    const char* set_tooltip;
    const char* show_tooltip;
};

constexpr Row_Texts Source_Texts = {
    "_Source notation:",
    "Use the note names from the current scale in this notation. If there is no match or note name, the pitch will not be "
    "replaced",
    "Set a different source notation system", "Set the current notation to the selected source notation system",
    "Show note names of current scale degrees in the selected source notation"};
constexpr Row_Texts Target_Texts = {
    "_Target notation:", "Use the nominal values belonging to note names of this notation to replace matching pitches with",
    "Set a different target notation system", "Set the current notation to the selected target notation system",
    "Show note names of current scale degrees in the selected target notation"};

Gtk::Button* Picture_Button(Gtk::Grid& table, std::string_view picture, std::string_view tooltip, int column, int row,
                            Gtk::Entry& entry, void (*action)(Gtk::Entry&)) {
    Gtk::Button* button = Calc_Button_Pkg::Gtk_New("", picture);
    Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    // The entry is captured by reference and must live as long as the button can be clicked; both
    // sit in the same table. The action is a function pointer and is copied.
    button->signal_clicked().connect(Guarded([&entry, action] { action(entry); }));
    table.attach(*button, column, row);
    return button;
}

// One row of the table: label, notation combo, select, set and show; gives the combo's entry.
Gtk::Entry& Notation_Row(Gtk::Grid& table, int row, const Row_Texts& texts, Gtk::Button*& select, Gtk::Button*& set,
                         Gtk::Button*& show) {
    Not_Entry_Pkg::Not_Entry_Record* combo = Not_Entry_Pkg::Gtk_New(false);
    Orvel_Tooltips::Set_Tooltip(*combo, texts.combo_tooltip);
    // The table and the tooltip take the whole combo, whereas the label's mnemonic and the three
    // buttons work on this inner entry.
    Gtk::Entry& entry = Not_Entry_Pkg::Get_Entry(*combo);
    table.attach(*Dialog_Base::New_Label_For(texts.label, entry), 0, row);
    table.attach(*combo, 1, row);
    // The three button parameters are references to the record's own pointers, so these
    // assignments fill the record: for row 0 this one sets Select_Source_Button. The buttons take
    // columns 2 to 4, after the label and the combo.
    select = Picture_Button(table, "p-box.png", texts.select_tooltip, 2, row, entry, Callbacks::Select_Into);
    set = Picture_Button(table, "pen16.png", texts.set_tooltip, 3, row, entry, Callbacks::Set_From);
    show = Picture_Button(table, "nonam.png", texts.show_tooltip, 4, row, entry, Callbacks::Show_In_Notation);
    return entry;
}

}  // namespace

Replace_Dialog_Record* Replace_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    if (!The_Dialog.Open({.title = "Replace Via Notation", .help_subject = "REPLACE/NOTATION", .apply = Callbacks::Apply}))
        return;
    Replace_Dialog_Record& dialog = *The_Dialog;

    Gtk::Grid& parameters = dialog.Add_Table("Parameters");
    dialog.Source_Entry = &Notation_Row(parameters, 0, Source_Texts, dialog.Select_Source_Button, dialog.Set_Source_Button,
                                        dialog.Show_Source_Button);
    dialog.Target_Entry = &Notation_Row(parameters, 1, Target_Texts, dialog.Select_Target_Button, dialog.Set_Target_Button,
                                        dialog.Show_Target_Button);
    // Only the target is preset here; the source entry keeps whatever Gtk_New gave it.
    dialog.Target_Entry->set_text(std::string(Pitch_Notations::Code_Text(Last_Target)));

    // The empty braces stand in the tooltip's place, and the last argument is the starting state
    // of the check box.
    Dialog_Base::Check_Row unique =
        Dialog_Base::New_Check_Row(Globals::Image_From_File("unique.png"), "Delete d_uplicates from result scale", {}, Last_Unique);
    unique.row->set_border_width(2);
    dialog.Unique_Check = unique.check;
    dialog.Content().pack_start(*unique.row, false, false, 0);

    dialog.Main_Entry = dialog.Target_Entry;
    dialog.Show();
}

void Install() { The_Dialog.Install("Replace_Dialog_Pkg", Show_Dialog); }

}  // namespace Replace_Dialog_Pkg
