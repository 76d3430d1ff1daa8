// The agent's part of the view state. Pages that users hold carry these keys, so they do not change.
#include "controls/agents/ReportAgentBase.h"
#include "support/ComCall.h"

namespace orvelline {
namespace {

constexpr StringView kParameters = u"ParameterInfo";
constexpr StringView kLogons = u"LogOnInfo";
constexpr StringView kUnsureConnections = u"UnsureConnsNum";
constexpr StringView kSelectionFormula = u"SelectionFormula";
constexpr StringView kViewTimeFormula = u"VtSlnFmla";
constexpr StringView kAdvancedState = u"AdvRptSrcState";
constexpr StringView kReportUri = u"ReportURI";

constexpr int32_t kMostSavedPickListEntries = 50;

// A pick list can be long, and a parameter that has its value needs none.
void TrimForSaving(const ComPtr<IParameterField>& field) {
    Call(field, &IParameterField::putFieldOption, 0);
    const auto chosen = Get(field, &IParameterField::getCurrentValues);
    if (chosen && Get(chosen, &IParameterValues::get_Count) > 0) {
        Call(field, &IParameterField::putDefaultValues, nullptr);
    } else if (const auto pickList = Get(field, &IParameterField::getDefaultValues)) {
        for (int32_t count = Get(pickList, &IParameterValues::get_Count); count > kMostSavedPickListEntries; --count) {
            Call(pickList, &IParameterValues::Remove, count - 1);
        }
    }
}

void SaveParameters(const ComPtr<IParameterFields>& fields, const Bag& bag) {
    const auto copy = Get(fields, &IParameterFields::Clone, true);
    const int32_t count = Get(copy, &IParameterFields::get_Count);
    for (int32_t index = 0; index < count; ++index) {
        if (const auto field = Query<IParameterField>(Get(copy, &IParameterFields::get_Item, index))) {
            TrimForSaving(field);
        }
    }
    if (count > 0) bag.putObject(kParameters, copy);
}

// An entry of another kind counts as absent.
Bstr FindText(const Bag& bag, StringView key) {
    return TryGet(bag.get(), &IPropertyBag::getString, key).value_or(Bstr());
}

template <class I>
ComPtr<I> FindObject(const Bag& bag, StringView key) {
    return TryQuery<I>(TryGet(bag.get(), &IPropertyBag::getObject, key).value_or(nullptr));
}

// A formula that the state already has stays.
template <class Getter, class Put>
void LoadFormula(const Bstr& saved, const ComPtr<IReportStateInfo>& state, Getter getter, Put put) {
    if (!saved.empty() && Get(state, getter).empty()) Call(state, put, saved);
}

}  // namespace

Bag ReportAgentBase::saveReportState() {
    const Bag bag = Bag::New();
    saveReportChoices(bag);
    if (const auto advanced = TryQuery<IAdvancedSourceState>(getReportSource())) {
        bag.putStringUnlessEmpty(kAdvancedState, Get(advanced, &IAdvancedSourceState::getAdvancedState));
    }
    if (IsGiven(savedSourceSpec_) || IsGiven(enterpriseLogon_)) {
        bag.putStringUnlessEmpty(kReportUri,
                                 Get(getReportSourceFactory(), &IReportSourceFactory::getSourceUri, savedSourceSpec_));
    }
    return bag;
}

void ReportAgentBase::saveReportChoices(const Bag& bag) const {
    const auto state = getReportStateInfo();
    if (!state) return;
    if (const auto fields = TryGet(state, &IReportStateInfo::getParameterFields).value_or(nullptr)) {
        SaveParameters(fields, bag);
    }
    if (const auto logons = TryGet(state, &IReportStateInfo::getLogOnInfo).value_or(nullptr)) {
        bag.putObject(kLogons, logons);
    }
    bag.putLongUnless(kUnsureConnections, unsureConnsNum_, 0);
    bag.putStringUnlessEmpty(kSelectionFormula, TryGet(state, &IReportStateInfo::getSelectionFormula).value_or(Bstr()));
    bag.putStringUnlessEmpty(kViewTimeFormula, Get(state, &IReportStateInfo::getViewTimeSelectionFormula));
}

void ReportAgentBase::loadReportState(const Bag& bag) {
    if (!bag) return;
    // The report comes first, because setting it wipes the state.
    if (const Bstr uri = FindText(bag, kReportUri); !uri.empty()) {
        setReportSource(Get(getReportSourceFactory(), &IReportSourceFactory::getSourceSpec, uri));
    }
    loadReportChoices(bag);

    if (Bstr advancedState = bag.getString(kAdvancedState); !advancedState.empty()) {
        advancedSourceState_ = std::move(advancedState);
        if (const auto advanced = TryQuery<IAdvancedSourceState>(getReportSource())) {
            Call(advanced, &IAdvancedSourceState::putAdvancedState, advancedSourceState_);
        }
    }
}

void ReportAgentBase::loadReportChoices(const Bag& bag) {
    using State = IReportStateInfo;
    unsureConnsNum_ = bag.getLong(kUnsureConnections);
    if (!bag.contains(kSelectionFormula) && !bag.contains(kViewTimeFormula) && !bag.contains(kLogons) &&
        !bag.contains(kParameters)) {
        return;
    }

    const auto state = currentOrNewState();
    LoadFormula(FindText(bag, kSelectionFormula), state, &State::getSelectionFormula, &State::putSelectionFormula);
    LoadFormula(FindText(bag, kViewTimeFormula), state, &State::getViewTimeSelectionFormula,
                &State::putViewTimeSelectionFormula);
    if (const auto logons = FindObject<IConnectionInfos>(bag, kLogons)) Call(state, &State::putLogOnInfo, logons);
    if (const auto fields = FindObject<IParameterFields>(bag, kParameters)) {
        Call(state, &State::putParameterFields, fields);
    }
    setReportStateInfo(state.get());
}

}  // namespace orvelline
