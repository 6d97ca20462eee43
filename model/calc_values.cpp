#include "model/calc_values.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <sstream>
#include <vector>

#include "foundation/line_reader.hpp"
#include "foundation/parameter_input.hpp"
#include "settings/scale_home.hpp"

namespace Calc_Values {

namespace {

constexpr size_t Piece_Length = 128;

struct Table {
    bool read = false;
    // The file's bytes as Initialize read them, while their entries wait for the first use.
    std::optional<std::string> text;
    std::vector<std::string> entries;  // entries 1 .. Max_Entries; the last may be unfinished
    int32_t count = 0;
};

Table& The_Table() {
    static Table table;
    return table;
}

bool Is_Comment(const std::string& line) { return !line.empty() && line[0] == '!'; }

void Read(std::istream& in, Table& table) {
    Parameter_Input::Piece_Reader pieces(Piece_Length);
    const auto next = [&]() -> std::optional<std::string> {
        if (auto piece = pieces.Next_Piece(in)) return std::move(piece->text);
        return std::nullopt;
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
        table.entries.push_back(std::move(*line));
        std::string& entry = table.entries.back();
        for (;;) {
            line = next();
            if (!line) return;
            if (Is_Comment(*line)) continue;
            if (!line->empty() && (*line)[0] == '~') break;
            entry += '\n';
            entry += *line;
        }
        table.count = static_cast<int32_t>(table.entries.size());
        if (table.count == Max_Entries) return;
    }
}

// The whole file, read with one system call where it fits; nothing when it cannot be opened,
// DEVICE_ERROR when reading fails (a directory, say), as the line reader reports it.
std::optional<std::string> File_Bytes(const std::string& name) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    struct stat info;
    bytes.resize(::fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<size_t>(info.st_size) + 1 : 4096);
    size_t size = 0;
    for (;;) {
        if (size == bytes.size()) bytes.resize(2 * bytes.size());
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
        std::istringstream in(*table.text);
        Read(in, parsed);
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
    std::optional<std::string> bytes = File_Bytes(Scale_Home::Resolve_File("calcval.par"));
    if (bytes && bytes->size() > Line_Reader::Max_Line_Length) {
        // Only a file this long can hold a line beyond the reader's bound: it is read now, so
        // that the error passes to the caller as it always has.
        std::istringstream in(std::move(*bytes));
        Read(in, table);
    } else {
        // The entries are taken from these bytes when they are first wanted: the same bytes
        // give the same entries whenever they are read, and nothing in them can fail.
        table.text = std::move(bytes);
    }
    The_Table() = std::move(table);
}

int32_t Count() { return Loaded().count; }

std::string Message(int32_t i) {
    const Table& table = Loaded();
    if (i < 1) throw CONSTRAINT_ERROR();
    if (i > table.count) throw MESSAGE_NOT_FOUND(Raise_Point("calc_values", 1));
    return table.entries[static_cast<size_t>(i - 1)];
}

}  // namespace Calc_Values
