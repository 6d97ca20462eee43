#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "foundation/string_utilities.hpp"
#include "foundation/string_utilities_token_scanner.hpp"
#include "foundation/strings_edit_utf8.hpp"
#include "foundation/text_characters.hpp"
#include "foundation/variable_length.hpp"

using namespace Strings_Edit::UTF8;
using namespace Strings_Edit::UTF8::Handling;

TEST(Utf8, DecodesWellFormedSequences) {
    struct Case { std::string bytes; Code_Point code; };
    const Case cases[] = {
        {"A", 0x41},
        {std::string(1, '\0'), 0},
        {"\x7f", 0x7F},
        {"\xc2\x80", 0x80},
        {"\xc3\xa9", 0xE9},
        {"\xdf\xbf", 0x7FF},
        {"\xe0\xa0\x80", 0x800},
        {"\xe2\x82\xac", 0x20AC},
        {"\xed\xa0\x80", 0xD800},
        {"\xed\xbf\xbf", 0xDFFF},
        {"\xef\xbf\xbf", 0xFFFF},
        {"\xf0\x90\x80\x80", 0x10000},
        {"\xf0\x9f\x8e\xb5", 0x1F3B5},
        {"\xf4\x8f\xbf\xbf", 0x10FFFF},
    };
    for (const Case& c : cases) {
        const Text_View text(c.bytes, 5);
        const Decoded d = Decode_Character(text, 5);
        EXPECT_EQ(d.code, c.code);
        EXPECT_EQ(d.next, 5 + static_cast<int>(c.bytes.size()));
        EXPECT_EQ(Character_Count(c.bytes), 1);
        const Sequence sequence = Sequence_At("x" + c.bytes, 1);
        EXPECT_EQ(sequence.code, c.code);
        EXPECT_EQ(sequence.length, static_cast<int>(c.bytes.size()));
    }
}

TEST(Utf8, RefusesMalformedAndTruncatedSequences) {
    const std::string bad[] = {
        "\x80", "\xbf", "\xc0\x80", "\xc1\xbf", "\xe0\x80\x80", "\xe0\x9f\xbf", "\xf0\x80\x80\x80",
        "\xf0\x8f\xbf\xbf", "\xf4\x90\x80\x80", "\xf5\x80\x80\x80", "\xff", "\xe2\x82", "\xc3",
        "\xc3\x41", "\xe2\x41\xac", "\xe2\x82\x41", "\xf0\x9f\x8e", "\xf0\x9f\x8e\xc0",
    };
    for (const std::string& b : bad) {
        EXPECT_THROW(Decode_Character(b, 1), DATA_ERROR) << testing::PrintToString(b);
        EXPECT_THROW(Character_Count("ok" + b), DATA_ERROR) << testing::PrintToString(b);
        EXPECT_THROW(UTF8_To_Wide(b), DATA_ERROR) << testing::PrintToString(b);
        // The same sequence read without an error, from the start and after other bytes.
        EXPECT_EQ(Sequence_At(b, 0).length, 0) << testing::PrintToString(b);
        EXPECT_EQ(Sequence_At("ok" + b, 2).length, 0) << testing::PrintToString(b);
    }
}

TEST(Utf8, PositionsOutsideTheText) {
    const Text_View text("ab", 3);  // indices 3 and 4
    EXPECT_EQ(Decode_Character(text, 4).next, 5);
    EXPECT_THROW(Decode_Character(text, 5), END_ERROR);
    EXPECT_THROW(Decode_Character(text, 6), LAYOUT_ERROR);
    EXPECT_THROW(Decode_Character(text, 2), LAYOUT_ERROR);
    EXPECT_THROW(Decode_Character(Text_View("", 1), 1), END_ERROR);
}

TEST(Utf8, CountsCharacters) {
    EXPECT_EQ(Character_Count(""), 0);
    EXPECT_EQ(Character_Count("abc"), 3);
    EXPECT_EQ(Character_Count("\xc3\xa9t\xc3\xa9 \xe2\x82\xac\xf0\x9f\x8e\xb5"), 6);
}

