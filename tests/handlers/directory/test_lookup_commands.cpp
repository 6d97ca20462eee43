// DIRECTORY/FINDSTRING in-process, where the console's width, the catalogues and the stop key are
// in the test's hands: lines cut to the width, long lines tested in pieces, CR LF line ends, the
// catalogues read before a search of ".par" files, and a stop in the middle of a search.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/chords.hpp"
#include "foundation/control_c.hpp"
#include "model/modes.hpp"
#include "settings/orvel_tips.hpp"
#include "settings/scale_home.hpp"
#include "support/command_session.hpp"
#include "support/temporary_directory.hpp"

namespace {

// Whether the process holds the file open.
bool Is_Open(const std::string& path) {
    const std::filesystem::path wanted = std::filesystem::canonical(path);
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code failed;
        if (std::filesystem::read_symlink(entry.path(), failed) == wanted) return true;
    }
    return false;
}

struct Lookup_Commands : Command_Session {
    void SetUp() override {
        Command_Session::SetUp();
        capture.Set_Page(30, 0);
    }
    void TearDown() override {
        Control_C::Set_Event_Pump(nullptr);
        Command_Session::TearDown();
    }
    // The lines a command wrote in the output view, the separator left out.
    Lines Output_Lines(const char* line) {
        Run(line);
        Lines lines;
        std::istringstream in(Output());
        for (std::string text; std::getline(in, text);)
            if (!text.empty()) lines.push_back(text);
        return lines;
    }
};

TEST_F(Lookup_Commands, LinesAreCutToTheWidthAndLongLinesTestedInPieces) {
    std::string text = "needle and a tail that goes on past the width\n";
    text += "crlf needle\r\n";
    // The text in the second piece of a long line: that piece is what is written.
    text += std::string(4096, 'a') + "second needle\n";
    // The text across the border of two pieces is in neither.
    text += std::string(4093, 'b') + "needle\n";
    text += "last needle without a line end";
    work.Write("long.txt", text);
    EXPECT_EQ(Output_Lines("directory/findstring needle long.txt"),
              (Lines{"long.txt: needle and a tail th", "long.txt: crlf needle", "long.txt: second needle",
                     "long.txt: last needle without "}));
    capture.Set_Page(200, 0);
    EXPECT_EQ(Output_Lines("directory/findstring tail long.txt"),
              (Lines{"long.txt: needle and a tail that goes on past the width"}));
}

TEST_F(Lookup_Commands, ParFilesAreSearchedWithTheCataloguesRead) {
    const Temporary_Directory home;
    home.Write("chordnam.par", "! chords\n10\n4\n4:5:6 Major triad\n10:12:15 Minor triad\n");
    home.Write("modenam.par", "! modes\n10\n12\n2 2 1 2 2 2 1 Major\n2 1 2 2 1 2 2 Minor\n");
    home.Write("tips.par", "! tips\n1\nA tip\n~\n");
    work.Write("one.par", "major thing\n");
    work.Write("one.txt", "major thing\n");
    setenv("ORVEL_HOME", home.Path().c_str(), 1);
    work.Write("two.PAR", "major thing\n");
    struct Case {
        const char* line;
        const char* found;  // the file found
        bool read;          // the catalogues were read by the search
    };
    for (const Case c : {Case{"directory/findstring major *.par", "one.par", true},
                         Case{"directory/findstring major *.txt", "one.txt", false},
                         Case{"directory/findstring major two.PAR", "two.PAR", true}}) {
        Scale_Home::Initialize();
        Chords::Initialize();
        Modes::Initialize();
        Orvel_Tips::Initialize();
        // Each catalogue holds its file open until it has read its entries.
        for (const char* file : {"chordnam.par", "modenam.par", "tips.par"})
            ASSERT_TRUE(Is_Open(home.File(file))) << file;
        EXPECT_EQ(Output_Lines(c.line), (Lines{std::string(c.found) + ": major thing"}));
        for (const char* file : {"chordnam.par", "modenam.par", "tips.par"})
            EXPECT_EQ(Is_Open(home.File(file)), !c.read) << c.line << ": " << file;
    }
    EXPECT_EQ(Chords::Count(), 2);
    unsetenv("ORVEL_HOME");
    Scale_Home::Initialize();
    Chords::Initialize();
    Modes::Initialize();
    Orvel_Tips::Initialize();
}

TEST_F(Lookup_Commands, TheStopKeyEndsTheSearch) {
    std::string lines;
    for (int i = 0; i < 300; ++i) lines += "needle " + std::to_string(i) + "\n";
    work.Write("a.txt", lines);
    work.Write("b.txt", "needle in b\n");
    const size_t before = capture.Lines().size();
    Control_C::Set_Event_Pump([this, before] {
        if (capture.Lines().size() - before >= 5) Control_C::Request_Break();
    });
    const Lines statuses = Run("directory/findstring needle *.txt");
    Control_C::Set_Event_Pump(nullptr);
    ASSERT_FALSE(statuses.empty());
    EXPECT_EQ(statuses.back(), "Cancelled");
    EXPECT_TRUE(Scale_Callbacks::Command_Cancelled);
    const std::string output = Output();
    EXPECT_NE(output.find("a.txt: needle 0\n"), std::string::npos);
    EXPECT_EQ(output.find("a.txt: needle 299"), std::string::npos);
    EXPECT_EQ(output.find("b.txt"), std::string::npos);
    EXPECT_EQ(output.find("no files found"), std::string::npos);
}

}  // namespace
