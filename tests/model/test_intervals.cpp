#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "model/intervals.hpp"
#include "support/error_matchers.hpp"
#include "support/pitch_print.hpp"
#include "support/settings_fixture.hpp"
#include "support/temporary_directory.hpp"
#include "orvel_build_paths.h"

using namespace Intervals;
using Rational_Math_Lib::Rational;

namespace {

// Loads a dictionary file of the two skipped lines and the given entry lines.
void Load_Entries(const Temporary_Directory& dir, const std::string& entries) {
    Load(dir.Write("names.par", "! interval names\nTest names\n 0\n" + entries));
}

}  // namespace

TEST(Intervals, BuiltInNames) {
    Temporary_Directory dir;
    Load_Entries(dir, "");
    EXPECT_EQ(Count(), 0);
    struct Case { Rational r; const char* name; };
    const Case cases[] = {
        {{3, 2}, "perfect 5th"},
        {{4, 3}, "perfect 4th"},
        {{5, 4}, "major 3rd"},
        {{6, 5}, "minor 3rd"},
        {{7, 4}, "harmonic 7th"},
        {{7, 6}, "minimal 3rd"},
        {{9, 8}, "perfect 2nd"},
        {{3, 1}, "perfect 12th"},
        {{9, 4}, "perfect 9th"},
        {{25, 16}, "classic augmented 5th"},
        {{32, 25}, "classic diminished 4th"},
        {{14, 9}, "septimal minor 6th"},
        {{2, 3}, "perfect 5th"},
        {{2, 1}, "1 octave"},
        {{1, 2}, "1 octave"},
        {{4, 1}, "2 octaves"},
        {{0, 1}, "silence"},
        {{16, 15}, ""},
        {{10, 9}, ""},
        {{27, 16}, ""},
        {{1, 1}, ""},
        {{11, 8}, ""},
        {{-3, 2}, ""},
        {{7, 1}, "harmonic 21st"},
        {{9, 1}, "perfect 23rd"},
        {{64, 7}, "harmonic 23rd"},
        {{20, 1}, "major 31st"},
        {{8, 3}, "perfect 11th"},
        {{16, 5}, "minor 13th"},
        {{15, 8}, "classic major 7th"},
        {{1073741824, 1}, "30 octaves"},
    };
    for (const Case& c : cases) EXPECT_EQ(Name_Of_Ratio(c.r), c.name) << c.r.Numerator << "/" << c.r.Denominator;
    EXPECT_EQ(Name_Of_Pitch(Pitches::From_Fraction(3, 2)), "perfect 5th");
    EXPECT_EQ(Name_Of_Pitch(Pitches::Pitch::Make_Real(1.5)), "");
    EXPECT_EQ(Octaves_Image(1), "1 octave");
    EXPECT_EQ(Octaves_Image(3), "3 octaves");
}

