// The program parameters: capacity and behaviour settings with their defaults. Each getter
// reads the settings table; the capacity settings are fixed when the program starts.
#pragma once

#include <string>

namespace Scale_Parameters {

double C_Freq();                 // C_Freq, Hz, default 261.6255653005986
int Default_Synth();             // Default_Synth, default 0
std::string Int_File();          // Int_File, default "intnam.par"
bool Load_Show_Name();           // Load_Show_Name, default false
int Max_Line_Length();           // Max_Line_Length, as read at start-up
int Max_Map_Size();              // Max_Map_Size >= 1, default 128
int Max_Scale_Size();            // Max_Scale_Size >= 1, default 1200
double MIDI_Pb_Resolution();     // MIDI_Pb_Resolution, default 4096.0
int Orv_Decimals();              // Orv_Decimals >= 1, default 5
bool Path_In_Scale_File();       // Path_In_Orv, default false
int Pitches_Count();             // Pitches_Count >= 1, default 10
int Prime_Count();               // Prime_Count >= 2, default 10
int Scale_Count();               // Scale_Count >= 1, default 30
bool Show_Centered();            // Show_Centered, default true
int Show_First();                // Show_First, default 0
int Undo_Slots();                // Undo_Slots >= 1, default 10

}  // namespace Scale_Parameters
