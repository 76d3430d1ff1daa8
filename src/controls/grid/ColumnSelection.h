// Decides which fields a grid shows at one level of its report: those that the page's formats name, else those that
// follow from the report's grouping.
#pragma once

#include "contracts/ColumnFormat.h"
#include "contracts/ReportDocument.h"
#include "platform/ComPtr.h"

namespace orvelline {

// The level of the flat view, and of any that lies deeper than the report's records.
inline constexpr int32_t kFlatLevel = -1;

struct ColumnSelection {
    // Null or empty when there is nothing to show.
    ComPtr<IFields> fields;
    // The very formats that chose the fields, one for each; null when the grouping chose them.
    ComPtr<IColumnFormats> formats;
};

// Level 0 lists the outermost groups, and the level equal to the number of groups lists the records. The formats may
// be null.
ColumnSelection SelectColumns(IReportDocument& document, IColumnFormats* formats, int32_t level);

}  // namespace orvelline
