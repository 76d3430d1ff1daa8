/*
 * Tries one place for each bar's label, in the order of the bars, and keeps it if it lies inside
 * the chart's room and clear of the labels already kept and of the other bars. Of two labels that
 * clash, the earlier bar's therefore wins.
 */
#include "engine/report/ValueLabels.h"

#include <algorithm>

namespace orvelline::engine {
namespace {

// Between a label and a bar or another label.
constexpr int kGap = 2;

// Boxes exactly kGap apart do not overlap: with a right edge at 10, a neighbour at 12 is clear and
// one at 11 is not.
bool Overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.width + kGap && b.x < a.x + a.width + kGap && a.y < b.y + b.height + kGap &&
           b.y < a.y + a.height + kGap;
}

// The ticks' labels stand left of the plot, and nothing right of it.
bool Inside(const Box& box, const Chart& chart) {
    const Box& plot = chart.plot;
    return box.x >= plot.x && box.x + box.width <= chart.width && box.y >= plot.y &&
           box.y + box.height <= plot.y + plot.height;
}

}  // namespace

// Needs a width for each bar, in the same order.
std::vector<std::optional<Box>> PlaceValueLabels(const Chart& chart, const std::vector<int>& widths) {
    std::vector<std::optional<Box>> placed(chart.bars.size());
    std::vector<Box> taken;
    for (size_t i = 0; i < chart.bars.size(); ++i) {
        const Chart::Bar& bar = chart.bars[i];
        const bool below = bar.value.number && *bar.value.number < 0;
        const int top = below ? bar.box.y + bar.box.height + 1 : bar.box.y - 1 - Chart::kValueHeight;
        const Box box{bar.box.centreX() - widths[i] / 2, top, widths[i], Chart::kValueHeight};
        // A label left out here is not added to taken, so it takes no room from later ones.
        if (!Inside(box, chart)) continue;
        const auto clashes = [&](const Box& other) { return Overlap(box, other); };
        if (std::ranges::any_of(taken, clashes)) continue;
        // The label's own bar is skipped, by address, because the label stands 1 from it, nearer
        // than kGap, and would always clash.
        if (std::ranges::any_of(chart.bars,
                                [&](const Chart::Bar& other) { return &other != &bar && Overlap(box, other.box); })) {
            continue;
        }
        taken.push_back(box);
        placed[i] = box;
    }
    return placed;
}

}  // namespace orvelline::engine
