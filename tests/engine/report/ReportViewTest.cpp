/*
 * Checks how a report is sorted, grouped, totalled, cut into pages, searched, charted and
 * cross-tabulated, and how a text names a group or record in it. RunReport builds the root group,
 * ReportView lays out that group or one inside it, and the helpers reduce a page to plain strings.
 * Positions are paths of indexes from zero in sorted order, so 1-2-0 is the first record of the
 * third town in the second land. Pages count from one.
 */
#include "ReportFixture.h"
#include "engine/report/DataContext.h"

namespace orvelline::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The limit of three counts records alone. Page 1 therefore shows twelve rows, because headings
// and totals come on top.
const std::string kKeys = R"("fields": [{"name": "Land", "type": "text"}, {"name": "Town", "type": "text"},
    {"name": "Id", "type": "text"}, {"name": "N", "type": "number"}],
    "groups": ["Land", "Town"], "totals": ["N"], "rowsPerPage": 3)";

// Sorting puts east before West, and in West the blank town before Ely and Rye. The town A/B
// contains the slash that also separates names in a data context.
constexpr char kRows[] =
    "Land,Town,Id,N\n"
    "West,Rye,r1,1\n"
    "east,A/B,r2,-20\n"
    "West,Ely,Ærø,4\n"
    "east,A,r4,8\n"
    "West,Rye,r5,16\n"
    "West,,r6,\n"
    "West,Rye,r7,64\n";

// The rows under the headings, each as its position and its texts.
std::vector<std::string> RowsOf(const Page& page) {
    std::vector<std::string> rows;
    for (const Section& section : page.sections) {
        if (!IsTableRow(section.kind)) continue;
        std::string row = ToUtf8(PositionText(section.position)) + ":";
        size_t columns = 0;
        for (const ReportObject& object : section.objects) {
            row += " " + ToUtf8(object.value.text);
            columns += static_cast<size_t>(object.span);
        }
        // The spans of a row must add up to the number of columns, or its cells would not line up
        // with the others. Heading rows are checked too, though they are left out of the result.
        EXPECT_EQ(columns, page.columns.size()) << row;
        if (section.kind != SectionKind::Headings) rows.push_back(row);
    }
    return rows;
}

// Looks at the first object of each section, so a section must not be empty. The result refers to
// an object that the page holds; keep the page for as long as the reference is used.
template <class T>
const T& First(const Page& page, std::shared_ptr<const T> ReportObject::*member) {
    for (const Section& section : page.sections) {
        if (const auto& found = section.objects.front().*member) return *found;
    }
    throw std::logic_error("the page has no such object");
}

TEST(ReportView, CutsSortedGroupsIntoPagesWithTheirTotals) {
    const ReportView view(RunReport(kKeys, kRows));
    ASSERT_EQ(view.pageCount(), 3);
    EXPECT_THAT(RowsOf(view.page(1)), ElementsAre("0: east", "0-0: A", "0-0-0: r4 8", "0-0: Total A 8", "0-1: A/B",
                                                  "0-1-0: r2 -20", "0-1: Total A/B -20", "0: Total east -12", "1: West",
                                                  "1-0: (blank)", "1-0-0: r6 ", "1-0: Total (blank) 0"));
    // Rye is cut after r5, the third record of this page, so page 3 repeats the headings of both
    // West and Rye as continued.
    EXPECT_THAT(RowsOf(view.page(2)), ElementsAre("1: West (continued)", "1-1: Ely", "1-1-0: Ærø 4", "1-1: Total Ely 4",
                                                  "1-2: Rye", "1-2-0: r1 1", "1-2-1: r5 16"));
    EXPECT_THAT(RowsOf(view.page(3)), ElementsAre("1: West (continued)", "1-2: Rye (continued)", "1-2-2: r7 64",
                                                  "1-2: Total Rye 81", "1: Total West 85", ": Grand total 73"));
    // Page numbers out of range are moved to the nearest page.
    EXPECT_EQ(view.page(INT32_MAX).number, 3);
    EXPECT_EQ(view.page(-1).number, 1);
}

