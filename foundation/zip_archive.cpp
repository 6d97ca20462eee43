#include "foundation/zip_archive.hpp"

#include <zip.h>

#include <limits>

namespace Zip_Archive {

Archive::Archive(const std::string& name) {
    int error = 0;
    handle_ = zip_open(name.c_str(), ZIP_RDONLY, &error);
    if (handle_ == nullptr) {
        zip_error_t details;
        zip_error_init_with_code(&details, error);
        std::string message = name + ": " + zip_error_strerror(&details);
        zip_error_fini(&details);
        throw ARCHIVE_OPEN_ERROR(std::move(message));
    }
}

Archive::~Archive() { zip_discard(handle_); }

int Archive::Entry_Count() const {
    const zip_int64_t count = zip_get_num_entries(handle_, 0);
    if (count < 0) return 0;
    return count > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(count);
}

std::string Archive::Comment() const {
    int length = 0;
    const char* comment = zip_get_archive_comment(handle_, &length, ZIP_FL_ENC_RAW);
    if (comment == nullptr || length <= 0) return {};
    return std::string(comment, static_cast<size_t>(length));
}

}  // namespace Zip_Archive
