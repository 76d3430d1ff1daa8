// A report with a field of each type and two parameters, on which the fuzzers try their formulas.
#pragma once

#include "engine/report/Formula.h"

namespace orvelline::test {

// The defaults fill every member, so a fuzzer needs only one static const instance for all its
// inputs.
struct FormulaReport {
    engine::Definition definition = engine::ParseDefinition(u"r", R"({"title": "R", "table": "T", "data": "r.csv",
        "fields": [{"name": "Name", "type": "text"}, {"name": "N", "type": "number"},
                   {"name": "Day", "type": "date"}, {"name": "Paid", "type": "boolean"}],
        "parameters": [{"name": "Who", "type": "text", "nullable": true},
                       {"name": "Sizes", "type": "number", "multiple": true, "range": true}]})");
    // Built from the definition, which must therefore stay declared above it. The last row leaves
    // all four fields empty.
    engine::Table table{definition, "Name,N,Day,Paid\nWest,-5,2025-01-31,true\na b,1,2024-02-29,false\n,,,\n"};
    // One pair for each parameter, in the definition's order: Who gets "West" and no range, Sizes
    // gets 1 and one default range.
    engine::Arguments arguments{{{engine::Value("West")}, {}}, {{engine::Value(1.0)}, {engine::ValueRange()}}};

    // Gives one flag for each row, in table order, so two formulas can be compared with ==.
    std::vector<bool> rowsSelectedBy(const engine::Formula& formula) const {
        std::vector<bool> selected;
        for (size_t row = 0; row < table.rowCount(); ++row) selected.push_back(formula.selects(table, row, arguments));
        return selected;
    }
};

}  // namespace orvelline::test
