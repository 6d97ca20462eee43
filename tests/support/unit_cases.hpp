// Table cases of the SHOW reports run by orvel-console: a script whose last command writes an
// output unit, and what that unit must hold: texts at given columns of given lines, a line count,
// texts it must not contain, and the message of the status line.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/console_process.hpp"

namespace Unit_Cases {

// Text expected from Column (counted from 1) of line Line of the unit; a negative Line counts
// from the end (-1 the last line).
struct Cell {
    int line;
    int column;
    std::string text;
};

struct Case {
    std::string script;  // the commands; the last one's output unit is checked
    std::vector<Cell> cells;
    std::string error;   // a message expected on the status line, or none
    int count = -1;      // the number of lines the unit holds, or -1
    std::vector<std::string> absent = {};  // texts that no line of the unit may contain
};

// Checks the run of the case's script. With Quiet_Status, a case without a message must leave
// nothing on the status line but its prompt.
inline void Check(const Case& c, const Console_Process::Result& r, bool quiet_status) {
    ASSERT_EQ(r.status, 0) << c.script << r.errors;
    const std::vector<std::string> section = Console_Process::Last_Section(r.output);
    const std::string context = c.script + "\n" + r.output + "\n" + r.errors;
    if (c.count >= 0) {
        EXPECT_EQ(static_cast<int>(section.size()), c.count) << context;
    }
    for (const Cell& cell : c.cells) {
        const int index = cell.line < 0 ? static_cast<int>(section.size()) + cell.line : cell.line;
        ASSERT_TRUE(index >= 0 && index < static_cast<int>(section.size())) << "line " << cell.line << "\n" << context;
        const std::string& line = section[static_cast<size_t>(index)];
        const std::string at = line.size() >= static_cast<size_t>(cell.column - 1) ? line.substr(static_cast<size_t>(cell.column - 1)) : "";
        EXPECT_EQ(at.substr(0, cell.text.size()), cell.text)
            << "line " << index << " column " << cell.column << ": '" << line << "'\n" << context;
    }
    for (const std::string& text : c.absent)
        for (const std::string& line : section) EXPECT_EQ(line.find(text), std::string::npos) << line << "\n" << context;
    EXPECT_EQ(r.errors.find("Command not available"), std::string::npos) << context;
    if (!c.error.empty()) {
        EXPECT_NE(r.errors.find(c.error + "\n"), std::string::npos) << context;
    } else if (quiet_status) {
        std::istringstream status(r.errors);
        for (std::string line; std::getline(status, line);) EXPECT_EQ(line, "Type any command below here") << context;
    }
}

}  // namespace Unit_Cases
