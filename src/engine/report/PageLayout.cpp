/*
 * Lays out one page of a report view as sections stacked from top to bottom. The constructor
 * settles the shown fields and the page's facts; take() then adds columns, title, summaries,
 * headings and records in that order, and each section starts where bottom_ stands and pushes it
 * down. Columns come first, since the headings read them. Records are reached by descending the
 * group tree, clipped to the page's range in the root's numbering, so headers, records and totals
 * come out in reading order.
 */
#include "engine/report/PageLayout.h"

#include <algorithm>

#include "engine/report/ReportRun.h"
#include "engine/report/Summaries.h"

namespace orvelline::engine {
namespace {

// Widths are in pixels. A column takes kLetterWidth for each letter plus the padding: 10 letters
// make 10 * 7 + 20 = 90.
constexpr int kLeastTableWidth = 720;
constexpr int kLetterWidth = 7;
constexpr int kCellPadding = 20;
constexpr int kCrosstabColumnWidth = 96;
constexpr size_t kLabelLetters = 20;

constexpr int kTitleHeight = 44;
constexpr int kSubtitleHeight = 20;
constexpr int kLinksHeight = 32;
constexpr int kBlockGap = 16;
constexpr int kCrosstabRowHeight = 24;
constexpr int kHeadingsHeight = 28;
constexpr int kGroupHeaderHeight = 26;
constexpr int kRecordHeight = 20;
constexpr int kSubtotalHeight = 24;
constexpr int kGrandTotalHeight = 30;

// A column without a field is empty, except for the labels of totals.
std::vector<std::optional<size_t>> ShownFields(const Definition& definition,
                                               const std::vector<std::optional<size_t>>& totalOf) {
    std::vector<bool> grouped(definition.fields.size());
    for (const size_t field : definition.groups) grouped[field] = true;
    std::vector<std::optional<size_t>> shown;
    for (size_t field = 0; field < definition.fields.size(); ++field) {
        // A group's value stands in its header, and is not repeated in each record.
        const bool inHeader = grouped[field] && !totalOf[field];
        // If all fields are groups, all are shown, or no column would be left. With region, city
        // and amount grouped by region, city and amount remain.
        if (!inHeader || definition.groups.size() == definition.fields.size()) shown.emplace_back(field);
    }
    // The first column holds the labels of totals, so a total there is pushed aside: amount alone
    // becomes an empty column and amount.
    if (shown.front() && totalOf[*shown.front()]) shown.insert(shown.begin(), std::nullopt);
    return shown;
}

// Only what a search should find, and a navigation highlight, is markable.
ReportObject Object(ReportObjectKind kind, String name, Cell value, bool markable) {
    ReportObject object;
    object.kind = kind;
    object.name = std::move(name);
    object.value = std::move(value);
    object.markable = markable;
    return object;
}

ReportObject Label(ReportObjectKind kind, String name, StringView text, bool markable) {
    Cell cell;
    cell.text = text;
    return Object(kind, std::move(name), std::move(cell), markable);
}

// Builds a single page. Its references point into the view's data, which must outlive it, and the
// members are declared in the order in which the constructor needs them, such as totalOf_ before
// fields_.
class PageLayout {
public:
    PageLayout(const ReportView& view, int32_t number)
        : view_(view),
          top_(view.group()),
          run_(top_.run()),
          definition_(view.definition()),
          totalOf_(TotalOfEachField(definition_)),
          fields_(ShownFields(definition_, totalOf_)) {
        page_.title = definition_.title;
        page_.number = number;
        page_.lastNumber = view.pageCount();
        page_.footer = run_.locale->formatPageNumber(number, page_.lastNumber);
        page_.hasGroupTree = !definition_.groups.empty();
    }

    Page take() {
        // The view numbers records within its own group, but addGroup as the root does. If the
        // group starts at record 40 and the page at 25, first is 65.
        const size_t first = top_.firstRecord() + view_.firstRecordOf(page_.number);
        const size_t end = top_.firstRecord() + view_.firstRecordOf(page_.number + 1);
        addColumns();
        addTitle();
        if (page_.number == 1) {
            addLinks();
            addSummaries();
        }
        addHeadings();
        // An empty range must not reach addGroup, which looks up the group of the first record.
        if (first == end) {
            addBanner(add(SectionKind::NoRecords, kGrandTotalHeight),
                      Label(ReportObjectKind::Text, u"NoRecords", run_.locale->noRecords, false));
        } else {
            addGroup(top_, first, end);
        }
        page_.height = bottom_ + Page::kFooterHeight + Page::kMargin;
        return std::move(page_);
    }

private:
    Section& add(SectionKind kind, int height) {
        // The reference holds until the next add(), which may move the sections in memory.
        Section& section = page_.sections.emplace_back();
        section.kind = kind;
        section.top = bottom_;
        section.height = height;
        bottom_ += height;
        return section;
    }

