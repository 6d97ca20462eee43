#include <gtest/gtest.h>

#include "foundation/control_c.hpp"

namespace {

// Leaves the module disarmed with no request between tests.
struct ControlCTest : ::testing::Test {
    void TearDown() override {
        while (Control_C::Enable_Count() > 0) Control_C::Disable();
        Control_C::Disable();
        Control_C::Set_Event_Pump(nullptr);
    }
};

}  // namespace

TEST_F(ControlCTest, RequestWhileDisarmedIsIgnored) {
    Control_C::Request_Break();
    Control_C::Enable();
    EXPECT_NO_THROW(Control_C::Check_Break());
}

TEST_F(ControlCTest, ArmedRequestRaisesOnceAtTheNextCheck) {
    Control_C::Enable();
    Control_C::Request_Break();
    Control_C::Request_Break();
    try {
        Control_C::Check_Break();
        FAIL() << "no cancellation";
    } catch (const Control_C::Control_C& e) {
        EXPECT_EQ(e.Full_Name(), "CONTROL_C.CONTROL_C");
    }
    EXPECT_NO_THROW(Control_C::Check_Break());
}

TEST_F(ControlCTest, EventPumpRunsBeforeTheFlagIsRead) {
    // A Stop press is seen only while events are processed: the pump delivers it.
    Control_C::Enable();
    int pumped = 0;
    Control_C::Set_Event_Pump([&] {
        ++pumped;
        Control_C::Request_Break();
    });
    EXPECT_THROW(Control_C::Check_Break(), Control_C::Control_C);
    EXPECT_EQ(pumped, 1);
}

TEST_F(ControlCTest, SometimesDoesTheFullCheckOnEvery101stCall) {
    Control_C::Enable();
    int pumped = 0;
    Control_C::Set_Event_Pump([&] { ++pumped; });
    Control_C::Check_Break();  // resets the counter
    pumped = 0;
    for (int i = 0; i < 100; ++i) Control_C::Check_Break_Sometimes();
    EXPECT_EQ(pumped, 0);
    Control_C::Check_Break_Sometimes();
    EXPECT_EQ(pumped, 1);
    for (int i = 0; i < 101; ++i) Control_C::Check_Break_Sometimes();
    EXPECT_EQ(pumped, 2);
}

TEST_F(ControlCTest, LongLoopStopsWithinOneHundredAndOneCalls) {
    Control_C::Enable();
    Control_C::Check_Break();
    Control_C::Request_Break();
    int calls = 0;
    try {
        for (;;) {
            ++calls;
            Control_C::Check_Break_Sometimes();
        }
    } catch (const Control_C::Control_C&) {
    }
    EXPECT_EQ(calls, 101);
}

TEST_F(ControlCTest, NestedDisableKeepsTheOuterRequest) {
    Control_C::Enable();   // outer command
    Control_C::Enable();   // nested command
    Control_C::Request_Break();
    Control_C::Disable();  // nested command ends
    EXPECT_THROW(Control_C::Check_Break(), Control_C::Control_C);
    Control_C::Request_Break();
    Control_C::Disable();  // outer command ends: the request is dropped
    Control_C::Enable();
    EXPECT_NO_THROW(Control_C::Check_Break());
}

TEST_F(ControlCTest, BreakRequestedConsumesWithoutRaising) {
    Control_C::Enable();
    Control_C::Request_Break();
    EXPECT_TRUE(Control_C::Break_Requested());
    EXPECT_FALSE(Control_C::Break_Requested());
}

namespace {
int gated_pumps = 0;
void Count_Gated_Pump(void*) { ++gated_pumps; }
}  // namespace

TEST_F(ControlCTest, GatedPumpRunsOnlyWhenWokenOrTheGateHasPassed) {
    // The gate of no cycles passes at every check; the widest passes at none, so only the flag
    // wakes the pump. A request is raised whether or not the pump ran.
    struct Case {
        std::uint64_t gate;
        std::sig_atomic_t wake;
        int expected;  // pumps in three checks
    };
#if defined(__x86_64__) || defined(__i386__)
    const int quiet_pumps = 0;
#else
    const int quiet_pumps = 3;  // no cycle counter: the pump runs every time
#endif
    const Case cases[] = {
        {0, 0, 3},
        {0, 1, 3},
        {~std::uint64_t{0}, 0, quiet_pumps},
        {~std::uint64_t{0}, 1, 3},
    };
    for (const Case& c : cases) {
        volatile std::sig_atomic_t wake = c.wake;
        gated_pumps = 0;
        Control_C::Set_Event_Pump(&Count_Gated_Pump, nullptr, &wake, c.gate);
        Control_C::Enable();
        for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(Control_C::Check_Break());
        EXPECT_EQ(gated_pumps, c.expected) << c.gate << " " << c.wake;
        Control_C::Request_Break();
        EXPECT_THROW(Control_C::Check_Break(), Control_C::Control_C) << c.gate << " " << c.wake;
        Control_C::Disable();
    }
    // Another pump set afterwards is called every time again.
    gated_pumps = 0;
    Control_C::Set_Event_Pump(&Count_Gated_Pump, nullptr);
    for (int i = 0; i < 3; ++i) Control_C::Check_Break();
    EXPECT_EQ(gated_pumps, 3);
}

