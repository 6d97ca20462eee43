/*
 * Each value is a plain byte string beside a capacity counted in characters, and Text_Characters
 * does the counting and cutting. Storing goes through Copy, which cuts or refuses a source that is
 * too long. The appends work on a copy of their left operand and throw when the joined text does
 * not fit, so the operands stay unchanged. Comparisons look at the stored bytes alone.
 */
#include "foundation/variable_length.hpp"

#include "foundation/text_characters.hpp"

namespace Variable_Length {

namespace {

constexpr const char* Unit = "variable_length";

// The order of two values: negative, zero or positive. std::string_view compares through
// char_traits<char>, which orders by unsigned character code.
int Order(std::string_view left, std::string_view right) { return left.compare(right); }

}  // namespace

int Length(const Var_String& v) { return static_cast<int>(Text_Characters::Count(v.Str())); }

std::string To_String(const Var_String& v) { return v.Str(); }

void Copy(Var_String& target, Text_View source, Truncation mode) {
    const std::string_view chars = source.Chars();
    // The constructor turns a negative capacity into 0, so this cast cannot wrap to a huge value.
    const size_t max = static_cast<size_t>(target.max_);
    if (Text_Characters::Fits(chars, max)) {
        target.text_.assign(chars);
        return;
    }
    // The capacity counts characters; a cut keeps whole ones.
    switch (mode) {
        // With capacity 3 and source "abcde", Left stores "cde" and Right stores "abc". Error
        // throws before any assignment, which is how the target keeps its value.
        case Truncation::Left: target.text_.assign(Text_Characters::Last(chars, max)); break;
        case Truncation::Right: target.text_.assign(Text_Characters::First(chars, max)); break;
        case Truncation::Error: throw LENGTH_ERROR(Raise_Point(Unit, 102));
    }
}

void Copy_Var(Var_String& target, const Var_String& source, Truncation mode) {
    // The local copy gives Copy a view of separate storage, so source and target may be the same
    // object.
    const std::string value = source.Str();
    Copy(target, value, mode);
}

Var_String To_Var_String(Text_View source, int capacity, Truncation mode) {
    Var_String v(capacity);
    Copy(v, source, mode);
    return v;
}

void Clear(Var_String& v) { v.text_.clear(); }

Var_String Append_String(const Var_String& left, Text_View source) {
    // Copying left carries its capacity into the result. The check below then counts the joined
    // text as a whole.
    Var_String result = left;
    result.text_ += source.Chars();
    if (!Text_Characters::Fits(result.text_, static_cast<size_t>(left.max_))) throw LENGTH_ERROR(Raise_Point(Unit, 124));
    return result;
}

Var_String Append_Var(const Var_String& left, const Var_String& right) { return Append_String(left, right.Str()); }

Var_String Append_Character(const Var_String& left, char c) {
    Var_String result = left;
    result.text_ += c;
    // A full left is refused whatever the byte is, even one that might continue a UTF-8 sequence
    // and leave the character count unchanged. The second test counts the new text as a whole.
    if (Length(left) == left.max_ || !Text_Characters::Fits(result.text_, static_cast<size_t>(left.max_)))
        throw LENGTH_ERROR(Raise_Point(Unit, 140));
    return result;
}

bool Equal(const Var_String& l, const Var_String& r) { return l.Str() == r.Str(); }
bool Equal(const Var_String& l, Text_View r) { return l.Str() == r.Chars(); }
bool Equal(Text_View l, const Var_String& r) { return l.Chars() == r.Str(); }
bool Less(const Var_String& l, const Var_String& r) { return Order(l.Str(), r.Str()) < 0; }
bool Less(const Var_String& l, Text_View r) { return Order(l.Str(), r.Chars()) < 0; }
bool Less(Text_View l, const Var_String& r) { return Order(l.Chars(), r.Str()) < 0; }
bool Less_Or_Equal(const Var_String& l, const Var_String& r) { return Order(l.Str(), r.Str()) <= 0; }
bool Less_Or_Equal(const Var_String& l, Text_View r) { return Order(l.Str(), r.Chars()) <= 0; }
bool Less_Or_Equal(Text_View l, const Var_String& r) { return Order(l.Chars(), r.Str()) <= 0; }
bool Greater(const Var_String& l, const Var_String& r) { return Order(l.Str(), r.Str()) > 0; }
bool Greater(const Var_String& l, Text_View r) { return Order(l.Str(), r.Chars()) > 0; }
bool Greater(Text_View l, const Var_String& r) { return Order(l.Chars(), r.Str()) > 0; }
bool Greater_Or_Equal(const Var_String& l, const Var_String& r) { return Order(l.Str(), r.Str()) >= 0; }
bool Greater_Or_Equal(const Var_String& l, Text_View r) { return Order(l.Str(), r.Chars()) >= 0; }
bool Greater_Or_Equal(Text_View l, const Var_String& r) { return Order(l.Chars(), r.Str()) >= 0; }

}  // namespace Variable_Length
