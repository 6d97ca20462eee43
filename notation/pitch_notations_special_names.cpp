// The systems whose note names a rule of their own computes: the German-Latin names of 31 tones,
// the cents notations of 1200 divisions, the tripod digit notations, the decimal and
// twelve-letter notations of 72 divisions, the 217-division notation of the 31-tone degrees and
// their neighbours, the Sagittal equal temperaments and the linear-temperament notation.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/checked.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_ji.hpp"
#include "notation/pitch_notations_private.hpp"

namespace Pitch_Notations::Detail {

namespace {

using enum Notation_Code;

// The integer image of A with "+" in front of a positive value ("+5", "-13").
std::string Signed_Image(int A) { return A > 0 ? "+" + std::to_string(A) : std::to_string(A); }

// Signed_Image, nothing for 0.
std::string Remainder_Image(int A) { return A == 0 ? "" : Signed_Image(A); }

// A table of accidentals for the alterations First to First + size - 1.
struct Signed_Table {
    int First;
    std::span<const std::string_view> Entries;

    bool Holds(int A) const { return A >= First && A < First + static_cast<int>(Entries.size()); }
    std::string_view operator[](int A) const { return Entries[static_cast<size_t>(A - First)]; }
};

// Writes the spellings of N: the letter (Name) of L1 with the accidental of A1 at column 1, the
// one of L2 at Second_Column -- when A1 is not 0, or always when Naturals is set -- and the one
// of L2 alone at column 1 when A1 has no accidental. A spelling whose alteration has no
// accidental is left out.
void Spell_Pair(Name_Frame& F, const Nominal_Pair& N, const std::function<std::string(int)>& Name,
                const std::function<std::optional<std::string>(int)>& Accidental, int Second_Column,
                bool Naturals) {
    auto Spell = [&](int Column, int Letter, const std::string& Text) {
        const std::string Letter_Name = Name(Letter);
        F.Write(Column, Letter_Name);
        F.Write(Column + static_cast<int>(Letter_Name.size()), Text);
    };
    const std::optional<std::string> First = Accidental(N.A1);
    const std::optional<std::string> Second = Accidental(N.A2);
    if (First) {
        Spell(1, N.L1, *First);
        if ((N.A1 != 0 || Naturals) && Second) Spell(Second_Column, N.L2, *Second);
    } else if (Second) {
        Spell(1, N.L2, *Second);
    }
}

std::function<std::string(int)> Letter_Of(std::string_view Letters) {
    return [Letters](int I) { return std::string(1, Letters.at(static_cast<size_t>(I))); };
}

// F31: German-Latin suffixes of up to two dieses either way.
void Name_F31(Name_Frame& F) {
    F.Length = 11;
    if (!F.Exact) return;
    static constexpr std::string_view Suffixes[] = {"eses", "eseh", "es", "eh", "", "i", "is", "isi", "isis"};
    const Nominal_Pair N = Find_Nominals(F.Degree, F.Nominals, F.Code);
    constexpr std::string_view Letters = "CDEFGABC";
    auto Suffix = [&](int Letter, int A) -> std::optional<std::string> {
        if (A < -4 || A > 4) return std::nullopt;
        std::string_view S = Suffixes[A + 4];
        // A and E drop the "e" of their flat suffixes: As, Ases, Ah; Es, Eses, Eh.
        if (A < 0 && (Letters[static_cast<size_t>(Letter)] == 'A' || Letters[static_cast<size_t>(Letter)] == 'E'))
            S.remove_prefix(1);
        return std::string(S);
    };
    if (const std::optional<std::string> First = Suffix(N.L1, N.A1)) {
        F.Write(1, Letters.substr(static_cast<size_t>(N.L1), 1));
        F.Write(2, *First);
    }
    if (const std::optional<std::string> Second = Suffix(N.L2, N.A2)) {
        F.Write(7, Letters.substr(static_cast<size_t>(N.L2), 1));
        F.Write(8, *Second);
    }
}

// C1200: the nominals with the alteration in cents (commas and dieses by their symbols).
void Name_C1200(Name_Frame& F) {
    F.Length = 11;
    if (!F.Exact) return;
    const Nominal_Pair N = Find_Nominals(F.Degree, F.Nominals, F.Code);
    constexpr std::string_view Letters = "CDEFGABC";
    F.Write(1, Letters.substr(static_cast<size_t>(N.L1), 1));
    F.Write(2, Cents_Alteration_Text(N.A1));
    if (N.A1 != 0) {
        F.Write(7, Letters.substr(static_cast<size_t>(N.L2), 1));
        F.Write(8, Cents_Alteration_Text(N.A2));
    }
}

// C1200Q: the semitones of 12-tone equal with quarter-tone signs and the remainder in cents.
void Name_C1200Q(Name_Frame& F) {
    F.Length = 13;
    if (!F.Exact) return;
    static constexpr std::array<int, 8> Semitones = {0, 2, 4, 5, 7, 9, 11, 12};
    const Nominal_Pair N = Find_Nominals(F.Degree / 100, Semitones, F.Code);
    const int A1 = Checked::Sub(F.Degree, 100 * Semitones[static_cast<size_t>(N.L1)]);
    const int A2 = Checked::Sub(F.Degree, 100 * Semitones[static_cast<size_t>(N.L2)]);
    constexpr std::string_view Letters = "CDEFGABC";
    F.Write(1, Letters.substr(static_cast<size_t>(N.L1), 1));
    F.Write(2, Quarter_Tone_Offset_Text(A1));
    if (A1 != 0) {
        F.Write(8, Letters.substr(static_cast<size_t>(N.L2), 1));
        F.Write(9, Quarter_Tone_Offset_Text(A2));
    }
}

// The tripod notations: digits 1 to 9 on a lattice of two generators with Sagittal accidentals.
constexpr std::string_view T19_Accidentals[] = {"\\Y", "\\!!", "", "/||", "/X"};
constexpr std::string_view T41_Accidentals[] = {"!!!(", "\\\\!!", "\\!!", "\\!", "", "/|", "/||", "//||", "|||("};
constexpr std::string_view T63_Accidentals[] = {"!!!/", "(!!!", "\\\\!!", ")!!~", "!!/", "!/", "(!",  "",
                                                "(|",   "|\\",  "||\\",  "(||~", "//||", "(|||", "|||\\"};
constexpr std::string_view T72_Accidentals[] = {"!!!)", "\\!!!", "!!!(", "\\\\!!", "!!)", "\\!!", "!)", "\\!", "",
                                                "/|",   "|)",    "/||",  "||)",   "//||", "|||(", "/|||", "|||)"};

Signed_Table Tripod_Table(Notation_Code Code) {
    switch (Code) {
        case T19: return {-2, T19_Accidentals};
        case T29: case T41: return {-4, T41_Accidentals};
        case T60: case T63: return {-7, T63_Accidentals};
        default: return {-8, T72_Accidentals};
    }
}

void Name_Tripod(Name_Frame& F) {
    F.Length = 11;
    if (!F.Exact) return;
    const std::array<int, 10> Nominals = Tripod_Nominals(F.Code);
    const Nominal_Pair N = Find_Nominals(F.Degree, Nominals, F.Code);
    const Signed_Table Table = Tripod_Table(F.Code);
    auto Digit = [](int I) { return std::string(1, static_cast<char>('1' + I % 9)); };
    auto Accidental = [&](int A) -> std::optional<std::string> {
        if (!Table.Holds(A)) return std::nullopt;
        std::string Text(Table[A]);
        Text.resize(4, ' ');
        return Text;
    };
    Spell_Pair(F, N, Digit, Accidental, 7, true);
}

// B72 and M72: the nominals every 7 steps, named by digits or by twelve letters, with
// accidentals of up to three sixth-tones either way.
constexpr std::string_view B72_Accidentals[] = {"vvv", "vv\\", "vv", "v\\", "v", "\\", "",
                                                "/",   "^",    "^/", "^^", "^^/", "^^^"};
constexpr std::string_view M72_Accidentals[] = {"bbb", "bb;", "bb", "b;", "b", ";", "",
                                                "|",   "#",   "#|", "x",  "x|", "x#"};
constexpr std::array<int, 11> B72_Nominals = {0, 7, 14, 21, 28, 35, 42, 49, 56, 63, 72};
constexpr std::array<int, 12> M72_Nominals = {0, 7, 14, 21, 28, 35, 42, 49, 56, 63, 70, 72};

void Name_72(Name_Frame& F) {
    if (!F.Exact) return;
    const bool Decimal = F.Code == B72;
    const Nominal_Pair N = Decimal ? Find_Nominals(F.Degree, B72_Nominals, F.Code)
                                   : Find_Nominals(F.Degree, M72_Nominals, F.Code);
    const Signed_Table Table{-6, Decimal ? std::span<const std::string_view>(B72_Accidentals)
                                         : std::span<const std::string_view>(M72_Accidentals)};
    auto Name = Decimal ? std::function<std::string(int)>([](int I) { return std::string(1, static_cast<char>('0' + I % 10)); })
                        : Letter_Of("CHDEFJGKALBC");
    auto Accidental = [&](int A) -> std::optional<std::string> {
        if (!Table.Holds(A)) return std::nullopt;
        std::string Text(Table[A]);
        Text.resize(3, ' ');
        return Text;
    };
    Spell_Pair(F, N, Name, Accidental, 6, true);
}

// V31: the degrees of 31-tone equal (every seventh of the 217) and their neighbours one step
// above (marked "'") and below (marked "`"); the other degrees have no name.
void Name_V31(Name_Frame& F) {
    const int Offset = F.Degree % 7;
    int Degree = 0;
    char Sign = ' ';
    switch (Offset) {
        case 0: Degree = F.Degree / 7; break;
        case 1: Degree = (F.Degree - 1) / 7; Sign = '\''; break;
        case 6: Degree = (F.Degree + 1) / 7; Sign = '`'; break;
        default: return;
    }
    std::array<int, 8> Nominals{};
    for (size_t I = 0; I < Nominals.size(); ++I) Nominals[I] = F.Nominals[I] / 7;
    Spell_By_Nominals(F, Spelling_Variant::Three_Character, Accidental_Table_Of(E52), Nominals, Degree);
    if (Sign == ' ' || F.Buffer.find_first_not_of(' ') == std::string::npos) return;
    const size_t Last = F.Buffer.find_last_not_of(' ');
    F.Buffer[F.Buffer.find(' ')] = Sign;
    if (Last + 1 > 7 && Last + 1 < F.Buffer.size()) F.Buffer[Last + 1] = Sign;
}

// The Sagittal equal temperaments: the nominals of the system's definition with the symbols of
// the symbol file, downward symbols in their inverted form.
std::string Name_Sagittal(Name_Frame& F) {
    std::string Buffer(15, ' ');
    if (!F.Exact) return Buffer;
    const Notation_Code Definition = Sag_Definition(F.Code);
    Nominal_Array Nominals;
    Sagittal_Nominals(Definition, Nominals);
    const int Degree = Checked::Mul(F.Degree, Division_Of(Definition)) / F.Division;
    const Nominal_Pair N = Find_Nominals(Degree, Nominals, F.Code);
    const int First = Sag_First(Definition);
    const int Most = Sag_Last(Definition) - First;
    // Writes Text from Column, cut at the end of the buffer.
    auto Write = [&](size_t Column, std::string_view Text) {
        const std::string_view Fitting = Text.substr(0, Buffer.size() - (Column - 1));
        Buffer.replace(Column - 1, Fitting.size(), Fitting);
    };
    auto Spell = [&](size_t Column, int Letter, int A) {
        constexpr std::string_view Letters = "CDEFGABC";
        Write(Column, Letters.substr(static_cast<size_t>(Letter), 1));
        if (A > 0) Write(Column + 1, Sag_Symbols(First + A));
        if (A < 0) Write(Column + 1, Ji_Symbol_Text(Sag_Symbols(First - A)));
    };
    if (std::abs(N.A1) <= Most) {
        Spell(1, N.L1, N.A1);
        if (N.A1 != 0 && std::abs(N.A2) <= Most) Spell(Sagittal_Mixed() && !Sagittal_Long() ? 7 : 9, N.L2, N.A2);
    } else if (std::abs(N.A2) <= Most) {
        Spell(1, N.L2, N.A2);
    }
    return Buffer;
}

// LT: the position on the chain of generators, and the number of periods when it is not 0.
std::string Name_Lt(const Name_Frame& F, const Pitches::Pitch& X) {
    if (!F.Exact) return std::string(10, ' ');
    return Linear_Notation_Name(X);
}

}  // namespace

std::string Cents_Alteration_Text(int Cents) {
    std::string Text;
    switch (Cents) {
        case 0: break;
        case 20: Text = "^"; break;
        case -20: Text = "v"; break;
        case 22: Text = "/"; break;
        case -22: Text = "\\"; break;
        case 42: Text = ")"; break;
        case -42: Text = "("; break;
        case 64: Text = ")/"; break;
        case -64: Text = "(\\"; break;
        case 92: Text = "#\\"; break;
        case -92: Text = "b/"; break;
        default:
            if (Cents >= -57 && Cents <= 57)
                Text = Signed_Image(Cents);
            else if (Cents > 57)
                Text = "#" + Remainder_Image(Cents - 114);
            else
                Text = "b" + Remainder_Image(Cents + 114);
            break;
    }
    if (Text.size() > 4) throw CONSTRAINT_ERROR(Raise_Point("pitch_notations-special_names", 1));
    Text.resize(4, ' ');
    return Text;
}

std::string Quarter_Tone_Offset_Text(int Cents) {
    std::string Text;
    if (Cents == 0)
        ;
    else if (Cents >= -49 && Cents <= 49)
        Text = Signed_Image(Cents);
    else if (Cents >= 50 && Cents <= 99)
        Text = "|" + Remainder_Image(Cents - 50);
    else if (Cents >= -99 && Cents <= -50)
        Text = ";" + Remainder_Image(Cents + 50);
    else if (Cents >= 100 && Cents <= 149)
        Text = "#" + Remainder_Image(Cents - 100);
    else if (Cents >= 150)
        Text = "#|" + Remainder_Image(Cents - 150);
    else if (Cents >= -149)
        Text = "b" + Remainder_Image(Cents + 100);
    else
        Text = "b;" + Remainder_Image(Cents + 150);
    if (Text.size() > 5) throw CONSTRAINT_ERROR(Raise_Point("pitch_notations-special_names", 2));
    Text.resize(5, ' ');
    return Text;
}

std::array<int, 10> Tripod_Nominals(Notation_Code Code) {
    using namespace Checked;
    const int N = Division_Of(Code);
    const double Step = Period_Value_Of(Code) / N;
    const int E = Scale_Math::Rounded_Quotient(0.31666666666666665, Step);  // 380 cents
    const int G = Scale_Math::Rounded_Quotient(0.1, Step);                  // 120 cents
    return {0, G, Mul(2, G), E, Add(E, G), Add(E, Mul(2, G)), Mul(2, E), Add(Mul(2, E), G),
            Add(Mul(2, E), Mul(2, G)), N};
}

std::string Linear_Notation_Name(const Pitches::Pitch& X) {
    using namespace Checked;
    const double Size = Pitches::Log2_Of(X);
    const int L = Lt_Generator();
    const int E = Lt_Division();
    const int O = Lt_Offset();
    const double W = Lt_Generator_Size();
    const double P = Pitches::Log2_Of(Lt_Period());
    const int C = Scale_Math::Rounded_Quotient(Size, P / E);
    const int G = Mod(C, E);
    int K = G;
    for (int I = 0; I < E; ++I) {
        if (Mod(Mul(I, L), E) == G) {
            K = I;
            break;
        }
    }
    const int V = Sub(K, Mul(E, Scale_Math::Floor(static_cast<double>(Sub(K, O)) / E)));
    const int A = Round((Size - V * W) / P);
    std::string Text = std::to_string(V);
    if (A != 0) Text += "." + std::to_string(A);
    return Text;
}

Step_And_Fifth Sagittal_Nominals(Notation_Code Definition, Nominal_Array& Nominals) {
    using namespace Checked;
    if (!Is_Sagittal_Et(Definition)) throw CONSTRAINT_ERROR(Raise_Point("pitch_notations-special_names", 3));
    const int H = Division_Of(Definition);
    const int C = Sag_Fifth(Definition);
    Nominals = {0, Sub(Mul(2, C), H), Sub(Mul(4, C), Mul(2, H)), Sub(H, C), C, Sub(Mul(3, C), H),
                Sub(Mul(5, C), Mul(2, H)), H};
    return {Pitches::Log2_Of(Period_Of(Definition)) / H, C};
}

bool Has_Computed_Name(Notation_Code Code) {
    if (Is_Sagittal_Et(Code)) return true;
    switch (Code) {
        case LT: case F31: case C1200: case C1200Q: case T19: case T29: case T41: case T60: case T63:
        case T72: case B72: case M72: case V31:
            return true;
        default: return false;
    }
}

std::string Computed_Name(Name_Frame& F, const Pitches::Pitch& X) {
    switch (F.Code) {
        case LT: return Name_Lt(F, X);
        case F31: Name_F31(F); break;
        case C1200: Name_C1200(F); break;
        case C1200Q: Name_C1200Q(F); break;
        case B72: case M72: Name_72(F); break;
        case V31: Name_V31(F); break;
        case T19: case T29: case T41: case T60: case T63: case T72: Name_Tripod(F); break;
        default: return Name_Sagittal(F);
    }
    return F.Name();
}

}  // namespace Pitch_Notations::Detail
