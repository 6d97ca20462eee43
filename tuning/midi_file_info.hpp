// The one-call summary of a Standard MIDI File that the directory listings show: the number of
// tracks, the first track name and whether the program retuned the file (its retuned tracks are
// named "Orvel tuned pitch bend track" or "Orvel tuned MTS track"; a track name holding
// "Orvel MTS MIDI file" also marks a file retuned by MIDI Tuning Standard messages).
//
// The reader follows the chunk lengths: a header chunk longer than 6 bytes is skipped to its
// end, and chunks other than "MTrk" are skipped without counting as tracks. Within a track only
// the meta events before its first other event are looked at; the rest of the chunk is skipped.
// Nothing here raises: a file that cannot be read gives 0 tracks and no marks.
#pragma once

#include <string_view>

#include "foundation/text.hpp"

namespace Midi::File_IO {

// The longest track name read; longer names are cut.
constexpr int Max_Track_Name = 132;

// The retuned files' track names and the text looked for inside longer ones.
constexpr std::string_view Pitch_Bend_Track_Name = "Orvel tuned pitch bend track";
constexpr std::string_view MTS_Track_Name = "Orvel tuned MTS track";
constexpr std::string_view MTS_File_Mark = "Orvel MTS MIDI file";

struct File_Info {
    int Tracks = 0;       // the header's track count; 0 when the file could not be read
    int Name_Length = 0;  // the index in Name of the track name's last character; 0 when none
    bool Pitch_Bend_Tuned = false;
    bool MTS_Tuned = false;
};

// Reads the file's header and its tracks in turn until one is named as a retuned track. The
// first non-empty track name (bytes above 127 shown as "?") is copied into the front of Name, cut
// to its length (the rest of Name keeps what it held); it stays there when the file turns out to
// be broken later on, with its Name_Length, while Tracks and both marks are then 0 and false.
File_Info Get_File_Info(std::string_view file_name, Text& name);

}  // namespace Midi::File_IO
