// The buffer in which the markup of a request is gathered.
#pragma once

#include "platform/Automation.h"
#include "platform/Com.h"

namespace orvelline {

struct IHtmlTextWriter : Interface<"45940654-13F1-4F88-99F5-D227441294B3"_guid, IDispatch> {
    /// All that was written so far.
    virtual HRESULT COMCALL getText(BSTR* text) noexcept = 0;
    /// Appends the text as it is. A null text appends nothing.
    virtual HRESULT COMCALL Write(const char16_t* text) noexcept = 0;
};

namespace coclass {
inline constexpr Coclass<IHtmlTextWriter> SorvaneHTMLTextWriter{"0E39542C-5191-460E-896F-92F04BC4CD42"_guid,
                                                                u"SorvaneHTMLTextWriter"};
}  // namespace coclass

}  // namespace orvelline
