// The picture of a chart: its bars and grid lines. The words are the markup's, so that they can be in any script.
#pragma once

#include "engine/report/PageModel.h"

namespace orvelline::engine {

// Writes a new "{GUID}.png" in the directory and gives that name. The image handler deletes the file once it is sent.
String WriteChartImage(const Chart& chart, StringView directory);

}  // namespace orvelline::engine
