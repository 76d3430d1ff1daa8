/*
 * Checks what a cache with a budget of bytes keeps, what it loads again and how it serves several
 * threads at once. The budget of 10000 has room for two loads of the usual 4000 but not for three,
 * and a hit is told from a miss by whether the loader ran.
 */
#include <atomic>
#include <future>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/report/SharedCache.h"

namespace orvelline::engine {
namespace {

struct Load {
    size_t size = 0;
    size_t bytes() const { return size; }
};

class SharedCacheTest : public testing::Test {
protected:
    // Whether the value had to be made.
    bool made(const std::string& key, size_t size = 4000, const std::string& version = "1") {
        bool called = false;
        cache_.get(key, version, [&] {
            called = true;
            return Load{size};
        });
        return called;
    }

    SharedCache<Load> cache_{10000};
};

TEST_F(SharedCacheTest, DropsTheLeastRecentlyUsedButNeverTheNewest) {
    // Asking for a again makes b the oldest, so c pushes out b. Loading b later pushes out c in
    // turn.
    EXPECT_TRUE(made("a") && made("b") && !made("a") && made("c"));
    EXPECT_FALSE(made("a"));
    EXPECT_TRUE(made("b"));

    // Larger than the whole budget, yet kept as the newest while the others go.
    EXPECT_TRUE(made("huge", 50000));
    EXPECT_FALSE(made("huge"));
    EXPECT_TRUE(made("b"));
}

TEST_F(SharedCacheTest, KeepsNeitherAnOldVersionNorAFailure) {
    EXPECT_TRUE(made("other") && made("a") && made("a", 4000, "2"));
    EXPECT_FALSE(made("other")) << "the old version no longer counts against the budget";
    EXPECT_THROW(cache_.get("b", "1", []() -> Load { throw std::runtime_error("bad"); }), std::runtime_error);
    EXPECT_TRUE(made("b"));
}

TEST_F(SharedCacheTest, ThreadsShareOneCopyAndASlowOneHoldsUpNoOther) {
    std::promise<void> started;
    std::promise<void> release;
    const auto slow = [&] {
        return cache_.get("slow", "1", [&] {
            started.set_value();  // throws when called twice
            release.get_future().wait();
            return Load{1};
        });
    };
    std::vector<std::future<std::shared_ptr<const Load>>> answers;
    for (int i = 0; i < 4; ++i) answers.push_back(std::async(std::launch::async, slow));

    // Waits until the slow loader runs, and releases it after quick is done. If loading held up
    // other keys, the test would hang here.
    started.get_future().wait();
    EXPECT_TRUE(made("quick"));
    release.set_value();
    for (auto& answer : answers) EXPECT_EQ(answer.get(), slow());
}

}  // namespace
}  // namespace orvelline::engine
