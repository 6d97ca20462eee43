/*
 * Steps through the rows of a change-ringing sequence held in the caller's State: after
 * Initialize, Next alternates two kinds of exchange between neighbouring bells, and Element reads
 * the current row.
 */
#include "model/change_ringing.hpp"

#include "foundation/errors.hpp"
#include "model/exchange.hpp"

namespace Change_Ringing {

namespace {

// Exchanges the bells of the pairs (first, first + 1), (first + 2, first + 3), ... up to the
// position Last.
void Exchange_Pairs(State& s, int32_t first, int32_t last) {
    for (int32_t p = first; p + 1 <= last; p += 2) Swap_Integers(s.Bells(p), s.Bells(p + 1));
}

}  // namespace

void Initialize(State& s, int32_t n) {
    if (n < 1 || n > s.Max) throw CONSTRAINT_ERROR();
    s.Count = n;
    for (int32_t p = 1; p <= n; ++p) s.Bells(p) = p;
    s.Phase = 255;
    // The last position of a full pair: 4 for n = 5, whose fifth bell never moves.
    s.Lead_Position = n == 1 ? 1 : n - n % 2;
    s.Lead_Bell = s.Bells(s.Lead_Position);
}

void Next(State& s) {
    const int32_t pairs_end = 2 * (s.Count / 2);  // the last position of a full pair
    switch (s.Phase) {
        case 255:
            // The first call exchanges nothing, so the first row is 1..n.
            s.Phase = 0;
            break;
        case 0:
            Exchange_Pairs(s, 1, pairs_end);
            s.Phase = 1;
            break;
        default:
            if (s.Count / 2 >= 2) {
                // With 4 bells, row 1324 has bell 4 back in position 4: exchanging from 3 gives
                // 1342, and bell 2 is awaited next.
                if (s.Bells(s.Lead_Position) == s.Lead_Bell) {
                    Exchange_Pairs(s, 3, pairs_end);
                    s.Lead_Bell = s.Bells(s.Lead_Position);
                } else {
                    Exchange_Pairs(s, 2, pairs_end - 1);
                }
            }
            s.Phase = 0;
            break;
    }
}

int32_t Element(const State& s, int32_t p) { return s.Bells(p); }

}  // namespace Change_Ringing
