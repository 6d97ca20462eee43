/*
 * Wraps dlopen and dlsym: a symbol lookup first runs Load, and one mutex guards the handle and the
 * failure text.
 */
#include "foundation/shared_library.hpp"

#include <dlfcn.h>

namespace Shared_Library {

Library::Library(std::initializer_list<const char*> sonames) : sonames_(sonames.begin(), sonames.end()) {}

void Library::Load() {
    std::lock_guard guard(mutex_);
    if (handle_ != nullptr) return;
    if (failure_.empty()) {
        for (const std::string& soname : sonames_) {
            handle_ = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (handle_ != nullptr) return;
            // Keeps the first soname's reason: when two fail, the error reports the first, not the
            // fallback.
            if (failure_.empty()) {
                const char* reason = dlerror();
                failure_ = reason != nullptr ? reason : soname + ": cannot be opened";
            }
        }
    }
    throw LOAD_ERROR(failure_);
}

bool Library::Available() {
    try {
        Load();
        return true;
    } catch (const LOAD_ERROR&) {
        return false;
    }
}

void* Library::Address(const char* name) {
    Load();
    // Locked only after Load has returned, since Load takes the same non-recursive mutex.
    std::lock_guard guard(mutex_);
    // Discards any older error, so that the reason read below belongs to this dlsym.
    dlerror();
    void* address = dlsym(handle_, name);
    if (address == nullptr) {
        const char* reason = dlerror();
        throw LOAD_ERROR(reason != nullptr ? reason : std::string(name) + ": not found");
    }
    return address;
}

}  // namespace Shared_Library
