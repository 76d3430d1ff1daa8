// Reads the request of a smart tag. It writes nothing: the page hands its results to a viewer.
#pragma once

#include "contracts/Asp.h"
#include "contracts/ReportPartsDefinition.h"
#include "contracts/SmartTagInfoParser.h"
#include "platform/ComObject.h"
#include "platform/Text.h"

namespace orvelline {

// Takes the page's request once, through Init, and then answers from memory. What was read is kept
// as one set in results_, and each getter has its counterpart there, so Init has to come before
// the getters. Until then the set holds only null pointers and empty strings.
class SorvaneReportSmartTagInfoParser final : public ComObject<ISorvaneReportSmartTagInfoParser, ISupportErrorInfo> {
public:
    const DispatchTable& dispatchTable() const override;

    HRESULT COMCALL Init(IDispatch* request) noexcept override;
    HRESULT COMCALL get_ConnectionInfos(IConnectionInfos** logons) noexcept override;
    HRESULT COMCALL get_ParameterFields(IParameterFields** fields) noexcept override;
    HRESULT COMCALL get_EnterpriseLogon(IPropertyBag** logon) noexcept override;
    // The parts definition is held as a typed interface pointer but leaves in a VARIANT, unlike
    // the other objects, which leave as their own interfaces.
    HRESULT COMCALL get_ReportParts(VARIANT* definition) noexcept override;
    HRESULT COMCALL get_DataContext(BSTR* context) noexcept override;
    HRESULT COMCALL get_ObjectName(BSTR* name) noexcept override;
    HRESULT COMCALL get_ReportSource(BSTR* name) noexcept override;

private:
    // Being one struct, the results can be replaced by a single assignment, so that values of two
    // requests need not mix.
    struct Results {
        ComPtr<IConnectionInfos> connectionInfos;
        ComPtr<IParameterFields> parameterFields;
        ComPtr<IPropertyBag> enterpriseLogon;
        ComPtr<ISorvaneReportPartsDefinition> reportParts;
        String dataContext;
        String objectName;
        String reportSource;
    };

    void read(IRequest* request);

    Results results_;
    LCID localeId_ = LOCALE_USER_DEFAULT;  // For error texts only.
};

}  // namespace orvelline
