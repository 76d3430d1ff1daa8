// The direction of a viewer's text search.
#pragma once

#include <cstdint>

namespace orvelline {

/// Any other number counts as srNoAction, which accepts a hit on any page.
enum class SrSearchDirection : int32_t {
    srNoAction = -1,
    srForward = 0,
    srBackward = 1,
};

}  // namespace orvelline
