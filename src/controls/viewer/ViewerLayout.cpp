// The page viewer's size, and its three layouts of toolbar, group tree and page.
#include <algorithm>
#include <cmath>

#include "controls/viewer/ISorvaneReportViewerImpl.h"
#include "support/Saturate.h"
#include "support/WriteHtml.h"

namespace orvelline {

namespace {

constexpr int32_t kLoneTreeWidth = 125;
constexpr double kRatioStep = 0.01;

// A ratio below the smallest step is kept as 0.
double UsableRatio(const ViewerOptions& options) { return std::max(options.pageToTreeRatio, kRatioStep); }

int32_t Sum(int32_t a, int32_t b) { return Saturate(int64_t{a} + b); }

// The tag's start ends inside its style attribute.
void WritePlacedDiv(IHtmlTextWriter& writer, StringView tagStart, const ViewerArea& area) {
    WideStringBuilder html;
    html << tagStart << u"width:" << area.width << u";height:" << area.height << u";position:absolute;top:" << area.top
         << u";left:" << area.left << u"\">";
    WriteHtml(writer, html);
}

}  // namespace

HRESULT ISorvaneReportViewerImpl::setPageToTreeRatio(double ratio) {
    if (!std::isfinite(ratio) || ratio <= 0) return E_FAIL;
    options_.pageToTreeRatio = Saturate(ratio * 100) * kRatioStep;
    return S_OK;
}

int32_t ISorvaneReportViewerImpl::groupTreeWidth(int32_t width) const {
    if (!options_.isDisplayPage) return width;
    const double ratio = UsableRatio(options_);
    return Saturate(width * (1.0 - ratio / (ratio + 1.0)));
}

void ISorvaneReportViewerImpl::updateSize() {
    NameFailure(u"updateSize failed", [&] {
        if (!Get(device(), &IRenderDevice::get_IsUplevel)) {
            width_ = height_ = 0;
            return;
        }
        if (width_ == 0 || options_.isBestFitPage) {
            const int32_t pageWidth = pageAgent_.getPageWidth();
            if (options_.isDisplayPage) {
                width_ = showsGroupTree() ? Saturate((1.0 / UsableRatio(options_) + 1.0) * pageWidth) : pageWidth;
            } else if (showsGroupTree() && !options_.renderAsHtml32) {
                width_ = kLoneTreeWidth;
            }
        }
        if (height_ == 0 || options_.isBestFitPage) {
            height_ = Sum(pageAgent_.getPageHeight(), options_.isDisplayToolbar ? kToolbarHeight : 0);
        }
    });
}

void ISorvaneReportViewerImpl::writeContainerStart(IHtmlTextWriter& writer, DeviceAdaptor& adaptor) {
    adaptor.writeContainerStart(writer, device(), height_, width_);
}

void ISorvaneReportViewerImpl::writeContainerEnd(IHtmlTextWriter& writer, DeviceAdaptor& adaptor) {
    adaptor.writeContainerEnd(writer, device());
}

void ISorvaneReportViewerImpl::render(IHtmlTextWriter& writer) {
    NameRenderFailure(u"ISorvaneReportViewerImpl::render", [&] {
        if (renderPrompt(writer)) return;
        if (isPhone()) {
            renderPhoneContent(writer);
        } else if (!Get(device(), &IRenderDevice::get_IsUplevel) || options_.renderAsHtml32) {
            NameFailure(u"renderDownLevelContent failed", [&] { renderDownLevelContent(writer); });
        } else if (Get(device(), &IRenderDevice::get_IsIE)) {
            renderIEContent(writer);
        } else if (IsGeckoFamily(browserClass())) {
            NameFailure(u"renderNetscape6Content failed", [&] { renderIEContent(writer); });
        } else {
            NameFailure(u"renderNetscapeContent failed", [&] { renderNetscapeContent(writer); });
        }
    });
}

void ISorvaneReportViewerImpl::renderIEContent(IHtmlTextWriter& writer) {
    NameFailure(u"renderIEContent failed", [&] {
        ViewerArea area = ownArea();
        WideStringBuilder html;
        html << u"<div style=\"width:" << area.width << u"; height:" << area.height << u"; top:" << area.top
             << u"; left:" << area.left << u"; position:absolute\">";
        WriteHtml(writer, html);
        if (options_.isDisplayPage && options_.isDisplayToolbar) area = renderToolbarAcross(writer, area);
        if (showsGroupTree()) area = renderGroupTree(writer, area);
        if (options_.isDisplayPage) renderPage(writer, area);
        WriteHtml(writer, u"</div>");
    });
}

void ISorvaneReportViewerImpl::renderNetscapeContent(IHtmlTextWriter& writer) {
    ViewerArea area = ownArea();
    const bool hasToolbarRow = options_.isDisplayPage && options_.isDisplayToolbar;
    WriteHtml(writer, u"<table><tr>");
    if (hasToolbarRow) {
        WriteHtml(writer, u"<td valign='top' colspan='2'>");
        area = renderToolbarAcross(writer, area);
        WriteHtml(writer, u"</td></tr><tr><div style='position:absolute;top:" + ToString(area.top) + u"'>\r\n");
    }
    if (showsGroupTree()) {
        WriteHtml(writer, u"<td valign='top'>");
        const PageHtmlParts tree = renderGroupTreeParts();
        tree.writeScriptsAndStyles(&writer);
        tree.writeBody(&writer);
        WriteHtml(writer, u"</td>");
        area.left = Sum(area.left, groupTreeWidth(area.width));
    }
    if (options_.isDisplayPage) {
        WriteHtml(writer, u"<td valign='top'>");
        const PageHtmlParts page = renderPageParts();
        WideStringBuilder html;
        html << page.scriptText << u"<div style='position:absolute;left:" << area.left << u";top:" << area.top
             << u";'>\r\n"
             << page.styleText;
        WriteHtml(writer, html);
        page.writeBody(&writer);
        WriteHtml(writer, u"</div>\r\n</td>");
        if (hasToolbarRow) WriteHtml(writer, u"</div>");
    }
    WriteHtml(writer, u"</tr></table>");
}

void ISorvaneReportViewerImpl::renderDownLevelContent(IHtmlTextWriter& writer) {
    WriteHtml(writer, u"<table>");
    if (options_.isDisplayPage) {
        if (options_.isDisplayToolbar) renderToolbar(writer);
        const PageHtmlParts page = renderPageParts();
        page.writeScriptsAndStyles(&writer);
        WriteHtml(writer, u"<tr><td>");
        page.writeBody(&writer);
        WriteHtml(writer, u"</td></tr>");
    }
    WriteHtml(writer, u"</table>");
}

void ISorvaneReportViewerImpl::renderPhoneContent(IHtmlTextWriter& writer) {
    if (!options_.isDisplayPage) return;
    if (options_.isDisplayToolbar) renderToolbar(writer);
    renderPageParts().writeBody(&writer);
}

ViewerArea ISorvaneReportViewerImpl::renderToolbarAcross(IHtmlTextWriter& writer, ViewerArea area) {
    Call(toolbar_, &IToolbar::putWidth, area.width);
    renderToolbar(writer);
    area.top = Sum(area.top, kToolbarHeight);
    return area;
}

ViewerArea ISorvaneReportViewerImpl::renderGroupTree(IHtmlTextWriter& writer, ViewerArea area) {
    return NameFailure(u"renderGroupTree failed", [&] {
        const PageHtmlParts tree = renderGroupTreeParts();
        tree.writeScriptsAndStyles(&writer);
        if (tree.bodyText.empty()) return area;

        const int32_t width = groupTreeWidth(area.width);
        WritePlacedDiv(writer, u"<div style=\"overflow:auto;", {area.top, area.left, width, area.height});
        tree.writeBody(&writer);
        WriteHtml(writer, u"</div>");
        return ViewerArea{area.top, Sum(area.left, width), area.width - width, area.height};
    });
}

int32_t ISorvaneReportViewerImpl::renderPage(IHtmlTextWriter& writer, const ViewerArea& area) {
    return NameFailure(u"renderPage failed", [&] {
        const PageHtmlParts page = renderPageParts();
        page.writeScriptsAndStyles(&writer);
        writePageStartTag(writer, area);
        page.writeBody(&writer);
        writePageEndTag(writer);
        return page.pageHeight;
    });
}

void ISorvaneReportViewerImpl::writePageStartTag(IHtmlTextWriter& writer, const ViewerArea& area) {
    NameFailure(u"writePageStartTag failed", [&] {
        String tagStart = u"<div class=\"sorvanestyle\" style=\"margin-left:15;";
        if (pageScrollsByItself()) tagStart += u"overflow:auto;";
        WritePlacedDiv(writer, tagStart, area);
    });
}

void ISorvaneReportViewerImpl::writePageEndTag(IHtmlTextWriter& writer) { WriteHtml(writer, u"</div>"); }

PageHtmlParts ISorvaneReportViewerImpl::renderPageParts() {
    const PageRenderSettings settings{
        .controlName = name_,
        .imageDirectory = getImageDirectory(),
        .imageHandlerUrl = getImageHandlerURL(),
        .zoomFactor = zoom_.factor(),
        .isSeparatePages = options_.isSeparatePages != VARIANT_FALSE,
        .showAllPageIds = options_.showAllPageIds,
        .renderAsHtml32 = options_.renderAsHtml32,
        .encodeHtmlForSingleLineFieldObjects = getEncodeHTMLForSingleLineFieldObjects(),
    };
    PageHtmlParts parts;
    pageAgent_.renderPage(renderContext(), settings, parts);
    return parts;
}

PageHtmlParts ISorvaneReportViewerImpl::renderGroupTreeParts() {
    pageAgent_.setIsSeparatePages(options_.isSeparatePages);
    PageHtmlParts parts;
    pageAgent_.renderGroupTree(renderContext(), parts);
    return parts;
}

}  // namespace orvelline
