/*
 * Supplies the default parameter values as constants: each getter returns a literal and touches no
 * shared state, so calls need no set-up or order, and repeated calls give the same value for the
 * whole run.
 */
#include "command/scale_parameters.hpp"

// Until the settings file is read, every parameter has its default.
namespace Scale_Parameters {

double C_Freq() { return 261.6255653005986; }
int Default_Synth() { return 0; }
std::string Int_File() { return "intnam.par"; }
bool Load_Show_Name() { return false; }
int Max_Line_Length() { return 400; }
int Max_Map_Size() { return 128; }
int Max_Scale_Size() { return 1200; }
double MIDI_Pb_Resolution() { return 4096.0; }
int Orv_Decimals() { return 5; }
bool Path_In_Scale_File() { return false; }
int Pitches_Count() { return 10; }
int Prime_Count() { return 10; }
int Scale_Count() { return 30; }
bool Show_Centered() { return true; }
int Show_First() { return 0; }
int Undo_Slots() { return 10; }

}  // namespace Scale_Parameters
