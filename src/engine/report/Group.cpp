/*
 * Walks a report's group tree by arithmetic on index arrays instead of linked nodes. On each level
 * the selection keeps ascending starts with one closing entry, so a group is just a level and an
 * index: its extent is the gap between two neighbouring entries, and the way up is a binary
 * search. Cells and names are found by turning a record number into a table row through the
 * selection.
 */
#include "engine/report/Group.h"

#include <algorithm>

#include "engine/report/ReportError.h"
#include "engine/report/ReportRun.h"

namespace orvelline::engine {
namespace {

const Selection::Level& LevelOf(const ReportRun& run, size_t level) { return run.selection->levels()[level]; }

// The index of the last of the ascending starts that is not beyond the item.
size_t Holder(const std::vector<uint32_t>& starts, size_t item) {
    // The step back by one needs a first start that is not beyond the item. With starts 0, 3, 5
    // the item 3 gives 2 - 1 = 1.
    return static_cast<size_t>(std::upper_bound(starts.begin(), starts.end(), item) - starts.begin()) - 1;
}

}  // namespace

const Definition& Group::definition() const { return *run_->definition; }

String Group::name() const {
    if (level_ == 0) return definition().title;
    // The records of a group share its value, so the first stands for them. Level 1 belongs to
    // groups[0], hence the root's early return.
    return run_->label(run_->selection->row(firstRecord()), definition().groups[level_ - 1]);
}

Position Group::path() const {
    Position path(level_);
    size_t index = index_;
    // Climbs to the root and fills the path from its end. If firstChild is 0, 2, 3, 6 on level 1,
    // group 4 of level 2 has parent 2 and is its child 4 - 3 = 1.
    for (size_t level = level_; level-- > 0;) {
        const std::vector<uint32_t>& firstChild = LevelOf(*run_, level).firstChild;
        const size_t parent = Holder(firstChild, index);
        path[level] = static_cast<int32_t>(index - firstChild[parent]);
        index = parent;
    }
    return path;
}

GroupIdentity Group::identity() const {
    GroupIdentity identity{path(), name(), {}};
    for (Group group = *this; group.level_ > 0; group = group.parent()) {
        identity.namePath.insert(0, u"/" + group.name());
    }
    return identity;
}

size_t Group::childCount() const {
    const std::vector<uint32_t>& firstChild = LevelOf(*run_, level_).firstChild;
    return firstChild.empty() ? 0 : firstChild[index_ + 1] - firstChild[index_];
}

Group Group::child(size_t index) const { return {run_, level_ + 1, LevelOf(*run_, level_).firstChild[index_] + index}; }

Group Group::parent() const {
    if (level_ == 0) return *this;
    return {run_, level_ - 1, Holder(LevelOf(*run_, level_ - 1).firstChild, index_)};
}

Group Group::descendant(size_t level, size_t index) const {
    return {run_, level, Holder(LevelOf(*run_, level).firstRecord, firstRecord()) + index};
}

size_t Group::descendantHolding(size_t level, size_t record) const {
    const std::vector<uint32_t>& starts = LevelOf(*run_, level).firstRecord;
    // Both searches number the group within the whole level; the difference counts from this
    // group's first descendant.
    return Holder(starts, firstRecord() + record) - Holder(starts, firstRecord());
}

std::optional<Group> Group::find(const Position& path) const {
    Group group(run_);
    for (const int32_t index : path) {
        // The innermost groups have no children, so a path that is too long ends here as well.
        if (index < 0 || static_cast<size_t>(index) >= group.childCount()) return std::nullopt;
        group = group.child(static_cast<size_t>(index));
    }
    return group;
}

Group Group::at(const Position& path) const {
    std::optional<Group> group = find(path);
    if (!group) {
        RaiseComposedError(kNotInReport, u"The report " + Quoted(definition().name) + u" has no group " +
                                             Quoted(PositionText(path)) + u".");
    }
    return std::move(*group);
}

size_t Group::recordCount() const { return LevelOf(*run_, level_).firstRecord[index_ + 1] - firstRecord(); }

Cell Group::cell(size_t record, size_t field) const {
    return run_->cell(run_->selection->row(firstRecord() + record), field);
}

size_t Group::firstRecord() const { return LevelOf(*run_, level_).firstRecord[index_]; }

Group Group::groupOf(size_t record) const {
    const size_t innermost = definition().groups.size();
    return {run_, innermost, Holder(LevelOf(*run_, innermost).firstRecord, firstRecord() + record)};
}

Position Group::positionOf(size_t record) const {
    const Group group = groupOf(record);
    Position position = group.path();
    position.push_back(static_cast<int32_t>(firstRecord() + record - group.firstRecord()));
    return position;
}

size_t Group::recordOfRow(size_t row) const {
    const std::vector<uint32_t>& rows = run_->selection->rows();
    // Must order rows just as the selection does, by the group fields and then by row number, or
    // the binary search goes astray.
    const auto comesBefore = [&](size_t other) {
        for (const size_t field : definition().groups) {
            const TableColumn& column = run_->table->column(field);
            if (const int order = CompareValues(column.at(other), column.at(row))) return order < 0;
        }
        return other < row;
    };
    return static_cast<size_t>(std::partition_point(rows.begin(), rows.end(), comesBefore) - rows.begin());
}

Cell Group::total(size_t index) const {
    const std::vector<size_t>& fields = definition().totals;
    // Each group has its run of totals, laid end to end: with 3 totals, total 1 of group 2 is at 2
    // * 3 + 1 = 7.
    return run_->format(LevelOf(*run_, level_).totals[index_ * fields.size() + index], fields[index]);
}

}  // namespace orvelline::engine
