// File kinds and their descriptions: what the directory listings say about a file without the
// user opening it. A file's kind comes from its extension (551 kinds, scale_dir_kinds.def); each
// kind is described either by a fixed text ("-- archive file --") or by a reader that looks at
// the first lines or bytes of the file: its first text line, the first data line of a
// parameter file, the "echo" text of a command file, a comment line, the second line of a
// tuning dump, the number of lines of a list file, the title of an HTML page, the entry count
// and comment of a zip archive, the channel count of an audio file or the size of a picture.
//
// The readers read only what they need (the first line or lines, or the first bytes up to the
// field; the chunk search of WAV- and AIFF-like files may scan a whole file, and Count_Lines
// reads a whole text file) and close the file before they return. Odd contents never stop a
// listing: a file that ends early or cannot be read gives the empty text or 0. The readers of a
// text raise NAME_ERROR when the file cannot be opened at all (the listing reports it); the
// counting readers (Count_Lines, Archive_Description, Audio_File_Description) give 0 for that
// too.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "foundation/errors.hpp"

namespace Scale_Dir {

// The file kinds, in their fixed order (values are compared by position).
enum class Extension : int16_t {
#define ORVEL_FILE_KIND(Name, Reader, Text) Name,
#include "handlers/directory/scale_dir_kinds.def"
#undef ORVEL_FILE_KIND
};
constexpr int Extension_Count = static_cast<int>(Extension::NOT_KNOWN) + 1;

// How a listing describes a file of a kind.
enum class Description_Reader : int8_t {
    Fixed,        // the kind's text alone; the file is not opened
    Audio,        // channel count (Audio_File_Description) as the count
    Image,        // picture size (Image_File_Description, long form)
    Comment,      // Comment_Description of the first line, comment lines only (CLV)
    Command,      // Command_File_Description
    Settings,     // Comment_Description of the first line, plain lines kept
    Text_Line,    // Text_Line_Description
    Html,         // Html_Title
    Midi,         // track count and first track name of a Standard MIDI File
    Mapping,      // map size; Comment_Description of the second line, plain lines kept
    List,         // Count_Lines as the count; Comment_Description of the first line
    Tuning_Dump,  // Second_Line_Description
    Archive,      // Archive_Description: entry count and comment
    Scale,        // note count and description of a scale file
};

struct Kind_Description {
    Description_Reader reader;
    // The fixed text of a Fixed kind; else the text used when the reader finds none (empty when
    // there is no such text).
    std::string_view text;
};

// The literal's name, such as "BASH_HISTORY", "ZIPP" or "NOT_KNOWN".
std::string_view Image(Extension kind);
// How files of the kind are described.
const Kind_Description& Description_Of(Extension kind);

// The kind of an extension (the text after the last "." of a simple name, without the dot),
// letter case ignored: first the aliases "in" (INN), "midi" (MID), "out" (OUTT), "7z" (RAR) and
// "zip" (ZIPP), then the first literal whose image equals it, else NOT_KNOWN (so for the empty
// extension too).
Extension Extension_Kind(std::string_view extension);

// The first line of a text file (at most 1024 characters), or its second line when the first is
// an XML declaration ("<?xml " in any case, more than 15 characters), without leading blanks.
std::string Text_Line_Description(const std::string& name);
// The first data line of a parameter file (comment lines skipped, at most 256 characters),
// without leading blanks; empty at the end of the file.
std::string Parameter_File_Description(const std::string& name);
// The text after "echo" (any case) of a command file whose first data line begins with it and
// has at least five characters, without leading blanks; else empty.
std::string Command_File_Description(const std::string& name);
// The first line (the second with Skip_First) of a text file, at most 1024 characters: a comment
// ("!" and at least one more character) gives its text without the "!" and leading blanks;
// another line gives itself with Keep_Plain, else the empty text.
std::string Comment_Description(const std::string& name, bool Keep_Plain, bool Skip_First);
// The second line of a text file when it is a ";" comment of at least two characters: its text
// without the ";" and leading blanks; else empty.
std::string Second_Line_Description(const std::string& name);
// The number of pieces of at most 160 characters of a text file that are not empty and do not
// begin with "!"; 0 when the file cannot be read.
int Count_Lines(const std::string& name);
// The title of an HTML page: the text after the first "<TITLE>" (any case) up to "</TITLE>" or
// the end of that line; when the tag ends its line, the next line is the title's line. Blanks
// are kept; empty when there is no such tag.
std::string Html_Title(const std::string& name);

struct Archive_Summary {
    int entries = 0;
    std::string comment;
};
// The number of entries and the comment of a zip archive; 0 entries and no comment when it
// cannot be read.
Archive_Summary Archive_Description(const std::string& name);

// The channel count of an audio file of the kind, read from the header field of its format;
// 0 when the kind has no such field or the file cannot be read.
int Audio_File_Description(const std::string& name, Extension kind);
// The size of a BMP, BPG, GIF or PNG picture: "-- PNG image 640 x 480 --", or with Short only
// " 640 x 480". Empty for a file that ends early, a size that does not fit 31 bits, or another
// kind.
std::string Image_File_Description(const std::string& name, Extension kind, bool Short);

// A file read as bytes from its start, closed when the object goes; the byte readers' input.
// The file is read through a buffer that the object holds, by the system's calls: a listing
// opens a file for every reader it asks, and an open allocates nothing.
class Byte_File {
public:
    // NAME_ERROR when the file cannot be opened.
    explicit Byte_File(const std::string& name);
    ~Byte_File();
    Byte_File(const Byte_File&) = delete;
    Byte_File& operator=(const Byte_File&) = delete;
    // The next byte; END_ERROR at the end of the file, DEVICE_ERROR when reading fails.
    uint8_t Read_Byte();
    // The same as a byte value, or -1 at the end of the file (which raises nothing).
    int Next_Byte() {
        if (next_ == end_ && !Refill()) return -1;
        ++position_;
        return static_cast<unsigned char>(buffer_[next_++]);
    }
    // The bytes read ahead into the buffer and not yet taken, without reading more (none before
    // the first read), and taking Count of them as read: a reader of runs of bytes takes them
    // so rather than one at a time.
    std::string_view Buffered() const { return {buffer_ + next_, end_ - next_}; }
    void Take(size_t count) {
        next_ += count;
        position_ += static_cast<long>(count);
    }
    // Reads and drops bytes until the byte at Offset (from the file's start) is the next one.
    void Skip_To(long offset);
    // The number of bytes read so far.
    long Position() const { return position_; }

private:
    friend bool Find_Chunk(Byte_File& file, std::string_view id);
    // Reads the next block into the buffer: false at the end of the file, DEVICE_ERROR when
    // reading fails.
    bool Refill();

    int descriptor_;
    long position_ = 0;
    size_t next_ = 0;  // the buffer's next byte
    size_t end_ = 0;   // the end of the bytes read into the buffer
    char buffer_[4096];
};

// Moves through the file until the four bytes just read equal Id; the file is then positioned
// just after them. True when found; false (the file at its end) otherwise.
bool Find_Chunk(Byte_File& file, std::string_view id);
// A number of 7-bit groups, most significant first, each byte but the last with its high bit
// set; First is its first byte, the rest are read from the file. CONSTRAINT_ERROR when the value
// leaves the 32-bit integer range.
int32_t Read_Variable_Length(Byte_File& file, uint8_t first);

}  // namespace Scale_Dir
