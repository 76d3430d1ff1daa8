// The search wizard, as the page script sets it up and as its host drives it. The order of the members is public, and
// their dispatch ids count up from 0x191 in that order.
#pragma once

#include "contracts/PropertyBag.h"
#include "contracts/RenderDevice.h"
#include "contracts/Strings.h"

namespace orvelline {

/// The wizard has no request cycle of its own. In each request its host calls LoadViewState, UpdateViewState and
/// HandleSorvaneEvent, puts the settings of the request, and calls PreRender, SaveViewState, Render and OnLeaving.
struct IBooleanSearchControl : Interface<"7F3B6C52-D0A4-4E19-9B8D-2C61E5A7F430"_guid, IDispatch> {
    /// A put of the formula or of the fields waits for UpdateViewState, and so wins over the view state.
    virtual HRESULT COMCALL get_Formula(BSTR* formula) noexcept = 0;
    virtual HRESULT COMCALL put_Formula(BSTR formula) noexcept = 0;
    /// The names of the fields that the results show; may be null.
    virtual HRESULT COMCALL get_ShowFields(IStrings** names) noexcept = 0;
    virtual HRESULT COMCALL put_ShowFields(IStrings* names) noexcept = 0;
    virtual HRESULT COMCALL get_EnableFormulaBuildPage(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_EnableFormulaBuildPage(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_EnableSelectFieldsPage(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_EnableSelectFieldsPage(VARIANT_BOOL value) noexcept = 0;
    /// An event link is the prefix, a command and the suffix. Both are raw text, and OnLeaving empties them.
    virtual HRESULT COMCALL get_CommandPrefix(BSTR* prefix) noexcept = 0;
    virtual HRESULT COMCALL put_CommandPrefix(BSTR prefix) noexcept = 0;
    virtual HRESULT COMCALL get_CommandSuffix(BSTR* suffix) noexcept = 0;
    virtual HRESULT COMCALL put_CommandSuffix(BSTR suffix) noexcept = 0;
    /// An object that is no report document leaves the wizard without one.
    virtual HRESULT COMCALL get_ReportDocument(IDispatch** document) noexcept = 0;
    virtual HRESULT COMCALL put_ReportDocument(IDispatch* document) noexcept = 0;
    virtual HRESULT COMCALL get_ResultPageSize(int32_t* rows) noexcept = 0;
    virtual HRESULT COMCALL put_ResultPageSize(int32_t rows) noexcept = 0;
    /// The markup is the table of all results, and nothing else.
    virtual HRESULT COMCALL get_IsResultsExport(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_IsResultsExport(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL get_LocaleID(LCID* locale) noexcept = 0;
    virtual HRESULT COMCALL put_LocaleID(LCID locale) noexcept = 0;
    /// The next free number for a menu of the page.
    virtual HRESULT COMCALL get_MenuNumber(int32_t* number) noexcept = 0;
    virtual HRESULT COMCALL put_MenuNumber(int32_t number) noexcept = 0;
    virtual HRESULT COMCALL get_IsFirstPageHit(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL put_IsFirstPageHit(VARIANT_BOOL value) noexcept = 0;
    /// The name of the host.
    virtual HRESULT COMCALL get_ControlName(BSTR* name) noexcept = 0;
    virtual HRESULT COMCALL put_ControlName(BSTR name) noexcept = 0;
    /// After Render: what the host runs once its whole markup is written.
    virtual HRESULT COMCALL get_EndOfPageScript(BSTR* script) noexcept = 0;
    virtual HRESULT COMCALL put_Device(IRenderDevice* device) noexcept = 0;

    virtual HRESULT COMCALL LoadViewState(IPropertyBag* state) noexcept = 0;
    /// Commands that are not the wizard's change nothing.
    virtual HRESULT COMCALL HandleSorvaneEvent(BSTR argument) noexcept = 0;
    virtual HRESULT COMCALL PreRender() noexcept = 0;
    virtual HRESULT COMCALL SaveViewState(IPropertyBag** state) noexcept = 0;
    virtual HRESULT COMCALL Render(BSTR* markup) noexcept = 0;
    virtual HRESULT COMCALL GetHeight(int32_t* pixels) noexcept = 0;
    virtual HRESULT COMCALL UpdateViewState() noexcept = 0;
    virtual HRESULT COMCALL OnLeaving() noexcept = 0;
};

/// Not in the type library. A whole copy of the wizard as it stands, which a request that an event sink starts inside
/// another drives, so that the running request's search stays as it is. The copy has no event sinks.
struct IBooleanSearchCopy : Interface<"73A5118D-F333-4C08-B357-103BD758B5DF"_guid> {
    virtual HRESULT COMCALL Copy(IBooleanSearchControl** copy) noexcept = 0;
};

/// The dispatch interface `_IBooleanSearchControlEvents`.
struct IBooleanSearchControlEvents : Interface<"6E7BB195-E573-486E-8949-5E27A1A78D60"_guid, IDispatch> {};

/// NavigateTo, its only event: the user chose a result.
/// int32_t page, int32_t section, IGroupPath* group, BSTR fieldValue, BSTR groupName
inline constexpr DISPID kOnSearchNavigateTo = 0x65;

}  // namespace orvelline
