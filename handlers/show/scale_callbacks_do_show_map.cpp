// SHOW MAPPING: a keyboard mapping's header and the keys of a range with the degrees they play
// and the pitches of the current scale.
#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/line_reader.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/files/scale_callbacks_pitch_lists.hpp"
#include "handlers/show/scale_callbacks_show.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/midi.hpp"
#include "model/note_map.hpp"
#include "model/scale_format.hpp"
#include "model/scale_math.hpp"
#include "settings/scale_parameters.hpp"

namespace Scale_Callbacks {

namespace {

// A range failure of the listing: a key outside 0 .. 127, a degree beyond 32 bits.
struct Mapping_Error {};

// The name of a key of the listing; Mapping_Error outside 0 .. 127.
std::string Key_Name(int32_t key) {
    if (key < 0 || key > 127) throw Mapping_Error();
    return Midi::Numbered_Key_Name(static_cast<Midi::Key>(key));
}

// Copies Image into Line from column Column (from 1), growing the line; the last column written.
int Put_At(std::string& line, int column, const std::string& image) {
    const size_t start = static_cast<size_t>(column - 1);
    if (line.size() < start + image.size()) line.resize(start + image.size(), ' ');
    line.replace(start, image.size(), image);
    return column + static_cast<int>(image.size()) - 1;
}

// The degree label "  5: " written from column Column; the last column of the label.
int Put_Label(std::string& line, int column, int32_t degree) {
    Text label(std::string(8, ' '));
    const int last = Scale_Format::Put_Degree(degree, label);
    return Put_At(line, column, label.chars.substr(0, static_cast<size_t>(last)));
}

// The line without its trailing blanks, cut at the width of the output view.
std::string Finished(std::string line) {
    const int width = Scale_Win_Interface::Line_Width();
    if (width > 0 && static_cast<int>(line.size()) > width) line.resize(static_cast<size_t>(width));
    const size_t end = line.find_last_not_of(' ');
    line.resize(end == std::string::npos ? 0 : end + 1);
    return line;
}

std::string Pitch_Text(int32_t degree) {
    return Pitches::Image(Scale_Bounded::Pitch_Of(Scale_Desktop::Current_Scale(), degree), false, 3);
}

// The listing of a linear mapping: each key with its degree label, name and pitch.
bool List_Linear(const Note_Map::Key_Map& map, int32_t from, int32_t to) {
    for (int32_t k = from; k <= to; ++k) {
        const int32_t degree = k - Note_Map::Middle_Key(map);
        std::string line;
        const int last = Put_Label(line, 1, degree);
        Put_At(line, last + 1, Key_Name(k));
        Put_At(line, 16, Pitch_Text(degree));
        if (!Put_Output_Line(Finished(line))) return false;
    }
    return true;
}

// The listing of a mapping with entries: on the left each key with the degree it plays, on the
// right the degrees that keys play, upwards, each with the keys that play it and its pitch.
bool List_Mapped(const Note_Map::Key_Map& map, int32_t from, int32_t to, int32_t notes) {
    const std::array<int32_t, 128> degrees = Note_Map::Key_Degrees(map, notes);
    // The search for played degrees ends above three formal octaves; a formal octave of 0 stands
    // for the scale's highest degree, its note count.
    const int32_t octave = Note_Map::Octave_Degree(map) != 0 ? Note_Map::Octave_Degree(map) : notes;
    const int64_t bound = 3 * int64_t{octave};
    int64_t previous = int64_t{from} - Note_Map::Middle_Key(map) - 1;
    for (int32_t k = from; k <= to; ++k) {
        std::string line;
        int last = Put_At(line, 1, Key_Name(k));
        const auto key = static_cast<Midi::Key>(k);
        if (Note_Map::Is_Key_Mapped(map, key))
            Put_At(line, last + 1, ":" + Int_Utilities::Image(Note_Map::Degree_Of_Key(map, key)));
        else
            Put_At(line, last + 1, ": --");

        // The smallest degree above the previous one that a key of the range plays.
        int64_t next = std::numeric_limits<int64_t>::max();
        for (int32_t d : degrees)
            if (d != Note_Map::Unmapped && d > previous && d <= bound) next = std::min<int64_t>(next, d);
        if (next != std::numeric_limits<int64_t>::max()) {
            previous = next;
            const auto d = static_cast<int32_t>(next);
            last = Put_Label(line, 19, d);
            for (size_t key_of = 0; key_of < degrees.size(); ++key_of)
                if (degrees[key_of] == d) last = Put_At(line, last + 1, Key_Name(static_cast<int32_t>(key_of)));
            if (notes > 0) Put_At(line, std::max(40, last + 1), Pitch_Text(d));
        }
        if (!Put_Output_Line(Finished(line))) return false;
    }
    return true;
}

}  // namespace

void Do_Show_Map(std::string_view P1, std::string_view P2) {
    Note_Map::Key_Map map(Scale_Parameters::Max_Map_Size());
    Note_Map::Copy(Scale_Desktop::Current_Map(), map);
    const std::string argument = Scale_Desktop::Trim(String_Utilities::Strip_Quotes(Text_View(P1))).Str();
    bool has_key = false;
    int32_t first = 0;
    if (!argument.empty() && (std::isdigit(static_cast<unsigned char>(argument[0])) || argument[0] == '-' ||
                              argument[0] == '+')) {
        try {
            first = Scale_Desktop::Integer_Parameter(Text_View(argument));
            has_key = true;
        } catch (const Scale_Desktop::PARAMETER_ERROR&) {
            // Not a number: a file name such as "12tet.kbm".
        }
        if (has_key && (first < -128 || first > 127)) {
            Report_Error("Error in keyboard mapping");
            return;
        }
    }
    if (!argument.empty() && !has_key) {
        const std::string name = File_Name_Utilities::Add_Default_Extension(Text_View(argument), "kbm");
        try {
            Note_Map::Read(map, Text_View(name));
        } catch (const Persist_Exceptions::OPEN_ERROR&) {
            Report_Not_Opened("Mapping file not found: ", name);
            return;
        } catch (const Note_Map::Psc::WRONG_NAME&) {
            Report_Error("Mapping file not found: ", name);
            return;
        } catch (const Line_Reader::Line_Too_Long& e) {
            Report_Error(e.Message());
            return;
        } catch (const Orvel_Error&) {
            Report_Error("Error in keyboard mapping");
            return;
        }
    }
    int32_t last_key = Note_Map::Last_Key(map);
    if (!P2.empty()) last_key = std::min(last_key, Scale_Desktop::Natural_Parameter(Text_View(P2)));
    if (!has_key) first = Note_Map::Middle_Key(map);
    const int32_t notes = Scale_Desktop::Current_Length();
    const int32_t middle = Note_Map::Middle_Key(map);
    if (P2.empty()) last_key = std::min(last_key, middle + (Note_Map::Size(map) == 0 ? notes : Note_Map::Size(map)));

    Scale_Win_Interface::Begin_Output(true);
    try {
        Put_Text_Line(Finished("Range         :" + Key_Name(Note_Map::First_Key(map)) + " .." +
                               Key_Name(Note_Map::Last_Key(map))));
        Put_Text_Line(Finished("Middle        :" + Key_Name(middle)));
        Put_Text_Line(Finished("Reference     :" + Scale_Math::Float_Image(Note_Map::Reference_Frequency(map), 6) +
                               " Hertz at note" + Key_Name(Note_Map::Reference_Key(map))));
        Put_Text_Line(Note_Map::Octave_Degree(map) == 0
                          ? std::string("Octave degree : 0 (highest degree of scale)")
                          : "Octave degree :" + Int_Utilities::Image(Note_Map::Octave_Degree(map)));
        Put_Text_Line(Note_Map::Size(map) == 0 ? "Mapping : linear" : "Mapping :");
        bool go_on = true;
        if (first <= last_key) {
            if (Note_Map::Size(map) == 0) {
                if (notes > 0) go_on = List_Linear(map, first, last_key);
            } else {
                go_on = List_Mapped(map, first, last_key, notes);
            }
        }
        if (go_on && Note_Map::Reference_Offset(map) != 0) Check_Mapping_Reference(map);
    } catch (const Mapping_Error&) {
        Report_Error("Error in keyboard mapping");
        return;
    } catch (const CONSTRAINT_ERROR&) {
        Report_Error("Error in keyboard mapping");
        return;
    } catch (const Note_Map::DOMAIN_NOT_BOUND&) {
        Report_Error("Error in keyboard mapping");
        return;
    }
    Scale_Win_Interface::End_Output();
}

void Register_Map_Show_Handlers() {
    Command_Registry::Register_Routine("Scale_Callbacks.Do_Show_Map", &Do_Show_Map);
}

}  // namespace Scale_Callbacks
