// The help file reader: the program's help text lives in one HTML file, "help.htm" of the home
// directory, divided into topics (one per command verb or subject). The reader scans the file
// once, on first use, and keeps an index of the topics (name, first line, size) and of the
// anchors; afterwards it reads a topic straight from the file when it is first asked for,
// turning each HTML line into plain text, so that the file's HTML is never held in memory whole. The HELP command and the help window
// read through the program's one reader, Orvel_Help.
//
// The file, as the reader takes it (lines of at most 512 characters, trailing white space
// removed, leading white space significant):
//   - the count line: the first line of at least five characters that begins with "<! --"; its
//     characters from the sixth up to the last three are the number of topics N ("<! --12-->");
//   - from there on, a line exactly "<! --exclude>" up to a line "<! --/exclude>" (any case) is
//     skipped as if it were not there;
//   - an anchor line begins with "<a name=" and a double quote (any case); its key is the text
//     up to the next double quote, its first "_" read as a blank (SHOW_SCALE: "SHOW SCALE");
//   - N topics: a topic begins with the next line that is not empty once converted, and its
//     name is that line's first word (a line that begins with white space ends the list of
//     topics); it ends before a line exactly "<! --~-->".
// Converting a line first turns or removes its tags, then decodes its character references:
// "kbd" and "/kbd" become "<" and ">", "cite" and "/cite" double quotes, "sup" "^", "li" "- " or
// the next number and ". " after "ol" (bullets again after "ul"); between "xmp" and "/xmp" tags
// stay as they are; every other tag (a name with attributes included) is removed. That state
// carries over from line to line; the scan records it at each topic's first line and a topic is
// always read from the state so recorded, so that its text is the same whatever was read before
// (and fits the size the scan measured).
//
// The scan also keeps where each topic's first line begins in the file (its byte offset, and
// which piece of a line longer than 512 characters it is), so reading a topic seeks there
// instead of reading every line before it. A topic's converted lines are kept once read: a
// search asks for the same topics again and again (the help window, a sub-entry after its
// topic), and the lines are what every read of it gives anyway. So at most the topics read so
// far are held, never more than the file's text.
//
// A missing or unreadable file is no error: the index is empty and every search fails with
// KEY_NOT_FOUND. A count line whose number is no number raises FILE_ERROR once, to the first
// caller; the index stays empty. The reader runs on the GUI thread only.
#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/errors.hpp"
#include "foundation/parameter_input.hpp"

namespace Orvel_Help {

// No topic matches a subject.
ORVEL_ERROR(KEY_NOT_FOUND, "ORVEL_HELP.KEY_NOT_FOUND");
// The count line of the help file holds no number.
ORVEL_ERROR(FILE_ERROR, "ORVEL_HELP.FILE_ERROR");

// The reader of one help file; every operation builds the index first when that has not been
// done (once: the file is not looked for again).
class Html_Help_Read_Demand {
public:
    explicit Html_Help_Read_Demand(std::string file_name);
    ~Html_Help_Read_Demand();
    Html_Help_Read_Demand(const Html_Help_Read_Demand&) = delete;
    Html_Help_Read_Demand& operator=(const Html_Help_Read_Demand&) = delete;

    // The number of topics; 0 when the file is missing or holds none.
    int Item_Count();
    // The text of every topic whose name begins with the first word of Key (letters compared
    // without regard to case), in file order, two empty lines between texts; with a second word,
    // only the topic's lines from the first that reads the topic's name, blanks and a word
    // beginning with it (as a regular expression over the whole line, any case), to the topic's
    // end, or with Stop_At_Anchor to the next anchor. KEY_NOT_FOUND when nothing is found, Key
    // is empty or begins with white space.
    std::string Find_Items(std::string_view key, bool stop_at_anchor);
    // The names of all topics in file order, in columns of Column_Width characters and a blank
    // (a longer name takes several), on lines of at most Line_Width characters; no line feed at
    // the end.
    std::string Item_List(int column_width, int line_width);
    // True when the topic named exactly Item has a text holding Pattern, case ignored.
    bool Topic_Contains(std::string_view pattern, std::string_view item);
    // The topic names and the anchor keys, in file order.
    const std::vector<std::string>& Items();
    const std::vector<std::string>& Anchors();
    int Anchor_Count();

private:
    // The file's bytes, read a block at a time at known offsets: the position of a line is known
    // without asking the system, and a seek into the block read last (a small file's start, a
    // topic read again) reads nothing. A failed read ends the input with the stream bad.
    class File_Blocks final : public std::streambuf {
    public:
        File_Blocks() = default;
        File_Blocks(const File_Blocks&) = delete;
        File_Blocks& operator=(const File_Blocks&) = delete;
        ~File_Blocks() override { Close(); }
        bool Open(const std::string& name);
        void Close();
        bool Is_Open() const { return descriptor_ >= 0; }

