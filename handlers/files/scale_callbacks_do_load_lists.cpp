// LOAD/PITCH, LOAD/CENTS, LOAD/UNFORMATTED and LOAD/CHORD: pitches that come from elsewhere than
// a scale file read into a scale memory.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "analysis/chords.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/character_utilities.hpp"
#include "foundation/control_c.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/line_reader.hpp"
#include "foundation/os_command.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/files/scale_callbacks_pitch_lists.hpp"
#include "handlers/directory/scale_dir.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_file.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Callbacks {

namespace {

// The cents value a line of a cents list begins with: the first run of digits, ".", "-" and
// "+"; False for a line without one, or whose run is no number or no pitch. Where the user's
// decimal separator is not ".", a run without "." that the separator and a digit follow goes
// on with its fraction: SAVE/CENTS writes "386,31371" there, which loads back whole.
bool Cents_Of_Line(const std::string& line, Pitches::Pitch& pitch) {
    const Text_View text(line);
    const int start = String_Utilities::Find_Digit_Or_Set(".-+", text) + 1;
    if (start > text.Last()) return false;
    const int last = String_Utilities::Skip_Digits_And_Set(".-+", text.From(start));
    std::string number = text.Slice(start, last).Str();
    const char separator = Os_Command::Decimal_Separator();
    if (separator != '.' && number.find('.') == std::string::npos && last + 2 <= text.Last() &&
        text.At(last + 1) == separator && Character_Utilities::Is_Digit(text.At(last + 2))) {
        number += '.';
        for (int i = last + 2; i <= text.Last() && Character_Utilities::Is_Digit(text.At(i)); ++i) number += text.At(i);
    }
    try {
        pitch = Pitches::From_Octaves(Scale_Math::Float_Value(Text_View(number)) / 1200.0);
    } catch (const Math_Exceptions::LEXICAL_ERROR&) {
        return false;
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        return false;
    }
    return true;
}

bool Is_Blank(const std::string& line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; });
}

// Opens the text file Name, runs Before, then hands its lines to Each_Line until it answers
// False; then Name is remembered as the last file name. The failures of both text loads are
// reported here, and what was stored before them stays.
template <class Each_Line>
void Read_Text_Lines(const std::string& name, const std::function<void()>& before, Each_Line each_line) {
    std::error_code ec;
    std::ifstream in;
    // A directory opens as a stream but gives no lines: it is no file to load.
    if (!name.empty() && !Os_Command::Is_Directory(name)) in.open(Os_Command::Host_Path(name), std::ios::binary);
    if (!in.is_open()) {
        Report_Not_Opened("File not found: ", name);
        return;
    }
    before();
    try {
        for (std::string line; Line_Reader::Get_Line(in, line, name);)
            if (!each_line(line)) return;
    } catch (const Scale_Bounded::OVERFLOW&) {
        Report_Error("Overflow in scale size");
        return;
    } catch (const Math_Exceptions::LEXICAL_ERROR&) {
        Report_Error("Error in file format of ", name);
        return;
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        Report_Error("Error in file format of ", name);
        return;
    } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
        Report_Error("Error in file format of ", name);
        return;
    } catch (const Line_Reader::Line_Too_Long& e) {
        Report_Error(e.Message());
        return;
    } catch (const DEVICE_ERROR&) {
        Report_Error("Error reading file");
        return;
    } catch (const std::ios_base::failure&) {
        Report_Error("Error reading file");
        return;
    }
    Scale_Desktop::Set_Last_File_Name(name);
}

}  // namespace

void Do_Load_Pitch(std::string_view Name, std::string_view First) {
    const std::string file = Scale_Dir::File_Pattern(Scale_File_Name(Name, false), "orv");
    const int32_t first = Scale_Desktop::Pitch_Memory_Number(First);
    Scale_Bounded::Scale work(std::max(Scale_Desktop::Pitches_Count() + 1, Scale_Desktop::Max_Scale_Size()));
    try {
        Text description(std::string(32, ' '));
        Scale_Bounded::Load(file, work, description);
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
        Report_Error("Scale file not found", ": " + file);
        return;
    } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
        Report_Error("Error in file format of ", file);
        return;
    } catch (const Scale_Bounded::OVERFLOW&) {
        Report_Error("Overflow in scale size");
        return;
    } catch (const Line_Reader::Line_Too_Long& e) {
        Report_Error(e.Message());
        return;
    }
    for (int32_t i = 1; i <= Scale_Bounded::Length(work); ++i) {
        const int32_t target = first + i - 1;
        if (target > Scale_Desktop::Pitches_Count()) {
            Report_Error("No more pitch memories");
            return;
        }
        Scale_Desktop::Pitch_Memory(target) = Scale_Bounded::Pitch_Of(work, i);
    }
}

