// Reading note names into step numbers and pitches. The families follow those of the naming:
// nominal letters with accidentals whose sizes in steps follow from the division, names found
// by searching the system's own names, the Bohlen-Pierce and octatonic letter sets, the
// generator counts of LT, the Sagittal equal-temperament symbols, and the names of ratios.
#include "notation/pitch_notations_reading.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/checked.hpp"
#include "foundation/rational_math_lib.hpp"
#include "foundation/text_characters.hpp"
#include "model/integer_literal.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations_ji.hpp"
#include "notation/pitch_notations_private.hpp"

namespace Pitch_Notations {

using enum Notation_Code;

namespace {

[[noreturn]] void Lexical(int Point) { throw Math_Exceptions::LEXICAL_ERROR(Raise_Point("pitch_notations-reading", Point)); }
[[noreturn]] void Unreadable(int Point) {
    throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("pitch_notations-reading", Point));
}

bool One_Of(Notation_Code Code, std::initializer_list<Notation_Code> Codes) {
    return std::find(Codes.begin(), Codes.end(), Code) != Codes.end();
}
bool In_Range(Notation_Code Code, Notation_Code First, Notation_Code Last) { return Code >= First && Code <= Last; }

bool Is_Blank(char C) { return C == ' ' || (C >= '\t' && C <= '\r'); }

std::string_view Trim(std::string_view Text) {
    while (!Text.empty() && Is_Blank(Text.front())) Text.remove_prefix(1);
    while (!Text.empty() && Is_Blank(Text.back())) Text.remove_suffix(1);
    return Text;
}

// ASCII letters only: note names are Latin-1 texts.
char Upper(char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C; }

bool Equal_Ignoring_Case(std::string_view A, std::string_view B) {
    return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) { return Upper(X) == Upper(Y); });
}

// A whole text that is one integer; LEXICAL_ERROR otherwise.
int Integer_Of(std::string_view Text) {
    try {
        return Integer_Literal::Value(Text_View(Text));
    } catch (const CONSTRAINT_ERROR&) {
        Lexical(1);
    }
}

// A name and the period number written after its last ".".
struct Octave_Split {
    std::string_view Name;
    int Octave = 0;
};

// The last "." of the text always introduces the period number.
Octave_Split Split_Octave(std::string_view Text) {
    const size_t Dot = Text.rfind('.');
    if (Dot == std::string_view::npos) return {Text, 0};
    return {Text.substr(0, Dot), Integer_Of(Text.substr(Dot + 1))};
}

// The name from its letter (its first non-blank character) on, without trailing blanks.
std::string_view From_Letter(std::string_view Name) {
    const std::string_view Trimmed = Trim(Name);
    if (Trimmed.empty()) Lexical(2);
    return Trimmed;
}

// ---------------------------------------------------------------------------------------------
// Nominal letters with accidentals

struct Fixed_Steps {
    int Steps;
    std::initializer_list<Notation_Code> Codes;
};

const Fixed_Steps Fixed_Up_Steps[] = {
    {2, {A48, T61, O68, T75}},
    {10, {E205B}},
    {12, {E309AB}},
    {15, {E318B, E330B, E337B, E349B}},
    {16, {E368B}},
    {50, {C1200Q}},
    {1, {P8,   E9,   E10,  M11,   E13,  L14,  K15,   E16,   M16,   M17,   E18,   E18U,  K19,  E20,   E21C,
         L22,  M23,  C25,  E28C,  M28,  M29,  YA31,  K34,   E35C,  Q36,   S36,   S36U,  YA36, M37,   M39,
         S40,  L41,  E42AC, M45,  E49AC, M50, L53,   E56AC, M59,   E63AC, L65,   L77,   M81,  M96,   L111,
         O27,  T34,  O41,  T48,   O55,  BP,   PBP,   SAJI1, SAJI2, SAJI3, SAJI4, SA12R, SAHTT}},
};

