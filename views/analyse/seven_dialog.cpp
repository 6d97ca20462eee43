// The "Chromatic Clavier" window: building it, its settings, its buttons and boxes, its tempo row
// and hint line, and its closing.
#include "views/analyse/seven_dialog.hpp"

#include <glibmm/main.h>
#include <gtkmm/box.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/scalebutton.h>
#include <gtkmm/volumebutton.h>

#include <cmath>

#include "desktop/scale_desktop.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/text_characters.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/file_chooser.hpp"
#include "gui/globals.hpp"
#include "gui/linked_velocity.hpp"
#include "gui/inst_label.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/play_optionmenu.hpp"
#include "gui/window_registry.hpp"
#include "gui/window_placement.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_utilities.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_parameters.hpp"
#include "sound/clavier_key_events.hpp"
#include "sound/relay_actions.hpp"
#include "sound/scale_sound.hpp"
#include "views/analyse/seven_dialog_arpeggiator.hpp"
#include "views/analyse/seven_dialog_callbacks.hpp"
#include "views/analyse/seven_dialog_chord.hpp"
#include "views/analyse/seven_dialog_input.hpp"
#include "views/analyse/seven_dialog_mode.hpp"
#include "views/analyse/seven_dialog_utils.hpp"
#include "views/view/chord_play_dialog.hpp"
#include "views/view_window.hpp"

namespace Seven_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;
namespace C = Callbacks;

// Holds the one window. Handlers that run later ask Instance() again instead of keeping a pointer,
// and a null answer means that the window is closed.
View_Window::Single_Window<Seven_Dialog_Record> The_Window;

// The closing waits for idle time because it is asked for from signals of the window's own
// widgets, and destroying the window inside such a handler would destroy the widget that is still
// emitting. With store_position the closing goes through Close_Window, which saves the frame
// position first.
void Close_Later(bool store_position) {
    Glib::signal_idle().connect_once([store_position] {
        if (store_position) {
            C::Close_Window();
        } else {
            Destroy_Window();
        }
    });
}

// The adjustment steps by 1 and pages by 2; its page size is 0, so that the upper limit itself can
// be reached. The key release mask is added because Connect_Keys relies on release events to end
// notes.
Gtk::SpinButton* New_Spin(double value, double lower, double upper, double climb) {
    auto* spin = Gtk::manage(new Gtk::SpinButton(Gtk::Adjustment::create(value, lower, upper, 1, 2, 0), climb, 0));
    spin->set_numeric(true);
    spin->add_events(Gdk::KEY_RELEASE_MASK);
    return spin;
}

// Keys that the octave and shift fields take as their own: the focus moves on with them.
bool Moves_Focus(guint keyval) { return keyval == GDK_KEY_Tab || keyval == GDK_KEY_ISO_Left_Tab || keyval == GDK_KEY_KP_Tab; }

// A character key that is no part of a decimal number.
bool Plays_Outside_Number(guint keyval) {
    // Keys without a character, such as the arrows and function keys, give 0 and fail the first
    // test, as does the space. So 'a' and '-' return true, '5' and '.' false.
    const gunichar c = gdk_keyval_to_unicode(keyval);
    return c > ' ' && !g_unichar_isdigit(c) && c != '.' && c != ',';
}

// The last argument false puts both handlers ahead of the widget's own. A press handler that
// returns true therefore keeps the key from the spin button, while a false lets it through to be
// typed or to move the focus. spin_edits is true for the tempo field and false for the octave and
// shift fields.
void Connect_Keys(Gtk::Widget& widget, bool spin_edits) {
    widget.signal_key_press_event().connect(
        Guarded(
            [spin_edits](GdkEventKey* e) {
                // The tempo field edits its number; another character that played a key is not
                // typed into it (it would replace the field's selected text). Ctrl keys pass on.
                if (spin_edits)
                    return C::On_Spin_Key_Press(e->keyval, e->state) ||
                           ((e->state & GDK_CONTROL_MASK) == 0 && Plays_Outside_Number(e->keyval));
                // The octave and shift fields hold the focus only so that the keyboard plays: a
                // letter or digit that played a key must not also be typed into the field (the
                // digits would make "11" of one octave, a letter would wipe its selected text).
                return C::On_Key_Press(e->keyval, e->state) || !Moves_Focus(e->keyval);
            },
            false),
        false);
    // Before the widget's own handler: a spin button's key-release handler takes every release,
    // and a key pressed here would sound until the window closed.
    widget.signal_key_release_event().connect(
        Guarded(
            [](GdkEventKey* e) {
                // The result is false whatever the key was, so the spin button still gets the
                // release for its own use.
                C::On_Key_Release(e->keyval, e->state);
                return false;
            },
            false),
        false);
}

void On_Spin_Changed() {
    Seven_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    const int o = std::max(1, static_cast<int>(std::lround(w->Octaves_Spin->get_value())));
    const int s = static_cast<int>(std::lround(w->Shift_Spin->get_value()));
    // One handler serves both fields, so it compares both values. A field that is set to what is
    // already stored ends here without a rebuild of the keyboard.
    if (o == C::Octaves && s == C::Oct_Shift) return;
    // Build_Keyboard gets no arguments, so the new values are stored before the call.
    C::Octaves = o;
    C::Oct_Shift = s;
    C::Build_Keyboard();
}

