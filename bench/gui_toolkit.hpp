// The toolkit for the benchmarks that build windows: started once, on the X display, with the
// program's own toolkit set-up (theme, stock items). False when there is no display, and the
// case is then skipped.
#pragma once

#include <gtk/gtk.h>

#include "gui/orvel_program.hpp"

namespace Orvel_Bench {

inline bool Toolkit_Started() {
    static const bool started = [] {
        int count = 0;
        if (gtk_init_check(&count, nullptr) == FALSE) return false;
        Orvel_Program::Initialize_Toolkit(&count, nullptr);
        return true;
    }();
    return started;
}

}  // namespace Orvel_Bench
