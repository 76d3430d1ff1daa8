// What a parts viewer shows: a tree of report objects, the data in which they are looked for, and a title.
#pragma once

#include "contracts/ReportPartsDefinition.h"
#include "support/xml/SerializableObject.h"

namespace orvelline {

class SorvaneReportPartsDefinition final : public SerializableImpl<ISorvaneReportPartsDefinition> {
public:
    SorvaneReportPartsDefinition();

    const DispatchTable& dispatchTable() const override;

    HRESULT COMCALL get_DataContext(BSTR* context) noexcept override { return Answer(context, dataContext_); }
    HRESULT COMCALL put_DataContext(BSTR context) noexcept override { return Store(dataContext_, context); }
    HRESULT COMCALL get_ReportPartNodes(ISorvaneReportPartNodes** nodes) noexcept override {
        return Answer(nodes, nodes_);
    }
    HRESULT COMCALL put_ReportPartNodes(ISorvaneReportPartNodes* nodes) noexcept override {
        return Store(nodes_, nodes);
    }
    HRESULT COMCALL get_Title(BSTR* title) noexcept override { return Answer(title, title_); }
    HRESULT COMCALL put_Title(BSTR title) noexcept override { return Store(title_, title); }

    HRESULT COMCALL get_ReportPartIDs(IReportPartIDs** ids) noexcept override;
    HRESULT COMCALL FindDrillDownParts(BSTR name, IReportPartIDs** ids) noexcept override;
    HRESULT COMCALL ContainsReportPartIDs(IReportPartIDs* ids, BOOL* found) noexcept override;

private:
    void save(const XmlElement& element, ISerializationContext* context) override;
    void load(const XmlElement& element, ISerializationContext* context) override;

    String dataContext_;
    ComPtr<ISorvaneReportPartNodes> nodes_;
    String title_;
};

}  // namespace orvelline
