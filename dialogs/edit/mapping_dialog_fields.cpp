/*
 * Turns the texts of the keyboard-mapping fields into checked values, into a mapping or into the
 * text of a mapping file, without touching a widget. Applying takes two steps: Check_Apply reads a
 * Mapping_Fields into an Apply_Check, and Store copies a check that came back Ready into the map.
 * The fills and the shift work on row texts alone and leave the mapping untouched. Integer_Value
 * decides for Read_Degree, Shift_Degrees and Octave_Row_Text alike what counts as a whole number.
 */
#include "dialogs/edit/mapping_dialog_fields.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include "foundation/file_name_utilities.hpp"
#include "foundation/long_float_utilities.hpp"
#include "foundation/random_numbers.hpp"
#include "foundation/safe_file.hpp"
#include "foundation/text_characters.hpp"

namespace Mapping_Dialog_Pkg {

namespace {

bool Is_White(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The result is a view into the caller's characters, so it must not outlive them.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && Is_White(text.front())) text.remove_prefix(1);
    while (!text.empty() && Is_White(text.back())) text.remove_suffix(1);
    return text;
}

// A real as the whole text (blanks around it allowed, "," as the decimal point); nothing when
// anything else follows the number.
std::optional<double> Real_Value(std::string_view text) {
    // Works on a copy because a comma is turned into a point below, the only decimal sign
    // std::from_chars knows: "440,5" reads as 440.5.
    std::string number(Trimmed(text));
    for (char& c : number)
        if (c == ',') c = '.';
    if (number.empty()) return std::nullopt;
    const char* first = number.data();
    // std::from_chars accepts a leading minus but not a plus, so the plus is stepped over by hand.
    if (*first == '+') ++first;
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, number.data() + number.size(), value);
    // The end test refuses text left over after the number, as in "440 Hz"; the finite test is
    // needed because std::from_chars also reads "inf" and "nan".
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

int Nearest(double value) { return Long_Float_Utilities::Round(value); }

std::string Comment_Line(std::string_view text) {
    // The prefix goes in before the cut, so the limit counts it too.
    std::string line = "! ";
    line.append(text);
    Text_Characters::Cut(line, Max_Comment_Line);
    return line;
}

}  // namespace

std::optional<int32_t> Integer_Value(std::string_view text) {
    const std::string_view number = Trimmed(text);
    if (number.empty()) return std::nullopt;
    const char* first = number.data();
    const char* last = number.data() + number.size();
    if (*first == '+') ++first;
    int32_t value = 0;
    // A number outside 32 bits sets an error as well, so "2147483648" gives nothing rather than a
    // wrapped value.
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

Degree_Reading Read_Degree(std::string_view text) {
    if (text.empty()) return {};
    std::string squeezed;
    for (char c : text)
        if (c != ' ') squeezed.push_back(c);
    if (squeezed == "x" || squeezed == "X") return {};
    // Reads the original text, not the squeezed one, so "1 2" is illegal and does not become 12.
    if (const std::optional<int32_t> degree = Integer_Value(text)) return {Degree_Reading::Degree, *degree};
    return {Degree_Reading::Illegal, 0};
}

Apply_Check Check_Apply(const Mapping_Fields& fields, int32_t capacity, double octave_degree, double first_key,
                        double last_key, double middle_key, double reference_key) {
    // The first failure returns at once and the values not yet reached keep their defaults, so
    // only a Ready check may be stored. The capacity is tested before the entries are allocated.
    Apply_Check check;
    check.size = fields.size;
    if (fields.size > capacity) {
        check.outcome = Apply_Check::Too_Large;
        return check;
    }
    check.entries.assign(static_cast<std::size_t>(std::max(fields.size, 0)), Note_Map::Unmapped);
    bool any = false;
    for (int32_t i = 0; i < fields.size; ++i) {
        const std::string text = static_cast<std::size_t>(i) < fields.degrees.size() ? fields.degrees[static_cast<std::size_t>(i)] : "";
        const Degree_Reading reading = Read_Degree(text);
        if (reading.kind == Degree_Reading::Illegal) {
            check.outcome = Apply_Check::Illegal_Degree;
            check.row = i;
            check.text = text;
            return check;
        }
        if (reading.kind == Degree_Reading::Degree) {
            check.entries[static_cast<std::size_t>(i)] = reading.degree;
            any = true;
        }
    }
    const std::optional<double> frequency = Real_Value(fields.frequency);
    if (!frequency || *frequency < 0.0) {
        check.outcome = Apply_Check::Illegal_Frequency;
        check.text = fields.frequency;
        return check;
    }
    check.frequency = *frequency;
    check.octave_degree = Nearest(octave_degree);
    check.first_key = Nearest(first_key);
    check.last_key = Nearest(last_key);
    check.middle_key = Nearest(middle_key);
    check.reference_key = Nearest(reference_key);
    if (fields.size >= 1) {
        check.none_mapped = !any;
        // The remainder in C++ takes the sign of the dividend, so the size is added and the
        // remainder taken again. With size 12, reference key 58 and middle key 60: -2 % 12 is -2,
        // plus 12 is 10, hence position 10. The result lies in 0 to size - 1 and can index the
        // entries.
        const int position = ((check.reference_key - check.middle_key) % fields.size + fields.size) % fields.size;
        check.reference_unmapped = check.entries[static_cast<std::size_t>(position)] == Note_Map::Unmapped;
    }
    return check;
}

void Store(const Apply_Check& check, Note_Map::Key_Map& map) {
    // Clearing comes first, so the loop at the end can skip unmapped positions; the size is set
    // before any entry is written.
    Note_Map::Clear_Entries(map);
    Note_Map::Reset(map);
    Note_Map::Set_Size(map, check.size);
    Note_Map::Set_Octave_Degree(map, check.octave_degree);
    Note_Map::Set_Reference_Frequency(map, check.frequency);
    Note_Map::Set_First_Key(map, static_cast<Note_Map::Key>(check.first_key));
    Note_Map::Set_Last_Key(map, static_cast<Note_Map::Key>(check.last_key));
    Note_Map::Set_Middle_Key(map, static_cast<Note_Map::Key>(check.middle_key));
    Note_Map::Set_Reference_Key(map, static_cast<Note_Map::Key>(check.reference_key));
    for (std::size_t i = 0; i < check.entries.size(); ++i)
        if (check.entries[i] != Note_Map::Unmapped) Note_Map::Set_Entry(map, static_cast<int32_t>(i), check.entries[i]);
}

Fill_Result Fill(int rows, int32_t octave_degree) {
    // Zero counts as upward. Three rows with octave degree -12 give 0, -1, -2 and a new octave
    // degree of -3.
    const int sign = octave_degree < 0 ? -1 : 1;
    Fill_Result result;
    for (int i = 0; i < rows; ++i) result.rows.push_back(std::to_string(i * sign));
    result.octave_degree = rows * sign;
    return result;
}

Fill_Result Fill_Degrees(int rows, int32_t scale_size) {
    Fill_Result result;
    // The cast makes the division a real one. A scale of 7 over 12 rows starts 0, 1, 1, 2 (from 0,
    // 0.58, 1.17, 1.75).
    for (int i = 0; i < rows; ++i)
        result.rows.push_back(std::to_string(Nearest(static_cast<double>(i) * scale_size / rows)));
    if (scale_size != 0) result.octave_degree = scale_size;
    return result;
}

Fill_Result Random_Fill(int rows) {
    std::vector<int> order;
    for (int i = 0; i < rows; ++i) order.push_back(i);
    // A Fisher-Yates shuffle: each step swaps place k with one drawn from 0 to k, so every degree
    // stays in the list exactly once.
    for (int k = rows - 1; k > 0; --k) {
        const int j = Random_Numbers::Random_Integer(0, k);
        std::swap(order[static_cast<std::size_t>(j)], order[static_cast<std::size_t>(k)]);
    }
    Fill_Result result;
    for (int degree : order) result.rows.push_back(std::to_string(degree));
    result.octave_degree = rows;
    return result;
}

void Shift_Degrees(std::vector<std::string>& rows, int sign, int32_t octave_degree) {
    for (std::string& row : rows) {
        const std::optional<int32_t> degree = Integer_Value(row);
        if (!degree) continue;
        // Added in 64 bits, since the sum can leave the 32-bit range; such a row keeps its old
        // text.
        const int64_t shifted = int64_t{*degree} + int64_t{sign} * octave_degree;
        if (shifted < std::numeric_limits<int32_t>::min() || shifted > std::numeric_limits<int32_t>::max()) continue;
        row = std::to_string(shifted);
    }
}

std::string Octave_Row_Text(std::string_view row_0, int32_t octave_degree) {
    const std::optional<int32_t> degree = Integer_Value(row_0);
    if (!degree) return {};
    // Widened to 64 bits so that two large degrees cannot overflow.
    return std::to_string(int64_t{*degree} + octave_degree);
}

std::string Mapping_File_Text(const Mapping_Fields& fields, std::string_view file_name, std::string_view description) {
    std::string text;
    const auto line = [&text](std::string_view content) {
        text.append(content);
        text.push_back('\n');
    };
    const std::string name(file_name);
    line(Comment_Line(File_Name_Utilities::Simple_Name(name).Chars()));
    line(Comment_Line(description));
    line("! Size of map:");
    line(std::to_string(fields.size));
    line("! First MIDI note number to retune:");
    line(fields.first_key);
    line("! Last MIDI note number to retune:");
    line(fields.last_key);
    line("! Middle note where the first entry in the mapping is mapped to:");
    line(fields.middle_key);
    line("! Reference note for which frequency is given:");
    line(fields.reference_key);
    line("! Frequency to tune the above note to (floating point e.g. 440.0):");
    line(fields.frequency);
    line("! Scale degree to consider as formal octave:");
    line(fields.octave_degree);
    line("! Mapping.");
    // Writes exactly as many lines as the size written above, with "x" for positions that have no
    // text.
    for (int32_t i = 0; i < fields.size; ++i) {
        const std::string entry = static_cast<std::size_t>(i) < fields.degrees.size() ? fields.degrees[static_cast<std::size_t>(i)] : "";
        const std::string_view trimmed = Trimmed(entry);
        line(trimmed.empty() || trimmed == "x" || trimmed == "X" ? std::string_view("x") : std::string_view(entry));
    }
    return text;
}

void Write_Mapping_File(const std::string& name, const Mapping_Fields& fields, std::string_view description) {
    // In UTF-8 throughout: the description and the file's name as every text the program writes.
    Safe_File::Replace(name, Text_Characters::Lines_To_UTF8(Mapping_File_Text(fields, name, description)));
}

}  // namespace Mapping_Dialog_Pkg
