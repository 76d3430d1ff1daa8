#include "engine/export/PdfChart.h"

#include <algorithm>
#include <vector>

namespace orvelline::engine {
namespace {

using namespace pdf_look;
using Align = TextStyle::Align;

// Between two labels side by side.
constexpr int kLabelGap = 4;
// A chart leaves out no more than three names in four.
constexpr size_t kMostNameStride = 4;

// Labels over or under the bars, the room of one bar each. Where that is too narrow for them, every k-th label has the
// room of k bars about its own, and those between are left out: a label that overlapped its neighbour, or one cut
// short, would read as another. The first and last labels keep inside their bound, and so may have less room.
// A label wider than the room of `most` bars is cut, or written smaller, rather than leave out all but a few.
class ChartLabels {
public:
    ChartLabels(PdfDocument& pdf, const Chart& chart, int leftmost, std::vector<StringView> texts,
                const TextStyle& style, size_t most)
        : chart_(chart), leftmost_(leftmost), texts_(std::move(texts)) {
        std::vector<double> widths;
        for (StringView text : texts_) widths.push_back(pdf.widthOf(text, style) * PdfDocument::kLeastNarrowing);
        const auto fits = [&] {
            for (size_t i = 0; i < texts_.size(); i += stride_) {
                if (widths[i] > room(i).width) return false;
            }
            return true;
        };
        while (stride_ < std::min(texts_.size(), most) && !fits()) ++stride_;
    }

    size_t stride() const { return stride_; }
    StringView text(size_t bar) const { return texts_[bar]; }
    // The room of `stride` bars about the bar's own, cut to the bound and the picture.
    Box room(size_t bar) const {
        const Box& label = chart_.bars[bar].label;
        const int width = static_cast<int>(stride_) * label.width - kLabelGap;
        const int left = label.x + (label.width - width) / 2;
        const int shownLeft = std::max(left, leftmost_);
        return {shownLeft, label.y, std::min(left + width, chart_.width) - shownLeft, label.height};
    }

private:
    const Chart& chart_;
    int leftmost_;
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
    const TextStyle name{10, false, kInk, Align::Centre};
    std::vector<StringView> values, names;
    for (const Chart::Bar& bar : chart.bars) {
        values.push_back(bar.value.text);
        names.push_back(bar.group.name);
    }
    // The values stand in the plot, out of the way of the ticks' labels beside it; the names under it.
    const ChartLabels valueLabels(pdf, chart, chart.plot.x, std::move(values), value, chart.bars.size());
    for (size_t i = 0; i < chart.bars.size(); i += valueLabels.stride()) {
        Box box = valueLabels.room(i);
        // Above the highest of the bars that it spans.
        int highest = chart.bars[i].box.y;
        for (const Chart::Bar& bar : chart.bars) {
            if (bar.label.x < box.x + box.width && box.x < bar.label.x + bar.label.width) {
                highest = std::min(highest, bar.box.y);
            }
        }
        box.y = highest - kLine;
        box.height = kLine;
        pdf.write(placed(box), valueLabels.text(i), value);
    }
    const ChartLabels nameLabels(pdf, chart, 0, std::move(names), name, kMostNameStride);
    for (size_t i = 0; i < chart.bars.size(); i += nameLabels.stride()) {
        pdf.write(placed(nameLabels.room(i)), nameLabels.text(i), name);
    }
}

}  // namespace orvelline::engine
