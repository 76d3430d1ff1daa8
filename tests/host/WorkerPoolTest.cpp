#include <atomic>
#include <future>
#include <latch>
#include <set>

#include <gtest/gtest.h>

#include "host/WorkerPool.h"

namespace orvelline::host {
namespace {

void AwaitIdle(WorkerPool& pool, size_t workers) {
    while (pool.idleWorkers() < workers) std::this_thread::yield();
}

// Visitors one after another: a worker that had no connection yet would take a large answer's memory afresh.
TEST(WorkerThreads, ServesOneConnectionAfterAnotherWithTheWorkerLastIdle) {
    constexpr size_t kWorkers = 16;
    WorkerPool pool(kWorkers);
    std::set<std::thread::id> serving;
    for (int i = 0; i < 40; ++i) {
        AwaitIdle(pool, kWorkers);
        std::promise<std::thread::id> served;
        pool.enqueue([&] { served.set_value(std::this_thread::get_id()); });
        serving.insert(served.get_future().get());
    }
    pool.shutdown();
    EXPECT_EQ(serving.size(), 1u);
}

// Under load every worker serves at once, and what waits for one is served before the pool ends.
TEST(WorkerThreads, ServesAsManyAtOnceAsItHasWorkersAndTheRestOnceOneIsFree) {
    constexpr int kWorkers = 8;
    WorkerPool pool(kWorkers);
    std::latch allAtOnce(kWorkers);
    std::atomic<int> served = 0;
    for (int i = 0; i < kWorkers; ++i) {
        pool.enqueue([&] {
            allAtOnce.arrive_and_wait();
            ++served;
        });
    }
    for (int i = 0; i < 3 * kWorkers; ++i) pool.enqueue([&] { ++served; });
    pool.shutdown();
    EXPECT_EQ(served, 4 * kWorkers);
}

}  // namespace
}  // namespace orvelline::host
