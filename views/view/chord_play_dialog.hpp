// The List of Chords window: the chord catalogue ("chordnam.par", analysis/chords.hpp) as a
// sortable, searchable list; the selected row becomes the window's chord, which the info lines
// show (cents, name, note names, integer form), the inversion buttons and the cursor keys turn
// through its inversions, and "Make _just chord" edits as numerators, denominators and
// velocities of its tones. One window at a time, opened from View > List of c_hords, the
// toolbar's Chord and the other windows' "_List..." buttons. GUI thread only.
//
// Settings read when the window is built: "Chord_List_Font" (Verdana), "Chord_Spin_Width" (6),
// "Chord_Search_Column" (2: the names), "Chord_Show_Colons" (true), "Chord_Climb_Rate" (0.02),
// "Chord_Dialog_Size" (-1 640, -1 the natural width), "Chord_Dialog_Pos" (-1 -1: centred),
// "Chord_Size_Show", "Chord_Lim_Show" (false), "Chord_Cents_Show", "Chord_Show_Headers" (true),
// "Chord_Farey_Order" (0), "Chord_Get_Scale" (0: the current scale), "Chord_Digits" (3),
// "Chord_Step_Size" (0.001), "Chord_Show_Velocity" (false), "Chord_Focus_Clavier" (false);
// "Chord_Spinbuttons" (8, the tone columns) once at start-up. Closing stores the size and the
// flags, the Close button also the position.
//
// A chord whose numbers overflow the arithmetic shows an error box with the failure's text and
// keeps the chord shown before.
//
// Sound: Play sounds the chord as a block (one channel a tone, at most 16 tones, each with its
// tone's velocity) through the shared tuned output, which the window holds while it is open, and
// every change of the chord sounds it anew; without an output Play stays off. A tone that finds
// no free channel is left out silently, the tones before it sound on. The digits sound the ten
// chord memories (16 tones each) while they are held; Ctrl+digit stores the chord in one (a
// larger chord gives a message and leaves the memory), Ctrl+Z empties them.
//
// "_Approximate by ET" quantises the chord to Division tones per octave (spin and slider), to
// the nearest step or by the consistent rule; a chord that the consistent rule cannot map shows
// "Quantization was not consistent" and stays unapproximated.
//
// The actions (tool buttons, the popup menu of 30 items, the Control keys) append, copy or merge
// the chord into the current scale (Copy and Merge save it for undo first), fill a scale memory
// or the clipboard, run "show data 1", "show locations" and "clear", hand the chord to other
// windows through the window registry ("Beats_Dialog_Pkg", "Chord_Dialog_Pkg",
// "Fretboard_Dialog_Pkg.Set_Chord", "Location_Dialog_Pkg.Set_Intervals",
// "Extend_Chord_Dialog_Pkg", "Poly_Dialog_Pkg", "Freq_Dialog_Pkg"), to the tetrachord player and
// to the Chromatic Clavier. Further settings: "Chord_Copy_Scale" (1; a negative value or one above
// the scale memories gives 1), "Chord_Approx_Consistent" (false, stored at closing),
// "Chord_Slider_Delayed" (true: a dragged slider acts when released).
//
// Window registry: "Chord_Play_Dialog_Pkg", arguments Present ("true" or "1") and, optionally,
// Silent ("1" or "true": when the window is closed, Play goes off before it opens, so that the
// window opened by another dialog's "_List..." button does not start sounding).
#pragma once

#include <gtkmm/adjustment.h>
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/grid.h>
#include <gtkmm/label.h>
#include <gtkmm/menu.h>
#include <gtkmm/scale.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/spinbutton.h>
#include <gtkmm/toggletoolbutton.h>
#include <gtkmm/toolbutton.h>
#include <gtkmm/treestore.h>
#include <gtkmm/treeview.h>
#include <gtkmm/window.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/scale_bounded.hpp"
#include "views/view/chord_play_tones.hpp"

