/*
 * Marks what the user went to or searched for on a page. MatchStringTriple folds the target's name
 * and text once, walks the sections in order, passes over those that the index or the group
 * position rules out, and gives the others to MarkFirstMatch, whose first hit ends the search.
 * FormatPosition makes the text by which positions are compared.
 */
#include "controls/agents/AgentStringTriple.h"

#include "support/ComCall.h"
#include "support/WideStringBuilder.h"

namespace orvelline {
namespace {

// A highlight is not worth an error page, so what a page cannot tell counts as nothing.
template <class Object, class Method, class... Arguments>
auto Ask(const Object& object, Method method, Arguments... arguments) {
    // A failed call yields the type's default, such as zero, false or null, so a count that cannot
    // be read makes its loop run zero times.
    auto answer = TryGet(object, method, arguments...);
    return answer ? std::move(*answer) : typename decltype(answer)::value_type{};
}

bool StandsAt(const ComPtr<ISectionInstance>& section, StringView groupPath) {
    const auto position = Get(section, &ISectionInstance::getPosition);
    return position && FormatPosition(*position) == groupPath;
}

// The name and the text are in lower case.
bool MarkFirstMatch(const ComPtr<ISectionInstance>& section, StringView name, StringView text) {
    const auto objects = Ask(section, &ISectionInstance::getReportObjects);
    const int32_t count = Ask(objects, &IReportObjectInstances::get_Count);
    for (int32_t index = 0; index < count; ++index) {
        const auto object = Ask(objects, &IReportObjectInstances::get_Item, index);
        if (!Ask(object, &IReportObjectInstance::getMarkableFlag)) continue;
        // The name must be equal in full, while the text need only occur: "tot" fits "Grand
        // Total". An empty text is ruled out first, since it occurs in every string.
        if (FoldCase(Ask(object, &IReportObjectInstance::getName)) == name ||
            (!text.empty() && Contains(FoldCase(Ask(object, &IReportObjectInstance::getText)), text))) {
            TryCall(object, &IReportObjectInstance::putTargetFlag, true);
            return true;
        }
    }
    return false;
}

}  // namespace

void MatchStringTriple(IPageInstance& page, const AgentStringTriple& target) {
    const String name = FoldCase(target.objectName);
    const String text = FoldCase(target.drillName);
    const bool byIndex = target.itemIndex >= 0;

    const auto sections = Ask(&page, &IPageInstance::getSections);
    const int32_t count = Ask(sections, &ISectionInstances::get_Count);
    for (int32_t index = 0; index < count; ++index) {
        if (byIndex && index != target.itemIndex) continue;
        const auto section = Ask(sections, &ISectionInstances::get_Item, index);
        if (!section) continue;
        if (byIndex) {
            // The section keeps this mark even when no object in it fits. With an index the group
            // path is not compared.
            TryCall(section, &ISectionInstance::putTargetFlag, true);
        } else if (!target.groupPath.empty() && !StandsAt(section, target.groupPath)) {
            continue;
        }
        if (MarkFirstMatch(section, name, text)) return;
    }
}

String FormatPosition(ISectionPosition& position) {
    if (Failed(position.checkPosition())) return {};
    const Variant values = Ask(&position, &ISectionPosition::getPositionValues);
    // The elements are read as 32-bit integers below, so an array of another type is refused.
    if (values.type() != (VT_ARRAY | VT_I4)) return {};

    WideStringBuilder text;
    for (const int32_t number : ElementsOf<int32_t>(values.get().parray)) {
        if (!text.empty()) text << u'-';
        text << number;
    }
    return text.toWString();
}

}  // namespace orvelline
