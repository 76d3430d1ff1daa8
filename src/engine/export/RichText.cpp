// Pages as RTF tables, on paper as wide as the widest of them and as tall as the tallest, up to the largest paper.
// A crosstab's columns are as wide as their widest values; where they are wider together than the paper, they go
// in blocks one under the other, each with the rows' headings.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/export/Export.h"
#include "engine/export/HelveticaWidths.h"
#include "engine/export/PageRows.h"

namespace orvelline::engine {
namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kLargestPaper = 2100 * kTwipsPerPixel;  // Word takes 22 inches at most.
constexpr int kMargin = Page::kMargin * kTwipsPerPixel;
constexpr int kWidestBlock = kLargestPaper - 2 * kMargin;
// Between a cell's text and each of its edges, and a little more than the text needs, for the reader's rounding.
constexpr int kCellGap = 70;
constexpr int kSlack = 40;
constexpr int kCrosstabRowHeight = 24 * kTwipsPerPixel;

std::string Escaped(StringView text) {
    std::string escaped;
    for (char16_t c : OnOneLine(text)) {
        if (c > u'~') {
            escaped += "\\u" + std::to_string(static_cast<int16_t>(c)) + "?";
            continue;
        }
        if (c == u'\\' || c == u'{' || c == u'}') escaped += '\\';
        escaped += static_cast<char>(c);
    }
    return escaped;
}

const char* FontOf(RowStyle style) {
    switch (style) {
        case RowStyle::Title: return "\\b\\fs32\\cf1 ";
        case RowStyle::Heading: return "\\b\\fs17\\cf2 ";
        case RowStyle::Total: return "\\b\\fs17 ";
        case RowStyle::Plain: break;
    }
    return "\\fs17 ";
}

// In twips, in the font of the row, which is Arial of 8.5 points but for the title's. A text that may be cut takes no
// more than as many letters as the layout gives any column, each an em, and goes on over further lines.
int NeedOf(const RowCell& cell, RowStyle style) {
    constexpr int kTwipsPerPoint = 20;
    const double points = style == RowStyle::Title ? 16 : 8.5;
    double width = HelveticaTextWidth(OnOneLine(cell.value.text), points, style != RowStyle::Plain);
    if (!cell.neverCut) width = std::min(width, static_cast<double>(Column::kMostLetters) * points);
    return static_cast<int>(std::ceil(width * kTwipsPerPoint)) + 2 * kCellGap + kSlack;
}

void AppendGap(std::string& rtf) { rtf += "\\pard\\plain\\fs12\\par\r\n"; }

// Of `count` cells, each given with its width in twips by `cellAt`.
template <typename CellAt>
void AppendRow(std::string& rtf, RowStyle style, size_t count, CellAt cellAt) {
    if (count == 0) return AppendGap(rtf);
    rtf += "\\trowd\\trgaph70";
    static_assert(kCellGap == 70);
    int right = 0;
    for (size_t i = 0; i < count; ++i) {
        right += cellAt(i).second;
        rtf += (style == RowStyle::Heading ? "\\clcbpat1\\cellx" : "\\cellx") + std::to_string(right);
    }
    for (size_t i = 0; i < count; ++i) {
        const RowCell& cell = *cellAt(i).first;
        rtf += IsNumeric(cell.value.type) ? "\\pard\\plain\\intbl\\qr" : "\\pard\\plain\\intbl\\ql";
        rtf += FontOf(style) + Escaped(cell.value.text) + "\\cell";
    }
    rtf += "\\row\r\n";
}

// Writes a page's rows, and tells how wide and tall a page of paper they need, in twips.
class RichPage {
public:
    RichPage(const Page& page, std::string& body) : body_(body), height_(page.height * kTwipsPerPixel) {
        const int table = (page.width - 2 * Page::kMargin) * kTwipsPerPixel;
        // The table's columns keep their shares of a table wider than the paper.
        scale_ = std::min(1.0, static_cast<double>(kWidestBlock) / table);
        width_ = static_cast<int>(table * scale_);
        ForEachBlock(
            RowsOf(page), [&](const Row& row) { appendTableRow(row); },
            [&](std::span<const Row> crosstab) { appendCrosstab(crosstab); });
        body_ += "\\pard\\plain\\qr\\sb120\\fs16 " + Escaped(page.footer) + "\\par\r\n";
    }

