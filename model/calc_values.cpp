#include "model/calc_values.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <fstream>
#include <sstream>
#include <vector>

#include "foundation/file_access.hpp"
#include "foundation/line_reader.hpp"
#include "foundation/parameter_input.hpp"
#include "settings/scale_home.hpp"

namespace Calc_Values {

namespace {

constexpr size_t Piece_Length = 128;
// The most characters of all entries together: the line reader's bound.
constexpr size_t Max_Text = Line_Reader::Max_Line_Length;

struct Table {
    bool read = false;
    // The file's bytes as Initialize read them, while their entries wait for the first use.
    std::optional<std::string> text;
    std::string file_name;
    std::vector<std::string> entries;  // entries 1 .. Max_Entries; the last may be unfinished
    int32_t count = 0;
    // What is wrong with the file, as its one-line report; empty when nothing is.
    std::string problem;
};

Table& The_Table() {
    static Table table;
    return table;
}

bool Is_Comment(const std::string& line) { return !line.empty() && line[0] == '!'; }

// The report of entries that together grow beyond Max_Text: an entry without its "~" in a damaged
// file would otherwise take the rest of the file.
std::string Too_Long_Text(const std::string& file_name) {
    return "Units longer than " + std::to_string(Max_Text) + " characters in file " + File_Access::Shown(file_name);
}

// The entries of the file, up to a problem (table.problem) or the end.
void Read_Entries(std::istream& in, Table& table, const std::string& file_name) {
    Parameter_Input::Piece_Reader pieces(Piece_Length);
    pieces.Reset(file_name);
    size_t text = 0;  // the characters of the entries so far
    // A line that holds a control character other than a tab is no text of units: the file is
    // binary or damaged, and its reading ends there.
    const auto next = [&]() -> std::optional<std::string> {
        std::optional<Parameter_Input::Piece_Reader::Piece> piece = pieces.Next_Piece(in);
        if (!piece) return std::nullopt;
        for (const char c : piece->text)
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F) {
                table.problem = "Error in file format of " + File_Access::Shown(file_name);
                return std::nullopt;
            }
        return std::move(piece->text);
    };
    // Leading comments, then the header line.
    std::optional<std::string> line;
    do line = next();
    while (line && Is_Comment(*line));
    if (!line) return;
    for (;;) {
        // The entry's first line: the next line that is no comment.
        do line = next();
        while (line && Is_Comment(*line));
        if (!line) return;
        text += line->size();
        table.entries.push_back(std::move(*line));
        std::string& entry = table.entries.back();
        for (;;) {
            line = next();
            if (!line) return;
            if (Is_Comment(*line)) continue;
            if (!line->empty() && (*line)[0] == '~') break;
            text += line->size() + 1;
            if (text > Max_Text) {
                table.problem = Too_Long_Text(file_name);
                return;
            }
            entry += '\n';
            entry += *line;
        }
        table.count = static_cast<int32_t>(table.entries.size());
        if (table.count == Max_Entries) return;
    }
}

// The entries of the file; a line beyond the line reader's bound, or entries beyond Max_Text,
// end the reading with the problem told (the entries read before stay).
void Read(std::istream& in, Table& table, const std::string& file_name) {
    try {
        Read_Entries(in, table, file_name);
    } catch (const Line_Reader::Line_Too_Long& e) {
        table.problem = e.Message();
    } catch (const DEVICE_ERROR&) {
        table.problem = "File cannot be read: " + File_Access::Shown(file_name);
    }
    // A file with text but no complete entry (one whose only entry lacks its "~") is damaged;
    // one made only of comments is not.
    if (table.problem.empty() && table.count == 0 && !table.entries.empty())
        table.problem = "Error in file format of " + File_Access::Shown(file_name);
}

// The whole of a file of at most Max_Text bytes, read with one system call where it fits;
// nothing when it cannot be opened or is longer (Longer is then set); DEVICE_ERROR when reading
// fails (a directory, say), as the line reader reports it.
std::optional<std::string> Short_File_Bytes(const std::string& name, bool& longer) {
    longer = false;
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A file that is there but may not be read is no missing file.
        if (errno != ENOENT && errno != ENOTDIR) throw DEVICE_ERROR(name);
        return std::nullopt;
    }
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<uintmax_t>(info.st_size) > Max_Text) {
        ::close(fd);
        longer = true;
        return std::nullopt;
    }
    std::string bytes;
    bytes.resize(::fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<size_t>(info.st_size) + 1 : 4096);
    size_t size = 0;
    for (;;) {
        if (size == bytes.size()) {
            if (size > Max_Text) {
                // A file that grows while it is read (a device, say) is read as a stream.
                ::close(fd);
                longer = true;
                return std::nullopt;
            }
            bytes.resize(2 * bytes.size());
        }
        const ssize_t got = ::read(fd, bytes.data() + size, bytes.size() - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(fd);
            throw DEVICE_ERROR(name);
        }
        if (got == 0) break;
        size += static_cast<size_t>(got);
    }
    ::close(fd);
    bytes.resize(size);
    return bytes;
}

const Table& Loaded() {
    Table& table = The_Table();
    if (!table.read) Initialize();
    if (table.text) {
        // The entries of the bytes the start read, as the start would have taken them. A stop
        // while they are read leaves the bytes for the next use.
        Table parsed;
        parsed.read = true;
        parsed.file_name = table.file_name;
        std::istringstream in(*table.text);
        Read(in, parsed, table.file_name);
        table = std::move(parsed);
    }
    return table;
}

}  // namespace

void Initialize() {
    // A file that cannot be read leaves no entries behind.
    The_Table() = Table{};
    The_Table().read = true;
    Table table;
    table.read = true;
    table.file_name = Scale_Home::Resolve_File("calcval.par");
    bool longer = false;
    std::optional<std::string> bytes;
    try {
        bytes = Short_File_Bytes(table.file_name, longer);
    } catch (const DEVICE_ERROR&) {
        table.problem = "File cannot be read: " + File_Access::Shown(table.file_name);
    }
    if (longer) {
        // Only a file this long can hold more text than the entries may: it is read now, a line
        // at a time, and never held whole, so that the start can tell of its problem.
        std::ifstream in(table.file_name, std::ios::binary);
        Read(in, table, table.file_name);
    } else {
        // The entries are taken from these bytes when they are first wanted: the same bytes
        // give the same entries whenever they are read, and nothing in them can fail.
        table.text = std::move(bytes);
    }
    The_Table() = std::move(table);
}

int32_t Count() { return Loaded().count; }

std::optional<std::string> Problem() {
    const Table& table = Loaded();
    if (table.problem.empty()) return std::nullopt;
    return table.problem;
}

std::optional<std::string> Problem_Known() {
    const Table& table = The_Table();
    if (!table.read || table.problem.empty()) return std::nullopt;
    return table.problem;
}

std::string Message(int32_t i) {
    const Table& table = Loaded();
    if (i < 1) throw CONSTRAINT_ERROR();
    if (i > table.count) throw MESSAGE_NOT_FOUND(Raise_Point("calc_values", 1));
    return table.entries[static_cast<size_t>(i - 1)];
}

}  // namespace Calc_Values
