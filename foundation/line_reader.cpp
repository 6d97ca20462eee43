#include "foundation/line_reader.hpp"

#include <sys/stat.h>

#include <cerrno>

#include "foundation/control_c.hpp"

namespace Line_Reader {

namespace {

// Reads one line from Next (which gives a character or EOF); true when anything was read.
template <class Next>
bool Read(Next next, std::string& line, std::string_view file_name) {
    line.clear();
    bool any = false;
    int c;
    while ((c = next()) != EOF) {
        any = true;
        if (c == '\n') break;
        // One character beyond the bound is kept: it may be the CR of a CR LF line end.
        if (line.size() > Max_Line_Length) throw Line_Too_Long(Too_Long_Text(file_name));
        line.push_back(static_cast<char>(c));
        if (line.size() % Check_Block == 0) Control_C::Check_Break();
    }
    if (any) End_Line(line, file_name);
    return any;
}

}  // namespace

void End_Line(std::string& line, std::string_view file_name) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > Max_Line_Length) throw Line_Too_Long(Too_Long_Text(file_name));
    Control_C::Check_Break_Sometimes();
}

std::string Too_Long_Text(std::string_view file_name) {
    return "Line longer than " + std::to_string(Max_Line_Length) + " characters in file " + std::string(file_name);
}

bool Get_Line(std::istream& stream, std::string& line, std::string_view file_name) {
    line.clear();
    if (stream.rdbuf() == nullptr || !stream.good()) return false;
    // The stream's own line scan takes the line in pieces of a block; each piece is checked as a
    // character-by-character read would be: the bound, the stop after every Check_Block
    // characters.
    constexpr std::streamsize Piece = 4096;
    static_assert(Check_Block % Piece == 0);
    char piece[Piece + 1];
    bool any = false;
    for (;;) {
        stream.getline(piece, Piece + 1);
        const std::streamsize got = stream.gcount();
        if (got > 0) any = true;
        // A read that failed (a directory opens as a stream, then every read fails) is no line
        // that goes on: without this the loop would ask for the next piece for ever.
        if (stream.bad()) throw DEVICE_ERROR(std::string(file_name));
        if (stream.fail() && !stream.eof()) {
            // A full piece without a line end: the line goes on.
            line.append(piece, static_cast<size_t>(got));
            if (line.size() > Max_Line_Length + 1) throw Line_Too_Long(Too_Long_Text(file_name));
            stream.clear();
            if (line.size() % Check_Block == 0) Control_C::Check_Break();
            continue;
        }
        // The line end was taken (and counted), or the input ended.
        line.append(piece, static_cast<size_t>(stream.eof() ? got : got - 1));
        if (line.size() > Max_Line_Length + 1) throw Line_Too_Long(Too_Long_Text(file_name));
        if (stream.eof()) stream.clear(any ? std::ios::eofbit : std::ios::eofbit | std::ios::failbit);
        break;
    }
    if (any) End_Line(line, file_name);
    return any;
}

bool Get_Line(std::FILE* file, std::string& line, std::string_view file_name) {
    errno = 0;
    const bool any = Read([file] { return getc_unlocked(file); }, line, file_name);
    if (std::ferror(file)) {
        std::clearerr(file);
        throw DEVICE_ERROR(std::string(file_name));
    }
    return any;
}

bool Get_Line_Past_Long(std::FILE* file, std::string& line, std::string_view file_name, bool& too_long) {
    line.clear();
    too_long = false;
    errno = 0;
    bool any = false;
    size_t length = 0;  // the characters of the line, those kept and those passed over
    int c;
    while ((c = getc_unlocked(file)) != EOF) {
        any = true;
        if (c == '\n') break;
        ++length;
        if (length % Check_Block == 0) Control_C::Check_Break();
        if (too_long) continue;
        // One character beyond the bound is kept: it may be the CR of a CR LF line end.
        if (line.size() > Max_Line_Length) {
            struct stat status {};
            if (::fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode)) throw Line_Too_Long(Too_Long_Text(file_name));
            too_long = true;
            std::string().swap(line);
            continue;
        }
        line.push_back(static_cast<char>(c));
    }
    if (std::ferror(file)) {
        std::clearerr(file);
        throw DEVICE_ERROR(std::string(file_name));
    }
    if (any && !too_long) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > Max_Line_Length) {
            too_long = true;
            std::string().swap(line);
        }
    }
    if (any) Control_C::Check_Break_Sometimes();
    return any;
}

}  // namespace Line_Reader