// The syntonic comma of the systems whose nominal fifth does not map it.
const Fixed_Steps Fixed_Syntonic_Commas[] = {
    {0, {P8}},
    {1, {E51B, E62B, E74B, E86B, E98B, E156B}},
    {2, {E109B, E309AB}},
    {3, {E200B, E212B, E224B}},
    {4, {E222B, E253B, E296B}},
    {5, {E205B, E318B, E330B, E337B, E349B, E368B}},
};

const Fixed_Steps* Fixed_Of(std::span<const Fixed_Steps> Table, Notation_Code Code) {
    for (const Fixed_Steps& Row : Table)
        if (One_Of(Code, Row.Codes)) return &Row;
    return nullptr;
}

// The sizes in steps of the accidentals of a system named by nominals and accidentals: the sharp
// ("#", "b", "x") and the signed size of every other symbol character.
struct Accidental_Sizes {
    int Apotome = 0;
    std::map<char, int> Symbols;
    int One_Step = 0;  // "-)", and "(-" down

    void Set(char Up, char Down, int Size) {
        Symbols[Up] = Size;
        Symbols[Down] = Checked::Neg(Size);
    }
};

// The opposite-direction partner of a symbol character, if it has one.
std::optional<char> Partner_Of(char C) {
    static constexpr std::string_view Pairs = "|;/\\^v)(][7L><$s";
    const size_t At = Pairs.find(C);
    if (At == std::string_view::npos) return std::nullopt;
    return Pairs[At ^ 1];
}

// A system with an accidental table reads each symbol with the size its table writes it with:
// an entry of that symbol alone, or of the sharp and that symbol, gives its size; the entry of
// the sharp alone gives the sharp.
void Take_Sizes_From_Table(Notation_Code Code, Accidental_Sizes& S) {
    const Detail::Accidental_Table& Table = Detail::Accidental_Table_Of(Code);
    std::vector<std::pair<int, std::string>> Entries;
    for (int K = Table.First; K <= Table.Last; ++K)
        if (K != 0) Entries.emplace_back(K, std::string(Trim(Table.Entry(K))));
    for (const auto& [K, Entry] : Entries)
        if (Entry == "#") S.Apotome = K;
    std::map<char, bool> Seen;
    bool One_Step_Seen = false;
    auto Take = [&](std::string_view Symbol, int Size) {
        if (Symbol == "-)" || Symbol == "(-") {
            if (!One_Step_Seen) S.One_Step = Symbol == "-)" ? Size : Checked::Neg(Size);
            One_Step_Seen = true;
            return;
        }
        const std::optional<char> Partner = Symbol.size() == 1 ? Partner_Of(Symbol[0]) : std::nullopt;
        if (!Partner || Seen[Symbol[0]]) return;
        Seen[Symbol[0]] = Seen[*Partner] = true;
        S.Set(Symbol[0], *Partner, Size);
    };
    for (const auto& [K, Entry] : Entries) Take(Entry, K);
    for (const auto& [K, Entry] : Entries)
        if (Entry.size() > 1 && Entry[0] == '#') Take(std::string_view(Entry).substr(1), Checked::Sub(K, S.Apotome));
}

