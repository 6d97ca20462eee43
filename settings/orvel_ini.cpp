#include "settings/orvel_ini.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "foundation/line_reader.hpp"
#include "foundation/safe_file.hpp"
#include "foundation/text_characters.hpp"
#include "foundation/shell_sort.hpp"
#include "settings/scale_home.hpp"

namespace Orvel_Ini {

namespace {

constexpr const char* Header_Lines[] = {
    "; This file is automatically maintained by Orvel",
    "; It can be edited, but make sure that no instance of Orvel is running",
    "; See Orvel tips for additional keywords",
    "; The contents are case sensitive",
    ";",
    "[Configuration]",
};

// The longest key of a line that reads as a setting (the program's own keys are at most half as
// long): a line of text that is no setting (a damaged file) mostly has a longer first word.
constexpr std::size_t Longest_Key = 64;

// Values longer than this are never read as numbers.
constexpr std::size_t Longest_Number_Text = 160;

// Hashes keys given as any text, so that a look-up by string_view makes no string.
struct Key_Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>()(key); }
};

// The entries in table order, and an index from each key to the position (0-based) of its first
// entry, so that a look-up never scans the table: the index changes with every entry that is
// added, and is made again whenever the order changes (Load, Save's sort).
struct Table {
    std::vector<std::string> entries;
    std::unordered_map<std::string, std::size_t, Key_Hash, std::equal_to<>> index;
    std::vector<std::string> load_warnings;
    std::string loaded_file;
};

// Never destroyed: windows held in static storage store their settings as they are destroyed at
// the program's exit, which may come after this table's own destruction would.
Table& The_Table() {
    static Table& table = *new Table;
    return table;
}

std::size_t Separator_Index(std::string_view entry) { return entry.find_first_of(" ="); }

std::string_view Key_Of(std::string_view entry) { return entry.substr(0, Separator_Index(entry)); }

// Every key to its first entry in table order.
void Rebuild_Index(Table& table) {
    table.index.clear();
    table.index.reserve(table.entries.size());
    for (std::size_t i = 0; i < table.entries.size(); ++i) table.index.emplace(Key_Of(table.entries[i]), i);
}

// The value of an entry: the text after its first separator; nothing for a key alone.
std::optional<std::string_view> Value_Of(std::string_view entry) {
    std::size_t separator = Separator_Index(entry);
    if (separator == std::string_view::npos) return std::nullopt;
    return entry.substr(separator + 1);
}

// The value of the key's entry; nothing when the key is absent or stands alone.
std::optional<std::string_view> Value(std::string_view key) {
    int index = Find_Key(key);
    if (index == 0) return std::nullopt;
    return Value_Of(The_Table().entries[static_cast<std::size_t>(index - 1)]);
}

// A value text that the numeric getters may read: present, not empty, not over-long.
std::optional<std::string_view> Number_Text(std::string_view key) {
    std::optional<std::string_view> value = Value(key);
    if (!value || value->empty() || value->size() > Longest_Number_Text) return std::nullopt;
    return value;
}

std::string_view Trim_Blanks(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// The real number at the start of text after leading blanks, and the length of text that it
// took up; nothing when no number is there.
std::optional<std::pair<double, std::size_t>> Read_Real(std::string_view text) {
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::nullopt;
    std::string_view rest = text.substr(start);
    bool negative = false;
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        negative = rest[0] == '-';
        rest.remove_prefix(1);
    }
    // Only a numeral: from_chars would also take "inf" and "nan".
    bool numeral = !rest.empty() && (Is_Digit(rest[0]) || (rest[0] == '.' && rest.size() > 1 && Is_Digit(rest[1])));
    if (!numeral) return std::nullopt;
    double value = 0.0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value, std::chars_format::general);
    if (ec != std::errc()) return std::nullopt;
    return std::pair(negative ? -value : value, static_cast<std::size_t>(end - text.data()));
}

// An entry replaced keeps its key (a key found holds no separator), so the index stays as it is;
// an entry appended is indexed under the key it reads as, unless that key has an entry already.
void Store(std::string_view key, std::string entry) {
    Table& table = The_Table();
    int index = Find_Key(key);
    if (index == 0) {
        table.entries.push_back(std::move(entry));
        table.index.emplace(Key_Of(table.entries.back()), table.entries.size() - 1);
    } else {
        table.entries[static_cast<std::size_t>(index - 1)] = std::move(entry);
    }
}

std::string Integer_Image(int value) { return (value >= 0 ? " " : "") + std::to_string(value); }

std::string Reason(int error) { return std::strerror(error); }

[[noreturn]] void Fail_Save(const std::string& path, const std::string& reason) {
    throw Save_Error("Cannot save the settings to " + path + ": " + reason);
}

