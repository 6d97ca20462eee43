// PLAY, PLAY/SCALE, PLAY/MODE and PLAY/STOP.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "construct/make_scale.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/os_command.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/files/scale_callbacks_pitch_lists.hpp"
#include "handlers/midi/scale_callbacks_play.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/pitches.hpp"
#include "model/scale_math.hpp"
#include "sound/midi_file_play.hpp"
#include "sound/scale_sound.hpp"
#include "tuning/midi_file_io.hpp"
#include "tuning/translator_compile.hpp"

namespace Scale_Callbacks {

namespace {

constexpr size_t Track_Name_Shown = 4096;
// Programs count from 1, so 128 is accepted and 129 raises PARAMETER_ERROR.
constexpr int32_t Highest_Program = 128;

// Picks the message by the number of current output users: with one or more, the failure is put
// down to a busy MIDI output.
void Report_Play_Failure() {
    if (Scale_Sound::Output_Users() > 0)
        Report_Error("MIDI out is busy, close sound dialog(s) first");
    else
        Report_Error("Error playing MIDI file");
}

// The run's clip directory, removed with what it holds when the program ends (after the player
// has stopped, which the player's own exit handler does before this one runs: this one is
// registered first).
std::string& Clip_Directory_Name() {
    // The string is never deleted, so no static destructor can take it away before
    // Remove_Clip_Directory reads it at exit.
    static std::string* name = new std::string;
    return *name;
}

void Remove_Clip_Directory() {
    // With an error code, remove_all reports file system errors without throwing; an exception
    // leaving an exit handler would terminate the program.
    std::error_code ignored;
    if (!Clip_Directory_Name().empty()) std::filesystem::remove_all(Clip_Directory_Name(), ignored);
}

// One note line of the sequence: Prefix, " note (", the pitch of degree D, ") " and Suffix.
void Write_Note_Line(std::string& text, const Scale_Bounded::Scale& s, std::string_view prefix, int32_t d,
                     std::string_view suffix) {
    const std::string image = Pitches::Image(Scale_Bounded::Pitch_Of(s, d), false, 3);
    const size_t first = image.find_first_not_of(' ');
    const size_t last = image.find_last_not_of(' ');
    text += prefix;
    text += " note (";
    // An all-blank image has no first character to cut from, and substr at npos would throw; such
    // a pitch gives empty parentheses.
    if (first != std::string::npos) text += image.substr(first, last - first + 1);
    text += ") ";
    text += suffix;
    text += '\n';
}

void Write_File(const std::string& name, const std::string& text) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    if (!out) throw Persist_Exceptions::DISK_ERROR(Raise_Point("scale_callbacks", 5101));
    out << text;
    out.close();
    // Output is buffered, so a full disk may only show when close flushes it; hence this second
    // test.
    if (!out) throw Persist_Exceptions::DISK_ERROR(Raise_Point("scale_callbacks", 5102));
}

void Delete_File(const std::string& name) {
    std::error_code error;
    // A file that does not exist is no error for remove, so the first clip of a run passes here
    // too.
    std::filesystem::remove(name, error);
    if (error) throw Persist_Exceptions::DISK_ERROR(Raise_Point("scale_callbacks", 5103));
}

}  // namespace

const std::string& Clip_Directory() {
    std::string& name = Clip_Directory_Name();
    // The directory is made on the first call and reused afterwards. The name is stored only once
    // mkdtemp has succeeded, so a failed call leaves it empty, the next call tries again, and the
    // exit handler is registered just once.
    if (name.empty()) {
        std::string pattern = Os_Command::Temp_Directory();
        if (!pattern.empty() && pattern.back() != '/') pattern += '/';
        pattern += "orvel-clip-XXXXXX";
        // mkdtemp overwrites the six X characters in place, so it needs the writable buffer of the
        // string.
        if (mkdtemp(pattern.data()) == nullptr) throw Persist_Exceptions::DISK_ERROR(Raise_Point("scale_callbacks", 5104));
        name = pattern;
        std::atexit(Remove_Clip_Directory);
    }
    return name;
}

