/*
 * Turns one line of sequence text into a Seq_Line record, and reads two small list formats,
 * channel numbers and plain integers. Parse_Seq_Line wraps the line in a Line_Reader, takes the
 * time and the keyword, and then pulls the arguments in the order that the keyword's case lays
 * down. The reader has a single cursor, and apart from bracketed pitches the argument methods do
 * not move it, so a case must call Next between two arguments. A failed check in a line leaves
 * through Invalid with a point number that tells which check it was.
 */
#include "tuning/translator_seq_line.hpp"

#include <string_view>

#include "foundation/string_utilities.hpp"
#include "foundation/string_utilities_token_scanner.hpp"
#include "model/integer_literal.hpp"
#include "model/scale_math.hpp"

namespace Translator {

namespace SU = String_Utilities;

namespace {

// Indexed by the value of Seq_Keyword, so the names must stand in the order of that enumeration. A
// name too few would compile and leave a null pointer in the last place, which Seq_Keyword_Value
// would then compare with.
constexpr const char* Keyword_Names[Seq_Keyword_Count] = {
    "LADDER", "CHORD",  "N",       "NOTE",      "PORTAMENTO", "PROGRAM",  "TEMPO",  "EXCLUDE", "VELOCITY",
    "FREQUENCY", "DEFAULT", "LOAD", "BEND",     "NOTATION",   "EQUAL",    "LT_GENS", "LT_PARS", "KEY",
    "TRACK",  "DIVISION", "PARAMETER", "RELATIVE", "TRANSPOSE", "TIMESIG", "TOUCH", "VAL",     "MNOTE",
    "OUTFILE", "TEXT",  "ADDTIME", "OFFSET",    "VARY_VEL",   "UNKNOWN"};

constexpr Text_View Blanks(" \t");
constexpr Text_View Blanks_And_Slash(" \t/");
constexpr Text_View List_Separators(" \t,;");

[[noreturn]] void Invalid(int point) { throw INVALID_FILE_FORMAT(Raise_Point("translator", point)); }

// The integer of a text, or nothing when it is no integer literal.
bool Read_Integer(Text_View text, int32_t& value) {
    try {
        // A bad literal raises, so value is assigned only on success. Pitch_Argument and the
        // lone-token case ignore the result and count on this: their preset 0 stays.
        value = Integer_Literal::Value(text);
        return true;
    } catch (const CONSTRAINT_ERROR&) {
        return false;
    }
}

// The tokens of one line and the reading of its arguments. The line is indexed from 1; only its
// scanned part (up to Scanned_Last) is split into tokens, but quoted texts reach to its true end.
class Line_Reader {
public:
    explicit Line_Reader(Text_View line) : line_(line), scanner_(Scanned_Length(line)) {
        SU::Start(scanner_, line_);
    }

    // Moves to the next token; Separators split the tokens.
    void Next(Text_View separators = Blanks) { SU::Next_Token(scanner_, separators); }
    bool Has_Token() const { return SU::Token_Length(scanner_) > 0; }
    Text Token() const { return SU::Token(scanner_); }

    // The current token as a required integer within Low .. High.
    int32_t Integer(int point, int64_t low = INT32_MIN, int64_t high = INT32_MAX) const {
        int32_t value = 0;
        if (!Has_Token() || !Read_Integer(Token(), value) || value < low || value > high) Invalid(point);
        return value;
    }
    // The current token as an optional integer within Low .. High; Absent when there is none.
    int32_t Optional_Integer(int point, int32_t absent, int64_t low = INT32_MIN, int64_t high = INT32_MAX) const {
        // Only a missing token gives Absent, which is not held to the range: MNOTE passes -1 with
        // the range 0 .. 127. A token that is there but does not read, or lies outside, still
        // fails.
        return Has_Token() ? Integer(point, low, high) : absent;
    }

    // The text argument that begins at the current token: empty when there is none; the text
    // after a double quote at or after the token up to the next quote (or the end of the line);
    // else the token. Consumes no further token.
    Text_View Text_Argument() const {
        if (!Has_Token()) return Text_View();
        const int first = Position();
        // The search runs in the full line, not the scanned part. In 0 LOAD "a!b" the scanned part
        // ends at position 9 and the token is "a at 8; the quote is found at 8, the closing one at
        // 12, and positions 9 to 11 give a!b.
        const int quote = SU::Index_Char('"', line_.From(first));
        if (quote == 0) return line_.Slice(first, first + SU::Token_Length(scanner_) - 1);
        const int closing = SU::Index_Char('"', line_.From(quote + 1));
        return line_.Slice(quote + 1, closing != 0 ? closing - 1 : line_.Last());
    }

