#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "desktop/scale_bounded_presentations.hpp"
#include "model/scale_format.hpp"
#include "support/scale_text.hpp"

using namespace Scale_Format;

namespace {
Text Blank_Line(int length) { return Text(std::string(static_cast<size_t>(length), '.'), 1); }
}  // namespace

TEST(ScaleFormat, DegreeLabels) {
    struct Case { int32_t d; const char* written; int result; };
    const Case cases[] = {
        {7, "  7: ...", 5}, {-5, " -5: ...", 5}, {0, "  0: ...", 5}, {12, " 12: ...", 5},
        {-12, "-12: ...", 5}, {99, " 99: ...", 5}, {123, " 123:...", 5}, {1200, " 1200:..", 6},
        {9, "  9: ...", 5},   {10, " 10: ...", 5},  {-9, " -9: ...", 5},   {-10, "-10: ...", 5},
        {-99, "-99: ...", 5}, {100, " 100:...", 5}, {-100, "-100:...", 5}, {1, "  1: ...", 5},
    };
    for (const Case& c : cases) {
        Text line = Blank_Line(8);
        EXPECT_EQ(Put_Degree(c.d, line), c.result) << c.d;
        EXPECT_EQ(line.chars, c.written) << c.d;
    }
    // Positions are indices of the caller's line.
    Text offset(std::string(8, '.'), 10);
    EXPECT_EQ(Put_Degree(7, offset), 14);
    Text short_line = Blank_Line(3);
    EXPECT_EQ(Put_Degree(7, short_line), 0);
    EXPECT_EQ(short_line.chars, "...");
    Text four = Blank_Line(4);
    EXPECT_THROW(Put_Degree(7, four), CONSTRAINT_ERROR);
    Text five = Blank_Line(5);
    EXPECT_THROW(Put_Degree(12345, five), CONSTRAINT_ERROR);
    EXPECT_EQ(five.chars, ".....");
    // A line of exactly five columns takes the short labels whole.
    for (const Case& c : cases) {
        if (c.d < -99 || c.d > 99) continue;
        Text exact = Blank_Line(5);
        EXPECT_EQ(Put_Degree(c.d, exact), 5) << c.d;
        EXPECT_EQ(exact.chars, std::string(c.written, 5)) << c.d;
    }
}

// Every label of five columns: the degree right-aligned in three, then ": ".
TEST(ScaleFormat, EveryShortDegreeLabel) {
    for (int32_t d = -99; d <= 99; ++d) {
        char expected[16];
        std::snprintf(expected, sizeof expected, "%3d: ...", static_cast<int>(d));
        Text line = Blank_Line(8);
        EXPECT_EQ(Put_Degree(d, line), 5) << d;
        EXPECT_EQ(line.chars, expected) << d;
    }
}

// Copy_Short writes exactly the N characters, for every length it takes as words and beside.
TEST(ScaleFormat, ShortTextsCopiedExactly) {
    const std::string source = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (size_t n = 0; n <= 24; ++n)
        for (size_t at : {0u, 1u, 3u, 7u}) {
            std::string copied(40, '.'), expected(40, '.');
            Copy_Short(copied.data() + at, source.data() + 2, n);
            std::memcpy(expected.data() + at, source.data() + 2, n);
            EXPECT_EQ(copied, expected) << n << " " << at;
        }
}