void Build_Buttons(Seven_Dialog_Record& w, Gtk::Box& box) {
    auto* buttons = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    buttons->set_layout(Gtk::BUTTONBOX_SPREAD);
    // Packed from the end, so the buttons stay at the bottom although Build makes them first; the
    // keyboard and the two rows are packed from the start above them.
    box.pack_end(*buttons, Gtk::PACK_SHRINK, 4);
    w.Close_Button = Globals::Stock_Button("gtk-close");
    w.Mode_Button = Calc_Button_Pkg::Gtk_New("_Mode...", "gemini.png");
    Orvel_Tooltips::Set_Tooltip(*w.Mode_Button, "Deactivate keys by selecting a mode (keep dialog open)");
    w.Chord_Button = Calc_Button_Pkg::Gtk_New("Ch_ord...", "chord24.png");
    Orvel_Tooltips::Set_Tooltip(*w.Chord_Button, "Assign selected chord approximation to right mouse button");
    w.Sound_Button = Globals::New_Sound_Button("Sound Settin_gs");
    w.Help_Button = Globals::Stock_Button("gtk-help");
    for (Gtk::Button* b : {w.Close_Button, w.Mode_Button, w.Chord_Button, w.Sound_Button, w.Help_Button})
        buttons->pack_start(*b, Gtk::PACK_SHRINK, 0);
    // GTK accepts a default widget only when it can be the default and already sits in a window,
    // which is why Build adds the box to the window before it calls this.
    w.Close_Button->set_can_default(true);
    w.Close_Button->grab_default();
}

// The volume button keeps an adjustment of its own that follows the program's velocity both ways:
// the button's popup scale outlives the window, and the shared adjustment would go on signalling a
// destroyed button after a closing. The link from the shared one is cut when the window closes.
sigc::connection Velocity_Link;


// Show_Tempo_Row places its row by a fixed index among these children. A widget added, removed or
// moved here changes what that index means.
void Build_Top_Row(Seven_Dialog_Record& w, Gtk::Box& box) {
    w.Top_Row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    box.pack_start(*w.Top_Row, Gtk::PACK_SHRINK, 0);
    Gtk::Label* octaves = Globals::New_Label("_Number of octaves:");
    w.Top_Row->pack_start(*octaves, Gtk::PACK_SHRINK, 1);
    // The fields start from C::Octaves and C::Oct_Shift, so Build has to read both settings before
    // it calls this.
    w.Octaves_Spin = New_Spin(C::Octaves, 1, 10, 1);
    octaves->set_mnemonic_widget(*w.Octaves_Spin);
    w.Top_Row->pack_start(*w.Octaves_Spin, Gtk::PACK_SHRINK, 1);
    Orvel_Tooltips::Set_Tooltip(*w.Octaves_Spin, "Press R, T, Y, Shift+Y, Alt+Y, -, +, cursor keys for special functions, other keys play");
    Gtk::Label* shift = Globals::New_Label("_Shift:");
    w.Top_Row->pack_start(*shift, Gtk::PACK_SHRINK, 3);
    w.Shift_Spin = New_Spin(C::Oct_Shift, -10, 10, 0);
    shift->set_mnemonic_widget(*w.Shift_Spin);
    w.Top_Row->pack_start(*w.Shift_Spin, Gtk::PACK_SHRINK, 0);
    Orvel_Tooltips::Set_Tooltip(*w.Shift_Spin, Orvel_Intl::Translate("Shift the key for 1/1 one octave down or up (scroll to left or right)") +
                                                   "  Alt+Page Up  Alt+Page Down");
    w.Instrument_Label = Inst_Label_Pkg::Gtk_New();
    w.Top_Row->pack_start(*w.Instrument_Label, Gtk::PACK_SHRINK, 0);
    // A GTK 3 label has no window of its own to receive button presses, so the hint sits in an
    // event box. The box stays in the row when the hint is taken out; only its child comes and
    // goes.
    w.Hint_Box = Gtk::manage(new Gtk::EventBox());
    w.Top_Row->pack_start(*w.Hint_Box, Gtk::PACK_SHRINK, 0);
    Orvel_Tooltips::Set_Tooltip(*w.Hint_Box, "Right-click here to clear the chord");
    w.Menu_Button = Calc_Button_Pkg::Gtk_New("Menu", "menulist.png");
    w.Menu_Button->set_relief(Gtk::RELIEF_NONE);
    Orvel_Tooltips::Set_Tooltip(*w.Menu_Button, Orvel_Intl::Translate("Show menu") + "  Shift+F10");
    w.Top_Row->pack_end(*w.Menu_Button, Gtk::PACK_SHRINK, 0);
    auto* volume = Gtk::manage(new Gtk::VolumeButton());
    volume->set_adjustment(Globals::Linked_Velocity_Adjustment(Velocity_Link));
    w.Top_Row->pack_end(*volume, Gtk::PACK_SHRINK, 0);
    Globals::Refresh_Velocity();
    w.Cents_Label = Gtk::manage(new Gtk::Label(""));
    w.Cents_Label->set_name("cents");
    // Room for a key's cents and an interval's from the start, so that the first key pressed does
    // not widen the window.
    w.Cents_Label->set_width_chars(20);
    w.Cents_Label->set_xalign(1.0);
    w.Top_Row->pack_end(*w.Cents_Label, Gtk::PACK_SHRINK, 6);
}

