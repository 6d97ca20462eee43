// The linear-temperament catalogue "lintemp.par": loading, names and the order by name, name
// patterns, display lines, the generator search, the division and step-count tests, the sorts,
// the duplicate report, and the catalogue that ships.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "analysis/lintemps.hpp"
#include "orvel_build_paths.h"
#include "settings/scale_home.hpp"
#include "support/temporary_directory.hpp"
#include "support/console_process.hpp"
#include "support/reread_check.hpp"

namespace {

using Pitches::Pitch;

using Console_Process::Read_All;

const std::string Data_Dir = ORVEL_TEST_DATA_DIR "/lintemps/";

// Gives each test a home directory of its own and helpers that put a catalogue there. No catalogue
// exists until a test writes one.
class Lintemp_File : public ::testing::Test {
protected:
    Temporary_Directory home;
    void SetUp() override {
        // The variable has to be set before Scale_Home::Initialize, which then works with the
        // temporary directory. The reset comes last and drops a catalogue read earlier, so that
        // the next access reads from the new home.
        setenv("ORVEL_HOME", home.Path().c_str(), 1);
        Scale_Home::Initialize();
        Lintemps::Reset();
    }
    void TearDown() override {
        // Undoes SetUp before the member home is destroyed, so that no later test is left with the
        // path of a deleted directory.
        Lintemps::Reset();
        unsetenv("ORVEL_HOME");
        Scale_Home::Initialize();
    }
    void Use(const std::string& text) {
        home.Write("lintemp.par", text);
        // The catalogue is read once and then kept; without the reset a second file written in the
        // same test would go unnoticed.
        Lintemps::Reset();
    }
    void Use_Fixture(const std::string& name) { Use(Read_All(Data_Dir + name)); }
};

// ---- Loading --------------------------------------------------------------------------------------

// The entries and their names keep their rooms across a reset: a catalogue read after others,
// larger, smaller or malformed, gives what its reading in the order of the list gave, read
// forward and backward.
TEST_F(Lintemp_File, ACatalogueReadAfterOthersReadsAsBefore) {
    // Mixes sizes and malformed files, so that a reading follows both a longer catalogue and one
    // that broke off.
    const char* const fixtures[] = {"families.par", "bad/not_a_pitch.par", "small.par", "aliases.par", "bad/unclosed.par"};
    const auto snapshot = [this](const char* fixture) {
        Use_Fixture(fixture);
        std::string shown;
        // An error belongs to the snapshot: its name and message are added to what was gathered
        // before it, and so must also be the same on each reading.
        try {
            // The first call of Count loads the file, so a malformed one leaves the loop here
            // before any entry is shown.
            for (int32_t n = 1; n <= Lintemps::Count(); ++n)
                shown += Lintemps::Entry_Name(n) + "|" + Lintemps::Entry_Image(n, 120, true) + "|" +
                         std::to_string(Lintemps::Sorted_Entry(n)) + "\n";
            shown += Lintemps::Duplicates_Text();
        } catch (const Orvel_Error& e) {
            shown += "error " + e.Full_Name() + " " + e.Message();
        }
        return shown;
    };
    Expect_Rereads_Alike(fixtures, snapshot);
}

TEST_F(Lintemp_File, EntriesAreGeneratorPeriodAndTheNameInParentheses) {
    // Written without a reset, as nothing has been loaded since SetUp. The text mixes comments, a
    // blank line, tabs, a carriage return and words around the name.
    home.Write("lintemp.par",
               "! generator period (name)\n"
               "\n"
               "3/2  2/1  (Meantone, 1/4-comma)\r\n"
               "696.578\t1200.0 ignored (Meantone (quarter-comma)) after\n"
               "81/80  600.0  (Half-octave)\n"
               "700.0 2/1 (meantone)\n");
    // The comment and the blank line take no number, so the entries count from 1 at the first line
    // that holds one.
    ASSERT_EQ(Lintemps::Count(), 4);
    EXPECT_TRUE(Pitches::Equal(Lintemps::Get_Generator(1).first, Pitches::From_Fraction(3, 2)));
    EXPECT_TRUE(Pitches::Equal(Lintemps::Get_Generator(1).second, Pitches::Octave));
    EXPECT_EQ(Lintemps::Entry_Name(1), "Meantone, 1/4-comma");
    EXPECT_EQ(Lintemps::Entry_Name(2), "Meantone (quarter-comma)");  // the inner parentheses stay
    EXPECT_NEAR(Pitches::Log2_Of(Lintemps::Get_Generator(2).first) * 1200.0, 696.578, 1e-9);
    EXPECT_TRUE(Pitches::Equal(Lintemps::Get_Generator(3).first, Pitches::From_Fraction(81, 80)));
    // Names by character codes: capitals first, a name after its own prefix.
    const std::vector<int32_t> order{Lintemps::Sorted_Entry(1), Lintemps::Sorted_Entry(2), Lintemps::Sorted_Entry(3),
                                     Lintemps::Sorted_Entry(4)};
    // The blank after "Meantone" in entry 2 has a lower code than the comma in entry 1, and "H"
    // comes before both; the small "m" of entry 4 comes last.
    EXPECT_EQ(order, (std::vector<int32_t>{3, 2, 1, 4}));
    // Two kinds of bad number are told apart: one within 1 .. Max_Entries but past the last entry
    // is an OVERFLOW, one outside that range, 0 or Max_Entries + 1, a CONSTRAINT_ERROR.
    EXPECT_THROW(Lintemps::Sorted_Entry(5), Lintemps::OVERFLOW);
    EXPECT_THROW(Lintemps::Get_Generator(5), Lintemps::OVERFLOW);
    EXPECT_THROW(Lintemps::Get_Generator(0), CONSTRAINT_ERROR);
    EXPECT_THROW(Lintemps::Entry_Name(Lintemps::Max_Entries + 1), CONSTRAINT_ERROR);
}

TEST_F(Lintemp_File, AMissingOrEmptyFileHasNoEntries) {
    // SetUp writes no catalogue, so this is the case of a missing file; it counts as empty and
    // raises nothing.
    EXPECT_EQ(Lintemps::Count(), 0);
    EXPECT_THROW(Lintemps::Sorted_Entry(1), Lintemps::OVERFLOW);
    Use("");
    EXPECT_EQ(Lintemps::Count(), 0);
}

TEST_F(Lintemp_File, AnEntryThatDoesNotReadEmptiesTheListForTheRun) {
    // Takes whatever files the directory holds, so a further malformed example needs no change
    // here.
    for (const auto& file : std::filesystem::directory_iterator(Data_Dir + "bad")) {
        Use(Read_All(file.path().string()));
        // The error comes from the first access, which does the loading. Later calls do not load
        // again and see an empty list.
        EXPECT_THROW(Lintemps::Count(), Persist_Exceptions::INVALID_FILE_DATA) << file.path();
        EXPECT_EQ(Lintemps::Count(), 0) << file.path();  // loaded once: the list stays empty
        EXPECT_THROW(Lintemps::Sorted_Entry(1), Lintemps::OVERFLOW) << file.path();
    }
}

TEST_F(Lintemp_File, LongLinesAreReadInPiecesOf128Characters) {
    // The second piece of the line begins with "!" and is skipped; the third is an entry.
    const std::string first = "700.0 2/1 (Twelve)";
    // The first two pieces are filled up with blanks to exactly 128 characters, 18 + 110 and 11 +
    // 117, so the third begins at "3/2". All three stand on one line of the file.
    Use(first + std::string(128 - first.size(), ' ') + "! a comment" + std::string(117, ' ') + "3/2 2/1 (Fifth)\n");
    ASSERT_EQ(Lintemps::Count(), 2);
    EXPECT_EQ(Lintemps::Entry_Name(2), "Fifth");
    // The last line is the last piece, not the whole line of the file.
    EXPECT_EQ(Lintemps::Last_Line(), "3/2 2/1 (Fifth)");
}

TEST_F(Lintemp_File, TheEntryAfterTheLastThatFitsIsAnOverflowOnceAndTheOthersStayInNameOrder) {
    std::string file;
    // The loop includes Max_Entries and so writes one entry more than fits; entry n has the name
    // T(n-1).
    for (int i = 0; i <= Lintemps::Max_Entries; ++i) file += "700.0 2/1 (T" + std::to_string(i) + ")\n";
    Use(file);
    EXPECT_THROW(Lintemps::Count(), Lintemps::OVERFLOW);
    // The entries that fitted are kept, and a second access no longer raises the error.
    EXPECT_EQ(Lintemps::Count(), Lintemps::Max_Entries);  // raised once
    EXPECT_EQ(Lintemps::Entry_Name(Lintemps::Max_Entries), "T6299");
    // "T0", "T1", "T10", "T100", "T1000", "T1001" ...
    EXPECT_EQ(Lintemps::Sorted_Entry(1), 1);
    EXPECT_EQ(Lintemps::Sorted_Entry(2), 2);
    // By character codes "T10" follows "T1" directly, and it is entry 11 because the names start
    // at T0.
    EXPECT_EQ(Lintemps::Sorted_Entry(3), 11);
    EXPECT_EQ(Lintemps::Sorted_Entry(4), 101);
    // The order by name is complete even though loading ended in an error.
    EXPECT_EQ(Lintemps::Sorted_Entry(Lintemps::Max_Entries), 1000);  // "T999"
}

// ---- Name patterns --------------------------------------------------------------------------------

TEST_F(Lintemp_File, NamePatternsMatchWholeWordsOfTheName) {
    Use("700.0 2/1 (Meantone)\n700.0 2/1 (Septimal meantone)\n700.0 2/1 (Meantone-7)\n700.0 2/1 (meantone7)\n"
        "700.0 2/1 (Mean+tone, 81/80)\n");
    // Compiles the pattern once and returns the numbers of the matching entries in file order.
    auto matching = [](const std::string& pattern) {
        const Catalogue_Patterns::Name_Pattern compiled = Lintemps::Name_Pattern_To_Regexp(pattern);
        std::vector<int32_t> found;
        for (int32_t n = 1; n <= Lintemps::Count(); ++n)
            if (Lintemps::Name_Matches(n, compiled)) found.push_back(n);
        return found;
    };
    // Case is ignored, and a hyphen ends a word while a digit does not: "Meantone-7" matches,
    // "meantone7" needs the star of the next pattern.
    EXPECT_EQ(matching("meantone"), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(matching("MEANTONE*"), (std::vector<int32_t>{1, 2, 3, 4}));
    // "Mean+tone" does not match either, so "+" does not end a word.
    EXPECT_EQ(matching("mean"), (std::vector<int32_t>{}));
    EXPECT_EQ(matching("mean+tone"), (std::vector<int32_t>{5}));  // "+" is literal
    EXPECT_EQ(matching("81/80"), (std::vector<int32_t>{5}));
    EXPECT_EQ(matching("septimal"), (std::vector<int32_t>{2}));
    EXPECT_THROW(Lintemps::Name_Pattern_To_Regexp("("), Lintemps::ILLEGAL_PATTERN);
    // The pattern is valid; the error comes from entry 6 of a list of five.
    EXPECT_THROW(Lintemps::Name_Matches(6, Lintemps::Name_Pattern_To_Regexp("x")), Lintemps::OVERFLOW);
}

// ---- Display lines --------------------------------------------------------------------------------

TEST_F(Lintemp_File, TheDisplayLinePlacesGeneratorPeriodNameAndDivisions) {
    Use_Fixture("small.par");
    const std::string blanks(80, ' ');
    auto pad = [&](std::size_t n) { return blanks.substr(0, n); };
    // Columns 1, 13, 27 and 67; the divisions that fit whole before column 80.
    EXPECT_EQ(Lintemps::Entry_Image(5, 80, true), " 3/2" + pad(8) + " 2/1" + pad(10) + "Fifth" + pad(35) + " 2 5 12 41 53");
    // Without divisions the line ends at the name and is not filled up with blanks.
    EXPECT_EQ(Lintemps::Entry_Image(5, 80, false), " 3/2" + pad(8) + " 2/1" + pad(10) + "Fifth");
    EXPECT_EQ(Lintemps::Listing_Image(1), " 4/3" + pad(8) + " 2/1" + pad(10) + "Pythagorean");
    // Values in cents are written with six decimals, and the name still starts at column 27. The
    // greater width leaves room for more divisions than the 80 columns above.
    EXPECT_EQ(Lintemps::Entry_Image(3, 110, true), " 503.761000  1200.000000  Meantone, 81/80" + pad(25) +
                                                       " 2 5 7 12 19 31 50 81 212 293 505 1303 1808");
    // The period's divisions: a half-octave period doubles them.
    EXPECT_EQ(Lintemps::Entry_Image(4, 110, true).substr(66, 12), " 10 12 22 34");
}

TEST_F(Lintemp_File, TheDisplayLineKeepsItsWidthBounds) {
    Use("3/2 2/1 (" + std::string(100, 'x') + ")\n");
    // The name starts at column 27 and would run to column 126, so it is cut at the width asked
    // for.
    EXPECT_EQ(Lintemps::Entry_Image(1, 80, true).size(), 80u);
    const std::string wide = Lintemps::Entry_Image(1, 300, true);
    EXPECT_LE(wide.size(), 200u);  // 300 / 2 + 50
    EXPECT_GT(wide.size(), 130u);  // the divisions after the name
    // A name that passes column 67 pushes the divisions behind it: the 26 columns before it and
    // its 100 characters fill 126, and the text goes on after one extra blank.
    EXPECT_EQ(wide.substr(126, 4), "  2 ");
    // A width of 40 is raised to a minimum, so that the line still reaches the column of the
    // divisions.
    EXPECT_EQ(Lintemps::Entry_Image(1, 40, true).size(), 71u);
    EXPECT_EQ(Lintemps::Entry_Image(1, 119, true).size(), 110u);  // 119 / 2 < 60: at most 110
    EXPECT_EQ(Lintemps::Listing_Image(1).size(), 110u);
}

TEST_F(Lintemp_File, DivisionsStandAtScreenColumn67AfterMultiByteCharacters) {
    // The same name twice, with its accented letter as two bytes of UTF-8 and as one Latin-1 byte.
    Use("3/2 2/1 (M\xc3\xa9sotonique)\n3/2 2/1 (M\xe9sotonique)\n");
    // Twelve bytes, eleven characters: the divisions begin one byte later.
    EXPECT_EQ(Lintemps::Entry_Image(1, 110, true).substr(67, 4), " 2 5");
    // A name that is not UTF-8 counts a character a byte.
    EXPECT_EQ(Lintemps::Entry_Image(2, 110, true).substr(66, 4), " 2 5");
}

// ---- The generator search -------------------------------------------------------------------------

TEST_F(Lintemp_File, FindTakesTheGeneratorOrItsComplementInThePeriod) {
    Use_Fixture("small.par");
    struct Case {
        Pitch generator, period;
        int32_t index;
    };
    // As a period, 1/1 asks for no particular one; the complement is then taken within 1/1, so 3/4
    // finds 4/3.
    const Pitch unison = Pitches::Unison;
    // The first case also meets entry 5, which is 3/2 itself. Entry 1 wins because its complement
    // is just as near and a later entry has to be strictly nearer. The expected index 0 means not
    // found.
    const std::vector<Case> cases{
        {Pitches::From_Fraction(3, 2), Pitches::Octave, 1},  // the complement of 4/3
        {Pitches::From_Fraction(4, 3), Pitches::Octave, 1},
        {Pitches::Value("503.761"), Pitches::Value("1200.0"), 3},
        {Pitches::Value("696.239"), Pitches::Value("1200.0"), 3},  // the complement of 503.761
        {Pitches::Value("107.048"), Pitches::Value("600.0"), 4},
        {Pitches::Value("107.048"), Pitches::Octave, 0},           // another period
        {Pitches::Value("503.761"), unison, 3},                    // any period
        {Pitches::From_Fraction(3, 4), unison, 1},                 // 1/1 over the generator
        {Pitches::From_Fraction(5, 4), Pitches::Octave, 0},
        {Pitch{}, Pitches::Octave, 0},                             // no complement of a zero
    };
    for (const Case& c : cases) {
        const Lintemps::Found found = Lintemps::Find(c.generator, c.period);
        EXPECT_EQ(found.Index, c.index) << Pitches::Image(c.generator, true, 3);
        // Found and Index must agree: the flag is true exactly when the index is not 0.
        EXPECT_EQ(found.Found, c.index != 0) << Pitches::Image(c.generator, true, 3);
    }
}

TEST_F(Lintemp_File, FindPrefersTheNextEntryOnlyWhenItIsStrictlyNearer) {
    // 701.955 cents is close enough to count as 3/2, but the exact ratio after it is nearer and
    // replaces it.
    Use("701.955 1200.0 (Near)\n3/2 2/1 (Exact)\n");
    EXPECT_EQ(Lintemps::Find(Pitches::From_Fraction(3, 2), Pitches::Octave).Index, 2);
    // With equal distances the first entry stays, and a less exact one further on does not
    // displace it.
    Use("3/2 2/1 (Exact)\n3/2 2/1 (Again)\n701.955 1200.0 (Near)\n");
    EXPECT_EQ(Lintemps::Find(Pitches::From_Fraction(3, 2), Pitches::Octave).Index, 1);
    Use("");
    EXPECT_EQ(Lintemps::Find(Pitches::From_Fraction(3, 2), Pitches::Octave).Index, 0);
}

// ---- Divisions and step counts --------------------------------------------------------------------

TEST_F(Lintemp_File, ConvergentDivisionsAndStepCounts) {
    Use_Fixture("small.par");
    // c and e are two divisions that both have to occur among the entry's convergents, in either
    // order; an e of 0 asks for c alone.
    struct Divisions {
        int32_t entry, c, e;
        bool holds;
    };
    // Meantone (3): 2 5 7 12 19 31 50 81 ...; pajara (4), half-octave period: 10 12 22 34 ...
    for (const Divisions& d : std::vector<Divisions>{{3, 12, 19, true}, {3, 19, 12, true}, {3, 12, 0, true}, {3, 12, 12, true},
                                                     {3, 31, 0, true}, {3, 13, 0, false}, {3, 12, 17, false}, {3, 17, 0, false},
                                                     {4, 22, 0, true}, {4, 12, 22, true}, {4, 11, 0, false}, {4, 22, 11, false},
                                                     {4, 20, 0, false}})
        EXPECT_EQ(Lintemps::Has_Convergent_Divisions(d.c, d.e, d.entry), d.holds) << d.entry << ": " << d.c << " " << d.e;
    // a is the count of small and b that of large steps, so their order matters: 2 and 5 hold for
    // meantone, 5 and 2 do not. The right total is not enough either, as 3 and 4 also make 7.
    struct Steps {
        int32_t entry, a, b;
        bool holds;
    };
    // Meantone: the diatonic 2 + 5 and the chromatic 5 + 7; pajara: 8 small and 2 large in 10.
    for (const Steps& s : std::vector<Steps>{{3, 2, 5, true}, {3, 5, 2, false}, {3, 5, 7, true}, {3, 3, 4, false},
                                             {3, 1, 5, false}, {3, 0, 0, false}, {3, -2, 9, false}, {4, 8, 2, true},
                                             {4, 2, 8, false}, {4, 7, 3, false}, {4, 4, 1, false}})
        EXPECT_EQ(Lintemps::Has_Step_Counts(s.a, s.b, s.entry), s.holds) << s.entry << ": " << s.a << " " << s.b;
    // The fixture has five entries, so number 6 lies past the end.
    EXPECT_THROW(Lintemps::Has_Step_Counts(2, 5, 6), Lintemps::OVERFLOW);
}

// ---- Sorts ----------------------------------------------------------------------------------------

TEST_F(Lintemp_File, SortBySizeOrdersPeriodsThenGeneratorsOfIdenticalPeriods) {
    Use_Fixture("small.par");
    // Periods of one ratio compare only when written alike (2/1, or 1200.0 cents).
    std::vector<int32_t> exact{5, 4, 1};
    // Entry 4 comes first for its half-octave period; entries 1 and 5 share 2/1 and are ordered by
    // their generators, 4/3 before 3/2.
    Lintemps::Sort_By_Size(exact);
    EXPECT_EQ(exact, (std::vector<int32_t>{4, 1, 5}));
    std::vector<int32_t> cents{2, 3, 4};
    Lintemps::Sort_By_Size(cents);
    EXPECT_EQ(cents, (std::vector<int32_t>{4, 3, 2}));
}

TEST_F(Lintemp_File, SortByDivisionsComparesTheListsNumberByNumber) {
    Use_Fixture("small.par");
    std::vector<int32_t> items{4, 5, 2, 1, 3};
    Lintemps::Sort_By_Divisions(items);
    // 2 5 7 ... (2, 3), then 2 5 12 ... (1, 5), then 10 12 ... (4).
    const std::set<int32_t> first{items[0], items[1]}, second{items[2], items[3]};
    // Sets are compared because the order within a pair is left open; what counts is which pair
    // comes first.
    EXPECT_EQ(first, (std::set<int32_t>{2, 3}));
    EXPECT_EQ(second, (std::set<int32_t>{1, 5}));
    EXPECT_EQ(items[4], 4);
    // Many entries: the quick sort's partitions.
    std::string file;
    // Sixty generators that rise with the entry number and stay below the period of 1200 cents, so
    // the order by size is known in advance.
    for (int i = 1; i <= 60; ++i) file += std::to_string(1200.0 * i / 61.0 + 0.5) + " 1200.0 (T" + std::to_string(i) + ")\n";
    Use(file);
    std::vector<int32_t> all(60);
    for (int32_t i = 0; i < 60; ++i) all[static_cast<std::size_t>(i)] = 60 - i;
    // The first sort mixes the reversed list by another key, and the second must bring it into the
    // order 1 .. 60 from there.
    Lintemps::Sort_By_Divisions(all);
    Lintemps::Sort_By_Size(all);
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i], static_cast<int32_t>(i + 1));
}

