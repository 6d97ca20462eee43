// The comparison of the current scale with the scale files of a mask: the walk that every COMPARE
// command shares, and the searches built on it (files within a total difference, files with a
// number of pitches in a range, files that hold a pitch).
//
// The walk goes through the directory listing in name-only mode: with a note count only scale
// files of that count are loaded; directories are passed over, and every other entry reaches the
// comparison by its full simple name. Each file is loaded into one work scale (capacity
// Max_Scale_Size) and handed to the command's comparison. Per file: a scale beyond the work
// scale's capacity is skipped without a line; a file that is not a scale file gives "Read error
// for " and its name; a file that cannot be read to its end gives that line too, or ends the
// command (Disk_Error_Ends); a file that cannot be opened at all ends the command with
// SCALE_DIR.FILE_ERROR. The cancellation check runs before each file (a stop there ends the
// command with CONTROL_C) and after each result line (a stop there ends the walk quietly after
// "Cancelled", and the command's summary follows).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/replacement_files.hpp"
#include "model/scale_bounded.hpp"

namespace Scale_Compare {

// One file of a walk: its name as shown in result lines (the simple name) and its scale.
// Answers whether the walk may go on.
using File_Comparison = std::function<bool(const std::string& name, const Scale_Bounded::Scale& file)>;

struct File_Walk {
    std::string Mask;             // the mask as typed, without surrounding quotes
    int32_t Count = 0;            // only scale files of this note count; 0: every file
    bool Disk_Error_Ends = false; // a file that cannot be read to its end ends the command
};

// Walks the files of Walk.Mask (Scale_Dir::File_Pattern with "orv"; "@" list files allowed),
// loading each into Work and calling Compare. The errors of the walk pass: LIST_ERROR for an "@"
// list file that cannot be read, FILE_ERROR, DISK_ERROR (with Disk_Error_Ends), CONTROL_C.
struct Walk_Counts {
    int32_t Read_Errors = 0;  // files that gave a read-error line
    int32_t Too_Large = 0;    // scale files beyond the work scale's capacity, skipped
};
Walk_Counts Walk_Files(const File_Walk& walk, Scale_Bounded::Scale& work, const File_Comparison& compare);

// The directory a walk of Mask searches, for summaries: the mask's directory part, or the
// working directory when it has none.
std::string Searched_Directory(std::string_view mask);

// The result list of a command with /SAVE_LIST: made (or replaced) in the working directory,
// one simple name per line. Closed by Finish, or by the destructor, which keeps what was written
// when the command ends early. Scale_Dir::Result_List_Error naming the file when it cannot be
// made or written.
class Result_List {
public:
    // Opens Name when Save_List; otherwise the list does nothing.
    Result_List(std::string name, bool save_list);
    ~Result_List();
    Result_List(const Result_List&) = delete;
    Result_List& operator=(const Result_List&) = delete;

    void Add(const std::string& name);
    void Finish();

private:
    std::string name_;
    Replacement_Files::Replacement_File file_;
};

// ---- The searches (their output goes to the console, Scale_Callbacks::Put_Output_Line) -------

// COMPARE/LIMITED: the files of Current's note count whose total deviation from Current is at
// most Limit (octaves): "name  size: N  diff.: D cents"; then "Number of files found:" and the
// count. An empty Current searches nothing.
void Compare_Limited(const Scale_Bounded::Scale& current, double limit, const std::string& mask, bool save_list);

struct Range_Search {
    Pitches::Pitch Lower, Higher;
    int32_t Wanted = -1;  // the number of degrees in the range; -1: any but none
    int32_t Count = 0;    // the note count of the files; 0: any
};
// COMPARE/RANGE: the files with Wanted degrees 1 .. n in Lower .. Higher (at least one when
// Wanted is -1): "name  size: n", with -1 followed by ", in range: C"; then "Number of files
// found:" and the count when some were found.
void Compare_Range(const Range_Search& search, const std::string& mask, bool save_list);

struct Pitch_Search {
    Pitches::Pitch P;
    int32_t Position = -1;  // -1: any degree; 0: the period; k > 0: degree k
    int32_t Count = 0;      // the note count of the files; 0: any
    bool Rational = false;  // only ratios count as found
};
// COMPARE/PITCH and COMPARE/SIZE_PITCH: each file whose degree (the lowest that qualifies) holds
// P, exactly or within Comp_Diff, with the summary of found and searched files.
void Search_Pitch(const Pitch_Search& search, const std::string& mask, bool save_list);

}  // namespace Scale_Compare
