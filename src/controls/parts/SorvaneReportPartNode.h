// One report object of a parts definition, with what a drill on it shows.
#pragma once

#include "contracts/ReportPartsDefinition.h"
#include "support/CopyableObject.h"

namespace orvelline {

// A new id that holds the name alone.
ComPtr<IReportPartID> MakeReportPartID(StringView name);

class SorvaneReportPartNode final : public CopyableImpl<ISorvaneReportPartNode> {
public:
    SorvaneReportPartNode();

    const DispatchTable& dispatchTable() const override;

    HRESULT COMCALL get_Name(BSTR* name) noexcept override;
    HRESULT COMCALL put_Name(BSTR name) noexcept override;
    HRESULT COMCALL get_DrillDownPath(ISorvaneReportPartNodes** path) noexcept override;
    HRESULT COMCALL put_DrillDownPath(ISorvaneReportPartNodes* path) noexcept override;
    HRESULT COMCALL GetReportPartID(IReportPartID** id) noexcept override;

private:
    void copyInto(IUnknown* target, bool deep) override;
    bool hasSameValue(IUnknown* object) override;
    void save(const XmlElement& element, ISerializationContext* context) override;
    void load(const XmlElement& element, ISerializationContext* context) override;

    String name_;
    ComPtr<ISorvaneReportPartNodes> drillDownPath_;
};

}  // namespace orvelline
