// Just-intonation names of exact ratios. The exponent of 3 places the nominal on the chain of
// fifths; every other prime up to 31 moves the nominal by a fixed number of fifths and adds a
// comma symbol, so that the name read back (nominal times the symbols' commas) is the ratio.
#include <array>
#include <string>
#include <string_view>

#include "foundation/checked.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations_ji.hpp"

namespace Pitch_Notations {

namespace {

// How a prime above 5 is written: each factor moves the nominal by Shift fifths and lies from
// that nominal by a comma, upward or downward; Up and Down are the symbols of the commas.
struct Prime_Rule {
    int32_t Prime;
    int Shift;
    bool Upward;
    std::string_view Up;
    std::string_view Down;
};

// The primes in the order their symbols are written; 5 follows them with a rule of its own.
// JI relates the primes to the nearest pure intervals (17/16 above C, 27/26 below A for 13 ...).
constexpr std::array<Prime_Rule, 8> Ji_Rules = {{
    {29, 3, true, "#!", "b!"},    // 29/27 above A
    {17, 0, true, "#'", "b'"},    // 17/16 above C
    {19, 2, true, "%", "d"},      // 19/18 above D
    {23, 1, false, "@", "*"},     // 24/23 below G
    {13, 3, false, "|", ";"},     // 27/26 below A
    {31, 0, false, "|'", ";'"},   // 32/31 below C
    {11, -1, true, "]", "["},     // 33/32 above F
    {7, -2, false, "7", "L"},     // 64/63 below Bb
}};
// JI2 relates them to the chain of fifths by the small commas of the Sagittal notation.
constexpr std::array<Prime_Rule, 8> Ji2_Rules = {{
    {29, -2, true, "#!", "b!"},   // 261/256 above Bb
    {17, 7, false, "#'", "b'"},   // 2187/2176 below C#
    {19, -3, true, "%", "d"},     // 513/512 above Eb
    {23, 6, true, "@", "*"},      // 736/729 above F#
    {13, -4, true, "|", ";"},     // 1053/1024 above Ab
    {31, 5, true, "|'", ";'"},    // 248/243 above B
    {11, -1, true, "]", "["},     // 33/32 above F
    {7, -2, false, "7", "L"},     // 64/63 below Bb
}};

// The factorisation: 2 and 3, then the primes in the order of the rules, 5 last.
constexpr std::array<int32_t, 11> Prime_List = {2, 3, 29, 17, 19, 23, 13, 31, 11, 7, 5};
constexpr size_t Longest_Symbols = 30;

// The comma symbols of a name, at most 30 characters.
class Symbol_Buffer {
public:
    // Count copies of Up when Count > 0, -Count copies of Down when Count < 0.
    void Append_Symbols(int Count, std::string_view Up, std::string_view Down) {
        for (int I = 0; I < Count; ++I) Append(Up);
        for (int I = 0; I < -Count; ++I) Append(Down);
    }
    const std::string& Text() const { return Symbols; }

private:
    void Append(std::string_view S) {
        if (Symbols.size() + S.size() > Longest_Symbols)
            throw CONSTRAINT_ERROR(Raise_Point("pitch_notations-ji", 1));
        Symbols += S;
    }
    std::string Symbols;
};

// The symbols of Exponent factors of a prime whose numerator factor lies from the nominal in
// the given direction.
void Write_Factors(Symbol_Buffer& Buffer, int Exponent, bool Upward, std::string_view Up, std::string_view Down) {
    Buffer.Append_Symbols(Upward ? Exponent : -Exponent, Up, Down);
}

}  // namespace

std::optional<std::string> Ratio_Notation_Name(const Pitches::Pitch& X, Notation_Code Code) {
    if (Is_Saj_System(Code)) return Saj_Notation(X, Code);
    switch (Code) {
        case Notation_Code::JI:
        case Notation_Code::JI2: return Ji_Notation(X, Code);
        case Notation_Code::EITZ: return Eitz_Notation(X, false);
        case Notation_Code::EITZ7: return Eitz_Notation(X, true);
        default: return std::nullopt;
    }
}

std::string Ji_Notation(const Pitches::Pitch& X, Notation_Code Code) {
    if (Code != Notation_Code::JI && Code != Notation_Code::JI2)
        throw CONSTRAINT_ERROR(Raise_Point("pitch_notations-ji", 2));
    if (!Pitches::Is_Rational(X)) return " ";
    const Rational_Math_Lib::Rational R = Pitches::Rational_Value(X);
    std::array<int32_t, Prime_List.size()> Exponents{};
    const Scale_Math::Ratio_Rest Rest = Scale_Math::Factorize_Over(R.Numerator, R.Denominator, Prime_List, Exponents);
    if (Rest.Numerator != 1 || Rest.Denominator != 1) return " ";

    int Position = Exponents[1];
    Symbol_Buffer Buffer;
    const std::array<Prime_Rule, 8>& Rules = Code == Notation_Code::JI ? Ji_Rules : Ji2_Rules;
    for (size_t I = 0; I < Rules.size(); ++I) {
        const int E = Exponents[I + 2];
        Position = Checked::Add(Position, Checked::Mul(Rules[I].Shift, E));
        Write_Factors(Buffer, E, Rules[I].Upward, Rules[I].Up, Rules[I].Down);
    }
    // Five: every whole group of three factors is one diesis 128/125 below the nominal, which it
    // leaves in place; each remaining factor is four fifths up and a syntonic comma 81/80 down.
    const int Five = Exponents.back();
    const int Groups = Five / 3;
    const int Single = Five - 3 * Groups;
    Write_Factors(Buffer, Groups, false, ")", "(");
    Position = Checked::Add(Position, 4 * Single);
    Write_Factors(Buffer, Single, false, "/", "\\");
    return Fifths_Name(Position) + Buffer.Text();
}

std::string Fifths_Name(int Position) {
    const int A = Checked::Add(Position, 1);
    const int Q = (A - Checked::Mod(A, 7)) / 7;
    const int R = Checked::Mod(A, 7);
    if (Q < -9 || Q > 10) throw CONSTRAINT_ERROR(Raise_Point("pitch_notations-ji", 3));
    std::string Name(1, "FCGDAEB"[R]);
    if (Q < 0)
        Name.append(static_cast<size_t>(-Q), 'b');
    else if (Q == 1)
        Name += '#';
    else if (Q >= 2)
        Name += 'x' + std::string(static_cast<size_t>(Q - 2), '#');
    return Name;
}

std::string Ji_Symbol_Text(std::string_view Symbol) {
    // Partners, both ways: ASCII symbol characters and the Latin-1 glyph codes.
    static constexpr std::string_view Pairs[] = {
        "!|", "\";", "#b", "$s", "%&", "'.", "*i", "+-", "/\\", "<>", "=_", "?j", "@o", "MW", "NU", "XY",
        "[]", "^v", "ag", "cr", "dq", "ft", "hp", "ky", "mw", "nu", "{}",
        "\xA1\xA6", "\xA2\xAC", "\xA3\xB5", "\xA4\xB0", "\xA5\xB1", "\xA7\xB6", "\xA9\xAE", "\xAA\xE6",
        "\xAB\xBB", "\xAF\xF7", "\xBF\xE7", "\xDF\xFE", "\xF0\xF8",
    };
    const bool Has_Shaft = Symbol.find_first_of("|!NUMWXY") != std::string_view::npos;
    std::string Result;
    for (const char C : Symbol) {
        if (C == 'x') {
            Result += "bb";
        } else if (C == 'z') {
            Result += '~';
        } else if (C == '~') {
            Result += Has_Shaft ? '~' : 'z';
        } else {
            char Partner = C;
            for (const std::string_view P : Pairs) {
                if (P[0] == C) Partner = P[1];
                else if (P[1] == C) Partner = P[0];
            }
            Result += Partner;
        }
    }
    if (Result.size() > 16) throw CONSTRAINT_ERROR(Raise_Point("pitch_notations-ji", 4));
    return Result;
}

}  // namespace Pitch_Notations
