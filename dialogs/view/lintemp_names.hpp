// The temperament names that the list of regular temperaments offers for completion, taken from
// the texts of its two catalogues. Plain text work without the toolkit, so that the reader of the
// outside file "rankntemp.par" has its fuzz target (fuzz/fuzz_rankntemp_names.cpp).
//
// - A name of "lintemp.par" ("Meantone, Quarter-comma x") gives its first word, up to the first
//   blank or comma, and, when it holds a comma, the first word after that comma and its blanks.
// - A line of "rankntemp.par" that is not empty and is no comment ("!") gives the word after its
//   first "(" (from the line's start when it has none) up to the first ")" or blank. Lines are
//   read whole, with LF or CR LF ends.
// Empty words are left out. Nothing here fails.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Lintemp_Dialog_Pkg {

// The words of one catalogue name (one or two).
inline std::vector<std::string> Catalogue_Name_Words(std::string_view name) {
    std::vector<std::string> words;
    auto word_at = [&](std::size_t start) {
        const std::size_t end = name.find_first_of(" ,", start);
        const std::string_view word = name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!word.empty()) words.emplace_back(word);
    };
    word_at(0);
    const std::size_t comma = name.find(',');
    if (comma != std::string_view::npos) {
        const std::size_t next = name.find_first_not_of(' ', comma + 1);
        if (next != std::string_view::npos) word_at(next);
    }
    return words;
}

// The name of one line of "rankntemp.par" (without its line end), or "" when it gives none.
inline std::string Rank_N_Line_Name(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '!') return {};
    const std::size_t open = line.find('(');
    const std::size_t start = open == std::string_view::npos ? 0 : open + 1;
    const std::size_t end = line.find_first_of(") ", start);
    return std::string(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

// The names of the file's text, in file order (repeats kept).
inline std::vector<std::string> Rank_N_Names(std::string_view text) {
    std::vector<std::string> names;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string name = Rank_N_Line_Name(text.substr(0, end));
        if (!name.empty()) names.push_back(std::move(name));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return names;
}

}  // namespace Lintemp_Dialog_Pkg
