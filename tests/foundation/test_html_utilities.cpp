/*
 * Checks the decoding of character references, the escaping of reserved characters, and the
 * formatters for powers and tags. Decoded text holds one Latin-1 byte per character, so expected
 * results are written as byte escapes such as \xe9. Decoding makes a single pass over its input,
 * which is what lets it undo one round of escaping exactly.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/html_utilities.hpp"

using namespace Html_Utilities;

namespace {

// The middle dot in Latin-1; the cast is needed because 183 does not fit a signed char.
const std::string Dot(1, static_cast<char>(183));

std::string Decoded(Text_View text) { return Decode_Entities(text).chars; }

}  // namespace

TEST(HtmlDecode, References) {
    struct Case { std::string text; std::string decoded; };
    // The semicolon is optional and a known name matches as a prefix, so "&notin;" gives the sign
    // for "&not" followed by "in;". Output is not decoded again: "&#38;amp;" stops at "&amp;".
    // Null characters are dropped, whether written "&#0;" or raw.
    const Case cases[] = {
        {"a &lt; b &amp;&amp; c", "a < b && c"},
        {"x&gtab", "x>ab"},
        {"&#65;&#066", "AB"},
        {"&#38;amp;", "&amp;"},
        {"&eacute;t&eacute;", "\xe9t\xe9"},
        {"&Eacute;", "\xc9"},
        {"&amp;lt;", "&lt;"},
        {"&nosuchname; text", "&nosuchname; text"},
        {"&nbsp;&yuml;&times;&THORN;&thorn;", "\xa0\xff\xd7\xde\xfe"},
        {"&copy 2024", "\xa9 2024"},
        {"&notin;", "\xacin;"},
        {"a & b", "a & b"},
        {"&#0;x", "x"},
        {std::string("a\0b", 3), "ab"},
        {"&#255;", "\xff"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Decoded(c.text), c.decoded) << c.text;
    // The result keeps the first index of its input, here 12, though the text gets shorter.
    const Text kept = Decode_Entities(Text_View("x&lt;", 12));
    EXPECT_EQ(kept.First(), 12);
    EXPECT_EQ(kept.chars, "x<");
}

TEST(HtmlDecode, NamesNearTheEndOfTheTextDecodeAsAnywhereElse) {
    struct Case { std::string text; std::string decoded; };
    const Case cases[] = {
        {"&xyz;", "&xyz;"},       // no name fits and matches: unchanged, as mid-text
        {"a &xy", "a &xy"},
        {"R&", "R&"},
        {"&", "&"},
        {"x&gt", "x>"},           // as "x&gtab" mid-text
        {"1 &lt", "1 <"},
        {"&yuml", "\xff"},        // longer names before it do not stop the search
        {"&nbsp", "\xa0"},
        {"&frac12", "\xbd"},
        {"&eacut", "&eacut"},
    };
    for (const Case& c : cases) EXPECT_EQ(Decoded(c.text), c.decoded) << c.text;
}

TEST(HtmlDecode, MalformedNumericReferencesAreRefused) {
    // Refused are a code above 255, missing digits, hexadecimal, and a number too large for 32
    // bits.
    for (const char* bad : {"&#256;", "&#;", "&#", "x&#x41;", "&#99999999999;"}) {
        try {
            Decode_Entities(bad);
            ADD_FAILURE() << bad << " decoded";
        } catch (const LEXICAL_ERROR& e) {
            EXPECT_EQ(e.Message(), "html_utilities:193") << bad;
        }
    }
}

TEST(HtmlEscape, ReservedCharacters) {
    EXPECT_EQ(Escape("a<b&c>d"), "a&lt;b&amp;c&gt;d");
    EXPECT_EQ(Escape(Text_View("&lt;", 7)), "&amp;lt;");
    EXPECT_EQ(Escape(""), "");
    // Long texts of reserved characters are escaped whole.
    std::string expected;
    for (int i = 0; i < 200; ++i) expected += "&amp;";
    EXPECT_EQ(Escape(std::string(200, '&')), expected);
    // The "&amp;" already in the text becomes "&amp;amp;", so one decoding restores it.
    EXPECT_EQ(Decoded(Escape("a<b&c>d &amp;")), "a<b&c>d &amp;");
}

TEST(HtmlFormat, PowersAndTags) {
    struct Case { std::string text; std::string result; };
    // A caret opens the exponent, which runs to the next dot or the end of the text; a second
    // caret inside it is kept as it is.
    const Case powers[] = {
        {"3^2.5", "3<sup>2</sup>" + Dot + "5"},
        {"2^10", "2<sup>10</sup>"},
        {"a^2^3.b", "a<sup>2^3</sup>" + Dot + "b"},
        {"x^2", "x<sup>2</sup>"},
        {"1.5", "1" + Dot + "5"},
        {"^", "<sup></sup>"},
        {"", ""},
    };
    for (const Case& c : powers) EXPECT_EQ(Format_Powers(c.text), c.result) << c.text;

    // A tag ends at the first ">", so in "<<a>b>c" the "<<a>" goes and the later ">" stays. An
    // unclosed tag takes the rest of the text with it.
    const Case tags[] = {
        {"<b>bold</b> text", "bold text"},
        {"a > b", "a > b"},
        {"a <b", "a "},
        {"<<a>b>c", "b>c"},
        {"", ""},
    };
    for (const Case& c : tags) EXPECT_EQ(Strip_Tags(c.text), c.result) << c.text;
}
