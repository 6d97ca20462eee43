// Building the "New Periodicity Block" window.
#include "dialogs/new/pb_dialog.hpp"

#include <gtkmm/image.h>

#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/oct_entry.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Pb_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;

// Show_Dialog fills this instance, Install registers it, and the handlers reach the record through
// Pb_Dialog() instead of holding a pointer of their own.
Dialog_Base::Instance<Pb_Dialog_Record> The_Dialog;

// A picture and a radio button side by side, packed into the box.
Gtk::RadioButton* Add_Radio(Gtk::Box& box, Gtk::RadioButton::Group& group, std::string_view picture,
                            std::string_view label, std::string_view tooltip) {
    // Gtk::manage leaves ownership to the containers, so the returned pointer is valid only as
    // long as the widget tree around the box exists.
    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 5));
    // Joining the shared group makes the buttons exclude each other. The first button to join an
    // empty group starts active, so the order of the Add_Radio calls decides the initial kind. The
    // final true turns the underscore in the label into a keyboard mnemonic.
    auto* radio = Gtk::manage(new Gtk::RadioButton(group, Orvel_Intl::Translate(label), true));
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*radio, tooltip);
    row->pack_start(*Globals::Image_From_File(picture), false, false, 0);
    row->pack_start(*radio, false, false, 0);
    box.pack_start(*row, false, false, 0);
    return radio;
}

// Makes the labels for the status and wedgie lines with equal margins and left alignment. The
// label is managed but has no parent yet, so the caller has to pack it.
Gtk::Label* New_Line_Label() {
    auto* label = Gtk::manage(new Gtk::Label());
    label->set_halign(Gtk::ALIGN_START);
    label->set_margin_start(3);
    label->set_margin_end(3);
    label->set_margin_top(2);
    label->set_margin_bottom(2);
    return label;
}

}  // namespace

Pb_Dialog_Record* Pb_Dialog() { return The_Dialog.get(); }

