// The GUI's "post to the main loop": work posted from another thread runs on the main loop's
// thread, and a periodic job runs until it is removed.
#include <gtest/gtest.h>

#include <thread>

#include "foundation/main_loop_post.hpp"
#include "gui/main_loop.hpp"

namespace {

TEST(Main_Loop_Post_Gui, PostedWorkAndTimeoutsRunOnTheMainLoop) {
    Main_Loop::Install_Post_Routines();
    const std::thread::id gui = std::this_thread::get_id();
    std::thread::id ran_on;
    int posted = 0;
    std::thread other([&] {
        Main_Loop_Post::Post([&] {
            ++posted;
            ran_on = std::this_thread::get_id();
        });
    });
    other.join();
    int ticks = 0;
    const uint32_t id = Main_Loop_Post::Add_Timeout(1, [&] { return ++ticks < 1000; });
    EXPECT_NE(id, 0u);
    for (int i = 0; i < 200 && (posted == 0 || ticks < 2); ++i) {
        Main_Loop::Process_Pending_Events();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    Main_Loop_Post::Remove_Timeout(id);
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(ran_on, gui);
    EXPECT_GE(ticks, 2);
    const int after_removal = ticks;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Main_Loop::Process_Pending_Events();
    EXPECT_EQ(ticks, after_removal);
    Main_Loop_Post::Install({});
}

}  // namespace
