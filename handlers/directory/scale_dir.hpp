// Files named by a command parameter and the directory listings: the file pattern of a
// parameter, the name of a list file ("@name"), the walk over the files of a pattern or of a
// list file, and the listings built on it: one line per file with its name, a count and what it
// holds (scale files selected by their note count or a structural property), the listing of
// descriptions that match a pattern, the names in columns, and the scales with two step sizes.
//
// Listing lines have fixed columns: the simple name from column 1 (a directory's in brackets),
// the count right-aligned on column 33, the description from column 36; a name longer than 30
// characters stands on a line of its own. Scale files are read up to their header first and
// loaded in full only for a property test. Lines go to an output routine that answers whether
// the listing may go on; the listings run the cancellation check before each scale file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/errors.hpp"
#include "foundation/text.hpp"
#include "model/glob_pattern.hpp"

namespace Scale_Dir {

// A description pattern of a listing is not a valid pattern.
ORVEL_ERROR(ILLEGAL_PATTERN, "SCALE_DIR.ILLEGAL_PATTERN");
// A list file or result file could not be read or written.
ORVEL_ERROR(LIST_ERROR, "SCALE_DIR.LIST_ERROR");
// A directory of the walk could not be searched.
ORVEL_ERROR(FILE_ERROR, "SCALE_DIR.FILE_ERROR");

// The pattern a directory command searches for: "*." and the extension after the directory of a
// parameter whose simple name is empty (the empty text, "sub/"); "*" and texts beginning with
// "@" unchanged; otherwise the text with the default extension added when its simple name has
// no ".".
std::string File_Pattern(Text_View name, Text_View default_extension);

// The list file named by a parameter beginning with "@": the rest without surrounding double
// quotes, with ".lst" added when it has no extension.
std::string List_File_Name(Text_View argument);

// Calls Action with each file of Pattern until it returns false or the files run out. A pattern
// beginning with "@" names a list file: on each of its lines that is not empty and begins
// neither with white space nor with "!", the first word is a file name (".orv" added when it has
// no extension), used as it stands; a word without a file's name ("sub/") is passed over. Any other pattern (the empty one counts as "*") is matched
// with the host's wildcards against the names of its directory (the current one when it names
// none), hidden names (those beginning with ".") left out, in the order of the names; each name
// is passed joined to the pattern's directory part. LIST_ERROR when the list file cannot be
// opened or read, FILE_ERROR when the directory cannot be searched; a directory that does not
// exist has no files.
// With Dot_Entries the directory's own entries "." and ".." come too, when they match.
void For_Each_File(const std::string& pattern, const std::function<bool(const std::string& name)>& action,
                   bool dot_entries = false);

// ---- Listings -----------------------------------------------------------------------------------

// The structural property by which a listing selects scale files (ANY selects every one).
enum class Scale_Property : int8_t {
    ANY, C_STRUCTURE, CIRCULATING, GENUS, HARMONIC, LIN_TEMP, MODE, NON_MONO, PROPER, RATIONAL, TRIVALENT, WELL_TEMP
};

// The header line above a listing: "Size" in columns 30 to 33, "Description" from column 36.
constexpr std::string_view Header_Line = "Filename                     Size  Description";

// Takes one finished line; answers whether the listing may go on.
using Output_Routine = std::function<bool(std::string_view line)>;

// What decides whether a file is listed.
struct File_Filter {
    int32_t Count = 0;   // the note count (scale files) or map size (keyboard mappings); 0: any
    int32_t Count2 = 0;  // the number of equal divisions under MODE; 0: any
    Scale_Property Property = Scale_Property::ANY;
    // The description listing: a scale file is listed only when its description matches.
    const Glob_Pattern::Pattern* Description = nullptr;
};

struct Line_Result {
    bool Listed = false;  // a line for the file was produced
    bool Go_On = true;    // the walk may continue
};

// The line of one file, in a buffer of max (Width, 40) columns. A directory is "[name]" with
// "-- directory --" (the entry "." gives no line); a file of a kind with a fixed text shows that
// text; a file of a kind that is read shows its count and what its reader finds, or the kind's
// fallback text; a MIDI file its track count, first track name and "  P" or "  M" after its
// name when the program retuned it with pitch bend or MTS messages. A scale file (".orv", ".par"
// and unknown kinds) is listed when it has Count notes (any with 0) and passes the property
// test, which may add marks after its name; one that does not read shows "-- not a scale file
// --" ("-- Orvel parameter file --" for ".par"), or "-- error opening file --". With Name_Only
// the line holds the name alone and nothing but the note-count filter is read. FILE_ERROR when
// a file of another kind cannot be opened; the cancellation check may raise Control_C.
Line_Result List_File(const std::string& name, int width, bool name_only, const File_Filter& filter,
                      const Output_Routine& output);

struct Listing {
    std::string Pattern;  // a file pattern or "@" and a list file
    int Width = 80;
    File_Filter Filter;
    bool Name_Only = false;
    bool Save_List = false;
    std::string List_Name;  // the result list file; "dir.lst" when empty
    std::string Mask_Text;  // the mask as given, which chooses the closing line
};
// The listing of the files of the pattern: the header line before the first file (not with
// Name_Only), one line per file, and when nothing was listed the line "no scale files found"
// (a Mask_Text that is empty or "*.orv") or "no files found" (not with Name_Only, and not after
// the output routine stopped the walk). With Save_List the result list file is made when the
// walk meets its first file (not at all when it meets none) and takes the simple name of every
// listed file; it replaces an older file of its name when the listing ends, also when it ends
// early. LIST_ERROR when the list file of an "@" pattern cannot be read; Result_List_Error when
// the result list file cannot be made or written; the errors of List_File pass.
void List_Directory(const Listing& listing, const Output_Routine& output);

// The result list file could not be created or written; Message names it.
ORVEL_ERROR_FROM(Result_List_Error, LIST_ERROR, "SCALE_DIR.LIST_ERROR");

// The files of the pattern whose description matches Search (scale files), and every file of
// another kind, each with its line, to the console; whether any was listed. The caller writes
// the header line.
bool List_Descriptions(const std::string& pattern, int width, const Glob_Pattern::Pattern& search);

// The simple names of the files of the mask (default extension "orv") in cells of 20 columns,
// as many as fit in the console's width; directories in brackets, "." left out; "no files
// found" when none matched.
void List_Wide(std::string_view mask);

// The scale files of the mask (default extension "orv"; "@" list files allowed) whose steps have
// exactly two sizes, restricted to Small steps of the smaller and Large steps of the larger size
// when these are not 0: below the header line, the name, "M" two columns after it when the
// scale has Myhill's property, the note count on column 33 and the description from column 36
// (when Width is above 36). Directories are passed over; a file that is not a scale file is
// reported on a line of its own ("Error in file format of " and its name) and the walk goes on.
// "no files found" when none was listed. FILE_ERROR when a scale file cannot be opened,
// LIST_ERROR when the list file cannot be read, OVERFLOW for a scale beyond the capacity.
void List_Two_Step_Files(std::string_view mask, int32_t small, int32_t large, int width);

}  // namespace Scale_Dir
