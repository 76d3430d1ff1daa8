/*
 * Walks down from the root, one step of the text per level, until no child matches. What is left
 * then decides: nothing or a star means the group itself, a number means a record in it, and
 * anything else raises.
 */
#include "engine/report/DataContext.h"

#include <charconv>

#include "engine/report/ReportError.h"

namespace orvelline::engine {
namespace {

// Takes the whole text or nothing: empty text, a sign, trailing characters or a number beyond 32
// bits give no index.
std::optional<size_t> ParseIndex(StringView text) {
    const std::string digits = ToUtf8(text);
    uint32_t index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional<size_t>(index) : std::nullopt;
}

struct Step {
    size_t child = 0;
    size_t length = 0;
};

// A name can hold a slash, so the longest name that fits is taken.
std::optional<Step> StepByName(const Group& group, StringView rest) {
    std::optional<Step> best;
    for (size_t i = 0; i < group.childCount(); ++i) {
        const String name = group.child(i).name();
        const bool fits = rest.starts_with(name) && (rest.size() == name.size() || rest[name.size()] == u'/');
        // With children A and A/B, the text A/B/2 fits both; the longer wins and leaves 2. Of
        // equal names the first is kept.
        if (fits && (!best || name.size() > best->length)) best = Step{i, name.size()};
    }
    return best;
}

std::optional<Step> StepByNumber(const Group& group, StringView rest) {
    const StringView digits = rest.substr(0, rest.find(u'-'));
    const std::optional<size_t> index = ParseIndex(digits);
    return index && *index < group.childCount() ? std::optional(Step{*index, digits.size()}) : std::nullopt;
}

}  // namespace

DataContext ResolveDataContext(const Group& root, StringView text) {
    const bool byName = text.starts_with(u'/');
    StringView rest = text.substr(byName ? 1 : 0);
    Group group = root;
    while (const std::optional<Step> step = byName ? StepByName(group, rest) : StepByNumber(group, rest)) {
        group = group.child(step->child);
        // Drops the step and its separator. The last step has no separator, hence the cap.
        rest.remove_prefix(std::min(step->length + 1, rest.size()));
    }
    // "-*" is the wildcard below the root, whose own path is empty.
    if (rest.empty() || rest == u"*" || text == u"-*") return {group, std::nullopt};

    // Among numbers, only one that follows the innermost group is a record's.
    const std::optional<size_t> record = ParseIndex(rest);
    // In "0-3-17", 17 is a record only if group 3 has no children. By name, a record may follow
    // any group.
    if (!record || (!byName && group.childCount() > 0)) {
        RaiseComposedError(kNotInReport,
                           u"The report " + Quoted(root.definition().name) + u" has nothing at " + Quoted(text) + u".");
    }
    return {group, record};
}

}  // namespace orvelline::engine
