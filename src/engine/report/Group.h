// A node of a report's group tree, with the records below it. The root, on level 0, stands for the whole report.
// A Group is a small handle on shared, immutable data, which it keeps alive; no operation walks the records.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/report/Definition.h"
#include "engine/report/PageModel.h"

namespace orvelline::engine {

struct ReportRun;

class Group {
public:
    explicit Group(std::shared_ptr<const ReportRun> run) : run_(std::move(run)) {}

    const ReportRun& run() const { return *run_; }
    const Definition& definition() const;

    size_t level() const { return level_; }
    String name() const;  // the root has the report's title
    Position path() const;
    GroupIdentity identity() const;

    size_t childCount() const;
    Group child(size_t index) const;
    Group parent() const;  // the root is its own

    // The groups on a level that is not above this one's, numbered from 0 within this group.
    Group descendant(size_t level, size_t index) const;
    size_t descendantHolding(size_t level, size_t record) const;

    // The group with this path, which counts from the root. Where `find` gives nothing, `at` raises.
    std::optional<Group> find(const Position& path) const;
    Group at(const Position& path) const;

    // Records are numbered from 0 within each group, in the report's order.
    size_t recordCount() const;
    Cell cell(size_t record, size_t field) const;
    size_t firstRecord() const;          // as the root numbers it
    Group groupOf(size_t record) const;  // the innermost group that holds the record
    Position positionOf(size_t record) const;

    // Of a root: its number for a row of the table, or for the first row after it, in the report's order, that it has.
    size_t recordOfRow(size_t row) const;

    Cell total(size_t index) const;  // by index in the definition's totals

    bool operator==(const Group&) const = default;

private:
    Group(std::shared_ptr<const ReportRun> run, size_t level, size_t index)
        : run_(std::move(run)), level_(level), index_(index) {}

    std::shared_ptr<const ReportRun> run_;
    size_t level_ = 0;
    size_t index_ = 0;  // among all groups of the level
};

}  // namespace orvelline::engine
