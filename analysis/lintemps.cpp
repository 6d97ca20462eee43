#include "analysis/lintemps.hpp"

#include <algorithm>
#include <fstream>
#include <vector>

#include "settings/scale_home.hpp"

namespace Lintemps {

namespace {

constexpr std::size_t Line_Piece = 128;

struct Entry {
    Pitches::Pitch generator;
    Pitches::Pitch period;
    std::string name;
};

struct Catalogue {
    bool loaded = false;
    std::vector<Entry> entries;
    std::vector<int32_t> name_order;
    std::string last_line;
};

Catalogue& The_Catalogue() {
    static Catalogue catalogue;
    return catalogue;
}

[[noreturn]] void Invalid(Catalogue& catalogue) {
    catalogue.entries.clear();
    catalogue.name_order.clear();
    throw Persist_Exceptions::INVALID_FILE_DATA(Raise_Point("lintemps", 1));
}

// The next token of the line from At (blanks and tabs separate); At moves past it.
std::string Token(const std::string& line, std::size_t& at) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string::npos) {
        at = line.size();
        return {};
    }
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    std::string token = line.substr(at, end - at);
    at = end;
    return token;
}

Entry Read_Entry(Catalogue& catalogue, const std::string& line) {
    std::size_t at = 0;
    const std::string generator = Token(line, at);
    const std::string period = Token(line, at);
    const std::size_t third = line.find_first_not_of(" \t", at);
    const std::size_t open = third == std::string::npos ? std::string::npos : line.find('(', third);
    const std::size_t close = line.rfind(')');
    if (generator.empty() || period.empty() || open == std::string::npos || close == std::string::npos || close < open)
        Invalid(catalogue);
    try {
        return Entry{Pitches::Value(generator), Pitches::Value(period), line.substr(open + 1, close - open - 1)};
    } catch (const Orvel_Error&) {
        Invalid(catalogue);
    }
}

void Load() {
    Catalogue& catalogue = The_Catalogue();
    if (catalogue.loaded) return;
    catalogue.loaded = true;
    std::ifstream in{Scale_Home::Resolve_File("lintemp.par"), std::ios::binary};
    for (std::string line; in && std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (std::size_t at = 0; at < line.size(); at += Line_Piece) {
            catalogue.last_line = line.substr(at, Line_Piece);
            if (catalogue.last_line[0] == '!') continue;
            if (static_cast<int32_t>(catalogue.entries.size()) == Max_Entries) {
                // The entries read stay; the name order covers them.
                catalogue.name_order.resize(catalogue.entries.size());
                for (std::size_t i = 0; i < catalogue.entries.size(); ++i) catalogue.name_order[i] = static_cast<int32_t>(i + 1);
                throw OVERFLOW(Raise_Point("lintemps", 2));
            }
            catalogue.entries.push_back(Read_Entry(catalogue, catalogue.last_line));
        }
    }
    catalogue.name_order.resize(catalogue.entries.size());
    for (std::size_t i = 0; i < catalogue.entries.size(); ++i) catalogue.name_order[i] = static_cast<int32_t>(i + 1);
    // By character codes; equal names keep their file order.
    std::stable_sort(catalogue.name_order.begin(), catalogue.name_order.end(), [&](int32_t a, int32_t b) {
        const std::string& x = catalogue.entries[static_cast<std::size_t>(a - 1)].name;
        const std::string& y = catalogue.entries[static_cast<std::size_t>(b - 1)].name;
        return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
            return static_cast<unsigned char>(p) < static_cast<unsigned char>(q);
        });
    });
}

const Entry& Entry_At(int32_t n) {
    if (n < 1 || n > Max_Entries) throw CONSTRAINT_ERROR(Raise_Point("lintemps", 3));
    const Catalogue& catalogue = The_Catalogue();
    if (n > static_cast<int32_t>(catalogue.entries.size())) throw OVERFLOW(Raise_Point("lintemps", 4));
    return catalogue.entries[static_cast<std::size_t>(n - 1)];
}

}  // namespace

int32_t Count() {
    Load();
    return static_cast<int32_t>(The_Catalogue().entries.size());
}

std::pair<Pitches::Pitch, Pitches::Pitch> Get_Generator(int32_t n) {
    const Entry& entry = Entry_At(n);
    return {entry.generator, entry.period};
}

std::string Entry_Name(int32_t n) {
    Load();
    return Entry_At(n).name;
}

int32_t Sorted_Entry(int32_t n) {
    Load();
    const std::vector<int32_t>& order = The_Catalogue().name_order;
    if (n < 1 || n > static_cast<int32_t>(order.size())) throw OVERFLOW(Raise_Point("lintemps", 5));
    return order[static_cast<std::size_t>(n - 1)];
}

std::string Last_Line() { return The_Catalogue().last_line; }

void Reset() { The_Catalogue() = Catalogue{}; }

}  // namespace Lintemps
