// SHOW MAPPING as typed: the header of a mapping, the listing of a linear mapping and of one
// with entries (its two halves), mapping files read without changing the current mapping, and
// the errors of files, keys and ranges.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "model/note_map.hpp"
#include "support/command_session.hpp"
#include "orvel_build_paths.h"

namespace {

std::string At(std::vector<std::pair<int, std::string>> pieces) {
    std::string line;
    for (const auto& [column, text] : pieces) {
        if (line.size() < static_cast<size_t>(column - 1)) line.resize(static_cast<size_t>(column - 1), ' ');
        line.replace(static_cast<size_t>(column - 1), text.size(), text);
    }
    return line;
}

std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

const std::string Mappings = ORVEL_TEST_DATA_DIR "/mappings/";

struct ShowMapping : Command_Session {
    void Current(const std::string& pitches) { Scale_Callbacks::Parse_Pitch_List(Scale_Desktop::Current_Scale(), pitches); }
};

}  // namespace

TEST_F(ShowMapping, DefaultMappingWithTwelveNotes) {
    Run("equaltemp 12");
    EXPECT_TRUE(Run("show mapping").empty());
    const Lines lines = Lines_Of(Output());
    ASSERT_EQ(lines.size(), 5u + 13u) << Output();
    EXPECT_EQ(lines[0], "Range         : 0.C  .. 127.G");
    EXPECT_EQ(lines[1], "Middle        : 60.C");
    EXPECT_EQ(lines[2], "Reference     : 261.625565 Hertz at note 60.C");
    EXPECT_EQ(lines[3], "Octave degree : 0 (highest degree of scale)");
    EXPECT_EQ(lines[4], "Mapping : linear");
    EXPECT_EQ(lines[5], At({{1, "  0:  60.C"}, {16, " 1/1"}}));
    EXPECT_EQ(lines[6], At({{1, "  1:  61.C#"}, {16, " 100.000"}}));
    EXPECT_EQ(lines[8], At({{1, "  3:  63.Eb"}, {16, " 300.000"}}));
    EXPECT_EQ(lines[17], At({{1, " 12:  72.C"}, {16, " 2/1"}}));
}

TEST_F(ShowMapping, FirstAndLastKeys) {
    Current("9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    struct Case {
        const char* command;
        std::string first, last;
        size_t keys;
    };
    for (const Case& c : std::vector<Case>{
             {"show mapping 48", At({{1, "-12:  48.C"}, {16, " 5/16"}}), At({{1, "  7:  67.G"}, {16, " 2/1"}}), 20},
             {"show mapping 58 62", At({{1, " -2:  58.Bb"}, {16, " 5/6"}}), At({{1, "  2:  62.D"}, {16, " 5/4"}}), 5},
             {"show mapping 120 127", At({{1, " 60:  120.C"}, {16, " 384/1"}}), At({{1, " 67:  127.G"}, {16, " 768/1"}}), 8},
         }) {
        Run(c.command);
        const Lines lines = Lines_Of(Output());
        ASSERT_EQ(lines.size(), 5u + c.keys) << c.command << "\n" << Output();
        EXPECT_EQ(lines[5], c.first) << c.command;
        EXPECT_EQ(lines.back(), c.last) << c.command;
    }
    // Without a last key the listing ends one period above the middle key; a first key above
    // the last one lists no key; an empty scale lists none either.
    Run("show mapping 120");
    EXPECT_EQ(Lines_Of(Output()).size(), 5u);
    Run("show mapping 70 65");
    EXPECT_EQ(Lines_Of(Output()).size(), 5u);
    Current("");
    Run("show mapping");
    EXPECT_EQ(Lines_Of(Output()).size(), 5u);
}

TEST_F(ShowMapping, MappingWithEntriesAndUnmappedKeys) {
    Current("9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    EXPECT_TRUE(Run({"show mapping \"" + Mappings + "white_keys.kbm\""}).empty());
    const Lines lines = Lines_Of(Output());
    ASSERT_GE(lines.size(), 5u + 13u) << Output();
    EXPECT_EQ(lines[0], "Range         : 21.A  .. 108.C");
    EXPECT_EQ(lines[2], "Reference     : 440.000000 Hertz at note 69.A");
    EXPECT_EQ(lines[3], "Octave degree : 7");
    EXPECT_EQ(lines[4], "Mapping :");
    // The left half: each key with its degree, ": --" for a black key; the right half runs up
    // through the degrees that keys play, whatever the left half shows.
    EXPECT_EQ(lines[5], At({{1, " 60.C : 0"}, {19, "  0:  60.C"}, {40, " 1/1"}}));
    EXPECT_EQ(lines[6], At({{1, " 61.C#: --"}, {19, "  1:  62.D"}, {40, " 9/8"}}));
    EXPECT_EQ(lines[7], At({{1, " 62.D : 1"}, {19, "  2:  64.E"}, {40, " 5/4"}}));
    EXPECT_EQ(lines[12], At({{1, " 67.G : 4"}, {19, "  7:  72.C"}, {40, " 2/1"}}));
    EXPECT_EQ(lines[17], At({{1, " 72.C : 7"}, {19, " 12:  81.A"}, {40, " 10/3"}}));
    // The reference key is not the middle key: the reference check follows.
    EXPECT_EQ(lines.back().rfind("Frequency for middle key 60 is", 0), 0u) << lines.back();
    EXPECT_EQ(Note_Map::Size(Scale_Desktop::Current_Map()), 0) << "the current mapping is not changed";
}

TEST_F(ShowMapping, FormalOctaveZeroSearchesThreePeriodsOfTheScale) {
    // Before the mend the right half listed nothing above degree 0 with a formal octave of 0.
    // Keys 58 to 70 in five positions that repeat without a formal octave: each degree is
    // played by every fifth key.
    work.Write("zero.kbm", "! zero.kbm\n5\n58\n70\n60\n60\n261.6255653005986\n0\n0\n1\n2\n3\n4\n");
    Current("5/4 3/2 7/4 2/1");
    Run("show mapping zero 64");
    const Lines lines = Lines_Of(Output());
    ASSERT_EQ(lines.size(), 5u + 5u) << Output();
    EXPECT_EQ(lines[3], "Octave degree : 0 (highest degree of scale)");
    // Names that pass column 39 push the pitch to the right rather than be overwritten.
    EXPECT_EQ(lines[5], At({{1, " 60.C : 0"}, {19, "  0:  60.C  65.F  70.Bb"}, {42, " 1/1"}}));
    EXPECT_EQ(lines[6], At({{1, " 61.C#: 1"}, {19, "  1:  61.C# 66.F#"}, {40, " 5/4"}}));
    EXPECT_EQ(lines[9], At({{1, " 64.E : 4"}, {19, "  4:  59.B  64.E  69.A"}, {42, " 2/1"}}));
}

TEST_F(ShowMapping, ErrorsOfFilesKeysAndRanges) {
    Current("3/2 2/1");
    EXPECT_EQ(Run("show mapping nosuch"), Lines{"Mapping file not found: nosuch.kbm"});
    EXPECT_EQ(Output(), "") << "the file is read before the header is written";
    work.Write("broken.kbm", "! broken.kbm\n12\n0\n127\nsixty\n");
    for (const char* command : {"show mapping broken", "show mapping -129", "show mapping 128", "show mapping -5"})
        EXPECT_EQ(Run(command), Lines{"Error in keyboard mapping"}) << command;
    EXPECT_EQ(Run("show mapping 60 x"), Lines{"Illegal parameter"});
}
