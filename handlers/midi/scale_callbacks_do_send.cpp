// SEND, SEND/SCREEN, SEND/FREQUENCY, SEND/HERTZ, SEND/FILE and SEND/HEXADECIMAL; see
// scale_callbacks_sending.hpp.
#include <array>
#include <cmath>
#include <string>

#include "analysis/map_manipulations.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/file_access.hpp"
#include "foundation/failure_reason.hpp"
#include "foundation/errors.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/midi/scale_callbacks_sending.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_callbacks_command_file.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/midi.hpp"
#include "model/note_map.hpp"
#include "model/scale_bounded.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/scale_home.hpp"
#include "tuning/tuning_standards.hpp"
#include "tuning/tuning_standards_tune.hpp"

namespace Scale_Callbacks {

namespace {

using Tuning_Standards::Middle_C_Hertz;
using Tuning_Standards::Model_Number;

constexpr const char* Unit = "scale_callbacks-do_send";
constexpr std::string_view Undefined_Model = "Current synthesizer type undefined";
constexpr int Screen_Width = 72;     // the line of SEND/SCREEN
constexpr int Frequency_Width = 50;  // the line of SEND/FREQUENCY and SEND/HERTZ

// A blank-filled line of fixed width whose columns count from 1.
class Line_Buffer {
public:
    explicit Line_Buffer(int width) : chars_(static_cast<size_t>(width), ' ') {}

    int Width() const { return static_cast<int>(chars_.size()); }
    // Text from Column on; returns the column of its last character. A character beyond the
    // line is a range error.
    int Put(int column, std::string_view text) {
        for (size_t i = 0; i < text.size(); ++i) At(column + static_cast<int>(i)) = text[i];
        return column + static_cast<int>(text.size()) - 1;
    }
    // The same with the characters beyond the line cut.
    void Put_Cut(int column, std::string_view text) {
        for (size_t i = 0; i < text.size() && column + static_cast<int>(i) <= Width(); ++i)
            At(column + static_cast<int>(i)) = text[i];
    }
    char& At(int column) {
        if (column < 1 || column > Width()) throw CONSTRAINT_ERROR(Raise_Point(Unit, 1));
        return chars_[static_cast<size_t>(column - 1)];
    }
    // Columns First .. Last as an indexed text, for Format_Key_Line.
    Text Slice(int first) const { return Text(chars_.substr(static_cast<size_t>(first - 1)), first); }
    void Set_Slice(const Text& slice) { chars_.replace(static_cast<size_t>(slice.First() - 1), slice.chars.size(), slice.chars); }
    // Columns 1 .. Last.
    std::string_view Up_To(int last) const { return std::string_view(chars_).substr(0, static_cast<size_t>(last)); }
    // The line without its trailing blanks.
    std::string Trimmed() const {
        const size_t last = chars_.find_last_not_of(' ');
        return last == std::string::npos ? std::string() : chars_.substr(0, last + 1);
    }

private:
    std::string chars_;
};

// The degree of every key of the current mapping on a scale of the length of S; a degree that
// leaves 32 bits is COMPUTE_ERROR.
std::array<int32_t, 128> Degrees_Of(const Scale_Bounded::Scale& s) {
    try {
        return Note_Map::Key_Degrees(Scale_Desktop::Current_Map(), Scale_Bounded::Length(s));
    } catch (const CONSTRAINT_ERROR&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point(Unit, 4));
    }
}

bool Mapped(const std::array<int32_t, 128>& degrees, int key) {
    return degrees[static_cast<size_t>(key)] != Note_Map::Unmapped;
}

// The file that SEND/FILE writes for Name: with the model's extension (a script model's name as
// given).
std::string Written_File(const std::string& name, Model_Number model) {
    try {
        const std::string extension = Tuning_Standards::File_Extension(model);
        return extension.empty() ? name : File_Name_Utilities::Add_Default_Extension(Text_View(name), Text_View(extension));
    } catch (const Orvel_Error&) {
        // A model without an extension of its own (SEND/FILE refuses it): the name as given.
        return name;
    }
}

// Runs Work with the failures that both handlers report themselves turned into their error line.
// Returns whether Work ended without one.
template <class Work>
bool Reporting(bool file_errors, Work work, const std::string& file = {}) {
    try {
        work();
        return true;
    } catch (const Tuning_Standards::ILLEGAL_TYPE&) {
        Report_Error("Cannot do for current synthesizer type");
    } catch (const Tuning_Standards::Tune::NOT_12_TONE_MAP&) {
        Report_Error("Synthesizer needs 12 tones in keyboard mapping");
    } catch (const Persist_Exceptions::OPEN_ERROR& e) {
        if (!file_errors) throw;
        Report_Error("File could not be created: ", File_Access::Shown(file) + Failure_Reason::Detail_Of(e));
    } catch (const Persist_Exceptions::DISK_ERROR& e) {
        if (!file_errors) throw;
        Report_Error("File could not be created: ", File_Access::Shown(file) + Failure_Reason::Detail_Of(e));
    }
    return false;
}

// Runs Work with every range failure turned into COMPUTE_ERROR.
template <class Work>
void Computing(int point, Work work) {
    try {
        work();
    } catch (const CONSTRAINT_ERROR&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point(Unit, point));
    }
}

