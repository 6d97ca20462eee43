// The SEND listings in-process: the stop key ends SEND/SCREEN and SEND/FREQUENCY with
// "Cancelled" and keeps the lines already written; the pager's "q" does the same.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "support/command_session.hpp"

namespace {

struct SendCommands : Command_Session {
    void TearDown() override {
        Control_C::Set_Event_Pump(nullptr);
        Scale_Desktop::Synth_Model = 0;
        Command_Session::TearDown();
    }
    // Runs Line and presses Stop once the output view holds Count more lines.
    Lines Stopping(const char* line, size_t count) {
        const size_t before = capture.Lines().size();
        Control_C::Set_Event_Pump([this, before, count] {
            if (capture.Lines().size() - before >= count) Control_C::Request_Break();
        });
        Lines statuses = Run(line);
        Control_C::Set_Event_Pump(nullptr);
        return statuses;
    }
    // The key lines of a listing: a right-aligned key number followed by "." or ":".
    static size_t Key_Lines(const std::string& text) {
        static const std::regex key_line("^ +[0-9]+[.:]");
        size_t n = 0;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            if (std::regex_search(line, key_line)) ++n;
        return n;
    }
};

}  // namespace

TEST_F(SendCommands, StopKeyEndsAListingAndKeepsItsLines) {
    for (const char* line : {"send/screen", "send/frequency", "send/hertz"}) {
        Run("equaltemp 12");
        Scale_Desktop::Synth_Model = 107;
        const Lines statuses = Stopping(line, 5);
        ASSERT_FALSE(statuses.empty()) << line;
        EXPECT_EQ(statuses.back(), "Cancelled") << line;
        EXPECT_TRUE(Scale_Callbacks::Command_Cancelled) << line;
        const std::string out = Output();
        // The lines written before the stop stay; the listing went no further.
        const size_t keys = Key_Lines(out);
        EXPECT_GE(keys, 4u) << line << "\n" << out;
        EXPECT_LE(keys, 6u) << line << "\n" << out;
    }
}

TEST_F(SendCommands, QuittingThePagerEndsAListing) {
    Run("equaltemp 12");
    Scale_Desktop::Synth_Model = 107;
    capture.Set_Page(80, 4);
    Run("set pause on");
    capture.Answer("q");
    EXPECT_EQ(Run("send/screen").back(), "Cancelled");
    EXPECT_EQ(capture.Unanswered_Questions(), 0);
    EXPECT_NE(Output().find("Model: 107: MIDI Tuning Standard bulk tuning dump, 3 byte"), std::string::npos);
    EXPECT_EQ(Output().find("127.G 9"), std::string::npos);
}
