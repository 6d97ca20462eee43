// Building the "Append" dialog.
#include "dialogs/edit/append_dialog.hpp"

#include <gtkmm/buttonbox.h>
#include <gtkmm/image.h>

#include <optional>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/scale_spin.hpp"
#include "gui/small_labels.hpp"
#include "model/scale_math.hpp"

namespace Append_Dialog_Pkg {

namespace {

// Holds the record of this dialog. Append_Dialog, the signal connections and the refresh routine
// all reach the window through it.
Dialog_Base::Instance<Append_Dialog_Record> The_Dialog;

// A row of widgets packed from its start.
Gtk::Box* New_Row(std::initializer_list<Gtk::Widget*> widgets, int spacing) {
    // Gtk::manage leaves the box to the container it is packed in, so the caller must pack the
    // returned pointer and must not delete it.
    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, spacing));
    for (Gtk::Widget* widget : widgets) row->pack_start(*widget, false, false, 0);
    return row;
}

// The history's defaults, first in the order added: the current scale's pitches (when it has
// any, and whole), "$1" and "$0".
void Add_Defaults() {
    // Runs each time the window is built, so the line offered comes from the scale that is current
    // at that moment.
    if (Scale_Desktop::Current_Length() > 0)
        if (const std::optional<std::string> pitches = Dialog_Base::Scale_Pitches_Line())
            Hist_Combo_Pkg::Add_If_Absent(*pitches, Pitch_History, false);
    Hist_Combo_Pkg::Add_If_Absent("$1", Pitch_History, false);
    Hist_Combo_Pkg::Add_If_Absent("$0", Pitch_History, false);
}

}  // namespace

// The pointer must not be kept across a call that lets events run, because the user can close the
// window meanwhile. Code that goes on after such a call fetches it again and tests for nullptr, as
// On_Undo does.
Append_Dialog_Record* Append_Dialog() { return The_Dialog.get(); }