// An odd remainder with a prime above 7 has no quality, whether or not 3, 5 or 7 divide it too; the
// same ratios without that prime keep their names.
TEST(Intervals, QualitiesOnlyForOddFactorsOfThreeFiveAndSeven) {
    Temporary_Directory dir;
    Load_Entries(dir, "");
    struct Case { Rational r; const char* name; };
    const Case cases[] = {
        {{33, 32}, ""},     {{11, 6}, ""},      {{39, 32}, ""},       {{55, 32}, ""},  {{77, 64}, ""},
        {{96, 91}, ""},     {{143, 128}, ""},   {{3 * 11, 5 * 4}, ""}, {{45, 44}, ""}, {{13, 7}, ""},
        {{3, 2}, "perfect 5th"}, {{15, 8}, "classic major 7th"}, {{12, 7}, "septimal major 6th"},
        {{14, 9}, "septimal minor 6th"}, {{7, 5}, ""}, {{1, 1}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Name_Of_Ratio(c.r), c.name) << c.r.Numerator << "/" << c.r.Denominator;
}

TEST(Intervals, DutchNames) {
    Temporary_Directory dir;
    Load_Entries(dir, "2/1 octaaf\n");
    struct Case { Rational r; const char* name; };
    const Case cases[] = {
        {{3, 2}, "reine 5e"},       {{5, 4}, "grote 3e"},          {{6, 5}, "kleine 3e"},
        {{7, 4}, "harmonische 7e"}, {{7, 6}, "septimale kleine 3e"}, {{9, 8}, "grote 2e"},
        {{25, 16}, "klassieke overmatige 5e"}, {{32, 25}, "klassieke verminderde 4e"},
        {{14, 9}, "septimale kleine 6e"}, {{2, 1}, "octaaf"}, {{4, 1}, "2 octaven"}, {{0, 1}, "stilte"},
    };
    for (const Case& c : cases) EXPECT_EQ(Name_Of_Ratio(c.r), c.name) << c.r.Numerator << "/" << c.r.Denominator;
    EXPECT_EQ(Octaves_Image(1), "1 octaaf");

    // Only the exact, lower-case name right after the ratio (or its "=") makes the language Dutch.
    for (const char* line : {"2/1 Octaaf\n", "2/1= octaaf\n", "4/1 octaaf\n"}) {
        Load_Entries(dir, line);
        EXPECT_EQ(Name_Of_Ratio({0, 1}), "silence") << line;
    }
    Load_Entries(dir, "2/1 =octaaf\n");
    EXPECT_EQ(Name_Of_Ratio({0, 1}), "stilte");
}

TEST(Intervals, DictionaryNames) {
    Temporary_Directory dir;
    Load_Entries(dir,
                 "16/15 diatonic semitone\n"
                 "11/10   neutral second   \n"
                 "3/2=fifth\n"
                 "2/1 = the octave\n"
                 "|-2 0 1> third by vector\n"
                 "5000000000 too large to be exact\n"
                 "16/15 a second name that is never used\n"
                 "7/4\n");
    EXPECT_EQ(Count(), 7);
    EXPECT_EQ(Name_Of_Ratio({16, 15}), "diatonic semitone");
    EXPECT_EQ(Name_Of_Ratio({15, 16}), "diatonic semitone");
    EXPECT_EQ(Name_Of_Ratio({32, 15}), "diatonic semitone +1 octave");
    EXPECT_EQ(Name_Of_Ratio({64, 15}), "diatonic semitone +2 octaves");
    EXPECT_EQ(Name_Of_Ratio({121, 100}), "two (neutral second)");
    EXPECT_EQ(Name_Of_Ratio({11, 10}), "neutral second");
    EXPECT_EQ(Name_Of_Ratio({3, 2}), "fifth");
    EXPECT_EQ(Name_Of_Ratio({2, 1}), " the octave");
    EXPECT_EQ(Name_Of_Ratio({5, 4}), "third by vector");
    EXPECT_EQ(Name_Of_Ratio({7, 4}), "");
    EXPECT_EQ(Name_Of_Ratio({9, 4}), "perfect 9th");  // the built-in rule comes before the halving
}

// The ratio run of an entry takes digits and " /|-+>#" only: the first other character starts
// the name, even without a blank before it.
TEST(Intervals, TheRatioRunEndsAtTheFirstOtherCharacter) {
    Temporary_Directory dir;
    Load_Entries(dir, "3/2x fifth\n5/4.third\n7/4_seventh  \n9/8:tone\n");
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(Name_Of_Ratio({3, 2}), "x fifth");
    EXPECT_EQ(Name_Of_Ratio({5, 4}), ".third");
    EXPECT_EQ(Name_Of_Ratio({7, 4}), "_seventh");
    EXPECT_EQ(Name_Of_Ratio({9, 8}), ":tone");
}

// Every byte but a digit and " /|-+>#" ends the ratio run: after "3/2" it starts the name ("="
// is dropped there), and one of the run's own characters there leaves 3/2 without that name.
TEST(Intervals, TheRatioRunHoldsDigitsAndItsSevenCharacters) {
    Temporary_Directory dir;
    const std::string run_characters = "0123456789 /|-+>#";
    for (int byte = 1; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        if (c == '\n' || c == '\r') continue;
        const std::string name = c == '=' ? "z" : std::string(1, c) + "z";
        bool named = false;
        try {
            Load_Entries(dir, std::string("3/2") + c + "z\n");
            named = Name_Of_Ratio({3, 2}) == name;
        } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
        }
        EXPECT_EQ(named, run_characters.find(c) == std::string::npos) << "byte " << byte;
    }
}

