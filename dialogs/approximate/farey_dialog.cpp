// Building the "Farey" dialog.
#include "dialogs/approximate/farey_dialog.hpp"

#include <gtkmm/separator.h>

#include <cstdlib>

#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/oct_entry.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Farey_Dialog_Pkg {

namespace {

// Builds the window and sets it up from optional arguments, which are applied to an open window as
// well as to a new one. Show_Dialog stores the widgets in the record, connects the handlers and
// applies the arguments last, so that a method chosen by argument greys the other fields just as a
// click would. The window itself calculates nothing: Callbacks::Apply reads the widgets and
// composes a command when OK or Apply is used.
Dialog_Base::Instance<Farey_Dialog_Record> The_Dialog;

// The arguments of the window registry: the method's label, the order, the prime limit.
void Apply_Arguments(Farey_Dialog_Record& dialog, const Window_Registry::Arguments& arguments) {
    // The arguments count by position and each may be missing from the end; a missing one leaves
    // its widget as it is. To give the order, a caller must therefore give a label too.
    if (arguments.size() > 0) {
        // The label is translated before the comparison because the buttons are compared by the
        // text they show. A label that matches no button leaves the chosen method unchanged.
        const std::string label = Orvel_Intl::Translate(arguments[0]);
        for (Gtk::RadioButton* method : {dialog.Difference_Radio, dialog.Beats_Radio, dialog.Least_Squares_Radio,
                                         dialog.Minimax_Radio, dialog.Logarithmic_Radio, dialog.Find_Key_Radio})
            if (method->get_label() == label) method->set_active(true);
    }
    if (arguments.size() > 1) {
        char* end = nullptr;
        // A number of the command language: its "." under any locale.
        const double order = g_ascii_strtod(arguments[1].c_str(), &end);
        // The whole text has to be a number: an empty text fails the first test, "12x" fails the
        // second and "48" passes both. The spin itself holds the value within its range.
        if (end != arguments[1].c_str() && *end == '\0') dialog.Order_Spin->set_value(order);
    }
    if (arguments.size() > 2) dialog.Prime_Entry->set_text(arguments[2]);
}

}  // namespace

Farey_Dialog_Record* Farey_Dialog() { return The_Dialog.get(); }

void Show_Dialog(const Window_Registry::Arguments& arguments) {
    if (!The_Dialog.Open({.title = "Farey", .help_subject = "FAREY", .apply_closing = Callbacks::Apply})) {
        // The window is already there, so only the arguments are applied. Fields without an
        // argument keep what the user entered.
        if (The_Dialog) Apply_Arguments(*The_Dialog, arguments);
        return;
    }
    Farey_Dialog_Record& dialog = *The_Dialog;

    Gtk::Grid& table = dialog.Add_Table("Parameters");
    const Dialog_Base::Order_Row order = Dialog_Base::Attach_Order_Row(table, 0, Last_Order, 100000000, 1000, 0.7);
    dialog.Order_Spin = order.spin;
    dialog.Order_Spin->set_numeric(true);
    dialog.Get_From_Scale_Button = order.get_from_scale;
    dialog.Get_From_Scale_Button->set_margin_start(6);
    const Dialog_Base::Prime_Limit_Row prime = Dialog_Base::Attach_Prime_Limit_Row(table, 1, "_Prime limit:");
    dialog.Prime_Label = prime.label;
    dialog.Prime_Combo = prime.combo;
    dialog.Prime_Entry = prime.entry;
    prime.note->set_margin_start(6);

    dialog.Base_Combo = Oct_Entry_Pkg::Gtk_New(false);
    dialog.Base_Entry = &Oct_Entry_Pkg::Get_Entry(*dialog.Base_Combo);
    Orvel_Tooltips::Set_Tooltip(*dialog.Base_Entry, "Base of logarithm, 2/1 is default");
    dialog.Base_Label = Dialog_Base::New_Label_For("_Base:", *dialog.Base_Entry);
    // A new window starts with the first method, which takes no base. On_Mode_Toggled has not run
    // at this point, so the grey state is set here by hand and has to agree with what that handler
    // would set.
    dialog.Base_Label->set_sensitive(false);
    dialog.Base_Combo->set_sensitive(false);
    table.attach(*dialog.Base_Label, 0, 2);
    table.attach(*dialog.Base_Combo, 1, 2);

    Dialog_Base::Radio_Column options(dialog, "Options");
    dialog.Difference_Radio = options.Add("Minimal _difference", "Replace each pitch with the nearest Farey fraction");
    dialog.Beats_Radio = options.Add("Minimal _beat frequency",
                                "Replace each pitch with Farey fraction giving lowest beat frequency with original pitch");
    dialog.Least_Squares_Radio = options.Add("Least squares in_terval difference",
                                        "Replace with Farey fractions with common denominator having least squares "
                                        "difference in one step intervals");
    dialog.Minimax_Radio = options.Add("Minima_x interval difference",
                                  "Replace with Farey fractions with common denominator minimizing maximum difference in "
                                  "one step intervals");
    dialog.Logarithmic_Radio = options.Add("_Logarithmic", "Replace with nearest Farey fractions of logarithms of pitches");
    // The line sets the last method apart, since it searches for a key and does not replace
    // pitches as those above do.
    options.Box().pack_start(*Gtk::manage(new Gtk::Separator(Gtk::ORIENTATION_HORIZONTAL)), false, false, 2);
    dialog.Find_Key_Radio = options.Add("Find _key with most Farey ratios",
                                   "Does not change the scale but finds which key has most Farey ratios with the given "
                                   "order, or which also has the lowest order");
    // The check starts unticked and sensitive, which fits the first method; On_Mode_Toggled takes
    // over its state from there.
    const Dialog_Base::Check_Row floats = Dialog_Base::New_Check_Row(
        Globals::Image_From_File("decimal2.png"), "_Floats only", "Don't approximate pitches that are already rational", false);
    dialog.Floats_Check = floats.check;
    options.Box().pack_start(*floats.row, false, false, 0);

    auto* undo_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    undo_row->set_border_width(2);
    dialog.Content().pack_start(*undo_row, false, false, 0);
    auto* undo_buttons = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    undo_buttons->set_spacing(6);
    undo_buttons->pack_start(*Callback_Support::New_Undo_Button("Undo last current scale changing operation"), false, false, 0);
    undo_buttons->pack_start(*Callback_Support::New_Difference_Button(), false, false, 0);
    undo_row->pack_end(*undo_buttons, false, false, 5);

    // The first two methods need no handler. Going to one of them from the other four switches a
    // connected button off, which also emits the signal, and going from one to the other changes
    // no sensitivity. A switch among the four can run the handler twice; it works out the full
    // state each time, so the last run settles it.
    for (Gtk::RadioButton* radio : {dialog.Least_Squares_Radio, dialog.Minimax_Radio, dialog.Logarithmic_Radio, dialog.Find_Key_Radio})
        radio->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Mode_Toggled(); }));
    dialog.Get_From_Scale_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Get_From_Scale(); }));
    dialog.Main_Entry = dialog.Order_Spin;
    dialog.Show();
    // The handlers must be connected before this, because choosing a method here relies on the
    // toggled signal to grey the prime limit and to free the base.
    Apply_Arguments(dialog, arguments);
}

void Install() { The_Dialog.Install("Farey_Dialog_Pkg", Show_Dialog); }

}  // namespace Farey_Dialog_Pkg
