// A data context names a group, or a record within one, by numbers ("0-3", "0-3-17") or by names ("/Europe/France",
// "/Europe/France/17"). An empty text is the whole report, and a last step of "*" changes nothing.
#pragma once

#include <optional>

#include "engine/report/Group.h"

namespace orvelline::engine {

struct DataContext {
    Group group;
    std::optional<size_t> record;  // as the group numbers it; it may lie beyond the group's end
};

// Raises when the text is malformed or names a group that the report does not have.
DataContext ResolveDataContext(const Group& root, StringView text);

}  // namespace orvelline::engine