// ---- The duplicate report -------------------------------------------------------------------------

TEST_F(Lintemp_File, TheDuplicateReportPairsComplementaryGeneratorsOfOnePeriod) {
    Use_Fixture("small.par");
    // 4/3 and 3/2 multiply to their period 2/1, so the two entries describe the same temperament.
    const std::string expected = Lintemps::Listing_Image(1) + " = " + Lintemps::Listing_Image(5) + "\n";
    EXPECT_EQ(Lintemps::Duplicates_Text(), expected);
    // Write_Duplicates writes to the current directory, so the test moves into a temporary one. It
    // has to move back at the end, before that directory is removed.
    const std::filesystem::path before = std::filesystem::current_path();
    Temporary_Directory work;
    std::filesystem::current_path(work.Path());
    Lintemps::Write_Duplicates();
    EXPECT_EQ(Read_All(work.File("lintemp.txt")), expected);
    Use("");
    // The report of the first call must go, or the check below would find it and say nothing about
    // the second call.
    std::filesystem::remove(work.File("lintemp.txt"));
    Lintemps::Write_Duplicates();
    EXPECT_FALSE(std::filesystem::exists(work.File("lintemp.txt")));  // no entries: no file
    std::filesystem::current_path(before);
}

// ---- The catalogue that ships ---------------------------------------------------------------------

