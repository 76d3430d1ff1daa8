// The adaptor of i-mode phones and other handheld HTML browsers.
#pragma once

#include "controls/device/MobileDeviceAdaptor.h"
#include "support/WriteHtml.h"

namespace orvelline {

class CHTMLDeviceAdaptor final : public MobileDeviceAdaptor {
public:
    explicit CHTMLDeviceAdaptor(ISorvaneServerControl& control) : MobileDeviceAdaptor(control) {}

    void writePageStart(IHtmlTextWriter& writer) override { WriteHtml(writer, u"<HTML>\r\n"); }
    void writeBodyStart(IHtmlTextWriter& writer) override { WriteHtml(writer, u"<BODY>\r\n"); }
    void writeBodyEnd(IHtmlTextWriter& writer) override { WriteHtml(writer, u"</BODY>\r\n"); }
    void writePageEnd(IHtmlTextWriter& writer) override { WriteHtml(writer, u"</HTML>"); }

    void setResponseContentType(IResponse& response, ISessionObject* session) override {
        setHtmlContentType(response, session);
    }
};

}  // namespace orvelline
