// The markup of the report objects that are more than a text, for pages and for report parts.
#pragma once

#include <functional>

#include "engine/render/Rendering.h"
#include "engine/report/PageModel.h"

namespace orvelline::engine {

// The rules that charts and crosstabs need, for the inside of a style element.
extern const StringView kReportObjectRules;

EventArgument BookmarkArgument(const Bookmark& bookmark);

// The drills that a parts viewer understands: on an object that names a group, and on a bar of a chart.
EventArgument PartDrillArgument(StringView objectName, const GroupIdentity& group);
EventArgument PartBarArgument(StringView chartName, const Chart::Bar& bar);

// "X-Y", the middle of the box.
String PointText(const Box& box);

// Writes the picture's file, and gives the address that serves it once.
String PublishChartImage(const RenderSettings& settings, const Chart& chart);

// With its title and labels. Without `drillInto`, the bars are no links.
using BarArgument = std::function<EventArgument(const Chart::Bar&)>;
void WriteChart(Rendering& out, const Chart& chart, const BarArgument& drillInto);

void WriteCrosstab(Rendering& out, const Crosstab& crosstab);

}  // namespace orvelline::engine
