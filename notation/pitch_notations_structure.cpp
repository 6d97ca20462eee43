// The structure of the notation systems: divisions, periods, naming tolerances, fifths, nominal
// positions, apotomes, whole tones and the alternative fifths.
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <numeric>
#include <span>
#include <string>

#include "foundation/checked.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_private.hpp"
#include "settings/orvel_ini.hpp"

namespace Pitch_Notations {

using enum Notation_Code;

namespace {

// The division of every code but LT: the digits of the code, except for the systems that name
// a subset of a finer division or ratios.
int Fixed_Division(Notation_Code Code) {
    // These codes get their division by hand, since their digits count something else or they have
    // none that fit. The value counts steps per period rather than per octave: 106 goes with the
    // two-octave period in Period_Of, so its step is 1/53 octave, and 13 goes with the period 3.
    switch (Code) {
        case P5: case EITZ: case EITZ7: case SA12R: return 12;
        case A17: case P17: case T17: case I22: case IN22: case T24: return 53;
        case V31: return 217;
        case YA31: return 159;
        case A34: case A34N: case T48N: return 106;
        case YA36: case SAHTT: return 48;
        case BP: case KL: case KD: case KG: case PBP: return 13;
        case JI: case JI2: case SAJI1: case SAJI2: case SAJI3: case SAJI4: return 1;
        default: break;
    }
    // from_chars stops at the first character that is not a digit. Text without leading digits, a
    // number too large for int and a zero all end in CONSTRAINT_ERROR, so no division of 0 gets
    // through to the divisions by it below.
    const std::string_view Digits = Detail::Code_Digits(Code);
    int Division = 0;
    auto [End, Error] = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Division);
    if (Error != std::errc() || Division <= 0) throw CONSTRAINT_ERROR(Raise_Point("pitch_notations", 20));
    return Division;
}

// Built once, on the first call, for all codes together, so one code without a usable division
// makes that call raise whichever code was asked for. Entry 0 stays 0.
const std::array<int, Code_Count>& Division_Table() {
    static const std::array<int, Code_Count> Table = [] {
        std::array<int, Code_Count> T{};
        for (int I = 1; I < Code_Count; ++I) T[static_cast<size_t>(I)] = Fixed_Division(Code_At(I));
        return T;
    }();
    return Table;
}

// Sizes in octaves: the pure fifth, the tetracot generator of 176 cents.
constexpr double Pure_Fifth_Size = 0.5849625007211562;
constexpr double Tetracot_Generator_Size = 0.14666666666666667;

// Both ends are included. The test compares enumerator values, so inserting or moving a code in
// Notation_Code changes which systems the range tests below select.
bool In_Range(Notation_Code Code, Notation_Code First, Notation_Code Last) {
    return Code >= First && Code <= Last;
}

// The systems whose nominals are given step by step rather than by a chain of fifths.
struct Own_Nominals {
    Notation_Code Code;
    Nominal_Array Steps;
};

// Each row holds the steps of C D E F G A B and the upper C, so it ends with the division. Steps
// need not rise: two letters may share one (3 and 3 in P8), and some rows have 0 in the seventh
// place.
constexpr Own_Nominals Own_Nominal_Table[] = {
    {P8, {0, 2, 3, 3, 5, 6, 0, 8}},         {M11, {0, 2, 4, 5, 7, 9, 10, 11}},
    {A12, {0, 2, 4, 6, 8, 10, 0, 12}},      {E13, {0, 2, 4, 6, 8, 9, 11, 13}},
    {K15, {0, 3, 4, 7, 8, 11, 14, 15}},     {E16, {0, 3, 6, 7, 10, 12, 15, 16}},
    {M16, {0, 2, 5, 7, 9, 12, 14, 16}},     {M17, {0, 3, 6, 8, 11, 14, 16, 17}},
    {E18, {0, 3, 6, 8, 11, 13, 16, 18}},    {E18U, {0, 4, 8, 8, 11, 15, 0, 18}},
    {G18, {0, 2, 4, 8, 10, 12, 14, 18}},    {K19, {0, 4, 5, 9, 10, 14, 18, 19}},
    {M23, {0, 4, 8, 10, 14, 17, 21, 23}},   {M28, {0, 5, 10, 13, 18, 23, 26, 28}},
    {M29, {0, 4, 8, 12, 16, 21, 25, 29}},   {K34, {0, 7, 9, 16, 18, 25, 32, 34}},
    {S36U, {0, 7, 14, 14, 21, 28, 29, 36}}, {M37, {0, 5, 10, 15, 20, 27, 32, 37}},
    {M39, {0, 7, 14, 18, 25, 32, 35, 39}},  {M45, {0, 8, 16, 21, 29, 37, 40, 45}},
    {A48, {0, 8, 16, 24, 32, 40, 0, 48}},   {M50, {0, 9, 18, 23, 32, 41, 45, 50}},
    {M59, {0, 8, 16, 24, 32, 43, 51, 59}},  {M81, {0, 11, 22, 33, 44, 59, 70, 81}},
    {M96, {0, 13, 26, 39, 52, 70, 83, 96}}, {PBP, {0, 3, 4, 6, 7, 10, 12, 13}},
};

// The apotome of the systems whose sharp does not follow from their fifth.
struct Fixed_Size {
    int Steps;
    std::initializer_list<Notation_Code> Codes;
};

const Fixed_Size Fixed_Apotomes[] = {
    {1, {P8, E9, E10, M11, E13, K15, E16, M16, M17, E18, E18U, K19, E21C, L22, M23, M29, YA31, O16, BP,
         SAJI1, SAJI2, SAJI3, SAJI4, SA12R, SAHTT}},
    {2, {L14, E20, C25, E28C, M28, K34, M37, M59, O27, T34, O20, O28, PBP}},
    {3, {E35C, S36, S36U, YA36, M39, S40, L41, E42AC, M45, M81, M96, O41, O32, O36, O40, O44}},
    {4, {A48, E49AC, M50, L53, E56AC, E63AC, T48, O55, T61, O52, O60}},
    {5, {L65, O68, T75, O48, O56}},
    {6, {L77}},
    {8, {L111}},
    {23, {Q36}},
    {100, {C1200Q}},
};

// C1200Q has 100 and 200 steps here, the semitone and whole tone of 12-tone equal; a fifth of 702
// steps would give 114 and 204.
const Fixed_Size Fixed_Whole_Tones[] = {
    {22, {Q36}},
    {200, {C1200Q}},
    {2, {BP, PBP, SAJI1, SAJI2, SAJI3, SAJI4, SA12R, SAHTT}},
};

// The fixed size of a code, if it has one.
const Fixed_Size* Fixed_Size_Of(std::span<const Fixed_Size> Table, Notation_Code Code) {
    for (const Fixed_Size& Row : Table)
        for (Notation_Code C : Row.Codes)
            if (C == Code) return &Row;
    return nullptr;
}

// X reduced to the range of an interval of N steps: X when it lies below N - Bound, else X - N.
int Signed_Size(int X, int N, int Bound) { return X < N - Bound ? X : X - N; }

// The alternative fifths of the codes 1 .. 575 (index 0 unused), and whether they are in use.
constexpr int Last_Alt_Code = Number(C1200Q);
// Indexed by code number; 0 means that the system has no alternative.
std::array<int, Last_Alt_Code + 1> Alt_Fifths{};
// One switch for all systems. A nonzero Set_Alt_Fifth turns it on, and only Initialize_Structure
// can turn it off again.
bool Use_Alt_Fifths = false;

// The apotome and the whole tone of a system for a given fifth.
int Apotome_Of_Fifth(Notation_Code Code, int Fifth) {
    if (!In_Fixed_System_Set(Code) && !In_Range(Code, O16, O60))
        throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("pitch_notations", 23));
    if (const Fixed_Size* Fixed = Fixed_Size_Of(Fixed_Apotomes, Code)) return Fixed->Steps;
    const int N = Division_Of(Code);
    // Seven fifths reduced by whole periods. With 31 steps and a fifth of 18, 126 mod 31 gives 2;
    // with 23 steps and a fifth of 13, 91 mod 23 gives 22, which the bound of 2 turns into -1, a
    // sharp that lowers.
    return Signed_Size(Checked::Mod(Checked::Mul(7, Fifth), N), N, 2);
}

