// Which view of a report is meant: a group, a subreport, a group inside a subreport or, with neither, the main report.
// Beside its live form it has a name, a stored form for the view list and a record for the page script.
#pragma once

#include "contracts/ReportViewer.h"
#include "contracts/RequestContext.h"
#include "support/Bag.h"

namespace orvelline {

struct ViewContext {
    ComPtr<ITotallerNodeID> group;
    ComPtr<ISubreportRequestContext> subreport;
};

// What a group context says of itself; all empty for no group.
struct GroupFacts {
    explicit GroupFacts(const ComPtr<ITotallerNodeID>& group);

    ComPtr<IGroupPath> path;
    int32_t level = 0;
    String pathText;
    String name;
    String namePath;
};

// A malformed text is raised.
ComPtr<IGroupPath> MakeGroupPath(StringView text);
ComPtr<ITotallerNodeID> MakeGroupContext(const ComPtr<IGroupPath>& path, StringView name, StringView namePath);

// Where a subreport stands in the main report.
struct SubreportPlace {
    String name;
    int32_t page = 0;
    int32_t x = 0;
    int32_t y = 0;
};

ComPtr<ISubreportRequestContext> MakeSubreportContext(const SubreportPlace& place,
                                                      const ComPtr<ITotallerNodeID>& containingGroup);

// "Group", "Subreport" or "Subreport.Group"; the locale gives the main report's name.
String ConstructViewItemName(const ViewContext& view, LCID locale);
// The same with the names of the groups above: "Subreport.Region / City". Empty where the view has no name path.
String ConstructViewItemPathName(const ViewContext& view);
// What a view is, whatever it is called: the places of its group and its subreport. Empty for the main report.
String ViewIdentity(const ViewContext& view);

void FillViewItemState(const Bag& state, const ViewContext& view);
// A null or empty bag gives the main report.
ViewContext GetViewContextFromItemState(const Bag& state);

// All but the page number and the zoom factor.
ComPtr<ISorvaneReportViewInfo> CreateViewInfo(const ViewContext& view);

}  // namespace orvelline
