// Test helpers for the SHOW DATA and SHOW STATISTICS reports run by orvel-console: the report of
// a script, the check of lines present in order and texts absent, and the golden files of
// tests/data/show_data (written from the output instead when ORVEL_UPDATE_GOLDEN is set).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "orvel_build_paths.h"
#include "support/console_process.hpp"

namespace Show_Data_Reports {

using Lines = std::vector<std::string>;

// The output of Command after CLEAR and Script, with errors going on; no line of the error
// stream may hold an error.
inline Lines Report_Of(const std::string& script, const std::string& command = "show data") {
    const Console_Process::Result r =
        Console_Process::Run({}, "set onerror cont\nclear\n" + script + "\n" + command + "\n", std::nullopt, std::nullopt);
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.errors.find("rror"), std::string::npos) << script << "\n" << r.errors;
    return Console_Process::Last_Section(r.output);
}

inline std::string Joined(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Every line of Present stands in Report in this order; no line holds a text of Absent.
inline void Check_Lines(const std::string& name, const Lines& report, const Lines& present, const Lines& absent) {
    const std::string text = Joined(report);
    auto at = report.begin();
    for (const std::string& line : present) {
        at = std::find(at, report.end(), line);
        EXPECT_NE(at, report.end()) << name << " missing or out of order: '" << line << "'\n" << text;
        if (at == report.end()) break;
    }
    for (const std::string& piece : absent) EXPECT_EQ(text.find(piece), std::string::npos) << name << ": " << piece << "\n" << text;
}

// Text equals the golden file Name of tests/data/show_data.
inline void Check_Golden(const std::string& name, const std::string& text) {
    const std::string path = ORVEL_SOURCE_DIR "/tests/data/show_data/" + name;
    if (std::getenv("ORVEL_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(path) << text;
        return;
    }
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(text, golden.str()) << name;
}

}  // namespace Show_Data_Reports
