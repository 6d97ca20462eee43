// The reader of "synth.par": the head of model 0, the model count and twelve data lines per
// model, read in this order through the parameter-file reader (comment lines begin with "!").

#include <cfloat>
#include <optional>

#include "settings/scale_home.hpp"
#include "foundation/parameter_input.hpp"
#include "foundation/text_characters.hpp"
#include "settings/scale_parameters.hpp"
#include "tuning/tuning_standards_private.hpp"

namespace Tuning_Standards {

namespace {

constexpr int Name_Length = 64;
constexpr int Template_Line_Length = 132;
constexpr const char* Undefined_Model_Name = "(undefined) screen output only";

using Parameter_Input::File_Type;

// A fault of the file; the reading stops on it.
[[noreturn]] void Bad_File(int point) { throw DATA_ERROR(Raise_Point("tuning_standards_synth_par", point)); }

// The model's name in 64 characters, cut between two or padded with blanks (a name of the
// user's file may hold characters beyond ASCII).
std::string Padded_Name(std::string name) {
    Text_Characters::Cut(name, Name_Length);
    return Text_Characters::Pad_Right(name, Name_Length);
}

// The next data line; the empty line at the end of the file.
std::string Next_Line(File_Type& file) { return Parameter_Input::Get_Data_Line(file).value_or(std::string()); }

double Get_Real(File_Type& file) { return Parameter_Input::Get_Real_Value(file, -DBL_MAX); }
int32_t Get_Integer(File_Type& file) { return Parameter_Input::Get_Discrete_Value(file, INT32_MIN); }

double Get_Frequency(File_Type& file) {
    const double hertz = Get_Real(file);
    if (hertz < 0.0) Bad_File(1);
    return hertz;
}

uint8_t Get_Key(File_Type& file) {
    const int32_t key = Get_Integer(file);
    if (key < 0 || key > 127) Bad_File(2);
    return static_cast<uint8_t>(key);
}

bool Is_Token_Character(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == 't' || c == 'T';
}

int Hex_Digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The byte of one template token: "tt..." the tuning program's placeholder, "dd..." the device
// number's, anything else a hexadecimal number 0 .. 255.
uint8_t Token_Byte(std::string_view token) {
    if (token.starts_with("tt")) return Preset_Placeholder;
    if (token.starts_with("dd")) return Device_Placeholder;
    int value = 0;
    for (char c : token) {
        const int digit = Hex_Digit(c);
        if (digit < 0) Bad_File(3);
        value = value * 16 + digit;
        if (value > 255) Bad_File(4);
    }
    return static_cast<uint8_t>(value);
}

// Reads one template line into the pool and returns its range.
Template_Range Parse_Sysex_Template(File_Type& file, Catalogue_State& state) {
    std::string line = Next_Line(file);
    if (line.size() > Template_Line_Length) line.resize(Template_Line_Length);
    const Template_Range empty{state.pool_last + 1, state.pool_last};
    Template_Range range = empty;
    size_t i = 0;
    while (true) {
        while (i < line.size() && line[i] == ' ') ++i;
        if (i == line.size()) break;
        const size_t start = i;
        while (i < line.size() && Is_Token_Character(line[i])) ++i;
        if (i == start) Bad_File(5);
        const uint8_t byte = Token_Byte(std::string_view(line).substr(start, i - start));
        if (state.pool_last == Template_Pool_Size) Bad_File(6);
        state.pool[static_cast<size_t>(++state.pool_last)] = byte;
        range.Last = state.pool_last;
    }
    return range;
}

// The six lines that every model has, model 0 too: units, offset, reference frequency, largest
// value, lowest and highest key.
void Read_Value_Lines(File_Type& file, Synth_Model& model) {
    model.Units_Per_Octave = Get_Real(file);
    model.Offset = Get_Real(file);
    model.Reference_Frequency = Get_Frequency(file);
    model.Max_Value = Get_Integer(file);
    model.Low_Key = Get_Key(file);
    model.High_Key = Get_Key(file);
}

void Read_Model(File_Type& file, Catalogue_State& state, Synth_Model& model) {
    model.Name = Padded_Name(Next_Line(file));
    Read_Value_Lines(file, model);
    model.First_Template = Parse_Sysex_Template(file, state);
    model.Header = Parse_Sysex_Template(file, state);
    model.Key_Prefix = Parse_Sysex_Template(file, state);
    model.Trailer = Parse_Sysex_Template(file, state);
    const int32_t format = Get_Integer(file);
    if (format != 1 && format != 2) Bad_File(7);
    model.Key_Format = format;
}

void Read_File(File_Type& file, Catalogue_State& state) {
    Read_Value_Lines(file, state.records[0]);
    state.records[0].Key_Format = 1;
    const int32_t count = Parameter_Input::Get_Discrete_Value(file, 0);
    if (count < 0) Bad_File(8);
    if (count > Max_Synth_Models) throw OVERFLOW(Raise_Point("tuning_standards_synth_par", 9));
    state.count = count;
    for (int i = 1; i <= count; ++i) Read_Model(file, state, state.records[static_cast<size_t>(i)]);
}

}  // namespace

Catalogue_State Fresh_Catalogue() {
    Catalogue_State state;
    for (Synth_Model& record : state.records) record.Name = Padded_Name("");
    Synth_Model& head = state.records[0];
    head.Units_Per_Octave = 1200.0;
    head.Offset = 900.0;
    head.Reference_Frequency = 440.0;
    head.Name = Padded_Name(Undefined_Model_Name);
    return state;
}

void Read_Synth_Par_From(const std::string& file_name) {
    Catalogue_State& state = Catalogue();
    state = Fresh_Catalogue();
    state.file_name = file_name;
    Clear_Key_Values();
    Device_Id = static_cast<uint8_t>(Scale_Parameters::MIDI_Device_Id());
    File_Type file;
    try {
        Parameter_Input::Open_File(file, file_name);
    } catch (const Orvel_Error&) {
        return;
    }
    try {
        Read_File(file, state);
        state.loaded = true;
    } catch (const Orvel_Error&) {
        // What was read so far stays; the file counts as not loaded.
    }
    try {
        Parameter_Input::Close_File(file);
    } catch (const Orvel_Error&) {
    }
}

void Read_Synth_Par() { Read_Synth_Par_From(Scale_Home::Home_File("synth.par")); }

}  // namespace Tuning_Standards
