// The clavier's rules without a window: the step label's text, the play pattern that r and R
// step to, the periods that the modifiers add (Num Lock none), and the hint line's choice.
#include <gtest/gtest.h>

#include <gdk/gdk.h>

#include <initializer_list>

#include "views/analyse/seven_dialog.hpp"
#include "views/analyse/seven_dialog_input.hpp"

namespace {

namespace C = Seven_Dialog_Pkg::Callbacks;

// Offset splits into whole periods of n letters and a remainder, both rounded toward zero so they
// share a sign: 10 with n = 7 gives Letters+3 oct+1, while -3 stays Letters-3 and does not become
// Letters+4 oct-1.
TEST(ClavierStepLabel, OffsetsReadAsShiftThenLettersAndPeriods) {
    struct Case {
        int shift, offset, n;
        const char* text;
    };
    // A zero shift and a zero offset each drop their part, and a shift on its own keeps its
    // trailing space. With n = 1 the offset 5 is not split into periods. In the last row -1000000
    // is -142857 periods and -1 letter, and the text is cut at 20 characters.
    for (const Case& c : std::initializer_list<Case>{{0, 0, 7, ""},
                                                     {0, 7, 7, "Letters+0 oct+1"},
                                                     {-1, 10, 7, "-1 Letters+3 oct+1"},
                                                     {0, -7, 7, "Letters+0 oct-1"},
                                                     {0, -3, 7, "Letters-3"},
                                                     {2, 0, 7, "+2 "},
                                                     {0, 5, 1, "Letters+5"},
                                                     {-100000, -1000000, 7, "-100000 Letters-1 oc"}})
        EXPECT_EQ(C::Step_Text(c.shift, c.offset, c.n), c.text) << c.shift << " " << c.offset;
}

// The patterns form a ring of nine, 0 to 8, where 8 is Off: a forward step from Off gives 0, a
// backward one gives 7.
TEST(ClavierKeys, PatternStepsAndPeriodModifiers) {
    EXPECT_EQ(C::Next_Pattern(0, false), 1);
    EXPECT_EQ(C::Next_Pattern(7, false), 8);
    EXPECT_EQ(C::Next_Pattern(8, false), 0);
    EXPECT_EQ(C::Next_Pattern(0, true), 8);
    EXPECT_EQ(C::Next_Pattern(8, true), 7);
    struct Case {
        unsigned state;
        int periods;
    };
    // Each modifier bit counts by itself and the results add up, so Shift with Control cancels to
    // 0. An unrelated bit such as Num Lock must not hide Shift, which a comparison of the whole
    // state would do.
    for (const Case& c : std::initializer_list<Case>{{0, 0},
                                                     {GDK_SHIFT_MASK, 1},
                                                     {GDK_MOD1_MASK, 1},
                                                     {GDK_CONTROL_MASK, -1},
                                                     {GDK_SHIFT_MASK | GDK_CONTROL_MASK, 0},
                                                     {GDK_MOD2_MASK, 0},
                                                     {GDK_MOD2_MASK | GDK_SHIFT_MASK, 1}})
        EXPECT_EQ(C::Period_Modifier(c.state), c.periods) << c.state;
}

TEST(ClavierHint, FirstConditionThatHolds) {
    struct Case {
        // maps_rt and maps_y say that the key map has taken R or T, or Y, so the hint must not
        // offer those keys.
        bool chord, map, maps_rt, maps_y;
        int notes;
        const char* hint;
    };
    // A chord decides first, and the fill hint comes only without one. That hint needs at least
    // one note and a Y key the map leaves free; a mapped R or T does not affect it.
    for (const Case& c : std::initializer_list<Case>{{false, false, false, false, 7, "Use Y key to fill chord with scale or mode"},
                                                     {false, false, false, false, 0, ""},
                                                     {true, false, false, false, 7, "Play chord with right button, R or T"},
                                                     {true, true, true, false, 7, "Play chord with right button"},
                                                     {true, true, false, false, 7, "Play chord with right button, R or T"},
                                                     {false, true, false, true, 7, ""},
                                                     {false, true, true, false, 7, "Use Y key to fill chord with scale or mode"}})
        EXPECT_EQ(C::Hint_Text(c.chord, c.map, c.maps_rt, c.maps_y, c.notes), c.hint);
}

}  // namespace
