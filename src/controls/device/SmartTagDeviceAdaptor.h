// The adaptor of an Office smart tag's request: an HTML clipboard fragment, whose one element carries the request's
// parameters so that the tag can be refreshed.
#pragma once

#include "controls/device/DeviceAdaptor.h"

namespace orvelline {

class SmartTagDeviceAdaptor final : public DeviceAdaptor {
public:
    explicit SmartTagDeviceAdaptor(ISorvaneServerControl& control) : DeviceAdaptor(control) {}

    // Absolute, since the fragment ends up in a document.
    String getImageHandlerUrl() override;

    void writePageStart(IHtmlTextWriter& writer) override;
    void writeBodyStart(IHtmlTextWriter& writer) override;
    void writeBodyEnd(IHtmlTextWriter& writer) override;
    void writePageEnd(IHtmlTextWriter& writer) override;

    void setResponseContentType(IResponse& response, ISessionObject* session) override {
        SetUtf8HtmlContentType(response, session);
    }
};

}  // namespace orvelline
