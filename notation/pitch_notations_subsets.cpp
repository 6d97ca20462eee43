// The degrees that the subset systems name: each names some degrees of a finer division (17 of
// the 53 degrees of A17, for instance); the other degrees have no name.
#include <algorithm>
#include <initializer_list>

#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_private.hpp"

namespace Pitch_Notations::Detail {

namespace {

using enum Notation_Code;

struct Subset {
    Notation_Code Code;
    // The braces in the table initialise this member directly, so the array behind it lives as
    // long as Subsets itself, which is the whole run.
    std::initializer_list<int> Degrees;
};

// Each list starts at 0 and ascends without duplicates. A34, A34N and T48N run on into a second
// round of 53: A34 holds the degrees of A17, the same again plus 53 (4 becomes 57), and 106 at the
// end. I22 and IN22 repeat the same values, as do A34 and A34N, so a change to one row of a pair
// must be made in the other to keep them equal.
const Subset Subsets[] = {
    {P5, {0, 4, 5, 7, 11}},
    {A17, {0, 4, 8, 9, 13, 17, 18, 22, 26, 30, 31, 35, 39, 40, 44, 48, 52}},
    {P17, {0, 4, 6, 9, 13, 15, 18, 22, 24, 25, 27, 28, 31, 35, 37, 40, 44, 46, 49}},
    {T17, {0, 3, 5, 9, 13, 16, 18, 22, 25, 27, 31, 35, 38, 40, 44, 47, 49}},
    {I22, {0, 4, 5, 8, 9, 13, 14, 17, 18, 22, 23, 26, 27, 31, 35, 36, 39, 40, 44, 45, 48, 49}},
    {IN22, {0, 4, 5, 8, 9, 13, 14, 17, 18, 22, 23, 26, 27, 31, 35, 36, 39, 40, 44, 45, 48, 49}},
    {T24, {0, 1, 4, 5, 8, 9, 10, 13, 14, 17, 18, 19, 21, 22, 23, 26, 27, 30, 31, 32, 35, 36, 39, 40, 41, 44, 45, 48, 49, 50, 52}},
    {YA31, {0, 4, 5, 11, 19, 25, 26, 27, 30, 39, 45, 46, 48, 51, 55, 63, 64, 66, 71, 72, 77, 84, 92, 93, 97, 104, 105, 113, 117, 118, 120, 122, 132, 138, 139, 142, 143, 144, 149, 157}},
    {YA36, {0, 2, 3, 4, 6, 7, 8, 10, 11, 12, 14, 15, 16, 18, 19, 20, 22, 23, 24, 26, 27, 28, 30, 31, 32, 34, 35, 36, 38, 39, 40, 42, 43, 44, 46, 47}},
    {A34, {0, 4, 8, 9, 13, 17, 18, 22, 26, 30, 31, 35, 39, 40, 44, 48, 52, 53, 57, 61, 62, 66, 70, 71, 75, 79, 83, 84, 88, 92, 93, 97, 101, 105, 106}},
    {A34N, {0, 4, 8, 9, 13, 17, 18, 22, 26, 30, 31, 35, 39, 40, 44, 48, 52, 53, 57, 61, 62, 66, 70, 71, 75, 79, 83, 84, 88, 92, 93, 97, 101, 105, 106}},
    {T48N, {0, 4, 5, 8, 9, 13, 14, 17, 18, 22, 23, 26, 27, 30, 31, 35, 36, 39, 40, 44, 45, 48, 49, 52, 53, 57, 58, 61, 62, 66, 67, 70, 71, 75, 76, 79, 80, 83, 84, 88, 89, 92, 93, 97, 98, 101, 102, 105, 106}},
};

}  // namespace

bool Is_Subset_System(Notation_Code Code) {
    return std::any_of(std::begin(Subsets), std::end(Subsets), [&](const Subset& S) { return S.Code == Code; });
}

// The span points into Subsets and copies nothing, so it stays valid after the call. No row is
// empty, so an empty result means that the code has no row, just as false from Is_Subset_System
// does.
std::span<const int> Subset_Degrees(Notation_Code Code) {
    for (const Subset& S : Subsets)
        if (S.Code == Code) return {S.Degrees.begin(), S.Degrees.size()};
    return {};
}

}  // namespace Pitch_Notations::Detail
