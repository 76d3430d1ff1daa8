// Draws pages into a PDF as the viewer lays them out.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <optional>

#include "engine/export/Export.h"
#include "engine/export/PageRows.h"
#include "engine/export/PdfChart.h"
#include "engine/export/PdfDocument.h"

namespace orvelline::engine {
namespace {

using Align = TextStyle::Align;

using namespace pdf_look;

TextStyle TextStyleOf(RowStyle style) {
    switch (style) {
        case RowStyle::Title: return {20, true, kAccent};
        case RowStyle::Heading: return {11, true, kWhite};
        case RowStyle::Total: return {11, true, kInk};
        case RowStyle::Plain: break;
    }
    return {11, false, kInk};
}

// Widths in pixels that add up to `total`: each its need where they all fit, with the rest shared evenly; else as
// much of the widest needs as the others leave.
std::vector<int> Fitted(const std::vector<int>& needs, int total) {
    if (needs.empty()) return {};
    std::vector<int> rising = needs;
    std::ranges::sort(rising);
    const int count = static_cast<int>(needs.size());
    std::optional<int> most;  // the width of the columns cut down, where the needs do not fit
    for (int i = 0, left = total; i < count && !most; left -= rising[i++]) {
        if (rising[i] * (count - i) > left) most = left / (count - i);
    }
    std::vector<int> widths;
    std::vector<size_t> sharing;  // Where all fit, every column shares the rest; else those cut down do.
    int sum = 0;
    for (size_t i = 0; i < needs.size(); ++i) {
        sum += widths.emplace_back(most ? std::min(needs[i], *most) : needs[i]);
        if (!most || widths[i] == *most) sharing.push_back(i);
    }
    const int shares = static_cast<int>(sharing.size());
    for (size_t i = 0; i < sharing.size(); ++i) {
        widths[sharing[i]] += (total - sum) / shares + (i == 0 ? (total - sum) % shares : 0);
    }
    return widths;
}

// The first column of each cell of a row of the table.
template <typename Visit>
void ForEachCell(const Row& row, Visit visit) {
    size_t column = 0;
    for (const RowCell& cell : row.cells) {
        visit(cell, column);
        column += static_cast<size_t>(cell.span);
    }
}

// A column is as wide as its widest value in the fonts that draw it, but no wider than as many letters as the layout
// gives any column, each counted as wide as the widest letters are, an em. A cell that spans columns needs as much of
// each.
int NeedOf(PdfDocument& pdf, StringView value, RowStyle style, size_t span = 1) {
    const TextStyle text = TextStyleOf(style);
    const double most = static_cast<double>(span * Column::kMostLetters * static_cast<size_t>(text.size));
    return static_cast<int>(std::ceil(std::min(pdf.widthOf(value, text), most))) + 2 * kPadding;
}

void Widen(std::vector<int>& needs, size_t column, int need) {
    if (needs.size() <= column) needs.resize(column + 1);
    needs[column] = std::max(needs[column], need);
}

// Report pages as the PDF draws them: the table's columns as wide as their widest values on any page, each page as wide
// as the columns need, and split between columns into parts that a reader opens, each headed as the first. Every page
// is measured before the first is drawn.
class PdfPageLayout {
public:
    // Something drawn across the page, which stays whole on one PDF page; in a part of the page's width.
    struct Band {
        int top;
        int height;
        std::function<void(size_t part)> draw;
    };
    struct LaidOutPage {
        int height;
        bool hasCrosstab;  // which the first part holds, and may be wider than its columns
        std::vector<Band> bands;
    };

    explicit PdfPageLayout(PdfDocument& pdf) : pdf_(pdf) {}

