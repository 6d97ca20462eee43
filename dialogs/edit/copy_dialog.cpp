/*
 * Turns two memory numbers into text commands that copy or swap scales and pitches. Show_Dialog
 * builds the widgets in The_Dialog, Action ties each button to a function that composes a command
 * line, and Act executes it. Callbacks::Update runs on every change of a number and as a
 * registered update routine, and decides which buttons can be pressed. Close_Afterwards lives
 * outside the window: it is loaded on opening, flipped by the check button and stored by
 * On_Remove.
 */
#include "dialogs/edit/copy_dialog.hpp"

#include <gtkmm/frame.h>
#include <gtkmm/grid.h>
#include <gtkmm/image.h>

#include <cmath>

#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"
#include "model/pitches.hpp"
#include "settings/orvel_ini.hpp"

namespace Copy_Dialog_Pkg {

using Orvel_Intl::Translate;

namespace {

Dialog_Base::Instance<Copy_Dialog_Record> The_Dialog;

// A number that is not negative gets a leading blank, which doubles as the separator in the
// command lines: "copy " + "3" + Image(12) is "copy 3 12".
std::string Image(int32_t n) { return (n >= 0 ? " " : "") + std::to_string(n); }

int32_t Value(Gtk::SpinButton& spin) { return static_cast<int32_t>(std::lround(spin.get_value())); }

// Passed to Open as on_remove; Show_Dialog reads the setting back at the next opening.
void On_Remove() {
    Orvel_Ini::Set_Boolean("Copy_Close_Dialog", Close_Afterwards);
}

// Runs the line; the scale actions refill the browser's list; then closes when asked.
void Act(const std::string& line, bool scales) {
    // Runs before the refill, so that the browser's list shows the new contents.
    Callback_Support::Execute_Command(line);
    if (scales && Window_Registry::Is_Registered("Browser_Dialog_Pkg.Fill_List")) Window_Registry::Show("Browser_Dialog_Pkg.Fill_List");
    // Comes last, since the dialog's widgets cannot be used after closing.
    if (Close_Afterwards) The_Dialog.Close();
}

std::string From_Text() { return The_Dialog->From_Spin->get_text().raw(); }
std::string To_Image() { return Image(Value(*The_Dialog->To_Spin)); }

// An action button; Action gets the From text as typed and the To value's image. A number typed
// into a field and not yet confirmed (the button pressed through its mnemonic or Enter while the
// field still has the focus) is taken first, as leaving the field would; when the numbers taken
// make the action impossible, nothing runs, as for a click on the greyed button.
Gtk::Button* Action(Gtk::Grid& table, int column, int row, std::string_view label, std::string_view image, bool stock,
                    std::function<void(const std::string& from, const std::string& to)> action) {
    Gtk::Button* button = Calc_Button_Pkg::Gtk_New(label, image, stock);
    button->set_hexpand(true);
    table.attach(*button, column, row);
    button->signal_clicked().connect(The_Dialog.While_Open([button, action = std::move(action)] {
        // Read before the typed number is taken, because taking it may rewrite the field's text.
        // To_Image is called after that step, so it gets the confirmed number.
        const std::string from = From_Text();
        Dialog_Base::Take_Typed_Number(*The_Dialog);
        if (button->get_sensitive()) action(from, To_Image());
    }));
    return button;
}

std::string Pitch_Of(int32_t m) {
    std::string image = Pitches::Image(Scale_Desktop::Pitch_Memory(m), false, 3);
    // The pitch image may start with padding: memory 5 holding "  3/2" becomes " 5: 3/2". An image
    // of blanks alone is kept whole, because substr would throw on npos.
    const std::size_t start = image.find_first_not_of(' ');
    return Image(m) + ": " + (start == std::string::npos ? image : image.substr(start));
}

}  // namespace

Copy_Dialog_Record* Copy_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // When Open returns false the function ends before any widget is added.
    if (!The_Dialog.Open({.title = "Copy or Swap",
                          .help_subject = "COPY\nSWAP\nUNDO",
                          .buttons = Dialog_Base::Button_Row::None,
                          .default_button = Dialog_Base::Default_Button::None,
                          .on_remove = On_Remove}))
        return;
    Copy_Dialog_Record& w = *The_Dialog;
    Close_Afterwards = Orvel_Ini::Get_Boolean("Copy_Close_Dialog", false);

