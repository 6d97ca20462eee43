// Sets of lattice positions, held in the order in which they were added.
#pragma once

#include <cstdint>

#include "foundation/errors.hpp"
#include "foundation/set_simple_sequential_bounded_managed_iterator.hpp"

namespace Pos_Set {

ORVEL_ERROR(OVERFLOW, "POS_SET.OVERFLOW");
ORVEL_ERROR(ITEM_IS_IN_SET, "POS_SET.ITEM_IS_IN_SET");
ORVEL_ERROR(ITEM_IS_NOT_IN_SET, "POS_SET.ITEM_IS_NOT_IN_SET");

// A pair of lattice coordinates; positions are equal when both components are.
struct Position {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const Position&) const = default;
};

struct Instance {
    using OVERFLOW = Pos_Set::OVERFLOW;
    using ITEM_IS_IN_SET = Pos_Set::ITEM_IS_IN_SET;
    using ITEM_IS_NOT_IN_SET = Pos_Set::ITEM_IS_NOT_IN_SET;
    static constexpr const char* Unit = "pos_set";
    static constexpr int Line = 4;
};

using Position_Set = Set_Simple_Sequential_Bounded_Managed_Iterator<Position, Instance>;

}  // namespace Pos_Set
