// Building the "New Temperament by Sliders" window.
#include "dialogs/new/pyth2_dialog.hpp"

#include <gtkmm/buttonbox.h>
#include <gtkmm/frame.h>

#include "desktop/scale_desktop.hpp"
#include "desktop/slider_temperament.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/oct_entry.hpp"
#include "gui/ok_check.hpp"
#include "gui/orvel_tooltips.hpp"
#include "settings/orvel_ini.hpp"

namespace Pyth2_Dialog_Pkg {

namespace {

// The one window of this module. Callbacks and Evaluate reach its widgets through Pyth2_Dialog(),
// while the size, mode and generator state live outside it as module variables and so outlast the
// window.
Dialog_Base::Instance<Pyth2_Dialog_Record> The_Dialog;

// The functions in Callbacks dereference Pyth2_Dialog() without testing it, so they may run only
// while the window exists. Plain signals are connected through this wrapper; the focus-out handler
// and After_Match are not, and test for nullptr themselves.
template <class F>
auto While_Open(F handler) {
    return The_Dialog.While_Open(handler);
}

}  // namespace

Pyth2_Dialog_Record* Pyth2_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // When Open returns false, nothing below runs, so widgets are not built and handlers not
    // connected a second time.
    if (!The_Dialog.Open({.title = "New Temperament by Sliders",
                          .help_subject = "LINEARTEMP",
                          .placement = Dialog_Base::Placement::Centre,
                          .geometry = Dialog_Base::Geometry::Size,
                          .size_key = "Lineartemp_Slider_Dialog_Size",
                          .default_width = 700,
                          .default_height = 600,
                          .default_button = Dialog_Base::Default_Button::None,
                          .apply = Evaluate::Apply,
                          .on_remove = Callbacks::On_Remove}))
        return;
    Pyth2_Dialog_Record& dialog = *The_Dialog;
    dialog.set_resizable(true);
    // A scale of n tones has n - 1 sliders, so the largest size is one more than the slider limit:
    // 52 sliders allow 53 tones.
    const std::string maximum = Orvel_Intl::Translate("Maximum scale size:") + Int_Utilities::Image(Max_Sliders + 1) +
                                Orvel_Intl::Translate(". Set in orvel.ini: Lineartemp_Max_Sliders");

    // The parameters: six rows, a column of buttons at the end.
    Gtk::Grid& table = dialog.Add_Table("Parameters");
    table.set_column_spacing(5);
    // Starts at the size kept from the last window. The lower bound 2 guarantees at least one
    // slider.
    dialog.Size_Spin = Dialog_Base::New_Spin(Scale_Size, 2, Max_Sliders + 1, 10, 0.3);
    dialog.Size_Spin->set_numeric(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Size_Spin,
                                Orvel_Intl::Translate("Click Draw Sliders button after setting the size") + ". " + maximum);
    dialog.Tones_Label = Globals::New_Label("tones");
    table.attach(*Dialog_Base::New_Label_For("_Scale size:", *dialog.Size_Spin), 0, 0);
    table.attach(*dialog.Size_Spin, 1, 0);
    table.attach(*dialog.Tones_Label, 2, 0, 2, 1);

    Oct_Entry_Pkg::Oct_Entry_Record* octave = Oct_Entry_Pkg::Gtk_New(false);
    dialog.Period_Combo = octave;
    dialog.Period_Entry = &Oct_Entry_Pkg::Get_Entry(*octave);
    dialog.Period_Entry->set_activates_default(false);
    Orvel_Tooltips::Set_Tooltip(*dialog.Period_Entry, "Interval of repetition, highest tone");
    table.attach(*Dialog_Base::New_Label_For("Formal octa_ve (period):", *dialog.Period_Entry), 0, 1);
    table.attach(*octave, 1, 1);

