// Building the "Change Size" dialog.
#include "dialogs/edit/extend_dialog.hpp"

#include "desktop/scale_desktop.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Extend_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;

// The handlers in Callbacks find the widgets through Extend_Dialog(), which reads this instance,
// and return at once when it gives nullptr.
Dialog_Base::Instance<Extend_Dialog_Record> The_Dialog;

// The box is managed, so the container it is packed into owns it and callers must not delete it.
Gtk::ButtonBox* New_Button_Box(Gtk::ButtonBoxStyle layout) {
    auto* box = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    box->set_spacing(6);
    box->set_layout(layout);
    return box;
}

// The command line is fixed when the button is built and moved into the connection, so these
// buttons need no handler in Callbacks.
Gtk::Button* New_Farey_Button(std::string_view label, std::string_view image, std::string_view tooltip, std::string line) {
    Gtk::Button* button = Calc_Button_Pkg::Gtk_New(label, image);
    Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    Callback_Support::Connect_Button_Command(*button, std::move(line));
    return button;
}

}  // namespace

Extend_Dialog_Record* Extend_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // Open returns false when there is nothing to build, and leaving here keeps a second set of
    // widgets from being added to the open window.
    if (!The_Dialog.Open({.title = "Change Size", .help_subject = "EXTEND", .apply = Callbacks::Apply})) return;
    Extend_Dialog_Record& dialog = *The_Dialog;

    Gtk::Grid& table = dialog.Add_Table("Parameters");

    // The length is used twice below: as the starting value and as the page step. With a scale of
    // 12 tones, Page Up therefore goes from 12 to 24 to 36, one whole repetition of the scale at a
    // time, while the arrows move by 1. The lower limit of 0 stands for clearing the scale.
    const int notes = Scale_Desktop::Current_Length();
    dialog.Size_Spin = Gtk::manage(
        new Gtk::SpinButton(Gtk::Adjustment::create(notes, 0, Scale_Desktop::Max_Scale_Size(), 1, notes, 0), 0.5, 0));
    dialog.Size_Spin->set_activates_default(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Size_Spin, "May be higher or lower than current scale size, octave equivalence assumed");
    Gtk::Label* size_label = Dialog_Base::New_Label_For("_New number of tones:", *dialog.Size_Spin);
    size_label->set_margin_start(1);
    size_label->set_margin_end(1);
    table.attach(*size_label, 0, 0);
    table.attach(*dialog.Size_Spin, 1, 0);

    // Show_Period writes the text. The label is selectable so that the pitch can be copied, and
    // its width of 18 characters keeps short pitches from shrinking the row.
    dialog.Period_Label = Gtk::manage(new Gtk::Label());
    dialog.Period_Label->set_selectable(true);
    dialog.Period_Label->set_width_chars(18);
    dialog.Period_Label->set_xalign(0);
    Orvel_Tooltips::Set_Tooltip(*dialog.Period_Label, "This will become the new formal octave");
    dialog.Half_Button = Calc_Button_Pkg::Gtk_New("Hal_f", "half.png");
    dialog.Double_Button = Calc_Button_Pkg::Gtk_New("_Double", "double.png");
    Gtk::ButtonBox* halves = New_Button_Box(Gtk::BUTTONBOX_END);
    halves->pack_start(*dialog.Half_Button);
    halves->pack_start(*dialog.Double_Button);
    // The label takes all the spare width, which holds the two buttons at the right edge whatever
    // the length of the pitch.
    auto* period_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    period_row->set_hexpand(true);
    period_row->pack_start(*dialog.Period_Label, true, true, 0);
    period_row->pack_end(*halves, false, false, 0);
    table.attach(*period_row, 2, 0);

    // This button stands in the label column and also serves as the caption of the octave field
    // beside it.
    dialog.Extend_Button = Calc_Button_Pkg::Gtk_New("_Extend Octave To:", "ge.png");
    dialog.Extend_Button->set_margin_start(1);
    dialog.Extend_Button->set_margin_end(1);
    Orvel_Tooltips::Set_Tooltip(*dialog.Extend_Button,
                                "Increase or decrease the number of tones to minimal for the formal octave to be equal to or larger "
                                "than given");
    // The combo is what goes into the grid; its inner entry is kept as well because
    // On_Extend_Octave reads the text from there.
    dialog.Octave_Combo = Oct_Entry_Pkg::Gtk_New(false);
    dialog.Octave_Entry = &Oct_Entry_Pkg::Get_Entry(*dialog.Octave_Combo);
    dialog.Octave_Entry->set_width_chars(12);
    Orvel_Tooltips::Set_Tooltip(*dialog.Octave_Combo,
                                "If the last tone is less than this value, the minimal number of tones will be added to to make it "
                                "higher than or equal to it");
    table.attach(*dialog.Extend_Button, 0, 1);
    table.attach(*dialog.Octave_Combo, 1, 1);

    dialog.Parents_Button = New_Farey_Button("Add Farey _Parent Fractions", "sternpar.png",
                                             "Add ratios higher in the Farey tree of all rational pitches", "extend/parents");
    dialog.Children_Button = New_Farey_Button("Add Farey Ch_ild Fractions", "sternch.png",
                                              "Add ratios lower in the Farey tree of all rational pitches", "extend/children");
    Gtk::ButtonBox* farey = New_Button_Box(Gtk::BUTTONBOX_START);
    farey->set_border_width(4);
    farey->pack_start(*dialog.Parents_Button);
    farey->pack_start(*dialog.Children_Button);
    farey->set_margin_top(6);
    farey->set_margin_bottom(6);
    dialog.Content().pack_start(*farey, false, true, 0);

    // The handler hangs on the adjustment, so typing, the arrows and the values set by On_Half and
    // On_Double all refresh the label and the sensitivity of the double button. The adjustment
    // also limits the value: doubling past Max_Scale_Size stops at that maximum.
    dialog.Size_Spin->get_adjustment()->signal_value_changed().connect(Guarded([] { Callbacks::On_Size_Changed(); }));
    dialog.Half_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Half(); }));
    dialog.Double_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Double(); }));
    dialog.Extend_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Extend_Octave(); }));
    dialog.Main_Entry = dialog.Size_Spin;
    // Update needs the spin, the label and the extend and double buttons, so it can run only after
    // all of them exist. It fills the label, which is still empty at this point, before the window
    // is shown.
    Callbacks::Update();
    dialog.Show();
}

void Install() {
    The_Dialog.Install("Extend_Dialog_Pkg", Show_Dialog);
    // Update may be called with no dialog open, because it checks for nullptr first.
    The_Dialog.Register_Update("Extend_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Extend_Dialog_Pkg
