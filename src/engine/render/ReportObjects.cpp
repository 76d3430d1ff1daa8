#include "engine/render/ReportObjects.h"

#include <algorithm>

#include "engine/render/ChartImage.h"
#include "engine/report/ValueLabels.h"
#include "support/Escape.h"
#include "support/Saturate.h"

namespace orvelline::engine {

constexpr StringView kReportObjectRules =
    u".srchart{position:relative;font-size:11px;line-height:14px;color:#5b6877}\n"
    u".srchart div,.srchart a{position:absolute;overflow:hidden;text-overflow:ellipsis;text-align:center}\n"
    u".srchart a:hover{background:rgba(255,255,255,.3)}\n"
    u".srchart .srtick{text-align:right}\n"
    u".srchart .srvalue{color:#1d2733;white-space:nowrap;text-shadow:0 0 2px #fff,0 0 2px #fff,0 0 2px #fff}\n"
    u".srchart .srcaption,.srcrosstab caption{font-size:13px;font-weight:600;line-height:24px;color:#1d2733;"
    u"text-align:left;white-space:nowrap}\n"
    u".srcrosstab{width:100%;table-layout:fixed;border-collapse:collapse;font:inherit;color:inherit}\n"
    u".srcrosstab td,.srcrosstab th{height:24px;padding:0 8px;border-bottom:1px solid #d5dbe3;white-space:nowrap;"
    u"overflow:hidden;text-overflow:ellipsis}\n"
    u".srcrosstab th{font-weight:600;background:#f3f5f8}\n"
    u".srcrosstab tr:last-child td,.srcrosstab td:last-child{font-weight:600}\n";

namespace {

constexpr int kLineHeight = Chart::kValueHeight;
constexpr int kCaptionHeight = 24;
constexpr int kLabelGap = 4;

void WritePlace(Markup& html, const Box& box) {
    html << u" style=\"left:" << box.x << u"px;top:" << box.y << u"px;width:" << box.width << u"px;height:"
         << box.height << u"px\"";
}

void WriteLabel(Markup& html, StringView styleClass, const Box& box, StringView text) {
    html << u"<div class=\"" << Raw(styleClass) << u"\"";
    WritePlace(html, box);
    html << u">" << Escaped(text) << u"</div>";
}

void WriteImage(Rendering& out, const Chart& chart, double zoom) {
    out.html << u"<img src=\"" << Escaped(PublishChartImage(out.settings, chart)) << u"\" width=\""
             << Saturate(chart.width * zoom) << u"\" height=\"" << Saturate(chart.height * zoom) << u"\" alt=\""
             << Escaped(chart.title) << u"\" border=\"0\">";
}

void WriteChartWithOverlay(Rendering& out, const Chart& chart, const BarArgument& drillInto) {
    Markup& html = out.html;
    html << u"<div class=\"srchart\" style=\"width:" << chart.width << u"px;height:" << chart.height << u"px\">";
    WriteImage(out, chart, 1);
    WriteLabel(html, u"srcaption", {0, 0, chart.width, kCaptionHeight}, chart.title);
    for (const Chart::Tick& tick : chart.ticks) {
        WriteLabel(html, u"srtick", {0, tick.y - kLineHeight / 2, chart.plot.x - 2 * kLabelGap, kLineHeight},
                   tick.label);
    }
    // A browser's font is not ours to measure.
    std::vector<int> widths;
    for (const Chart::Bar& bar : chart.bars) {
        widths.push_back(static_cast<int>(std::ssize(bar.value.text)) * Chart::kLetterWidth);
    }
    const std::vector<std::optional<Box>> valueBoxes = PlaceValueLabels(chart, widths);
    for (size_t i = 0; i < chart.bars.size(); ++i) {
        const Chart::Bar& bar = chart.bars[i];
        const Box& label = bar.label;
        WriteLabel(html, u"srname", {label.x, label.y + kLabelGap, label.width, 2 * kLineHeight}, bar.group.name);
        if (valueBoxes[i]) WriteLabel(html, u"srvalue", *valueBoxes[i], bar.value.text);
        html << u"<a";
        if (drillInto) html << u" href=\"" << Escaped(out.settings.link.href(drillInto(bar))) << u"\"";
        html << u" title=\"" << Escaped(bar.group.name) << u": " << Escaped(bar.value.text) << u"\"";
        WritePlace(html, bar.box);
        html << u"></a>";
    }
    html << u"</div>";
}

// A browser that cannot position gets the labels as a table, with one cell under each bar.
void WriteChartWithLegend(Rendering& out, const Chart& chart, const BarArgument& drillInto) {
    Markup& html = out.html;
    const double zoom = out.settings.zoom;
    html << u"<b>" << Escaped(chart.title) << u"</b><br>";
    WriteImage(out, chart, zoom);
    html << u"<table cellspacing=\"0\" cellpadding=\"0\"><tr valign=\"top\"><td width=\""
         << Saturate(chart.plot.x * zoom) << u"\"></td>";
    for (const Chart::Bar& bar : chart.bars) {
        html << u"<td align=\"center\" width=\"" << Saturate(bar.label.width * zoom) << u"\"><small>";
        if (drillInto) {
            out.writeLink(drillInto(bar), bar.group.name);
        } else {
            html << Escaped(bar.group.name);
        }
        html << u"<br>" << Escaped(bar.value.text) << u"</small></td>";
    }
    html << u"</tr></table>";
}

}  // namespace

EventArgument BookmarkArgument(const Bookmark& bookmark) {
    // Both "navbookmark" and "uri" are decoded twice.
    EventArgument argument(u"navbookmark", EventValue(bookmark.context));
    argument.add(u"name", bookmark.object);
    if (!bookmark.report.empty()) argument.addEncodedTwice(u"uri", bookmark.report);
    return argument;
}

EventArgument PartDrillArgument(StringView objectName, const GroupIdentity& group) {
    return EventArgument(u"name", objectName).add(u"brch", PositionText(group.path)).add(u"gnpath", group.namePath);
}

EventArgument PartBarArgument(StringView chartName, const Chart::Bar& bar) {
    Position charted = bar.group.path;
    if (!charted.empty()) charted.pop_back();
    return EventArgument(u"coord", PointText(bar.box)).add(u"name", chartName).add(u"brch", PositionText(charted));
}

String PointText(const Box& box) { return ToString(box.centreX()) + u"-" + ToString(box.centreY()); }

String PublishChartImage(const RenderSettings& settings, const Chart& chart) {
    return settings.imageHandlerUrl + WriteChartImage(chart, settings.imageDirectory);
}

void WriteChart(Rendering& out, const Chart& chart, const BarArgument& drillInto) {
    if (out.settings.mode == OutputMode::DynamicHtml) {
        WriteChartWithOverlay(out, chart, drillInto);
    } else {
        WriteChartWithLegend(out, chart, drillInto);
    }
}

void WriteCrosstab(Rendering& out, const Crosstab& crosstab) {
    Markup& html = out.html;
    const bool styled = out.settings.mode == OutputMode::DynamicHtml;
    html << Raw(styled ? u"<table class=\"srcrosstab\">" : u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">")
         << u"<caption>" << Escaped(crosstab.title) << u"</caption>\n";
    for (const std::vector<Cell>& row : crosstab.rows) {
        html << u"<tr>";
        for (const Cell& cell : row) {
            const bool first = &cell == &row.front();
            const Raw tag(first || &row == &crosstab.rows.front() ? u"th" : u"td");
            html << u"<" << tag << Raw(first ? u" align=\"left\">" : u" align=\"right\">") << Escaped(cell.text)
                 << u"</" << tag << u">";
        }
        html << u"</tr>\n";
    }
    html << u"</table>";
}

}  // namespace orvelline::engine