int Whole_Tone_Of_Fifth(Notation_Code Code, int Fifth) {
    if (!In_Fixed_System_Set(Code)) throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("pitch_notations", 24));
    if (const Fixed_Size* Fixed = Fixed_Size_Of(Fixed_Whole_Tones, Code)) return Fixed->Steps;
    const int N = Division_Of(Code);
    // Two fifths less a period: 36 mod 31 gives 5. With a bound of 1 only N - 1 becomes negative,
    // as -1.
    return Signed_Size(Checked::Mod(Checked::Mul(2, Fifth), N), N, 1);
}

}  // namespace

int Division_Of(Notation_Code Code) {
    // The division of LT can change at run time, so it must not come from the table, which is
    // filled once.
    if (Code == LT) return Detail::Lt_Division();
    return Division_Table()[static_cast<size_t>(Number(Code))];
}

int Current_Division() { return Division_Of(Current_Notation); }

Pitches::Pitch Period_Of(Notation_Code Code) {
    switch (Code) {
        case LT: return Detail::Lt_Period();
        case A34: case A34N: case T48N: return Pitches::From_Integer(4);
        case Q9: case Q11: case Q18: case Q20: case Q22:
            return Pitches::Divide(Pitches::From_Integer(3), Pitches::Octave);
        case BP: case KL: case KD: case KG: case PBP: return Pitches::From_Integer(3);
        default: return Pitches::Octave;
    }
}

