// The frame's size and markup: a table of header, wizard and page area.
#include "controls/interactive/ISorvaneReportInteractiveViewerImpl.h"
#include "support/Escape.h"
#include "support/Saturate.h"
#include "support/WebFiles.h"
#include "support/WriteHtml.h"

namespace orvelline {

namespace {

// Must agree with the height="50" that renderHeader writes.
constexpr int32_t kHeaderRowHeight = 50;
// Must agree with the height="200" of the wizard's cell in renderFrame.
constexpr int32_t kWizardRowHeight = 200;
// All that the frame adds to the height of the page, but for the wizard.
constexpr int32_t kFrameHeightWithHeader = 169;
constexpr int32_t kFrameHeightWithoutHeader = 111;
constexpr int32_t kPageLeftGap = 5;
constexpr int32_t kPageBottomGap = 6;

// Hides page, tree and toolbar for as long as it lives.
class HiddenReport {
public:
    // The members are initialised before the body runs, so shown_ keeps the flags as they were
    // before they are cleared.
    explicit HiddenReport(ViewerOptions& options) : options_(options), shown_(options) {
        options.isDisplayPage = options.isDisplayGroupTree = options.isDisplayToolbar = VARIANT_FALSE;
    }
    // A copy would put the flags back at its own end, while the original still meant to hide the
    // report.
    HiddenReport(const HiddenReport&) = delete;
    HiddenReport& operator=(const HiddenReport&) = delete;
    // Puts back just the three flags, so a change to another option during rendering survives.
    ~HiddenReport() {
        options_.isDisplayPage = shown_.isDisplayPage;
        options_.isDisplayGroupTree = shown_.isDisplayGroupTree;
        options_.isDisplayToolbar = shown_.isDisplayToolbar;
    }

private:
    ViewerOptions& options_;
    const ViewerOptions shown_;
};

// The leading space lets the result be appended straight to a tag name or to another attribute.
String ClassOf(IToolbar& toolbar) { return u" class=\"" + Get(toolbar, &IToolbar::getName).str() + u"\""; }

}  // namespace

// Adds up the frame around the page. A page 1000 high with a header and no open wizard gives 1000
// + 15 + 169 = 1184. The sums run in 64 bits and are brought back into range at the end, so huge
// pages do not overflow.
void ISorvaneReportInteractiveViewerImpl::updateSize() {
    if (!canRenderAsInteractiveViewer()) return ISorvaneReportViewerImpl::updateSize();
    int64_t width = pageAgent_.getPageWidth();
    // The tree widens the frame only when it stands beside a page.
    if (showsGroupTree() && options_.isDisplayPage) width += groupTreeWidth(pageAgent_.getPageWidth());
    int64_t height = int64_t{pageAgent_.getPageHeight()} + kPageTopGap;
    height += hasHeaderArea_ ? kFrameHeightWithHeader : kFrameHeightWithoutHeader;
    if (showsWizard()) height += Get(wizard_, &IBooleanSearchControl::GetHeight);
    width_ = Saturate(width);
    height_ = Saturate(height);
}

void ISorvaneReportInteractiveViewerImpl::render(IHtmlTextWriter& writer) {
    // Declared out here so that the flags stay cleared until the whole method ends, also when it
    // ends by an exception.
    std::optional<HiddenReport> hidden;
    // With page and tree hidden, renderFrame skips the page area, and an export holds the wizard's
    // output alone.
    if (resultsExport_) hidden.emplace(options_);
    if (!canRenderAsInteractiveViewer()) {
        ISorvaneReportViewerImpl::render(writer);
    } else if (showsCredits_) {
        WriteHtml(writer, renderCredits());
    } else {
        if (!resultsExport_) renderIncludes(writer);
        renderFrame(writer);
    }
}

void ISorvaneReportInteractiveViewerImpl::renderIncludes(IHtmlTextWriter& writer) const {
    WideStringBuilder html;
    // The frame's toolbars and the wizard's share one script and one style sheet.
    html << styleSheetLink() << StyleSheetLink(kToolbarStyleSheet) << u"\r\n";
    for (const StringView file : kToolbarScripts) html << ScriptLink(file) << u"\r\n";
    for (const StringView file : {u"search.js", u"fw_menu.js"}) html << ScriptLink(file) << u"\r\n";
    WriteHtml(writer, html);
}

void ISorvaneReportInteractiveViewerImpl::renderFrame(IHtmlTextWriter& writer) {
    WriteHtml(writer, u"<table width=" + ToString(width_) + u" height=" + ToString(height_) +
                          u" class=\"srpage\" cellspacing=0 cellpadding=0>\r\n");
    // What the header and wizard rows leave for the page area. A height_ of 1184 with a header and
    // no wizard leaves 1134.
    int32_t remainingHeight = height_;
    if (hasHeaderArea_ && !resultsExport_) {
        remainingHeight -= kHeaderRowHeight;
        renderHeader(writer);
    }

    WriteHtml(writer, u"<tr>");
    // Stricter than showsWizard(), which accepts a nonzero value. The field keeps what was put, so
    // 1 passes there but fails here, and both the wizard's row and its closing script are left
    // out. The local variable serves both places.
    const auto wizard = showsWizard() && enableBooleanSearch_ == VARIANT_TRUE ? wizard_ : nullptr;
    if (wizard) {
        remainingHeight -= kWizardRowHeight;
        // Once more, as a handheld's links name the view state, which has been stored since.
        if (wizardUsesEventLinks_) giveWizardEventLinks();
        WriteHtml(writer, u"<td align=left valign=top height=\"200\" class=\"srwizard\">");
        WriteHtml(writer, Get(wizard, &IBooleanSearchControl::Render));
        // Closes the wizard's row and opens another, so that the page area lands below it.
        WriteHtml(writer, u"</td></tr>\r\n<tr>");
    }
    if (options_.isDisplayPage || options_.isDisplayGroupTree) {
        // With nothing left over, the attribute is omitted and the browser sizes the cell.
        const String height = remainingHeight > 0 ? u" height=\"" + ToString(remainingHeight) + u"\"" : String();
        WriteHtml(writer, u"<td align=left valign=top" + height + u">");
        renderPageArea(writer);
        WriteHtml(writer, u"</td>");
    }
    WriteHtml(writer, u"</tr></table>");

    // Fetched after Render and written behind the table, so the wizard's markup is already in the
    // page when the script runs.
    const Bstr script = wizard ? Get(wizard, &IBooleanSearchControl::get_EndOfPageScript) : Bstr();
    if (!script.empty()) WriteHtml(writer, u"<script language=\"javascript\">" + script.str() + u"</script>");
}

// Logo and title come from the page script: the title is markup, as the guide says, and the logo a file name, which
// stays inside its attribute.
void ISorvaneReportInteractiveViewerImpl::renderHeader(IHtmlTextWriter& writer) const {
    WideStringBuilder html;
    html << u"<tr><td align=left valign=top height=\"50\" class=\"srheader\">"
         << u"<table><tr><td align=left valign=center width=20%>\r\n";
    // Without a logo the cell is still written, which keeps the title in its column.
    if (!pageLogo_.empty()) html << u"<img src=\"" << kToolbarImageFolder << Attribute(pageLogo_) << u"\"><br>\r\n";
    html << u"</td>\r\n<td align=center valign=center width=80% class=srtitle nowrap>\r\n"
         << pageTitle_ << u"</td>\r\n</tr></table></td></tr>";
    WriteHtml(writer, html);
}

void ISorvaneReportInteractiveViewerImpl::renderPageArea(IHtmlTextWriter& writer) {
    // One script serves both buttons, so either of them is enough to need it.
    if (options_.hasExportButton == VARIANT_TRUE || options_.hasPrintButton == VARIANT_TRUE) writeExportScript(writer);
    WriteHtml(writer, u"<table width=100% cellspacing=0>\r\n");
    const bool hasToolbars = options_.isDisplayPage && options_.isDisplayToolbar;
    if (hasToolbars && topToolbar_) renderTopToolbarRow(writer);

    // Top and left come first, then width and height. With top_ and left_ at 0, the page starts at
    // 15 and 5.
    ViewerArea area{Saturate(int64_t{top_} + kPageTopGap), Saturate(int64_t{left_} + kPageLeftGap),
                    pageAgent_.getPageWidth(), pageAgent_.getPageHeight()};
    // The relative position makes this div the origin for the page, which writePageStartTag places
    // absolutely.
    WriteHtml(writer, u"<tr height=\"100%\"><td><div style=\"position:relative\">");
    // The tree must come first: it returns the area that remains for the page, and the bottom
    // toolbar is measured from that area too.
    if (showsGroupTree()) area = renderGroupTree(writer, area);
    // A height of 0 stands for no page, and it also suppresses the bottom toolbar below.
    const int32_t pageHeight = options_.isDisplayPage ? renderPage(writer, area) : 0;
    WriteHtml(writer, u"</div></td></tr>\r\n");

    if (hasToolbars && hasPageBottomToolbar_ && options_.hasPageNavigationButtons && pageHeight > 0) {
        // An area top of 15 and a page height of 1000 put the toolbar at 15 + 1000 + 6 = 1021.
        renderBottomToolbarRow(writer, Saturate(int64_t{area.top} + pageHeight + kPageBottomGap));
    }
    WriteHtml(writer, u"</table>\r\n");
}

// The caller must have checked topToolbar_, which is dereferenced at once. The wizard's button is
// optional and gets a right-aligned cell of its own.
void ISorvaneReportInteractiveViewerImpl::renderTopToolbarRow(IHtmlTextWriter& writer) {
    const String cellClass = ClassOf(*topToolbar_);
    WriteHtml(writer, u"<tr><td width=10%" + cellClass + u"><table width=100%><tr width=100%>" +
                          u"<td align=left valign=top width=100%" + cellClass + u">\r\n");
    renderToolbarObject(writer, *topToolbar_);
    WriteHtml(writer, u"</td>");
    if (wizardButtonToolbar_) {
        WriteHtml(writer, u"<td align=right valign=top" + ClassOf(*wizardButtonToolbar_) + u">\r\n");
        renderToolbarObject(writer, *wizardButtonToolbar_);
        WriteHtml(writer, u"</td>");
    }
    WriteHtml(writer, u"</tr></table></td></tr>\r\n");
}

// The page takes no room in the table, so this row is shifted down past it. Beyond Internet Explorer it is the style
// sheet that makes the shift count.
void ISorvaneReportInteractiveViewerImpl::renderBottomToolbarRow(IHtmlTextWriter& writer, int32_t top) {
    WideStringBuilder html;
    html << u"<tr><td><div style=\"top:" << top << u"px;left:0px;"
         << (Get(device(), &IRenderDevice::get_IsIE) ? u"position:relative;" : u"") << u"\">\r\n";
    WriteHtml(writer, html);
    // Without a bottom toolbar the shifted row is still written, but empty.
    if (bottomToolbar_) {
        WriteHtml(writer, u"<table width=\"100%\"" + ClassOf(*bottomToolbar_) + u"><tr><td>\r\n");
        renderToolbarObject(writer, *bottomToolbar_);
        WriteHtml(writer, u"</td><td>\r\n</td></tr></table>\r\n");
    }
    WriteHtml(writer, u"</div></td></tr>\r\n");
}

// Opens the page's div inside the relative one from renderPageArea. Only the position comes from
// the area; the size is that of the page itself.
void ISorvaneReportInteractiveViewerImpl::writePageStartTag(IHtmlTextWriter& writer, const ViewerArea& area) {
    if (!canRenderAsInteractiveViewer()) return ISorvaneReportViewerImpl::writePageStartTag(writer, area);
    WideStringBuilder html;
    html << u"<div class=\"sorvanestyle\" style=\"overflow:visible;width:" << pageAgent_.getPageWidth() << u";height:"
         << pageAgent_.getPageHeight() << u";position:absolute;top:" << area.top << u";left:" << area.left << u";\">";
    WriteHtml(writer, html);
}

Bstr ISorvaneReportInteractiveViewerImpl::renderCredits() const {
    // Multiplies in 64 bits before dividing, so a large length cannot overflow. Fractions are
    // dropped: 1001 becomes 750.
    const auto threeQuarters = [](int32_t length) { return Saturate(int64_t{length} * 3 / 4); };
    const auto credits = Create(coclass::CreditsRenderer);
    Call(credits, &ICreditsRenderer::putTop, top_);
    Call(credits, &ICreditsRenderer::putLeft, left_);
    Call(credits, &ICreditsRenderer::putWidth, threeQuarters(width_));
    Call(credits, &ICreditsRenderer::putHeight, threeQuarters(height_));
    // The credits need a device adaptor for their event links; without one, requireAdaptor raises
    // E_FAIL and nothing is rendered.
    Call(credits, &IReportRenderer::putEventLinkPrefix, requireAdaptor().getEventLinkPrefix());
    Call(credits, &IReportRenderer::putEventLinkSuffix, requireAdaptor().getEventLinkSuffix());
    Call(credits, &IReportRenderer::putLCID, lcid_);
    return Get(credits, &IReportRenderer::render, nullptr);
}

}  // namespace orvelline
