// The linear-temperament notation LT: a generator of g steps in an equal division of N steps of
// a period, with an offset b of the chain of generators.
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
    double Generator_Size = 7.0 / 12.0;  // octaves
    double Period_Size = 1.0;            // octaves
};

Linear_Record Current;
Linear_Record Saved;
int Key_Count = 7;

// The checks of every change: a generator, a positive division prime to it.
void Check(int Generator, int Division) {
    if (Generator == 0 || Division <= 0 || std::gcd(Checked::Abs(Generator), Division) != 1)
        throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("pitch_notations", 40));
}

}  // namespace

int Lt_Generator() { return Current.Generator; }
int Lt_Count() { return Key_Count; }
void Set_Lt_Count(int Count) { Key_Count = Count; }

namespace Detail {

int Lt_Division() { return Current.Division; }
double Lt_Period_Size() { return Current.Period_Size; }

void Set_Lt_Generator(int Generator) {
    Check(Generator, Saved.Division);
    Current.Generator = Generator;
    Current.Division = Saved.Division;
    Current.Offset = Saved.Offset;
    Current.Period_Size = Saved.Period_Size;
    Current.Generator_Size = Generator * Current.Period_Size / Current.Division;
}

void Initialize_Linear() {
    Current = Linear_Record{};
    Saved = Current;
    Key_Count = 7;
}

}  // namespace Detail

}  // namespace Pitch_Notations
