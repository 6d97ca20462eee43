#include "views/analyse/seven_dialog_keymap.hpp"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <memory>
#include <vector>

#include "foundation/errors.hpp"
#include "foundation/line_reader.hpp"
#include "foundation/os_command.hpp"
#include "foundation/text_characters.hpp"
#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_reading.hpp"

namespace Seven_Dialog_Pkg::Callbacks::Keymap {

namespace {

constexpr Key_Name Key_Table[] = {
    {"K_PRINT", 0xFF61}, {"K_EXECUTE", 0xFF62}, {"K_INSERT", 0xFF63},
    {"K_UNDO", 0xFF65}, {"K_REDO", 0xFF66}, {"K_MENU", 0xFF67}, {"K_FIND", 0xFF68}, {"K_CANCEL", 0xFF69},
    {"K_HELP", 0xFF6A}, {"K_BREAK", 0xFF6B},
    {"K_MODE_SWITCH", 0xFF7E}, {"K_NUM_LOCK", 0xFF7F}, {"KP_SPACE", 0xFF80},
    {"KP_TAB", 0xFF89}, {"KP_ENTER", 0xFF8D},
    {"KP_F1", 0xFF91}, {"KP_F2", 0xFF92}, {"KP_F3", 0xFF93}, {"KP_F4", 0xFF94},
    {"KP_HOME", 0xFF95}, {"KP_LEFT", 0xFF96}, {"KP_UP", 0xFF97}, {"KP_RIGHT", 0xFF98}, {"KP_DOWN", 0xFF99},
    {"KP_PAGE_UP", 0xFF9A}, {"KP_PAGE_DOWN", 0xFF9B}, {"KP_END", 0xFF9C}, {"KP_BEGIN", 0xFF9D},
    {"KP_INSERT", 0xFF9E}, {"KP_DELETE", 0xFF9F},
    {"KP_MULTIPLY", 0xFFAA}, {"KP_ADD", 0xFFAB}, {"KP_SEPARATOR", 0xFFAC}, {"KP_SUBTRACT", 0xFFAD},
    {"KP_DECIMAL", 0xFFAE}, {"KP_DIVIDE", 0xFFAF},
    {"KP_0", 0xFFB0}, {"KP_1", 0xFFB1}, {"KP_2", 0xFFB2}, {"KP_3", 0xFFB3}, {"KP_4", 0xFFB4},
    {"KP_5", 0xFFB5}, {"KP_6", 0xFFB6}, {"KP_7", 0xFFB7}, {"KP_8", 0xFFB8}, {"KP_9", 0xFFB9},
    {"KP_EQUAL", 0xFFBD},
    {"F1", 0xFFBE}, {"F2", 0xFFBF}, {"F3", 0xFFC0}, {"F4", 0xFFC1}, {"F5", 0xFFC2}, {"F6", 0xFFC3},
    {"F7", 0xFFC4}, {"F8", 0xFFC5}, {"F9", 0xFFC6}, {"F10", 0xFFC7}, {"F11", 0xFFC8}, {"F12", 0xFFC9},
    {"F13", 0xFFCA}, {"F14", 0xFFCB}, {"F15", 0xFFCC}, {"F16", 0xFFCD}, {"F17", 0xFFCE}, {"F18", 0xFFCF},
    {"F19", 0xFFD0}, {"F20", 0xFFD1},
};

std::string Line_Buffer;

bool Is_Blank(char c) { return c == ' ' || c == '\t'; }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

[[noreturn]] void Format_Error() { throw Persist_Exceptions::INVALID_FILE_DATA("seven_dialog_keymap:1"); }

// The code of a key field.
Key_Code Code_Of_Field(std::string_view field) {
    if (field.size() == 1) return static_cast<unsigned char>(Upper(field[0]));
    if (const std::optional<Key_Code> code = Key_Of_Name(field)) return *code;
    Format_Error();
}

// The degree of a field: a decimal integer, else a note name of the current notation.
int Degree_Of_Field(std::string_view field) {
    const bool has_digits = field.find_first_not_of("-0123456789") == std::string_view::npos &&
                            field.find_first_of("0123456789") != std::string_view::npos;
    if (has_digits) {
        int value = 0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (error != std::errc() || end != field.data() + field.size()) Format_Error();
        return value;
    }
    try {
        return Pitch_Notations::Parse_Note_Name(field, Pitch_Notations::Current_Notation);
    } catch (const Orvel_Error&) {
        Format_Error();
    }
}

Entry* Entry_Of(Key_Code code) {
    if (code >= First_Char && code <= Last_Char) return &Char_Degrees[code - First_Char];
    if (code >= First_Keysym && code <= Last_Keysym) return &Keysym_Degrees[code - First_Keysym];
    return nullptr;
}

void Read_Line(std::string_view line) {
    Line_Buffer.assign(line);
    if (line.empty() || line[0] == '!') return;
    std::vector<std::string_view> fields;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && Is_Blank(line[at])) ++at;
        const size_t start = at;
        while (at < line.size() && !Is_Blank(line[at])) ++at;
        if (at > start) fields.push_back(line.substr(start, at - start));
    }
    if (fields.empty()) return;  // blanks only: nothing to map
    const Key_Code code = Code_Of_Field(fields[0]);
    const int first = Pool_Count + 1;
    for (size_t i = 1; i < fields.size(); ++i) {
        const int degree = Degree_Of_Field(fields[i]);
        if (Pool_Count >= Pool_Size) Format_Error();
        Degree_Pool[static_cast<size_t>(++Pool_Count)] = degree;
    }
    if (Entry* entry = Entry_Of(code)) *entry = Entry{first, Pool_Count, true};
}

