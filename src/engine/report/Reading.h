// Tells one reading of a file from every other in the process, so that what was derived from it can be recognised.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace orvelline::engine {

class Reading {
public:
    std::string text() const { return std::to_string(number_); }

private:
    static inline std::atomic<uint64_t> count_ = 0;
    uint64_t number_ = ++count_;
};

}  // namespace orvelline::engine