// Works in a fixed order: open the window, create the widgets and store them in the record, run
// the check once, connect the signals, show. The handlers dereference the record's pointers
// without testing them, so each widget they use must be stored before the first call to
// Callbacks::Preview.
void Show_Dialog() {
    // Apply is the default button: Enter in a field applies the block and keeps the window open,
    // so that the user can try unison intervals one after another.
    if (!The_Dialog.Open({.title = "New Periodicity Block",
                          .help_subject = "PIPEDUM",
                          .default_button = Dialog_Base::Default_Button::Apply,
                          .apply = Callbacks::On_Ok_Apply}))
        return;
    Pb_Dialog_Record& dialog = *The_Dialog;

    Gtk::Grid& table = dialog.Add_Table("Parameters");
    // The list of presets is left empty here because the loop below adds the examples through
    // Add_To_History. The combo works on Unison_History, which outlives the window, so texts
    // remembered earlier are offered again.
    dialog.Unison_Combo = Dialog_Base::New_History_Combo(
        Unison_History, {}, "Enter the defining rational intervals, their vectors spanning up the parallelopiped");
    for (std::string_view text : {"$u 176/175 100/99 225/224", "$k $g 225/224", "$k $b 49/48", "$k $y"})
        Hist_Combo_Pkg::Add_To_History(text, *dialog.Unison_Combo, Unison_History);
    dialog.Unison_Entry = &dialog.Unison_Combo->Entry();
    // Clearing comes after the history has been filled, so the field opens blank whatever the
    // filling left in it. It also comes before the "changed" handler is connected, so it starts no
    // check by itself.
    dialog.Unison_Entry->set_text("");
    dialog.Unison_Entry->set_icon_from_icon_name(Globals::Stock_Icon_Name("gtk-ratio"), Gtk::ENTRY_ICON_SECONDARY);
    dialog.Unison_Combo->set_hexpand(true);
    table.attach(*Dialog_Base::New_Label_For("_Unison intervals:", *dialog.Unison_Entry), 0, 0);
    table.attach(*dialog.Unison_Combo, 1, 0, 2, 1);

    Oct_Entry_Pkg::Oct_Entry_Record* prime = Oct_Entry_Pkg::Gtk_New(true, false, true);
    // The record keeps the entry inside the composite widget because the handlers need only its
    // text; the composite itself is what goes into the table. An empty text here is meaningful:
    // Apply turns it into the answer "1".
    dialog.Prime_Entry = &Oct_Entry_Pkg::Get_Entry(*prime);
    dialog.Prime_Entry->set_width_chars(8);
    Orvel_Tooltips::Set_Tooltip(*dialog.Prime_Entry, "This prime number will be ignored in the unison intervals");
    table.attach(*Dialog_Base::New_Label_For("_Ignore prime:", *dialog.Prime_Entry), 0, 1);
    table.attach(*prime, 1, 1);
    table.attach(*Globals::New_Label("empty = none"), 2, 1);

    auto* lines = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    auto* lines_frame = Gtk::manage(new Gtk::Frame());
    lines_frame->set_shadow_type(Gtk::SHADOW_IN);
    lines_frame->set_border_width(4);
    lines_frame->add(*lines);
    dialog.Content().pack_start(*lines_frame, false, false, 0);
    dialog.Status_Label = New_Line_Label();
    // The handlers pass this label markup from Periodicity_Check::Markup. Raw text containing "&"
    // or "<" would not parse as markup, whereas the wedgie label below is written with set_text
    // and takes any characters.
    dialog.Status_Label->set_use_markup(true);
    dialog.Status_Label->set_markup(Orvel_Intl::Translate("Number of tones:"));
    // This is only a starting state. Preview, run before the window is shown, sets the sensitivity
    // of this label together with that of OK, Apply and "_2D Play".
    dialog.Status_Label->set_sensitive(false);
    dialog.Wedgie_Label = New_Line_Label();
    dialog.Wedgie_Label->set_selectable(true);
    dialog.Wedgie_Label->set_line_wrap(true);
    // Setting both widths to 80 makes the label ask for about 80 characters whatever its text. A
    // longer wedgie then wraps onto further lines instead of widening the window.
    dialog.Wedgie_Label->set_width_chars(80);
    dialog.Wedgie_Label->set_max_width_chars(80);
    lines->pack_start(*dialog.Status_Label, false, false, 0);
    lines->pack_start(*dialog.Wedgie_Label, false, false, 0);

    auto* sides = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    dialog.Content().pack_start(*sides, false, false, 0);
    auto* kinds = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 2));
    auto* kind_frame = Gtk::manage(new Gtk::Frame(Orvel_Intl::Translate("Kind")));
    kind_frame->set_border_width(5);
    kind_frame->add(*kinds);
    sides->pack_start(*kind_frame, false, false, 0);
    // A local group is enough, since GTK keeps the membership in the buttons themselves. The
    // object only carries it from one Add_Radio call to the next.
    Gtk::RadioButton::Group kind;
    // Being first in the group, this button is the one active at opening. The empty tooltip makes
    // Add_Radio skip Set_Tooltip.
    dialog.Normal_Radio = Add_Radio(*kinds, kind, "pblockn.png", "Nor_mal", {});
    dialog.Tetra_Radio = Add_Radio(*kinds, kind, "pblockt.png", "T_etrahedron",
                                   "Only get the triangular (tetrahedral) part at the 1/1 vertex");
    dialog.Vertices_Radio = Add_Radio(*kinds, kind, "pblockv.png", "_Vertices included",
                                      "Also add the pitches equivalent to 1/1, via the unison vectors");

    auto* options = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 2));
    auto* options_frame = Gtk::manage(new Gtk::Frame(Orvel_Intl::Translate("Options")));
    options_frame->set_border_width(5);
    options_frame->add(*options);
    sides->pack_start(*options_frame, true, true, 0);
    // The last argument is the initial state of the check, taken from the value stored by the last
    // Apply. The normalize and save rows do the same with their own variables, so ticking a box
    // without applying is forgotten when the window closes.
    const Dialog_Base::Check_Row other = Dialog_Base::New_Check_Row(
        Globals::Image_From_File("pblocko.png"), "Make other con_figuration when size is even",
        "When the number of tones is even there are two possible configurations, this will let the other node be chosen",
        Other_Configuration);
    const Dialog_Base::Check_Row normalize = Dialog_Base::New_Normalize_Check(Normalize_Result);
    auto* copy_picture = Gtk::manage(new Gtk::Image());
    copy_picture->set_from_icon_name("edit-copy", Gtk::ICON_SIZE_BUTTON);
    const Dialog_Base::Check_Row save = Dialog_Base::New_Check_Row(
        copy_picture, "_Save unison intervals to scale nr. 1",
        "They can then be used by APPROXIMATE/MOULD for example, see Approximate:Rational approximation",
        Save_Unison_Intervals);
    // This one starts unticked at each opening, unlike the three remembered options. Its handler
    // is connected to "toggled" further down, so the scale editor comes up only when the user
    // ticks the box.
    const Dialog_Base::Check_Row select = Dialog_Base::New_Check_Row(
        Globals::Image_From_File("selrows.png"), "Select unison intervals from Edit _dialog",
        "They will be tested each time a row is selected. Opens Edit scale dialog, hold down Ctrl key", false);
    // The row is kept as well as its check because On_Kind_Toggled greys the picture and the check
    // together. For the other three options the check alone is enough.
    dialog.Other_Box = other.row;
    dialog.Other_Check = other.check;
    dialog.Normalize_Check = normalize.check;
    dialog.Save_Check = save.check;
    dialog.Select_Check = select.check;
    for (Gtk::Box* row : {other.row, normalize.row, save.row, select.row}) options->pack_start(*row, false, false, 0);

    auto* buttons = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 5));
    buttons->set_border_width(5);
    dialog.Content().pack_start(*buttons, false, false, 0);
    dialog.Vanishing_Button = Calc_Button_Pkg::Gtk_New("Calculate _Vanishing Commas", "vanishc.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Vanishing_Button, "Open dialog to store a comma set which can be selected in the Edit dialog");
    dialog.Play_Button = Calc_Button_Pkg::Gtk_New("_2D Play", "2dplay.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Play_Button, "Apply and play the scale in the 2D Lattice Player dialog");
    buttons->pack_start(*dialog.Vanishing_Button, false, false, 0);
    buttons->pack_start(*dialog.Play_Button, false, false, 0);

    // Run by hand because no "changed" signal has reached a handler yet. Without it the window
    // would open with the placeholder status text and with button states that do not match the
    // blank entry.
    Callbacks::Preview();
    dialog.Unison_Entry->signal_changed().connect(Guarded([] { Callbacks::Preview(); }));
    dialog.Prime_Entry->signal_changed().connect(Guarded([] { Callbacks::Preview(); }));
    // Connecting two of the three buttons covers each change of kind. Going from Normal to
    // Tetrahedron toggles Tetra_Radio, and going back toggles it again. A change from Tetrahedron
    // to Vertices toggles both, so the handler runs twice, which only repeats the same check.
    dialog.Tetra_Radio->signal_toggled().connect(Guarded([] { Callbacks::On_Kind_Toggled(); }));
    dialog.Vertices_Radio->signal_toggled().connect(Guarded([] { Callbacks::On_Kind_Toggled(); }));
    dialog.Select_Check->signal_toggled().connect(Guarded([] { Callbacks::On_Select_From_Edit(); }));
    dialog.Vanishing_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Vanishing_Commas(); }));
    dialog.Play_Button->signal_clicked().connect(Guarded([] { Callbacks::On_2D_Play(); }));
    dialog.Main_Entry = dialog.Unison_Entry;
    dialog.Show();
}

void Install() {
    The_Dialog.Install("Pb_Dialog_Pkg", Show_Dialog);
    // The service stays registered whether or not the window is open, so Selected_Rows itself has
    // to test for a missing dialog.
    Window_Registry::Register("Pb_Dialog_Pkg.Selected_Rows", [](const Window_Registry::Arguments& pitches) {
        Callbacks::Selected_Rows(pitches);
    });
}

}  // namespace Pb_Dialog_Pkg
