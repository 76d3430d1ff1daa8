// Row sets: cursors over a report's shared row order. Neither making one nor moving it walks the records.
#pragma once

#include "contracts/Rowset.h"
#include "engine/report/Group.h"
#include "platform/ComPtr.h"

namespace orvelline::engine {

// What is asked of either kind: at most `limit` rows, unless that is negative, from number `first` on.
struct RowsetRequest {
    IRowsetMetaData* columns = nullptr;
    int32_t first = 0;
    int32_t limit = -1;
};

// The records below `scope` that are among those of `found`, which is the root of the same report or of a narrower
// selection from it. Record numbers and groups are those of the scope's report.
ComPtr<IRowset> MakeRecordRowset(const Group& scope, const Group& found, const RowsetRequest& request);

// One row for each group of the deepest level among the columns, or for each record when a column has no level.
ComPtr<IRowset> MakeGroupedRowset(const Group& root, const RowsetRequest& request);

}  // namespace orvelline::engine
