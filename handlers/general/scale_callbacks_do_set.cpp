// The SET commands of program-wide settings, and SEED. Each handler converts and checks what it
// is given, then stores it; see scale_callbacks_set_commands.hpp.
#include <cmath>
#include <filesystem>
#include <string>

#include "foundation/os_command.hpp"
#include "analysis/harmonicity.hpp"
#include "construct/scale_compare.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/file_access.hpp"
#include "foundation/errors.hpp"
#include "foundation/html_utilities.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/long_float_utilities.hpp"
#include "foundation/random_numbers.hpp"
#include "foundation/string_utilities.hpp"
#include "foundation/text_characters.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/files/scale_callbacks_pitch_lists.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "handlers/general/scale_callbacks_set_commands.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/intervals.hpp"
#include "model/note_map.hpp"
#include "model/scale_bounded.hpp"
#include "model/scale_math.hpp"
#include "settings/scale_home.hpp"
#include "settings/scale_parameters.hpp"
#include "tuning/tuning_standards.hpp"

namespace Scale_Callbacks {

namespace {

using Int_Utilities::Image;

constexpr double Middle_C = 261.6255653005986;  // Hz, MIDI key 60 with A at 440 Hz
constexpr std::string_view Not_A_Prime = "Not a prime or too high a prime number";

// A real that must be finite and not negative.
double Not_Negative(double x, int point) {
    if (!std::isfinite(x) || x < 0.0) Illegal_Parameter(point);
    return x;
}

// A MIDI key number 0 .. 127 (a plain decimal integer).
Note_Map::Key Key_Parameter(std::string_view text, int point) {
    const int32_t key = Scale_Desktop::Integer_Parameter(Text_View(text));
    if (key < 0 || key > 127) Illegal_Parameter(point);
    return static_cast<Note_Map::Key>(key);
}

// A byte 0 .. 127 of a system-exclusive message.
uint8_t Data_Byte(std::string_view text, int point) {
    const int32_t n = Scale_Desktop::Integer_Parameter(Text_View(text));
    if (n < 0 || n > 127) Illegal_Parameter(point);
    return static_cast<uint8_t>(n);
}

// The index in the prime table of the prime that Text names; none (after the error line) when
// Text is a natural number that is no prime of the table. Prime 1 is no prime.
bool Table_Prime(std::string_view text, int32_t& index) {
    const int32_t p = Scale_Desktop::Positive_Parameter(Text_View(text));
    try {
        index = Harmonicity::Prime_Index(p);
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
        index = 0;
    }
    if (index > 0) return true;
    Report_Error(Not_A_Prime);
    return false;
}

// Writes the middle key's frequency of the current mapping and its warning, in a unit of its own.
void Put_Mapping_Reference() {
    Scale_Win_Interface::Begin_Output(true);
    Check_Mapping_Reference(Scale_Desktop::Current_Map());
    Scale_Win_Interface::End_Output();
}

// One output unit of one line.
void Put_Unit(const std::string& line) {
    Scale_Win_Interface::Begin_Output(true);
    Put_Text_Line(line);
    Scale_Win_Interface::End_Output();
}

// ": " and why "synth.par" was not read to its end, or empty when it was; a missing file only
// when Missing_Too (a number of its models names the file; a name may be any model's).
std::string Synth_Par_Detail(bool missing_too) {
    const std::string problem = Tuning_Standards::Synth_Par_Problem();
    if (problem.empty() || (!missing_too && problem.starts_with("File not found"))) return {};
    return ": " + problem;
}

// Makes Model the current synthesizer model, or tells why it cannot be.
void Select_Synth(int32_t model, bool ambiguous) {
    if (Tuning_Standards::Is_Valid_Model(model)) {
        Scale_Desktop::Synth_Model = model;
        Scale_Win_Interface::Begin_Output(true);
        Put_Text_Line("Synthesizer" + Image(model) + ": " + Tuning_Standards::Model_Name(model));
        if (ambiguous) Put_Text_Line("Warning: more types match this name pattern");
        Scale_Win_Interface::End_Output();
    } else if (model == Tuning_Standards::Scale_Files_Model) {
        // Plain scale files: no model sends them; the user is told which instruments take them.
        Put_Unit(Html_Utilities::Strip_Tags(Text_View(Tuning_Standards::Model_Help(0))));
        Report_Warning("Check if it supports Orvel scale files");
    } else if (model >= 1 && model <= Tuning_Standards::Max_Synth_Models && !Tuning_Standards::Synth_Par_Loaded()) {
        // A model of the file that a damaged or missing file did not define: the file says why.
        Report_Error("Undefined synthesizer type", Synth_Par_Detail(true));
    } else {
        Report_Error("Undefined synthesizer type");
    }
}

}  // namespace

void Do_Set_Adjustment() {
    const Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
    double lowest = 1.0e9;
    double highest = -1.0e9;
    for (int32_t i = 1; i <= s.Count(); ++i) {
        const double d = Scale_Math::Log2(Scale_Bounded::Pitch_Of(s, i).Ratio()) - i / 12.0;
        lowest = std::min(lowest, d);
        highest = std::max(highest, d);
    }
    const double a = s.Count() == 0 ? 0.0 : -(highest + lowest) / 2.0;
    Note_Map::Key_Map& map = Scale_Desktop::Current_Map();
    const Note_Map::Key middle = Note_Map::Middle_Key(map);
    const double hertz = Middle_C * std::exp2((middle - 60) / 12.0) * std::exp2(a);
    Not_Negative(hertz, 1);
    Note_Map::Set_Reference_Key(map, middle);
    Note_Map::Set_Reference_Frequency(map, hertz);
}

void Do_Set_Maxdiff(std::string_view P1, bool Compdiff) {
    const double size = Scale_Math::Log2(Scale_Desktop::Pitch_Parameter(Text_View(P1)).Ratio());
    if (Compdiff) {
        Scale_Compare::Comp_Diff = size;
        return;
    }
    if (!std::isfinite(size) || size < 0.0) Illegal_Parameter(2);
    Scale_Desktop::Max_Diff = size;
}

void Do_Set_Int_File(std::string_view Name) {
    const std::string name(String_Utilities::Strip_Quotes(Text_View(Name)).Chars());
    if (name.empty()) Illegal_Parameter(3);
    // Kept as a full path, so that a later change of directory does not lose the file.
    std::string file = Scale_Home::Resolve_File(name);
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(file, error);
    if (!error) file = full.string();
    // The stored name is checked first, so that a name too long to keep loads nothing.
    if (!Text_Characters::Fits(file, 512)) Illegal_Parameter(3);
    try {
        Intervals::Load(file);
    } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
        Report_Error("Error in file format of ", File_Access::Shown(file));
        return;
    } catch (const Persist_Exceptions::DISK_ERROR&) {
        // A folder of that name: there, and not to be read as a file.
        Report_Error(File_Access::Unreadable(file) ? "File cannot be read: " : "Error in file format of ", File_Access::Shown(file));
        return;
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
        std::error_code size_error;
        if (const std::string host = Os_Command::Host_Path(file); std::filesystem::is_regular_file(host, size_error) && std::filesystem::file_size(host, size_error) == 0)
            Report_Error("Interval file is empty: ", file);
        else
            Report_Error(File_Access::Not_Opened("Interval file not found: ", file), file);
        return;
    }
    Scale_Desktop::Set_Interval_Names_File(Text_View(file));
}

