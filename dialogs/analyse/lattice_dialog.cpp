// Building the "Show Lattice" dialog.
#include "dialogs/analyse/lattice_dialog.hpp"

#include <gtkmm/grid.h>

#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/number_field.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Lattice_Dialog_Pkg {

namespace {

// Builds the lattice window: three factor rows, the options for shape and note display, a notation
// chooser and a button that opens the playing dialog. Install registers the opener and the refresh
// routine. Show_Dialog makes the widgets, restores the remembered options, connects the signals
// last and runs On_Kind_Toggled once by hand before showing the window. Attach_Factor builds a
// factor row and returns its widgets, which Show_Dialog copies into the dialog record for the
// handlers. The_Dialog holds the open window, and the handlers connected here look it up when they
// run.
Dialog_Base::Instance<Lattice_Dialog_Record> The_Dialog;

// The room in pixels kept between the rows' last texts and the window's or the frame's right edge.
constexpr int Edge_Room = 6;

// Carries the widgets of one row from Attach_Factor to the dialog record. It owns none of them:
// they belong to the table they are attached to, so the pointers last no longer than the window.
struct Factor_Row {
    Hist_Combo_Pkg::Hist_Combo_Record* combo = nullptr;
    Gtk::Entry* entry = nullptr;
    Gtk::Button* next = nullptr;
};

// One row of the factors' table: label, history combo (entry 12 characters wide) and its
// next-prime button.
Factor_Row Attach_Factor(Gtk::Grid& table, int row, std::string_view label, Hist_Combo_Pkg::History& list,
                         std::initializer_list<std::string_view> defaults, std::string_view entry_text,
                         std::string_view tooltip, std::string_view button, std::string_view button_tooltip) {
    Factor_Row made;
    made.combo = Dialog_Base::New_History_Combo(list, defaults, tooltip);
    made.entry = &made.combo->Entry();
    // The horizontal and vertical factors may be cents values such as 200.0, so the entry has to
    // cope with a decimal comma.
    Number_Field::Take_Decimal_Comma(*made.entry);
    made.entry->set_width_chars(12);
    // The starting text is given separately from the list's defaults, so the entry may start
    // empty, as the depth row does, while its list still offers primes.
    made.entry->set_text(std::string(entry_text));
    made.combo->set_hexpand(true);
    made.next = Calc_Button_Pkg::Gtk_New(button, "data-next.png");
    Orvel_Tooltips::Set_Tooltip(*made.next, button_tooltip);
    // The label is tied to the entry inside the combo, not to the combo itself, so its mnemonic
    // leads to the field where the factor is typed.
    table.attach(*Dialog_Base::New_Label_For(label, *made.entry), 0, row);
    table.attach(*made.combo, 1, row);
    table.attach(*made.next, 2, row);
    return made;
}

}  // namespace

