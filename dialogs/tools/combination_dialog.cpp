// Building the "Find Interval Combinations" dialog.
#include "dialogs/tools/combination_dialog.hpp"

#include <gtkmm/separator.h>

#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/text_characters.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/number_field.hpp"
#include "gui/orvel_tooltips.hpp"
#include "settings/scale_home.hpp"

namespace Combination_Dialog_Pkg {

namespace {

// The one holder of the window. Building, lookup and the guarded signal handlers below all go
// through it, so none of them keeps a pointer of its own between calls.
Dialog_Base::Instance<Combination_Dialog_Record> The_Dialog;

// The button is managed, so the container it is put into later owns and frees it. An empty tooltip
// text leaves it without one.
Gtk::Button* New_Stock_Button(std::string_view stock_id, std::string_view tooltip) {
    auto* button = Gtk::manage(new Gtk::Button());
    button->set_image(*Globals::Stock_Image(stock_id, Gtk::ICON_SIZE_BUTTON));
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    return button;
}

}  // namespace

Combination_Dialog_Record* Combination_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // When Open returns false there is nothing to fill, and the function leaves before any widget
    // is made. Past this test the holder can be dereferenced.
    if (!The_Dialog.Open({.title = "Find Interval Combinations",
                          .help_subject = "SHOW COMBINATION",
                          .buttons = Dialog_Base::Button_Row::Calculate,
                          .default_button = Dialog_Base::Default_Button::Calculate,
                          .calculate_closes = true,
                          .apply = Callbacks::On_Calculate_Clicked}))
        return;
    Combination_Dialog_Record& dialog = *The_Dialog;

