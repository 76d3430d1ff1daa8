// The page viewer's part in the request cycle, and its view state.
#include "controls/viewer/ISorvaneReportViewerImpl.h"
#include "support/ComCall.h"

namespace orvelline {

namespace {

constexpr StringView kShowGroupTreeKey = u"ShowGroupTree";
constexpr StringView kDisplayGroupPathKey = u"DisplayGroupPath";
constexpr StringView kSearchTextKey = u"searchtext";

}  // namespace

void ISorvaneReportViewerImpl::loadViewState(const Bag& state) {
    NameFailure(u"loadViewState failed", [&] {
        ISorvaneReportViewerBaseImpl::loadViewState(state);
        if (!state) return;
        displayGroupPath_ = state.getString(kDisplayGroupPathKey).str();
        // What the user toggled beats what the page script set.
        options_.isDisplayGroupTree = ToVariantBool(state.getBool(kShowGroupTreeKey, true));
        zoom_.load(state);
        viewList_.loadViewListState(state);
        searchText_ = state.getString(kSearchTextKey).str();
    });
}

void ISorvaneReportViewerImpl::updateViewState() {
    applyQueuedZoomFactor();
    applyActionStack();
    ISorvaneReportViewerBaseImpl::updateViewState();
}

void ISorvaneReportViewerImpl::preRender() {
    if (!isPromptPending()) {
        try {
            prepareContent();
            return;
        } catch (const _com_error& error) {
            checkPrompting(error);
        }
    }
    updateSize();
}

// Has no handler of its own: a report's failure must keep its HRESULT to become a prompt.
void ISorvaneReportViewerImpl::prepareContent() {
    if (options_.isDisplayPage) pageAgent_.preparePage(options_.isSeparatePages);
    if (showsGroupTree() && canShowGroupTree()) pageAgent_.prepareGroupTree(displayGroupPath_);
    if (options_.isDisplayToolbar) createToolbar();
    updateSize();
    if (viewList_.empty()) initViewList();
    viewList_.rememberPage(getCurrentPageNumber());
}

bool ISorvaneReportViewerImpl::canShowGroupTree() const {
    return !options_.renderAsHtml32 && Get(device(), &IRenderDevice::get_IsUplevel) && !isSmallDevice();
}

Bag ISorvaneReportViewerImpl::saveViewState() {
    return NameFailure(u"saveViewState failed", [&] {
        Bag state = ISorvaneReportViewerBaseImpl::saveViewState();
        state.putBoolUnless(kShowGroupTreeKey, options_.isDisplayGroupTree, true);
        state.putStringUnlessEmpty(kDisplayGroupPathKey, displayGroupPath_);
        zoom_.save(state);
        viewList_.saveViewListState(state);
        state.putStringUnlessEmpty(kSearchTextKey, searchText_);
        return state;
    });
}

void ISorvaneReportViewerImpl::endRequest() {
    ISorvaneReportViewerBaseImpl::endRequest();
    zoom_.forgetCustomFactor();
    displayGroupPath_.clear();
    viewList_.clear();
}

void ISorvaneReportViewerImpl::setAsideRequest(SetAside& aside) {
    ISorvaneReportViewerBaseImpl::setAsideRequest(aside);
    aside.keep(static_cast<ReportViewerFields&>(*this));
    // A toolbar is filled in place when it is built, and the one on show is this request's.
    aside.replace(toolbar_, nullptr);
}

void ISorvaneReportViewerImpl::refreshInternal() {
    NameFailure(u"refreshInternal failed", [&] {
        ISorvaneReportViewerBaseImpl::refreshInternal();
        viewList_.clear();
        displayGroupPath_.clear();
        // The fresh report stays in the subreport on show, and so the list names that view.
        if (pageAgent_.getSubreportContext()) addViewListItem({});
    });
}

ViewContext ISorvaneReportViewerImpl::currentView() const {
    return {pageAgent_.getViewContext(), pageAgent_.getSubreportContext()};
}

ComPtr<ISorvaneReportViewInfo> ISorvaneReportViewerImpl::currentViewInfo() const {
    auto info = CreateViewInfo(currentView());
    Call(info, &ISorvaneReportViewInfo::put_PageNumber, pageAgent_.getPageNumber());
    Call(info, &ISorvaneReportViewInfo::put_ZoomFactor, zoom_.factor());
    return info;
}

}  // namespace orvelline
