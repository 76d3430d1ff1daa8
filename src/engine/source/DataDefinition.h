// What a report's row sets can carry: as the controls see it, and as the row sets look it up.
#pragma once

#include "contracts/DataDefinition.h"
#include "engine/report/Definition.h"
#include "platform/ComPtr.h"

namespace orvelline::engine {

struct RowColumn {
    enum class Kind { Field, Summary, RecordLink };

    Kind kind = Kind::RecordLink;
    String name;
    size_t field = 0;             // the field that is shown or added up
    size_t total = 0;             // of a summary, an index in the definition's totals
    std::optional<size_t> level;  // of the groups within which the value is the same; none when it is a record's own
};

// The columns that the fields stand for, by their names. Raises for one that the report does not have.
std::vector<RowColumn> ColumnsOf(const Definition& definition, IFields* fields);

ComPtr<IDataDefinition> MakeDataDefinition(const Definition& definition);

}  // namespace orvelline::engine
