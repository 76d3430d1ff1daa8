// The way back up from a drilled report part.
#pragma once

#include "contracts/ReportPartsDefinition.h"
#include "platform/Text.h"

namespace orvelline {

// The data context one level up, as a wildcard: "0-1-2-3" gives "0-1-*". Empty for two steps or fewer.
String TrimPartIdentifier(StringView identifier);

// The name of the last node whose drill-down path holds a node of this name; empty when there is none.
String FindReportObjectByName(ISorvaneReportPartsDefinition& definition, StringView name);

}  // namespace orvelline
