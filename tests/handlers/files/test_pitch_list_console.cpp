// The loads of pitch lists, chords and mappings, MODE, REDUCE and CATALOGUE run by orvel-console
// on files the test makes, with a chord and a mode catalogue of its own in the home directory.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Console_Process::Lines_Of;

// Compares whole lines, padding included; a line that merely contains the text does not count.
bool Has_Line(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

// The lines that follow the Nth line (from 0) equal to Header, up to the next separator line
// ("|") or the end.
std::vector<std::string> Listing_After(const std::vector<std::string>& lines, const std::string& header, int nth = 0) {
    std::vector<std::string> listing;
    size_t k = 0;
    // Seen starts at -1 so the first match makes it 0, which fits nth 0; the && keeps other lines
    // from being counted.
    for (int seen = -1; k < lines.size(); ++k)
        if (lines[k] == header && ++seen == nth) break;
    // The ++k steps over the header itself. With too few headers k is already the size, so the
    // loop never starts and the listing is empty.
    for (++k; k < lines.size() && lines[k] != "|"; ++k) listing.push_back(lines[k]);
    return listing;
}

const std::string Scale_Header = "Scale: Size: Formal octave:               Description:";

struct Session {
    Temporary_Directory home, work;
    Console_Process::Result result;
    std::vector<std::string> output, errors;

    Session() {
        home.Write("chordnam.par", "! three chords\n10\n4\n4:5:6 Major triad\n10:12:15 Minor triad\n4:5:6:7 Dominant seventh\n");
        // Three modes begin with Dorian, so "dorian*" takes the first and reports 2 more.
        home.Write("modenam.par", "! modes\n10\n12\n2 1 2 2 2 1 2 Dorian\n3 2 2 2 1 2 Dorian hexatonic\n"
                                  "2 1 2 2 2 2 1 Dorian raised seventh\n2 2 1 2 2 2 1 Major\n");
        std::string twelve = "! twelve.orv\n!\nTwelve steps\n 12\n!\n";
        for (int k = 1; k <= 11; ++k) twelve += " " + std::to_string(100 * k) + ".0\n";
        work.Write("twelve.orv", twelve + " 2/1\n");
        work.Write("c.txt", "100.0 cents\n! comment\n1200\n");
        // Rows of 5, 3 and 5 numbers: a load asked for 5 has to keep the first and last rows and
        // pass over the short one. 10/5 has to come back as 2/1.
        work.Write("u.txt", "1 2 3 4 5\n\n   \n1 2 3\n6/5 7/5 8/5 9/5 10/5\n");
        work.Write("r.txt", "3/1 9/4 1/3\n3/1 9/4 1/3\n");
        work.Write("mid.kbm", "! mid.kbm\n0\n0\n127\n60\n60\n261.6255653005986\n0\n");
        // Reference key 61 is one above middle key 60, and the entry at index 1 is x, so the
        // reference note has no degree and the warning must appear.
        work.Write("gap.kbm", "! gap.kbm\n12\n0\n127\n60\n61\n277.1826\n12\n0\nx\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n");
    }

    void Run(const std::string& script) {
        // The scripts hold commands that must fail; this setting lets the commands after them
        // still run.
        result = Console_Process::Run({}, "set onerror cont\n" + script, home.Path().string(), work.Path().string());
        output = Lines_Of(result.output);
        errors = Lines_Of(result.errors);
    }
};

}  // namespace

