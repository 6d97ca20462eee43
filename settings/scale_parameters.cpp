#include "settings/scale_parameters.hpp"

#include <climits>
#include <optional>
#include <string_view>

#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"

namespace Scale_Parameters {

namespace {

// A whole-number setting with its default and accepted range. The upper bounds keep every
// table that is allocated with a capacity within reach of the machine.
struct Bounded_Setting {
    const char* key;
    int default_value;
    int lowest;
    int highest;
};

// The capacities fixed for the run, in the order in which Initialize reads them.
enum Capacity {
    Scale_Size,
    Scales,
    Pitches,
    First_Shown,
    Map_Size,
    Undos,
    Primes,
    Line_Length,
    ET_Mode,
    Capacity_Total
};

constexpr Bounded_Setting Capacity_Settings[Capacity_Total] = {
    {"Max_Scale_Size", 1200, 1, 100000},
    {"Scale_Count", 30, 1, 1000},
    {"Pitches_Count", 10, 1, 1000},
    {"Show_First", 0, INT_MIN, INT_MAX},
    {"Max_Map_Size", 128, 1, 65536},
    {"Undo_Slots", 10, 1, 1000},
    // The prime table of Harmonicity (its weights are formed in 64 bits, so any size is right).
    {"Prime_Count", 10, 2, 100000},
    {"Max_Line_Length", 400, 1, 100000},
    {"Max_ET_Mode", 2400, 1, 1000000},
};

// Read at every call, but it sizes a table at start-up, so Initialize checks it too.
constexpr Bounded_Setting Sag_Acc_Count_Setting{"Sag_Acc_Count", 1600, 1, 65536};

struct Fixed_State {
    int capacity[Capacity_Total];
    std::vector<std::string> warnings;

    Fixed_State() {
        for (int c = 0; c < Capacity_Total; ++c) capacity[c] = Capacity_Settings[c].default_value;
    }
};

Fixed_State& Fixed() {
    static Fixed_State state;
    return state;
}

// The setting's value when it is a whole number within its range, else nothing.
std::optional<int> Valid_Value(const Bounded_Setting& setting) {
    std::optional<int> n = Orvel_Ini::Integer_Value(Orvel_Ini::Get_String(setting.key, ""));
    if (n && *n >= setting.lowest && *n <= setting.highest) return n;
    return std::nullopt;
}

int Read(const Bounded_Setting& setting) { return Valid_Value(setting).value_or(setting.default_value); }

// Reads a capacity setting; a value that is present but not valid gives the default and a
// warning.
int Read_Checked(const Bounded_Setting& setting) {
    std::optional<int> n = Valid_Value(setting);
    if (n) return *n;
    if (Orvel_Ini::Find_Key(setting.key) != 0) {
        std::string wanted = setting.lowest == INT_MIN ? std::string("a whole number")
                                                       : "a whole number from " + std::to_string(setting.lowest) +
                                                             " to " + std::to_string(setting.highest);
        std::string value = Orvel_Ini::Get_String(setting.key, "");
        std::size_t first = value.find_first_not_of(' ');
        value.erase(0, first == std::string::npos ? value.size() : first);
        Fixed().warnings.push_back("Warning: the setting " + std::string(setting.key) + " \"" + value + "\" is not " +
                                   wanted + "; the default " + std::to_string(setting.default_value) + " is used");
    }
    return setting.default_value;
}

// A real setting whose whole text must be a number that is not negative, else the default.
double Non_Negative_Real(const char* key, std::string_view default_text, double default_value) {
    std::optional<double> x = Orvel_Ini::Real_Value(Orvel_Ini::Get_String(key, default_text));
    return x && *x >= 0.0 ? *x : default_value;
}

double Non_Negative_Float(const char* key, double default_value) {
    double x = Orvel_Ini::Get_Float(key, default_value);
    return x < 0.0 ? default_value : x;
}

// A file-name setting; a key without a value gives the default name too.
std::string File_Setting(const char* key, const char* default_name) {
    std::string name = Orvel_Ini::Get_String(key, default_name);
    return name.empty() ? std::string(default_name) : name;
}

}  // namespace

void Initialize() {
    Fixed().warnings.clear();
    for (int c = 0; c < Capacity_Total; ++c) Fixed().capacity[c] = Read_Checked(Capacity_Settings[c]);
    Read_Checked(Sag_Acc_Count_Setting);
}

std::vector<std::string> Startup_Warnings() {
    std::vector<std::string> warnings = Orvel_Ini::Load_Warnings();
    warnings.insert(warnings.end(), Fixed().warnings.begin(), Fixed().warnings.end());
    return warnings;
}

int Max_Scale_Size() { return Fixed().capacity[Scale_Size]; }
int Scale_Count() { return Fixed().capacity[Scales]; }
int Pitches_Count() { return Fixed().capacity[Pitches]; }
int Show_First() { return Fixed().capacity[First_Shown]; }
int Max_Map_Size() { return Fixed().capacity[Map_Size]; }
int Undo_Slots() { return Fixed().capacity[Undos]; }
int Prime_Count() { return Fixed().capacity[Primes]; }
int Max_Line_Length() { return Fixed().capacity[Line_Length]; }
int Max_ET_Mode() { return Fixed().capacity[ET_Mode]; }

double C_Freq() { return Non_Negative_Real("C_Freq", "", 261.6255653005986); }

double Standard_Pitch() { return Non_Negative_Real("Standard_Pitch", "440", 440.0); }

bool Show_Centered() { return Orvel_Ini::Get_Boolean("Show_Centered", true); }

int Default_Synth() { return Orvel_Ini::Get_Integer_At_Least("Default_Synth", 0, 0); }

std::string String_File() { return Scale_Home::Resolve_File(File_Setting("String_File", "string.par")); }

int Sag_Acc_Count() { return Read(Sag_Acc_Count_Setting); }

std::string Int_File() { return Scale_Home::Home_File(File_Setting("Int_File", "intnam.par")); }

double Entropy_Sigma() { return Non_Negative_Real("Entropy_Sigma", "1.0", 1.0) * 0.01; }

// 0 steps per semitone would make every bend meaningless: it reads as the default, like a
// negative value.
double MIDI_Pb_Resolution() {
    const double r = Orvel_Ini::Get_Float("MIDI_Pb_Resolution", 4096.0);
    return r > 0.0 ? r : 4096.0;
}

double Dir_Circ_Gen() { return Non_Negative_Float("Dir_Circ_Gen", 1.5); }

bool Load_Show_Name() { return Orvel_Ini::Get_Boolean("Load_Show_Name", false); }

int Orv_Decimals() { return Orvel_Ini::Get_Integer_At_Least("Orv_Decimals", 5, 1); }

int Matrix_Decimals() { return Orvel_Ini::Get_Integer_At_Least("Matrix_Decimals", 1, 1); }

bool Hello() { return Orvel_Ini::Get_Boolean("Orvel_Hello", true); }

bool Path_In_Scale_File() { return Orvel_Ini::Get_Boolean("Path_In_Orv", false); }

int MIDI_Device_Id() {
    int id = Orvel_Ini::Get_Integer_At_Least("MIDI_Device_Id", 127, 0);
    return id > 127 ? 127 : id;
}

}  // namespace Scale_Parameters
