// The note name of a pitch: the common frame that finds the degree of the pitch on the grid of a
// system and whether it lies on the grid, and the spelling of a degree by a nominal letter and an
// accidental looked up by its alteration.
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "foundation/checked.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_ji.hpp"
#include "notation/pitch_notations_private.hpp"

namespace Pitch_Notations {

using enum Notation_Code;

namespace {

// Turns a pitch into a fixed-width text name by reducing it to a degree on a system's grid and
// then spelling that degree. Note_Name fills one Name_Frame in order (exactness, division, size,
// nominals, steps, degree) and hands it to one naming branch. The spelling branches find the
// nominals on either side of the degree, look up an accidental for each distance, and write both
// spellings into the frame's blank buffer. An off-grid pitch leaves that buffer blank on the
// spelling branches, so its name is all spaces.
constexpr std::string_view Seven_Letters = "CDEFGABC";
constexpr std::string_view Nine_Letters = "CDEFGHJABC";

// Systems whose spelling keeps nominal positions of their own whatever fifth is set.
constexpr std::array<int, 8> C25_Nominals = {0, 5, 10, 10, 15, 20, 0, 25};
constexpr std::array<int, 10> EL72_Nominals = {0, 8, 16, 24, 32, 40, 48, 56, 64, 72};
constexpr std::array<int, 10> EL99_Nominals = {0, 11, 22, 33, 44, 55, 66, 77, 88, 99};
constexpr std::array<int, 10> EL171_Nominals = {0, 19, 38, 57, 76, 95, 114, 133, 152, 171};
constexpr std::array<int, 10> EL441_Nominals = {0, 49, 98, 147, 196, 245, 294, 343, 392, 441};

using Detail::Name_Frame;

struct Variant_Layout {
    std::string_view Letters;
    int Second_Column;
    int Length;           // 0: the frame's length stays
    bool Spell_Naturals;  // a natural gets its spelling from the nominal above too
    bool Direct;          // accidentals looked up without inversion
};

// The second column leaves one blank after the first spelling. With accidentals of 5 characters,
// the first takes columns 1 to 6 and the second columns 8 to 13, which gives Length 13 and fills
// the buffer exactly. None ends in the exception, so callers must rule it out beforehand.
Variant_Layout Layout_Of(Detail::Spelling_Variant Variant) {
    using enum Detail::Spelling_Variant;
    switch (Variant) {
        case Two_Character: return {Seven_Letters, 6, 0, false, false};
        case Three_Character: return {Seven_Letters, 7, 0, false, false};
        case Four_Character: return {Seven_Letters, 7, 11, false, false};
        case Five_Character: return {Seven_Letters, 8, 13, false, false};
        case Nine_Letter_Four: return {Nine_Letters, 7, 11, true, false};
        case Nine_Letter_Two: return {Nine_Letters, 6, 0, true, true};
        case None: break;
    }
    throw CONSTRAINT_ERROR(Raise_Point("pitch_notations-note_names", 1));
}

// The spelling of a system of the family, by its own nominals and accidental table.
void Spell_System(Name_Frame& F, Detail::Spelling_Variant Variant) {
    const Variant_Layout Layout = Layout_Of(Variant);
    // Set before the exactness test so that a blank name has the same width as a spelled one.
    if (Layout.Length != 0) F.Length = Layout.Length;
    if (!F.Exact) return;
    const std::vector<int> Nominals = Detail::Spelling_Nominals(F.Code);
    Detail::Spell_By_Nominals(F, Variant, Detail::Accidental_Table_Of(F.Code), Nominals, F.Degree);
}

// 12-tone equal: the letter and sharps or flats up to double ones, the spelling from above also
// for a natural.
void Name_E12(Name_Frame& F) {
    if (!F.Exact) return;
    static constexpr std::string_view Accidentals[] = {"bb", "b", "", "#", "x"};
    const Detail::Nominal_Pair N = Detail::Find_Nominals(F.Degree, F.Nominals, F.Code);
    auto Spell = [&](int Column, int Letter, int A) {
        F.Write(Column, Seven_Letters.substr(static_cast<size_t>(Letter), 1));
        F.Write(Column + 1, Accidentals[A + 2]);
    };
    // The range test protects the index A + 2, where -1 picks entry 1, "b". Each spelling keeps
    // its own column even if the other is left out.
    if (N.A1 >= -2 && N.A1 <= 2) Spell(1, N.L1, N.A1);
    if (N.A2 >= -2 && N.A2 <= 2) Spell(6, N.L2, N.A2);
}

// E20 and E25 share letters between nominals that coincide: the base is also B, the degree of
// F also E, and the top degrees of E20 are spelled from B.
void Name_Pentatonic_Overrides(Name_Frame& F) {
    if (!F.Exact) return;
    // Runs after the general spelling and overwrites it. The padding to ten characters also blanks
    // accidentals and a second spelling already written there.
    if (F.Degree == 0) F.Write(1, "C    B    ");
    if ((F.Code == E20 && F.Degree == 8) || (F.Code == E25 && F.Degree == 10)) F.Write(1, "F    E    ");
    // Replaces just the letter in column 6; whatever was written from column 7 on stays.
    if (F.Code == E20 && F.Degree >= 17) F.Write(6, "B");
}

}  // namespace

void Detail::Name_Frame::Write(int Column, std::string_view Text) {
    // Column < 1 is tested first, so the unsigned sum never starts from a negative number. The
    // replacement is as long as the text it covers, so the buffer keeps its size.
    if (Column < 1 || Column - 1 + Text.size() > Buffer.size())
        throw CONSTRAINT_ERROR(Raise_Point("pitch_notations-note_names", 2));
    Buffer.replace(static_cast<size_t>(Column) - 1, Text.size(), Text);
}

void Detail::Spell_By_Nominals(Name_Frame& F, Spelling_Variant Variant, const Accidental_Table& Table,
                               std::span<const int> Nominals, int Degree) {
    const Variant_Layout Layout = Layout_Of(Variant);
    const Nominal_Pair N = Find_Nominals(Degree, Nominals, F.Code);
    auto Accidental = [&](int A) { return Layout.Direct ? Table.Entry(A) : Accidental_Text(A, Table); };
    auto Spell = [&](int Column, int Letter, int A) {
        F.Write(Column, Layout.Letters.substr(static_cast<size_t>(Letter), 1));
        F.Write(Column + 1, Accidental(A));
    };
    // An alteration beyond the table drops its spelling. If only the upper one fits, it moves to
    // column 1; if neither fits, nothing is written. For EL72 positions and degree 10 the
    // alterations are 2 and -6, so a table with Last 4 gives the lower spelling alone.
    const bool First_Fits = std::abs(N.A1) <= Table.Last;
    const bool Second_Fits = std::abs(N.A2) <= Table.Last;
    if (First_Fits) {
        Spell(1, N.L1, N.A1);
        if ((N.A1 != 0 || Layout.Spell_Naturals) && Second_Fits) Spell(Layout.Second_Column, N.L2, N.A2);
    } else if (Second_Fits) {
        Spell(1, N.L2, N.A2);
    }
}

std::vector<int> Detail::Spelling_Nominals(Notation_Code Code) {
    auto Of = [](const auto& A) { return std::vector<int>(A.begin(), A.end()); };
    switch (Code) {
        case C25: return Of(C25_Nominals);
        case EL72: return Of(EL72_Nominals);
        case EL99: return Of(EL99_Nominals);
        case EL171: return Of(EL171_Nominals);
        case EL441: return Of(EL441_Nominals);
        default: {
            Step_And_Fifth Result;
            Nominal_Array Nominals;
            Nominals_Of(Code, Result, Nominals);
            return Of(Nominals);
        }
    }
}

// Every other variant, None included, yields the seven-letter string rather than an exception.
std::string_view Detail::Spelling_Letters(Notation_Code Code) {
    const Spelling_Variant Variant = Spelling_Variant_Of(Code);
    return Variant == Spelling_Variant::Nine_Letter_Four || Variant == Spelling_Variant::Nine_Letter_Two ? Nine_Letters
                                                                                                            : Seven_Letters;
}

Detail::Nominal_Pair Detail::Find_Nominals(int Degree, std::span<const int> Nominals, Notation_Code Code) {
    const int Last = static_cast<int>(Nominals.size()) - 1;
    Nominal_Pair R;
    // One past the last index marks that no nominal above has been found yet.
    R.L2 = Last + 1;
    long long Best_Below = std::numeric_limits<long long>::max();
    long long Best_Above = std::numeric_limits<long long>::min();
    for (int I = 0; I <= Last; ++I) {
        const long long Diff = static_cast<long long>(Degree) - Nominals[static_cast<size_t>(I)];
        // Positions may repeat or be out of order. On a tie below, the later index wins up to
        // index 5; a later one can instead become the upper nominal. With the C25 positions,
        // degree 10 gives L1 = 3, and degree 0 gives L1 = 0 and L2 = 6, both unaltered.
        if (Diff >= 0 && (Diff < Best_Below || (Diff == Best_Below && I <= 5))) {
            R.L1 = I;
            Best_Below = Diff;
        } else if (Best_Above < Diff && Diff <= 0) {
            R.L2 = I;
            Best_Above = Diff;
        }
    }
    // Out-of-order positions can leave the lower nominal with the higher index. Swapping before
    // the subtractions keeps each alteration with its own letter.
    if (R.L1 > R.L2) std::swap(R.L1, R.L2);
    R.A1 = Checked::Sub(Degree, Nominals[static_cast<size_t>(R.L1)]);
    if (Code == SA10N || Code == SA15N) {
        for (int* L : {&R.L1, &R.L2}) {
            if (*L == 3) *L = 2;
            else if (*L == 6) *L = 7;
        }
    }
    // Reached when the degree is at or above every nominal. For EL72 positions and degree 75, L2
    // becomes 1 and A2 = 75 - 72 - 8 = -5.
    if (R.L2 == Last + 1) {
        R.L2 = 1;
        R.A2 = Checked::Sub(Checked::Sub(Degree, Nominals[static_cast<size_t>(Last)]), Nominals[1]);
    } else {
        R.A2 = Checked::Sub(Degree, Nominals[static_cast<size_t>(R.L2)]);
    }
    return R;
}

std::string Note_Name(const Pitches::Pitch& P, Notation_Code Code, const Pitches::Pitch& Offset, double Tolerance) {
    const Pitches::Pitch X = Pitches::Multiply(P, Offset);
    // Systems that yield a ratio name finish here, before any grid is computed.
    if (std::optional<std::string> Name = Ratio_Notation_Name(X, Code)) return *Name;
    Name_Frame F(Code);
    // These four codes count as exact without a grid test, so the tolerance plays no part in this
    // decision for them.
    F.Exact = (Code == V31 || Code == P36 || Code == EITZ || Code == EITZ7) ||
              Has_Note_Name(P, Code, Offset, Tolerance);
    F.Division = Division_Of(Code);
    F.Size = Pitches::Log2_Of(X);
    F.Tolerance = Tolerance;
    // Must precede the division below, which reads the step size filled in here. With a step of
    // 1/12 octave and a division of 12, a size of 1.25 octaves gives 15 steps and degree 3.
    Nominals_Of(Code, F.Result, F.Nominals);
    F.Steps = Scale_Math::Rounded_Quotient(F.Size, F.Result.Step);
    if (Code == P7) F.Steps = Detail::P7_Degree(F.Steps, F.Size);
    F.Degree = Checked::Mod(F.Steps, F.Division);

    const Detail::Spelling_Variant Variant = Detail::Spelling_Variant_Of(Code);
    // The variant is tested before the other kinds of naming, which also keeps None away from
    // Layout_Of. A code that matches no branch returns the untouched blank buffer.
    if (Variant != Detail::Spelling_Variant::None) {
        Spell_System(F, Variant);
        if (Code == E20 || Code == E25) Name_Pentatonic_Overrides(F);
    } else if (Code == E12) {
        Name_E12(F);
    } else if (Detail::Has_Name_List(Code)) {
        return Detail::Listed_Name(F);
    } else if (Detail::Has_Computed_Name(Code)) {
        return Detail::Computed_Name(F, X);
    }
    return F.Name();
}

}  // namespace Pitch_Notations
