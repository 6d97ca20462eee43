// The SET commands that change one program-wide setting each (reference and base frequencies,
// approximation thresholds, harmonicity parameters, the synthesizer model and its system-exclusive
// numbers, the format of rendered sound files, the MIDI message switches, scale descriptions),
// SEED, and the reports that show settings: SHOW SETTINGS, SHOW STRINGLENGTH and SHOW SYNTHESIZER.
//
// Every handler reads and checks its parameters before it changes anything, except where a
// command is meant to keep a part it has already taken (SET MAP_FREQ sets the reference key
// before it checks the frequency; SET WAVEFILE keeps the rate when the channel count is refused).
// Malformed numbers raise SCALE_DESKTOP.PARAMETER_ERROR ("Illegal parameter"); the other
// refusals are one-line errors of their own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sound/midi_file_play.hpp"

namespace Scale_Callbacks {

// ---- Settings kept here (read by the sound-file writer, the MIDI output and SHOW SETTINGS) -----

inline int32_t Wave_Sample_Rate = 48000;  // SET WAVEFILE: samples per second, positive
inline int32_t Wave_Channels = 1;         // SET WAVEFILE: 1 .. 6
inline bool Wave_32_Bit = false;          // SET WAVEFILE: False for 16-bit samples
inline bool Controller_Messages = true;   // SET CONTROLLER
inline bool Program_Messages = true;      // SET PROGRAM
inline bool Pitch_Bend_Messages = true;   // SET PITCH_BEND

// Whether a MIDI file is being played; SHOW SETTINGS adds a line while it is. The MIDI-file
// player answers; tests put a routine of their own in its place.
inline bool (*Midi_File_Playing)() = &Midi_File_Play::Is_Playing;

// ---- String models and scale-file descriptions (the readers behind the handlers) --------------

// A string of SHOW STRINGLENGTH, five values in one unit of length, in the order of its file:
// the scale length (nut to bridge), the heights of the frets, the nut and the bridge above the
// fingerboard, and the length increment (how much longer the tuned string is than the string
// without tension). A monochord has no heights and the increment 1.
struct String_Model {
    double Length = 0.0;
    double Fret_Height = 0.0;
    double Nut_Height = 0.0;
    double Bridge_Height = 0.0;
    double Increment = 1.0;
};
enum class Model_Reading { Read, Not_Found, Bad_Format };
// Reads the first five data lines of the file Name (Scale_Math.Ratio_Value each; a missing line
// is a format error). Model changes only when all five read.
Model_Reading Read_String_Model(const std::string& name, String_Model& model);
// The listing line of degree D of ratio Ratio: the degree label when Index, the fret position
// from column 6 and the sounding length from column 24 (four decimals each), or "--------" (no
// converging position) or "********" (a range error) from column 7.
std::string String_Length_Line(int32_t d, const String_Model& model, double ratio, bool index);

// Content (a scale file's bytes) with its description line, the first line that is no "!"
// comment, replaced by Description (its first 200 characters, behind a blank when it begins
// with "!"); that line's end and every other byte stay.
std::string With_Description(std::string_view content, std::string_view description);

// ---- Handlers ---------------------------------------------------------------------------------

void Do_Set_Adjustment();
void Do_Set_Maxdiff(std::string_view P1, bool Compdiff);
void Do_Set_Int_File(std::string_view Name);
void Do_Set_Limit(std::string_view P1);
void Do_Set_Map_Freq(std::string_view Frequency, std::string_view Key);
void Do_Set_Middle(std::string_view Key);
void Do_Set_Device_Id(std::string_view P1);
void Do_Set_Preset(std::string_view P1);
void Do_Set_Description(std::string_view Target);
void Do_Set_Ellis(std::string_view Octave, std::string_view Cents);
void Do_Set_Explimit(std::string_view Prime, std::string_view Limit, std::string_view Lower);
void Do_Set_Harmco(std::string_view Prime, std::string_view Coefficient);
void Do_Set_Synth(std::string_view P1);
void Do_Set_Wavefile(std::string_view Rate, std::string_view Channels, std::string_view Bits);
void Do_Seed(std::string_view P1);

// SHOW SETTINGS: the settings in seven titled groups.
void Do_Show_Settings();
// SHOW STRINGLENGTH [model-file [count]] and SHOW/MONOCHORD STRINGLENGTH length [count]: where
// each degree of the current scale stops the string, and the sounding length that remains.
void Do_Show_Stringlen(std::string_view P1, std::string_view P2, bool Monochord);
// SHOW SYNTHESIZER and SHOW/SHORTDATA SYNTHESIZER: the tuning models, with their help texts
// unless Shortdata.
void Do_Show_Synth(bool Shortdata);

// Registers the handlers above, and the stores of the switches and numbers that SET writes
// directly (CONTROLLER, PROGRAM, PITCH_BEND, RECIPROCAL, WEIGHTING).
void Register_Set_Command_Handlers();

}  // namespace Scale_Callbacks