void Build_Second_Row(Seven_Dialog_Record& w, Gtk::Box& box) {
    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    box.pack_start(*row, Gtk::PACK_SHRINK, 0);
    Gtk::Label* notation = Globals::New_Label("_Notation system:");
    row->pack_start(*notation, Gtk::PACK_SHRINK, 1);
    w.Notation_Combo = Not_Entry_Pkg::Gtk_New(false);
    Gtk::Entry& entry = Not_Entry_Pkg::Get_Entry(*w.Notation_Combo);
    entry.set_width_chars(7);
    // The clavier is played through the key handlers of the spin fields. An entry that took the
    // focus would take the keys with it.
    entry.set_can_focus(false);
    Not_Entry_Pkg::On_Changed(*w.Notation_Combo);
    notation->set_mnemonic_widget(*w.Notation_Combo);
    row->pack_start(*w.Notation_Combo, Gtk::PACK_SHRINK, 1);
    w.Notation_Button = Calc_Button_Pkg::Gtk_New("", "p-box.png");
    Orvel_Tooltips::Set_Tooltip(*w.Notation_Button, "Choose other notation system, it determines the key layout");
    row->pack_start(*w.Notation_Button, Gtk::PACK_SHRINK, 1);
    auto* pair = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    pair->set_spacing(5);
    row->pack_start(*pair, Gtk::PACK_SHRINK, 4);
    w.Preset_Button = Calc_Button_Pkg::Gtk_New("P_reset", "preset16.png");
    w.Freq_Button = Calc_Button_Pkg::Gtk_New("Freq_.", "fork16.png");
    Orvel_Tooltips::Set_Tooltip_Markup(
        *w.Freq_Button, "Tune the first note, set the frequency for 1/1. <b>Not for MIDI</b>, use instead Edit mapping");
    pair->pack_start(*w.Preset_Button, Gtk::PACK_SHRINK, 0);
    pair->pack_start(*w.Freq_Button, Gtk::PACK_SHRINK, 0);
    w.Step_Box = Gtk::manage(new Gtk::EventBox());
    Orvel_Tooltips::Set_Tooltip(*w.Step_Box, "Add this amount of scale steps when a letter key is played");
    auto* step_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    w.Step_Label = Gtk::manage(new Gtk::Label(""));
    step_row->pack_start(*w.Step_Label, Gtk::PACK_SHRINK, 0);
    w.Step_Box->add(*step_row);
    w.Step_Box->override_background_color(Gdk::RGBA("#FFFAFAE0BD70"));
    row->pack_start(*w.Step_Box, Gtk::PACK_SHRINK, 4);
    w.Info_Label = Gtk::manage(new Gtk::Label(""));
    w.Info_Label->set_xalign(0.0);
    w.Info_Label->set_yalign(0.5);
    w.Info_Label->set_line_wrap(true);
    w.Info_Label->set_selectable(true);
    // Making a GTK 3 label selectable also makes it focusable, so this has to come after
    // set_selectable. The text can then be marked with the mouse without taking the keyboard from
    // the clavier.
    w.Info_Label->set_can_focus(false);
    w.Info_Label->set_use_markup(true);
    row->pack_start(*w.Info_Label, Gtk::PACK_SHRINK, 0);
    w.Key_File_Button = Calc_Button_Pkg::Gtk_New("", "playkey.png");
    Orvel_Tooltips::Set_Tooltip(*w.Key_File_Button, "Select a key to scale degrees map file (like keymap.clv)");
    row->pack_end(*w.Key_File_Button, Gtk::PACK_SHRINK, 0);
    // The event box receives the presses that On_Map_Box_Press handles, and it carries the tooltip
    // that the Show_Map hook sets together with the label's text.
    w.Map_Box = Gtk::manage(new Gtk::EventBox());
    w.Map_Label = Gtk::manage(new Gtk::Label(""));
    w.Map_Label->set_use_markup(true);
    w.Map_Box->add(*w.Map_Label);
    row->pack_end(*w.Map_Box, Gtk::PACK_SHRINK, 2);
}

// The buttons that open another window first give the keyboard back to the clavier.
void Then_Focus(Gtk::Button& button, std::function<void()> action) {
    button.signal_clicked().connect(Guarded([action = std::move(action)] {
        // The focus moves first, so that a window which the action opens can then take it; in the
        // reverse order this call would come after that window was shown.
        C::Focus_Octaves();
        action();
    }));
}

