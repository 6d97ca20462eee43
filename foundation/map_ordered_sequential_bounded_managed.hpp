// A bounded ordered map: at most Capacity (key, value) pairs, fixed when the map is made, with
// distinct keys held in ascending order (by Less, with == for equality) and found by bisection.
// Positions run 1 .. Extent. Every failure leaves the map unchanged.
//
// Instance names the errors and the place of one instance:
//   struct Instance {
//       using OVERFLOW = ...; using MULTIPLE_BINDING = ...; using DOMAIN_IS_NOT_BOUND = ...;
//       static constexpr const char* Unit = "translator"; static constexpr int Line = 60;
//   };
// Error messages read "map_ordered_sequential_bounded_managed:N instantiated at Unit:Line".
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "foundation/errors.hpp"

template <class Key, class Value, class Instance, class Less = std::less<Key>>
class Map_Ordered_Sequential_Bounded_Managed {
public:
    struct Entry {
        Key key;
        Value value;
    };

    explicit Map_Ordered_Sequential_Bounded_Managed(int capacity) : capacity_(std::max(capacity, 0)) {
        entries_.reserve(static_cast<size_t>(capacity_));
    }

    int Capacity() const noexcept { return capacity_; }
    int Extent() const noexcept { return static_cast<int>(entries_.size()); }
    bool Is_Empty() const noexcept { return entries_.empty(); }
    bool Is_Full() const noexcept { return Extent() == capacity_; }

    void Clear() noexcept { entries_.clear(); }

    // Binds Key to Value; MULTIPLE_BINDING when Key is bound, OVERFLOW when the map is full.
    void Bind(const Key& key, const Value& value) {
        int position = Extent() + 1;
        if (Is_Empty() || !Less{}(entries_.back().key, key)) {
            const auto [found, at] = Search(key);
            if (found) throw typename Instance::MULTIPLE_BINDING(Message(41));
            position = at;
        }
        if (Is_Full()) throw typename Instance::OVERFLOW(Message(45));
        entries_.insert(entries_.begin() + (position - 1), Entry{key, value});
    }

    // Removes the pair of Key; DOMAIN_IS_NOT_BOUND when Key is not bound.
    void Unbind(const Key& key) { entries_.erase(entries_.begin() + (Index_Of(key) - 1)); }

    bool Is_Bound(const Key& key) const { return Search(key).found; }

    // The position of Key, 1 .. Extent; DOMAIN_IS_NOT_BOUND when Key is not bound.
    int Index_Of(const Key& key) const {
        const auto [found, at] = Search(key);
        if (!found) throw typename Instance::DOMAIN_IS_NOT_BOUND(Message(78));
        return at;
    }

    // The value bound to Key; DOMAIN_IS_NOT_BOUND when Key is not bound.
    const Value& Value_Of(const Key& key) const { return entries_[static_cast<size_t>(Index_Of(key) - 1)].value; }

    // The pair at a position 1 .. Extent; DOMAIN_IS_NOT_BOUND beyond.
    const Entry& Entry_At(int position) const {
        if (position < 1 || position > Extent()) throw typename Instance::DOMAIN_IS_NOT_BOUND(Message(96));
        return entries_[static_cast<size_t>(position - 1)];
    }

    // Target := Source's pairs; OVERFLOW when Target's capacity is below Source's extent.
    friend void Copy(const Map_Ordered_Sequential_Bounded_Managed& source,
                     Map_Ordered_Sequential_Bounded_Managed& target) {
        if (target.capacity_ < source.Extent()) throw typename Instance::OVERFLOW(Message(112));
        target.entries_ = source.entries_;
    }

    // Equal extents, and position by position equal keys and equal values.
    friend bool Is_Equal(const Map_Ordered_Sequential_Bounded_Managed& left,
                         const Map_Ordered_Sequential_Bounded_Managed& right) {
        return std::equal(left.entries_.begin(), left.entries_.end(), right.entries_.begin(), right.entries_.end(),
                          [](const Entry& a, const Entry& b) { return a.key == b.key && a.value == b.value; });
    }

private:
    struct Found {
        bool found;
        int at;  // the position of the key, or where it would be inserted
    };

    Found Search(const Key& key) const {
        int lo = 1, hi = Extent();
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            const Key& k = entries_[static_cast<size_t>(mid - 1)].key;
            if (k == key) return {true, mid};
            if (Less{}(key, k))
                hi = mid - 1;
            else
                lo = mid + 1;
        }
        return {false, lo};
    }

    static std::string Message(int point) {
        return Raise_Point("map_ordered_sequential_bounded_managed", point, Instance::Unit, Instance::Line);
    }

    int capacity_;
    std::vector<Entry> entries_;
};
