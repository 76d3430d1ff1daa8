// The export and print dialog. It is opened by GET and so has no view state: export.js fetches the opener's.
#include "engine/render/DialogTexts.h"
#include "engine/render/RenderClasses.h"
#include "engine/render/Renderer.h"
#include "engine/render/WebFiles.h"
#include "support/Escape.h"
#include "support/ResourceStrings.h"

namespace orvelline::engine {
namespace {

void WriteHiddenField(Markup& html, StringView name, StringView value) {
    html << u"<input type=\"hidden\" name=\"" << Escaped(name) << u"\" value=\"" << Escaped(value) << u"\">\n";
}

void WriteFormats(Markup& html, const DialogTexts& texts) {
    struct Format {
        StringView name;
        String label;
        bool hasPages;
    };
    const Format formats[] = {
        {u"PDF", u"PDF (.pdf)", true},
        {u"MSWord", u"MS Word (.doc)", true},
        {u"RTF", u"Rich Text (.rtf)", true},
        {u"MSExcel", u"MS Excel (.xls)", true},
        {u"RecordToMSExcel", u"MS Excel, " + String(texts.exporting.dataOnly) + u" (.xls)", false},
        {u"Report", String(texts.exporting.reportFile) + u" (.rpt)", false},
    };
    html << u"<fieldset><legend>" << Escaped(texts.exporting.format)
         << u"</legend><select name=\"format\" aria-label=\"" << Escaped(texts.exporting.format)
         << u"\" onchange=\"srChooseFormat(this)\" autofocus>\n";
    for (const Format& format : formats) {
        html << u"<option value=\"" << Escaped(format.name) << Raw(format.hasPages ? u"\" data-pages>" : u"\">")
             << Escaped(format.label) << u"</option>\n";
    }
    html << u"</select></fieldset>\n";
}

void WritePageBox(Markup& html, StringView name, StringView label) {
    html << u" <input type=\"number\" name=\"" << Escaped(name) << u"\" min=\"1\" placeholder=\"" << Escaped(label)
         << u"\" aria-label=\"" << Escaped(label) << u"\" oninput=\"this.form.range[1].checked = true\">";
}

void WritePageRange(Markup& html, const DialogTexts& texts) {
    html << u"<fieldset name=\"pages\"><legend>" << Escaped(texts.exporting.pages) << u"</legend>\n"
         << u"<label class=\"srcheck\"><input type=\"radio\" name=\"range\" value=\"false\" checked> "
         << Escaped(texts.exporting.allPages) << u"</label>\n"
         << u"<div class=\"srcheck\"><input type=\"radio\" name=\"range\" value=\"true\" aria-label=\""
         << Escaped(texts.exporting.pages) << u"\">";
    WritePageBox(html, u"from", texts.parameters.from);
    html << u" &ndash;";
    WritePageBox(html, u"to", texts.parameters.to);
    html << u"</div>\n</fieldset>\n";
}

class ExportDialogRenderer final : public Renderer<IExportDialogRenderer> {
public:
    HRESULT COMCALL putURI(BSTR uri) noexcept override { return Store(uri_, uri); }
    HRESULT COMCALL putIsPrintMode(VARIANT_BOOL print) noexcept override { return Store(isPrintMode_, print); }
    HRESULT COMCALL putIsOwnForm(VARIANT_BOOL isOwnForm) noexcept override { return Store(isOwnForm_, isOwnForm); }

private:
    void write(IUnknown*, Rendering& out) override {
        const LCID locale = out.settings.locale;
        const DialogTexts& texts = DialogTexts::For(locale);
        const Escaped title(LoadResString(locale, isPrintMode_ ? StringId::PrintReport : StringId::ExportReport));
        Markup& html = out.html;
        // A control that does not own its page announces no charset for the dialog.
        html.setDialect(Markup::Dialect::AsciiHtml);

        html << u"<html>\n<head>\n<title>" << title << u"</title>\n";
        WriteStyleSheetLink(html, kDefaultStyleSheet);
        WriteScriptLink(html, u"export.js");
        html << u"</head>\n<body class=\"srdialog\" onload=\"srCopyViewState(document.forms[0])\">\n"
             << u"<form class=\"srpanel\" method=\"post\" action=\"" << Escaped(Address(uri_))
             << u"\" onsubmit=\"return srPrepareExport(this)\"" << Raw(isOwnForm_ ? u" data-own-form>\n" : u">\n");
        WriteHiddenField(html, u"SorvaneEventTarget", out.settings.controlName);
        WriteHiddenField(html, u"SorvaneEventArgument", EventArgument(u"tb", u"srexport").add(u"text", u"PDF").text());
        WriteHiddenField(html, u"SorvaneCompositeViewState", {});
        WriteHiddenField(html, u"SorvaneViewState", {});

        html << u"<h1>" << title << u"</h1>\n";
        if (isPrintMode_) {
            html << u"<p class=\"srhint\">" << Escaped(texts.exporting.printHint) << u"</p>\n";
            WriteHiddenField(html, u"format", u"PDF");
        } else {
            WriteFormats(html, texts);
        }
        WritePageRange(html, texts);
        html << u"<div class=\"sractions\"><button type=\"submit\" class=\"srprimary\">"
             << Escaped(isPrintMode_ ? texts.exporting.printSubmit : texts.exporting.submit)
             << u"</button> <button type=\"button\" onclick=\"window.close()\">"
             << Escaped(LoadResString(locale, StringId::CloseCommand))
             << u"</button></div>\n</form>\n</body>\n</html>\n";
    }

    String uri_;
    bool isPrintMode_ = false;
    bool isOwnForm_ = true;
};

}  // namespace

std::vector<ClassEntry> ExportDialogClasses() { return {Serve<ExportDialogRenderer>(coclass::ExportDialogRenderer)}; }

}  // namespace orvelline::engine
