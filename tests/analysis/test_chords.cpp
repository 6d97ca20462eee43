#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "analysis/chords.hpp"
#include "support/catalogue_home.hpp"
#include "support/error_matchers.hpp"
#include "support/pitch_print.hpp"
#include "support/reread_check.hpp"

using namespace Chords;
using Pitches::Pitch;

namespace {

std::pair<std::string, std::string> Chord_File(const std::string& fixture) {
    return {"chordnam.par", Catalogue_Home::Fixture("chords/" + fixture)};
}

Pitch R(int32_t n, int32_t d) { return Pitches::From_Fraction(n, d); }

std::vector<Pitch> Tones(int32_t n) {
    Pitch_Array out(1, Max_Chord_Size());
    const int32_t last = Get_Chord_Pitches(n, out);
    std::vector<Pitch> tones;
    for (int32_t i = 1; i <= last; ++i) tones.push_back(out(i));
    return tones;
}

std::vector<double> Cents(int32_t n) {
    std::vector<double> cents;
    for (const Pitch& p : Tones(n)) cents.push_back(1200.0 * Pitches::Log2_Of(p));
    return cents;
}

Pitch_Array Array(std::initializer_list<Pitch> pitches) {
    Pitch_Array a(1, static_cast<int32_t>(pitches.size()));
    int32_t i = 1;
    for (const Pitch& p : pitches) a(i++) = p;
    return a;
}

void Expect_Cents(const std::vector<double>& actual, const std::vector<double>& expected, const char* what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1.0e-6) << what << " tone " << i + 1;
}

// The tones of entry N are exactly Expected.
void Expect_Tones(int32_t n, std::initializer_list<Pitch> expected) {
    const std::vector<Pitch> tones = Tones(n);
    ASSERT_EQ(tones.size(), expected.size()) << Chord_Line(n);
    size_t i = 0;
    for (const Pitch& p : expected) {
        EXPECT_TRUE(Pitches::Identical(tones[i], p)) << Chord_Line(n) << ": " << testing::PrintToString(tones[i]);
        ++i;
    }
}

}  // namespace

// ---- The catalogue file -------------------------------------------------------------------------

TEST(ChordsCatalogue, CapacityEndsTheList) {
    Catalogue_Home home({Chord_File("capacity.par")});
    EXPECT_EQ(Max_Chord_Size(), 4);
    EXPECT_EQ(Count(), 3);  // the header allows three; the fourth and fifth lines are not read
    EXPECT_EQ(Chord_Line(3), "4:5:6:7 Harmonic seventh");
    EXPECT_THROW(Chord_Name(4), CONSTRAINT_ERROR);
    EXPECT_THROW(Chord_Name(0), CONSTRAINT_ERROR);
}