// Writes text over path by the one safe writer, every line in UTF-8 (a value kept in Latin-1, a
// name answered in an older version, is written as the others); Save_Error names the file and
// the reason.
void Replace_File(const std::string& path, const std::string& text) {
    try {
        Safe_File::Replace(path, Text_Characters::Lines_To_UTF8(text));
    } catch (const Safe_File::Open_Error& e) {
        Fail_Save(path, e.Message());
    } catch (const Safe_File::Name_Too_Long& e) {
        Fail_Save(path, e.Message());
    } catch (const Safe_File::Write_Error& e) {
        Fail_Save(path, e.Message());
    }
}

// A line that reads as a setting: its key (up to the first blank or "=") at most Longest_Key
// characters, and no control character but a tab in the line.
bool Is_Setting(std::string_view line) {
    if (std::min(line.find_first_of(" ="), line.size()) > Longest_Key) return false;
    return std::none_of(line.begin(), line.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\t') || byte == 0x7F;
    });
}

// The lines of the settings file that were left out, for the one warning that names them.
struct Left_Out {
    static constexpr std::size_t Named = 5;  // the first lines named by number
    std::vector<long> first;
    long count = 0;

    void Add(long number) {
        if (first.size() < Named) first.push_back(number);
        ++count;
    }
    std::string Warning(const std::string& file) const {
        std::string lines;
        for (std::size_t i = 0; i < first.size(); ++i) lines += (i == 0 ? "" : ", ") + std::to_string(first[i]);
        if (count > static_cast<long>(first.size())) lines += " and " + std::to_string(count - static_cast<long>(first.size())) + " more";
        return "The settings file " + file + " holds " + (count == 1 ? "a line" : "lines") +
               " that cannot be read as settings (too long, or not a setting): line" + (count == 1 ? " " : "s ") + lines +
               "; the other settings are used";
    }
};

}  // namespace

void Load() {
    Table& table = The_Table();
    table.entries.clear();
    table.index.clear();
    table.load_warnings.clear();
    table.loaded_file = Scale_Home::User_File_For_Reading(File_Name);
    std::FILE* file = std::fopen(table.loaded_file.c_str(), "rb");
    if (file == nullptr) {
        if (errno != ENOENT) {
            table.load_warnings.push_back("The settings file " + table.loaded_file + " cannot be read (" +
                                          Reason(errno) + "); the default settings are used");
        }
        return;
    }
    // Every line that reads as a setting is kept: a line beyond the bound or one that is no
    // setting (a damaged or binary file) is left out, and one warning names them.
    Left_Out left_out;
    std::string read;
    std::size_t text = 0;  // the characters of the entries kept
    for (long number = 1;; ++number) {
        bool too_long = false;
        try {
            if (!Line_Reader::Get_Line_Past_Long(file, read, table.loaded_file, too_long)) break;
        } catch (const DEVICE_ERROR&) {
            table.load_warnings.push_back("The settings file " + table.loaded_file + " could not be read to its end (" +
                                          Reason(errno) + "); only the settings before the failure are used");
            break;
        } catch (const Line_Reader::Line_Too_Long&) {
            // A device without line ends: nothing after the line could be reached.
            table.load_warnings.push_back(Line_Reader::Too_Long_Text(table.loaded_file) +
                                          "; only the settings before it are used");
            break;
        }
        if (too_long) {
            left_out.Add(number);
            continue;
        }
        std::string_view line(read);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
        if (line.empty() || line.front() == ';' || line.front() == '[') continue;
        if (!Is_Setting(line)) {
            left_out.Add(number);
            continue;
        }
        if (line.size() > Max_Text - text) {
            table.load_warnings.push_back("The settings file " + table.loaded_file + " holds more than " +
                                          std::to_string(Max_Text) + " characters of settings: line " +
                                          std::to_string(number) + " and those after it are left out");
            break;
        }
        text += line.size();
        table.entries.emplace_back(line);
    }
    if (left_out.count > 0) table.load_warnings.push_back(left_out.Warning(table.loaded_file));
    std::fclose(file);
    Rebuild_Index(table);
}

void Save() {
    Table& table = The_Table();
    std::vector<std::string>& entries = table.entries;
    const std::string path = Scale_Home::User_File_For_Writing(File_Name);
    // An empty table leaves an existing file as it is (it may hold only comments); where there is
    // no file yet, the file is made with its header lines, so that the program's end always
    // leaves a settings file behind.
    if (entries.empty() && ::access(path.c_str(), F_OK) == 0) return;
    // Texts compare as unsigned bytes, a prefix first.
    Shell_Sort(entries);
    Rebuild_Index(table);
    std::string text;
    for (const char* line : Header_Lines) text.append(line).push_back('\n');
    for (const std::string& entry : entries) text.append(entry).push_back('\n');
    Replace_File(path, text);
}

const std::vector<std::string>& Load_Warnings() { return The_Table().load_warnings; }

const std::string& Loaded_File() { return The_Table().loaded_file; }

int Find_Key(std::string_view key) {
    const Table& table = The_Table();
    const auto found = table.index.find(key);
    return found == table.index.end() ? 0 : static_cast<int>(found->second + 1);
}

int Count() { return static_cast<int>(The_Table().entries.size()); }

