// Lays out report parts: named objects of a report, a few rows at a time.
//
// The parts decide what a row is. With a field among them it is a record; with nothing but group fields and totals it
// is a group. Objects that stand in no row, such as the chart, follow the rows.
#pragma once

#include <vector>

#include "engine/report/Group.h"

namespace orvelline::engine {

struct PartsRequest {
    std::vector<String> names;
    String dataContext;
    // The row after or before which the page lies, written like a data context. If empty, the page number decides.
    String bookmark;
    bool forward = true;
    int32_t pageNumber = 1;
    int32_t rowsPerPage = 1;
};

// Beyond either end lies the nearest page. Raises for a name, a data context or a bookmark that the report lacks.
Page LayOutParts(const Group& root, const PartsRequest& request);

}  // namespace orvelline::engine
