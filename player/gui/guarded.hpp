// No exception may cross into the toolkit's C code: every signal handler and callback of the
// player's windows runs its work through Guarded, which catches whatever escapes it, reports it as
// one line of the debug list ("Internal error: ...") and returns the fallback (an event handler
// passes whether the event counts as handled).
#pragma once

#include <exception>
#include <string>
#include <type_traits>

#include "player/player_hooks.hpp"

namespace Tembrix {

namespace Guard_Detail {
inline void Report(const char* what) { Debug_Log(std::string("Internal error: ") + what); }
}  // namespace Guard_Detail

template <typename F>
void Guarded(F&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Guard_Detail::Report(error.what());
    } catch (...) {
        Guard_Detail::Report("unknown exception");
    }
}

template <typename F, typename Result>
Result Guarded(F&& work, Result fallback) {
    try {
        return work();
    } catch (const std::exception& error) {
        Guard_Detail::Report(error.what());
    } catch (...) {
        Guard_Detail::Report("unknown exception");
    }
    return fallback;
}

}  // namespace Tembrix
