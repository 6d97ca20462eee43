// The text side of the scale input window, free of the toolkit: how the text area's values are
// cut into tokens, read into a scale under the chosen representation, and how a scale memory is
// written back as lines; and the three cleaning tools of the window (Filter Text, Delete 1st
// Column, Remove -).
//
// Tokens: separated by blank, ":", ",", line feed and tab; a token that begins with "|" runs to
// the next ">" inclusive (a prime vector "|1 -1 0>" is one token); a token of white space only
// adds nothing. With one value per line only the first token of each line counts.
//
// Read_Scale raises Input_Error (its Kind tells the window which message and help to show) and
// changes nothing outside the scale it returns. GUI thread or not: it touches no program state
// but the pitch memories it reads through "$n" references.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/errors.hpp"
#include "foundation/message_box_hooks.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "notation/pitch_notations.hpp"

namespace Input_Dialog_Pkg {

// How the values are read (the window's radio buttons). With none of Interval_Values,
// Note_Name_Values and Et_Offset_Values the values are pitches; without Linear_Values numbers
// with a dot are cents. Inverse_Values implies Linear_Values.
struct Representation {
    bool Linear_Values = false;
    bool Inverse_Values = false;
    bool Interval_Values = false;
    bool Note_Name_Values = false;
    bool Et_Offset_Values = false;
    bool Single_Value_Per_Line = false;
};

// Why a text could not be read.
class Input_Error : public Orvel_Error {
public:
    enum class Kind {
        Illegal_Pitch,  // a token that no pitch reader takes (Token)
        Pitch_Memory,   // "$n" of a pitch memory that does not exist
        Overflow,       // more values than the scale capacity
        Computation,    // a product, reciprocal or equal division that fails; ET offsets of no value
    };
    Input_Error(Kind kind, std::string token)
        : Orvel_Error("INPUT_DIALOG_PKG.INPUT_ERROR", token), kind_(kind), token_(std::move(token)) {}
    Kind Which() const noexcept { return kind_; }
    const std::string& Token() const noexcept { return token_; }

private:
    Kind kind_;
    std::string token_;
};

// The value tokens of the text (see the header comment).
std::vector<std::string> Split_Values(std::string_view text, bool single_value_per_line);

struct Read_Result {
    Scale_Bounded::Scale scale;
    // The base frequency that the values imply, in Hz, when the window should offer it: the first
    // linear factor when it differs from the base frequency, or the base frequency moved by the
    // first ET offset when that is no unison.
    std::optional<double> new_base_frequency;
};

// The value that an error box quotes for a text that does not read: the first of its value
// tokens (cut as Read_Scale cuts them, one value a line or not) that no pitch reader takes, or
// the whole text when each of them reads (refused for another reason), and that value given to
// Quoted_Value. A box that quoted the whole text of a long paste would be too large to show.
std::string Refused_Value(std::string_view text, bool single_value_per_line = false);
// The value as a box quotes it: in the display's form (UTF-8, as the user typed it), at most
// Quoted_Value_Length characters and followed by "..." when it is longer
// (Message_Box_Hooks::Quoted_Value, the rule of every box).
inline constexpr std::size_t Quoted_Value_Length = Message_Box_Hooks::Quoted_Value_Length;
std::string Quoted_Value(std::string_view value);

// The values of the text (not note names) read into a scale of the capacity under the
// representation; Base_Frequency is the current one, for the question of Read_Result.
Read_Result Read_Scale(std::string_view text, const Representation& how, int32_t capacity, double base_frequency);

// The lines that Get Scale writes for the scale under the representation (the single-value flag
// is not used): for note names the names in the notation system, for linear factors degree 0 on
// and real pitches as factors with 6 decimals (string lengths times the reciprocal factor),
// otherwise degree 1 on as the scale-file forms. A computation that fails ends the lines there;
// ET offsets of an empty scale give none.
std::vector<std::string> Scale_Lines(const Scale_Bounded::Scale& scale, const Representation& how,
                                     Pitch_Notations::Notation_Code code, double reciprocal_factor);

// Filter Text: the words (split as tokens, "-" also separating) that no pitch reader takes are
// deleted, the separators kept; then "," becomes "." when the text holds no "." and no comma
// followed by a blank or a line feed, and ":" becomes "/".
std::string Filter_Text(std::string_view text);
// Delete 1st Column: of every line that holds more than one word, the leading white space, the
// first word and the white space after it are deleted.
std::string Delete_First_Column(std::string_view text);
// Remove -: every "-" becomes a blank.
std::string Remove_Hyphens(std::string_view text);

}  // namespace Input_Dialog_Pkg
