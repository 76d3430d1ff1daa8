// The two pictures of a view's totals: its bar chart and its crosstab.
#pragma once

#include <memory>

#include "engine/report/Group.h"

namespace orvelline::engine {

// A bar for each group directly inside the given one. Null when the report has no chart or there is no such group.
std::shared_ptr<const Chart> LayOutChart(const Group& group, int width);

// Null unless the report has a crosstab and records, and the group is the whole report.
std::shared_ptr<const Crosstab> LayOutCrosstab(const Group& group);

// The most letters of any cell of the crosstab that must be shown whole: its figures, and headings that are not text.
size_t CrosstabLetters(const ReportRun& run, const Definition& definition);

}  // namespace orvelline::engine