    // Stores the pitch argument that begins at the current token. A bracketed argument runs from
    // its bracket to the character before the next ")" or "]" (or to the end of the scanned part)
    // and the tokens it covers are consumed, so that the next argument is the token after it.
    void Pitch_Argument(Pitch_Kind& kind, int32_t& value, Text& buffer, int32_t& length) {
        kind = Pitch_Kind::DEGREE;
        value = 0;
        length = 0;
        if (!Has_Token()) return;
        const Text token = Token();
        kind = Classify_Pitch_Token(token);
        switch (kind) {
            case Pitch_Kind::APPROX:
            case Pitch_Kind::LITERAL: {
                const int open = Position();
                const Text_View scanned = line_.Up_To(Scanned_Last());
                const int close = SU::Index_Set(")]", scanned.From(open + 1));
                const int end = close != 0 ? close - 1 : scanned.Last();
                length = SU::Copy(SU::Delete_Char(token.chars[0], scanned.Slice(open, end)), buffer);
                // Steps on until the current token is the last one the brackets cover, leaving the
                // caller's Next to reach the following argument. For (5 / 4) 96 with the bracket
                // at 1, end is 6: the tokens at 1 and 4 still have a blank between them and 6 and
                // are passed, the one at 6 has none and stops the loop, so Next gives 96.
                while (Has_Token()) {
                    const int from = Position() + 1;
                    if (from > end || SU::Index_Set(Blanks, scanned.Slice(from, end)) == 0) break;
                    Next();
                }
                break;
            }
            case Pitch_Kind::DEGREE:
                if (token.chars[0] == '|')
                    length = SU::Copy(token, buffer);
                else
                    Read_Integer(token, value);
                break;
            case Pitch_Kind::NAME:
                length = SU::Copy(token, buffer);
                break;
        }
    }

    // The position of the current token in the line.
    int Position() const { return SU::Token_Position(scanner_); }
    int Scanned_Last() const { return scanner_.Max(); }
    Text_View Line() const { return line_; }

private:
    // The characters before the first "!", unless "text " occurs before it: then all of them.
    static int Scanned_Length(Text_View line) {
        const int bang = SU::Index_Char('!', line);
        // "text " has five characters, so a "!" at position 5 or before cannot follow it and the
        // search is not tried. A line that begins with "!" gets length 0, has no tokens and parses
        // as UNKNOWN.
        if (bang == 0 || (bang > 5 && SU::Index_Pattern("text ", line.Up_To(bang - 1)) != 0)) return line.Length();
        return bang - 1;
    }