Accidental_Sizes Sizes_Of(Notation_Code Code, const Step_And_Fifth& R, int D) {
    using namespace Checked;
    const int F = R.Fifth;
    const int K5 = Scale_Math::Rounded_Quotient(std::log2(5.0 / 4.0), R.Step);
    const int K7 = Sub(Scale_Math::Rounded_Quotient(std::log2(7.0 / 4.0), R.Step), Code == E96S ? 1 : 0);
    const int K11 = Scale_Math::Rounded_Quotient(std::log2(11.0 / 8.0), R.Step);
    const Fixed_Steps* Fixed_Syntonic = Fixed_Of(Fixed_Syntonic_Commas, Code);
    const int Syntonic = Fixed_Syntonic ? Fixed_Syntonic->Steps : Sub(Sub(Mul(4, F), Mul(2, D)), K5);  // 81/80
    const int Diesis = Sub(D, Mul(3, K5));                                                             // 128/125
    Accidental_Sizes S;
    S.Apotome = System_Pair_Property(Code).first;
    S.Set('|', ';', Up_Steps(Code));
    S.Set('/', '\\', Syntonic);
    S.Set('^', 'v', Code == R72 ? 3 : Sub(Sub(Mul(3, D), Mul(4, F)), Mul(2, K5)));  // 2048/2025
    S.Set(')', '(', Diesis);
    S.Set('7', 'L', Sub(Sub(Mul(2, D), K7), Mul(2, F)));  // 64/63
    S.Set(']', '[', Sub(Add(K11, F), D));                 // 33/32
    // One step for ">" and "-)", when the syntonic comma and the diesis are positive.
    S.Set('>', '<', Syntonic > 0 ? 1 : 0);
    S.One_Step = Diesis > 0 ? 1 : 0;
    if (Detail::Spelling_Variant_Of(Code) != Detail::Spelling_Variant::None) Take_Sizes_From_Table(Code, S);
    return S;
}

// Sizes_Of, worked out once for each system and kept while its fifth and division stay (an
// alternative fifth may be set later): every name read gets them.
const Accidental_Sizes& Kept_Sizes_Of(Notation_Code Code, const Step_And_Fifth& R, int D) {
    struct Kept {
        bool Valid = false;
        int Fifth = 0;
        int Division = 0;
        double Step = 0.0;
        Accidental_Sizes Sizes;
    };
    static std::vector<Kept> All(static_cast<size_t>(Code_Count));
    Kept& K = All[static_cast<size_t>(Number(Code))];
    if (!K.Valid || K.Fifth != R.Fifth || K.Division != D || K.Step != R.Step) {
        K.Valid = false;
        K.Sizes = Sizes_Of(Code, R, D);
        K.Fifth = R.Fifth;
        K.Division = D;
        K.Step = R.Step;
        K.Valid = true;
    }
    return K.Sizes;
}

// The steps of a name of the letter-and-accidental family.
int Letter_And_Accidentals(std::string_view Name, Notation_Code Code) {
    using namespace Checked;
    Step_And_Fifth R;
    Nominal_Array Nominals;
    Nominals_Of(Code, R, Nominals);
    const int D = Division_Of(Code);
    char Letter = Name[0];
    if (Code == T55 && Upper(Letter) == 'H') Letter = 'B';
    // C1200Q names the semitones of 12-tone equal, in cents.
    static constexpr Nominal_Array Semitone_Cents = {0, 200, 400, 500, 700, 900, 1100, 1200};
    int C = Letter_Value(Letter, "CDEFGABC", Code == C1200Q ? Semitone_Cents : Nominals);
    const Accidental_Sizes& S = Kept_Sizes_Of(Code, R, D);
    const bool Cents = Code == C1200 || Code == C1200Q;
    for (size_t I = 1; I < Name.size(); ++I) {
        const char This = Name[I];
        const char Next = I + 1 < Name.size() ? Name[I + 1] : ' ';
        if (This == '#') {
            C = Add(C, S.Apotome);
        } else if (This == 'b') {
            C = Sub(C, S.Apotome);
        } else if (This == 'x') {
            C = Add(C, Mul(2, S.Apotome));
        } else if (This == '(' && Next == '-') {
            C = Sub(C, S.One_Step);
            ++I;
        } else if (This == ' ') {
        } else if (Code == P36 && (This == 'p' || This == '>' || !S.Symbols.contains(This))) {
            // P36 writes "p" two steps down and ">" one step up; it passes over what it does
            // not know.
            if (This == 'p') C = Sub(C, 2);
            if (This == '>') C = Add(C, 1);
        } else if (const auto Size = S.Symbols.find(This); Size != S.Symbols.end()) {
            C = Add(C, Size->second);
        } else if (Cents) {
            return Add(C, Integer_Of(Name.substr(I)));
        } else if (This == '-' && Next == ')') {
            C = Add(C, S.One_Step);
            ++I;
        } else {
            Lexical(3);
        }
    }
    return C;
}