    // Measures the page's table and crosstab, and keeps what the drawing needs of the page, which is far less than
    // its layout: pages are measured while their texts are fresh in memory, and drawn once all are.
    LaidOutPage measure(const Page& page) {
        if (!first_) first_ = {page.width, page.columns.size()};
        needs_.resize(std::max(needs_.size(), first_->columns));
        const bool hasCrosstab = std::ranges::any_of(
            page.sections, [](const Section& section) { return section.kind == SectionKind::Crosstab; });
        LaidOutPage laidOut{page.height, hasCrosstab, {}};
        std::vector<Band>& bands = laidOut.bands;
        int top = Page::kMargin;
        for (const Section& section : page.sections) {
            if (section.kind == SectionKind::Chart) {
                bands.push_back({top, section.height, [this, chart = section.objects.front().chart, top](size_t part) {
                                     if (part == 0) DrawChart(pdf_, *chart, top);
                                 }});
            } else if (section.kind != SectionKind::Links) {
                std::vector<Row> rows = RowsOf(page, section);
                const bool isCrosstab = section.kind == SectionKind::Crosstab;
                // A crosstab's title spans all of its columns, and its columns have widths of their own.
                for (size_t i = isCrosstab ? 1 : 0; i < rows.size(); ++i) {
                    ForEachCell(rows[i], [&](const RowCell& cell, size_t column) {
                        const auto span = static_cast<size_t>(cell.span);
                        const int need = NeedOf(pdf_, cell.value.text, rows[i].style, span);
                        if (isCrosstab) return Widen(crosstabNeeds_, column, need);
                        if (span == 1) return Widen(needs_, column, need);
                        int& spanning = spanningNeeds_[{span, column}];
                        spanning = std::max(spanning, need);
                    });
                }
                const int room = IsTableRow(section.kind) ? section.height : section.height - 2 * kPadding;
                const int height = room / static_cast<int>(rows.size());
                for (size_t i = 0; i < rows.size(); ++i) {
                    const int rowTop = top + static_cast<int>(i) * height;
                    const bool title = isCrosstab && i == 0;
                    bands.push_back({rowTop, height,
                                     [this, row = std::move(rows[i]), isCrosstab, title, rowTop, height](size_t part) {
                                         if (!isCrosstab) return drawRow(row, widths_, part, rowTop, height);
                                         if (part != 0) return;
                                         if (!title) return drawRow(row, crosstabWidths_, 0, rowTop, height);
                                         Row spanning = row;
                                         spanning.cells.front().span = static_cast<int>(crosstabWidths_.size());
                                         drawRow(spanning, crosstabWidths_, 0, rowTop, height);
                                     }});
                }
            }
            top += section.height;
        }
        bands.push_back({top, Page::kFooterHeight, [this, footer = page.footer, hasCrosstab, top](size_t part) {
                             pdf_.write(
                                 {Page::kMargin, top, sheetWidth(part, hasCrosstab) - 2 * Page::kMargin - kPadding,
                                  Page::kFooterHeight},
                                 footer, {10, false, kFaintInk, Align::Right});
                         }});
        return laidOut;
    }

    // Once every page is measured. A cell that spans columns widens them evenly where they are narrower together, the
    // narrowest spans first; and the page is as wide as the crosstab needs, too, as far as readers take.
    void fit() {
        if (!first_) return;
        for (const auto& [span, need] : spanningNeeds_) {
            const auto [count, first] = span;
            if (needs_.size() < first + count) needs_.resize(first + count);
            const auto spanned = needs_.begin() + static_cast<std::ptrdiff_t>(first);
            const int lacking = need - std::accumulate(spanned, spanned + static_cast<std::ptrdiff_t>(count), 0);
            for (size_t i = 0; lacking > 0 && i < count; ++i) {
                spanned[static_cast<std::ptrdiff_t>(i)] +=
                    lacking / static_cast<int>(count) + (i < static_cast<size_t>(lacking) % count ? 1 : 0);
            }
        }
        widths_ = Fitted(needs_,
                         std::max(first_->width - 2 * Page::kMargin, std::accumulate(needs_.begin(), needs_.end(), 0)));
        partStarts_ = {0};
        int width = 0;
        for (size_t column = 0; column < widths_.size(); width += widths_[column++]) {
            if (width > 0 && width + widths_[column] + 2 * Page::kMargin > PdfDocument::kMostPageLength) {
                partStarts_.push_back(column);
                width = 0;
            }
        }
        partStarts_.push_back(widths_.size());
        const int crosstabWidth = std::accumulate(crosstabNeeds_.begin(), crosstabNeeds_.end(), 0);
        crosstabWidths_ =
            Fitted(crosstabNeeds_, std::max(partWidth(0) - 2 * Page::kMargin,
                                            std::min(crosstabWidth, PdfDocument::kMostPageLength - 2 * Page::kMargin)));
    }