namespace {

// What a run of checks shows: the full checks made (the pump's calls), whether a stop was raised,
// and how many single calls after the run it takes until the next full check.
struct Checks_Seen {
    int pumped = 0;
    bool raised = false;
    int until_next = 0;
    bool operator==(const Checks_Seen&) const = default;
};

// Lead single calls, then Calls more, either one by one or as one batch; the pump requests a
// stop on its Stop_At-th call (never when 0).
Checks_Seen Run_Checks(int lead, std::size_t calls, bool batched, int stop_at) {
    Control_C::Enable();
    int pumped = 0;
    bool in_run = false;  // the pump asks for a stop only during the run
    Control_C::Set_Event_Pump([&] {
        if (++pumped == stop_at && in_run) Control_C::Request_Break();
    });
    Control_C::Check_Break();  // starts the count at 0
    pumped = 0;
    in_run = true;
    Checks_Seen seen;
    try {
        for (int i = 0; i < lead; ++i) Control_C::Check_Break_Sometimes();
        if (batched) {
            Control_C::Check_Break_Sometimes(calls);
        } else {
            for (std::size_t i = 0; i < calls; ++i) Control_C::Check_Break_Sometimes();
        }
    } catch (const Control_C::Control_C&) {
        seen.raised = true;
    }
    in_run = false;
    seen.pumped = pumped;
    const int before = pumped;
    while (pumped == before && seen.until_next < 1000) {
        ++seen.until_next;
        Control_C::Check_Break_Sometimes();
    }
    Control_C::Set_Event_Pump(nullptr);
    Control_C::Disable();
    return seen;
}

}  // namespace

TEST_F(ControlCTest, ABatchOfCallsChecksWhereItsSingleCallsWould) {
    struct Case {
        int lead;
        std::size_t calls;
        int stop_at;
    };
    const Case cases[] = {
        {0, 0, 0},   {0, 1, 0},    {0, 100, 0},  {0, 101, 0},  {0, 102, 0},  {37, 63, 0},   {37, 64, 0},
        {99, 1, 0},  {99, 2, 0},   {100, 1, 0},  {100, 0, 0},  {5, 1000, 0}, {50, 2021, 0}, {0, 101, 1},
        {60, 41, 1}, {60, 500, 3}, {0, 303, 3},  {0, 304, 3},  {20, 7, 1},
    };
    for (const Case& c : cases) {
        const Checks_Seen single = Run_Checks(c.lead, c.calls, false, c.stop_at);
        const Checks_Seen batch = Run_Checks(c.lead, c.calls, true, c.stop_at);
        EXPECT_EQ(batch, single) << c.lead << " then " << c.calls << ", stop at pump " << c.stop_at << ": "
                                 << batch.pumped << "/" << single.pumped << " pumps, " << batch.until_next << "/"
                                 << single.until_next << " to the next";
    }
    // The rule itself, for one case: 303 calls from 0 make three full checks, the third raising.
    EXPECT_EQ(Run_Checks(0, 303, true, 3), (Checks_Seen{3, true, 101}));
}

// With the events held the checks call neither kind of pump, but still see a request; the pump
// comes back when the hold ends, also from a nested hold.
TEST_F(ControlCTest, HeldEventsRunNoPumpUntilTheHoldEnds) {
    int plain = 0;
    int general = 0;
    Control_C::Set_Event_Pump([](void* count) { ++*static_cast<int*>(count); }, &plain);
    {
        Control_C::Events_Held held;
        {
            Control_C::Events_Held inner;
            Control_C::Check_Break();
        }
        Control_C::Check_Break();
        for (int i = 0; i < 500; ++i) Control_C::Check_Break_Sometimes();
        Control_C::Enable();
        Control_C::Request_Break();
        EXPECT_THROW(Control_C::Check_Break(), Control_C::Control_C) << "a request is still seen";
        Control_C::Disable();
    }
    EXPECT_EQ(plain, 0);
    Control_C::Check_Break();
    EXPECT_EQ(plain, 1) << "the plain pump is back";
    Control_C::Set_Event_Pump([&] { ++general; });
    {
        Control_C::Events_Held held;
        Control_C::Check_Break();
    }
    EXPECT_EQ(general, 0);
    Control_C::Check_Break();
    EXPECT_EQ(general, 1) << "the pump of a function is back";
}
