// What every control is: the request cycle, from the ASP objects to the markup. A control class changes it by
// overriding steps. A step fails by raising; Control.h puts the COM interface on top.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "contracts/Asp.h"
#include "contracts/ServerControl.h"
#include "controls/device/DeviceAdaptor.h"
#include "platform/Events.h"
#include "support/Bag.h"
#include "support/HtmlErrorPageWriter.h"
#include "support/SetAside.h"

namespace orvelline {

// All that a control holds, which a request may change. Each class of control keeps its own share in one such
// aggregate, so that a request can put the whole of it aside while another runs inside it (see setAsideRequest).
struct ServerControlFields {
    static constexpr char16_t kDefaultName[] = u"SorvaneViewer";

    String name_ = kDefaultName;
    Bstr uri_;
    String viewState_;
    Bstr pendingViewState_;  // An empty text is a view state too: it hides the posted one.
    LCID lcid_ = LOCALE_USER_DEFAULT;
    String languageName_ = u"en-US";
    bool isOwnPage_ = false;
    bool isOwnForm_ = true;
    bool ignoreViewStateOnLoad_ = false;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t top_ = 0;
    int32_t left_ = 0;

    ComPtr<IRequest> request_;
    ComPtr<IResponse> response_;
    ComPtr<ISessionObject> session_;
    ComPtr<IRenderDevice> deviceInfo_;
    // Set by a step that has written the whole response itself. No view state is saved then, and no page written.
    bool responseFinished_ = false;
    String imageDirectory_;
    std::optional<bool> encodesHtml_;
};

class ISorvaneServerControlImpl : public EventSource, protected ServerControlFields {
protected:
    // The steps of a request, in the order in which they run.
    virtual void initReportAgent() = 0;
    // The bag is null on a first visit, and when the view state is ignored.
    virtual void loadViewState(const Bag& state) = 0;
    // Applies what the page script queued.
    virtual void updateViewState() = 0;
    virtual void handleSorvaneEvent(StringView argument) = 0;
    virtual void preRender() = 0;
    virtual Bag saveViewState() = 0;
    // In place of the page and body tags, when the control does not own the page.
    virtual void writeContainerStart(IHtmlTextWriter&, DeviceAdaptor&) {}
    virtual bool needsPostBackScript() { return true; }
    virtual void render(IHtmlTextWriter& writer) = 0;
    virtual void writeContainerEnd(IHtmlTextWriter&, DeviceAdaptor&) {}
    // Only after a request that did not fail.
    virtual void endRequest();
    // In place of endRequest, after a failure. It raises nothing.
    virtual void abandonRequest();
    // After every request, failed or not: drops what would mislead the next one.
    virtual void clearRequestFlags() { responseFinished_ = false; }
    // An event sink may start another request of the control while one runs. The running one keeps copies of all that
    // the control holds, which come back once the other has ended, so that it goes on as though the other had not
    // been. A class keeps its own fields, and its agent, whole, and names what the other request is to begin from in
    // place of what a request changes in place. Nothing changes before the request cycle puts it all aside; the other
    // request then begins from what the control holds, as one after a finished request would. The request cycle puts
    // the device adaptor aside itself.
    virtual void setAsideRequest(SetAside& aside) { aside.keep(static_cast<ServerControlFields&>(*this)); }

    void processHttpRequest(IDispatch& request, IDispatch& response, const VARIANT& session);
    Bstr getHtmlContent(IDispatch& request, IDispatch& response, const VARIANT& session);

    // The control as others see it.
    virtual ISorvaneReportServerControl& control() = 0;

    void setName(StringView name);
    // What the page set, else the address of the request. Null when there is neither.
    const Bstr& getUri();
    // Both are null outside a request, and a device that no markup family fits has no adaptor.
    IRenderDevice* findDevice() const { return deviceInfo_.get(); }
    DeviceAdaptor* getDeviceAdaptor() const { return deviceAdaptor_.get(); }

    // These read the form of a POST, and the query string of any other request.
    String getEventTarget() const;
    String getEventArgument() const;
    String getViewStateField() const;
    String getFormValue(StringView name) const;
    // Whether the request's own lookup knows a post-back field. A server that answers every name makes it always true.
    bool isPostBack() const;

    // E_FAIL without an adaptor.
    String getImageHandlerURL() const;
    // Empty when the configured folder cannot be made.
    const String& getImageDirectory();
    bool getEncodeHTMLForSingleLineFieldObjects();

private:
    void runRequest(IDispatch& request, IDispatch& response, const VARIANT& session, IHtmlTextWriter* externalWriter);
    void beginRequest(IDispatch& request, IDispatch& response, const VARIANT& session);
    Bag takePostedViewState();
    void handlePostedEvent();
    void respond(IHtmlTextWriter* externalWriter);
    void storeViewState();
    void writePage(IHtmlTextWriter& writer);
    void writeFrameStart(IHtmlTextWriter& writer, DeviceAdaptor& adaptor);
    void writeFrameEnd(IHtmlTextWriter& writer, DeviceAdaptor& adaptor);
    // The error page's, which is that of the device's pages.
    ErrorPageMarkup errorPageMarkup() const noexcept;
    bool isPosted() const;
    String postedOrWholeQuery(StringView field) const;

    std::unique_ptr<DeviceAdaptor> deviceAdaptor_;
    bool inRequest_ = false;
};

}  // namespace orvelline