TEST(ReportView, OfAGroupCountsItsOwnPages) {
    const Group root = RunReport(kKeys, kRows);
    // The group keeps its positions from the root but is paged afresh, without the headings and
    // totals of the groups around it.
    EXPECT_THAT(RowsOf(ReportView(root.at({1, 2})).page(1)),
                ElementsAre("1-2: Rye", "1-2-0: r1 1", "1-2-1: r5 16", "1-2-2: r7 64", "1-2: Total Rye 81"));

    const ReportView west(root.at({1}));
    // In the whole report two records of east and r6 fill page 1, so Rye starts on page 2. In West
    // alone just r6 and Ærø come before it, so it starts on page 1.
    EXPECT_EQ(ReportView(root).pageOfGroup({1, 2}), 2);
    EXPECT_EQ(west.pageOfGroup({1, 2}), 1);
    EXPECT_EQ(west.pageOfGroup({}), 1);
    EXPECT_THAT(FailureOf([&] { west.pageOfGroup({0, 1}); }).description, HasSubstr("not part of this view"));
    EXPECT_THAT(FailureOf([&] { west.pageOfGroup({1, 3}); }).description, HasSubstr("has no group \"1-3\""));
    // Groups are two levels deep, so a third index finds none, even where a record has that
    // number.
    EXPECT_FALSE(root.find({1, 2, 0}) || root.find({-1}));
}

TEST(ReportView, WithoutRecordsHasOnePageThatSaysSo) {
    // The table has a header and no rows. The message that takes their place cannot be found by a
    // search.
    const ReportView view(
        RunReport(kKeys + R"(, "chart": {"value": "N"}, "crosstab": {"rows": "Land", "columns": "Town", "value": "N"})",
                  "Land,Town,Id,N"));
    EXPECT_EQ(view.pageCount(), 1);
    EXPECT_THAT(RowsOf(view.page(5)), ElementsAre(": No records match."));
    EXPECT_FALSE(view.findText(u"records", 1) || view.placeOfObject(u"N"));
}

TEST(ReportView, LeavesRoomForTheLabelWhenTheFirstColumnIsAddedUp) {
    const ReportView view(RunReport(R"("fields": [{"name": "N", "type": "number"}], "totals": ["N"])", "N\n2\n1\n"));
    // The two spaces show an empty cell in front of the number, the column that holds the label of
    // the total.
    EXPECT_THAT(RowsOf(view.page(1)), ElementsAre("0:  2", "1:  1", ": Grand total 3"));
}

TEST(ReportView, AddsUpWithoutLosingSmallAmounts) {
    std::string csv = "N\n9000000000000\n";
    // Doubles near nine trillion lie about 0.002 apart, so plain addition would turn each 0.01
    // into 0.009765625 and end at 9.77 instead of 10.00.
    for (int i = 0; i < 1000; ++i) csv += "0.01\n";
    EXPECT_EQ(ToUtf8(RunReport(R"("fields": [{"name": "N", "type": "currency"}], "totals": ["N"])", csv).total(0).text),
              "9,000,000,000,010.00");
}

TEST(ReportView, FindsTextInAnyCaseAndWrapsRound) {
    const ReportView view(RunReport(kKeys, kRows));
    EXPECT_EQ(view.findText(u"æRØ", 1), 2);
    EXPECT_EQ(view.findText(u"R4", 2), 1);
    // Page 3 also contains an r, so the answer 1 shows that a start past the last page goes back
    // to the first.
    EXPECT_EQ(view.findText(u"r", 4), 1);
    EXPECT_EQ(view.findText(u"west", 2), 3) << "a repeated header is no hit";
    EXPECT_FALSE(view.findText(u"Title", 1) || view.findText(u"", 1));
}

