#include <gtest/gtest.h>

#include "host/MemoryMark.h"

namespace orvelline::host {
namespace {

struct Step {
    size_t held;  // MB after a large answer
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
        if (step.givesBack) mark.given(step.heldAfter << 20, step.alone);
    }
}

// What a burst of exports had in use must not become what the host may hold once it is over.
TEST(MemoryGivenBack, AfterABurstAsBeforeIt) {
    Follow({
        {100, true, false, 0},    // the first answer alone sets the mark
        {125, true, false, 0},    // a quarter more is kept
        {300, false, true, 250},  // the burst's memory in use
        {280, false, true, 260},
        {130, true, true, 90},  // alone after the burst
        {120, true, false, 0},
        {140, true, true, 110},  // what one alone keeps in use raises the mark
        {135, true, false, 0},
    });
}

TEST(MemoryGivenBack, InABurstBeforeAnyAnswerAlone) {
    Follow({
        {300, false, true, 200},
        {250, false, true, 200},
        {100, true, false, 0},
        {130, true, true, 80},
    });
}

}  // namespace
}  // namespace orvelline::host