    auto* row_box = w.get_action_area();
    w.Memories_Button = Calc_Button_Pkg::Gtk_New("Show _Memories", "summary24.png");
    Callback_Support::Connect_Button_Command(*w.Memories_Button, "catalogue");
    Orvel_Tooltips::Set_Tooltip(*w.Memories_Button, "List of non-empty scale and pitch memories, including UNDO scales");
    row_box->pack_start(*w.Memories_Button, true, true, 0);
    w.Close_Button = Globals::Stock_Button("gtk-close");
    w.Close_Button->signal_clicked().connect(The_Dialog.While_Open([] { The_Dialog.Close(); }));
    row_box->pack_start(*w.Close_Button, true, true, 0);
    w.Help_Button = Globals::New_Help_Button("COPY\nSWAP\nUNDO");
    row_box->pack_start(*w.Help_Button, true, true, 0);

    // Both fields serve scales and pitches, so they reach to the larger limit. With 120 as last
    // slot and 200 pitches, 150 can be entered and leaves just the pitch actions possible.
    const double upper = std::max(Scale_Desktop::Last_Slot(), Scale_Desktop::Pitches_Count());
    Gtk::Frame& parameters = w.Add_Frame("Parameters");
    auto* numbers = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    parameters.add(*numbers);
    const auto spin = [&](std::string_view text, int space) {
        Gtk::SpinButton* field = Dialog_Base::New_Spin(0, 0, upper, 10, 0.2);
        field->set_digits(0);
        // Stepping up from the highest number goes on at 0, and down from 0 at the highest.
        field->set_wrap(true);
        // Enter in either field presses the default button, Copy Scale.
        field->set_activates_default(true);
        Orvel_Tooltips::Set_Tooltip(*field, "Enter scale or pitch memory number");
        Gtk::Label* label = Globals::New_Label(text);
        label->set_mnemonic_widget(*field);
        numbers->pack_start(*label, false, false, space);
        numbers->pack_start(*field, false, false, 2);
        // Update touches the four copy and swap buttons, so no value may be changed in these
        // fields until those buttons have been created.
        field->get_adjustment()->signal_value_changed().connect(The_Dialog.While_Open([] { Callbacks::Update(); }));
        return field;
    };
    w.From_Spin = spin("_From:", 2);
    w.To_Spin = spin("_To:", 8);

    Gtk::Frame& actions = w.Add_Frame("Actions");
    auto* table = Gtk::manage(new Gtk::Grid());
    table->set_row_spacing(4);
    table->set_column_spacing(4);
    table->set_row_homogeneous(true);
    table->set_column_homogeneous(true);
    actions.add(*table);
    // From 3 and To 12 run "copy 3 12".
    w.Copy_Scale_Button = Action(*table, 0, 0, "Cop_y Scale", "gtk-copy", true, [](const auto& from, const auto& to) {
        Act("copy " + from + to, true);
    });
    w.Copy_Scale_Button->set_can_default(true);
    w.Swap_Scales_Button = Action(*table, 1, 0, "_Swap Scales", "swap.png", false, [](const auto& from, const auto& to) {
        Act("swap " + from + to, true);
    });
    // Uses neither number and is left alone by Update, so it stays available whatever the fields
    // hold.
    w.Copy_Undo_Button = Action(*table, 0, 1, "Copy to _Undo Scale", "gtk-undo-history", true,
                               [](const auto&, const auto&) { Act("undo -1", false); });
    Orvel_Tooltips::Set_Tooltip(*w.Copy_Undo_Button,
                                "Insert one copy of the current scale in the undo history, even if the current scale is empty");
    // The $ goes before From alone: 3 and 12 run "copy/pitch $3 12".
    w.Copy_Pitch_Button = Action(*table, 0, 2, "Copy P_itch", "gtk-copy", true, [](const auto& from, const auto& to) {
        Act("copy/pitch $" + from + to, false);
    });
    w.Swap_Pitches_Button = Action(*table, 1, 2, "Swap _Pitches", "swap.png", false, [](const auto& from, const auto& to) {
        Act("swap/pitch " + from + to, false);
    });