const std::string& Entry(int index) {
    const std::vector<std::string>& entries = The_Table().entries;
    if (index < 1 || index > Count()) throw CONSTRAINT_ERROR();
    return entries[static_cast<std::size_t>(index - 1)];
}

std::string Get_String(std::string_view key, std::string_view default_value) {
    int index = Find_Key(key);
    if (index == 0) return std::string(default_value);
    return std::string(Value_Of(Entry(index)).value_or(std::string_view()));
}

int Get_String_Into(std::string_view key, std::string_view default_value, std::span<char> target) {
    std::string value = Get_String(key, default_value);
    std::size_t n = std::min(value.size(), target.size());
    std::copy_n(value.begin(), n, target.begin());
    return static_cast<int>(n);
}

std::optional<int> Integer_Value(std::string_view text) {
    text = Trim_Blanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !Is_Digit(text[0])) return std::nullopt;
    long long magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    long long value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<double> Real_Value(std::string_view text) {
    std::string point_text(Trim_Blanks(text));
    for (char& c : point_text) {
        if (c == ',') c = '.';
    }
    auto real = Read_Real(point_text);
    if (!real || real->second != point_text.size()) return std::nullopt;
    return real->first;
}

int Get_Integer(std::string_view key, int default_value) {
    std::optional<std::string_view> text = Number_Text(key);
    if (!text) return default_value;
    return Integer_Value(*text).value_or(default_value);
}

int Get_Integer_At_Least(std::string_view key, int default_value, int lowest) {
    int n = Get_Integer(key, default_value);
    return n < lowest ? default_value : n;
}

double Get_Float(std::string_view key, double default_value) {
    std::optional<std::string_view> text = Number_Text(key);
    if (!text) return default_value;
    auto real = Read_Real(*text);
    return real ? real->first : default_value;
}

std::pair<int, int> Get_Integer_Pair(std::string_view key, int default_1, int default_2) {
    const std::pair<int, int> defaults(default_1, default_2);
    std::optional<std::string_view> text = Number_Text(key);
    if (!text || text->size() < 3) return defaults;
    // The first two characters always belong to the first number (a sign or blank, a digit).
    std::size_t separator = text->find_first_of(" =", 2);
    if (separator == std::string_view::npos) return defaults;
    std::optional<int> first = Integer_Value(text->substr(0, separator));
    std::optional<int> second = Integer_Value(text->substr(separator + 1));
    if (!first || !second) return defaults;
    return {*first, *second};
}

bool Get_Boolean(std::string_view key, bool default_value) {
    std::optional<std::string_view> value = Value(key);
    if (!value || value->empty()) return default_value;
    auto is = [&](std::string_view word) {
        if (value->size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            char c = (*value)[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    if (is("0") || is("false") || is("no")) return false;
    if (is("1") || is("true") || is("yes")) return true;
    return default_value;
}

void Set_String(std::string_view key, std::string_view value) {
    std::string entry(key);
    if (!value.empty()) entry.append(" ").append(value);
    Store(key, std::move(entry));
}

void Set_Boolean(std::string_view key, bool value) { Set_String(key, value ? "1" : "0"); }

void Set_Integer(std::string_view key, int value) { Set_String(key, Integer_Image(value)); }

void Set_Float(std::string_view key, double value) { Set_String(key, Float_Image(value)); }

void Set_Integer_Pair(std::string_view key, int first, int second) {
    Set_String(key, Integer_Image(first) + " " + std::to_string(second));
}

std::string Float_Image(double value) {
    if (!std::isfinite(value)) throw CONSTRAINT_ERROR("orvel_ini: no image of an infinite real");
    constexpr int Significant = 7;
    std::string image;
    if (std::signbit(value) && value != 0.0) image.push_back('-');
    // The exact decimal expansion of the double (at most 767 significant digits), so that the
    // rounding below sees every digit.
    char exact[800];
    auto result = std::to_chars(exact, exact + sizeof exact, std::fabs(value), std::chars_format::scientific, 770);
    std::string_view expansion(exact, static_cast<std::size_t>(result.ptr - exact));
    std::size_t e = expansion.find('e');
    int exponent = std::atoi(std::string(expansion.substr(e + 1)).c_str());
    std::string digits;
    for (char c : expansion.substr(0, e)) {
        if (c != '.') digits.push_back(c);
    }
    std::string kept = digits.substr(0, Significant);
    if (digits[Significant] >= '5') {
        // Halves and more round away from zero; a carry out of the first digit shifts the
        // exponent.
        int i = Significant - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++kept[static_cast<std::size_t>(i)];
        } else {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++exponent;
        }
    }
    if (value == 0.0) exponent = 0;
    image.push_back(kept[0]);
    image.push_back('.');
    image.append(kept, 1, std::string::npos);
    image.push_back('E');
    image.push_back(exponent < 0 ? '-' : '+');
    std::string exponent_digits = std::to_string(std::abs(exponent));
    if (exponent_digits.size() < 2) image.push_back('0');
    image.append(exponent_digits);
    return image;
}

}  // namespace Orvel_Ini
