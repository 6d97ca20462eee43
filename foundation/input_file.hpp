// A file opened for reading with the host's open and read line by line through one buffer of its
// own: what std::ifstream and std::getline give, without the C library's FILE, its allocations
// and the stream's machinery, for readers that open many small files (the scale files of a
// directory). A text in memory reads the same way. Lines are those of Line_Reader::Get_Line: LF or
// CR LF line ends, its bound on a line (Line_Reader::Line_Too_Long naming the file) and its checks
// for a stop during a long read and after every line.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "foundation/control_c.hpp"
#include "foundation/line_reader.hpp"

namespace Input_File {

// A file opened for reading with the host's open and read a block at a time with its read, the
// calls that a signal interrupts made again: for readers that split the bytes themselves (Stream
// below, and readers whose pieces are no bounded lines). Closed when it goes.
class Blocks {
public:
    // Not open: reads nothing.
    Blocks() = default;
    // Opens the named file; Is_Open tells whether that worked.
    explicit Blocks(const std::string& name);
    ~Blocks();
    Blocks(const Blocks&) = delete;
    Blocks& operator=(const Blocks&) = delete;

    bool Is_Open() const { return fd_ >= 0; }
    // The next bytes of the file into Buffer, at most Size: their count, 0 at the end of the file
    // (and for a file that is not open), -1 when reading fails.
    long Read(char* buffer, size_t size);

private:
    int fd_ = -1;
};

class Stream {
public:
    // Opens the named file; Is_Open tells whether that worked. The stream names the file in its
    // errors by Name itself, which must outlive it.
    explicit Stream(const std::string& name);
    Stream(std::string&& name) = delete;  // a name that would not outlive the stream
    // The lines of a text held in memory, which must outlive the stream: they read as those of a
    // file of that content, named Name in an error (a name that must outlive the stream too).
    struct In_Memory {};
    Stream(std::string_view text, In_Memory, std::string_view name = {});
    ~Stream();
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    bool Is_Open() const { return open_; }
    // The next line without its line end into Line: false at the end of the file (a last line
    // without LF still counts). DEVICE_ERROR when reading fails, Line_Reader::Line_Too_Long for a
    // line beyond the bound (the stream then stands inside that line), Control_C::Control_C for
    // a stop.
    bool Read_Line(std::string& line);
    // The same line as Read_Line gives, as a view that stays valid until the next call of either:
    // a line that lies whole in the buffer is not copied.
    bool Next_Line(std::string_view& line) { return Line_In_Buffer(line) || Next_Line_Across(line); }
    // The bytes held from the first unread one on (empty when the buffer is used up), for a
    // reader that scans a common line where it lies and then takes it by Take_Line.
    std::string_view Held() const { return std::string_view(data_ + next_, end_ - next_); }
    // Takes the first Length bytes held as one line that Next_Line would have given: they must be
    // a whole line of at most Max_Line_Length characters with its LF. The line's check for a stop
    // runs as for every line read.
    void Take_Line(size_t length) { Take_Lines(length, 1); }
    // The same for Lines such lines, one after another, that take Length bytes together: the
    // checks for a stop run as they would once for each of them, in one call.
    void Take_Lines(size_t length, size_t lines) {
        next_ += length;
        Control_C::Check_Break_Sometimes(lines);
    }

private:
    // Refills the buffer; false at the end of the file.
    bool Fill();
    // The common case of Next_Line, a line end among the bytes held: the line is read as
    // Read_Line reads it (the bound checked, then the end of the line), without copying it.
    // False, with nothing read, when no line end is held.
    bool Line_In_Buffer(std::string_view& line) {
        if (next_ == end_) return false;
        const char* const start = data_ + next_;
        const void* const lf = std::memchr(start, '\n', end_ - next_);
        if (lf == nullptr) return false;
        const size_t length = static_cast<size_t>(static_cast<const char*>(lf) - start);
        if (length > Line_Reader::Max_Line_Length + 1) {
            next_ += Line_Reader::Max_Line_Length + 1;
            throw Line_Reader::Line_Too_Long(Line_Reader::Too_Long_Text(name_));
        }
        next_ += length + 1;
        line = std::string_view(start, length);
        Line_Reader::End_Line(line, name_);
        return true;
    }
    // Next_Line for a line that is not whole in the buffer: refilled or taken by Read_Line.
    bool Next_Line_Across(std::string_view& line);

    std::string_view name_;  // the caller's
    Blocks file_;
    bool open_ = false;
    bool at_end_ = false;
    const char* data_ = bytes_;  // the buffer, or the text in memory
    size_t next_ = 0;            // the first unread byte
    size_t end_ = 0;             // the end of what is held
    std::string held_;           // a line of Next_Line that crossed the buffer's end
    char bytes_[8192];
};

}  // namespace Input_File