TEST(Intervals, LoadingRules) {
    Temporary_Directory dir;
    // Only the first 120 characters of a line count.
    Load_Entries(dir, "3/2 " + std::string(130, 'n') + "\n");
    EXPECT_EQ(Name_Of_Ratio({3, 2}), std::string(116, 'n'));
    // An empty line ends the list.
    Load_Entries(dir, "3/2 fifth\n\n5/4 third\n");
    EXPECT_EQ(Count(), 1);
    // Comment lines are skipped.
    Load_Entries(dir, "! a comment\n3/2 fifth\n!\n5/4 third\n");
    EXPECT_EQ(Count(), 2);
    // At most 600 lines are read.
    std::string many;
    for (int n = 2; n < 700; ++n) many += std::to_string(n + 1) + "/" + std::to_string(n) + " step\n";
    Load_Entries(dir, many);
    EXPECT_EQ(Count(), 600);
    EXPECT_EQ(Name_Of_Ratio({602, 601}), "step");
    EXPECT_EQ(Name_Of_Ratio({603, 602}), "");
}

// The names of a dictionary lie in one pool: a pool of a few bytes, one of long names and one
// that grows past its first room each keep their names, through the loads that replace them.
TEST(Intervals, NamesOfReplacedDictionaries) {
    Temporary_Directory dir;
    const std::string long_name(100, 'n');
    std::string many;
    for (int32_t d = 1; d <= 40; ++d) many += std::to_string(d + 1) + "/" + std::to_string(d) + " step " + std::to_string(d) + "\n";
    for (int round = 0; round < 2; ++round) {
        Load_Entries(dir, "3/2 q\n");
        ASSERT_EQ(Count(), 1);
        EXPECT_EQ(Name_Of_Ratio({3, 2}), "q");
        Load_Entries(dir, "5/4 " + long_name + "\n7/4 =" + long_name + "7  \n2/1 octaaf\n");
        ASSERT_EQ(Count(), 3);
        EXPECT_EQ(Name_Of_Ratio({5, 4}), long_name);
        EXPECT_EQ(Name_Of_Ratio({7, 4}), long_name + "7");
        EXPECT_EQ(Name_Of_Ratio({0, 1}), "stilte");  // the language read from the pool
        Load_Entries(dir, many);
        ASSERT_EQ(Count(), 40);
        for (int32_t d = 1; d <= 40; ++d) EXPECT_EQ(Name_Of_Ratio({d + 1, d}), "step " + std::to_string(d));
    }
}

TEST(Intervals, FailedLoadsKeepTheDictionary) {
    Temporary_Directory dir;
    Load_Entries(dir, "2/1 octaaf\n3/2 kwint\n");
    ASSERT_EQ(Count(), 2);
    using Persist_Exceptions::INVALID_FILE_DATA;
    using Persist_Exceptions::OPEN_ERROR;
    EXPECT_THROW(Load_Entries(dir, "5/4 third\nmajor third 5/4\n"), INVALID_FILE_DATA);
    EXPECT_THROW(Load_Entries(dir, "!! a data line that is no ratio\n"), INVALID_FILE_DATA);
    EXPECT_THROW(Load(dir.Write("one.par", "only a title\n")), OPEN_ERROR);
    EXPECT_THROW(Load(dir.File("missing.par")), OPEN_ERROR);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Name_Of_Ratio({3, 2}), "kwint");
    EXPECT_EQ(Name_Of_Ratio({0, 1}), "stilte");
}

