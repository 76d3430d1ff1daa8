// Reads a formula as the rows of the wizard's table: conditions of a field, a comparison and a value, joined by "and"
// or "or". It is no formula parser: whatever else a formula holds, the user edits it as free text.
#pragma once

#include <span>

#include "platform/Text.h"

namespace orvelline {

// The calls of search.js that fill the table; empty when the table cannot show the formula. A field's code is its
// position among the formula names.
String FormulaRowsScript(StringView formula, std::span<const String> formulaNames);

}  // namespace orvelline
