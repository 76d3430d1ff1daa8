// The base of the two prompts: their settings, and the panel with its title and its button.
#pragma once

#include "contracts/PromptRenderer.h"
#include "engine/render/DialogTexts.h"
#include "engine/render/EventLink.h"
#include "engine/render/Markup.h"
#include "platform/ComObject.h"

namespace orvelline::engine {

class PromptRenderer : public ComObject<IPromptRenderer> {
public:
    HRESULT COMCALL render(IUnknown* collection, BSTR* markup) noexcept override;
    HRESULT COMCALL put_EventLinkPrefix(BSTR prefix) noexcept override;
    HRESULT COMCALL put_Name(BSTR name) noexcept override;
    HRESULT COMCALL put_LCID(LCID locale) noexcept override;
    HRESULT COMCALL put_StyleSheetFileName(BSTR name) noexcept override;
    HRESULT COMCALL put_EventLinkSuffix(BSTR suffix) noexcept override;
    HRESULT COMCALL put_PostBackArgument(const char16_t* argument) noexcept override;

protected:
    virtual void write(Markup& html, IUnknown* collection) const = 0;

    void openPanel(Markup& html, StringView title, StringView hint) const;
    // The event is posted only when the script expression `condition` is true.
    void closePanel(Markup& html, StringView submit, StringView condition = {}) const;

    LCID locale() const { return locale_; }
    const DialogTexts& texts() const { return DialogTexts::For(locale_); }
    const String& controlName() const { return controlName_; }

private:
    EventLink link_;
    String controlName_;
    LCID locale_ = LOCALE_USER_DEFAULT;
    String styleSheet_;
    String argument_;
};

}  // namespace orvelline::engine
