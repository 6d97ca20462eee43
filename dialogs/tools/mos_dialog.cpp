// Building the "Moment Of Symmetry" dialog.
#include "dialogs/tools/mos_dialog.hpp"

#include "desktop/scale_desktop.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Mos_Dialog_Pkg {

namespace {

// Builds the window that shows or applies Moments Of Symmetry from a parent size, a second value
// and a choice of action. Show and Apply share one handler, Callbacks::Run, and differ only in the
// flag they pass. Changes of the spins and radio buttons go to Callbacks::Update, which also runs
// once before the window is shown and again on each registered refresh. The widgets are stored in
// the record first, and the handlers reach them through the open instance.
Dialog_Base::Instance<Mos_Dialog_Record> The_Dialog;

}  // namespace

Mos_Dialog_Record* Mos_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    if (!The_Dialog.Open({.title = "Moment Of Symmetry",
                          .help_subject = "MOS/ALL_SHOW",
                          .buttons = Dialog_Base::Button_Row::Close,
                          .default_button = Dialog_Base::Default_Button::None}))
        return;
    Mos_Dialog_Record& dialog = *The_Dialog;

    // The row: "_Show", Apply, then the frame's Close and Help.
    dialog.Show_Button = Calc_Button_Pkg::Gtk_New("_Show", "listtext.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Show_Button, "Show the list of MOSs for the given parameters");
    dialog.Apply_Button = Globals::Stock_Button("gtk-apply");
    Orvel_Tooltips::Set_Tooltip(*dialog.Apply_Button, "Apply the largest MOS for the given generator");
    // pack_start appends, which would put both buttons behind Close and Help; the two
    // reorder_child calls then move them to places 0 and 1.
    dialog.Button_Box->pack_start(*dialog.Show_Button, true, true, 0);
    dialog.Button_Box->pack_start(*dialog.Apply_Button, true, true, 0);
    dialog.Button_Box->reorder_child(*dialog.Show_Button, 0);
    dialog.Button_Box->reorder_child(*dialog.Apply_Button, 1);
    // GTK lets a widget grab the default only if it can be one, so this line has to come first.
    // The frame was opened with no default button of its own, which leaves the Enter key to Show.
    dialog.Show_Button->set_can_default(true);
    dialog.Show_Button->grab_default();
    dialog.Show_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::Run(true); }));
    dialog.Apply_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::Run(false); }));

    Gtk::Grid& parameters = dialog.Add_Table("Parameters");
    const int32_t size = Scale_Desktop::Current_Length();
    // A 19-tone scale starts at 19, but a scale of 2 tones or fewer starts at 12, since the spin
    // accepts nothing below 3.
    dialog.Parent_Spin = Dialog_Base::New_Spin(size > 2 ? size : 12, 3, 10000000, 10, 0.7);
    Orvel_Tooltips::Set_Tooltip(*dialog.Parent_Spin, "Number of tones to select MOS from");
    dialog.Get_From_Scale_Button = Calc_Button_Pkg::Gtk_New("_Get From Scale", "ins-copy.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Get_From_Scale_Button, "Current scale must have at least 3 tones");
    dialog.Get_From_Scale_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Get_From_Scale(); }));
    parameters.attach(*Dialog_Base::New_Label_For("_Parent size:", *dialog.Parent_Spin), 0, 0);
    parameters.attach(*dialog.Parent_Spin, 1, 0);
    parameters.attach(*dialog.Get_From_Scale_Button, 2, 0);

    // The value spin, its label and its hint start disabled or blank, as the radio button chosen
    // at the start, for all generators and sizes, names no single value.
    dialog.Value_Spin = Dialog_Base::New_Spin(1, 1, 10000000, 10, 0.5);
    dialog.Value_Spin->set_sensitive(false);
    dialog.Value_Label = Dialog_Base::New_Label_For("", *dialog.Value_Spin);
    dialog.Value_Label->set_sensitive(false);
    dialog.Hint_Label = Globals::New_Label("");
    parameters.attach(*dialog.Value_Label, 0, 1);
    parameters.attach(*dialog.Value_Spin, 1, 1);
    parameters.attach(*dialog.Hint_Label, 2, 1);

    Gtk::Frame& actions = dialog.Add_Frame("Actions");
    auto* column = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    // Passing the same group to each call ties the six radio buttons together, so that just one is
    // active at a time.
    Gtk::RadioButton::Group group;
    dialog.One_Generator_Radio = Dialog_Base::New_Radio(group, "Show or apply _one generator");
    dialog.One_Size_Radio = Dialog_Base::New_Radio(group, "Show or apply one scale si_ze");
    dialog.Random_Radio = Dialog_Base::New_Radio(
        group, "Apply _random Moment of Symmetry",
        "Uniformly choose and apply one of the possible MOS's for the current scale size. Transposition is not random");
    dialog.All_Radio = Dialog_Base::New_Radio(group, "Show a_ll generators and scale sizes");
    dialog.All_Even_Radio = Dialog_Base::New_Radio(group, "Show all _maximally even generators and scale sizes");
    dialog.One_Even_Size_Radio = Dialog_Base::New_Radio(
        group, "Show one maximally e_ven scale size", "Show all maximally even MOS with the given number of notes for each generator");
    // Set before the toggled handlers are connected, so this change does not run Update while the
    // dialog is still being built.
    dialog.All_Radio->set_active(true);
    for (Gtk::RadioButton* radio : {dialog.One_Generator_Radio, dialog.One_Size_Radio, dialog.Random_Radio, dialog.All_Radio,
                                    dialog.All_Even_Radio, dialog.One_Even_Size_Radio})
        column->pack_start(*radio, false, false, 0);
    actions.add(*column);

    // All_Radio can be left out: choosing it switches off one of these five, and that button's
    // toggled signal runs Update. A change between two of the five runs it twice, so Update has to
    // bear repeated calls.
    for (Gtk::RadioButton* radio :
         {dialog.One_Generator_Radio, dialog.One_Size_Radio, dialog.Random_Radio, dialog.All_Even_Radio, dialog.One_Even_Size_Radio})
        radio->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::Update(true); }));
    dialog.Parent_Spin->signal_value_changed().connect(The_Dialog.While_Open([] { Callbacks::Update(true); }));
    // The value spin passes false where the parent size and the radio buttons pass true. GTK emits
    // this signal for a value set by code as well as for a typed one.
    dialog.Value_Spin->signal_value_changed().connect(The_Dialog.While_Open([] { Callbacks::Update(false); }));

    dialog.Main_Entry = dialog.Parent_Spin;
    // Gives the controls their first state, which no signal has done so far.
    Callbacks::Update(true);
    dialog.Show();
}

void Install() {
    The_Dialog.Install("Mos_Dialog_Pkg", Show_Dialog);
    // The lambda supplies the flag, because the registered refresh is called without one.
    The_Dialog.Register_Update("Mos_Dialog_Pkg.Callbacks.Update", [] { Callbacks::Update(true); });
}

}  // namespace Mos_Dialog_Pkg
