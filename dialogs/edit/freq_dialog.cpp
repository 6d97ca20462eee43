/*
 * Builds the window in which the base frequency is edited as Hertz or as a MIDI note number with a
 * cents offset, or changed by an interval. Show_Dialog opens the window, creates the shared
 * Frequency_Adjustment and then fills the content from top to bottom: toolbar, table, information
 * lines. That order matters, because the table binds its frequency field to the adjustment. Most
 * controls lead to handlers in Callbacks, connected through The_Dialog.While_Open, while the Hertz
 * button submits a command line directly. The value handlers are connected last, around the first
 * Update_Display, so that building the fields does not set them off.
 */
#include "dialogs/edit/freq_dialog.hpp"

#include <gtkmm/grid.h>
#include <gtkmm/separator.h>
#include <gtkmm/toolbar.h>

#include "desktop/scale_desktop.hpp"
#include "dialogs/edit/freq_dialog_conversions.hpp"
#include "foundation/checked.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/shown_state.hpp"
#include "gui/globals.hpp"
#include "gui/inst_label.hpp"
#include "gui/ok_check.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/toolbar.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/orvel_ini.hpp"
#include "sound/scale_sound.hpp"
#include "tuning/midi_general_midi.hpp"

namespace Freq_Dialog_Pkg {

namespace {

using Calc_Button_Pkg::Calc_Button_Record;
using Callback_Support::Guarded;

// The open window, if there is one. Its While_Open wraps most of the handlers connected below.
Dialog_Base::Instance<Freq_Dialog_Record> The_Dialog;

// Where a text is joined from pieces, each translatable piece goes through here alone, so that a
// changing part such as the notation or a frequency does not become part of the text looked up.
std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

// A template because push buttons and tool buttons both have signal_clicked but share no base
// class that declares it. Toggle buttons are connected separately, to signal_toggled.
template <class Button>
void Connect(Button& button, void (*handler)()) {
    button.signal_clicked().connect(The_Dialog.While_Open(handler));
}

// An empty tooltip sets none. A null handler leaves the button unconnected, for callers that
// attach a command line or a handler with an argument themselves.
Calc_Button_Record* New_Button(std::string_view label, std::string_view image, std::string_view tooltip, void (*handler)()) {
    Calc_Button_Record* button = Calc_Button_Pkg::Gtk_New(label, image);
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    if (handler != nullptr) Connect(*button, handler);
    return button;
}

// The value is not drawn because each slider shares its adjustment with a spin button that already
// shows it. The sharing also keeps the two in step without further code.
Gtk::Scale* New_Slider(const Glib::RefPtr<Gtk::Adjustment>& adjustment, std::string_view tooltip) {
    auto* slider = Gtk::manage(new Gtk::Scale(adjustment, Gtk::ORIENTATION_HORIZONTAL));
    slider->set_draw_value(false);
    Orvel_Tooltips::Set_Tooltip(*slider, tooltip);
    return slider;
}

// The climb rate sets how fast the value accelerates while an arrow is held down, and digits is
// the number of decimals shown. Numeric mode refuses letters while typing, and Enter activates the
// window's default button.
Gtk::SpinButton* New_Field(const Glib::RefPtr<Gtk::Adjustment>& adjustment, double climb, unsigned digits,
                           std::string_view tooltip) {
    auto* spin = Gtk::manage(new Gtk::SpinButton(adjustment, climb, digits));
    spin->set_numeric(true);
    spin->set_activates_default(true);
    spin->set_hexpand(true);
    Orvel_Tooltips::Set_Tooltip(*spin, tooltip);
    return spin;
}

void Build_Toolbar(Freq_Dialog_Record& dialog, Gtk::Box& box) {
    Gtk::Toolbar* bar = Toolbar_Pkg::Gtk_New();
    // The shortcut is added after translation, so the text that is looked up stays free of it.
    dialog.Add_Tool = Toolbar_Pkg::Append_Stock_Button(
        *bar, "gtk-add", {}, T("Add pitch relative to current base frequency to the current scale") + "  Ctrl+A");
    dialog.Copy_Tool = Toolbar_Pkg::Append_Stock_Button(
        *bar, "gtk-copy", {}, "Save the current base frequency. Click Apply first to save the shown frequency");
    dialog.Revert_Tool = Toolbar_Pkg::Append_Button(*bar, "revert.png", "Revert", "Restore the base frequency from last save");
    dialog.Map_Tool = Toolbar_Pkg::Append_Button(
        *bar, "mapcopy.png", "Map",
        T("Copy this value to the MIDI keyboard mapping's reference frequency.") + "\n" +
            T("It is different from the Base Frequency. This frequency applies only to MIDI: MIDI Relay, synthesizer "
              "tuning and MIDI file retuning"));
    Toolbar_Pkg::Append_Separator(*bar);
    dialog.Refresh_Tool = Toolbar_Pkg::Append_Stock_Button(*bar, "gtk-refresh", {}, {});
    dialog.Save_Tool =
        Toolbar_Pkg::Append_Button(*bar, "freqkeep24.png", "Save", "Save this value in startup.cmd so it's set at the next run");
    // A toggle, so its handler runs on pressing and again on releasing, and also when code changes
    // its state.
    dialog.Play_Tool = Gtk::manage(new Gtk::ToggleToolButton(*Globals::Image_From_File("note.png"), T("Play")));
    bar->append(*dialog.Play_Tool);
    Toolbar_Pkg::Append_Right_Icon(*bar, "fork48.png");
    box.pack_start(*bar, false, false, 0);

    Connect(*dialog.Add_Tool, Callbacks::On_Add);
    Connect(*dialog.Copy_Tool, Callbacks::On_Push);
    Connect(*dialog.Revert_Tool, Callbacks::On_Revert);
    Connect(*dialog.Map_Tool, Callbacks::On_Map);
    Connect(*dialog.Refresh_Tool, Callbacks::On_Refresh);
    Connect(*dialog.Save_Tool, Callbacks::On_Save);
    dialog.Play_Tool->signal_toggled().connect(The_Dialog.While_Open(Callbacks::On_Play_Toggled));
}

// Lays the fields out on a grid of four columns: captions in column 0, fields over columns 1 and
// 2, buttons in column 3, with the sliders and the row of setters across all four.
// Frequency_Adjustment must exist before this runs.
void Build_Table(Freq_Dialog_Record& dialog, Gtk::Box& box) {
    auto* table = Gtk::manage(new Gtk::Grid());
    table->set_border_width(5);
    table->set_row_spacing(3);
    table->set_column_spacing(5);
    // Read once for the tooltips of the two buttons that deal with the A of the scale, whose place
    // depends on the notation.
    const std::string notation = Pitch_Notations::Current_Code();

    // Row 0: the frequency.
    dialog.Frequency_Spin = New_Field(Frequency_Adjustment, 0.7, 6,
                                      "Number of cycles/second for scale degree 0 = 1/1. For MIDI frequencies, use Edit mapping");
    dialog.Frequency_Spin->set_icon_from_icon_name(Globals::Stock_Icon_Name("gtk-forkhz"), Gtk::ENTRY_ICON_SECONDARY);
    table->attach(*Dialog_Base::New_Label_For(T("_Frequency") + ":", *dialog.Frequency_Spin), 0, 0);
    table->attach(*dialog.Frequency_Spin, 1, 0, 2, 1);
    // No handler is given here, since the click submits a command line, connected just below.
    dialog.Show_Hz_Button = New_Button("Show H_z", "watchfr.png",
                                       "Show scale in Hertz with current base frequency. Click Apply first or do Apply immediately",
                                       nullptr);
    Callback_Support::Connect_Button_Command(*dialog.Show_Hz_Button, "show/hertz scale");
    table->attach(*dialog.Show_Hz_Button, 3, 0);

    // Rows 1 and 2: the note number.
    dialog.Note_Adjustment = Gtk::Adjustment::create(127.0, 0.0, 127.0, 1.0, 12.0, 0.0);
    // The note field and the slider below share one adjustment from 0 to 127. Its page step of 12
    // keys is one octave, and with 0 decimals the field shows whole notes only.
    dialog.Note_Spin = New_Field(dialog.Note_Adjustment, 0.5, 0, "Corresponding note number for 12-tET with A = 440 Hz");
    // An entry that is not a number or lies out of range is dropped and the former note comes
    // back: typing 200 does not turn into 127, as it would under the default policy.
    dialog.Note_Spin->set_update_policy(Gtk::UPDATE_IF_VALID);
    table->attach(*Dialog_Base::New_Label_For("MIDI _note nr.:", *dialog.Note_Spin), 0, 1);
    table->attach(*dialog.Note_Spin, 1, 1, 2, 1);
    dialog.Key_Label = Gtk::manage(new Gtk::Label(""));
    dialog.Key_Label->set_xalign(0.0);
    table->attach(*dialog.Key_Label, 3, 1);
    dialog.Note_Slider = New_Slider(dialog.Note_Adjustment, "MIDI note number (coarse)");
    dialog.Note_Slider->set_digits(0);  // dragged, it stops on whole keys
    table->attach(*dialog.Note_Slider, 0, 2, 4, 1);

    // Rows 3 and 4: the cents offset.
    dialog.Cents_Adjustment = Gtk::Adjustment::create(0.0, -49.999999, 49.999999,
                                                      Orvel_Ini::Get_Float("Freq_Dialog_Cents_Step", 0.5), 0.05, 0.0);
    // The range stops just short of 50 cents on either side, so that a pitch belongs to a single
    // note: 50 cents above note 69 would be the same pitch as 50 cents below note 70. Six decimals
    // are needed to show the limit 49.999999. The arrow step comes from orvel.ini, 0.5 when not
    // set, and is read at each opening; the page step of 0.05 is finer than that default.
    dialog.Cents_Spin = New_Field(dialog.Cents_Adjustment, 0.8, 6, "Offset to the above note number");
    table->attach(*Dialog_Base::New_Label_For("C_ents offset:", *dialog.Cents_Spin), 0, 3);
    table->attach(*dialog.Cents_Spin, 1, 3, 2, 1);
    // The digit with its mnemonic underscore stays outside the translated piece, so Alt+0 works in
    // each language.
    dialog.Zero_Button = New_Button(T("Set to") + " _0", "reset0.png", {}, Callbacks::On_Zero);
    table->attach(*dialog.Zero_Button, 3, 3);
    dialog.Cents_Slider = New_Slider(dialog.Cents_Adjustment, "Cents offset (fine). Step size in orvel.ini: Freq_Dialog_Cents_Step");
    table->attach(*dialog.Cents_Slider, 0, 4, 4, 1);

    // Row 5: the buttons that set the frequency.
    auto* setters = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4));
    dialog.Middle_C_Button =
        New_Button("Set to _Middle C", "middlec.png", T("Set to") + " 261.625565301 Hertz", Callbacks::On_Middle_C);
    // Rounded for the label only: a standard pitch of 440.0 reads "Set A to _440 Hz", and the
    // underscore before the number makes its first digit the mnemonic.
    const std::string standard = std::to_string(Checked::Round(Standard_A));
    dialog.Set_A_Button = New_Button(T("Set A to _") + standard + " Hz", "pitcha.png",
                                     T("Set such that A in the scale is standard pitch. Use button Get A for any other "
                                       "frequency. Current notation: ") +
                                         notation + ". " + T("Frequency") + " in orvel.ini: Standard_Pitch",
                                     Callbacks::On_Set_A);
    dialog.Memory_Button = New_Button("_Get From Memory $0", "ins-copy.png",
                                      "Set to current base frequency times the value in pitch memory 0", Callbacks::On_Get_From_Memory);
    dialog.Play_A_Button = Play_Button_Pkg::Gtk_New("Pla_y A", "note16a.png", "play_a");
    // The tooltip names the instrument of Test_Program as it is when the window is built.
    Orvel_Tooltips::Set_Tooltip(*dialog.Play_A_Button,
                                T("Play A in current scale via MIDI: ") + Midi::General_MIDI::Program_Name(Test_Program));
    dialog.Play_A_Button->signal_toggled().connect(The_Dialog.While_Open(Callbacks::On_Play_A_Toggled));
    // The buttons are of different classes, so the list needs them as plain widgets. Each one
    // expands and fills, which spreads them over the full width of the row.
    for (Gtk::Widget* button : {static_cast<Gtk::Widget*>(dialog.Middle_C_Button), static_cast<Gtk::Widget*>(dialog.Set_A_Button),
                                static_cast<Gtk::Widget*>(dialog.Memory_Button), static_cast<Gtk::Widget*>(dialog.Play_A_Button)})
        setters->pack_start(*button, true, true, 0);
    table->attach(*setters, 0, 5, 4, 1);

