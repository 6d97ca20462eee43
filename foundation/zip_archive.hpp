// Zip archives, read through libzip (opened on first use): the one place that talks to the library.
// An Archive is an archive opened for reading (from a file, or from bytes in memory); it is closed
// when the object goes. Names and the comment are the archive's own bytes, as stored (the core's
// texts are bytes; the display converts them).
//
// Entries are read whole into memory (Read) or unpacked into a directory (Extract_All), always
// byte for byte. Encrypted entries (traditional PKWARE, and what else the library decrypts) are
// opened with the archive's current password, empty at first; when it fails, the password
// callback is asked once for that entry and its answer becomes the current password.
//
// Extract_All writes only inside its target directory: an entry whose name is absolute or has a
// ".." part, or that is a symbolic link, is handed to the refused callback and never written;
// directories on the way are created but never followed when they are symbolic links; every
// file is written to a temporary file beside it and renamed into place.
//
// Raises ARCHIVE_OPEN_ERROR when a file is missing, unreadable or not a zip archive;
// WRONG_PASSWORD when no password opens an encrypted entry; USER_ABORT when the progress
// callback asks to stop; ENTRY_ERROR when an entry's data cannot be read (damaged, an unknown
// method, larger than the reader takes); WRITE_ERROR when an unpacked entry cannot be written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/errors.hpp"

struct zip;

namespace Zip_Archive {

// The archive does not exist, cannot be read, or is not a zip archive.
ORVEL_ERROR(ARCHIVE_OPEN_ERROR, "ZIP_ARCHIVE.ARCHIVE_OPEN_ERROR");
// No password at hand opens an encrypted entry.
ORVEL_ERROR(WRONG_PASSWORD, "ZIP_ARCHIVE.WRONG_PASSWORD");
// The progress callback (or an answer to an existing file) asked to stop.
ORVEL_ERROR(USER_ABORT, "ZIP_ARCHIVE.USER_ABORT");
// An entry's data cannot be read: damaged, compressed or encrypted by a method the library does
// not know, or longer than the reader was asked to take.
ORVEL_ERROR(ENTRY_ERROR, "ZIP_ARCHIVE.ENTRY_ERROR");
// An unpacked entry or its directory cannot be written (the target directory included).
ORVEL_ERROR(WRITE_ERROR, "ZIP_ARCHIVE.WRITE_ERROR");

// One entry of the archive's directory.
struct Entry {
    uint64_t index = 0;  // its position in the archive's directory
    std::string name;    // as stored
    std::string key;     // the name as the index compares it: "\" as "/", a .. z in upper case
    uint64_t size = 0;   // the unpacked size that the directory declares
    bool directory = false;      // the name ends with "/" (or "\")
    bool symbolic_link = false;  // made on a Unix system with the mode of a symbolic link
    bool encrypted = false;
};

// The index name of an entry name: "\" turned into "/", the letters a .. z into upper case
// (bytes beyond ASCII stay as they are, so that a UTF-8 name keeps its characters).
std::string Index_Key(std::string_view name);

// True when the entry name, with "\" read as "/", is a relative path without a ".." part: not
// empty, not beginning with "/", no part "..". Such a name stays inside the directory it is
// unpacked into.
bool Is_Safe_Path(std::string_view name);

// The answers to a file that exists where an entry is to be unpacked: replace it, keep it,
// replace it and every later one without asking, keep it and every later one, stop unpacking
// (USER_ABORT).
enum class Overwrite { Yes, No, Yes_To_All, None, Abort_Now };

// What the caller says while entries are read or unpacked; every one may be left unset.
struct Callbacks {
    // Asked before each entry and after each block of data: True stops with USER_ABORT.
    std::function<bool()> progress;
    // Asked with the path of a file that exists (unset: Yes).
    std::function<Overwrite(const std::string& path)> existing_file;
    // Told of each entry before it is read or unpacked.
    std::function<void(const Entry& entry)> entry_info;
    // Asked for a password when the current one does not open the entry; nothing (or unset)
    // gives up with WRONG_PASSWORD.
    std::function<std::optional<std::string>(const Entry& entry)> password;
    // Told of an entry that Extract_All does not write because its name or kind is unsafe.
    std::function<void(const Entry& entry)> refused;
};

class Archive {
public:
    // Opens the named archive for reading.
    explicit Archive(const std::string& name);
    // Reads an archive from its bytes (kept by the object).
    struct From_Bytes {};
    Archive(From_Bytes, std::string bytes);
    ~Archive();
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    // The number of entries of the archive's directory.
    int Entry_Count() const;
    // The archive comment; empty when it has none.
    std::string Comment() const;

    // The entries in the order of the archive's directory.
    std::vector<Entry> Entries() const;
    // The entries in ascending order of their keys (equal keys in directory order).
    std::vector<Entry> Index() const;

    // The password tried first on encrypted entries; empty at first.
    void Set_Password(std::string password);

    // The bytes of a file entry, at most Max_Size of them (ENTRY_ERROR for a longer entry).
    // Calls entry_info, progress and password.
    std::string Read(const Entry& entry, const Callbacks& callbacks, size_t max_size);

    // Unpacks every entry, in directory order, into the directory Target (which must exist),
    // with the entries' directories; refused entries are passed over. Entries unpacked before a
    // failure stay.
    void Extract_All(const std::string& target, const Callbacks& callbacks);

private:
    // Copies the data of a file entry to Sink in blocks, asking for a password as the class
    // comment says; Restart is called before the data is sent again after a wrong password.
    void Copy(const Entry& entry, const Callbacks& callbacks, const std::function<void(const char*, size_t)>& sink,
              const std::function<void()>& restart);

    std::string bytes_;
    zip* handle_ = nullptr;
    std::string password_;
};

}  // namespace Zip_Archive