void Do_Set_Limit(std::string_view P1) {
    const int32_t n = Scale_Desktop::Natural_Parameter(Text_View(P1));
    if (n == 0) {
        Scale_Desktop::Prime_Limit_Index = Harmonicity::Prime_Count();
        return;
    }
    int32_t index = 0;
    if (Table_Prime(P1, index)) Scale_Desktop::Prime_Limit_Index = index;
}

void Do_Set_Map_Freq(std::string_view Frequency, std::string_view Key) {
    const std::string text(Scale_Desktop::Trim(Text_View(Frequency)).Chars());
    double hertz;
    if (text == "%") {
        hertz = Scale_Parameters::Standard_Pitch();
    } else if (!text.empty() && (text[0] == '$' || text[0] == '%')) {
        hertz = Scale_Desktop::Pitch_Or_Zero_Parameter(Text_View(text), false).Ratio() * Scale_Desktop::Base_Frequency;
    } else {
        hertz = Scale_Desktop::Whole_Ratio_Parameter(Text_View(text));
    }
    Not_Negative(hertz, 4);
    // Both are checked before either changes: a refused frequency leaves the mapping as it was.
    Note_Map::Key_Map& map = Scale_Desktop::Current_Map();
    if (!Key.empty()) Note_Map::Set_Reference_Key(map, Key_Parameter(Key, 5));
    Note_Map::Set_Reference_Frequency(map, hertz);
    Put_Mapping_Reference();
}

