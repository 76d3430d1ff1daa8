#include "platform/ModuleLock.h"

#include <array>

namespace orvelline {
namespace {

// A request makes hundreds of objects. One counter for all threads would have them fight over its cache line.
struct alignas(64) Counter {
    std::atomic<int32_t> locks = 0;
};

std::array<Counter, 32> counters;
std::atomic<int32_t> serverLocks = 0;

std::atomic<int32_t>& ThreadCounter() {
    static std::atomic<size_t> threads = 0;
    thread_local const size_t slot = threads++ % counters.size();
    return counters[slot].locks;
}

}  // namespace

ModuleLock::ModuleLock() : counter_(ThreadCounter()) { ++counter_; }

void ModuleLock::LockServer(bool lock) { serverLocks += lock ? 1 : -1; }

int32_t ModuleLock::Count() {
    int32_t count = serverLocks;
    for (const Counter& counter : counters) count += counter.locks;
    return count;
}

}  // namespace orvelline
