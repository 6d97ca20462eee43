/*
 * Checks the Modes functions in three groups: reading the catalogue modenam.par, handling step
 * lists, and deriving the property code of a pattern. Tests that look up entries first build a
 * Catalogue_Home, whose file then answers the lookups for as long as the object is in scope; the
 * step and property tests work on arrays alone. The property tests compare Step_Properties with
 * literal codes and with a code put together from the single tests. The last test runs the same
 * lookups on the shipped catalogue.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "model/modes.hpp"
#include "settings/scale_home.hpp"
#include "model/tuning_math.hpp"
#include "support/catalogue_home.hpp"
#include "support/error_matchers.hpp"

using namespace Modes;

namespace {

// Gives a pattern the indices 1 to n, the base that most expectations below assume; tests of other
// bases construct Step_Array themselves.
Step_Array Steps(std::initializer_list<int32_t> steps) { return Step_Array(1, steps); }

// Both ends are included. With last = first - 1 the result is empty, so a count of 0 from a base
// of 1 compares equal to an empty list.
std::vector<int32_t> Values(const Step_Array& a, int32_t first, int32_t last) {
    std::vector<int32_t> values;
    for (int32_t i = first; i <= last; ++i) values.push_back(a(i));
    return values;
}

// The steps of entry N.
std::vector<int32_t> Entry_Steps(int32_t n) {
    // The room of 64 is larger than the entries read through this helper; Get_Steps raises on an
    // array too short for the entry, so a longer entry needs more room here.
    Step_Array out(1, 64);
    const Steps_Of_Entry entry = Get_Steps(n, out);
    return Values(out, 1, entry.Size);
}

// Positions count from 1 and the rest stay false. A position outside 1 to n has no element to set.
Indexed_Vector<bool> Selection(int32_t n, std::initializer_list<int32_t> positions) {
    Indexed_Vector<bool> selected(1, n, false);
    for (int32_t p : positions) selected(p) = true;
    return selected;
}

// Pairs the catalogue's file name with a fixture, so that a Catalogue_Home built from it offers
// the fixture as modenam.par.
std::pair<std::string, std::string> Mode_File(const std::string& fixture) {
    return {"modenam.par", Catalogue_Home::Fixture("modes/" + fixture)};
}

using V = std::vector<int32_t>;

}  // namespace

// ---- The catalogue file -------------------------------------------------------------------------

TEST(ModesCatalogue, EntryRules) {
    // The count of 14 and the capacity of 20 are different limits: entries 15 to 20 can be read
    // and are empty, while entry 21 raises.
    Catalogue_Home home({Mode_File("rules.par")});
    EXPECT_EQ(Max_Mode_Size(), 12);
    EXPECT_EQ(Count(), 14);  // the empty line ends the list

    EXPECT_EQ(Entry_Steps(1), (V{2, 2, 1, 2, 2, 2, 1}));
    EXPECT_EQ(Mode_Size(1), 7);
    EXPECT_EQ(Mode_Name(1), "Major, Ionian");
    EXPECT_EQ(Mode_First_Name(1), "Major");
    // The division is the sum of the steps: 2+2+1+2+2+2+1 = 12.
    EXPECT_EQ(Mode_Division(1), 12);
    EXPECT_EQ(Mode_Division(2), 19);
    EXPECT_EQ(Mode_Line_Image(1, false), " 2 2 1 2 2 2 1 Major, Ionian");

    // Mixolydian is stored as the steps of the major mode with a start of 5. Get_Steps returns
    // them unrotated and reports the start apart; read from the fifth step they give 2 2 1 2 2 1
    // 2.
    Step_Array out(1, 12);
    const Steps_Of_Entry mixolydian = Get_Steps(4, out);
    EXPECT_EQ(mixolydian.Start, 5);
    EXPECT_EQ(Values(out, 1, mixolydian.Size), (V{2, 2, 1, 2, 2, 2, 1}));
    EXPECT_EQ(Mode_Steps_Image(4), "[5] 2 2 1 2 2 2 1");
    EXPECT_EQ(Mode_Line_Image(4, true), "12: [5] 2 2 1 2 2 2 1 Mixolydian");

    EXPECT_EQ(Entry_Steps(5), (V{3, 3, 2}));  // steps before "#", the name after it
    // The blank after "#" stays part of the name, and the first name, cut at the comma, keeps it
    // too.
    EXPECT_EQ(Mode_Name(5), " 8-tone, first half");
    EXPECT_EQ(Mode_First_Name(5), " 8-tone");
    EXPECT_EQ(Mode_Name(6), "Long name continued");
    EXPECT_EQ(Entry_Steps(7), (V{2, 2, 1}));  // the steps stop at the letter
    EXPECT_EQ(Mode_Name(7), "z 2");
    // A line of blanks still takes an entry number, unlike the empty line that ends the list.
    // Dropping it would shift the numbers of the entries after it.
    EXPECT_EQ(Mode_Size(8), 0);  // a line of blanks
    EXPECT_EQ(Mode_Name(8), "");
    EXPECT_EQ(Mode_Division(8), 0);
    EXPECT_EQ(Mode_Name(9), "Neo/Dorian");
    EXPECT_EQ(Mode_Name(10), "Cut and here");  // a backslash inside a name cuts the rest of its line
    EXPECT_EQ(Entry_Steps(11), (V{-1, 3}));
    EXPECT_EQ(Mode_Name(14), "Melodic minor");

    // Entries up to the capacity exist empty; beyond it there are none.
    EXPECT_EQ(Mode_Size(20), 0);
    EXPECT_EQ(Mode_Name(20), "");
    EXPECT_THROW(Mode_Size(21), CONSTRAINT_ERROR);
    EXPECT_THROW(Mode_Name(0), CONSTRAINT_ERROR);
    // Three places cannot take the seven steps of entry 1: the call raises instead of handing back
    // a shortened mode.
    Step_Array short_out(1, 3);
    EXPECT_THROW(Get_Steps(1, short_out), CONSTRAINT_ERROR);
}

TEST(ModesCatalogue, CapacityAndMissingFile) {
    {
        // The inner block ends this home before the next one is built, so the two catalogues do
        // not overlap. Here capacity and count are both 3, and entry 4 raises where the fixture
        // above gave empty entries.
        Catalogue_Home home({Mode_File("capacity.par")});
        EXPECT_EQ(Count(), 3);
        EXPECT_EQ(Mode_Name(3), "Phrygian");
        EXPECT_THROW(Mode_Name(4), CONSTRAINT_ERROR);
    }
    // A missing file is no error for Count, which gives 0. The capacity is 0 as well, so even
    // entry 1 raises.
    Catalogue_Home home({});
    EXPECT_EQ(Max_Mode_Size(), 0);
    EXPECT_EQ(Count(), 0);
    EXPECT_THROW(Mode_Size(1), CONSTRAINT_ERROR);
    Step_Array out(1, 7);
    // A name looked up without a catalogue: the error says so, rather than that no mode has it.
    EXPECT_ORVEL_ERROR(Find_Mode("major", 0, out), NO_CATALOGUE, "modenam.par was not found");
    EXPECT_EQ(Find_Steps(Steps({2, 2, 1, 2, 2, 2, 1})), "");
}

// The size in the header is cut to 512, yet the entries are still read: a large maximum does not
// make the file invalid.
TEST(ModesCatalogue, HugeHeaderMaximumIsCut) {
    Catalogue_Home home({Mode_File("bad/huge_size.par")});
    EXPECT_EQ(Max_Mode_Size(), 512);  // callers size their arrays by it
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Entry_Steps(1), (V{2, 2, 1, 2, 2, 2, 1}));
}

TEST(ModesCatalogue, MalformedFileEmptiesTheList) {
    for (const char* fixture : {"bad/dash_steps.par", "bad/too_many_steps.par"}) {
        Catalogue_Home home({Mode_File(fixture)});
        // A step list is read without the catalogue.
        Step_Array out(1, 12);
        // This lookup has to come before Count below. It succeeds although the file is malformed,
        // which shows that a step list leaves the catalogue unread; after Count the error would
        // already have been reported.
        const Found_Mode steps = Find_Mode("[5] 2 2 1", 0, out);
        EXPECT_EQ(steps.Start, 5);
        EXPECT_EQ(steps.Last, 3);
        EXPECT_EQ(steps.Matches, 1);

        EXPECT_ORVEL_ERROR(Count(), Persist_Exceptions::INVALID_FILE_DATA, "modes:253");
        EXPECT_EQ(Count(), 0) << fixture;  // reported once, empty from then on
        // After the failed read entry 1 still exists and is empty, unlike the missing file, where
        // asking for it raises. A search by name goes on naming the format error as its reason.
        EXPECT_EQ(Mode_Name(1), "");
        EXPECT_ORVEL_ERROR(Find_Mode("major", 0, out), NO_CATALOGUE, "Error in file format of " + Scale_Home::Home_File("modenam.par"));
    }
}

// ---- Step lists ---------------------------------------------------------------------------------

TEST(ModesSteps, ParseSteps) {
    // A start of 0 means that the text had no bracketed number. Brackets may stand anywhere
    // between the steps and are not counted among them.
    struct Case {
        const char* text;
        int32_t start;
        V steps;
    };
    const Case cases[] = {
        {"2 2 1 2 2 2 1", 0, {2, 2, 1, 2, 2, 2, 1}},
        {"2 2 1 2 2 2 1 [5]", 5, {2, 2, 1, 2, 2, 2, 1}},
        {"[3] 2\t1 [-4]  2", -4, {2, 1, 2}},  // the last bracketed number counts
        {"-1 3 +2", 0, {-1, 3, 2}},
        {"  ", 0, {}},
        {"", 0, {}},
        {"2147483647 -2147483648", 0, {2147483647, -2147483647 - 1}},
    };
    for (const Case& c : cases) {
        Step_Array out(1, 8);
        const Parsed_Steps parsed = Parse_Steps(c.text, out);
        EXPECT_EQ(parsed.Start, c.start) << c.text;
        EXPECT_EQ(Values(out, 1, parsed.Count), c.steps) << c.text;
    }
    // Count is a number of steps, not the last index: from base 0 the two steps lie at 0 and 1 and
    // Count is 2.
    Step_Array from_zero(0, 3);
    EXPECT_EQ(Parse_Steps("4 5", from_zero).Count, 2);
    EXPECT_EQ(from_zero(0), 4);

    Step_Array out(1, 8);
    // A single bad character refuses the whole text. "2-2-1" fails because a sign must start a new
    // number, and 2147483648 because it is one above the largest step.
    for (const char* bad : {"-", "[x]", "2-2-1", "2.5", "2a", "[]", "[", "2147483648", "1 # 2"})
        EXPECT_ORVEL_ERROR(Parse_Steps(bad, out), Modes::ILLEGAL_PATTERN, "modes:61");
    Step_Array two(1, 2);
    EXPECT_ORVEL_ERROR(Parse_Steps("1 2 3", two), Modes::OVERFLOW, "modes:66");
    // The start takes no room: two steps fill the array and [7] is still accepted after them.
    EXPECT_EQ(Parse_Steps("1 2 [7]", two).Start, 7);
}

TEST(ModesSteps, ImagesAndSums) {
    const Step_Array major = Steps({2, 2, 1, 2, 2, 2, 1});
    EXPECT_EQ(Steps_Image(major, 0, false), " 2 2 1 2 2 2 1");
    EXPECT_EQ(Steps_Image(major, 5, false), "[5] 2 2 1 2 2 2 1");
    // The image with the sum is "12: " followed by the plain image, whose own leading blank makes
    // the second one. With a start, the bracket stands in that place.
    EXPECT_EQ(Steps_Image(major, 0, true), "12:  2 2 1 2 2 2 1");
    EXPECT_EQ(Steps_Image(Step_Array(), 0, true), "0: ");
    EXPECT_EQ(Steps_Image(Steps({2147483647}), 0, false), " 2147483647");
    EXPECT_ORVEL_ERROR(Steps_Image(Steps({2147483647}), 0, true), Modes::OVERFLOW, "modes:92");
    EXPECT_EQ(Steps_Sum(major), 12);
    EXPECT_EQ(Steps_Sum(Step_Array()), 0);
    // Steps_Sum raises CONSTRAINT_ERROR on overflow, whereas the image with a sum raises OVERFLOW.
    // A caller that catches one of them does not get the other.
    EXPECT_THROW(Steps_Sum(Steps({2147483647, 1})), CONSTRAINT_ERROR);

    // The arrays start at 3, so a sort that assumed base 1 would fail here.
    Step_Array a(3, {3, 1, 2, 1, 3, 3});
    Sort_Steps(a);
    EXPECT_EQ(Values(a, 3, 8), (V{1, 1, 2, 3, 3, 3}));
    Step_Array b(3, {3, 1, 2, 1, 3, 3});
    // The result is the last index in use, not a count: three distinct values from index 3 end at
    // 3 + 3 - 1 = 5. An empty array gives its own last index, below its first.
    EXPECT_EQ(Sort_Unique(b), 5);
    EXPECT_EQ(Values(b, 3, 5), (V{1, 2, 3}));
    Step_Array empty(4, 3);
    EXPECT_EQ(Sort_Unique(empty), 3);
}

TEST(ModesSteps, DegreesToSteps) {
    Step_Array out(1, 12);
    // Each step is the distance from the selected position before it, and the first is measured
    // from 0: 2-0, 4-2, 5-4 and so on up to 12-11 give 2 2 1 2 2 2 1.
    EXPECT_EQ(Degrees_To_Steps(Selection(12, {2, 4, 5, 7, 9, 11, 12}), out), 7);
    EXPECT_EQ(Values(out, 1, 7), (V{2, 2, 1, 2, 2, 2, 1}));
    EXPECT_EQ(Degrees_To_Steps(Selection(12, {}), out), 0);

    Step_Array short_out(1, 3);
    // Five selected degrees need five steps, and there is room for three.
    EXPECT_ORVEL_ERROR(Degrees_To_Steps(Selection(12, {3, 5, 8, 10, 12}), short_out), Modes::OVERFLOW, "modes:148");
}

// ---- Searches -----------------------------------------------------------------------------------

TEST(ModesSearch, FindMode) {
    Catalogue_Home home({Mode_File("rules.par")});
    Step_Array out(1, 12);
    // A text that reads as a step list is returned as given. The division of 12 does not filter
    // it, although -1 + 3 is 2.
    const Found_Mode steps = Find_Mode("-1 3", 12, out);
    EXPECT_EQ(steps.Matches, 1);
    EXPECT_EQ(Values(out, 1, steps.Last), (V{-1, 3}));

    // A 19-step Dorian comes first; division 12 skips it.
    const Found_Mode dorian = Find_Mode("dorian", 12, out);
    EXPECT_EQ(dorian.Matches, 2);  // 'Dorian, Phrygian-like' and 'Neo/Dorian'
    EXPECT_EQ(dorian.Start, 0);
    EXPECT_EQ(Values(out, 1, dorian.Last), (V{2, 1, 2, 2, 2, 1, 2}));
    // Without a division the first match is the 19-step entry, since 3+2+3+3+3+2+3 = 19. Out holds
    // the steps of the first match, while Matches counts them all.
    const Found_Mode any = Find_Mode("DORIAN", 0, out);
    EXPECT_EQ(any.Matches, 3);
    EXPECT_EQ(Values(out, 1, any.Last), (V{3, 2, 3, 3, 3, 2, 3}));
    // Finding nothing is reported by Matches = 0, not by an exception, so callers must test it
    // before they use the steps.
    EXPECT_EQ(Find_Mode("dorian", 17, out).Matches, 0);

    const Found_Mode mixolydian = Find_Mode("mixo*", 12, out);
    EXPECT_EQ(mixolydian.Matches, 1);
    EXPECT_EQ(mixolydian.Start, 5);
    // Last is an index into the caller's array: seven steps from index 5 end at 5 + 7 - 1 = 11.
    Step_Array from_five(5, 16);
    EXPECT_EQ(Find_Mode("major", 0, from_five).Last, 11);
    EXPECT_EQ(from_five(5), 2);

    // The opening character picks the reader: "(" is judged as a name pattern, while "[x]" goes to
    // the step parser and fails there.
    EXPECT_ORVEL_ERROR(Find_Mode("(", 0, out), Modes::ILLEGAL_PATTERN, "modes:310");
    EXPECT_ORVEL_ERROR(Find_Mode("[x]", 0, out), Modes::ILLEGAL_PATTERN, "modes:61");
    Step_Array three(1, 3);
    EXPECT_ORVEL_ERROR(Find_Mode("major", 0, three), Modes::OVERFLOW, "modes:402");

    const Catalogue_Patterns::Name_Pattern neo = Name_Pattern_To_Regexp("neo");
    EXPECT_TRUE(Name_Matches(9, neo));
    EXPECT_FALSE(Name_Matches(3, neo));
    EXPECT_THROW(Name_Matches(21, neo), CONSTRAINT_ERROR);
}

TEST(ModesSearch, FindModeInQuotes) {
    Catalogue_Home home({Mode_File("rules.par")});
    Step_Array out(1, 12);
    // A step list is typed in quotes on a command line; a name pattern may be too.
    const Found_Mode steps = Find_Mode("\"2 2 1 2 2 2 1\"", 0, out);
    EXPECT_EQ(steps.Matches, 1);
    EXPECT_EQ(Values(out, 1, steps.Last), (V{2, 2, 1, 2, 2, 2, 1}));
    EXPECT_EQ(Find_Mode("\"dorian\"", 12, out).Matches, 2);
    // The quotes come off before the text is judged, so this fails in the step parser just as the
    // unquoted text would.
    EXPECT_ORVEL_ERROR(Find_Mode("\"2 x\"", 0, out), Modes::ILLEGAL_PATTERN, "modes:61");
}

TEST(ModesSearch, NameContains) {
    Catalogue_Home home({Mode_File("rules.par")});
    struct Case {
        const char* query;
        int32_t entry;
        bool contained;
    };
    // Each word is sought by itself, so "phrygian like" fits "Phrygian-like" without its hyphen. A
    // query of separators alone has no words and fits any name, which makes an empty query list
    // everything.
    const Case cases[] = {
        {"ionian", 1, true},          // case is ignored
        {"major, ion", 1, true},      // every word, in any order, parts of words too
        {"ion major", 1, true},
        {"major dorian", 1, false},   // one word missing
        {"", 1, true},                // no words
        {" ,\t", 3, true},
        {"phrygian-like", 3, true},
        {"phrygian like", 3, true},
        {"lydian", 3, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Name_Contains(c.query, c.entry), c.contained) << c.query;
    EXPECT_THROW(Name_Contains("x", 21), CONSTRAINT_ERROR);
}

TEST(ModesSearch, FindSteps) {
    Catalogue_Home home({Mode_File("rules.par")});
    // Mixolydian has the same steps but a start: the first entry without one is named.
    EXPECT_EQ(Find_Steps(Steps({2, 2, 1, 2, 2, 2, 1})), " Major, Ionian");
    EXPECT_EQ(Find_Steps_Entry(Steps({2, 2, 1, 2, 2, 2, 1})), 1);
    EXPECT_EQ(Find_Steps(Steps({2, 1, 2, 1, 2, 1})), " Cut and here");
    // The whole list must agree: the first four steps of the major mode are no match.
    EXPECT_EQ(Find_Steps(Steps({2, 2, 1, 2})), "");
    EXPECT_EQ(Find_Steps(Steps({2, 2, 2})), "");
    EXPECT_EQ(Find_Steps_Entry(Step_Array()), 8);  // the entry without steps
}

// The queries on entry 12 hold the tolerance from both sides: a stricter rule breaks the accepted
// spellings, a looser one the refused.
TEST(ModesSearch, NameResembles) {
    Catalogue_Home home({Mode_File("rules.par")});
    EXPECT_TRUE(Name_Resembles(13, "Bairav"));  // "h" is left out
    EXPECT_TRUE(Name_Resembles(12, "Lydan"));   // one deletion
    EXPECT_TRUE(Name_Resembles(12, "Hypolidian"));
    EXPECT_FALSE(Name_Resembles(12, "hypolidian"));  // the lower-case "h" goes, the upper-case one stays
    EXPECT_FALSE(Name_Resembles(12, "Lydain"));  // an exchange counts two
    EXPECT_TRUE(Name_Resembles(14, "melodik minor"));  // through the pair of tokens
    EXPECT_TRUE(Name_Resembles(13, "a"));  // one character: contained in a token, in the same case
    EXPECT_FALSE(Name_Resembles(13, "A"));
    EXPECT_TRUE(Name_Resembles(7, "Z"));   // "z 2", the two tokens together, is two edits from it
    EXPECT_FALSE(Name_Resembles(1, "dorian"));
}

TEST(ModesSearch, HasStepCounts) {
    Catalogue_Home home({Mode_File("rules.par")});
    // The smaller step's count comes first: the major mode has two steps of 1 and five of 2. The
    // exchanged counts therefore fail.
    EXPECT_TRUE(Has_Step_Counts(2, 5, 1));
    EXPECT_FALSE(Has_Step_Counts(5, 2, 1));
    EXPECT_FALSE(Has_Step_Counts(2, 4, 1));
    EXPECT_TRUE(Has_Step_Counts(3, 3, 10));   // 2 1 2 1 2 1
    EXPECT_TRUE(Has_Step_Counts(1, 1, 11));   // -1 3
    EXPECT_TRUE(Has_Step_Counts(1, 2, 5));    // 3 3 2
    EXPECT_FALSE(Has_Step_Counts(3, 4, 13));  // 1 3 1 2 1 3 1: three sizes
    EXPECT_FALSE(Has_Step_Counts(0, 0, 8));   // no steps
    EXPECT_THROW(Has_Step_Counts(1, 1, 0), CONSTRAINT_ERROR);
}

// ---- Properties ---------------------------------------------------------------------------------

TEST(ModesProperties, PropertyCodes) {
    // A code has nine characters: propriety in 0 and 1, one letter in 3, the evenness pair in 5
    // and 6 and symmetry in 8; the others are blank. Steps 1 1 5 are not proper because one step
    // of 5 is wider than two steps of 1+1.
    struct Case {
        Step_Array s;
        const char* code;
    };
    const Case cases[] = {
        {Steps({2, 2, 1, 2, 2, 2, 1}), " P M ME S"},  // proper, Myhill, maximally even, odd
        {Steps({2, 1, 2, 1, 2, 1}), "SP B ME  "},     // repeats three times
        {Steps({1, 1, 1, 1}), "SP B ME I"},
        {Steps({12}), "SP   ME I"},
        {Steps({1, 3}), "SP M DE  "},
        {Steps({1, 1, 5}), " N M DE S"},              // not proper
        {Steps({1, 2, 1, 3}), " P G D3  "},           // the two-size spread
        {Steps({1, 1, 2, 2}), " P   D3 S"},           // the rotation 1 2 2 1 is symmetric
        {Steps({1, 2, 3}), " P   T3  "},           // 3 is a step and a class-2 size
        {Steps({2, 2, 3, 2, 3}), "SP M ME S"},        // the pentatonic
        {Step_Array(), "         "},
    };
    for (const Case& c : cases) EXPECT_EQ(Step_Properties(c.s), c.code) << Steps_Image(c.s, 0, false);
}

TEST(ModesProperties, Tests) {
    // The result is how often the smallest repeating part occurs, not its length: 2 1 occurs three
    // times. A pattern without repetition gives 1, and so does an empty one.
    EXPECT_EQ(Period_Count(Steps({2, 1, 2, 1, 2, 1})), 3);
    EXPECT_EQ(Period_Count(Steps({2, 2, 1, 2, 2, 2, 1})), 1);
    EXPECT_EQ(Period_Count(Steps({1, 1, 1, 1})), 4);
    EXPECT_EQ(Period_Count(Steps({5})), 1);
    EXPECT_EQ(Period_Count(Step_Array()), 1);

    EXPECT_TRUE(Is_Maximally_Even(Steps({2, 2, 1, 2, 2, 2, 1})));
    EXPECT_TRUE(Is_Maximally_Even(Steps({7})));
    EXPECT_FALSE(Is_Maximally_Even(Step_Array()));
    EXPECT_FALSE(Is_Maximally_Even(Steps({1, 3})));  // two sizes two apart
    EXPECT_FALSE(Is_Maximally_Even(Steps({1, 2, 3})));

    EXPECT_TRUE(Is_Palindrome(Steps({1, 2, 1})));
    EXPECT_TRUE(Is_Palindrome(Steps({1, 2, 2, 1})));
    EXPECT_FALSE(Is_Palindrome(Steps({1, 2})));
    EXPECT_FALSE(Is_Palindrome(Step_Array()));
    // Unlike Is_Palindrome, this looks at the rotations other than the pattern as it stands, so a
    // pattern can pass one test and fail the other.
    EXPECT_TRUE(Has_Symmetric_Rotation(Steps({1, 1, 2, 2})));
    EXPECT_FALSE(Has_Symmetric_Rotation(Steps({1, 2, 1})));  // only the pattern itself
    EXPECT_FALSE(Has_Symmetric_Rotation(Steps({4})));
    EXPECT_TRUE(Has_Symmetric_Rotation(Step_Array(-2, {2, 2, 1, 2, 2, 2, 1})));  // the Dorian rotation

    EXPECT_TRUE(Is_Spread_Two_Size(Steps({1, 2})));
    EXPECT_FALSE(Is_Spread_Two_Size(Steps({3})));
    EXPECT_TRUE(Is_Spread_Two_Size(Steps({1, 2, 1, 3})));
    EXPECT_FALSE(Is_Spread_Two_Size(Steps({2, 2, 1, 2, 2, 2, 1})));  // 6 is a fourth and a fifth
    EXPECT_FALSE(Is_Spread_Two_Size(Steps({1, 1, 2, 2})));
    // 200 steps never get the letter G.
    Step_Array long_pattern(1, 200, 2);
    // With one 1 among steps of 2, a class of k steps has the sizes 2k and 2k - 1, hence M. The 3
    // set below gives single steps a third size and takes the letter away.
    long_pattern(200) = 1;
    EXPECT_EQ(Step_Properties(long_pattern)[3], 'M');
    long_pattern(100) = 3;
    EXPECT_EQ(Step_Properties(long_pattern)[3], ' ');
}

// The property code as the header composes it from the single tests, each of which reads the
// classes on its own: Step_Properties finds them all in one pass and must give the same code.
std::string Composed_Code(const Step_Array& s) {
    std::string code(9, ' ');
    const int32_t n = s.Length();
    // Nine blanks are the whole answer for an empty pattern; the tests below need at least one
    // step.
    if (n == 0) return code;
    Tuning_Math::Degree_List degrees(1, n);
    int32_t sum = 0;
    // Running sums turn steps into degrees, so 2 2 1 becomes 2 4 5. The index is shifted by
    // s.First() because the pattern may start anywhere, while the degrees start at 1.
    for (int32_t i = 1; i <= n; ++i) degrees(i) = sum += s(s.First() + i - 1);
    const Tuning_Math::Propriety p = Tuning_Math::Step_Propriety(degrees);
    code[0] = p.Proper && p.Strictly_Proper ? 'S' : ' ';
    code[1] = p.Proper ? 'P' : 'N';
    const bool myhill = Has_Class_Sizes(s, 2, true);
    // The order decides where several letters could apply: M goes before B, and B before G. Steps
    // 2 1 2 1 2 1 are no M, since two neighbours always make 3, and get B for their three periods.
    code[3] = myhill ? 'M' : Period_Count(s) >= 2 ? 'B' : n <= 199 && Is_Spread_Two_Size(s) ? 'G' : ' ';
    // The tests run from the strictest to the loosest, because a pattern that meets one can also
    // meet a later one. The diatonic steps have two sizes per class and would read DE if ME were
    // not asked first.
    const char* evenness = Is_Maximally_Even(s)          ? "ME"
                           : Has_Class_Sizes(s, 2, false) ? "DE"
                           : Has_Class_Sizes(s, 3, true)  ? "T3"
                           : Has_Class_Sizes(s, 3, false) ? "D3"
                                                          : "  ";
    code[5] = evenness[0];
    code[6] = evenness[1];
    code[8] = Is_Palindrome(s) ? 'I' : (n % 2 == 1 && myhill) || Has_Symmetric_Rotation(s) ? 'S' : ' ';
    return code;
}

TEST(ModesProperties, OnePassAgreesWithTheSingleTests) {
    // The seed is fixed so that a pattern that fails comes back on the next run.
    std::mt19937 random(194);
    std::set<std::string> letters;  // every letter of every position is met
    int32_t checked = 0;
    const auto check = [&](const Step_Array& s) {
        const std::string code = Step_Properties(s);
        EXPECT_EQ(code, Composed_Code(s)) << Steps_Image(s, 0, false);
        for (size_t i = 0; i < code.size(); ++i)
            if (code[i] != ' ') letters.insert(std::to_string(i) + code[i]);
        ++checked;
    };
    // Random patterns of few step sizes (where the two-size letters are common), of many sizes and
    // negative steps, at any first index.
    const int32_t ranges[][2] = {{1, 2}, {1, 3}, {2, 3}, {-2, 5}, {0, 9}, {-1000, 1000}};
    for (const auto& range : ranges)
        for (int round = 0; round < 400; ++round) {
            // Every tenth round draws from up to 60 steps, the others from up to 12. Short
            // patterns often have special properties, long ones test the pass over many classes.
            const int32_t n = 1 + static_cast<int32_t>(random() % (round % 10 == 0 ? 60 : 12));
            // The two ends are drawn apart, so the length is n plus the second draw minus the
            // first: draws of 0 and 4 give the range -2 to n + 1, which is n + 4 steps.
            Step_Array s(static_cast<int32_t>(random() % 5) - 2, static_cast<int32_t>(random() % 5) - 3 + n);
            for (int32_t& step : s.Items())
                step = range[0] + static_cast<int32_t>(random() % static_cast<uint32_t>(range[1] - range[0] + 1));
            check(s);
        }
    // Patterns made of a smaller one repeated, and chains of a generator (two sizes in every class).
    for (int32_t n = 2; n <= 40; ++n) {
        Step_Array repeated(1, n);
        // When n is a multiple of 4 the part is 1 2 3 4, otherwise 1 2. An odd n cuts the last
        // part short, as in 1 2 1 2 1, which has no period.
        for (int32_t i = 1; i <= n; ++i) repeated(i) = 1 + (i - 1) % (n % 4 == 0 ? 4 : 2);
        check(repeated);
        for (int32_t g = 1; g < n; ++g) {
            Indexed_Vector<bool> selected(1, 2 * n + 1, false);
            // Selects the multiples of g modulo 2n + 1, moved up by one. For n = 3 and g = 2 these
            // are positions 3, 5 and 7, whose steps are 3 2 2.
            for (int32_t k = 1; k <= n; ++k) selected(1 + (k * g) % (2 * n + 1)) = true;
            Step_Array chain(1, 2 * n + 1);
            const int32_t count = Degrees_To_Steps(selected, chain);
            // The multiples can coincide: n = 4 and g = 3 give positions 4, 7, 1 and 4 again, so
            // three steps, 1 3 3. Copying count steps keeps the unused tail of chain out of the
            // pattern.
            Step_Array steps(1, count);
            for (int32_t i = 1; i <= count; ++i) steps(i) = chain(i);
            check(steps);
        }
    }
    // Steps near the 32-bit range that still take the one pass, and a 200-step pattern.
    check(Steps({2000000000, -2000000000, 5}));
    check(Steps({200000000, -200000000, -1000000000}));  // the checked path, which raises nothing
    Step_Array long_pattern(1, 200, 2);
    long_pattern(7) = 1;
    check(long_pattern);
    // The random rounds alone make 6 * 400 = 2400 patterns. This guards against loops that stop
    // running, and the letters below against codes that were never compared.
    EXPECT_GT(checked, 2000);
    for (const char* letter : {"0S", "1P", "1N", "3M", "3B", "3G", "5M", "5D", "5T", "6E", "63", "8I", "8S"})
        EXPECT_TRUE(letters.count(letter)) << letter;
    // Sums beyond the 32-bit range take the checked path, which raises.
    EXPECT_THROW(Step_Properties(Steps({2147483647, 1, 1})), CONSTRAINT_ERROR);
    EXPECT_THROW(Step_Properties(Steps({1500000000, 1500000000, -1})), CONSTRAINT_ERROR);
    EXPECT_THROW(Step_Properties(Steps({-2147483647, 2147483647, 2147483647})), CONSTRAINT_ERROR);
    // The sums of one round fit, the largest being 2147483646, but the call raises all the same:
    // carried on into the next round, the running sum would reach 3221225469.
    EXPECT_THROW(Step_Properties(Steps({1073741823, 1073741823, -1073741823})), CONSTRAINT_ERROR);
    // Here the sums from the first step on are small; it is steps 2 and 3 together that make
    // 2147483648.
    EXPECT_THROW(Step_Properties(Steps({-2147483647, 2147483647, 1})), CONSTRAINT_ERROR);
}

TEST(ModesProperties, ClassSizes) {
    // With exact set, each class of 1 to n - 1 steps must have K sizes; without it, K is the upper
    // limit. For 3 2 1 the single steps measure 1, 2, 3 and the pairs 3, 4, 5, so K = 3 holds
    // exactly. A single step has no such class.
    struct Case {
        Step_Array s;
        int32_t k;
        bool exact;
        bool expected;
    };
    const Case cases[] = {
        {Steps({2, 2, 1, 2, 2, 2, 1}), 2, true, true},   // diatonic: Myhill's property
        {Steps({2, 2, 3, 2, 3}), 2, true, true},         // pentatonic
        {Steps({2, 1, 2, 1, 2, 1}), 2, true, false},     // the classes of even span have one size
        {Steps({2, 1, 2, 1, 2, 1}), 2, false, true},
        {Steps({1, 1, 1, 1}), 2, true, false},
        {Steps({1, 1, 1, 1}), 2, false, true},
        {Steps({1, 1, 1, 1}), 1, true, true},
        {Steps({3, 2, 1}), 2, false, false},
        {Steps({3, 2, 1}), 3, true, true},
        {Steps({12}), 2, true, false},                   // fewer steps than sizes
        {Steps({12}), 1, true, true},
        {Steps({2, 2, 2, 1, 2, 2, 1, 2, 2, 1, 3}), 2, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Has_Class_Sizes(c.s, c.k, c.exact), c.expected) << c.s.Length() << " steps, K " << c.k;
    // Any index range.
    EXPECT_TRUE(Has_Class_Sizes(Step_Array(-3, {2, 2, 1, 2, 2, 2, 1}), 2, true));
    EXPECT_THROW(Has_Class_Sizes(Steps({2147483647, 1}), 2, false), CONSTRAINT_ERROR);
}

TEST(ModesProperties, StepsWithinTwo) {
    // The steps must each be 1 or 2; a 3 or a 0 fails, and an empty pattern passes.
    EXPECT_TRUE(Steps_Within_Two(Steps({2, 2, 1, 2, 2, 2, 1})));
    EXPECT_TRUE(Steps_Within_Two(Step_Array()));
    EXPECT_FALSE(Steps_Within_Two(Steps({2, 3, 2, 2, 3})));
    EXPECT_FALSE(Steps_Within_Two(Steps({0, 1})));
}

// ---- The shipped catalogue ----------------------------------------------------------------------

TEST(ModesShipped, Catalogue) {
    Catalogue_Home home({{"modenam.par", Catalogue_Home::Shipped("modenam.par")}});
    EXPECT_GE(Max_Mode_Size(), 53);
    const int32_t count = Count();
    EXPECT_GE(count, 150);
    // Reading one past the count must give an empty entry. In a file filled to its capacity the
    // same call would raise.
    EXPECT_EQ(Mode_Size(count + 1), 0);  // the capacity leaves room
    const std::set<int32_t> divisions{5, 7, 12, 13, 17, 19, 22, 24, 31, 53};
    std::set<std::vector<int32_t>> seen;
    for (int32_t n = 1; n <= count; ++n) {
        const std::string name = Mode_Name(n);
        EXPECT_GT(Mode_Size(n), 0) << n;
        EXPECT_FALSE(name.empty() || name.front() == ' ' || name.find('\\') != std::string::npos) << name;
        EXPECT_TRUE(divisions.count(Mode_Division(n))) << name;
        const std::string code = Mode_Properties(n);
        EXPECT_EQ(code.size(), 9u);
        EXPECT_NE(code[1], ' ') << name;
        Step_Array out(1, Mode_Size(n));
        // Entries with a start may share the steps of their parent mode, as Mixolydian does. Among
        // those without one a repeat would stay hidden, since Find_Steps names the first.
        if (Get_Steps(n, out).Start == 0) {
            EXPECT_TRUE(seen.insert(Entry_Steps(n)).second) << name << " repeats a step list";
        }
    }

    Step_Array out(1, Max_Mode_Size());
    const Found_Mode dorian = Find_Mode("dorian", 12, out);
    EXPECT_GE(dorian.Matches, 1);
    EXPECT_EQ(Values(out, 1, dorian.Last), (V{2, 1, 2, 2, 2, 1, 2}));
    const Found_Mode rast = Find_Mode("rast", 24, out);
    EXPECT_EQ(rast.Matches, 1);
    EXPECT_EQ(Values(out, 1, rast.Last), (V{4, 3, 3, 4, 4, 3, 3}));
    // Searching backwards from position 0 tests whether the name starts with " Major", so other
    // names may follow it in the entry.
    EXPECT_EQ(Find_Steps(Steps({2, 2, 1, 2, 2, 2, 1})).rfind(" Major", 0), 0u);
    EXPECT_EQ(Mode_Properties(Find_Steps_Entry(Steps({2, 2, 1, 2, 2, 2, 1}))), " P M ME S");

    // Every melakarta by its number, and the named families of the other divisions.
    for (int32_t m = 1; m <= 72; ++m)
        EXPECT_EQ(Find_Mode("melakarta " + std::to_string(m), 12, out).Matches, 1) << m;
    for (const char* maqam : {"bayati", "hijaz", "saba", "sikah", "nahawand", "kurd", "ajam"})
        EXPECT_GE(Find_Mode(maqam, 24, out).Matches, 1) << maqam;  // Hijaz also finds Hijaz Kar
    // The division tells modes of one name apart: each of these divisions must hold exactly one
    // match for "dorian".
    for (int32_t division : {17, 19, 22, 31, 53}) EXPECT_EQ(Find_Mode("dorian", division, out).Matches, 1) << division;
    // The same name gives other steps in each division; here 4+4+1+4+4+4+1 = 22.
    const Found_Mode superpyth = Find_Mode("major", 22, out);
    EXPECT_EQ(Values(out, 1, superpyth.Last), (V{4, 4, 1, 4, 4, 4, 1}));
    const Found_Mode lambda = Find_Mode("lambda", 13, out);
    EXPECT_EQ(Values(out, 1, lambda.Last), (V{2, 1, 1, 2, 1, 2, 1, 2, 1}));
    for (const char* name : {"harmonic minor", "melodic minor", "harmonic major", "double harmonic", "blues",
                             "whole tone", "augmented", "bebop dominant", "messiaen mode 7", "todi", "marwa",
                             "minor pentatonic", "hirajoshi"})
        EXPECT_GE(Find_Mode(name, 12, out).Matches, 1) << name;
}
