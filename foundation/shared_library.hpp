// A system library opened on first use rather than linked. Orvel reads zip archives and talks to
// MIDI devices through libraries that bring a long chain of their own (the sound servers, the
// crypto library); linking them makes every start pay for loading them, though most sessions use
// neither. A Shared_Library names the library by its sonames, tried in order, and opens it the
// first time a symbol is asked for; it stays open until the program ends.
//
// Load and Symbol are safe to call from several threads. Raises LOAD_ERROR, with the loader's
// own reason, when no soname opens or the library lacks a symbol.
#pragma once

#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/errors.hpp"

namespace Shared_Library {

// The library cannot be opened, or it lacks a symbol.
ORVEL_ERROR(LOAD_ERROR, "SHARED_LIBRARY.LOAD_ERROR");

class Library {
public:
    // Sonames such as "libzip.so.4", the one the program was built against first.
    Library(std::initializer_list<const char*> sonames);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // Opens the library if it is not open yet.
    void Load();
    // True when the library is open or can be opened (never raises).
    bool Available();
    // The address of a symbol: its function pointer type is the caller's (decltype of the
    // declaration in the library's header).
    template <typename Pointer>
    Pointer Symbol(const char* name) {
        return reinterpret_cast<Pointer>(Address(name));
    }

private:
    void* Address(const char* name);

    std::vector<std::string> sonames_;
    std::mutex mutex_;
    void* handle_ = nullptr;
    std::string failure_;  // the loader's reason after a failed open; the open is not retried
};

}  // namespace Shared_Library
