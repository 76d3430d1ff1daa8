#include "engine/render/ChartImage.h"
#include "harness/Expect.h"
#include "harness/Servers.h"
#include "platform/Files.h"

namespace orvelline::engine {
namespace {

// A client that asks for page after page and fetches no image: the folder keeps only the newest.
TEST(ChartImages, LeaveNoMoreUnfetchedThanTheBound) {
    const test::ScratchFolder images;
    const Chart chart{.width = 8, .height = 8, .plot = {1, 1, 6, 6}, .zeroY = 4};
    std::vector<String> names;
    for (size_t i = 0; i < kMostUnfetchedImages + 3; ++i) names.push_back(WriteChartImage(chart, images.path()));

    EXPECT_EQ(ListFiles(images.path()).size(), kMostUnfetchedImages);
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(StatFile(JoinPath(images.path(), names[i]))) << i;
    EXPECT_TRUE(StatFile(JoinPath(images.path(), names[3])));
    EXPECT_TRUE(StatFile(JoinPath(images.path(), names.back())));
}

}  // namespace
}  // namespace orvelline::engine
