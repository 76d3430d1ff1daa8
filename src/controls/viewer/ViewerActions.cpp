// What the page script asks for before the request: queued, then replayed once the view state is loaded.
#include <algorithm>

#include "controls/viewer/ISorvaneReportViewerImpl.h"
#include "support/Boundary.h"
#include "support/ComCall.h"

namespace orvelline {

namespace {

constexpr StringView kSearchAction = u"search";
constexpr StringView kSearchTextKey = u"SearchText";
constexpr StringView kSearchDirectionKey = u"TextSearchDirection";
constexpr StringView kDrillDownAction = u"ActionDrilldown";
constexpr StringView kGroupPathKey = u"grppath";
constexpr StringView kGroupNameKey = u"name";

}  // namespace

// The keys used here are the ones applyAction reads when the search is replayed, so the two must
// change together.
void ISorvaneReportViewerImpl::queueSearch(BSTR text, SrSearchDirection direction) {
    const Bag parameters = Bag::New();
    parameters.putString(kSearchTextKey, BstrView(text));
    parameters.putLong(kSearchDirectionKey, static_cast<int32_t>(direction));
    addActionStackEntry(kSearchAction, parameters.get());
}

void ISorvaneReportViewerImpl::queueDrillDown(IGroupPath* path, BSTR groupName) {
    const Bag parameters = Bag::New();
    // A null path is stored as empty text, which the replay takes as a drill to no group, that is,
    // to the whole report.
    parameters.putString(kGroupPathKey, path ? Get(path, &IGroupPath::getText) : Bstr());
    parameters.putString(kGroupNameKey, BstrView(groupName));
    addActionStackEntry(kDrillDownAction, parameters.get());
}

HRESULT ISorvaneReportViewerImpl::navigateToWithUri(BSTR reportUri, BSTR dataContext, BSTR objectName) noexcept {
    // The data context may be null, unlike the other two. The result is returned directly, before
    // anything is queued.
    if (!reportUri || !objectName) return E_INVALIDARG;
    return Boundary(lcid_, [&] {
        queueNavigation({String(BstrView(reportUri)), String(BstrView(dataContext)), String(BstrView(objectName))});
    });
}

void ISorvaneReportViewerImpl::queueZoomFactor(int32_t factor) {
    // A factor that is not allowed is dropped without an error. The table has one slot for the
    // factor, so the last allowed one wins.
    if (Zoom::IsAllowed(factor)) getPropertyTable().putLong(kZoomFactorKey, factor);
}

int32_t ISorvaneReportViewerImpl::queuedOrCurrentZoomFactor() {
    // A queued factor counts before it is applied, so a script reads back what it has just asked
    // for.
    return getPropertyTable().getLong(kZoomFactorKey, zoom_.factor());
}

void ISorvaneReportViewerImpl::applyQueuedZoomFactor() {
    NameFailure(u"applyPropertyTable failed", [&] {
        // A factor of 0 stands for nothing queued and leaves the zoom as it is.
        if (const int32_t factor = getPropertyTable().getLong(kZoomFactorKey)) zoom_.setFactor(factor);
    });
}

// Runs the actions in the order of the stack. The first failed result is raised, so the actions
// after it are not run.
void ISorvaneReportViewerImpl::applyActionStack() {
    NameFailure(u"applyActionStack failed", [&] {
        // A copy, because a sink may queue more while the actions run.
        for (const QueuedAction& action : std::vector(getActionStack())) CheckHR(applyAction(action));
    });
}

HRESULT ISorvaneReportViewerImpl::applyAction(const QueuedAction& action) {
    const Bag parameters = action.bag();
    if (action.name == kDrillDownAction) {
        return drillDownToGroup(MakeGroupPath(parameters.getString(kGroupPathKey)),
                                parameters.getString(kGroupNameKey));
    }
    if (action.name == page_move::kFirst) return navigateToPage(1);
    if (action.name == page_move::kPrevious) return showPreviousPageInternal();
    if (action.name == page_move::kNext) return showNextPageInternal();
    if (action.name == page_move::kLast) return showLastPageInternal();
    // Here the parameter is the page number itself and not a bag. Page 0 leads to page 1, and a
    // negative page does nothing.
    if (action.name == page_move::kGoTo) return navigateToPage(action.parameters.toLong());
    if (action.name == kSearchAction) {
        // The outcome is not used: unlike a search from the toolbar, this leaves searchText_ alone
        // whether or not the text is found.
        searchTextInternal(parameters.getString(kSearchTextKey),
                           SrSearchDirection{parameters.getLong(kSearchDirectionKey)});
    }
    // An action of an unknown name is passed over, and so does not stop the ones after it.
    return S_OK;
}

// Unlike the toolbar's button, this announces the move on the first page too.
HRESULT ISorvaneReportViewerImpl::showPreviousPageInternal() {
    // On page 1 the move's target is 0, which is lifted to 1 and announced; onPageNavigateInternal
    // drops that 0 before any event.
    return NameFailure(u"showPreviousPageInternal failed",
                       [&] { return navigateToPage(std::max(targetOfMove(page_move::kPrevious), 1)); });
}

HRESULT ISorvaneReportViewerImpl::showNextPageInternal() {
    // The target is not compared with the last page here; from page 4 it is 5 even if the report
    // ends at 4.
    return NameFailure(u"showNextPageInternal failed", [&] { return navigateToPage(targetOfMove(page_move::kNext)); });
}

HRESULT ISorvaneReportViewerImpl::showLastPageInternal() {
    return NameFailure(u"showLastPageInternal failed", [&] { return navigateToPage(targetOfMove(page_move::kLast)); });
}

}  // namespace orvelline
