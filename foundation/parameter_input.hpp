// Reading the program's plain-text data files line by line, skipping comment lines. A line that
// begins with "!" is a comment; a data line that must begin with "!" is written "!!" (the first
// "!" is dropped). A line beginning with a blank is never a comment. Lines end with LF or CR LF.
// Lines are delivered in pieces of at most 256 characters: the rest of a longer line comes as
// the next data line(s). No line may be longer than Line_Reader::Max_Line_Length.
#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/errors.hpp"
#include "foundation/text_characters.hpp"

namespace Parameter_Input {

constexpr int Line_Capacity = 256;

// The lines of an open stream in pieces of at most Capacity characters (Line_Capacity unless
// the reader is made with another), LF or CR LF line ends removed. The data files of the program
// are read through it. Lines are read by Line_Reader::Get_Line, with its bound (Line_Too_Long
// names the file given to Reset) and its checks for a stop; the pieces of a long line are cut in
// time linear in its length.
class Piece_Reader {
public:
    explicit Piece_Reader(size_t capacity = Line_Capacity) : capacity_(capacity) {}

    struct Piece {
        std::string text;
        bool line_start;  // the piece begins a line (rather than continuing a long one)
    };
    // Starts over on a newly opened stream, the file File_Name.
    void Reset(std::string file_name = {}) {
        Restart();
        file_name_ = std::move(file_name);
    }
    // Starts over on the same stream, rewound: the file's name stays.
    void Restart() {
        line_.clear();
        offset_ = 0;
    }
    // A piece as a view of the line the reader holds: valid until the reader's next call.
    struct Piece_View {
        std::string_view text;
        bool line_start;
    };
    // The next piece, or nothing at the end of the stream; DEVICE_ERROR when reading fails,
    // Line_Reader::Line_Too_Long for a line beyond its bound.
    std::optional<Piece> Next_Piece(std::istream& stream);
    // The same piece as a view: the reader keeps its line and the room it was read into, so that
    // a piece that is looked at and dropped (a comment) is never copied or allocated.
    std::optional<Piece_View> Next_View(std::istream& stream);
    // The same of the lines that Read_Line (std::string& line) gives, which is false at the end
    // and removes the line end (as Line_Reader::Get_Line does).
    template <class Read_Line>
    std::optional<Piece> Next_Piece_Of(Read_Line read_line) {
        const std::optional<bool> line_start = Next_Line_If_Used(read_line);
        if (!line_start) return std::nullopt;
        // The whole of a short line is the piece: it moves rather than copies.
        if (*line_start && line_.size() <= capacity_) {
            Piece piece{std::move(line_), true};
            line_.clear();
            return piece;
        }
        Piece piece{line_.substr(offset_, Piece_Bytes()), *line_start};
        offset_ += piece.text.size();
        return piece;
    }
    // The same pieces as views of the line, which stays in the reader (Next_View).
    template <class Read_Line>
    std::optional<Piece_View> Next_View_Of(Read_Line read_line) {
        const std::optional<bool> line_start = Next_Line_If_Used(read_line);
        if (!line_start) return std::nullopt;
        const std::string_view text = std::string_view(line_).substr(offset_, Piece_Bytes());
        offset_ += text.size();
        return Piece_View{text, *line_start};
    }

private:
    // Reads the next line once the last one is used up: whether the next piece starts a line,
    // nothing at the end of the input.
    template <class Read_Line>
    std::optional<bool> Next_Line_If_Used(Read_Line& read_line) {
        const bool line_start = offset_ >= line_.size();
        if (line_start) {
            if (!read_line(line_)) return std::nullopt;
            offset_ = 0;
            // Characters are counted in the line's form, decided once for a long line.
            line_utf8_ = line_.size() > capacity_ && Text_Characters::Is_UTF8(line_);
        }
        return line_start;
    }
    // The bytes of the next piece: Capacity characters of the rest of the line at most.
    std::size_t Piece_Bytes() const {
        return Text_Characters::Prefix_Bytes(std::string_view(line_).substr(offset_), capacity_, line_utf8_);
    }