TEST(ScaleFormat, AlignedValues) {
    Text line = Blank_Line(20);
    EXPECT_EQ(Put_Aligned(" 3/2", line, 0), 12);
    EXPECT_EQ(line(11), '/');
    line = Blank_Line(20);
    EXPECT_EQ(Put_Aligned("2", line, 0), 12);
    EXPECT_EQ(line.chars, "...........2........");
    line = Blank_Line(20);
    EXPECT_EQ(Put_Aligned(" 1200.000", line, 5), 19);
    EXPECT_EQ(line(16), '.');
    EXPECT_EQ(line.chars.substr(10, 5), " 1200");
    // A separator further right than the column allows starts the text at Pos + 1.
    line = Blank_Line(30);
    EXPECT_EQ(Put_Aligned(" 123456789012/5", line, 0), 15);
    EXPECT_EQ(line.chars.substr(0, 15), " 123456789012/5");
    // Cut at the end of the line.
    line = Blank_Line(11);
    EXPECT_EQ(Put_Aligned(" 3/2", line, 0), 11);
    EXPECT_EQ(line.chars, "........ 3/");
    Text later(std::string(20, '.'), 10);
    EXPECT_THROW(Put_Aligned(" 3/2", later, 0), CONSTRAINT_ERROR);
    // The first separator counts, and the text's own first index does not move it.
    line = Blank_Line(20);
    EXPECT_EQ(Put_Aligned(" 1.5/2", line, 0), 14);
    EXPECT_EQ(line(11), '.');
    EXPECT_EQ(line.chars.substr(7, 8), ". 1.5/2.");
    line = Blank_Line(20);
    EXPECT_EQ(Put_Aligned(Text_View(" 3/2", 7), line, 0), 12);
    EXPECT_EQ(line(11), '/');
}

// Put_Aligned_At, told where the first "/" or "." lies, writes what Put_Aligned writes after
// seeking it: ratio and cents images of every sign and length, separators beyond the column,
// texts cut at the line's end, and starts before the line (the error of both).
TEST(ScaleFormat, AlignedAtAKnownSeparatorAsSought) {
    const std::string images[] = {" 3/2",  "-1/2",          " 2147483647/1",  " 1/2147483647", " 27.742 cents",
                                  "-5.000", " 1200.000000", " 123456789012.5", " 0.5 cents",    "-0.000 cents",
                                  ".5",     "/2",           " 12345678901234567890.25 cents"};
    for (const std::string& image : images) {
        const size_t separator = image.find_first_of("/.");
        for (int length : {8, 11, 12, 20, 40, 80})
            for (int pos : {-12, -1, 0, 3, 5, 10, 30}) {
                Text sought = Blank_Line(length), known = Blank_Line(length);
                int sought_last = 0, known_last = 0;
                bool sought_fails = false, known_fails = false;
                try {
                    sought_last = Put_Aligned(image, sought, pos);
                } catch (const CONSTRAINT_ERROR&) {
                    sought_fails = true;
                }
                try {
                    known_last = Put_Aligned_At(image, separator, known, pos);
                } catch (const CONSTRAINT_ERROR&) {
                    known_fails = true;
                }
                EXPECT_EQ(known_fails, sought_fails) << image << " " << length << " " << pos;
                EXPECT_EQ(known_last, sought_last) << image << " " << length << " " << pos;
                EXPECT_EQ(known.chars, sought.chars) << image << " " << length << " " << pos;
            }
    }
}

// Put_Aligned_At by its rule: the separator on column Pos + 11, the text never before column
// Pos + 1, cut at the line's end (the whole text copied when it fits, also right up to the last
// column), and CONSTRAINT_ERROR for a start before the line, leaving the line as it was.
TEST(ScaleFormat, AlignedAtPlacesTheSeparatorOnItsColumn) {
    const std::string images[] = {" 3/2", "-1/2", " 59/45", " 2147483647/1", " 27.742 cents", " 1126.100700", "/2",
                                  " 12345678901234567890.25 cents"};
    for (const std::string& image : images) {
        const size_t separator = image.find_first_of("/.");
        for (int length : {8, 11, 12, 13, 20, 23, 24, 25, 80})
            for (int pos : {-12, -11, -10, -1, 0, 1, 3, 12, 30}) {
                SCOPED_TRACE(image + " length " + std::to_string(length) + " pos " + std::to_string(pos));
                const int start = std::max(pos + 11 - static_cast<int>(separator), pos + 1);
                Text line = Blank_Line(length);
                if (start < 1) {
                    EXPECT_THROW(Put_Aligned_At(image, separator, line, pos), CONSTRAINT_ERROR);
                    EXPECT_EQ(line.chars, Blank_Line(length).chars);
                    continue;
                }
                std::string expected = Blank_Line(length).chars;
                const int fitting = std::clamp(length - start + 1, 0, static_cast<int>(image.size()));
                if (fitting > 0) expected.replace(static_cast<size_t>(start - 1), static_cast<size_t>(fitting), image, 0, static_cast<size_t>(fitting));
                EXPECT_EQ(Put_Aligned_At(image, separator, line, pos), start - 1 + fitting);
                EXPECT_EQ(line.chars, expected);
            }
    }
}