    void addBanner(Section& section, ReportObject object) const {
        object.span = static_cast<int>(fields_.size());
        section.objects.push_back(std::move(object));
    }

    // Widths follow from the whole table, so that they are the same on every page and in every view.
    size_t lettersOf(size_t field) const {
        const TableColumn& column = run_.table->column(field);
        // Numbers are measured by the greatest magnitude in the column, other types that are not
        // text by the format of 0. The heading counts too, and kMostLetters caps the result.
        const size_t values = column.type() == FieldType::Text
                                  ? column.longestText()
                                  : run_.format(IsNumeric(column.type()) ? column.magnitude() : 0.0, field).text.size();
        return std::min(std::max(values, TextWidth(ToUtf8(definition_.fields[field].heading))), Column::kMostLetters);
    }

    void addColumns() {
        int needed = 0;
        for (const std::optional<size_t> field : fields_) {
            Column& column = page_.columns.emplace_back();
            if (field) {
                column.heading = definition_.fields[*field].heading;
                column.type = definition_.fields[*field].type;
            }
            column.width = static_cast<int>(field ? lettersOf(*field) : kLabelLetters) * kLetterWidth + kCellPadding;
            needed += column.width;
        }
        // The crosstab's columns share its width evenly, and none of them cuts a figure short.
        const int crosstabColumn = std::max(
            kCrosstabColumnWidth, static_cast<int>(CrosstabLetters(run_, definition_)) * kLetterWidth + kCellPadding);
        const int crosstabWidth = static_cast<int>(run_.selection->crossSums().columns.size() + 2) * crosstabColumn;
        // needed is among the candidates, so spare is never negative. With three columns and 220
        // to spare, each gets 73 and the first also the 1 left over, so the columns fill the width
        // exactly.
        const int spare = std::max({kLeastTableWidth, crosstabWidth, needed}) - needed;
        const int count = static_cast<int>(page_.columns.size());
        for (Column& column : page_.columns) column.width += spare / count;
        page_.columns.front().width += spare % count;
        page_.width = needed + spare + 2 * Page::kMargin;
    }

    void addTitle() {
        const bool drilled = top_.level() > 0;
        Section& section = add(SectionKind::Title, kTitleHeight + (drilled ? kSubtitleHeight : 0));
        section.objects.push_back(Label(ReportObjectKind::Text, u"Title", definition_.title, false));
        if (!drilled) return;
        String names = top_.name();
        // Puts the outer groups in front, as in Europe / Spain. The loop must stop at level 0,
        // because the root is its own parent.
        for (Group group = top_.parent(); group.level() > 0; group = group.parent()) {
            names.insert(0, group.name() + u" / ");
        }
        section.objects.push_back(Label(ReportObjectKind::Text, u"Subtitle", names, false));
    }

    void addLinks() {
        if (run_.isSubreport || (definition_.links.empty() && definition_.subreports.empty())) return;
        Section& section = add(SectionKind::Links, kLinksHeight);
        for (const SubreportDefinition& subreport : definition_.subreports) {
            section.objects.push_back(Label(ReportObjectKind::Subreport, subreport.name, subreport.title, false));
        }
        for (const LinkDefinition& link : definition_.links) {
            section.objects.emplace_back(Label(ReportObjectKind::Text, u"Link", link.text, false)).bookmark =
                link.target;
        }
    }

    void addSummaries() {
        // Both summaries are drawn from top_, so a drilled view shows those of its own group. The
        // titles are copied into labels before the layouts are moved away.
        if (auto chart = LayOutChart(top_, kLeastTableWidth)) {
            Section& section = add(SectionKind::Chart, chart->height + kBlockGap);
            section.objects.push_back(Label(ReportObjectKind::Chart, definition_.chart->name, chart->title, false));
            section.objects.back().chart = std::move(chart);
        }
        if (auto crosstab = LayOutCrosstab(top_)) {
            const int rows = static_cast<int>(crosstab->rows.size()) + 1;  // and the title
            Section& section = add(SectionKind::Crosstab, rows * kCrosstabRowHeight + kBlockGap);
            section.objects.push_back(
                Label(ReportObjectKind::Crosstab, definition_.crosstab->name, crosstab->title, false));
            section.objects.back().crosstab = std::move(crosstab);
        }
    }

