/*
 * Turns a text file into data lines and single lines into numbers. Open_File ties the stream to
 * the buffer inside the file object, the piece reader cuts what Line_Reader delivers, and
 * Get_Data_Line drops the comments; the number readers and Skip_Lines all take their lines from
 * there. Read_Line and Read_Integer answer a failed read with the default, whereas Get_Real_Value
 * and Get_Discrete_Value let errors through and use the default only at the end of the file.
 */
#include "foundation/parameter_input.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "foundation/line_reader.hpp"

namespace Parameter_Input {

void Open_File(File_Type& file, const std::string& name) {
    if (file.Is_Open()) throw USE_ERROR(name);
    file.stream_.clear();
    // The buffer goes in before the open, because a library may ignore one that is given once the
    // file is in use.
    file.stream_.rdbuf()->pubsetbuf(file.buffer_, sizeof file.buffer_);
    file.stream_.open(name, std::ios::in | std::ios::binary);
    if (!file.stream_.is_open()) throw NAME_ERROR(name);
    // Drops what is left of a line from an earlier file, so that the first piece comes from the
    // new one.
    file.pieces_.Reset(name);
}

void Close_File(File_Type& file) {
    if (!file.Is_Open()) throw USE_ERROR();
    file.stream_.close();
}

void Close_If_Open(File_Type& file) noexcept {
    try {
        if (file.Is_Open()) Close_File(file);
    } catch (...) {
    }
}

namespace {

// Line_Reader::Get_Line of Stream, DEVICE_ERROR when it failed rather than ended.
bool Read_Stream_Line(std::istream& stream, std::string& line, std::string_view file_name) {
    if (Line_Reader::Get_Line(stream, line, file_name)) return true;
    // The end of the file and a read error both come back as false; only the latter sets the bad
    // bit.
    if (stream.bad()) throw DEVICE_ERROR();
    return false;
}

}  // namespace

std::optional<Piece_Reader::Piece> Piece_Reader::Next_Piece(std::istream& stream) {
    return Next_Piece_Of([this, &stream](std::string& line) { return Read_Stream_Line(stream, line, file_name_); });
}

std::optional<Piece_Reader::Piece_View> Piece_Reader::Next_View(std::istream& stream) {
    return Next_View_Of([this, &stream](std::string& line) { return Read_Stream_Line(stream, line, file_name_); });
}

std::optional<std::string> Get_Data_Line(File_Type& file) {
    if (!file.Is_Open()) throw USE_ERROR();
    return Get_Data_Line(file.pieces_, file.stream_);
}

std::optional<std::string> Get_Data_Line(Piece_Reader& pieces, std::istream& stream) {
    // A view lasts until the next call, which is long enough: Data_Line_Of drops each piece or
    // copies it before asking for another.
    return Data_Line_Of([&pieces, &stream] { return pieces.Next_View(stream); });
}

std::string Read_Line(File_Type& file, std::string_view default_text) {
    try {
        if (auto line = Get_Data_Line(file)) return std::move(*line);
    } catch (const DEVICE_ERROR&) {
    } catch (const USE_ERROR&) {
    } catch (const Line_Reader::Line_Too_Long&) {
    }
    return std::string(default_text);
}

int Read_Integer(File_Type& file, int default_value) {
    // With an empty default, a failed read looks like a blank line, and the one test below covers
    // both.
    const std::string line = Read_Line(file, "");
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos) return default_value;
    bool negative = false;
    if (line[i] == '+' || line[i] == '-') negative = line[i++] == '-';
    int64_t value = 0;
    size_t digits = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i, ++digits) {
        value = value * 10 + (line[i] - '0');
        // Tested after each digit, so the 64-bit value cannot overflow however long the run:
        // "2147483648" gives the default at its tenth digit.
        if (value > INT32_MAX) return default_value;
    }
    if (digits == 0 || negative || value == 0) return default_value;
    return static_cast<int>(value);
}

namespace {

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// The number line: the next data line from its first character that is neither blank nor tab;
// END_ERROR when there is none.
std::string Number_Text(const std::string& line) {
    const size_t start = line.find_first_not_of(" \t");
    // An empty line ends here too, so the text returned has at least one character and callers may
    // read text[0] unchecked.
    if (start == std::string::npos) throw END_ERROR();
    return line.substr(start);
}

// The length of the run of digits of Text from position I.
size_t Digits(const std::string& text, size_t i) {
    size_t n = 0;
    while (i + n < text.size() && Is_Digit(text[i + n])) ++n;
    return n;
}

}  // namespace

double Get_Real_Value(File_Type& file, double default_value) {
    const std::optional<std::string> line = Get_Data_Line(file);
    if (!line) return default_value;
    const std::string text = Number_Text(*line);
    // From here i marks the end of the number found so far: for "-1.5e3 mm" it goes 1, 2, 4, 6,
    // and the text before it is converted.
    size_t i = text[0] == '+' || text[0] == '-' ? 1 : 0;
    const size_t whole = Digits(text, i);
    i += whole;
    size_t fraction = 0;
    if (i < text.size() && text[i] == '.') {
        fraction = Digits(text, i + 1);
        if (fraction > 0 || whole > 0) i += 1 + fraction;
    }
    if (whole == 0 && fraction == 0) throw DATA_ERROR();
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const size_t exponent = Digits(text, j);
        // An "e" without digits after it is left out of the number, so "3em" reads as 3.
        if (exponent > 0) i = j + exponent;
    }
    // from_chars takes no "+" and reads in the C locale whatever the program's locale is.
    const size_t from = text[0] == '+' ? 1 : 0;
    double value = 0.0;
    const auto result = std::from_chars(text.data() + from, text.data() + i, value);
    if (result.ec != std::errc() || result.ptr != text.data() + i || !std::isfinite(value)) throw DATA_ERROR();
    return value;
}

int32_t Get_Discrete_Value(File_Type& file, int32_t default_value) {
    const std::optional<std::string> line = Get_Data_Line(file);
    if (!line) return default_value;
    const std::string text = Number_Text(*line);
    const bool negative = text[0] == '-';
    const size_t start = text[0] == '+' || negative ? 1 : 0;
    const size_t digits = Digits(text, start);
    if (digits == 0) throw DATA_ERROR();
    int64_t value = 0;
    for (size_t i = start; i < start + digits; ++i) {
        value = value * 10 + (text[i] - '0');
        // The bound is one above INT32_MAX because the sign is applied later: "-2147483648" must
        // pass, and "2147483648" is refused after the loop.
        if (value > int64_t{INT32_MAX} + 1) throw DATA_ERROR();
    }
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) throw DATA_ERROR();
    return static_cast<int32_t>(value);
}

void Skip_Lines(File_Type& file, int count) {
    int skipped = 0;
    // Pieces are counted, not lines of the file: a data line of 600 plain characters uses up three
    // of Count.
    do {
        if (!Get_Data_Line(file)) throw USE_ERROR();
        ++skipped;
    } while (skipped != count);
}

}  // namespace Parameter_Input
