// Building the "Change Key" dialog.
#include "dialogs/modify/key_dialog.hpp"

#include <gtkmm/box.h>
#include <gtkmm/separator.h>

#include <string>

#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/small_labels.hpp"

namespace Key_Dialog_Pkg {

namespace {

// The single window of this dialog. Signal handlers are wrapped by its While_Open, while the
// editor's degree arrives through a separate registry entry made in Install.
Dialog_Base::Instance<Key_Dialog_Record> The_Dialog;

}  // namespace

Key_Dialog_Record* Key_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // Returning here on false keeps the widgets from being built and the signals from being
    // connected twice.
    if (!The_Dialog.Open({.title = "Change Key", .help_subject = "KEY", .apply = Callbacks::Apply})) return;
    Key_Dialog_Record& dialog = *The_Dialog;

    // The frame "Parameter": the degree (or scale number) with its note, and the editor link.
    dialog.Parameter_Frame = &dialog.Add_Frame("Parameter");
    auto* rows = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    rows->set_border_width(5);
    // A GTK frame holds a single child, so the degree row and the check row are gathered in one
    // vertical box.
    dialog.Parameter_Frame->add(*rows);
    auto* degree_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 5));
    rows->pack_start(*degree_row, false, false, 0);
    dialog.Degree_Spin = Dialog_Base::New_Spin(1, -10000, 10000, 10, 0.5);
    dialog.Degree_Spin->set_width_chars(9);
    // Restricts typing to characters of a number. A minus sign is still accepted, as the range
    // reaches down to -10000.
    dialog.Degree_Spin->set_numeric(true);
    dialog.Degree_Spin->set_icon_from_pixbuf(Globals::Pixbuf_From_File("transpose.png"), Gtk::ENTRY_ICON_SECONDARY);
    dialog.Degree_Label = Dialog_Base::New_Label_For("_To degree:", *dialog.Degree_Spin);
    dialog.Note_Label = Note_Label_Pkg::Gtk_New(1);
    degree_row->pack_start(*dialog.Degree_Label, false, false, 0);
    degree_row->pack_start(*dialog.Degree_Spin, false, false, 0);
    // The note label takes the remaining width, so the spin does not move when the note's text
    // changes length.
    degree_row->pack_start(*dialog.Note_Label, true, true, 0);
    const Dialog_Base::Check_Row select = Dialog_Base::New_Check_Row(
        Globals::Image_From_File("select.png"), "_Select with Edit scale dialog", "Take position from Edit scale dialog selection", false);
    // New_Check_Row returns both the row and the check button in it. The row is packed, the button
    // is kept for the callbacks.
    dialog.Select_Check = select.check;
    rows->pack_start(*select.row, false, false, 0);
    // Connected to the adjustment, so the handler runs for arrow clicks, typed values and changes
    // made by code alike, as long as the value really differs.
    dialog.Degree_Spin->get_adjustment()->signal_value_changed().connect(
        The_Dialog.While_Open([] { Callbacks::On_Degree_Changed(); }));
    dialog.Select_Check->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Select_Toggled(); }));

    Dialog_Base::Radio_Column options(dialog, "Options");
    // Being the first of its radio group, this option is active when the window opens.
    dialog.Degree_Radio = options.Add("To _degree", "Make the given scale degree the new tonic");
    dialog.Frequency_Radio = options.Add("To degree and set it as base _frequency",
                                         "Make the given scale degree the new tonic and its frequency the base frequency");
    dialog.Offset_Radio = options.Add("To degree and set it as _notation offset",
                                      "Make the given scale degree the new tonic and its pitch the base for the 1/1 note name");
    dialog.Centre_Radio =
        options.Add("To centre of _lattice or cycle of generators",
                    "Move key to tone closest to centre of gravity of lattice (rational scale) or cycle of generators");
    dialog.Root_Radio = options.Add("To best _root position of scale",
                                    "Change key to degree with minimax sum of numerator and denominator of any rational pitches");
    // The update routine gives these two their tooltips, naming the current attribute.
    dialog.Attribute_Sum_Radio = options.Add("To minimal sum of a_ttributes key");
    dialog.Attribute_Max_Radio = options.Add("To minima_x of attributes key");
    dialog.Even_Radio =
        options.Add("To most _even key", "Change key to get closest as possible to ET, least sum of absolute differences");
    dialog.Random_Radio = options.Add("To ra_ndom key", "Change key to uniformly distributed random degree");
    dialog.Match_Radio = options.Add("_Match key of other scale, least absolute difference",
                                     "Change key to match other scale closest as possible, least sum of absolute differences");
    dialog.Match_Squares_Radio = options.Add("Match key of other scale, least s_quares",
                                             "Change key to match other scale closest as possible, least squares difference");
    // Separates the options that pick one new key from the two below that deal with all keys.
    options.Box().pack_start(*Gtk::manage(new Gtk::Separator(Gtk::ORIENTATION_HORIZONTAL)), false, false, 3);
    dialog.Copy_All_Radio = options.Add("Copy all _keys to scale memories 1 and further");
    dialog.Merge_All_Radio = options.Add("Merge all keys _with scale");

    dialog.Main_Entry = dialog.Degree_Spin;
    // Needs the option buttons to exist, since it sets tooltips on two of them. It runs before
    // On_Option_Toggled is connected, so an option switched during this call would not reach that
    // handler.
    Callbacks::Update();
    // All thirteen buttons share one handler that is not told which of them changed. One click
    // emits the signal twice, for the option left and for the one entered, so the handler has to
    // go by the buttons' state and bear being repeated.
    for (Gtk::RadioButton* option :
         {dialog.Degree_Radio, dialog.Frequency_Radio, dialog.Offset_Radio, dialog.Centre_Radio, dialog.Root_Radio,
          dialog.Attribute_Sum_Radio, dialog.Attribute_Max_Radio, dialog.Even_Radio, dialog.Random_Radio, dialog.Match_Radio,
          dialog.Match_Squares_Radio, dialog.Copy_All_Radio, dialog.Merge_All_Radio})
        option->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Option_Toggled(); }));
    dialog.Show();
}

void Install() {
    The_Dialog.Install("Key_Dialog_Pkg", Show_Dialog);
    // The scale editor hands the degree of its selected row ("-1": not exactly one row).
    Window_Registry::Register("Key_Dialog_Pkg.Take_Position_From_Editor", [](const Window_Registry::Arguments& arguments) {
        // Starts as "no position", so a call without arguments is treated like a selection that is
        // not exactly one row.
        int32_t degree = -1;
        if (!arguments.empty()) {
            try {
                // std::stol throws when the text does not start with a number or the number does
                // not fit a long, and both exceptions derive from std::exception. "7" gives 7 and
                // "abc" ends as -1, so bad text does not propagate out of the registry call.
                degree = static_cast<int32_t>(std::stol(arguments.front()));
            } catch (const std::exception&) {
                degree = -1;
            }
        }
        // Called for -1 too, so the callback also learns that there is no usable selection.
        Callbacks::Take_Position_From_Editor(degree);
    });
    // The same routine that Show_Dialog runs once while building, so a refresh and a new window
    // are brought up to date in the same way.
    The_Dialog.Register_Update("Key_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Key_Dialog_Pkg
