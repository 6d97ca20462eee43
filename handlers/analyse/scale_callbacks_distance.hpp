// The handlers of SHOW DISTANCE (where a pitch lies among the degrees of the current scale),
// SHOW ET_DIFF and SHOW/CONSISTENT ET_DIFF (how far the current scale lies from an equal
// division) and SHOW TEMPERINGS with its /SCALE, /TOTAL, /UNITS and /COMMAPARTS forms (how the
// current scale tempers given intervals on every degree).
//
// SHOW TEMPERINGS takes at most 19 intervals: more is "Too many intervals given", reported
// before a line is written; an empty interval list is "Scale is empty".
#pragma once

#include <string_view>

namespace Scale_Callbacks {

// P1 the pitch, P2 the reference degree (0 when empty).
void Do_Show_Distance(std::string_view P1, std::string_view P2);
// P1 the number of steps ("n": the note count of the current scale), P2 the period (2/1 when
// empty).
void Do_Show_Et_Diff(std::string_view P1, std::string_view P2, bool Consistent);
// P1 the intervals, or with Scale the scale memory or file that holds them.
void Do_Show_Temperings(std::string_view P1, bool Scale, bool Units, bool Total, bool Commaparts);

// Registers the handlers above with the dispatch table.
void Register_Distance_Show_Handlers();

}  // namespace Scale_Callbacks
