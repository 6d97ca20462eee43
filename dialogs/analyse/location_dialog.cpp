// Building the "Show Locations" window.
#include "dialogs/analyse/location_dialog.hpp"

#include <gtkmm/grid.h>

#include "dialogs/analyse/analyse_widgets.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/scale_spin.hpp"
#include "gui/handle_box.hpp"

namespace Location_Dialog_Pkg {

namespace {

// The single holder of the window: opening, registration and the While_Open handlers go through
// it, and its pointer is null while the window is closed.
Dialog_Base::Instance<Location_Dialog_Record> The_Dialog;

// The Apply button: the focus to the scale number in its kind, else to the entry, then Apply.
void Apply_From_Button() {
    // In the scale-number kind On_Kind_Toggled makes the combo insensitive, so its entry could not
    // take the focus and the number gets it instead. The entry's icon calls Callbacks::Apply
    // directly and leaves the focus where it is.
    Location_Dialog_Record& dialog = *The_Dialog;
    if (dialog.Scale_Radio->get_active())
        Scale_Spin_Pkg::Grab_Focus(*dialog.Scale_Spin);
    else
        dialog.Entry->grab_focus();
    Callbacks::Apply();
}

// Packs one row into the actions box and hands the check button back through the reference, so
// that Show_Dialog can pass a record field directly. The active argument is the state the check
// starts in.
Gtk::Box* New_Check_Row(Gtk::Box& actions, const char* picture, const char* label, const char* tooltip, bool active,
                        Gtk::CheckButton*& check) {
    const Dialog_Base::Check_Row row = Dialog_Base::New_Check_Row(Globals::Image_From_File(picture), label, tooltip, active);
    check = row.check;
    actions.pack_start(*row.row, false, false, 0);
    return row.row;
}

}  // namespace

Location_Dialog_Record* Location_Dialog() { return The_Dialog.get(); }

// Builds the window in a fixed order: histories, widgets, starting states, signal handlers, then
// Update and Show. Handlers come after the starting states so that none of them runs on a
// half-built record.
void Show_Dialog() {
    if (!The_Dialog.Open({.title = "Show Locations",
                          .help_subject = "SHOW LOCATIONS",
                          .default_button = Dialog_Base::Default_Button::Apply,
                          .apply = Apply_From_Button}))
        return;
    Location_Dialog_Record& dialog = *The_Dialog;

    // Frame "Parameter": the entry row, "Parameter is a" and the kinds.
    auto* parameter = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    parameter->set_border_width(5);
    // The histories outlive the window, so this runs again at each opening, and Add_If_Absent
    // keeps the seeds from doubling. They go in before Gtk_New builds the combo on
    // Interval_History. Mode_History gets no seeds here.
    for (const char* text : {"19/16", "17/16", "13/8", "11/8", "7/4", "5/4", "3/2", "3:5:7:11:13", "4:5:6:7:11:13",
                             "4:5:6:7:11", "(4:5:6:7)", "4:5:6:7", "6:7:9", "(4:5:6)", "4:5:6"})
        Hist_Combo_Pkg::Add_If_Absent(text, Interval_History, false);
    for (const char* text : {"1 2 3", "1 2", "1"}) Hist_Combo_Pkg::Add_If_Absent(text, Class_History, false);
    // The combo sits in a handle box: the user can drag it off the window by its handle.
    dialog.Combo = Hist_Combo_Pkg::Gtk_New(Interval_History);
    dialog.Entry = &dialog.Combo->Entry();
    // The window starts with an empty entry whatever the combo shows after building, so an Apply
    // before anything is typed sends no line.
    dialog.Entry->set_text("");
    dialog.Entry->set_icon_from_pixbuf(Globals::Pixbuf_From_File("loc.png"), Gtk::ENTRY_ICON_SECONDARY);
    dialog.Entry->set_icon_tooltip_text(Orvel_Intl::Translate("Apply"), Gtk::ENTRY_ICON_SECONDARY);
    Orvel_Tooltips::Set_Tooltip(*dialog.Entry, "Enter intervals of a chord to be searched for. Can be copied from List of chords");
    // Tied to the entry so that the mnemonic leads there. On_Kind_Toggled later changes the text
    // of this same label.
    dialog.Entry_Label = Dialog_Base::New_Label_For("_Intervals:", *dialog.Entry);
    auto* entry_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4));
    entry_row->pack_start(*dialog.Entry_Label, false, false, 0);
    entry_row->pack_start(*Handle_Box_Pkg::New(*dialog.Combo), true, true, 0);
    parameter->pack_start(*entry_row, false, false, 0);
    Gtk::Label* is_a = Globals::New_Label("Parameter is a");
    is_a->set_halign(Gtk::ALIGN_START);
    parameter->pack_start(*is_a, false, false, 4);

    auto* kinds = Gtk::manage(new Gtk::Grid());
    kinds->set_column_spacing(6);
    // One group joins all six radios, so GTK keeps exactly one of them active. Kind_Of relies on
    // this when it takes the first active one.
    Gtk::RadioButton::Group group;
    dialog.List_Radio =
        Dialog_Base::New_Radio(group, "_List of intervals", "Search for literal intervals: cents, ratios or integers as 4:5:6:7");
    dialog.Mode_Radio =
        Dialog_Base::New_Radio(group, "_Mode of current scale", "Search for intervals in the current scale specified as a mode");
    dialog.Equal_Mode_Radio = Dialog_Base::New_Radio(group, "Mode of _equal temperament");
    dialog.Equal_Label = Gtk::manage(new Gtk::Label());
    dialog.Equal_Label->set_halign(Gtk::ALIGN_START);
    dialog.Range_Radio = Dialog_Base::New_Radio(group, "_Range of intervals");
    dialog.Scale_Radio = Dialog_Base::New_Radio(group, "Intervals from _scale nr.:", "Use the intervals of this scale");
    dialog.Scale_Spin = Scale_Spin_Pkg::Gtk_New("Use the intervals of this scale");
    // Matches the list kind the window starts with. On_Kind_Toggled makes it sensitive when the
    // scale-number kind is chosen.
    dialog.Scale_Spin->set_sensitive(false);
    dialog.Difference_Radio =
        Dialog_Base::New_Radio(group, "Interval classes for _difference tones",
                               "Show scale positions of difference tones for the given interval classes if they exist");
    // The grid has three columns. The plain kinds span all of them, the equal-temperament radio
    // leaves the third for its tone count, and the scale radio leaves the second and third for the
    // number chooser.
    kinds->attach(*dialog.List_Radio, 0, 0, 3, 1);
    kinds->attach(*dialog.Mode_Radio, 0, 1, 3, 1);
    kinds->attach(*dialog.Equal_Mode_Radio, 0, 2, 2, 1);
    kinds->attach(*dialog.Equal_Label, 2, 2);
    kinds->attach(*dialog.Range_Radio, 0, 3, 3, 1);
    kinds->attach(*dialog.Scale_Radio, 0, 4);
    kinds->attach(*dialog.Scale_Spin, 1, 4, 2, 1);
    kinds->attach(*dialog.Difference_Radio, 0, 5);
    // Set before the toggled handlers are connected, so On_Kind_Toggled does not run here. The
    // label, tooltip and history given above therefore have to be those of the list kind already.
    dialog.List_Radio->set_active(true);
    parameter->pack_start(*kinds, false, false, 0);
    dialog.Add_Frame("Parameter").add(*parameter);

    // Frame "Actions".
    dialog.Actions_Box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 2));
    dialog.Actions_Box->set_border_width(5);
    // Partial matches start off at each opening, while the other two checks start as they were at
    // the last Apply.
    New_Check_Row(*dialog.Actions_Box, "subset.png", "Also show s_ubsets", "Show partial matches to list of intervals too", false,
                  dialog.Subsets_Check);
    New_Check_Row(*dialog.Actions_Box, "midiloc.png", "Also show mapped locations on MIDI _keyboard",
                  "Show locations for mapped scale degrees at each mapped key. Show mapping: Ctrl+Alt+K", Show_Mapped,
                  dialog.Mapped_Check);
    New_Check_Row(*dialog.Actions_Box, "approx.png", "Show _temperings too", "Also show temperings for the given parameter",
                  Show_Temperings, dialog.Temperings_Check);
    dialog.Add_Frame("Actions").add(*dialog.Actions_Box);

    // The status line.
    dialog.Status_Label = Gtk::manage(new Gtk::Label());
    // A GTK 3 label has no window of its own and gets no button events, so the event box around it
    // catches the click and carries the tooltip.
    dialog.Status_Box = Gtk::manage(new Gtk::EventBox());
    dialog.Status_Box->add(*dialog.Status_Label);
    Orvel_Tooltips::Set_Tooltip(*dialog.Status_Box,
                                "Allowable difference for each pitch in chords to be found, use SET TOLERANCE or click here");
    dialog.Content().pack_start(*dialog.Status_Box, false, false, 4);

    // A change of kind turns one radio off and another on, and both emit toggled. Equal_Mode_Radio
    // can therefore be left out: a switch to or from it reaches the handler through the other
    // radio. A switch between two listed radios runs the handler twice.
    for (Gtk::RadioButton* kind :
         {dialog.List_Radio, dialog.Mode_Radio, dialog.Range_Radio, dialog.Scale_Radio, dialog.Difference_Radio})
        kind->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Kind_Toggled(); }));
    Scale_Spin_Pkg::Get_Adjustment(*dialog.Scale_Spin)
        ->signal_value_changed()
        .connect(The_Dialog.While_Open([] { Callbacks::On_Scale_Number_Changed(); }));
    // This handler is not wrapped in While_Open, so it checks for the window itself before Apply
    // dereferences it.
    dialog.Entry->signal_icon_press().connect(Callback_Support::Guarded([](Gtk::EntryIconPosition, const GdkEventButton*) {
        if (Location_Dialog() != nullptr) Callbacks::Apply();
    }));
    dialog.Status_Box->signal_button_press_event().connect(
        Callback_Support::Guarded([](GdkEventButton* event) { return Callbacks::On_Status_Button_Press(event); }, false));

    dialog.Main_Entry = dialog.Entry;
    // No toggled signal has run yet, so this call fills the tone count, the sensitivity of the
    // equal-temperament kind and the status line before the window appears.
    Callbacks::Update();
    dialog.Show();
}