// ---------------------------------------------------------------------------------------------
// Names found among the system's own names

bool In_Search_Family(Notation_Code Code) {
    return One_Of(Code, {P5,   S5,   P7,   W9,   S10,  C12,   D12,  F12,  I12,  N12,  P12,   S12,   SE12,  R13,
                         W13,  D15,  P15,  P15A, SE15, I16,   W16,  A17,  P17,  SE17, T17,   W18,   N19,   SE19,
                         Y19,  R20,  Z20,  AB22, C22,  I22,   IN22, N22,  P22,  W23,  DL24,  F24,   NL24,  P24,
                         SZ24, T24,  D25,  AB26, N28,  N29,   F31,  O31,  S31,  V31,  YA31,  A34,   A34N,  Q36,
                         S36,  YA36, N39,  D40,  S43,  N48,   T48N, O53,  B72,  EL72, M72,   O75,   O84,   EL99,
                         EL171, EL441, A16, A25, A27,  A39,   A41,  A55,  A57,  A62,  A62A,  A66,   Q9,    Q11,
                         Q18,  Q20,  Q22,  T19,  T29,  T41,   T60,  T63,  T72,  KL,   KD,    KG});
}

// The names that belong to the top of the period below.
bool Names_The_Period_Below(std::string_view Name, Notation_Code Code) {
    auto Is = [&](std::initializer_list<std::string_view> Texts) {
        return std::any_of(Texts.begin(), Texts.end(), [&](std::string_view T) { return Equal_Ignoring_Case(Name, T); });
    };
    if (One_Of(Code, {N19, N28, N29, N39, N48})) return Is({"Ab"});
    if (One_Of(Code, {W16, Y19, R20, Z20})) return Is({"Cb"});
    if (Code == T24) return Is({"Cd"});
    if (Code == P22) return Is({"P\\", "P\\\\"});
    if (One_Of(Code, {R13, P15})) return Is({"Cb", "Cbb"});
    if (One_Of(Code, {D12, N12, DL24, NL24})) return Is({"Ces", "Cet"});
    if (Code == I16) return Is({"Ib"});
    if (One_Of(Code, {D15, D25})) return Is({"0\\", "0\\\\"});
    return false;
}

// The first step whose name is the name, else the first whose name holds it as a word: a name of
// several words (A34N, T48N) may hold a one-word name of another step. The two-octave systems
// name the top of their period too.
std::optional<int> Searched(std::string_view Name, Notation_Code Code) {
    const int D = Division_Of(Code);
    const int Last = One_Of(Code, {A34, A34N, T48N}) ? D : D - 1;
    const double Step = Period_Value_Of(Code) / D;
    const bool Case_Counts = Code == C12 || Code == I12;
    auto Same = [&](char X, char Y) { return Case_Counts ? X == Y : Upper(X) == Upper(Y); };
    const std::string Word = " " + std::string(Name) + " ";
    std::optional<int> Holder;
    for (int K = 0; K <= Last; ++K) {
        const std::string Text = " " + Note_Name(Pitches::From_Octaves(K * Step), Code, Pitches::Unison, 0.3333) + " ";
        const std::string_view Whole = Trim(Text);
        if (Whole.size() == Name.size() && std::equal(Whole.begin(), Whole.end(), Name.begin(), Same)) return K;
        if (!Holder && std::search(Text.begin(), Text.end(), Word.begin(), Word.end(), Same) != Text.end()) Holder = K;
    }
    return Holder;
}

// ---------------------------------------------------------------------------------------------
// Bohlen-Pierce and octatonic letters

