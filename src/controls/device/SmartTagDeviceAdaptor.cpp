#include "controls/device/SmartTagDeviceAdaptor.h"

#include "support/Escape.h"
#include "support/RequestValue.h"
#include "support/WideStringBuilder.h"
#include "support/WriteHtml.h"

namespace orvelline {
namespace {

constexpr StringView kSmartTagNamespace = u"urn:sorvane-reports:smarttags";

constexpr StringView kEchoedItems[] = {
    u"servername",  u"virtualdir",  u"viewingpage", u"reportsource", u"ismanagedreport", u"page",
    u"viewcontext", u"datacontext", u"canrefresh",  u"databaseinfo", u"promptinfo",      u"name",
};

String XmlEscape(StringView text) { return ReplaceAll(EscapeHtml(text), u"'", u"&apos;"); }

}  // namespace

String SmartTagDeviceAdaptor::getImageHandlerUrl() {
    WideStringBuilder url;
    url << (serverVariable(u"SERVER_PORT_SECURE") == u"1" ? u"https://" : u"http://")
        << Address(serverVariable(u"SERVER_NAME")) << u':' << Address(serverVariable(u"SERVER_PORT"))
        << DeviceAdaptor::getImageHandlerUrl();
    return url.toWString();
}

void SmartTagDeviceAdaptor::writePageStart(IHtmlTextWriter& writer) {
    WideStringBuilder html;
    html << u"Version:1.0\r\n"
            u"StartHTML:00000000\r\n"
            u"EndHTML:00000000\r\n"
            u"StartFragment:00000000\r\n"
            u"EndFragment:00000000\r\n"
            u"\r\n"
            u"<html xmlns:v=\"urn:schemas-microsoft-com:vml\"\r\n"
            u"xmlns:o=\"urn:schemas-microsoft-com:office:office\"\r\n"
            u"xmlns:w=\"urn:schemas-microsoft-com:office:word\"\r\n";
    html << u"xmlns:st=\"" << kSmartTagNamespace << u"\"\r\n";
    html << u"xmlns=\"http://www.w3.org/TR/REC-html40\">\r\n"
            u"\r\n"
            u"<head>\r\n"
            u"<o:SmartTagType\r\n";
    html << u"namespaceuri=\"" << kSmartTagNamespace << u"\"\r\n";
    html << u"name=\"SorvaneReports\"/>\r\n"
            u"\r\n"
            u"<object classid=\"clsid:38481807-CA0E-42D2-BF39-B33AF135CC4D\" id=ieooui>\r\n"
            u"</object>\r\n"
            u"\r\n"
            u"<style>\r\n"
            u"st\\:*{behavior:url(#ieooui) }\r\n"
            u"</style>\r\n"
            u"\r\n"
            u"</head>\r\n";
    WriteHtml(writer, html);
}

void SmartTagDeviceAdaptor::writeBodyStart(IHtmlTextWriter& writer) {
    const auto request = requireRequest();
    const auto collection = isPosted() ? RequestCollection::Form : RequestCollection::QueryString;

    WideStringBuilder html;
    html << u"<body>\r\n<!--StartFragment-->\r\n<st:SorvaneReports";
    StringView separator = u" ";
    for (const StringView name : kEchoedItems) {
        html << separator << name << u"=\"" << XmlEscape(GetRequestValue(request.get(), collection, name)) << u'"';
        separator = u"\r\n ";
    }
    WriteHtml(writer, html << u">\r\n");
}

void SmartTagDeviceAdaptor::writeBodyEnd(IHtmlTextWriter& writer) {
    WriteHtml(writer, u"</st:SorvaneReports>\r\n<!--EndFragment-->\r\n</body>\r\n");
}

void SmartTagDeviceAdaptor::writePageEnd(IHtmlTextWriter& writer) { WriteHtml(writer, u"</html>\r\n"); }

}  // namespace orvelline
