// What the page script sets and reads: the report source, formulas, logons and parameters.
#include "controls/framework/ISorvaneReportServerControlImpl.h"
#include "support/Boundary.h"
#include "support/BstrFormatter.h"
#include "support/ComCall.h"
#include "support/ResourceStrings.h"

namespace orvelline {

const DispatchTable& ISorvaneReportServerControlImpl::ReportServerControlMembers() {
    using I = ISorvaneReportServerControl;
    static const DispatchTable table{
        I::iid,
        {
            Property<&I::get_Device>(u"Device", 1),
            Property<&I::get_Name, &I::put_Name>(u"Name", 2),
            Property<&I::get_Request>(u"Request", 3),
            Property<&I::get_Response>(u"Response", 4),
            Property<&I::get_Session>(u"Session", 5),
            Property<&I::get_ViewState, &I::put_ViewState>(u"ViewState", 6),
            Property<&I::get_IsOwnForm, &I::put_IsOwnForm>(u"IsOwnForm", 7),
            Property<&I::get_IsOwnPage, &I::put_IsOwnPage>(u"IsOwnPage", 8),
            Property<&I::get_Height, &I::put_Height>(u"Height", 10),
            Property<&I::get_Left, &I::put_Left>(u"Left", 11),
            Property<&I::get_Top, &I::put_Top>(u"Top", 12),
            Property<&I::get_Width, &I::put_Width>(u"Width", 13),
            Property<&I::get_IsIgnoreViewStateOnLoad, &I::put_IsIgnoreViewStateOnLoad>(u"IsIgnoreViewStateOnLoad", 15),
            Property<&I::get_LCID>(u"LCID", 16),
            Method<&I::ProcessHttpRequest>(u"ProcessHttpRequest", 14),
            Method<&I::GetHtmlContent>(u"GetHtmlContent", 17),
            Property<&I::get_URI, &I::put_URI>(u"URI", 18),
            Property<&I::get_DatabaseLogOnInfos, &I::put_DatabaseLogOnInfos>(u"DatabaseLogOnInfos", 102),
            Property<&I::get_ParameterFields, &I::put_ParameterFields>(u"ParameterFields", 103),
            Property<&I::get_ReportSource, &I::put_ReportSource>(u"ReportSource", 104),
            Property<&I::get_SelectionFormula, &I::put_SelectionFormula>(u"SelectionFormula", 106),
            Property<&I::get_EnableLogonPrompt, &I::put_EnableLogonPrompt>(u"EnableLogonPrompt", 107),
            Property<&I::get_EnableParameterPrompt, &I::put_EnableParameterPrompt>(u"EnableParameterPrompt", 108),
            Property<&I::get_EnterpriseLogon, &I::put_EnterpriseLogon>(u"EnterpriseLogon", 111),
            Property<&I::get_StyleSheetFileName, &I::put_StyleSheetFileName>(u"StyleSheetFileName", 112),
            Method<&I::Refresh>(u"Refresh", 113),
            Property<&I::get_ReportSourceClassFactoryProgID, &I::put_ReportSourceClassFactoryProgID>(
                u"ReportSourceClassFactoryProgID", 114),
            Property<&I::get_ReuseParameterValuesOnRefresh, &I::put_ReuseParameterValuesOnRefresh>(
                u"ReuseParameterValuesOnRefresh", 116),
            Property<nullptr, &I::put_ViewTimeSelectionFormula>(u"ViewTimeSelectionFormula", 117),
        }};
    return table;
}

HRESULT ISorvaneReportServerControlImpl::navigateTo(BSTR dataContext, BSTR objectName) noexcept {
    if (!objectName) return E_INVALIDARG;
    return Boundary(lcid_, [&] { queueNavigation({{}, String(BstrView(dataContext)), String(BstrView(objectName))}); });
}

void ISorvaneReportServerControlImpl::setReportSource(const Variant& source) {
    if (!reportSourceChanged_) switchReportSource(source, SourceSwitch::Announced);
}

void ISorvaneReportServerControlImpl::switchReportSource(const Variant& source, SourceSwitch how) {
    getReportAgent().setReportSource(source);
    if (events_ && how != SourceSwitch::Silent) CheckHR(events_->fire(kOnReportSourceChanged));
}

void ISorvaneReportServerControlImpl::queueFormula(StringView key, BSTR formula) {
    if (!reportSourceChanged_) getPropertyTable().putString(key, Bstr::Copy(formula));
}

void ISorvaneReportServerControlImpl::queueLogOnInfos(IDispatch* logons) {
    if (reportSourceChanged_) return;
    userLogons_ = TryQuery<IConnectionInfos>(logons);
    getPropertyTable().putObject(kLogOnInfosKey, logons);
}

void ISorvaneReportServerControlImpl::queueParameterFields(IDispatch* fields) {
    if (reportSourceChanged_) return;
    userParameters_ = TryQuery<IParameterFields>(fields);
    getPropertyTable().putObject(kParameterFieldsKey, fields);
}

void ISorvaneReportServerControlImpl::requireViewState(StringView property) const {
    if (viewStateLoaded_) return;
    BstrFormatter message(LoadResString(lcid_, StringId::PropertyNotAvailable));
    RaiseComposedError(
        E_FAIL,
        message.appendString(property).appendString(u"ProcessHttpRequest").appendString(u"GetHtmlContent").format());
}

Bstr ISorvaneReportServerControlImpl::getSelectionFormula() {
    requireViewState(u"SelectionFormula");
    if (propertyTable_.contains(kSelectionFormulaKey)) return propertyTable_.getString(kSelectionFormulaKey);
    return getReportAgent().getSelectionFormula();
}

ComPtr<IConnectionInfos> ISorvaneReportServerControlImpl::getDatabaseLogOnInfos() {
    requireViewState(u"DatabaseLogOnInfos");
    const auto queued = propertyTable_.getObject<IUnknown>(kLogOnInfosKey);
    return queued ? Query<IConnectionInfos>(queued) : getReportAgent().getLogOnInfos(false);
}

ComPtr<IParameterFields> ISorvaneReportServerControlImpl::getParameterFields() {
    requireViewState(u"ParameterFields");
    const auto queued = propertyTable_.getObject<IUnknown>(kParameterFieldsKey);
    return queued ? Query<IParameterFields>(queued) : getReportAgent().getParameterFields();
}

}  // namespace orvelline