TEST(ChordsCatalogue, EntryForms) {
    Catalogue_Home home({Chord_File("forms.par")});
    ASSERT_EQ(Count(), 14);  // the empty line ends the list before the capacity

    // The plain form: the chord part keeps its blank.
    Expect_Tones(1, {R(5, 4), R(3, 2)});
    EXPECT_EQ(Chord_Pitch_Text(1), "4:5:6 ");
    EXPECT_EQ(Chord_Name(1), "Major triad");
    EXPECT_EQ(Chord_Name(1).First(), 7);
    EXPECT_EQ(Chord_Size(1), 3);
    EXPECT_EQ(Chord_Prime_Limit(1), 5);
    EXPECT_EQ(Chord_Image(1), "0.0 386.3 702.0");
    EXPECT_NEAR(Chord_Span(1), std::log2(1.5), 1.0e-12);

    // With "=": the "=" goes, the name keeps its leading blank.
    Expect_Tones(2, {R(5, 4), R(3, 2)});
    EXPECT_EQ(Chord_Line(2), "4:5:6  Major triad");
    EXPECT_EQ(Chord_Name(2), " Major triad");

    // Integer steps from tone to tone, separated by blanks or "-".
    Expect_Cents(Cents(3), {0.0, 400.0, 1100.0}, "0 4 7");
    EXPECT_TRUE(Pitches::Is_Unison(Tones(3)[0]));
    EXPECT_EQ(Chord_Size(3), 4);
    EXPECT_EQ(Chord_Name(3), "Major");
    Expect_Cents(Cents(4), {400.0, 700.0}, "4-3");
    EXPECT_EQ(Chord_Prime_Limit(4), 1);  // no exact tone

    // Pitch lists: successive intervals, cents, a chord upside down.
    Expect_Tones(5, {R(5, 4), R(3, 2)});
    Expect_Cents(Cents(6), {386.3137, 701.955}, "cents");
    Expect_Tones(7, {R(6, 5), R(3, 2)});
    Expect_Cents(Cents(8), {350.0}, "one interval");
    EXPECT_EQ(Chord_Image(8), "0.0 350.0");

    // Note names of the chord notation (E12 until a directive).
    Expect_Cents(Cents(9), {400.0, 700.0}, "C E G");
    EXPECT_EQ(Chord_Name(9), "Major, names");

    // After the step directive 3^(1/13): '3 2' is 3^(3/13), 3^(5/13).
    EXPECT_NEAR(Tones(10)[0].Ratio(), std::pow(3.0, 3.0 / 13.0), 1.0e-12);
    EXPECT_NEAR(Tones(10)[1].Ratio(), std::pow(3.0, 5.0 / 13.0), 1.0e-12);

    // A line with both directives (any letter case): names of E31, steps of 31.
    Expect_Cents(Cents(11), {1200.0 * 10 / 31, 1200.0 * 18 / 31, 1200.0 * 25 / 31}, "E31 names");
    Expect_Cents(Cents(12), {1200.0 * 10 / 31, 1200.0 * 18 / 31}, "31 steps");

    // Another "<ORVEL" line is no entry; trailing blanks are not stored; a blank name is empty.
    EXPECT_EQ(Chord_Line(13), "5:6:7:8 Trailing blanks");
    EXPECT_EQ(Chord_Name(13), "Trailing blanks");
    EXPECT_EQ(Chord_Line(14), "6:7:9");
    EXPECT_EQ(Chord_Name(14), "");
    EXPECT_EQ(Chord_Pitch_Text(14), "6:7:9");
}

TEST(ChordsCatalogue, HugeHeaderMaximumIsCut) {
    Catalogue_Home home({Chord_File("bad/huge_size.par")});
    EXPECT_EQ(Max_Chord_Size(), 512);  // callers size their arrays by it
    EXPECT_EQ(Count(), 1);
}

TEST(ChordsCatalogue, GetChordPitches) {
    Catalogue_Home home({Chord_File("capacity.par")});
    ASSERT_EQ(Count(), 3);
    Pitch_Array out(5, 8);
    EXPECT_EQ(Get_Chord_Pitches(3, out), 7);
    EXPECT_TRUE(Pitches::Identical(out(5), R(5, 4))) << testing::PrintToString(out(5));
    EXPECT_TRUE(Pitches::Identical(out(7), R(7, 4))) << testing::PrintToString(out(7));
    Pitch_Array short_out(1, 2);
    EXPECT_ORVEL_ERROR(Get_Chord_Pitches(3, short_out), Chords::OVERFLOW, "chords:300");
}

TEST(ChordsCatalogue, MissingFileAndHeaderWithoutCount) {
    const auto check = [] {
        EXPECT_EQ(Max_Chord_Size(), 0);
        EXPECT_EQ(Count(), 0);  // no error: it reads as a missing file
        Pitch_Array out(1, 4);
        EXPECT_EQ(Find_By_Name("major", 0, out).Index, 0);
        EXPECT_EQ(Find_Chord(Array({R(5, 4), R(3, 2)})), 0);
    };
    {
        Catalogue_Home home({});
        check();
    }
    Catalogue_Home home({Chord_File("bad/header_text.par")});
    check();
}

