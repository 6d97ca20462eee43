#include "foundation/os_command.hpp"

#include <dirent.h>
#include <langinfo.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/file_name_utilities.hpp"
#include "foundation/string_utilities.hpp"
#include "foundation/strings_edit_utf8.hpp"
#include "foundation/text_characters.hpp"

namespace Os_Command {

namespace {

// A mask whose only special character is "*" (any run of characters, none too).
bool Is_Star_Mask(std::string_view mask) {
    return String_Utilities::Is_Ascii(mask) && mask.find_first_of("?[\\") == std::string_view::npos;
}

// Matches a star mask: each run of literal characters in order, the first at the start and the
// last at the end unless a "*" stands there; the earliest place for each run leaves the most room
// for the runs after it.
bool Star_Match(std::string_view mask, std::string_view name) {
    size_t star = mask.find('*');
    if (star == std::string_view::npos) return mask == name;
    const std::string_view head = mask.substr(0, star);
    if (name.substr(0, head.size()) != head) return false;
    name.remove_prefix(head.size());
    mask.remove_prefix(star + 1);
    for (;;) {
        star = mask.find('*');
        if (star == std::string_view::npos) {  // the last run ends the name
            return name.size() >= mask.size() && name.substr(name.size() - mask.size()) == mask;
        }
        const std::string_view run = mask.substr(0, star);
        const size_t at = name.find(run);
        if (at == std::string_view::npos) return false;
        name.remove_prefix(at + run.size());
        mask.remove_prefix(star + 1);
    }
}

// The eight bytes at Bytes as one number, the first the highest.
uint64_t Big_Endian_Word(const char* bytes) {
    uint64_t word;
    std::memcpy(&word, bytes, 8);
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
    return word;
}

// The number of bytes, up to Limit (at most either's size), with which A and B begin alike; a
// word at a time while both hold one, the first unequal byte found from the words' difference.
size_t Shared_Beginning(const std::string& a, const std::string& b, size_t limit) {
    size_t i = 0;
    while (i < limit && i + 8 <= a.size() && i + 8 <= b.size()) {
        const uint64_t difference = Big_Endian_Word(a.data() + i) ^ Big_Endian_Word(b.data() + i);
        if (difference != 0) return std::min(limit, i + static_cast<size_t>(std::countl_zero(difference)) / 8);
        i += 8;
    }
    while (i < limit && a[i] == b[i]) ++i;
    return std::min(i, limit);
}

// The characters of a text in its form (Text_Characters: UTF-8 or Latin-1 as a whole).
std::vector<char32_t> Characters_Of(std::string_view text) {
    std::vector<char32_t> codes;
    codes.reserve(text.size());
    if (!Text_Characters::Is_UTF8(text)) {
        for (const char c : text) codes.push_back(static_cast<unsigned char>(c));
        return codes;
    }
    for (size_t at = 0; at < text.size();) {
        const Strings_Edit::UTF8::Sequence sequence = Strings_Edit::UTF8::Sequence_At(text, at);
        codes.push_back(sequence.code);
        at += static_cast<size_t>(sequence.length);
    }
    return codes;
}

// True when C belongs to the named class of ASCII characters ("alpha", "digit", ...); false for
// a name that is no class.
bool In_Class(std::u32string_view name, char32_t c) {
    const bool upper = c >= 'A' && c <= 'Z', lower = c >= 'a' && c <= 'z', digit = c >= '0' && c <= '9';
    const bool graph = c > 0x20 && c < 0x7F;
    if (name == U"alpha") return upper || lower;
    if (name == U"digit") return digit;
    if (name == U"alnum") return upper || lower || digit;
    if (name == U"upper") return upper;
    if (name == U"lower") return lower;
    if (name == U"xdigit") return digit || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (name == U"space") return c == ' ' || (c >= 0x09 && c <= 0x0D);
    if (name == U"blank") return c == ' ' || c == '\t';
    if (name == U"cntrl") return c < 0x20 || c == 0x7F;
    if (name == U"punct") return graph && !upper && !lower && !digit;
    if (name == U"graph") return graph;
    if (name == U"print") return graph || c == ' ';
    return false;
}

}  // namespace

// The mask read as characters: "?" one character, "*" any run of them, "[...]" one of a list
// ("!" or "^" first negates it, "]" first is listed, ranges "a-z", classes "[:alpha:]"), "\" the
// next character literal; a "[" without its "]" stands for itself. Matched as fnmatch (mask,
// name, 0) matches in the C locale, but by characters of each text's form, whatever locale the
// program runs in.
struct Name_Mask::Element {
    enum Kind : unsigned char { Literal, One, Any_Run, List } kind = Literal;
    char32_t code = 0;
    bool negated = false;
    std::vector<std::pair<char32_t, char32_t>> ranges;
    std::vector<std::u32string> classes;