TEST(Intervals, TheShippedDictionary) {
    Load(std::string(ORVEL_SOURCE_DIR) + "/data/intnam.par");
    EXPECT_GE(Count(), 200);
    EXPECT_LE(Count(), Max_Entries);
    struct Case { Rational r; const char* name; };
    const Case cases[] = {
        {{1, 1}, "unison"},
        {{2, 1}, "octave"},
        {{3, 2}, "perfect fifth"},
        {{3, 4}, "perfect fourth"},
        {{5, 4}, "just major third"},
        {{81, 80}, "syntonic comma, comma of Didymus"},
        {{531441, 524288}, "Pythagorean comma"},
        {{7, 4}, "harmonic seventh"},
        {{32, 15}, "just diatonic semitone +1 octave"},
        {{0, 1}, "silence"},
    };
    for (const Case& c : cases) EXPECT_EQ(Name_Of_Ratio(c.r), c.name) << c.r.Numerator << "/" << c.r.Denominator;
    // Every special constant that is a ratio below an octave has a name.
    for (char letter : std::string("ABCDGHKLOPQRSUWXY")) EXPECT_NE(Name_Of_Pitch(Special_Constant(letter)), "") << letter;
}

TEST(Intervals, SpecialConstants) {
    struct Case { char letter; Rational r; };
    for (const Case& c : {Case{'k', {81, 80}}, Case{'K', {81, 80}}, Case{'A', {2187, 2048}}, Case{'n', {1162261467, 1073741824}},
                          Case{'V', {33554432, 33480783}}, Case{'y', {15625, 15552}}}) {
        const Pitches::Pitch p = Special_Constant(c.letter);
        ASSERT_TRUE(p.Is_Rational()) << c.letter;
        EXPECT_EQ(p.Exact(), c.r) << c.letter;
    }
    EXPECT_EQ(Special_Constant('Z').Ratio(), 3.141592653589793);
    EXPECT_EQ(Special_Constant('e').Ratio(), 2.718281828459045);
    EXPECT_FALSE(Special_Constant('M').Is_Rational());
    EXPECT_NEAR(Pitches::Log2_Of(Special_Constant('M')), 1.0 / 196608.0, 1e-15);
    EXPECT_NEAR(Pitches::Log2_Of(Special_Constant('T')) * 720.0, std::log2(531441.0 / 524288.0), 1e-12);
    EXPECT_THROW(Special_Constant('1'), Math_Exceptions::LEXICAL_ERROR);
    EXPECT_THROW(Special_Constant('$'), Math_Exceptions::LEXICAL_ERROR);
}

namespace {

// The names of every ratio n/d with n and d up to 64, in one list.
std::vector<std::string> Names_Up_To_64() {
    std::vector<std::string> names;
    for (int32_t n = 1; n <= 64; ++n)
        for (int32_t d = 1; d <= 64; ++d) names.push_back(Name_Of_Ratio({n, d}));
    return names;
}

}  // namespace

// A start from a file that holds the shipped names gives the names the file held at the start,
// as Load would; a later Load replaces them; any other file is read at once, with Load's errors.
TEST(Intervals, StartGivesTheNamesOfTheFileItFinds) {
    Temporary_Directory dir;
    const std::string shipped = settings_test::Read_File(std::string(ORVEL_SOURCE_DIR) + "/data/intnam.par");
    Load(dir.Write("loaded.par", shipped));
    const int shipped_count = Count();
    const std::vector<std::string> loaded = Names_Up_To_64();

    Load_Entries(dir, "3/2 kwint\n");
    const std::string path = dir.Write("intnam.par", shipped);
    Start(path);
    dir.Write("intnam.par", "! changed after the start\nTitle\n 0\n3/2 other\n");
    EXPECT_EQ(Names_Up_To_64(), loaded);
    EXPECT_EQ(Count(), shipped_count);
    EXPECT_EQ(Octaves_Image(2), "2 octaves");

    Start(path);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Name_Of_Ratio({3, 2}), "other");

    Start(dir.Write("again.par", shipped));
    Load_Entries(dir, "2/1 octaaf\n3/2 kwint\n");
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Name_Of_Ratio({3, 2}), "kwint");
    EXPECT_EQ(Octaves_Image(2), "2 octaven");

    using Persist_Exceptions::INVALID_FILE_DATA;
    using Persist_Exceptions::OPEN_ERROR;
    EXPECT_THROW(Start(dir.File("missing.par")), OPEN_ERROR);
    EXPECT_THROW(Start(dir.Write("bad.par", "Title\n 0\nmajor third 5/4\n")), INVALID_FILE_DATA);
    EXPECT_THROW(Start(dir.Write("empty.par", "")), OPEN_ERROR);
    EXPECT_EQ(Name_Of_Ratio({3, 2}), "kwint");
}

