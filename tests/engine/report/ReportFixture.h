// Small reports made from text in memory, and plain descriptions of what comes of them.
#pragma once

#include <string>

#include "engine/report/ReportRun.h"
#include "engine/report/ReportView.h"
#include "harness/Expect.h"

namespace orvelline::engine {

using test::FailureOf;

// `keys` are those that follow "title", "table" (which is T) and "data".
inline Definition DefinitionWith(const std::string& keys) {
    return ParseDefinition(u"r", R"({"title": "Title", "table": "T", "data": "r.csv", )" + keys + "}");
}

inline Group RunReport(const std::string& keys, std::string_view csv, const Criteria& criteria = {},
                       StringView locale = u"en-US") {
    auto run = std::make_shared<ReportRun>();
    run->definition = std::make_shared<const Definition>(DefinitionWith(keys));
    run->table = std::make_shared<const Table>(*run->definition, csv);
    run->selection = std::make_shared<const Selection>(*run->definition, *run->table, criteria);
    run->locale = &ReportLocale::Named(locale);
    return Group(run);
}

// The texts of one field, each followed by a bar.
inline std::string TextsOf(const Group& group, size_t field = 0) {
    std::string texts;
    for (size_t record = 0; record < group.recordCount(); ++record) {
        texts += ToUtf8(group.cell(record, field).text) + "|";
    }
    return texts;
}

}  // namespace orvelline::engine
