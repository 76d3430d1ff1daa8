// Puts members aside for a while, as a request does for another that an event sink starts in the middle of it:
//
//     const std::function<void()> restore = SetAside(pages_, tree_);  // both are empty now
//     ...
//     restore();                                                      // and hold what they held before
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

}  // namespace orvelline
