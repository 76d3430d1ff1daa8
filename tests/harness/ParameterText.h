// Parameter values in a form that a table of cases can state: 'text', 1.5, true, null, #2002-02-28 13:05:00#, and
// ranges as [1..2) with * for a side without a bound.
#pragma once

#include <string>

#include "contracts/ParameterField.h"

namespace orvelline::test {

// Joined by spaces.
std::string DescribeValues(IParameterValues* values);

}  // namespace orvelline::test
