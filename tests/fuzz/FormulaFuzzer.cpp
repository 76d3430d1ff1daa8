// Any text is either refused with a reason, or is a formula that can be asked about every row.
#include "FormulaReport.h"
#include "Fuzzing.h"

namespace orvelline::test {

void Fuzz(std::string_view input) {
    static const FormulaReport report;
    const String text = FromUtf8(input);
    std::optional<engine::Formula> formula;
    const bool accepted = Accepts([&] { formula.emplace(text, report.definition); });
    Require(accepted != engine::Formula::FindFault(text, report.definition).has_value(),
            "a refused formula has a fault");
    if (formula) report.rowsSelectedBy(*formula);
}

}  // namespace orvelline::test