    bool Takes(char32_t c) const {
        switch (kind) {
            case Literal: return c == code;
            case One: return true;
            case Any_Run: return true;
            case List: break;
        }
        bool in = false;
        for (const auto& [low, high] : ranges) in = in || (c >= low && c <= high);
        for (const std::u32string& name : classes) in = in || In_Class(name, c);
        return in != negated;
    }
};

namespace {

// The list that starts after the "[" at Mask [At]; At moved past its "]". Nothing when the list
// is not closed (the "[" is then a literal character).
std::optional<Name_Mask::Element> List_At(const std::vector<char32_t>& mask, size_t& at) {
    Name_Mask::Element list;
    list.kind = Name_Mask::Element::List;
    size_t k = at;
    if (k < mask.size() && (mask[k] == '!' || mask[k] == '^')) {
        list.negated = true;
        ++k;
    }
    for (bool first = true; k < mask.size(); first = false) {
        char32_t c = mask[k];
        if (c == ']' && !first) {
            at = k + 1;
            return list;
        }
        if (c == '[' && k + 1 < mask.size() && mask[k + 1] == ':') {
            size_t end = k + 2;
            while (end + 1 < mask.size() && !(mask[end] == ':' && mask[end + 1] == ']')) ++end;
            if (end + 1 < mask.size()) {
                list.classes.emplace_back(mask.begin() + static_cast<std::ptrdiff_t>(k + 2),
                                          mask.begin() + static_cast<std::ptrdiff_t>(end));
                k = end + 2;
                continue;
            }
        }
        if (c == '\\' && k + 1 < mask.size()) c = mask[++k];
        ++k;
        char32_t high = c;
        if (k + 1 < mask.size() && mask[k] == '-' && mask[k + 1] != ']') {
            high = mask[k + 1];
            k += 2;
            if (high == '\\' && k < mask.size()) high = mask[k++];
        }
        list.ranges.emplace_back(c, high);
    }
    return std::nullopt;
}

}  // namespace

Name_Mask::Name_Mask(std::string mask) : mask_(Text_Characters::To_UTF8(mask)), stars_only_(Is_Star_Mask(mask_)) {
    const size_t star = mask_.find('*');
    if (stars_only_ && star != std::string::npos && mask_.find('*', star + 1) == std::string::npos) {
        one_star_ = true;
        head_ = star;
        tail_ = mask_.size() - star - 1;
    }
    const std::vector<char32_t> codes = Characters_Of(mask_);
    for (size_t at = 0; at < codes.size();) {
        Element element;
        const char32_t c = codes[at++];
        if (c == '*') {
            element.kind = Element::Any_Run;
        } else if (c == '?') {
            element.kind = Element::One;
        } else if (c == '[') {
            size_t after = at;
            if (std::optional<Element> list = List_At(codes, after)) {
                element = std::move(*list);
                at = after;
            } else {
                element.code = c;
            }
        } else if (c == '\\' && at < codes.size()) {
            element.code = codes[at++];
        } else {
            element.code = c;
        }
        elements_.push_back(std::move(element));
    }
}

Name_Mask::~Name_Mask() = default;
Name_Mask::Name_Mask(Name_Mask&&) noexcept = default;

bool Name_Mask::Matches(const char* name) const {
    const std::string_view view(name);
    if (stars_only_ && String_Utilities::Is_Ascii(view)) {
        if (!one_star_) return Star_Match(mask_, view);
        // The run before the star begins the name and the run after it ends it, apart.
        return view.size() >= head_ + tail_ && std::memcmp(view.data(), mask_.data(), head_) == 0 &&
               std::memcmp(view.data() + view.size() - tail_, mask_.data() + head_ + 1, tail_) == 0;
    }
    // The elements against the name's characters; after a failure the last run of "*" takes one
    // character more (no mask needs more than that one place to go back to).
    const std::vector<char32_t> text = Characters_Of(view);
    size_t m = 0, t = 0;
    size_t star = std::string::npos, star_text = 0;
    while (t < text.size()) {
        if (m < elements_.size() && elements_[m].kind == Element::Any_Run) {
            star = m++;
            star_text = t;
        } else if (m < elements_.size() && elements_[m].Takes(text[t])) {
            ++m;
            ++t;
        } else if (star != std::string::npos) {
            m = star + 1;
            t = ++star_text;
        } else {
            return false;
        }
    }
    while (m < elements_.size() && elements_[m].kind == Element::Any_Run) ++m;
    return m == elements_.size();
}

std::vector<std::string*> Sorted_By_Name(std::vector<std::string>& names) {
    // The names of a directory often share a long beginning ("scale0001.orv", "scale0002.orv"),
    // which every comparison of whole names would read again. It is measured once; each name is
    // then first ordered by the eight bytes that follow it, read as one number (bytes beyond the
    // name's end count as 0, below every byte a name can hold, so that a name sorts before its
    // continuations), and only names equal in those bytes are compared further.
    size_t shared = names.empty() ? 0 : names[0].size();
    for (const std::string& name : names) shared = Shared_Beginning(name, names[0], std::min(shared, name.size()));
    struct Keyed {
        uint64_t key;
        std::string* name;
    };
    std::vector<Keyed> keyed(names.size());
    uint64_t all_and = ~uint64_t{0}, all_or = 0;
    for (size_t n = 0; n < names.size(); ++n) {
        const std::string& name = names[n];
        uint64_t key = 0;
        if (name.size() >= shared + 8) {
            key = Big_Endian_Word(name.data() + shared);
        } else if (name.size() >= 8 && name.size() > shared) {
            // The word that ends the name, its bytes from the key's start moved to the top.
            key = Big_Endian_Word(name.data() + name.size() - 8) << (8 * (shared + 8 - name.size()));
        } else {
            for (size_t at = shared; at < shared + 8; ++at)
                key = key << 8 | (at < name.size() ? static_cast<unsigned char>(name[at]) : 0u);
        }
        keyed[n] = {key, &names[n]};
        all_and &= key;
        all_or |= key;
    }
    // The keys in order by a stable sort on each of their bytes, the lowest first, skipping the
    // bytes that all keys share: a directory's names mostly differ in a few of them.
    std::vector<Keyed> other(keyed.size());
    for (int shift = 0; shift < 64 && keyed.size() > 1; shift += 8) {
        if (((all_and ^ all_or) >> shift & 0xFF) == 0) continue;
        size_t start[257] = {};
        for (const Keyed& k : keyed) ++start[(k.key >> shift & 0xFF) + 1];
        for (size_t b = 1; b < 257; ++b) start[b] += start[b - 1];
        for (const Keyed& k : keyed) other[start[k.key >> shift & 0xFF]++] = k;
        keyed.swap(other);
    }
    // Names equal in their keys: both at least as long as the key's end, or equally short.
    const size_t rest = shared + 8;
    const auto before = [rest](const Keyed& a, const Keyed& b) {
        const size_t a_size = a.name->size(), b_size = b.name->size();
        if (a_size <= rest || b_size <= rest) return a_size < b_size;
        return a.name->compare(rest, std::string::npos, *b.name, rest, std::string::npos) < 0;
    };
    for (size_t first = 0; first < keyed.size();) {
        size_t last = first + 1;
        while (last < keyed.size() && keyed[last].key == keyed[first].key) ++last;
        if (last - first > 1) std::sort(keyed.begin() + static_cast<std::ptrdiff_t>(first),
                                        keyed.begin() + static_cast<std::ptrdiff_t>(last), before);
        first = last;
    }
    std::vector<std::string*> order(names.size());
    for (size_t n = 0; n < keyed.size(); ++n) order[n] = keyed[n].name;
    return order;
}

std::vector<std::string> Matching_Files(std::string_view pattern, bool dot_entries) {
    const std::string full = pattern.empty() ? std::string("*") : std::string(pattern);
    const Text_View view(full);
    const std::string directory = Host_Path(File_Name_Utilities::Directory_Part(view).Chars());
    const Name_Mask mask{std::string(File_Name_Utilities::Simple_Name(view).Chars())};
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(directory.empty() ? "." : directory.c_str()), closedir);
    if (!dir) {
        if (errno == ENOENT || errno == ENOTDIR) return {};
        throw NO_SUCCESS("Cannot read the directory " + (directory.empty() ? std::string(".") : directory));
    }
    std::vector<std::string> names;
    errno = 0;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string_view name(entry->d_name);
        const bool shown = name[0] != '.' || (dot_entries && (name == "." || name == ".."));
        if (shown && mask.Matches(entry->d_name)) names.emplace_back(name);
        errno = 0;
    }
    if (errno != 0) throw NO_SUCCESS("Cannot read the directory " + directory);
    dir.reset();
    // The host lists entries in no useful order; walks go by name so that they are repeatable.
    std::vector<std::string*> order = Sorted_By_Name(names);
    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (std::string* name : order) {
        // A name in the current directory is its own path.
        paths.push_back(directory.empty() ? std::move(*name) : File_Name_Utilities::Compose(directory, *name));
    }
    return paths;
}

