/*
 * Turns a page model into markup in one of three forms: a styled sheet for DynamicHtml, nested
 * tables with font tags for plain HTML, or lines of text for a phone. PageWriter::write() picks
 * the form. Both sheets share writeSections(), which sends each section to a table row or a block,
 * and these write their objects through writeObject(). Links are decided in linkOf() for sheets
 * and phones alike, so the two cannot lead to different places.
 */
#include "engine/render/PageWriter.h"

#include <algorithm>

#include "engine/render/PageLook.h"
#include "engine/render/PhoneWriter.h"
#include "engine/render/ReportObjects.h"
#include "support/Escape.h"
#include "support/Saturate.h"

namespace orvelline::engine {
namespace {

// An estimate in pixels for the tooltip test: 12 letters count as 84, so in a column of 80 the
// text also gets a title.
constexpr int kLetterWidth = 7;
constexpr int kGroupIndent = 12;
constexpr int kCellPadding = 8;
// Sizes the reservation only: ten sections reserve 3200.
constexpr size_t kMarkupPerSection = 320;

// Keeps references to the page, the options and the output, so it must not outlive the call that
// made it.
class PageWriter {
public:
    PageWriter(Rendering& out, const Page& page, const PageOptions& options)
        : out_(out),
          html_(out.html),
          page_(page),
          options_(options),
          styled_(out.settings.mode == OutputMode::DynamicHtml) {}

    void write() {
        html_.reserve(page_.sections.size() * kMarkupPerSection);
        // Later pages of the same document rely on the script and style that the first one
        // brought.
        const bool needsHead = styled_ && options_.isFirstInDocument;
        out_.frame(needsHead ? PageScript() : u"", needsHead ? PageStyle() : u"", [&] {
            // Asked before the mode, so a phone gets its lines even where the mode is DynamicHtml.
            if (out_.phone() != Phone::None) {
                writeForPhone();
            } else if (styled_) {
                writeStyledSheet();
            } else {
                writePlainSheet();
            }
        });
    }

private:
    // For plain output, where each length must be scaled on its own: a width of 600 at a zoom of
    // 1.5 becomes 900. The styled sheet leaves its lengths as they are.
    int32_t zoomed(int length) const { return Saturate(length * out_.settings.zoom); }

    void writeStyledSheet() {
        html_ << u"<div";
        out_.writeOuterClass(u"srreport");
        if (options_.left != 0 || options_.top != 0) {
            html_ << u" style=\"position:absolute;left:" << options_.left << u"px;top:" << options_.top << u"px\"";
        }
        // The zoom property scales everything inside, so widths and heights below are written
        // unscaled; scaling them here too would apply the zoom twice.
        html_ << u"><div class=\"srsheet\" style=\"zoom:" << Saturate(std::round(out_.settings.zoom * 100)) << u"%";
        if (page_.width > 0) html_ << u";width:" << page_.width << u"px";
        html_ << u"\">\n";
        writeSections();
        if (!page_.footer.empty()) html_ << u"<div class=\"srfooter\">" << Escaped(page_.footer) << u"</div>";
        html_ << u"</div></div>\n";
    }

    void writePlainSheet() {
        html_ << u"<table";
        out_.writeOuterClass(u"srreport");
        if (page_.width > 0) html_ << u" width=\"" << zoomed(page_.width) << u"\"";
        html_ << u" cellspacing=\"0\" cellpadding=\"" << zoomed(Page::kMargin) << u"\"><tr><td>\n";
        writeSections();
        html_ << u"<p align=\"right\">";
        withFont(-1, false, [&] { html_ << Escaped(page_.footer); });
        html_ << u"</p></td></tr></table>\n";
    }

    // Line by line: a phone has no room for the columns, and WML no table that would hold them.
    void writeForPhone() {
        PhoneWriter phone(out_);
        for (const Section& section : page_.sections) {
            // LookOf() has no case for a title and would return it as not bold.
            const bool isBold = LookOf(section.kind).bold || section.kind == SectionKind::Title;
            bool isFirst = true;
            for (const ReportObject& object : section.objects) {
                // A chart or crosstab stands on lines of its own. For text, chart, text, the first
                // line is ended, the chart written, and the last text starts afresh without a
                // separator.
                if (object.chart || object.crosstab) {
                    if (!isFirst) phone.endLine();
                    writePhoneBlock(phone, object);
                    isFirst = true;
                    continue;
                }
                if (!std::exchange(isFirst, false)) phone.separate();
                writePhoneText(phone, section, object, isBold);
            }
            // After a chart or in an empty section no line is open, so none is ended.
            if (!isFirst) phone.endLine();
        }
        if (!page_.footer.empty()) {
            phone.text(page_.footer);
            phone.endLine();
        }
    }

    void writePhoneBlock(PhoneWriter& phone, const ReportObject& object) {
        out_.object(object.name, object.value.text, [&] {
            if (object.chart) return phone.chart(object, barArgument(object), !phone.isWml());
            phone.bold(object.value.text);
            phone.endLine();
            phone.crosstab(*object.crosstab);
        });
    }