    void draw(const LaidOutPage& page) { drawBands(page); }

private:
    size_t parts() const { return partStarts_.size() - 1; }
    // A page's first part is as wide as its crosstab, too, as far as readers take.
    int sheetWidth(size_t part, bool hasCrosstab) const {
        const int crosstabWidth = std::accumulate(crosstabWidths_.begin(), crosstabWidths_.end(), 2 * Page::kMargin);
        return part == 0 && hasCrosstab ? std::max(partWidth(0), crosstabWidth) : partWidth(part);
    }
    int partWidth(size_t part) const {
        int width = 2 * Page::kMargin;
        for (size_t column = partStarts_[part]; column < partStarts_[part + 1]; ++column) width += widths_[column];
        return width;
    }

    // Of the cells in the part, each as wide as its columns there. A row that is not of the table's columns, a
    // crosstab's, stands in the first part whole.
    void drawRow(const Row& row, const std::vector<int>& widths, size_t part, int top, int height) {
        const bool ownColumns = &widths == &widths_;
        const size_t first = ownColumns ? partStarts_[part] : 0;
        const size_t end = ownColumns ? partStarts_[part + 1] : widths.size();
        TextStyle style = TextStyleOf(row.style);
        int left = Page::kMargin;
        ForEachCell(row, [&](const RowCell& cell, size_t column) {
            int width = 0;
            const size_t last = std::min(column + static_cast<size_t>(cell.span), end);
            for (size_t i = std::max(column, first); i < last; ++i) width += widths[i];
            if (width == 0) return;
            if (row.style == RowStyle::Heading) pdf_.fill({left, top, width, height}, kAccent);
            if (row.style == RowStyle::Total) pdf_.fill({left, top, width, height}, kBand);
            style.align = IsNumeric(cell.value.type) ? Align::Right : Align::Left;
            style.neverCut = cell.neverCut;
            pdf_.write({left + kPadding, top, width - 2 * kPadding, height}, cell.value.text, style);
            left += width;
        });
    }

    // A page taller than a PDF's page goes on over further ones, each with the margins of a page, and each of them
    // is shown in every part, from left to right.
    void drawBands(const LaidOutPage& page) {
        const std::vector<Band>& bands = page.bands;
        const auto sheet = [&](size_t first, size_t end, int top, int height) {
            for (size_t part = 0; part < parts(); ++part) {
                pdf_.beginPage(sheetWidth(part, page.hasCrosstab), height, top);
                for (size_t i = first; i < end; ++i) bands[i].draw(part);
            }
        };
        int sheetTop = 0;
        size_t first = 0;
        for (size_t i = 1; i < bands.size(); ++i) {
            if (bands[i].top + bands[i].height + Page::kMargin - sheetTop <= PdfDocument::kMostPageLength) continue;
            const Band& last = bands[i - 1];
            sheet(first, i, sheetTop, last.top + last.height + Page::kMargin - sheetTop);
            first = i;
            sheetTop = bands[i].top - Page::kMargin;
        }
        sheet(first, bands.size(), sheetTop, page.height - sheetTop);
    }

    struct FirstPage {
        int width;
        size_t columns;
    };

    PdfDocument& pdf_;
    std::optional<FirstPage> first_;
    std::vector<int> needs_;
    std::map<std::pair<size_t, size_t>, int> spanningNeeds_;  // by the count of columns spanned, and the first
    std::vector<int> crosstabNeeds_;
    std::vector<int> widths_;
    std::vector<size_t> partStarts_;  // the first column of each part, and the end of the last
    std::vector<int> crosstabWidths_;
};

}  // namespace

std::string WritePdf(const ExportedPages& pages) {
    PdfDocument pdf;
    PdfPageLayout layout(pdf);
    std::vector<PdfPageLayout::LaidOutPage> laidOut;
    laidOut.reserve(static_cast<size_t>(pages.last - pages.first + 1));
    for (int32_t number = pages.first; number <= pages.last; ++number) {
        laidOut.push_back(layout.measure(pages.view.page(number)));
    }
    layout.fit();
    for (PdfPageLayout::LaidOutPage& page : laidOut) {
        layout.draw(page);
        page = {};  // while it is fresh in memory
    }
    const TextStyle title = TextStyleOf(RowStyle::Title);
    return pdf.bytes(pages.view.definition().title, title);
}

}  // namespace orvelline::engine
