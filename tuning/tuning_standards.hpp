// The synthesizer tuning models: how a tuning is expressed for one kind of instrument (which keys
// it tunes, how a pitch becomes the integer dump value the instrument understands, which values
// it accepts, which file the dump goes to and, for the models of "synth.par", which system-
// exclusive bytes surround each value).
//
// Model numbers: 0 is the undefined model (listings on the screen only; its parameters come from
// the head of "synth.par"); 1 to Synth_Model_Count (at most 8) are the models that "synth.par"
// defines, in file order; 101 to 144 are built in (tuning_standards_models.def). A number is
// valid when it is 0 to N or 101 to 144; 100 is never a model and only tells, as a result of
// Find_Model, that plain scale files are meant. The catalogue is read once at start-up
// (Read_Synth_Par) and only read afterwards.
//
// Beside the catalogue the module keeps the program-wide table of 128 dump values (Key_Values,
// No_Value where none is set), the system-exclusive device number (Device_Id) and the tuning
// program number (Preset). Device_Id and Preset are atomic bytes, because the MIDI output thread
// reads them while commands on the GUI thread change them.
//
// Raises ILLEGAL_TYPE for a model number that a query does not serve (an invalid number, or a
// built-in model without the quantity asked for), NOT_FOUND when Find_Model matches nothing and
// CONSTRAINT_ERROR (the range error) for a value outside its field: a dump value beyond 32 bits,
// a key outside 0 .. 127, a byte written outside its buffer.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

#include "foundation/errors.hpp"
#include "foundation/indexed_array.hpp"

