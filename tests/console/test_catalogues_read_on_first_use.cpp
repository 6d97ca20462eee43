// The catalogues of the home directory that only some commands use, the tips ("tips.par"), the
// modes ("modenam.par") and the chords ("chordnam.par"), are read when a command first needs
// them, not at the start: a file put in place after the start and before its first use is the
// one the commands show, while the file that was there at the start is never read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Lines = std::vector<std::string>;

bool Holds(const Lines& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace

TEST(CataloguesReadOnFirstUse, AFileReplacedAfterTheStartIsTheOneTheCommandsShow) {
    const Temporary_Directory home, later;
    struct Catalogue {
        std::string file, at_start, replaced;
    };
    const std::vector<Catalogue> catalogues = {
        {"tips.par", "1\nTip of the start\n~\n", "2\nFirst later tip\n~\nSecond later tip\non two lines\n~\n"},
        {"modenam.par", "1\n7\n2 2 1 2 2 2 1 Startmode\n", "1\n7\n2 1 2 2 2 1 2 Latermode\n"},
        {"chordnam.par", "1\n2\n4:5:6 Startchord\n", "1\n2\n10:12:15 Laterchord\n"},
    };
    std::string script = "set onerror cont\n";
    for (const Catalogue& c : catalogues) {
        home.Write(c.file, c.at_start);
        later.Write(c.file, c.replaced);
        // A rename: a file the start had opened would still be read as it was.
        script += "spawn \"mv " + later.File(c.file) + " " + home.File(c.file) + "\"\n";
    }
    script += "tip 2\nmode/all_show\nchords/all_show\n";
    const Console_Process::Result r = Console_Process::Run({}, script, home.Path().string());
    ASSERT_EQ(r.exit_status, 0) << r.errors;
    const std::vector<Lines> sections = Console_Process::Sections(r.output);
    ASSERT_EQ(sections.size(), 3u) << r.output;
    EXPECT_EQ(sections[0], (Lines{"Second later tip", "on two lines"}));
    EXPECT_TRUE(Holds(sections[1], "Latermode") && !Holds(sections[1], "Startmode")) << r.output;
    EXPECT_EQ(sections[2], (Lines{"10:12:15 Laterchord"}));
}
