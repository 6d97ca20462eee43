/*
 * Hands each call to an installed routine or, while that routine is empty, to a built-in queue and
 * timeout map worked by hand. One mutex guards the routines, both containers and the id counter.
 * It is released before a routine or job is called, so a job may itself post work or change
 * timeouts.
 */
#include "foundation/main_loop_post.hpp"

#include <deque>
#include <map>
#include <mutex>
#include <vector>

namespace Main_Loop_Post {

namespace {

std::mutex lock;
Routines routines;
std::deque<Work> queue;
std::map<uint32_t, Periodic_Work> timeouts;
uint32_t next_id = 1;

}  // namespace

void Install(Routines r) {
    std::lock_guard guard(lock);
    routines = std::move(r);
}

void Post(Work work) {
    std::unique_lock guard(lock);
    if (routines.post) {
        // The copy keeps the routine alive if Install replaces it during the unlocked call.
        auto post = routines.post;
        guard.unlock();
        post(std::move(work));
        return;
    }
    queue.push_back(std::move(work));
}

uint32_t Add_Timeout(uint32_t interval_ms, Periodic_Work work) {
    std::unique_lock guard(lock);
    if (routines.add_timeout) {
        auto add = routines.add_timeout;
        guard.unlock();
        return add(interval_ms, std::move(work));
    }
    const uint32_t id = next_id++;
    timeouts.emplace(id, std::move(work));
    return id;
}

void Remove_Timeout(uint32_t id) {
    std::unique_lock guard(lock);
    if (routines.remove_timeout) {
        auto remove = routines.remove_timeout;
        guard.unlock();
        remove(id);
        return;
    }
    timeouts.erase(id);
}

std::size_t Run_Posted() {
    std::deque<Work> taken;
    {
        std::lock_guard guard(lock);
        // Swapping bounds the loop: a job that posts itself again cannot keep it running.
        taken.swap(queue);
    }
    for (Work& work : taken) work();
    return taken.size();
}

std::size_t Run_Timeouts() {
    std::vector<uint32_t> ids;
    {
        std::lock_guard guard(lock);
        // Only ids are gathered, so timeouts added by a job wait for the next call.
        for (const auto& entry : timeouts) ids.push_back(entry.first);
    }
    std::size_t ran = 0;
    for (uint32_t id : ids) {
        Periodic_Work work;
        {
            std::lock_guard guard(lock);
            auto found = timeouts.find(id);
            // An earlier job of this pass may have removed this one.
            if (found == timeouts.end()) continue;
            // A copy is run, since the job may erase its own map entry.
            work = found->second;
        }
        ++ran;
        if (!work()) {
            std::lock_guard guard(lock);
            timeouts.erase(id);
        }
    }
    return ran;
}

std::size_t Timeout_Count() {
    std::lock_guard guard(lock);
    return timeouts.size();
}

}  // namespace Main_Loop_Post