TEST(Utf8, EncodesIntoADestination) {
    Text destination(std::string(8, '.'), 10);  // indices 10 .. 17
    EXPECT_EQ(Encode_Character(destination, 10, 'A'), 11);
    EXPECT_EQ(Encode_Character(destination, 11, 0xE9), 13);
    EXPECT_EQ(Encode_Character(destination, 13, 0x20AC), 16);
    EXPECT_EQ(destination.chars, "A\xc3\xa9\xe2\x82\xac..");
    EXPECT_THROW(Encode_Character(destination, 16, 0x1F3B5), LAYOUT_ERROR);  // 4 bytes, 2 places
    EXPECT_THROW(Encode_Character(destination, 18, 'x'), LAYOUT_ERROR);
    EXPECT_THROW(Encode_Character(destination, 9, 'x'), LAYOUT_ERROR);
    EXPECT_THROW(Encode_Character(destination, 10, 0x110000), CONSTRAINT_ERROR);
    EXPECT_EQ(destination.chars, "A\xc3\xa9\xe2\x82\xac..");
    Text four(std::string(4, '.'));
    EXPECT_EQ(Encode_Character(four, 1, 0x10FFFF), 5);
    EXPECT_EQ(four.chars, "\xf4\x8f\xbf\xbf");
}

TEST(Utf8, Conversions) {
    EXPECT_EQ(Latin1_To_UTF8(""), "");
    EXPECT_EQ(Wide_To_UTF8(u""), "");
    EXPECT_EQ(UTF8_To_Wide(""), u"");
    EXPECT_EQ(Latin1_To_UTF8("a\xe9\xff\x7f"), "a\xc3\xa9\xc3\xbf\x7f");
    EXPECT_EQ(Wide_To_UTF8(u"\u20ac"), "\xe2\x82\xac");
    EXPECT_EQ(Wide_To_UTF8(std::u16string(1, u'\0')), std::string(1, '\0'));
    EXPECT_EQ(UTF8_To_Wide("a\xc3\xa9\xe2\x82\xac"), u"a\u00e9\u20ac");
    EXPECT_EQ(UTF8_To_Wide(Text_View("x\xc3\xa9", 7)), u"x\u00e9");
    EXPECT_THROW(UTF8_To_Wide("\xf0\x9f\x8e\xb5"), CONSTRAINT_ERROR);

    // A surrogate pair stays two units: two three-byte sequences and back.
    const std::u16string pair = {char16_t(0xD83C), char16_t(0xDFB5)};
    const std::string bytes = Wide_To_UTF8(pair);
    EXPECT_EQ(bytes, "\xed\xa0\xbc\xed\xbe\xb5");
    EXPECT_EQ(UTF8_To_Wide(bytes), pair);

    // Every Latin-1 character and every 16-bit unit survives the round trip.
    std::string latin1;
    for (int c = 0; c < 256; ++c) latin1 += static_cast<char>(c);
    std::u16string wide;
    for (char c : latin1) wide += static_cast<char16_t>(static_cast<unsigned char>(c));
    EXPECT_EQ(UTF8_To_Wide(Latin1_To_UTF8(latin1)), wide);
    std::u16string all;
    for (int u = 0; u <= 0xFFFF; ++u) all += static_cast<char16_t>(u);
    EXPECT_EQ(UTF8_To_Wide(Wide_To_UTF8(all)), all);
}

// ---- Text_Characters: bounds that count characters, cuts between them ----

namespace {

namespace TC = Text_Characters;

// The texts of the cases: "é" (C3 A9) and "€" (E2 82 AC) in UTF-8, and the Latin-1 "é" (E9).
const std::string E_Acute = "\xC3\xA9";
const std::string Euro = "\xE2\x82\xAC";
const std::string Clef = "\xF0\x9D\x84\x9E";  // U+1D11E, four bytes
const std::string Latin1_E = "\xE9";

std::string Times(const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}

bool Valid_UTF8(std::string_view text) { return TC::Is_UTF8(text); }

}  // namespace

TEST(TextCharacters, TheFormOfATextIsDecidedAsTheDisplayDecidesIt) {
    struct Case { std::string text; bool utf8; size_t count; };
    const Case cases[] = {
        {"", true, 0},
        {"plain", true, 5},
        {"caf" + E_Acute, true, 4},
        {Times(Euro, 3), true, 3},
        {"a" + Clef + "b", true, 3},
        {"caf" + Latin1_E, false, 4},              // Latin-1: a byte a character
        {"\xE2\x82", false, 2},                    // cut inside a character: no UTF-8
        {"\xC0\x80", false, 2},                    // overlong
        {"\xED\xA0\x80", false, 3},                // an encoded surrogate, which the toolkit refuses
        {E_Acute + Latin1_E, false, 3},            // both forms in one text: Latin-1
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TC::Is_UTF8(c.text), c.utf8) << c.text;
        EXPECT_EQ(TC::Count(c.text), c.count) << c.text;
    }
}