// The form that writes into a caller's room gives the names of the string form: dictionary
// names, composed ones (octaves, qualities, reduced ratios, squares) and none, with one room
// reused throughout.
TEST(Intervals, NamesWithoutAStringOfTheirOwn) {
    Temporary_Directory dir;
    Load(dir.Write("loaded.par", settings_test::Read_File(std::string(ORVEL_SOURCE_DIR) + "/data/intnam.par")));
    std::string room;
    for (int32_t n = 0; n <= 70; ++n)
        for (int32_t d = 1; d <= 70; ++d) {
            const Rational r = Rational_Math_Lib::Make(n, d);
            EXPECT_EQ(std::string(Name_Of_Ratio(r, room)), Name_Of_Ratio(r)) << n << "/" << d;
        }
    const Rational others[] = {{-3, 2}, {1024, 1}, {1, 1024}, {81, 64}, {2187, 2048}, {121, 100}, {1048576, 59049},
                               {INT32_MAX, 1}, {1, INT32_MAX}, {2147395600, 2147302921}, {1073741824, 1}};
    for (const Rational& r : others)
        EXPECT_EQ(std::string(Name_Of_Ratio(r, room)), Name_Of_Ratio(r)) << r.Numerator << "/" << r.Denominator;
}

// A full dictionary finds every ratio by its first entry, squares up to the 32-bit range give
// the name of their root, and ratios beside the entries take none of their names.
TEST(Intervals, EveryEntryOfAFullDictionaryIsFound) {
    Temporary_Directory dir;
    std::string entries = "46340/46339 widest root\n3/2 first fifth\n3/2 second fifth\n";
    for (int32_t k = 1; k <= Max_Entries - 3; ++k)
        entries += std::to_string(2 * k + 1) + "/" + std::to_string(2 * k) + " step " + std::to_string(k) + "\n";
    Load_Entries(dir, entries);
    ASSERT_EQ(Count(), Max_Entries);
    std::string room;
    EXPECT_EQ(Name_Of_Ratio({3, 2}, room), "first fifth");
    EXPECT_EQ(Name_Of_Ratio({2147395600, 2147302921}, room), "two (widest root)");
    EXPECT_EQ(Name_Of_Ratio({2147395601, 2147302921}, room), "");
    for (int32_t k = 2; k <= Max_Entries - 3; ++k) {
        const Rational r = Rational_Math_Lib::Make(2 * k + 1, 2 * k);
        EXPECT_EQ(Name_Of_Ratio(r, room), "step " + std::to_string(k)) << k;
        EXPECT_EQ(Name_Of_Ratio(Rational_Math_Lib::Make(2 * k + 1, 2 * k - 1), room).find("step"), std::string::npos) << k;
    }
}

