// A bounded ring: at most Max items, fixed when the ring is made, in a cyclic order, with a
// current position (Top) and a remembered position (Anchor). Positions run 1 .. Extent; both are
// 0 when the ring is empty. After the last item has been popped, Top is one past the last item,
// so that the next Insert appends.
//
// Instance names the errors and the place of one instance:
//   struct Instance {
//       using OVERFLOW = ...; using UNDERFLOW = ...; using ROTATE_ERROR = ...;
//       static constexpr const char* Unit = "string_help_buffer"; static constexpr int Line = 34;
//   };
// Error messages read "ring_nonsimple_sequential_bounded_managed_noniterator:N instantiated at
// Unit:Line".
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/errors.hpp"

template <class Item, class Instance>
class Ring_Nonsimple_Sequential_Bounded_Managed_Noniterator {
public:
    enum class Direction { Forward, Backward };

    explicit Ring_Nonsimple_Sequential_Bounded_Managed_Noniterator(int max)
        : items_(static_cast<size_t>(std::max(max, 0))) {}

    int Max() const noexcept { return static_cast<int>(items_.size()); }
    int Extent() const noexcept { return count_; }
    bool Is_Empty() const noexcept { return count_ == 0; }
    bool Is_Full() const noexcept { return count_ == Max(); }

    void Clear() noexcept { top_ = count_ = anchor_ = 0; }

    // Puts Item at Top; the old top and the items after it move up one place.
    void Insert(const Item& item) {
        if (Is_Full()) throw typename Instance::OVERFLOW(Message(42));
        if (Is_Empty()) {
            items_[0] = item;
            top_ = count_ = anchor_ = 1;
            return;
        }
        std::move_backward(At(top_), At(count_ + 1), At(count_ + 2));
        *At(top_) = item;
        ++count_;
        if (anchor_ >= top_) ++anchor_;
    }

    // Removes the item at Top; the items after it move down and Top keeps its value.
    void Pop() {
        if (Is_Empty()) throw typename Instance::UNDERFLOW(Message(64));
        Check_Top();
        if (count_ == 1) return Clear();
        std::move(At(top_ + 1), At(count_ + 1), At(top_));
        --count_;
        if (top_ < anchor_) --anchor_;
    }

    // Forward: Top + 1, or 1 after the last; Backward: Top - 1, or the last before the first.
    void Rotate(Direction direction) {
        if (Is_Empty()) throw typename Instance::ROTATE_ERROR(Message(85));
        if (direction == Direction::Forward)
            top_ = top_ >= count_ ? 1 : top_ + 1;
        else
            top_ = top_ <= 1 ? count_ : top_ - 1;
    }

    const Item& Top_Of() const {
        if (Is_Empty()) throw typename Instance::UNDERFLOW(Message(177));
        Check_Top();
        return *At(top_);
    }

    void Set_Anchor() noexcept { anchor_ = top_; }
    void Rotate_To_Anchor() noexcept { top_ = anchor_; }
    bool At_Anchor() const noexcept { return anchor_ == top_; }

    friend void Copy(const Ring_Nonsimple_Sequential_Bounded_Managed_Noniterator& from,
                     Ring_Nonsimple_Sequential_Bounded_Managed_Noniterator& to) {
        if (to.Max() < from.count_) throw typename Instance::OVERFLOW(Message(15));
        std::copy(from.items_.begin(), from.items_.begin() + from.count_, to.items_.begin());
        to.top_ = from.top_;
        to.count_ = from.count_;
        to.anchor_ = from.anchor_;
    }

    // Equal extents, and walking both rings forward from their tops the items are pairwise equal
    // and the walk over the left ring is at its anchor only where the right one is at its own.
    friend bool operator==(const Ring_Nonsimple_Sequential_Bounded_Managed_Noniterator& left,
                           const Ring_Nonsimple_Sequential_Bounded_Managed_Noniterator& right) {
        if (left.count_ != right.count_) return false;
        for (int step = 0; step < left.count_; ++step) {
            const int l = left.Walk(step), r = right.Walk(step);
            if (!(*left.At(l) == *right.At(r))) return false;
            if (l == left.anchor_ && r != right.anchor_) return false;
        }
        return true;
    }

private:
    static std::string Message(int point) {
        return Raise_Point("ring_nonsimple_sequential_bounded_managed_noniterator", point, Instance::Unit,
                           Instance::Line);
    }

    // The item at position p (1-based).
    auto At(int p) { return items_.begin() + (p - 1); }
    auto At(int p) const { return items_.begin() + (p - 1); }

    // The position Step places forward from Top; one past the last counts as the first.
    int Walk(int step) const { return (top_ - 1 + step) % count_ + 1; }

    // Top is past the last item only right after the last item was popped; there is no item there.
    void Check_Top() const {
        if (top_ > count_) throw CONSTRAINT_ERROR();
    }

    std::vector<Item> items_;
    int top_ = 0;
    int count_ = 0;
    int anchor_ = 0;
};
