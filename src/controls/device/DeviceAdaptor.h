// What differs from one markup family to the next: the frame around a control's content, the road of its view state,
// the form of its event links and the response's content type. An adaptor serves one request of one control.
//
// Every failure is raised with its own HRESULT.
#pragma once

#include <memory>

#include "contracts/Asp.h"
#include "contracts/HtmlTextWriter.h"
#include "contracts/ServerControl.h"
#include "support/Bag.h"

namespace orvelline {

class DeviceAdaptor {
public:
    DeviceAdaptor(const DeviceAdaptor&) = delete;
    DeviceAdaptor& operator=(const DeviceAdaptor&) = delete;
    virtual ~DeviceAdaptor() = default;

    // The address that serves a temporary image once its file name is appended. E_FAIL outside a request.
    virtual String getImageHandlerUrl();

    // An event link is the prefix, an argument and the suffix, none of them escaped for markup yet. A mobile prefix
    // is whole only after persistViewState.
    const String& getEventLinkPrefix() const { return eventLinkPrefix_; }
    const String& getEventLinkSuffix() const { return eventLinkSuffix_; }

    // The frame, from the outside in. A family that lacks a piece writes nothing for it.
    virtual void writePageStart(IHtmlTextWriter&) {}
    virtual void writeBodyStart(IHtmlTextWriter&) {}
    virtual void writeContainerStart(IHtmlTextWriter&, IRenderDevice&, int32_t /*height*/, int32_t /*width*/) {}
    virtual void writeFormStart(IHtmlTextWriter&) {}
    virtual void writeViewStateField(IHtmlTextWriter&) {}
    virtual void writePostBackScript(IHtmlTextWriter&) {}
    // What the visitor must know before the control's content.
    virtual void writeNotices(IHtmlTextWriter&) {}
    // A line of text, in place of what the device cannot show; what follows it starts on a line of its own.
    virtual void writeLine(IHtmlTextWriter& writer, StringView text);
    virtual void writeFormEnd(IHtmlTextWriter&) {}
    virtual void writeContainerEnd(IHtmlTextWriter&, IRenderDevice&) {}
    virtual void writeBodyEnd(IHtmlTextWriter&) {}
    virtual void writePageEnd(IHtmlTextWriter&) {}

    // The view-state text that the request posted for this control; empty when there is none.
    virtual String getPostedViewState() { return {}; }
    // Takes the bag decoded from that text, or null, and gives the bag to load. With null the control starts afresh.
    virtual Bag restoreViewState(const Bag& /*posted*/) { return {}; }
    // Takes the saved state and gives the bag to encode into the page; null when the page carries none.
    virtual Bag persistViewState(const Bag& /*state*/) { return {}; }

    virtual bool isPostBack() { return false; }
    virtual bool isEventForControl(StringView /*target*/) { return false; }
    // The session may be null.
    virtual void setResponseContentType(IResponse&, ISessionObject*) {}

    // Whether the web server can send the response as UTF-8.
    bool supportsUtf8() const;
    virtual bool isMobileDevice() const { return false; }

protected:
    // The control owns its adaptor, so the adaptor holds no reference to it.
    explicit DeviceAdaptor(ISorvaneServerControl& control) : control_(control) {}

    ISorvaneServerControl& control() const { return control_; }
    String controlName() const;
    String controlUri() const;
    // Null outside a request.
    ComPtr<IRequest> findRequest() const;
    // E_FAIL outside a request.
    ComPtr<IRequest> requireRequest() const;
    // Empty outside a request.
    String serverVariable(StringView name) const;
    bool isPosted() const { return serverVariable(u"REQUEST_METHOD") == u"POST"; }

    void setHtmlContentType(IResponse& response, ISessionObject* session) const;
    static void SetUtf8HtmlContentType(IResponse& response, ISessionObject* session);
    static void SetUtf8CodePage(ISessionObject* session);

    String eventLinkPrefix_;
    String eventLinkSuffix_;

private:
    ISorvaneServerControl& control_;
    String imageHandlerUrl_;
};

// The adaptor that fits the control's Device, with its event links set. Null without a device, or for one that none
// fits.
std::unique_ptr<DeviceAdaptor> CreateDeviceAdaptor(ISorvaneServerControl& control);

// The address, ready for one more query key.
String AppendQuerySeparator(StringView uri);

}  // namespace orvelline