// None of these handlers captures w. Those that need the window ask Instance() when they run and
// have to cope with a null result.
void Connect(Seven_Dialog_Record& w) {
    w.signal_delete_event().connect(Guarded(
        [](GdkEventAny*) {
            // True stops GTK's default handling, which would destroy the window at once;
            // Destroy_Window does it at idle time instead. This path does not save the frame
            // position, whereas the Close button does.
            Close_Later(false);
            return true;
        },
        true));
    w.Close_Button->signal_clicked().connect(Guarded([] { Close_Later(true); }));
    Then_Focus(*w.Mode_Button, [] { Window_Registry::Show("Mode_Dialog_Pkg"); });
    Then_Focus(*w.Chord_Button, [] { Window_Registry::Show("Chord_Play_Dialog_Pkg", {"true"}); });
    Then_Focus(*w.Help_Button, [] { Callback_Support::Show_Topic_Tip(160, "cromatico"); });
    Then_Focus(*w.Freq_Button, [] { Window_Registry::Show("Freq_Dialog_Pkg"); });
    w.Notation_Button->signal_clicked().connect(Guarded([] {
        Callback_Support::Set_Notation(Instance(), false);
        C::Focus_Octaves();
    }));
    w.Preset_Button->signal_clicked().connect(Guarded([] { C::On_Preset_Clicked(); }));
    w.Key_File_Button->signal_clicked().connect(Guarded([] { C::Select_Key_File(); }));
    w.Menu_Button->signal_clicked().connect(Guarded([] {
        C::Create_Menu();
        C::Focus_Octaves();
    }));
    w.Hint_Box->signal_button_press_event().connect(Guarded([](GdkEventButton* e) { return C::On_Hint_Box_Press(e->button); }, false));
    w.Map_Box->signal_button_press_event().connect(Guarded([](GdkEventButton* e) { return C::On_Map_Box_Press(e->button); }, false));
    // Both fields share On_Spin_Changed, which reads the two of them whichever has changed.
    for (Gtk::SpinButton* spin : {w.Octaves_Spin, w.Shift_Spin}) {
        spin->get_adjustment()->signal_value_changed().connect(Guarded([] { On_Spin_Changed(); }));
        Connect_Keys(*spin, false);
    }
    View_Area_Pkg::View_Area_Record& area = *w.Keyboard;
    area.signal_button_press_event().connect(Guarded(
        [](GdkEventButton* e) {
            // For a double click GTK sends an extra event of another type beside the two ordinary
            // presses. Without this test the second click would be handled twice.
            if (e->type != GDK_BUTTON_PRESS) return false;
            Seven_Dialog_Record* w = Instance();
            if (w == nullptr) return false;
            // Press and motion both take their coordinates from the keyboard area's
            // Pointer_Position, not from the event, so the two handlers work in the same
            // coordinates.
            const View_Area_Pkg::Pointer at = w->Keyboard->Pointer_Position();
            C::On_Button_Press(e->button, e->state, at.x, at.y);
            return false;
        },
        false));
    area.signal_button_release_event().connect(Guarded(
        [](GdkEventButton* e) {
            C::On_Button_Release(e->button, e->state);
            return false;
        },
        false));
    area.signal_motion_notify_event().connect(Guarded(
        [](GdkEventMotion*) {
            if (Seven_Dialog_Record* w = Instance()) {
                const View_Area_Pkg::Pointer at = w->Keyboard->Pointer_Position();
                C::On_Motion(static_cast<unsigned>(at.state), at.x, at.y);
            }
            return false;
        },
        false));
}

// Gives the rest of the clavier its way to the window without a pointer to it. The hooks that
// touch widgets directly ask Instance() first. Close_Down empties the hooks again through
// Remove_Hooks.
void Install_Hooks() {
    C::Window_Hooks.Update_Hint = [] { C::Update_Hint(); };
    C::Window_Hooks.Show_Tempo_Row = [] { C::Show_Tempo_Row(); };
    C::Window_Hooks.Hide_Tempo_Row = [] { C::Hide_Tempo_Row(); };
    C::Window_Hooks.Show_Info = [](const std::string& markup) {
        if (Seven_Dialog_Record* w = Instance()) w->Info_Label->set_markup(markup);
    };
    C::Utils::Show_Map = [](const std::string& markup, const std::string& tooltip) {
        if (Seven_Dialog_Record* w = Instance()) {
            w->Map_Label->set_markup(markup);
            w->Map_Box->set_tooltip_text(tooltip);
        }
    };
    // Goes through idle time like the Close button, so the code that asks for the closing can
    // finish before the window is destroyed.
    C::Close_Clavier = [] { Close_Later(true); };
}

void Remove_Hooks() {
    C::Window_Hooks = {};
    C::Utils::Show_Map = {};
    C::Close_Clavier = {};
}

