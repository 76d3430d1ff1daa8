// The agent's life, and how it comes by its report source.
#include "controls/agents/ReportAgentBase.h"

#include <algorithm>

#include "controls/agents/SourceDebugInfo.h"
#include "support/ComCall.h"

namespace orvelline {

// Holds what a control needs to reach its report, and makes the report source when it is first
// asked for. reportSource_ first holds a specification and later the source made from it, while
// savedSourceSpec_ keeps the specification, so that the address can still be told and the source
// made again. setReportSource starts over with a new request context, whereas a change of locale
// only puts the specification back and keeps the context.
ReportAgentBase::ReportAgentBase() : requestContext_(Create(coclass::RequestContext)) {}

bool ReportAgentBase::IsGiven(const Variant& value) { return !value.empty() && value.type() != VT_NULL; }

ComPtr<IReportSource> ReportAgentBase::getReportSource() {
    if (auto source = TryQuery<IReportSource>(reportSource_.object())) return source;

    savedSourceSpec_ = reportSource_;
    // The document serves for one creation and is emptied as it is taken. The specification saved
    // above stays that of the report, not of the document.
    const Variant madeFrom = IsGiven(throughDocument_) ? std::exchange(throughDocument_, {}) : reportSource_;
    auto source = Get(getReportSourceFactory(), &IReportSourceFactory::createReportSource, madeFrom, enterpriseLogon_,
                      sourceIdentifier(), localeName_);
    // If the factory gives null, the specification stays in place and the next call tries again.
    if (source) {
        madeSources_.push_back({source, savedSourceSpec_});
        reportSource_ = source;
    }
    return source;
}

Bstr ReportAgentBase::sourceIdentifier() const {
    const StringView tracingId = ReadViewerDebugInfo() ? GetRequestTracingId(requestUri_) : StringView();
    if (tracingId.empty()) return advancedSourceState_;
    // A state of "S" and a tracing id of "7" give "S:7".
    return Bstr(advancedSourceState_.str().append(u":").append(tracingId));
}

void ReportAgentBase::setReportSource(const Variant& source) {
    throughDocument_ = Variant();
    requestContext_ = Create(coclass::RequestContext);
    unsureConnsNum_ = 0;
    reportSource_ = source;

    const auto made = std::find_if(madeSources_.begin(), madeSources_.end(), [&](const MadeSource& candidate) {
        return IsSameObject(candidate.source, source.object());
    });
    // A source that this agent made gets its specification back; for one that it does not know,
    // the specification is left empty.
    savedSourceSpec_ = made == madeSources_.end() ? Variant() : made->specification;

    if (!IsGiven(source)) resetRequestContext();
}

Bstr ReportAgentBase::getReportUri() {
    const Variant& specification = reportSource_.object() ? savedSourceSpec_ : reportSource_;
    return IsGiven(specification) ? Get(getReportSourceFactory(), &IReportSourceFactory::getSourceUri, specification)
                                  : Bstr();
}

bool ReportAgentBase::isReportGivenAsObject() const {
    // The saved specification is looked at first, because a source that has been made is itself an
    // object and would make a report given by name look like one given as an object.
    return (IsGiven(savedSourceSpec_) ? savedSourceSpec_ : reportSource_).object() != nullptr;
}

void ReportAgentBase::resetReportSource() {
    // A source that was handed over without a specification stays, since there is nothing to make
    // it from again.
    if (reportSource_.object() && IsGiven(savedSourceSpec_)) reportSource_ = savedSourceSpec_;
}

void ReportAgentBase::refreshReport() {
    if (const auto source = getReportSource()) Call(source, &IReportSource::refresh);
}

ComPtr<IReportSourceFactory> ReportAgentBase::getReportSourceFactory() {
    if (!sourceFactory_) {
        if (factoryProgId_.empty()) Raise(E_FAIL);
        GUID clsid{};
        CheckHR(CLSIDFromProgID(factoryProgId_.c_str(), &clsid));
        CheckHR(CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IReportSourceFactory::iid, sourceFactory_.putVoid()));
    }
    return sourceFactory_;
}

void ReportAgentBase::setLocaleId(LCID locale) {
    if (locale == localeId_) return;
    localeId_ = locale;
    resetReportSource();
}

void ReportAgentBase::setLocaleName(StringView name) {
    if (name.empty() || name == localeName_) return;
    localeName_ = name;
    resetReportSource();
}

// The report state lives in the request context, which only a page request context can copy: it carries one.
void ReportAgentBase::setAside(SetAside& aside) {
    const auto carrier = Create(coclass::PageRequestContext);
    Call(carrier, &IPageRequestContext::putRequestContext, requestContext_);
    // The agent is kept before its context is replaced, so the kept copy holds the original
    // context and the running agent goes on with the clone.
    aside.keep(*this);
    aside.replace(requestContext_,
                  Get(Get(carrier, &IPageRequestContext::Clone, true), &IPageRequestContext::getRequestContext));
}

ComPtr<IUnknown> ReportAgentBase::getRequestContext() const { return Query<IUnknown>(requestContext_); }

void ReportAgentBase::setRequestContext(IUnknown* context) {
    if (!context) Raise(E_POINTER);
    requestContext_ = Query<IRequestContext>(context);
}

void ReportAgentBase::clearRequestCache() {
    navigationTarget_.reset();
    throughDocument_ = Variant();
    // The entry of the source in use stays, because setReportSource needs it to find the
    // specification if that source is handed back.
    std::erase_if(madeSources_,
                  [&](const MadeSource& made) { return !IsSameObject(made.source, reportSource_.object()); });
}

}  // namespace orvelline