    // A field's text is escaped here whatever the setting: markup of the report's would not be the device's.
    void writePhoneText(PhoneWriter& phone, const Section& section, const ReportObject& object, bool isBold) {
        const String& text = object.value.text;
        out_.object(object.name, text, [&] {
            // The link comes before the type: a linked text is not set bold, even in a bold
            // section.
            if (const std::optional<EventArgument> link = linkOf(section, object)) return phone.link(*link, text);
            isBold ? phone.bold(text) : phone.text(text);
        });
    }

    // HTML 3.2 knows seven sizes of type, and a cell inherits none of them.
    template <class Content>
    void withFont(int larger, bool bold, Content&& content) {
        // On a styled sheet the classes set size and weight, so both arguments are ignored.
        if (styled_) return content();
        // A zoom of 1 gives size 2, and the first line of a title, 3 larger, gets 5. At a zoom of
        // 3 that line would come to 9 and is held at 7.
        const int size = std::clamp(Saturate(std::round(out_.settings.zoom * 2) + larger), 1, 7);
        html_ << u"<font face=\"Arial,Helvetica\" size=\"" << size << Raw(bold ? u"\"><b>" : u"\">");
        content();
        html_ << Raw(bold ? u"</b></font>" : u"</font>");
    }

    // Neighbouring row sections share one table, which keeps their columns in line. Title,
    // headings, record, links gives a block, one table with two rows, and another block; the table
    // is closed before the block begins.
    void writeSections() {
        bool inTable = false;
        for (const Section& section : page_.sections) {
            const bool isRow = IsTableRow(section.kind);
            if (isRow && !inTable) openTable();
            if (!isRow && inTable) html_ << u"</table>\n";
            inTable = isRow;
            if (isRow) {
                writeRow(section);
            } else {
                writeBlock(section);
            }
        }
        // A page that ends on a row still has its table open.
        if (inTable) html_ << u"</table>\n";
    }

    void writeBlock(const Section& section) {
        const bool isTitle = section.kind == SectionKind::Title;
        html_ << u"<div class=\""
              << Raw(isTitle                              ? u"srheading"
                     : section.kind == SectionKind::Links ? u"srlinks"
                                                          : u"srblock")
              << u"\"";
        if (styled_ && section.height > 0) html_ << u" style=\"height:" << section.height << u"px\"";
        html_ << u">";
        for (const ReportObject& object : section.objects) {
            // Compared by address, so an object with the same content further on is not taken for
            // the first.
            const bool first = &object == &section.objects.front();
            html_ << u"<div class=\"" << Raw(first ? u"srfirst" : u"srnext")
                  << Raw(object.marked ? u" srmarked\"" : u"\"");
            writeId(object);
            html_ << u">";
            withFont(isTitle && first ? 3 : 0, isTitle && first, [&] { writeObject(section, object); });
            html_ << u"</div>";
        }
        // The plain form has no section heights to set blocks apart, so a line break does it.
        html_ << Raw(styled_ ? u"</div>\n" : u"</div><br>\n");
    }

    void openTable() {
        if (!styled_) {
            html_ << u"<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\">\n";
            return;
        }
        html_ << u"<table class=\"srrows\">";
        // These widths decide the layout of the whole table, since the style sheet fixes it.
        for (const Column& column : page_.columns) html_ << u"<col width=\"" << column.width << u"\">";
        html_ << u"\n";
    }

    void writeRow(const Section& section) {
        const RowLook look = LookOf(section.kind);
        html_ << u"<tr class=\"" << Raw(look.styleClass);
        // A path of one step means an outermost group. The class attribute is still open here and
        // is closed by the next statement.
        if (section.group && section.group->path.size() == 1) html_ << u" srouter";
        html_ << Raw(section.marked ? u" srmarked\"" : u"\"");
        if (!styled_) {
            // The mark replaces the row's own attributes instead of joining them, as both would
            // set bgcolor.
            html_ << Raw(section.marked ? kPlainMark : look.plainAttributes);
        } else if (section.height > 0) {
            html_ << u" height=\"" << section.height << u"\"";
        }
        html_ << u">";

        const Raw tag(section.kind == SectionKind::Headings ? u"th" : u"td");
        size_t column = 0;
        for (const ReportObject& object : section.objects) {
            html_ << u"<" << tag;
            writeCellAttributes(section, object, column);
            html_ << u">";
            withFont(0, look.bold, [&] { writeObject(section, object); });
            html_ << u"</" << tag << u">";
            // Counts columns, not cells: after a cell that spans 3, the next one has index 3.
            column += static_cast<size_t>(object.span);
        }
        html_ << u"</tr>\n";
    }