void Do_Play(std::string_view P1) {
    const Text_View typed = String_Utilities::Strip_Quotes(Text_View(P1));
    const std::string name = File_Name_Utilities::Add_Default_Extension(typed, "mid");
    Text track_name(std::string(Track_Name_Shown, ' '));
    // This stands outside the try, so an exception raised here goes to the caller instead of
    // becoming one of the messages below.
    const Midi::File_IO::File_Info info = Midi::File_IO::Get_File_Info(name, track_name);
    try {
        Midi_File_Play::Play(name);
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
        Report_Not_Opened("File not found or not a MIDI file: ", name.empty() ? typed.Str() : name);
        return;
    } catch (const Midi_File_Play::PLAY_ERROR&) {
        Report_Play_Failure();
        return;
    }
    // Without a track name nothing is printed, not even the tuning label. With one, the MTS label
    // takes precedence over the pitch bend label.
    if (info.Name_Length > 0) {
        Scale_Win_Interface::Begin_Output(true);
        Scale_Win_Interface::Put_Line(track_name.chars.substr(0, static_cast<size_t>(info.Name_Length)));
        if (info.MTS_Tuned)
            Scale_Win_Interface::Put_Line(Midi::File_IO::MTS_Track_Name);
        else if (info.Pitch_Bend_Tuned)
            Scale_Win_Interface::Put_Line(Midi::File_IO::Pitch_Bend_Track_Name);
        Scale_Win_Interface::End_Output();
    }
}

// Writes the scale upwards and back down as sequence text. For n = 2 the degrees run 0, 1, 2, then
// 2, 1, 0, the last note of each run having the larger suffix. For n = 0 only the single line for
// degree 0 with suffix 200 is written.
std::string Play_Scale_Sequence(const Scale_Bounded::Scale& s, int32_t program, double base) {
    const int32_t n = Scale_Bounded::Length(s);
    std::string text;
    for (int c = 8; c <= 16; ++c) text += "0 exclude " + std::to_string(c) + '\n';
    // Longer scales get a faster tempo: 12 degrees give 5 * 12 + 60 = 120.
    text += "0 tempo " + std::to_string(5 * n + 60) + " pm\n";
    text += "0 program " + std::to_string(program) + '\n';
    text += "0 velocity 100\n";
    std::string frequency = Scale_Math::Float_Image(base, 6);
    frequency.erase(0, frequency.find_first_not_of(' '));
    text += "0 frequency " + frequency + '\n';
    text += "0 relative\n";
    for (int32_t d = 0; d < n; ++d) Write_Note_Line(text, s, "0", d, "100");
    Write_Note_Line(text, s, "0", n, "200");
    if (n >= 1) {
        Write_Note_Line(text, s, "50", n, "100");
        for (int32_t d = n - 1; d >= 1; --d) Write_Note_Line(text, s, "0", d, "100");
        Write_Note_Line(text, s, "0", 0, "260");
    }
    return text;
}

// Loads the scale or mode, checks the program, then writes a sequence, compiles it to MIDI and
// plays that. Arguments are checked before the player is stopped, so a bad one leaves current
// playback and the previous clip alone.
void Do_Play_Scale(std::string_view P1, std::string_view P2, bool Mode) {
    Scale_Bounded::Scale work(Scale_Desktop::Max_Scale_Size());
    if (Mode) {
        int32_t matches;
        try {
            matches = Make_Scale::Mode_Scale(work, P1);
        } catch (const CONSTRAINT_ERROR&) {
            throw Scale_Bounded::OVERFLOW(Raise_Point("scale_callbacks", 5105));
        }
        Warn_More_Mode_Matches(matches, true);
    } else {
        Load_Scale_Argument(P1, work, false);
    }
    int32_t program = 1;
    // A blank argument keeps program 1.
    if (!Scale_Desktop::Trim(Text_View(P2)).Chars().empty()) {
        program = Scale_Desktop::Positive_Parameter(Text_View(P2));
        if (program > Highest_Program) throw Scale_Desktop::PARAMETER_ERROR(Raise_Point("scale_callbacks", 5106));
    }
    const std::string directory = Clip_Directory();
    const std::string sequence = directory + "/tmpclip.seq";
    const std::string midi = directory + "/tmpclip.mid";
    // Each clip reuses the same file name, so playback is stopped before the old file is deleted
    // and written anew.
    Midi_File_Play::Stop();
    Delete_File(midi);
    Write_File(sequence, Play_Scale_Sequence(work, program, Scale_Desktop::Base_Frequency));
    try {
        Translator::Compile_Sequence(work, sequence, midi, 4 * Scale_Bounded::Length(work) + 60, 4, false);
    } catch (...) {
        std::error_code ignored;
        // Errors of this removal are ignored so that the compile failure itself reaches the
        // caller, not a DISK_ERROR from the cleanup.
        std::filesystem::remove(sequence, ignored);
        throw;
    }
    Delete_File(sequence);
    try {
        Midi_File_Play::Play(midi);
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
        Report_Play_Failure();
    } catch (const Midi_File_Play::PLAY_ERROR&) {
        Report_Play_Failure();
    }
}

void Register_Play_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Play", &Do_Play);
    Register_Routine("Scale_Callbacks.Do_Play_Scale", &Do_Play_Scale);
    // Stopping goes straight to the player, so the last clip stays on disk until the next one
    // replaces it or the program ends.
    Register_Routine("Midi_File_Play.Stop", &Midi_File_Play::Stop);
}

}  // namespace Scale_Callbacks
