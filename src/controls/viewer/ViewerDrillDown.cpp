// Moving between views: the group tree, drill-downs, bookmarks and the view list.
#include <algorithm>

#include "contracts/ReportParts.h"
#include "controls/viewer/ISorvaneReportViewerImpl.h"
#include "controls/viewer/ViewerEvents.h"
#include "support/Boundary.h"
#include "support/ComCall.h"
#include "support/StringHelpers.h"

namespace orvelline {

namespace {

constexpr StringView kDrillNameKey = u"drillname";

// Empty where a posted text has too few.
StringView PieceAt(const std::vector<String>& pieces, size_t index) {
    return index < pieces.size() ? StringView(pieces[index]) : StringView();
}

// "0:NAME:0:PAGE:X-Y"
SubreportPlace ParseSubreportPlace(StringView text) {
    // "0:Sales:0:3:120-45" gives name Sales, page 3, x 120 and y 45. The first and third pieces
    // are not used, and a page below 1 becomes 1.
    const std::vector<String> pieces = SplitText(text, u":");
    SubreportPlace place{String(PieceAt(pieces, 1)), std::max(ParseLong(PieceAt(pieces, 3)), 1)};
    const StringView position = PieceAt(pieces, 4);
    // Without a dash both coordinates stay 0.
    if (const size_t dash = position.find(u'-'); dash != StringView::npos) {
        place.x = ParseLong(position.substr(0, dash));
        place.y = ParseLong(position.substr(dash + 1));
    }
    return place;
}

// A bookmark may name several objects, joined by ";".
String FirstObjectName(StringView names) {
    // "A;B" gives "A", and a text without ";" is returned whole. One that starts with ";" is also
    // kept whole, as cutting it there would leave nothing.
    return String(names.starts_with(u';') ? names : names.substr(0, names.find(u';')));
}

}  // namespace

HRESULT ISorvaneReportViewerImpl::onGroupTreeNavigateInternal(const EventArgumentMap& event) {
    return NameFailure(u"onGroupTreeNavigateInternal failed", [&] {
        const String& path = event.getValue(u"grp");
        // Parsing and looking up the path come first, so a malformed path is raised before the
        // navigation target is touched.
        const auto target = pageAgent_.buildGroupTreeNavigationRequest(*MakeGroupPath(path));
        pageAgent_.setNavigationTarget({.groupPath = path, .drillName = event.getValue(kDrillNameKey)});
        // When the report gives no target, the 0 passed on leads to page 1.
        return navigateToPage(target ? Get(target, &IPageRequestContext::getPageNumber) : 0);
    });
}

void ISorvaneReportViewerImpl::onGroupTreeGrowInternal(const EventArgumentMap& event) {
    // Only the path for the group tree changes; the view and its page stay.
    NameFailure(u"onGroupTreeGrowInternal failed", [&] { displayGroupPath_ = event.getValue(u"grow"); });
}

void ISorvaneReportViewerImpl::onChartDrillDownInternal(const EventArgumentMap& event) {
    NameFailure(u"onChartDrillDownInternal failed", [&] {
        const String& point = event.getValue(u"coord");
        if (point.empty()) return;
        const std::vector<String> xy = SplitText(point, u"-");
        // Pages count from 1, whatever a link says.
        pageAgent_.setPageNumber(std::max(1, ParseLong(event.getValue(u"pagenumber"))));

        ComPtr<IPageRequestContext> target;
        try {
            // The call takes just the point, "120-45" being x 120 and y 45. The page clicked on
            // must therefore be set in the agent beforehand.
            target = pageAgent_.buildChartDrillDownRequest(ParseLong(PieceAt(xy, 0)), ParseLong(PieceAt(xy, 1)));
        } catch (const _com_error&) {
            return;  // This is how a report says that the click hit nothing.
        }
        // Any step of this chain may come out null, and then there is no group to drill into and
        // the click is dropped.
        const auto view = target ? Get(target, &IPageRequestContext::getRequestContext) : nullptr;
        const auto group = view ? Get(view, &IRequestContext::getViewContext) : nullptr;
        if (!group || fireDrillEvent(group)) return;
        // The new view opens at the page the report found for it, not at page 1. It must be in
        // place before pushViewStackItem, which records the view on show.
        updateViewContext(group, Get(target, &IPageRequestContext::getPageNumber));
        pushViewStackItem();
    });
}

void ISorvaneReportViewerImpl::onSubreportDrillDownInternal(const EventArgumentMap& event) {
    NameFailure(u"onSubreportDrillDownInternal failed", [&] {
        const String& text = event.getValue(u"subrpt");
        if (text.empty()) return;
        const SubreportPlace place = ParseSubreportPlace(text);
        // The page sent to the sinks is the one in the main report where the subreport stands. The
        // subreport itself opens at page 1.
        if (FireHandledEvent(*events(), ViewerEvent::OnDrilldownSubreport, place.name, place.x, place.y, place.page)) {
            return;
        }
        // The group on show is read as the containing group before showView replaces it with null.
        showView({nullptr, MakeSubreportContext(place, pageAgent_.getViewContext())}, 1);
        // Comes after showView because the entry is made from the current view. An empty drill
        // name is replaced by one built from that view.
        addViewListItem(event.getValue(kDrillNameKey));
    });
}

HRESULT ISorvaneReportViewerImpl::onDrillDownInternal(const EventArgumentMap& event) {
    return NameFailure(u"onDrillDownInternal failed", [&] {
        const auto path = MakeGroupPath(event.getValue(u"brch"));
        const String& name = event.getValue(kDrillNameKey);
        const String& namePath = event.getValue(u"gnpath");
        // This context serves just to tell the sinks of the drill. If none of them handles it, the
        // drill makes its own from the same three values.
        if (fireDrillEvent(MakeGroupContext(path, name, namePath))) return S_OK;
        return drillDownToTotallerNode(path, name, namePath);
    });
}

bool ISorvaneReportViewerImpl::fireDrillEvent(const ComPtr<ITotallerNodeID>& group) {
    // A view without a group has no drill to announce, which counts as not handled, so the caller
    // goes on.
    if (!group) return false;
    return NameFailure(u"fireDrillEvent failed", [&] {
        const GroupFacts facts(group);
        return FireHandledEvent(*events(), ViewerEvent::OnDrill, facts.level, facts.pathText, facts.name,
                                facts.namePath);
    });
}

HRESULT ISorvaneReportViewerImpl::drillDownToTotallerNode(const ComPtr<IGroupPath>& path, StringView groupName,
                                                          StringView groupNamePath) {
    return Boundary(lcid_, [&] {
        // No group is the whole report on show. The main report has its entry already, and a view of no group would be
        // added under an empty name on every drill.
        const bool isWholeReport = !path || Get(path, &IGroupPath::getText).empty();
        if (isWholeReport && !pageAgent_.getSubreportContext()) return showMainReport();
        // An empty path inside a subreport drops the group and keeps the subreport, so the
        // subreport is shown whole.
        updateViewContext(isWholeReport ? nullptr : MakeGroupContext(path, groupName, groupNamePath), 1);
        displayGroupPath_.clear();
        // Must follow the change of view, since the entry is made from the view then on show.
        pushViewStackItem();
    });
}

HRESULT ISorvaneReportViewerImpl::drillDownToGroup(const ComPtr<IGroupPath>& path, StringView groupName) {
    return Boundary(lcid_, [&] {
        // The caller gives no name path, so the agent works one out from the path. The inner call
        // returns its errors as a result; without the check a failed drill would end here as
        // success.
        CheckHR(drillDownToTotallerNode(path, groupName, path ? pageAgent_.groupNamePathOf(*path) : String()));
    });
}

void ISorvaneReportViewerImpl::showMainReport() {
    showView({}, 1);
    displayGroupPath_.clear();
    // The main report is entry 0 and is selected, not added. In an empty list, 0 is the index it
    // will have once the list is started.
    viewList_.select(0);
}

// Every change to another view goes through here. Both contexts are written each time, so a null
// one clears what the former view had.
void ISorvaneReportViewerImpl::showView(const ViewContext& view, int32_t page) {
    const auto context = pageAgent_.getView();
    Call(context, &IRequestContext::putSubreportContext, view.subreport);
    Call(context, &IRequestContext::putViewContext, view.group);
    pageAgent_.setPageNumber(page);
    // The known last page belongs to the former view. If it were kept, a move to the last page
    // could use the wrong count.
    pageAgent_.clearLastPageNumber();
}

void ISorvaneReportViewerImpl::updateViewContext(const ComPtr<ITotallerNodeID>& group, int32_t page) {
    // The subreport on show is kept, so a group drilled into inside it stays a group of that
    // subreport.
    NameFailure(u"updateViewContext failed", [&] { showView({group, pageAgent_.getSubreportContext()}, page); });
}

void ISorvaneReportViewerImpl::initViewList() { viewList_.reset(lcid_); }

void ISorvaneReportViewerImpl::pushViewStackItem() { addViewListItem({}); }

void ISorvaneReportViewerImpl::addViewListItem(StringView name) {
    NameFailure(u"addViewListItem failed", [&] {
        // The main report has to be entry 0 before another view is added; otherwise that view
        // would take its place, and showMainReport would select the wrong entry.
        if (viewList_.empty()) initViewList();
        const ViewContext view = currentView();
        // The name matters only for a new entry. If the view is listed already, its entry is
        // selected and keeps the name it has.
        viewList_.add(name.empty() ? ConstructViewItemName(view, lcid_) : String(name), view);
    });
}

void ISorvaneReportViewerImpl::onViewListInternal(int32_t index) {
    NameFailure(u"onViewListInternal failed", [&] {
        if (viewList_.empty()) return;
        // An index outside the list is raised here, before the view changes and before select,
        // which does not check it.
        viewListDrillDown(viewList_.item(index));
        viewList_.select(index);
    });
}

void ISorvaneReportViewerImpl::viewListDrillDown(const ViewList::Item& item) {
    NameFailure(u"viewListDrillDown failed", [&] {
        // Going back to a group counts as a drill and is announced like one. Entries without a
        // group, such as the main report, fire no event.
        if (fireDrillEvent(item.view.group)) return;
        // Opens at the page remembered for the entry, or at page 1 if none was noted.
        showView(item.view, item.page);
        displayGroupPath_.clear();
    });
}

bool ISorvaneReportViewerImpl::navigateToBookmark(StringView reportUri, StringView dataContext, StringView objectName) {
    // Raised outside the try block, so this error goes straight to the caller and not to
    // checkPrompting.
    if (objectName.empty()) Raise(E_INVALIDARG);
    bool handled = false;
    try {
        const auto target = resolveBookmark(dataContext, objectName);
        const int32_t page = Get(target, &IBookmarkTarget::getPageNumber);
        const int32_t section = Get(target, &IBookmarkTarget::getSectionNumber);
        const auto group = Get(target, &IBookmarkTarget::getViewContext);
        // The target is resolved before the event, so sinks learn the page, section and group it
        // leads to. If one handles the event, this viewer does not move.
        handled = FireHandledEvent(*events(), ViewerEvent::ReportPartBookmarkNavigation, reportUri, objectName,
                                   dataContext, page, section, group);
        if (!handled) {
            pageAgent_.setNavigationTarget(
                {.objectName = FirstObjectName(objectName), .groupPath = String(dataContext), .itemIndex = section});
            // An empty address means the bookmark lies in the report on show, whose view list is
            // kept.
            showBookmarkTarget(group, page, reportUri.empty());
        }
    } catch (const _com_error& error) {
        // If this returns, the steps below still run. The result is then false, because handled
        // becomes true only when no move follows that could fail.
        checkPrompting(error);
    }
    // The views of the report left behind are not in this one. The list starts again from this report's main view,
    // and holds the target's view beside it when that is a group: one entry for each view. A bookmark leads out of
    // any subreport.
    if (!reportUri.empty()) {
        displayGroupPath_.clear();
        initViewList();
        // With a group on show the new list is the main report and that group, the group being
        // selected. At level 0 it is the main report alone.
        if (GroupFacts(pageAgent_.getViewContext()).level > 0) pushViewStackItem();
    }
    return handled;
}

ComPtr<IBookmarkTarget> ISorvaneReportViewerImpl::resolveBookmark(StringView dataContext, StringView objectName) {
    const auto request = Create(coclass::ReportPartNavigationRequestContext);
    const auto part = Create(coclass::ReportPartID);
    Call(part, &IReportPartID::putDataContext, dataContext);
    Call(part, &IReportPartID::putName, objectName);
    Call(request, &IReportPartNavigationRequestContext::putReportPartID, part);
    Call(request, &IReportPartNavigationRequestContext::putReportStateInfo, pageAgent_.getReportStateInfo());
    auto target = pageAgent_.applyBookmarkNavigation(*request);
    // A missing target is turned into an error, so the caller can read the result without a null
    // check.
    if (!target) Raise(E_FAIL);
    return target;
}

void ISorvaneReportViewerImpl::showBookmarkTarget(const ComPtr<ITotallerNodeID>& group, int32_t page,
                                                  bool isInSameReport) {
    // A bookmark is looked for in the main report, so following one leaves a subreport.
    const GroupFacts target(group);
    // Worked out before showView overwrites the contexts it compares. Two views without a group
    // have equal, empty path texts, so a bookmark from main report to main report is no new view,
    // while one from a subreport is.
    const bool isNewView =
        pageAgent_.getSubreportContext() || GroupFacts(pageAgent_.getViewContext()).pathText != target.pathText;
    if (isNewView) {
        // The null subreport takes the viewer back to the main report, and showView forgets the
        // old page count.
        showView({group, nullptr}, page);
    } else {
        // The same group, whose page count still holds, but now with all its names.
        Call(pageAgent_.getView(), &IRequestContext::putViewContext, group);
        pageAgent_.setPageNumber(page);
    }

    // For another report, navigateToBookmark rebuilds the list afterwards, so an entry made here
    // would be lost.
    if (!isInSameReport) return;
    if (target.level == 0) {
        viewList_.select(0);
    } else if (isNewView) {
        // Runs just for a new view; following a bookmark within the same group leaves the list and
        // its selection as they are.
        pushViewStackItem();
    }
}

}  // namespace orvelline
