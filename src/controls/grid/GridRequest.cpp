// The grid viewer's part in the request cycle, and its view state.
#include "controls/grid/ISorvaneReportGridViewerImpl.h"
#include "support/ComCall.h"

namespace orvelline {
namespace {

constexpr StringView kDisplayGroupPathKey = u"DisplayGroupPath";
constexpr StringView kDisplayGroupTreeKey = u"DisplayGridGroupTree";
constexpr StringView kShowGroupTreeKey = u"ShowGridGroupTree";
constexpr StringView kFlatViewKey = u"GridViewOption";
constexpr StringView kDataDisplayGroupPathKey = u"DataDisplayGroupPath";
constexpr StringView kStartRecordKey = u"StartRecordNumber";

constexpr int32_t kPageSizeAfterRequest = 10;

}  // namespace

ISorvaneReportGridViewerImpl::ISorvaneReportGridViewerImpl() {
    width_ = 800;
    height_ = 600;
}

// The class declares an event interface, so clients ask for the container, although they will find no point in it.
IUnknown* ISorvaneReportGridViewerImpl::findInterface(const GUID& id) noexcept {
    if (id == IConnectionPointContainer::iid) return static_cast<IConnectionPointContainer*>(this);
    return ISorvaneReportViewerBaseImpl::findInterface(id);
}

// A new source drops the logons and parameters, so it has to come before the view state brings them back.
void ISorvaneReportGridViewerImpl::initReportAgent() {
    ISorvaneReportViewerBaseImpl::initReportAgent();
    if (!document_) RaiseComposedError(E_FAIL, u"The grid viewer has no ReportDocument.");
    pageAgent_.setReportSource(Get(document_, &IReportDocument::getReportSource));
}

void ISorvaneReportGridViewerImpl::loadViewState(const Bag& state) {
    NameFailure(u"loadViewState failed", [&] {
        // Another kind of control's state would put its own report in the document's place, or drop the page's
        // formulas.
        const bool isOfAGrid = state.contains(kFlatViewKey);
        ISorvaneReportViewerBaseImpl::loadViewState(isOfAGrid ? state : Bag());
        if (!isOfAGrid) return;
        displayGroupPath_ = state.getString(kDisplayGroupPathKey).str();
        isDisplayGroupTree_ = state.getBool(kDisplayGroupTreeKey, isDisplayGroupTree_);
        showGroupTree_ = state.getBool(kShowGroupTreeKey, showGroupTree_);
        isFlatView_ = state.getBool(kFlatViewKey);
        dataDisplayGroupPath_ = state.getString(kDataDisplayGroupPathKey).str();
        setStartRecordNumber(state.getLong(kStartRecordKey, startRecordNumber_));
    });
}

void ISorvaneReportGridViewerImpl::queueFlatView(bool isFlat) { getPropertyTable().putBool(kFlatViewKey, isFlat); }

bool ISorvaneReportGridViewerImpl::queuedFlatView() { return getPropertyTable().getBool(kFlatViewKey, isFlatView_); }

void ISorvaneReportGridViewerImpl::updateViewState() {
    NameFailure(u"updateViewState failed", [&] {
        isFlatView_ = queuedFlatView();
        ISorvaneReportViewerBaseImpl::updateViewState();
    });
}

void ISorvaneReportGridViewerImpl::preRender() {
    reachReport(showsGroupTree() && Get(device(), &IRenderDevice::get_IsUplevel) && !isSmallDevice());
}

// False when a prompt has to come first. The document reads with the logons, parameters and formulas that its source
// was last asked with, so no row is asked of it before this.
bool ISorvaneReportGridViewerImpl::reachReport(bool preparesGroupTree) {
    if (isPromptPending()) return false;
    try {
        if (preparesGroupTree) {
            prepareGroupTree();
        } else {
            pageAgent_.confirmAccess();
        }
    } catch (const _com_error& error) {
        checkPrompting(error);
    }
    return !isPromptPending();
}

// The tree gets the report's title as its first line, which is the way back to the whole report.
void ISorvaneReportGridViewerImpl::prepareGroupTree() {
    const auto tree = pageAgent_.prepareGroupTree(displayGroupPath_);
    const auto top = tree ? Get(tree, &IGroupTreeInstance::getTopEntry) : nullptr;
    if (!top || Get(top, &IGroupTreeEntry::getChildCount) <= 0) return;

    if (const Bstr title = Get(document_, &IReportDocument::getTitle); !title.empty()) {
        Call(top, &IGroupTreeEntry::putText, title);
    }
    const auto node = Create(coclass::GroupTreeNode);
    Call(node, &IGroupTreeNode::putEntry, top);
    Call(tree, &IGroupTreeInstance::putTopEntry, node);
}

Bag ISorvaneReportGridViewerImpl::saveViewState() {
    return NameFailure(u"saveViewState failed", [&] {
        Bag state = ISorvaneReportViewerBaseImpl::saveViewState();
        state.putStringUnlessEmpty(kDisplayGroupPathKey, displayGroupPath_);
        state.putBool(kDisplayGroupTreeKey, isDisplayGroupTree_);
        state.putBool(kShowGroupTreeKey, showGroupTree_);
        state.putBool(kFlatViewKey, isFlatView_);
        state.putStringUnlessEmpty(kDataDisplayGroupPathKey, dataDisplayGroupPath_);
        state.putLongUnless(kStartRecordKey, startRecordNumber_, 0);
        return state;
    });
}

void ISorvaneReportGridViewerImpl::endRequest() {
    ISorvaneReportViewerBaseImpl::endRequest();
    isDisplayGroupTree_ = showGroupTree_ = true;
    document_ = nullptr;
    pageSize_ = kPageSizeAfterRequest;
}

void ISorvaneReportGridViewerImpl::setAsideRequest(SetAside& aside) {
    ISorvaneReportViewerBaseImpl::setAsideRequest(aside);
    aside.keep(static_cast<ReportGridViewerFields&>(*this));
}

}  // namespace orvelline
