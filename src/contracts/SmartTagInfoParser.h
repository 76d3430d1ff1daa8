// Reads the request of a smart tag into the objects that a viewer needs to show the tagged report object.
#pragma once

#include "contracts/ConnectionInfo.h"
#include "contracts/ParameterField.h"

namespace orvelline {

struct ISorvaneReportSmartTagInfoParser : Interface<"37D82847-4966-43B8-AB59-8671349AC58B"_guid, IDispatch> {
    /// Takes the ASP request, and replaces every result.
    virtual HRESULT COMCALL Init(IDispatch* request) noexcept = 0;
    /// These three give null and S_FALSE when the request had nothing for them.
    virtual HRESULT COMCALL get_ConnectionInfos(IConnectionInfos** logons) noexcept = 0;
    virtual HRESULT COMCALL get_ParameterFields(IParameterFields** fields) noexcept = 0;
    virtual HRESULT COMCALL get_EnterpriseLogon(IPropertyBag** logon) noexcept = 0;
    /// VT_DISPATCH: a parts definition with one node.
    virtual HRESULT COMCALL get_ReportParts(VARIANT* definition) noexcept = 0;
    virtual HRESULT COMCALL get_DataContext(BSTR* context) noexcept = 0;
    virtual HRESULT COMCALL get_ObjectName(BSTR* name) noexcept = 0;
    /// As the request gave it: the page decides whether to open that report.
    virtual HRESULT COMCALL get_ReportSource(BSTR* name) noexcept = 0;
};

}  // namespace orvelline