double Period_Value_Of(Notation_Code Code) { return Pitches::Log2_Of(Period_Of(Code)); }

// The result is in octaves, like Period_Value_Of. The default case takes the fraction X of a step,
// its sign ignored: X = 0.5 with 31 steps to the octave gives 0.5 / 31, about 19.4 cents. The
// other cases do not use X.
double Step_Cents_Of(Notation_Code Code, double X) {
    switch (Code) {
        case S5: return 0.1;
        case P7: return 1.0 / 14.0;
        // This is 5 cents, a little less than the 5.53 cents of one step of 217.
        case V31: return 1.0 / 240.0;
        case EITZ: case EITZ7: case JI: case JI2: case SAJI1: case SAJI2: case SAJI3: case SAJI4:
        case SA12R: case SAHTT:
            return 0.0;
        case P5: case A17: case P17: case T17: case I22: case IN22: case T24: case YA31: case A34:
        case A34N: case YA36: case T48N:
            return 0.5 * Period_Value_Of(Code) / Division_Of(Code);
        default: return std::fabs(X) * Period_Value_Of(Code) / Division_Of(Code);
    }
}

void Nominals_Of(Notation_Code Code, Step_And_Fifth& Result, Nominal_Array& Nominals) {
    using namespace Checked;
    const int N = Division_Of(Code);
    Result.Step = Period_Value_Of(Code) / N;
    // A stored alternative counts only while the switch is on; otherwise the default fifth is
    // used.
    Result.Fifth = Alt_Fifth_Of(Code) != 0 && Use_Alt_Fifths ? Alt_Fifth_Of(Code) : Detail::Default_Fifth(Code);
    const int F = Result.Fifth;

    if (In_Range(Code, N10, N75)) {
        // Built on half fifths, with F / 2 rounded down when F is odd. For N = 24 and F = 14 this
        // gives 0, 4, 7, 10, 14, 17, 21, 24.
        Nominals = {0, Sub(Mul(2, F), N), F / 2, Sub(N, F), F, Sub(N, F / 2), Add(F, F / 2), N};
        return;
    }
    if (In_Range(Code, O27, T75)) {
        // Six equal generators, of which four make about a fifth. For N = 34, G is 5 and the
        // nominals are 0, 5, 10, 15, 20, 25, 30, 34.
        const int G = Scale_Math::Rounded_Quotient(Tetracot_Generator_Size, Result.Step);
        Nominals = {0, G, Mul(2, G), Mul(3, G), Mul(4, G), Mul(5, G), Mul(6, G), N};
        return;
    }
    // The ranges above return first, so a row for a code inside them would have no effect. Rows
    // are used as they stand, whatever fifth was chosen.
    for (const Own_Nominals& Row : Own_Nominal_Table) {
        if (Row.Code == Code) {
            Nominals = Row.Steps;
            return;
        }
    }
    // The chain of fifths from F to B, folded into one period. For N = 12 and F = 7 it gives 0, 2,
    // 4, 5, 7, 9, 11, 12.
    Nominals = {0, Mod(Mul(2, F), N), Mod(Mul(4, F), N), Sub(N, F), F, Mod(Mul(3, F), N), Mod(Mul(5, F), N), N};
}