    const Fifth_Entry_Pkg::Field field = Fifth_Entry_Pkg::Gtk_New();
    dialog.Generator_Combo = field.combo;
    dialog.Generator_Completion = field.completion;
    dialog.Generator_Entry = &Fifth_Entry_Pkg::Get_Entry(*field.combo);
    // Enter here belongs to On_Generator_Entry_Activate, which draws or evaluates by itself;
    // activating the default button as well would press Draw Sliders or Apply on top of that.
    dialog.Generator_Entry->set_activates_default(false);
    Orvel_Tooltips::Set_Tooltip(*dialog.Generator_Entry, Callbacks::Generator_Tooltip);
    // The combo gets a pointer to this window's period entry, so the period row has to be built
    // before this one.
    dialog.Generator_Combo->Period_Entry = dialog.Period_Entry;
    // A completion chosen from the list is handled like Enter: Generator_Entered simply calls
    // On_Generator_Entry_Activate, after Generator_Changed has run.
    dialog.Generator_Combo->After_Match = [] {
        if (Pyth2_Dialog() == nullptr) return;
        Evaluate::Generator_Changed();
        Callbacks::Generator_Entered();
    };
    dialog.Generator_Label = Dialog_Base::New_Label_For("Formal _fifth (generator):", *dialog.Generator_Entry);
    dialog.Degree_Label = Globals::New_Label("");
    dialog.Degree_Label->set_width_chars(20);
    table.attach(*dialog.Generator_Label, 0, 2);
    table.attach(*dialog.Generator_Combo, 1, 2);
    table.attach(*dialog.Degree_Label, 2, 2, 2, 1);

    // The generators down and up add up to the size less one: with 12 tones the range is 0 to 11,
    // and 3 down leaves 8 up. On_Size_Value_Changed moves the upper bound when the size changes.
    dialog.Down_Spin = Dialog_Base::New_Spin(0, 0, Scale_Size - 1, 7, 0.2);
    dialog.Down_Spin->set_numeric(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Down_Spin, "Number of generators in downward direction from 1/1");
    dialog.Down_Label = Dialog_Base::New_Label_For("_Number of fifths down:", *dialog.Down_Spin);
    dialog.Up_Label = Globals::New_Label("");
    table.attach(*dialog.Down_Label, 0, 3);
    table.attach(*dialog.Down_Spin, 1, 3);
    table.attach(*dialog.Up_Label, 2, 3, 2, 1);

    // The mode kept from the last window is restored before signal_toggled is connected below.
    // Otherwise On_Deviation_Toggled would call Set_Ranges and Show_Results while the window is
    // still being built.
    Gtk::RadioButton::Group group;
    dialog.Deviation_Button = Dialog_Base::New_Radio(group, "De_viation from ET",
                                                     "Sliders represent deviations in cents from equal tempered steps. Select "
                                                     "generator degree with radio buttons under the sliders");
    dialog.Pitch_Button = Dialog_Base::New_Radio(group, "_Pitch",
                                                 "Sliders represent absolute pitches. This option gives more range but less "
                                                 "resolution");
    (Deviation_Mode ? dialog.Deviation_Button : dialog.Pitch_Button)->set_active(true);
    table.attach(*Globals::New_Label("Sliders are a:"), 0, 4);
    table.attach(*dialog.Deviation_Button, 1, 4);
    table.attach(*dialog.Pitch_Button, 2, 4);

    const Ok_Check_Pkg::Ok_Check apply_now = Ok_Check_Pkg::Gtk_New();
    dialog.Apply_Immediately_Check = apply_now.check;
    // Also set before its handler is connected: On_Apply_Immediately_Toggled with the switch on
    // calls Evaluate::Apply, so merely opening the window would apply a scale.
    dialog.Apply_Immediately_Check->set_active(Apply_Immediately);
    Orvel_Tooltips::Set_Tooltip(*dialog.Apply_Immediately_Check, "Apply any change immediately to the current scale");
    dialog.Et_Pair_Label = Globals::New_Label("");
    dialog.Et_Pair_Label->set_selectable(true);
    dialog.Step_Label = Globals::New_Label("");
    dialog.Step_Label->set_selectable(true);
    table.attach(*apply_now.box, 0, 5);
    table.attach(*dialog.Et_Pair_Label, 1, 5);
    table.attach(*dialog.Step_Label, 2, 5, 2, 1);