TEST(ChordsCatalogue, MalformedFileEmptiesTheList) {
    const struct {
        const char* fixture;
        const char* line;
    } cases[] = {
        {"bad/blanks.par", "   "},                     // a line of blanks gives no tone
        {"bad/no_chord.par", "Minor"},                 // a name without a chord part
        {"bad/too_many.par", "4:5:6:7:9 Harmonic ninth"},  // five tones, Max_Chord_Size 3
        {"bad/no_caret.par", "<ORVEL_SCALE_DEF 2/(1/12)>"},
        {"bad/no_notation.par", "<ORVEL_NOTATION XYZ>"},
        {"bad/bad_ratio.par", "4:5:6/0 Broken"},
        {"bad/huge_step.par", "99999999999 Huge step"},
        {"bad/zero_tone.par", "3/2 0 Zero tone"},          // a ratio 0
        {"bad/zero_real.par", "0 7# Zero times seven"},    // 0 times a real 7: no number
        {"bad/zero_step.par", "4 3 Zero step"},            // steps of 0/1
    };
    for (const auto& c : cases) {
        Catalogue_Home home({Chord_File(c.fixture)});
        EXPECT_ORVEL_ERROR(Count(), Persist_Exceptions::INVALID_FILE_DATA, "chords:260");
        EXPECT_EQ(Last_Line(), c.line) << c.fixture;
        EXPECT_EQ(Count(), 0) << c.fixture;  // reported once, empty from then on
        EXPECT_THROW(Chord_Name(1), CONSTRAINT_ERROR) << c.fixture;
        Pitch_Array out(1, 4);
        EXPECT_EQ(Find_By_Name("major*", 0, out).Index, 0) << c.fixture;
    }
}

// The entries keep their tones and texts in rooms that a reading again reuses: a catalogue read
// after others, larger, smaller or malformed, gives what its reading in the order of the list
// gave, read forward and backward.
TEST(ChordsCatalogue, ACatalogueReadAfterOthersReadsAsBefore) {
    const char* const fixtures[] = {"forms.par", "bad/too_many.par", "triads.par", "order.par", "bad/zero_step.par",
                                    "capacity.par"};
    // Everything the catalogue shows of its entries, or the error of its reading.
    const auto snapshot = [](const char* fixture) {
        Catalogue_Home home({Chord_File(fixture)});
        std::string shown;
        try {
            for (int32_t n = 1; n <= Count(); ++n) {
                shown += Chord_Line(n) + "|" + Chord_Pitch_Text(n) + "|" + Chord_Name(n).chars + "|" + Chord_Image(n) + "|" +
                         std::to_string(Chord_Size(n)) + "|" + std::to_string(Sorted_Entry(n)) + "|";
                for (const Pitch& p : Tones(n)) shown += testing::PrintToString(p) + " ";
                shown += "\n";
            }
        } catch (const Persist_Exceptions::INVALID_FILE_DATA& e) {
            shown += "error " + e.Message();
        }
        return shown;
    };
    Expect_Rereads_Alike(fixtures, snapshot);
}

// ---- Lookups -----------------------------------------------------------------------------------