int Bohlen_Pierce(std::string_view Name) {
    static constexpr int Values[] = {0, 2, 3, 4, 6, 7, 9, 10, 12, 13};
    int C = Letter_Value(Name[0], "CDEFGHJABC", Values);
    const int A = System_Pair_Property(BP).first;
    for (char Accidental : Name.substr(1)) {
        if (Accidental == '#') C = Checked::Add(C, A);
        if (Accidental == 'b') C = Checked::Sub(C, A);
        if (Accidental == 'x') C = Checked::Add(C, Checked::Mul(2, A));
    }
    return C;
}

int Octatonic(std::string_view Name, Notation_Code Code) {
    using namespace Checked;
    const std::array<int, 9> Nominals = Octatonic_Nominals(Code);
    int C = Letter_Value(Name[0], "CDEFGHABC", Nominals);
    const int A = System_Pair_Property(Code).first;
    const int U = Up_Steps(Code);
    const int T = One_Of(Code, {O28, O40, O48, O52, O56, O60}) ? 2 : 0;
    for (char Accidental : Name.substr(1)) {
        switch (Accidental) {
            case '#': C = Add(C, A); break;
            case 'b': C = Sub(C, A); break;
            case 'x': C = Add(C, Mul(2, A)); break;
            case '|': C = Add(C, U); break;
            case ';': C = Sub(C, U); break;
            case '^': C = Add(C, T); break;
            case 'v': C = Sub(C, T); break;
            default: break;
        }
    }
    return C;
}

// ---------------------------------------------------------------------------------------------
// Sagittal equal temperaments

std::string_view Without_Trailing_Blanks(std::string_view S) {
    while (!S.empty() && S.back() == ' ') S.remove_suffix(1);
    return S;
}

int Sagittal(std::string_view Name, Notation_Code Code) {
    using namespace Checked;
    const Notation_Code Definition = Sag_Definition(Code);
    if (Definition == E12) Unreadable(5);
    Nominal_Array Nominals;
    Detail::Sagittal_Nominals(Definition, Nominals);
    static constexpr std::string_view Letters = "CDEFGAB";
    const size_t Letter = Letters.find(Upper(Name[0]));
    if (Letter == std::string_view::npos || Nominals[Letter] < 0) Lexical(6);
    int C = Nominals[Letter];
    const int A = System_Pair_Property(Definition).first;
    const int First = Sag_First(Definition);
    const int Count = Sag_Last(Definition) - First;
    // The text with the typed form "`" of the down accent read as "." (a "." would begin the
    // period number), for the symbols up as for those down.
    std::string Typed(Name);
    std::replace(Typed.begin(), Typed.end(), '`', '.');
    for (size_t I = 1; I < Name.size();) {
        switch (Name[I]) {
            case '#': C = Add(C, A); ++I; continue;
            case 'b': C = Sub(C, A); ++I; continue;
            case 'x': C = Add(C, Mul(2, A)); ++I; continue;
            default: break;
        }
        int Best = 0;
        size_t Best_Length = 0;
        for (int J = 1; J <= Count; ++J) {
            const std::string_view Symbol = Without_Trailing_Blanks(Sag_Symbols(First + J));
            if (Symbol.size() > Best_Length && std::string_view(Typed).substr(I).starts_with(Symbol)) {
                Best = J;
                Best_Length = Symbol.size();
            }
            const std::string Inverse = Ji_Symbol_Text(Symbol);
            if (Inverse.size() > Best_Length && std::string_view(Typed).substr(I).starts_with(Inverse)) {
                Best = -J;
                Best_Length = Inverse.size();
            }
        }
        if (Best_Length == 0) Lexical(7);
        C = Add(C, Best);
        I += Best_Length;
    }
    return Mul(C, Division_Of(Code)) / Division_Of(Definition);
}

// ---------------------------------------------------------------------------------------------
// Names of ratios

Pitches::Pitch Exact(int N, int D) { return Pitches::From_Rational(Rational_Math_Lib::Make(N, D)); }

