#include "foundation/os_command.hpp"

#include <dirent.h>
#include <fnmatch.h>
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
#include <vector>

#include "foundation/file_name_utilities.hpp"
#include "foundation/string_utilities.hpp"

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

}  // namespace

Name_Mask::Name_Mask(std::string mask) : mask_(std::move(mask)), stars_only_(Is_Star_Mask(mask_)) {
    const size_t star = mask_.find('*');
    if (stars_only_ && star != std::string::npos && mask_.find('*', star + 1) == std::string::npos) {
        one_star_ = true;
        head_ = star;
        tail_ = mask_.size() - star - 1;
    }
}

bool Name_Mask::Matches(const char* name) const {
    if (stars_only_) {
        const std::string_view view(name);
        if (String_Utilities::Is_Ascii(view)) {
            if (!one_star_) return Star_Match(mask_, view);
            // The run before the star begins the name and the run after it ends it, apart.
            return view.size() >= head_ + tail_ && std::memcmp(view.data(), mask_.data(), head_) == 0 &&
                   std::memcmp(view.data() + view.size() - tail_, mask_.data() + head_ + 1, tail_) == 0;
        }
    }
    return fnmatch(mask_.c_str(), name, 0) == 0;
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
    const std::string directory(File_Name_Utilities::Directory_Part(view).Chars());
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

bool Is_Directory(std::string_view path) {
    struct stat info {};
    return stat(std::string(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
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