// SEND without a switch: the command file of the home directory for the kind of the model.
void Run_Send_File(std::string_view parameter) {
    const Model_Number model = Scale_Desktop::Synth_Model;
    if (model == 0) {
        Report_Error(Undefined_Model);
        return;
    }
    bool text = false;
    if (!Reporting(false, [&] { text = Tuning_Standards::Is_Text_Model(model); })) return;
    Do_Cmd_File(Scale_Home::User_File_For_Reading(text ? "sendtext.cmd" : "send.cmd"), parameter);
}

// The listing of SEND/SCREEN; false when it was cancelled.
bool List_Dump_Values(const Scale_Bounded::Scale& s, Model_Number model) {
    const bool frequencies = Tuning_Standards::Uses_Frequency_Values(model);
    const std::array<int32_t, 128> degrees = Degrees_Of(s);
    const Note_Map::Key_Map& map = Scale_Desktop::Current_Map();
    const double offset = Tuning_Standards::Tune::Tuning_Offsets(s, map, degrees, model).Pitch_Offset;
    const Tuning_Standards::Keys range = Tuning_Standards::Key_Range(model);
    Tuning_Standards::Tune::Check_12_Tone_Map(s, map, model);
    for (int key = range.Low; key <= range.High; ++key) {
        if (!Mapped(degrees, key)) continue;
        const int32_t degree = degrees[static_cast<size_t>(key)];
        std::string output;
        Computing(2, [&] {
            const double octaves = Scale_Bounded::Octaves_Of(s, degree) + offset;
            const double hertz = Middle_C_Hertz * std::exp2(octaves);
            Line_Buffer line(Screen_Width);
            Text label = line.Slice(2);
            const int label_end = Tuning_Standards::Tune::Format_Key_Line(key, label, true);
            line.Set_Slice(label);
            if (!frequencies) {
                const int32_t value = Tuning_Standards::Tuning_Value(model, octaves, key);
                const std::string image = Int_Utilities::Image(value);
                if (label_end + static_cast<int>(image.size()) <= Screen_Width) {
                    line.Put(label_end + 1, image);
                } else {
                    for (int c = label_end + 1; c <= Screen_Width; ++c) line.At(c) = '*';
                }
                if (!Tuning_Standards::Value_In_Range(model, value, key)) {
                    line.At(2) = '*';
                    line.At(1) = value > Tuning_Standards::Max_Value(model) ? '>' : '<';
                }
            }
            std::string frequency = Scale_Math::Float_Image(hertz, 4);
            if (hertz < 100000.0) frequency += " Hz";
            frequency += "  " + Midi::Frequency_Name(hertz);
            const int end = line.Put(23, frequency);

            Line_Buffer out(Screen_Width);
            out.Put(1, line.Up_To(end));
            out.Put(47, "!");
            const Scale_Bounded::Pitch pitch = Scale_Bounded::Pitch_Of(s, degree);
            out.Put_Cut(49, Scale_Math::Cents_Image(Scale_Bounded::Octaves_Of(s, degree), 1, true));
            out.Put_Cut(64, Pitch_Notations::Pitch_Name(pitch, Pitch_Notations::Current_Notation,
                                                         Scale_Desktop::Offset_Pitch, Scale_Desktop::Tolerance));
            output = out.Trimmed();
        });
        if (!Put_Output_Line(output)) return false;
    }
    return true;
}