// The settings that each opening reads beside the geometry, and the state they start.
void Load_Clavier_Settings() {
    // Dereferenced without a test: Build must have made the window and its widgets before it calls
    // this.
    Seven_Dialog_Record& w = *Instance();
    C::Held_Keys.clear();
    C::Channel_Keys.fill(C::None);
    C::Shown_Keys.fill(C::None);
    C::Mode_Count = -1;
    C::Columns_Per_Period = 7;
    C::Reset_Input();
    C::Full_Screen = false;
    int copy = Orvel_Ini::Get_Integer("Clav_Chord_Copy_Scale", 1);
    // A stored number outside 1 to Scale_Count falls back to 1; with 10 scales, a stored 12 gives
    // 1.
    if (copy < 1 || copy > Scale_Parameters::Scale_Count()) copy = 1;
    C::Chord_Copy_Scale = copy;
    C::Dot_Size = Orvel_Ini::Get_Integer("Clav_Dot_Size", 11);
    C::Use_Tolerance = Orvel_Ini::Get_Boolean("Clav_Use_Tolerance", false);
    C::List_Chord = Orvel_Ini::Get_Boolean("Clav_List_Chord", false);
    C::List_Degrees = Orvel_Ini::Get_Boolean("Clav_List_Degrees", true);
    C::List_Intervals = Orvel_Ini::Get_Boolean("Clav_List_Intervals", true);
    C::List_Steps = Orvel_Ini::Get_Boolean("Clav_List_Steps", false);
    C::List_Cents = Orvel_Ini::Get_Boolean("Clav_List_Cents", true);
    C::Load_Colours();
    w.Keyboard->Set_Cursor(Gdk::HAND1);
    double tempo = Orvel_Ini::Get_Float("Clav_Init_Tempo", 240.0);
    // Written as a negated comparison so that NaN is refused along with zero and negative values;
    // a zero would otherwise divide in the duration below. Values above 6,000,000 also fall back
    // to 240.
    if (!(tempo > 0.0) || tempo > 6000.0 * 1000.0) tempo = 240.0;
    C::Tempo = tempo;
    // One beat in nanoseconds: a tempo of 240 gives 60e9 / 240 = 250,000,000, a quarter of a
    // second.
    C::Tone_Duration_Ns = static_cast<int64_t>(std::llround(60.0e9 / tempo));
    C::Play_Mode = C::OFF;
    C::Saved_Play_Mode = C::ASC;
    C::Chord_Sounding = false;
    std::string file = Orvel_Ini::Get_String("Clav_Key_File", "");
    // Select_Key_File applies the same limit of 512 to a chosen name. The name is stored before
    // Read_Key_Map, which takes no argument.
    Text_Characters::Cut(file, 512);
    C::Utils::Key_File_Name = file;
    C::Draw_Cents = Orvel_Ini::Get_Boolean("Clav_Draw_Cents", false);
    C::Utils::Read_Key_Map();
    C::Utils::Show_Map_Name();
    C::Set_Highlight_Size();
    C::Update(true, true);
    C::Show_Notation();
    // The List of Chords open: the clavier takes up the last chord that window handed over
    // (a copy, since the approximation stores what it is given in Chord_Pitches itself).
    if (Chord_Play_Dialog_Pkg::Instance() != nullptr && Scale_Bounded::Length(C::Chord_Pitches) > 0)
        C::Set_Chord_Pitches(Scale_Bounded::Scale(C::Chord_Pitches));
    C::Show_Step_Label();
    // Comes after the key map and the chord have been settled, because the hint's wording depends
    // on both.
    C::Update_Hint();
    // Each of these two calls has its counterpart at the closing: Close_Down closes the output,
    // and Destroy_Window releases the idle handler.
    Scale_Sound::Open_Output();
    Relay_Dialog_Pkg::Callbacks::Actions::Install_Idle_Handler();
}

// The order matters: the octave and shift settings come before the rows whose fields show them,
// and the remaining settings come after the widgets, hooks and keyboard that loading them already
// uses. The window is presented only when all of this is done.
void Build() {
    Seven_Dialog_Record& w = The_Window.Make();
    w.set_title(Orvel_Intl::Translate("Chromatic Clavier"));
    C::Octaves = Orvel_Ini::Get_Integer("Clav_Octaves", 1);
    C::Oct_Shift = Orvel_Ini::Get_Integer("Clav_Oct_Shift", 0);
    // The default of -1 for both numbers stands for no stored position and leads to the centred
    // placement below.
    const auto [x, y] = Orvel_Ini::Get_Integer_Pair("Clav_Dialog_Pos", -1, -1);
    View_Window::Prepare(w, "Clav_Dialog_Size", 800, 350);
    // The computer keyboard plays the clavier, and its function and Ctrl keys are the clavier's
    // own (F9 the mode, Ctrl+U undo): the main window's shortcuts, which would take them first
    // (F9 would open the triad player), stay with the main window.
    if (Globals::Accel_Group()) w.remove_accel_group(Globals::Accel_Group());
    // Without a screen the width is 0, so no stored x can pass the test and the window is centred.
    // The same happens to a position from a wider screen: x = 2500 is not used on one that is 1920
    // wide.
    const int screen_width = w.get_screen() ? w.get_screen()->get_width() : 0;
    if (x >= 0 && x < screen_width) {
        Window_Placement::At_Position(w, x, y);
    } else {
        Window_Placement::Centred(w);
    }
    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    w.add(*box);
    Build_Buttons(w, *box);
    w.Keyboard = View_Area_Pkg::Gtk_New();
    w.Keyboard->set_size_request(100, 40);
    box->pack_start(*w.Keyboard, Gtk::PACK_EXPAND_WIDGET, 0);
    Build_Top_Row(w, *box);
    Build_Second_Row(w, *box);
    Connect(w);
    Install_Hooks();
    box->show_all();
    // show_all has marked the step box as visible like everything else. This separate flag keeps
    // it off the screen without changing that mark.
    w.Step_Box->set_child_visible(false);
    // Load_Clavier_Settings runs Update, so the keyboard area is attached before it.
    C::Attach_Keyboard(w.Keyboard);
    Load_Clavier_Settings();
    The_Window.Present();
    // Puts the focus in a field whose key handlers play, so the computer keyboard works as soon as
    // the window is up.
    C::Focus_Octaves();
}

