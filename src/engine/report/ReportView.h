// A report, a subreport or one of their groups, cut into pages. Laying out a page costs the same wherever it lies.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_set>

#include "engine/report/Group.h"
#include "engine/report/PageModel.h"

namespace orvelline::engine {

class ReportView {
public:
    // Where a record or an object stands.
    struct Place {
        int32_t page = 1;
        int32_t section = 0;
    };

    explicit ReportView(Group group) : group_(std::move(group)) {}

    // The group in view. It gives the records themselves: recordCount() and cell(record, field).
    const Group& group() const { return group_; }
    const Definition& definition() const { return group_.definition(); }

    int32_t pageCount() const;        // at least 1
    Page page(int32_t number) const;  // the number is clamped to the pages that exist

    // The records of page N are those from firstRecordOf(N) up to firstRecordOf(N + 1).
    size_t firstRecordOf(int32_t page) const;

    // The page on which a group begins. Raises when the group is not part of the view.
    int32_t pageOfGroup(const Position& path) const;
    Place placeOfRecord(size_t record) const;
    std::optional<Place> placeOfObject(StringView name) const;
    // Of every object, in folded case.
    std::unordered_set<String> objectNames() const;

    // The first page from `start` on, and then from the beginning, that shows the text in any case.
    std::optional<int32_t> findText(StringView text, int32_t start) const;

    // The group whose bar in the page's chart holds the point.
    std::optional<Group> groupAt(int32_t page, int x, int y) const;

private:
    int32_t pageOfRecord(size_t record) const;
    // The pages on which every kind of object that the report has appears.
    std::array<int32_t, 3> pagesOfEveryKind() const;

    Group group_;
};

}  // namespace orvelline::engine
