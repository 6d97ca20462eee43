#include "model/calc_values.hpp"

#include <fstream>
#include <optional>
#include <vector>

#include "foundation/parameter_input.hpp"
#include "settings/scale_home.hpp"

namespace Calc_Values {

namespace {

constexpr size_t Piece_Length = 128;

struct Table {
    bool read = false;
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

const Table& Loaded() {
    if (!The_Table().read) Initialize();
    return The_Table();
}

}  // namespace

void Initialize() {
    // A file that cannot be read leaves no entries behind.
    The_Table() = Table{};
    The_Table().read = true;
    Table table;
    table.read = true;
    std::ifstream in(Scale_Home::Resolve_File("calcval.par"), std::ios::in | std::ios::binary);
    if (in.is_open()) Read(in, table);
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