namespace Tuning_Standards {

ORVEL_ERROR(ILLEGAL_TYPE, "TUNING_STANDARDS.ILLEGAL_TYPE");
ORVEL_ERROR(NOT_FOUND, "TUNING_STANDARDS.NOT_FOUND");
// A "synth.par" that declares more than Max_Synth_Models models; the reader stops on it.
ORVEL_ERROR(OVERFLOW, "TUNING_STANDARDS.OVERFLOW");

// A model number 0 .. 144 (see the module's head).
using Model_Number = int32_t;

constexpr int Max_Synth_Models = 8;
constexpr int First_Builtin_Model = 101;
constexpr int Last_Builtin_Model_Number = 144;
// What Find_Model answers when plain scale files are meant.
constexpr Model_Number Scale_Files_Model = 100;
// The size of the template pool shared by the templates of all file models.
constexpr int Template_Pool_Size = 512;
// Template bytes that stand for the tuning program and the device number.
constexpr uint8_t Preset_Placeholder = 0xFF;   // "tt"
constexpr uint8_t Device_Placeholder = 0xFE;   // "dd"
// The entry of Key_Values that holds no value.
constexpr int32_t No_Value = INT32_MIN;
// The frequency to which every dump value refers: MIDI key 60 in equal temperament with A at
// 440 Hz.
constexpr double Middle_C_Hertz = 261.6255653005986;

// A range of template pool positions; empty when Last = First - 1.
struct Template_Range {
    int32_t First = 1;
    int32_t Last = 0;
    int32_t Length() const { return Last - First + 1; }
};

// The record of one model of "synth.par" (record 0 is model 0).
struct Synth_Model {
    double Units_Per_Octave = 0.0;     // dump units per octave
    double Offset = 0.0;               // the dump value of Middle_C_Hertz
    double Reference_Frequency = 0.0;  // Hz; kept and shown, no part of any value
    int32_t Max_Value = 0;             // a dump holds 0 .. Max_Value - 1, a listing 0 .. Max_Value
    uint8_t Low_Key = 0;               // the keys the model tunes; Low_Key > High_Key tunes none
    uint8_t High_Key = 0;
    int32_t Key_Format = 0;            // 1: the key in one byte; 2: in two (Key / 64, Key mod 64 * 2)
    Template_Range First_Template;     // read and kept; nothing uses it
    Template_Range Header;             // begins with the F0 of the message
    Template_Range Key_Prefix;
    Template_Range Trailer;
    std::string Name;                  // 64 characters, padded with blanks
};

// ---- The program-wide tuning state --------------------------------------------------------------

// One dump value per MIDI key; No_Value where none is set. Set_Key_Value fills entries; the dump
// builders read them and clear them after each dump.
inline std::array<int32_t, 128> Key_Values = [] {
    std::array<int32_t, 128> values{};
    values.fill(No_Value);
    return values;
}();
// The device number written for "dd" (0 .. 127): from the setting MIDI_Device_Id at start-up.
inline std::atomic<uint8_t> Device_Id{127};
// The tuning program number written for "tt" (0 .. 127): 0 at start-up.
inline std::atomic<uint8_t> Preset{0};

// Sets every entry of Key_Values to No_Value.
void Clear_Key_Values();

// ---- Reading "synth.par" --------------------------------------------------------------------------

// Builds the catalogue afresh from "synth.par" of the home directory: record 0 gets its defaults
// (1200 units, offset 900, 440 Hz, largest value 0, keys 0 to 0), Key_Values are cleared and
// Device_Id is taken from the setting MIDI_Device_Id, then the file is read. Any fault of the
// file (missing, a number line without a number, a negative reference frequency, a key outside
// 0 .. 127, a model count outside 0 .. 8, a key format other than 1 or 2, a bad template token, a
// full template pool) stops the reading silently: what was read so far stays and
// Synth_Par_Loaded is false. Never raises; start-up runs it once, after the settings are read.
void Read_Synth_Par();
// The same with the named file in place of the home directory's "synth.par".
void Read_Synth_Par_From(const std::string& file_name);
// Whether the last reading completed.
bool Synth_Par_Loaded();
// Why the last reading did not complete, as the one-line report that names the file
// (File_Access::Why_Not_Read: not found, cannot be read, or its format); empty when it completed
// or when no file was read. For the messages of a model that the file would have defined.
std::string Synth_Par_Problem();

// The pool bytes at positions 1 .. Pool_Last(); CONSTRAINT_ERROR outside.
uint8_t Template_Pool(int32_t position);
int32_t Pool_Last();
// The record of file model 0 .. Synth_Model_Count; ILLEGAL_TYPE for any other number.
const Synth_Model& Model_Record(Model_Number model);

// ---- Catalogue queries ------------------------------------------------------------------------------

int Synth_Model_Count();
constexpr int Last_Builtin_Model() { return Last_Builtin_Model_Number; }
// True for 0 .. Synth_Model_Count and 101 .. 144. Never raises.
bool Is_Valid_Model(int model);
// The name without trailing blanks; model 0 is "(undefined) screen output only"; the empty text
// for an invalid number. Never raises.
std::string Model_Name(int model);
// Units_Per_Octave of a file model; built-in models are invalid here.
double Model_Ratio(Model_Number model);

struct Reference {
    double Offset;
    double Reference_Frequency;
};
// File models: their two fields. Built-in models: the dump value of middle C for the models
// whose value is an offset plus a multiple of the octaves (3840.0 for 101, 983040.0 for 107 ...),
// 0.0 for the others, and the frequency Middle_C_Hertz.
Reference Model_Reference(Model_Number model);

// The dump file's extension without a dot ("mid" for the file models, "" for the models that
// write scripts); ILLEGAL_TYPE for model 0.
std::string File_Extension(Model_Number model);
// Whether the dump is a text or other file rather than MIDI system-exclusive data; true for
// model 0, false for the file models.
bool Is_Text_Model(Model_Number model);
// Whether the model takes a 12-tone mapping (it tunes one octave's keys); false for file models.
bool Needs_12_Tone_Map(Model_Number model);
// Whether the model takes frequencies rather than integer dump values; false for file models.
bool Uses_Frequency_Values(Model_Number model);

struct Keys {
    uint8_t Low;
    uint8_t High;
};
Keys Key_Range(Model_Number model);

// The largest dump value; ILLEGAL_TYPE for the models without a bounded integer value.
int32_t Max_Value(Model_Number model);
// Whether Value is acceptable for Model on Key (0 .. 127); always true for the models without a
// bounded integer value; ILLEGAL_TYPE for an invalid number.
bool Value_In_Range(Model_Number model, int32_t value, int key);
// The value that Build_Dump sends for Value: for the one-byte octave forms 122, 127 and 136 a
// value beyond the range becomes the nearest end of it (their byte 00 is a deviation of -64
// cents, not "no change"); every other value, No_Value included, and every other model's
// values stay as they are. ILLEGAL_TYPE for an invalid number.
int32_t Sent_Value(Model_Number model, int32_t value);

// The help text of models 0, 1 (while Synth_Model_Count >= 1), 107, 112, 116, 122, 127 and 141:
// a header line in bold tags, then one line per product, each beginning with two blanks and, but
// for the last, ending with ";". Every text but model 0's ends with a line break. The empty text
// for every other number. Never raises.
std::string Model_Help(int model);
// The help texts of 1, 107, 116, 122, 127, 141, 112 and 0, joined in this order.
std::string All_Model_Help();

struct Found_Model {
    Model_Number Model;
    bool Ambiguous;
};
// The model that a typed pattern names: "tun" (any case) is 112; else the first model whose name
// (up to its first "(", without ";") holds the pattern, ignoring case, ambiguous when more names
// or a help text hold it too; else the first model whose help text holds it; else 100 when model
// 0's help text holds it. NOT_FOUND when nothing matches; String_Utilities::LEXICAL_ERROR for an
// empty pattern.
Found_Model Find_Model(const std::string& pattern);

// ---- Tuning values ------------------------------------------------------------------------------

// The dump value for Model of the pitch Octaves above Middle_C_Hertz sounding on Key (0 .. 127),
// rounded to the nearest integer with halves away from zero. ILLEGAL_TYPE for the models without
// integer values; CONSTRAINT_ERROR for a value beyond 32 bits.
int32_t Tuning_Value(Model_Number model, double octaves, int key);
// Key_Values (Key) := Tuning_Value (Model, Octaves, Key).
void Set_Key_Value(int key, Model_Number model, double octaves);

// ---- Pieces of the single-key system-exclusive message --------------------------------------------
// Each writes its bytes at Buffer (Pos + 1) onward and returns the index of the last byte it
// wrote, or Pos when it wrote nothing; a byte outside Buffer raises CONSTRAINT_ERROR.

// The bytes of one message without its leading F0: computed from the templates for the models
// 1 .. N, 8 for 101, 311 for 105 (its dump message), 407 for 107 and 113. CONSTRAINT_ERROR for
// model 0; ILLEGAL_TYPE for every other model.
int32_t Sysex_Data_Length(Model_Number model);
// The Header bytes of a model 1 .. N without its first byte, "tt" written as Preset and "dd" as
// Device_Id.
int32_t Put_Header_Template(Model_Number model, Indexed_Vector<uint8_t>& buffer, int32_t pos);
// The key and value bytes for a model 1 .. N or 101; nothing for a negative Value, nor (models
// 1 .. N) for a Value of Max_Value or more. ILLEGAL_TYPE for any other model.
int32_t Put_Key_Message(Model_Number model, int key, int32_t value, Indexed_Vector<uint8_t>& buffer, int32_t pos);
// The Trailer bytes of a model 1 .. N, unchanged.
int32_t Put_Trailer_Template(Model_Number model, Indexed_Vector<uint8_t>& buffer, int32_t pos);
// The packed values of keys First_Key .. Last_Key (at most 8): one sign byte (bit K - First_Key
// set for a negative value in range), then per key its low seven bits, or 0 for a value out of
// range.
int32_t Put_Sign_Group(Model_Number model, int first_key, int last_key, Indexed_Vector<uint8_t>& buffer, int32_t pos);

// ---- System-exclusive dumps of the built-in models -------------------------------------------------

// The length of Build_Dump's longest dump (model 134).
constexpr int32_t Longest_Dump = 1238;

// Writes the tuning dump of Model from Key_Values, Device_Id and Preset into Buffer from index
// Last + 1 on and returns the index of the last byte written. The buffer receives, by model:
//   107, 113     the message body (the bytes after F0, up to its F7: 407 bytes), then 16 groups of
//                three controller events with delta time 0 that select tuning program Preset
//                on every channel;
//   108, 123     complete MIDI-file events (delta time 1, F0, length 8, the eight bytes), one per
//                key of 60 .. 71 in range;
//   the others   the message body.
// Keys out of range (Value_In_Range) get their layout's out-of-range bytes, or no event (108,
// 123); the one-byte octave forms 122, 127 and 136 send 40 (no deviation) for a key without value
// and the nearest value in range for one beyond it (Sent_Value). 107's checksum is the exclusive
// or of its bytes from 7E through the last key byte. Name fills the 16-character name field of 107, 113 and 116 (the default name when it is
// empty; a character above 127 is left blank); the other models ignore it. Preamble_Only matters
// for model 105: only its 11-byte command message is written. A completed dump sets every entry
// of Key_Values to No_Value.
// ILLEGAL_TYPE for a model without a dump (nothing written); CONSTRAINT_ERROR when the buffer is
// too small (the buffer partly written, Key_Values unchanged).
int32_t Build_Dump(Model_Number model, Indexed_Vector<uint8_t>& buffer, int32_t last, bool preamble_only,
                   const std::string& name);

}  // namespace Tuning_Standards
