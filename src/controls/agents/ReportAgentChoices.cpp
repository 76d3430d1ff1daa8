// The report state: the logons, parameters and formulas that were chosen, and what the report still asks for.
#include "controls/agents/ReportAgentBase.h"
#include "support/ComCall.h"

namespace orvelline {
namespace {

// A missing state reads as one in which nothing is chosen.
template <class Getter>
auto Read(const ComPtr<IReportStateInfo>& state, Getter getter) -> decltype(Get(state, getter)) {
    if (!state) return {};
    return Get(state, getter);
}

template <class Collection>
bool HasItems(const ComPtr<Collection>& collection) {
    return collection && Get(collection, &Collection::get_Count) > 0;
}

template <class Collection>
bool AreEqual(const ComPtr<Collection>& stored, Collection* given) {
    return stored && given ? Get(stored, &Collection::Equals, given) : stored == given;
}

template <class Getter, class Put>
void CopyChoice(const ComPtr<IReportStateInfo>& from, const ComPtr<IReportStateInfo>& to, Getter getter, Put put) {
    if (const auto value = TryGet(from, getter)) Call(to, put, *value);
}

ComPtr<IPromptingRequestInfo> NewPromptingRequest(bool withSubreports, StringView subreport = {}) {
    auto request = Create(coclass::PromptingRequestInfo);
    Call(request, &IPromptingRequestInfo::putRequestFlag, true);
    if (!subreport.empty()) Call(request, &IPromptingRequestInfo::putSubreportName, subreport);
    Call(request, &IPromptingRequestInfo::putSubreportFlag, withSubreports);
    return request;
}

}  // namespace

ComPtr<IReportStateInfo> ReportAgentBase::getReportStateInfo() const {
    return Get(requestContext_, &IRequestContext::getReportStateInfo);
}

void ReportAgentBase::setReportStateInfo(IReportStateInfo* state) {
    if (state) Call(requestContext_, &IRequestContext::putReportStateInfo, state);
}

ComPtr<IReportStateInfo> ReportAgentBase::currentOrNewState() const {
    auto state = getReportStateInfo();
    return state ? state : Create(coclass::ReportStateInfo);
}

// The old state stays as it is, since a context that a control has kept may hold it.
template <class Put, class Value>
void ReportAgentBase::replaceInState(Put put, const Value& value) {
    using State = IReportStateInfo;
    const auto changed = Create(coclass::ReportStateInfo);
    if (const auto old = getReportStateInfo()) {
        CopyChoice(old, changed, &State::getParameterFields, &State::putParameterFields);
        CopyChoice(old, changed, &State::getLogOnInfo, &State::putLogOnInfo);
        CopyChoice(old, changed, &State::getSelectionFormula, &State::putSelectionFormula);
        CopyChoice(old, changed, &State::getViewTimeSelectionFormula, &State::putViewTimeSelectionFormula);
    }
    Call(changed, put, value);
    resetRequestContext();
    setReportStateInfo(changed.get());
}

ComPtr<IConnectionInfos> ReportAgentBase::getStoredLogOnInfos() const {
    return Read(getReportStateInfo(), &IReportStateInfo::getLogOnInfo);
}

ComPtr<IConnectionInfos> ReportAgentBase::getLogOnInfos(bool forPrompting) {
    auto stored = getStoredLogOnInfos();
    if (forPrompting) return unsureConnsNum_ != 0 ? stored : requestLogOnInfos(getPromptingContext());
    return HasItems(stored) ? stored : requestLogOnInfos({});
}

ComPtr<IConnectionInfos> ReportAgentBase::requestLogOnInfos(StringView subreport) {
    const auto source = getReportSource();
    if (!source) return nullptr;
    const auto wanted =
        Get(source, &IReportSource::getPromptConnectionInfos, NewPromptingRequest(!subreport.empty(), subreport));
    return wanted ? mergeLogOnInfos(*wanted) : nullptr;
}

ComPtr<IConnectionInfos> ReportAgentBase::mergeLogOnInfos(IConnectionInfos& wanted) {
    const auto state = currentOrNewState();
    unsureConnsNum_ = Get(wanted, &IConnectionInfos::get_Count);

    auto logons = Get(state, &IReportStateInfo::getLogOnInfo);
    if (HasItems(logons)) {
        for (int32_t index = 0; index < unsureConnsNum_; ++index) {
            Call(logons, &IConnectionInfos::Add, Get(wanted, &IConnectionInfos::get_Item, index));
        }
    } else {
        logons = &wanted;
    }
    Call(state, &IReportStateInfo::putLogOnInfo, logons);
    setReportStateInfo(state.get());
    return logons;
}

void ReportAgentBase::setLogOnInfos(IConnectionInfos* logons) {
    if (!AreEqual(getStoredLogOnInfos(), logons)) replaceInState(&IReportStateInfo::putLogOnInfo, logons);
}

ComPtr<IParameterFields> ReportAgentBase::getParameterFields() {
    auto fields = Read(getReportStateInfo(), &IReportStateInfo::getParameterFields);
    if (HasItems(fields)) return fields;

    const auto source = getReportSource();
    if (!source) return nullptr;
    fields = Get(source, &IReportSource::getPromptParameterFields, NewPromptingRequest(true));
    const auto state = currentOrNewState();
    Call(state, &IReportStateInfo::putParameterFields, fields);
    setReportStateInfo(state.get());
    return fields;
}

void ReportAgentBase::setParameterFields(IParameterFields* fields) {
    if (AreEqual(Read(getReportStateInfo(), &IReportStateInfo::getParameterFields), fields)) return;
    replaceInState(&IReportStateInfo::putParameterFields, fields);
}

Bstr ReportAgentBase::getSelectionFormula() {
    Bstr formula = Read(getReportStateInfo(), &IReportStateInfo::getSelectionFormula);
    if (!formula.empty()) return formula;

    const auto source = getReportSource();
    if (!source) return {};
    const auto resolved =
        Get(source, &IReportSource::resolveRequestContext, TryQuery<IRequestContext>(getRequestContext()));
    if (!resolved) Raise(E_UNEXPECTED);
    formula = Read(Get(resolved, &IRequestContext::getReportStateInfo), &IReportStateInfo::getSelectionFormula);

    const auto state = currentOrNewState();
    Call(state, &IReportStateInfo::putSelectionFormula, formula);
    setReportStateInfo(state.get());
    return formula;
}

// The view state keeps no empty formula, so setting one again after every load must not count as a change.
void ReportAgentBase::setSelectionFormula(StringView formula) {
    if (Read(getReportStateInfo(), &IReportStateInfo::getSelectionFormula) == formula) return;
    replaceInState(&IReportStateInfo::putSelectionFormula, formula);
}

Bstr ReportAgentBase::getViewTimeSelectionFormula() const {
    Bstr formula = Read(getReportStateInfo(), &IReportStateInfo::getViewTimeSelectionFormula);
    return formula.empty() ? Bstr() : formula;
}

void ReportAgentBase::setViewTimeSelectionFormula(StringView formula) {
    if (getViewTimeSelectionFormula() == formula) return;
    replaceInState(&IReportStateInfo::putViewTimeSelectionFormula, formula);
}

}  // namespace orvelline
