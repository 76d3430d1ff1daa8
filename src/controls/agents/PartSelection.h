// Reduces a report source's page to the parts that were asked for.
#pragma once

#include "controls/agents/ReportPartsAgent.h"

namespace orvelline {

// A new page of the very objects of the given one: a section for each of its sections or, rotated, for each part.
// Headings are the objects' names. Messages are in the locale's language, and each is given once.
ComPtr<IPageInstance> RetrieveReportParts(IPageInstance& page, IReportPartIDs& ids, const PartsSettings& settings,
                                          PartsAllowed allowed, LCID locale);

}  // namespace orvelline