void Do_Load_Cents(std::string_view Name, std::string_view Memory) {
    const std::string name(String_Utilities::Strip_Quotes(Text_View(Name)).Chars());
    const int32_t memory = Scale_Desktop::Checked_Scale_Number(Memory);
    Scale_Bounded::Scale& s = Scale_Desktop::Slot(memory);
    const auto empty_memory = [&] {
        Scale_Desktop::Clear_Description(memory);
        Scale_Bounded::Clear(s);
    };
    Read_Text_Lines(name, empty_memory, [&](const std::string& line) {
        Pitches::Pitch pitch;
        if (Cents_Of_Line(line, pitch)) Scale_Bounded::Append(s, pitch);
        return true;
    });
}

void Do_Load_Unform(std::string_view Name, std::string_view Memory, std::string_view Size) {
    const std::string name(String_Utilities::Strip_Quotes(Text_View(Name)).Chars());
    int32_t slot = Scale_Desktop::Checked_Scale_Number(Memory);
    const int32_t size = Size.empty() ? 0 : Scale_Desktop::Degree_Number(Size);
    // A negative note count would select no line: refused before anything is read.
    if (size < 0) throw Scale_Desktop::PARAMETER_ERROR(Raise_Point("scale_callbacks", 3112));
    Scale_Bounded::Scale work(Scale_Desktop::Max_Scale_Size());
    Read_Text_Lines(name, [] {}, [&](const std::string& line) {
        if (Is_Blank(line)) return true;
        if (slot > Scale_Desktop::Scale_Count()) {
            Report_Error("No more scale memories");
            return false;
        }
        Scale_Utilities::Scale_From_Text(Text_View(line), work, false);
        if (size != 0 && Scale_Bounded::Length(work) != size) return true;
        Scale_Bounded::Copy(work, Scale_Desktop::Slot(slot));
        Scale_Desktop::Clear_Description(slot);
        ++slot;
        return true;
    });
}

void Do_Load_Chord(std::string_view Quoted_Pattern, bool All) {
    const std::string_view Pattern = Scale_Desktop::Unquoted(Text_View(Quoted_Pattern)).Chars();
    Catalogue_Patterns::Name_Pattern pattern;
    try {
        pattern = Chords::Name_Pattern_To_Regexp(Pattern);
    } catch (const Chords::ILLEGAL_PATTERN&) {
        Report_Error("Illegal pattern");
        return;
    }
    // The first empty slot of all, the undo history included; none: one beyond the memories.
    int32_t slot = Scale_Desktop::Scale_Count() + 1;
    for (int32_t i = 0; i <= Scale_Desktop::Last_Slot(); ++i)
        if (Scale_Desktop::Length_Of(i) == 0) {
            slot = i;
            break;
        }
    const int32_t count = Chords::Count();
    Scale_Bounded::Pitch_Array buffer(1, std::max(Chords::Max_Chord_Size(), 1));
    bool found = false;
    Scale_Win_Interface::Begin_Output(true);
    for (int32_t i = 1; i <= count; ++i) {
        if (!Chords::Name_Matches(i, pattern)) continue;
        found = true;
        if (slot > Scale_Desktop::Scale_Count()) {
            Report_Error("No more scale memories");
            break;
        }
        const int32_t last = Chords::Get_Chord_Pitches(i, buffer);
        Scale_Bounded::Pitch_Array tones(1, last);
        for (int32_t k = 1; k <= last; ++k) tones(k) = buffer(k);
        Scale_Bounded::Set_From_Array(tones, Scale_Desktop::Slot(slot));
        const std::string chord_name = Chords::Chord_Name(i).chars;
        Scale_Desktop::Set_Description(slot, chord_name);
        if (!Put_Output_Line(chord_name + " loaded to nr." + Int_Utilities::Image(slot))) break;
        if (!All) break;
        // Chords go only into empty memories: a stored scale is never overwritten.
        do ++slot;
        while (slot <= Scale_Desktop::Scale_Count() && Scale_Desktop::Length_Of(slot) != 0);
    }
    if (!found) Report_Error("No chords \"" + std::string(Pattern) + "\" found");
    Scale_Win_Interface::End_Output();
}

}  // namespace Scale_Callbacks
