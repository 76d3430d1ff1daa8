// The components that write the logon prompt and the parameter prompt, inside the control's form.
#pragma once

#include "platform/Automation.h"
#include "platform/Com.h"

namespace orvelline {

struct IPromptRenderer : Interface<"793D8D5B-7B9E-4C5D-AE07-3235FEA64630"_guid> {
    /// Takes the IConnectionInfos or the IParameterFields to ask about.
    virtual HRESULT COMCALL render(IUnknown* collection, BSTR* markup) noexcept = 0;
    virtual HRESULT COMCALL put_EventLinkPrefix(BSTR prefix) noexcept = 0;
    /// The control's name.
    virtual HRESULT COMCALL put_Name(BSTR name) noexcept = 0;
    virtual HRESULT COMCALL put_LCID(LCID locale) noexcept = 0;
    virtual HRESULT COMCALL put_StyleSheetFileName(BSTR name) noexcept = 0;
    virtual HRESULT COMCALL put_EventLinkSuffix(BSTR suffix) noexcept = 0;
    /// The event argument with which the prompt submits its answers.
    virtual HRESULT COMCALL put_PostBackArgument(const char16_t* argument) noexcept = 0;
};

/// Asked of the parameter prompt's renderer.
struct IParameterPromptRenderer : Interface<"1CDE8FED-65E3-45F4-9B2E-26A4C88E996C"_guid> {
    virtual HRESULT COMCALL put_IsNetscapeBrowser(VARIANT_BOOL isNetscape) noexcept = 0;
};

namespace coclass {
inline constexpr Coclass<IPromptRenderer> LogonPromptRenderer{"DA62154E-754C-425E-9488-7E9804AFFFF5"_guid,
                                                              u"LogonPromptRenderer"};
inline constexpr Coclass<IPromptRenderer> ParameterPromptRenderer{"86404D58-6972-4714-B36B-D44350E588B4"_guid,
                                                                  u"ParameterPromptRenderer"};
}  // namespace coclass

}  // namespace orvelline
