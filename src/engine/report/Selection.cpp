/*
 * Runs the formulas over the table once and keeps the result as lists of row numbers, so later
 * questions need no second walk. The constructor fixes the order of work: filter, cross-tabulate,
 * sort, split into levels, add up. Splitting needs sorted rows, and adding up needs finished
 * levels. A level's groups are index ranges: into the records, and, except on the innermost level,
 * into the next level's groups. Sorting and cross-tabulating both rest on Rank, which numbers a
 * column's distinct values in ascending order.
 */
#include "engine/report/Selection.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "engine/report/Formula.h"
#include "engine/report/ReportError.h"

namespace orvelline::engine {
namespace {

// With the totals added, the two limits keep the grid to 201 by 41 sums, whatever the data holds.
constexpr size_t kMostCrosstabRows = 200;
constexpr size_t kMostCrosstabColumns = 40;

// Carries the rounding error along, so that a million amounts still add up to the cent.
class Sum {
public:
    void add(const ValueView& value) {
        const auto* number = std::get_if<double>(&value);
        if (!number) return;
        const double term = *number - error_;
        const double next = value_ + term;
        // What the addition put in beyond the term, through rounding; the next term is reduced by
        // it. Algebraically this is zero, so a compiler allowed to reorder floating-point
        // arithmetic would remove the correction.
        error_ = (next - value_) - term;
        value_ = next;
        used_ = true;
    }

