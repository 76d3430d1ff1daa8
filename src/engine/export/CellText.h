// A cell's value in a form that no reader's language changes.
#pragma once

#include <string>

#include "engine/report/PageModel.h"

namespace orvelline::engine {

// "2026-01-31T08:30:00"
std::string IsoDateTime(double days);

}  // namespace orvelline::engine
