// Draws pages into a PDF as the viewer lays them out.
#include <functional>

#include "engine/export/Export.h"
#include "engine/export/PageRows.h"
#include "engine/export/PdfDocument.h"

namespace orvelline::engine {
namespace {

using Align = TextStyle::Align;

constexpr uint32_t kAccent = 0x1F5F99;
constexpr uint32_t kInk = 0x1D2733;
constexpr uint32_t kFaintInk = 0x5B6773;
constexpr uint32_t kRule = 0xD5DBE3;
constexpr uint32_t kBand = 0xF3F5F8;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int kPadding = 8;

TextStyle TextStyleOf(RowStyle style) {
    switch (style) {
        case RowStyle::Title: return {20, true, kAccent};
        case RowStyle::Heading: return {11, true, kWhite};
        case RowStyle::Total: return {11, true, kInk};
        case RowStyle::Plain: break;
    }
    return {11, false, kInk};
}

void DrawRow(PdfDocument& pdf, const Row& row, int top, int height) {
    TextStyle style = TextStyleOf(row.style);
    int left = Page::kMargin;
    for (const RowCell& cell : row.cells) {
        if (row.style == RowStyle::Heading) pdf.fill({left, top, cell.width, height}, kAccent);
        if (row.style == RowStyle::Total) pdf.fill({left, top, cell.width, height}, kBand);
        style.align = IsNumeric(cell.value.type) ? Align::Right : Align::Left;
        pdf.write({left + kPadding, top, cell.width - 2 * kPadding, height}, cell.value.text, style);
        left += cell.width;
    }
}

void DrawChart(PdfDocument& pdf, const Chart& chart, int top) {
    constexpr int kLine = 14;
    const auto placed = [&](const Box& box) { return Box{box.x + Page::kMargin, box.y + top, box.width, box.height}; };
    pdf.write(placed({0, 0, chart.width, chart.plot.y - kLine}), chart.title, {13, true, kInk, Align::Centre});
    for (const Chart::Tick& tick : chart.ticks) {
        pdf.fill(placed({chart.plot.x, tick.y, chart.plot.width, 1}), kRule);
        pdf.write(placed({0, tick.y - kLine / 2, chart.plot.x - kPadding, kLine}), tick.label,
                  {10, false, kFaintInk, Align::Right});
    }
    for (const Chart::Bar& bar : chart.bars) {
        pdf.fill(placed(bar.box), kAccent);
        pdf.write(placed({bar.label.x, bar.box.y - kLine, bar.label.width, kLine}), bar.value.text,
                  {10, false, kFaintInk, Align::Centre});
        pdf.write(placed(bar.label), bar.group.name, {10, false, kInk, Align::Centre});
    }
}

// Something drawn across the page, which stays whole on one PDF page.
struct Band {
    int top;
    int height;
    std::function<void()> draw;
};

// A report page taller than a PDF's page goes on over further ones, each with the margins of a page.
void DrawBands(PdfDocument& pdf, const Page& page, const std::vector<Band>& bands) {
    int sheetTop = 0;
    size_t first = 0;
    const auto sheet = [&](size_t end, int height) {
        pdf.beginPage(page.width, height, sheetTop);
        for (size_t i = first; i < end; ++i) bands[i].draw();
    };
    for (size_t i = 1; i < bands.size(); ++i) {
        if (bands[i].top + bands[i].height + Page::kMargin - sheetTop <= PdfDocument::kMostPageHeight) continue;
        const Band& last = bands[i - 1];
        sheet(i, last.top + last.height + Page::kMargin - sheetTop);
        first = i;
        sheetTop = bands[i].top - Page::kMargin;
    }
    sheet(bands.size(), page.height - sheetTop);
}

void DrawPage(PdfDocument& pdf, const Page& page) {
    std::vector<Band> bands;
    int top = Page::kMargin;
    for (const Section& section : page.sections) {
        if (section.kind == SectionKind::Chart) {
            bands.push_back(
                {top, section.height, [&pdf, &section, top] { DrawChart(pdf, *section.objects.front().chart, top); }});
        } else if (section.kind != SectionKind::Links) {
            std::vector<Row> rows = RowsOf(page, section);
            const int room = IsTableRow(section.kind) ? section.height : section.height - 2 * kPadding;
            const int height = room / static_cast<int>(rows.size());
            for (size_t i = 0; i < rows.size(); ++i) {
                const int rowTop = top + static_cast<int>(i) * height;
                bands.push_back({rowTop, height, [&pdf, row = std::move(rows[i]), rowTop, height] {
                                     DrawRow(pdf, row, rowTop, height);
                                 }});
            }
        }
        top += section.height;
    }
    bands.push_back({top, Page::kFooterHeight, [&pdf, &page, top] {
                         pdf.write({Page::kMargin, top, page.width - 2 * Page::kMargin - kPadding, Page::kFooterHeight},
                                   page.footer, {10, false, kFaintInk, Align::Right});
                     }});
    DrawBands(pdf, page, bands);
}

}  // namespace

std::string WritePdf(const ExportedPages& pages) {
    PdfDocument pdf;
    for (int32_t number = pages.first; number <= pages.last; ++number) DrawPage(pdf, pages.view.page(number));
    return pdf.bytes(pages.view.definition().title);
}

}  // namespace orvelline::engine
