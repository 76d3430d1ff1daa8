// Turns a stretch of a view's records into a page.
#pragma once

#include "engine/report/ReportView.h"

namespace orvelline::engine {

// The page must exist.
Page LayOutPage(const ReportView& view, int32_t number);

}  // namespace orvelline::engine
