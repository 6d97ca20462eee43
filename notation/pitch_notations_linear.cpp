// The linear-temperament notation LT: a generator of g steps in an equal division of N steps of
// a period, with an offset b of the chain of generators.
#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_private.hpp"

namespace Pitch_Notations {

namespace {

struct Linear_Record {
    int Generator = 7;
    int Division = 12;
    int Offset = 0;
};

Linear_Record Current;
int Key_Count = 7;

}  // namespace

int Lt_Generator() { return Current.Generator; }
int Lt_Count() { return Key_Count; }
void Set_Lt_Count(int Count) { Key_Count = Count; }

namespace Detail {

int Lt_Division() { return Current.Division; }

void Initialize_Linear() {
    Current = Linear_Record{};
    Key_Count = 7;
}

}  // namespace Detail

}  // namespace Pitch_Notations
