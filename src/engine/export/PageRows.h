// A page as plain rows of cells, for the formats that flow. A chart becomes the table of its values, and links, which
// lead nowhere in a file, are left out.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/report/PageModel.h"

namespace orvelline::engine {

enum class RowStyle { Title, Heading, Total, Plain };

struct RowCell {
    Cell value;
    int span = 1;   // in columns of the page's table
    int width = 0;  // in pixels
    // A number, currency, date or time, which a cut would make read as another, also where it heads a row or a
    // column; not the text of a heading that is only aligned as the numbers under it.
    bool neverCut = false;
};

// A row without cells is a gap.
struct Row {
    RowStyle style = RowStyle::Plain;
    std::vector<RowCell> cells;
    // Of a crosstab, whose columns are its own and not the table's: its title, then its grid.
    bool crosstab = false;
};

std::vector<Row> RowsOf(const Page& page);

// Hands each row of the table and of the other blocks to `plain`, and the rows of each crosstab together, from its
// title to its totals, to `crosstab`.
template <typename Plain, typename Crosstab>
void ForEachBlock(const std::vector<Row>& rows, Plain plain, Crosstab crosstab) {
    for (auto row = rows.begin(); row != rows.end();) {
        if (!row->crosstab) {
            plain(*row++);
            continue;
        }
        const auto end = std::find_if(row, rows.end(), [](const Row& each) { return !each.crosstab; });
        crosstab(std::span<const Row>(row, end));
        row = end;
    }
}

// The most that the cells of each column of a crosstab's grid need, under its title, which spans them all.
template <typename Need>
std::vector<int> GridNeeds(std::span<const Row> crosstab, Need need) {
    std::vector<int> needs;
    for (const Row& row : crosstab.subspan(1)) {
        needs.resize(std::max(needs.size(), row.cells.size()));
        for (size_t i = 0; i < row.cells.size(); ++i) needs[i] = std::max(needs[i], need(row.cells[i], row.style));
    }
    return needs;
}
// Of one section, which is no chart and holds no links.
std::vector<Row> RowsOf(const Page& page, const Section& section);

// A control character would break a row, so it becomes a space.
String OnOneLine(StringView text);

}  // namespace orvelline::engine
