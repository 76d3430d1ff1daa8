#include "support/xml/EnumNameTable.h"

#include "support/StringHelpers.h"

namespace orvelline {
namespace {

std::optional<int32_t> FindValue(const EnumNameTable& table, StringView name) {
    for (const auto& [value, entryName] : table.entries) {
        if (entryName == name) return value;
    }
    return std::nullopt;
}

}  // namespace

int32_t EnumNameTable::valueFromName(StringView name, int32_t fallback) const {
    return FindValue(*this, name).value_or(defaultName ? defaultValue : fallback);
}

std::optional<String> EnumNameTable::nameFromValue(int32_t value) const {
    const auto found = entries.find(value);
    return found == entries.end() ? defaultName : found->second;
}

int32_t EnumNameTable::flagsFromText(StringView text) const {
    std::optional<int32_t> flags;
    for (const String& part : SplitText(text, u",")) {
        if (const auto value = FindValue(*this, TrimWhitespace(part))) flags = flags.value_or(0) | *value;
    }
    return flags.value_or(defaultName ? defaultValue : 0);
}

std::optional<String> EnumNameTable::textFromFlags(int32_t flags) const {
    std::vector<StringView> names;
    for (const auto& [value, name] : entries) {
        if ((flags & value) != value) continue;
        names.push_back(name);
        flags &= ~value;
        if (flags == 0) break;
    }
    return names.empty() ? defaultName : JoinText(names, u", ");
}

}  // namespace orvelline
