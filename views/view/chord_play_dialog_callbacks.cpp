// The List of Chords window's handlers: the selected row as the chord, its inversions, the info
// lines, the just-chord editor, the sounding and the chord memories, the equal division, the keys
// of the list, a chosen row and closing. The actions and the popup menu are in
// chord_play_dialog_actions.cpp and chord_play_dialog_create_menu.cpp.
#include <glibmm/main.h>
#include <glibmm/markup.h>
#include <gtkmm/clipboard.h>

#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "analysis/chords.hpp"
#include "desktop/scale_bounded_presentations.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/chord_play_hooks.hpp"
#include "gui/message_box.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/window_registry.hpp"
#include "handlers/common/scale_functions.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/intervals.hpp"
#include "model/scale_utilities.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/orvel_ini.hpp"
#include "sound/scale_sound.hpp"
#include "views/analyse/seven_dialog_callbacks.hpp"
#include "views/analyse/tetrachord_dialog.hpp"
#include "views/view/chord_play_dialog.hpp"

namespace Chord_Play_Dialog_Pkg::Callbacks {

namespace {

using Callback_Support::Guarded;
using Orvel_Intl::Translate;

// Made by the first call of Chord() and replaced by a larger one when the catalogue or the tone
// rows outgrow it. It belongs to no window, so the last chord is still there when the window is
// opened again.
std::unique_ptr<Scale_Bounded::Scale> The_Chord;

// While the division widgets are being set from Division (the slider's changes are not the
// user's then), and while the fraction slider is dragged with the mouse.
bool Setting_Division = false;
bool Slider_Held = false;

Chord_Play_Dialog_Record* Window() { return Instance(); }

std::string Display(std::string_view text) { return Scale_Win_Interface::To_Display_Text(text); }

// Runs an action of the window; a failure of the arithmetic (numbers too large for the chord)
// shows its text in an error box and leaves the chord as it was.
template <typename F>
void Checked(F action) {
    try {
        action();
    } catch (const Orvel_Error&) {
        const auto [name, message] = Callback_Support::Failure_Name_And_Message(std::current_exception());
        // An action may have thrown after switching Spins_Enabled off, as Prime, Invert_Tones,
        // Get_Scale and Write_Spins do. Left false, it would make On_Tone_Changed ignore the
        // user's later edits of the tone rows.
        Spins_Enabled = true;
        // An error without a text of its own is shown by its name alone, so the box is not left
        // with a bare colon.
        Message_Box::Show_Error(message.empty() ? name : name + ": " + message, "", {}, Window());
    }
}

// The chord line of Chord in cents or as note names (Names_Line), written by Put_Info_Line.
void Show_Chord_Line(const Pitches::Pitch& reference) {
    // Names_Line has to be set before the call: it picks both the label that is written and the
    // arguments that ask for names or for cents. Blue marks the cents of an inversion. The markup
    // route needs the text escaped, since a "<" or "&" in it would otherwise be read as a tag.
    Chord_Play_Dialog_Record* window = Window();
    Scale_Functions::Show_Scale_Line(
        [window](std::string_view line) {
            if (Names_Line)
                window->Note_Names_Label->set_text(Display(line));
            else if (Inversion != 0)
                window->Cents_Line_Label->set_markup("<span color=\"blue\">" + Glib::Markup::escape_text(Display(line)) + "</span>");
            else
                window->Cents_Line_Label->set_text(Display(line));
            return true;
        },
        Chord(), !Names_Line, 0, 200, 1, false, Names_Line, Pitch_Notations::Current_Notation, reference,
        Scale_Desktop::Tolerance, 3);
}

// The entry whose tones are the chord's degrees 1 .. Count; 0 when none.
int32_t Found_Entry(const Scale_Bounded::Scale& chord) {
    // Length does not count degree 0, the tone the others are measured from: a triad 4:5:6 has
    // Length 2 and is looked up by its degrees 5/4 and 3/2. The order of the degrees is passed on
    // as it is, which is why Display_Chord hands in a sorted copy.
    const int32_t count = Scale_Bounded::Length(chord);
    Scale_Bounded::Pitch_Array tones(1, count);
    for (int32_t i = 1; i <= count; ++i) tones(i) = Scale_Bounded::Pitch_Of(chord, i);
    return Chords::Find_Chord(tones);
}

// Entry 0 is Found_Entry's "none" and gives an empty name, so writing the result into the label
// also clears the name of the chord shown before.
std::string Entry_Name(int32_t entry) { return entry == 0 ? std::string() : Display(Chords::Chord_Name(entry).chars); }

// The hand-over after every change: the tetrachord player (when the chord has four tones, which
// makes the Tetrachord button sensitive) and the clavier.
void Hand_On() {
    // Call this once the chord is final, after any approximation, because the receivers get the
    // chord as it stands now. The button may be switched on here even when no row is selected;
    // Set_Sensitive_When_Selected, run afterwards, takes that back.
    Tetrachord_Chord = Tetrachord_Dialog_Pkg::Callbacks::Set_From_Chord(Chord());
    if (Chord_Play_Dialog_Record* window = Window()) window->Tetrachord_Button->set_sensitive(Tetrachord_Chord);
    Chord_Play_Hooks::Set_Chord_Pitches(Chord());
}

// The figures of the equal division beside "_Approximate by ET".
void Show_Et_Labels() {
    Chord_Play_Dialog_Record* window = Window();
    // Empty texts wipe the figures of an earlier division when the mode is off. The second label
    // needs both modes: with the approximation on but the consistency check off it stays blank.
    window->Et_Label_2->set_text(Et_Mode ? Tones::Unique_Text(Division) : std::string());
    window->Et_Label_1->set_text(Et_Mode && Consistent_Mode ? Tones::Limit_Text(Division) : std::string());
}

// The controls of the equal division, which "_Approximate by ET" switches on.
void Set_Division_Sensitive(Chord_Play_Dialog_Record& window, bool sensitive) {
    // The casts give the braced list one element type; the check box, spin and slider pointers
    // differ, and the loop could not deduce a type from them.
    for (Gtk::Widget* widget : {static_cast<Gtk::Widget*>(window.Consistent_Check),
                                static_cast<Gtk::Widget*>(window.Division_Spin),
                                static_cast<Gtk::Widget*>(window.Fraction_Slider)})
        widget->set_sensitive(sensitive);
}

// The velocity of tone I (1-based): its spin, beyond the spins the default velocity.
int Tone_Velocity(int tone) {
    Chord_Play_Dialog_Record* window = Window();
    // Sound_Tones may ask for up to 16 tones whatever the number of spins. With 8 spins, tone 8
    // reads the adjustment at index 7, and tone 9 gets the default velocity instead of reading
    // past the end of the vector.
    if (window == nullptr || tone > Tone_Count()) return Scale_Sound::Default_Velocity();
    return static_cast<int>(std::lround(window->Vel_Adjustments[static_cast<size_t>(tone - 1)]->get_value()));
}

// Sounds the chord's tones 0 .. at most 15 at Offset octaves above the base frequency. A tone
// that finds no free channel ends it: the tones before it sound on, silently as in the other
// views.
void Sound_Tones(const Scale_Bounded::Scale& chord, double offset) {
    // Degree 0 is sounded as well, so a chord of Length 2 starts three tones and a Length of 15 or
    // more starts sixteen at most. A scale of Length 0 still sounds one tone, its degree 0.
    const int32_t last = std::min(Scale_Bounded::Length(chord), 15);
    for (int32_t i = 0; i <= last; ++i) {
        int32_t channel = 0;
        try {
            channel = Scale_Sound::Next_Free_Channel(true);
        } catch (const Scale_Sound::NO_MORE_CHANNELS&) {
            return;
        }
        if (Sounding_Count >= static_cast<int>(Sound_Channels.size())) return;
        // The channel is noted down before the tone is started. If Note_On throws, Release_Notes
        // still knows the channel and can switch it off.
        Sound_Channels[static_cast<size_t>(Sounding_Count)] = channel;
        Sounding_Count += 1;
        // Pitches are in octaves, so an offset of 1.0 raises each tone by one octave. Degrees
        // count from 0 but velocities from 1: degree 0 takes the first velocity spin.
        Scale_Sound::Note_On(channel, offset + Scale_Bounded::Octaves_Of(chord, i), Tone_Velocity(i + 1), false);
    }
}

// It can switch the button off but not on; switching on is Hand_On's part. It therefore has to run
// after Hand_On, or its result would be overwritten.
void Set_Sensitive_When_Selected() {
    Chord_Play_Dialog_Record* window = Window();
    if (window != nullptr && Selected_Entry() < 0) window->Tetrachord_Button->set_sensitive(false);
}

void On_Selection_Changed() {
    Chord_Play_Dialog_Record* window = Window();
    if (window == nullptr) return;
    if (window->Chord_View->get_selection()->get_selected()) {
        if (Chords::Count() != 0) {
            // A newly chosen row starts in root position and without an octave shift. Both are
            // reset before Select_Chord, which inverts from the present Inversion and sounds at
            // the present Octave_Offset.
            Inversion = 0;
            Octave_Offset = 0.0;
            Select_Chord(0, false);
            if (Focus_Clavier) Seven_Dialog_Pkg::Callbacks::Present_Clavier();
        } else {
            // With no chords in the catalogue the row stands for none. Unselecting emits the
            // change signal again; that nested call finds no selected row and goes straight on to
            // the button.
            window->Chord_View->get_selection()->unselect_all();
        }
    }
    Set_Sensitive_When_Selected();
}

// Which tone row an adjustment belongs to.
enum class Row_Kind { Numerator, Denominator };

void On_Tone_Changed(Row_Kind kind, int tone) {
    Chord_Play_Dialog_Record* window = Window();
    // Spins_Enabled is false while the program itself writes the rows, and without Just_Mode the
    // chord comes from the catalogue, so in neither case may a spin's change rebuild it.
    if (window == nullptr || !Spins_Enabled || !Just_Mode) return;
    // A denominator under a numerator of 0 makes no difference: 0/3 and 0/5 are both 0. The
    // rebuild, with its new sounding, is spared.
    if (kind == Row_Kind::Denominator && window->Num_Adjustments[static_cast<size_t>(tone)]->get_value() == 0.0) return;
    Rebuild();
}

// Switching on fills the rows from the chord and at once reads the chord back from them, so that
// what sounds is what the spins show. Switching off sends Chord_From_Spins to Select_Chord, which
// sounds the catalogue chord itself; Sound_Again is therefore kept to the just case, or the chord
// would be struck twice.
void On_Just_Toggled() {
    Chord_Play_Dialog_Record* window = Window();
    Just_Mode = window->Just_Check->get_active();
    Set_Just_Sensitivity();
    if (Just_Mode) Spins_From_Chord();
    Chord_From_Spins();
    if (Just_Mode) Sound_Again();
    Display_Chord();
    Hand_On();
    Set_Sensitive_When_Selected();
}

void On_Decimals_Toggled() {
    Chord_Play_Dialog_Record* window = Window();
    Decimals = window->Decimals_Check->get_active();
    Apply_Decimals();
    if (Just_Mode) window->Num_Spins.front()->grab_focus();
}

// Every value of a row set to Value (the spins' handlers run for each).
void Set_All(std::vector<Glib::RefPtr<Gtk::Adjustment>>& adjustments, double value) {
    // An adjustment emits its signal when its value really changes, so a tone that already has the
    // value causes no rebuild or new sounding.
    for (const Glib::RefPtr<Gtk::Adjustment>& a : adjustments) a->set_value(value);
}

// The window's size as it is allocated on screen; a window that is not shown (hidden already,
// or never mapped) keeps what was stored.
void Store_Size(Chord_Play_Dialog_Record& window) {
    if (!window.get_mapped()) return;
    Orvel_Ini::Set_Integer_Pair("Chord_Dialog_Size", window.get_allocated_width(), window.get_allocated_height());
}

// Removing the window from a handler of its own widgets: the window is closed at once, its
// widgets go once the signal is over. Its size is stored while it still shows.
void Close_From_Handler() {
    Chord_Play_Dialog_Record* window = Window();
    if (window == nullptr) return;
    // The size comes before hide(): hiding unmaps the window, and Store_Size ignores an unmapped
    // one. When On_Remove calls Store_Size later for the hidden window, the size stored here
    // therefore stays.
    Store_Size(*window);
    Glib::signal_idle().connect_once([] { Destroy_Window(); });
    window->hide();
}

// The Ctrl keys that the list and the tone fields give to Control_Key_Command.
bool Own_Control_Key(guint keyval) {
    // The keys must match the cases of Control_Key_Command. One added there but not here would go
    // to the main window's shortcut first when both use it. Folding to lower case makes
    // Ctrl+Shift+C count as Ctrl+C.
    const guint key = gdk_keyval_to_lower(keyval);
    return (key >= GDK_KEY_0 && key <= GDK_KEY_9) || key == GDK_KEY_a || key == GDK_KEY_c || key == GDK_KEY_j ||
           key == GDK_KEY_l || key == GDK_KEY_w || key == GDK_KEY_z;
}

// A tone spin's keys: its Ctrl commands, and Escape closes the window.
bool On_Tone_Spin_Key(GdkEventKey* event) {
    // The window's own key handler has already taken the keys of Own_Control_Key while a field of
    // the tone rows has the focus, and stops them there, so a command is not carried out twice.
    // Returning false leaves digits, arrows and editing keys to the spin.
    if ((event->state & GDK_CONTROL_MASK) != 0) Checked([event] { Control_Key_Command(event->keyval); });
    if (event->keyval == GDK_KEY_Escape) Close_From_Handler();
    return false;
}

// Run once for each window, after Initialize_Player has set the check boxes and the division, so
// that setting them starts no handler. Where a key or button signal is connected with a last
// argument of false, the handler runs before the widget's own; otherwise the widget could consume
// the event first.
void Connect_Handlers(Chord_Play_Dialog_Record& window) {
    window.signal_delete_event().connect(Guarded(
        [](GdkEventAny*) {
            // The true returned below tells the toolkit that the request is dealt with. Otherwise
            // it would destroy the window itself, while the removal is still waiting in the idle
            // handler.
            Close_From_Handler();
            return true;
        },
        true));
    window.Close_Button->signal_clicked().connect(Guarded([] { Close_Chord_Window(); }));
    window.Help_Button->signal_clicked().connect(Guarded([] {
        Window()->Chord_View->grab_focus();
        Callback_Support::Show_Topic_Tip(180, "Chord_Digits");
    }));
    window.Previous_Button->signal_clicked().connect(Guarded([] { Checked([] { Select_Chord(-1, false); }); }));
    window.Next_Button->signal_clicked().connect(Guarded([] { Checked([] { Select_Chord(1, false); }); }));
    window.Chord_View->get_selection()->signal_changed().connect(Guarded([] { Checked(On_Selection_Changed); }));
    window.Chord_View->signal_row_activated().connect(
        Guarded([](const Gtk::TreeModel::Path&, Gtk::TreeViewColumn*) { Row_Activated(); }));
    // The window carries the main window's shortcuts, which the toolkit tries before the focused
    // widget; the list's and the tone fields' own Ctrl keys (Ctrl+Z empties the memories, Ctrl+L
    // plays, Ctrl+J the base frequency, Ctrl+digit stores) come first here.
    window.signal_key_press_event().connect(
        Guarded(
            [](GdkEventKey* event) {
                // Returning false passes the key on to the usual route, the main window's
                // shortcuts first. That is the result for a closed window, a key without Ctrl and
                // a Ctrl key that is not in Own_Control_Key.
                Chord_Play_Dialog_Record* open = Window();
                if (open == nullptr || (event->state & GDK_CONTROL_MASK) == 0 || !Own_Control_Key(event->keyval)) return false;
                Gtk::Widget* focus = open->get_focus();
                const auto in = [focus](const std::vector<Gtk::SpinButton*>& spins) {
                    return std::find(spins.begin(), spins.end(), focus) != spins.end();
                };
                // The place of the focus decides who owns the key: in the list or a number field
                // Ctrl+Z empties the memories, while on a button or a check box it stays the main
                // window's shortcut.
                if (focus == nullptr || !(focus == open->Chord_View || focus == open->Division_Spin || in(open->Num_Spins) ||
                                          in(open->Den_Spins) || in(open->Vel_Spins)))
                    return false;
                Checked([event] { Control_Key_Command(event->keyval); });
                return true;
            },
            false),
        false);
    window.Chord_View->signal_key_press_event().connect(
        Guarded(
            [](GdkEventKey* event) {
                // What List_Key reports decides whether the list sees the key too: Left and Right
                // are used up here, Up and Down still move the selection. If the action fails,
                // Checked shows the error and the key counts as not handled.
                bool handled = false;
                Checked([&] {
                    handled = List_Key(event->keyval, (event->state & GDK_SHIFT_MASK) != 0,
                                       (event->state & GDK_CONTROL_MASK) != 0);
                });
                return handled;
            },
            false),
        false);
    window.Chord_View->signal_key_release_event().connect(
        Guarded(
            [](GdkEventKey* event) {
                Checked([&] { List_Key_Release(event->keyval, (event->state & GDK_CONTROL_MASK) != 0); });
                return false;
            },
            false),
        false);
    // A right click opens the menu and leaves the selection as it was.
    window.Chord_View->signal_button_press_event().connect(
        Guarded([](GdkEventButton* event) { return event->button == 3; }, false), false);
    window.Chord_View->signal_button_release_event().connect(Guarded(
                                                                 [](GdkEventButton* event) {
                                                                     // The press was stopped by the handler above, so the
                                                                     // list did not move to the row under the pointer.
                                                                     // The menu acts on the row that was selected before
                                                                     // the click.
                                                                     if (event->button == 3) Checked(Create_Menu);
                                                                     return false;
                                                                 },
                                                                 false),
                                                             false);
    // The keyboard's way to the menu, such as Shift+F10 or the Menu key. Returning true tells the
    // toolkit that a menu was opened.
    window.Chord_View->signal_popup_menu().connect(Guarded(
        [] {
            Checked(Create_Menu);
            return true;
        },
        true));
    window.Menu_Button->signal_clicked().connect(Guarded([] { Checked(Create_Menu); }));
    window.Play_Button->signal_toggled().connect(Guarded([] { Checked(On_Play_Toggled); }));
    window.Append_Button->signal_clicked().connect(Guarded([] { Checked(On_Append_Clicked); }));
    window.Copy_Button->signal_clicked().connect(Guarded([] { Checked(On_Copy_Clicked); }));
    window.Merge_Button->signal_clicked().connect(Guarded([] { Checked(On_Merge_Clicked); }));
    window.Find_Button->signal_clicked().connect(Guarded([] { Checked(On_Find_Clicked); }));
    window.Locations_Button->signal_clicked().connect(Guarded([] { Checked(On_Locations_Clicked); }));
    window.Tetrachord_Button->signal_clicked().connect(Guarded([] { Checked(On_Tetrachord_Clicked); }));
    window.Approximate_Check->signal_toggled().connect(Guarded([] { Checked(On_Approximate_Toggled); }));
    window.Consistent_Check->signal_toggled().connect(Guarded([] { Checked(On_Consistent_Toggled); }));
    window.Division_Spin->get_adjustment()->signal_value_changed().connect(Guarded([] { Checked(On_Division_Changed); }));
    // A drag with Slider_Delayed on is skipped here and acts at its end. Moves by the keyboard
    // find Slider_Held false and take effect at once.
    window.Fraction_Adjustment->signal_value_changed().connect(Guarded([] {
        if (!(Slider_Delayed && Slider_Held)) Checked(On_Fraction_Changed);
    }));
    // The delayed slider: a drag acts once, when the button is released.
    window.Fraction_Slider->signal_button_press_event().connect(Guarded(
                                                                     [](GdkEventButton*) {
                                                                         Slider_Held = true;
                                                                         return false;
                                                                     },
                                                                     false),
                                                                 false);
    window.Fraction_Slider->signal_button_release_event().connect(Guarded(
        [](GdkEventButton*) {
            if (Slider_Held) {
                Slider_Held = false;
                Checked(On_Fraction_Changed);
            }
            return false;
        },
        false));
    window.Just_Check->signal_toggled().connect(Guarded([] { Checked(On_Just_Toggled); }));
    window.Decimals_Check->signal_toggled().connect(Guarded([] { Checked(On_Decimals_Toggled); }));
    window.First_Ratio_Check->signal_toggled().connect(Guarded([] {
        First_Ratio_Unison = Window()->First_Ratio_Check->get_active();
        Checked(Rebuild);
    }));
    window.Velocities_Check->signal_toggled().connect(Guarded([] {
        Velocities_Shown = Window()->Velocities_Check->get_active();
        Show_Velocity_Row();
    }));
    const auto spin_key = [](GdkEventKey* event) { return On_Tone_Spin_Key(event); };
    window.Division_Spin->signal_key_press_event().connect(Guarded(spin_key, false), false);
    // The handlers keep their own copy of the index, since they run long after the loop is over.
    // The numerators, denominators and velocities of a tone share that index.
    for (int i = 0; i < Tone_Count(); ++i) {
        window.Num_Adjustments[static_cast<size_t>(i)]->signal_value_changed().connect(
            Guarded([i] { Checked([i] { On_Tone_Changed(Row_Kind::Numerator, i); }); }));
        window.Den_Adjustments[static_cast<size_t>(i)]->signal_value_changed().connect(
            Guarded([i] { Checked([i] { On_Tone_Changed(Row_Kind::Denominator, i); }); }));
        for (Gtk::SpinButton* spin : {window.Num_Spins[static_cast<size_t>(i)], window.Den_Spins[static_cast<size_t>(i)]})
            spin->signal_key_press_event().connect(Guarded(spin_key, false), false);
        window.Num_Spins[static_cast<size_t>(i)]->signal_activate().connect(Guarded([] { Checked(Sound_Again); }));
        window.Den_Spins[static_cast<size_t>(i)]->signal_activate().connect(Guarded([] { Checked(Sound_Again); }));
        // A velocity of a tone the chord has sounds the chord anew.
        window.Vel_Adjustments[static_cast<size_t>(i)]->signal_value_changed().connect(Guarded([i] {
            // Length leaves out degree 0, hence the added 1. For a triad, Length 2, the spins with
            // index 0 to 2 pass the test (3 <= 3) and index 3 does not (4 <= 3), so a velocity for
            // an unused tone does not strike the chord again.
            if (i + 1 <= Scale_Bounded::Length(Chord()) + 1) Checked(Sound_Again);
        }));
    }
    window.Nums_Clear_Button->signal_clicked().connect(Guarded([] {
        Checked([] {
            Chord_Play_Dialog_Record* w = Window();
            // The first numerator goes to 1 and not to 0, because Apply_Decimals gives it a lower
            // bound above 0. What is left is the base tone alone, and the changes that take effect
            // run through On_Tone_Changed one by one.
            w->Num_Adjustments.front()->set_value(1);
            for (size_t i = 1; i < w->Num_Adjustments.size(); ++i) w->Num_Adjustments[i]->set_value(0);
        });
    }));
    window.Dens_Clear_Button->signal_clicked().connect(
        Guarded([] { Checked([] { Set_All(Window()->Den_Adjustments, 1.0); }); }));
    window.Prime_Up_Button->signal_clicked().connect(Guarded([] { Checked([] { Prime(true); }); }));
    window.Prime_Down_Button->signal_clicked().connect(Guarded([] { Checked([] { Prime(false); }); }));
    window.Invert_Button->signal_clicked().connect(Guarded([] { Checked(Invert_Tones); }));
    window.Get_Scale_Button->signal_clicked().connect(Guarded([] { Checked(Get_Scale); }));
    window.Vel_Clear_Button->signal_clicked().connect(Guarded([] { Set_All(Window()->Vel_Adjustments, 0.0); }));
    // The first velocity is read once, before Set_All starts to write, and is then the fixed value
    // for the whole row.
    window.Vel_First_Button->signal_clicked().connect(
        Guarded([] { Set_All(Window()->Vel_Adjustments, Window()->Vel_Adjustments.front()->get_value()); }));
}

}  // namespace

// Makes the chord on first use and enlarges it when needed; it never shrinks. With a longest
// catalogue chord of 8 and 12 tone spins the capacity is 12, with 6 spins it is 9. Growing copies
// the pitches into a new object and drops the old one, so a reference from an earlier call must
// not be kept across a change of the catalogue or of the number of spins.
Scale_Bounded::Scale& Chord() {
    const int32_t capacity = std::max(Chords::Max_Chord_Size() + 1, Tone_Count());
    if (!The_Chord || The_Chord->Max() < capacity) {
        auto chord = std::make_unique<Scale_Bounded::Scale>(capacity);
        if (The_Chord) Scale_Bounded::Copy(*The_Chord, *chord);
        The_Chord = std::move(chord);
    }
    return *The_Chord;
}

// A single negative result covers a closed window, no selected row and a row whose entry number is
// below 1. Callers need one test before they use the number as a catalogue index.
int Selected_Entry() {
    Chord_Play_Dialog_Record* window = Window();
    if (window == nullptr) return -1;
    const Gtk::TreeModel::iterator row = window->Chord_View->get_selection()->get_selected();
    if (!row) return -1;
    const int entry = (*row)[window->Columns.Entry];
    return entry >= 1 ? entry : -1;
}

// The way from a catalogue entry to the chord. The entry is read afresh and inverted by step from
// the present Inversion, then sounded, shown and handed on. A step of 0 builds the same inversion
// again, which the octave keys and a new row rely on. Without a selected row nothing changes, not
// even the chord that is sounding.
void Select_Chord(int step, bool climb) {
    Chord_Play_Dialog_Record* window = Window();
    const int entry = Selected_Entry();
    if (window == nullptr || entry == -1) return;
    // The buffer is sized for the largest chord of the catalogue, and the copy below cuts it to
    // the tones this entry has, so that the inversion sees no unused places. The lower limit of 1
    // keeps the range valid for an empty catalogue.
    Scale_Bounded::Pitch_Array pitches(1, std::max(Chords::Max_Chord_Size(), 1));
    const int32_t last = Chords::Get_Chord_Pitches(entry, pitches);
    Scale_Bounded::Pitch_Array tones(1, last);
    for (int32_t i = 1; i <= last; ++i) tones(i) = pitches(i);
    Last_Entry = entry;
    // The name decides, and the blank is part of the search: "BP major" would match, "BPM" would
    // not.
    const bool bohlen_pierce = Chords::Chord_Name(entry).chars.find("BP ") != std::string::npos;
    Scale_Bounded::Scale& chord = Chord();
    const Tones::Inverted inverted = Tones::Invert_Entry(tones, bohlen_pierce, Inversion, step, climb, chord);
    Inversion = inverted.Inversion;
    // While the catalogue chord is put in place, the rows do not define the chord. The check box
    // keeps the user's choice, and Just_Mode is read back from it near the end, before Hand_On.
    Just_Mode = false;
    Transposition = inverted.Transposition;
    // The old tones have to go before Sound_Chord starts the new ones. It adds to the list of
    // sounding channels and does not replace it, so the two chords would sound together.
    Release_Notes();
    if (Inversion == 0) {
        // In root position the rows are filled before the approximation, so they show the entry's
        // own ratios and not fractions near the tempered pitches.
        Spins_From_Chord();
        if (Et_Mode) Approximate_Chord();
        if (Playing) Sound_Chord(chord, Octave_Offset);
        Display_Chord();
    } else {
        if (Et_Mode) Approximate_Chord();
        if (Playing) Sound_Chord(chord, Octave_Offset);
        window->Cents_Line_Label->set_markup("<span color=\"blue\">" +
                                             Glib::Markup::escape_text(Tones::Inverted_Cents(chord, Transposition)) +
                                             "</span>");
        Spins_From_Chord();
        // The inverted tones are looked up as a chord of their own and may have another name than
        // the selected row. When the catalogue has no such chord the label is cleared.
        window->Name_Label->set_text(Entry_Name(Found_Entry(chord)));
        // The cents line has just been written with the transposition taken into account, so only
        // the line of note names is still to be drawn. Its reference is multiplied by the
        // inversion's bass, so that the names start from the tone that now lies lowest.
        Names_Line = true;
        Show_Chord_Line(Scale_Desktop::Offset_Pitch * inverted.Bass);
        window->Ratio_Label->set_text(Scale_Bounded::Presentations::Chord_Image(chord));
        Show_Et_Labels();
    }
    Just_Mode = window->Just_Check->get_active();
    Hand_On();
}

void Display_Chord() {
    Chord_Play_Dialog_Record* window = Window();
    // With the just editor off and no row selected there is no chord to describe, and the labels
    // keep their text.
    if (window == nullptr || (!window->Just_Check->get_active() && Selected_Entry() < 0)) return;
    Names_Line = false;
    Show_Chord_Line(Scale_Desktop::Offset_Pitch);
    // Sorting and thinning are done on a copy, because Chord itself must keep the order of the
    // tones that the spins and velocities refer to. Degrees 3/2, 5/4, 5/4 are looked up as 5/4,
    // 3/2 and so still find the triad's name, while the info lines show the chord as it was
    // entered.
    Scale_Bounded::Scale sorted(Chord().Max());
    Scale_Bounded::Copy(Chord(), sorted);
    Scale_Bounded::Sort(sorted);
    Scale_Utilities::Remove_Duplicates(sorted, 1.0e-10);
    // One degree left beside the base tone makes an interval, which is named from the interval
    // names and not from the chord catalogue.
    if (Scale_Bounded::Length(sorted) == 1) {
        window->Name_Label->set_text(Display(Intervals::Name_Of_Pitch(Scale_Bounded::Pitch_Of(sorted, 1))));
    } else {
        const int32_t entry = Found_Entry(sorted);
        // A catalogue name comes first. When there is none and the approximation is on, a name is
        // formed from the division as it is written in the spin; otherwise the label is cleared.
        window->Name_Label->set_text(entry == 0 && Et_Mode ? Tones::Et_Chord_Name(window->Division_Spin->get_text().raw())
                                                           : Entry_Name(entry));
    }
    Names_Line = true;
    Show_Chord_Line(Scale_Desktop::Offset_Pitch);
    window->Ratio_Label->set_text(Scale_Bounded::Presentations::Chord_Image(Chord()));
    Show_Et_Labels();
}

// Reads the adjustments and not the text of the fields, so a number still being typed does not
// count until its spin takes it over. The window must be open.
Tones::Tone_Rows Rows_Of_Spins() {
    Chord_Play_Dialog_Record* window = Window();
    Tones::Tone_Rows rows(Tone_Count());
    for (int i = 0; i < Tone_Count(); ++i) {
        rows.Nums[static_cast<size_t>(i)] = window->Num_Adjustments[static_cast<size_t>(i)]->get_value();
        rows.Dens[static_cast<size_t>(i)] = window->Den_Adjustments[static_cast<size_t>(i)]->get_value();
    }
    return rows;
}

void Write_Spins(const Tones::Tone_Rows& rows) {
    Chord_Play_Dialog_Record* window = Window();
    // The earlier state is put back, not simply true, since Prime, Invert_Tones and Get_Scale call
    // this with the handlers already off. With them on, the first value written would rebuild the
    // chord from rows that are half new and half old.
    const bool enabled = Spins_Enabled;
    Spins_Enabled = false;
    for (int i = 0; i < Tone_Count() && i < rows.Count(); ++i) {
        window->Num_Adjustments[static_cast<size_t>(i)]->set_value(rows.Nums[static_cast<size_t>(i)]);
        window->Den_Adjustments[static_cast<size_t>(i)]->set_value(rows.Dens[static_cast<size_t>(i)]);
    }
    Spins_Enabled = enabled;
}

// The Invert button is there for a just chord of at least two tones.
void Set_Invert_Sensitivity(bool just) {
    Chord_Play_Dialog_Record* window = Window();
    window->Invert_Button->set_sensitive(just && Tones::Last_Sounding(Rows_Of_Spins()) >= 2);
}

// The reverse of Chord_From_Spins. It asks the check box and not Just_Mode, because Select_Chord
// calls it while Just_Mode is switched off for the moment. The rows are written first, since the
// Invert button's state is worked out from them.
void Spins_From_Chord() {
    Write_Spins(Tones::From_Chord(Chord(), Tone_Count(), Farey_Order, Decimals));
    Set_Invert_Sensitivity(Window()->Just_Check->get_active());
}

void Chord_From_Spins() {
    if (!Just_Mode) {
        // The inversion is reached again from the root position: with Inversion 2 it is set to 0
        // and Select_Chord is asked for 2 steps. Leaving it at 2 would add the steps to the
        // inversion already there.
        const int inversion = Inversion;
        Inversion = 0;
        Select_Chord(inversion, false);
        return;
    }
    Tones::To_Chord(Rows_Of_Spins(), First_Ratio_Unison, Step_Size, Chord(), Transposition);
    Set_Invert_Sensitivity(true);
    if (Et_Mode) Approximate_Chord();
}

// The common end of the edits: tone rows, division and check boxes come here once their new state
// is stored. The chord is built from its source again, so an earlier approximation does not carry
// over into the next one.
void Rebuild() {
    // From the spins the chord is shown, sounded and handed on here; a catalogue chord is all
    // that by Select_Chord.
    Chord_From_Spins();
    if (!Just_Mode) return;
    Display_Chord();
    Sound_Again();
    Hand_On();
}

void Apply_Decimals() {
    Chord_Play_Dialog_Record* window = Window();
    // The flag returns to what it was. Get_Scale reaches this through the decimals check box with
    // the flag off, and must still find it off when it writes its rows afterwards.
    const bool enabled = Spins_Enabled;
    Spins_Enabled = false;
    // The first numerator may not reach 0, since the chord needs its first tone; the other
    // numerators keep the lower bound they have. The denominators get a bound above 0 below,
    // because they divide.
    window->Num_Adjustments.front()->set_lower(Decimals ? Step_Size : 1.0);
    for (int i = 0; i < Tone_Count(); ++i) {
        const Glib::RefPtr<Gtk::Adjustment>& num = window->Num_Adjustments[static_cast<size_t>(i)];
        const Glib::RefPtr<Gtk::Adjustment>& den = window->Den_Adjustments[static_cast<size_t>(i)];
        for (Gtk::SpinButton* spin : {window->Num_Spins[static_cast<size_t>(i)], window->Den_Spins[static_cast<size_t>(i)]})
            spin->set_digits(Decimals ? static_cast<guint>(std::max(Digits, 0)) : 0);
        if (!Decimals) num->set_value(Tones::Round_Away(num->get_value()));
        for (const Glib::RefPtr<Gtk::Adjustment>& a : {num, den}) {
            a->set_step_increment(Decimals ? Step_Size : 1.0);
            a->set_page_increment(Decimals ? 1.0 : 10.0);
        }
        den->set_lower(Decimals ? Step_Size : 1.0);
    }
    Spins_Enabled = enabled;
}

void Set_Just_Sensitivity() {
    Chord_Play_Dialog_Record* window = Window();
    for (Gtk::Widget* widget :
         {static_cast<Gtk::Widget*>(window->Nums_Row), static_cast<Gtk::Widget*>(window->Dens_Row),
          static_cast<Gtk::Widget*>(window->Invert_Button), static_cast<Gtk::Widget*>(window->Get_Scale_Button),
          static_cast<Gtk::Widget*>(window->Dens_Clear_Button), static_cast<Gtk::Widget*>(window->Prime_Up_Button),
          static_cast<Gtk::Widget*>(window->Prime_Down_Button), static_cast<Gtk::Widget*>(window->Nums_Clear_Button),
          static_cast<Gtk::Widget*>(window->Just_Options_Box)})
        widget->set_sensitive(Just_Mode);
    // The loop has just made the Invert button sensitive along with the rest; this narrows it to
    // rows with at least two tones.
    if (Just_Mode) Set_Invert_Sensitivity(true);
}

// Apart from Connect_Handlers, because the velocity spins are made on demand by Show_Velocity_Row,
// while their adjustments are connected there. Calling it twice for the same spins would run each
// key's command twice.
void Connect_Velocity_Keys(Chord_Play_Dialog_Record& window) {
    for (Gtk::SpinButton* spin : window.Vel_Spins)
        spin->signal_key_press_event().connect(Guarded([](GdkEventKey* event) { return On_Tone_Spin_Key(event); }, false), false);
}

void Show_Velocity_Row() {
    Chord_Play_Dialog_Record* window = Window();
    // The spins are made before the row becomes visible, so that it does not appear empty. Hiding
    // the row leaves the velocities in force: Tone_Velocity reads the adjustments, shown or not.
    if (Velocities_Shown) Make_Velocity_Spins(*window);
    for (Gtk::Widget* widget : {static_cast<Gtk::Widget*>(window->Vel_Label), static_cast<Gtk::Widget*>(window->Vel_Row),
                                static_cast<Gtk::Widget*>(window->Vel_Clear_Button),
                                static_cast<Gtk::Widget*>(window->Vel_First_Button)})
        widget->set_visible(Velocities_Shown);
}

void Prime(bool up) {
    Tones::Tone_Rows rows = Rows_Of_Spins();
    // When no prime can be moved, the rows and the sounding chord stay untouched.
    if (!Tones::Move_Lowest_Prime(rows, up, Step_Size)) return;
    Spins_Enabled = false;
    Write_Spins(rows);
    Spins_Enabled = true;
    // With the first tone taken as 1/1, a factor common to the tones changes no pitch: 4:5:6 and
    // 8:10:12 both give 5/4 and 3/2. Then the new numbers are shown, but the chord is not built or
    // struck again.
    if (!First_Ratio_Unison) Rebuild();
}

// The rows are written with the handlers off and followed by one Rebuild. Otherwise each changed
// numerator or denominator would sound a chord of its own, mixed from old and new tones.
void Invert_Tones() {
    Tones::Tone_Rows rows = Rows_Of_Spins();
    Tones::Invert(rows);
    Spins_Enabled = false;
    Write_Spins(rows);
    Spins_Enabled = true;
    Rebuild();
}

void Get_Scale() {
    // Number 0 stands for the current scale, other numbers for the scale memory of that number.
    // The scale is only read.
    const Scale_Bounded::Scale& scale =
        Get_Scale_Number == 0 ? Scale_Desktop::Current_Scale() : Scale_Desktop::Slot(Get_Scale_Number);
    Tones::Tone_Rows rows(Tone_Count());
    const bool non_rational = Tones::From_Scale(scale, rows);
    Spins_Enabled = false;
    // The decimals first, so that the real numerators are kept as they are.
    Window()->Decimals_Check->set_active(non_rational);
    Write_Spins(rows);
    Spins_Enabled = true;
    Rebuild();
}

void Set_Chord(const Scale_Bounded::Scale& chord) {
    if (Window() == nullptr) return;
    Checked([&chord] {
        // A scale longer than the chord can hold is cut at the end. The chord is emptied before
        // the pitches are copied, so the argument must be a different object from Chord().
        const int32_t count = std::min(Scale_Bounded::Length(chord), Chord().Max());
        Scale_Bounded::Clear(Chord());
        for (int32_t i = 1; i <= count; ++i) Scale_Bounded::Append(Chord(), Scale_Bounded::Pitch_Of(chord, i));
        Inversion = 0;
        if (Et_Mode) Approximate_Chord();
        Display_Chord();
        Sound_Again();
        Hand_On();
    });
}

void Refresh_From_Spins() {
    // Rebuild reads the widgets, so this entry for callers outside the window does nothing while
    // it is closed.
    if (Window() != nullptr) Checked(Rebuild);
}

// The text comes from the labels, so it describes the chord as last displayed, and it is empty
// when the window is closed. get_text leaves markup out: the blue of an inversion's cents does not
// get into commands or the clipboard.
std::string Chord_Text() {
    Chord_Play_Dialog_Record* window = Window();
    if (window == nullptr) return {};
    return Tones::Chord_Text(window->Ratio_Label->get_text().raw(), window->Cents_Line_Label->get_text().raw());
}

void Update() {
    Chord_Play_Dialog_Record* window = Window();
    if (window == nullptr) return;
    Checked(Display_Chord);
    Orvel_Tooltips::Set_Tooltip(*window->Names_Box, Translate("Note names in ") + Pitch_Notations::Current_Code());
}

// True means the key is used up, false leaves it to the list. The digits come first because Ctrl
// changes their meaning: 3 plays memory 3, Ctrl+3 stores into it.
bool List_Key(guint keyval, bool shift, bool control) {
    if (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9) {
        if (control)
            Control_Key_Command(keyval);
        else
            Play_Memory(static_cast<int>(keyval - GDK_KEY_0));
        return true;
    }
    switch (keyval) {
        case GDK_KEY_space:
            Toggle_Play();
            return true;
        case GDK_KEY_plus:
        case GDK_KEY_equal:
        case GDK_KEY_KP_Add:
            // The shift stays within -7 to 7 octaves. Selecting again with step 0 keeps the
            // inversion and, while playing, strikes the chord at the new height; at the limit it
            // is struck again at the same height.
            if (Octave_Offset < 7.0) Octave_Offset += 1.0;
            Select_Chord(0, false);
            return true;
        case GDK_KEY_minus:
        case GDK_KEY_underscore:
        case GDK_KEY_KP_Subtract:
            if (Octave_Offset > -7.0) Octave_Offset -= 1.0;
            Select_Chord(0, false);
            return true;
        case GDK_KEY_Escape:
            Close_From_Handler();
            return true;
        case GDK_KEY_Left:
            // Shift is handed on as climb, which the Previous and Next buttons always pass as
            // false.
            Select_Chord(-1, shift);
            return true;
        case GDK_KEY_Right:
            Select_Chord(1, shift);
            return true;
        case GDK_KEY_F4:
            Window_Registry::Show("Seven_Dialog_Pkg");
            return true;
        default:
            // Keys without Ctrl that have no meaning here go on to the list, so that it can still
            // be moved through with Up and Down.
            if (!control) return false;
            Control_Key_Command(keyval);
            return true;
    }
}

void List_Key_Release(guint keyval, bool control) {
    // Ctrl+digit only stored a chord and sounded nothing, so its release must not stop the
    // playing.
    if (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9 && !control) Release_Memory();
}

void Row_Activated() {
    const int entry = Selected_Entry();
    if (entry < 0) return;
    // The text is taken while the labels still show the chord. It is offered to the other windows
    // first; if none takes it and no clavier keyboard is open, it goes to the clipboard. The
    // window closes in each of these cases.
    const std::string text = Chord_Text();
    const bool taken = Chord_Play_Hooks::Offer_Chord(Tones::Search_Name(Chords::Chord_Name(entry).chars), text);
    if (!taken && Seven_Dialog_Pkg::Callbacks::Keyboard == nullptr) {
        Glib::RefPtr<Gtk::Clipboard> clipboard = Gtk::Clipboard::get();
        clipboard->set_text(text);
        clipboard->store();
    }
    Close_Chord_Window();
}

void Close_Chord_Window() {
    Chord_Play_Dialog_Record* window = Window();
    if (window == nullptr) return;
    // A window that was never realized has no Gdk window and so no position to store. The root
    // origin is the corner including the frame, which is the point a window is placed by.
    if (Glib::RefPtr<Gdk::Window> gdk = window->get_window()) {
        int x = 0;
        int y = 0;
        gdk->get_root_origin(x, y);
        Orvel_Ini::Set_Integer_Pair("Chord_Dialog_Pos", x, y);
    }
    Close_From_Handler();
}

void On_Remove(Chord_Play_Dialog_Record& window) {
    Store_Size(window);
    Orvel_Ini::Set_Boolean("Chord_Approx_Consistent", Consistent_Mode);
    Orvel_Ini::Set_Boolean("Chord_Cents_Show", Cents_Shown);
    Orvel_Ini::Set_Boolean("Chord_Focus_Clavier", Focus_Clavier);
    Orvel_Ini::Set_Boolean("Chord_Lim_Show", Limit_Shown);
    Orvel_Ini::Set_Boolean("Chord_Show_Headers", Headers_Shown);
    Orvel_Ini::Set_Boolean("Chord_Show_Velocity", Velocities_Shown);
    Orvel_Ini::Set_Boolean("Chord_Size_Show", Size_Shown);
    Orvel_Ini::Set_Integer("Chord_Spinbuttons", Tone_Count());
    // Release comes before Close_Output, while the channels can still be switched off. An error is
    // swallowed because the close below balances Open_Output in Initialize_Player; if it were
    // skipped, the output would keep a user that is gone.
    try {
        Release_Notes();
    } catch (const Orvel_Error&) {
        // A failing device: the output is given back all the same.
    }
    // These flags outlive the window. A key or mouse button still held at closing sends no release
    // here, and a flag left true would block Play_Memory or the delayed slider later.
    Memory_Held = false;
    Slider_Held = false;
    Scale_Sound::Close_Output();
}

// Settings come first, then the state of the widgets, then the output, then the handlers, and last
// the first chord. The modes reset here are kept outside the window and could still hold the
// values of the one closed before.
void Initialize_Player(Chord_Play_Dialog_Record& window) {
    Orvel_Tooltips::Set_Tooltip(*window.Names_Box, Translate("Note names in ") + Pitch_Notations::Current_Code());
    Digits = std::max(Orvel_Ini::Get_Integer("Chord_Digits", 3), 0);
    Step_Size = Orvel_Ini::Get_Float("Chord_Step_Size", 0.001);
    // Written as "not greater than 0" so that a value that is not a number is replaced too; a test
    // for <= 0 would let it through. The step also serves as a lower bound for the spins.
    if (!(Step_Size > 0.0)) Step_Size = 0.001;
    Velocities_Shown = Orvel_Ini::Get_Boolean("Chord_Show_Velocity", false);
    Focus_Clavier = Orvel_Ini::Get_Boolean("Chord_Focus_Clavier", false);
    Copy_Scale_Number = Tones::Copy_Scale_Number_Of(Orvel_Ini::Get_Integer("Chord_Copy_Scale", 1), Scale_Desktop::Scale_Count());
    Consistent_Mode = Orvel_Ini::Get_Boolean("Chord_Approx_Consistent", false);
    Spins_Enabled = true;
    Just_Mode = false;
    Et_Mode = false;
    Sounding_Count = 0;
    Memory_Held = false;
    Slider_Held = false;
    Set_Just_Sensitivity();
    // The widgets are shown now, the window itself once they stand as the first frame shows
    // them (the velocities' row hidden, the first chord shown): the window measures, realizes
    // and maps its widgets once, not a second time for the first frame.
    if (Gtk::Widget* child = window.get_child()) child->show_all();
    // After show_all, which would make the velocity row visible again whatever Velocities_Shown
    // says.
    Show_Velocity_Row();
    Set_Division_Sensitive(window, false);
    window.Tetrachord_Button->set_sensitive(false);
    window.Velocities_Check->set_active(Velocities_Shown);
    window.Consistent_Check->set_active(Consistent_Mode);
    Update_Division_Widgets();
    // Opened before anything is sounded: both the chord of a player left on and the first selected
    // row may strike tones below.
    Scale_Sound::Open_Output();
    Connect_Handlers(window);
    if (Decimals) Apply_Decimals();
    if (Playing) {
        Octave_Offset = 0.0;
        Transposition = 0.0;
        Checked([] { Sound_Chord(Chord(), 0.0); });
    }
    // The first display: the row selected when the list was filled.
    Checked([] {
        // The row was selected before the handlers were connected, so On_Selection_Changed did not
        // hear of it. The first chord is therefore brought up by hand.
        if (Selected_Entry() >= 0) {
            Inversion = 0;
            Select_Chord(0, false);
        }
    });
    // After the first Select_Chord, whose Hand_On may have set the button.
    Set_Sensitive_When_Selected();
    window.show();
}

// ---- Sounding ----

void Sound_Chord(const Scale_Bounded::Scale& chord, double offset) { Sound_Tones(chord, offset + Transposition); }

void Release_Notes() {
    // Only what Sound_Chord started: a channel of another window is never silenced.
    const int count = Sounding_Count;
    // Cleared before the first Note_Off: if one of them fails, a later call does not send another
    // to channels that may belong to another window by then.
    Sounding_Count = 0;
    for (int i = 0; i < count; ++i) Scale_Sound::Note_Off_Channel(Sound_Channels[static_cast<size_t>(i)]);
}

// The release happens whether or not the chord is playing, so tones of a held memory end here too.
// Without it, the new tones would join the old ones.
void Sound_Again() {
    Release_Notes();
    if (Playing) Sound_Chord(Chord(), Octave_Offset);
}

void Toggle_Play() {
    // Flipping the button is enough: its toggled signal runs On_Play_Toggled, which does the
    // sounding and sets Playing. Button and sound cannot drift apart this way.
    if (Chord_Play_Dialog_Record* window = Window()) window->Play_Button->set_active(!Playing);
}

void On_Play_Toggled() {
    Chord_Play_Dialog_Record* window = Window();
    if (window == nullptr) return;
    if (window->Play_Button->get_active()) {
        Inversion = 0;
        Octave_Offset = 0.0;
        // Playing turns true only when the output has a user. If it has none, the button is set
        // back, which runs this handler again through its other branch and leaves Playing false.
        Playing = Scale_Sound::Output_Users() > 0;
        if (Playing)
            Sound_Chord(Chord(), 0.0);
        else
            window->Play_Button->set_active(false);
    } else {
        Release_Notes();
        Playing = false;
    }
}

std::array<Scale_Bounded::Scale, 10>& Chord_Memories() {
    // Built on the first call and kept until the program ends, so stored chords survive the
    // closing of the window. The index is the digit, the same as in Memory_Offsets, which has to
    // be changed along with it.
    static std::array<Scale_Bounded::Scale, 10> memories = [] {
        const int32_t c = Tones::Memory_Capacity;
        return std::array<Scale_Bounded::Scale, 10>{Scale_Bounded::Scale(c), Scale_Bounded::Scale(c), Scale_Bounded::Scale(c),
                                                    Scale_Bounded::Scale(c), Scale_Bounded::Scale(c), Scale_Bounded::Scale(c),
                                                    Scale_Bounded::Scale(c), Scale_Bounded::Scale(c), Scale_Bounded::Scale(c),
                                                    Scale_Bounded::Scale(c)};
    }();
    return memories;
}

void Play_Memory(int digit) {
    Chord_Play_Dialog_Record* window = Window();
    // Holding the key repeats its press: the memory sounds once.
    if (window == nullptr || Memory_Held || digit < 0 || digit > 9) return;
    // The playing chord is stopped before the memory starts. In the other order the toggled
    // handler's Release_Notes would silence the memory's tones as well.
    window->Play_Button->set_active(false);
    Memory_Held = true;
    // The memory sounds as it was stored: its offset holds the transposition of that time.
    Sound_Tones(Chord_Memories()[static_cast<size_t>(digit)], Memory_Offsets[static_cast<size_t>(digit)]);
}

void Release_Memory() {
    if (Chord_Play_Dialog_Record* window = Window()) window->Play_Button->set_active(false);
    // Play_Memory has already put the button off, so setting it off again emits no signal. The
    // memory's tones have to be released here directly.
    Release_Notes();
    Playing = false;
    Memory_Held = false;
}

void Store_Memory(int digit) {
    if (digit < 0 || digit > 9) return;
    // Length leaves out degree 0, so the message adds 1 to name the number of tones: a Length of
    // 19 is reported as 20. A chord that is too long leaves the memory as it was.
    const int32_t length = Scale_Bounded::Length(Chord());
    if (length > Tones::Memory_Capacity) {
        Message_Box::Show_Error(Translate("A chord memory holds at most 16 tones; this chord has") + " " +
                                    std::to_string(length + 1),
                                "", {}, Window());
        return;
    }
    Scale_Bounded::Copy(Chord(), Chord_Memories()[static_cast<size_t>(digit)]);
    // Octave shift and transposition are kept as one sum: 1.0 and 0.25 are stored as 1.25 octaves.
    // Play_Memory gives it to Sound_Tones and not to Sound_Chord, which would add the present
    // chord's transposition on top.
    Memory_Offsets[static_cast<size_t>(digit)] = Octave_Offset + Transposition;
}

void Clear_Memories() {
    for (Scale_Bounded::Scale& memory : Chord_Memories()) Scale_Bounded::Clear(memory);
    // The offsets go with the chords; a height left behind would otherwise shift the tone of an
    // empty memory.
    Memory_Offsets.fill(0.0);
}

// ---- The equal division ----

void Approximate_Chord() {
    // Changes the chord in place, so it has to start from pure pitches. A 3/2 already moved to 700
    // cents by twelve equal steps to the octave would be a false start for another division;
    // Rebuild avoids that by deriving the chord anew first.
    switch (Tones::Approximate(Chord(), Division, Consistent_Mode)) {
        case Tones::Approximation::Done:
            return;
        case Tones::Approximation::Not_Consistent:
            Message_Box::Show_Error(Translate("Quantization was not consistent"), "", {}, Window());
            return;
        case Tones::Approximation::Too_Large:
            Message_Box::Show_Error(Tones::Too_Large_Message(Window()->Division_Spin->get_text().raw()), "", {}, Window());
            return;
    }
}

void On_Approximate_Toggled() {
    Chord_Play_Dialog_Record* window = Window();
    Et_Mode = window->Approximate_Check->get_active();
    Set_Division_Sensitive(*window, Et_Mode);
    // After the controls are made sensitive, since an insensitive spin cannot take the focus. The
    // rebuild that follows also serves switching off: it brings the pure chord back.
    if (Et_Mode) window->Division_Spin->grab_focus();
    Rebuild();
}

void On_Consistent_Toggled() {
    Consistent_Mode = Window()->Consistent_Check->get_active();
    Rebuild();
}

void On_Division_Changed() {
    Chord_Play_Dialog_Record* window = Window();
    // The spin holds the division that counts; a move of the slider comes here by way of the spin.
    // The slider is brought into line before the rebuild.
    Division = window->Division_Spin->get_adjustment()->get_value();
    Update_Division_Widgets();
    Rebuild();
}

void On_Fraction_Changed() {
    Chord_Play_Dialog_Record* window = Window();
    // Update_Division_Widgets moves the slider itself. Without this test its change would be
    // written back into the spin and start the division's handler again.
    if (window == nullptr || Setting_Division) return;
    window->Division_Spin->set_value(window->Fraction_Adjustment->get_value());
}

void Update_Division_Widgets() {
    Chord_Play_Dialog_Record* window = Window();
    if (window == nullptr) return;
    const Tones::Fraction_Range range = Tones::Fraction_Slider_Range(Division);
    // Setting the bounds moves the slider: that is no choice of the user's.
    Setting_Division = true;
    const Glib::RefPtr<Gtk::Adjustment>& fraction = window->Fraction_Adjustment;
    // The new range depends on the division, so value and bounds are set in one call. Set one
    // after the other, the old value could be clipped by the new bounds on the way. The steps and
    // the page size are passed back unchanged.
    fraction->configure(std::clamp(Division, range.Lower, range.Upper), range.Lower, range.Upper,
                        fraction->get_step_increment(), fraction->get_page_increment(), fraction->get_page_size());
    Setting_Division = false;
    Orvel_Tooltips::Set_Tooltip(*window->Division_Spin, Tones::Division_Tooltip(Division));
}

}  // namespace Chord_Play_Dialog_Pkg::Callbacks
