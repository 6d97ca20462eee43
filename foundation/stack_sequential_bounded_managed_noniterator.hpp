// A bounded stack: at most Max items, fixed when the stack is made. Push puts an item on top, Pop
// takes the top item off, Top reads it; Depth is the number of items held.
//
// Instance names the errors and the place of one instance:
//   struct Instance {
//       using OVERFLOW = ...; using UNDERFLOW = ...;
//       static constexpr const char* Unit = "scale_intervals"; static constexpr int Line = 30;
//   };
// Error messages read "stack_sequential_bounded_managed_noniterator:N instantiated at Unit:Line":
// OVERFLOW from Push on a full stack (and from Copy into a smaller one), UNDERFLOW from Pop and
// Top on an empty stack. A refused operation leaves the stack as it was.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/errors.hpp"

template <class Item, class Instance>
class Stack_Sequential_Bounded_Managed_Noniterator {
public:
    explicit Stack_Sequential_Bounded_Managed_Noniterator(int max) : max_(std::max(max, 0)) {
        items_.reserve(static_cast<size_t>(max_));
    }

    int Max() const noexcept { return max_; }
    int Depth() const noexcept { return static_cast<int>(items_.size()); }
    bool Is_Empty() const noexcept { return items_.empty(); }
    bool Is_Full() const noexcept { return Depth() == max_; }

    void Clear() noexcept { items_.clear(); }

    void Push(const Item& item) {
        if (Is_Full()) throw typename Instance::OVERFLOW(Message(37));
        items_.push_back(item);
    }

    // Removes the top item.
    void Pop() {
        if (Is_Empty()) throw typename Instance::UNDERFLOW(Message(48));
        items_.pop_back();
    }

    const Item& Top() const {
        if (Is_Empty()) throw typename Instance::UNDERFLOW(Message(61));
        return items_.back();
    }

    friend void Copy(const Stack_Sequential_Bounded_Managed_Noniterator& from,
                     Stack_Sequential_Bounded_Managed_Noniterator& to) {
        if (to.max_ < from.Depth()) throw typename Instance::OVERFLOW(Message(22));
        to.items_ = from.items_;
    }

    friend bool operator==(const Stack_Sequential_Bounded_Managed_Noniterator& a,
                           const Stack_Sequential_Bounded_Managed_Noniterator& b) {
        return a.items_ == b.items_;
    }

private:
    static std::string Message(int point) {
        return Raise_Point("stack_sequential_bounded_managed_noniterator", point, Instance::Unit, Instance::Line);
    }

    int max_;
    std::vector<Item> items_;  // bottom first
};