TEST(ReportView, ChartsTheGroupsInsideTheView) {
    const Group root = RunReport(kKeys + R"(, "chart": {"value": "N"})", kRows);
    const ReportView view(root);
    const Page page = view.page(1);
    const Chart& chart = First(page, &ReportObject::chart);
    ASSERT_EQ(chart.bars.size(), 2u);
    const Box east = chart.bars[0].box;
    const Box west = chart.bars[1].box;
    // Heights grow downwards: the bar of east, at -12, hangs from the zero line, and that of West,
    // at 85, stands on it.
    EXPECT_EQ(east.y, chart.zeroY);
    EXPECT_EQ(west.y + west.height, chart.zeroY);
    EXPECT_NEAR(east.height, west.height * 12.0 / 85, 1);
    EXPECT_TRUE(chart.plot.y <= west.y && east.y + east.height <= chart.plot.y + chart.plot.height);
    EXPECT_EQ(ToUtf8(chart.ticks.front().label + u" " + chart.ticks.back().label), "-40 100");

    EXPECT_EQ(view.groupAt(1, west.centreX(), west.centreY()), root.at({1}));
    // Above the zero line there is nothing over east, so the point misses. Page 2 has no chart to
    // hit.
    EXPECT_FALSE(view.groupAt(1, east.centreX(), west.centreY()));
    EXPECT_FALSE(view.groupAt(2, west.centreX(), west.centreY()));

    const ReportView inner(root.at({1}));
    // The box is copied because the page is a temporary that is gone after this statement. The
    // first bar in West is the blank town, whose total is 0.
    const Box nothing = First(inner.page(1), &ReportObject::chart).bars[0].box;
    EXPECT_EQ(inner.groupAt(1, nothing.centreX(), nothing.centreY()), root.at({1, 0})) << "a bar for 0 can be hit";
}

TEST(ReportView, CrossTabulatesTheSelectedRows) {
    // The formula drops r1, r2 and r6, so neither A/B nor the blank town gets a column, and Rye
    // adds up 16 and 64. Pairs without records stay empty instead of showing 0.
    const ReportView view(RunReport(kKeys + R"(, "crosstab": {"rows": "Land", "columns": "Town", "value": "N"})", kRows,
                                    {u"{T.N} > 1", {}, {}}));
    const Page page = view.page(1);
    std::vector<std::string> rows;
    for (const std::vector<Cell>& cells : First(page, &ReportObject::crosstab).rows) {
        rows.emplace_back();
        for (const Cell& cell : cells) rows.back() += ToUtf8(cell.text) + "|";
    }
    EXPECT_THAT(rows, ElementsAre("Land|A|Ely|Rye|Total|", "east|8|||8|", "West||4|80|84|", "Total|8|4|80|92|"));
}

TEST(DataContext, NamesGroupsAndRecordsByNumbersOrByNames) {
    const Group root = RunReport(kKeys, kRows);
    const struct {
        StringView text;
        Position group;
        std::optional<size_t> record;
    } cases[] = {
        {u"", {}, {}},
        {u"/*", {}, {}},
        {u"1-*", {1}, {}},
        {u"1-2", {1, 2}, {}},
        {u"1-2-1", {1, 2}, 1},
        {u"/West/*", {1}, {}},
        {u"/West/Rye/2", {1, 2}, 2},
        {u"/West/4", {1}, 4},
        {u"/east/A", {0, 0}, {}},
        {u"/east/A/B", {0, 1}, {}},
    };
    // A number after the names counts records from zero across the whole group, so /West/4 is the
    // last of five. The path /east/A/B must find the town A/B although there is a town A as well.
    for (const auto& each : cases) {
        const DataContext context = ResolveDataContext(root, each.text);
        EXPECT_EQ(context.group.path(), each.group) << ToUtf8(each.text);
        EXPECT_EQ(context.record, each.record) << ToUtf8(each.text);
    }
    // Names need the leading slash and must be complete, and a number too large for 32 bits has to
    // fail like any other wrong index.
    for (const StringView text : {u"2", u"1-7", u"-1", u"1-2-0-0", u"/Wes", u"West", u"99999999999"}) {
        EXPECT_THAT(FailureOf([&] { ResolveDataContext(root, text); }).description, HasSubstr("has nothing at"));
    }
}

}  // namespace
}  // namespace orvelline::engine
