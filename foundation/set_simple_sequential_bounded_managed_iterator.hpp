// A bounded set: at most Max items, fixed when the set is made, held in the order in which they
// were added. Membership is a linear search by the items' equality.
//
// Instance names the errors and the place of one instance:
//   struct Instance {
//       using OVERFLOW = ...; using ITEM_IS_IN_SET = ...; using ITEM_IS_NOT_IN_SET = ...;
//       static constexpr const char* Unit = "pos_set"; static constexpr int Line = 4;
//   };
// Error messages read "set_simple_sequential_bounded_managed_iterator:N instantiated at Unit:Line".
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/errors.hpp"

template <class Item, class Instance>
class Set_Simple_Sequential_Bounded_Managed_Iterator {
public:
    explicit Set_Simple_Sequential_Bounded_Managed_Iterator(int max) : max_(std::max(max, 0)) {
        items_.reserve(static_cast<size_t>(max_));
    }

    int Max() const noexcept { return max_; }
    int Extent() const noexcept { return static_cast<int>(items_.size()); }
    bool Is_Empty() const noexcept { return items_.empty(); }
    bool Is_Member(const Item& item) const { return std::find(items_.begin(), items_.end(), item) != items_.end(); }

    void Clear() noexcept { items_.clear(); }

    // Appends Item; a member already there is refused before a full set.
    void Add(const Item& item) {
        if (Is_Member(item)) throw typename Instance::ITEM_IS_IN_SET(Message(25));
        if (Extent() == max_) throw typename Instance::OVERFLOW(Message(29));
        items_.push_back(item);
    }

    // Deletes Item; the later items move down one place.
    void Remove(const Item& item) {
        const auto at = std::find(items_.begin(), items_.end(), item);
        if (at == items_.end()) throw typename Instance::ITEM_IS_NOT_IN_SET(Message(48));
        items_.erase(at);
    }

    // The items in the order in which they were added.
    auto begin() const noexcept { return items_.begin(); }
    auto end() const noexcept { return items_.end(); }

    friend void Copy(const Set_Simple_Sequential_Bounded_Managed_Iterator& from,
                     Set_Simple_Sequential_Bounded_Managed_Iterator& to) {
        if (to.max_ < from.Extent()) throw typename Instance::OVERFLOW(Message(7));
        to.items_ = from.items_;
    }

    // T := L's items, then each item of R that T does not yet hold.
    friend void Union(const Set_Simple_Sequential_Bounded_Managed_Iterator& left,
                      const Set_Simple_Sequential_Bounded_Managed_Iterator& right,
                      Set_Simple_Sequential_Bounded_Managed_Iterator& target) {
        std::vector<Item> items = left.items_;
        for (const Item& item : right.items_)
            if (!left.Is_Member(item)) items.push_back(item);
        target.Fill(std::move(items), 76);
    }

    // T := the items of L that R holds, in L's order.
    friend void Intersection(const Set_Simple_Sequential_Bounded_Managed_Iterator& left,
                             const Set_Simple_Sequential_Bounded_Managed_Iterator& right,
                             Set_Simple_Sequential_Bounded_Managed_Iterator& target) {
        target.Fill(Select(left, [&](const Item& item) { return right.Is_Member(item); }), 101);
    }

    // T := the items of L that R does not hold, in L's order.
    friend void Difference(const Set_Simple_Sequential_Bounded_Managed_Iterator& left,
                           const Set_Simple_Sequential_Bounded_Managed_Iterator& right,
                           Set_Simple_Sequential_Bounded_Managed_Iterator& target) {
        target.Fill(Select(left, [&](const Item& item) { return !right.Is_Member(item); }), 125);
    }

    friend bool Is_Subset(const Set_Simple_Sequential_Bounded_Managed_Iterator& left,
                          const Set_Simple_Sequential_Bounded_Managed_Iterator& right) {
        return std::all_of(left.items_.begin(), left.items_.end(),
                           [&](const Item& item) { return right.Is_Member(item); });
    }

private:
    static std::string Message(int point) {
        return Raise_Point("set_simple_sequential_bounded_managed_iterator", point, Instance::Unit, Instance::Line);
    }

    template <class Keep>
    static std::vector<Item> Select(const Set_Simple_Sequential_Bounded_Managed_Iterator& from, Keep keep) {
        std::vector<Item> items;
        std::copy_if(from.items_.begin(), from.items_.end(), std::back_inserter(items), keep);
        return items;
    }

    // Stores a computed result (which may have been read from this very set); a result that does
    // not fit leaves the set filled to its capacity and raises OVERFLOW.
    void Fill(std::vector<Item> items, int point) {
        const bool fits = static_cast<int>(items.size()) <= max_;
        if (!fits) items.resize(static_cast<size_t>(max_));
        items_.assign(items.begin(), items.end());
        if (!fits) throw typename Instance::OVERFLOW(Message(point));
    }

    int max_;
    std::vector<Item> items_;
};
