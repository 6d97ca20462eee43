// The GUI's "post to the main loop": work posted from another thread runs on the main loop's
// thread, and a periodic job runs until it is removed.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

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

// Work posted from several threads while the main loop runs comes to the main loop, each
// thread's in the order posted, and work that fails stops none of what follows it.
TEST(Main_Loop_Post_Gui, PostedWorkRunsInOrderAndAFailureStopsNoOther) {
    Main_Loop::Install_Post_Routines();
    constexpr int Threads = 3;
    constexpr int Each = 50;
    std::vector<std::vector<int>> ran(Threads);
    std::vector<std::thread> posters;
    for (int t = 0; t < Threads; ++t)
        posters.emplace_back([&ran, t] {
            for (int i = 0; i < Each; ++i)
                Main_Loop_Post::Post([&ran, t, i] {
                    ran[t].push_back(i);
                    if (i % 25 == 3) throw std::runtime_error("posted work failed");
                });
        });
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::size_t total = 0;
    while (total < Threads * Each && std::chrono::steady_clock::now() < give_up) {
        Main_Loop::Process_Pending_Events();
        total = 0;
        for (const auto& r : ran) total += r.size();
    }
    for (std::thread& p : posters) p.join();
    Main_Loop_Post::Install({});
    std::vector<int> in_order(Each);
    for (int i = 0; i < Each; ++i) in_order[i] = i;
    for (int t = 0; t < Threads; ++t) EXPECT_EQ(ran[t], in_order) << "thread " << t;
}

}  // namespace
