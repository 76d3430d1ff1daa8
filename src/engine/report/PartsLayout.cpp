/*
 * Sorts the requested names into parts that have a value in every row and other objects, then
 * builds one page from both. The parts decide whether a row is a record or a group, and Rows turns
 * row numbers, counted from 0 within the data context, into records or groups. PartsLayout picks
 * the first row from a bookmark or a page number and adds a section for each row. The other
 * objects are then picked by name from the pages that ReportView lays out for the context's group.
 */
#include "engine/report/PartsLayout.h"

#include <algorithm>
#include <unordered_set>

#include "engine/report/DataContext.h"
#include "engine/report/ReportError.h"
#include "engine/report/ReportRun.h"
#include "engine/report/ReportView.h"
#include "support/Saturate.h"

namespace orvelline::engine {
namespace {

constexpr int kRowHeight = 24;

// A part that has a value in every row.
struct RowPart {
    enum class Shows { Field, GroupName, Total };

    String name;
    Shows shows = Shows::Field;
    size_t field = 0;
    size_t index = 0;  // in the definition's groups, or in its totals
};

// A total is named by its field's name and "Total".
std::optional<RowPart> FindRowPart(const Definition& definition, const std::vector<std::optional<size_t>>& totalOf,
                                   StringView name) {
    // Fields are tried first, so a field whose own name ends in "Total" is found as itself. One
    // that the report groups by shows the group's name instead of a record's value.
    if (const std::optional<size_t> field = definition.findField(name)) {
        const auto group = std::find(definition.groups.begin(), definition.groups.end(), *field);
        return RowPart{definition.fields[*field].name,
                       group == definition.groups.end() ? RowPart::Shows::Field : RowPart::Shows::GroupName, *field,
                       static_cast<size_t>(group - definition.groups.begin())};
    }
    constexpr StringView kTotal = u"Total";
    // The length test stands first: it keeps the subtraction from wrapping below zero, and it
    // rejects a bare "Total", which leaves no field name.
    if (name.size() <= kTotal.size() || !EqualsIgnoreCase(name.substr(name.size() - kTotal.size()), kTotal)) {
        return std::nullopt;
    }
    const std::optional<size_t> field = definition.findField(name.substr(0, name.size() - kTotal.size()));
    if (!field || !totalOf[*field]) return std::nullopt;
    return RowPart{definition.fields[*field].name + String(kTotal), RowPart::Shows::Total, *field, *totalOf[*field]};
}

// Climbs to the ancestor on the given level. A group that is already on that level or above it
// comes back unchanged.
Group AncestorOn(size_t level, Group group) {
    while (group.level() > level) group = group.parent();
    return group;
}

// The records of a data context, or its groups on one level.
class Rows {
public:
    Rows(const DataContext& context, const std::vector<RowPart>& parts) : top_(context.group) {
        // A part's level is its index in the groups plus 1, and the deepest one decides. With
        // parts for levels 1 and 2 a row is a group on level 2, and the level 1 name is found by
        // climbing from it.
        size_t level = 0;
        for (const RowPart& part : parts) {
            if (part.shows == RowPart::Shows::Field) areRecords_ = true;
            if (part.shows == RowPart::Shows::GroupName) level = std::max(level, part.index + 1);
        }
        // Totals alone are those of the data context itself.
        level_ = areRecords_ ? top_.definition().groups.size() : std::max(level, top_.level());

        const size_t records = parts.empty() ? 0 : top_.recordCount();
        // This also returns when there are no records, since 0 >= 0, so the subtraction below
        // cannot wrap. The count then stays 0, as it does for a record number past the end.
        if (context.record.value_or(0) >= records) return;
        first_ = rowOf(context.record.value_or(0));
        // Both ends are inclusive: ten record rows without a chosen record give 9 + 1 - 0 = 10.
        // With a chosen record both ends meet in one row, the record itself or the group that
        // holds it.
        count_ = rowOf(context.record.value_or(records - 1)) + 1 - first_;
    }

