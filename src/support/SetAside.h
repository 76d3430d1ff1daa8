// Puts a request's wholes aside for a while, as a request does for another that an event sink starts in the middle
// of it:
//
//     SetAside aside;
//     aside.keep(fields);                          // a copy; it may fail, and changes nothing
//     aside.replace(fields.toolbar_, nullptr);     // what the other request begins from; nothing changes yet
//     aside.putAside();                            // cannot fail: each replacement takes its place
//     ...
//     aside.giveBack();                            // cannot fail: the fields hold what they held before
//
// All that can fail comes before anything changes, so a failure leaves the wholes as they were. What comes back comes
// back by moves, and the compiler holds them to raising nothing.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace orvelline {

class SetAside {
public:
    SetAside() = default;
    SetAside(const SetAside&) = delete;
    SetAside& operator=(const SetAside&) = delete;

    // Keeps a copy of the whole, which giveBack moves back. A class whose copies only this may make names SetAside
    // its friend.
    template <class Whole>
    void keep(Whole& whole) {
        static_assert(noexcept(whole = std::declval<Whole&&>()), "a whole must come back by a move that cannot fail");
        const std::shared_ptr<Whole> held(new Whole(whole));
        givingBack_.emplace_back([held, &whole]() noexcept { whole = std::move(*held); });
    }

    // From putAside on, the member of a kept whole holds the value instead.
    template <class Member>
    void replace(Member& member, std::type_identity_t<Member> value) {
        static_assert(std::is_nothrow_move_assignable_v<Member>, "a replacement must take its place without failing");
        puttingAside_.emplace_back(
            [&member, value = std::move(value)]() mutable noexcept { member = std::move(value); });
    }

    void putAside() noexcept {
        for (auto& step : puttingAside_) step();
        puttingAside_.clear();
        isAside_ = true;
    }

    // Once: afterwards nothing is aside.
    void giveBack() noexcept {
        for (auto& step : givingBack_) step();
        givingBack_.clear();
        isAside_ = false;
    }

    bool isAside() const { return isAside_; }

private:
    std::vector<std::function<void()>> puttingAside_;
    std::vector<std::function<void()>> givingBack_;
    bool isAside_ = false;
};

}  // namespace orvelline
