#include "controls/device/WMLDeviceAdaptor.h"

#include "controls/device/SorvaneReportDeviceInfo.h"
#include "support/WriteHtml.h"

namespace orvelline {

void WMLDeviceAdaptor::writePageStart(IHtmlTextWriter& writer) {
    WriteHtml(writer,
              u"<?xml version=\"1.0\" encoding=\"utf-8\"?>"
              u"\r\n<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.1//EN\" "
              u"\"http://www.wapforum.org/DTD/wml_1.1.xml\">\r\n"
              u"\r\n<wml>"
              u"\r\n<head>"
              u"\r\n<meta http-equiv=\"Cache-Control\" content=\"max-age=0\"/>"
              u"\r\n</head>");
}

void WMLDeviceAdaptor::writeBodyStart(IHtmlTextWriter& writer) {
    WriteHtml(writer, u"\r\n<card id =\"SORVANEWMLCARD\"><p>");
}

void WMLDeviceAdaptor::writeBodyEnd(IHtmlTextWriter& writer) { WriteHtml(writer, u"\r\n</p></card>"); }

void WMLDeviceAdaptor::writePageEnd(IHtmlTextWriter& writer) { WriteHtml(writer, u"\r\n</wml>"); }

void WMLDeviceAdaptor::setResponseContentType(IResponse& response, ISessionObject* session) {
    Call(response, &IResponse::put_ContentType, device_content::kWml);
    Call(response, &IResponse::AddHeader, u"Cache-Control", u"no-cache");
    Call(response, &IResponse::AddHeader, u"Pragma", u"no-cache");
    if (supportsUtf8()) SetUtf8CodePage(session);
}

}  // namespace orvelline