    size_t count() const { return count_; }
    // The row's own group; of a record, the innermost that holds it.
    Group group(size_t row) const {
        return areRecords_ ? top_.groupOf(first_ + row) : top_.descendant(level_, first_ + row);
    }
    Position position(size_t row) const { return areRecords_ ? top_.positionOf(first_ + row) : group(row).path(); }
    // Meant for record rows only, where the row number is a record number. A part that shows a
    // field makes the rows records, so addRow keeps to this.
    Cell cell(size_t row, size_t field) const { return top_.cell(first_ + row, field); }

    // The row nearest to a record or a group of the report. There must be rows.
    size_t nearest(const DataContext& place) const {
        const size_t record = place.group.firstRecord() + place.record.value_or(0);
        // Counts records through the whole report, then moves a place outside the context to its
        // nearest record. If the context holds records 20 to 29, record 35 becomes 29, which the
        // next line turns into 9.
        const size_t own = std::clamp(record, top_.firstRecord(), top_.firstRecord() + top_.recordCount() - 1);
        // The clamp matters when the context is a single record: its group holds other records,
        // but they all lead to the one row there is.
        return std::clamp(rowOf(own - top_.firstRecord()), first_, first_ + count_ - 1) - first_;
    }

private:
    size_t rowOf(size_t record) const { return areRecords_ ? record : top_.descendantHolding(level_, record); }

    Group top_;
    bool areRecords_ = false;
    size_t level_ = 0;
    size_t first_ = 0;
    size_t count_ = 0;
};

// Serves a single call. It refers to the caller's root and request, which must outlive it, and
// take() gives its page away.
class PartsLayout {
public:
    PartsLayout(const Group& root, const PartsRequest& request)
        : root_(root),
          request_(request),
          context_(ResolveDataContext(root, request.dataContext)),
          size_(static_cast<size_t>(std::max(request.rowsPerPage, 1))) {
        const std::vector<std::optional<size_t>> totalOf = TotalOfEachField(root.definition());
        // Compares the definition's spelling of a part, so a part that is asked for twice is kept
        // once, at its first place. Names that fit no row wait for addOtherObjects.
        std::unordered_set<String> taken;
        for (const String& name : request.names) {
            const std::optional<RowPart> part = FindRowPart(root.definition(), totalOf, name);
            if (!part) {
                otherNames_.push_back(name);
            } else if (taken.insert(part->name).second) {
                parts_.push_back(*part);
            }
        }
    }

    Page take() {
        const Rows rows(context_, parts_);
        // firstRow needs at least one row; with none, its last page would be 0 - 1.
        const size_t first = rows.count() == 0 ? 0 : firstRow(rows);
        const size_t end = first + std::min(size_, rows.count() - first);
        page_.title = root_.definition().title;
        // After a bookmark the page need not start at a multiple of the page size, so the pages
        // before and after it are counted separately. With 10 rows, 3 to a page and a start at row
        // 4, this is page 2 + 1 = 3, and the 3 rows left after row 6 make the last page 4.
        page_.number = Saturate(pagesFor(first) + 1);
        page_.lastNumber = Saturate(pagesFor(first) + 1 + pagesFor(rows.count() - end));
        page_.footer = root_.run().locale->formatPageNumber(page_.number, page_.lastNumber);

        // The rows go first: an agent takes its bookmarks, and its headings, from the first section.
        for (size_t row = first; row < end; ++row) addRow(rows, row);
        // Without row parts there are no rows by design, which says nothing about the records.
        if (rows.count() == 0 && !parts_.empty()) addNoRecords();
        if (!otherNames_.empty()) addOtherObjects();
        return std::move(page_);
    }

private:
    // Rounds up, so 7 rows at 3 to a page give 3 pages, and no rows give none.
    size_t pagesFor(size_t rows) const { return rows / size_ + (rows % size_ != 0); }

