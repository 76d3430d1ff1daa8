// Puts members aside for a while, as a request does for another that an event sink starts in the middle of it:
//
//     const std::function<void()> restore = SetAside(pages_, tree_);  // both are empty now
//     ...
//     restore();                                                      // and hold what they held before
//
// KeepAside does the same with a copy, and leaves the members as they are meanwhile.
#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <utility>

namespace orvelline {

// Gives each member a fresh value. The step that comes back gives them their values again, once.
template <class... Member>
std::function<void()> SetAside(Member&... members) {
    auto held = std::make_shared<std::tuple<Member...>>(std::exchange(members, Member{})...);
    return [held, &members...] { std::tie(members...) = std::move(*held); };
}

// Puts a copy of the whole aside, which the step that comes back gives back, once. The whole keeps its values
// meanwhile.
template <class Whole>
std::function<void()> KeepAside(Whole& whole) {
    auto held = std::make_shared<Whole>(whole);
    return [held, &whole] { whole = std::move(*held); };
}

// The same after the step that puts other members aside, as a class does after its base: the whole comes back first.
template <class Whole>
std::function<void()> KeepAside(std::function<void()> others, Whole& whole) {
    return [others = std::move(others), mine = KeepAside(whole)] {
        mine();
        others();
    };
}

}  // namespace orvelline
