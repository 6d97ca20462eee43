// The searches and reports that were made fast, held to the results they gave before: DIVIDE and
// DIVIDE/SUPER_LIMIT (the last two steps found from the divisors of the rest, the 32-bit rests
// checked without exceptions; with the overflow warning in its place), RATIO/FAREY of several
// bounds (each denominator tried once), and SHOW DATA (its coherence test sorting once and
// bisecting the degree sizes) of small scales and of unequal scales of 311 and 1200 notes. Each
// row is a script run by orvel-console; its output after the banner is compared by its line
// count, its 64-bit FNV-1a hash and its last line with what the earlier, slow code wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "orvel_build_paths.h"
#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

namespace fs = std::filesystem;

uint64_t Fnv1a(const std::string& text) {
    uint64_t hash = 0xcbf29ce484222325u;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3u;
    }
    return hash;
}

// The lines that make a scale of N notes of unequal steps: degree i at 1200 i / N cents (to four
// decimals, rounded down), every third raised by a tenth of a cent; the last degree 2/1.
std::vector<std::string> Unequal_Scale(int n) {
    std::vector<std::string> lines{"clear"};
    std::string line;
    for (int i = 1; i < n; ++i) {
        const int64_t c = int64_t{12000000} * i / n + (i % 3 == 0 ? 1000 : 0);
        const std::string fraction = std::to_string(10000 + c % 10000).substr(1);
        line += " " + std::to_string(c / 10000) + "." + fraction;
        if (i % 40 == 0) {
            lines.push_back("append/line" + line);
            line.clear();
        }
    }
    lines.push_back("append/line" + line + " 2/1");
    return lines;
}

std::vector<std::string> With(std::vector<std::string> lines, const std::string& last) {
    lines.push_back(last);
    return lines;
}

struct Row {
    const char* name;
    std::vector<std::string> script;
    size_t lines;      // line ends after the banner
    uint64_t hash;     // of the output after the banner
    const char* last;  // the last line that is not blank
};

std::vector<Row> Rows() {
    const std::vector<std::string> small_scales = {
        "load just_major", "show data", "load just_twelve", "show data", "load descending", "show data",
        "equaltemp 19", "show data", "harmonic 8 16", "show data",
        "clear", "append/line 0.9 1.2 3/2 2/1", "show data",
        "clear", "append/line 100.0 200.0 300.0 350.0 500.0 700.0 900.0 1100.0 1200.0", "show data",
        "clear", "append/line 8/7 7/6 6/5 5/4 4/3 7/5 3/2 8/5 5/3 7/4 9/5 2/1", "show data",
        "clear", "append/line 9/8 9/8 5/4 2/1", "show data",
        "clear", "append/line 3/2 3/1", "show data"};
    const std::vector<std::string> farey = {
        "ratio/limited/farey 700.0 100000 7", "ratio/limited/farey 700.0 20000 5",
        "ratio/limited/farey 386.3 30000 11", "ratio/limited/farey 1.5 5000 3",
        "ratio/farey 700.0 3000",              "ratio/farey 1200.0 50",
        "ratio/farey 0.0 10",                  "ratio/limited/farey 100.0 40000 13",
        "ratio/farey/log 700.0 2000",          "ratio/limited/farey 2400.5 20000 7"};
    return {
        {"Divide_3_2_Into_5", {"divide 3/2 5"}, 9395, 0x5fba400fa52aca37u, "Count is 9393"},
        {"Divide_5_4_Into_5_Overflows", {"divide 5/4 5"}, 113895, 0xdc90a639254d6368u,
         "Count is higher than or equal to 113892"},
        {"Divide_Super_Limit_5_4_Into_5_Within_7", {"divide/super_limit 5/4 5 7"}, 81, 0x8431563f6a60f45du,
         "Count is higher than or equal to 78"},
        {"Divide_9_8_Into_4", {"divide 9/8 4"}, 5565, 0x786ff18fd20b4078u, "Count is 5563"},
        {"Divide_4_3_Into_5", {"divide 4/3 5"}, 38420, 0x8e6a29617282509cu, "Count is higher than or equal to 38417"},
        {"Divide_With_Smallest_Steps",
         {"divide 5/4 4 1.01", "divide 5/4 5 81/80", "divide 3/2 5 25/24", "divide 4/3 4 16/15"}, 1746,
         0x3234e6a3901ef8c0u, "Count is 1"},
        {"Divide_Small_Cases",
         {"divide 16/15 3", "divide 2/1 4", "divide 7/4 3", "divide 9/8 1", "divide 6/5 2 10/9",
          "divide/super_limit 3/2 5 5", "divide/super_limit 9/8 4 11", "divide 7/5 1"},
         431, 0x25959e5af08f44cdu, "Count is 0"},
        {"Ratio_Farey_Bounds", farey, 236, 0x86a47b2483a5775du,
         "Distance:  0.221 cents, Beat: 80.2544 Hz, Certainties: 0.0017  0.0017"},
        {"Show_Data_Small_Scales", small_scales, 685, 0x8ffedea123d26d39u,
         "Scale is JI-epimorphic with val: < 1 2| = patent"},
        {"Show_Data_311_Unequal", With(Unequal_Scale(311), "show data"), 82, 0xa18c3c9ed644833eu,
         "Prime limit                         : 2 (not all pitches rational)"},
        {"Show_Data_1200_Unequal", With(Unequal_Scale(1200), "show data"), 276, 0xccf406ac8f22b07au,
         "Prime limit                         : 2 (not all pitches rational)"},
    };
}

TEST(SearchResults, AsTheSlowSearchesGaveThem) {
    for (const Row& row : Rows()) {
        const Temporary_Directory home, work;
        home.Write("orvel.ini", "[Configuration]\nMax_Scale_Size 2000\n");
        for (const char* name : {"just_major.orv", "just_twelve.orv", "descending.orv"})
            fs::copy_file(fs::path(ORVEL_TEST_DATA_DIR "/scales") / name, work.File(name));
        std::string script;
        for (const std::string& line : row.script) script += line + "\n";
        const Console_Process::Result r = Console_Process::Run({}, script, home.Path().string(), work.Path().string());
        ASSERT_EQ(r.status, 0) << row.name << ": " << r.errors;
        const size_t banner_end = r.output.find('\n');
        ASSERT_NE(banner_end, std::string::npos) << row.name;
        const std::string body = r.output.substr(banner_end + 1);
        std::string last;
        for (const std::string& line : Console_Process::Lines_Of(body))
            if (line.find_first_not_of(' ') != std::string::npos) last = line;
        EXPECT_EQ(static_cast<size_t>(std::count(body.begin(), body.end(), '\n')), row.lines) << row.name;
        EXPECT_EQ(last, row.last) << row.name;
        EXPECT_EQ(Fnv1a(body), row.hash) << row.name;
    }
}

}  // namespace
