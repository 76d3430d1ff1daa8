/*
 * Converts a view, which is an optional group plus an optional subreport, between the forms the
 * viewer needs: COM objects, saved state, display names, a comparable text and the record for
 * scripts. GroupFacts and PlaceOf read the COM objects into plain values first, and the other
 * functions work from those. Saving and loading mirror each other and share the key constants, so
 * a change to one side has to be made on the other. A view with neither part is the main report.
 */
#include "controls/viewer/ViewContext.h"

#include "controls/viewer/SorvaneReportViewInfo.h"
#include "support/ComCall.h"
#include "support/ResourceStrings.h"
#include "support/StringTokenizer.h"

namespace orvelline {

namespace {

struct GroupKeys {
    StringView path, name, namePath;
};

constexpr GroupKeys kGroupKeys{u"GroupPath", u"GroupName", u"GroupNamePath"};
// Separate names for the group that contains a subreport, though the facts saved are the same
// three. They are used inside the subreport's bag.
constexpr GroupKeys kContainingGroupKeys{u"ContainingGroupPath", u"ContainingGroupName", u"ContainingGroupNamePath"};
constexpr StringView kSubreportKey = u"SubreportContext";
constexpr StringView kSubreportNameKey = u"SubreportName";
constexpr StringView kSubreportPageKey = u"SubreportPageNumber";
constexpr StringView kSubreportXKey = u"SubreportXPos";
constexpr StringView kSubreportYKey = u"SubreportYPos";

// Takes a reference, so callers must first make sure that the view has a subreport.
SubreportPlace PlaceOf(ISubreportRequestContext& subreport) {
    return {Get(subreport, &ISubreportRequestContext::getSubreportName).str(),
            Get(subreport, &ISubreportRequestContext::getPageNumber),
            Get(subreport, &ISubreportRequestContext::getXPosition),
            Get(subreport, &ISubreportRequestContext::getYPosition)};
}

// The containing group may be null, for a subreport outside any group; the facts are then empty.
GroupFacts ContainingGroupOf(ISubreportRequestContext& subreport) {
    return GroupFacts(Get(subreport, &ISubreportRequestContext::getContainingGroup));
}

void SaveGroup(const Bag& state, const GroupKeys& keys, const GroupFacts& group) {
    state.putStringUnlessEmpty(keys.path, group.pathText);
    state.putStringUnlessEmpty(keys.name, group.name);
    state.putStringUnlessEmpty(keys.namePath, group.namePath);
}

// The path decides whether there is a group at all. Without one the result is null, even if a name
// was saved.
ComPtr<ITotallerNodeID> LoadGroup(const Bag& state, const GroupKeys& keys) {
    const Bstr path = state.getString(keys.path);
    if (path.empty()) return nullptr;
    return MakeGroupContext(MakeGroupPath(path), state.getString(keys.name), state.getString(keys.namePath));
}

}  // namespace

// Tolerates a null group, so callers need no test of their own: the texts just stay empty. A group
// without a path still gives its names, while level and pathText keep their defaults.
GroupFacts::GroupFacts(const ComPtr<ITotallerNodeID>& group) {
    if (!group) return;
    name = Get(group, &ITotallerNodeID::getGroupName).str();
    namePath = Get(group, &ITotallerNodeID::getGroupNamePath).str();
    path = Get(group, &ITotallerNodeID::getGroupPath);
    if (!path) return;
    level = Get(path, &IGroupPath::getLevel);
    pathText = Get(path, &IGroupPath::getText).str();
}

ComPtr<IGroupPath> MakeGroupPath(StringView text) {
    auto path = Create(coclass::GroupPath);
    Call(path, &IGroupPath::putText, text);
    return path;
}

ComPtr<ITotallerNodeID> MakeGroupContext(const ComPtr<IGroupPath>& path, StringView name, StringView namePath) {
    auto group = Create(coclass::TotallerNodeID);
    Call(group, &ITotallerNodeID::putGroupPath, path);
    // An empty name is not put, so the new object keeps its own initial state for it. The path is
    // always put.
    if (!name.empty()) Call(group, &ITotallerNodeID::putGroupName, name);
    if (!namePath.empty()) Call(group, &ITotallerNodeID::putGroupNamePath, namePath);
    return group;
}

ComPtr<ISubreportRequestContext> MakeSubreportContext(const SubreportPlace& place,
                                                      const ComPtr<ITotallerNodeID>& containingGroup) {
    auto subreport = Create(coclass::SubreportRequestContext);
    // Null is passed on as it is when no group contains the subreport.
    Call(subreport, &ISubreportRequestContext::putContainingGroup, containingGroup);
    Call(subreport, &ISubreportRequestContext::putSubreportName, place.name);
    Call(subreport, &ISubreportRequestContext::putPageNumber, place.page);
    Call(subreport, &ISubreportRequestContext::putXPosition, place.x);
    Call(subreport, &ISubreportRequestContext::putYPosition, place.y);
    return subreport;
}

String ConstructViewItemName(const ViewContext& view, LCID locale) {
    return NameFailure(u"constructViewItemName failed", [&] {
        // Only the main report has a fixed name, taken from the resources in the given language.
        if (!view.group && !view.subreport) return String(LoadResString(locale, StringId::MainReport));

        const GroupFacts group(view.group);
        // The first text that is not empty wins. With no name and a name path of "Europe/France"
        // the item is called "Europe/France"; with neither, the bare path has to serve.
        const String& groupText = !group.name.empty()       ? group.name
                                  : !group.namePath.empty() ? group.namePath
                                                            : group.pathText;
        if (!view.subreport) return groupText;
        const String subreportName = PlaceOf(*view.subreport).name;
        // For a subreport "Orders" and a group "France" this gives "Orders.France", and without a
        // group just "Orders".
        return view.group ? subreportName + u"." + groupText : subreportName;
    });
}

String ConstructViewItemPathName(const ViewContext& view) {
    const GroupFacts group(view.group);
    String text;
    // Puts spaces around the separators: "Europe/France" becomes "Europe / France". The first name
    // gets no separator because text is still empty.
    for (const String& name : SplitTokens(group.namePath, u"/")) text += (text.empty() ? u"" : u" / ") + name;
    // Without group names the result is empty even inside a subreport, so the subreport's name
    // never appears alone. Otherwise "Orders" goes in front, as in "Orders.Europe / France".
    if (text.empty() || !view.subreport) return text;
    return PlaceOf(*view.subreport).name + u"." + text;
}

// Two views count as the same if these texts are equal. Group names are left out, so the same path
// under another name is still the same view. The main report gives an empty text.
String ViewIdentity(const ViewContext& view) {
    const GroupFacts group(view.group);
    if (!view.subreport) return group.pathText;
    const SubreportPlace place = PlaceOf(*view.subreport);
    // Page and position tell apart several places of one subreport. "Orders" on page 3 at 120,
    // 450, with no group of its own and a containing path of "1-2", gives "|Orders|3|120|450|1-2".
    return group.pathText + u"|" + place.name + u"|" + ToString(place.page) + u"|" + ToString(place.x) + u"|" +
           ToString(place.y) + u"|" + ContainingGroupOf(*view.subreport).pathText;
}

void FillViewItemState(const Bag& state, const ViewContext& view) {
    NameFailure(u"fillViewItemState failed", [&] {
        const GroupFacts group(view.group);
        if (group.path) state.putString(kGroupKeys.path, group.pathText);  // This one even when it is empty.
        SaveGroup(state, kGroupKeys, group);
        if (!view.subreport) return;

        const SubreportPlace place = PlaceOf(*view.subreport);
        // The bag is added only for a subreport, and its mere presence is what tells the loading
        // side that there was one.
        const Bag subreport = state.addBag(kSubreportKey);
        subreport.putString(kSubreportNameKey, place.name);
        subreport.putLong(kSubreportPageKey, place.page);
        subreport.putLong(kSubreportXKey, place.x);
        subreport.putLong(kSubreportYKey, place.y);
        SaveGroup(subreport, kContainingGroupKeys, ContainingGroupOf(*view.subreport));
    });
}

ViewContext GetViewContextFromItemState(const Bag& state) {
    return NameFailure(u"getViewContextFromItemState failed", [&] {
        ViewContext view{LoadGroup(state, kGroupKeys), nullptr};
        // No bag means that the view was not in a subreport, and the pointer stays null. The level
        // is not among the saved values, since a group path rebuilt from its text supplies it.
        if (const Bag subreport = state.getBag(kSubreportKey)) {
            const SubreportPlace place{subreport.getString(kSubreportNameKey).str(),
                                       subreport.getLong(kSubreportPageKey), subreport.getLong(kSubreportXKey),
                                       subreport.getLong(kSubreportYKey)};
            view.subreport = MakeSubreportContext(place, LoadGroup(subreport, kContainingGroupKeys));
        }
        return view;
    });
}

ComPtr<ISorvaneReportViewInfo> CreateViewInfo(const ViewContext& view) {
    using I = ISorvaneReportViewInfo;
    return NameFailure(u"createViewInfo failed", [&] {
        ComPtr<I> info = Make<SorvaneReportViewInfo>();
        const GroupFacts group(view.group);
        Call(info, &I::put_GroupPath, group.pathText);
        Call(info, &I::put_GroupName, group.name);
        Call(info, &I::put_GroupNamePath, group.namePath);
        // Lower levels are skipped, so the record keeps its -1 for a view without a group.
        if (group.level > 0) Call(info, &I::put_GroupLevel, group.level);
        // Outside a subreport none of these are put, and the record's defaults of -1 and empty
        // text remain.
        if (view.subreport) {
            const SubreportPlace place = PlaceOf(*view.subreport);
            Call(info, &I::put_SubreportName, place.name);
            Call(info, &I::put_SubreportPageNumber, place.page);
            Call(info, &I::put_SubreportXPos, place.x);
            Call(info, &I::put_SubreportYPos, place.y);
            Call(info, &I::put_SubreportContainingGroupPath, ContainingGroupOf(*view.subreport).pathText);
        }
        return info;
    });
}

}  // namespace orvelline
