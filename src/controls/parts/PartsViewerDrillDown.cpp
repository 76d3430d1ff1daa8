// The events that change which parts are shown: a drill by name or at a point, and a link to a bookmark.
#include "controls/agents/ReportPartIDList.h"
#include "controls/parts/ISorvaneReportPartsViewerImpl.h"
#include "controls/viewer/ViewerEvents.h"
#include "support/ComCall.h"
#include "support/StringHelpers.h"

namespace orvelline {
namespace {

// The names are joined by ";".
ComPtr<IReportPartIDs> PartsNamed(StringView names, StringView dataContext) {
    // Empty names are dropped, so "a;;b" gives two parts. All of them get the same data context.
    std::vector<ReportPart> parts;
    for (String& name : SplitText(names, u";")) {
        if (!name.empty()) parts.push_back({std::move(name), String(dataContext)});
    }
    return MakeReportPartIDs(parts);
}

// Nothing for an empty list.
std::optional<String> FirstName(IReportPartIDs& ids) {
    const std::vector<ReportPart> parts = ReadReportPartIDs(ids);
    return parts.empty() ? std::nullopt : std::optional(parts.front().name);
}

// An object without a drill-down path leads to itself.
bool LeadsElsewhere(IReportPartIDs& parts, const String& drilled) {
    // An empty list falls back to the drilled name and so counts as leading nowhere else.
    return FirstName(parts).value_or(drilled) != drilled;
}

}  // namespace

ComPtr<IReportPartIDs> ISorvaneReportPartsViewerImpl::rebuildReportPartIDs(StringView name) const {
    using Definition = ISorvaneReportPartsDefinition;
    auto parts = name.empty() ? Get(definition_, &Definition::get_ReportPartIDs)
                              : Get(definition_, &Definition::FindDrillDownParts, name);
    // The definition may answer with null; an empty list is put in its place to keep the promise
    // that the result is never null.
    return parts ? parts : Create(coclass::ReportPartIDs);
}

// The definition decides first. The names in "nextpart" are used only if there are any and the
// definition's first part is not the drilled object itself; an empty list from the definition also
// gives way to them.
ComPtr<IReportPartIDs> ISorvaneReportPartsViewerImpl::drillDownParts(const EventArgumentMap& event) const {
    const String& name = event.getValue(u"name");
    const String& next = event.getValue(u"nextpart");
    auto parts = rebuildReportPartIDs(name);
    return next.empty() || FirstName(*parts) == name ? parts : PartsNamed(next, event.getValue(u"brch"));
}

void ISorvaneReportPartsViewerImpl::onPartDrillDownEvent(const EventArgumentMap& event) {
    const String& name = event.getValue(u"name");
    const String& branch = event.getValue(u"brch");
    const auto parts = drillDownParts(event);
    String dataContext = branch;
    if (LeadsElsewhere(*parts, name)) dataContext += branch.starts_with(u'/') ? u"/*" : u"-*";
    Call(parts, &IReportPartIDs::putDataContext, dataContext);

    const String& namePath = event.getValue(u"gnpath");
    // A drill by name knows neither level nor group name, so the event gets -1 and an empty name.
    // The data context stands in for a missing name path.
    drillDown({-1, branch, {}, namePath.empty() ? dataContext : namePath}, name, parts);
}

void ISorvaneReportPartsViewerImpl::onPartCoordinateEvent(const EventArgumentMap& event) {
    const String& name = event.getValue(u"name");
    const String& branch = event.getValue(u"brch");
    if (event.getValue(u"coord").empty() || name.empty()) return;
    std::vector<String> point = SplitText(event.getValue(u"coord"), u"-");
    // Makes sure both elements exist: "120" is filled up with an empty second one, and "120-45-7"
    // keeps 120 and 45.
    point.resize(2);
    const auto parts = drillDownParts(event);

    ComPtr<ITotallerNodeID> group;
    try {
        group = partsAgent_.resolveReportPartIDs(name, branch, ParseLong(point[0]), ParseLong(point[1]));
    } catch (const _com_error&) {
        return;  // The click hit nothing.
    }
    const auto path = group ? Get(group, &ITotallerNodeID::getGroupPath) : nullptr;
    // Without a group path there is no place to report, so neither the event fires nor the shown
    // parts change.
    if (!path) return;

    const Drill drill{Get(path, &IGroupPath::getLevel), Get(path, &IGroupPath::getText).str(),
                      Get(group, &ITotallerNodeID::getGroupName).str(),
                      Get(group, &ITotallerNodeID::getGroupNamePath).str()};
    // Here the group found at the point supplies the new context, so no wildcard is added. It is
    // set before the drill, so that the event's handler sees the list with its context.
    Call(parts, &IReportPartIDs::putDataContext, LeadsElsewhere(*parts, name) ? drill.groupPath : branch);
    drillDown(drill, name, parts);
}

// The page is asked first. If it handles the event, the viewer keeps its present parts; otherwise
// the new list is shown.
void ISorvaneReportPartsViewerImpl::drillDown(const Drill& drill, StringView name,
                                              const ComPtr<IReportPartIDs>& parts) {
    const bool handled = FireHandledEvent(*events(), PartsViewerEvent::OnDrill, drill.level, drill.groupPath,
                                          drill.groupName, drill.dataContext, name, parts);
    if (!handled) showFromFirstPage(parts);
}

// When the event is not handled, the new parts are already in place on return, and false tells the
// caller only that the page did not step in. The object name may list several parts joined by ";".
bool ISorvaneReportPartsViewerImpl::navigateToBookmark(StringView uri, StringView dataContext, StringView objectName) {
    constexpr int32_t kNoPage = 0;
    constexpr int32_t kNoSection = -1;
    const bool handled = FireHandledEvent(*events(), ViewerEvent::ReportPartBookmarkNavigation, uri, objectName,
                                          dataContext, kNoPage, kNoSection, ComPtr<ITotallerNodeID>());
    if (!handled) showFromFirstPage(PartsNamed(objectName, dataContext));
    return handled;
}

void ISorvaneReportPartsViewerImpl::showFromFirstPage(ComPtr<IReportPartIDs> parts) {
    // The old context belongs to the parts shown before, so it is reset before the new list takes
    // over.
    partsAgent_.resetRequestContext();
    shownParts_ = std::move(parts);
}

}  // namespace orvelline
