// A file opened for reading with the host's open and read line by line through one buffer of its
// own: what std::ifstream and std::getline give, without the C library's FILE, its allocations
// and the stream's machinery, for readers that open many small files (the scale files of a
// directory). A text in memory reads the same way. Lines are those of Line_Reader::Get_Line: LF or
// CR LF line ends, its bound on a line (Line_Reader::Line_Too_Long naming the file) and its checks
// for a stop during a long read and after every line.
#pragma once

#include <string>
#include <string_view>

namespace Input_File {

class Stream {
public:
    // Opens the named file; Is_Open tells whether that worked.
    explicit Stream(const std::string& name);
    // The lines of a text held in memory, which must outlive the stream: they read as those of a
    // file of that content, named Name in an error.
    struct In_Memory {};
    Stream(std::string_view text, In_Memory, std::string name = {});
    ~Stream();
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    bool Is_Open() const { return open_; }
    // The next line without its line end into Line: false at the end of the file (a last line
    // without LF still counts). DEVICE_ERROR when reading fails, Line_Reader::Line_Too_Long for a
    // line beyond the bound (the stream then stands inside that line), Control_C::Control_C for
    // a stop.
    bool Read_Line(std::string& line);

private:
    // Refills the buffer; false at the end of the file.
    bool Fill();

    std::string name_;
    int fd_ = -1;
    bool open_ = false;
    bool at_end_ = false;
    const char* data_ = bytes_;  // the buffer, or the text in memory
    size_t next_ = 0;            // the first unread byte
    size_t end_ = 0;             // the end of what is held
    char bytes_[8192];
};

}  // namespace Input_File
