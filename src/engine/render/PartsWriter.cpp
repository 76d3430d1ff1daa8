/*
 * Lays out a page of report parts for a browser, a smart tag or a phone. The constructor sorts the
 * page's objects into rows of text, one a section, and blocks for charts and crosstabs, and drops
 * headings that would head nothing. `write` then sends both through a frame to the screen or the
 * phone form. Both forms share `writeText` and `writePagingLinks`, so the rules on links hold in
 * either. The rows and blocks are pointers into the page, which must outlive the writer.
 */
#include "engine/render/PartsWriter.h"

#include <algorithm>

#include "engine/render/PhoneWriter.h"
#include "engine/render/ReportObjects.h"
#include "support/ResourceStrings.h"
#include "support/Saturate.h"

namespace orvelline::engine {
namespace {

// The `[border]` selectors depend on the attribute that `writeTable` sets when a border is wanted.
// The sibling selector spaces a block from what precedes it, so a block that comes first gets no
// gap.
constexpr StringView kPartsRules =
    u".srparts{display:inline-block;min-width:280px;color:#1d2733;text-align:left;"
    u"font:13px/18px 'Segoe UI',Helvetica,Arial,sans-serif;font-variant-numeric:tabular-nums}\n"
    u".srparts a{color:#1f5f99;text-decoration:none}\n"
    u".srparts a:hover{text-decoration:underline}\n"
    u".srpartstitle{margin-bottom:10px;font-size:18px;font-weight:600;line-height:26px}\n"
    u".srpartrows{width:100%;border-collapse:collapse;font:inherit;color:inherit}\n"
    u".srpartrows td,.srpartrows th{padding:6px 12px}\n"
    u".srpartrows th{background:#1f5f99;color:#fff;font-weight:600}\n"
    u".srpartrows tr:nth-child(even){background:#f3f5f8}\n"
    u".srpartrows[border] td,.srpartrows[border] th{border:1px solid #d5dbe3}\n"
    u".srparts>*+.srpartblock{margin-top:16px}\n"
    u".srpartblock .srcrosstab{width:auto}\n"
    u".srpaging{margin-top:12px}\n"
    u".srpaging a{display:inline-block;padding:4px 14px;border:1px solid #d5dbe3;border-radius:14px}\n"
    u".srpaging a:hover{background:#f3f5f8;text-decoration:none}\n";

// The element is built once and kept in a static, which is what lets a view of it be returned.
StringView PartsStyle() {
    static const String style = StyleElement({kPartsRules, kReportObjectRules});
    return style;
}

using Row = std::vector<const ReportObject*>;

// Every object of a report has a name; the headings that an agent adds have none.
bool IsHeading(const ReportObject& object) { return object.name.empty(); }

class PartsWriter {
public:
    PartsWriter(Rendering& out, const Page& page, const PartsOptions& options)
        : out_(out), html_(out.html), mode_(out.settings.mode), page_(page), options_(options) {
        for (const Section& section : page.sections) {
            Row row;
            for (const ReportObject& object : section.objects) {
                (object.chart || object.crosstab ? blocks_ : row).push_back(&object);
            }
            // A chart or a crosstab has a title of its own, so its heading would stand alone.
            const bool headsNothing = row.size() < section.objects.size() && row.size() == 1 && IsHeading(*row[0]);
            // With one heading and one chart in a section, the row has 1 of 2 objects and is
            // dropped. A section with nothing but a heading is kept, as it may head the row of the
            // next section.
            if (!row.empty() && !headsNothing) rows_.push_back(std::move(row));
        }
        // A single row of headings has no values under it. Rows are never empty here, so `back` is
        // valid; the last object decides whether a row counts as headings.
        if (rows_.size() == 1 && IsHeading(*rows_.front().back())) rows_.clear();
    }

    void write() {
        // The dialect must be set before the frame writes its first markup.
        if (mode_ == OutputMode::SmartTag) html_.setDialect(Markup::Dialect::AsciiHtml);
        out_.frame(u"", isStyled() ? PartsStyle() : u"", [&] {
            if (out_.phone() != Phone::None) {
                writeForPhone();
            } else {
                writeForScreen();
            }
        });
    }

private:
    // Style sheets are for dynamic HTML in a browser; other output relies on plain elements and
    // table attributes.
    bool isStyled() const { return mode_ == OutputMode::DynamicHtml && out_.phone() == Phone::None; }
    // A smart tag's fragment is pasted into a document, from where no link leads back to the page.
    bool hasLinks() const { return mode_ != OutputMode::SmartTag; }
    // Drilling needs links as well as the setting, so a smart tag never drills even when it is
    // switched on.
    bool drills() const { return hasLinks() && out_.settings.drillDown; }
    bool hasTitle() const { return options_.showsTitle && !page_.title.empty(); }

    void writeForScreen() {
        html_ << u"<div";
        if (isStyled()) {
            out_.writeOuterClass(u"srparts");
            // The zoom is a factor: 1.25 becomes 125%.
            html_ << u" style=\"zoom:" << Saturate(std::round(out_.settings.zoom * 100)) << u"%\"";
        }
        html_ << u">\n";
        if (hasTitle()) {
            html_ << Raw(isStyled() ? u"<div class=\"srpartstitle\">" : u"<h3>") << Escaped(page_.title)
                  << Raw(isStyled() ? u"</div>\n" : u"</h3>\n");
        }
        if (!rows_.empty()) writeTable();
        for (const ReportObject* block : blocks_) writeBlock(*block);
        if (options_.hasPreviousLink || options_.hasNextLink) {
            html_ << u"<div class=\"srpaging\">";
            writePagingLinks(u" ");
            html_ << u"</div>\n";
        }
        html_ << u"</div>\n";
    }