// The pointer is good only while the window is open, so callers should fetch it anew and not keep
// it.
Lattice_Dialog_Record* Lattice_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // No default button is asked for here, because the play button takes that role further down.
    // When Open returns false the rest is skipped, so an open window does not get its widgets
    // twice.
    if (!The_Dialog.Open({.title = "Show Lattice",
                          .help_subject = "LATTICE",
                          .default_button = Dialog_Base::Default_Button::None,
                          .apply = Callbacks::Apply}))
        return;
    Lattice_Dialog_Record& dialog = *The_Dialog;

    Gtk::Grid& factors = dialog.Add_Table("Factors");
    // Add_Table hands back only the grid, so the frame is found as the grid's parent. The cast
    // gives nullptr if another container lies between the two, so code that uses Factors_Frame
    // depends on the grid sitting directly in its frame.
    dialog.Factors_Frame = dynamic_cast<Gtk::Frame*>(factors.get_parent());
    const Factor_Row horizontal =
        Attach_Factor(factors, 0, "Hor_izontal:", Horizontal_History, {"$0", "%g", "200.0", "100.0", "11", "7", "5", "3"}, "3",
                      "A factor 3 means perfect fifth (3/2). For 2D Play Lattice also cents values possible", "Next _Prime",
                      "Set the horizontal factor to the next prime");
    const Factor_Row vertical =
        Attach_Factor(factors, 1, "_Vertical:", Vertical_History, {"$1", "%g", "%n", "600.0", "11", "7", "5", "3"}, "5",
                      "A factor 5 means major third (5/4). For 2D Play Lattice also cents values possible", "Ne_xt Prime",
                      "Set the vertical factor to the next prime");
    // The depth list offers primes alone, without the cents values of the other two rows, and its
    // entry starts empty because the third axis is optional.
    const Factor_Row depth = Attach_Factor(factors, 2, "D_epth:", Depth_History, {"17", "13", "11", "7", "5", "3"}, "",
                                           "Enter optional prime factor for interval of Z-axis", "Ne_xt Prime",
                                           "Set the depth factor to the next prime");
    dialog.Horizontal_Combo = horizontal.combo;
    dialog.Horizontal_Entry = horizontal.entry;
    dialog.Next_Horizontal_Button = horizontal.next;
    dialog.Vertical_Combo = vertical.combo;
    dialog.Vertical_Entry = vertical.entry;
    dialog.Next_Vertical_Button = vertical.next;
    dialog.Depth_Combo = depth.combo;
    dialog.Depth_Entry = depth.entry;
    dialog.Next_Depth_Button = depth.next;

    Gtk::Frame& options_frame = dialog.Add_Frame("Options");
    auto* options = Gtk::manage(new Gtk::Grid());
    options->set_column_spacing(3);
    options->set_margin_end(Edge_Room);
    options_frame.add(*options);
    options->attach(*Globals::New_Label("Kind:"), 0, 0);
    options->attach(*Globals::Image_From_File("rectangle.png"), 1, 0);
    // The first button of a group starts active, so with neither Triangular nor Diamond set the
    // lattice is rectangular, and no line below has to choose it.
    Gtk::RadioButton::Group kind;
    dialog.Rectangular_Radio = Dialog_Base::New_Radio(kind, "_Rectangular", "The lattice axes are perpendicular");
    options->attach(*dialog.Rectangular_Radio, 2, 0);
    options->attach(*Globals::Image_From_File("tri.png"), 3, 0);
    dialog.Triangular_Radio = Dialog_Base::New_Radio(
        kind, "_Triangular", "The vertical axis makes about a 60 degree angle with the horizontal axis");
    options->attach(*dialog.Triangular_Radio, 4, 0);
    options->attach(*Globals::Image_From_File("diam16.png"), 5, 0);
    dialog.Diamond_Radio = Dialog_Base::New_Radio(
        kind, "_Diamond", "Show two-dimensional diagram with the positions of numerator and denominator odd limits");
    options->attach(*dialog.Diamond_Radio, 6, 0);
    options->attach(*Globals::New_Label("Show notes by:"), 0, 1);
    auto* asterisk = Gtk::manage(new Gtk::Label());
    asterisk->set_markup("<b>*</b>");
    options->attach(*asterisk, 1, 1);
    // A second group keeps the choice of note display independent of the choice of shape.
    Gtk::RadioButton::Group notes;
    dialog.Asterisks_Radio = Dialog_Base::New_Radio(notes, "Asteris_ks");
    options->attach(*dialog.Asterisks_Radio, 2, 1);
    options->attach(*Globals::Image_From_File("pen16.png"), 3, 1);
    dialog.Names_Radio = Dialog_Base::New_Radio(notes, "Note na_mes");
    options->attach(*dialog.Names_Radio, 4, 1);
    // The two flags are tested in this order, so Triangular wins if both should be set.
    if (Triangular)
        dialog.Triangular_Radio->set_active(true);
    else if (Diamond)
        dialog.Diamond_Radio->set_active(true);
    // Asterisks are the first button of their group and therefore the choice when Show_Names is
    // false.
    if (Show_Names) dialog.Names_Radio->set_active(true);

    auto* notation_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 3));
    dialog.Notation_Combo = Not_Entry_Pkg::Gtk_New(false);
    Gtk::Entry& notation_entry = Not_Entry_Pkg::Get_Entry(*dialog.Notation_Combo);
    notation_entry.set_width_chars(7);
    Not_Entry_Pkg::On_Changed(*dialog.Notation_Combo);
    dialog.Selector_Button = Calc_Button_Pkg::Gtk_New("Notation _Selector", "p-box.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Selector_Button, "Choose other notation system with names view");
    notation_row->pack_start(*Dialog_Base::New_Label_For("_Notation system:", notation_entry), false, false, 0);
    notation_row->pack_start(*dialog.Notation_Combo, false, false, 0);
    notation_row->pack_start(*dialog.Selector_Button, false, false, 0);
    dialog.Content().pack_start(*notation_row, false, false, 2);

    auto* play_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 5));
    dialog.Play_Button = Calc_Button_Pkg::Gtk_New("_2D Play Lattice", "2dplay.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Play_Button, "Open dialog with horizontal and vertical factors for playing");
    dialog.Non_Rational_Label = Globals::New_Label("Non-rational pitches may not be all shown");
    play_row->pack_start(*dialog.Play_Button, false, false, 0);
    play_row->pack_start(*dialog.Non_Rational_Label, false, false, 0);
    // Room after the note: where its row is the widest of the window (a large font), its last
    // letter would touch the window's edge.
    play_row->set_margin_end(Edge_Room);
    dialog.Content().pack_start(*play_row, false, false, 0);
    // The play button, not OK or Apply, takes Enter.
    dialog.Play_Button->set_can_default(true);
    dialog.Play_Button->grab_default();

    // The factor handlers are connected after the starting texts were set, so filling the entries
    // does not run them. The depth entry has no such handler: typing a depth does not call
    // On_Factor_Changed.
    dialog.Horizontal_Entry->signal_changed().connect(The_Dialog.While_Open([] { Callbacks::On_Factor_Changed(); }));
    dialog.Vertical_Entry->signal_changed().connect(The_Dialog.While_Open([] { Callbacks::On_Factor_Changed(); }));
    // The handler runs on entering and on leaving the diamond shape. A change between rectangular
    // and triangular does not toggle this button and so does not call it.
    dialog.Diamond_Radio->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Kind_Toggled(); }));
    // With two buttons in the group, watching one catches a change in either direction.
    dialog.Names_Radio->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Kind_Toggled(); }));
    // The entry is looked up through The_Dialog at the moment of the click, so the lambda holds no
    // reference to a widget that could go away with its window.
    dialog.Next_Horizontal_Button->signal_clicked().connect(
        The_Dialog.While_Open([] { Callbacks::Set_Next_Prime(*The_Dialog->Horizontal_Entry); }));
    dialog.Next_Vertical_Button->signal_clicked().connect(
        The_Dialog.While_Open([] { Callbacks::Set_Next_Prime(*The_Dialog->Vertical_Entry); }));
    // Depth has a handler of its own in place of Set_Next_Prime, as its entry can be empty while
    // the other two start with a factor.
    dialog.Next_Depth_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Next_Depth(); }));
    dialog.Selector_Button->signal_clicked().connect(
        The_Dialog.While_Open([] { Callback_Support::Set_Notation(The_Dialog.get(), false); }));
    dialog.Play_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Play_Lattice(); }));

    // The remembered options were set before the signals were connected, so nothing has reacted to
    // them yet. This call brings the window into line with them before it is shown.
    Callbacks::On_Kind_Toggled();
    dialog.Main_Entry = dialog.Horizontal_Entry;
    dialog.Show();
}

void Install() {
    // Opening by name depends on this registration, so Install has to run before the name is used.
    The_Dialog.Install("Lattice_Dialog_Pkg", Show_Dialog);
    The_Dialog.Register_Update("Lattice_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Lattice_Dialog_Pkg
