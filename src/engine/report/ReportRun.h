// A report as one request sees it: the shared definition, data and row order, and the reader's language.
#pragma once

#include <memory>

#include "engine/report/Definition.h"
#include "engine/report/ReportLocale.h"
#include "engine/report/Selection.h"
#include "engine/report/Table.h"

namespace orvelline::engine {

struct ReportRun {
    std::shared_ptr<const Definition> definition;
    std::shared_ptr<const Table> table;
    std::shared_ptr<const Selection> selection;
    const ReportLocale* locale = nullptr;
    bool isSubreport = false;  // a subreport leads no further: its own links and subreports are not shown

    Cell cell(size_t row, size_t field) const { return format(table->column(field).at(row), field); }

    // Any value, shown like those of the field.
    Cell format(const ValueView& value, size_t field) const {
        const TableColumn& column = table->column(field);
        return locale->format(value, column.type(), column.decimals());
    }

    // The value as the name of a group, which is never empty.
    String label(size_t row, size_t field) const {
        String text = cell(row, field).text;
        return text.empty() ? String(locale->blank) : text;
    }
};

}  // namespace orvelline::engine
