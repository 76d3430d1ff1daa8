// Walks a COM collection in a range-for: for (const auto& logon : Items(*logons)) ...
#pragma once

#include <vector>

#include "support/ComCall.h"

namespace orvelline {

// The collection's live items, as they stand at the call.
template <class Collection>
auto Items(Collection& collection, SourceLine where = SourceLine::Here()) {
    std::vector<decltype(Get(collection, &Collection::get_Item, 0))> items;
    const int32_t count = Get({collection, where}, &Collection::get_Count);
    for (int32_t i = 0; i < count; ++i) items.push_back(Get({collection, where}, &Collection::get_Item, i));
    return items;
}

}  // namespace orvelline
