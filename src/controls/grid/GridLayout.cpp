// The grid viewer's markup: a table of one row, with the group tree on the left and the grid on the right.
#include <cmath>

#include "controls/grid/ISorvaneReportGridViewerImpl.h"
#include "support/Items.h"
#include "support/Saturate.h"
#include "support/WriteHtml.h"

namespace orvelline {
namespace {

// These selectors carry no class, so they match every link on the page and not the viewer's alone.
constexpr StringView kStyle =
    u"<style>\r\n"
    u"a {text-decoration:none;}\r\n"
    u"a img {border-style:none; border-width:0;}\r\n"
    u"</style>\r\n";
constexpr StringView kCellStart = u"\r\n\t\t<td VALIGN=\"top\" ALIGN=\"left\">";
constexpr StringView kCellEnd = u"\r\n\t\t</td>";

// Null when the rows do not tell their columns.
ComPtr<IStrings> ColumnCaptions(const ComPtr<IRowset>& rows, LCID locale) {
    // Each object is asked for only when the one before it was found, so the single test of the
    // fields below covers every gap in the chain, and an empty list too.
    const auto columns = TryQuery<IRowsetColumns>(rows);
    const auto metaData = columns ? Get(columns, &IRowsetColumns::getMetaData) : nullptr;
    const auto fields = metaData ? Get(metaData, &IRowsetMetaData::getFields) : nullptr;
    if (!fields || Get(fields, &IFields::get_Count) <= 0) return nullptr;

    auto captions = Create(coclass::Strings);
    // One caption is added for each field, in the fields' own order, so that a caption and its
    // column share an index.
    for (const auto& field : Items(*fields)) {
        Call(captions, &IStrings::Add, Get(field, &IField::getDisplayName, locale));
    }
    return captions;
}

}  // namespace

// A pending prompt takes the place of the whole viewer. Otherwise the markup goes out in pieces,
// since the tree writes to the writer directly, and the tags opened in the first piece are closed
// only by the last.
void ISorvaneReportGridViewerImpl::render(IHtmlTextWriter& writer) {
    NameRenderFailure(u"ISorvaneReportGridViewerImpl::render", [&] {
        if (renderPrompt(writer)) return;
        // A phone gets the grid's lines alone: the frame is style, and a phone is shown no tree.
        if (isPhone()) {
            return NameRenderFailure(u"ISorvaneReportGridViewerImpl::renderGrid", [&] {
                WriteHtml(writer, Get(createGridRenderer(), &IReportRenderer::render, createGridContent()));
            });
        }
        WideStringBuilder html;
        html << styleSheetLink() << kStyle << u"\r\n<div style=\"width:" << width_ << u"; height:" << height_
             << u"; top:" << top_ << u"; left:" << left_ << u"; position:absolute;\">\r\n<table>\r\n\t<tr>";
        // The frame has to be written before the tree's cell, because renderTotaller writes
        // straight to the writer and would otherwise land ahead of the table.
        WriteHtml(writer, html);
        if (showsGroupTree()) {
            WriteHtml(writer, kCellStart);
            NameRenderFailure(u"ISorvaneReportGridViewerImpl::renderTotaller", [&] { renderTotaller(writer); });
            WriteHtml(writer, kCellEnd);
        }
        WriteHtml(writer, String(kCellStart) + u"\r\n");
        NameRenderFailure(u"ISorvaneReportGridViewerImpl::renderGrid", [&] { renderGrid(writer); });
        WriteHtml(writer, String(kCellEnd) + u"\r\n\t</tr>\r\n</table>\r\n</div>");
    });
}

void ISorvaneReportGridViewerImpl::renderTotaller(IHtmlTextWriter& writer) {
    PageHtmlParts tree;
    pageAgent_.renderGroupTree(renderContext(), tree);
    // Scripts and styles are written even when the tree has no body, in which case only the
    // scrolling box is left out.
    tree.writeScriptsAndStyles(&writer);
    // The ratio is grid to tree, so the tree gets one part of ratio + 1: at 3 and a width of 800
    // that is a quarter, or 200.
    if (!tree.bodyText.empty()) writeScrolling(writer, 1 / (gridToTreeRatio_ + 1), tree.bodyText);
}

void ISorvaneReportGridViewerImpl::renderGrid(IHtmlTextWriter& writer) {
    const auto content = createGridContent();
    const Bstr markup = Get(createGridRenderer(), &IReportRenderer::render, content);
    // A best-fit grid is written without a scrolling box, so the ratio then has a say in the
    // tree's width only.
    if (isBestFitGrid_) return WriteHtml(writer, markup);
    // At a ratio of 3 the grid gets three quarters, or 600 of 800. An infinite ratio is set apart
    // because infinity divided by infinity is not a number; the grid then takes the full width.
    writeScrolling(writer, std::isinf(gridToTreeRatio_) ? 1 : gridToTreeRatio_ / (gridToTreeRatio_ + 1), markup);
}

void ISorvaneReportGridViewerImpl::writeScrolling(IHtmlTextWriter& writer, double shareOfWidth,
                                                  StringView markup) const {
    WideStringBuilder html;
    // Only the width is shared between tree and grid. Each box has the viewer's full height and
    // scrolls whatever does not fit.
    html << u"<div style=\"overflow:auto;width:" << Saturate(width_ * shareOfWidth) << u";height:" << height_
         << u";position:relative;top:0; left:0;\">" << markup << u"</div>";
    WriteHtml(writer, html);
}

ComPtr<IGridContent> ISorvaneReportGridViewerImpl::createGridContent() {
    using I = IGridContent;
    auto content = Create(coclass::SRGridContent);
    // This has to come before the formats are put below, because getRowset leaves in
    // columnFormats_ those that belong to these rows. The rows may be null; the content is filled
    // all the same.
    const auto rows = getRowset();
    Call(content, &I::putPageSize, pageSize_);
    Call(content, &I::putRowset, rows);
    // Only the grouped view hands over the report's groups; in the flat view the grouping is left
    // unset.
    if (const auto definition = isFlatView_ ? nullptr : Get(document_, &IReportDocument::getDataDefinition)) {
        Call(content, &I::putGrouping, Get(definition, &IDataDefinition::getGroups));
    }
    // Counted from 0, like the field. It goes as a number of its own because the toolbars below
    // move the cursor of the same rowset, whose place therefore says nothing about the batch.
    Call(content, &I::putStartRow, startRecordNumber_);
    Call(content, &I::putCellStyleClass, u"srgridviewercontent");
    Call(content, &I::putColumnCaptions, ColumnCaptions(rows, lcid_));
    Call(content, &I::putCaptionStyleClass, u"srgridviewercaption");
    Call(content, &I::putTableStyleClass, u"srgridviewertable");
    Call(content, &I::putColumnFormats, columnFormats_);
    if (isDisplayTopToolbar_) Call(content, &I::putTopToolbar, createTopToolbar(rows.get()));
    if (isDisplayBottomToolbar_) Call(content, &I::putBottomToolbar, createBottomToolbar(rows.get()));
    return content;
}

ComPtr<IGridRenderer> ISorvaneReportGridViewerImpl::createGridRenderer() const {
    using I = IReportRenderer;
    auto renderer = Create(coclass::SRGridRenderer);
    // Without a device adaptor the renderer keeps its own link prefix and suffix.
    if (const DeviceAdaptor* adaptor = getDeviceAdaptor()) {
        Call(renderer, &I::putEventLinkPrefix, adaptor->getEventLinkPrefix());
        Call(renderer, &I::putEventLinkSuffix, adaptor->getEventLinkSuffix());
    }
    Call(renderer, &I::putImageFolder, kToolbarImageFolder);
    Call(renderer, &I::putStyleClass, u"");
    Call(renderer, &I::putDevice, &device());
    Call(renderer, &I::putLCID, lcid_);
    return renderer;
}

}  // namespace orvelline