    // Row 6: the interval.
    dialog.Interval_Combo = Dialog_Base::New_History_Combo(Interval_History, {"%23", "%18", "%9", "%g", "%si", "%1", "%n", "2/1"});
    dialog.Interval_Entry = &dialog.Interval_Combo->Entry();
    // Enter in this field presses whichever button is the default at that moment; the focus
    // handlers below decide which one that is.
    dialog.Interval_Entry->set_activates_default(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Interval_Entry, "Enter an interval or pitch expression to change the above frequency by");
    dialog.Interval_Combo->set_hexpand(true);
    table->attach(*Dialog_Base::New_Label_For("Change _with interval:", *dialog.Interval_Entry), 0, 6);
    table->attach(*dialog.Interval_Combo, 1, 6, 2, 1);
    auto* changers = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 2));
    // Both buttons are built without a handler because they share one that takes the direction as
    // its argument: false lowers the frequency, true raises it.
    dialog.Decrease_Button = New_Button("_Decrease", "forkdown.png", {}, nullptr);
    dialog.Increase_Button = New_Button("_Increase", "forkup.png", {}, nullptr);
    dialog.Decrease_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Change_By_Interval(false); }));
    dialog.Increase_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Change_By_Interval(true); }));
    dialog.Get_A_Button = New_Button("_Get A", "pitcha.png",
                                     T("Set this interval to A of the current scale, then click Decrease to adjust the frequency "
                                       "from the given one for A to 1/1. Current notation: ") +
                                         notation,
                                     Callbacks::On_Get_A);
    // A button must be allowed to be the default before grab_default can have an effect, as the
    // focus handler below needs for Increase. Both start insensitive.
    for (Calc_Button_Record* button : {dialog.Decrease_Button, dialog.Increase_Button}) {
        button->set_can_default(true);
        button->set_sensitive(false);
    }
    changers->pack_start(*dialog.Decrease_Button, false, false, 0);
    changers->pack_start(*dialog.Increase_Button, false, false, 0);
    changers->pack_start(*dialog.Get_A_Button, false, false, 0);
    table->attach(*changers, 3, 6);

    dialog.Interval_Entry->signal_changed().connect(The_Dialog.While_Open(Callbacks::On_Interval_Changed));
    // While the interval field has the focus, Increase is the default button, so Enter changes the
    // frequency by the interval and does not press OK. Connected to run before the entry's own
    // focus handling.
    dialog.Interval_Entry->signal_focus_in_event().connect(
        Guarded(
            [](GdkEventFocus*) {
                // The window is looked up at the time of the event, and nothing happens when it is
                // not there.
                if (Freq_Dialog_Record* open = The_Dialog.get()) open->Increase_Button->grab_default();
                // False lets the event go on to the entry, which needs it to show its cursor.
                return false;
            },
            false),
        false);
    // Gives the default back to OK when the focus leaves, so that Enter in the frequency, note and
    // cents fields presses OK again.
    dialog.Interval_Entry->signal_focus_out_event().connect(
        Guarded(
            [](GdkEventFocus*) {
                if (Freq_Dialog_Record* open = The_Dialog.get(); open != nullptr && open->Ok_Button != nullptr)
                    open->Ok_Button->grab_default();
                return false;
            },
            false),
        false);
    box.pack_start(*table, false, false, 0);
}

