// The "Ratio Vector Calculator" window (Tools > Ratio _vector calculator..., Alt+/): one pitch at
// a time in several forms at once. The entry holds it as a ratio or in cents; one spin button
// per prime (2, 3, 5, ... up to the setting Prime_Count, at least 3 rows) holds its exponent
// vector; the "Pitch Data" frame names it in JI2 and in the system of the setting Vector_System
// (accidental glyphs and a note head drawn beside each name), with an alternate spelling, the
// value of the current attribute, its size in cents and its frequency. Editing any form (Enter in
// the entry or a name entry, a changed exponent) recomputes the pitch and refreshes the others.
//
// The window computes by itself; only what goes to pitch memories and the scale, and the SHOW,
// DIVIDE and CALCULATE requests, are command lines:
//   gtk-add                         "insert/nearest <entry text>"
//   "Copy to $0", "Copy to _$n"     "copy/pitch <entry text> 0", "copy/pitch <entry text> n"
//   "Show Units, A_ttributes ..."   "show/units pitch S", "show/attribute pitch S",
//                                   "show combination S <interval-names file, quoted>"
//   "Show Di_visions Tempering Out" "divide/consistent S 2/1 0" (3/1 with "Reduce t_welfths")
// S is the pitch's image with its leading blank (8, respectively 3, decimals). "Evaluate $1
// Expre_ssion" stores the pitch in pitch memory 1 directly and works with the Pitch Calculator
// by name. Play sounds 1/1 and the pitch on two free MIDI channels while it is down.
//
// A text that is no pitch shows "<text>: illegal pitch expression" (an exact result that does
// not fit: "Expression overflow") in the status row, and nothing else changes.
//
// Kept for the run: the three mode check buttons, the memory of the Get and Copy buttons (from
// Vector_Copy_Pitch each time the window is built), the one previous value of gtk-undo. The
// window's height is stored under "Vector_Dialog_Size" (default 650).
//
// Window registry:
//   "Vector_Dialog_Pkg"            no argument: opens the window; one argument (the output view's
//                                  selection): the entry takes it and it is evaluated as by Enter
//   "Vector_Dialog_Pkg.Set_Pitch"  (pitch text, "true"/"false") displays the pitch (a ratio, or
//                                  cents with a decimal point); "true" also writes the entry;
//                                  the window must be open (callers open it first)
//   "Vector_Dialog_Pkg.Take_Expression"  (the Pitch Calculator's entry text) the second half of
//                                  "Evaluate $1 Expre_ssion"
// Refresh: "Vector_Dialog_Pkg.Callbacks.Update" (notation changes, SET ATTRIBUTE) and
// "Vector_Dialog_Pkg.Callbacks.Update_Instrument" (program changes). GUI thread only.
#pragma once

#include <gtkmm/comboboxtext.h>
#include <gtkmm/drawingarea.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/liststore.h>
#include <gtkmm/toggletoolbutton.h>

#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialog_base.hpp"
#include "gui/calc_button.hpp"
#include "model/pitches.hpp"
#include "notation/pitch_notations.hpp"

namespace Vector_Dialog_Pkg {

class Vector_Dialog_Record : public Dialog_Base::Top_Level_Window {
public:
    Gtk::CheckButton* Reduce_Octaves_Check = nullptr;
    Gtk::CheckButton* Reduce_Twelfths_Check = nullptr;
    Gtk::CheckButton* Fractional_Check = nullptr;
    Gtk::ComboBox* Pitch_Value_Combo = nullptr;
    Gtk::Entry* Pitch_Value_Entry = nullptr;
    Gtk::Label* More_Primes_Label = nullptr;
    Gtk::Label* Status_Label = nullptr;
    Gtk::Label* Cents_Label = nullptr;
    Gtk::Label* Interval_Name_Label = nullptr;
    Gtk::EventBox* System_Name_Box = nullptr;
    Gtk::EventBox* Attribute_Event_Box = nullptr;
    Gtk::EventBox* Frequency_Box = nullptr;
    Gtk::Entry* Ji2_Name_Entry = nullptr;
    Gtk::Label* System_Name_Label = nullptr;
    Gtk::Entry* System_Name_Entry = nullptr;
    Gtk::Entry* Alternate_Name_Entry = nullptr;
    Gtk::EventBox* Instrument_Label = nullptr;
    Gtk::Label* Attribute_Name_Label = nullptr;
    Gtk::Label* Attribute_Value_Label = nullptr;
    Gtk::Label* Frequency_Label = nullptr;
    Gtk::ComboBoxText* Memory_Combo = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Mediant_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Get_Memory_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Copy_Memory_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Divisions_Button = nullptr;
    Gtk::DrawingArea* Ji2_Staff = nullptr;
    Gtk::DrawingArea* System_Staff = nullptr;
    Gtk::DrawingArea* Alternate_Staff = nullptr;
    Pango::FontDescription Small_Font;

