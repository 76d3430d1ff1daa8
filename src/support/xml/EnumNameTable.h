// The names under which the values of an enumeration, or a set of flags, are persisted.
#pragma once

#include <map>
#include <optional>

#include "platform/Text.h"

namespace orvelline {

struct EnumNameTable {
    std::map<int32_t, String> entries;
    // The default value counts only when there is a default name.
    std::optional<String> defaultName;
    int32_t defaultValue = 0;

    int32_t valueFromName(StringView name, int32_t fallback) const;
    std::optional<String> nameFromValue(int32_t value) const;
    // Names joined by commas; those that the table lacks are passed over.
    int32_t flagsFromText(StringView text) const;
    std::optional<String> textFromFlags(int32_t flags) const;
};

}  // namespace orvelline
