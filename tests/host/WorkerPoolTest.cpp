#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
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

// Under load every worker serves at once, and what waits for one is served before the pool ends. A pool that served
// fewer at once fails here, after a bound far beyond what starting the workers takes, rather than hanging.
TEST(WorkerThreads, ServesAsManyAtOnceAsItHasWorkersAndTheRestOnceOneIsFree) {
    constexpr int kWorkers = 8;
    WorkerPool pool(kWorkers);
    std::mutex mutex;
    std::condition_variable changed;
    int started = 0;
    bool released = false;
    std::atomic<int> served = 0;
    for (int i = 0; i < kWorkers; ++i) {
        pool.enqueue([&] {
            std::unique_lock<std::mutex> lock(mutex);
            ++started;
            changed.notify_all();
            changed.wait(lock, [&] { return released; });
            ++served;
        });
    }
    for (int i = 0; i < 3 * kWorkers; ++i) pool.enqueue([&] { ++served; });
    {
        std::unique_lock<std::mutex> lock(mutex);
        EXPECT_TRUE(changed.wait_for(lock, std::chrono::minutes(1), [&] { return started == kWorkers; }))
            << started << " of " << kWorkers << " at once";
        released = true;
        changed.notify_all();
    }
    pool.shutdown();
    EXPECT_EQ(served, 4 * kWorkers);
}

}  // namespace
}  // namespace orvelline::host
