// Bounded strings: a text of varying length in a storage whose capacity (Max) is fixed when the
// object is made. A text that does not fit is cut on the side the caller names, or refused with
// LENGTH_ERROR. Texts that come in may have any first index; texts that go out are indexed from 1.
// Order compares unsigned character codes; a proper prefix is less.
// Max and Length count characters as Text_Characters counts them (a UTF-8 sequence of a UTF-8
// text, a byte of a Latin-1 one), and a cut keeps whole characters: a description of 200
// characters beyond ASCII is stored whole, and one cut stays valid UTF-8.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/errors.hpp"
#include "foundation/text.hpp"

namespace Variable_Length {

// What happens when a source is longer than the capacity.
enum class Truncation : uint8_t {
    Left,   // the last Max characters are stored
    Right,  // the first Max characters are stored
    Error   // nothing is stored; LENGTH_ERROR
};

class Var_String {
public:
    explicit Var_String(int max) : max_(max < 0 ? 0 : max) { text_.reserve(static_cast<size_t>(max_)); }

    int Max() const noexcept { return max_; }
    // The value, indexed from 1.
    const std::string& Str() const noexcept { return text_; }

private:
    friend void Copy(Var_String& target, Text_View source, Truncation mode);
    friend void Clear(Var_String& v);
    friend Var_String Append_String(const Var_String& left, Text_View source);
    friend Var_String Append_Character(const Var_String& left, char c);

    int max_;
    std::string text_;
};

int Length(const Var_String& v);
std::string To_String(const Var_String& v);

// Stores Source in Target under Mode; on LENGTH_ERROR Target keeps its value.
void Copy(Var_String& target, Text_View source, Truncation mode);
// The same with Source's value; the capacities may differ, and Source may be Target.
void Copy_Var(Var_String& target, const Var_String& source, Truncation mode);
// A new object of the given capacity holding Source under Mode.
Var_String To_Var_String(Text_View source, int capacity, Truncation mode);
void Clear(Var_String& v);

// New objects with Left's capacity holding Left's value followed by the other; LENGTH_ERROR when
// the result does not fit.
Var_String Append_String(const Var_String& left, Text_View source);
Var_String Append_Var(const Var_String& left, const Var_String& right);
Var_String Append_Character(const Var_String& left, char c);

// Comparisons of the values; capacities and first indices play no part.
bool Equal(const Var_String& left, const Var_String& right);
bool Equal(const Var_String& left, Text_View right);
bool Equal(Text_View left, const Var_String& right);
bool Less(const Var_String& left, const Var_String& right);
bool Less(const Var_String& left, Text_View right);
bool Less(Text_View left, const Var_String& right);
bool Less_Or_Equal(const Var_String& left, const Var_String& right);
bool Less_Or_Equal(const Var_String& left, Text_View right);
bool Less_Or_Equal(Text_View left, const Var_String& right);
bool Greater(const Var_String& left, const Var_String& right);
bool Greater(const Var_String& left, Text_View right);
bool Greater(Text_View left, const Var_String& right);
bool Greater_Or_Equal(const Var_String& left, const Var_String& right);
bool Greater_Or_Equal(const Var_String& left, Text_View right);
bool Greater_Or_Equal(Text_View left, const Var_String& right);

}  // namespace Variable_Length
