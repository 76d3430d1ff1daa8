// When the host gives the C library's free memory back to the system. The library keeps in each worker's arena what
// its largest request freed: a PDF of 20,000 records leaves some 40 MB there. Visitors one after another reach the same
// few workers, but after many at once, each worker that served holds that much. Giving it back after every large
// request would fault it in again at the next on the same worker, so the host gives it back once it holds a quarter
// more than after the first large request that it served alone, or than what it kept in use after giving back alone.
#pragma once

#include <algorithm>
#include <cstddef>

namespace orvelline::host {

inline constexpr size_t kGrowthPercentKept = 25;

class MemoryMark {
public:
    // After a large request or answer whose buffers are freed, when the host holds `held` bytes. `alone`: no other
    // request was being served.
    bool worthGivingBack(size_t held, bool alone) {
        if (mark_ == 0 && alone) {
            mark_ = held;
            return false;
        }
        return held * 100 > mark_ * (100 + kGrowthPercentKept);
    }
    // What the host still holds once it has given back, which is in use. Only what one request kept alone may raise
    // the mark: in a burst, the others' memory would raise it to all that the burst took, and no answer after the
    // burst would pass it again.
    void given(size_t held, bool alone) {
        if (alone) mark_ = std::max(mark_, held);
    }

private:
    size_t mark_ = 0;  // none yet
};

}  // namespace orvelline::host
