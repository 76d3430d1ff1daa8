// The two interfaces from which every control's own interface derives. The order of their members is public.
#pragma once

#include "contracts/ConnectionInfo.h"
#include "contracts/ParameterField.h"
#include "contracts/RenderDevice.h"
#include "contracts/ReportSource.h"

namespace orvelline {

struct ISorvaneServerControl : Interface<"594A86CC-D3C4-494D-8ED3-4C8F5A0C95FA"_guid, IDispatch> {
    /// Null outside a request, as are the request and the response.
    virtual HRESULT COMCALL get_Device(IRenderDevice** device) noexcept = 0;
    virtual HRESULT COMCALL get_Name(BSTR* name) noexcept = 0;
    virtual HRESULT COMCALL put_Name(BSTR name) noexcept = 0;
    virtual HRESULT COMCALL get_Request(IDispatch** request) noexcept = 0;
    virtual HRESULT COMCALL get_Response(IDispatch** response) noexcept = 0;
    virtual HRESULT COMCALL get_Session(IDispatch** session) noexcept = 0;
    /// For a page that carries the view state in a form of its own. The put does nothing while IsOwnForm is set.
    virtual HRESULT COMCALL get_ViewState(BSTR* text) noexcept = 0;
    virtual HRESULT COMCALL put_ViewState(BSTR text) noexcept = 0;
    virtual HRESULT COMCALL get_IsOwnForm(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_IsOwnForm(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_IsOwnPage(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_IsOwnPage(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_Height(int32_t* height) noexcept = 0;
    virtual HRESULT COMCALL put_Height(int32_t height) noexcept = 0;
    virtual HRESULT COMCALL get_Left(int32_t* left) noexcept = 0;
    virtual HRESULT COMCALL put_Left(int32_t left) noexcept = 0;
    virtual HRESULT COMCALL get_Top(int32_t* top) noexcept = 0;
    virtual HRESULT COMCALL put_Top(int32_t top) noexcept = 0;
    virtual HRESULT COMCALL get_Width(int32_t* width) noexcept = 0;
    virtual HRESULT COMCALL put_Width(int32_t width) noexcept = 0;
    virtual HRESULT COMCALL get_IsIgnoreViewStateOnLoad(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_IsIgnoreViewStateOnLoad(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_LCID(LCID* locale) noexcept = 0;
    virtual HRESULT COMCALL ProcessHttpRequest(IDispatch* request, IDispatch* response, VARIANT session) noexcept = 0;
    virtual HRESULT COMCALL GetHtmlContent(IDispatch* request, IDispatch* response, VARIANT session,
                                           BSTR* html) noexcept = 0;
    virtual HRESULT COMCALL get_URI(BSTR* uri) noexcept = 0;
    virtual HRESULT COMCALL put_URI(BSTR uri) noexcept = 0;
};

struct ISorvaneReportServerControl : Interface<"BDCA7CC2-6AE5-4A8A-9F99-02C10A85AFE9"_guid, ISorvaneServerControl> {
    virtual HRESULT COMCALL get_DatabaseLogOnInfos(IConnectionInfos** logons) noexcept = 0;
    /// The two setters take an object of any kind, as a script may give one; the getters refuse one of another kind.
    virtual HRESULT COMCALL put_DatabaseLogOnInfos(IDispatch* logons) noexcept = 0;
    virtual HRESULT COMCALL get_ParameterFields(IParameterFields** fields) noexcept = 0;
    virtual HRESULT COMCALL put_ParameterFields(IDispatch* fields) noexcept = 0;
    virtual HRESULT COMCALL get_ReportSource(IReportSource** source) noexcept = 0;
    /// A report source, or whatever the factory makes one from.
    virtual HRESULT COMCALL put_ReportSource(VARIANT source) noexcept = 0;
    virtual HRESULT COMCALL get_SelectionFormula(BSTR* formula) noexcept = 0;
    virtual HRESULT COMCALL put_SelectionFormula(BSTR formula) noexcept = 0;
    virtual HRESULT COMCALL get_EnableLogonPrompt(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_EnableLogonPrompt(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_EnableParameterPrompt(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_EnableParameterPrompt(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_EnterpriseLogon(VARIANT* logon) noexcept = 0;
    virtual HRESULT COMCALL put_EnterpriseLogon(VARIANT logon) noexcept = 0;
    virtual HRESULT COMCALL get_StyleSheetFileName(BSTR* name) noexcept = 0;
    virtual HRESULT COMCALL put_StyleSheetFileName(BSTR name) noexcept = 0;
    virtual HRESULT COMCALL Refresh() noexcept = 0;
    virtual HRESULT COMCALL get_ReportSourceClassFactoryProgID(BSTR* progId) noexcept = 0;
    virtual HRESULT COMCALL put_ReportSourceClassFactoryProgID(BSTR progId) noexcept = 0;
    virtual HRESULT COMCALL get_ReuseParameterValuesOnRefresh(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_ReuseParameterValuesOnRefresh(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL put_ViewTimeSelectionFormula(BSTR formula) noexcept = 0;
};

/// The dispatch interface `_ISorvaneReportServerControlEvents`.
struct ISorvaneReportServerControlEvents : Interface<"BF5D1087-3FFA-48FA-A756-3A329410672F"_guid, IDispatch> {};

/// The event has no arguments, and the same id in the event interface of every control that fires it.
inline constexpr DISPID kOnReportSourceChanged = 8;

}  // namespace orvelline
