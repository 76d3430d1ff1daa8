// Any text is either refused with a reason, or is a formula that can be asked about every row.
#include "Fuzzing.h"
#include "engine/report/Formula.h"

namespace orvelline::test {

void Fuzz(std::string_view input) {
    using namespace engine;
    static const Definition definition = ParseDefinition(u"r", R"({"title": "R", "table": "T", "data": "r.csv",
        "fields": [{"name": "Name", "type": "text"}, {"name": "N", "type": "number"},
                   {"name": "Day", "type": "date"}, {"name": "Paid", "type": "boolean"}],
        "parameters": [{"name": "Who", "type": "text", "nullable": true},
                       {"name": "Sizes", "type": "number", "multiple": true, "range": true}]})");
    static const Table table(definition, "Name,N,Day,Paid\nWest,-5,2025-01-31,true\n,,,\n");
    static const Arguments arguments{{{Value("West")}, {}}, {{Value(1.0)}, {ValueRange()}}};

    const String text = FromUtf8(input);
    std::optional<Formula> formula;
    const bool accepted = Accepts([&] { formula.emplace(text, definition); });
    Require(accepted != Formula::FindFault(text, definition).has_value(), "a refused formula has a fault");
    for (size_t row = 0; formula && row < table.rowCount(); ++row) formula->selects(table, row, arguments);
}

}  // namespace orvelline::test
