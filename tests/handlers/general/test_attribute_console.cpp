// SET ATTRIBUTE and SHOW ATTRIBUTE run by orvel-console: the listing of all attributes and the
// messages of refused settings as a user sees them.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Console_Process::Lines_Of;

// Each run gets a work directory of its own, which lives until the result has been built. The
// ONERROR line lets a script go on after a refused command, so that one run can collect several
// messages.
Console_Process::Result Run_Console(const std::string& input) {
    Temporary_Directory work;
    return Console_Process::Run({}, "set onerror cont\n" + input, std::nullopt, work.Path().string());
}

}  // namespace

TEST(AttributeConsole, AllAttributesInListingOrder) {
    const Console_Process::Result r = Run_Console("set attribute tenney\nshow/all attribute\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    std::vector<std::string> listed;
    int flagged = 0;
    for (const std::string& line : Lines_Of(r.output)) {
        // Picks the description lines out of the whole output: the flag or two blanks, a name in
        // capitals, a colon and some text. The banner and the separators do not match and are
        // skipped.
        static const std::regex description("^(=>|  ) [A-Z0-9_]+: *[^ ].*");
        if (!std::regex_match(line, description)) continue;
        listed.push_back(line);
        if (line.rfind("=>", 0) == 0) {
            ++flagged;
            EXPECT_EQ(line.substr(0, 10), "=> TENNEY:") << line;
        }
    }
    // Fatal, since the fixed positions below need all 67 lines.
    ASSERT_EQ(listed.size(), 67u) << r.output;
    EXPECT_EQ(flagged, 1);
    EXPECT_EQ(listed.front().substr(0, 16), "   BP:          ");
    // Index 59 is the 60th line; it pins the one attribute that stands outside the alphabetical
    // order.
    EXPECT_EQ(listed[59].substr(0, 12), "   T3_NORM: ");
    EXPECT_EQ(listed.back().substr(0, 10), "   WILSON:");
}

// One script covers many settings, each shown before the next replaces it. The texts are looked
// for anywhere in the output, so their order is tested only where one string spans two lines.
TEST(AttributeConsole, CurrentAttributeAndErrors) {
    const Console_Process::Result r = Run_Console(
        "set attribute tenney\nshow attribute\n"
        "show attribute fm\nshow attribute t3\nshow attribute xyz\n"
        "set attribute entropy 3\nshow attribute\n"
        "set attribute interval\nshow attribute\n"
        "set attribute convergents\nshow attribute\n"
        "set attribute 12\nshow attribute\n"
        "copy/pitch 3/1 1\nset attribute $1\nshow attribute\n"
        "set attribute entropy 2\n"
        "set offset 3/2\nset attribute cents\nset notation e12\nshow attribute\n"
        "set notation nosuch\nset notation sa17n\n"
        "set offset\nset offset xyz\n"
        "set fifth 4\n"
        "set sagittal foo pure\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    // Octave = 0.6309 comes from the pitch 3/1 copied to memory 1, as 1 / log2(3). The value after
    // "s =" is left open.
    for (const char* line : {"  show attribute          : Tenney\n", "T3_NORM:", "Entropy, Tenney order = 3, s =",
                             "  show attribute          : Interval = -1 steps\n",
                             "  show attribute          : Convergents, octave = 1200.000 cents\n",
                             "  show attribute          : Octave = 12.0000\n",
                             "  show attribute          : Octave = 0.6309\n", "Warning: offset = G.0\n",
                             "  show attribute          : Notation = E12, 1/1 = G.0\n"})
        EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
    const std::string errors = r.errors;
    // Strings that span two lines prove that the messages follow each other directly: between "fm"
    // and "xyz" the accepted "t3" adds none. An unknown notation and a wrong number after SA have
    // messages of their own.
    for (const char* line : {"Ambiguous parameter\nIllegal parameter\n", "Illegal parameter\n",
                             "Notation system does not exist\nNotation does not exist, only SA17\n",
                             "\"xyz\" is not a name in E12 nor a pitch value\n", "Illegal generator value\n"})
        EXPECT_NE(errors.find(line), std::string::npos) << line << "\n" << errors;
    // Shows that no line of the script failed for want of the command itself.
    EXPECT_EQ(errors.find("Command not available"), std::string::npos) << errors;
}

// An offset of frequency ratio 0 names no note: SET OFFSET warns of it and takes it as no offset,
// in either order with SET NOTATION, and every listing that names notes still lists them. The
// names are those of twelve equal steps from C, each degree 100 cents above the one before.
TEST(AttributeConsole, AZeroOffsetIsNoOffset) {
    const char* const names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // The offset may be set before or after the notation; both orders must give the same three
    // sections.
    for (const std::string order : {"set notation E12\nset offset 0/1\n", "set offset 0/1\nset notation E12\n"}) {
        const Console_Process::Result r = Run_Console("equaltemp 12\n" + order + "show scale\nshow settings\n");
        ASSERT_EQ(r.status, 0) << r.errors;
        // The error stream may hold only the greeting and the prompts, so the zero offset is a
        // warning and not an error.
        for (const std::string& line : Lines_Of(r.errors))
            EXPECT_TRUE(line == "Type any command below here" || line.rfind("Enter ", 0) == 0) << order << line;
        const std::vector<std::vector<std::string>> sections = Console_Process::Sections(r.output);
        // The warning, the scale and the settings. A second warning from SET NOTATION would break
        // this count or the comparison below.
        ASSERT_EQ(sections.size(), 3u) << r.output;
        EXPECT_EQ(sections[0], std::vector<std::string>{"Warning: offset = 0/1"}) << r.output;
        const std::vector<std::string>& listing = sections[1];
        // Degrees 0 to 12, both ends included.
        ASSERT_EQ(listing.size(), 13u) << r.output;
        for (int d = 0; d <= 12; ++d) {
            std::istringstream in(listing[static_cast<size_t>(d)]);
            std::string label, pitch, name;
            in >> label >> pitch;
            // Only the inner degrees are written in cents, with the unit as a word of its own.
            // Degrees 0 and 12 have a single word for the pitch, so reading a unit there would
            // swallow the note name.
            if (d > 0 && d < 12) {
                EXPECT_NEAR(std::stod(pitch), 100.0 * d, 1e-9) << listing[static_cast<size_t>(d)];
                in >> name;  // "cents"
            }
            in >> name;
            EXPECT_EQ(label, std::to_string(d) + ":");
            // Degree 12 wraps round to names[0], the C an octave up.
            EXPECT_EQ(name, names[d % 12]) << listing[static_cast<size_t>(d)];
        }
        const std::vector<std::string>& settings = sections[2];
        EXPECT_NE(std::find(settings.begin(), settings.end(), "  offset for notation     : 1/1"), settings.end()) << r.output;
        // The last line of the settings shows that the listing ran to its end with the zero offset
        // given.
        EXPECT_EQ(settings.back().rfind("  string tunings", 0), 0u) << r.output;
    }
}
