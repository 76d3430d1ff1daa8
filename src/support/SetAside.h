// Puts a whole aside for a while, as a request does for another that an event sink starts in the middle of it:
//
//     const std::function<void()> restore = KeepAside(fields);  // a copy is aside, and the fields are as they were
//     ...
//     restore();                                                // the fields hold what they held before
//
// The copy comes back by a move, which cannot fail where the restore runs: on the way out of a request.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace orvelline {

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
