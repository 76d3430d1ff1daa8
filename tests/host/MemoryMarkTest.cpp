#include <gtest/gtest.h>

#include "host/MemoryMark.h"

namespace orvelline::host {
namespace {

struct Step {
    size_t held;  // MB after a large request
    bool alone;
    bool givesBack;
    size_t heldAfter;  // once given back
};

void Follow(std::initializer_list<Step> steps) {
    MemoryMark mark;
    int number = 0;
    for (const Step& step : steps) {
        ++number;
        EXPECT_EQ(mark.worthGivingBack(step.held << 20, step.alone), step.givesBack) << "step " << number;
        if (step.givesBack) mark.given(step.heldAfter << 20);
    }
}

// What a burst of exports had in use must not become what the host may hold once it is over.
TEST(MemoryGivenBack, OnceABurstIsOverAndTheMarkAsBeforeIt) {
    Follow({
        {100, true, false, 0},  // the first alone sets the mark
        {125, true, false, 0},  // a quarter more is kept
        {300, false, false, 0},
        {280, false, false, 0},
        {260, true, true, 90},  // the last of the burst
        {120, true, false, 0},
        {140, true, true, 110},  // what is kept in use after giving back raises the mark
        {135, true, false, 0},
    });
}

TEST(MemoryGivenBack, AfterABurstBeforeAnyRequestAlone) {
    Follow({
        {300, false, false, 0},
        {250, true, true, 80},
        {110, true, false, 0},  // the mark, which what was in use after the burst did not lower
        {130, true, false, 0},
        {140, true, true, 90},
    });
}

}  // namespace
}  // namespace orvelline::host