TEST(TextCharacters, CutsFallBetweenCharactersInTheTextsForm) {
    struct Case { std::string text; size_t n; std::string first; std::string last; };
    const Case cases[] = {
        {"abcdef", 4, "abcd", "cdef"},
        {"abc", 4, "abc", "abc"},
        {Times(Euro, 3), 2, Times(Euro, 2), Times(Euro, 2)},
        {Times("a", 198) + Times(Euro, 3), 200, Times("a", 198) + Times(Euro, 2), Times("a", 197) + Times(Euro, 3)},
        {"x" + Clef + "y", 2, "x" + Clef, Clef + "y"},
        {"caf" + Latin1_E + "s", 4, "caf" + Latin1_E, "af" + Latin1_E + "s"},
        {Times(E_Acute, 5), 0, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TC::First(c.text, c.n), c.first) << c.text;
        EXPECT_EQ(TC::Last(c.text, c.n), c.last) << c.text;
        std::string cut = c.text;
        TC::Cut(cut, c.n);
        EXPECT_EQ(cut, c.first);
        EXPECT_EQ(TC::Fits(c.text, c.n), TC::Count(c.text) <= c.n);
        if (TC::Is_UTF8(c.text)) {
            EXPECT_TRUE(Valid_UTF8(TC::First(c.text, c.n)));
            EXPECT_TRUE(Valid_UTF8(TC::Last(c.text, c.n)));
        }
    }
}

TEST(TextCharacters, BytesBuffersAndPiecesKeepWholeCharacters) {
    // A buffer of bytes: the whole characters that fit.
    EXPECT_EQ(TC::Within_Bytes(Times(Euro, 3), 8), Times(Euro, 2));
    EXPECT_EQ(TC::Within_Bytes(Times(Euro, 3), 9), Times(Euro, 3));
    EXPECT_EQ(TC::Within_Bytes("caf" + Latin1_E + Latin1_E, 4), "caf" + Latin1_E);
    // A piece cut at bytes loses the part of a character it ends in, and nothing else.
    EXPECT_EQ(TC::Whole_Characters("ab" + Euro.substr(0, 2)), "ab");
    EXPECT_EQ(TC::Whole_Characters("ab" + Clef.substr(0, 3)), "ab");
    EXPECT_EQ(TC::Whole_Characters("ab" + Euro), "ab" + Euro);
    EXPECT_EQ(TC::Whole_Characters("caf" + Latin1_E + "s"), "caf" + Latin1_E + "s");  // Latin-1 stays
    // A piece cannot tell a Latin-1 letter at its end from the start of a UTF-8 one cut off.
    EXPECT_EQ(TC::Whole_Characters("ab" + Latin1_E), "ab");
    EXPECT_EQ(TC::Whole_Characters("\xE0\x85"), "\xE0\x85");                 // no start of a character
    // Where a piece read before its form is known may end.
    const std::string line = "ab" + Euro + "cd";
    EXPECT_EQ(TC::Character_Start(line, 2), 2u);
    EXPECT_EQ(TC::Character_Start(line, 3), 2u);
    EXPECT_EQ(TC::Character_Start(line, 4), 2u);
    EXPECT_EQ(TC::Character_Start(line, 5), 5u);
    EXPECT_EQ(TC::Character_Start("ab\xA9" "cd", 2), 2u);  // a Latin-1 byte is no continuation of "b"
}

TEST(TextCharacters, PaddingCountsCharacters) {
    EXPECT_EQ(TC::Pad_Right(Times(E_Acute, 2), 4), Times(E_Acute, 2) + "  ");
    EXPECT_EQ(TC::Pad_Left(Euro, 3), "  " + Euro);
    EXPECT_EQ(TC::Pad_Right("abcdef", 3), "abcdef");
    EXPECT_EQ(TC::Pad_Left("caf" + Latin1_E, 5), " caf" + Latin1_E);
}

