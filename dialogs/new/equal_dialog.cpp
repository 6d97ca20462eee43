// Building the "New Equal Temperament" dialog.
#include "dialogs/new/equal_dialog.hpp"

#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/oct_entry.hpp"
#include "gui/orvel_tooltips.hpp"
#include "settings/orvel_ini.hpp"

namespace Equal_Dialog_Pkg {

namespace {

// Builds the equal temperament dialog and sets its starting state from the settings and from the
// notation choice kept between openings. Show_Dialog creates the parameter table, the notation row
// and the data button, brings the check and the radios into their starting state, and connects the
// handlers after that. Set_Notation and Notation_Kind are shared state outside the dialog record.
// The label next to the radios is created empty and filled by Update_Notation_Label at the end.
Dialog_Base::Instance<Equal_Dialog_Record> The_Dialog;

Gtk::RadioButton* New_Radio(Gtk::RadioButton::Group& group, const char* label, std::string_view tooltip) {
    // The group is a reference to the caller's variable, so the three calls form one set in which
    // a single button is active. The last argument turns the underscore in the label into a
    // mnemonic.
    auto* radio = Gtk::manage(new Gtk::RadioButton(group, label, true));  // the codes are not translated
    Orvel_Tooltips::Set_Tooltip(*radio, tooltip);
    return radio;
}

// The kind that the setting's text chooses: exactly "LT" or "SA", otherwise En.
Notation_Kind_Type Kind_Of_Prefix(std::string_view prefix) {
    if (prefix == "LT") return Notation_Kind_Type::LT;
    if (prefix == "SA") return Notation_Kind_Type::SA;
    return Notation_Kind_Type::En;
}

}  // namespace

Equal_Dialog_Record* Equal_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    if (!The_Dialog.Open({.title = "New Equal Temperament",
                          .help_subject = "EQUALTEMP",
                          .apply_focus = Dialog_Base::Apply_Focus::Before,
                          .apply = Callbacks::Apply}))
        return;
    Equal_Dialog_Record& dialog = *The_Dialog;
    // Without the setting the text is "E", which Kind_Of_Prefix maps to En, like other text that
    // is not exactly "LT" or "SA".
    const std::string prefix = Orvel_Ini::Get_String("ET_Notation_Prefix", "E");

    Gtk::Grid& table = dialog.Add_Table("Parameters");
    table.set_column_spacing(3);
    dialog.Division_Spin = Dialog_Base::New_Spin(12, 1, 100000, 10, 0.5);
    Orvel_Tooltips::Set_Tooltip(*dialog.Division_Spin, "Number of equal steps to divide the formal octave by");
    table.attach(*Dialog_Base::New_Label_For("_Division:", *dialog.Division_Spin), 0, 0);
    table.attach(*dialog.Division_Spin, 1, 0);
    const Dialog_Base::Check_Row fractional = Dialog_Base::New_Check_Row(
        Globals::Image_From_File("decimal.png"), "F_ractional division", "Toggle decimal digits for the division", false);
    dialog.Fractional_Check = fractional.check;
    table.attach(*fractional.row, 2, 0);

    // The composite widget goes into the table, while the record keeps a pointer to the entry
    // inside it, so that other code can read the text without knowing the composite.
    Oct_Entry_Pkg::Oct_Entry_Record* octave = Oct_Entry_Pkg::Gtk_New(false);
    dialog.Octave_Entry = &Oct_Entry_Pkg::Get_Entry(*octave);
    dialog.Octave_Entry->set_width_chars(14);
    Orvel_Tooltips::Set_Tooltip(*dialog.Octave_Entry, "Interval to divide in equal steps. Can be any value, %n is current formal octave");
    table.attach(*Dialog_Base::New_Label_For("_Formal octave:", *dialog.Octave_Entry), 0, 1);
    table.attach(*octave, 1, 1);

    // The limit is read once, here, so a different maximum takes effect when the dialog is next
    // built.
    dialog.Tones_Spin = Dialog_Base::New_Spin(12, 0, Scale_Desktop::Max_Scale_Size(), 10, 0.2);
    Orvel_Tooltips::Set_Tooltip(*dialog.Tones_Spin, "Number of tones to create in the scale");
    table.attach(*Dialog_Base::New_Label_For("Number of _tones:", *dialog.Tones_Spin), 0, 2);
    table.attach(*dialog.Tones_Spin, 1, 2);

