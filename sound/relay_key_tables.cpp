/*
 * Works out which scale degree and pitch each key of each input channel plays, and swaps the
 * result into tables shared with the MIDI input thread. Build_Key_Tables chooses between the
 * current mapping and the channel files, has the rows computed in a Scratch, and Commit copies
 * them over under the sound lock. Update keeps the degrees and refreshes pitches in place from the
 * offsets the last build stored. Apply_Auto_Mapping replaces the current mapping first and then
 * builds. The handlers release the lock before they call the view or a build, because a build
 * takes the lock itself.
 */
#include "sound/relay_key_tables.hpp"

#include <cmath>
#include <optional>

#include "analysis/map_manipulations.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/message_box_hooks.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/text_characters.hpp"
#include "model/scale_bounded.hpp"
#include "notation/pitch_notations.hpp"
#include "sound/midi_io.hpp"
#include "sound/relay_engine.hpp"
#include "sound/relay_view.hpp"

namespace Relay_Dialog_Pkg::Callbacks {

namespace {

namespace Boxes = Message_Box_Hooks;

constexpr std::size_t Name_Buffer = 512;

// Filled by hand because plain initialisation would leave zeros rather than Unmapped.
Degree_Rows degrees = [] {
    Degree_Rows rows;
    for (auto& row : rows) row.fill(Unmapped);
    return rows;
}();
// An entry means something only where the degree of the same row and key is not Unmapped.
Pitch_Rows pitches{};
double single_offset = 0.0;
std::array<double, Rows> row_offsets{};
// Marks the rows that the last build computed; Update leaves the others alone.
std::array<bool, Rows> row_built{};
std::string mapping_file;

void Box(Boxes::Box_Kind kind, const std::string& message, bool help) {
    Boxes::Message_Box box;
    box.kind = kind;
    box.message = message;
    box.buttons = {{Boxes::Response::OK, ""}};
    if (help) {
        box.buttons.push_back({Boxes::Response::Help, ""});
        box.help_text = Orvel_Intl::Translate(Mapping_File_Rule);
    }
    box.default_response = Boxes::Response::OK;
    Boxes::Show(box);
}

// A name that makes the check raise CONSTRAINT_ERROR counts as not multichannel, so callers need
// no handler of their own.
bool Multichannel_Name(std::string_view name) {
    try {
        return !Note_Map::Is_Not_Multichannel_Name(name);
    } catch (const CONSTRAINT_ERROR&) {
        return false;
    }
}

// The rows a build computes, before they are copied into the tables under the sound lock.
struct Scratch {
    Degree_Rows degrees;
    Pitch_Rows pitches;
    std::array<double, Rows> offsets{};
    std::array<bool, Rows> built{};
    // Touched rows are copied by Commit, built rows may also be recomputed by Update. A missing
    // channel file gives a row that is touched but not built.
    std::array<bool, Rows> touched{};
    double single = 0.0;
    bool single_build = false;
};

void Commit(const Scratch& s) {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    // Cleared for all rows first, so a row left over from an earlier build is not recomputed with
    // an offset that no longer belongs to the current mapping.
    row_built.fill(false);
    for (int32_t r = 0; r < Rows; ++r) {
        if (!s.touched[r]) continue;
        degrees[r] = s.degrees[r];
        for (int k = 0; k < 128; ++k) {
            // The pitch of an unmapped key keeps its old value, so the degree has to be looked at
            // first.
            if (s.degrees[r][k] != Unmapped) pitches[r][k] = s.pitches[r][k];
        }
        row_offsets[r] = s.offsets[r];
        row_built[r] = s.built[r];
    }
    if (s.single_build) single_offset = s.single;
}

// An empty scale plays nothing: its rows are unmapped.
void Fill_Pitches(Scratch& s, int32_t r, const Scale_Bounded::Scale& scale) {
    if (scale.Count() == 0) s.degrees[r].fill(Unmapped);
    for (int k = 0; k < 128; ++k) {
        const int32_t d = s.degrees[r][k];
        if (d != Unmapped) s.pitches[r][k] = Scale_Bounded::Octaves_Of(scale, d) + s.offsets[r];
    }
}

void Build_Single(Scratch& s) {
    const Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
    const Note_Map::Key_Map& map = Scale_Desktop::Current_Map();
    s.degrees[0] = Note_Map::Key_Degrees(map, scale.Count());
    s.single = Map_Manipulations::Note_Offset_Cents(map, scale, s.degrees[0]);
    s.single_build = true;
    s.offsets[0] = s.single;
    s.touched[0] = true;
    s.built[0] = true;
    Fill_Pitches(s, 0, scale);
}

void Build_Multi(Scratch& s, const std::string& name, bool multi_octave) {
    const Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
    // Keeps everything up to the last underscore: "maps/map_3.kbm" gives "maps/map_", and the loop
    // then reads "maps/map_1.kbm" to "maps/map_16.kbm". The caller has already checked the name.
    const std::string prefix = name.substr(0, name.rfind('_') + 1);
    std::optional<double> offset;
    for (int32_t c = 1; c <= Rows; ++c) {
        const int32_t r = c - 1;
        Note_Map::Key_Map map(128);
        try {
            Note_Map::Read(map, prefix + std::to_string(c) + ".kbm");
        } catch (const Persist_Exceptions::OPEN_ERROR&) {
            // A channel without a file is allowed: its keys become unmapped and the running offset
            // stays as it is.
            s.degrees[r].fill(Unmapped);
            s.touched[r] = true;
            continue;
        } catch (...) {
            // Keeps the channels read before the bad file. Rows not reached hold their old degrees
            // and pitches but no longer count as built.
            Commit(s);
            throw;
        }
        s.degrees[r] = Note_Map::Key_Degrees(map, scale.Count());
        // Without multi_octave each file sets its own offset. With it, only the first file that
        // opens does, and later ones add their octave degree to it: if that degree lies 1.0 octave
        // up, the offsets run 0.5, 1.5, 2.5.
        if (!offset || !multi_octave) {
            const int32_t ref = s.degrees[r][Note_Map::Reference_Key(map)];
            const int32_t d = ref != Unmapped ? ref : Note_Map::Reference_Offset(map);
            // Chosen so that the reference key lands on its frequency. With a reference at twice
            // the default and a degree 0.5 octave up, the offset is 1 - 0.5 = 0.5, and the key's
            // pitch is 0.5 + 0.5 = 1 octave.
            offset = std::log2(Note_Map::Reference_Frequency(map) / Note_Map::Default_Reference_Frequency) -
                     Scale_Bounded::Octaves_Of(scale, d);
        } else {
            // An octave degree of 0 stands for the whole scale, so its note count is used.
            const int32_t o = Note_Map::Octave_Degree(map) != 0 ? Note_Map::Octave_Degree(map) : scale.Count();
            *offset += Scale_Bounded::Octaves_Of(scale, o);
        }
        s.offsets[r] = *offset;
        s.touched[r] = true;
        s.built[r] = true;
        Fill_Pitches(s, r, scale);
    }
}

}  // namespace

const Degree_Rows& Degree_Table() { return degrees; }
const Pitch_Rows& Pitch_Table() { return pitches; }
double Single_Offset() { return single_offset; }
double Row_Offset(int32_t row) { return row_offsets.at(static_cast<std::size_t>(row)); }

const std::string& Mapping_File_Name() { return mapping_file; }
void Set_Mapping_File_Name(std::string_view name) { mapping_file = std::string(Text_Characters::First(name, Name_Buffer)); }

void Reset_Key_Tables() {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    for (auto& row : degrees) row.fill(Unmapped);
    for (auto& row : pitches) row.fill(0.0);
    single_offset = 0.0;
    row_offsets.fill(0.0);
    row_built.fill(false);
    mapping_file.clear();
}

void Build_Key_Tables() {
    bool multi = false;
    bool multi_octave = false;
    {
        // The options are copied out in one short lock, so that it is not held during file reading
        // or while a box waits for the user.
        Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
        multi = Relay_State().Multi_Mapping && !Relay_State().Thru_All;
        multi_octave = Relay_State().Multi_Octave;
    }
    Scratch s;
    // Read without the lock, which is fine on the GUI thread since no other thread writes the
    // tables.
    s.degrees = degrees;
    s.pitches = pitches;
    if (multi && mapping_file.empty()) {
        Box(Boxes::Box_Kind::Error,
            Orvel_Intl::Translate("No multichannel mapping filename given, will use current mapping"), true);
        multi = false;
    } else if (multi && !Multichannel_Name(mapping_file)) {
        Box(Boxes::Box_Kind::Error,
            Orvel_Intl::Translate(
                "Error in multichannel mapping filename, no '_' or channel number found, will use current mapping"),
            true);
        multi = false;
    }
    if (multi) {
        Build_Multi(s, mapping_file, multi_octave);
    } else {
        Build_Single(s);
    }
    Commit(s);
}

void Update() {
    Relay_View* view = View();
    if (view == nullptr) return;
    const Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
    {
        Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
        // With an empty scale the old pitches stay and only the label below changes.
        if (Relay_State().Accept_Scale_Change && scale.Count() > 0) {
            for (int32_t r = 0; r < Rows; ++r) {
                if (!row_built[r]) continue;
                for (int k = 0; k < 128; ++k) {
                    const int32_t d = degrees[r][k];
                    if (d != Unmapped) pitches[r][k] = Scale_Bounded::Octaves_Of(scale, d) + row_offsets[r];
                }
            }
        }
    }
    view->Show_Empty_Scale(scale.Count() == 0);
}

void Apply_Auto_Mapping() {
    Relay_View* view = View();
    if (view == nullptr) return;
    {
        Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
        if (!Relay_State().Auto_Mapping) return;
    }
    const Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
    if (scale.Count() == 0) return;
    // Built in a separate map, so a signature that has no mapping leaves the current one
    // unchanged.
    Note_Map::Key_Map map(Scale_Desktop::Current_Map().Max_Size());
    try {
        // The view's index is shifted to a signed signature: index 7 gives 0, index 9 gives 2.
        Map_Manipulations::Key_Mapping(map, scale, view->Signature_Index() - 7, Pitch_Notations::Current_Notation);
    } catch (const Map_Manipulations::NAME_NOT_FOUND&) {
        return;
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        return;
    }
    Note_Map::Copy(map, Scale_Desktop::Current_Map());
    Build_Key_Tables();
}

void After_Command(bool mapping_changed, bool scale_changed) {
    bool rebuild = false;
    {
        Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
        rebuild = mapping_changed && Relay_State().Accept_Map_Change;
    }
    try {
        if (rebuild) Build_Key_Tables();
        if (scale_changed) {
            // Update runs first, so the pitches follow the new scale even when automatic mapping
            // is off or finds nothing.
            Update();
            Apply_Auto_Mapping();
        }
    } catch (const Orvel_Error&) {
        // A channel file that went bad: the tables stay as the failed build left them.
    }
}

void Check_Mapping_File() {
    Relay_View* view = View();
    // Without a view the name already stored is checked again.
    const std::string text = view != nullptr ? view->Mapping_File_Text() : mapping_file;
    if (text.empty()) {
        mapping_file.clear();
        return;
    }
    const std::string name = File_Name_Utilities::Add_Default_Extension(text, "kbm");
    if (File_Name_Utilities::Has_Wildcards(name)) {
        mapping_file.clear();
        return;
    }
    if (!Multichannel_Name(name)) {
        Box(Boxes::Box_Kind::Warning, name + Orvel_Intl::Translate(" is not a multichannel mapping"), true);
    } else {
        // Read only to prove that the file opens and parses; the build reads it again.
        Note_Map::Key_Map scratch(128);
        try {
            Note_Map::Read(scratch, name);
        } catch (const Persist_Exceptions::OPEN_ERROR&) {
            Box(Boxes::Box_Kind::Warning, name + Orvel_Intl::Translate(" cannot be opened"), true);
            // Returns before storing, so the previous name stays in force.
            return;
        } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
            Box(Boxes::Box_Kind::Error, name + Orvel_Intl::Translate(" has an invalid file format"), false);
            return;
        }
    }
    Set_Mapping_File_Name(name);
    // The history receives the stored name, which may have been cut to Name_Buffer characters.
    if (view != nullptr) view->Add_To_History(mapping_file);
}

void On_Multi_Mapping_Toggled(bool on) {
    {
        Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
        // Only the option changes here; the tables follow at the next Build_Key_Tables.
        Relay_State().Multi_Mapping = on;
    }
    if (Relay_View* view = View()) view->Update_Method_Widgets();
}

void On_Multi_Octave_Toggled(bool on) {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    Relay_State().Multi_Octave = on;
}

void On_Auto_Mapping_Toggled(bool on) {
    {
        Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
        // Has to be set before Apply_Auto_Mapping, which reads the option back from the state and
        // returns when it is off.
        Relay_State().Auto_Mapping = on;
    }
    Relay_View* view = View();
    if (view != nullptr) view->Show_Auto_Mapping(on);
    // Switching off leaves the last automatic mapping and its tables in place.
    if (!on) return;
    Apply_Auto_Mapping();
    {
        Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
        // Both are switched on so that later scale and mapping commands reach the tables through
        // After_Command.
        Relay_State().Accept_Scale_Change = true;
        Relay_State().Accept_Map_Change = true;
    }
    if (view != nullptr) view->Show_Accept_Changes();
}

void On_Signature_Changed() { Apply_Auto_Mapping(); }

}  // namespace Relay_Dialog_Pkg::Callbacks
