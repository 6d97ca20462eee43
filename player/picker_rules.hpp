// The file picker's rules that need no window: which directory entries it lists, the texts of
// its Size and Date columns, the title it reads from a MIDI file's first bytes, and how its
// current folder moves up and down.
//
// A folder is a path that ends in "/", or empty for the list of volumes. Folder and file paths
// are held to Path_Limit characters: a folder whose path would grow beyond that is not entered.
//
// The title is searched in the file's first 101 bytes: a track name (FF 03) at bytes 23 and 24,
// where a regular file's first track starts, or else the first text meta event (FF 01 to FF 06)
// at positions 0 to 98, so that its length byte (the position + 2) is one of the bytes read. Only
// bytes that the file holds count: a short file gives a shorter title, or none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace Tembrix {

inline constexpr size_t Path_Limit = 259;
// The title column's buffer: titles are cut to 127 characters.
inline constexpr size_t Title_Buffer_Size = 128;
// The bytes of a file that the title can come from: the 101 searched, then at most 127 more.
inline constexpr size_t Title_Read_Size = 101 + 127;

// At least 5 characters, ending in ".mid" or ".kar" in any case.
bool Picker_Is_Midi_File(const std::string& name);
// "." or "..".
bool Picker_Is_Dot_Entry(const std::string& name);
// "%ld" below 1000, else "%ld,%03ld" of size / 1000 and size % 1000.
std::string Picker_Size_Text(int64_t size);
// "%d/%d/%d %02d:%02d": month, day, year, hour and minute of the local time.
std::string Picker_Date_Text(const std::tm& local);

// The title of a file whose first Size bytes are Bytes, cut to Buffer_Size - 1 characters;
// nullopt when there is no text event where it is looked for. A length byte of 128 or more
// gives an empty title.
std::optional<std::string> Picker_Title_From_Bytes(const uint8_t* bytes, size_t size,
                                                    size_t buffer_size = Title_Buffer_Size);
// The same of the file at Path; false (and an empty title) when it cannot be read or holds none.
bool Picker_Read_Midi_Title(const std::string& path, std::string& title, size_t buffer_size = Title_Buffer_Size);

// ".." of a folder: cut after the "/" before its final one; "" (the volumes) when there is none.
std::string Picker_Parent_Folder(const std::string& folder);
// Name entered from Folder ("." stays; ".." goes up); nullopt when the path would exceed
// Path_Limit.
std::optional<std::string> Picker_Child_Folder(const std::string& folder, const std::string& name);
// Folder with a "/" added when it lacks one ("" stays "").
std::string Picker_As_Folder(const std::string& path);

}  // namespace Tembrix