// The closing's work, in its order: the queue's drain removed, the arpeggiator stopped and the
// chord released, nothing held, the output given back, the settings written.
void Close_Down(Seven_Dialog_Record& w) {
    // An exception in here is reported instead of passed on, so the steps after the catch still
    // run: the velocity link is cut, the menu deleted, the keyboard detached and the hooks
    // emptied. Leaving those out would let outside code reach a window that is about to be
    // destroyed.
    try {
        if (C::Key_Idle_Installed()) C::Remove_Key_Idle();
        C::Stop_Arpeggio(true);
        C::Release_Chord(false);
        C::Release_Held_Keys();
        C::Keyboard_Ready = false;
        C::Held_Keys.clear();
        // The output closes only after the arpeggio, the chord and the held keys have been
        // released, since ending their notes needs it open.
        Scale_Sound::Close_Output();
        // Reads the size from the window, so Close_Down has to run while the record still exists.
        // Build passes the same setting name to Prepare.
        Orvel_Ini::Set_Integer_Pair("Clav_Dialog_Size", w.get_allocated_width(), w.get_allocated_height());
        Orvel_Ini::Set_Boolean("Clav_Draw_Cents", C::Draw_Cents);
        Orvel_Ini::Set_Float("Clav_Init_Tempo", C::Tempo);
        Orvel_Ini::Set_String("Clav_Key_File", C::Utils::Key_File_Name);
        Orvel_Ini::Set_Boolean("Clav_List_Cents", C::List_Cents);
        Orvel_Ini::Set_Boolean("Clav_List_Chord", C::List_Chord);
        Orvel_Ini::Set_Boolean("Clav_List_Degrees", C::List_Degrees);
        Orvel_Ini::Set_Boolean("Clav_List_Intervals", C::List_Intervals);
        Orvel_Ini::Set_Boolean("Clav_List_Steps", C::List_Steps);
        Orvel_Ini::Set_Boolean("Clav_Use_Tolerance", C::Use_Tolerance);
        Orvel_Ini::Set_Integer("Clav_Octaves", C::Octaves);
        Orvel_Ini::Set_Integer("Clav_Oct_Shift", C::Oct_Shift);
    } catch (...) {
        Callback_Support::Bug_Report_Box(std::current_exception(), false);
    }
    Velocity_Link.disconnect();
    // The record owns the menu through a plain pointer. Deleting a null one does nothing, so a
    // window whose menu was never opened needs no test.
    delete w.Popup_Menu;
    w.Popup_Menu = nullptr;
    C::Detach_Keyboard();
    Remove_Hooks();
}

}  // namespace

Seven_Dialog_Record::~Seven_Dialog_Record() = default;

Seven_Dialog_Record* Instance() { return The_Window.Get(); }

void Destroy_Window() {
    // Ownership moves to a local pointer, so the window lives through Close_Down and is destroyed
    // by the reset below. With no window open both steps do nothing and only the idle handler is
    // released, which is what lets Initialize_Module call this at any time.
    std::unique_ptr<Seven_Dialog_Record> window = The_Window.Release();
    if (window) Close_Down(*window);
    window.reset();
    Relay_Dialog_Pkg::Callbacks::Actions::Release_Idle_Handler();
}

void Initialize_Module() {
    Destroy_Window();
    Window_Registry::Register("Seven_Dialog_Pkg", [] {
        // An open window is brought to the front instead of being built a second time.
        if (The_Window.Present()) return;
        Build();
    });
    // The update routines are registered for the module, not for one window, so they may run while
    // none is open. Show_Notation and Update_Instrument return at once in that case.
    Globals::Register_Update_Routine("Seven_Dialog_Pkg.Callbacks.Update", [](bool resound, bool reset) {
        Callbacks::Update(resound, reset);
        Callbacks::Show_Notation();
    });
    Globals::Register_Update_Routine("Seven_Dialog_Pkg.Callbacks.Redraw_Keyboard", [](bool, bool) { Callbacks::Relayout(); });
    Globals::Register_Update_Routine("Seven_Dialog_Pkg.Callbacks.Update_Instrument",
                                     [](bool, bool) { Callbacks::Update_Instrument(); });
}

