// How the translator's event lists find the event that numbers a new one (the nearest of the 256
// elements before it that has its time and kind class) without looking at each of them: a table
// of the latest position of each time and class among the positions From .. Last that it was
// told of, open addressing in 1024 slots. Its owner makes it anew from the 256 positions before
// the next event whenever the events it told of may have changed, and whenever Full says that
// it holds so many that its slots would fill (it then holds at most 511 positions); it enters
// every event it appends. The latest position of a time and class is then the nearest among the
// 256 before when it lies there, and when it lies before them none of the 256 has them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Translator {

class Latest_Positions {
public:
    static constexpr int32_t Look_Back = 256;

    // Makes the table anew from positions First .. Last; Key_Of(i, time, rank) gives position
    // I's time and class rank.
    template <class Key_Of>
    void Make(int32_t first, int32_t last, Key_Of key_of) {
        slots_.assign(Slots, -1);
        from_ = first;
        for (int32_t i = first; i <= last; ++i) {
            int32_t time;
            int rank;
            key_of(i, time, rank);
            Slot(time, rank, key_of) = i;  // the earliest first: the latest stays
        }
    }
    // True when positions up to Last would leave too few empty slots.
    bool Full(int32_t last) const { return last - from_ + 1 >= static_cast<int32_t>(Slots / 2); }
    // The slot of Time and Rank: the one that holds the latest position of them, or the empty one
    // (-1) where it would go. Key_Of as for Make.
    template <class Key_Of>
    int32_t& Slot(int32_t time, int rank, Key_Of key_of) {
        const uint32_t key = static_cast<uint32_t>(time) * 16u + static_cast<uint32_t>(rank);
        for (size_t slot = (key * 0x9E3779B1u) >> 22;; slot = (slot + 1) % Slots) {
            int32_t& at = slots_[slot];
            if (at < 0) return at;
            int32_t t;
            int r;
            key_of(at, t, r);
            if (t == time && r == rank) return at;
        }
    }

private:
    static constexpr size_t Slots = 1024;  // the 10 bits of the hash above
    std::vector<int32_t> slots_;
    int32_t from_ = 0;
};

}  // namespace Translator
