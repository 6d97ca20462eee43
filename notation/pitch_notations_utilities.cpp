/*
 * Turns note letters and linear-temperament steps into positions on a clavier. A letter is looked
 * up in an order chosen by the system; systems without a rule of their own end in a default that
 * depends on the number of keys. The two step functions use no letters and measure against the
 * division of LT, which they ask for on each call.
 */
#include "notation/pitch_notations_utilities.hpp"

#include <algorithm>
#include <string_view>

#include "foundation/checked.hpp"

namespace Pitch_Notations::Utilities {

using enum Notation_Code;

namespace {

// The position of Letter in Letters, or -1.
int Position_In(std::string_view Letters, char Letter) {
    const size_t At = Letters.find(Letter);
    return At == std::string_view::npos ? -1 : static_cast<int>(At);
}

// The key of a letter in the systems named by C to I, P to Y, K, A, B, J and digits.
int Default_Key(char Letter, int Keys) {
    if (Letter >= '0' && Letter <= '9') return Letter - '0';
    if (Letter >= 'P' && Letter <= 'Y') return Letter - 'P';
    if (Letter == 'K') return 8;
    if (Letter >= 'C' && Letter <= 'I') {
        // Ten keys run C H D E F J G A K B: H stands between C and D, and G, like I, falls through
        // to 6.
        if (Keys == 10) return Position_In("CHDEF", Letter) >= 0 ? Position_In("CHDEF", Letter) : 6;
        // With five keys F shares key 2 with E, and G follows on 3.
        if (Keys == 5 && Letter >= 'F') return Letter - 'C' - 1;
        return Letter - 'C';
    }
    switch (Letter) {
        case 'A':
            // With five or six keys A takes the last key together with B. With ten, Keys - 2 would
            // be 8, which belongs to K, so A takes 7.
            switch (Keys) {
                case 5: return 4;
                case 6: return 5;
                case 10: return 7;
                default: return Keys - 2;
            }
        case 'B': return Keys - 1;
        case 'J': return Keys == 10 ? 5 : Keys == 11 ? 7 : 6;
        default: return -1;
    }
}

}  // namespace

int Key_Index_Of_Letter(char Letter, Notation_Code Code, int Keys) {
    switch (Code) {
        case LT: throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("pitch_notations-utilities", 1));
        case S10: return Letter - 'A';
        case P12: return Position_In("KLMNO", Letter);
        case R13: return Position_In("CDEFGHJKAB", Letter);
        case W13: return Position_In("CBDFEGHA", Letter);
        case I16: return Position_In("IJKLMNOPQR", Letter);
        case W16: {
            // Key 3 has no letter of its own.
            const int Key = Position_In("CDEFGAB", Letter);
            // F, at position 3, moves to key 4 and B ends on 7; the -1 of an unknown letter is
            // below 3 and passes unchanged.
            return Key >= 3 ? Key + 1 : Key;
        }
        case N19: case N28: case N29: case N39: case N48:
            return Letter - 'A' - (Letter > 'H' ? 1 : 0);
        case Y19: return Position_In("CVDWEFXGYAZB", Letter);
        case R20: case O31: case O53: case O75: case O84: return Position_In("CDHEFGJAB", Letter);
        case S36: return Position_In("STUXYZ", Letter);
        case S36U: return Position_In("CDFGAB", Letter);
        case Q9: case Q18:
            if (Letter < 'F') return Letter - 'B' + 1;
            return Letter < 'J' ? Letter - 'B' : Letter - 'C';
        case Q11: case Q20: case Q22: return Letter < 'J' ? Letter - 'A' : Letter - 'B';
        // The nine keys repeat: '1' gives 0, '9' gives 8, and 'A', sixteen characters after '1',
        // gives 7.
        case T19: case T29: case T41: case T60: case T63: case T72: return Checked::Mod(Letter - '1', 9);
        case KD: case KG:
            if (Letter == 'i') return 0;
            return Letter < 'p' ? Letter - 'k' : Letter - 'm';
        default: break;
    }
    // Tested after the switch, so a code with a case of its own keeps it even if it lies in this
    // range. Digits and letters both count from key 0: '1' and C share it.
    if (Code >= A16 && Code <= A66) {
        if (Letter >= '1' && Letter <= '9') return Letter - '1';
        return Position_In("CDEFGA", Letter);
    }
    return Default_Key(Letter, Keys);
}

// Each bound is the step where a nominal begins, built from fifths less whole periods. With a
// division of 12 and a fifth of 7 they are 2, 4, 5, 7, 9 and 11, so step 8 passes four of them and
// gives 4, which is G. The scan stops at the first bound above Step. All six are computed
// beforehand, so an overflow in one raises whatever the step.
int Lt_Nominal_Index(int Step, int Fifth) {
    using namespace Checked;
    const int N = Division_Of(LT);
    const int Bounds[] = {
        Sub(Mul(2, Fifth), N),            // D
        Sub(Mul(4, Fifth), Mul(2, N)),    // E
        Sub(N, Fifth),                    // F
        Fifth,                            // G
        Sub(Mul(3, Fifth), N),            // A
        Sub(Mul(5, Fifth), Mul(2, N)),    // B
    };
    int Index = 0;
    while (Index < 6 && Step >= Bounds[Index]) ++Index;
    return Index;
}

int Lt_Key_Of_Step(int Step, int Keys) {
    const int N = Division_Of(LT);
    // The product is formed in double, so it cannot overflow an int. Dividing by the larger number
    // gives each step its own key when there are more keys than steps: with division 5 and 7 keys,
    // step 3 stays 3.
    const int Key = Checked::Round(static_cast<double>(Step) * Keys / std::max(N, Keys));
    return std::min(Key, N);
}

// Takes no code but reads Current_Notation on each call, so the answer follows a change of system.
std::string Native_Scale_File() {
    switch (Current_Notation) {
        case P5: return "kacapi2.orv";
        case S5: return "slendro_av.orv";
        case P7: return "pelog_a.orv";
        case A17: case A34: case A34N: return "safi_arabic.orv";
        case P17: return "persian.orv";
        case T17: return "turkish_17.orv";
        case I22: case IN22: return "indian.orv";
        case T24: case T48N: return "turkish_24.orv";
        case V31: return "vicentino1.orv";
        case YA31: return "yarman31b.orv";
        case YA36: return "yarman36*.orv";
        case B72: case M72: return "miracle2.orv";
        case BP: case KL: case KD: case KG: case PBP: return "bohlen-p.orv";
        default: return "";
    }
}

}  // namespace Pitch_Notations::Utilities
