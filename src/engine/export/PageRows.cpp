/*
 * Turns the sections of a page into rows of cells with pixel widths, a style and a mark for values
 * that must stay whole. The overload for a single section picks a builder by the section's kind;
 * the one for a whole page calls it in page order, builds charts itself and joins the results.
 * Table rows take their widths from the page's columns, while crosstabs and charts divide the
 * table's width evenly.
 */
#include "engine/export/PageRows.h"

#include <algorithm>

#include "support/StringHelpers.h"

namespace orvelline::engine {
namespace {

int TableWidth(const Page& page) { return page.width - 2 * Page::kMargin; }

Row WideRow(const Page& page, RowStyle style, const String& text) {
    return {style, {{Cell{text}, static_cast<int>(page.columns.size()), TableWidth(page)}}};
}

bool IsNeverCut(const Cell& value) { return value.type != FieldType::Text; }

// The division drops the remainder, so three values in 700 pixels get 233 each and one pixel stays
// unused. `values` must not be empty.
Row EvenRow(const Page& page, RowStyle style, const std::vector<Cell>& values) {
    Row row{style, {}};
    for (const Cell& value : values) {
        row.cells.push_back({value, 1, TableWidth(page) / static_cast<int>(values.size()), IsNeverCut(value)});
    }
    return row;
}

RowStyle StyleOf(SectionKind kind) {
    switch (kind) {
        case SectionKind::Headings: return RowStyle::Heading;
        case SectionKind::GroupHeader:
        case SectionKind::Subtotal:
        case SectionKind::GrandTotal: return RowStyle::Total;
        default: return RowStyle::Plain;
    }
}

Row TableRow(const Page& page, const Section& section) {
    Row row{StyleOf(section.kind), {}};
    auto column = page.columns.begin();
    for (const ReportObject& object : section.objects) {
        // `neverCut` is settled here, before a heading takes on its column's type below, so that
        // heading text aligned as a number may still be cut.
        RowCell cell{object.value, object.span, 0, IsNeverCut(object.value)};
        // A heading stands over its numbers.
        if (section.kind == SectionKind::Headings && IsNumeric(column->type)) cell.value.type = column->type;
        // `column` moves on past the columns this cell spans, so the next object starts where this
        // one ends. The spans of a section must not add up to more than the page's columns.
        for (int i = 0; i < object.span; ++i) cell.width += column++->width;
        row.cells.push_back(std::move(cell));
    }
    return row;
}

std::vector<Row> TitleRows(const Page& page, const Section& section) {
    std::vector<Row> rows;
    for (const ReportObject& object : section.objects) {
        rows.push_back(WideRow(page, rows.empty() ? RowStyle::Title : RowStyle::Plain, object.value.text));
    }
    return rows;
}

std::vector<Row> CrosstabRows(const Page& page, const Crosstab& crosstab) {
    std::vector<Row> rows{WideRow(page, RowStyle::Total, crosstab.title)};
    for (const std::vector<Cell>& values : crosstab.rows) rows.push_back(EvenRow(page, RowStyle::Plain, values));
    // The headings of the columns stand over their numbers, and they are values of a field, as those of the rows are,
    // but for the totals' and the rows' own headings.
    rows[1].style = RowStyle::Heading;
    std::vector<RowCell>& headings = rows[1].cells;
    for (RowCell& heading : headings) {
        // The type only aligns the text; `neverCut` is set apart from it, by the type of the
        // crosstab's columns.
        if (&heading != &headings.front()) heading.value = {heading.value.text, FieldType::Number};
        heading.neverCut =
            &heading != &headings.front() && &heading != &headings.back() && crosstab.columnType != FieldType::Text;
    }
    // Starts below the title and the headings and stops before the totals, whose first cell is a
    // label.
    for (size_t i = 2; i + 1 < rows.size(); ++i) rows[i].cells.front().neverCut = crosstab.rowType != FieldType::Text;
    rows.back().style = RowStyle::Total;
    for (Row& row : rows) row.crosstab = true;
    return rows;
}

std::vector<Row> ChartRows(const Page& page, const Chart& chart) {
    std::vector<Row> rows{WideRow(page, RowStyle::Total, chart.title)};
    for (const Chart::Bar& bar : chart.bars) {
        rows.push_back(EvenRow(page, RowStyle::Plain, {Cell{bar.group.name}, bar.value}));
    }
    return rows;
}

}  // namespace

std::vector<Row> RowsOf(const Page& page, const Section& section) {
    if (section.kind == SectionKind::Title) return TitleRows(page, section);
    if (section.kind == SectionKind::Crosstab) return CrosstabRows(page, *section.objects.front().crosstab);
    return {TableRow(page, section)};
}

std::vector<Row> RowsOf(const Page& page) {
    std::vector<Row> rows;
    for (const Section& section : page.sections) {
        if (section.kind == SectionKind::Links) continue;
        std::vector<Row> block = section.kind == SectionKind::Chart ? ChartRows(page, *section.objects.front().chart)
                                                                    : RowsOf(page, section);
        std::move(block.begin(), block.end(), std::back_inserter(rows));
        // The empty row also ends a crosstab for `ForEachBlock`, which would otherwise hand over
        // two in succession as one.
        if (!IsTableRow(section.kind)) rows.emplace_back();
    }
    return rows;
}

String OnOneLine(StringView text) {
    String line(text);
    std::replace_if(line.begin(), line.end(), IsControlCharacter, u' ');
    return line;
}

}  // namespace orvelline::engine
