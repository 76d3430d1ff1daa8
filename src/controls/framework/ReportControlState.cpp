// The report control's share of the view state, and the replay of what the page script queued.
#include "controls/framework/ISorvaneReportServerControlImpl.h"
#include "controls/framework/UserDefinedValues.h"
#include "support/ComCall.h"

namespace orvelline {
namespace {

constexpr StringView kAgentStateKey = u"ReportViewState";
constexpr StringView kSourceChangedKey = u"RptSrc_Changed";
constexpr StringView kPendingUriKey = u"pendinguri";
constexpr StringView kPendingDataContextKey = u"pendingdatacontext";
constexpr StringView kPendingObjectNameKey = u"pendingobjectname";
constexpr StringView kUserParametersKey = u"UserParams";
constexpr StringView kUserLogonsKey = u"UserLogons";

constexpr StringView kRefreshAction = u"refresh";
constexpr StringView kNavigateAction = u"ActionNavigateTo";
constexpr StringView kUriKey = u"uri";
constexpr StringView kDataContextKey = u"DataContext";
constexpr StringView kObjectNameKey = u"ObjectName";

// Replaces a collection by the bag's, if the bag has one.
template <class I>
void TakeObject(const Bag& bag, StringView key, ComPtr<I>& collection) {
    if (auto held = bag.getObject<I>(key)) collection = std::move(held);
}

}  // namespace

void ISorvaneReportServerControlImpl::initReportAgent() {
    getReportAgent().setLocaleId(lcid_);
    getReportAgent().setLocaleName(languageName_);
}

void ISorvaneReportServerControlImpl::loadViewState(const Bag& state) {
    if (state) {
        if (state.contains(kSourceChangedKey)) {
            reportSourceChanged_ = state.getBool(kSourceChangedKey);
            for (StringView key : {kLogOnInfosKey, kSelectionFormulaKey, kParameterFieldsKey, kViewTimeFormulaKey}) {
                getPropertyTable().remove(key);
            }
        }
        getReportAgent().loadReportState(state.getBag(kAgentStateKey));
        pending_ = {state.getString(kPendingUriKey).str(), state.getString(kPendingDataContextKey).str(),
                    state.getString(kPendingObjectNameKey).str()};
        if (reuseParameterValuesOnRefresh_) TakeObject(state, kUserParametersKey, userParameters_);
        TakeObject(state, kUserLogonsKey, userLogons_);
    }
    viewStateLoaded_ = true;
}

Bag ISorvaneReportServerControlImpl::saveViewState() {
    Bag state = Bag::New();
    state.putBag(kAgentStateKey, getReportAgent().saveReportState());
    state.putBoolUnless(kSourceChangedKey, reportSourceChanged_, false);
    if (isPromptPending()) {
        state.putStringUnlessEmpty(kPendingUriKey, pending_.uri);
        state.putStringUnlessEmpty(kPendingDataContextKey, pending_.dataContext);
        state.putStringUnlessEmpty(kPendingObjectNameKey, pending_.objectName);
    }
    if (userParameters_) state.putObject(kUserParametersKey, userParameters_);
    if (userLogons_) state.putObject(kUserLogonsKey, userLogons_);
    return state;
}

void ISorvaneReportServerControlImpl::endRequest() {
    ISorvaneServerControlImpl::endRequest();
    getReportAgent().clearRequestCache();
}

void ISorvaneReportServerControlImpl::setAsideRequest(SetAside& aside) {
    ISorvaneServerControlImpl::setAsideRequest(aside);
    aside.keep(static_cast<ReportServerControlFields&>(*this));
    // What the other request's page queues, it takes for itself.
    if (propertyTable_) aside.replace(propertyTable_, Bag(Get(propertyTable_.get(), &IPropertyBag::Clone, false)));
    getReportAgent().setAside(aside);
}

void ISorvaneReportServerControlImpl::clearRequestFlags() {
    ISorvaneServerControlImpl::clearRequestFlags();
    needsLogonPrompt_ = false;
    needsParameterPrompt_ = false;
    logonRetryDone_ = false;
    parameterRetryDone_ = false;
    reportSourceChanged_ = false;
    pending_ = {};
    refusals_.clear();
    answeredLogons_.clear();
}

void ISorvaneReportServerControlImpl::addActionStackEntry(StringView name, Variant parameters) {
    actionStack_.push_back({String(name), std::move(parameters)});
}

const Bag& ISorvaneReportServerControlImpl::getPropertyTable() {
    if (!propertyTable_) propertyTable_ = Bag::New();
    return propertyTable_;
}

void ISorvaneReportServerControlImpl::queueRefresh() { addActionStackEntry(kRefreshAction); }

void ISorvaneReportServerControlImpl::queueNavigation(const Navigation& navigation) {
    const Bag parameters = Bag::New();
    parameters.putString(kUriKey, navigation.uri);
    parameters.putString(kDataContextKey, navigation.dataContext);
    parameters.putString(kObjectNameKey, navigation.objectName);
    addActionStackEntry(kNavigateAction, parameters.get());
}

void ISorvaneReportServerControlImpl::updateViewState() {
    NameFailure(u"updateViewState failed", [&] {
        replayActionStack();
        applyPropertyTable();
        actionStack_.clear();
        if (propertyTable_) propertyTable_.removeAll();
    });
}

void ISorvaneReportServerControlImpl::replayActionStack() {
    // Over a copy: an event sink may queue more.
    for (const QueuedAction& action : std::vector(actionStack_)) {
        if (action.name == kRefreshAction) refreshInternal();
        if (action.name == kNavigateAction) replayNavigation(action.bag());
    }
}

void ISorvaneReportServerControlImpl::replayNavigation(const Bag& parameters) {
    navigateToReportPart({parameters.getString(kUriKey).str(), parameters.getString(kDataContextKey).str(),
                          parameters.getString(kObjectNameKey).str()},
                         SourceSwitch::Silent);
}

void ISorvaneReportServerControlImpl::applyPropertyTable() {
    ReportAgentBase& agent = getReportAgent();
    const Bag& table = propertyTable_;
    if (table.contains(kSelectionFormulaKey)) agent.setSelectionFormula(table.getString(kSelectionFormulaKey));
    if (table.contains(kViewTimeFormulaKey)) agent.setViewTimeSelectionFormula(table.getString(kViewTimeFormulaKey));
    if (table.contains(kParameterFieldsKey)) {
        TakeObject(table, kParameterFieldsKey, userParameters_);
        if (const auto fields = agent.getParameterFields()) {
            MergeUserDefinedParameters(userParameters_.get(), *fields);
            agent.setParameterFields(fields.get());
        }
    }
    if (table.contains(kLogOnInfosKey)) {
        TakeObject(table, kLogOnInfosKey, userLogons_);
        if (const auto logons = agent.getLogOnInfos(false)) {
            MergeUserDefinedLogons(userLogons_.get(), *logons);
            agent.setLogOnInfos(logons.get());
        }
    }
}

void ISorvaneReportServerControlImpl::refreshInternal() {
    NameFailure(u"refreshInternal failed", [&] {
        ReportAgentBase& agent = getReportAgent();
        if (!reuseParameterValuesOnRefresh_) {
            if (const auto state = agent.getReportStateInfo()) {
                Call(state, &IReportStateInfo::putParameterFields, nullptr);
            }
            if (!resetParameterFields()) agent.setParameterFields(userParameters_.get());
        }
        agent.refreshReport();
    });
}

}  // namespace orvelline