// The comma that an accidental of the just-intonation and Eitz names stands for, given the
// character after it; the unison for the symbols that mean nothing in the Eitz systems.
// Upward is false for the accidentals that divide by their comma.
struct Comma {
    Pitches::Pitch Ratio;
    bool Upward = true;
};

std::optional<Comma> Ji_Comma(char C, char Next, Notation_Code Code) {
    const bool Ji = Code == JI;
    const bool Ji2 = Code == JI2;
    const Pitches::Pitch None = Pitches::Unison;
    switch (C) {
        case '/': case '\\': return Comma{Exact(81, 80), C == '/'};
        case ')': case '(': return Comma{Exact(128, 125), C == ')'};
        case '^': case 'v': return Comma{Exact(2048, 2025), C == '^'};
        case 's': case 'k': return Comma{Exact(25, 24), C == 's'};
        case '7': case 'L': return Comma{Exact(64, 63), C == '7'};
        case ']': case '[': return Comma{Exact(33, 32), C == ']'};
        case 'x': return Comma{Pitches::Power(Apotome_Pitch, 2), true};
        case '#': case 'b': {
            Pitches::Pitch Ratio = Apotome_Pitch;
            if (Next == '\'')
                Ratio = Ji ? Exact(17, 16) : Ji2 ? Exact(2187, 2176) : None;
            else if (Next == '!')
                Ratio = Ji ? Exact(29, 27) : Ji2 ? Exact(261, 256) : None;
            return Comma{Ratio, C == '#'};
        }
        case '|': case ';':
            if (Next == '\'') return Comma{Ji ? Exact(32, 31) : Exact(248, 243), C == '|'};
            return Comma{Ji ? Exact(27, 26) : Exact(1053, 1024), C == '|'};
        case '%': case 'd': return Comma{Ji ? Exact(19, 18) : Ji2 ? Exact(513, 512) : None, C == '%'};
        case '@': case '*': return Comma{Ji ? Exact(24, 23) : Ji2 ? Exact(736, 729) : None, C == '@'};
        case ' ': case '!': case '\'': return Comma{None, true};
        default: return std::nullopt;
    }
}

// The pitch of a nominal letter from a chain of fifths: F the period divided by the fifth, C G
// D A E B the fifth raised to 0 to 5, reduced into the period.
Pitches::Pitch Nominal_Value(char Letter, const Pitches::Pitch& Fifth, const Pitches::Pitch& Period) {
    if (Upper(Letter) == 'F') return Pitches::Divide(Period, Fifth);
    static constexpr std::string_view Chain = "CGDAEB";
    const size_t Position = Chain.find(Upper(Letter));
    if (Position == std::string_view::npos) Lexical(14);
    return Pitches::Reduce(Pitches::Power(Fifth, static_cast<int>(Position)), Period);
}

// The pitch of a name of JI, JI2, EITZ or EITZ7 without its period number, its nominals from
// the chain of the fifth.
Pitches::Pitch Ratio_Name_Value(std::string_view Name, Notation_Code Code, const Pitches::Pitch& Period,
                                const Pitches::Pitch& Fifth) {
    const bool Eitz = Code == EITZ || Code == EITZ7;
    // The comma count of the Eitz names begins at the first sign.
    const size_t Sign = Eitz ? Name.find_first_of("+-") : std::string_view::npos;
    const std::string_view Spelled = Name.substr(0, Sign);
    if (Spelled.empty()) Lexical(16);
    Pitches::Pitch X = Nominal_Value(Spelled[0], Fifth, Period);
    for (size_t I = 1; I < Spelled.size(); ++I) {
        const char Next = I + 1 < Spelled.size() ? Spelled[I + 1] : ' ';
        const std::optional<Comma> Accidental = Ji_Comma(Spelled[I], Next, Code);
        if (!Accidental) Lexical(13);
        X = Accidental->Upward ? Pitches::Multiply(X, Accidental->Ratio) : Pitches::Divide(X, Accidental->Ratio);
    }
    if (Sign == std::string_view::npos) return X;
    std::string_view Count = Name.substr(Sign);
    Pitches::Pitch Comma_Ratio = Exact(81, 80);
    bool Pythagorean = false;
    if (Count.ends_with('p')) {
        Comma_Ratio = Exact(531441, 524288);
        Pythagorean = true;
        Count.remove_suffix(1);
    }
    if (Count.ends_with('a')) {
        if (!Pythagorean) Comma_Ratio = Exact(64, 63);
        Count.remove_suffix(1);
    }
    const double Exponent = Rational_Math_Lib::To_Long_Float(Rational_Math_Lib::Value(Text_View(Count)));
    return Pitches::Multiply(X, Pitches::Power_Float(Comma_Ratio, Exponent));
}

}  // namespace

