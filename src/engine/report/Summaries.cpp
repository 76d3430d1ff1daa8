/*
 * Lays out a group's chart and the report's crosstab from sums that the selection already holds.
 * LayOutChart goes from values to scale, then to ticks, and last to bars, because the width of the
 * tick labels decides how much room the bars have. LayOutCrosstab reads the cross sums as one
 * running sequence and turns them into rows of formatted cells. CrosstabLetters measures the
 * widest of those cells without formatting every sum.
 */
#include "engine/report/Summaries.h"

#include <algorithm>
#include <cmath>

#include "engine/report/ReportRun.h"

namespace orvelline::engine {
namespace {

constexpr int kChartHeight = 260;
constexpr int kTitleRoom = 36;
// Left of the plot, at the least; more where a tick's label is wider.
constexpr int kTickRoom = 88;
// Between the picture's edge and a tick's label, and between that and the plot.
constexpr int kTickMargins = 12;
constexpr int kLabelRoom = 36;
constexpr int kRightRoom = 16;
constexpr int kWidestBar = 72;
constexpr int kLowestBar = 2;
constexpr size_t kMostBars = 24;

// Runs from step * first to step * last, and includes zero.
struct Scale {
    double step = 1;
    int first = 0;
    int last = 1;
    int decimals = 0;
};

// About five steps of 1, 2 or 5 times a power of ten, none of them finer than the values are shown.
Scale ScaleFor(double lowest, double highest, int decimals) {
    const double rough = std::max((highest - lowest) / 5, std::pow(10.0, -decimals));
    // The small amounts here and in leading absorb rounding errors: an exact power of ten must not
    // fall to the exponent below, nor an exact 2 be pushed up to 5.
    const double exponent = std::floor(std::log10(rough) + 1e-9);
    const double power = std::pow(10.0, exponent);
    const double leading = rough / power - 1e-9;

    Scale scale;
    scale.step = power * (leading <= 1 ? 1 : leading <= 2 ? 2 : leading <= 5 ? 5 : 10);
    scale.first = static_cast<int>(std::floor(lowest / scale.step));
    // At least one step, even if all values are zero; otherwise the chart would divide by an empty
    // range.
    scale.last = std::max(static_cast<int>(std::ceil(highest / scale.step)), scale.first + 1);
    scale.decimals = std::max(0, -static_cast<int>(exponent));
    return scale;
}

Cell Heading(StringView text) {
    Cell cell;
    cell.text = text;
    return cell;
}

size_t WidestLabel(const ReportRun& run, const std::vector<uint32_t>& rows, size_t field) {
    size_t widest = 0;
    // Text labels add nothing to the width; only labels of other types, such as numbers and dates,
    // claim room.
    if (run.table->column(field).type() == FieldType::Text) return widest;
    for (const uint32_t row : rows) widest = std::max(widest, TextWidth(ToUtf8(run.label(row, field))));
    return widest;
}

}  // namespace

size_t CrosstabLetters(const ReportRun& run, const Definition& definition) {
    if (!definition.crosstab) return 0;
    const Selection::CrossSums& cross = run.selection->crossSums();
    // Both start at zero, and only the two extremes are formatted: with the same decimals, no sum
    // between them has a longer text. For -950 and 1200, English gives "-950" and "1,200", so 5
    // letters.
    double lowest = 0;
    double highest = 0;
    for (const std::optional<double>& sum : cross.sums) {
        if (!sum) continue;
        lowest = std::min(lowest, *sum);
        highest = std::max(highest, *sum);
    }
    const size_t field = definition.crosstab->value;
    return std::max({run.format(ValueView(lowest), field).text.size(),
                     run.format(ValueView(highest), field).text.size(),
                     WidestLabel(run, cross.rows, definition.crosstab->rows),
                     WidestLabel(run, cross.columns, definition.crosstab->columns)});
}

std::shared_ptr<const Chart> LayOutChart(const Group& group, int width) {
    const std::optional<ChartDefinition>& definition = group.definition().chart;
    // A group without children has nothing to draw, and from here on there is at least one bar,
    // which front() and the division by count need.
    if (!definition || group.childCount() == 0) return nullptr;
    const ReportLocale& locale = *group.run().locale;

    auto chart = std::make_shared<Chart>();
    chart->title = definition->title;
    chart->width = width;
    chart->height = kChartHeight;
    Box& plot = chart->plot;
    plot.y = kTitleRoom;
    plot.height = kChartHeight - kTitleRoom - kLabelRoom;

    // Takes the first children in the report's order, not the largest. The title then tells how
    // many are shown, as in " (24 / 130)".
    const size_t count = std::min(group.childCount(), kMostBars);
    if (count < group.childCount()) {
        chart->title += u" (" + locale.formatNumber(static_cast<double>(count), 0) + u" / " +
                        locale.formatNumber(static_cast<double>(group.childCount()), 0) + u")";
    }
    double lowest = 0;
    double highest = 0;
    for (size_t i = 0; i < count; ++i) {
        const Group child = group.child(i);
        const Cell& value =
            chart->bars.emplace_back(Chart::Bar{child.identity(), child.total(definition->total), {}, {}}).value;
        lowest = std::min(lowest, *value.number);
        highest = std::max(highest, *value.number);
    }

    Scale scale = ScaleFor(lowest, highest, chart->bars.front().value.decimals);
    // Reads the scale by reference, so it follows the widening below; zeroY and the ticks have to
    // come after that. On a scale of 0 to 5 steps of 100, the value 430 lies 0.14 of the plot's
    // 188 down, at 36 + 26 = 62.
    const auto yOf = [&](double value) {
        const double fromTop = (scale.last - value / scale.step) / (scale.last - scale.first);
        return plot.y + static_cast<int>(std::lround(fromTop * plot.height));
    };
    // A step more where the highest or the lowest bar leaves no line for its value inside the plot.
    constexpr int kValueRoom = Chart::kValueHeight + 2;
    // Zero counts as above because its bar is drawn upwards too. If all bars are negative, no
    // value needs room at the top.
    const bool anyAbove =
        std::ranges::any_of(chart->bars, [](const Chart::Bar& bar) { return *bar.value.number >= 0; });
    if (anyAbove && yOf(highest) - plot.y < kValueRoom) ++scale.last;
    if (lowest < 0 && plot.y + plot.height - yOf(lowest) < kValueRoom) --scale.first;
    chart->zeroY = yOf(0);
    for (int tick = scale.first; tick <= scale.last; ++tick) {
        // Each tick is multiplied out from its index, so rounding errors do not pile up along the
        // axis.
        chart->ticks.push_back({yOf(tick * scale.step), locale.formatNumber(tick * scale.step, scale.decimals)});
    }
    // A tick's label is a number, which is never cut: the ticks have the room of the widest, up to half the picture.
    size_t widest = 0;
    for (const Chart::Tick& tick : chart->ticks) widest = std::max(widest, tick.label.size());
    plot.x = std::max(kTickRoom, std::min(static_cast<int>(widest) * Chart::kLetterWidth + kTickMargins, width / 2));
    plot.width = width - plot.x - kRightRoom;

    // Whole pixels: a picture 640 wide with the least tick room leaves 536 for the plot. Five bars
    // get slots of 107 and a width of 71, set in by 18, and one pixel is left over at the right.
    const int slot = plot.width / static_cast<int>(count);
    const int barWidth = std::min(slot * 2 / 3, kWidestBar);
    int left = plot.x;
    for (Chart::Bar& bar : chart->bars) {
        // The least height keeps a bar for zero visible and gives ReportView::groupAt a box to
        // hit.
        const int height = std::max(std::abs(yOf(*bar.value.number) - chart->zeroY), kLowestBar);
        const int top = *bar.value.number < 0 ? chart->zeroY : chart->zeroY - height;
        bar.box = {left + (slot - barWidth) / 2, top, barWidth, height};
        bar.label = {left, plot.y + plot.height, slot, kLabelRoom};
        left += slot;
    }
    return chart;
}

std::shared_ptr<const Crosstab> LayOutCrosstab(const Group& group) {
    const std::optional<CrosstabDefinition>& definition = group.definition().crosstab;
    // The cross sums cover the whole selection, so they fit only level 0 and not a single group.
    if (!definition || group.level() > 0 || group.recordCount() == 0) return nullptr;
    const ReportRun& run = group.run();
    const Selection::CrossSums& cross = run.selection->crossSums();

    auto crosstab = std::make_shared<Crosstab>();
    crosstab->title = definition->title;
    crosstab->rowType = group.definition().fields[definition->rows].type;
    crosstab->columnType = group.definition().fields[definition->columns].type;
    std::vector<Cell>& headings = crosstab->rows.emplace_back();
    headings.push_back(Heading(group.definition().fields[definition->rows].heading));
    for (const uint32_t row : cross.columns) headings.push_back(Heading(run.label(row, definition->columns)));
    headings.push_back(Heading(run.locale->total));

    // Moves on by one per cell and never starts over. Both loops must therefore include the last
    // index, the totals, and run row by row as crossTabulate stored the sums.
    auto sum = cross.sums.begin();
    for (size_t y = 0; y <= cross.rows.size(); ++y) {
        std::vector<Cell>& cells = crosstab->rows.emplace_back();
        cells.push_back(y < cross.rows.size() ? Heading(run.label(cross.rows[y], definition->rows))
                                              : Heading(run.locale->total));
        for (size_t x = 0; x <= cross.columns.size(); ++x, ++sum) {
            // A cell without any number is passed on as no value, not as 0.
            cells.push_back(run.format(*sum ? ValueView(**sum) : ValueView(), definition->value));
        }
    }
    return crosstab;
}

}  // namespace orvelline::engine