// Adds the lines below the table. The information label and the instrument label are only created
// here; their texts are set elsewhere. The information label is selectable, so its figures can be
// copied.
void Build_Information(Freq_Dialog_Record& dialog, Gtk::Box& box) {
    auto* caption = Gtk::manage(new Gtk::Label(T("Offset to current base, pitch bend, abs MTS units, Ellis and ratio with current base")));
    box.pack_start(*caption, false, false, 2);
    dialog.Info_Label = Gtk::manage(new Gtk::Label(""));
    dialog.Info_Label->set_xalign(0.1f);
    dialog.Info_Label->set_yalign(0.5f);
    dialog.Info_Label->set_selectable(true);
    box.pack_start(*dialog.Info_Label, false, false, 2);

    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    const Ok_Check_Pkg::Ok_Check immediate = Ok_Check_Pkg::Gtk_New();
    dialog.Apply_Immediately_Check = immediate.check;
    // The state is restored before the handler is connected, so opening the window does not count
    // as a click on the box. Apply_Immediately is kept outside the window record and so survives
    // closing.
    dialog.Apply_Immediately_Check->set_active(Apply_Immediately);
    dialog.Apply_Immediately_Check->signal_toggled().connect(The_Dialog.While_Open(Callbacks::On_Apply_Immediately));
    row->pack_start(*immediate.box, false, false, 4);
    dialog.Instrument_Label = Inst_Label_Pkg::Gtk_New();
    row->pack_end(*dialog.Instrument_Label, false, false, 4);
    box.pack_start(*row, false, false, 2);
}

