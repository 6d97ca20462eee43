// The rows of a change-ringing course (Plain Bob), one per call, which the players use as a play
// order. The course alternates a cross change (every pair of positions 1-2, 3-4, ... exchanges its
// bells) with a place change (the pairs 2-3, 4-5, ... exchange, places made at 1 and, for an even
// number of bells, at the back); at each lead end, when the watched back position holds again the
// bell it held at the last lead end, the place change makes places at 1 and 2 instead. The state
// belongs to its caller.
#pragma once

#include <cstdint>

#include "foundation/indexed_array.hpp"

namespace Change_Ringing {

struct State {
    // A state for at most Max bells.
    explicit State(int32_t max) : Max(max), Bells(1, max, 0) {}

    int32_t Max;                 // the largest number of bells
    int32_t Count = 0;           // the number of bells N, 1 .. Max
    uint8_t Phase = 255;         // 255 fresh, 0 a cross change comes next, 1 a place change
    int32_t Lead_Position = 0;   // the watched position
    int32_t Lead_Bell = 0;       // the bell at Lead_Position at the last lead end
    Indexed_Vector<int32_t> Bells;  // Bells (p): the bell at position p of the current row
};

// Rounds on N bells (1 .. Max; CONSTRAINT_ERROR outside); the first Next yields rounds.
void Initialize(State& s, int32_t n);
// Advances by one row.
void Next(State& s);
// The bell at position P (1 .. Max; CONSTRAINT_ERROR outside).
int32_t Element(const State& s, int32_t p);

}  // namespace Change_Ringing
