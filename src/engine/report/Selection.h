// The rows that a set of formulas selects, in the report's order, with their groups and totals. Making one walks the
// table; asking it anything does not. Immutable, and so shared between threads.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/report/Argument.h"
#include "engine/report/Table.h"

namespace orvelline::engine {

struct Criteria {
    String selectionFormula;  // unless it is empty, it takes the place of the report's own filter
    String viewTimeFormula;   // narrows what the other leaves
    String searchFormula;     // narrows that again
    Arguments arguments;

    const String& filterOf(const Definition& definition) const {
        return selectionFormula.empty() ? definition.filter : selectionFormula;
    }
};

class Selection {
public:
    // The groups of one level, in order. Both index lists end in one more entry, which closes the last group.
    struct Level {
        std::vector<uint32_t> firstRecord;
        std::vector<uint32_t> firstChild;  // empty on the innermost level
        std::vector<double> totals;        // group by group
    };

    // Rows and columns are named by a table row that has their value. The sums include a last row and column of totals.
    struct CrossSums {
        std::vector<uint32_t> rows;
        std::vector<uint32_t> columns;
        std::vector<std::optional<double>> sums;
    };

    Selection(const Definition& definition, const Table& table, const Criteria& criteria);

    // The table's row for a record of the report.
    size_t row(size_t record) const { return rows_[record]; }
    const std::vector<uint32_t>& rows() const { return rows_; }

    // Level 0 holds one group: the whole report.
    const std::vector<Level>& levels() const { return levels_; }
    const CrossSums& crossSums() const { return crossSums_; }

    size_t bytes() const;

private:
    void filter(const Definition& definition, const Table& table, const Criteria& criteria);
    void sortBy(const TableColumn& column);
    void splitLastLevel(const TableColumn& column);
    void addUp(const Definition& definition, const Table& table);
    void crossTabulate(const Definition& definition, const Table& table);

    std::vector<uint32_t> rows_;
    std::vector<Level> levels_;
    CrossSums crossSums_;
};

}  // namespace orvelline::engine