TEST(ScaleFormat, CentredCents) {
    Text line = Blank_Line(24);
    EXPECT_EQ(Put_Cents(0.5, 20, line, 0, false, 3), 14);
    EXPECT_EQ(line.chars.substr(0, 15), "       600.000.");
    EXPECT_EQ(line(11), '.');

    line = Blank_Line(24);
    EXPECT_EQ(Put_Cents(0.5, 20, line, 0, false, 0), 4);
    EXPECT_EQ(line.chars.substr(0, 5), " 600.");

    line = Blank_Line(30);
    EXPECT_EQ(Put_Cents(0.5, 20, line, 0, true, 1), 18);
    EXPECT_EQ(line.chars.substr(0, 20), "       600.0 cents..");

    // The text never starts before its field, even when its point cannot reach the centre.
    line = Blank_Line(30);
    EXPECT_EQ(Put_Cents(1.0, 2, line, 10, false, 3), 19);
    EXPECT_EQ(line.chars.substr(0, 20), ".......... 1200.000.");

    line = Blank_Line(12);
    EXPECT_THROW(Put_Cents(0.5, 20, line, 0, false, 3), CONSTRAINT_ERROR);
    // What is written before the error is the text as it fits, unmoved.
    EXPECT_EQ(line.chars, " 600.000....");

    // A text cut before its point stays where it starts, and is no error.
    line = Blank_Line(4);
    EXPECT_EQ(Put_Cents(0.5, 20, line, 0, false, 3), 4);
    EXPECT_EQ(line.chars, " 600");
}

TEST(ScalePresentations, ChordImages) {
    using Scale_Bounded::Presentations::Chord_Image;
    EXPECT_EQ(Chord_Image(Scale_Text::Make("5/4 3/2 2/1")), " 4:5:6:8");
    EXPECT_EQ(Chord_Image(Scale_Text::Make("6/5 3/2 2/1")), " 10:12:15:20");
    EXPECT_EQ(Chord_Image(Scale_Text::Make("9/8 2/1")), " 8:9:16");
    EXPECT_EQ(Chord_Image(Scale_Text::Make("")), " 1");
    EXPECT_EQ(Chord_Image(Scale_Text::Make("701.955 2/1")), "");
    EXPECT_EQ(Chord_Image(Scale_Text::Make("2147483647/2147483646 2/1")), "");
    EXPECT_GT(Scale_Bounded::Presentations::Line_Length(), 0);
}

TEST(ScalePresentations, DegreeOfANoteName) {
    using Scale_Bounded::Presentations::Degree_Of_Name;
    using Scale_Bounded::Presentations::NOT_FOUND;
    const auto e12 = Pitch_Notations::Notation_Code::E12;
    const Scale_Bounded::Scale major = Scale_Text::Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    const double third = 1.0 / 3.0;
    EXPECT_EQ(Degree_Of_Name("C", major, Pitches::Unison, third, e12), 0);  // the base before the period
    EXPECT_EQ(Degree_Of_Name("g", major, Pitches::Unison, third, e12), 4);
    EXPECT_EQ(Degree_Of_Name("Fb", major, Pitches::Unison, third, e12), 2);  // the second spelling
    EXPECT_EQ(Degree_Of_Name("C.1", major, Pitches::Unison, third, e12), 7);
    EXPECT_EQ(Degree_Of_Name("b.-1", major, Pitches::Unison, third, e12), -1);
    EXPECT_EQ(Degree_Of_Name("D", major, Pitches::Value("9/8"), third, e12), 0);  // named with the offset
    EXPECT_THROW(Degree_Of_Name("F#", major, Pitches::Unison, third, e12), NOT_FOUND);
    EXPECT_THROW(Degree_Of_Name("C", Scale_Text::Make("150.0 2/1"), Pitches::Value("150.0"), third, e12), NOT_FOUND);
}
