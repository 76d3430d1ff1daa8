// The patterns with which a column format says how numbers and dates are written.
#pragma once

#include <optional>

#include "platform/Variant.h"

namespace orvelline::engine {

// For a number: "$#,##0.00" or "0.#%". "0" is a digit and "#" one that may be left out; "," and "." stand for the
// locale's separators, and "%" makes the number a percentage. For a date or time: "dd.MM.yyyy HH:mm".
// Text in single quotes stands for itself. Nothing for any other value, or for a pattern that does not fit the value.
std::optional<String> FormatByPattern(const Variant& value, StringView pattern, LCID locale);

}  // namespace orvelline::engine
