#include "controls/framework/ISorvaneServerControlImpl.h"

#include "controls/device/ImageDirectory.h"
#include "controls/device/PostBackNames.h"
#include "controls/device/SorvaneReportDeviceInfo.h"
#include "controls/framework/ViewStateCodec.h"
#include "support/AcceptLanguageParser.h"
#include "support/Boundary.h"
#include "support/ComCall.h"
#include "support/ErrorReporter.h"
#include "support/Escape.h"
#include "support/RequestValue.h"
#include "support/Settings.h"
#include "support/WriteHtml.h"

namespace orvelline {
namespace {

// Netscape 4 loses the layout when its window is resized, so the page loads again.
constexpr StringView kResizeScript =
    u"<HEAD>\r\n\t\t\t\t\t\t\t\t\t"
    u"<SCRIPT> function MM_reloadPage(init) {  // Reloads the window if Nav4 resized \t\t\t\t\t\t\t\t\t\r\n"
    u"  if (init==true) with (navigator) {if ((appName=='Netscape')&&(parseInt(appVersion)==4)) {\t\t\t\t\t\t\t\t\t\r\n"
    u"document.MM_pgW=innerWidth; document.MM_pgH=innerHeight; onresize=MM_reloadPage; }}\t\t\t\t\t\t\t\t\t\r\n"
    u"else if (innerWidth!=document.MM_pgW || innerHeight!=document.MM_pgH) location.reload();}\t\t\t\t\t\t\t\t\t"
    u"MM_reloadPage(true);</SCRIPT>\t\t\t\t\t\t\t\t\t"
    u"</HEAD>\r\n";
static_assert(kResizeScript.size() == 448);

bool NeedsResizeScript(IRenderDevice& device) {
    return Get(device, &IRenderDevice::get_IsHTML) &&
           Get(device, &IRenderDevice::get_BrowserClass) == BrowserClass::Other;
}

// A request's form cannot be read once the page has taken the body for itself. It then carries no event.
template <class Read>
String EmptyOnFailure(Read read) {
    try {
        return read();
    } catch (const _com_error& error) {
        if (IsBreakdown(error.Error())) throw;
        return {};
    }
}

// Runs a step however the scope is left.
template <class Step>
class AtExit {
public:
    explicit AtExit(Step step) : step_(std::move(step)) {}
    AtExit(const AtExit&) = delete;
    AtExit& operator=(const AtExit&) = delete;
    ~AtExit() { step_(); }

private:
    Step step_;
};

}  // namespace

void ISorvaneServerControlImpl::processHttpRequest(IDispatch& request, IDispatch& response, const VARIANT& session) {
    runRequest(request, response, session, nullptr);
}

Bstr ISorvaneServerControlImpl::getHtmlContent(IDispatch& request, IDispatch& response, const VARIANT& session) {
    const auto writer =
        Create(Coclass<IHtmlTextWriter>{coclass::SorvaneHTMLTextWriter.clsid, u"CLSID_SorvaneHTMLTextWriter"});
    runRequest(request, response, session, writer.get());
    return Get(writer, &IHtmlTextWriter::getText);
}

void ISorvaneServerControlImpl::runRequest(IDispatch& request, IDispatch& response, const VARIANT& session,
                                           IHtmlTextWriter* externalWriter) {
    const ComPtr<IUnknown> keepAlive = unknown();  // An event sink may let go of the control.
    const bool isInner = inRequest_;
    SetAside outer;
    std::unique_ptr<DeviceAdaptor> outerAdaptor;
    const AtExit resume([&] {
        inRequest_ = isInner;
        if (!outer.isAside()) return;
        deviceAdaptor_ = std::move(outerAdaptor);
        outer.giveBack();
    });
    try {
        if (isInner) {
            setAsideRequest(outer);
            // From here on nothing fails until the other request begins.
            outer.putAside();
            outerAdaptor = std::move(deviceAdaptor_);
            // The request inside begins as one after a finished request would, from what the control holds.
            endRequest();
        }
        inRequest_ = true;
        // Markup for the page to place is no page of its own.
        if (externalWriter) isOwnPage_ = false;
        beginRequest(request, response, session);
        initReportAgent();
        loadViewState(ignoreViewStateOnLoad_ ? Bag() : takePostedViewState());
        updateViewState();
        if (!ignoreViewStateOnLoad_) handlePostedEvent();
        if (!responseFinished_) respond(externalWriter);
        endRequest();
    } catch (...) {
        const _com_error error = CurrentExceptionAsError(lcid_, SourceLine::Here());
        if (isInner && !outer.isAside()) {
            // The running request could not be put aside, so this one never began: it leaves the other alone.
            ReportFailedRequest(error, TryQuery<IResponse>(&response).get(), lcid_, {});
            throw error;
        }
        abandonRequest();
        ReportFailedRequest(error, response_.get(), lcid_, errorPageMarkup());
        throw error;
    }
}

void ISorvaneServerControlImpl::beginRequest(IDispatch& request, IDispatch& response, const VARIANT& session) {
    request_ = nullptr;
    response_ = nullptr;
    session_ = nullptr;
    request_ = Query<IRequest>(&request);
    response_ = Query<IResponse>(&response);
    if (session.vt == VT_DISPATCH) session_ = TryQuery<ISessionObject>(session.pdispVal);

    const AcceptLanguageParser languages(
        GetRequestValue(request_.get(), RequestCollection::ServerVariables, u"HTTP_ACCEPT_LANGUAGE"));
    lcid_ = languages.getLcid();
    languageName_ = languages.languageTag();

    const auto device = Make<SorvaneReportDeviceInfo>();
    device->initDeviceInfo(*request_);
    deviceInfo_ = device;
    deviceAdaptor_ = CreateDeviceAdaptor(control());
}

// As far as the request got to know its device. A failure to ask leaves the page as HTML.
ErrorPageMarkup ISorvaneServerControlImpl::errorPageMarkup() const noexcept {
    try {
        if (!deviceInfo_) return ErrorPageMarkup::Html;
        if (Get(deviceInfo_, &IRenderDevice::get_IsWML)) {
            return isOwnPage_ ? ErrorPageMarkup::WmlDeck : ErrorPageMarkup::WmlCard;
        }
        // A handheld that asks for HTML reads the page of HTML.
        if (Get(deviceInfo_, &IRenderDevice::get_IsCHTML)) return ErrorPageMarkup::CompactHtml;
    } catch (const _com_error&) {
        TakeErrorInfo();
    }
    return ErrorPageMarkup::Html;
}

// The request and the device stay, so that the page script can still ask about them.
void ISorvaneServerControlImpl::abandonRequest() {
    deviceAdaptor_.reset();
    clearRequestFlags();
}

void ISorvaneServerControlImpl::endRequest() {
    // A page with a form of its own reads the view state after the request.
    if (isOwnForm_) {
        viewState_.clear();
        pendingViewState_ = Bstr();
    }
    deviceAdaptor_.reset();
    deviceInfo_ = nullptr;
    request_ = nullptr;
    response_ = nullptr;
    lcid_ = LOCALE_USER_DEFAULT;
    clearRequestFlags();
}

Bag ISorvaneServerControlImpl::takePostedViewState() {
    String text;
    if (!pendingViewState_.isNull()) {
        text = std::exchange(pendingViewState_, Bstr()).str();
    } else {
        text = deviceAdaptor_ ? deviceAdaptor_->getPostedViewState() : getViewStateField();
    }
    const Bag posted = DecodeViewState(text);
    return deviceAdaptor_ ? deviceAdaptor_->restoreViewState(posted) : posted;
}

void ISorvaneServerControlImpl::handlePostedEvent() {
    if (!deviceAdaptor_ || !deviceAdaptor_->isEventForControl(EmptyOnFailure([&] { return getEventTarget(); }))) return;
    handleSorvaneEvent(EmptyOnFailure([&] { return getEventArgument(); }));
}

void ISorvaneServerControlImpl::respond(IHtmlTextWriter* externalWriter) {
    if (deviceAdaptor_ && isOwnPage_ && !externalWriter) {
        deviceAdaptor_->setResponseContentType(*response_, session_.get());
    }
    preRender();
    if (responseFinished_) return;
    storeViewState();
    if (externalWriter) return writePage(*externalWriter);

    // In one piece, so that a failure on the way leaves the response clean for the error page.
    const auto writer = Create(coclass::SorvaneHTMLTextWriter);
    writePage(*writer);
    Call(response_, &IResponse::Write, Variant(Get(writer, &IHtmlTextWriter::getText)));
}

void ISorvaneServerControlImpl::storeViewState() {
    Bag state = saveViewState();
    if (state && deviceAdaptor_) state = deviceAdaptor_->persistViewState(state);
    if (state) viewState_ = EncodeViewState(state);
}

void ISorvaneServerControlImpl::writePage(IHtmlTextWriter& writer) {
    if (deviceAdaptor_) writeFrameStart(writer, *deviceAdaptor_);
    render(writer);
    if (deviceAdaptor_) writeFrameEnd(writer, *deviceAdaptor_);
}

void ISorvaneServerControlImpl::writeFrameStart(IHtmlTextWriter& writer, DeviceAdaptor& adaptor) {
    if (isOwnPage_) {
        adaptor.writePageStart(writer);
        if (NeedsResizeScript(*deviceInfo_)) WriteHtml(writer, kResizeScript);
        adaptor.writeBodyStart(writer);
    } else {
        writeContainerStart(writer, adaptor);
    }
    if (isOwnForm_) {
        adaptor.writeFormStart(writer);
        adaptor.writeViewStateField(writer);
    }
    if (needsPostBackScript()) adaptor.writePostBackScript(writer);
    adaptor.writeNotices(writer);
}

void ISorvaneServerControlImpl::writeFrameEnd(IHtmlTextWriter& writer, DeviceAdaptor& adaptor) {
    if (isOwnForm_) adaptor.writeFormEnd(writer);
    if (isOwnPage_) {
        adaptor.writeBodyEnd(writer);
        adaptor.writePageEnd(writer);
    } else {
        writeContainerEnd(writer, adaptor);
    }
}

// Letters and digits only, so that the name stands unescaped in forms, scripts, links and session keys.
void ISorvaneServerControlImpl::setName(StringView name) {
    name_ = KeepAlphanumeric(name);
    if (name_.empty()) name_ = kDefaultName;
}

const Bstr& ISorvaneServerControlImpl::getUri() {
    if (uri_.empty()) {
        const String url =
            request_ ? GetRequestValue(request_.get(), RequestCollection::ServerVariables, u"URL") : String();
        uri_ = url.empty() ? Bstr() : Bstr(url);
    }
    return uri_;
}

bool ISorvaneServerControlImpl::isPosted() const {
    return GetRequestValue(request_.get(), RequestCollection::ServerVariables, u"REQUEST_METHOD") == u"POST";
}

String ISorvaneServerControlImpl::getFormValue(StringView name) const {
    return GetRequestValue(request_.get(), isPosted() ? RequestCollection::Form : RequestCollection::QueryString, name);
}

// A link carries the keys of its event among the others of its query string.
String ISorvaneServerControlImpl::postedOrWholeQuery(StringView field) const {
    return isPosted() ? GetRequestValue(request_.get(), RequestCollection::Form, field)
                      : GetRequestValue(request_.get(), RequestCollection::ServerVariables, u"QUERY_STRING");
}

String ISorvaneServerControlImpl::getEventTarget() const { return getFormValue(postback::kEventTarget); }
// A phone's link carries its event as the one value of its key, beside the keys of the page's own query, which may be
// any of an event's. A query without that key is the event itself, as older links wrote it.
String ISorvaneServerControlImpl::getEventArgument() const {
    if (!isPosted()) {
        String linked = GetRequestValue(request_.get(), RequestCollection::QueryString, postback::kEventArgument);
        if (!linked.empty()) return linked;
    }
    return postedOrWholeQuery(postback::kEventArgument);
}
String ISorvaneServerControlImpl::getViewStateField() const { return postedOrWholeQuery(postback::kViewState); }

bool ISorvaneServerControlImpl::isPostBack() const {
    if (!request_) Raise(E_UNEXPECTED);
    for (const char16_t* name : {postback::kEventTarget, postback::kViewState, u"QUERY_STRING"}) {
        if (Get(request_, &IRequest::get_Item, name)) return true;
    }
    return false;
}

String ISorvaneServerControlImpl::getImageHandlerURL() const {
    if (!deviceAdaptor_) Raise(E_FAIL);
    return deviceAdaptor_->getImageHandlerUrl();
}

const String& ISorvaneServerControlImpl::getImageDirectory() {
    if (imageDirectory_.empty()) imageDirectory_ = FindImageDirectory().path;
    return imageDirectory_;
}

bool ISorvaneServerControlImpl::getEncodeHTMLForSingleLineFieldObjects() {
    if (!encodesHtml_) {
        encodesHtml_ =
            !EqualsIgnoreCase(ReadViewerRegistryString(u"EncodeHTMLForSingleLineFieldObjects").value_or(u"yes"), u"no");
    }
    return *encodesHtml_;
}

}  // namespace orvelline
