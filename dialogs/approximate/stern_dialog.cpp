// Building the Stern-Brocot and superparticular approximation dialog.
#include "dialogs/approximate/stern_dialog.hpp"

#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/number_field.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Stern_Dialog_Pkg {

namespace {

// Builds one window in either of two modes, with Stern_Mode recording which one the handlers are
// to serve. Show_Dialog first settles the mode, closing a window of the other one, and then adds
// the widgets that mode needs. A widget the mode lacks keeps its nullptr in the record.
Dialog_Base::Instance<Stern_Dialog_Record> The_Dialog;

Dialog_Base::Spec Spec_Of(bool stern) {
    return {.title = stern ? "Stern-Brocot Approximation" : "Superparticular Pitch Approximation",
            .help_subject = stern ? "RATIO/STERN" : "RATIO/SUPER",
            .buttons = Dialog_Base::Button_Row::Calculate,
            .default_button = Dialog_Base::Default_Button::Calculate,
            .stop_tooltip = "Stop displaying more results",
            .apply = Callbacks::On_Calculate};
}

}  // namespace

Stern_Dialog_Record* Stern_Dialog() { return The_Dialog.get(); }

void Show_Dialog(bool stern) {
    if (The_Dialog && Stern_Mode != stern) {
        The_Dialog.Close();
        // A window whose Calculate is still running goes when that ends; the user asks again.
        if (The_Dialog) return;
    }
    // Stern_Mode may change only while no window exists, because On_Calculate picks its verb from
    // it. For example, asking for Stern-Brocot over a superparticular window that cannot close yet
    // returns above with the mode still false, so that window goes on sending "ratio/super".
    if (!The_Dialog) Stern_Mode = stern;
    if (!The_Dialog.Open(Spec_Of(stern))) return;
    Stern_Dialog_Record& dialog = *The_Dialog;

    auto* parameter_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    parameter_row->set_border_width(5);
    dialog.Add_Frame("Parameter").add(*parameter_row);
    dialog.Pitch_Entry = Gtk::manage(new Gtk::Entry());
    Number_Field::Take_Decimal_Comma(*dialog.Pitch_Entry);
    dialog.Pitch_Entry->set_activates_default(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Pitch_Entry, "Enter pitch to be approximated");
    parameter_row->pack_start(*Dialog_Base::New_Label_For("_Pitch:", *dialog.Pitch_Entry), false, false, 0);
    parameter_row->pack_start(*dialog.Pitch_Entry, true, true, 0);

    auto* options = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 2));
    options->set_border_width(5);
    dialog.Add_Frame(stern ? "Option" : "Options").add(*options);
    // On_Calculate tests Limit_Check for nullptr, so leaving it unset in Stern-Brocot mode counts
    // as not limited.
    if (!stern) {
        const Dialog_Base::Check_Row limit =
            Dialog_Base::New_Check_Row(Globals::Image_From_File("p16.png"), "Show _by prime limit",
                                       "Show nearest (n+1)/n ratios for all prime limits until 41", false);
        dialog.Limit_Check = limit.check;
        options->pack_start(*limit.row, false, false, 0);
    }
    // Show_Parents holds what the last Calculate left, including a box that it unchecked itself
    // because the pitch was no exact ratio.
    const Dialog_Base::Check_Row parents = Dialog_Base::New_Check_Row(
        Globals::Image_From_File("sternpar2.png"), "Show _Farey parent and child ratios (rational pitch)", {}, Show_Parents);
    dialog.Parents_Check = parents.check;
    options->pack_start(*parents.row, false, false, 0);

    if (stern) {
        dialog.Convergents_Button = Dialog_Base::Add_Convergents_Button(dialog);
        dialog.Convergents_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Convergents(); }));
    }

    dialog.Main_Entry = dialog.Pitch_Entry;
    dialog.Show();
}

void Install() {
    // Show_Dialog needs a mode, so the registry gets a lambda that derives it from the first
    // argument. The empty test must come first, as front() on an empty list is undefined; any text
    // other than "true" selects the superparticular mode.
    Window_Registry::Register("Stern_Dialog_Pkg", [](const Window_Registry::Arguments& arguments) {
        Show_Dialog(!arguments.empty() && arguments.front() == "true");
    });
    Window_Registry::Register_Closer([] { The_Dialog.Close(); });
}

}  // namespace Stern_Dialog_Pkg
