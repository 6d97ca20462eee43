// The List of Chords window's handlers: the selected row as the chord, its inversions, the info
// lines, the just-chord editor, the keys of the list, a chosen row and closing.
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
#include "views/analyse/seven_dialog_callbacks.hpp"
#include "views/analyse/tetrachord_dialog.hpp"
#include "views/view/chord_play_dialog.hpp"

namespace Chord_Play_Dialog_Pkg::Callbacks {

namespace {

using Callback_Support::Guarded;
using Orvel_Intl::Translate;

std::unique_ptr<Scale_Bounded::Scale> The_Chord;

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
        Spins_Enabled = true;
        Message_Box::Show_Error(message.empty() ? name : name + ": " + message, "", {}, Window());
    }
}

// The chord line of Chord in cents or as note names (Names_Line), written by Put_Info_Line.
void Show_Chord_Line(const Pitches::Pitch& reference) {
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
    const int32_t count = Scale_Bounded::Length(chord);
    Scale_Bounded::Pitch_Array tones(1, count);
    for (int32_t i = 1; i <= count; ++i) tones(i) = Scale_Bounded::Pitch_Of(chord, i);
    return Chords::Find_Chord(tones);
}

std::string Entry_Name(int32_t entry) { return entry == 0 ? std::string() : Display(Chords::Chord_Name(entry).chars); }

// The hand-over after every change: the tetrachord player (when the chord has four tones) and
// the clavier.
void Hand_On() {
    Tetrachord_Chord = Tetrachord_Dialog_Pkg::Callbacks::Set_From_Chord(Chord());
    Chord_Play_Hooks::Set_Chord_Pitches(Chord());
}

void Set_Sensitive_When_Selected() {
    Chord_Play_Dialog_Record* window = Window();
    if (window != nullptr && Selected_Entry() < 0) window->Tetrachord_Button->set_sensitive(false);
}

void On_Selection_Changed() {
    Chord_Play_Dialog_Record* window = Window();
    if (window == nullptr) return;
    if (window->Chord_View->get_selection()->get_selected()) {
        if (Chords::Count() != 0) {
            Inversion = 0;
            Octave_Offset = 0.0;
            Select_Chord(0, false);
            if (Focus_Clavier) Seven_Dialog_Pkg::Callbacks::Present_Clavier();
        } else {
            window->Chord_View->get_selection()->unselect_all();
        }
    }
    Set_Sensitive_When_Selected();
}

// Which tone row an adjustment belongs to.
enum class Row_Kind { Numerator, Denominator };

void On_Tone_Changed(Row_Kind kind, int tone) {
    Chord_Play_Dialog_Record* window = Window();
    if (window == nullptr || !Spins_Enabled || !Just_Mode) return;
    if (kind == Row_Kind::Denominator && window->Num_Adjustments[static_cast<size_t>(tone)]->get_value() == 0.0) return;
    Rebuild();
}

void On_Just_Toggled() {
    Chord_Play_Dialog_Record* window = Window();
    Just_Mode = window->Just_Check->get_active();
    Set_Just_Sensitivity();
    if (Just_Mode) Spins_From_Chord();
    Chord_From_Spins();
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
    for (const Glib::RefPtr<Gtk::Adjustment>& a : adjustments) a->set_value(value);
}

// Removing the window from a handler of its own widgets: the window is closed at once, its
// widgets go once the signal is over.
void Close_From_Handler() {
    Chord_Play_Dialog_Record* window = Window();
    if (window == nullptr) return;
    Glib::signal_idle().connect_once([] { Destroy_Window(); });
    window->hide();
}