int Up_Steps(Notation_Code Code) {
    if (!In_Fixed_System_Set(Code) && !In_Range(Code, O16, O60)) Unreadable(8);
    if (In_Range(Code, O16, O60)) return 1;
    if (const Fixed_Steps* Fixed = Fixed_Of(Fixed_Up_Steps, Code)) return Fixed->Steps;
    Step_And_Fifth R;
    Nominal_Array Nominals;
    Nominals_Of(Code, R, Nominals);
    const int D = Division_Of(Code);
    int E = Checked::Mod(Checked::Mul(7, R.Fifth), D);
    if (E >= D - 2) E -= D;
    return E > 0 ? 1 : 0;
}

std::array<int, 9> Octatonic_Nominals(Notation_Code Code) {
    struct Small_Step {
        Notation_Code Code;
        int Steps;
    };
    static constexpr Small_Step Small_Steps[] = {{O16, 1}, {O20, 2}, {O28, 2}, {O32, 3}, {O36, 3}, {O40, 3},
                                                 {O44, 3}, {O48, 5}, {O52, 4}, {O56, 5}, {O60, 4}};
    for (const Small_Step& S : Small_Steps) {
        if (S.Code != Code) continue;
        const int Q = Division_Of(Code) / 4;
        const int T = S.Steps;
        return {0, T, Q, Q + T, 2 * Q, 2 * Q + T, 3 * Q, 3 * Q + T, 4 * Q};
    }
    throw CONSTRAINT_ERROR(Raise_Point("pitch_notations-reading", 9));
}

int Letter_Value(char Letter, std::string_view Letters, std::span<const int> Values) {
    const size_t At = Letters.find(Upper(Letter));
    if (At == std::string_view::npos || At >= Values.size()) Lexical(10);
    return Values[At];
}

