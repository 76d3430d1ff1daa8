// The passage between a list of report-part ids and plain values.
#pragma once

#include <vector>

#include "contracts/ReportParts.h"
#include "platform/ComPtr.h"
#include "platform/Text.h"

namespace orvelline {

struct ReportPart {
    String name;
    String dataContext;
};

// A page script can put null into a list; such an item is passed over.
std::vector<ReportPart> ReadReportPartIDs(IReportPartIDs& ids);
ComPtr<IReportPartIDs> MakeReportPartIDs(const std::vector<ReportPart>& parts);

}  // namespace orvelline
