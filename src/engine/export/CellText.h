// A cell's value in a form that no reader's language changes.
#pragma once

#include <string>

#include "engine/report/PageModel.h"

namespace orvelline::engine {

// The shortest text that reads back as the same number.
std::string NumberText(double number);
// "2026-01-31T08:30:00"
std::string IsoDateTime(double days);

}  // namespace orvelline::engine
