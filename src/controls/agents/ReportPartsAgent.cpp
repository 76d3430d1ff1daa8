// The parts agent's position in the report, and its share of the view state.
#include "controls/agents/ReportPartsAgent.h"

#include "support/ComCall.h"

namespace orvelline {
namespace {

constexpr StringView kPosition = u"ReportPartRequestContext";
constexpr StringView kPageNumber = u"PageNumber";
constexpr StringView kUpBookmark = u"UpBookmark";
constexpr StringView kDownBookmark = u"DownBookmark";

ComPtr<IReportPartPaging> AddPaging(IReportPartRequestContext& context) {
    auto paging = Create(coclass::ReportPartPaging);
    Call(paging, &IReportPartPaging::putPageNumber, 1);
    Call(paging, &IReportPartPaging::putRecordsPerPage, 1);
    Call(context, &IReportPartRequestContext::putPaging, paging);
    return paging;
}

ComPtr<IReportPartRequestContext> NewPartRequestContext() {
    auto context = Create(coclass::ReportPartRequestContext);
    AddPaging(*context);
    return context;
}

}  // namespace

ReportPartsAgent::ReportPartsAgent() : partRequestContext_(NewPartRequestContext()) {}

void ReportPartsAgent::setReportSource(const Variant& source) {
    ReportAgentBase::setReportSource(source);
    partRequestContext_ = NewPartRequestContext();
    upBookmark_.clear();
    downBookmark_.clear();
}

void ReportPartsAgent::refreshReport() {
    ReportAgentBase::refreshReport();
    resetRequestContext();
}

void ReportPartsAgent::clearRequestCache() {
    ReportAgentBase::clearRequestCache();
    resetRequestContext();
}

// The parts and their page live in the request context.
void ReportPartsAgent::setAside(SetAside& aside) {
    aside.keep(*this);
    if (partRequestContext_) {
        aside.replace(partRequestContext_, Get(partRequestContext_, &IReportPartRequestContext::Clone, true));
    }
}

ComPtr<IUnknown> ReportPartsAgent::getRequestContext() const { return Query<IUnknown>(partRequestContext_); }

void ReportPartsAgent::setRequestContext(IUnknown* context) {
    if (!context) Raise(E_POINTER);
    partRequestContext_ = Query<IReportPartRequestContext>(context);
}

void ReportPartsAgent::resetRequestContext() {
    upBookmark_.clear();
    downBookmark_.clear();
    page_ = nullptr;
    isLastPage_ = false;
    Call(paging(), &IReportPartPaging::putPageNumber, 1);
    Call(paging(), &IReportPartPaging::putBookmark, u"");
}

ComPtr<IReportStateInfo> ReportPartsAgent::getReportStateInfo() const {
    return Get(partRequestContext_, &IReportPartRequestContext::getReportStateInfo);
}

void ReportPartsAgent::setReportStateInfo(IReportStateInfo* state) {
    Call(partRequestContext_, &IReportPartRequestContext::putReportStateInfo, state);
}

ComPtr<IReportPartPaging> ReportPartsAgent::paging() const {
    auto paging = Get(partRequestContext_, &IReportPartRequestContext::getPaging);
    return paging ? paging : AddPaging(*partRequestContext_);
}

int32_t ReportPartsAgent::pageNumber() const { return Get(paging(), &IReportPartPaging::getPageNumber); }

Bag ReportPartsAgent::saveReportState() {
    const Bag bag = ReportAgentBase::saveReportState();
    const Bag position = bag.addBag(kPosition);
    position.putLong(kPageNumber, pageNumber());
    position.putStringUnlessEmpty(kUpBookmark, upBookmark_);
    position.putStringUnlessEmpty(kDownBookmark, downBookmark_);
    return bag;
}

void ReportPartsAgent::loadReportState(const Bag& bag) {
    if (!bag) return;
    ReportAgentBase::loadReportState(bag);
    const Bag position = bag.getBag(kPosition);
    if (!position) Raise(E_FAIL);
    Call(paging(), &IReportPartPaging::putPageNumber, position.getLong(kPageNumber, 1));
    upBookmark_ = position.getString(kUpBookmark).str();
    downBookmark_ = position.getString(kDownBookmark).str();
}

}  // namespace orvelline
