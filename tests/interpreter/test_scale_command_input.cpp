#include <gtest/gtest.h>

#include "interpreter/scale_command_input.hpp"

using Scale_Command_Input::Keyword_Row;
using Scale_Command_Input::Keyword_Table;
using Scale_Command_Input::Match_Keyword;

namespace {

// A table with a filler at 3, a row padded to 10 characters at 4 and an empty row at 6.
const Keyword_Table Table = {
    Keyword_Row::Word("cents"),      Keyword_Row::Word("interval"),   Keyword_Row::Filler(),
    Keyword_Row::Word("factor    "), Keyword_Row::Word("centsoff"),   Keyword_Row::Word(""),
    Keyword_Row::Word("h"),          Keyword_Row::Word("help"),       Keyword_Row::Word("exponentiat"),
    Keyword_Row::Word("stringlengt"),
};

int Value_Of(const std::string& word) {
    const std::string line = "x " + word + " y";
    return Match_Keyword(Text_View(line), 3, Table).Value;
}

}  // namespace

TEST(MatchKeyword, ExactBeforePrefixAndUniqueAbbreviations) {
    struct Case { const char* word; int value; };
    const Case cases[] = {
        {"cents", 1},            // exact, although "centsoff" begins with it
        {"CeNtS", 1},            // letters match without regard to case
        {"cent", -2},            // "cents" and "centsoff"
        {"centso", 5},
        {"i", 2},
        {"interval", 2},
        {"intervals", -1},       // longer than any row
        {"h", 7},                // exact, not an abbreviation of "help"
        {"he", 8},
        {"factor", 4},           // the padded row is found by abbreviation only
        {"fa", 4},
        {"exponentiate", 9},     // only the first 11 characters count
        {"exponentiation", 9},
        {"stringlength", 10},
        {"zzz", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(Value_Of(c.word), c.value) << c.word;
}

TEST(MatchKeyword, MissingIllegalAndWordEnd) {
    const Text_View line("show/ cents /-x /cents2,y", 1);
    EXPECT_EQ(Match_Keyword(line, 6, Table).Value, -3);        // a blank after "/"
    EXPECT_EQ(Match_Keyword(line, 14, Table).Value, -1);       // "-" is no keyword character
    EXPECT_EQ(Match_Keyword(line, 26, Table).Value, -3);       // beyond the line
    const auto m = Match_Keyword(line, 18, Table);             // "cents2": no row begins with it
    EXPECT_EQ(m.Value, -1);
    EXPECT_EQ(m.Last, 23);
    EXPECT_EQ(Scale_Command_Input::Word_End(line, 1), 4);
    EXPECT_EQ(Scale_Command_Input::Word_End(line, 5), 4);      // "/" ends nothing: Pos - 1
    // Indices are those of the line as passed.
    const Text_View slice = Text_View(line.Chars().substr(4), 5);
    EXPECT_EQ(Match_Keyword(slice, 7, Table).Value, 1);
    EXPECT_EQ(Match_Keyword(slice, 7, Table).Last, 11);
}

TEST(MatchKeyword, FillersAndEmptyRowsNeverMatch) {
    EXPECT_TRUE(Keyword_Row::Filler().Is_Filler());
    EXPECT_EQ(Keyword_Row::Filler().Length, 11);
    EXPECT_EQ(Keyword_Row::Word("factor    ").Length, 10);
    EXPECT_EQ(Keyword_Row::Word("cents").Name[11], '\0');
    // "?" is a keyword character; nothing begins with it here.
    EXPECT_EQ(Value_Of("?"), -1);
}

TEST(IsInteger, DecimalLiteralsThatFit) {
    for (const char* yes : {"3", "-3", "+3", " 12 ", "1_000", "2E3", "2e+3", "0", "2147483647", "-2147483648"})
        EXPECT_TRUE(Scale_Command_Input::Is_Integer(yes)) << yes;
    for (const char* no : {"", "-", "3x", "1__0", "_1", "1_", "1.5", "2E-3", "16#FF#", "2147483648", "9e99", "x"})
        EXPECT_FALSE(Scale_Command_Input::Is_Integer(no)) << no;
}

TEST(ErrorCodes, OfFailedMatches) {
    using Command_Codes::Command_Code;
    EXPECT_EQ(Scale_Command_Input::Qualifier_Error_Code(-3), Command_Code::MISSING_QUALIFIER);
    EXPECT_EQ(Scale_Command_Input::Qualifier_Error_Code(-2), Command_Code::AMBIGUOUS_QUALIFIER);
    EXPECT_EQ(Scale_Command_Input::Qualifier_Error_Code(-1), Command_Code::ILLEGAL_QUALIFIER);
    EXPECT_EQ(Scale_Command_Input::Parameter_Error_Code(-3), Command_Code::MISSING_PARAMETER);
    EXPECT_EQ(Scale_Command_Input::Parameter_Error_Code(-2), Command_Code::AMBIGUOUS_PARAMETER);
    EXPECT_EQ(Scale_Command_Input::Parameter_Error_Code(-1), Command_Code::ILLEGAL_OPTION);
}