void Do_Set_Middle(std::string_view Key) {
    Note_Map::Set_Middle_Key(Scale_Desktop::Current_Map(), Key_Parameter(Key, 6));
    Put_Mapping_Reference();
}

void Do_Set_Device_Id(std::string_view P1) { Tuning_Standards::Device_Id = Data_Byte(P1, 7); }

void Do_Set_Preset(std::string_view P1) { Tuning_Standards::Preset = Data_Byte(P1, 8); }

void Do_Set_Ellis(std::string_view Octave, std::string_view Cents) {
    const double octave = Scale_Desktop::Whole_Ratio_Parameter(Text_View(Octave));
    const double cents = Cents.empty() ? 0.0 : Scale_Desktop::Whole_Ratio_Parameter(Text_View(Cents));
    Scale_Desktop::Base_Frequency = Not_Negative(Middle_C * std::exp2(octave - 4.0) * std::exp2(cents / 1200.0), 9);
}

void Do_Set_Explimit(std::string_view Prime, std::string_view Limit, std::string_view Lower) {
    int32_t index = 0;
    if (!Prime.empty()) {
        if (!Table_Prime(Prime, index)) return;
        const int32_t limit = Scale_Desktop::Integer_Parameter(Text_View(Limit));
        const int32_t lower = Lower.empty() ? -limit : Scale_Desktop::Integer_Parameter(Text_View(Lower));
        Harmonicity::Set_Exponent_Limits(index, lower, limit);
        return;
    }
    for (;;) {
        const std::string prime = Ask("Enter prime number (0 to stop): ");
        // An empty answer ends the loop as 0 does.
        if (prime.empty() || Scale_Desktop::Natural_Parameter(Text_View(prime)) == 0) return;
        if (!Table_Prime(prime, index)) return;
        const int32_t limit = Scale_Desktop::Integer_Parameter(Text_View(Ask("Enter exponent limit: ")));
        Harmonicity::Set_Exponent_Limits(index, -limit, limit);
    }
}

void Do_Set_Harmco(std::string_view Prime, std::string_view Coefficient) {
    // Prime 0 or 1 names the constant term, index 0.
    auto index_of = [](std::string_view text, int32_t& index) {
        const int32_t p = Scale_Desktop::Natural_Parameter(Text_View(text));
        if (p <= 1) {
            index = 0;
            return true;
        }
        return Table_Prime(text, index);
    };
    auto value_of = [](std::string_view text) {
        try {
            return Scale_Desktop::Whole_Real_Parameter(Text_View(text));
        } catch (const CONSTRAINT_ERROR&) {
            Illegal_Parameter(10);  // an empty text
        }
    };
    int32_t index = 0;
    if (!Prime.empty()) {
        if (!index_of(Prime, index)) return;
        Harmonicity::Set_Harmonicity_Coefficient(index, value_of(Coefficient));
        return;
    }
    for (;;) {
        const std::string prime = Ask("Enter prime number (1 for constant term, 0 to stop): ");
        if (prime.empty() || Scale_Desktop::Natural_Parameter(Text_View(prime)) == 0) return;
        if (!index_of(prime, index)) return;
        Harmonicity::Set_Harmonicity_Coefficient(index, value_of(Ask("Enter coefficient: ")));
    }
}

void Do_Set_Synth(std::string_view P1) {
    int32_t model = 0;
    try {
        model = Scale_Desktop::Integer_Parameter(Text_View(P1));
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        const std::string pattern(String_Utilities::Strip_Quotes(Scale_Desktop::Trim(Text_View(P1))).Chars());
        if (pattern.size() <= 1) {
            Report_Error("Please use a longer search string");
            return;
        }
        Tuning_Standards::Found_Model found{};
        try {
            found = Tuning_Standards::Find_Model(pattern);
        } catch (const Tuning_Standards::NOT_FOUND&) {
            Report_Error("Undefined synthesizer type", Synth_Par_Detail(false));
            return;
        }
        Select_Synth(found.Model, found.Ambiguous);
        return;
    }
    Select_Synth(model, false);
}

