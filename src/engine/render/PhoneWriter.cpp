/*
 * Breaks charts and crosstabs down into lines of text and links with the header's small writers,
 * so that WML and compact HTML share one path and differ in little more than how elements are
 * closed.
 */
#include "engine/render/PhoneWriter.h"

#include "support/ResourceStrings.h"

namespace orvelline::engine {

void PhoneWriter::rule() {
    if (!isWml_) html_ << u"<hr>\n";
}

void PhoneWriter::image(StringView source, StringView alternative) {
    html_ << u"<img src=\"" << Escaped(source) << u"\" alt=\"" << Escaped(alternative)
          << Raw(isWml_ ? u"\"/>" : u"\">");
}

// `object` must have a chart, which is read without a check. An empty `drillInto` leaves the names
// of the bars as plain text.
void PhoneWriter::chart(const ReportObject& object, const BarArgument& drillInto, bool showsImage) {
    const Chart& chart = *object.chart;
    bold(object.value.text);
    endLine();
    if (showsImage) {
        image(PublishChartImage(out_.settings, chart), object.value.text);
    } else {
        text(LoadResString(out_.settings.locale, StringId::ImageNotSupported));
    }
    endLine();
    for (const Chart::Bar& bar : chart.bars) {
        if (drillInto) {
            link(drillInto(bar), bar.group.name);
        } else {
            text(bar.group.name);
        }
        separate();
        text(bar.value.text);
        endLine();
    }
}

void PhoneWriter::crosstab(const Crosstab& crosstab) {
    for (const std::vector<Cell>& row : crosstab.rows) {
        for (bool first = true; const Cell& cell : row) {
            // Puts the separator before each cell except the first.
            if (!std::exchange(first, false)) separate();
            text(cell.text);
        }
        endLine();
    }
}

}  // namespace orvelline::engine
