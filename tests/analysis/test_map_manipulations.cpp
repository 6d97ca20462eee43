#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "analysis/map_manipulations.hpp"
#include "support/error_matchers.hpp"
#include "support/pitch_print.hpp"

using namespace Map_Manipulations;
using Pitch_Notations::Notation_Code;
using Pitches::Pitch;
using Scale_Bounded::Scale;

namespace {

// A scale of the given sizes in cents above 1/1, the last one the period.
Scale Cents_Scale(std::initializer_list<double> cents) {
    Scale s(128);
    for (const double c : cents) Scale_Bounded::Append(s, c == 1200.0 ? Pitches::Octave : Pitches::From_Octaves(c / 1200.0));
    return s;
}

Scale Equal_12() {
    Scale s(128);
    for (int k = 1; k <= 12; ++k) Scale_Bounded::Append(s, k == 12 ? Pitches::Octave : Pitches::From_Octaves(k / 12.0));
    return s;
}

std::vector<int32_t> Entries(const Note_Map::Key_Map& map) {
    std::vector<int32_t> entries;
    for (int32_t i = 0; i < Note_Map::Size(map); ++i) entries.push_back(Note_Map::Get_Entry(map, i));
    return entries;
}

using V = std::vector<int32_t>;

}  // namespace

// ---- Key_Mapping -------------------------------------------------------------------------------

