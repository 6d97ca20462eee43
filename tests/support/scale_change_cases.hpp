// Test helper: table cases of commands that change the current scale, run by orvel-console with
// the scale listed before, after, and after UNDO. A success gives the scale expected and UNDO
// brings the old one back; a refused command shows its one-line message and leaves the scale.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Scale_Change_Cases {

using Lines = std::vector<std::string>;

struct Case {
    std::string setup;    // fixture or set-up command lines
    std::string command;  // the command tested, with the answers to its questions on further lines
    std::string scale;    // the scale after it, degrees 0 .. n; empty for a refused command
    std::string error;    // the message of a refused command
};

// Checks the run R of case C: R has the listings before, after and undone, the command's
// messages in errors, and everything written in output. Undone: whether UNDO must bring the old
// scale back.
template <class Result>
void Check_Run(const Case& c, const Result& r, bool undone = true) {
    SCOPED_TRACE(c.setup + ": " + c.command + "\n" + r.output);
    ASSERT_FALSE(r.before.empty());
    if (c.error.empty()) {
        EXPECT_TRUE(r.errors.empty());
        EXPECT_EQ(r.after, c.scale);
        if (undone) {
            EXPECT_EQ(r.undone, r.before) << "UNDO brings the old scale back";
        }
    } else {
        EXPECT_EQ(r.errors, Lines{c.error});
        EXPECT_EQ(r.after, r.before) << "a refused command leaves the scale";
    }
}

}  // namespace Scale_Change_Cases