namespace {

int Parse_Name_As_Given(std::string_view Text, Notation_Code Code) try {
    using namespace Checked;
    if (In_Range(Code, EITZ, SAHTT)) Unreadable(11);
    const Octave_Split Split = Split_Octave(Text);
    const std::string_view Name = From_Letter(Split.Name);
    int Octave = Split.Octave;
    int C = 0;
    if (Code == LT) {
        C = Mul(Integer_Of(Name), Lt_Generator());
    } else if (In_Search_Family(Code)) {
        if (Names_The_Period_Below(Name, Code)) Octave = Sub(Octave, 1);
        const std::optional<int> Found = Searched(Name, Code);
        if (!Found) Lexical(4);
        C = *Found;
    } else if (Code == BP) {
        // BP writes German suffixes; letters with "#", "b" and "x" are read too.
        const std::optional<int> Found = Searched(Name, Code);
        C = Found ? *Found : Bohlen_Pierce(Name);
    } else if (In_Range(Code, O16, O60)) {
        C = Octatonic(Name, Code);
    } else if (Is_Sagittal_Et(Code)) {
        C = Sagittal(Name, Code);
    } else {
        C = Letter_And_Accidentals(Name, Code);
    }
    return Add(C, Mul(Octave, Division_Of(Code)));
} catch (const CONSTRAINT_ERROR&) {
    // An integer too large, a step count beyond the integer range.
    Lexical(12);
}

// Value_Of_Note and Ratio_Of_Note: the names of JI, JI2, EITZ and EITZ7 read on the chain of the
// fifth given.
Pitches::Pitch Value_Of_Note_On(std::string_view Text, Notation_Code Code, const Pitches::Pitch& Fifth) {
    const Pitches::Pitch Period = Period_Of(Code);
    if (Code != LT && !In_Range(Code, EITZ, SAHTT)) {
        const int M = Parse_Name_As_Given(Text, Code);
        const int D = Division_Of(Code);
        const int N = Scale_Math::Floor(static_cast<double>(M) / D);
        const double Step_Octaves = Period_Value_Of(Code) * (M - static_cast<double>(N) * D) / D;
        return Pitches::Multiply(Pitches::From_Octaves(Step_Octaves), Pitches::Power(Period, N));
    }
    try {
        // The period number follows the last "." when a digit or "-" comes after it.
        std::string_view Name = Text;
        int Octave = 0;
        const size_t Dot = Text.rfind('.');
        if (Dot != std::string_view::npos && Dot + 1 < Text.size() &&
            ((Text[Dot + 1] >= '0' && Text[Dot + 1] <= '9') || Text[Dot + 1] == '-')) {
            Name = Text.substr(0, Dot);
            Octave = Integer_Of(Text.substr(Dot + 1));
        }
        Name = From_Letter(Name);
        if (Is_Saj_System(Code)) {
            // The fifth and the octave of the system's symbol file.
            Load_Saj_Symbols(Code);
            const Saj_Parameter_Set& File = Saj_Parameters();
            const Pitches::Pitch X = Pitches::Multiply(Nominal_Value(Name[0], File.Fifth, File.Octave),
                                                       Saj_Value_Of(Name.substr(1), Code));
            return Pitches::Multiply(X, Pitches::Power(File.Octave, Octave));
        }
        const Pitches::Pitch X = Code == LT ? Pitches::From_Octaves(Integer_Of(Name) * Detail::Lt_Generator_Size())
                                            : Ratio_Name_Value(Name, Code, Period, Fifth);
        return Pitches::Multiply(X, Pitches::Power(Period, Octave));
    } catch (const CONSTRAINT_ERROR&) {
        Lexical(15);
    }
}

// Reads Text by Read; a typed name that is no name of the system is read once more in Latin-1
// when it has that form: the names of the tables and of the symbol files hold their letters
// beyond ASCII ("D\xDCGAH") in Latin-1, and a name typed or composed by a window comes in UTF-8.
template <class Reader>
auto Read_In_Either_Form(std::string_view Text, Notation_Code Code, Reader Read) {
    try {
        return Read(Text, Code);
    } catch (const Math_Exceptions::LEXICAL_ERROR&) {
        const std::optional<std::string> Latin1 = Text_Characters::Latin1_Form(Text);
        if (!Latin1) throw;
        return Read(*Latin1, Code);
    }
}

}  // namespace

int Parse_Note_Name(std::string_view Text, Notation_Code Code) {
    return Read_In_Either_Form(Text, Code, Parse_Name_As_Given);
}

Pitches::Pitch Value_Of_Note(std::string_view Text, Notation_Code Code) {
    return Read_In_Either_Form(Text, Code, [](std::string_view T, Notation_Code C) { return Value_Of_Note_On(T, C, Fifth_Pitch); });
}

Pitches::Pitch Ratio_Of_Note(std::string_view Text, Notation_Code Code) {
    return Read_In_Either_Form(Text, Code, [](std::string_view T, Notation_Code C) { return Value_Of_Note_On(T, C, Exact(3, 2)); });
}

}  // namespace Pitch_Notations
