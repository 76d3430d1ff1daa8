// A page's Server object: CreateObject and HTMLEncode.
#pragma once

#include "host/Automate.h"
#include "platform/ComObject.h"
#include "platform/Dispatch.h"
#include "support/Boundary.h"
#include "support/Escape.h"

namespace orvelline::host {

class Server final : public ComObject<IDispatch> {
public:
    // An exception that left a noexcept method would end the process, so even the copy of the
    // argument is made inside the lambda.
    HRESULT COMCALL CreateObject(BSTR progId, IDispatch** object) noexcept {
        return Answer(object, [&] { return CreateByProgId(String(BstrView(progId))); });
    }
    HRESULT COMCALL HTMLEncode(BSTR text, BSTR* markup) noexcept {
        return Answer(markup, [&] { return EscapeHtml(BstrView(text)); });
    }

    const DispatchTable& dispatchTable() const override {
        // Built at the first call and shared by all Server objects, as it holds nothing that
        // belongs to one of them.
        static const DispatchTable table{
            IDispatch::iid,
            {Method<&Server::CreateObject>(u"CreateObject", 1), Method<&Server::HTMLEncode>(u"HTMLEncode", 2)}};
        return table;
    }
};

}  // namespace orvelline::host
