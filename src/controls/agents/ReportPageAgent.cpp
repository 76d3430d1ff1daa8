// The page agent's position in the report, and the requests that find a new one.
#include "controls/agents/ReportPageAgent.h"

#include <algorithm>

#include "support/ComCall.h"

namespace orvelline {
namespace {

ComPtr<IPageRequestContext> NewPageRequestContext() {
    auto context = Create(coclass::PageRequestContext);
    Call(context, &IPageRequestContext::putPageNumber, 1);
    return context;
}

ComPtr<IRequestContext> EnsureView(const ComPtr<IPageRequestContext>& context) {
    auto view = Get(context, &IPageRequestContext::getRequestContext);
    if (!view) {
        view = Create(coclass::RequestContext);
        Call(context, &IPageRequestContext::putRequestContext, view);
    }
    return view;
}

ComPtr<IPageRequestContext> NewContextWithView() {
    auto context = NewPageRequestContext();
    EnsureView(context);
    return context;
}

bool LiesInDirection(int32_t page, int32_t from, SrSearchDirection direction) {
    switch (direction) {
        case SrSearchDirection::srForward: return page > from;
        case SrSearchDirection::srBackward: return page < from;
        default: return true;
    }
}

}  // namespace

ReportPageAgent::ReportPageAgent() : pageRequestContext_(NewContextWithView()) {}

void ReportPageAgent::setReportSource(const Variant& source) {
    clearLastPageNumber();
    ReportAgentBase::setReportSource(source);
    pageRequestContext_ = NewContextWithView();
}

void ReportPageAgent::refreshReport() {
    ReportAgentBase::refreshReport();
    dropPreparedObjects();
    displayGroupPath_.clear();

    // The groups of the new data need not stand where the old ones stood.
    if (const auto subreport = getSubreportContext()) {
        Call(subreport, &ISubreportRequestContext::putContainingGroup, nullptr);
        Call(subreport, &ISubreportRequestContext::putPageNumber, 1);
    }
    if (const auto view = findView()) Call(view, &IRequestContext::putViewContext, nullptr);
}

void ReportPageAgent::clearRequestCache() {
    ReportAgentBase::clearRequestCache();
    dropPreparedObjects();
    pageSize_ = {};
}

// The position, the view and the report state all live in the page request context.
void ReportPageAgent::setAside(SetAside& aside) {
    aside.keep(*this);
    aside.replace(pageRequestContext_, Get(pageRequestContext_, &IPageRequestContext::Clone, true));
}

void ReportPageAgent::dropPreparedObjects() {
    clearLastPageNumber();
    pageObjects_.clear();
    groupTree_ = nullptr;
}

ComPtr<IUnknown> ReportPageAgent::getRequestContext() const { return Query<IUnknown>(pageRequestContext_); }

void ReportPageAgent::setRequestContext(IUnknown* context) {
    if (!context) Raise(E_POINTER);
    pageRequestContext_ = Query<IPageRequestContext>(context);
}

void ReportPageAgent::resetRequestContext() {
    pageRequestContext_ = NewPageRequestContext();
    clearLastPageNumber();
}

ComPtr<IReportStateInfo> ReportPageAgent::getReportStateInfo() const {
    const auto view = findView();
    return view ? Get(view, &IRequestContext::getReportStateInfo) : nullptr;
}

void ReportPageAgent::setReportStateInfo(IReportStateInfo* state) {
    if (state) Call(getView(), &IRequestContext::putReportStateInfo, state);
}

ComPtr<IRequestContext> ReportPageAgent::findView() const {
    return Get(pageRequestContext_, &IPageRequestContext::getRequestContext);
}

ComPtr<IRequestContext> ReportPageAgent::getView() { return EnsureView(pageRequestContext_); }

ComPtr<ISubreportRequestContext> ReportPageAgent::getSubreportContext() const {
    const auto view = findView();
    return view ? Get(view, &IRequestContext::getSubreportContext) : nullptr;
}

ComPtr<ITotallerNodeID> ReportPageAgent::getViewContext() const {
    const auto view = findView();
    return view ? Get(view, &IRequestContext::getViewContext) : nullptr;
}

ComPtr<IGroupPath> ReportPageAgent::getViewGroupPath() const {
    const auto group = getViewContext();
    return group ? Get(group, &ITotallerNodeID::getGroupPath) : nullptr;
}

Bstr ReportPageAgent::getPromptingContext() const {
    const auto subreport = getSubreportContext();
    return subreport ? Get(subreport, &ISubreportRequestContext::getSubreportName) : Bstr();
}

int32_t ReportPageAgent::getPageNumber() const { return Get(pageRequestContext_, &IPageRequestContext::getPageNumber); }

// Pages count from 1, and a number below that, from a script or an old view state, means the first.
void ReportPageAgent::setPageNumber(int32_t page) {
    Call(pageRequestContext_, &IPageRequestContext::putPageNumber, std::max(page, 1));
}

int32_t ReportPageAgent::getLastPageNumber() {
    const auto source = getReportSource();
    if (source && !isLastPageNumberKnown_) {
        if (const auto view = findView()) {
            cachedLastPageNumber_ = Get(source, &IReportSource::computeLastPageNumber, view);
        }
        isLastPageNumberKnown_ = true;
    }
    return cachedLastPageNumber_;
}

void ReportPageAgent::clearLastPageNumber() {
    cachedLastPageNumber_ = 0;
    isLastPageNumberKnown_ = false;
}

ComPtr<IPageRequestContext> ReportPageAgent::copyOfContextOnPage(int32_t page) const {
    auto copy = Get(pageRequestContext_, &IPageRequestContext::Clone, true);
    Call(copy, &IPageRequestContext::putPageNumber, page);
    return copy;
}

ComPtr<IPageRequestContext> ReportPageAgent::buildChartDrillDownRequest(int32_t x, int32_t y) {
    const auto source = getReportSource();
    if (!source) return nullptr;
    const auto request = Create(coclass::ChartDrillDownRequest);
    Call(request, &IChartDrillDownRequest::putPageRequestContext, pageRequestContext_);
    Call(request, &IChartDrillDownRequest::putX, x);
    Call(request, &IChartDrillDownRequest::putY, y);
    const auto group = Get(source, &IReportSource::getChartDrillDownTarget, request);

    auto target = copyOfContextOnPage(1);
    Call(EnsureView(target), &IRequestContext::putViewContext, group);
    return target;
}

ComPtr<IPageRequestContext> ReportPageAgent::buildGroupTreeNavigationRequest(IGroupPath& path) {
    const auto source = getReportSource();
    if (!source) return nullptr;
    const auto request = Create(coclass::GroupNavigationRequest);
    Call(request, &IGroupNavigationRequest::putGroupPath, &path);
    Call(request, &IGroupNavigationRequest::putRequestContext, findView());
    return copyOfContextOnPage(Get(source, &IReportSource::findGroupPage, request));
}

bool ReportPageAgent::searchText(int32_t startPage, StringView text, SrSearchDirection direction) {
    const auto source = getReportSource();
    if (!source) return false;
    const auto request = Create(coclass::TextSearchRequest);
    Call(request, &ITextSearchRequest::putText, text);
    Call(request, &ITextSearchRequest::putPageRequestContext, copyOfContextOnPage(startPage));

    const int32_t page = Get(source, &IReportSource::findTextPage, request);
    if (page <= 0 || !LiesInDirection(page, getPageNumber(), direction)) return false;
    setPageNumber(page);
    return true;
}

ComPtr<IBookmarkTarget> ReportPageAgent::applyBookmarkNavigation(IReportPartNavigationRequestContext& request) {
    const auto source = getReportSource();
    return source ? Get(source, &IReportSource::answerBookmarkNavigation, &request) : nullptr;
}

Variant ReportPageAgent::exportReport(IExportOptions& options) {
    const auto source = getReportSource();
    return source ? Get(source, &IReportSource::exportDocument, &options, findView()) : Variant();
}

}  // namespace orvelline