    void addHeadings() {
        Section& section = add(SectionKind::Headings, kHeadingsHeight);
        for (size_t i = 0; i < fields_.size(); ++i) {
            // A column without a field still gets an object, so that objects and columns stay in
            // step.
            const String name = fields_[i] ? definition_.fields[*fields_[i]].name + u"Heading" : String();
            section.objects.push_back(Label(ReportObjectKind::Text, name, page_.columns[i].heading, false));
        }
    }

    // Adds as much of the group as lies between two records, which are numbered as the root numbers them.
    void addGroup(const Group& group, size_t first, size_t end) {
        const size_t groupEnd = group.firstRecord() + group.recordCount();
        const size_t stop = std::min(end, groupEnd);
        const Position path = group.path();
        // first must lie in the group. If it is past the group's start, an earlier page began the
        // group and the header is repeated as continued.
        if (group.level() > 0) addGroupHeader(group, first > group.firstRecord());

        if (group.childCount() == 0) {
            for (size_t record = first; record < stop; ++record) addRecord(group, path, record - group.firstRecord());
        } else {
            // A position lists the child numbers from the root down, then the record, so the entry
            // at this group's level is the child to start with: for a level 1 group and position
            // 2, 1, 7 that is child 1.
            auto index = static_cast<size_t>(group.positionOf(first - group.firstRecord())[group.level()]);
            for (size_t record = first; record < stop; ++index) {
                const Group child = group.child(index);
                addGroup(child, record, stop);
                // The next child begins where this one ends, so only the first can be continued.
                // At or past stop the loop ends.
                record = child.firstRecord() + child.recordCount();
            }
        }
        // Totals cover the whole group and follow its last record, so they wait for the page that
        // holds it. Inner groups have returned by then, and their totals stand above.
        if (stop == groupEnd && !definition_.totals.empty()) addTotals(group);
    }

    Section& addGroupSection(SectionKind kind, int height, const Group& group) {
        Section& section = add(kind, height);
        section.group = group.identity();
        section.position = section.group->path;
        return section;
    }

    void addGroupHeader(const Group& group, bool continued) {
        Section& section = addGroupSection(SectionKind::GroupHeader, kGroupHeaderHeight, group);
        section.drillable = group != top_;
        section.continued = continued;
        const String& name = definition_.fields[definition_.groups[group.level() - 1]].name;
        const String suffix = continued ? u" (" + String(run_.locale->continued) + u")" : String();
        // Only a group's first header is markable, so a repeated one is not found again.
        addBanner(section, Label(ReportObjectKind::Field, name, section.group->name + suffix, !continued));
    }

    void addRecord(const Group& group, const Position& path, size_t record) {
        Section& section = add(SectionKind::Record, kRecordHeight);
        section.position.reserve(path.size() + 1);
        section.position = path;
        section.position.push_back(static_cast<int32_t>(record));
        section.objects.reserve(fields_.size());
        for (const std::optional<size_t> field : fields_) {
            section.objects.push_back(field ? Object(ReportObjectKind::Field, definition_.fields[*field].name,
                                                     group.cell(record, *field), true)
                                            : ReportObject());
        }
    }

    void addTotals(const Group& group) {
        const bool grand = group.level() == 0;
        Section& section = grand ? add(SectionKind::GrandTotal, kGrandTotalHeight)
                                 : addGroupSection(SectionKind::Subtotal, kSubtotalHeight, group);
        const String suffix = grand ? u"GrandTotal" : u"Total";
        const String text = grand ? String(run_.locale->grandTotal) : String(run_.locale->total) + u" " + group.name();
        section.objects.push_back(Label(ReportObjectKind::Text, suffix + u"Label", text, true));
        // Column 0 belongs to the label, and ShownFields keeps it free of totals. The label widens
        // until the first total; later columns without one get an empty object. With city, date,
        // amount, note and a total on amount, the label covers city and date, then come the total
        // and a blank.
        for (size_t i = 1; i < fields_.size(); ++i) {
            if (const std::optional<size_t> total = fields_[i] ? totalOf_[*fields_[i]] : std::nullopt) {
                const String name = definition_.fields[*fields_[i]].name + suffix;
                section.objects.push_back(Object(ReportObjectKind::Field, name, group.total(*total), true));
            } else if (section.objects.size() == 1) {
                ++section.objects.front().span;
            } else {
                section.objects.emplace_back();
            }
        }
    }

    const ReportView& view_;
    const Group& top_;
    const ReportRun& run_;
    const Definition& definition_;
    const std::vector<std::optional<size_t>> totalOf_;
    const std::vector<std::optional<size_t>> fields_;
    Page page_;
    int bottom_ = Page::kMargin;
};

}  // namespace

// take() moves the page out, so each builder serves one call.
Page LayOutPage(const ReportView& view, int32_t number) { return PageLayout(view, number).take(); }

}  // namespace orvelline::engine
