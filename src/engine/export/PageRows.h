// A page as plain rows of cells, for the formats that flow. A chart becomes the table of its values, and links, which
// lead nowhere in a file, are left out.
#pragma once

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
    bool whole = false;
};

// A row without cells is a gap.
struct Row {
    RowStyle style = RowStyle::Plain;
    std::vector<RowCell> cells;
};

std::vector<Row> RowsOf(const Page& page);
// Of one section, which is no chart and holds no links.
std::vector<Row> RowsOf(const Page& page, const Section& section);

// A control character would break a row, so it becomes a space.
String OnOneLine(StringView text);

}  // namespace orvelline::engine
