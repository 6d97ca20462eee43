// Building the "Morph" window.
#include "dialogs/combine/morph_dialog.hpp"

#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Morph_Dialog_Pkg {

namespace {

// Builds a window in which one factor can be set by a spin button or by a slider, both working on
// the shared Factor_Adjustment. Changes to the scale number, factor, method and slider box are
// each passed to a routine in Callbacks, which finds the widgets again through Morph_Dialog(). The
// signals are connected after the starting values are set, so building the window does not set off
// those handlers; Update is called once by hand instead.
Dialog_Base::Instance<Morph_Dialog_Record> The_Dialog;

Gtk::SpinButton* New_Spin(const Glib::RefPtr<Gtk::Adjustment>& adjustment, unsigned digits) {
    auto* spin = Gtk::manage(new Gtk::SpinButton(adjustment, 0.5, digits));
    spin->set_activates_default(true);
    return spin;
}

}  // namespace

Morph_Dialog_Record* Morph_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    if (!The_Dialog.Open({.title = "Morph",
                          .help_subject = "MORPH",
                          .geometry = Dialog_Base::Geometry::Width,
                          .size_key = "Morph_Dialog_Size",
                          .default_width = 500,
                          .apply = Callbacks::Apply}))
        return;
    Morph_Dialog_Record& dialog = *The_Dialog;

    Gtk::Grid& parameters = dialog.Add_Table("Parameters");
    // Scale numbers count from 1 up to the number of scales at the time of building. The final 0
    // is the page size: a larger one would keep the value from reaching the upper bound.
    dialog.With_Spin = New_Spin(Gtk::Adjustment::create(1, 1, Scale_Desktop::Scale_Count(), 1, 10, 0), 0);
    // A new adjustment is made for each window, starting at Last_Factor. Arrow steps are 0.01 and
    // page steps 0.05, so one step up from 0.5 gives 0.51.
    Factor_Adjustment = Gtk::Adjustment::create(Last_Factor, Lowest_Factor, Highest_Factor, 0.01, 0.05, 0);
    dialog.Factor_Spin = New_Spin(Factor_Adjustment, 6);
    Orvel_Tooltips::Set_Tooltip(*dialog.Factor_Spin, "0.0 = current scale; 0.5 = geometric mean; 1.0 = with scale");
    dialog.Size_Label = Gtk::manage(new Gtk::Label());
    dialog.Size_Label->set_margin_start(4);
    dialog.Size_Label->set_margin_end(4);
    dialog.Method_Combo = Gtk::manage(new Gtk::ComboBoxText());
    // The rows are added in the order of Methods, so a row's number in the combo is also its index
    // there.
    for (const Method& method : Methods) dialog.Method_Combo->append(Orvel_Intl::Translate(method.text));
    dialog.Method_Combo->set_active(0);
    Orvel_Tooltips::Set_Tooltip(*dialog.Method_Combo, "Select way to make the pitch combinations");
    parameters.attach(*Dialog_Base::New_Label_For("_With scale:", *dialog.With_Spin), 0, 0);
    parameters.attach(*dialog.With_Spin, 1, 0);
    parameters.attach(*dialog.Size_Label, 2, 0);
    parameters.attach(*Dialog_Base::New_Label_For("_Factor:", *dialog.Factor_Spin), 0, 1);
    parameters.attach(*dialog.Factor_Spin, 1, 1);
    parameters.attach(*Dialog_Base::New_Label_For("_Method:", *dialog.Method_Combo), 0, 2);
    parameters.attach(*dialog.Method_Combo, 1, 2, 2, 1);

    const Dialog_Base::Check_Row slider_row =
        Dialog_Base::New_Check_Row(Globals::Image_From_File("chord.png"), "Use _slider and show result in List of Chords",
                                   "Open dialog and continuously update chord to show or play", false);
    dialog.Slider_Check = slider_row.check;
    dialog.Content().pack_start(*slider_row.row, false, false, 3);

    // Sharing the adjustment keeps slider and spin equal without any copying code: moving one
    // moves the other.
    dialog.Slider = Gtk::manage(new Gtk::Scale(Factor_Adjustment, Gtk::ORIENTATION_HORIZONTAL));
    dialog.Slider->set_digits(6);
    dialog.Slider->set_draw_value(true);
    // The slider starts insensitive to match Slider_Check, which is built unchecked.
    dialog.Slider->set_sensitive(false);
    Orvel_Tooltips::Set_Tooltip(*dialog.Slider,
                                "Combination factor. Set limits in orvel.ini: Morph_Dialog_Lower and Morph_Dialog_Upper");
    dialog.Content().pack_start(*dialog.Slider, false, false, 0);

    // The slider reports its value when the pointer lets it go: the preview waits while a button
    // holds it.
    dialog.Slider->signal_button_press_event().connect(
        Callback_Support::Guarded(
            [](GdkEventButton*) {
                if (Morph_Dialog_Record* open = Morph_Dialog()) open->Slider_Held = true;
                // Returning false lets the press go on to the scale's own handler, which does the
                // dragging. The last argument of connect puts this handler ahead of that one,
                // which could otherwise end the event first.
                return false;
            },
            false),
        false);
    dialog.Slider->signal_button_release_event().connect(
        Callback_Support::Guarded(
            [](GdkEventButton*) {
                if (Morph_Dialog_Record* open = Morph_Dialog()) {
                    // The flag must be cleared before the preview is asked for, since the preview
                    // waits while it is set.
                    open->Slider_Held = false;
                    Callbacks::Update_Preview();
                }
                return false;
            },
            false),
        false);
    dialog.With_Spin->get_adjustment()->signal_value_changed().connect(The_Dialog.While_Open([] { Callbacks::Update(); }));
    // Listening to the adjustment covers spin and slider with one connection; connecting to both
    // widgets would run the preview twice for each change.
    Factor_Adjustment->signal_value_changed().connect(The_Dialog.While_Open([] { Callbacks::Update_Preview(); }));
    dialog.Method_Combo->signal_changed().connect(The_Dialog.While_Open([] { Callbacks::On_Method_Changed(); }));
    dialog.Slider_Check->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Slider_Toggled(); }));

    dialog.Main_Entry = dialog.Factor_Spin;
    Callbacks::Update();
    dialog.Show();
}

void Install() {
    The_Dialog.Install("Morph_Dialog_Pkg", Show_Dialog);
    The_Dialog.Register_Update("Morph_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Morph_Dialog_Pkg