TEST(PitchListConsole, LoadsOfPitchListsAndChords) {
    Session s;
    s.Run("catalogue/scale\n"
          "load/pitch twelve 5\ncatalogue/pitch 5\n"
          "load/cents c.txt 1\n"
          "load/unformatted u.txt 3 5\n"
          "equaltemp 12\n"
          "load/chord triad*\n"
          "load/chord xyz\n"
          "catalogue/scale\n");
    ASSERT_EQ(s.result.status, 0) << s.result.errors;
    // All memories empty: the header and slot 0.
    EXPECT_EQ(Listing_After(s.output, Scale_Header), (std::vector<std::string>{" 0   :  0"}));
    // $10 is the last pitch memory: from 5 on, six of the twelve pitches fit and the rest bring
    // this message.
    EXPECT_TRUE(Has_Line(s.errors, "No more pitch memories")) << s.result.errors;
    std::vector<std::string> pitches = Listing_After(s.output, "|", 1);
    std::vector<std::string> wanted;
    // $5 wants 100.000 and $10 wants 600.000; the two-digit number takes one blank less so that
    // the colons stay aligned.
    for (int k = 5; k <= 10; ++k) wanted.push_back((k < 10 ? "$" + std::to_string(k) + "  : " : "$10 : ") +
                                                    std::to_string(100 * (k - 4)) + ".000");
    ASSERT_GE(pitches.size(), 6u) << s.result.output;
    for (size_t k = 0; k < 6; ++k) EXPECT_EQ(pitches[k].substr(0, wanted[k].size()), wanted[k]) << pitches[k];

    EXPECT_TRUE(Has_Line(s.output, "Major triad loaded to nr. 2")) << s.result.output;
    EXPECT_TRUE(Has_Line(s.errors, "No chords \"xyz\" found")) << s.result.errors;
    // The script lists the scales before and after the loads; nth 1 picks the second listing.
    const std::vector<std::string> memories = Listing_After(s.output, Scale_Header, 1);
    ASSERT_EQ(memories.size(), 7u) << s.result.output;
    EXPECT_EQ(memories[0].substr(0, 17), " 0   : 12     2/1");
    EXPECT_EQ(memories[1], " 1   :  2     1200.000                     100.000 1200.000");
    // Counted from its lowest note, 4:5:6 gives 5/4 and 6/4, hence two pitches ending on 3/2.
    EXPECT_EQ(memories[2], " 2   :  2     3/2               rational  Major triad");
    EXPECT_EQ(memories[3], " 3   :  5     5/1               rational   1/1 2/1 3/1 4/1 5/1");
    EXPECT_EQ(memories[4], " 4   :  5     2/1               rational   6/5 7/5 8/5 9/5 2/1");
    EXPECT_EQ(memories[5].substr(0, 6), " 31  :") << "the undo history after the memories";
    EXPECT_NE(memories[5].find("UNDO 1"), std::string::npos);
}

TEST(PitchListConsole, MappingModeReduceAndCatalogue) {
    Session s;
    s.Run("equaltemp 12\n"
          "load/mapping mid\n"
          "load/mapping gap\n"
          "load/mapping missing\n"
          "mode dorian*\n"
          "load/unformatted r.txt 6\n"
          "reduce 2/1 6\nreduce/upper 2/1 7\n"
          "catalogue\n");
    ASSERT_EQ(s.result.status, 0) << s.result.errors;
    EXPECT_TRUE(Has_Line(s.output, "Frequency for middle key 60 is 261.6256 Hz.")) << s.result.output;
    // The gap mapping's 277.1826 Hz lies one 100 cent step above the middle key: 277.1826 /
    // 2^(1/12) = 261.6255. The other mapping's 261.62557 rounds to 261.6256, so the last digit
    // tells the two apart.
    EXPECT_TRUE(Has_Line(s.output, "Frequency for middle key 60 is 261.6255 Hz. (with current scale)")) << s.result.output;
    EXPECT_TRUE(Has_Line(s.output, "Warning: reference note is not mapped")) << s.result.output;
    EXPECT_TRUE(Has_Line(s.errors, "Mapping file not found: " + s.work.File("missing.kbm"))) << s.result.errors;
    EXPECT_TRUE(Has_Line(s.output, "Warning: 2 more modes match this name pattern")) << s.result.output;

    const std::vector<std::string> catalogue = Listing_After(s.output, Scale_Header);
    ASSERT_GE(catalogue.size(), 5u) << s.result.output;
    // Dorian's steps 2 1 2 add up to 2, 3 and 5 steps of 100 cents.
    EXPECT_EQ(catalogue[0].substr(0, 66), " 0   :  7     2/1                          200.000 300.000 500.000");
    // Octaves are taken off or added: 3/1 becomes 3/2, 9/4 becomes 9/8 and 1/3 becomes 4/3. With
    // /upper, in the next line, 1/3 stays below 1/1.
    EXPECT_EQ(catalogue[1], " 6   :  3     4/3               rational   3/2 9/8 4/3");
    EXPECT_EQ(catalogue[2], " 7   :  3     1/3               rational   3/2 9/8 1/3");
    EXPECT_EQ(catalogue[2].substr(32, 8), "rational") << "columns 33 to 40";
    EXPECT_EQ(catalogue[3].substr(0, 6), " 31  :");
    EXPECT_EQ(catalogue[3].substr(42, 6), "UNDO 1");
    // The pitch part after a blank line: only $0 (3/2) differs from 1/1.
    const std::vector<std::string> tail(catalogue.end() - 2, catalogue.end());
    EXPECT_EQ(tail[0], " ");
    EXPECT_EQ(tail[1], "$0  : 3/2                  701.955001 cents    1.50000000     392.4383 Hertz");
    EXPECT_EQ(tail[1].substr(26, 17), " 701.955001 cents");
}