TEST(TextCharacters, AColumnLineHoldsACharacterAColumnAndShowsOneForm) {
    TC::Column_Line line(10);
    EXPECT_EQ(line.Put(1, Times(Euro, 4)), 4);
    EXPECT_EQ(line.Put(6, "abcdefgh"), 10);  // cut at the last column
    EXPECT_EQ(line.Text(10), Times(Euro, 4) + " abcde");
    EXPECT_EQ(line.Put(11, "x"), 10);        // outside the line: nothing
    EXPECT_EQ(line.Put(3, ""), 2);
    line.Clear();
    EXPECT_EQ(line.Text(3), "   ");
    // A Latin-1 text beside a UTF-8 one: the line is written in UTF-8, each text as it was.
    line.Put(1, E_Acute);
    line.Put(3, "caf" + Latin1_E);
    EXPECT_EQ(line.Text(6), E_Acute + " caf" + E_Acute);
    // Latin-1 alone stays Latin-1.
    TC::Column_Line latin(4);
    latin.Put(1, "caf" + Latin1_E);
    EXPECT_EQ(latin.Text(4), "caf" + Latin1_E);
}

TEST(TextCharacters, BoundedStringsCountCharacters) {
    using namespace Variable_Length;
    // A description of 198 letters and three euro signs keeps two of them: 200 characters.
    Var_String description(200);
    Copy(description, Times("a", 198) + Times(Euro, 3), Truncation::Right);
    EXPECT_EQ(To_String(description), Times("a", 198) + Times(Euro, 2));
    EXPECT_EQ(Length(description), 200);
    Copy(description, Times(Euro, 200), Truncation::Error);  // 600 bytes, 200 characters: fits
    EXPECT_EQ(Length(description), 200);
    Copy(description, Times(Euro, 201), Truncation::Left);
    EXPECT_EQ(To_String(description), Times(Euro, 200));
    EXPECT_THROW(Copy(description, Times(E_Acute, 201), Truncation::Error), LENGTH_ERROR);
    EXPECT_EQ(To_String(description), Times(Euro, 200));
    Var_String small = To_Var_String(Times(E_Acute, 3), 4, Truncation::Error);
    small = Append_String(small, E_Acute);
    EXPECT_EQ(Length(small), 4);
    EXPECT_THROW(Append_String(small, E_Acute), LENGTH_ERROR);
    // Latin-1 keeps a byte a character.
    EXPECT_EQ(To_String(To_Var_String("caf" + Latin1_E + "s", 4, Truncation::Right)), "caf" + Latin1_E);
}

TEST(TextCharacters, FixedBuffersAndScannersCutAtACharacter) {
    Text target(std::string(5, '.'));
    EXPECT_EQ(String_Utilities::Copy(Text_View(Times(Euro, 2)), target), 3);
    EXPECT_EQ(target.chars, Euro + "..");
    String_Utilities::Token_Scanner scanner(3);
    String_Utilities::Start(scanner, Text_View(Times(E_Acute, 5)));
    String_Utilities::Next_Token_Char(scanner, '|');
    EXPECT_EQ(String_Utilities::Token(scanner).chars, Times(E_Acute, 3));
}

// A text file's lines each in UTF-8 (a Latin-1 line converted, a UTF-8 one kept, each decided on
// its own), and the Latin-1 form of a UTF-8 text for a lookup among Latin-1 texts.
TEST(TextCharacters, LinesInUtf8AndTheLatin1FormOfAText) {
    EXPECT_EQ(TC::Lines_To_UTF8(""), "");
    EXPECT_EQ(TC::Lines_To_UTF8("plain\nlines\n"), "plain\nlines\n");
    EXPECT_EQ(TC::Lines_To_UTF8("caf\xE9\ncaf\xC3\xA9\n\xE9t\xE9"), "caf\xC3\xA9\ncaf\xC3\xA9\n\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(TC::Lines_To_UTF8("\xE2\x82\xAC\r\n\xA4\r\n"), "\xE2\x82\xAC\r\n\xC2\xA4\r\n");
    EXPECT_EQ(TC::Latin1_Form("D\xC3\x9CGAH"), std::optional<std::string>("D\xDCGAH"));
    EXPECT_EQ(TC::Latin1_Form("plain"), std::nullopt);
    EXPECT_EQ(TC::Latin1_Form("D\xDCGAH"), std::nullopt);            // Latin-1 already
    EXPECT_EQ(TC::Latin1_Form("\xC3\xA9\xE2\x82\xAC"), std::nullopt);  // beyond Latin-1
}
