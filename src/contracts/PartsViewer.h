// The parts viewer's interface and events. The order of the members is public.
#pragma once

#include "contracts/ServerControl.h"

namespace orvelline {

struct ISorvaneReportPartsViewer : Interface<"500E386E-8C93-4D5B-A0AF-7F9B762A5B48"_guid, ISorvaneReportServerControl> {
    /// The parts definition, in a VT_UNKNOWN. No value, or an object of another kind, stands for an empty definition,
    /// which shows the report's default parts.
    virtual HRESULT COMCALL get_ReportParts(VARIANT* definition) noexcept = 0;
    virtual HRESULT COMCALL put_ReportParts(VARIANT definition) noexcept = 0;
    /// The records on a page.
    virtual HRESULT COMCALL get_RecordNumber(int32_t* count) noexcept = 0;
    virtual HRESULT COMCALL put_RecordNumber(int32_t count) noexcept = 0;
    virtual HRESULT COMCALL get_EnableDrillDown(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_EnableDrillDown(VARIANT_BOOL value) noexcept = 0;
    /// A row for each part, in place of a row for each record.
    virtual HRESULT COMCALL get_RotateSections(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_RotateSections(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_HasBorder(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_HasBorder(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_ZoomFactor(int32_t* percent) noexcept = 0;
    virtual HRESULT COMCALL put_ZoomFactor(int32_t percent) noexcept = 0;
    virtual HRESULT COMCALL get_PreserveLayout(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_PreserveLayout(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_EnableImageForMobileDevices(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_EnableImageForMobileDevices(VARIANT_BOOL value) noexcept = 0;
    /// The put also sets IsDisplayTitle.
    virtual HRESULT COMCALL get_ReportTitle(BSTR* title) noexcept = 0;
    virtual HRESULT COMCALL put_ReportTitle(BSTR title) noexcept = 0;
    virtual HRESULT COMCALL get_IsDisplayTitle(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_IsDisplayTitle(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_IsDisplayHeadings(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_IsDisplayHeadings(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_HasPageNavigationLinks(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_HasPageNavigationLinks(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_HyperlinkTarget(BSTR* target) noexcept = 0;
    virtual HRESULT COMCALL put_HyperlinkTarget(BSTR target) noexcept = 0;
    /// These two act in the next request only, and the last call counts.
    virtual HRESULT COMCALL PrevPage() noexcept = 0;
    virtual HRESULT COMCALL NextPage() noexcept = 0;
    virtual HRESULT COMCALL get_IsFirstPage(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL get_IsLastPage(VARIANT_BOOL* value) noexcept = 0;
    /// The name may be several, joined by ";".
    virtual HRESULT COMCALL NavigateTo(BSTR dataContext, BSTR objectName) noexcept = 0;
};

/// The dispatch interface `_ISorvaneReportPartsViewerEvents`.
struct ISorvaneReportPartsViewerEvents : Interface<"98BDF020-9B53-11D5-B7FC-00034712521A"_guid, IDispatch> {};

/// Its dispatch ids beside kOnReportSourceChanged and those of ViewerEvent from 0x09 on.
enum class PartsViewerEvent : DISPID {
    /// int32_t level, BSTR groupPath, BSTR groupName, BSTR dataContext, BSTR objectName, IReportPartIDs* parts,
    /// VARIANT_BOOL* handled. The sink may change the parts, which are about to be shown.
    OnDrill = 1,
};

}  // namespace orvelline
