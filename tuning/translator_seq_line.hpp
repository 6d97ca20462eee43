// The sequence text format: one line of a ".seq" file is a time, a keyword and its arguments,
// and Parse_Seq_Line turns it into a Seq_Line record. The compiler reads the file with
// Parameter_Input::Read_Line (comment lines skipped, pieces of at most 256 characters, the end
// of the file given as the five characters "/^o^\") and stops at a line that is exactly those.
//
// A line is scanned up to its first "!" (a comment), unless "text " (lower case) occurs before
// that "!": then the whole line is scanned. The scanned part splits into tokens at blanks and
// tabs; the first token is the time, the second the keyword (33 names, any letter case), the rest
// are arguments. A line of fewer than two tokens has keyword UNKNOWN and no effect. Tokens after
// the last argument a keyword reads are ignored; a missing required argument fails.
//
// Integers are 32-bit literals: an optional sign and digits, with single "_" between digits,
// a non-negative exponent ("2E3") and an explicit base ("16#7F#"). A pitch argument is a
// bracketed approximation "[...]", a bracketed literal pitch "(...)" (either may hold blanks: the
// tokens it covers are consumed), a "|" vector, an integer degree, or a note name. A text argument
// is the token, or, when a double quote occurs at or after the token anywhere up to the true end
// of the line, the text after that quote up to the next one (so "!" inside quotes never cuts it).
//
// Texts go into the two buffers the caller passes (their characters, indexed from 1, are their
// capacity; a longer text is cut) and the record holds the last index written, 0 for an empty
// text. A line either gives a whole record or fails: every number that does not read, every
// keyword not in the list and every value outside its range raises INVALID_FILE_FORMAT, except a
// VARY_VEL amount that is not a real number, which raises Math_Exceptions::LEXICAL_ERROR.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "foundation/text.hpp"
#include "tuning/translator.hpp"

namespace Translator {

enum class Seq_Keyword : uint8_t {
    LADDER, CHORD, N, NOTE, PORTAMENTO, PROGRAM, TEMPO, EXCLUDE, VELOCITY, FREQUENCY, DEFAULT,
    LOAD, BEND, NOTATION, EQUAL, LT_GENS, LT_PARS, KEY, TRACK, DIVISION, PARAMETER, RELATIVE,
    TRANSPOSE, TIMESIG, TOUCH, VAL, MNOTE, OUTFILE, TEXT, ADDTIME, OFFSET, VARY_VEL, UNKNOWN
};
constexpr int Seq_Keyword_Count = 33;

// How a pitch argument names its pitch: the scale pitch nearest to a bracketed value, a degree
// number (or a "|" vector mapped by the val), a bracketed exact pitch, or a note name.
enum class Pitch_Kind : uint8_t { APPROX, DEGREE, LITERAL, NAME };

// One parsed line. Fields a keyword does not set keep the values given here. What each keyword
// stores where is listed beside Parse_Seq_Line.
struct Seq_Line {
    Seq_Keyword Keyword = Seq_Keyword::UNKNOWN;
    int32_t Time = 0;
    int32_t Duration = 0;
    int32_t Velocity = -1;  // -1: not given
    Pitch_Kind Kind_1 = Pitch_Kind::DEGREE;
    Pitch_Kind Kind_2 = Pitch_Kind::DEGREE;
    int32_t Value_1 = 0;
    int32_t Text_1_Length = 0;  // last index written in text buffer 1
    int32_t Value_2 = 0;
    int32_t Text_2_Length = 0;  // last index written in text buffer 2
    double Real_Value = 0.0;
};

// The keyword's name in capitals ("LADDER", ... "UNKNOWN").
const char* Seq_Keyword_Image(Seq_Keyword keyword);
// The keyword of a name in any letter case; INVALID_FILE_FORMAT for any other text.
Seq_Keyword Seq_Keyword_Value(Text_View name);

// The kind of a pitch argument by its first token: "[" APPROX, "(" LITERAL, "|" DEGREE, an
// integer DEGREE, no token DEGREE, anything else NAME.
Pitch_Kind Classify_Pitch_Token(Text_View token);

// Parses one line, its texts written into Text_1 and Text_2. Arguments and where they go
// ("[...]" optional; "pitch" sets a kind, a value and a text):
//   LADDER, CHORD  name (text 1; "(maj)" stored as "maj"), duration >= 0, base pitch (Kind_1,
//                  Value_1, text 2), [reference (Value_2, 0)], [velocity]
//   N, NOTE        pitch (1), duration >= 0, [velocity]
//   PORTAMENTO     pitch from (1), pitch to (Kind_2, Value_2, text 2), duration >= 0, [velocity]
//   PROGRAM        program 1 .. 128 as Value_1 0 .. 127, or 0 .. 127 unchanged when followed by "b"
//   TEMPO          microseconds per quarter > 0, or quarters per minute followed by "pm" (any case)
//   EXCLUDE, TRACK channel 1 .. 16          VELOCITY, TOUCH  value 0 .. 127
//   FREQUENCY      frequency token (text 1), [degree (Value_1)]
//   DEFAULT, LOAD, OUTFILE, TEXT, OFFSET  text (text 1)
//   BEND, KEY, TRANSPOSE  pitch (1)
//   NOTATION       code (text 1), [a "|" text (text 2) or an integer (Value_1)]
//   EQUAL          count > 0, [interval token (text 1)]
//   LT_GENS        [generator (text 2), [period (text 1)]]
//   LT_PARS        a (Value_1), b (Value_2), [c (Velocity, 0), [period (text 1)]]
//   DIVISION       ticks                     ADDTIME  ticks >= 0
//   PARAMETER      controller 0 .. 127 (Value_1), value 0 .. 127 (Velocity)
//   TIMESIG        numerator / denominator (Value_1 = numerator x 128 + log2 of the denominator,
//                  rounded down), [clocks >= 0 (Duration, 24), [thirty-seconds 0 .. 127 (8)]];
//                  "6/8", "6 / 8" and "6 8" are the same
//   VAL            the text after the first "<" up to the next "|" (text 1)
//   MNOTE          channel 1 .. 16 (Value_2 = channel - 1), key 0 .. 127 (Value_1),
//                  duration >= 0, [velocity 0 .. 127]
//   VARY_VEL       [amount 0.0 .. 127.0 (Real_Value)]
//   RELATIVE, UNKNOWN  nothing
Seq_Line Parse_Seq_Line(Text_View line, Text& text_1, Text& text_2);

// The text a record's length gives in its buffer: characters 1 .. Length.
inline Text_View Buffer_Text(const Text& buffer, int32_t length) { return buffer.View().Slice(1, length); }

// One entry per MIDI channel 1 .. 16 (index 0 is channel 1): false for the channels listed,
// true for the rest. The list is split at blanks, tabs, commas and semicolons; a piece that is
// not an integer from 1 to 16 raises CONSTRAINT_ERROR.
std::array<bool, 16> Parse_Channel_List(Text_View text);

// Reads the integers of Text (split at blanks and tabs) into Values from its first place on and
// returns how many it read. INVALID_FILE_FORMAT when Text holds more integers than Values has
// places; CONSTRAINT_ERROR for a piece that is not an integer.
int Parse_Integer_List(Text_View text, std::span<int32_t> values);

}  // namespace Translator
