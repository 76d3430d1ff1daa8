#include "harness/Expect.h"
#include "host/asp/SessionStore.h"
#include "support/ComCall.h"

namespace orvelline::host {
namespace {

using namespace std::chrono_literals;

class Sessions : public testing::Test {
protected:
    // Counts the visits of the key's session, and takes a new key as a browser would.
    int32_t visit(std::string& key) {
        int32_t visits = 0;
        const auto page = [&](Session& session) {
            visits = Get(session, &ISessionObject::get_Value, u"VISITS").toLong() + 1;
            Call(session, &ISessionObject::put_Value, u"visits", visits);
        };
        key = store_.visit(key, page).value_or(key);
        return visits;
    }

    SessionStore::Clock::time_point now_;
    SessionStore store_{2, [this] { return now_ += 1ms; }};
    std::string ann_, bob_, cy_;
};

TEST_F(Sessions, StayApartAndNeverTakeAKeyThatTheVisitorChose) {
    ann_ = bob_ = "chosen";
    EXPECT_EQ(visit(ann_), 1);
    EXPECT_EQ(visit(bob_), 1);
    EXPECT_EQ(visit(ann_), 2);
    EXPECT_NE(ann_, "chosen");
}

TEST_F(Sessions, ExpireWhenLeftAlone) {
    for (const auto& [pause, visits] : {std::pair(0min, 1), {19min, 2}, {19min, 3}, {21min, 1}}) {
        now_ += pause;
        EXPECT_EQ(visit(ann_), visits);
    }
}

TEST_F(Sessions, MakeRoomOnlyForSessionsInUse) {
    visit(ann_);
    visit(bob_);
    EXPECT_FALSE(store_.visit("", [](Session&) {}));
    EXPECT_EQ(visit(ann_), 2);
    visit(cy_);
    EXPECT_EQ(visit(ann_), 3);
    EXPECT_EQ(visit(bob_), 1);
}

TEST_F(Sessions, EndWhenAbandonedEvenIfTheyHoldThemselves) {
    visit(ann_);
    store_.visit(ann_, [](Session& session) {
        Call(session, &ISessionObject::put_Value, u"self", Variant(&session));
        session.Abandon();
    });
    EXPECT_EQ(visit(ann_), 1);
}

}  // namespace
}  // namespace orvelline::host
