// One level of a parts definition: the report objects that are shown together.
#pragma once

#include "contracts/ReportPartsDefinition.h"
#include "support/ObjectCollection.h"

namespace orvelline {

class SorvaneReportPartNodes final : public ObjectCollectionImpl<ISorvaneReportPartNodes> {
public:
    SorvaneReportPartNodes();

    const DispatchTable& dispatchTable() const override;

    HRESULT COMCALL get_ReportPartIDs(IReportPartIDs** ids) noexcept override;
    HRESULT COMCALL FindDrillDownParts(BSTR name, IReportPartIDs** ids) noexcept override;
    HRESULT COMCALL ContainsReportPartIDs(IReportPartIDs* ids, BOOL* found) noexcept override;

private:
    bool consistsOf(IReportPartIDs& ids) const;
    bool containsBelow(IReportPartIDs& ids) const;
};

}  // namespace orvelline
