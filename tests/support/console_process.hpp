// Runs build/orvel-console as a separate process: its arguments, its standard input, its
// working directory and its home directory (ORVEL_HOME, or none); gives its exit status, standard
// output and standard error.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "orvel_build_paths.h"
#include "support/outside_program.hpp"

namespace Console_Process {

using Result = Outside_Program::Result;

// Home: the value of ORVEL_HOME, or none to run without it. Directory: the working directory,
// or none for the test's own.
inline Result Run(const std::vector<std::string>& arguments, const std::string& input,
                  const std::optional<std::string>& home, const std::optional<std::string>& directory = std::nullopt) {
    std::vector<std::string> environment;
    for (const std::string& text : Outside_Program::Current_Environment())
        if (text.rfind("ORVEL_HOME=", 0) != 0) environment.push_back(text);
    if (home) environment.push_back("ORVEL_HOME=" + *home);
    return Outside_Program::Run(ORVEL_BINARY_DIR "/orvel-console", arguments, input, environment, directory);
}

}  // namespace Console_Process
