// The page viewer's interface and events, which the interactive viewer shares. The order of the members is public.
#pragma once

#include "contracts/GroupPath.h"
#include "contracts/SearchDirection.h"
#include "contracts/ServerControl.h"
#include "contracts/Toolbar.h"

namespace orvelline {

/// A description of one view of a report. It only keeps what it is given; -1 stands for a number that is not set.
struct ISorvaneReportViewInfo : Interface<"4E332BA6-E11E-444D-B59E-6D018F63D384"_guid, IDispatch> {
    virtual HRESULT COMCALL get_GroupPath(BSTR* path) noexcept = 0;
    virtual HRESULT COMCALL put_GroupPath(BSTR path) noexcept = 0;
    virtual HRESULT COMCALL get_GroupName(BSTR* name) noexcept = 0;
    virtual HRESULT COMCALL put_GroupName(BSTR name) noexcept = 0;
    virtual HRESULT COMCALL get_GroupNamePath(BSTR* namePath) noexcept = 0;
    virtual HRESULT COMCALL put_GroupNamePath(BSTR namePath) noexcept = 0;
    virtual HRESULT COMCALL get_GroupLevel(int32_t* level) noexcept = 0;
    virtual HRESULT COMCALL put_GroupLevel(int32_t level) noexcept = 0;
    virtual HRESULT COMCALL get_SubreportName(BSTR* name) noexcept = 0;
    virtual HRESULT COMCALL put_SubreportName(BSTR name) noexcept = 0;
    virtual HRESULT COMCALL get_SubreportXPos(int32_t* x) noexcept = 0;
    virtual HRESULT COMCALL put_SubreportXPos(int32_t x) noexcept = 0;
    virtual HRESULT COMCALL get_SubreportYPos(int32_t* y) noexcept = 0;
    virtual HRESULT COMCALL put_SubreportYPos(int32_t y) noexcept = 0;
    virtual HRESULT COMCALL get_SubreportPageNumber(int32_t* page) noexcept = 0;
    virtual HRESULT COMCALL put_SubreportPageNumber(int32_t page) noexcept = 0;
    virtual HRESULT COMCALL get_SubreportContainingGroupPath(BSTR* path) noexcept = 0;
    virtual HRESULT COMCALL put_SubreportContainingGroupPath(BSTR path) noexcept = 0;
    virtual HRESULT COMCALL get_ZoomFactor(int32_t* percent) noexcept = 0;
    virtual HRESULT COMCALL put_ZoomFactor(int32_t percent) noexcept = 0;
    virtual HRESULT COMCALL get_PageNumber(int32_t* page) noexcept = 0;
    virtual HRESULT COMCALL put_PageNumber(int32_t page) noexcept = 0;
};

/// The methods, and a put of ZoomFactor, are queued: they act in the next request, once its view state is loaded.
struct ISorvaneReportViewer : Interface<"9CE05B5E-A04C-452A-A3FC-989CCB3D6BF2"_guid, ISorvaneReportServerControl> {
    virtual HRESULT COMCALL get_IsDisplayGroupTree(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_IsDisplayGroupTree(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_IsDisplayPage(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_IsDisplayPage(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_IsDisplayToolbar(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_IsDisplayToolbar(VARIANT_BOOL value) noexcept = 0;
    /// A value outside 25 to 400 is ignored.
    virtual HRESULT COMCALL get_ZoomFactor(int32_t* percent) noexcept = 0;
    virtual HRESULT COMCALL put_ZoomFactor(int32_t percent) noexcept = 0;
    /// Cut to two decimals. E_FAIL unless it is finite and above 0.
    virtual HRESULT COMCALL get_PageToTreeRatio(double* ratio) noexcept = 0;
    virtual HRESULT COMCALL put_PageToTreeRatio(double ratio) noexcept = 0;
    virtual HRESULT COMCALL get_HyperlinkTarget(BSTR* target) noexcept = 0;
    virtual HRESULT COMCALL put_HyperlinkTarget(BSTR target) noexcept = 0;
    virtual HRESULT COMCALL get_IsBestFitPage(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_IsBestFitPage(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_IsEnableDrillDown(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_IsEnableDrillDown(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_IsSeparatePages(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_IsSeparatePages(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_HasPageNavigationButtons(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_HasPageNavigationButtons(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_HasGotoPageButton(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_HasGotoPageButton(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_HasSearchButton(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_HasSearchButton(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_HasRefreshButton(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_HasRefreshButton(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_HasZoomFactorList(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_HasZoomFactorList(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_HasPrintButton(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_HasPrintButton(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_HasExportButton(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_HasExportButton(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_HasViewList(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_HasViewList(VARIANT_BOOL value) noexcept = 0;
    /// A new record at every call.
    virtual HRESULT COMCALL get_CurrentViewInfo(ISorvaneReportViewInfo** info) noexcept = 0;
    virtual HRESULT COMCALL get_HasToggleGroupTreeButton(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_HasToggleGroupTreeButton(VARIANT_BOOL value) noexcept = 0;
    /// Null until a request has built one.
    virtual HRESULT COMCALL get_Toolbar(IToolbar** toolbar) noexcept = 0;
    virtual HRESULT COMCALL get_HasSorvaneLogo(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_HasSorvaneLogo(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL ShowNextPage() noexcept = 0;
    virtual HRESULT COMCALL ShowPreviousPage() noexcept = 0;
    virtual HRESULT COMCALL ShowLastPage() noexcept = 0;
    virtual HRESULT COMCALL ShowFirstPage() noexcept = 0;
    virtual HRESULT COMCALL ShowNthPage(int32_t page) noexcept = 0;
    virtual HRESULT COMCALL SearchText(BSTR text, SrSearchDirection direction) noexcept = 0;
    virtual HRESULT COMCALL DrillDown(IGroupPath* path, BSTR groupName) noexcept = 0;
    virtual HRESULT COMCALL NavigateTo(BSTR dataContext, BSTR objectName) noexcept = 0;
    virtual HRESULT COMCALL get_ShowAllPageIds(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_ShowAllPageIds(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_RenderAsHTML32(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_RenderAsHTML32(VARIANT_BOOL value) noexcept = 0;
};

/// The dispatch interface `_ISorvaneReportViewerEvents`.
struct ISorvaneReportViewerEvents : Interface<"C612AB7F-6218-4F0C-A95A-D42348E865B1"_guid, IDispatch> {};

/// Its dispatch ids beside kOnReportSourceChanged, with the arguments in their declared order. A sink that leaves
/// `handled` set keeps the viewer from acting. The parts viewer fires the ids from 0x09 on with the same arguments.
enum class ViewerEvent : DISPID {
    OnDrill = 1,  ///< int32_t level, BSTR groupPath, BSTR groupName, BSTR groupNamePath, VARIANT_BOOL* handled
    OnDrilldownSubreport = 2,  ///< BSTR name, int32_t x, int32_t y, int32_t containingPage, VARIANT_BOOL* handled
    OnNavigate = 3,            ///< int32_t page, VARIANT_BOOL* handled
    OnToolbarCommand = 7,      ///< BSTR command, VARIANT text, VARIANT_BOOL* handled

    // The renderers' events, with the arguments that RenderEvent gives.
    AfterRender = 0x09,
    BeforeRender = 0x0A,
    AfterRenderContent = 0x0B,
    BeforeRenderContent = 0x0C,
    AfterRenderObject = 0x0D,
    BeforeRenderObject = 0x0E,
    AfterRenderViewItem = 0x0F,
    BeforeRenderViewItem = 0x10,
    OnRenderScript = 0x11,
    OnRenderStyle = 0x12,

    /// BSTR reportUri, BSTR objectName, BSTR dataContext, int32_t page, int32_t section, ITotallerNodeID* group,
    /// VARIANT_BOOL* handled
    ReportPartBookmarkNavigation = 0x13,
};

}  // namespace orvelline
