#include "foundation/html_utilities.hpp"

#include <array>
#include <string_view>

#include "foundation/int_utilities.hpp"
#include "foundation/string_utilities.hpp"

namespace Html_Utilities {

namespace {

constexpr int First_Named_Code = 160;

// The HTML names of the Latin-1 characters 160 .. 255, in code order.
constexpr std::array<std::string_view, 96> Latin1_Names = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",
    "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",
    "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12",
    "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde",
    "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",
    "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",
    "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

constexpr char Deleted = '\0';
constexpr char Middle_Dot = static_cast<char>(183);

[[noreturn]] void Lexical_Error() { throw LEXICAL_ERROR(Raise_Point("html_utilities", 193)); }

// Replaces the reference whose "&" is at offset A and whose name or digits run to offset Last:
// the character goes in place of the "&", the rest (and a ";" right after it) is deleted.
void Replace_Reference(std::string& s, size_t a, size_t last, char c) {
    s[a] = c;
    for (size_t i = a + 1; i <= last; ++i) s[i] = Deleted;
    if (last + 1 < s.size() && s[last + 1] == ';') s[last + 1] = Deleted;
}

// A numeric reference: decimal digits after "&#" for a code 0 .. 255.
void Decode_Numeric(std::string& s, size_t a) {
    const Text_View view(s, 0);
    const int last_digit = String_Utilities::Skip_Digits_And_Set("", view.From(static_cast<int>(a) + 2));
    if (last_digit < static_cast<int>(a) + 2) Lexical_Error();
    int32_t code;
    try {
        code = Int_Utilities::Value(view.Slice(static_cast<int>(a) + 2, last_digit), 10);
    } catch (const Int_Utilities::LEXICAL_ERROR&) {
        Lexical_Error();
    }
    if (code < 0 || code > 255) Lexical_Error();
    Replace_Reference(s, a, static_cast<size_t>(last_digit), static_cast<char>(code));
}

// A named reference: the first name, in the order amp, lt, gt, then the Latin-1 names by code,
// that the characters after the "&" spell. A name that would run past the end of the text does
// not match, so an unknown name stays as it is near the end as anywhere else.
void Decode_Named(std::string& s, size_t a) {
    const std::string_view after = std::string_view(s).substr(a + 1);
    const auto decode = [&](std::string_view name, char c) {
        if (!after.starts_with(name)) return false;
        Replace_Reference(s, a, a + name.size(), c);
        return true;
    };
    if (decode("amp", '&') || decode("lt", '<') || decode("gt", '>')) return;
    for (size_t k = 0; k < Latin1_Names.size(); ++k)
        if (decode(Latin1_Names[k], static_cast<char>(First_Named_Code + k))) return;
}

}  // namespace

Text Decode_Entities(Text_View text) {
    // A text without "&" holds no reference: only its NULs go, and it is not scanned.
    if (text.Chars().find('&') == std::string_view::npos) return String_Utilities::Delete_Char(Deleted, text);
    std::string s = text.Str();
    // Characters written in place of an "&" are not read again: the scan goes on after them.
    for (size_t a = 0; a < s.size(); ++a) {
        if (s[a] != '&' || a + 1 == s.size()) continue;
        if (s[a + 1] == '#')
            Decode_Numeric(s, a);
        else
            Decode_Named(s, a);
    }
    return String_Utilities::Delete_Char(Deleted, Text_View(s, text.First()));
}

std::string Escape(Text_View text) {
    using String_Utilities::Replace_Pattern;
    return Replace_Pattern("<", "&lt;", Replace_Pattern(">", "&gt;", Replace_Pattern("&", "&amp;", text)));
}

std::string Format_Powers(Text_View text) {
    std::string out;
    out.reserve(text.Chars().size() + 11 * static_cast<size_t>(String_Utilities::Count_Char('^', text)));
    bool inside = false;
    for (char c : text.Chars()) {
        if (c == '^' && !inside) {
            out += "<sup>";
            inside = true;
        } else if (c == '.') {
            if (inside) out += "</sup>";
            out += Middle_Dot;
            inside = false;
        } else {
            out += c;
        }
    }
    if (inside) out += "</sup>";
    return out;
}

std::string Strip_Tags(Text_View text) {
    std::string out;
    bool inside = false;
    for (char c : text.Chars()) {
        if (inside)
            inside = c != '>';
        else if (c == '<')
            inside = true;
        else
            out += c;
    }
    return out;
}

}  // namespace Html_Utilities

