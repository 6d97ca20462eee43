// The cases of a sanitizer check's program and its main: "--list" prints the cases' names, one a
// line, which tools/sanitize.sh expects each in a report; without arguments the program starts
// the toolkit as the window tests do (no accessibility bridge, which looks for a bus that a
// test's X server does not have), runs every case and prints "ran NAME" after each.
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "gui/orvel_program.hpp"

namespace Sanitizer_Check {

struct Case {
    const char* name;
    void (*run)();
};

template <size_t N>
int Main(int argc, char** argv, const Case (&cases)[N]) {
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const Case& c : cases) std::printf("%s\n", c.name);
        return 0;
    }
    setenv("NO_AT_BRIDGE", "1", 1);
    Orvel_Program::Initialize_Toolkit(&argc, &argv);
    for (const Case& c : cases) {
        c.run();
        std::printf("ran %s\n", c.name);
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace Sanitizer_Check