TEST(MapKeyMapping, TwelveNotesByTheirNames) {
    Note_Map::Key_Map map(128);
    Key_Mapping(map, Equal_12(), 0, Notation_Code::E12);
    EXPECT_EQ(Note_Map::Size(map), 12);
    EXPECT_EQ(Note_Map::Octave_Degree(map), 12);
    EXPECT_EQ(Entries(map), (V{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    for (const int32_t signature : {-7, -3, 1, 4, 7}) {
        Key_Mapping(map, Equal_12(), signature, Notation_Code::E12);
        EXPECT_EQ(Entries(map), (V{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})) << signature;
    }
}

TEST(MapKeyMapping, MissingNamesFallBackToTheNearestDegree) {
    // C D E F G A B: the black keys have no degree of their name.
    const Scale major = Cents_Scale({200.0, 400.0, 500.0, 700.0, 900.0, 1100.0, 1200.0});
    Note_Map::Key_Map map(128);
    Key_Mapping(map, major, 0, Notation_Code::E12);
    EXPECT_EQ(Note_Map::Octave_Degree(map), 7);
    const V entries = Entries(map);
    for (const auto& [key, degree] : std::vector<std::pair<int, int>>{{0, 0}, {2, 1}, {4, 2}, {5, 3}, {7, 4}, {9, 5}, {11, 6}})
        EXPECT_EQ(entries[static_cast<size_t>(key)], degree) << "key " << key;
    // Eb (300 cents) lies halfway between D and E; every black key is on a neighbour.
    for (const int key : {1, 3, 6, 8, 10}) {
        const int32_t d = entries[static_cast<size_t>(key)];
        EXPECT_TRUE(d == entries[static_cast<size_t>(key - 1)] || d == entries[static_cast<size_t>(key + 1)]) << key;
    }
}

TEST(MapKeyMapping, EndsFoldedByAPeriod) {
    // Degrees C, B, E, C#: key C# finds degree 3, above half the scale, and goes down a period;
    // key B finds degree 1, below half, and goes up one.
    const Scale s = Cents_Scale({1100.0, 400.0, 100.0, 1200.0});
    Note_Map::Key_Map map(128);
    Key_Mapping(map, s, 0, Notation_Code::E12);
    const V entries = Entries(map);
    EXPECT_EQ(entries[0], 0);
    EXPECT_EQ(entries[1], -1);
    EXPECT_EQ(entries[4], 2);
    EXPECT_EQ(entries[11], 5);
}

TEST(MapKeyMapping, SignaturesOfFiveToSevenShareARotation) {
    // The steps of 19 equal named in E12 by their nearest twelve-tone names.
    Scale s(128);
    for (int k = 1; k <= 19; ++k) Scale_Bounded::Append(s, k == 19 ? Pitches::Octave : Pitches::From_Octaves(k / 19.0));
    Note_Map::Key_Map map(128);
    std::vector<V> sharps, flats;
    for (const int32_t k : {5, 6, 7}) {
        Key_Mapping(map, s, k, Notation_Code::E12);
        sharps.push_back(Entries(map));
        Key_Mapping(map, s, -k, Notation_Code::E12);
        flats.push_back(Entries(map));
    }
    EXPECT_EQ(sharps[0], sharps[1]);
    EXPECT_EQ(sharps[0], sharps[2]);
    EXPECT_EQ(flats[0], flats[1]);
    EXPECT_EQ(flats[0], flats[2]);
}

TEST(MapKeyMapping, BadArgumentsLeaveTheMappingUnchanged) {
    Note_Map::Key_Map map(128);
    Note_Map::Set_Size(map, 3);
    Note_Map::Set_Octave_Degree(map, 5);
    for (int32_t i = 0; i < 3; ++i) Note_Map::Set_Entry(map, i, 2 * i);
    const Scale empty(12);
    for (const auto& [scale, signature] : std::vector<std::pair<const Scale*, int32_t>>{{&empty, 0}}) {
        EXPECT_THROW(Key_Mapping(map, *scale, signature, Notation_Code::E12), Math_Exceptions::ARGUMENT_ERROR);
    }
    const Scale twelve = Equal_12();
    for (const int32_t signature : {8, -8, 100})
        EXPECT_THROW(Key_Mapping(map, twelve, signature, Notation_Code::E12), Math_Exceptions::ARGUMENT_ERROR) << signature;
    Note_Map::Key_Map small(8);
    EXPECT_THROW(Key_Mapping(small, twelve, 0, Notation_Code::E12), CONSTRAINT_ERROR);
    EXPECT_EQ(Note_Map::Size(small), 0);
    EXPECT_EQ(Note_Map::Size(map), 3);
    EXPECT_EQ(Note_Map::Octave_Degree(map), 5);
    EXPECT_EQ(Entries(map), (V{0, 2, 4}));
}

// ---- Apply_Mapping and Map_From_Scale -----------------------------------------------------------

TEST(MapApplyMapping, LinearAndPatterned) {
    const Scale twelve = Equal_12();
    Note_Map::Key_Map map(128);
    Scale played(128);
    Apply_Mapping(map, twelve, played);  // linear: the scale itself
    ASSERT_EQ(Scale_Bounded::Length(played), 12);
    for (int32_t d = 0; d <= 12; ++d)
        EXPECT_TRUE(Pitches::Identical(Scale_Bounded::Pitch_Of(played, d), Scale_Bounded::Pitch_Of(twelve, d))) << d;

    // Three keys on degrees 2, 4 and 9 of the twelve, the formal octave 12: the scale from D.
    Note_Map::Set_Size(map, 3);
    Note_Map::Set_Octave_Degree(map, 12);
    Note_Map::Set_Entry(map, 0, 2);
    Note_Map::Set_Entry(map, 1, 4);
    Note_Map::Set_Entry(map, 2, 9);
    Apply_Mapping(map, twelve, played);
    ASSERT_EQ(Scale_Bounded::Length(played), 3);
    EXPECT_NEAR(1200.0 * Scale_Bounded::Octaves_Of(played, 1), 200.0, 1.0e-9);
    EXPECT_NEAR(1200.0 * Scale_Bounded::Octaves_Of(played, 2), 700.0, 1.0e-9);
    EXPECT_TRUE(Pitches::Identical(Scale_Bounded::Period(played), Pitches::Octave));

    // The result may be the scale itself.
    Scale same = Equal_12();
    Apply_Mapping(map, same, same);
    EXPECT_EQ(Scale_Bounded::Length(same), 3);

    Note_Map::Set_Entry(map, 1, Note_Map::Unmapped);
    const Scale before = played;
    EXPECT_THROW(Apply_Mapping(map, twelve, played), Math_Exceptions::ARGUMENT_ERROR);
    EXPECT_EQ(Scale_Bounded::Length(played), Scale_Bounded::Length(before));
}

TEST(MapFromScale, DistinctPitchesInOrder) {
    Scale s(16);
    for (const Pitch& p : {Pitches::From_Fraction(9, 8), Pitches::From_Fraction(9, 8), Pitches::From_Fraction(5, 4),
                           Pitches::From_Fraction(3, 2), Pitches::Octave})
        Scale_Bounded::Append(s, p);
    Note_Map::Key_Map map(128);
    Note_Map::Set_Size(map, 5);
    Note_Map::Set_Entry(map, 0, 7);  // an entry of the mapping before
    Map_From_Scale(map, s);
    EXPECT_EQ(Note_Map::Size(map), 5);
    EXPECT_EQ(Note_Map::Octave_Degree(map), 5);
    EXPECT_EQ(Entries(map), (V{0, 1, 1, 2, 3}));

    Scale one(4);
    Scale_Bounded::Append(one, Pitches::Octave);
    Map_From_Scale(map, one);
    EXPECT_EQ(Note_Map::Size(map), 1);
    EXPECT_EQ(Note_Map::Octave_Degree(map), 1);
}

// ---- Reference_Deviation -----------------------------------------------------------------------

TEST(MapReferenceDeviation, FromMiddleC) {
    const Scale twelve = Equal_12();
    Note_Map::Key_Map map(128);
    std::array<int32_t, 128> keys = Note_Map::Key_Degrees(map, 12);
    EXPECT_EQ(Reference_Deviation(map, twelve, keys), 0.0);  // middle C on degree 0

    Note_Map::Set_Reference_Key(map, 69);
    Note_Map::Set_Reference_Frequency(map, 440.0);
    keys = Note_Map::Key_Degrees(map, 12);
    EXPECT_EQ(Reference_Deviation(map, twelve, keys), 0.0);  // A at 440 Hz is 900 cents above

    Note_Map::Set_Reference_Frequency(map, 432.0);
    EXPECT_NEAR(Reference_Deviation(map, twelve, keys), std::log2(432.0 / 440.0), 1.0e-12);

    // An unmapped reference key: its offset from the middle key stands for the degree.
    keys[69] = Note_Map::Unmapped;
    Note_Map::Set_Middle_Key(map, 66);
    EXPECT_NEAR(Reference_Deviation(map, twelve, keys), std::log2(432.0 / 261.6255653005986) - 0.25, 1.0e-12);
}