    void writeCellAttributes(const Section& section, const ReportObject& object, size_t index) {
        const bool isHeading = section.kind == SectionKind::Headings;
        // Null for a cell that spans several columns or lies beyond the known ones, so that no
        // single column's type or width is applied to it.
        const Column* column = object.span == 1 && index < page_.columns.size() ? &page_.columns[index] : nullptr;
        if (object.span > 1) html_ << u" colspan=\"" << object.span << u"\"";
        // A heading is itself text, so it follows the type of the column below it and stands right
        // over numbers. A heading without a column goes by its own value.
        if (IsNumeric(isHeading && column ? column->type : object.value.type)) {
            html_ << u" align=\"right\"";
        } else if (isHeading) {
            // Browsers centre a th unless told otherwise.
            html_ << u" align=\"left\"";
        }
        if (object.marked) html_ << u" class=\"srmarked\"" << Raw(styled_ ? u"" : kPlainMark);
        writeId(object);
        // What follows needs a style sheet or a column that cuts its text, so plain cells end
        // here.
        if (!styled_) return;

        if (index == 0 && section.group && section.group->path.size() > 1) {
            // The outermost group has depth 0 and no indent. A path of three steps gives depth 2,
            // hence 8 + 2 * 12 = 32 pixels; the 8 repeats the cell padding of the style sheet,
            // which this style overrides.
            const int depth = Saturate(section.group->path.size() - 1);
            html_ << u" style=\"padding-left:" << kCellPadding + depth * kGroupIndent << u"px\"";
        }
        // A text that its column cuts short can still be read under the pointer.
        if (column && std::ssize(object.value.text) * kLetterWidth > column->width) {
            html_ << u" title=\"" << Escaped(object.value.text) << u"\"";
        }
    }

    void writeId(const ReportObject& object) {
        // Objects without a name get no id and use up no number.
        if (!options_.showsIds || object.name.empty()) return;
        // The running number keeps apart objects that share a name, and the page number does so
        // between pages. The first id on page 3 ends in -3-1.
        html_ << u" id=\"" << Raw(KeepAlphanumeric(out_.settings.controlName)) << u"-"
              << Raw(KeepAlphanumeric(object.name)) << u"-" << page_.number << u"-" << ++idCount_ << u"\"";
    }

    void writeObject(const Section& section, const ReportObject& object) {
        const String& text = object.value.text;
        out_.object(object.name, text, [&] {
            // Charts and crosstabs write their own content, so the link and the text below are for
            // the other objects only.
            if (object.chart) return WriteChart(out_, *object.chart, barArgument(object));
            if (object.crosstab) return WriteCrosstab(out_, *object.crosstab);

            const std::optional<EventArgument> link = linkOf(section, object);
            if (link) out_.openLink(*link);
            if (isMarkup(object)) {
                html_ << Raw(text);
            } else {
                html_ << Escaped(text);
            }
            if (link) html_ << u"</a>";
        });
    }

    // Text goes in unescaped only if it belongs to a field, encoding is switched off and it has no
    // line break. One carriage return or line feed is enough to have it escaped.
    bool isMarkup(const ReportObject& object) const {
        return !options_.encodesFields && object.kind == ReportObjectKind::Field &&
               object.value.text.find_first_of(u"\r\n") == String::npos;
    }

    // The order is the rule of precedence. A bookmark works even with drill-down switched off, and
    // an object's own drill target goes before the group of its section. Subreports come last and
    // have no link of this kind in a parts view.
    std::optional<EventArgument> linkOf(const Section& section, const ReportObject& object) const {
        if (object.bookmark) return BookmarkArgument(*object.bookmark);
        if (!out_.settings.drillDown) return std::nullopt;
        if (object.drillTarget) return groupArgument(*object.drillTarget, object);
        if (section.drillable && section.group) return groupArgument(*section.group, object);
        if (object.kind != ReportObjectKind::Subreport || options_.isPartsView) return std::nullopt;

        const String place = u":0:" + ToString(page_.number) + u":" + PointText({Page::kMargin, section.top, 0, 0});
        // The value is put together here with its own separators, so only the name passes through
        // EventValue() and the whole is taken verbatim.
        return EventArgument::Verbatim(u"subrpt=0:" + EventValue(object.name) + place)
            .add(u"drillname", object.value.text);
    }

    EventArgument groupArgument(const GroupIdentity& group, const ReportObject& object) const {
        // In a parts view the argument names the object drilled from; otherwise the group's path
        // and names are enough.
        if (options_.isPartsView) return PartDrillArgument(object.name, group);
        const String path = PositionText(group.path);
        return EventArgument(u"brch", path).add(u"gnpath", group.namePath).add(u"drillname", group.name);
    }

    BarArgument barArgument(const ReportObject& chart) const {
        // An empty function tells the chart that its bars have no links.
        if (!out_.settings.drillDown) return nullptr;
        // Holds this writer and the chart by reference, so it may be called only while both exist.
        return [this, &chart](const Chart::Bar& bar) -> EventArgument {
            if (options_.isPartsView) return PartBarArgument(chart.name, bar);
            return EventArgument(u"coord", PointText(bar.box)).add(u"pagenumber", ToString(page_.number));
        };
    }

    Rendering& out_;
    Markup& html_;
    const Page& page_;
    const PageOptions& options_;
    const bool styled_;
    // Grows across all sections of the page, so ids must be written in a single pass by one
    // writer.
    int32_t idCount_ = 0;
};

}  // namespace

// A new writer for each page, so the numbering of ids starts again at 1.
void WritePage(Rendering& out, const Page& page, const PageOptions& options) { PageWriter(out, page, options).write(); }

}  // namespace orvelline::engine