struct File_Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::span<const Key_Name> Keys() { return Key_Table; }

std::optional<Key_Code> Key_Of_Name(std::string_view Name) {
    const size_t first = Name.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    Name = Name.substr(first, Name.find_last_not_of(" \t") - first + 1);
    for (const Key_Name& key : Key_Table) {
        const std::string_view literal = key.Literal;
        if (literal.size() != Name.size()) continue;
        bool same = true;
        for (size_t i = 0; i < Name.size() && same; ++i) same = Upper(Name[i]) == literal[i];
        if (same) return key.Symbol;
    }
    return std::nullopt;
}

void Load_Map(const std::string& Path) {
    Char_Degrees.fill(Entry{});
    Keysym_Degrees.fill(Entry{});
    Pool_Count = 0;
    Line_Buffer.clear();
    const std::unique_ptr<std::FILE, File_Closer> file(std::fopen(Os_Command::Host_Path(Path).c_str(), "rb"));
    if (!file) throw Persist_Exceptions::OPEN_ERROR("seven_dialog_keymap:2");
    std::string line;
    try {
        while (Line_Reader::Get_Line(file.get(), line, Path)) {
            // A line of more than 160 characters is read in pieces of 160, each ending between two
            // characters.
            std::string_view rest = line;
            const bool utf8 = Text_Characters::Is_UTF8(line);
            do {
                const std::size_t take = Text_Characters::Prefix_Bytes(rest, Max_Line, utf8);
                Read_Line(rest.substr(0, take));
                rest.remove_prefix(take);
            } while (!rest.empty());
        }
    } catch (const Line_Reader::Line_Too_Long&) {
        Format_Error();
    } catch (const DEVICE_ERROR&) {
        throw Persist_Exceptions::OPEN_ERROR("seven_dialog_keymap:3");
    }
}

int Degrees_Of(Key_Code Code, std::span<int> List) {
    const Entry* entry = Entry_Of(Code);
    if (entry == nullptr || !entry->Mapped) return 0;
    int count = 0;
    for (int i = entry->First; i <= entry->Last && static_cast<size_t>(count) < List.size(); ++i)
        List[static_cast<size_t>(count++)] = Degree_Pool[static_cast<size_t>(i)];
    return count;
}

bool Is_Mapped(Key_Code Code) {
    const Entry* entry = Entry_Of(Code);
    return entry != nullptr && entry->Mapped;
}

std::string Last_Line() { return Line_Buffer; }

}  // namespace Seven_Dialog_Pkg::Callbacks::Keymap
