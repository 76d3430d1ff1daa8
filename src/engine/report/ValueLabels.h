// Where a chart writes its bars' values: each centred on its own bar, just above its top or just below a negative
// bar's end, inside the plot or the empty room right of it. A label that would touch another bar or another label,
// or stand outside, is left out rather than moved: moved, it would read as the value of the bar that it stood over.
#pragma once

#include <optional>
#include <vector>

#include "engine/report/PageModel.h"

namespace orvelline::engine {

// For each bar, from the width of its label in the renderer's font; nothing for a label left out.
std::vector<std::optional<Box>> PlaceValueLabels(const Chart& chart, const std::vector<int>& widths);

}  // namespace orvelline::engine