std::pair<int, int> System_Pair_Property(Notation_Code Code) {
    Step_And_Fifth Result;
    Nominal_Array Nominals;
    // Called for the fifth alone, which may be the alternative one, so the result can differ from
    // Default_Apotome. Codes that skip this call are rejected by Apotome_Of_Fifth.
    if (In_Fixed_System_Set(Code) || In_Range(Code, O16, O60)) Nominals_Of(Code, Result, Nominals);
    const int Apotome = Apotome_Of_Fifth(Code, Result.Fifth);
    return {Apotome, Apotome};
}

std::pair<int, int> Whole_Tone_Steps(Notation_Code Code) {
    Step_And_Fifth Result;
    Nominal_Array Nominals;
    if (In_Fixed_System_Set(Code)) Nominals_Of(Code, Result, Nominals);
    const int Tone = Whole_Tone_Of_Fifth(Code, Result.Fifth);
    return {Tone, Tone};
}

bool Has_Alt_Fifth(Notation_Code Code) {
    return Code == LT || (Code <= C1200Q && In_Fixed_System_Set(Code));
}

int Alt_Fifth_Of(Notation_Code Code) {
    // The test against C1200Q keeps the index inside Alt_Fifths. LT gives 0 because its generator
    // is kept elsewhere.
    if (Code == LT || Code > C1200Q) return 0;
    return Alt_Fifths[static_cast<size_t>(Number(Code))];
}

bool Alt_Fifth_Flag() { return Use_Alt_Fifths; }

void Set_Alt_Fifth(Notation_Code Code, int Fifth) {
    if (Code == LT) {
        Detail::Set_Lt_Generator(Fifth);
        return;
    }
    if (!Has_Alt_Fifth(Code)) throw No_Notation(Raise_Point("pitch_notations", 21));
    if (Fifth != 0) {
        // The fifth must share no factor with the division, or its chain would miss some steps: 7
        // passes with 12, but 14 with 24 has the common factor 2 and raises before anything is
        // stored.
        if (std::gcd(Division_Of(Code), Checked::Abs(Fifth)) != 1)
            throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("pitch_notations", 22));
        Use_Alt_Fifths = true;
    }
    // A fifth of 0 removes the alternative of this system and leaves the switch as it was.
    Alt_Fifths[static_cast<size_t>(Number(Code))] = Fifth;
}

void Read_Alt_Fifths() {
    for (int N = 1; N <= Last_Alt_Code; ++N) {
        const Notation_Code Code = Code_At(N);
        if (Has_Alt_Fifth(Code))
            Alt_Fifths[static_cast<size_t>(N)] = Orvel_Ini::Get_Integer("ET_Alt_" + std::string(Code_Text(Code)), 0);
    }
}

namespace Detail {

int Default_Fifth(Notation_Code Code) {
    // Step and fifth are both in octaves, so the quotient is a number of steps: 0.58496 times 31
    // is 18.13, giving 18. Alternative fifths play no part here.
    const double Step = Period_Value_Of(Code) / Division_Of(Code);
    return Uses_Second_Best_Fifth(Code) ? Scale_Math::Second_Nearest_Quotient(Pure_Fifth_Size, Step)
                                        : Scale_Math::Rounded_Quotient(Pure_Fifth_Size, Step);
}

int Default_Apotome(Notation_Code Code) { return Apotome_Of_Fifth(Code, Default_Fifth(Code)); }
int Default_Whole_Tone(Notation_Code Code) { return Whole_Tone_Of_Fifth(Code, Default_Fifth(Code)); }

void Initialize_Structure() {
    // Clearing comes first so that no earlier alternative survives. With the setting off the
    // stored fifths are not read, and a later Set_Alt_Fifth, which turns the switch on, then
    // affects only the system it names.
    Alt_Fifths.fill(0);
    Use_Alt_Fifths = Orvel_Ini::Get_Boolean("ET_Notation_Use_Alt", false);
    if (Use_Alt_Fifths) Read_Alt_Fifths();
}

}  // namespace Detail

}  // namespace Pitch_Notations
