#include "controls/device/HTMLDeviceAdaptor.h"

#include "controls/device/PostBackNames.h"
#include "controls/device/SorvaneReportDeviceInfo.h"
#include "support/Escape.h"
#include "support/RequestValue.h"
#include "support/ResourceStrings.h"
#include "support/WideStringBuilder.h"
#include "support/WriteHtml.h"

namespace orvelline {
namespace {

using namespace postback;

// Room in the container for the scroll bars and the toolbar.
constexpr int64_t kContainerExtraWidth = 50;
constexpr int64_t kContainerExtraHeight = 60;

constexpr StringView kScriptEnd = u"\r\n// -->\r\n</script>";

// Gathers the view state of every control's form into this one, and submits it.
void AppendSubmittingBody(WideStringBuilder& script, StringView formName) {
    // clang-format off
    script << u"\r\n\t\tvar theform = document.getElementById('" << formName << u"');"
           << u"\r\n\t\ttheform." << kEventTarget << u".value = eventTarget;"
           << u"\r\n\t\ttheform." << kEventArgument << u".value = eventArgument;"
           << u"\r\n\t\tif (theform." << kCompositeViewState << u".value == \"\") {"
           << u"\r\n\t\t\tnewState = \"\";"
           << u"\r\n\t\t\tvar formCount = document.forms.length;"
           << u"\r\n\t\t\tfor (var i = 0; i < formCount; i++)"
           << u"\r\n\t\t\t{"
           << u"\r\n\t\t\t\tvar formName = new String(document.forms[i].name);"
           << u"\r\n\t\t\t\tif(formName.indexOf(\"" << kFormSuffix << u"\") != -1){"
           << u"\r\n\t\t\t\t\tnewState = newState + formName + \"=\"+ document.forms[i]." << kViewState
           << u".value + \";\";document.forms[i]." << kViewState << u".value = \"\"}"
           << u"\r\n\t\t\t}"
           << u"\r\n\t\t\ttheform." << kCompositeViewState << u".value = newState;"
           << u"\r\n\t"
           << u"\r\n\t\t}"
           << u"\r\n\t\ttheform.submit();"
           << u"\r\n\t}";
    // clang-format on
}

// Without a form of its own the control can only navigate, and no view state travels.
void AppendNavigatingBody(WideStringBuilder& script, StringView uri) {
    script << u"window.location=\"" << ScriptString(AppendQuerySeparator(uri)) << kEventTarget
           << u"=\"+eventTarget+\"&\"+eventArgument;}";
}

}  // namespace

HTMLDeviceAdaptor::HTMLDeviceAdaptor(ISorvaneServerControl& control) : DeviceAdaptor(control) {
    eventLinkPrefix_ = u"javascript:" + String(kEventFunction) + u"('" + controlName() + u"','";
    eventLinkSuffix_ = u"')";
}

String HTMLDeviceAdaptor::formName() const { return controlName() + kFormSuffix; }

void HTMLDeviceAdaptor::writePageStart(IHtmlTextWriter& writer) {
    WideStringBuilder html;
    html << u"<HTML>\r\n";
    if (Get(control(), &ISorvaneServerControl::get_IsOwnPage)) {
        const LCID locale = Get(control(), &ISorvaneServerControl::get_LCID);
        html << u"<HEAD>\r\n<TITLE>" << LoadResString(locale, StringId::ViewerTitle) << u"</TITLE>\r\n</HEAD>\r\n";
    }
    WriteHtml(writer, html);
}

void HTMLDeviceAdaptor::writePageEnd(IHtmlTextWriter& writer) { WriteHtml(writer, u"</HTML>"); }

void HTMLDeviceAdaptor::writeBodyStart(IHtmlTextWriter& writer) {
    WriteHtml(writer, u"<BODY BGCOLOR=\"#FFFFFF\">\r\n");
}

void HTMLDeviceAdaptor::writeBodyEnd(IHtmlTextWriter& writer) { WriteHtml(writer, u"</BODY>\r\n"); }

void HTMLDeviceAdaptor::writeContainerStart(IHtmlTextWriter& writer, IRenderDevice& device, int32_t height,
                                            int32_t width) {
    if (!SupportsAbsoluteLayout(device)) return;
    WideStringBuilder html;
    for (const StringView style : {u"position:relative", u"overflow:auto"}) {
        html << u"<div style=\"" << style << u";width:" << width + kContainerExtraWidth << u";height:"
             << height + kContainerExtraHeight << u";\">";
    }
    WriteHtml(writer, html);
}

void HTMLDeviceAdaptor::writeContainerEnd(IHtmlTextWriter& writer, IRenderDevice& device) {
    if (SupportsAbsoluteLayout(device)) WriteHtml(writer, u"</div>\r\n</div>\r\n");
}

void HTMLDeviceAdaptor::writeFormStart(IHtmlTextWriter& writer) {
    const String form = formName();
    WideStringBuilder html;
    html << u"\r\n\t<form name=\"" << form << u"\" id=\"" << form << u"\" method=\"post\" action=\""
         << Attribute(controlUri()) << u"\">\r\n";
    html << u"\r\n\t<input type=\"hidden\" name=" << kEventTarget << u" value=\"\" />";
    html << u"\r\n\t<input type=\"hidden\" name=" << kEventArgument << u" value=\"\" />\r\n";
    html << u"\r\n\t<input type=\"hidden\" name=" << kCompositeViewState << u" value=\"\" />\r\n";
    WriteHtml(writer, html);
}

void HTMLDeviceAdaptor::writeFormEnd(IHtmlTextWriter& writer) { WriteHtml(writer, u"</FORM>\r\n"); }

// The text is percent-escaped already.
void HTMLDeviceAdaptor::writeViewStateField(IHtmlTextWriter& writer) {
    WideStringBuilder html;
    html << u"<input type=\"hidden\" name=\"" << kViewState << u"\" value=\""
         << Get(control(), &ISorvaneServerControl::get_ViewState) << u"\" />\r\n";
    WriteHtml(writer, html);
}

void HTMLDeviceAdaptor::writePostBackScript(IHtmlTextWriter& writer) {
    WideStringBuilder script;
    script << u"\r\n<script language=\"javascript\">\r\n<!--\r\n\tvar newState;\r\n\tfunction " << kEventFunction
           << u"(eventTarget, eventArgument) {";
    if (TryGet(control(), &ISorvaneServerControl::get_IsOwnForm).value_or(false)) {
        AppendSubmittingBody(script, formName());
        script << kScriptEnd << u"\r\n";
    } else {
        AppendNavigatingBody(script, controlUri());
        script << kScriptEnd;
    }
    WriteHtml(writer, script);
}

String HTMLDeviceAdaptor::getPostedViewState() {
    if (!isPosted()) return {};
    const auto request = requireRequest();
    const String composite = GetRequestValue(request.get(), RequestCollection::Form, kCompositeViewState);
    if (!composite.empty()) return extractCompositeViewState(composite);
    return GetRequestValue(request.get(), RequestCollection::Form, kViewState);
}

String HTMLDeviceAdaptor::extractCompositeViewState(StringView composite) const {
    std::vector<String> pieces = SplitText(composite, u";");
    if (pieces.size() < 2) return String(composite);
    // The script ends the last piece with a separator too.
    if (pieces.back().empty()) pieces.pop_back();

    const String form = formName();
    for (const StringView piece : pieces) {
        const size_t equals = piece.find(u'=');
        if (equals == StringView::npos) Raise(E_INVALIDARG);
        if (piece.substr(0, equals) == form) return String(piece.substr(equals + 1));
    }
    return {};
}

bool HTMLDeviceAdaptor::isPostBack() {
    const auto request = findRequest();
    return request &&
           (Get(request, &IRequest::get_Item, kEventTarget) || Get(request, &IRequest::get_Item, kViewState));
}

}  // namespace orvelline