    int width() const { return width_ + 2 * kMargin; }
    int height() const { return height_; }

private:
    void appendTableRow(const Row& row) {
        AppendRow(body_, row.style, row.cells.size(), [&](size_t i) {
            return std::pair(&row.cells[i], static_cast<int>(row.cells[i].width * kTwipsPerPixel * scale_));
        });
    }

    // The title, then the grid in blocks of columns, each led by the column of the rows' headings.
    void appendCrosstab(std::span<const Row> crosstab) {
        const std::vector<int> needs = GridNeeds(crosstab, NeedOf);
        if (needs.empty()) return;
        // The columns of each block after the headings', from the first to the end.
        std::vector<std::pair<size_t, size_t>> blocks;
        int width = needs[0];
        for (size_t column = 1; column < needs.size(); ++column) {
            if (blocks.empty() || width + needs[column] > kWidestBlock) {
                blocks.emplace_back(column, column);
                width = needs[0];
            }
            width += needs[column];
            blocks.back().second = column + 1;
        }
        if (blocks.empty()) blocks.emplace_back(1, 1);

        int widest = 0;
        for (const auto& [from, to] : blocks) {
            widest = std::max(widest, std::accumulate(needs.begin() + static_cast<std::ptrdiff_t>(from),
                                                      needs.begin() + static_cast<std::ptrdiff_t>(to), needs[0]));
        }
        width_ = std::max(width_, std::min(widest, kWidestBlock));
        const Row& title = crosstab.front();
        AppendRow(body_, title.style, 1, [&](size_t) { return std::pair(&title.cells.front(), widest); });
        for (const auto& block : blocks) {
            const size_t from = block.first;
            if (&block != &blocks.front()) AppendGap(body_);
            for (const Row& row : crosstab.subspan(1)) {
                // The rows' headings, then the block's columns.
                const size_t count = std::max(from, std::min(block.second, row.cells.size())) - from + 1;
                AppendRow(body_, row.style, count, [&](size_t i) {
                    const size_t column = i == 0 ? 0 : from + i - 1;
                    return std::pair(&row.cells[column], needs[column]);
                });
            }
        }
        // The further blocks make the page taller than its layout.
        height_ += static_cast<int>(blocks.size() - 1) * static_cast<int>(crosstab.size()) * kCrosstabRowHeight;
    }

    std::string& body_;
    double scale_ = 1;
    int width_ = 0;  // of the widest row
    int height_;
};

}  // namespace

std::string WriteRichText(const ExportedPages& pages) {
    std::string body;
    int width = 0;
    int height = 0;
    for (int32_t number = pages.first; number <= pages.last; ++number) {
        if (number > pages.first) body += "\\pard\\plain\\pagebb\\fs2\\par\r\n";
        const RichPage page(pages.view.page(number), body);
        width = std::max(width, page.width());
        height = std::max(height, page.height());
    }
    return "{\\rtf1\\ansi\\uc1\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
           "{\\colortbl;\\red31\\green95\\blue153;\\red255\\green255\\blue255;}"
           "{\\info{\\title " +
           Escaped(pages.view.definition().title) + "}}\r\n" + "\\paperw" +
           std::to_string(std::min(width, kLargestPaper)) + "\\paperh" +
           std::to_string(std::min(height, kLargestPaper)) + "\\margl" + std::to_string(kMargin) + "\\margr" +
           std::to_string(kMargin) + "\\margt" + std::to_string(kMargin) + "\\margb" + std::to_string(kMargin) +
           "\r\n" + body + "}";
}

}  // namespace orvelline::engine
