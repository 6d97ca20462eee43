#include "foundation/line_reader.hpp"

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
    std::streambuf* buffer = stream.rdbuf();
    if (buffer == nullptr || !stream.good()) {
        line.clear();
        return false;
    }
    bool ended = false;
    const bool any = Read(
        [&]() -> int {
            const auto c = buffer->sbumpc();
            if (c == std::char_traits<char>::eof()) {
                ended = true;
                return EOF;
            }
            return static_cast<unsigned char>(std::char_traits<char>::to_char_type(c));
        },
        line, file_name);
    if (ended) stream.setstate(any ? std::ios::eofbit : std::ios::eofbit | std::ios::failbit);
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

}  // namespace Line_Reader