// The listing of SEND/FREQUENCY and SEND/HERTZ: every mapped key 0 .. 127; false when it was
// cancelled.
bool List_Frequencies(const Scale_Bounded::Scale& s, bool hertz_only) {
    const std::array<int32_t, 128> degrees = Degrees_Of(s);
    const double offset = Map_Manipulations::Note_Offset_Cents(Scale_Desktop::Current_Map(), s, degrees);
    for (int key = 0; key <= 127; ++key) {
        if (!Mapped(degrees, key)) continue;
        std::string output;
        Computing(3, [&] {
            const double octaves = Scale_Bounded::Octaves_Of(s, degrees[static_cast<size_t>(key)]) + offset;
            const double hertz = Middle_C_Hertz * std::exp2(octaves);
            Line_Buffer line(Frequency_Width);
            Text label = line.Slice(1);
            Tuning_Standards::Tune::Format_Key_Line(key, label, false);
            line.Set_Slice(label);
            int end = line.Put(6, ":" + Scale_Math::Float_Image(hertz, 6));
            if (!hertz_only)
                end = line.Put(22, Midi::Key_Name(static_cast<Midi::Key>(key)) + ":" + Scale_Math::Cents_Image(octaves, 3, true));
            output = std::string(line.Up_To(end));
        });
        if (!Put_Output_Line(output)) return false;
    }
    return true;
}

// Reads the scale argument into S; an empty scale is Scale_Empty_Error, since every key would be
// sent at middle C.
void Load_Scale_To_Send(std::string_view argument, Scale_Bounded::Scale& s) {
    Load_Scale_Argument(argument, s, true);
    if (Scale_Bounded::Length(s) == 0) throw Scale_Empty_Error(Raise_Point(Unit, 5));
}

// SEND/SCREEN, SEND/FREQUENCY and SEND/HERTZ.
void Send_Screen(std::string_view argument, bool frequency, bool hertz) {
    Scale_Bounded::Scale s(Scale_Desktop::Max_Scale_Size());
    Load_Scale_To_Send(argument, s);
    if (frequency) {
        if (!List_Frequencies(s, hertz)) return;
        Scale_Win_Interface::End_Output();
        return;
    }
    const Model_Number model = Scale_Desktop::Synth_Model;
    if (model == 0) {
        Put_Text_Line("Model undefined, fictive tuning parameters in synth.par");
    } else {
        Put_Text_Line("Model:" + Int_Utilities::Image(model) + ": " + Tuning_Standards::Model_Name(model));
    }
    bool completed = false;
    if (!Reporting(false, [&] { completed = List_Dump_Values(s, model); }) || !completed) return;
    Scale_Win_Interface::End_Output();
}

// The warning for a dump file name that does not suit the model's file; empty when it suits.
std::string Extension_Warning(const std::string& name, const std::string& extension, Model_Number model) {
    const Text_View view(name);
    if (File_Name_Utilities::Dot_Index(view) == 0) return "";
    const std::string given = String_Utilities::To_Lower(File_Name_Utilities::Extension(view)).chars;
    if (given == "mid" && Tuning_Standards::Is_Text_Model(model))
        return "Warning: tuning dump is not of MIDI file type but ." + extension;
    if (extension.empty()) return "Warning: tuning dump has empty default file extension";
    if (given != String_Utilities::To_Lower(Text_View(extension)).chars)
        return "Warning: tuning dump has different default file type: ." + extension;
    return "";
}

}  // namespace

void Do_Send(std::string_view Parameter, bool Screen, bool Frequency, bool Hertz) {
    if (Screen) {
        Send_Screen(Parameter, Frequency, Hertz);
    } else {
        Run_Send_File(Parameter);
    }
}

void Do_Send_File(std::string_view File_Name, std::string_view Scale_Argument, bool Hexadecimal) {
    const std::string name = Scale_File_Name(File_Name, true);
    const Model_Number model = Scale_Desktop::Synth_Model;
    if (model == 0) {
        Report_Error(Undefined_Model);
        return;
    }
    const bool written = Reporting(true, [&] {
        const std::string extension = Tuning_Standards::File_Extension(model);
        Scale_Bounded::Scale s(Scale_Desktop::Max_Scale_Size());
        Load_Scale_To_Send(Scale_Argument, s);
        const std::string warning = Extension_Warning(name, extension, model);
        if (!warning.empty()) Put_Text_Line(warning);
        const Note_Map::Key_Map& map = Scale_Desktop::Current_Map();
        if (Hexadecimal) {
            Tuning_Standards::Tune::Write_Hex_Text_Dump(s, map, model, name);
        } else {
            for (const std::string& line : Tuning_Standards::Tune::Write_Dump_File(s, map, model, name,
                                                                                   Scale_Desktop::Description_Of(-1)))
                Put_Text_Line(line);
        }
    }, Written_File(name, model));
    if (written) Scale_Win_Interface::End_Output();
}

void Register_Send_Handlers() {
    Command_Registry::Register_Routine("Scale_Callbacks.Do_Send", &Do_Send);
    Command_Registry::Register_Routine("Scale_Callbacks.Do_Send_File", &Do_Send_File);
}

}  // namespace Scale_Callbacks
