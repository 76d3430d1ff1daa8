// The grid viewer's interface. It has no events. The order of the members is public.
#pragma once

#include "contracts/ColumnFormat.h"
#include "contracts/ServerControl.h"

namespace orvelline {

struct ISorvaneReportGridViewer : Interface<"4AE80097-25D8-4694-A70F-947CEDA234E3"_guid, ISorvaneReportServerControl> {
    /// Needed for every request, and let go after it. An object that is no report document counts as null.
    virtual HRESULT COMCALL get_ReportDocument(IDispatch** document) noexcept = 0;
    virtual HRESULT COMCALL put_ReportDocument(IDispatch* document) noexcept = 0;
    /// A value that is not above 0 is ignored.
    virtual HRESULT COMCALL get_GridToTreeRatio(double* ratio) noexcept = 0;
    virtual HRESULT COMCALL put_GridToTreeRatio(double ratio) noexcept = 0;
    /// May be null. A request replaces the collection by one of the formats that it applied.
    virtual HRESULT COMCALL get_ColumnFormats(IColumnFormats** formats) noexcept = 0;
    /// Formats of another kind are refused, and leave the grid with none.
    virtual HRESULT COMCALL put_ColumnFormats(IDispatch* formats) noexcept = 0;
    /// The rows in a batch; 0 or less shows all. It starts as 50, and every request leaves it at 10.
    virtual HRESULT COMCALL get_PageSize(int32_t* rows) noexcept = 0;
    virtual HRESULT COMCALL put_PageSize(int32_t rows) noexcept = 0;
    virtual HRESULT COMCALL get_HasGotoRecordButton(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_HasGotoRecordButton(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_HasToggleGroupTreeButton(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_HasToggleGroupTreeButton(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_HasToggleViewButton(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_HasToggleViewButton(VARIANT_BOOL value) noexcept = 0;
    /// When false, the grid scrolls within its share of Width and Height.
    virtual HRESULT COMCALL get_IsBestFitGrid(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_IsBestFitGrid(VARIANT_BOOL value) noexcept = 0;
    /// On a post-back the value in the view state holds.
    virtual HRESULT COMCALL get_IsDisplayGroupTree(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_IsDisplayGroupTree(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_IsDisplayBottomToolbar(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_IsDisplayBottomToolbar(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_IsDisplayTopToolbar(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_IsDisplayTopToolbar(VARIANT_BOOL value) noexcept = 0;
    /// The put waits until the view state is loaded, and so overrules it.
    virtual HRESULT COMCALL get_IsFlatView(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_IsFlatView(VARIANT_BOOL value) noexcept = 0;
};

}  // namespace orvelline
