// A page script for every control, for the tests and figures that must hold for all of them.
#pragma once

#include <span>

#include "harness/Visit.h"

namespace orvelline::test {

struct ControlPage {
    std::string name;
    std::function<ComPtr<ISorvaneReportServerControl>(StringView report)> makeControl;
    // Events that all succeed on the report "hostile" of tests/reports, one after the other.
    std::vector<std::string> tour;
    // Otherwise the control writes a form, and nothing of the report.
    bool showsData = true;

    Visit open(StringView report, Asking asking = {}) const;
};

std::span<const ControlPage> ControlPages();

}  // namespace orvelline::test