    size_t firstRow(const Rows& rows) const {
        const size_t lastPage = pagesFor(rows.count()) - 1;
        if (request_.bookmark.empty()) {
            // Clamps the number at both ends: with 10 rows at 3 to a page, page 0 starts at row 0
            // and page 9 at row 9.
            return std::min(static_cast<size_t>(std::max(request_.pageNumber, 1) - 1), lastPage) * size_;
        }
        const size_t marked = rows.nearest(ResolveDataContext(root_, request_.bookmark));
        // Going back, the page ends just before the marked row: from row 7 with 3 to a page it
        // starts at row 4. Closer to the start than one page, it begins at row 0.
        if (!request_.forward) return marked - std::min(marked, size_);
        // Going forward from the last row there is nothing left to show, so the last regular page
        // is given.
        return marked + 1 < rows.count() ? marked + 1 : lastPage * size_;
    }

    void addRow(const Rows& rows, size_t row) {
        Section& section = page_.sections.emplace_back();
        section.position = rows.position(row);
        section.height = kRowHeight;
        for (const RowPart& part : parts_) {
            ReportObject& object = section.objects.emplace_back();
            object.kind = ReportObjectKind::Field;
            object.name = part.name;
            if (part.shows == RowPart::Shows::Field) {
                object.value = rows.cell(row, part.field);
            } else if (part.shows == RowPart::Shows::Total) {
                // For a record row this is the total of the innermost group that holds the record.
                object.value = rows.group(row).total(part.index);
            } else {
                const Group group = AncestorOn(part.index + 1, rows.group(row));
                object.value.text = group.name();
                // The context's own group and its ancestors get no drill target, because following
                // one would not narrow the view.
                if (group.level() > context_.group.level()) {
                    object.drillTarget = std::make_shared<GroupIdentity>(group.identity());
                }
            }
        }
    }

    // Under the first part's name, or an agent would drop it as something that nobody asked for.
    void addNoRecords() {
        Section& section = page_.sections.emplace_back();
        section.kind = SectionKind::NoRecords;
        ReportObject& object = section.objects.emplace_back();
        object.name = parts_.front().name;
        object.value.text = root_.run().locale->noRecords;
    }

    // They are taken from the report's own pages: what precedes the rows on the first, the grand total on the last.
    void addOtherObjects() {
        // Without records the report has no chart to know the name by.
        if (root_.recordCount() > 0) {
            // The names are checked against the whole report, not just the context's group. In a
            // report without records, an unknown name therefore raises nothing and adds nothing.
            const std::unordered_set<String> known = ReportView(root_).objectNames();
            for (const String& name : otherNames_) {
                if (name.empty() || !known.contains(FoldCase(name))) RaiseNoSuchObject(root_.definition().name, name);
            }
        }
        for (const String& name : otherNames_) foldedOtherNames_.insert(FoldCase(name));
        const ReportView view(context_.group);
        if (page_.number == 1) {
            for (Section& section : view.page(1).sections) {
                // Relies on the order of SectionKind: this takes the title, links, chart, crosstab
                // and headings, and leaves out the rows.
                if (section.kind <= SectionKind::Headings) addNamedObjects(std::move(section));
            }
        }
        if (page_.number == page_.lastNumber) {
            // The grand total is looked for only as the very last section. If the parts fill a
            // single page, both this and the block above apply.
            Section last = view.page(view.pageCount()).sections.back();
            if (last.kind == SectionKind::GrandTotal) addNamedObjects(std::move(last));
        }
    }

    void addNamedObjects(Section section) {
        std::erase_if(section.objects,
                      [&](const ReportObject& object) { return !foldedOtherNames_.contains(FoldCase(object.name)); });
        // A span counts columns of the report's table, and this page has no such columns.
        for (ReportObject& object : section.objects) object.span = 1;
        if (!section.objects.empty()) page_.sections.push_back(std::move(section));
    }

    const Group& root_;
    const PartsRequest& request_;
    const DataContext context_;
    const size_t size_;
    std::vector<RowPart> parts_;
    std::vector<String> otherNames_;
    std::unordered_set<String> foldedOtherNames_;
    Page page_;
};

}  // namespace

Page LayOutParts(const Group& root, const PartsRequest& request) { return PartsLayout(root, request).take(); }

}  // namespace orvelline::engine
