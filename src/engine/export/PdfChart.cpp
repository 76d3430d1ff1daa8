#include "engine/export/PdfChart.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/report/ValueLabels.h"

namespace orvelline::engine {
namespace {

using namespace pdf_look;
using Align = TextStyle::Align;

// Between two labels side by side.
constexpr int kLabelGap = 4;
// A chart leaves out no more than three names in four.
constexpr size_t kMostNameStride = 4;

// Labels under the bars, the room of one bar each. Where that is too narrow for them, every k-th label has the
// room of k bars about its own, and those between are left out: a label that overlapped its neighbour, or one cut
// short, would read as another. The first and last labels keep inside the picture, and so may have less room.
// A label wider than the room of four bars is cut, or written smaller, rather than leave out all but a few.
class NameLabels {
public:
    NameLabels(PdfDocument& pdf, const Chart& chart, std::vector<StringView> texts, const TextStyle& style)
        : chart_(chart), texts_(std::move(texts)) {
        std::vector<double> widths;
        for (StringView text : texts_) widths.push_back(pdf.widthOf(text, style) * PdfDocument::kLeastNarrowing);
        const auto fits = [&] {
            for (size_t i = 0; i < texts_.size(); i += stride_) {
                if (widths[i] > room(i).width) return false;
            }
            return true;
        };
        while (stride_ < std::min(texts_.size(), kMostNameStride) && !fits()) ++stride_;
    }

    size_t stride() const { return stride_; }
    StringView text(size_t bar) const { return texts_[bar]; }
    // The room of `stride` bars about the bar's own, cut to the picture.
    Box room(size_t bar) const {
        const Box& label = chart_.bars[bar].label;
        const int width = static_cast<int>(stride_) * label.width - kLabelGap;
        const int left = label.x + (label.width - width) / 2;
        const int shownLeft = std::max(left, 0);
        return {shownLeft, label.y, std::min(left + width, chart_.width) - shownLeft, label.height};
    }

private:
    const Chart& chart_;
    std::vector<StringView> texts_;
    size_t stride_ = 1;
};

}  // namespace

void DrawChart(PdfDocument& pdf, const Chart& chart, int top) {
    constexpr int kLine = 14;
    const auto placed = [&](const Box& box) { return Box{box.x + Page::kMargin, box.y + top, box.width, box.height}; };
    pdf.write(placed({0, 0, chart.width, chart.plot.y - kLine}), chart.title, {13, true, kInk, Align::Centre});
    const TextStyle tick{10, false, kFaintInk, Align::Right, true};
    for (const Chart::Tick& each : chart.ticks) {
        pdf.fill(placed({chart.plot.x, each.y, chart.plot.width, 1}), kRule);
        pdf.write(placed({0, each.y - kLine / 2, chart.plot.x - kPadding, kLine}), each.label, tick);
    }
    for (const Chart::Bar& bar : chart.bars) pdf.fill(placed(bar.box), kAccent);
    if (chart.bars.empty()) return;

    const TextStyle value{10, false, kFaintInk, Align::Centre, true};
    std::vector<int> widths;
    for (const Chart::Bar& bar : chart.bars) {
        widths.push_back(static_cast<int>(std::ceil(pdf.widthOf(bar.value.text, value))));
    }
    const std::vector<std::optional<Box>> valueBoxes = PlaceValueLabels(chart, widths);
    for (size_t i = 0; i < chart.bars.size(); ++i) {
        if (valueBoxes[i]) pdf.write(placed(*valueBoxes[i]), chart.bars[i].value.text, value);
    }
    // The names under the plot.
    const TextStyle name{10, false, kInk, Align::Centre};
    std::vector<StringView> names;
    for (const Chart::Bar& bar : chart.bars) names.push_back(bar.group.name);
    const NameLabels nameLabels(pdf, chart, std::move(names), name);
    for (size_t i = 0; i < chart.bars.size(); i += nameLabels.stride()) {
        pdf.write(placed(nameLabels.room(i)), nameLabels.text(i), name);
    }
}

}  // namespace orvelline::engine