    protected:
        int_type underflow() override;
        pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode which) override;
        pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

    private:
        int descriptor_ = -1;
        // Made at the first read, of the file's size as it was opened within 4 KB and 64 KB: a
        // small file takes no more room than it needs.
        std::unique_ptr<char[]> block_;
        size_t block_size_ = 0;
        size_t file_size_ = 0;  // when it was opened
        std::streamoff block_start_ = 0;  // the file offset of the block's first byte
    };

    // The converted lines of a topic as Get_Line gives them from its first line on, excluded
    // blocks skipped, up to its end line or the end of the file: the lines one after another in
    // Text, and where each ends there and whether it was an anchor line (which ends a sub-entry).
    struct Topic_Lines {
        bool read = false;
        std::string text;
        struct Line {
            size_t end = 0;
            bool anchor = false;
        };
        std::vector<Line> lines;
    };

    // Where a topic's first line begins, and the conversion state in force there.
    struct Topic_Start {
        std::streamoff offset = 0;  // the byte offset of the physical line holding it
        size_t piece = 0;           // which piece of that line (0 unless the line is long)
        bool tags_on = true;
        int list_counter = -1;
    };

    // The next line into Line (whose room serves line after line); false at the end.
    bool Read_Raw_Line(std::string& line);
    // The next line converted, excluded blocks skipped, Anchor_Line_ telling whether it was an
    // anchor line; while Scanning anchor keys are recorded. False at the end.
    bool Get_Line(std::string& line, bool scanning);
    void Convert(std::string& line);
    void Strip_Tags(std::string& line);
    void Open_Index();
    void Scan_Topics(size_t announced);
    void Rewind();
    void Close();
    // Reads the text of topic Item (from 0) into Text; with a pattern from its first matching line.
    // Lead, when not empty, is text that every line the pattern matches begins with (letter case
    // aside): a line without it is not matched.
    void Get_Text(size_t item, const std::optional<std::string>& pattern, bool stop, std::string_view lead = {});
    // The lines of topic Item (from 0), read from the file the first time.
    const Topic_Lines& Lines_Of(size_t item);

    std::string file_name_;
    File_Blocks blocks_;
    std::istream file_{&blocks_};
    Parameter_Input::Piece_Reader pieces_;
    bool opened_ = false;
    size_t line_count_ = 0;
    std::vector<std::string> items_;
    std::vector<size_t> start_line_;
    std::vector<size_t> sizes_;
    std::vector<Topic_Start> starts_;
    std::vector<Topic_Lines> topic_lines_;
    // Get_Line's last line was an anchor line.
    bool anchor_line_ = false;
    // The position of the line the last piece came from, and that piece's index in it.
    std::streamoff line_offset_ = 0;
    size_t piece_index_ = 0;
    std::vector<std::string> anchors_;
    size_t anchor_capacity_ = 0;
    std::string text_;
    // The sub-entry expression compiled last and its source: a key is often asked again.
    struct Compiled_Pattern;
    std::unique_ptr<Compiled_Pattern> compiled_;
    bool tags_on_ = true;
    int list_counter_ = -1;
};

// The program's reader: of Scale_Home::Home_File ("help.htm"), fixed when Initialize runs (at
// start-up; on first use when nobody has). Running Initialize again starts a new reader.
void Initialize();
int Item_Count();
std::string Find_Items(std::string_view key, bool stop_at_anchor);
std::string Item_List(int column_width, int line_width);
bool Topic_Contains(std::string_view pattern, std::string_view item);
const std::vector<std::string>& Items();
const std::vector<std::string>& Anchors();
int Anchor_Count();

}  // namespace Orvel_Help