TEST(ChordsLookup, FindByName) {
    const struct {
        const char* text;
    } orders[] = {{"10\n4\n10:12:15 Minor\n10:12:15:18 Minor seventh\n"},
                  {"10\n4\n10:12:15:18 Minor seventh\n10:12:15 Minor\n"}};
    for (const auto& order : orders) {
        Catalogue_Home home({});
        home.Directory().Write("chordnam.par", order.text);
        Chords::Initialize();
        Pitch_Array out(1, 4);
        const Found_Chord minor = Find_By_Name("minor", 0, out);
        EXPECT_EQ(Chord_Name(minor.Index), "Minor");  // the exact name wins in either order
        EXPECT_EQ(minor.Last, 2);
        EXPECT_TRUE(Pitches::Identical(out(2), R(3, 2))) << testing::PrintToString(out(2));
        const Found_Chord four = Find_By_Name("minor", 3, out);
        EXPECT_EQ(Chord_Name(four.Index), "Minor seventh");
        EXPECT_EQ(four.Last, 3);
        EXPECT_TRUE(Pitches::Identical(out(3), R(9, 5))) << testing::PrintToString(out(3));
        // No match: (0, 0) and Out untouched.
        out(1) = R(7, 4);
        const Found_Chord none = Find_By_Name("major", 0, out);
        EXPECT_EQ(none.Last, 0);
        EXPECT_EQ(none.Index, 0);
        EXPECT_TRUE(Pitches::Identical(out(1), R(7, 4))) << testing::PrintToString(out(1));
        EXPECT_THROW(Find_By_Name("(", 0, out), Chords::ILLEGAL_PATTERN);
        Pitch_Array short_out(1, 1);
        EXPECT_THROW(Find_By_Name("minor*", 0, short_out), Chords::OVERFLOW);
        // The same patterns again, one after another and after a bad one, find what they found.
        EXPECT_EQ(Find_By_Name("minor*", 0, out).Index, Find_By_Name("minor*", 0, out).Index);
        EXPECT_THROW(Find_By_Name("(", 0, out), Chords::ILLEGAL_PATTERN);
        EXPECT_EQ(Find_By_Name("minor", 0, out).Index, minor.Index);
        EXPECT_EQ(Find_By_Name("minor", 3, out).Index, four.Index);
        EXPECT_EQ(Find_By_Name("major", 0, out).Index, 0);
    }
    // A catalogue read anew is searched with the pattern of the last search.
    Catalogue_Home home({});
    home.Directory().Write("chordnam.par", "10\n4\n4:5:6 Major\n");
    Chords::Initialize();
    Pitch_Array out(1, 4);
    EXPECT_EQ(Find_By_Name("major", 0, out).Index, 1);
    home.Directory().Write("chordnam.par", "10\n4\n10:12:15 Minor\n4:5:6:7 Major seventh\n4:5:6 Major\n");
    Chords::Initialize();
    EXPECT_EQ(Find_By_Name("major", 0, out).Index, 3);
    EXPECT_EQ(Find_By_Name("major", 3, out).Index, 2);
}

TEST(ChordsLookup, NamePatterns) {
    Catalogue_Home home({Chord_File("forms.par")});
    const auto matches = [](const char* pattern, int32_t n) { return Name_Matches(n, Name_Pattern_To_Regexp(pattern)); };
    EXPECT_FALSE(matches("maj", 1));  // 'Major triad'
    EXPECT_TRUE(matches("maj*", 1));
    EXPECT_TRUE(matches("major triad", 2));  // ' Major triad': the leading blank is a separator
    EXPECT_TRUE(matches("major", 9));        // 'Major, names'
    EXPECT_TRUE(matches("m.jor", 1));        // "." is any character in chord patterns
    EXPECT_THROW(Name_Pattern_To_Regexp("[a"), Chords::ILLEGAL_PATTERN);
}

TEST(ChordsLookup, FindChordPrefersExactRatios) {
    Catalogue_Home home({Chord_File("forms.par")});
    EXPECT_EQ(Find_Chord(Array({R(5, 4), R(3, 2)})), 1);  // not '4-3': 400 cents is not 5/4
    EXPECT_EQ(Find_Chord(Array({Pitches::From_Octaves(4.0 / 12), Pitches::From_Octaves(7.0 / 12)})), 4);
    EXPECT_EQ(Find_Chord(Array({R(6, 5), R(3, 2)})), 7);
    EXPECT_EQ(Find_Chord(Array({R(5, 4)})), 0);  // a prefix of a chord is another chord
}

TEST(ChordsLookup, SortedOrder) {
    Catalogue_Home home({Chord_File("order.par")});
    ASSERT_EQ(Count(), 5);
    std::vector<std::string> names;
    for (int32_t n = 1; n <= Count(); ++n) names.push_back(Chord_Name(Sorted_Entry(n)).chars);
    // 6/5 first, then (5/4) before its extensions (5/4, 3/2) and (5/4, 3/2, 7/4); 10:12:15 ties
    // with 6/5 on its first tone and comes after it.
    EXPECT_EQ(names, (std::vector<std::string>{"Minor third", "Minor triad", "Major third", "Major triad", "Harmonic seventh"}));
    EXPECT_TRUE(Entry_Less(4, 2));
    EXPECT_FALSE(Entry_Less(2, 4));
    EXPECT_TRUE(Entry_Equal(2, 2));
    EXPECT_FALSE(Entry_Equal(2, 3));
    EXPECT_THROW(Sorted_Entry(6), CONSTRAINT_ERROR);
}

