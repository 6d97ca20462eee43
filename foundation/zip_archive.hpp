// Zip archives, read through libzip: the one place that talks to the library. An Archive is an
// archive opened for reading; it is closed when the object goes. Names and the comment are the
// archive's own bytes, as stored (the core's texts are bytes; the display converts them).
// Raises ARCHIVE_OPEN_ERROR when a file is missing, unreadable or not a zip archive.
#pragma once

#include <string>

#include "foundation/errors.hpp"

struct zip;

namespace Zip_Archive {

// The archive does not exist, cannot be read, or is not a zip archive.
ORVEL_ERROR(ARCHIVE_OPEN_ERROR, "ZIP_ARCHIVE.ARCHIVE_OPEN_ERROR");

class Archive {
public:
    // Opens the named archive for reading.
    explicit Archive(const std::string& name);
    ~Archive();
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    // The number of entries of the archive's directory.
    int Entry_Count() const;
    // The archive comment; empty when it has none.
    std::string Comment() const;

private:
    zip* handle_;
};

}  // namespace Zip_Archive
