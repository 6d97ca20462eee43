/*
 * Maintains history lists in memory and moves them to and from settings keys and list files.
 * Load_History and Save_History convert between list positions and numbered keys. Adding before
 * the last item keeps the empty row at the end, which is why an empty list gets that row first;
 * Insert_Sorted keeps no such row. Read_List_File only collects texts, in the form that
 * Add_All_If_Absent takes.
 */
#include "gui/hist_combo_list.hpp"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <unordered_set>

#include "foundation/errors.hpp"
#include "foundation/input_file.hpp"
#include "foundation/text_characters.hpp"

#include "settings/orvel_ini.hpp"

namespace Hist_Combo_Pkg {

namespace {

std::string Key(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

// Only A to Z are folded; all other bytes must match exactly.
bool Equal_Ignoring_Letter_Case(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// Byte order (unsigned), a proper prefix first.
bool Byte_Less(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Where char is signed, a byte such as 0xC3 is negative and would sort before the ASCII
        // letters without the casts.
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

// The number of a settings key that is the prefix followed by decimal digits only; -1 otherwise.
int Number_Of_Key(std::string_view key, std::string_view prefix) {
    if (key.size() <= prefix.size() || key.substr(0, prefix.size()) != prefix) return -1;
    const std::string_view digits = key.substr(prefix.size());
    // Nine digits at most keep std::stoi in range: 999999999 still fits a 32-bit int.
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string_view::npos) return -1;
    return std::stoi(std::string(digits));
}

}  // namespace

bool Contains(const History& list, std::string_view text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

void Add_If_Absent(std::string_view text, History& list, bool before_last) {
    if (list.empty()) list.emplace_back();
    if (Contains(list, text)) return;
    // The list has at least one item here, so end() - 1 is valid: "b" added before the last of
    // {"a", ""} gives {"a", "b", ""}.
    list.emplace(before_last ? list.end() - 1 : list.begin(), text);
}

void Add_All_If_Absent(const std::vector<std::string>& texts, History& list) {
    if (list.empty()) list.emplace_back();
    // The views point into the strings of list and texts, so new texts are gathered in added and
    // the list stays unchanged until the last lookup is done.
    std::unordered_set<std::string_view> held(list.begin(), list.end());
    std::vector<std::string> added;
    for (const std::string& text : texts)
        if (held.insert(text).second) added.push_back(text);
    list.insert(list.end() - 1, std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
}

std::optional<std::vector<std::string>> Read_List_File(const std::string& path, std::size_t piece_length, bool* failed) {
    // Cleared before the open, so a file that cannot be opened returns nothing with failed still
    // false.
    if (failed != nullptr) *failed = false;
    Input_File::Stream in(path);
    if (!in.Is_Open()) return std::nullopt;
    std::vector<std::string> texts;
    std::unordered_set<std::string> taken;
    const auto take = [&](std::string_view text) {
        if (text.empty() || text.front() == '!') return;
        if (taken.emplace(text).second) texts.emplace_back(text);
    };
    try {
        // The limit is tested before Next_Line, so no further line is read once it is reached; the
        // inner loop tests it again because one line can give many pieces.
        for (std::string_view line; texts.size() < Max_File_Items && in.Next_Line(line);) {
            if (piece_length == 0) {
                if (Text_Characters::Fits(line, Max_Item_Length)) take(line);
                continue;
            }
            // Pieces of Piece_Length characters, each cut between two of them.
            const bool utf8 = Text_Characters::Is_UTF8(line);
            for (std::string_view rest = line; !rest.empty() && texts.size() < Max_File_Items;) {
                const std::string_view piece = utf8 ? Text_Characters::First(rest, piece_length) : rest.substr(0, piece_length);
                take(piece);
                rest.remove_prefix(piece.size());
            }
        }
    } catch (const Orvel_Error&) {
        // A line beyond the reader's bound or a failed read: the texts before it stay.
        if (failed != nullptr) *failed = true;
    }
    return texts;
}

void Insert_Sorted(std::string_view text, History& list) {
    if (list.empty()) {
        list.emplace_back(text);
        return;
    }
    // Needs a list already in ascending byte order. The flag after tells on which side of the last
    // probe the text belongs. For "d" in {"a", "c", "e"}, probe 1 sets low to 2, then probe 2
    // clears after, so "d" goes in at position 2.
    int low = 0;
    int high = static_cast<int>(list.size()) - 1;
    int probe = 0;
    bool after = false;
    while (low <= high) {
        probe = (low + high) / 2;
        if (Equal_Ignoring_Letter_Case(list[probe], text)) return;
        after = !Byte_Less(text, list[probe]);
        if (after) {
            if (probe == static_cast<int>(list.size()) - 1) break;
            low = probe + 1;
        } else {
            if (probe == 0) break;
            high = probe - 1;
        }
    }
    list.emplace(list.begin() + probe + (after ? 1 : 0), text);
}

void Clear_History(History& list) { list.assign(1, std::string()); }

void Load_History(History& list, std::string_view prefix) {
    for (int n = 0; n < Stored_Items; ++n) {
        const std::string value = Orvel_Ini::Get_String(Key(prefix, n), "");
        // Going in before the last item keeps the stored order: "a" and "b" loaded into an empty
        // list give {"a", "b", ""}. With nothing stored, the list stays as it was.
        if (!value.empty()) Add_If_Absent(value, list, true);
    }
}

void Save_History(const History& list, std::string_view prefix) {
    for (int n = 0; n < Stored_Items; ++n) {
        const std::string key = Key(prefix, n);
        // An empty value is written only over a non-empty one, so unused numbers add no keys.
        if (n < static_cast<int>(list.size()) && !list[n].empty())
            Orvel_Ini::Set_String(key, list[n]);
        else if (!Orvel_Ini::Get_String(key, "").empty())
            Orvel_Ini::Set_String(key, "");
    }
    // Keys numbered beyond the stored items: left by an older program, they are emptied too.
    for (int index = 1; index <= Orvel_Ini::Count(); ++index) {
        const std::string& entry = Orvel_Ini::Entry(index);
        const std::string key = entry.substr(0, entry.find_first_of(" ="));
        // With the prefix "Freq_", the key "Freq_25" gives 25 and is emptied, "Freq_3" was dealt
        // with by the first loop, and "Freq_Max" gives -1 and is left alone.
        if (Number_Of_Key(key, prefix) >= Stored_Items && !Orvel_Ini::Get_String(key, "").empty())
            Orvel_Ini::Set_String(key, "");
    }
}

void Truncate_Stored_History(std::string_view prefix) {
    for (int n = 0; n < Stored_Items; ++n) {
        const std::string key = Key(prefix, n);
        if (!Orvel_Ini::Get_String(key, "").empty()) Orvel_Ini::Set_String(key, "");
    }
}

}  // namespace Hist_Combo_Pkg
