#include "controls/device/DeviceAdaptor.h"

#include "controls/device/CHTMLDeviceAdaptor.h"
#include "controls/device/HTMLDeviceAdaptor.h"
#include "controls/device/ImageDirectory.h"
#include "controls/device/SmartTagDeviceAdaptor.h"
#include "controls/device/WMLDeviceAdaptor.h"
#include "support/ComCall.h"
#include "support/Escape.h"
#include "support/RequestValue.h"
#include "support/WebFiles.h"
#include "support/WideStringBuilder.h"
#include "support/WriteHtml.h"

namespace orvelline {
namespace {

constexpr int32_t kUtf8CodePage = 65001;
constexpr StringView kServersWithoutUtf8[] = {u"microsoft-iis/4.0", u"microsoft-iis/3.0", u"microsoft-iis/2.0"};

}  // namespace

String DeviceAdaptor::getImageHandlerUrl() {
    if (!imageHandlerUrl_.empty()) return imageHandlerUrl_;
    if (!findRequest()) Raise(E_FAIL);

    const bool isSsp = Contains(ToLowerAscii(serverVariable(u"URL")), u".ssp");
    WideStringBuilder url;
    if (isSsp && !serverVariable(u"WKS_HOST_NAME").empty()) url << Address(serverVariable(u"SCRIPT_NAME"));
    url << WebFilePath(u"sorvaneimagehandler") << (isSsp ? u".ssp?" : u".asp?") << kImageQueryKey << u'=';
    imageHandlerUrl_ = url.toWString();
    return imageHandlerUrl_;
}

bool DeviceAdaptor::supportsUtf8() const {
    const String software = ToLowerAscii(serverVariable(u"SERVER_SOFTWARE"));
    for (const StringView server : kServersWithoutUtf8) {
        if (Contains(software, server)) return false;
    }
    return true;
}

void DeviceAdaptor::writeLine(IHtmlTextWriter& writer, StringView text) {
    WriteHtml(writer, EscapeHtml(text) + u"<br>\r\n");
}

String DeviceAdaptor::controlName() const { return Get(control_, &ISorvaneServerControl::get_Name).str(); }

String DeviceAdaptor::controlUri() const { return Get(control_, &ISorvaneServerControl::get_URI).str(); }

ComPtr<IRequest> DeviceAdaptor::findRequest() const {
    return TryQuery<IRequest>(Get(control_, &ISorvaneServerControl::get_Request));
}

ComPtr<IRequest> DeviceAdaptor::requireRequest() const {
    auto request = findRequest();
    if (!request) Raise(E_FAIL);
    return request;
}

String DeviceAdaptor::serverVariable(StringView name) const {
    const auto request = findRequest();
    return request ? GetRequestValue(request.get(), RequestCollection::ServerVariables, name) : String();
}

void DeviceAdaptor::setHtmlContentType(IResponse& response, ISessionObject* session) const {
    if (supportsUtf8()) {
        SetUtf8HtmlContentType(response, session);
    } else {
        Call(response, &IResponse::put_ContentType, u"text/html");
    }
}

void DeviceAdaptor::SetUtf8HtmlContentType(IResponse& response, ISessionObject* session) {
    Call(response, &IResponse::put_ContentType, u"text/html; charset=utf-8");
    SetUtf8CodePage(session);
}

void DeviceAdaptor::SetUtf8CodePage(ISessionObject* session) {
    if (session) Call(session, &ISessionObject::put_CodePage, kUtf8CodePage);
}

std::unique_ptr<DeviceAdaptor> CreateDeviceAdaptor(ISorvaneServerControl& control) {
    const auto device = Get(control, &ISorvaneServerControl::get_Device);
    const auto is = [&](auto fact) { return TryGet(device, fact).value_or(false); };

    if (is(&IRenderDevice::get_IsWML)) return std::make_unique<WMLDeviceAdaptor>(control);
    // A handheld gets compact HTML even when it announces the full language.
    if (is(&IRenderDevice::get_IsCHTML) || is(&IRenderDevice::get_IsMobile)) {
        return std::make_unique<CHTMLDeviceAdaptor>(control);
    }
    if (is(&IRenderDevice::get_IsSmartTag)) return std::make_unique<SmartTagDeviceAdaptor>(control);
    // HTML also for a client that asks for a type that none of us writes, such as XML: without a frame no control
    // could answer it at all.
    return device ? std::make_unique<HTMLDeviceAdaptor>(control) : nullptr;
}

String AppendQuerySeparator(StringView uri) { return String(uri) + (Contains(uri, u"?") ? u'&' : u'?'); }

}  // namespace orvelline