    // Nothing until a number has been added, which keeps a sum of no values apart from a sum of
    // zero.
    std::optional<double> value() const { return used_ ? std::optional(value_) : std::nullopt; }

private:
    double value_ = 0;
    double error_ = 0;
    bool used_ = false;
};

// The distinct values of a column among some rows, ascending.
struct Ranking {
    std::vector<uint32_t> samples;  // for each value, a row that has it
    std::vector<uint32_t> ranks;    // for each of the rows, the index of its value
};

// Only the distinct values are sorted, which pays off when many rows share few values. For B, A, B
// the first pass numbers B as 0 and A as 1, giving 0, 1, 0. Sorting puts A first, and the ranks
// become 1, 0, 1.
Ranking Rank(const TableColumn& column, const std::vector<uint32_t>& rows) {
    Ranking ranking;
    ranking.ranks.reserve(rows.size());
    std::vector<uint32_t> firstRows;
    {
        std::unordered_map<ValueView, uint32_t> seen;
        for (const uint32_t row : rows) {
            // The map's size before the insertion is the new value's number, so numbers follow the
            // order of first appearance.
            const auto [entry, isNew] = seen.try_emplace(column.at(row), static_cast<uint32_t>(seen.size()));
            if (isNew) firstRows.push_back(row);
            ranking.ranks.push_back(entry->second);
        }
    }

    std::vector<uint32_t> ascending(firstRows.size());
    std::iota(ascending.begin(), ascending.end(), 0);
    std::sort(ascending.begin(), ascending.end(), [&](uint32_t left, uint32_t right) {
        return CompareValues(column.at(firstRows[left]), column.at(firstRows[right])) < 0;
    });
    std::vector<uint32_t> rankOfValue(ascending.size());
    for (const uint32_t value : ascending) {
        rankOfValue[value] = static_cast<uint32_t>(ranking.samples.size());
        ranking.samples.push_back(firstRows[value]);
    }
    for (uint32_t& rank : ranking.ranks) rank = rankOfValue[rank];
    return ranking;
}

template <class T>
size_t BytesOf(const std::vector<T>& items) {
    return items.capacity() * sizeof(T);
}

}  // namespace

Selection::Selection(const Definition& definition, const Table& table, const Criteria& criteria) {
    filter(definition, table, criteria);
    if (definition.crosstab) crossTabulate(definition, table);

    // Each pass is stable, so sorting by the innermost field first leaves the rows ordered by all of them.
    std::for_each(definition.groups.rbegin(), definition.groups.rend(),
                  [&](size_t field) { sortBy(table.column(field)); });
    // With no rows this is still one group, from 0 to 0, so the whole report has totals even when
    // it is empty.
    levels_.emplace_back().firstRecord = {0, static_cast<uint32_t>(rows_.size())};
    for (const size_t field : definition.groups) splitLastLevel(table.column(field));
    addUp(definition, table);
}

void Selection::filter(const Definition& definition, const Table& table, const Criteria& criteria) {
    // The formulas are set up once, ahead of the loop. A row has to pass all three, and rows are
    // kept in the table's order.
    const Formula selection(criteria.filterOf(definition), definition);
    const Formula viewTime(criteria.viewTimeFormula, definition);
    const Formula search(criteria.searchFormula, definition);
    rows_.reserve(table.rowCount());
    for (uint32_t row = 0; row < table.rowCount(); ++row) {
        const auto passes = [&](const Formula& formula) { return formula.selects(table, row, criteria.arguments); };
        if (passes(selection) && passes(viewTime) && passes(search)) rows_.push_back(row);
    }
    rows_.shrink_to_fit();
}

void Selection::sortBy(const TableColumn& column) {
    Ranking ranking = Rank(column, rows_);
    std::vector<uint32_t> next(ranking.samples.size() + 1);
    // A counting sort. Counts are stored one place up, so that after the running sum next[r] is
    // the first slot for rank r. Ranks 1, 0, 1 give 0, 1, 3: the row of rank 0 goes to slot 0, the
    // others to 1 and 2 in their old order.
    for (const uint32_t rank : ranking.ranks) ++next[rank + 1];
    std::partial_sum(next.begin(), next.end(), next.begin());

    std::vector<uint32_t> sorted(rows_.size());
    for (size_t i = 0; i < rows_.size(); ++i) sorted[next[ranking.ranks[i]]++] = rows_[i];
    rows_ = std::move(sorted);
}

void Selection::splitLastLevel(const TableColumn& column) {
    Level& parents = levels_.back();
    // Built apart and appended last, because growing levels_ may move its elements and leave the
    // reference to the parents dangling.
    Level children;
    for (size_t parent = 0; parent + 1 < parents.firstRecord.size(); ++parent) {
        parents.firstChild.push_back(static_cast<uint32_t>(children.firstRecord.size()));
        const auto end = rows_.begin() + parents.firstRecord[parent + 1];
        for (auto first = rows_.begin() + parents.firstRecord[parent]; first != end;) {
            children.firstRecord.push_back(static_cast<uint32_t>(first - rows_.begin()));
            const ValueView value = column.at(*first);
            // A binary search for the end of the run of equal values. It needs the rows sorted by
            // this column within the parent. For A, A, B the children start at 0 and 2. The search
            // stops at the parent's end, so an equal value in the next parent begins a group of
            // its own.
            first = std::partition_point(first, end, [&](uint32_t row) { return column.at(row) == value; });
        }
    }
    parents.firstChild.push_back(static_cast<uint32_t>(children.firstRecord.size()));
    children.firstRecord.push_back(static_cast<uint32_t>(rows_.size()));
    levels_.push_back(std::move(children));
}

// The innermost groups add up their records, and every other group its children.
void Selection::addUp(const Definition& definition, const Table& table) {
    const size_t totalCount = definition.totals.size();
    const Level* inner = nullptr;
    // Goes from the innermost level outwards, so the children's totals are complete when their
    // parent reads them.
    for (auto level = levels_.rbegin(); level != levels_.rend(); inner = &*level++) {
        const std::vector<uint32_t>& starts = inner ? level->firstChild : level->firstRecord;
        level->totals.reserve((starts.size() - 1) * totalCount);
        for (size_t group = 0; group + 1 < starts.size(); ++group) {
            for (size_t total = 0; total < totalCount; ++total) {
                const TableColumn& column = table.column(definition.totals[total]);
                Sum sum;
                for (size_t item = starts[group]; item < starts[group + 1]; ++item) {
                    // Totals lie group by group: with 3 totals, total 1 of child 2 is at 2 * 3 + 1
                    // = 7.
                    sum.add(inner ? ValueView(inner->totals[item * totalCount + total]) : column.at(rows_[item]));
                }
                // A group without numbers gets 0 here, whereas the cross sums keep such a cell
                // unset.
                level->totals.push_back(sum.value().value_or(0));
            }
        }
    }
}

void Selection::crossTabulate(const Definition& definition, const Table& table) {
    const CrosstabDefinition& crosstab = *definition.crosstab;
    Ranking down = Rank(table.column(crosstab.rows), rows_);
    Ranking across = Rank(table.column(crosstab.columns), rows_);
    const size_t height = down.samples.size();
    const size_t width = across.samples.size();
    if (height > kMostCrosstabRows || width > kMostCrosstabColumns) {
        RaiseFileFault(definition.name + u".json", "crosstab",
                       FromUtf8("the data gives more than " + std::to_string(kMostCrosstabRows) + " rows or " +
                                std::to_string(kMostCrosstabColumns) + " columns"));
    }

    std::vector<Sum> sums((height + 1) * (width + 1));
    for (size_t i = 0; i < rows_.size(); ++i) {
        const ValueView value = table.column(crosstab.value).at(rows_[i]);
        // Each row counts four times: in its own cell, in its row's and its column's total, and in
        // the grand total. In a grid of 2 by 3, ranks 1 and 0 add to the sums 4, 7, 8 and 11.
        for (const size_t y : {size_t{down.ranks[i]}, height}) {
            for (const size_t x : {size_t{across.ranks[i]}, width}) sums[y * (width + 1) + x].add(value);
        }
    }
    crossSums_.rows = std::move(down.samples);
    crossSums_.columns = std::move(across.samples);
    for (const Sum& sum : sums) crossSums_.sums.push_back(sum.value());
}

size_t Selection::bytes() const {
    size_t bytes = sizeof *this + BytesOf(rows_) + BytesOf(crossSums_.sums);
    for (const Level& level : levels_) {
        bytes += BytesOf(level.firstRecord) + BytesOf(level.firstChild) + BytesOf(level.totals);
    }
    return bytes;
}

}  // namespace orvelline::engine