    // Needs at least one row, which `writeForScreen` checks: `max_element` would otherwise return
    // the end, and reading its size would be undefined.
    void writeTable() {
        html_ << Raw(isStyled() ? u"<table class=\"srpartrows\"" : u"<table cellspacing=\"0\" cellpadding=\"3\"")
              << Raw(options_.hasBorder ? u" border=\"1\">\n" : u">\n");
        const size_t columns = std::ranges::max_element(rows_, {}, &Row::size)->size();
        for (size_t index = 0; index < rows_.size(); ++index) {
            const Row& row = rows_[index];
            // A row of headings is set like the values under it.
            const Row& model = IsHeading(*row.back()) && index + 1 < rows_.size() ? rows_[index + 1] : row;
            html_ << u"<tr>";
            for (size_t column = 0; column < row.size(); ++column) {
                // Chosen for each cell, since a row may mix headings with values.
                const Raw tag(IsHeading(*row[column]) ? u"th" : u"td");
                // A row of headings can be longer than the row of values under it; the columns
                // beyond are aligned left.
                const bool numeric = column < model.size() && IsNumeric(model[column]->value.type);
                html_ << u"<" << tag;
                // The last cell of a short row fills the rest: with 4 columns and 2 cells, the
                // second, at index 1, spans 4 - 1 = 3.
                if (column + 1 == row.size() && row.size() < columns) {
                    html_ << u" colspan=\"" << columns - column << u"\"";
                }
                html_ << Raw(numeric ? u" align=\"right\">" : u" align=\"left\">");
                writeText(*row[column]);
                html_ << u"</" << tag << u">";
            }
            html_ << u"</tr>\n";
        }
        html_ << u"</table>\n";
    }

    void writeBlock(const ReportObject& object) {
        html_ << u"<div class=\"srpartblock\">";
        out_.object(object.name, object.value.text, [&] {
            // An object becomes a block because it has a chart or a crosstab, so without a
            // crosstab the chart is there to be read.
            if (object.crosstab) return WriteCrosstab(out_, *object.crosstab);
            const BarArgument drillInto = [&](const Chart::Bar& bar) { return PartBarArgument(object.name, bar); };
            // A null function tells `WriteChart` that the bars have no links.
            WriteChart(out_, *object.chart, drills() ? drillInto : nullptr);
        });
        html_ << u"</div>\n";
    }

    // A phone's screen is too narrow for a table, and compact HTML has none.
    void writeForPhone() {
        PhoneWriter phone(out_);
        if (hasTitle()) {
            phone.bold(page_.title);
            phone.endLine();
        }
        for (const Row& row : rows_) {
            for (bool first = true; const ReportObject* object : row) {
                // True for the first object alone, so separators fall between objects and not
                // before them.
                if (!std::exchange(first, false)) phone.separate();
                if (IsHeading(*object)) {
                    phone.bold(object->value.text);
                } else {
                    writeText(*object);
                }
            }
            phone.endLine();
            // Without cells to frame, the border becomes a line after each row.
            if (options_.hasBorder) phone.rule();
        }
        // What reaches here the device may show: the agent has put a message in place of the rest.
        for (const ReportObject* block : blocks_) {
            if (block->chart) {
                const BarArgument drillInto = [&](const Chart::Bar& bar) { return PartBarArgument(block->name, bar); };
                phone.chart(*block, drills() ? drillInto : nullptr, true);
            }
            if (block->crosstab) {
                phone.bold(block->value.text);
                phone.endLine();
                phone.crosstab(*block->crosstab);
            }
        }
        // Each paging link gets a line of its own, in the form of break that the phone's markup
        // allows.
        writePagingLinks(phone.isWml() ? u"<br/>\n" : u"<br>\n");
    }

    // A bookmark wins over a drill target when an object has both. If neither may be linked, the
    // text is written plain, still within the object's wrapper.
    void writeText(const ReportObject& object) {
        const String& text = object.value.text;
        out_.object(object.name, text, [&] {
            if (object.bookmark && hasLinks()) {
                out_.writeLink(BookmarkArgument(*object.bookmark), text);
            } else if (object.drillTarget && drills()) {
                out_.writeLink(PartDrillArgument(object.name, *object.drillTarget), text);
            } else {
                html_ << Escaped(text);
            }
        });
    }

    void writePagingLinks(StringView separator) {
        const auto writeLink = [&](StringView move, StringId text) {
            out_.writeLink(EventArgument(u"pnav", move), LoadResString(out_.settings.locale, text));
        };
        if (options_.hasPreviousLink) writeLink(u"prev", StringId::GoToPreviousPage);
        // The separator stands between two links, so a lone link gets none.
        if (options_.hasPreviousLink && options_.hasNextLink) html_ << Raw(separator);
        if (options_.hasNextLink) writeLink(u"next", StringId::GoToNextPage);
    }

    Rendering& out_;
    Markup& html_;
    const OutputMode mode_;
    const Page& page_;
    // A reference to the caller's options, which is enough because `WriteParts` uses up the writer
    // within one call.
    const PartsOptions& options_;
    std::vector<Row> rows_;
    Row blocks_;  // charts and crosstabs, which follow the rows
};

}  // namespace

void WriteParts(Rendering& out, const Page& page, const PartsOptions& options) {
    PartsWriter(out, page, options).write();
}

}  // namespace orvelline::engine
