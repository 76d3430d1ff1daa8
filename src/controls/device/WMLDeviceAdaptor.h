// The adaptor of WAP phones: a WML 1.1 deck of one card.
#pragma once

#include "controls/device/MobileDeviceAdaptor.h"

namespace orvelline {

class WMLDeviceAdaptor final : public MobileDeviceAdaptor {
public:
    explicit WMLDeviceAdaptor(ISorvaneServerControl& control) : MobileDeviceAdaptor(control) {}

    void writePageStart(IHtmlTextWriter& writer) override;
    void writeBodyStart(IHtmlTextWriter& writer) override;
    void writeBodyEnd(IHtmlTextWriter& writer) override;
    void writePageEnd(IHtmlTextWriter& writer) override;
    void setResponseContentType(IResponse& response, ISessionObject* session) override;
};

}  // namespace orvelline