    auto* tools = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_VERTICAL));
    tools->set_layout(Gtk::BUTTONBOX_START);
    tools->set_spacing(3);
    // Packs each button as it is made, so the order of the calls is the order from top to bottom.
    auto tool = [tools](std::string_view label, std::string_view picture, const std::string& tooltip) {
        Gtk::Button* button = Calc_Button_Pkg::Gtk_New(label, picture);
        Orvel_Tooltips::Set_Tooltip(*button, tooltip);
        tools->pack_start(*button, false, false, 0);
        return button;
    };
    dialog.Horogram_Button = tool("Horo_gram", "hora.png", "Show horogram for the given generator and period");
    dialog.Draw_Button = tool("_Draw Sliders", "formexe.png", "Click after the number of tones has been set");
    dialog.Get_Scale_Button =
        tool("_Get Scale", "ins-copy.png",
             Orvel_Intl::Translate("Set sliders according to the current scale and select generator if applicable") + ". " +
                 maximum);
    // A scale of n tones fills n - 1 sliders, so a current length of 0 or 1 has nothing to set
    // them from.
    dialog.Get_Scale_Button->set_sensitive(Scale_Desktop::Current_Length() > 1);
    table.attach(*tools, 4, 1, 1, 5);

    // The sliders below, filling the rest of the window.
    auto* scrolled = Gtk::manage(new Gtk::ScrolledWindow());
    // Many sliders scroll sideways; vertically there is no scrolling, so the sliders have to fit
    // the height of the window.
    scrolled->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
    dialog.Slider_Viewport = Gtk::manage(new Gtk::Viewport(Glib::RefPtr<Gtk::Adjustment>(), Glib::RefPtr<Gtk::Adjustment>()));
    dialog.Slider_Viewport->set_shadow_type(Gtk::SHADOW_NONE);
    // Stays empty until sliders are drawn; the record's slider vectors are empty until then too.
    dialog.Slider_Box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    dialog.Slider_Viewport->add(*dialog.Slider_Box);
    scrolled->add(*dialog.Slider_Viewport);
    dialog.Content().pack_start(*scrolled, true, true, 0);

    // The handlers.
    dialog.Size_Spin->get_adjustment()->signal_value_changed().connect(While_Open(Callbacks::On_Size_Value_Changed));
    // On_Down_Value_Changed returns at once while OK is insensitive. Going from a drawn size 12
    // with 9 down to size 5 lowers this spin to 4, yet evaluates nothing, because
    // On_Size_Value_Changed disables OK first.
    dialog.Down_Spin->get_adjustment()->signal_value_changed().connect(While_Open(Callbacks::On_Down_Value_Changed));
    dialog.Generator_Entry->signal_activate().connect(While_Open(Callbacks::On_Generator_Entry_Activate));
    // Leaving the entry evaluates its text as well, but only in the generator mode and when it
    // isn't empty. The last argument runs this handler before the entry's own, and returning false
    // lets that one still follow.
    dialog.Generator_Entry->signal_focus_out_event().connect(
        Callback_Support::Guarded(
            [](GdkEventFocus*) {
                if (Pyth2_Dialog() != nullptr) Callbacks::On_Generator_Entry_Focus_Out();
                return false;
            },
            false),
        false);
    // A row chosen here can change the period: the handler writes the selected value into the
    // period entry, unless it is empty or "<>", and then calls Generator_Changed.
    dialog.Generator_Combo->signal_changed().connect(While_Open(Callbacks::On_Generator_Combo_Changed));
    octave->signal_changed().connect(While_Open(Callbacks::On_Period_Combo_Changed));
    // The two radio buttons share a group, so each change of mode toggles this one too; connecting
    // both would handle the change twice.
    dialog.Deviation_Button->signal_toggled().connect(While_Open(Callbacks::On_Deviation_Toggled));
    dialog.Apply_Immediately_Check->signal_toggled().connect(While_Open(Callbacks::On_Apply_Immediately_Toggled));
    dialog.Horogram_Button->signal_clicked().connect(While_Open(Callbacks::On_Horogram_Clicked));
    dialog.Draw_Button->signal_clicked().connect(While_Open(Callbacks::On_Draw_Sliders_Clicked));
    dialog.Get_Scale_Button->signal_clicked().connect(While_Open(Callbacks::On_Get_Scale_Clicked));

    dialog.Draw_Button->set_can_default(true);
    dialog.Draw_Button->grab_default();
    // Apply isn't the default yet, but On_Generator_Button_Toggled makes it so when the size shown
    // is the drawn one, and grab_default needs this flag.
    dialog.Apply_Button->set_can_default(true);
    // Nothing is drawn yet, so OK, Apply, Horogram and the down count stay disabled and Draw
    // Sliders enabled. This needs all those widgets to exist already.
    Callbacks::Set_Sensitivity(false);
    dialog.Main_Entry = dialog.Size_Spin;
    dialog.Show();
}

void Install() {
    const int slots = Orvel_Ini::Get_Integer("Lineartemp_Max_Sliders", 52);
    // At least 1 in every case, so the size spin's upper bound is never below its lower bound 2. A
    // setting of 0 gives 52, a setting of 1 allows only size 2.
    Max_Sliders = slots < 1 ? 52 : slots;
    The_Dialog.Install("Pyth2_Dialog_Pkg", Show_Dialog);
    The_Dialog.Register_Update("Pyth2_Dialog_Pkg.Evaluate.Update", Evaluate::Update);
}

}  // namespace Pyth2_Dialog_Pkg
