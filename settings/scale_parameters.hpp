// The program parameters: typed access to the settings that fix the program's capacities and a
// few behaviour defaults, each with its key in the settings table, its default and its bounds.
//
// Nine capacity settings are read once by Initialize and stay fixed for the run, because the
// scale memories, the keyboard mapping, the prime table and other tables are allocated with
// them; until Initialize runs they have their defaults. A capacity value that is not a whole
// number within its bounds gives the default and a warning (Startup_Warnings), so no setting
// can stop the program from starting. The other getters read the settings table at every call,
// so a setter takes effect at once. No getter raises.
#pragma once

#include <string>
#include <vector>

namespace Scale_Parameters {

// Reads and validates the capacity settings from the settings table. Start-up runs it once,
// after Orvel_Ini::Load and before the modules that allocate with the capacities.
void Initialize();
// The warnings of start-up about the settings, one line each: those of reading the settings
// file (Orvel_Ini::Load_Warnings), then those of Initialize about capacity values that were
// replaced by their defaults. The start-up procedure writes them to the output.
std::vector<std::string> Startup_Warnings();

// Capacity settings, as read by Initialize (key, default, accepted range).
int Max_Scale_Size();            // Max_Scale_Size, 1200, 1 .. 100000
int Scale_Count();               // Scale_Count, 30, 1 .. 1000
int Pitches_Count();             // Pitches_Count, 10, 1 .. 1000
int Show_First();                // Show_First, 0, any integer
int Max_Map_Size();              // Max_Map_Size, 128, 1 .. 65536
int Undo_Slots();                // Undo_Slots, 10, 1 .. 1000
int Prime_Count();               // Prime_Count, 10, 2 .. 100000
int Max_Line_Length();           // Max_Line_Length, 400, 1 .. 100000
int Max_ET_Mode();               // Max_ET_Mode, 2400, 1 .. 1000000

// Settings read at every call.
double C_Freq();                 // C_Freq, Hz, 261.6255653005986; the whole value a number >= 0
double Standard_Pitch();         // Standard_Pitch, Hz, 440; the whole value a number >= 0
bool Show_Centered();            // Show_Centered, true
int Default_Synth();             // Default_Synth, 0, at least 0
std::string String_File();       // String_File, "string.par"; the name itself when it exists,
                                 // else the file of the home directory
int Sag_Acc_Count();             // Sag_Acc_Count, 1600, 1 .. 65536 (validated by Initialize too)
std::string Int_File();          // Int_File, "intnam.par", always in the home directory
double Entropy_Sigma();          // Entropy_Sigma, text "1.0" times 0.01; whole value a number >= 0
double MIDI_Pb_Resolution();     // MIDI_Pb_Resolution, 4096.0, positive
double Dir_Circ_Gen();           // Dir_Circ_Gen, 1.5, not negative
bool Load_Show_Name();           // Load_Show_Name, false
int Orv_Decimals();              // Orv_Decimals, 5, at least 1
int Matrix_Decimals();           // Matrix_Decimals, 1, at least 1
bool Hello();                    // Orvel_Hello, true: start-up prints the banner
bool Path_In_Scale_File();       // Path_In_Orv, false
int MIDI_Device_Id();            // MIDI_Device_Id, 127; 0 .. 127, a value above 127 gives 127

}  // namespace Scale_Parameters
