// The adaptor of desktop browsers. An event posts the control's form, and with it the view states of all the controls
// on the page, so that each gets its own back whichever of them fired.
#pragma once

#include "controls/device/DeviceAdaptor.h"

namespace orvelline {

class HTMLDeviceAdaptor final : public DeviceAdaptor {
public:
    explicit HTMLDeviceAdaptor(ISorvaneServerControl& control);

    void writePageStart(IHtmlTextWriter& writer) override;
    void writeBodyStart(IHtmlTextWriter& writer) override;
    void writeContainerStart(IHtmlTextWriter& writer, IRenderDevice& device, int32_t height, int32_t width) override;
    void writeFormStart(IHtmlTextWriter& writer) override;
    void writeViewStateField(IHtmlTextWriter& writer) override;
    void writePostBackScript(IHtmlTextWriter& writer) override;
    void writeFormEnd(IHtmlTextWriter& writer) override;
    void writeContainerEnd(IHtmlTextWriter& writer, IRenderDevice& device) override;
    void writeBodyEnd(IHtmlTextWriter& writer) override;
    void writePageEnd(IHtmlTextWriter& writer) override;

    // E_INVALIDARG for a composite view state with a piece that has no "=".
    String getPostedViewState() override;
    Bag restoreViewState(const Bag& posted) override { return posted; }
    Bag persistViewState(const Bag& state) override { return state; }

    bool isPostBack() override;
    bool isEventForControl(StringView target) override { return target == controlName(); }
    void setResponseContentType(IResponse& response, ISessionObject* session) override {
        setHtmlContentType(response, session);
    }

private:
    String formName() const;
    String extractCompositeViewState(StringView composite) const;
};

}  // namespace orvelline
