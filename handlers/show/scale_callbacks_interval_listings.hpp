// The handlers of the interval listings: SHOW/INTERVAL SCALE (the scale by intervals), SHOW
// INTERVALS with its class-table forms, SHOW/DIFFERENCE/TOTAL INTERVALS (which also keeps its
// differences in scale memory 1, or 2 when 1 holds a scale), the attribute lines and the interval
// matrix. Each loads its scale argument into a work scale, opens one output unit, runs its report
// and closes the unit; a scale argument with "*", "%" or "?" runs the command once per file. An
// attribute that cannot be given for an interval ends the command with "Invalid attribute for
// operation", the lines already written staying.
#pragma once

#include <string_view>

namespace Scale_Callbacks {

// SHOW/INTERVAL SCALE and its /CENTS, /ATTRIBUTE and /ET_DIFF forms.
void Do_Show_Interval(std::string_view P1, bool Cents, bool Attr, bool Et_Diff);
// SHOW INTERVALS and its /ATTRIBUTE, /CHORD, /DIFFERENCE, /SPAN and /TOTAL forms.
void Do_Show_Interval_Distribution_Total(std::string_view P1, bool Total, bool Attr, bool Difference, bool Span,
                                         bool Chord);
// SHOW/DIFFERENCE/TOTAL INTERVALS scale count: the smallest Count distinct differences of
// neighbouring sizes within a class (all when empty or 0). "Illegal position" for a negative count.
void Do_Show_Interval_Difference_Total(std::string_view P1, std::string_view P2);
// SHOW/ATTRIBUTE/LINE INTERVALS, and with Scale SHOW/ATTRIBUTE/LINE SCALE.
void Do_Show_Interval_Attr_Line(std::string_view P1, bool Scale);
// SHOW/LINE INTERVALS and its /CENTS, /RANKING, /ET_DIFF, /TRANSPOSE and /TRANSPOSE/FREQUENCY forms.
// With Et_Diff P1 is the number of equal steps of the period (empty: the note count) and P2 the
// scale; "Illegal position" for a negative number.
void Do_Show_Interval_Line(std::string_view P1, std::string_view P2, bool Cents, bool Rank, bool Et_Diff,
                           bool Transpose, bool Frequency);

// Registers the handlers above with the dispatch table.
void Register_Interval_Listing_Handlers();

}  // namespace Scale_Callbacks