// Makes the widgets first, connects their signals next, and calls Update and Show last. The order
// matters: setting the start state of the radio buttons and the check must not run handlers that
// use widgets not made yet.
void Show_Dialog() {
    if (!The_Dialog.Open({.title = "Append",
                          .help_subject = "APPEND/LINE",
                          .geometry = Dialog_Base::Geometry::Width,
                          .size_key = "Append_Dialog_Size",
                          .default_width = 0,
                          .default_button = Dialog_Base::Default_Button::Apply,
                          .apply_focus = Dialog_Base::Apply_Focus::Before,
                          .apply = Callbacks::Apply}))
        return;
    Append_Dialog_Record& dialog = *The_Dialog;
    // This only allows the OK button to take the default; the default asked for in Open is Apply.
    dialog.Ok_Button->set_can_default(true);

    // The frame holds one horizontal box. Its left column, with the entry and the modes, takes all
    // extra width; the Clear and Paste buttons on the right keep their natural size.
    auto* parameter = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    parameter->set_border_width(5);
    dialog.Add_Frame("Parameter").add(*parameter);
    auto* column = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    parameter->pack_start(*column, true, true, 0);

    // The defaults go into the history before the combo is built from it, so that they are there
    // for the first window too.
    Add_Defaults();
    dialog.Pitch_Combo = Hist_Combo_Pkg::Gtk_New(Pitch_History);
    dialog.Pitch_Entry = &dialog.Pitch_Combo->Entry();
    // The entry starts empty, whatever text the combo was built with, so that an early Apply sends
    // nothing.
    dialog.Pitch_Entry->set_text("");
    Orvel_Tooltips::Set_Tooltip(*dialog.Pitch_Entry, "These will be the new last scale pitch(es)");
    dialog.Entry_Label = Gtk::manage(new Gtk::Label(Orvel_Intl::Translate("Pitch(es):")));
    auto* entry_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    entry_row->pack_start(*dialog.Entry_Label, false, false, 0);
    entry_row->pack_start(*dialog.Pitch_Combo, true, true, 0);
    column->pack_start(*entry_row, false, false, 0);
    Gtk::Label* entries = Globals::New_Label("Entries are a:");
    entries->set_halign(Gtk::ALIGN_START);
    column->pack_start(*entries, false, false, 4);

    auto* modes = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    modes->set_margin_start(8);
    modes->set_margin_end(8);
    column->pack_start(*modes, false, false, 0);
    // Passing the same group to each New_Radio makes the modes exclude each other. GTK activates
    // the first button of a group, so the window starts in the pitch mode, which agrees with the
    // caption and the help subject set above.
    Gtk::RadioButton::Group group;
    using Dialog_Base::New_Radio;
    dialog.Pitch_Radio = New_Radio(group, "_Pitch", "Can be one or more pitches");
    dialog.Interval_Radio = New_Radio(group, "_Interval", "Consecutive one-step interval(s)");
    dialog.Frequency_Radio = New_Radio(group, "_Frequency");
    // Set directly because the text is put together at run time: the two phrases are translated
    // separately around the number. The base frequency is read once, when the window is built.
    dialog.Frequency_Radio->set_tooltip_text(Orvel_Intl::Translate("Relative to base frequency =") +
                                             Scale_Math::Float_Image(Scale_Desktop::Base_Frequency, 6) +
                                             Orvel_Intl::Translate(" Hz"));
    dialog.Factor_Radio = New_Radio(group, "_Linear factor", "Value with decimal point is linear factor and not cents");
    dialog.Notation_Radio = New_Radio(group, "_Note name in", "Nominal values of note names in the current notation system");
    dialog.Scale_Radio = New_Radio(group, "_Scale nr.:");
    dialog.Notation_Display = Notation_Label_Pkg::Gtk_New();
    dialog.Scale_Spin = Scale_Spin_Pkg::Gtk_New("Append the pitches of this scale");
    // Matches the pitch mode at the start; from then on On_Mode_Changed enables either this
    // chooser or the entry.
    dialog.Scale_Spin->set_sensitive(false);
    for (Gtk::RadioButton* mode : {dialog.Pitch_Radio, dialog.Interval_Radio, dialog.Frequency_Radio, dialog.Factor_Radio})
        modes->pack_start(*mode, false, false, 0);
    // The last two modes share a row with the widget they refer to, hence they are left out of the
    // loop above.
    modes->pack_start(*New_Row({dialog.Notation_Radio, dialog.Notation_Display}, 4), false, false, 0);
    modes->pack_start(*New_Row({dialog.Scale_Radio, dialog.Scale_Spin}, 0), false, false, 0);

    auto* buttons = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_VERTICAL));
    buttons->set_layout(Gtk::BUTTONBOX_START);
    buttons->set_spacing(3);
    buttons->set_border_width(1);
    buttons->set_valign(Gtk::ALIGN_START);
    dialog.Clear_Button = Globals::Stock_Button("gtk-clear");
    dialog.Paste_Button = Globals::Stock_Button("gtk-paste");
    Orvel_Tooltips::Set_Tooltip(*dialog.Paste_Button,
                                "Paste clipboard contents  Ctrl+V. Pitches can be copied to clipboard in the Edit and Scale windows");
    buttons->pack_start(*dialog.Clear_Button, false, false, 0);
    buttons->pack_start(*dialog.Paste_Button, false, false, 0);
    parameter->pack_start(*buttons, false, false, 0);

    auto* sort_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 5));
    auto* sort_icon = Gtk::manage(new Gtk::Image());
    sort_icon->set_from_icon_name("view-sort-ascending", Gtk::ICON_SIZE_MENU);
    dialog.Sort_Check = Gtk::manage(new Gtk::CheckButton(Orvel_Intl::Translate("_Sort scale afterwards"), true));
    // Sort_Afterwards is written by Apply and not by a toggle, so a change of the check without an
    // Apply is forgotten when the window closes.
    dialog.Sort_Check->set_active(Sort_Afterwards);
    Orvel_Tooltips::Set_Tooltip(*dialog.Sort_Check, "Sort pitches of current scale in ascending order");
    dialog.Undo_Button = Globals::Stock_Button("gtk-undo");
    Orvel_Tooltips::Set_Tooltip(*dialog.Undo_Button, "Undo last current scale changing operation");
    sort_row->pack_start(*sort_icon, false, false, 5);
    sort_row->pack_start(*dialog.Sort_Check, false, false, 0);
    sort_row->pack_end(*dialog.Undo_Button, false, false, 5);
    dialog.Content().pack_start(*sort_row, false, false, 2);

    // Pitch_Radio needs no connection: choosing it turns another button off, and that button emits
    // toggled as well. For the same reason a change between two of the listed modes runs the
    // handler twice, which is harmless because it only derives the widgets' state from the active
    // mode.
    for (Gtk::RadioButton* mode :
         {dialog.Interval_Radio, dialog.Frequency_Radio, dialog.Factor_Radio, dialog.Notation_Radio, dialog.Scale_Radio})
        mode->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Mode_Changed(); }));
    // A new scale number takes the same handler as a change of mode, since On_Mode_Changed also
    // passes the chooser to Scale_Spin_Pkg::On_Value_Changed.
    Scale_Spin_Pkg::Get_Adjustment(*dialog.Scale_Spin)
        ->signal_value_changed()
        .connect(The_Dialog.While_Open([] { Callbacks::On_Mode_Changed(); }));
    dialog.Undo_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Undo(); }));
    dialog.Clear_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Clear(); }));
    dialog.Paste_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Paste(); }));
    dialog.Notation_Display->signal_button_press_event().connect(
        Callback_Support::Guarded([](GdkEventButton* event) { return Callbacks::On_Notation_Clicked(event); }, false));

    dialog.Main_Entry = dialog.Pitch_Entry;
    // The refresh routine is run once by hand to fill the notation label and the scale chooser
    // before the window shows. Applying is still false, so Undo_Count keeps its start value of 1.
    Callbacks::Update();
    dialog.Show();
}

void Install() {
    The_Dialog.Install("Append_Dialog_Pkg", Show_Dialog);
    // The refresh may be called with no window open; Update then returns at once.
    The_Dialog.Register_Update("Append_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Append_Dialog_Pkg