// The quick answers of Name_Of_Ratio (an entry found at once, no name for a ratio that no rule
// can fit) give the names of the rules, under dictionaries of every shape: the shipped one, one
// whose entries lie above the octave, below unison and on squares, a full one whose odd parts
// share bits, a Dutch one and an empty one. The ratios: every n/d up to 130, unreduced ones,
// ratios above 2 that reduce to an entry or whose reduced numerator is a square while their own
// is not, powers of 2, 3, 5, 7 and 11, and the ends of the 32-bit range.
TEST(Intervals, QuickNamesAreTheNamesOfTheRules) {
    Temporary_Directory dir;
    std::string full;
    for (int32_t k = 1; k <= Max_Entries; ++k) full += std::to_string(2 * k + 1) + "/" + std::to_string(2 * k) + " step\n";
    const std::string dictionaries[] = {
        settings_test::Read_File(std::string(ORVEL_SOURCE_DIR) + "/data/intnam.par"),
        "! names\nTitle\n 0\n1/1 unison\n9/4 ninth\n3/4 falling fourth\n11/8 eleventh\n121/100 square\n"
        "7/1 seventh harmonic\n|0 0 0 0 1> eleven\n0/1 nothing\n",
        "! names\nTitle\n 0\n" + full,
        "! names\nTitle\n 0\n2/1 octaaf\n11/8 elfde\n",
        "! names\nTitle\n 0\n",
    };
    std::vector<Rational> ratios;
    for (int32_t n = 0; n <= 130; ++n)
        for (int32_t d = 1; d <= 130; ++d) ratios.push_back({n, d});
    const Rational others[] = {{-3, 2}, {3, -2}, {6, 4}, {9, 6}, {0, 5}, {22, 16}, {242, 1}, {121, 64}, {363, 2},
                               {18, 1}, {49, 9}, {98, 9}, {100, 49}, {11, 1}, {176, 1}, {1331, 1024},
                               {2147395600, 2147302921}, {2147395601, 2147302921}, {INT32_MAX, 1}, {1, INT32_MAX},
                               {INT32_MAX, INT32_MAX - 1}, {INT32_MIN, 1}, {1162261467, 1073741824},
                               {1220703125, 1}, {1977326743, 1}, {1977326743, 1073741824}, {214358881, 134217728},
                               // odd squares and other numbers of 1 modulo 8 beyond the grid above
                               {289, 256}, {10201, 10000}, {10000, 10201}, {20402, 10000}, {57, 32},
                               {1000001, 1}, {1046529, 1}, {2146654199, 1}, {2146689, 2097152}};
    ratios.insert(ratios.end(), std::begin(others), std::end(others));
    for (int32_t k = 0; k <= 30; ++k) {
        ratios.push_back({int32_t{1} << k, 1});
        ratios.push_back({1, int32_t{1} << k});
        ratios.push_back({11 << std::min(k, 27), 1});
    }
    std::string room, rules_room;
    for (const std::string& dictionary : dictionaries) {
        Load(dir.Write("names.par", dictionary));
        for (const Rational& r : ratios)
            EXPECT_EQ(std::string(Name_Of_Ratio(r, room)), std::string(Name_Of_Ratio_By_Rules(r, rules_room)))
                << r.Numerator << "/" << r.Denominator << " of dictionary " << Count();
    }
}

namespace {

// Expects Name_Of_Ratio to give the rules' name of every ratio of the list, in the list's order.
void Expect_Names_Of_The_Rules(const std::vector<Rational>& ratios, const std::string& under) {
    std::string room, rules_room;
    for (const Rational& r : ratios)
        EXPECT_EQ(std::string(Name_Of_Ratio(r, room)), std::string(Name_Of_Ratio_By_Rules(r, rules_room)))
            << r.Numerator << "/" << r.Denominator << " under " << under;
}

}  // namespace

