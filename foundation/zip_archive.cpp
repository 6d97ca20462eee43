/*
 * Calls to libzip go through a table of function pointers filled on first use, and its failures
 * are turned into this module's exceptions. Entries lists the archive's directory, and both Read
 * and Extract_All hand an entry from such a list to Copy, which decrypts, unpacks and passes
 * blocks to a sink. The current password is shared state of the Archive: an answer given for one
 * entry is tried first on the next encrypted one. Extraction walks directory descriptors instead
 * of whole paths, so each step is checked relative to a directory already open.
 */
#include "foundation/zip_archive.hpp"

#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <random>
#include <utility>

#include "foundation/os_command.hpp"
#include "foundation/shared_library.hpp"

namespace Zip_Archive {

namespace {

// The unit in which Copy reads and passes on data, and so also how often the progress callback is
// asked within an entry.
constexpr size_t Block_Size = 64 * 1024;

// libzip is opened on first use (see shared_library.hpp); the table holds its functions.
#define ORVEL_LIBZIP_FUNCTIONS(X) \
    X(zip_compression_method_supported) \
    X(zip_discard) \
    X(zip_encryption_method_supported) \
    X(zip_error_clear) \
    X(zip_error_code_zip) \
    X(zip_error_fini) \
    X(zip_error_init) \
    X(zip_error_init_with_code) \
    X(zip_error_strerror) \
    X(zip_fclose) \
    X(zip_file_get_error) \
    X(zip_file_get_external_attributes) \
    X(zip_fopen_index) \
    X(zip_fopen_index_encrypted) \
    X(zip_fread) \
    X(zip_get_archive_comment) \
    X(zip_get_error) \
    X(zip_get_name) \
    X(zip_get_num_entries) \
    X(zip_open) \
    X(zip_open_from_source) \
    X(zip_source_buffer_create) \
    X(zip_source_free) \
    X(zip_stat_index) \
    X(zip_stat_init) \

struct Libzip {
#define ORVEL_LIBZIP_MEMBER(name) decltype(&::name) name;
    ORVEL_LIBZIP_FUNCTIONS(ORVEL_LIBZIP_MEMBER)
#undef ORVEL_LIBZIP_MEMBER
};

// Loads the table; ARCHIVE_OPEN_ERROR when libzip cannot be loaded.
Libzip Load_Libzip() {
    // The library object is static so that it outlives the pointers taken from it.
    static Shared_Library::Library library({"libzip.so.4", "libzip.so"});
    try {
        Libzip loaded;
#define ORVEL_LIBZIP_LOAD(name) loaded.name = library.Symbol<decltype(&::name)>(#name);
        ORVEL_LIBZIP_FUNCTIONS(ORVEL_LIBZIP_LOAD)
#undef ORVEL_LIBZIP_LOAD
        return loaded;
    } catch (const Shared_Library::LOAD_ERROR& error) {
        throw ARCHIVE_OPEN_ERROR(std::string("zip archives cannot be read: ") + error.what());
    }
}

// The library's functions, loaded by the first call (a failed load is tried again by the next).
const Libzip& Zip() {
    static const Libzip table = Load_Libzip();
    return table;
}


[[noreturn]] void Open_Failed(const std::string& name, int code) {
    zip_error_t details;
    Zip().zip_error_init_with_code(&details, code);
    // The text belongs to the error object, so it is copied into the message before zip_error_fini
    // releases it.
    std::string message = name + ": " + Zip().zip_error_strerror(&details);
    Zip().zip_error_fini(&details);
    throw ARCHIVE_OPEN_ERROR(std::move(message));
}

// The errno value comes in as an argument, so building the message cannot change it.
[[noreturn]] void Write_Failed(const std::string& path, int error) {
    throw WRITE_ERROR(path + ": " + std::strerror(error));
}

// A file descriptor that is closed when the object goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // The source is left with -1, so just one object closes the descriptor. Declaring the moves
    // also rules out copies.
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            if (fd_ >= 0) ::close(fd_);
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    int Get() const { return fd_; }
    // Gives the descriptor up without closing it; the caller must close it from then on.
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// An entry of the library that is closed when the object goes.
class Open_Entry {
public:
    // The pointer must not be null, since the destructor closes it without a test; Copy makes this
    // object only after a successful open.
    explicit Open_Entry(zip_file_t* file) : file_(file) {}
    ~Open_Entry() { Zip().zip_fclose(file_); }
    Open_Entry(const Open_Entry&) = delete;
    Open_Entry& operator=(const Open_Entry&) = delete;
    zip_file_t* Get() const { return file_; }

private:
    zip_file_t* file_;
};

std::string Slashed(std::string_view name) {
    std::string path(name);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// The parts of a path between its "/", without empty parts and ".".
std::vector<std::string> Path_Parts(std::string_view name) {
    std::vector<std::string> parts;
    const std::string path = Slashed(name);
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (!part.empty() && part != ".") parts.push_back(std::move(part));
        start = end + 1;
    }
    return parts;
}

// A wrong password shows as a failed check of the encryption header, or, when the header's
// check byte matched by chance, as data that does not decompress or fails its checksum.
bool Means_Wrong_Password(int code) {
    return code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_NOPASSWD || code == ZIP_ER_CRC ||
           code == ZIP_ER_COMPRESSED_DATA || code == ZIP_ER_ZLIB;
}

// Opens the directory Part inside Parent, creating it when it is missing. Nothing when it is a
// symbolic link, which is never followed.
std::optional<Descriptor> Enter_Directory(int parent, const std::string& part, const std::string& shown) {
    // An existing name is accepted here whatever its kind, a symbolic link included; the checks
    // that follow sort out what it is.
    if (::mkdirat(parent, part.c_str(), 0777) != 0 && errno != EEXIST) Write_Failed(shown, errno);
    struct stat info {};
    if (::fstatat(parent, part.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) Write_Failed(shown, errno);
    if (S_ISLNK(info.st_mode)) return std::nullopt;
    // O_NOFOLLOW makes the open itself fail should the name have become a link since the check
    // above. O_DIRECTORY makes it fail for a plain file of that name, which ends as WRITE_ERROR.
    const int fd = ::openat(parent, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP) return std::nullopt;
        Write_Failed(shown, errno);
    }
    return Descriptor(fd);
}

// Creates a new temporary file in Directory; its name goes into Name.
Descriptor Create_Temporary(int directory, std::string& name, const std::string& shown) {
    static std::random_device seed;
    static const char* digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = ".orvel-unzip-";
        for (int k = 0; k < 10; ++k) name += digits[seed() % 36];
        // O_EXCL makes the call fail when the name is taken, so an existing file is never opened
        // here. Only that failure leads to another random name, up to 100 times; any other leaves
        // the loop with errno still set for the message.
        const int fd = ::openat(directory, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) return Descriptor(fd);
        if (errno != EEXIST) break;
    }
    Write_Failed(shown, errno);
}

void Write_All(int fd, const char* data, size_t size, const std::string& shown) {
    while (size > 0) {
        // A write may take fewer bytes than offered: if 40000 of 65536 are written, the next round
        // offers the remaining 25536. An interrupted call is simply repeated.
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            Write_Failed(shown, errno);
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
}

}  // namespace

std::string Index_Key(std::string_view name) {
    std::string key = Slashed(name);
    // Only ASCII letters change, independent of the locale: "docs\read.txt" becomes
    // "DOCS/READ.TXT".
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key;
}

bool Is_Safe_Path(std::string_view name) {
    const std::string path = Slashed(name);
    if (path.empty() || path.front() == '/') return false;
    size_t start = 0;
    // The bound is inclusive because a name ending in "/" has an empty last part that starts at
    // path.size(), a position that compare accepts.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        // The whole part is compared, so "a/../b" is refused while "a/..b" and "a..b" pass.
        if (path.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

Archive::Archive(const std::string& name) {
    int error = 0;
    // When opening fails the constructor throws, so the destructor does not run; there is no
    // handle to discard then.
    handle_ = Zip().zip_open(Os_Command::Host_Path(name).c_str(), ZIP_RDONLY, &error);
    if (handle_ == nullptr) Open_Failed(name, error);
}

Archive::Archive(From_Bytes, std::string bytes) : bytes_(std::move(bytes)) {
    // No bytes are no archive, as an empty file is none.
    if (bytes_.empty()) Open_Failed("archive in memory", ZIP_ER_NOZIP);
    zip_error_t error;
    Zip().zip_error_init(&error);
    // The 0 tells libzip not to free the buffer. The source reads straight from bytes_, which
    // therefore must stay unchanged until the handle is discarded.
    zip_source_t* source = Zip().zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, &error);
    if (source != nullptr) {
        handle_ = Zip().zip_open_from_source(source, ZIP_RDONLY, &error);
        // A successful open takes over the source; after a failed one it still belongs to the
        // caller and must be freed here.
        if (handle_ == nullptr) Zip().zip_source_free(source);
    }
    const int code = Zip().zip_error_code_zip(&error);
    Zip().zip_error_fini(&error);
    if (handle_ == nullptr) Open_Failed("archive in memory", code);
}

Archive::~Archive() {
    // Overwrites the current password with zeros before its memory is given back.
    Set_Password({});
    Zip().zip_discard(handle_);
}

int Archive::Entry_Count() const {
    const zip_int64_t count = Zip().zip_get_num_entries(handle_, 0);
    if (count < 0) return 0;
    // A count beyond the range of int is reported as the largest int. The number may exceed the
    // size of Entries(), which leaves out entries whose name cannot be read.
    return count > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(count);
}

std::string Archive::Comment() const {
    int length = 0;
    const char* comment = Zip().zip_get_archive_comment(handle_, &length, ZIP_FL_ENC_RAW);
    if (comment == nullptr || length <= 0) return {};
    // The length comes from the library, so a zero byte inside the comment does not end it.
    return std::string(comment, static_cast<size_t>(length));
}

std::vector<Entry> Archive::Entries() const {
    std::vector<Entry> entries;
    const zip_int64_t count = Zip().zip_get_num_entries(handle_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* name = Zip().zip_get_name(handle_, index, ZIP_FL_ENC_RAW);
        // A skipped entry leaves a gap in the list, which is why index is stored: it stays the
        // library's position, not the place in the vector.
        if (name == nullptr) continue;
        Entry entry;
        entry.index = index;
        entry.name = name;
        entry.key = Index_Key(entry.name);
        zip_stat_t info;
        Zip().zip_stat_init(&info);
        if (Zip().zip_stat_index(handle_, index, 0, &info) == 0) {
            // Without a declared size the field stays 0, so it is no proof that the entry is
            // small; Read counts the bytes as they arrive.
            if (info.valid & ZIP_STAT_SIZE) entry.size = info.size;
            entry.encrypted = (info.valid & ZIP_STAT_ENCRYPTION_METHOD) && info.encryption_method != ZIP_EM_NONE;
        }
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        // For Unix entries the upper 16 bits hold the file mode: attributes 0xA1FF0000 give mode
        // 0120777 in octal, a symbolic link. For other systems these bits are not read as a mode,
        // and the name alone marks a directory.
        if (Zip().zip_file_get_external_attributes(handle_, index, 0, &system, &attributes) == 0 && system == ZIP_OPSYS_UNIX) {
            const mode_t mode = static_cast<mode_t>(attributes >> 16);
            entry.symbolic_link = S_ISLNK(mode);
            entry.directory = S_ISDIR(mode);
        }
        const char last = entry.name.empty() ? '\0' : entry.name.back();
        entry.directory = entry.directory || last == '/' || last == '\\';
        entries.push_back(std::move(entry));
    }
    // Failed queries above may have left an error in the handle; it is cleared so that it does not
    // linger for later calls.
    Zip().zip_error_clear(handle_);
    return entries;
}

std::vector<Entry> Archive::Index() const {
    std::vector<Entry> entries = Entries();
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    return entries;
}

void Archive::Set_Password(std::string password) {
    // The old password is wiped in place first, because the assignment alone could leave its
    // characters in memory.
    explicit_bzero(password_.data(), password_.size());
    password_ = std::move(password);
}

void Archive::Copy(const Entry& entry, const Callbacks& callbacks,
                   const std::function<void(const char*, size_t)>& sink, const std::function<void()>& restart) {
    // A method the library does not know is refused before the entry is opened (the library
    // would fail too, but loses memory on that road).
    zip_stat_t info;
    Zip().zip_stat_init(&info);
    if (Zip().zip_stat_index(handle_, entry.index, 0, &info) == 0) {
        if ((info.valid & ZIP_STAT_COMP_METHOD) && !Zip().zip_compression_method_supported(info.comp_method, 0))
            throw ENTRY_ERROR(entry.name + ": compression method not supported");
        if ((info.valid & ZIP_STAT_ENCRYPTION_METHOD) && info.encryption_method != ZIP_EM_NONE &&
            !Zip().zip_encryption_method_supported(info.encryption_method, 0))
            throw ENTRY_ERROR(entry.name + ": encryption method not supported");
    }
    std::vector<char> block(Block_Size);
    // Limits the outer loop to two attempts for an entry: one with the current password and one
    // with the callback's answer. With "" current and "x" answered, a failure of "x" ends in
    // WRONG_PASSWORD without another question.
    bool asked = false;
    for (;;) {
        zip_file_t* opened = entry.encrypted ? Zip().zip_fopen_index_encrypted(handle_, entry.index, 0, password_.c_str())
                                             : Zip().zip_fopen_index(handle_, entry.index, 0);
        if (opened == nullptr) {
            const int code = Zip().zip_error_code_zip(Zip().zip_get_error(handle_));
            // The message is copied before the error is cleared, because clearing can release the
            // text.
            const std::string message = Zip().zip_error_strerror(Zip().zip_get_error(handle_));
            Zip().zip_error_clear(handle_);
            if (!entry.encrypted || !Means_Wrong_Password(code)) throw ENTRY_ERROR(entry.name + ": " + message);
        } else {
            // Lives only in this branch, so the entry is closed before the password is asked for
            // and the entry is opened again.
            const Open_Entry file(opened);
            bool wrong = false;
            for (;;) {
                const zip_int64_t count = Zip().zip_fread(file.Get(), block.data(), block.size());
                if (count < 0) {
                    const int code = Zip().zip_error_code_zip(Zip().zip_file_get_error(file.Get()));
                    if (!entry.encrypted || !Means_Wrong_Password(code))
                        throw ENTRY_ERROR(entry.name + ": " + Zip().zip_error_strerror(Zip().zip_file_get_error(file.Get())));
                    // Blocks may already have reached the sink by now, since a wrong password can
                    // go unnoticed until the checksum is tested at the end of the data. The
                    // restart callback exists to drop them.
                    wrong = true;
                    break;
                }
                if (count == 0) break;
                sink(block.data(), static_cast<size_t>(count));
                // Asked after the block is delivered, so an abort can come even after the last
                // block has reached the sink.
                if (callbacks.progress && callbacks.progress()) throw USER_ABORT(entry.name);
            }
            if (!wrong) return;
        }
        // The current password does not open the entry: the caller is asked once for this entry.
        if (asked || !callbacks.password) throw WRONG_PASSWORD(entry.name);
        std::optional<std::string> answer = callbacks.password(entry);
        // No answer gives up at once, while an empty string counts as an answer and is tried.
        if (!answer) throw WRONG_PASSWORD(entry.name);
        Set_Password(std::move(*answer));
        asked = true;
        // Runs after each accepted answer, even when the entry failed to open and nothing was
        // sent, so a restart must cope with an empty destination.
        if (restart) restart();
    }
}

std::string Archive::Read(const Entry& entry, const Callbacks& callbacks, size_t max_size) {
    if (callbacks.entry_info) callbacks.entry_info(entry);
    // Refuses early on the declared size, before any data is unpacked.
    if (entry.size > max_size) throw ENTRY_ERROR(entry.name + ": too large");
    std::string data;
    Copy(
        entry, callbacks,
        [&](const char* bytes, size_t count) {
            // The declared size may be wrong or absent, so the real bytes are counted too. Since
            // data never exceeds max_size, the subtraction cannot wrap: with a limit of 100 and 90
            // bytes held, a block of 20 is refused because 20 > 10.
            if (count > max_size - data.size()) throw ENTRY_ERROR(entry.name + ": too large");
            data.append(bytes, count);
        },
        [&] { data.clear(); });
    return data;
}

void Archive::Extract_All(const std::string& target, const Callbacks& callbacks) {
    const std::string root_name = target.empty() ? std::string(".") : target;
    const Descriptor root(::open(root_name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (root.Get() < 0) Write_Failed(root_name, errno);
    // These two answers hold for the rest of this call; a later call starts by asking again.
    bool replace_all = false;
    bool keep_all = false;
    auto refuse = [&](const Entry& entry) {
        if (callbacks.refused) callbacks.refused(entry);
    };
    for (const Entry& entry : Entries()) {
        if (callbacks.progress && callbacks.progress()) throw USER_ABORT(entry.name);
        if (entry.symbolic_link || !Is_Safe_Path(entry.name)) {
            refuse(entry);
            continue;
        }
        const std::vector<std::string> parts = Path_Parts(entry.name);
        if (parts.empty()) continue;  // "./": the target itself
        // The directories on the way, made where they are missing; a symbolic link among them
        // would lead outside the target.
        const size_t directories = entry.directory ? parts.size() : parts.size() - 1;
        Descriptor holder;
        int here = root.Get();
        std::string shown = root_name;
        bool blocked = false;
        for (size_t k = 0; k < directories && !blocked; ++k) {
            shown += "/" + parts[k];
            std::optional<Descriptor> next = Enter_Directory(here, parts[k], shown);
            if (!next) {
                blocked = true;
                break;
            }
            // The move closes the previous level, which is no longer needed once the next one is
            // open. The root descriptor is separate and stays open for the following entries.
            holder = std::move(*next);
            here = holder.Get();
        }
        if (blocked) {
            refuse(entry);
            continue;
        }
        // Comes after the walk, so refused entries are not announced here, and the directories
        // already exist when the callback runs.
        if (callbacks.entry_info) callbacks.entry_info(entry);
        if (entry.directory) continue;

        const std::string& leaf = parts.back();
        shown += "/" + leaf;
        struct stat info {};
        // The link itself is examined, not its target, so a symbolic link at this place counts as
        // an existing file, and the rename below replaces the link.
        if (::fstatat(here, leaf.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
            // A directory cannot be replaced by a file; this ends the whole extraction, without
            // asking the caller.
            if (S_ISDIR(info.st_mode)) Write_Failed(shown, EISDIR);
            if (keep_all) continue;
            if (!replace_all) {
                const Overwrite answer = callbacks.existing_file ? callbacks.existing_file(shown) : Overwrite::Yes;
                if (answer == Overwrite::Abort_Now) throw USER_ABORT(entry.name);
                if (answer == Overwrite::None) keep_all = true;
                if (answer == Overwrite::Yes_To_All) replace_all = true;
                if (answer == Overwrite::No || answer == Overwrite::None) continue;
            }
        }

        std::string temporary;
        // Made in the directory of the final file, so the rename stays within one directory.
        Descriptor file = Create_Temporary(here, temporary, shown);
        // Whatever fails from here on, a user abort or wrong password included, removes the
        // temporary file and passes the exception on; an existing file of the final name is still
        // untouched.
        try {
            const int fd = file.Get();
            Copy(
                entry, callbacks, [&](const char* bytes, size_t count) { Write_All(fd, bytes, count, shown); },
                [&] {
                    // Both calls are needed: truncating does not move the write position, so
                    // without the seek the new data would follow a gap of zero bytes.
                    if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0) Write_Failed(shown, errno);
                });
            // Closed by hand because some write errors are reported only at this point; Release
            // keeps the destructor from closing the number a second time.
            if (::close(file.Release()) != 0) Write_Failed(shown, errno);
            // Runs only after all data is written and the file closed, so the final name shows
            // either the old file or the complete new one.
            if (::renameat(here, temporary.c_str(), here, leaf.c_str()) != 0) Write_Failed(shown, errno);
        } catch (...) {
            ::unlinkat(here, temporary.c_str(), 0);
            throw;
        }
    }
}

}  // namespace Zip_Archive