    Gtk::Grid& parameters = dialog.Add_Table("Parameters");
    // The combo works on the history kept outside the window, so intervals used earlier in the run
    // are offered again when the dialog is reopened.
    dialog.Interval_Combo = Dialog_Base::New_History_Combo(
        Interval_History, {"11/10", "$k", "$1", "$0", "%n", "%c", "%1", "%si", "%li"},
        "Enter an interval to show combinations of");
    // The entry belongs to the combo; this pointer is only a shortcut to it and lives no longer
    // than the combo.
    dialog.Interval_Entry = &dialog.Interval_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*dialog.Interval_Entry);
    dialog.Interval_Combo->set_hexpand(true);
    // The label is tied to the entry, so its underlined letter moves the focus there.
    dialog.Interval_Label = Dialog_Base::New_Label_For("_Interval:", *dialog.Interval_Entry);
    dialog.Paste_Button = New_Stock_Button("gtk-paste", {});
    // The handler dereferences the dialog without a test and relies on the While_Open wrapper for
    // that. GTK pastes at the cursor and replaces selected text, so the rest of the entry stays.
    dialog.Paste_Button->signal_clicked().connect(The_Dialog.While_Open([] {
        Gtk::Entry& entry = *Combination_Dialog()->Interval_Entry;
        entry.paste_clipboard();
    }));
    // Both rows share one column layout: label, field, button. The fields expand, so they take up
    // the extra width when the window grows.
    parameters.attach(*dialog.Interval_Label, 0, 0);
    parameters.attach(*dialog.Interval_Combo, 1, 0);
    parameters.attach(*dialog.Paste_Button, 2, 0);

    dialog.File_Entry = Gtk::manage(new Gtk::Entry());
    dialog.File_Entry->set_width_chars(35);
    dialog.File_Entry->set_hexpand(true);
    // Enter in this field triggers the default button, here Calculate.
    dialog.File_Entry->set_activates_default(true);
    // The interval-names file by its name when it lies in the home directory, where the command
    // looks for it.
    std::string names = Scale_Desktop::Interval_Names_File();
    // The slash added to the directory makes the match end at a folder boundary. With home
    // /data/scl, the file /data/scl/names.par becomes names.par, while /data/scl2/names.par does
    // not match and keeps its full path.
    if (const std::string home = Scale_Home::Home_Directory() + "/"; names.starts_with(home)) names.erase(0, home.size());
    // GTK takes UTF-8 only, so the file name is converted before it is shown.
    dialog.File_Entry->set_text(Text_Characters::To_UTF8(names));
    Orvel_Tooltips::Set_Tooltip(*dialog.File_Entry,
                                "Scale containing the intervals to be combined, empty = current scale. The interval "
                                "list can be used as scale");
    dialog.File_Label = Dialog_Base::New_Label_For("Scale _file/nr:", *dialog.File_Entry);
    // The key hint is joined on after translation, so the text looked up for translation is the
    // sentence alone.
    dialog.Clear_Button =
        New_Stock_Button("gtk-clear", Orvel_Intl::Translate("Clear file name: use the current scale") + "  Ctrl+Backspace");
    // After clearing, the focus moves to the interval, the field that still needs input.
    dialog.Clear_Button->signal_clicked().connect(The_Dialog.While_Open([] {
        Combination_Dialog_Record& open = *Combination_Dialog();
        open.File_Entry->set_text("");
        open.Interval_Entry->grab_focus();
    }));
    parameters.attach(*dialog.File_Label, 0, 1);
    parameters.attach(*dialog.File_Entry, 1, 1);
    parameters.attach(*dialog.Clear_Button, 2, 1);

    Gtk::Frame& options = dialog.Add_Frame("Options");
    auto* column = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    // Passing the same group to five radios makes them exclude each other. The scopes further down
    // use a second group, so one method and one scope are chosen independently.
    Gtk::RadioButton::Group methods;
    dialog.Given_Choice = Dialog_Base::New_Radio(methods, "Com_binations of given interval",
                                                 "Show interval as combinations of intervals in the given scale");
    dialog.Simpler_Choice = Dialog_Base::New_Radio(methods, "Combinations of _simpler intervals",
                                                   "Check only combinations of both smaller and simpler intervals");
    dialog.Bridge_Choice = Dialog_Base::New_Radio(
        methods, "Combinations of b_ridge intervals",
        "Check only combinations with a bridge interval, i.e. with highest prime exponent either 1 or -1");
    dialog.Sums_Choice = Dialog_Base::New_Radio(
        methods, "Su_ms of one step scale intervals",
        "Show interval as a sum of one step intervals in the current scale if result is exact");
    dialog.Subsets_Choice = Dialog_Base::New_Radio(
        methods, "S_ubsets of one step scale intervals",
        "Show all subsets of one step intervals in the current scale whose sum exactly equals the given interval");
    // The order of this list is the order on screen from top to bottom.
    for (Gtk::RadioButton* radio :
         {dialog.Given_Choice, dialog.Simpler_Choice, dialog.Bridge_Choice, dialog.Sums_Choice, dialog.Subsets_Choice})
        column->pack_start(*radio, false, false, 0);
    column->pack_start(*Gtk::manage(new Gtk::Separator(Gtk::ORIENTATION_HORIZONTAL)), false, false, 3);
    Gtk::RadioButton::Group scopes;
    dialog.Given_Interval_Choice = Dialog_Base::New_Radio(scopes, "Show for the gi_ven interval");
    dialog.Floats_Choice = Dialog_Base::New_Radio(scopes, "Show for all _floating point scale pitches");
    dialog.All_Pitches_Choice = Dialog_Base::New_Radio(scopes, "Sho_w for all scale pitches");
    for (Gtk::RadioButton* radio : {dialog.Given_Interval_Choice, dialog.Floats_Choice, dialog.All_Pitches_Choice})
        column->pack_start(*radio, false, false, 0);
    // A frame holds a single child, which is why both groups of radios and the separator are first
    // packed into one box.
    options.add(*column);

    // Given_Choice needs no handler: one radio of the group is always active, so moving to or from
    // it toggles one of these four. Going from Simpler_Choice to Bridge_Choice calls the handler
    // twice, once for the button going off and once for the one coming on. The pointer is captured
    // by value, so each handler keeps its own button.
    for (Gtk::RadioButton* radio : {dialog.Simpler_Choice, dialog.Bridge_Choice, dialog.Sums_Choice, dialog.Subsets_Choice})
        radio->signal_toggled().connect(The_Dialog.While_Open([radio] { Callbacks::On_Method_Toggled(*radio); }));
    // Given_Interval_Choice is left out for the same reason. The handler gets no button, so it has
    // to read the state of the radios itself.
    for (Gtk::RadioButton* radio : {dialog.Floats_Choice, dialog.All_Pitches_Choice})
        radio->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Scope_Toggled(); }));

    // Main_Entry is inherited, not declared in this record. It is set before Show so that it is in
    // place when the window appears.
    dialog.Main_Entry = dialog.Interval_Entry;
    dialog.Show();
}

// Hands over the function without calling it, so no widget is made until the dialog is asked for
// by this name.
void Install() { The_Dialog.Install("Combination_Dialog_Pkg", Show_Dialog); }

}  // namespace Combination_Dialog_Pkg
