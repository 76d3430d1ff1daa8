/*
 * Cuts a group's records into pages by arithmetic alone: a record's index divided by the rows per
 * page gives its page, so nothing is laid out in advance. Records count from 0 within the view,
 * pages from 1. Whatever depends on the content of a page calls page(), which lays it out afresh,
 * and then searches its sections and objects. Lookups that come up empty return nothing, while a
 * group or record outside the view raises an error.
 */
#include "engine/report/ReportView.h"

#include <algorithm>

#include "engine/report/PageLayout.h"
#include "engine/report/ReportError.h"

namespace orvelline::engine {
namespace {

template <class Test>
std::optional<ReportView::Place> FindSection(const Page& page, Test test) {
    const auto found = std::find_if(page.sections.begin(), page.sections.end(), test);
    if (found == page.sections.end()) return std::nullopt;
    // Returns an index rather than an iterator, because callers also pass pages that are gone
    // after the call.
    return ReportView::Place{page.number, static_cast<int32_t>(found - page.sections.begin())};
}

template <class Test>
std::optional<ReportView::Place> FindObject(const Page& page, Test test) {
    return FindSection(page, [&](const Section& section) {
        return std::any_of(section.objects.begin(), section.objects.end(), test);
    });
}

}  // namespace

// The empty case comes first, since recordCount() - 1 would wrap around at zero. With 40 rows a
// page, 80 records end on page 79 / 40 + 1 = 2, and 81 on page 3.
int32_t ReportView::pageCount() const { return group_.recordCount() == 0 ? 1 : pageOfRecord(group_.recordCount() - 1); }

Page ReportView::page(int32_t number) const { return LayOutPage(*this, std::clamp(number, 1, pageCount())); }

size_t ReportView::firstRecordOf(int32_t page) const {
    // The product is taken in 64 bits so that a huge page number cannot overflow before it is cut
    // to the record count. Past the last page the result is that count, which closes the last
    // page's range.
    const uint64_t record = static_cast<uint64_t>(std::max(page, 1) - 1) * definition().rowsPerPage;
    return static_cast<size_t>(std::min<uint64_t>(record, group_.recordCount()));
}

int32_t ReportView::pageOfRecord(size_t record) const {
    return static_cast<int32_t>(record / definition().rowsPerPage) + 1;
}

int32_t ReportView::pageOfGroup(const Position& path) const {
    const Group target = group_.at(path);
    const Position own = group_.path();
    // Compares the two paths up to the end of the shorter. For a view at {2}, {2, 1} lies inside,
    // {2} and the empty path give page 1, and {3} raises.
    const auto [ownEnd, targetEnd] = std::mismatch(own.begin(), own.end(), path.begin(), path.end());
    if (targetEnd == path.end()) return 1;  // the view's own group, or one around it
    if (ownEnd != own.end()) {
        RaiseComposedError(kNotInReport, u"The group " + Quoted(PositionText(path)) + u" is not part of this view.");
    }
    return pageOfRecord(target.firstRecord() - group_.firstRecord());
}

ReportView::Place ReportView::placeOfRecord(size_t record) const {
    if (record >= group_.recordCount()) {
        RaiseComposedError(kNotInReport, FromUtf8("There is no record " + std::to_string(record) + "."));
    }
    const Position position = group_.positionOf(record);
    // Relies on the layout placing each record's section on the page that pageOfRecord computes;
    // value() throws if it is not there.
    return FindSection(page(pageOfRecord(record)), [&](const Section& section) { return section.position == position; })
        .value();
}

// By the end of the first group, except the grand total.
std::array<int32_t, 3> ReportView::pagesOfEveryKind() const {
    // The page on which the first group's last record stands. The three pages may coincide, as
    // they do in a report of one page.
    const int32_t firstSubtotal = group_.recordCount() == 0 ? 1 : pageOfRecord(group_.groupOf(0).recordCount() - 1);
    return {1, firstSubtotal, pageCount()};
}

std::optional<ReportView::Place> ReportView::placeOfObject(StringView name) const {
    for (const int32_t number : pagesOfEveryKind()) {
        const auto named = [&](const ReportObject& object) { return EqualsIgnoreCase(object.name, name); };
        if (const auto place = FindObject(page(number), named)) return place;
    }
    return std::nullopt;
}

std::unordered_set<String> ReportView::objectNames() const {
    std::unordered_set<String> names;
    for (const int32_t number : pagesOfEveryKind()) {
        for (const Section& section : page(number).sections) {
            // Names are stored folded, so a caller has to fold a name before looking it up.
            for (const ReportObject& object : section.objects) names.insert(FoldCase(object.name));
        }
    }
    return names;
}

std::optional<int32_t> ReportView::findText(StringView text, int32_t start) const {
    // An empty text would be found in any markable object.
    if (text.empty()) return std::nullopt;
    const String wanted = FoldCase(text);
    const auto shows = [&](const ReportObject& object) {
        return object.markable && object.value.text.size() >= wanted.size() &&
               FoldCase(object.value.text).find(wanted) != String::npos;
    };
    const int32_t count = pageCount();
    int32_t number = start < 1 || start > count ? 1 : start;
    // Tries each page once and wraps around: from page 4 of 5 the order is 4, 5, 1, 2, 3. A miss
    // therefore lays out the whole view.
    for (int32_t tried = 0; tried < count; ++tried, number = number % count + 1) {
        if (FindObject(page(number), shows)) return number;
    }
    return std::nullopt;
}

std::optional<Group> ReportView::groupAt(int32_t number, int x, int y) const {
    const Page shown = page(number);
    const auto place = FindObject(shown, [](const ReportObject& object) { return object.chart != nullptr; });
    if (!place) return std::nullopt;
    // The chart is read from the section's first object, so a section that holds a chart must have
    // it in front.
    for (const Chart::Bar& bar : shown.sections[static_cast<size_t>(place->section)].objects.front().chart->bars) {
        if (bar.box.contains(x, y)) return group_.find(bar.group.path);
    }
    return std::nullopt;
}

}  // namespace orvelline::engine
