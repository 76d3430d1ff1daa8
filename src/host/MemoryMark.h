// When the host gives the C library's free memory back to the system. The library keeps in each worker's arena what
// its largest request freed: a PDF of 20,000 records leaves some 40 MB there. Visitors one after another reach the same
// few workers, but after many at once, each worker that served holds that much. Giving it back after every large
// request would fault it in again at the next on the same worker, so the host gives it back once it holds a quarter
// more than after the first large request that it served alone, or than what it kept in use after giving back; and
// once the last of many large requests at once is done.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>

namespace orvelline::host {

inline constexpr size_t kGrowthPercentKept = 25;

class MemoryMark {
public:
    // After a large request or answer whose buffers are freed, when the host holds `held` bytes. `alone`: no other
    // request is being served.
    bool worthGivingBack(size_t held, bool alone) {
        if (!alone) {
            // What the others hold is in use, and giving back now would only slow them.
            crowded_ = true;
            return false;
        }
        afterCrowd_ = std::exchange(crowded_, false);
        if (afterCrowd_) return true;
        if (mark_ == 0) mark_ = held;
        return held * 100 > mark_ * (100 + kGrowthPercentKept);
    }
    // What the host still holds once it has given back, which is in use. After many requests at once, that does not
    // raise the mark: it lacks what one request alone keeps in its worker's arena, and so would have the next give
    // back again, to fault it in again.
    void given(size_t held) {
        if (!afterCrowd_) mark_ = std::max(mark_, held);
    }

private:
    size_t mark_ = 0;  // none yet
    bool crowded_ = false;
    bool afterCrowd_ = false;
};

}  // namespace orvelline::host