    // The toolbar's items and the other buttons, for tests and the handlers.
    Gtk::ToolButton* Add_Tool = nullptr;
    Gtk::ToolButton* Copy_Text_Tool = nullptr;
    Gtk::ToolButton* Copy_To_0_Tool = nullptr;
    Gtk::ToolButton* Set_1_Tool = nullptr;
    Gtk::ToolButton* Undo_Tool = nullptr;
    Gtk::ToggleToolButton* Play_Tool = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Reciprocal_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Mean_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Harmonic_Mean_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Multiply_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Divide_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Units_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Copy_Vector_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Evaluate_Button = nullptr;
    // The labels of the prime rows ("<b>2</b>" ...), row 1 first.
    std::vector<Gtk::Label*> Prime_Labels;
};

// The open window, or nullptr.
Vector_Dialog_Record* Instance();

// Element i - 1 is the adjustment and the spin button of the exponent of the i-th prime, for
// i = 1 .. max (Prime_Count, 3); rebuilt with each window.
inline std::vector<Glib::RefPtr<Gtk::Adjustment>> Adjustments;
inline std::vector<Gtk::SpinButton*> Exponent_Spins;

inline constexpr std::string_view Size_Key = "Vector_Dialog_Size";
inline constexpr int Default_Height = 650;

// An entry of the interval-names file as the entry's list offers it: the pitch text and its name
// (program text).
struct Interval_Name {
    std::string text;
    std::string name;
};
// The entries of the interval-names file Path in file order: its data lines (at most 132
// characters each, "!" lines and empty ones skipped) after the first two; the text up to the
// first blank from the third character, without leading blanks, and the rest without its leading
// blanks and one "=" before them. Nothing when it cannot be read.
std::vector<Interval_Name> Interval_Names(const std::string& path);

void Show_Dialog();
// The window must be open.
void Set_Pitch(const Pitches::Pitch& pitch, bool show_text);
void Install();

namespace Callbacks {

// Program-wide state; it outlives the window.
inline bool Reduce_Octaves = false;
inline bool Reduce_Twelfths = false;
inline bool Fractional_Exponents = false;
inline int Copy_Memory = 1;
inline sigc::connection Prime_2_Handler;
inline sigc::connection Prime_3_Handler;
inline bool Playing = false;
inline int32_t Unison_Channel = 0;
inline int32_t Pitch_Channel = 0;
inline bool Display_Done = true;
inline bool Entry_Changes_Active = false;
inline Pitches::Pitch Previous_Pitch = Pitches::Unison;
inline Pitches::Pitch Last_Pitch = Pitches::Unison;
// The first max (Prime_Count, 3) primes.
inline std::vector<int32_t> Prime_Table;
inline Pitch_Notations::Notation_Code Vector_System = Pitch_Notations::Notation_Code::LT;
inline Cairo::RefPtr<Cairo::ImageSurface> Note_Head;

// The number of exponents that take part in the pitch: the setting Prime_Count.
int Prime_Count();
// The first N primes.
std::vector<int32_t> First_Primes(int n);

// The pitch of the entry; Scale_Desktop::PARAMETER_ERROR after writing the message.
Pitches::Pitch Entry_Pitch();
void Show_Pitch(const Pitches::Pitch& pitch, bool show_text);
void Show_Pitch_Data(const Pitches::Pitch& pitch);
// "<b>. . .</b>" shown while the displayed ratio has primes beyond the table, the attribute row
// hidden for CENTS and NONE.
void Apply_Visibility();
inline bool More_Primes = false;
void Initialize_Display();
void Apply_Exponent_Digits();
void Show_Memory_Choice();
void Play_Entry();
// The clipboard text of "Copy _as Vector" for the exponents as displayed.
std::string Vector_Text();
void Update();
void Update_Instrument();

void On_Remove();
void On_Add_To_Scale();
void On_Copy_Text();
void On_Copy_To_0();
void On_Set_1();
void On_Undo();
void On_Play_Toggled();
void On_Reciprocal();
void On_Mean();
void On_Harmonic_Mean();
void On_Mediant();
void On_Multiply_0();
void On_Divide_0();
void On_Get_Memory();
void On_Copy_To_Memory();
void On_Memory_Changed();
void On_Reduce_Octaves();
void On_Reduce_Twelfths();
void On_Fractional();
void On_Exponent_Changed(int row);
void On_Entry_Activate();
void On_Entry_Changed();
void On_Show_Units();
void On_Show_Divisions();
void On_Copy_Vector();
void On_Evaluate_Expression();
void Take_Expression(const std::string& expression);
bool On_Frequency_Clicked(const GdkEventButton* event);
void On_Ji2_Name();
void On_System_Name();
// Where the octave number of a note name begins: its last ".", when a digit or "-" follows it
// (npos otherwise). The accidentals lie between the nominal and this "."; a Sagittal accidental
// may begin with an accent dot of its own.
size_t Octave_Dot(std::string_view name);
// Draws the glyphs and the note head of the entry's name onto the area.
bool Draw_Note(Gtk::Entry& entry, Gtk::DrawingArea& area, Pitch_Notations::Notation_Code system,
               const Cairo::RefPtr<Cairo::Context>& cr);

}  // namespace Callbacks

}  // namespace Vector_Dialog_Pkg
