// Table tests of commands that change the current scale, run by orvel-console: each case starts
// from a scale of its own, runs one command (with the answers to its questions on the lines
// after it) and shows the scale; a success is then undone and the scale shown again. A failure
// writes its one line to the status line (standard error) and must leave the scale as the case
// says.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/console_process.hpp"

namespace Scale_Cases {

struct Case {
    std::string scale;    // degrees 1 .. n typed as APPEND/LINE takes them, empty for none
    std::string command;  // the command line, then the answers to its questions
    std::string shown;    // SHOW/LINE SCALE afterwards
    std::string error;    // the status line's message, empty for none
    bool succeeds = false;  // the message reports a success (UNDO is checked as for no message)
};

// The line that follows each separator line "|" of the output: what every SHOW/LINE SCALE wrote.
inline std::vector<std::string> Shown_Scales(const std::string& output) {
    const std::vector<std::string> lines = Console_Process::Lines_Of(output);
    std::vector<std::string> shown;
    for (size_t k = 0; k + 1 < lines.size(); ++k) {
        if (lines[k] != "|") continue;
        std::string line = lines[k + 1];
        const size_t prompt = line.find("Type any command");
        if (prompt != std::string::npos) line.erase(prompt);
        if (line.rfind(" 1/1", 0) == 0) shown.push_back(line);
    }
    return shown;
}

// Runs the cases in one session (at base frequency 264 Hz, after the lines of Setup) and checks
// each shown scale, the undo after every success, and the messages in order. Questions: the
// prompts that the answers went to are left out of the messages compared. Directory: the
// working directory (none: the test's own).
inline Console_Process::Result Run(const std::vector<Case>& cases, const std::vector<std::string>& prompts = {},
                                   const std::string& setup = {},
                                   const std::optional<std::string>& directory = std::nullopt) {
    std::string script = "set onerror cont\nset name off\nset frequency 264\n" + setup;
    std::vector<std::string> shown, errors;
    for (const Case& c : cases) {
        script += "clear\n";
        if (!c.scale.empty()) script += "append/line " + c.scale + "\n";
        script += c.command + "\nshow/line scale\n";
        shown.push_back(c.shown);
        if (!c.error.empty()) errors.push_back(c.error);
        if ((c.error.empty() || c.succeeds) && !c.scale.empty()) {
            script += "undo\nshow/line scale\n";
            shown.push_back(" 1/1 " + c.scale);
        }
    }
    const Console_Process::Result r = Console_Process::Run({}, script, std::nullopt, directory);
    EXPECT_EQ(r.status, 0) << r.errors;
    const std::vector<std::string> seen = Shown_Scales(r.output);
    EXPECT_EQ(seen, shown) << r.output;
    std::vector<std::string> said;
    for (const std::string& line : Console_Process::Lines_Of(r.errors)) {
        bool prompt = line == "Type any command below here";
        for (const std::string& p : prompts) prompt = prompt || line.rfind(p, 0) == 0;
        if (!prompt) said.push_back(line);
    }
    EXPECT_EQ(said, errors) << r.errors;
    return r;
}

}  // namespace Scale_Cases