TEST_F(Lintemp_File, TheShippedCatalogue) {
    // Works on a copy in the temporary home, so the shipped file itself is just read.
    Use(Read_All(ORVEL_SOURCE_DIR "/data/lintemp.par"));
    const int32_t count = Lintemps::Count();
    ASSERT_GE(count, 100);
    EXPECT_EQ(Lintemps::Duplicates_Text(), "");
    std::map<std::string, int32_t> by_name;  // the first name of each entry, in small letters
    double previous = 0.0;
    // Periods are compared as written in the file: 2/1, 1200.0 and equal parts of the octave
    // rounded to six decimals, such as 1200 / 7 = 171.428571.
    const std::set<std::string> periods{"1200.0", "600.0", "400.0", "300.0", "240.0", "171.428571", "150.0",
                                        "133.333333", "100.0", "63.157895", "2/1"};
    // Reads the file a second time in a plain way, beside the catalogue. n counts the lines that
    // are neither empty nor comments and is used as the entry number.
    std::istringstream lines(Read_All(ORVEL_SOURCE_DIR "/data/lintemp.par"));
    int32_t n = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '!') continue;
        ++n;
        std::istringstream fields(line);
        std::string generator_text, period_text;
        fields >> generator_text >> period_text;
        EXPECT_TRUE(periods.count(period_text)) << line;
        const auto [generator, period] = Lintemps::Get_Generator(n);
        const double size = Pitches::Log2_Of(generator);
        EXPECT_GE(size, previous) << line;  // ascending generator size
        // Generators are listed in the smaller of their two forms, at most half the period, so
        // that a temperament has a single place in the order by size.
        EXPECT_LE(size, Pitches::Log2_Of(period) / 2.0) << line;
        previous = size;
        // Cuts the name at its first comma; if there is none, find returns npos and the whole name
        // stays.
        std::string name = Lintemps::Entry_Name(n).substr(0, Lintemps::Entry_Name(n).find(','));
        // The character is taken as unsigned because tolower is undefined for negative values,
        // which bytes above 127 may have as plain char.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // emplace inserts nothing if the key exists, and its second result then is false: a name
        // used twice.
        EXPECT_TRUE(by_name.emplace(name, n).second) << name << " twice";
    }
    // Confirms that both readings saw the same number of entries, on which the use of n as an
    // entry number rests.
    EXPECT_EQ(n, count);
    struct Expected {
        const char* name;
        double generator, period;
    };
    for (const Expected& e : std::vector<Expected>{{"meantone", 503.761, 1200.0},
                                                   {"schismatic", 498.264, 1200.0},
                                                   {"magic", 380.059, 1200.0},
                                                   {"porcupine", 163.950, 1200.0},
                                                   {"diaschismic", 104.898, 600.0},
                                                   {"hanson", 317.007, 1200.0},
                                                   {"orwell", 271.509, 1200.0},
                                                   {"miracle", 116.675, 1200.0},
                                                   {"augmented", 93.362, 400.0},
                                                   {"ennealimmal", 49.021, 133.333333},
                                                   {"septimal meantone", 503.505, 1200.0},
                                                   {"pajara", 107.048, 600.0},
                                                   {"1/4-comma meantone", 503.421572, 1200.0}}) {
        // Checked before the lookup with [], which would insert a missing name with entry number
        // 0.
        ASSERT_TRUE(by_name.count(e.name)) << e.name;
        const auto [generator, period] = Lintemps::Get_Generator(by_name[e.name]);
        EXPECT_NEAR(Pitches::Log2_Of(generator) * 1200.0, e.generator, 0.001) << e.name;
        EXPECT_NEAR(Pitches::Log2_Of(period) * 1200.0, e.period, 1e-6) << e.name;
    }
    const int32_t pythagorean = by_name["pythagorean"];
    // Identical is used here and not Equal: the entry is to be the ratio 4/3, not a value in cents
    // near it.
    EXPECT_TRUE(Pitches::Identical(Lintemps::Get_Generator(pythagorean).first, Pitches::From_Fraction(4, 3)));
    // 3/2 is not in the list in this form and is found through its complement 4/3.
    EXPECT_EQ(Lintemps::Find(Pitches::From_Fraction(3, 2), Pitches::Octave).Index, pythagorean);
    const int32_t meantone = by_name["meantone"];
    EXPECT_TRUE(Lintemps::Has_Convergent_Divisions(12, 19, meantone));
    EXPECT_TRUE(Lintemps::Has_Step_Counts(2, 5, meantone));
    EXPECT_TRUE(Lintemps::Has_Convergent_Divisions(22, 0, by_name["pajara"]));
    std::vector<int32_t> all(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) all[static_cast<std::size_t>(i)] = count - i;
    // Sorting the whole list makes the divisions of many pairs of entries be compared; an error
    // while reading one of them would fail the test.
    Lintemps::Sort_By_Divisions(all);  // every divisions text reads
    for (int32_t i = 1; i <= count; ++i) EXPECT_LE(Lintemps::Entry_Image(i, 300, true).size(), 200u);
}

}  // namespace
