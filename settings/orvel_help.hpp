// The help file reader: the program's help text lives in one HTML file, "help.htm" of the home
// directory, divided into topics (one per command verb or subject). The reader scans the file
// once, on first use, and keeps an index of the topics (name, size, text) and of the anchors,
// turning each HTML line into plain text. The HELP command and the help window read through the
// program's one reader, Orvel_Help.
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
// carries over from line to line in the file's order; the scan converts every line once, so that
// a topic's text is the same whatever was asked before it (and fits the size the scan measured).
//
// The scan reads the file once, a block at a time as it goes, and keeps the converted lines of
// every topic it indexes: it converts each line anyway to measure the topic's size, and a
// search asks for the same topics again and again (the help window, a sub-entry after its
// topic). So questions are answered from memory, never from the file again, and what is held is
// never more than the file's text. The reader holds the file open during the scan only: a file
// removed, replaced or rewritten afterwards changes none of its answers.
//
// A missing or unreadable file is no error: the index is empty and every search fails with
// KEY_NOT_FOUND. A count line whose number is no number raises FILE_ERROR once, to the first
// caller; the index stays empty. The reader runs on the GUI thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/errors.hpp"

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
    // The file's lines, read as the scan asks for them (defined with the reader).
    class Line_Source;

    // The converted lines of a topic as Get_Line gives them from its first line on, excluded
    // blocks skipped, up to the first line that begins with the end line: the lines one after
    // another in Text, each with its line feed, and where each ends there and whether it was an
    // anchor line (which ends a sub-entry).
    struct Topic_Lines {
        std::string text;
        struct Line {
            size_t end = 0;  // after its line feed
            bool anchor = false;
        };
        std::vector<Line> lines;
    };

    // What begins a sub-entry (defined with the reader).
    struct Sub_Entry;

    // The next line of Source into Line (whose room serves line after line); false at the end.
    bool Read_Raw_Line(Line_Source& source, std::string& line);
    // The next line converted, excluded blocks skipped, Anchor_Line_ telling whether it was an
    // anchor line; anchor keys are recorded. False at the end.
    bool Get_Line(Line_Source& source, std::string& line);
    void Convert(std::string& line);
    void Strip_Tags(std::string& line);
    void Open_Index();
    void Scan_Topics(Line_Source& source, size_t announced);
    // The text of topic Item (from 0), a view of its kept lines; with a sub-entry from its first
    // line in capitals that begins it, and with Stop up to the next anchor line after that.
    std::string_view Get_Text(size_t item, const Sub_Entry* sub_entry, bool stop);

    std::string file_name_;
    bool opened_ = false;
    std::vector<std::string> items_;
    std::vector<size_t> sizes_;
    std::vector<Topic_Lines> topic_lines_;
    // Get_Line's last line was an anchor line.
    bool anchor_line_ = false;
    std::vector<std::string> anchors_;
    size_t anchor_capacity_ = 0;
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
