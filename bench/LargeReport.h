// Generated reports of any size, and the means to compare two costs within one run.
#pragma once

#include <cstddef>
#include <functional>

#include <benchmark/benchmark.h>

#include "platform/Text.h"

namespace orvelline {

inline constexpr size_t kSmall = 1000;
inline constexpr size_t kLarge = 1000000;

struct LargeReport {
    String name;
    size_t rows = 0;
    size_t csvBytes = 0;
};

// Writes the report the first time, into a temporary folder that becomes the report folder. Whatever its size, it has
// the table Sales, with 5 regions of 4 countries each, a chart, and 50 rows to a page.
const LargeReport& ReportOf(size_t rows);

// A report of 20 rows in two groups, and as many number fields as asked, each with its total, in a file whose columns
// stand in the opposite order, with a column of its own between each two.
const LargeReport& WideReportOf(size_t fields);

// Throws unless the markup shows the second page of the small report, so that no error page is measured instead.
void RequireSecondPage(std::string_view markup);

double SecondsOf(const std::function<void()>& action);
void RunAtOnce(size_t threads, const std::function<void()>& action);

// Runs the two in turn, so that a busy machine slows both alike, and reports `measured` over `baseline` as "ratio".
void ReportRatio(benchmark::State& state, const std::function<void()>& baseline, const std::function<void()>& measured);

}  // namespace orvelline