// The names a dictionary keeps for the ratios it was asked about are the names of the rules
// whether the ratio is asked once or again: every n/d up to 150 (far more ratios than the memo
// has slots, so that many share a slot), forward, backward and interleaved with a ratio from the
// other end, under dictionaries loaded in turn after the memo of the one before was filled.
// The dictionaries hold names that compose to just under, at and just over the bytes a slot
// holds, a long name, empty names, a Dutch octave and a full set of entries.
TEST(Intervals, KeptNamesAreTheNamesOfTheRules) {
    Temporary_Directory dir;
    std::string full;
    for (int32_t k = 1; k <= Max_Entries; ++k) full += std::to_string(2 * k + 1) + "/" + std::to_string(2 * k) + " step\n";
    // 11/4, 13/4 and 17/8 compose to names of 47, 48 and 49 bytes with " +1 octave".
    const std::string boundary = "11/8 " + std::string(37, 'a') + "\n13/8 " + std::string(38, 'b') + "\n17/16 " +
                                 std::string(39, 'c') + "\n";
    const std::string dictionaries[] = {
        settings_test::Read_File(std::string(ORVEL_SOURCE_DIR) + "/data/intnam.par"),
        "! names\nTitle\n 0\n" + boundary + "19/16 " + std::string(110, 'l') + "\n23/16\n29/16 =\n3/2\n",
        "! names\nTitle\n 0\n2/1 octaaf\n11/8 elfde\n9/8\n",
        "! names\nTitle\n 0\n" + full,
        "! names\nTitle\n 0\n",
        "! names\nTitle\n 0\n3/2 fifth again\n" + boundary,
    };
    std::vector<Rational> forward;
    for (int32_t n = 1; n <= 150; ++n)
        for (int32_t d = 1; d <= 150; ++d) forward.push_back({n, d});
    const Rational others[] = {{0, 1}, {-3, 2}, {3, -2}, {0, 0}, {11, 4}, {13, 4}, {17, 8}, {361, 256}, {23, 8}, {29, 4},
                               {INT32_MAX, 1}, {1, INT32_MAX}, {2147395600, 2147302921}, {1073741824, 1}};
    forward.insert(forward.end(), std::begin(others), std::end(others));
    const std::vector<Rational> backward(forward.rbegin(), forward.rend());
    std::vector<Rational> interleaved;
    for (size_t i = 0; i < forward.size(); ++i) {
        interleaved.push_back(forward[i]);
        interleaved.push_back(backward[i]);
    }
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < std::size(dictionaries); ++i) {
            Load(dir.Write("names.par", dictionaries[i]));
            const std::string under = "dictionary " + std::to_string(i) + " of round " + std::to_string(round);
            Expect_Names_Of_The_Rules(forward, under);
            Expect_Names_Of_The_Rules(backward, under);
            Expect_Names_Of_The_Rules(interleaved, under);
        }
    }
}

// Names at the edges of what a memo slot holds, asked twice in a row and between other names:
// composed names of 47 and 48 bytes are kept whole, one of 49 bytes and long ones are composed
// each time, entries' empty names stay empty, and ratios that are not positive, asked first
// while the memo has no slots of its own, go to the rules.
TEST(Intervals, KeptNamesAtTheSizeOfASlot) {
    Temporary_Directory dir;
    const std::string a(37, 'a'), b(38, 'b'), c(39, 'c'), l(110, 'l');
    Load_Entries(dir, "11/8 " + a + "\n13/8 " + b + "\n17/16 " + c + "\n19/16 " + l + "\n23/16\n29/16 =\n");
    struct Case { Rational r; std::string name; };
    const Case cases[] = {
        {{0, 0}, "silence"},  // 0/0 lies where an empty slot has its key
        {{0, 1}, "silence"},
        {{-3, 2}, ""},
        {{11, 4}, a + " +1 octave"},
        {{13, 4}, b + " +1 octave"},
        {{17, 8}, c + " +1 octave"},
        {{17, 4}, c + " +2 octaves"},
        {{19, 16}, l},
        {{19, 8}, l + " +1 octave"},
        {{361, 256}, "two (" + l + ")"},
        {{23, 16}, ""},
        {{23, 8}, " +1 octave"},
        {{29, 16}, ""},
        {{29, 4}, " +2 octaves"},
        {{9, 4}, "perfect 9th"},
        {{31, 16}, ""},
        {{8, 1}, "3 octaves"},
    };
    std::string room;
    for (int pass = 0; pass < 3; ++pass)
        for (const Case& k : cases) {
            EXPECT_EQ(Name_Of_Ratio(k.r, room), k.name) << k.r.Numerator << "/" << k.r.Denominator << " pass " << pass;
            EXPECT_EQ(Name_Of_Ratio(k.r, room), k.name) << k.r.Numerator << "/" << k.r.Denominator << " again";
            EXPECT_EQ(Name_Of_Ratio(k.r), k.name) << k.r.Numerator << "/" << k.r.Denominator << " as a string";
        }
}

