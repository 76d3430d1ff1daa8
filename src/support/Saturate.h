// Narrowing to 32 bits without overflow, for sums and products of numbers that a request or a script chose.
//
//     left = Saturate(int64_t{left} + treeWidth);
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace orvelline {

template <std::integral Number>
constexpr int32_t Saturate(Number number) {
    using Limits = std::numeric_limits<int32_t>;
    if (std::cmp_less(number, Limits::min())) return Limits::min();
    if (std::cmp_greater(number, Limits::max())) return Limits::max();
    return static_cast<int32_t>(number);
}

// Cuts the fraction off. What is not a number gives 0.
inline int32_t Saturate(double number) {
    using Limits = std::numeric_limits<int32_t>;
    if (std::isnan(number)) return 0;
    if (number <= Limits::min()) return Limits::min();
    if (number >= Limits::max()) return Limits::max();
    return static_cast<int32_t>(number);
}

}  // namespace orvelline