void Set_Intervals(std::string_view text, bool append) {
    Location_Dialog_Record* dialog = Location_Dialog();
    if (dialog == nullptr) return;
    // The kind comes first, because a real change of kind runs On_Kind_Toggled, which empties the
    // entry; text set earlier would be lost. When the list kind is already active nothing is
    // toggled and the old text stays for Append.
    dialog->List_Radio->set_active(true);
    const Glib::ustring given(text.data(), text.size());
    if (append) {
        // No separator is put in, so the caller brings its own: "5/4" followed by " 3/2" gives
        // "5/4 3/2".
        dialog->Entry->set_text(dialog->Entry->get_text() + given);
        dialog->Entry->set_position(-1);
    } else {
        dialog->Entry->set_text(given);
    }
}

// Set_Kind_Text gets the radio and the entry together, since the choice of kind and the text
// belong to one step.
void Set_Mode(std::string_view text) {
    if (Location_Dialog_Record* dialog = Location_Dialog()) Analyse_Widgets::Set_Kind_Text(*dialog->Mode_Radio, *dialog->Entry, text);
}

// The services look the window up when they are called, so registering them needs no open window.
void Install() {
    The_Dialog.Install("Location_Dialog_Pkg", Show_Dialog);
    Window_Registry::Register("Location_Dialog_Pkg.Set_Mode", [](const Window_Registry::Arguments& arguments) {
        if (!arguments.empty()) Set_Mode(arguments[0]);
    });
    Window_Registry::Register("Location_Dialog_Pkg.Set_Intervals", [](const Window_Registry::Arguments& arguments) {
        if (arguments.empty()) return;
        // A missing second argument, or one other than "true", replaces the text: {"5/4"} replaces
        // and {" 5/4", "true"} appends.
        Set_Intervals(arguments[0], arguments.size() > 1 && arguments[1] == "true");
    });
    The_Dialog.Register_Update("Location_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Location_Dialog_Pkg