void Connect_Handlers(Chord_Play_Dialog_Record& window) {
    window.signal_delete_event().connect(Guarded(
        [](GdkEventAny*) {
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
    window.Chord_View->signal_key_press_event().connect(
        Guarded(
            [](GdkEventKey* event) {
                bool handled = false;
                Checked([&] {
                    handled = List_Key(event->keyval, (event->state & GDK_SHIFT_MASK) != 0,
                                       (event->state & GDK_CONTROL_MASK) != 0);
                });
                return handled;
            },
            false),
        false);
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
    const auto escape = [](GdkEventKey* event) {
        if (event->keyval == GDK_KEY_Escape) Close_From_Handler();
        return false;
    };
    for (int i = 0; i < Tone_Count(); ++i) {
        window.Num_Adjustments[static_cast<size_t>(i)]->signal_value_changed().connect(
            Guarded([i] { Checked([i] { On_Tone_Changed(Row_Kind::Numerator, i); }); }));
        window.Den_Adjustments[static_cast<size_t>(i)]->signal_value_changed().connect(
            Guarded([i] { Checked([i] { On_Tone_Changed(Row_Kind::Denominator, i); }); }));
        for (Gtk::SpinButton* spin : {window.Num_Spins[static_cast<size_t>(i)], window.Den_Spins[static_cast<size_t>(i)],
                                      window.Vel_Spins[static_cast<size_t>(i)]})
            spin->signal_key_press_event().connect(Guarded(escape, false), false);
    }
    window.Nums_Clear_Button->signal_clicked().connect(Guarded([] {
        Checked([] {
            Chord_Play_Dialog_Record* w = Window();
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
    window.Vel_First_Button->signal_clicked().connect(
        Guarded([] { Set_All(Window()->Vel_Adjustments, Window()->Vel_Adjustments.front()->get_value()); }));
}

}  // namespace

Scale_Bounded::Scale& Chord() {
    const int32_t capacity = std::max(Chords::Max_Chord_Size() + 1, Tone_Count());
    if (!The_Chord || The_Chord->Max() < capacity) {
        auto chord = std::make_unique<Scale_Bounded::Scale>(capacity);
        if (The_Chord) Scale_Bounded::Copy(*The_Chord, *chord);
        The_Chord = std::move(chord);
    }
    return *The_Chord;
}

int Selected_Entry() {
    Chord_Play_Dialog_Record* window = Window();
    if (window == nullptr) return -1;
    const Gtk::TreeModel::iterator row = window->Chord_View->get_selection()->get_selected();
    if (!row) return -1;
    const int entry = (*row)[window->Columns.Entry];
    return entry >= 1 ? entry : -1;
}

void Select_Chord(int step, bool climb) {
    Chord_Play_Dialog_Record* window = Window();
    const int entry = Selected_Entry();
    if (window == nullptr || entry == -1) return;
    Scale_Bounded::Pitch_Array pitches(1, std::max(Chords::Max_Chord_Size(), 1));
    const int32_t last = Chords::Get_Chord_Pitches(entry, pitches);
    Scale_Bounded::Pitch_Array tones(1, last);
    for (int32_t i = 1; i <= last; ++i) tones(i) = pitches(i);
    Last_Entry = entry;
    const bool bohlen_pierce = Chords::Chord_Name(entry).chars.find("BP ") != std::string::npos;
    Scale_Bounded::Scale& chord = Chord();
    const Tones::Inverted inverted = Tones::Invert_Entry(tones, bohlen_pierce, Inversion, step, climb, chord);
    Inversion = inverted.Inversion;
    Just_Mode = false;
    Transposition = inverted.Transposition;
    if (Inversion == 0) {
        Spins_From_Chord();
        Display_Chord();
    } else {
        window->Cents_Line_Label->set_markup("<span color=\"blue\">" +
                                             Glib::Markup::escape_text(Tones::Inverted_Cents(chord, Transposition)) +
                                             "</span>");
        Spins_From_Chord();
        window->Name_Label->set_text(Entry_Name(Found_Entry(chord)));
        Names_Line = true;
        Show_Chord_Line(Scale_Desktop::Offset_Pitch * inverted.Bass);
        window->Ratio_Label->set_text(Scale_Bounded::Presentations::Chord_Image(chord));
    }
    Just_Mode = window->Just_Check->get_active();
    Hand_On();
}

void Display_Chord() {
    Chord_Play_Dialog_Record* window = Window();
    if (window == nullptr || (!window->Just_Check->get_active() && Selected_Entry() < 0)) return;
    Names_Line = false;
    Show_Chord_Line(Scale_Desktop::Offset_Pitch);
    Scale_Bounded::Scale sorted(Chord().Max());
    Scale_Bounded::Copy(Chord(), sorted);
    Scale_Bounded::Sort(sorted);
    Scale_Utilities::Remove_Duplicates(sorted, 1.0e-10);
    if (Scale_Bounded::Length(sorted) == 1)
        window->Name_Label->set_text(Display(Intervals::Name_Of_Pitch(Scale_Bounded::Pitch_Of(sorted, 1))));
    else
        window->Name_Label->set_text(Entry_Name(Found_Entry(sorted)));
    Names_Line = true;
    Show_Chord_Line(Scale_Desktop::Offset_Pitch);
    window->Ratio_Label->set_text(Scale_Bounded::Presentations::Chord_Image(Chord()));
    window->Et_Label_1->set_text("");
    window->Et_Label_2->set_text("");
}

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

void Spins_From_Chord() {
    Write_Spins(Tones::From_Chord(Chord(), Tone_Count(), Farey_Order, Decimals));
    Set_Invert_Sensitivity(Window()->Just_Check->get_active());
}

void Chord_From_Spins() {
    if (!Just_Mode) {
        const int inversion = Inversion;
        Inversion = 0;
        Select_Chord(inversion, false);
        return;
    }
    Tones::To_Chord(Rows_Of_Spins(), First_Ratio_Unison, Step_Size, Chord(), Transposition);
    Set_Invert_Sensitivity(true);
}

void Rebuild() {
    Chord_From_Spins();
    Display_Chord();
    Hand_On();
}

void Apply_Decimals() {
    Chord_Play_Dialog_Record* window = Window();
    const bool enabled = Spins_Enabled;
    Spins_Enabled = false;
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
    if (Just_Mode) Set_Invert_Sensitivity(true);
}

void Show_Velocity_Row() {
    Chord_Play_Dialog_Record* window = Window();
    for (Gtk::Widget* widget : {static_cast<Gtk::Widget*>(window->Vel_Label), static_cast<Gtk::Widget*>(window->Vel_Row),
                                static_cast<Gtk::Widget*>(window->Vel_Clear_Button),
                                static_cast<Gtk::Widget*>(window->Vel_First_Button)})
        widget->set_visible(Velocities_Shown);
}

void Prime(bool up) {
    Tones::Tone_Rows rows = Rows_Of_Spins();
    if (!Tones::Move_Lowest_Prime(rows, up, Step_Size)) return;
    Spins_Enabled = false;
    Write_Spins(rows);
    Spins_Enabled = true;
    if (!First_Ratio_Unison) Rebuild();
}

void Invert_Tones() {
    Tones::Tone_Rows rows = Rows_Of_Spins();
    Tones::Invert(rows);
    Spins_Enabled = false;
    Write_Spins(rows);
    Spins_Enabled = true;
    Rebuild();
}

void Get_Scale() {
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

void Take_Chord(const Scale_Bounded::Scale& chord) {
    if (Window() == nullptr) return;
    Checked([&chord] {
        const int32_t count = std::min(Scale_Bounded::Length(chord), Chord().Max());
        Scale_Bounded::Clear(Chord());
        for (int32_t i = 1; i <= count; ++i) Scale_Bounded::Append(Chord(), Scale_Bounded::Pitch_Of(chord, i));
        Inversion = 0;
        Display_Chord();
        Hand_On();
    });
}

void Refresh_From_Spins() {
    if (Window() != nullptr) Checked(Rebuild);
}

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

bool List_Key(guint keyval, bool shift, bool) {
    switch (keyval) {
        case GDK_KEY_plus:
        case GDK_KEY_equal:
        case GDK_KEY_KP_Add:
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
            Select_Chord(-1, shift);
            return true;
        case GDK_KEY_Right:
            Select_Chord(1, shift);
            return true;
        case GDK_KEY_F4:
            Window_Registry::Show("Seven_Dialog_Pkg");
            return true;
        default:
            return false;
    }
}

void Row_Activated() {
    const int entry = Selected_Entry();
    if (entry < 0) return;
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
    if (Glib::RefPtr<Gdk::Window> gdk = window->get_window()) {
        int x = 0;
        int y = 0;
        gdk->get_root_origin(x, y);
        Orvel_Ini::Set_Integer_Pair("Chord_Dialog_Pos", x, y);
    }
    Close_From_Handler();
}

void On_Remove(Chord_Play_Dialog_Record& window) {
    Orvel_Ini::Set_Integer_Pair("Chord_Dialog_Size", window.get_width(), window.get_height());
    Orvel_Ini::Set_Boolean("Chord_Cents_Show", Cents_Shown);
    Orvel_Ini::Set_Boolean("Chord_Focus_Clavier", Focus_Clavier);
    Orvel_Ini::Set_Boolean("Chord_Lim_Show", Limit_Shown);
    Orvel_Ini::Set_Boolean("Chord_Show_Headers", Headers_Shown);
    Orvel_Ini::Set_Boolean("Chord_Show_Velocity", Velocities_Shown);
    Orvel_Ini::Set_Boolean("Chord_Size_Show", Size_Shown);
    Orvel_Ini::Set_Integer("Chord_Spinbuttons", Tone_Count());
}

void Initialize_Player(Chord_Play_Dialog_Record& window) {
    Orvel_Tooltips::Set_Tooltip(*window.Names_Box, Translate("Note names in ") + Pitch_Notations::Current_Code());
    Digits = std::max(Orvel_Ini::Get_Integer("Chord_Digits", 3), 0);
    Step_Size = Orvel_Ini::Get_Float("Chord_Step_Size", 0.001);
    if (!(Step_Size > 0.0)) Step_Size = 0.001;
    Velocities_Shown = Orvel_Ini::Get_Boolean("Chord_Show_Velocity", false);
    Focus_Clavier = Orvel_Ini::Get_Boolean("Chord_Focus_Clavier", false);
    Spins_Enabled = true;
    Just_Mode = false;
    Et_Mode = false;
    Set_Just_Sensitivity();
    window.show_all();
    Show_Velocity_Row();
    for (Gtk::Widget* widget : window.Later_Controls) widget->set_sensitive(false);
    window.Velocities_Check->set_active(Velocities_Shown);
    Connect_Handlers(window);
    if (Decimals) Apply_Decimals();
    // The first display: the row selected when the list was filled.
    Checked([] {
        if (Selected_Entry() >= 0) {
            Inversion = 0;
            Select_Chord(0, false);
        }
    });
    Set_Sensitive_When_Selected();
}

}  // namespace Chord_Play_Dialog_Pkg::Callbacks
