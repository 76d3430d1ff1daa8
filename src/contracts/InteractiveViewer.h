// The interactive viewer's interface. Its events are the page viewer's. The order of the members is public.
#pragma once

#include "contracts/BooleanSearchControl.h"
#include "contracts/ReportViewer.h"

namespace orvelline {

/// RenderAsHTML32 always reads false here.
struct ISorvaneReportInteractiveViewer : Interface<"67504858-9764-44E4-903F-107BB89FCE2E"_guid, ISorvaneReportViewer> {
    /// The page script makes the wizard; may be null. After a navigation to another report the put does nothing.
    virtual HRESULT COMCALL get_BooleanSearchControl(IBooleanSearchControl** wizard) noexcept = 0;
    virtual HRESULT COMCALL put_BooleanSearchControl(IBooleanSearchControl* wizard) noexcept = 0;
    /// Concerns the Toolbar property, which is on show only where the frame is not.
    virtual HRESULT COMCALL get_HasBooleanSearchButton(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_HasBooleanSearchButton(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_EnableBooleanSearch(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_EnableBooleanSearch(VARIANT_BOOL value) noexcept = 0;
    /// A file name in the folder of the toolbar's images.
    virtual HRESULT COMCALL get_PageLogo(BSTR* fileName) noexcept = 0;
    virtual HRESULT COMCALL put_PageLogo(BSTR fileName) noexcept = 0;
    /// Markup, written as it is.
    virtual HRESULT COMCALL get_PageTitle(BSTR* markup) noexcept = 0;
    virtual HRESULT COMCALL put_PageTitle(BSTR markup) noexcept = 0;
    virtual HRESULT COMCALL get_HasHelpButton(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_HasHelpButton(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_HasHeaderArea(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_HasHeaderArea(VARIANT_BOOL value) noexcept = 0;
    /// The next request writes the wizard's results alone.
    virtual HRESULT COMCALL get_ResultsExport(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_ResultsExport(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_HasPageBottomToolbar(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_HasPageBottomToolbar(VARIANT_BOOL value) noexcept = 0;
};

}  // namespace orvelline
