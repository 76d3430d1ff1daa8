// The commands that answer with something other than a page of the report: the export, and its two dialogs.
#include "controls/device/PostBackNames.h"
#include "controls/framework/ExportResponse.h"
#include "controls/viewer/ISorvaneReportViewerImpl.h"
#include "support/Escape.h"
#include "support/SendDocument.h"
#include "support/WriteHtml.h"

namespace orvelline {

namespace {

struct ExportChoice {
    StringView name;
    ExportFormat format;
    const Coclass<IPageRangeOptions>* rangeOptions;
};

constexpr ExportChoice kExportChoices[] = {
    {u"MSWord", ExportFormat::Word, &coclass::RTFWordExportFormatOptions},
    {u"MSExcel", ExportFormat::Excel, &coclass::ExcelExportFormatOptions},
    {u"PDF", ExportFormat::Pdf, &coclass::PDFExportFormatOptions},
    {u"RTF", ExportFormat::RichText, &coclass::RTFWordExportFormatOptions},
    {u"RecordToMSExcel", ExportFormat::ExcelRecords, nullptr},
};

ExportChoice FindExportChoice(StringView name) {
    for (const ExportChoice& choice : kExportChoices) {
        if (choice.name == name) return choice;
    }
    return {name, ExportFormat::Report, nullptr};
}

ComPtr<IExportOptions> MakeExportOptions(const ExportChoice& choice, const EventArgumentMap& event) {
    auto options = Create(coclass::ExportOptions);
    Call(options, &IExportOptions::putFormatType, choice.format);
    if (choice.rangeOptions && ToLowerAscii(event.getValue(u"range")) == u"true") {
        const auto page = [&](StringView key) { return event.contains(key) ? ParseLong(event.getValue(key)) : -1; };
        const auto range = Create(*choice.rangeOptions);
        Call(range, &IPageRangeOptions::putFirstPage, page(u"from"));
        Call(range, &IPageRangeOptions::putLastPage, page(u"to"));
        Call(options, &IExportOptions::putFormatOptions, range);
    }
    return options;
}

}  // namespace

void ISorvaneReportViewerImpl::onExportInternal(const EventArgumentMap& event) {
    NameFailure(u"onExportInternal failed", [&] {
        const ExportChoice choice = FindExportChoice(event.getValue(u"text"));
        const Variant document = pageAgent_.exportReport(*MakeExportOptions(choice, event));
        // The page follows instead, and must not go out as a download.
        if (document.empty() || document.type() == VT_NULL) return;

        const ExportFileType type = FileTypeOf(choice.format);
        Call(response_, &IResponse::put_ContentType, type.contentType);
        TryCall(response_, &IResponse::AddHeader, u"content-disposition",
                u"attachment; filename=" + name_ + String(type.extension));
        SendDocument(*response_, document);
        responseFinished_ = true;
    });
}

void ISorvaneReportViewerImpl::renderExportDialog(bool isPrintMode) {
    DeviceAdaptor* adaptor = getDeviceAdaptor();
    // The dialog is a desktop's page of form, style sheet and script, and a phone reads none of it: it gets its page
    // again. Its toolbar offers neither dialog.
    if (adaptor && adaptor->isMobileDevice()) return;
    if (adaptor && isOwnPage_) adaptor->setResponseContentType(*response_, session_.get());

    const auto renderer = Create(coclass::ExportDialogRenderer);
    Call(renderer, &IReportRenderer::putControlName, name_);
    Call(renderer, &IReportRenderer::putLCID, lcid_);
    if (adaptor) Call(renderer, &IReportRenderer::putEventLinkPrefix, adaptor->getEventLinkPrefix());
    Call(renderer, &IExportDialogRenderer::putIsOwnForm, isOwnForm_);
    Call(renderer, &IExportDialogRenderer::putURI, getUri());
    if (isPrintMode) Call(renderer, &IExportDialogRenderer::putIsPrintMode, true);
    const Variant dialog = Get(renderer, &IReportRenderer::render, nullptr);

    // The dialog is a whole document, so nothing of the page may stand before or after it.
    Call(response_, &IResponse::put_Buffer, true);
    Call(response_, &IResponse::Clear);
    Call(response_, &IResponse::Write, dialog);
    Call(response_, &IResponse::Flush);
    Call(response_, &IResponse::End);
    responseFinished_ = true;
}

void ISorvaneReportViewerImpl::writeExportScript(IHtmlTextWriter& writer) {
    if (!isOwnPage_ || !(options_.hasExportButton || options_.hasPrintButton)) return;
    WideStringBuilder html;
    html << u"\r\n<script language=\"javascript\">\r\n<!--\r\nfunction doExport(type) {\r\n"
         << u"\tvar url = \"" << ScriptString(AppendQuerySeparator(getUri())) << postback::kEventTarget << u"="
         << ScriptString(name_) << u"&tb=\" + type;\r\n"
         << u"\tvar hdl = window.open(url, '', 'dependent,height=400,menubar,resizable,status,width=600');\r\n"
         << u"\thdl.focus();\r\n}\r\n// -->\r\n</script>\r\n";
    WriteHtml(writer, html);
}

}  // namespace orvelline