// The display must follow the change, because the information line is relative to the current
// base. With a base of 261.6255653 Hz and 440 Hz in the field the offset is 900 cents; once 440 Hz
// is the base it is 0.
void Apply() {
    Callbacks::Apply_Frequency();
    Callbacks::Update_Display();
}

}  // namespace

Freq_Dialog_Record* Freq_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // When Open returns false there is no new window to fill, and the shared adjustment must not
    // be replaced under one that is already showing.
    if (!The_Dialog.Open({.title = "Base Frequency",
                          .help_subject = "SET FREQUENCY",
                          .placement = Dialog_Base::Placement::Centre,
                          .geometry = Dialog_Base::Geometry::Width,
                          .size_key = "Freq_Dialog_Size",
                          .apply_focus = Dialog_Base::Apply_Focus::After,
                          .apply = Apply,
                          .on_remove = Callbacks::On_Remove}))
        return;
    Freq_Dialog_Record& dialog = *The_Dialog;
    // Comes before the widgets are built, since the tooltip of the Play A button reads
    // Test_Program.
    Callbacks::Load_Test_Settings();
    dialog.set_resizable(true);
    // Made anew at each opening from the base frequency of the moment. The lower limit is above
    // zero, so that ratios to the base and their logarithms stay defined. The arrows move by 0.05
    // Hz and the page keys by 1 Hz.
    Frequency_Adjustment = Gtk::Adjustment::create(Scale_Desktop::Base_Frequency, 1.0e-7, 100000.0, 0.05, 1.0, 0.0);

    Gtk::Box& box = dialog.Content();
    Build_Toolbar(dialog, box);
    Build_Table(dialog, box);
    Build_Information(dialog, box);
    box.pack_end(*Gtk::manage(new Gtk::Separator(Gtk::ORIENTATION_HORIZONTAL)), false, false, 0);

    // OK and Apply come with the window, so only their tooltips are set here.
    Orvel_Tooltips::Set_Tooltip(*dialog.Ok_Button, "Set to base frequency of 1/1 and close dialog. Not for MIDI, click instead Map");
    Orvel_Tooltips::Set_Tooltip(*dialog.Apply_Button, "Set to base frequency of 1/1. Not for MIDI, click instead Map");

    // The connection is kept so that code which sets the frequency itself can block this handler
    // for the time.
    Frequency_Handler = Frequency_Adjustment->signal_value_changed().connect(The_Dialog.While_Open(Callbacks::On_Frequency_Changed));
    dialog.Note_Adjustment->signal_value_changed().connect(The_Dialog.While_Open(Callbacks::On_Note_Changed));
    // Fills the fields for the first time. The cents handler is connected only after this, so an
    // offset written here is not taken for an edit by the user.
    Callbacks::Update_Display();
    dialog.Cents_Adjustment->signal_value_changed().connect(The_Dialog.While_Open(Callbacks::On_Cents_Changed));

    // The base frequency, whatever changes it, while the user has not set another here.
    Shown_State::Follow(*dialog.Frequency_Spin, [] { return Scale_Desktop::Base_Frequency; });

    dialog.Main_Entry = dialog.Frequency_Spin;
    dialog.Show();
    // Position -1 is the end of the text. Moving the cursor also drops any selection, so typing
    // adds to the number and does not replace it.
    dialog.Frequency_Spin->set_position(-1);
}

void Install() {
    The_Dialog.Install("Freq_Dialog_Pkg", Show_Dialog);
    // Registered under a name of its own, so callers can reach it through the registry without
    // depending on this dialog.
    Window_Registry::Register("Freq_Dialog_Pkg.Retune_Test_Tones", [] { Callbacks::Retune_Test_Tones(); });
    The_Dialog.Register_Update("Freq_Dialog_Pkg.Callbacks.Update_Instrument", Callbacks::Update_Instrument);
}

}  // namespace Freq_Dialog_Pkg