namespace Chord_Play_Dialog_Pkg {

// The list's columns: 0 the catalogue's tones, 1 the name, 2 the size, 3 the cents, 4 the range
// in octaves (the Cents column sorts by it), 5 the prime limit, 6 the entry's number.
struct Chord_Columns : Gtk::TreeModelColumnRecord {
    Gtk::TreeModelColumn<Glib::ustring> Notes;
    Gtk::TreeModelColumn<Glib::ustring> Names;
    Gtk::TreeModelColumn<int> Size;
    Gtk::TreeModelColumn<Glib::ustring> Cents;
    Gtk::TreeModelColumn<double> Range;
    Gtk::TreeModelColumn<int> Limit;
    Gtk::TreeModelColumn<int> Entry;
    Chord_Columns() {
        add(Notes);
        add(Names);
        add(Size);
        add(Cents);
        add(Range);
        add(Limit);
        add(Entry);
    }
};

class Chord_Play_Dialog_Record : public Gtk::Window {
public:
    Chord_Play_Dialog_Record() = default;
    ~Chord_Play_Dialog_Record() override;
    Chord_Columns Columns;
    Glib::RefPtr<Gtk::TreeStore> Chord_Store;
    Gtk::TreeView* Chord_View = nullptr;
    Gtk::TreeViewColumn* Size_Column = nullptr;
    Gtk::TreeViewColumn* Cents_Column = nullptr;
    Gtk::TreeViewColumn* Limit_Column = nullptr;
    Gtk::EventBox* Names_Box = nullptr;
    Gtk::Label* Cents_Line_Label = nullptr;
    Gtk::Label* Name_Label = nullptr;
    Gtk::Label* Note_Names_Label = nullptr;
    Gtk::Label* Ratio_Label = nullptr;
    Gtk::ToggleToolButton* Play_Button = nullptr;
    Gtk::Box* Just_Options_Box = nullptr;
    Gtk::CheckButton* Just_Check = nullptr;
    Gtk::CheckButton* Decimals_Check = nullptr;
    Gtk::CheckButton* First_Ratio_Check = nullptr;
    Gtk::CheckButton* Velocities_Check = nullptr;
    Gtk::CheckButton* Approximate_Check = nullptr;
    Gtk::CheckButton* Consistent_Check = nullptr;
    Gtk::Label* Et_Label_1 = nullptr;
    Gtk::Label* Et_Label_2 = nullptr;
    Gtk::Grid* Tone_Table = nullptr;
    Gtk::ScrolledWindow* Tone_Scroller = nullptr;  // the tone rows scroll sideways where the screen is narrow
    Gtk::Box* Nums_Row = nullptr;
    Gtk::Box* Dens_Row = nullptr;
    Gtk::Box* Vel_Row = nullptr;
    std::vector<Glib::RefPtr<Gtk::Adjustment>> Num_Adjustments;  // index 0: tone 1
    std::vector<Gtk::SpinButton*> Num_Spins;
    std::vector<Glib::RefPtr<Gtk::Adjustment>> Den_Adjustments;
    std::vector<Gtk::SpinButton*> Den_Spins;
    std::vector<Glib::RefPtr<Gtk::Adjustment>> Vel_Adjustments;
    std::vector<Gtk::SpinButton*> Vel_Spins;
    std::vector<Gtk::Label*> Separators;  // the ":" and "." between the spins
    Gtk::Label* Vel_Label = nullptr;
    Gtk::Button* Tetrachord_Button = nullptr;
    Gtk::Button* Nums_Clear_Button = nullptr;
    Gtk::Button* Dens_Clear_Button = nullptr;
    Gtk::Button* Prime_Up_Button = nullptr;
    Gtk::Button* Prime_Down_Button = nullptr;
    Gtk::Button* Invert_Button = nullptr;
    Gtk::Button* Get_Scale_Button = nullptr;
    Gtk::Button* Vel_Clear_Button = nullptr;
    Gtk::Button* Vel_First_Button = nullptr;
    Gtk::SpinButton* Division_Spin = nullptr;
    Gtk::EventBox* Instrument_Label = nullptr;
    Glib::RefPtr<Gtk::Adjustment> Fraction_Adjustment;
    Gtk::Scale* Fraction_Slider = nullptr;
    // The popup menu built last (each popup replaces it; an action destroys it).
    std::unique_ptr<Gtk::Menu> Popup_Menu;
    // The other controls the handlers connect.
    Gtk::Button* Close_Button = nullptr;
    Gtk::Button* Help_Button = nullptr;
    Gtk::Button* Menu_Button = nullptr;
    Gtk::ToolButton* Previous_Button = nullptr;
    Gtk::ToolButton* Next_Button = nullptr;
    Gtk::ToolButton* Append_Button = nullptr;
    Gtk::ToolButton* Copy_Button = nullptr;
    Gtk::ToolButton* Merge_Button = nullptr;
    Gtk::ToolButton* Find_Button = nullptr;
    Gtk::ToolButton* Locations_Button = nullptr;
};

// The number of tone columns ("Chord_Spinbuttons", at least 1: a value below gives 8), fixed by
// Initialize_Module.
int Tone_Count();

// The velocities' spin buttons, made when their row first shows (Show_Velocity_Row): hidden by
// default, a spin button and a separator a tone were a good part of the window's first frame.
void Make_Velocity_Spins(Chord_Play_Dialog_Record& window);
// The window, or nullptr while it is closed.
Chord_Play_Dialog_Record* Instance();
// Presents the open window (when Present), or builds a new one.
void Show_Dialog(bool present);
// Destroys the open window after its closing work; nothing when none is open.
void Destroy_Window();
// The start-up state: the tone columns read, the chord empty, the window registered.
void Initialize_Module();

namespace Callbacks {

// The window's chord: degree 0 the root, then its tones (in catalogue or column order).
Scale_Bounded::Scale& Chord();
inline int Inversion = 0;
inline double Transposition = 0.0;
inline double Octave_Offset = 0.0;
inline bool Playing = false;
inline bool Just_Mode = false;
inline bool Et_Mode = false;
inline bool Focus_Clavier = false;
inline bool Names_Line = false;
inline int Last_Entry = 1;
inline bool Headers_Shown = true;
inline bool Size_Shown = false;
inline bool Cents_Shown = true;
inline bool Limit_Shown = false;
// The editor's state.
inline bool Spins_Enabled = true;
inline bool First_Ratio_Unison = true;
inline bool Decimals = false;
inline bool Velocities_Shown = false;
inline int Digits = 3;
inline double Step_Size = 0.001;
inline int Farey_Order = 0;
inline int Get_Scale_Number = 0;
// Whether the chord has four tones (the tetrachord player could take it).
inline bool Tetrachord_Chord = false;
// The equal division.
inline bool Consistent_Mode = false;
inline double Division = 12.0;
// "Chord_Slider_Delayed": a dragged fraction slider acts when it is released.
inline bool Slider_Delayed = true;
// The sounding: the channel of each tone started by Sound_Chord and how many are in use.
inline std::array<int, 16> Sound_Channels{};
inline int Sounding_Count = 0;
// A chord memory sounds while its digit key is held.
inline bool Memory_Held = false;
// The ten chord memories (15 degrees above the root each) and the octave offset stored with each.
std::array<Scale_Bounded::Scale, 10>& Chord_Memories();
inline std::array<double, 10> Memory_Offsets{};
// The scale memory that "Copy to scale" fills ("Chord_Copy_Scale").
inline int Copy_Scale_Number = 1;

// The catalogue entry of the selected row; -1 when none is selected.
int Selected_Entry();
// Loads the selected entry at inversion Inversion + Step (Step -1, 0 or 1; Climb: through the
// periods), shows it and hands it on.
void Select_Chord(int step, bool climb);
// Fills the info lines from the chord.
void Display_Chord();
// The rows of the spins, and writing them (with Spins_Enabled off).
Tones::Tone_Rows Rows_Of_Spins();
void Write_Spins(const Tones::Tone_Rows& rows);
// Spins := the chord's tones; Chord := the spins' tones in just mode, else the selected entry.
void Spins_From_Chord();
void Chord_From_Spins();
// The just-chord editor's actions.
void Rebuild();
void Apply_Decimals();
void Set_Just_Sensitivity();
// Shows or hides the velocities' row by Velocities_Shown, its spins made when it first shows.
void Show_Velocity_Row();
// The keys of a tone spin (Ctrl commands, Escape closes), connected to the velocities' spins
// when they are made.
void Connect_Velocity_Keys(Chord_Play_Dialog_Record& window);
void Prime(bool up);
void Invert_Tones();
void Get_Scale();
// The chord of another window (its degrees 1 .. Count, approximated while the approximation is
// on) shown, sounded and handed on; the chord rebuilt from the spins, shown and sounded (the
// Morph window's entries). Both do nothing while the window is closed.
void Set_Chord(const Scale_Bounded::Scale& chord);
void Refresh_From_Spins();
// ---- Sounding ----
// Sounds the chord S (at most its first 16 tones) at Offset + Transposition octaves above the
// base frequency, each tone with its velocity spin (beyond the spins the default velocity).
void Sound_Chord(const Scale_Bounded::Scale& chord, double offset);
// Silences what Sound_Chord started (only while Playing or a memory is held).
void Release_Notes();
// Release_Notes, then, while Playing, Sound_Chord (Chord, Octave_Offset).
void Sound_Again();
// The Play button toggled; Toggle_Play toggles it (Space, Ctrl+L, the menu's "P_lay").
void On_Play_Toggled();
void Toggle_Play();
// A digit key pressed (the memory sounds while held) and released.
void Play_Memory(int digit);
void Release_Memory();
// Chord memory D := the chord (with its offset); a chord of more than 16 tones gives a message.
void Store_Memory(int digit);
void Clear_Memories();
// ---- The equal division ----
// The approximation step of every change of the chord while Et_Mode is on.
void Approximate_Chord();
void On_Approximate_Toggled();
void On_Consistent_Toggled();
void On_Division_Changed();
void On_Fraction_Changed();
void Update_Division_Widgets();
// ---- Actions ----
// A popup-menu item's or accelerator's action by its code ("a", "0", "M3" ...); the popup menu
// goes afterwards.
void Menu_Action(const std::string& code);
// The Control keys of the list and the spins (the key's value, letter case ignored).
void Control_Key_Command(guint keyval);
void On_Append_Clicked();
void On_Copy_Clicked();
void On_Merge_Clicked();
void On_Find_Clicked();
void On_Locations_Clicked();
void On_Tetrachord_Clicked();
// Builds the popup menu anew from the current state and pops it up at the pointer.
void Create_Menu();
// The chord as text for the clipboard and other windows.
std::string Chord_Text();
// The refresh after a change of the notation system; nothing while the window is closed.
void Update();
// The keys of the list (true when handled) and their release.
bool List_Key(guint keyval, bool shift, bool control);
void List_Key_Release(guint keyval, bool control);
// A double click or Enter on a row.
void Row_Activated();
// The Close button: the position stored, the window closed.
void Close_Chord_Window();
// The window's closing work: the size and the flags stored.
void On_Remove(Chord_Play_Dialog_Record& window);
// Connects the handlers and runs the window's first display (the builder calls it last).
void Initialize_Player(Chord_Play_Dialog_Record& window);

}  // namespace Callbacks

}  // namespace Chord_Play_Dialog_Pkg