    auto* notation_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    notation_row->set_border_width(5);
    dialog.Content().pack_start(*notation_row, false, false, 0);
    notation_row->pack_start(*Globals::Image_From_File("pen16.png"), false, false, 0);
    // Read from the settings again at each opening, unlike the kind below, which is taken from the
    // prefix while it is still Unset. A kind chosen earlier in the run is therefore not
    // overwritten by the setting.
    Set_Notation = Orvel_Ini::Get_Boolean("Eq_Set_Notation", false);
    if (Notation_Kind == Notation_Kind_Type::Unset) Notation_Kind = Kind_Of_Prefix(prefix);
    dialog.Set_Notation_Check =
        Gtk::manage(new Gtk::CheckButton(Orvel_Intl::Translate("Set corresponding _notation system:"), true));
    dialog.Set_Notation_Check->set_active(Set_Notation);
    // The second line names the setting and its accepted values literally, so it is left out of
    // the translation. The key must stay the same as the one read at the top of this routine.
    dialog.Set_Notation_Check->set_tooltip_text(Orvel_Intl::Translate("Set appropriate octave based notation system.") +
                                                "\nDefault in orvel.ini: ET_Notation_Prefix [E|LT|SA]");
    notation_row->pack_start(*dialog.Set_Notation_Check, false, false, 0);
    dialog.Notation_Box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4));
    // An insensitive box makes the widgets inside it insensitive too, so this one call covers all
    // three radios while the check is off.
    dialog.Notation_Box->set_sensitive(Set_Notation);
    Gtk::RadioButton::Group group;
    dialog.En_Radio = New_Radio(group, "_En", "Notation for equal temperaments");
    dialog.LT_Radio = New_Radio(group, "_LT", "Linear temperament notation with generator.oct pairs");
    dialog.SA_Radio = New_Radio(group, "_SAn", "Sagittal notations");
    for (Gtk::RadioButton* radio : {dialog.En_Radio, dialog.LT_Radio, dialog.SA_Radio})
        dialog.Notation_Box->pack_start(*radio, false, false, 0);
    // The radios exist by now, and GTK has already made the first of them, En, active. Choosing LT
    // or SA therefore toggles two buttons, which is why their handlers are connected further down.
    switch (Notation_Kind) {
        case Notation_Kind_Type::LT: dialog.LT_Radio->set_active(true); break;
        case Notation_Kind_Type::SA: dialog.SA_Radio->set_active(true); break;
        default: dialog.En_Radio->set_active(true); break;
    }
    notation_row->pack_start(*dialog.Notation_Box, false, false, 0);
    // A Gtk::Label has no window of its own to receive events, so the event box around it provides
    // one.
    dialog.Notation_Event_Box = Gtk::manage(new Gtk::EventBox());
    dialog.Notation_Label = Gtk::manage(new Gtk::Label(""));
    dialog.Notation_Event_Box->add(*dialog.Notation_Label);
    notation_row->pack_start(*dialog.Notation_Event_Box, false, false, 0);

    auto* data_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    data_row->set_border_width(5);
    dialog.Content().pack_start(*data_row, false, false, 0);
    dialog.Data_Button = Calc_Button_Pkg::Gtk_New("Eq_ual Temperament Data", "eqdet24.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Data_Button, "Show properties and quantities of this equal temperament");
    data_row->pack_end(*dialog.Data_Button, false, false, 0);

    // Connected after the starting values are in place: the set_active calls above would otherwise
    // run the toggle handlers while parts of the dialog, such as the notation label, were still
    // null.
    dialog.Division_Spin->signal_value_changed().connect(The_Dialog.While_Open([] { Callbacks::On_Division_Value_Changed(); }));
    dialog.Fractional_Check->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Fractional_Toggled(); }));
    dialog.Set_Notation_Check->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Set_Notation_Toggled(); }));
    dialog.Data_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Data_Clicked(); }));
    // Only now, so that choosing the first active button above ran no handler.
    for (Gtk::RadioButton* radio : {dialog.En_Radio, dialog.LT_Radio, dialog.SA_Radio})
        radio->signal_toggled().connect(The_Dialog.While_Open([radio] { Callbacks::On_Notation_Toggled(*radio); }));
    // Filled by hand because no handler ran during building; without this call the label would
    // stay empty until the first change.
    Callbacks::Update_Notation_Label();
    dialog.Main_Entry = dialog.Division_Spin;
    dialog.Show();
}

// Passes Show_Dialog on as the routine to open the window; nothing is built at this point. The
// name is the key under which it is installed, so renaming it affects code that opens the window
// by name.
void Install() { The_Dialog.Install("Equal_Dialog_Pkg", Show_Dialog); }

}  // namespace Equal_Dialog_Pkg
