/*
 * Moves the editor's options between the shared Settings object and the program's settings keys,
 * in two groups. One table of keys and member pointers drives both loading and saving of the
 * display group, while the window group is read key by key and written back only in part. Changing
 * Settings alone stores nothing; the values reach the keys when one of the save functions runs.
 * Two small helpers turn option values into a pitch and a grid column.
 */
#include "gui/edit_settings.hpp"

#include <algorithm>

#include "foundation/errors.hpp"
#include "settings/orvel_ini.hpp"

namespace Edit2_Dialog_Pkg::Callbacks {

namespace {

// The display group: each key with its variable, in the file's order.
struct Display_Key {
    const char* key;
    bool Editor_Settings::*flag;
    bool default_value;
};
// Loading and saving both walk this table, so a row added here is read and written without further
// code. Its default repeats the member's initialiser in Editor_Settings, and the two must stay
// equal.
constexpr Display_Key Display_Keys[] = {
    {"Edit_Autoreload", &Editor_Settings::Edit_Autoreload, false},
    {"Edit_Col_Width", &Editor_Settings::Edit_Col_Width, true},
    {"Edit_Hide_Ji", &Editor_Settings::Edit_Hide_Ji, false},
    {"Edit_Int_Cents", &Editor_Settings::Edit_Int_Cents, false},
    {"Edit_Reverse", &Editor_Settings::Edit_Reverse, false},
    {"Edit_Show_Cents", &Editor_Settings::Edit_Show_Cents, true},
    {"Edit_Show_Description", &Editor_Settings::Edit_Show_Description, true},
    {"Edit_Show_Name", &Editor_Settings::Edit_Show_Name, true},
};

// A stored 1.7 gives 1.0 and a stored -0.2 gives 0.0.
double Fraction(std::string_view key, double default_value) {
    return std::clamp(Orvel_Ini::Get_Float(key, default_value), 0.0, 1.0);
}

}  // namespace

void Load_Editor_Settings() {
    for (const Display_Key& entry : Display_Keys)
        Settings.*entry.flag = Orvel_Ini::Get_Boolean(entry.key, entry.default_value);
}

void Save_Editor_Settings() {
    for (const Display_Key& entry : Display_Keys) Orvel_Ini::Set_Boolean(entry.key, Settings.*entry.flag);
}

void Read_Window_Settings() {
    Editor_Settings& s = Settings;
    s.Edit_Auto_Select = Orvel_Ini::Get_Boolean("Edit_Auto_Select", false);
    s.Edit_Cents_Aft = std::max(0, Orvel_Ini::Get_Integer("Edit_Cents_Aft", 4));
    s.Edit_Cents_Background = Orvel_Ini::Get_Boolean("Edit_Cents_Background", false);
    s.Edit_Col_Hue = Orvel_Ini::Get_Float("Edit_Col_Hue", 0.0);
    s.Edit_Col_Oct = Orvel_Ini::Get_Float("Edit_Col_Oct", 1.0);
    s.Edit_Col_Value = Fraction("Edit_Col_Value", 1.0);
    s.Edit_Autoassume = Orvel_Ini::Get_Boolean("Edit_Autoassume", false);
    s.Edit_Shade = Orvel_Ini::Get_Boolean("Edit_Shade", false);
    s.Edit_Short_Notation = Orvel_Ini::Get_Boolean("Edit_Short_Notation", false);
    s.Edit_Apply_Immediate = Orvel_Ini::Get_Boolean("Edit_Apply_Immediate", false);
    s.Edit_Multiple_Select = Orvel_Ini::Get_Boolean("Edit_Multiple_Select", true);
    s.Edit_Col_Saturation = Fraction("Edit_Col_Saturation", 0.8);
    s.Edit_Search_Column = Orvel_Ini::Get_Integer("Edit_Search_Column", 1);
    s.Edit_Slider_Low = Orvel_Ini::Get_Float("Edit_Slider_Low", 0.0);
    s.Edit_Slider_High = Orvel_Ini::Get_Float("Edit_Slider_High", 1.01);
    s.Edit_Staccato_Play = Orvel_Ini::Get_Boolean("Edit_Staccato_Play", false);
    s.Edit_Use_Tolerance = Orvel_Ini::Get_Boolean("Edit_Use_Tolerance", true);
    s.Edit_Microcomma = Orvel_Ini::Get_String("Edit_Microcomma", "4375/4374");
}

// Stores only part of what Read_Window_Settings reads: the hue, the slider limits and the search
// column, for example, are not written by this call.
void Write_Window_Settings(int width, int height) {
    Save_Editor_Settings();
    const Editor_Settings& s = Settings;
    Orvel_Ini::Set_Boolean("Edit_Apply_Immediate", s.Edit_Apply_Immediate);
    Orvel_Ini::Set_Boolean("Edit_Autoassume", s.Edit_Autoassume);
    Orvel_Ini::Set_Boolean("Edit_Cents_Background", s.Edit_Cents_Background);
    Orvel_Ini::Set_Integer_Pair("Edit_Dialog_Size", width, height);
    Orvel_Ini::Set_Boolean("Edit_Multiple_Select", s.Edit_Multiple_Select);
    Orvel_Ini::Set_Boolean("Edit_Short_Notation", s.Edit_Short_Notation);
    Orvel_Ini::Set_Boolean("Edit_Staccato_Play", s.Edit_Staccato_Play);
    Orvel_Ini::Set_Boolean("Edit_Use_Tolerance", s.Edit_Use_Tolerance);
}

Pitches::Pitch Microcomma_Of(const std::string& text) {
    try {
        return Pitches::Value(text);
    } catch (const Orvel_Error&) {
        // Multiplying by the unison leaves a pitch as it is, so an unreadable setting makes a step
        // without effect instead of an error.
        return Pitches::Unison;
    }
}

int Search_Model_Column(int k, int c) {
    if (k > c + 2) return 2 * c + 6;
    // 2K - 3 is odd and so hits a text column, not the sort value beside it: K = 3 gives 3, the
    // cents text, and K = 4 gives 5, the text of attribute column 0.
    if (k > 2) return 2 * k - 3;
    // K = 0 and K = 1 both give column 0, and a negative K is held there too.
    return std::max(0, k - 1);
}

}  // namespace Edit2_Dialog_Pkg::Callbacks
