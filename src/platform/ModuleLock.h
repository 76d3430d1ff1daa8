// Keeps the module loaded. Every object holds one, and so does a thread that may outlive its object.
#pragma once

#include <atomic>
#include <cstdint>

namespace orvelline {

class ModuleLock {
public:
    ModuleLock();
    ModuleLock(const ModuleLock&) : ModuleLock() {}
    ModuleLock& operator=(const ModuleLock&) = delete;
    ~ModuleLock() { --counter_; }

    // For IClassFactory::LockServer, whose locks have no owner.
    static void LockServer(bool lock);
    // Live objects and server locks.
    static int32_t Count();

private:
    std::atomic<int32_t>& counter_;
};

}  // namespace orvelline
