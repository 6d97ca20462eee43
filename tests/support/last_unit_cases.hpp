// Test helper: table cases of scripts run by orvel-console after CLEAR, each checked against the
// lines of its last output unit (in order, adjacent or not, or exactly) and every line of the
// status line.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/console_process.hpp"

namespace Last_Unit_Cases {

using Lines = std::vector<std::string>;

struct Case {
    std::string script;  // after CLEAR; the last output unit is checked
    Lines lines;         // lines of that unit, in this order (adjacent or not)
    Lines said;          // every line of the status line: questions and messages
    bool exact = false;  // the unit holds these lines and no others

    Case(std::string s, Lines l, Lines e = {}, bool x = false)
        : script(std::move(s)), lines(std::move(l)), said(std::move(e)), exact(x) {}
};

// The status line without the console's greeting.
inline Lines Said(const Console_Process::Result& r) { return Console_Process::Said(r.errors); }

// The last output unit; none when no command opened one.
inline Lines Last_Unit(const std::string& output) {
    const std::vector<Lines> units = Console_Process::Sections(output);
    return units.empty() ? Lines{} : units.back();
}

inline Console_Process::Result Run_Script(const std::string& script) {
    return Console_Process::Run({}, "set onerror cont\nclear\n" + script, std::nullopt, std::nullopt);
}

inline void Check(const Case& c) {
    const Console_Process::Result r = Run_Script(c.script);
    ASSERT_EQ(r.status, 0) << c.script << r.errors;
    const Lines unit = Last_Unit(r.output);
    if (c.exact) {
        EXPECT_EQ(unit, c.lines) << c.script << "\n" << r.output;
    } else {
        auto at = unit.begin();
        for (const std::string& line : c.lines) {
            at = std::find(at, unit.end(), line);
            EXPECT_NE(at, unit.end()) << c.script << "\nmissing: '" << line << "'\n" << r.output;
            if (at == unit.end()) break;
        }
    }
    EXPECT_EQ(Said(r), c.said) << c.script;
}

}  // namespace Last_Unit_Cases