// ---- The shipped catalogue ----------------------------------------------------------------------

TEST(ChordsShipped, Catalogue) {
    Catalogue_Home home({{"chordnam.par", Catalogue_Home::Shipped("chordnam.par")}});
    const int32_t count = Count();
    EXPECT_GE(count, 120);
    EXPECT_GE(Max_Chord_Size(), 12);
    std::set<std::vector<std::pair<int64_t, int64_t>>> ratio_chords;
    for (int32_t n = 1; n <= count; ++n) {
        const std::string name = Chord_Name(n).chars;
        EXPECT_FALSE(name.empty() || name.front() == ' ') << Chord_Line(n);
        (void)Chord_Image(n);
        const std::vector<Pitch> tones = Tones(n);
        for (size_t j = 1; j < tones.size(); ++j) EXPECT_TRUE(Pitches::Less(tones[j - 1], tones[j])) << Chord_Line(n);
        if (!tones.front().Is_Rational()) continue;
        std::vector<std::pair<int64_t, int64_t>> key;
        for (const Pitch& p : tones) key.emplace_back(p.Exact().Numerator, p.Exact().Denominator);
        EXPECT_TRUE(ratio_chords.insert(key).second) << Chord_Line(n) << " repeats the tones of another entry";
    }
    EXPECT_EQ(Chord_Name(Find_Chord(Array({R(5, 4), R(3, 2)}))).chars.rfind("Major triad", 0), 0u);
    EXPECT_EQ(Chord_Name(Find_Chord(Array({R(6, 5), R(3, 2)}))).chars.rfind("Minor triad", 0), 0u);
    for (const auto& [chord, name] : std::vector<std::pair<Pitch_Array, const char*>>{
             {Array({R(5, 4), R(25, 16)}), "Augmented triad"},
             {Array({R(5, 4), R(3, 2), R(7, 4)}), "Harmonic seventh"},
             {Array({R(5, 4), R(3, 2), R(15, 8)}), "Major seventh"},
             {Array({R(7, 6), R(7, 5), R(7, 4)}), "Utonal tetrad"},
         }) {
        const int32_t n = Find_Chord(chord);
        ASSERT_NE(n, 0) << name;
        EXPECT_TRUE(Name_Matches(n, Name_Pattern_To_Regexp(name))) << Chord_Line(n);
    }
    Pitch_Array out(1, Max_Chord_Size());
    const Found_Chord segment = Find_By_Name("harmonics 8 to 16", 0, out);
    ASSERT_NE(segment.Index, 0);
    EXPECT_EQ(segment.Last, 8);
    EXPECT_TRUE(Pitches::Identical(out(8), R(2, 1))) << testing::PrintToString(out(8));
    // The sections of other steps and of note names come near the ratios they stand for.
    for (const auto& [pattern, harmonics] : std::vector<std::pair<const char*, std::vector<int>>>{
             {"harmonic eleventh, 31 equal", {4, 5, 6, 7, 9, 11}},
             {"harmonic seventh, 19 equal", {4, 5, 6, 7}},
             {"bohlen-pierce major triad, 13 equal", {3, 5, 7}},
             {"dominant ninth, 12 equal", {36, 45, 54, 64, 81}}}) {
        const Found_Chord found = Find_By_Name(pattern, 0, out);
        ASSERT_EQ(found.Last, static_cast<int32_t>(harmonics.size()) - 1) << pattern;
        for (int32_t j = 1; j <= found.Last; ++j)
            EXPECT_NEAR(1200.0 * Pitches::Log2_Of(out(j)), 1200.0 * std::log2(double(harmonics[j]) / harmonics[0]), 25.0)
                << pattern << " tone " << j;
    }
    // The sorted order is a permutation of the entries.
    std::set<int32_t> sorted;
    for (int32_t n = 1; n <= count; ++n) sorted.insert(Sorted_Entry(n));
    EXPECT_EQ(static_cast<int32_t>(sorted.size()), count);
}
