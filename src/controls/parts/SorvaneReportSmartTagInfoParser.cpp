#include "controls/parts/SorvaneReportSmartTagInfoParser.h"

#include "controls/parts/SmartTagLogon.h"
#include "controls/parts/SmartTagPrompts.h"
#include "platform/Dispatch.h"
#include "support/AcceptLanguageParser.h"
#include "support/Bag.h"
#include "support/Boundary.h"
#include "support/ComCall.h"
#include "support/RequestValue.h"

namespace orvelline {

namespace {

ComPtr<ISorvaneReportPartsDefinition> BuildReportParts(StringView dataContext, StringView objectName) {
    const auto node = Create(coclass::SorvaneReportPartNode);
    Call(node, &ISorvaneReportPartNode::put_Name, objectName);
    auto definition = Create(coclass::SorvaneReportPartsDefinition);
    Call(definition, &ISorvaneReportPartsDefinition::put_DataContext, dataContext);
    Call(Get(definition, &ISorvaneReportPartsDefinition::get_ReportPartNodes), &ISorvaneReportPartNodes::Add, node);
    return definition;
}

ComPtr<IPropertyBag> BuildEnterpriseLogon(IRequest* request, RequestCollection collection) {
    const String server = GetRequestValue(request, collection, u"kpxname");
    const String user = GetRequestValue(request, collection, u"kpxuserid");
    if (server.empty() || user.empty()) return nullptr;
    const Bag logon = Bag::New();
    logon.putString(u"ze_kpx", server);
    logon.putString(u"ze_usr", user);
    logon.putString(u"ze_pwd", GetRequestValue(request, collection, u"kpxpassword"));
    logon.putString(u"ze_auth", GetRequestValue(request, collection, u"kpxauthentication"));
    return logon.get();
}

template <class I>
HRESULT AnswerIfAny(I** out, const ComPtr<I>& object) noexcept {
    if (!out) return E_INVALIDARG;
    *out = HandOut<I*>(object);
    return object ? S_OK : S_FALSE;
}

}  // namespace

const DispatchTable& SorvaneReportSmartTagInfoParser::dispatchTable() const {
    using I = ISorvaneReportSmartTagInfoParser;
    static const DispatchTable table{I::iid,
                                     {
                                         Method<&I::Init>(u"Init", 300),
                                         Property<&I::get_ConnectionInfos>(u"ConnectionInfos", 301),
                                         Property<&I::get_ParameterFields>(u"ParameterFields", 302),
                                         Property<&I::get_EnterpriseLogon>(u"EnterpriseLogon", 303),
                                         Property<&I::get_ReportParts>(u"ReportParts", 304),
                                         Property<&I::get_DataContext>(u"DataContext", 305),
                                         Property<&I::get_ObjectName>(u"ObjectName", 306),
                                         Property<&I::get_ReportSource>(u"ReportSource", 307),
                                     }};
    return table;
}

HRESULT COMCALL SorvaneReportSmartTagInfoParser::Init(IDispatch* request) noexcept {
    const auto aspRequest = TryQuery<IRequest>(request);
    if (!aspRequest) return E_INVALIDARG;
    return Boundary(localeId_, [&] { read(aspRequest.get()); });
}

void SorvaneReportSmartTagInfoParser::read(IRequest* request) {
    results_ = {};
    auto variable = [&](StringView name) { return GetRequestValue(request, RequestCollection::ServerVariables, name); };
    const auto collection =
        variable(u"REQUEST_METHOD") == u"POST" ? RequestCollection::Form : RequestCollection::QueryString;
    localeId_ = AcceptLanguageParser(variable(u"HTTP_ACCEPT_LANGUAGE")).getLcid();

    auto value = [&](StringView name) { return GetRequestValue(request, collection, name); };
    results_.dataContext = value(u"datacontext");
    results_.objectName = value(u"name");
    results_.reportSource = value(u"reportsource");
    results_.reportParts = BuildReportParts(results_.dataContext, results_.objectName);
    results_.connectionInfos = BuildConnectionInfos(value(u"databaselogoninfo"));
    results_.parameterFields = BuildParameterFields(value(u"promptinfo"));
    results_.enterpriseLogon = BuildEnterpriseLogon(request, collection);
}

HRESULT COMCALL SorvaneReportSmartTagInfoParser::get_ConnectionInfos(IConnectionInfos** logons) noexcept {
    return AnswerIfAny(logons, results_.connectionInfos);
}

HRESULT COMCALL SorvaneReportSmartTagInfoParser::get_ParameterFields(IParameterFields** fields) noexcept {
    return AnswerIfAny(fields, results_.parameterFields);
}

HRESULT COMCALL SorvaneReportSmartTagInfoParser::get_EnterpriseLogon(IPropertyBag** logon) noexcept {
    return AnswerIfAny(logon, results_.enterpriseLogon);
}

HRESULT COMCALL SorvaneReportSmartTagInfoParser::get_ReportParts(VARIANT* definition) noexcept {
    return AnswerOrInvalidArg(definition, results_.reportParts);
}

HRESULT COMCALL SorvaneReportSmartTagInfoParser::get_DataContext(BSTR* context) noexcept {
    return AnswerOrInvalidArg(context, results_.dataContext);
}

HRESULT COMCALL SorvaneReportSmartTagInfoParser::get_ObjectName(BSTR* name) noexcept {
    return AnswerOrInvalidArg(name, results_.objectName);
}

HRESULT COMCALL SorvaneReportSmartTagInfoParser::get_ReportSource(BSTR* name) noexcept {
    return AnswerOrInvalidArg(name, results_.reportSource);
}

}  // namespace orvelline