namespace Callbacks {

void Focus_Octaves() {
    Seven_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    w->Octaves_Spin->grab_focus();
    // Taking the focus selects the whole text of an entry. An empty region after the first
    // character removes that selection and leaves just the cursor.
    w->Octaves_Spin->select_region(1, 1);
}

void Close_Window() {
    // The position can be read only while the window exists, so it is stored before the
    // destruction.
    if (Seven_Dialog_Record* w = Instance()) Callback_Support::Store_Frame_Position(*w, "Clav_Dialog_Pos");
    Destroy_Window();
}


void Show_Hint(std::string_view Text) {
    Seven_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    // Hint_Label doubles as the sign that a hint is on display: Update_Hint and On_Hint_Box_Press
    // test it too. An existing label only gets the new text.
    if (w->Hint_Label != nullptr) {
        w->Hint_Label->set_text(Orvel_Intl::Translate(Text));
        return;
    }
    w->Hint_Label = Gtk::manage(new Gtk::Label(Orvel_Intl::Translate(Text)));
    w->Hint_Box->add(*w->Hint_Label);
    // The show_all in Build ran before this label existed, so it has to be shown on its own.
    w->Hint_Label->show();
}

void Update_Hint() {
    Seven_Dialog_Record* w = Instance();
    // The tempo row and the hint exclude each other. While the row exists no hint is set, and
    // Hide_Tempo_Row calls this again once the row has gone.
    if (w == nullptr || w->Tempo_Row != nullptr) return;
    const bool active = Utils::Key_Map_Active;
    // With the List of Chords open the right button plays the chord that window hands over.
    const bool chord = Chord_Count() >= 1 || Chord_Play_Dialog_Pkg::Instance() != nullptr;
    const std::string hint = Hint_Text(chord, active, Utils::Key_Is_Mapped('R') || Utils::Key_Is_Mapped('T'),
                                       Utils::Key_Is_Mapped('Y'), Scale_Desktop::Current_Scale().Count());
    if (!hint.empty()) {
        Show_Hint(hint);
    } else if (w->Hint_Label != nullptr) {
        // The managed label is destroyed when it leaves the box, so the pointer must be cleared
        // with it; Show_Hint would otherwise write to a dead label.
        w->Hint_Box->remove();
        w->Hint_Label = nullptr;
    }
}

void Show_Tempo_Row() {
    Seven_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    // A second call builds nothing; it shows the existing row and puts the focus back into the
    // tempo field.
    if (w->Tempo_Row != nullptr) {
        w->Tempo_Row->show();
        w->Tempo_Spin->grab_focus();
        return;
    }
    if (w->Hint_Label != nullptr) {
        w->Hint_Box->remove();
        w->Hint_Label = nullptr;
    }
    w->Tempo_Row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    w->Top_Row->pack_start(*w->Tempo_Row, Gtk::PACK_EXPAND_WIDGET, 0);
    // Counted from 0, the children are the octave label and field, the shift label and field, the
    // instrument label and the hint box, which are 0 to 5. Index 6 therefore puts the row right
    // behind the hint box and ahead of the widgets packed from the end.
    w->Top_Row->reorder_child(*w->Tempo_Row, 6);
    w->Tempo_Spin = Gtk::manage(new Gtk::SpinButton(Gtk::Adjustment::create(Tempo, 10, 6000, 1, 60, 0), 1, 0));
    w->Tempo_Spin->set_numeric(true);
    w->Tempo_Spin->set_width_chars(5);
    Orvel_Tooltips::Set_Tooltip(*w->Tempo_Spin, "Set arpeggiator tempo in Beats Per Minute. Press Enter to activate. Default tempo in orvel.ini: Clav_Init_Tempo");
    w->Tempo_Row->pack_start(*w->Tempo_Spin, Gtk::PACK_SHRINK, 0);
    w->Tempo_Row->pack_start(*Gtk::manage(new Gtk::Label("BPM")), Gtk::PACK_SHRINK, 6);
    w->Pattern_Menu = Play_Optionmenu_Pkg::Gtk_New(true);
    // The starting row is chosen before signal_changed is connected, so it does not call
    // On_Pattern_Changed. The tempo field gets its first value before its connection in the same
    // way.
    w->Pattern_Menu->set_active(8);
    Play_Optionmenu_Pkg::Set_Mode_Tooltip(*w->Pattern_Menu,
                                          "Press r or R for other playing mode, right-click changes tonic, Esc = stop");
    w->Tempo_Row->pack_start(*w->Pattern_Menu, Gtk::PACK_SHRINK, 0);
    w->Tempo_Spin->get_adjustment()->signal_value_changed().connect(Guarded([] {
        if (Seven_Dialog_Record* w = Instance(); w != nullptr && w->Tempo_Spin != nullptr)
            On_Tempo_Changed(w->Tempo_Spin->get_value());
    }));
    Connect_Keys(*w->Tempo_Spin, true);
    w->Pattern_Menu->signal_changed().connect(Guarded([] {
        if (Seven_Dialog_Record* w = Instance(); w != nullptr && w->Pattern_Menu != nullptr)
            On_Pattern_Changed(w->Pattern_Menu->get_active_row_number());
    }));
    w->Tempo_Row->show_all();
    w->Tempo_Spin->grab_focus();
}

void Hide_Tempo_Row() {
    Seven_Dialog_Record* w = Instance();
    if (w == nullptr || w->Tempo_Row == nullptr) return;
    Gtk::Box* row = w->Tempo_Row;
    // The pointers are cleared before the row is removed, because taking out a focused spin button
    // can still emit signals. The tempo and pattern handlers then find null and do nothing.
    w->Tempo_Row = nullptr;
    w->Tempo_Spin = nullptr;
    w->Pattern_Menu = nullptr;
    // A managed row goes with its removal.
    w->Top_Row->remove(*row);
    // The focus may have been in the removed row, so it returns to a field that plays. Update_Hint
    // works again because Tempo_Row is already null.
    Focus_Octaves();
    Update_Hint();
}

void Update_Instrument() {
    if (Seven_Dialog_Record* w = Instance()) Inst_Label_Pkg::Update(*w->Instrument_Label);
}

void Toggle_Full_Screen() {
    Seven_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    const bool undecorate = Orvel_Ini::Get_Boolean("Clav_Maximize_Full", false);
    if (undecorate) {
        // Full_Screen still holds the old state here: false on entering takes the frame away, true
        // on leaving brings it back. With the setting off, the window is maximized or restored
        // instead.
        w->set_decorated(Full_Screen);
    } else if (Full_Screen) {
        w->unmaximize();
    } else {
        w->maximize();
    }
    Full_Screen = !Full_Screen;
}

void Copy_Chord_To_Scale() {
    if (Chord_Count() == 0) return;
    Scale_Bounded::Scale& target = Scale_Desktop::Slot(Chord_Copy_Scale);
    const Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
    // The pitches are gathered before the target is cleared. If the target were the current scale
    // itself, clearing it first would destroy what is still to be read.
    std::vector<Pitches::Pitch> pitches;
    // Each note is taken relative to the first: a chord of 3, 5, 8 gives the pitches of degrees 2
    // and 5. The first note would be the unison and is left out, so a chord of one note leaves the
    // target empty.
    for (size_t i = 1; i < Chord.size(); ++i) pitches.push_back(Scale_Bounded::Pitch_Of(scale, Chord[i] - Chord[0]));
    Scale_Bounded::Clear(target);
    for (const Pitches::Pitch& p : pitches) Scale_Bounded::Append(target, p);
}

void Select_Key_File() {
    Seven_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    File_Chooser::Request request;
    request.kind = "clv";
    request.name = Utils::Key_File_Name;
    request.parent = w;
    const std::optional<std::string> chosen = File_Chooser::Select_File(request);
    // A cancelled choice changes nothing. After a choice the map is read before the label, step
    // and hint are refreshed, because these show its result.
    if (chosen) {
        Utils::Key_File_Name = Text_Characters::First(*chosen, 512);
        Utils::Read_Key_Map();
        Utils::Show_Map_Name();
        Show_Step_Label();
        Update_Hint();
    }
    // Done after a cancel as well, since the file window had the keyboard.
    Focus_Octaves();
}

void Show_Notation() {
    Seven_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    Not_Entry_Pkg::Show_Current(*w->Notation_Combo);
    Orvel_Tooltips::Set_Tooltip(*w->Preset_Button, Preset_Tooltip());
    w->Preset_Button->set_sensitive(Preset_Sensitive());
}

// Tries the notation's own scale file, first in the folder of Clav_Scale_Dir and then in that of
// Open_Dialog_Orv_Path when one is set. The first file that opens ends the work. When the notation
// has no file, or none opens, an equal temperament is built by command.
void On_Preset_Clicked() {
    if (Instance() == nullptr) return;
    const std::string file = Pitch_Notations::Utilities::Native_Scale_File();
    const std::string orv_path = Orvel_Ini::Get_String("Open_Dialog_Orv_Path", "");
    Focus_Octaves();
    if (!file.empty()) {
        std::vector<std::string> folders{Orvel_Ini::Get_String("Clav_Scale_Dir", "")};
        if (!orv_path.empty()) folders.push_back(orv_path);
        // A file that cannot be opened (missing, unreadable, not a scale) is reported by its load
        // command; the next folder is tried, then the equal temperament.
        for (const std::string& dir : folders) {
            if (!Callback_Support::Open_File(File_Name_Utilities::Compose(dir, file))) continue;
            Scale_Win_Interface::Flush_Before_Input();
            return;
        }
    }
    const Pitch_Notations::Notation_Code code = Pitch_Notations::Current_Notation;
    // The period's image may start with its own blank; the command has one blank between its words.
    std::string period = Pitches::Image(Pitch_Notations::Period_Of(code), false, 3);
    period.erase(0, period.find_first_not_of(' '));
    // With a division of 12 and a period image of " 2/1", the command reads "equaltemp 12 2/1".
    Callback_Support::Execute_Command("equaltemp " + std::to_string(Pitch_Notations::Current_Division()) + " " + period);
}

bool On_Hint_Box_Press(unsigned Button) {
    Seven_Dialog_Record* w = Instance();
    if (w == nullptr || w->Hint_Label == nullptr || Button != 3) return false;
    // The sounding chord is released while its notes are still listed; only then is the list
    // cleared. The hint and the chord information follow, as both depend on the list.
    Release_Chord(false);
    Chord.clear();
    Update_Hint();
    Show_Chord_Info();
    return false;
}

bool On_Map_Box_Press(unsigned Button) {
    if (Instance() == nullptr || !Utils::Key_Map_Active) return false;
    if (Button == 1) {
        // Asked before the window closes, so that without a usable edit command the clavier stays
        // open.
        if (Callback_Support::Check_Edit_Cmd()) {
            // A copy of the name, taken before the closing, so the editor gets the file that was
            // active at the click.
            const std::string name = Utils::Key_File_Name;
            Close_Window();
            Callback_Support::Edit_File(name);
        }
    } else if (Button == 3) {
        Utils::Disable_Key_Map();
        Utils::Read_Key_Map();
        Utils::Show_Map_Name();
        // The hint depends on which keys are mapped, so it is refreshed after the map has changed.
        Update_Hint();
    }
    return false;
}

}  // namespace Callbacks

}  // namespace Seven_Dialog_Pkg
