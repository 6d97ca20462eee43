/*
 * Feeds sequence lines to the line parser and compares the records that come back, written out as
 * short texts, with tables of expected ones. A record holds numbers and text lengths, while the
 * characters go into two buffers owned by the fixture, so a record has to be shown before the next
 * line is parsed. Lines that must fail are listed apart, by the kind of error they raise. The
 * parser's helpers for keywords, pitch tokens and lists are tested directly, and at the end whole
 * files pass through the line reader into the parser.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/parameter_input.hpp"
#include "orvel_build_paths.h"
#include "support/error_matchers.hpp"
#include "tuning/translator_seq_line.hpp"

using namespace Translator;

namespace {

// The image is appended to a std::string, so a value outside the enumeration gives "?" rather than
// a null pointer.
const char* Kind_Image(Pitch_Kind kind) {
    switch (kind) {
        case Pitch_Kind::APPROX: return "APPROX";
        case Pitch_Kind::DEGREE: return "DEGREE";
        case Pitch_Kind::LITERAL: return "LITERAL";
        case Pitch_Kind::NAME: return "NAME";
    }
    return "?";
}

// Parses lines with the compiler's buffers (256 and 20 characters) and shows a record as its
// keyword followed by the fields that differ from their "not set" values.
class SeqLines : public ::testing::Test {
protected:
    // The buffers are not blanked between calls. What an earlier line left may still stand behind
    // the new text, and only the lengths in the record tell how much of them belongs to it.
    Seq_Line Parse(const std::string& line) { return Parse_Seq_Line(line, text_1_, text_2_); }

    std::string Image(const std::string& line) {
        const Seq_Line r = Parse(line);
        std::string s = Seq_Keyword_Image(r.Keyword);
        // A field equal to its unset value is left out, so an expected text also claims that the
        // fields it does not name are unset. "0 PROGRAM 1" therefore shows as a bare PROGRAM, its
        // value being 0.
        const auto field = [&](const char* name, auto value, auto unset) {
            if (value != unset) s += std::string(" ") + name + "=" + std::to_string(value);
        };
        field("time", r.Time, 0);
        field("dur", r.Duration, 0);
        // Velocity is unset at -1 because 0 is a real value: "0 PARAMETER 127 0" has to show
        // vel=0, which a default of 0 would hide.
        field("vel", r.Velocity, -1);
        // DEGREE is the default kind and stays hidden, also where the argument is a text such as
        // '|-1,1>'.
        if (r.Kind_1 != Pitch_Kind::DEGREE) s += std::string(" k1=") + Kind_Image(r.Kind_1);
        field("v1", r.Value_1, 0);
        if (r.Text_1_Length != 0) s += " t1='" + Buffer_Text(text_1_, r.Text_1_Length).Str() + "'";
        if (r.Kind_2 != Pitch_Kind::DEGREE) s += std::string(" k2=") + Kind_Image(r.Kind_2);
        field("v2", r.Value_2, 0);
        if (r.Text_2_Length != 0) s += " t2='" + Buffer_Text(text_2_, r.Text_2_Length).Str() + "'";
        // std::to_string writes six decimals, hence 12.500000 in the table.
        if (r.Real_Value != 0.0) s += " real=" + std::to_string(r.Real_Value);
        return s;
    }

    // The length of each buffer is the limit for the text it takes, so they must be created at
    // full size.
    Text text_1_{std::string(256, ' ')};
    Text text_2_{std::string(20, ' ')};
};

struct Case {
    const char* line;
    const char* record;
};

}  // namespace

TEST_F(SeqLines, RecordsOfGoodLines) {
    // Some values are derived. TIMESIG packs numerator * 128 plus the power of two of the
    // denominator: 6/8 gives 6 * 128 + 3 = 771, and 3/5 counts as 3/4, 386. TEMPO with pm is
    // 60000000 / 120 = 500000. PROGRAM takes one off, so 128 gives 127, unless a small b follows;
    // a capital B does not have that effect. MNOTE keeps the key in v1 and the channel less one in
    // v2. LT_GENS puts its first argument in the second text, and LT_PARS uses the velocity field
    // for its third integer.
    const Case cases[] = {
        // Keywords in any case; comments; the integer literal forms.
        {"0 note 60 100", "NOTE dur=100 v1=60"},
        {"0 NOTE 60 100", "NOTE dur=100 v1=60"},
        {"480 N 7 240 90 ! loud", "N time=480 dur=240 vel=90 v1=7"},
        {"0\tn   -3\t\t10 ! 99", "N dur=10 v1=-3"},
        {"1_000 N 2E3 16#7F# 16#7f#", "N time=1000 dur=127 vel=127 v1=2000"},
        {"-5 N 1 2 3 extra tokens", "N time=-5 dur=2 vel=3 v1=1"},
        // Pitch arguments of every kind; bracketed ones consume the tokens they cover.
        {"0 N [3/2] 120", "N dur=120 k1=APPROX t1='3/2'"},
        {"0 N ( 5/4 ) 120", "N dur=120 k1=LITERAL t1=' 5/4 '"},
        {"0 N (5/4) 120 64", "N dur=120 vel=64 k1=LITERAL t1='5/4'"},
        {"0 N [7/4 ] 60", "N dur=60 k1=APPROX t1='7/4 '"},
        {"0 N C#4 30", "N dur=30 k1=NAME t1='C#4'"},
        {"0 N |-1,1> 30", "N dur=30 t1='|-1,1>'"},
        {"0 PORTAMENTO 60 ( 3/2 ) 480 70", "PORTAMENTO dur=480 vel=70 v1=60 k2=LITERAL t2=' 3/2 '"},
        {"0 PORTAMENTO Eb4 [9/8] 10", "PORTAMENTO dur=10 k1=NAME t1='Eb4' k2=APPROX t2='9/8'"},
        {"0 BEND (3/2)", "BEND k1=LITERAL t1='3/2'"},
        {"0 KEY -2", "KEY v1=-2"},
        {"0 TRANSPOSE D4", "TRANSPOSE k1=NAME t1='D4'"},
        {"0 CHORD (maj) 240 [3/2] 2 80", "CHORD dur=240 vel=80 k1=APPROX t1='maj' v2=2 t2='3/2'"},
        {"0 LADDER () 10 60", "LADDER dur=10 v1=60 t1='()'"},
        {"0 LADDER up 10 C4", "LADDER dur=10 k1=NAME t1='up' t2='C4'"},
        // Texts: quoted texts hold blanks and "!", whatever the keyword's case.
        {"0 TEXT \"a ! b\"", "TEXT t1='a ! b'"},
        {"0 text \"a ! b\"", "TEXT t1='a ! b'"},
        {"0 TEXT plain words", "TEXT t1='plain'"},
        {"0 TEXT \"unclosed text", "TEXT t1='unclosed text'"},
        {"0 LOAD \"my scale.orv\" ! the scale", "LOAD t1='my scale.orv'"},
        {"0 OUTFILE out.mid", "OUTFILE t1='out.mid'"},
        {"0 DEFAULT", "DEFAULT"},
        {"0 OFFSET C4", "OFFSET t1='C4'"},
        // Programs, tempo, time signatures.
        {"0 PROGRAM 1", "PROGRAM"},
        {"0 PROGRAM 0 b", "PROGRAM"},
        {"0 PROGRAM 128", "PROGRAM v1=127"},
        {"0 PROGRAM 127 b", "PROGRAM v1=127"},
        {"0 PROGRAM 5 B", "PROGRAM v1=4"},
        {"0 TEMPO 120 pm", "TEMPO v1=500000"},
        {"0 TEMPO 120 PM", "TEMPO v1=500000"},
        {"0 TEMPO 500000", "TEMPO v1=500000"},
        {"0 TIMESIG 6/8", "TIMESIG dur=24 vel=8 v1=771"},
        {"0 TIMESIG 6 / 8", "TIMESIG dur=24 vel=8 v1=771"},
        {"0 TIMESIG 6 8", "TIMESIG dur=24 vel=8 v1=771"},
        {"0 TIMESIG 3/5", "TIMESIG dur=24 vel=8 v1=386"},
        {"0 TIMESIG 3/4 36 16", "TIMESIG dur=36 vel=16 v1=386"},
        {"0 TIMESIG 2/1", "TIMESIG dur=24 vel=8 v1=256"},
        {"0 TIMESIG -16777216/0", "TIMESIG dur=24 vel=8 v1=-2147483648"},
        // Channels, velocities and controllers.
        {"0 TRACK 16", "TRACK v1=16"},
        {"0 EXCLUDE 1", "EXCLUDE v1=1"},
        {"0 VELOCITY 0", "VELOCITY"},
        {"0 TOUCH 127", "TOUCH v1=127"},
        {"0 PARAMETER 7 100", "PARAMETER vel=100 v1=7"},
        {"0 PARAMETER 127 0", "PARAMETER vel=0 v1=127"},
        {"0 MNOTE 10 60 100 90", "MNOTE dur=100 vel=90 v1=60 v2=9"},
        {"0 MNOTE 1 0 0", "MNOTE"},
        // Settings.
        {"0 FREQUENCY 440 9", "FREQUENCY v1=9 t1='440'"},
        {"0 FREQUENCY 261.6", "FREQUENCY t1='261.6'"},
        {"0 NOTATION E12", "NOTATION t1='E12'"},
        {"0 NOTATION E12 5", "NOTATION v1=5 t1='E12'"},
        {"0 NOTATION LT |1", "NOTATION t1='LT' t2='|1'"},
        {"0 EQUAL 12 2/1", "EQUAL v1=12 t1='2/1'"},
        {"0 EQUAL 19", "EQUAL v1=19"},
        {"0 LT_GENS 3/2 2/1", "LT_GENS t1='2/1' t2='3/2'"},
        {"0 LT_PARS 1 2 0 3/2", "LT_PARS vel=0 v1=1 t1='3/2' v2=2"},
        {"0 LT_PARS 5 12", "LT_PARS vel=0 v1=5 v2=12"},
        {"0 LT_PARS 5 12 7", "LT_PARS vel=7 v1=5 v2=12"},
        {"0 VAL <12 19 28|", "VAL t1='12 19 28'"},
        {"0 VAL  < 5 8 ! | ignored", "VAL t1=' 5 8 '"},
        {"0 DIVISION 480", "DIVISION v1=480"},
        {"0 ADDTIME 0", "ADDTIME"},
        {"0 RELATIVE anything", "RELATIVE"},
        {"0 VARY_VEL 12.5", "VARY_VEL real=12.500000"},
        {"0 VARY_VEL", "VARY_VEL"},
        {"0 VARY_VEL 127", "VARY_VEL real=127.000000"},
        // Lines without effect.
        {"", "UNKNOWN"},
        {"   \t ", "UNKNOWN"},
        {"! a comment", "UNKNOWN"},
        {"12", "UNKNOWN time=12"},
        {"12 ! N 60 100", "UNKNOWN time=12"},
        {"word", "UNKNOWN"},
        {"0 UNKNOWN 5", "UNKNOWN"},
    };
    // The line itself is added to the message, as one loop runs through the whole table.
    for (const Case& c : cases) EXPECT_EQ(Image(c.line), c.record) << c.line;
}

TEST_F(SeqLines, LinesThatFail) {
    // Many entries sit one step outside a range that the table of good lines touches from inside:
    // TRACK 17 against 16, PROGRAM 129 against 128, and 128 b against 127 b. TIMESIG 16777216/4
    // fails because 16777216 * 128 is 2**31, one too many for a signed 32-bit integer, while
    // -16777216 just fits. The lowest integer as a program must be refused too, although taking
    // one off it would overflow.
    const char* const lines[] = {
        "x N 60 100",              // the time is no integer
        "0 FOO 5",                 // no such keyword
        "0 NOTES 60 100",
        "0 N 60",                  // duration missing
        "0 N 60 -1",               // negative duration
        "0 N 60 1.5",
        "0 N 60 100 loud",         // velocity is no integer
        "0 N (5/4 ! later",        // the unclosed bracket covers the duration's place
        "0 N 60 1__000",
        "0 N 60 99999999999",
        "0 CHORD maj -1 60",
        "0 PROGRAM 0",
        "0 PROGRAM 129",
        "0 PROGRAM 128 b",
        "0 PROGRAM -2147483648",
        "0 TEMPO 120 bpm",
        "0 TEMPO 0 pm",
        "0 TEMPO -5",
        "0 TEMPO",
        "0 TRACK 0",
        "0 TRACK 17",
        "0 EXCLUDE x",
        "0 VELOCITY 128",
        "0 TOUCH -1",
        "0 PARAMETER 7 200",       // a controller value above 127
        "0 PARAMETER 7 -1",
        "0 PARAMETER 128 5",
        "0 PARAMETER 7",
        "0 MNOTE 1 60 100 130",    // a velocity above 127
        "0 MNOTE 0 60 100",
        "0 MNOTE 17 60 100",
        "0 MNOTE 1 128 100",
        "0 MNOTE 1 60",
        "0 NOTATION E12 x",
        "0 EQUAL 0 2/1",
        "0 EQUAL",
        "0 LT_PARS 1 2 3/2",       // a period needs the third integer before it
        "0 LT_PARS 1",
        "0 TIMESIG 6",
        "0 TIMESIG 16777216/4",
        "0 TIMESIG 3/4 -1",
        "0 TIMESIG 3/4 24 128",
        "0 VAL",
        "0 VAL 12 19 28",
        "0 VAL 12 ! <12 19|",
        "0 ADDTIME -1",
        "0 VARY_VEL 128",
        "0 VARY_VEL -0.5",
        "0 DIVISION many",
    };
    for (const char* line : lines)
        EXPECT_THROW(Parse(line), INVALID_FILE_FORMAT) << line;
    // A real number that cannot be read raises the number reader's own error, unlike one out of
    // range, such as 128, which is a format error.
    EXPECT_THROW(Parse("0 VARY_VEL loud"), Math_Exceptions::LEXICAL_ERROR);
    // The message is checked here along with the type, for an unknown keyword.
    EXPECT_ORVEL_ERROR(Parse("0 FOO 5"), INVALID_FILE_FORMAT, "translator:201");
}

TEST_F(SeqLines, TextsAreCutToTheirBuffers) {
    // The first argument, 25 digits, goes to the second buffer and is cut to 20; the 300 letters
    // go to the first and are cut to 256. Too long a text is shortened without an error.
    const Seq_Line r = Parse("0 LT_GENS 1234567890123456789012345 " + std::string(300, 'p'));
    EXPECT_EQ(r.Text_2_Length, 20);
    EXPECT_EQ(Buffer_Text(text_2_, r.Text_2_Length).Str(), "12345678901234567890");
    EXPECT_EQ(r.Text_1_Length, 256);
    // A buffer with no room is the limiting case: the text is dropped, the length is 0 and the
    // line still parses.
    Text tiny{std::string()};
    EXPECT_EQ(Parse_Seq_Line("0 TEXT hello", tiny, tiny).Text_1_Length, 0);
}

TEST(SeqKeywords, EveryNameReadsInAnyCase) {
    // Running through the integers requires the keywords to be numbered from 0 without gaps, with
    // the count one above the last.
    for (int i = 0; i < Seq_Keyword_Count; ++i) {
        const auto keyword = static_cast<Seq_Keyword>(i);
        std::string name = Seq_Keyword_Image(keyword);
        EXPECT_EQ(Seq_Keyword_Value(name), keyword) << name;
        // std::tolower is defined for unsigned char values and EOF, so the character is converted
        // before the call.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(Seq_Keyword_Value(name), keyword) << name;
    }
    // The loop proves just that image and value agree with each other; these fixed names would
    // show a table that is wrong in the same way on both sides.
    EXPECT_STREQ(Seq_Keyword_Image(Seq_Keyword::LADDER), "LADDER");
    EXPECT_STREQ(Seq_Keyword_Image(Seq_Keyword::VARY_VEL), "VARY_VEL");
    EXPECT_THROW(Seq_Keyword_Value(""), INVALID_FILE_FORMAT);
}

TEST(SeqPitchTokens, Classification) {
    // A leading bracket decides first, and a bar counts as a degree. Of the rest, a whole integer
    // is a degree, and so is an empty token; what is left is a name, which includes 3/2 without
    // brackets and 7e, although both begin with a digit.
    const std::pair<const char*, Pitch_Kind> cases[] = {
        {"[3/2]", Pitch_Kind::APPROX}, {"(5/4)", Pitch_Kind::LITERAL}, {"|1 0>", Pitch_Kind::DEGREE},
        {"12", Pitch_Kind::DEGREE},    {"-7", Pitch_Kind::DEGREE},     {"", Pitch_Kind::DEGREE},
        {"C4", Pitch_Kind::NAME},      {"3/2", Pitch_Kind::NAME},      {"7e", Pitch_Kind::NAME},
    };
    for (const auto& [token, kind] : cases) EXPECT_EQ(Classify_Pitch_Token(token), kind) << token;
}

TEST(SeqLists, ChannelList) {
    // The list names the channels to switch off, parted by commas or semicolons, and the result
    // tells which stay on. Channel n is at index n - 1, so "2, 10;16" clears the indices 1, 9 and
    // 15.
    const auto enabled = Parse_Channel_List("2, 10;16");
    for (int channel = 1; channel <= 16; ++channel)
        EXPECT_EQ(enabled[static_cast<size_t>(channel - 1)], channel != 2 && channel != 10 && channel != 16) << channel;
    for (const bool e : Parse_Channel_List("")) EXPECT_TRUE(e);
    EXPECT_FALSE(Parse_Channel_List(" \t1")[0]);
    // One bad entry spoils the list even after a good one, as in "3,x".
    for (const char* bad : {"0", "17", "3,x", "1.5"}) EXPECT_THROW(Parse_Channel_List(bad), CONSTRAINT_ERROR) << bad;
}

TEST(SeqLists, IntegerListFillsItsPlacesAndNoMore) {
    // The -1 cannot come from the numbers 1 to 50, so a place left unfilled would show.
    std::vector<int32_t> places(50, -1);
    std::string fifty;
    // Odd numbers are followed by a blank and even ones by a tab, so both separators are tried in
    // one list.
    for (int i = 1; i <= 50; ++i) fifty += std::to_string(i) + (i % 2 ? " " : "\t");
    EXPECT_EQ(Parse_Integer_List(fifty, places), 50);
    EXPECT_EQ(places.front(), 1);
    EXPECT_EQ(places.back(), 50);
    // The 51st number has no place left and must raise an error rather than be dropped. That is a
    // format error, while a token that is no integer, below, is a constraint error.
    EXPECT_THROW(Parse_Integer_List(fifty + " 51", places), INVALID_FILE_FORMAT);
    // The result is the number of integers read, here 3, and not the size of the vector, which
    // stays at 50.
    EXPECT_EQ(Parse_Integer_List("  12 19\t28 ", places), 3);
    EXPECT_EQ(Parse_Integer_List("", places), 0);
    EXPECT_THROW(Parse_Integer_List("12 x", places), CONSTRAINT_ERROR);
}

// Sequence files read as the compiler reads them: through the parameter-file line reader, up to
// the end mark; every line of the good file parses, every bad file has a line that fails.
TEST(SeqFiles, FixturesReadLineByLine) {
    const auto parse_file = [](const std::string& path) {
        Parameter_Input::File_Type file;
        Parameter_Input::Open_File(file, path);
        // One pair of buffers serves the whole file, which works because just the keyword of each
        // record is kept.
        Text text_1{std::string(256, ' ')}, text_2{std::string(20, ' ')};
        std::vector<Seq_Keyword> keywords;
        for (;;) {
            const std::string line = Parameter_Input::Read_Line(file, "/^o^\\");
            // The loop ends when the line read equals the mark handed to the reader, so the mark
            // itself never reaches the parser.
            if (line == "/^o^\\") break;
            keywords.push_back(Parse_Seq_Line(line, text_1, text_2).Keyword);
        }
        Parameter_Input::Close_File(file);
        return keywords;
    };
    // The macro has to be a string literal, as it is joined to the text after it at compile time.
    const std::string dir = ORVEL_TEST_DATA_DIR "/sequences/";
    const std::vector<Seq_Keyword> keywords = parse_file(dir + "two_voices.seq");
    using K = Seq_Keyword;
    // UNKNOWN stands for lines without effect, which yield a record like the others, so the list
    // has one entry for each line read.
    EXPECT_EQ(keywords, (std::vector<K>{K::TEMPO, K::TIMESIG, K::PROGRAM, K::TEXT, K::N, K::N, K::UNKNOWN,
                                        K::TRACK, K::PARAMETER, K::CHORD, K::UNKNOWN}));
    // A file counts as refused as soon as one of its lines throws; the lines before it may parse
    // well.
    for (const char* bad : {"bad_velocity.seq", "bad_parameter.seq", "bad_keyword.seq", "bad_bracket.seq"})
        EXPECT_THROW(parse_file(dir + "bad/" + bad), INVALID_FILE_FORMAT) << bad;
}