    size_t capacity_;
    std::string line_;       // the line being cut into pieces
    std::size_t offset_ = 0;  // where the next piece of line_ begins
    bool line_utf8_ = false;  // a long line in UTF-8: its pieces end between its characters
    std::string file_name_;
};

// An open data file. Its stream reads through a buffer that the object holds (a file opened
// allocates none), so the object stays where it was made: it is neither copied nor moved.
class File_Type {
public:
    File_Type() = default;
    File_Type(const File_Type&) = delete;
    File_Type& operator=(const File_Type&) = delete;
    bool Is_Open() const { return stream_.is_open(); }

private:
    friend void Open_File(File_Type& file, const std::string& name);
    friend void Close_File(File_Type& file);
    friend std::optional<std::string> Get_Data_Line(File_Type& file);

    std::ifstream stream_;
    Piece_Reader pieces_;
    char buffer_[8192];  // the stream's buffer, as large as the one it would allocate
};

// Opens the named file for reading; NAME_ERROR when it cannot be opened, USE_ERROR when File is
// already open.
void Open_File(File_Type& file, const std::string& name);
void Close_File(File_Type& file);
// Closes File when it is open; a failure to close is ignored (the catalogues read on first use
// close their files so, whatever ended the reading).
void Close_If_Open(File_Type& file) noexcept;
// The next data line (at most 256 characters), or nothing at the end of the file. USE_ERROR when
// the file is not open, DEVICE_ERROR when reading fails, Line_Reader::Line_Too_Long (naming the
// file) for a line beyond the bound of every line reader.
std::optional<std::string> Get_Data_Line(File_Type& file);
// The same of a stream other than a file (a text held in memory), read through Pieces.
std::optional<std::string> Get_Data_Line(Piece_Reader& pieces, std::istream& stream);
namespace Detail {
// A piece's text as the data line: a piece of its own is moved, a view copied.
inline std::string Owned(std::string&& text) { return std::move(text); }
inline std::string Owned(std::string_view text) { return std::string(text); }
}  // namespace Detail
// The next data line of the pieces that Next_Piece () gives (an optional Piece_Reader::Piece or
// Piece_Reader::Piece_View, nothing at the end): a line that begins with "!" is a comment and
// skipped, and one that begins with "!!" is the data line after its first "!". Get_Data_Line
// reads its pieces so.
template <class Next_Piece>
std::optional<std::string> Data_Line_Of(Next_Piece next_piece) {
    while (auto piece = next_piece()) {
        auto& text = piece->text;
        if (!piece->line_start || text.empty() || text[0] != '!') return Detail::Owned(std::move(text));
        if (text.size() >= 2 && text[1] == '!') return std::string(text.substr(1));
    }
    return std::nullopt;
}
// The next data line; Default at the end of the file, when the file is not open and when reading
// fails (a line beyond the bound included); a stop passes.
std::string Read_Line(File_Type& file, std::string_view default_text);
// The next data line read as a positive integer (leading blanks skipped, text after the number
// ignored); Default at the end of the file, for a line that does not begin with an integer, and
// for a value of 0 or below. The line is consumed in every case.
int Read_Integer(File_Type& file, int default_value);
// The next data line read as a number line: leading blanks and tabs skipped, the number at the
// start of the line, the rest of the line ignored (so a trailing comment is allowed). Default at
// the end of the file. A line that holds only blanks raises END_ERROR (no data), a line that does
// not begin with a number DATA_ERROR. The real number is an optionally signed decimal number with
// an optional fraction and exponent ("1200", "-0.5", "1.2E3", ".5"); one that is not finite
// (1E999) is DATA_ERROR. The integer is an optionally signed run of digits; one outside 32 bits
// is DATA_ERROR.
double Get_Real_Value(File_Type& file, double default_value);
int32_t Get_Discrete_Value(File_Type& file, int32_t default_value);
// Reads and discards Count data lines; USE_ERROR when the file ends before the last of them (so
// a count of 0 or less discards every remaining line and then fails).
void Skip_Lines(File_Type& file, int count);

}  // namespace Parameter_Input
