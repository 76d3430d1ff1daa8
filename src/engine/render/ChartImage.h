// The picture of a chart: its bars and grid lines. The words are the markup's, so that they can be in any script.
#pragma once

#include "engine/report/PageModel.h"

namespace orvelline::engine {

// The images that the process has written and a browser may not have fetched yet. A page whose images nobody fetches
// leaves them for the cleaner, which deletes them only at an age; past either bound, the oldest go at once.
inline constexpr size_t kMostUnfetchedImages = 1000;
inline constexpr size_t kMostUnfetchedImageBytes = size_t{16} << 20;

// Writes a new "{GUID}.png" in the directory and gives that name. The image handler deletes the file once it is sent.
String WriteChartImage(const Chart& chart, StringView directory);

}  // namespace orvelline::engine