void Do_Set_Wavefile(std::string_view Rate, std::string_view Channels, std::string_view Bits) {
    // Each parameter is stored once it is accepted; a later one refused keeps the earlier ones.
    Wave_Sample_Rate = Scale_Desktop::Positive_Parameter(Text_View(Rate));
    if (Channels.empty()) return;
    const int32_t channels = Scale_Desktop::Positive_Parameter(Text_View(Channels));
    if (channels > 6) Illegal_Parameter(11);
    Wave_Channels = channels;
    if (Bits.empty()) return;
    const int32_t bits = Scale_Desktop::Natural_Parameter(Text_View(Bits));
    if (bits != 16 && bits != 32) Illegal_Parameter(12);
    Wave_32_Bit = bits == 32;
}

void Do_Seed(std::string_view P1) {
    if (Scale_Desktop::Trim(Text_View(P1)).Chars().empty())
        Random_Numbers::Reset();
    else
        Random_Numbers::Reset_With_Seed(Scale_Desktop::Integer_Parameter(Text_View(P1)));
}

void Register_Set_Command_Handlers() {
    using Command_Codes::Command_Code;
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Set_Adjustment", &Do_Set_Adjustment);
    Register_Routine("Scale_Callbacks.Do_Set_Maxdiff", &Do_Set_Maxdiff);
    Register_Routine("Scale_Callbacks.Do_Set_Int_File", &Do_Set_Int_File);
    Register_Routine("Scale_Callbacks.Do_Set_Limit", &Do_Set_Limit);
    Register_Routine("Scale_Callbacks.Do_Set_Map_Freq", &Do_Set_Map_Freq);
    Register_Routine("Scale_Callbacks.Do_Set_Middle", &Do_Set_Middle);
    Register_Routine("Scale_Callbacks.Do_Set_Device_Id", &Do_Set_Device_Id);
    Register_Routine("Scale_Callbacks.Do_Set_Preset", &Do_Set_Preset);
    Register_Routine("Scale_Callbacks.Do_Set_Description", &Do_Set_Description);
    Register_Routine("Scale_Callbacks.Do_Set_Ellis", &Do_Set_Ellis);
    Register_Routine("Scale_Callbacks.Do_Set_Explimit", &Do_Set_Explimit);
    Register_Routine("Scale_Callbacks.Do_Set_Harmco", &Do_Set_Harmco);
    Register_Routine("Scale_Callbacks.Do_Set_Synth", &Do_Set_Synth);
    Register_Routine("Scale_Callbacks.Do_Set_Wavefile", &Do_Set_Wavefile);
    Register_Routine("Scale_Callbacks.Do_Seed", &Do_Seed);
    Register_Routine("Scale_Callbacks.Do_Show_Settings", &Do_Show_Settings);
    Register_Routine("Scale_Callbacks.Do_Show_Stringlen", &Do_Show_Stringlen);
    Register_Routine("Scale_Callbacks.Do_Show_Synth", &Do_Show_Synth);

    // The settings that SET stores as read: switches by On_Off_Parameter, numbers by Ratio_Value.
    Command_Registry::Register_Reader("Scale_Math.Ratio_Value", [](const std::string& parameter) {
        return Command_Registry::Setting_Value(Scale_Desktop::Whole_Ratio_Parameter(Text_View(parameter)));
    });
    auto store_switch = [](bool& setting) {
        return [&setting](const Command_Registry::Setting_Value& on) { setting = std::get<bool>(on); };
    };
    auto store_number = [](double& setting) {
        return [&setting](const Command_Registry::Setting_Value& x) { setting = std::get<double>(x); };
    };
    Command_Registry::Register_Setting(Command_Code::SET_CONTROLLER, store_switch(Controller_Messages));
    Command_Registry::Register_Setting(Command_Code::SET_PROGRAM, store_switch(Program_Messages));
    Command_Registry::Register_Setting(Command_Code::SET_PITCH_BEND, store_switch(Pitch_Bend_Messages));
    Command_Registry::Register_Setting(Command_Code::SET_RECIPROCAL, store_number(Multiplication_Factor));
    Command_Registry::Register_Setting(Command_Code::SET_WEIGHTING, store_number(Weighting_Factor));
}

}  // namespace Scale_Callbacks
