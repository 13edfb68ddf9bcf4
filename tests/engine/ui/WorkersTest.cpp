#include "engine/desktop/Workers.h"

#include <atomic>
#include <set>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Each job runs once, runs after runs, on several threads; and a failure waits for the rest before it is thrown.
TEST(WorkersTest, RunEveryJobOnceAndPassOnTheFirstFailure) {
    Workers workers(3);
    EXPECT_EQ(workers.Count(), 4u);
    for (const std::size_t count : {0u, 1u, 5u, 200u}) {
        std::vector<std::atomic<int>> runs(count);
        std::mutex lock;
        std::set<std::thread::id> threads;
        workers.Run(count, [&](std::size_t at) {
            ++runs[at];
            // Long enough for the others to take some.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            const std::lock_guard hold(lock);
            threads.insert(std::this_thread::get_id());
        });
        for (const auto& ran : runs) EXPECT_EQ(ran, 1) << count;
        if (count == 200) EXPECT_GT(threads.size(), 1u);
    }

    std::atomic<int> finished = 0;
    const auto failing = [&](std::size_t at) {
        if (at % 7 == 3) throw std::runtime_error("no room");
        ++finished;
    };
    EXPECT_THROW(workers.Run(50, failing), std::runtime_error);
    EXPECT_EQ(finished, 50 - 7);

    // The caller's own come first, on the caller.
    std::vector<std::thread::id> ranOn(40);
    workers.Run(
        40, [&](std::size_t at) { ranOn[at] = std::this_thread::get_id(); }, 5);
    for (std::size_t at = 0; at < 5; ++at) EXPECT_EQ(ranOn[at], std::this_thread::get_id()) << at;

    Workers alone(0);
    std::vector<std::size_t> order;
    alone.Run(3, [&](std::size_t at) { order.push_back(at); });
    EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2}));
}

}  // namespace