namespace {

// An environment variable set for as long as the object lives (unset with no value), then put
// back as it was.
class Environment_Value {
public:
    Environment_Value(const char* name, const std::optional<std::string>& value) : name_(name) {
        // The old value is copied before setenv runs, because the pointer from getenv may not
        // survive the change.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // An absent variable is unset again, while one that was set but empty gets its empty value
    // back.
    ~Environment_Value() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    Environment_Value(const Environment_Value&) = delete;
    Environment_Value& operator=(const Environment_Value&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

// Under a locale whose decimal separator is a comma, SAVE/CENTS writes "386,31371" and LOAD/CENTS
// reads that list back with its fractions, not cut to whole cents; "." still reads as before.
TEST(PitchListConsole, ACentsListWithTheUsersDecimalCommaLoadsBackWhole) {
    Session s;
    // A locale of its own whose numbers take a decimal comma (only that category is defined).
    s.home.Write("comma.src", "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n");
    const std::string locales = s.home.File("locales");
    std::filesystem::create_directories(locales);
    // localedef ends with 1 for the warnings about the categories left out.
    const std::string make = "localedef -c -i '" + s.home.File("comma.src") + "' -f UTF-8 '" + locales + "/comma' > /dev/null 2>&1";
    // The exit status cannot tell success here, so the presence of the compiled LC_NUMERIC file
    // decides whether the test runs or is skipped.
    if (std::system(make.c_str()) == -1 || !std::ifstream(locales + "/comma/LC_NUMERIC")) GTEST_SKIP() << "no localedef";
    // A comma between digits is a decimal sign (300,5), but the one in "1.25, 7" ends the number,
    // which must load as 1.250.
    s.work.Write("mixed.txt", "300,5 cents\n1.25, 7\n-50,25\n");
    {
        // LC_ALL would override LC_NUMERIC, so it is unset. The block puts the three variables
        // back as soon as the console has run.
        const Environment_Value path("LOCPATH", locales), all("LC_ALL", std::nullopt), numeric("LC_NUMERIC", "comma");
        // "four" answers the description question of SAVE/CENTS.
        s.Run("input/line\n9/8 5/4 3/2 2/1\nsave/cents list.txt\nfour\nload/cents list.txt 2\nshow scale 2\n"
              "load/cents mixed.txt 3\nshow scale 3\n");
    }
    ASSERT_EQ(s.result.status, 0) << s.result.errors;
    const std::vector<std::string> file = Lines_Of(Console_Process::Read_All(s.work.File("list.txt")));
    ASSERT_EQ(file.size(), 5u);
    EXPECT_EQ(file[2].substr(0, 10), " 386,31371") << "the list is written with the comma";
    // Each degree as the list holds it: its cents rounded to 5 decimals.
    const double ratios[] = {9.0 / 8, 5.0 / 4, 3.0 / 2, 2.0};
    int checked = 0;
    for (const std::string& line : s.output) {
        double cents = 0;
        int degree = 0;
        // Checked is both the count so far and the index of the next ratio. The limit of 4 guards
        // the array and keeps out the second scale, whose degrees start at 1 again. The skipped
        // %*s field is not counted, hence 2.
        if (checked < 4 && std::sscanf(line.c_str(), " %d: %*s cents %lf", &degree, &cents) == 2 && degree == checked + 1) {
            const double expected = std::round(1200.0 * std::log2(ratios[checked]) * 1e5) / 1e5;
            // The tolerance is half a unit of the sixth decimal shown; a 5/4 cut to 386 cents
            // would be off by 0.31.
            EXPECT_NEAR(cents, expected, 5e-7) << line;
            ++checked;
        }
    }
    // Without this count, missing degree lines would let the loop pass unnoticed.
    EXPECT_EQ(checked, 4) << s.result.output;
    EXPECT_TRUE(Has_Line(s.output, "  1:        300.500 cents     300.500000")) << s.result.output;
    EXPECT_TRUE(Has_Line(s.output, "  2:          1.250 cents       1.250000")) << s.result.output;
    EXPECT_TRUE(Has_Line(s.output, "  3:        -50.250 cents     -50.250000")) << s.result.output;
}
