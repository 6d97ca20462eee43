// The scale editor's options ("Edit Current Scale"), free of the GUI toolkit: the module
// variables that the editor reads while it runs, in two groups with the settings keys of
// "orvel.ini" that hold them.
//
// - The display group (Load_Editor_Settings, Save_Editor_Settings): the eight keys that the
//   options window edits too; both it and the editor's close write them, the last one wins.
// - The window group (Read_Window_Settings), read each time the editor window is built;
//   Write_Window_Settings stores the part of it that the window's close writes back, with the
//   window size.
//
// The editor and the options window change the variables, never the file, while the editor is
// open. Values the file gives out of range are mended as they are read: a negative decimal count
// (Edit_Cents_Aft) counts as 0, and the colour's saturation and value are clamped to 0 .. 1.
// GUI thread only.
#pragma once

#include <string>

#include "model/pitches.hpp"

namespace Edit2_Dialog_Pkg::Callbacks {

struct Editor_Settings {
    // The display group, in the order the file takes it.
    bool Edit_Autoreload = false;
    bool Edit_Col_Width = true;
    bool Edit_Hide_Ji = false;
    bool Edit_Int_Cents = false;
    bool Edit_Reverse = false;
    bool Edit_Show_Cents = true;
    bool Edit_Show_Description = true;
    bool Edit_Show_Name = true;
    // The window group, in the order it is read.
    bool Edit_Auto_Select = false;
    int Edit_Cents_Aft = 4;
    bool Edit_Cents_Background = false;
    double Edit_Col_Hue = 0.0;
    double Edit_Col_Oct = 1.0;
    double Edit_Col_Value = 1.0;
    bool Edit_Autoassume = false;
    bool Edit_Shade = false;
    bool Edit_Short_Notation = false;
    bool Edit_Apply_Immediate = false;
    bool Edit_Multiple_Select = true;
    double Edit_Col_Saturation = 0.8;
    int Edit_Search_Column = 1;
    double Edit_Slider_Low = 0.0;
    double Edit_Slider_High = 1.01;
    bool Edit_Staccato_Play = false;
    bool Edit_Use_Tolerance = true;
    std::string Edit_Microcomma = "4375/4374";
};

// The editor's options; they outlive the window.
inline Editor_Settings Settings;

// Reads the display group into Settings (absent or unreadable keys give the defaults).
void Load_Editor_Settings();
// Writes the display group from Settings.
void Save_Editor_Settings();
// Reads the window group into Settings.
void Read_Window_Settings();
// Save_Editor_Settings, then Edit_Apply_Immediate, Edit_Autoassume, Edit_Cents_Background,
// Edit_Dialog_Size (Width, Height), Edit_Multiple_Select, Edit_Short_Notation,
// Edit_Staccato_Play and Edit_Use_Tolerance.
void Write_Window_Settings(int width, int height);

// The microcomma of Edit_Microcomma: its pitch, or the unison when the text does not read.
Pitches::Pitch Microcomma_Of(const std::string& text);

// The model column of the grid's type-ahead search for Edit_Search_Column K with C extra
// attribute columns: beyond the last attribute column the Name column (2C + 6), a later
// column's text (2K - 3), else K - 1 (1 the degree, 2 the pitch).
int Search_Model_Column(int k, int c);

}  // namespace Edit2_Dialog_Pkg::Callbacks
