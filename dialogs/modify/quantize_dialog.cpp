// Building the "Quantize" dialog.
#include "dialogs/modify/quantize_dialog.hpp"

#include <gtkmm/grid.h>

#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/number_field.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Quantize_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;

// Builds the window from three independent radio groups (resolution, method, object) around one
// history entry, and stores the widgets in the record for the handlers to read. The starting
// choices are set before any signal is connected, so no handler runs on a half-filled record.
// Adjust_To_Mode is then called once by hand to bring the label and tooltip in line with the
// starting resolution, and the window is shown last.
Dialog_Base::Instance<Quantize_Dialog_Record> The_Dialog;

}  // namespace

Quantize_Dialog_Record* Quantize_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // When Open gives false nothing below runs, so no second set of widgets is built and no signal
    // is connected twice.
    if (!The_Dialog.Open({.title = "Quantize", .help_subject = "QUANTIZE", .apply = Callbacks::Apply})) return;
    Quantize_Dialog_Record& dialog = *The_Dialog;

    // Frame "Parameter": the resolution's row, then its kinds.
    auto* parameter = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 2));
    parameter->set_border_width(5);
    dialog.Add_Frame("Parameter").add(*parameter);
    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 5));
    dialog.Resolution_Combo = Dialog_Base::New_History_Combo(Resolution_History, {"72", "53", "31"});
    dialog.Resolution_Entry = &dialog.Resolution_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*dialog.Resolution_Entry);
    // Created without text: the wording depends on the resolution, and Adjust_To_Mode fills it in
    // before the window is shown.
    dialog.Resolution_Label = Dialog_Base::New_Label_For("", *dialog.Resolution_Entry);
    row->pack_start(*dialog.Resolution_Label, false, false, 0);
    row->pack_start(*dialog.Resolution_Combo, true, true, 0);
    parameter->pack_start(*row, false, false, 0);
    parameter->pack_start(*Globals::New_Label("Resolution is"), false, false, 0);
    auto* kinds = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    kinds->set_margin_start(20);
    parameter->pack_start(*kinds, false, false, 0);
    // Buttons made with the same group object exclude each other. Each of the three choices needs
    // its own group, or picking a method would switch off the resolution.
    Gtk::RadioButton::Group resolution;
    dialog.Octave_1200_Radio = Dialog_Base::New_Radio(resolution, "Steps per octave of _1200 cents",
                                                      "Scale will be quantized to mode of this octave division");
    dialog.Current_Scale_Radio = Dialog_Base::New_Radio(resolution, "_Steps per octave of current scale",
                                                        "Scale will be quantized to mode of an equal temperament with same octave");
    dialog.Step_Size_Radio = Dialog_Base::New_Radio(resolution, "Step size in c_ents or as ratio",
                                                    "Scale will be quantized to mode of an equal temperament with this step size");
    dialog.Linear_Radio =
        Dialog_Base::New_Radio(resolution, "_Linear quantization step", "Scale pitches will become multiple of this linear value");
    for (Gtk::RadioButton* kind : {dialog.Octave_1200_Radio, dialog.Current_Scale_Radio, dialog.Step_Size_Radio, dialog.Linear_Radio})
        kinds->pack_start(*kind, false, false, 0);
    // Needed because GTK starts a group with its first button active, here the 1200 cents one.
    // With this choice and the nearest method, 12 typed sends "quantize 12 %n".
    dialog.Current_Scale_Radio->set_active(true);

    // Frame "Quantization Method": a picture beside each method.
    auto* methods = Gtk::manage(new Gtk::Grid());
    methods->set_column_spacing(5);
    methods->set_border_width(5);
    dialog.Add_Frame("Quantization Method").add(*methods);
    Gtk::RadioButton::Group method;
    dialog.Nearest_Radio = Dialog_Base::New_Radio(method, "_Round to nearest value");
    dialog.Floor_Radio = Dialog_Base::New_Radio(method, "_Truncate to lower or equal value");
    dialog.Ceiling_Radio = Dialog_Base::New_Radio(method, "Tr_uncate to higher or equal value");
    dialog.Best_Radio = Dialog_Base::New_Radio(method, "_Best mode of ET",
                                               "Scale will be quantized to mode of the least squares optimal equal temperament");
    dialog.Consistent_Radio = Dialog_Base::New_Radio(method, "Co_nsistent quantization of rational pitches",
                                                     "Calculate quantization for constituent primes first and quantize rationals accordingly");
    // A plain label has no window of its own to receive mouse events, so the hint sits in an event
    // box, which also carries the tooltip.
    dialog.Project_Hint = Gtk::manage(new Gtk::EventBox());
    dialog.Project_Hint->add(*Gtk::manage(new Gtk::Label(Orvel_Intl::Translate("(=> Modify:Project to do this with any val)"))));
    Orvel_Tooltips::Set_Tooltip(*dialog.Project_Hint, "Click to open Project dialog");
    // The hint shares the grid cell of the consistent method, so this box, not the radio button,
    // goes into the table of rows below.
    auto* consistent = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 5));
    consistent->pack_start(*dialog.Consistent_Radio, false, false, 0);
    consistent->pack_start(*dialog.Project_Hint, false, false, 0);
    // The second field is a plain Gtk::Widget pointer because four rows hold a radio button and
    // the last one a box. The order of the entries is the order on screen.
    const struct {
        const char* picture;
        Gtk::Widget* method;
    } rows[] = {{"qround.png", dialog.Nearest_Radio},
                {"qfloor.png", dialog.Floor_Radio},
                {"qceil.png", dialog.Ceiling_Radio},
                {"gemini.png", dialog.Best_Radio},
                {"qcons.png", consistent}};
    int line = 0;
    for (const auto& [picture, widget] : rows) {
        methods->attach(*Globals::Image_From_File(picture), 0, line);
        // The increment comes with the second cell, so that the picture and its method share a
        // row: "qround.png" and the nearest method get row 0, "qcons.png" and its box row 4.
        methods->attach(*widget, 1, line++);
    }
    dialog.Nearest_Radio->set_active(true);

    // The row of the frame "Action" and the fit button.
    auto* bottom = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    dialog.Content().pack_start(*bottom, false, true, 0);
    // Made by hand and packed into the bottom box, so that the frame and the fit button can stand
    // side by side in one row.
    auto* action_frame = Gtk::manage(new Gtk::Frame(Orvel_Intl::Translate("Action")));
    action_frame->set_border_width(5);
    bottom->pack_start(*action_frame, false, false, 0);
    auto* action = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 5));
    action->set_border_width(5);
    action_frame->add(*action);
    action->pack_start(*Globals::New_Label("Quantize the:"), false, false, 0);
    Gtk::RadioButton::Group object;
    // As the first of its group this button starts active, which is why no set_active follows.
    dialog.Pitches_Radio = Dialog_Base::New_Radio(object, "_Pitches", "Quantize the pitches, i.e. the intervals starting at 1/1");
    dialog.Intervals_Radio = Dialog_Base::New_Radio(
        object, "_Intervals", "Quantize the one step intervals, so steps of the same size are quantized in the same way");
    action->pack_start(*dialog.Pitches_Radio, false, false, 0);
    action->pack_start(*dialog.Intervals_Radio, false, false, 0);
    dialog.Fit_Button = Calc_Button_Pkg::Gtk_New("_Fit to Mode of ET", "modeapp24.png");
    dialog.Fit_Button->set_border_width(5);
    Orvel_Tooltips::Set_Tooltip(*dialog.Fit_Button, "Show equal temperament approximations with identical octave");
    bottom->pack_end(*dialog.Fit_Button, false, false, 0);

    // Two connections are enough for the four resolutions. The two steps-per-octave kinds share
    // label and tooltip, so a switch between them changes nothing, and leaving the step size or
    // the linear step emits "toggled" on the button left.
    dialog.Step_Size_Radio->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Step_Size_Toggled(); }));
    // Has a handler of its own because this choice also decides whether the best and consistent
    // methods can be picked. It runs on leaving too, which makes them sensitive again.
    dialog.Linear_Radio->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Linear_Toggled(); }));
    dialog.Project_Hint->add_events(Gdk::BUTTON_PRESS_MASK);
    // The last false is the "after" flag of gtkmm's connect: the handler runs before the widget's
    // default one. The handler itself returns false, so the press is passed on.
    dialog.Project_Hint->signal_button_press_event().connect(
        Guarded([](GdkEventButton* event) { return Callbacks::On_Project_Hint_Pressed(event); }, false), false);
    dialog.Fit_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Fit_To_Mode(); }));

    dialog.Main_Entry = dialog.Resolution_Entry;
    // No toggle has reached the handlers yet, since the starting choice was made before they were
    // connected. Without this call the label would stay empty until the user changed the
    // resolution.
    Callbacks::Adjust_To_Mode();
    dialog.Show();
}

void Install() { The_Dialog.Install("Quantize_Dialog_Pkg", Show_Dialog); }

}  // namespace Quantize_Dialog_Pkg