    Text_View line_;
    SU::Token_Scanner scanner_;
};

// Writes a text into a caller's buffer; the last index written (0 for an empty text).
int32_t Store(Text_View text, Text& buffer) { return SU::Copy(text, buffer); }

}  // namespace

const char* Seq_Keyword_Image(Seq_Keyword keyword) {
    const auto i = static_cast<size_t>(keyword);
    if (i >= static_cast<size_t>(Seq_Keyword_Count)) throw CONSTRAINT_ERROR();
    return Keyword_Names[i];
}

Seq_Keyword Seq_Keyword_Value(Text_View name) {
    for (int i = 0; i < Seq_Keyword_Count; ++i)
        if (SU::Equal(name, Keyword_Names[i], false)) return static_cast<Seq_Keyword>(i);
    Invalid(201);
}

// The first character decides before any number is tried, and what is left is a degree exactly
// when the whole token reads as an integer: 7 and -3 are degrees, C# is a name.
Pitch_Kind Classify_Pitch_Token(Text_View token) {
    if (token.Is_Empty()) return Pitch_Kind::DEGREE;
    switch (token.At(token.First())) {
        case '[': return Pitch_Kind::APPROX;
        case '(': return Pitch_Kind::LITERAL;
        case '|': return Pitch_Kind::DEGREE;
        default: break;
    }
    int32_t value = 0;
    return Read_Integer(token, value) ? Pitch_Kind::DEGREE : Pitch_Kind::NAME;
}

// Each case must read its arguments in the order they stand in the line, since the cursor only
// moves forward. The record is returned whole or not at all, but the buffers may already be
// written when a later argument fails, as when a LADDER has a name and no duration.
Seq_Line Parse_Seq_Line(Text_View line_text, Text& text_1, Text& text_2) {
    using K = Seq_Keyword;
    Seq_Line r;
    // Re-indexed from 1, so that token positions, searches and slices count alike whatever index
    // the caller's view starts at.
    Line_Reader in(Text_View(line_text.Chars(), 1));

    in.Next();
    if (!in.Has_Token()) return r;
    const Text time = in.Token();
    in.Next();
    if (!in.Has_Token()) {
        // A lone token has no effect; a time that reads is kept.
        Read_Integer(time, r.Time);
        return r;
    }
    if (!Read_Integer(time, r.Time)) Invalid(210);
    r.Keyword = Seq_Keyword_Value(in.Token());
    if (r.Keyword == K::RELATIVE || r.Keyword == K::UNKNOWN) return r;
    // The slash must already be a separator when the first number is fetched, or 6/8 would arrive
    // as one token and fail as an integer.
    in.Next(r.Keyword == K::TIMESIG ? Blanks_And_Slash : Blanks);

    switch (r.Keyword) {
        case K::LADDER:
        case K::CHORD: {
            Text_View name = in.Text_Argument();
            if (name.Length() > 2 && name.At(name.First()) == '(' && name.At(name.Last()) == ')')
                name = name.Slice(name.First() + 1, name.Last() - 1);
            r.Text_1_Length = Store(name, text_1);
            in.Next();
            r.Duration = in.Integer(220, 0);
            in.Next();
            in.Pitch_Argument(r.Kind_1, r.Value_1, text_2, r.Text_2_Length);
            in.Next();
            r.Value_2 = in.Optional_Integer(221, 0);
            in.Next();
            r.Velocity = in.Optional_Integer(222, -1);
            break;
        }
        case K::N:
        case K::NOTE:
            in.Pitch_Argument(r.Kind_1, r.Value_1, text_1, r.Text_1_Length);
            in.Next();
            r.Duration = in.Integer(230, 0);
            in.Next();
            r.Velocity = in.Optional_Integer(231, -1);
            break;
        case K::PORTAMENTO:
            in.Pitch_Argument(r.Kind_1, r.Value_1, text_1, r.Text_1_Length);
            in.Next();
            in.Pitch_Argument(r.Kind_2, r.Value_2, text_2, r.Text_2_Length);
            in.Next();
            r.Duration = in.Integer(240, 0);
            in.Next();
            r.Velocity = in.Optional_Integer(241, -1);
            break;
        case K::PROGRAM: {
            const int64_t program = in.Integer(250);
            in.Next();
            // Subtracting in 64 bits keeps the lowest 32-bit number from overflowing. 1 is stored
            // as 0 and 128 as 127, 0 fails with -1, while 0 b stays 0; the b must be lower case.
            const int64_t stored = in.Has_Token() && in.Token().chars == "b" ? program : program - 1;
            if (stored < 0 || stored > 127) Invalid(251);
            r.Value_1 = static_cast<int32_t>(stored);
            break;
        }
        case K::TEMPO: {
            // The lower bound of 1 also guards the division below: 120 pm becomes 60000000 / 120 =
            // 500000 microseconds, with any remainder dropped.
            const int32_t value = in.Integer(260, 1);
            in.Next();
            if (!in.Has_Token())
                r.Value_1 = value;
            else if (SU::Equal(in.Token(), "pm", false))
                r.Value_1 = 60000000 / value;
            else
                Invalid(261);
            break;
        }
        case K::EXCLUDE:
        case K::TRACK:
            r.Value_1 = in.Integer(270, 1, 16);
            break;
        case K::VELOCITY:
        case K::TOUCH:
            r.Value_1 = in.Integer(275, 0, 127);
            break;
        case K::FREQUENCY:
            r.Text_1_Length = Store(in.Token(), text_1);
            in.Next();
            r.Value_1 = in.Optional_Integer(280, 0);
            break;
        case K::DEFAULT:
        case K::LOAD:
        case K::OUTFILE:
        case K::TEXT:
        case K::OFFSET:
            r.Text_1_Length = Store(in.Text_Argument(), text_1);
            break;
        case K::BEND:
        case K::KEY:
        case K::TRANSPOSE:
            in.Pitch_Argument(r.Kind_1, r.Value_1, text_1, r.Text_1_Length);
            break;
        case K::NOTATION: {
            r.Text_1_Length = Store(in.Token(), text_1);
            in.Next();
            if (!in.Has_Token()) break;
            const Text second = in.Token();
            if (second.chars[0] == '|')
                r.Text_2_Length = Store(second, text_2);
            else
                r.Value_1 = in.Integer(290);
            break;
        }
        case K::EQUAL:
            r.Value_1 = in.Integer(300, 1);
            in.Next();
            r.Text_1_Length = Store(in.Token(), text_1);
            break;
        case K::LT_GENS:
            r.Text_2_Length = Store(in.Token(), text_2);
            in.Next();
            r.Text_1_Length = Store(in.Token(), text_1);
            break;
        case K::LT_PARS:
            r.Value_1 = in.Integer(310);
            in.Next();
            r.Value_2 = in.Integer(311);
            in.Next();
            // Velocity is borrowed for the third number, so its absent value is 0 here and not -1.
            r.Velocity = in.Optional_Integer(312, 0);
            if (in.Has_Token()) {
                in.Next();
                r.Text_1_Length = Store(in.Token(), text_1);
            }
            break;
        case K::DIVISION:
            r.Value_1 = in.Integer(320);
            break;
        case K::PARAMETER:
            r.Value_1 = in.Integer(330, 0, 127);
            in.Next();
            r.Velocity = in.Integer(331, 0, 127);
            break;
        case K::TIMESIG: {
            // The bounds are those of the product with 128 in 32 bits: -16777216 x 128 is the
            // lowest number, and 16777215 x 128 = 2147483520 leaves room for the power, at most
            // 30.
            const int32_t numerator = in.Integer(340, -16777216, 16777215);
            in.Next(Blanks_And_Slash);
            int32_t denominator = in.Integer(341);
            int32_t power = 0;
            // Counts halvings down to 1: 8 takes three, so 6/8 gives 6 x 128 + 3 = 771. 12 also
            // gives 3, and a denominator of 1 or less gives 0.
            for (; denominator > 1; denominator /= 2) ++power;
            r.Value_1 = numerator * 128 + power;
            in.Next();
            r.Duration = in.Optional_Integer(342, 24, 0);
            in.Next();
            r.Velocity = in.Optional_Integer(343, 8, 0, 127);
            break;
        }
        case K::VAL: {
            if (!in.Has_Token()) Invalid(350);
            // Bounded by the scanned part, unlike a quoted text, so a comment does not get into
            // the val. <12 19 28| gives 12 19 28; without a bar the text runs to the end of that
            // part.
            const Text_View scanned = in.Line().Up_To(in.Scanned_Last());
            const int open = SU::Index_Char('<', scanned.From(in.Position()));
            if (open == 0) Invalid(351);
            const int bar = SU::Index_Char('|', scanned.From(open + 1));
            r.Text_1_Length = Store(scanned.Slice(open + 1, bar != 0 ? bar - 1 : scanned.Last()), text_1);
            break;
        }
        case K::MNOTE:
            r.Value_2 = in.Integer(360, 1, 16) - 1;
            in.Next();
            r.Value_1 = in.Integer(361, 0, 127);
            in.Next();
            r.Duration = in.Integer(362, 0);
            in.Next();
            r.Velocity = in.Optional_Integer(363, -1, 0, 127);
            break;
        case K::ADDTIME:
            r.Value_1 = in.Integer(370, 0);
            break;
        case K::VARY_VEL:
            if (in.Has_Token()) {
                r.Real_Value = Scale_Math::Float_Value(in.Token());
                // Written as a negated range so that a NaN, for which both comparisons are false,
                // fails as well.
                if (!(r.Real_Value >= 0.0 && r.Real_Value <= 127.0)) Invalid(380);
            }
            break;
        case K::RELATIVE:
        case K::UNKNOWN:
            break;
    }
    return r;
}

std::array<bool, 16> Parse_Channel_List(Text_View text) {
    std::array<bool, 16> enabled;
    // Starting from all true makes an empty list enable every channel and a repeated number
    // harmless: 2, 10 clears places 1 and 9.
    enabled.fill(true);
    SU::Token_Scanner pieces(text.Length());
    SU::Start(pieces, text);
    for (SU::Next_Token(pieces, List_Separators); SU::Token_Length(pieces) > 0; SU::Next_Token(pieces, List_Separators)) {
        const int32_t channel = Integer_Literal::Value(SU::Token(pieces));
        if (channel < 1 || channel > 16) throw CONSTRAINT_ERROR();
        enabled[static_cast<size_t>(channel - 1)] = false;
    }
    return enabled;
}

int Parse_Integer_List(Text_View text, std::span<int32_t> values) {
    SU::Token_Scanner pieces(text.Length());
    SU::Start(pieces, text);
    size_t count = 0;
    for (SU::Next_Token(pieces, Blanks); SU::Token_Length(pieces) > 0; SU::Next_Token(pieces, Blanks)) {
        // Tested before the store, so a list that exactly fills Values passes; when one more
        // integer fails, the values before it have been written.
        if (count == values.size()) Invalid(390);
        values[count++] = Integer_Literal::Value(SU::Token(pieces));
    }
    return static_cast<int>(count);
}

}  // namespace Translator
