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
    SessionStore store_{2, 1 << 20, [this] { return now_ += 1ms; }};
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

// A text of a quarter of what a session may hold.
const String kQuarter(kLargestSession / 4 / sizeof(char16_t), u'x');

HRESULT Keep(Session& session, StringView name, const Variant& value) {
    return TryCall(session, &ISessionObject::put_Value, name, value);
}

TEST(SessionValues, HoldNoMoreThanTheBoundAndKeepWhatTheyHadWhenRefused) {
    const ComPtr<Session> session = Make<Session>();
    for (const StringView name : {u"a", u"b", u"c"}) EXPECT_EQ(Keep(*session, name, kQuarter), S_OK);
    EXPECT_EQ(Keep(*session, u"a", kQuarter + kQuarter), E_OUTOFMEMORY);
    EXPECT_EQ(Get(*session, &ISessionObject::get_Value, u"A").toString(), kQuarter);
    EXPECT_EQ(Keep(*session, u"d", kQuarter + kQuarter), E_OUTOFMEMORY);
    // A value that takes the place of another frees what the other held.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Keep(*session, u"A", kQuarter), S_OK);
    EXPECT_EQ(Keep(*session, u"a", 1), S_OK);
    EXPECT_EQ(Keep(*session, u"d", kQuarter + u"y"), S_OK);
}

// Sessions under the number that the store keeps, but over what they may hold in all: the first to expire goes.
TEST(SessionValues, InAllMakeRoomAsTheNumberOfSessionsDoes) {
    SessionStore::Clock::time_point now;
    SessionStore store(10, kLargestSession, [&] { return now += 1ms; });
    std::vector<std::string> keys;
    for (int i = 0; i < 5; ++i) {
        keys.push_back(*store.visit("", [](Session& session) { Keep(session, u"note", kQuarter); }));
    }
    bool kept = false;
    const auto look = [&](Session& session) { kept = session.bytes() > 0; };
    for (size_t i = 0; i < keys.size(); ++i) {
        kept = false;
        store.visit(keys[i], look);
        EXPECT_EQ(kept, i >= 2) << i;
    }
}

}  // namespace
}  // namespace orvelline::host