// No name kept under one dictionary answers under the next: a load, a start that leaves the
// shipped names waiting and a start from another file each bring their own names at the next
// call, and a load that fails keeps the dictionary and its names.
TEST(Intervals, KeptNamesGoWithTheirDictionary) {
    Temporary_Directory dir;
    const std::string shipped = settings_test::Read_File(std::string(ORVEL_SOURCE_DIR) + "/data/intnam.par");
    Load(dir.Write("loaded.par", shipped));
    const Rational asked[] = {{11, 8}, {11, 4}, {8, 1}};
    std::vector<std::string> shipped_names;
    for (const Rational& r : asked) shipped_names.push_back(Name_Of_Ratio(r));
    ASSERT_NE(shipped_names[0], "first eleventh");

    std::string room;
    Load_Entries(dir, "11/8 first eleventh\n");
    EXPECT_EQ(Name_Of_Ratio({11, 8}, room), "first eleventh");
    EXPECT_EQ(Name_Of_Ratio({11, 4}, room), "first eleventh +1 octave");
    EXPECT_EQ(Name_Of_Ratio({8, 1}, room), "3 octaves");
    EXPECT_THROW(Load(dir.Write("bad.par", "Title\n 0\n11/8 second eleventh\nmajor third 5/4\n")),
                 Persist_Exceptions::INVALID_FILE_DATA);
    EXPECT_THROW(Load(dir.File("missing.par")), Persist_Exceptions::OPEN_ERROR);
    EXPECT_EQ(Name_Of_Ratio({11, 8}, room), "first eleventh");
    EXPECT_EQ(Name_Of_Ratio({11, 4}, room), "first eleventh +1 octave");

    Load_Entries(dir, "2/1 octaaf\n11/8 second eleventh\n");
    EXPECT_EQ(Name_Of_Ratio({11, 8}, room), "second eleventh");
    EXPECT_EQ(Name_Of_Ratio({11, 4}, room), "second eleventh +1 octaaf");
    EXPECT_EQ(Name_Of_Ratio({8, 1}, room), "3 octaven");

    Start(dir.Write("intnam.par", shipped));
    for (size_t i = 0; i < std::size(asked); ++i) EXPECT_EQ(Name_Of_Ratio(asked[i], room), shipped_names[i]) << i;

    Start(dir.Write("other.par", "! names\nTitle\n 0\n11/8 third eleventh\n"));
    EXPECT_EQ(Name_Of_Ratio({11, 8}, room), "third eleventh");
    EXPECT_EQ(Name_Of_Ratio({11, 4}, room), "third eleventh +1 octave");
}

// The shipped names that a start reads from the bytes built in are those that Load reads from
// the same file: the names of every ratio the file lists, of each such ratio an octave up and of
// every n/d up to 100, and the count.
TEST(Intervals, TheShippedNamesOfAStartAreThoseOfALoad) {
    Temporary_Directory dir;
    const std::string shipped = settings_test::Read_File(std::string(ORVEL_SOURCE_DIR) + "/data/intnam.par");
    std::vector<Rational> ratios;
    std::istringstream lines(shipped);
    for (std::string line; std::getline(lines, line);) {
        int32_t n = 0, d = 0;
        char slash = 0;
        std::istringstream fields(line);
        if (fields >> n >> slash >> d && slash == '/' && n > 0 && d > 0) {
            ratios.push_back({n, d});
            if (n <= INT32_MAX / 2) ratios.push_back({2 * n, d});
        }
    }
    ASSERT_GT(ratios.size(), 200u);
    for (int32_t n = 1; n <= 100; ++n)
        for (int32_t d = 1; d <= 100; ++d) ratios.push_back({n, d});
    const std::string path = dir.Write("intnam.par", shipped);
    Load(path);
    const int count = Count();
    std::vector<std::string> loaded;
    for (const Rational& r : ratios) loaded.push_back(Name_Of_Ratio(r));

    Load_Entries(dir, "3/2 kwint\n");
    Start(path);
    for (size_t i = 0; i < ratios.size(); ++i)
        EXPECT_EQ(Name_Of_Ratio(ratios[i]), loaded[i]) << ratios[i].Numerator << "/" << ratios[i].Denominator;
    EXPECT_EQ(Count(), count);
}
