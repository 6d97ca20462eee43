// The clavier's key-event queue: its bound of 200 and its order, the refresh after a drain that
// applied events, producers on other threads, and the clavier's own drain on the main loop.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "foundation/main_loop_post.hpp"
#include "sound/clavier_key_events.hpp"

namespace {

namespace Clav = Seven_Dialog_Pkg::Callbacks;

// Gives each test an empty queue and a consumer that records the events and counts the refreshes.
// The queue and its consumer are global, so both are cleaned on the way in and on the way out.
class Clavier_Key_Events : public ::testing::Test {
protected:
    std::vector<Clav::Key_Event> seen;
    int refreshed = 0;
    void SetUp() override {
        // The consumer is taken away before the drain, so events left by an earlier test are
        // dropped and never reach seen.
        Clav::Set_Key_Event_Consumer({});
        Clav::Drain_Key_Events();
        Clav::Set_Key_Event_Consumer([this](const Clav::Key_Event& e) { seen.push_back(e); }, [this] { ++refreshed; });
    }
    void TearDown() override {
        Clav::Remove_Key_Idle();
        // The consumer's functions capture this fixture, so they must be gone before it is
        // destroyed.
        Clav::Set_Key_Event_Consumer({});
        Clav::Drain_Key_Events();
    }
};

TEST_F(Clavier_Key_Events, TwoHundredAndOnePostsApplyTheFirstTwoHundredInOrder) {
    // The queue holds 200, so the last post, key 200, is dropped and keys 0 to 199 arrive. Kind
    // and channel vary with the key, which would reveal fields mixed up between events.
    for (int i = 0; i < 201; ++i) Clav::Post_Key_Event(i, uint8_t(i % 4), uint8_t(i % 16));
    EXPECT_EQ(Clav::Pending_Key_Events(), 200u);
    EXPECT_EQ(Clav::Drain_Key_Events(), 200u);
    ASSERT_EQ(seen.size(), 200u);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(seen[size_t(i)].key, i);
        EXPECT_EQ(seen[size_t(i)].kind, i % 4);
        EXPECT_EQ(seen[size_t(i)].channel, i % 16);
    }
    // One refresh per drain, not one per event.
    EXPECT_EQ(refreshed, 1);
    // A drain with nothing pending refreshes nothing; the queue takes events again.
    EXPECT_EQ(Clav::Drain_Key_Events(), 0u);
    EXPECT_EQ(refreshed, 1);
    Clav::Post_Key_Event(7, 0, 1);
    EXPECT_EQ(Clav::Drain_Key_Events(), 1u);
    EXPECT_EQ(refreshed, 2);
}

TEST_F(Clavier_Key_Events, EventsOfTwoProducersKeepEachProducersOrder) {
    std::thread a([] {
        for (int i = 0; i < 100; ++i) Clav::Post_Key_Event(i, 0, 1);
    });
    std::thread b([] {
        for (int i = 0; i < 100; ++i) Clav::Post_Key_Event(1000 + i, 1, 2);
    });
    // The draining runs while both threads still post. Their 200 events together just fit the
    // queue's bound, so none can be dropped and the loop reaches its end.
    size_t drained = 0;
    while (drained < 200) drained += Clav::Drain_Key_Events();
    a.join();
    b.join();
    int next_a = 0;
    int next_b = 1000;
    for (const Clav::Key_Event& e : seen) {
        // The channel tells the producers apart. How their events interleave is open; within each
        // one the keys must count up without a gap.
        if (e.channel == 1) {
            EXPECT_EQ(e.key, next_a++);
        } else {
            EXPECT_EQ(e.key, next_b++);
        }
    }
    EXPECT_EQ(next_a, 100);
    EXPECT_EQ(next_b, 1100);
}

TEST_F(Clavier_Key_Events, WithoutAConsumerEventsAreDroppedAtTheDrain) {
    Clav::Set_Key_Event_Consumer({});
    Clav::Post_Key_Event(1, 0, 0);
    EXPECT_EQ(Clav::Drain_Key_Events(), 1u);
    EXPECT_EQ(Clav::Pending_Key_Events(), 0u);
    EXPECT_FALSE(Clav::Has_Key_Event_Consumer());
}

TEST_F(Clavier_Key_Events, TheClaviersOwnDrainRunsOnTheMainLoopUntilItIsRemoved) {
    Clav::Post_Key_Event(1, 0, 0);
    // The count is taken as a base because other timeouts may exist; the second install must not
    // add another.
    const size_t before = Main_Loop_Post::Timeout_Count();
    Clav::Install_Key_Idle();
    Clav::Install_Key_Idle();
    EXPECT_TRUE(Clav::Key_Idle_Installed());
    EXPECT_EQ(Main_Loop_Post::Timeout_Count(), before + 1);
    // Installing forgets what was pending.
    EXPECT_EQ(Clav::Pending_Key_Events(), 0u);
    Clav::Post_Key_Event(2, 0, 0);
    Main_Loop_Post::Run_Timeouts();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].key, 2);
    // Removing drains once more.
    Clav::Post_Key_Event(3, 1, 0);
    Clav::Remove_Key_Idle();
    EXPECT_FALSE(Clav::Key_Idle_Installed());
    EXPECT_EQ(Main_Loop_Post::Timeout_Count(), before);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].key, 3);
}

}  // namespace
