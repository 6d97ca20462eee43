// The structure of the notation systems: divisions and alternative fifths.
#include <array>
#include <charconv>
#include <numeric>

#include "foundation/checked.hpp"
#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_private.hpp"

namespace Pitch_Notations {

using enum Notation_Code;

namespace {

// The division of every code but LT: the digits of the code, except for the systems that name
// a subset of a finer division or ratios.
int Fixed_Division(Notation_Code Code) {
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
    const std::string_view Digits = Detail::Code_Digits(Code);
    int Division = 0;
    auto [End, Error] = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Division);
    if (Error != std::errc() || Division <= 0) throw CONSTRAINT_ERROR(Raise_Point("pitch_notations", 20));
    return Division;
}

const std::array<int, Code_Count>& Division_Table() {
    static const std::array<int, Code_Count> Table = [] {
        std::array<int, Code_Count> T{};
        for (int I = 1; I < Code_Count; ++I) T[static_cast<size_t>(I)] = Fixed_Division(Code_At(I));
        return T;
    }();
    return Table;
}

// The alternative fifths of the codes 1 .. 575 (index 0 unused), and whether they are in use.
constexpr int Last_Alt_Code = Number(C1200Q);
std::array<int, Last_Alt_Code + 1> Alt_Fifths{};
bool Use_Alt_Fifths = false;

}  // namespace

int Division_Of(Notation_Code Code) {
    if (Code == LT) return Detail::Lt_Division();
    return Division_Table()[static_cast<size_t>(Number(Code))];
}

int Current_Division() { return Division_Of(Current_Notation); }

bool Has_Alt_Fifth(Notation_Code Code) {
    return Code == LT || (Code <= C1200Q && In_Fixed_System_Set(Code));
}

int Alt_Fifth_Of(Notation_Code Code) {
    if (Code == LT || Code > C1200Q) return 0;
    return Alt_Fifths[static_cast<size_t>(Number(Code))];
}

bool Alt_Fifth_Flag() { return Use_Alt_Fifths; }

namespace Detail {

void Initialize_Structure() {
    Alt_Fifths.fill(0);
    Use_Alt_Fifths = false;
}

}  // namespace Detail

}  // namespace Pitch_Notations
