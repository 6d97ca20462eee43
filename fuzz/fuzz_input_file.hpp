// For fuzz targets of readers that take a file name: one temporary file per run, made with
// mkstemp on first use and removed at exit, which each input is written into.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "foundation/os_command.hpp"

namespace Fuzz_Input_File {

// The file's name; Tag goes into it ("orvel-fuzz-<tag>-XXXXXX"). The first call fixes the name.
inline const std::string& Name(const char* tag) {
    static const std::string name = [tag] {
        std::string pattern = Os_Command::Temp_Directory() + "orvel-fuzz-" + tag + "-XXXXXX";
        const int fd = mkstemp(pattern.data());
        if (fd < 0) abort();
        close(fd);
        static std::string remove_at_exit = pattern;
        atexit([] { std::remove(remove_at_exit.c_str()); });
        return pattern;
    }();
    return name;
}

// Writes the input into the file and returns its name.
inline const std::string& Write(const char* tag, const uint8_t* data, size_t size) {
    const std::string& name = Name(tag);
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (file == nullptr) abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) abort();
    std::fclose(file);
    return name;
}

}  // namespace Fuzz_Input_File
