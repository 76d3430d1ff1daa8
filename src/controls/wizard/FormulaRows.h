// Reads a formula as the rows of the wizard's table: conditions of a field, a comparison and a value, joined by "and"
// or "or". It is no formula parser: whatever else a formula holds, the user edits it as free text.
#pragma once

#include <span>
#include <vector>

#include "platform/Automation.h"
#include "platform/Text.h"

namespace orvelline {

// The calls of search.js that fill the table; empty when the table cannot show the formula. A field's code is its
// position among the formula names.
String FormulaRowsScript(StringView formula, std::span<const String> formulaNames);

// A formula whose values for number fields are read as the visitor writes numbers, and written as formulas write them:
// "1.494,5" in German becomes 1494.5. A value that the formula reads as a number already stays, as does a formula that
// the table cannot show. The first value of a number field that is no number is given back.
struct WrittenNumbers {
    String formula;
    String notANumber;
};
WrittenNumbers ReadWrittenNumbers(StringView formula, std::span<const String> formulaNames,
                                  const std::vector<bool>& isNumber, LCID locale);

}  // namespace orvelline