    auto* close_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    w.Content().pack_start(*close_row, false, false, 2);
    close_row->pack_start(*Globals::Stock_Image("gtk-close", Gtk::ICON_SIZE_BUTTON), false, false, 2);
    w.Close_Afterwards_Check = Gtk::manage(new Gtk::CheckButton(Translate("Close dialog _afterwards"), true));
    // Set before the handler is connected. The handler flips Close_Afterwards, so a stored true
    // set with it in place would turn into false.
    w.Close_Afterwards_Check->set_active(Close_Afterwards);
    Orvel_Tooltips::Set_Tooltip(*w.Close_Afterwards_Check, "Close this window after copy or swap");
    w.Close_Afterwards_Check->signal_toggled().connect(The_Dialog.While_Open([] { Close_Afterwards = !Close_Afterwards; }));
    close_row->pack_start(*w.Close_Afterwards_Check, false, false, 2);

    // To is the main entry because From can be filled from outside through Set_From_Number.
    w.Main_Entry = w.To_Spin;
    w.Show();
    w.Copy_Scale_Button->grab_default();
    // No number has changed yet, so the first greying and the first tooltips need this call.
    Callbacks::Update();
}

void Set_From_Number(int32_t number) {
    // Leaving when the number is the same also leaves the keyboard focus where it is.
    if (!The_Dialog || Value(*The_Dialog->From_Spin) == number) return;
    The_Dialog->From_Spin->set_value(number);
    The_Dialog->To_Spin->grab_focus();
}

void Install() {
    The_Dialog.Install("Copy_Dialog_Pkg", Show_Dialog);
    The_Dialog.Register_Update("Copy_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

namespace Callbacks {

// Also reached through the registered update routine, so it has to return quietly when the dialog
// is closed.
void Update() {
    if (!The_Dialog) return;
    Copy_Dialog_Record& w = *The_Dialog;
    const int32_t f = Value(*w.From_Spin), t = Value(*w.To_Spin);
    const int32_t last = Scale_Desktop::Last_Slot();
    // Both numbers must be in range: with last slot 120, From 150 and To 5 rule out the scale
    // actions, even though 5 alone would do.
    const bool scales = f <= last && t <= last;
    const bool pitches = f <= Scale_Desktop::Pitches_Count() && t <= Scale_Desktop::Pitches_Count();
    w.Copy_Scale_Button->set_sensitive(scales);
    w.Swap_Scales_Button->set_sensitive(scales);
    w.Copy_Pitch_Button->set_sensitive(pitches);
    w.Swap_Pitches_Button->set_sensitive(pitches);
    // A field is marked when its number lies above the ordinary scales and the pitch actions are
    // not possible either; the name is set back as soon as that no longer holds.
    for (Gtk::SpinButton* field : {w.From_Spin, w.To_Spin})
        field->set_name(Value(*field) > Scale_Desktop::Scale_Count() && !pitches ? "colour" : "");
    // Lengths and pitches are looked up for numbers within range only, so a greyed button keeps
    // the tooltip it had last.
    if (scales) {
        const std::string from = Image(f) + ":" + Image(Scale_Desktop::Length_Of(f));
        const std::string to = Image(t) + ":" + Image(Scale_Desktop::Length_Of(t)) + Translate(" tones");
        Orvel_Tooltips::Set_Tooltip(*w.Swap_Scales_Button,
                                    Translate("Swap scale nr.") + from + Translate(" tones with nr.") + to);
        Orvel_Tooltips::Set_Tooltip(*w.Copy_Scale_Button, Translate("Copy scale nr.") + from + Translate(" tones to nr.") + to);
    }
    if (pitches) {
        Orvel_Tooltips::Set_Tooltip(*w.Swap_Pitches_Button,
                                    Translate("Swap pitch nr.") + Pitch_Of(f) + Translate(" with nr.") + Pitch_Of(t));
        Orvel_Tooltips::Set_Tooltip(*w.Copy_Pitch_Button,
                                    Translate("Copy pitch nr.") + Pitch_Of(f) + Translate(" to nr.") + Pitch_Of(t));
    }
}

}  // namespace Callbacks

}  // namespace Copy_Dialog_Pkg
