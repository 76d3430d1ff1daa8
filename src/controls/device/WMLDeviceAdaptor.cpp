#include "controls/device/WMLDeviceAdaptor.h"

#include "controls/device/SorvaneReportDeviceInfo.h"
#include "support/WmlDeck.h"
#include "support/WriteHtml.h"

namespace orvelline {

void WMLDeviceAdaptor::writePageStart(IHtmlTextWriter& writer) { WriteHtml(writer, wml_deck::kHead); }

void WMLDeviceAdaptor::writeBodyStart(IHtmlTextWriter& writer) {
    WriteHtml(writer, u"\r\n");
    WriteHtml(writer, wml_deck::kCardStart);
}

void WMLDeviceAdaptor::writeBodyEnd(IHtmlTextWriter& writer) {
    WriteHtml(writer, u"\r\n");
    WriteHtml(writer, wml_deck::kCardEnd);
}

void WMLDeviceAdaptor::writePageEnd(IHtmlTextWriter& writer) {
    WriteHtml(writer, u"\r\n");
    WriteHtml(writer, wml_deck::kEnd);
}

void WMLDeviceAdaptor::setResponseContentType(IResponse& response, ISessionObject* session) {
    Call(response, &IResponse::put_ContentType, device_content::kWml);
    Call(response, &IResponse::AddHeader, u"Cache-Control", u"no-cache");
    Call(response, &IResponse::AddHeader, u"Pragma", u"no-cache");
    if (supportsUtf8()) SetUtf8CodePage(session);
}

}  // namespace orvelline
