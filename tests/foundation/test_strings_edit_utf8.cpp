#include <gtest/gtest.h>

#include <string>

#include "foundation/strings_edit_utf8.hpp"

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
