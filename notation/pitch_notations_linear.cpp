// The linear-temperament notation LT: a generator of g steps in an equal division of N steps of
// a period, with an offset b of the chain of generators. The notation dialog, SET LT_PAR,
// SET FIFTH on LT and the sequence translator set it; the translator and the dialog bracket
// their temporary settings with Save_Linear_Notation and Restore_Linear_Notation.
#include <numeric>

#include "foundation/checked.hpp"
#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_private.hpp"

namespace Pitch_Notations {

namespace {

struct Linear_Record {
    int Generator = 7;
    int Division = 12;
    int Offset = 0;
    Pitches::Pitch Period = Pitches::Octave;
    double Generator_Size = 7.0 / 12.0;  // octaves
    double Period_Size = 1.0;            // octaves
};

Linear_Record Current;
Linear_Record Saved;
int Key_Count = 7;

// The invariants of the notation: a generator, a positive division prime to it (so that the
// chain of generators reaches every step), and a period that is no unison.
void Check(int Generator, int Division, const Pitches::Pitch& Period) {
    if (Generator == 0 || Pitches::Is_Unison(Period) || Division <= 0 ||
        std::gcd(Checked::Abs(Generator), Division) != 1)
        throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("pitch_notations", 40));
}

std::string Integer_Image(int Value) { return (Value >= 0 ? " " : "") + std::to_string(Value); }

}  // namespace

void Set_Linear_Notation(int G, int N, int B, const Pitches::Pitch& P) {
    Check(G, N, P);
    Current.Period = P;
    Current.Period_Size = Pitches::Log2_Of(P);
    Current.Generator = G;
    Current.Division = N;
    Current.Offset = B;
    Current.Generator_Size = G * Current.Period_Size / N;
}

void Set_Linear_Sizes(const Pitches::Pitch& Generator, const Pitches::Pitch& Period) {
    if (Pitches::Is_Unison(Period)) throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("pitch_notations", 41));
    Current.Period = Period;
    Current.Period_Size = Pitches::Log2_Of(Period);
    Current.Generator_Size = Pitches::Log2_Of(Generator);
}

void Set_Lt_Count(int Count) { Key_Count = Count; }

void Save_Linear_Notation() { Saved = Current; }

void Restore_Linear_Notation() {
    Check(Saved.Generator, Saved.Division, Saved.Period);
    Current = Saved;
    Current.Period_Size = Pitches::Log2_Of(Saved.Period);
}

int Lt_Generator() { return Current.Generator; }
int Lt_Count() { return Key_Count; }

void Lt_Parameters(int& G, int& N, int& B, Pitches::Pitch& Period) {
    G = Current.Generator;
    N = Current.Division;
    B = Current.Offset;
    Period = Current.Period;
}

std::string Lt_Parameters_Image() {
    return "g =" + Integer_Image(Current.Generator) + ", N =" + Integer_Image(Current.Division) +
           ", b =" + Integer_Image(Current.Offset) + ", oct =" + Pitches::Image(Current.Period, true, 3);
}

std::string Lt_Sequence_Image() {
    return Integer_Image(Current.Generator) + Integer_Image(Current.Division) + " " +
           Integer_Image(Current.Offset) + Pitches::Image(Current.Period, false, 5);
}

std::string Lt_Sizes_Image() {
    return Pitches::Image(Pitches::From_Octaves(Current.Generator_Size), false, 5) +
           Pitches::Image(Current.Period, false, 5);
}

namespace Detail {

int Lt_Division() { return Current.Division; }
const Pitches::Pitch& Lt_Period() { return Current.Period; }
double Lt_Generator_Size() { return Current.Generator_Size; }
int Lt_Offset() { return Current.Offset; }

void Set_Lt_Generator(int Generator) {
    Set_Linear_Notation(Generator, Saved.Division, Saved.Offset, Saved.Period);
}

void Initialize_Linear() {
    Current = Linear_Record{};
    Saved = Current;
    Key_Count = 7;
}

}  // namespace Detail

}  // namespace Pitch_Notations