void Search_Files(std::string_view pattern, const std::function<bool(const std::string& name)>& action) {
    std::vector<std::string> files;
    try {
        files = Matching_Files(pattern);
    } catch (const NO_SUCCESS&) {
        return;
    }
    for (const std::string& file : files)
        if (!action(file)) return;
}

std::string_view Directory_Separator() { return "/"; }

std::string Host_Path(std::string_view name) {
    if (Text_Characters::Is_UTF8(name)) return std::string(name);
    std::string utf8 = Text_Characters::To_UTF8(name);
    struct stat info {};
    const std::string bytes(name);
    if (::lstat(utf8.c_str(), &info) != 0 && ::lstat(bytes.c_str(), &info) == 0) return bytes;
    return utf8;
}

bool Is_Directory(std::string_view path) {
    struct stat info {};
    return stat(Host_Path(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string Current_Directory() {
    std::unique_ptr<char, void (*)(void*)> path(getcwd(nullptr, 0), std::free);
    return path ? std::string(path.get()) : std::string(".");
}

std::string Temp_Directory() {
    std::string directory = Environment_Value("TMPDIR");
    if (directory.empty() || !Is_Directory(directory)) directory = "/tmp";
    if (directory.back() != '/') directory.push_back('/');
    return directory;
}

std::string Environment_Value(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    return value != nullptr ? std::string(value) : std::string();
}

namespace {
char separator = 0;
}  // namespace

void Read_Decimal_Separator() {
    separator = '.';
    // The user's locale is looked at without making it the program's: the core reads and writes
    // numbers in the C locale.
    if (locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0))) {
        const char* radix = nl_langinfo_l(RADIXCHAR, user);
        if (radix != nullptr && radix[0] != '\0' && radix[1] == '\0') separator = radix[0];
        freelocale(user);
    }
}

void Set_Decimal_Separator(char c) { separator = c; }

char Decimal_Separator() {
    if (separator == 0) Read_Decimal_Separator();
    return separator;
}

}  // namespace Os_Command
