/*
 * Checks which columns the grid shows at each level of grouping, in what order and in what style,
 * with and without formats from the page. With() makes a page script that hands the grid a fresh
 * collection before each request. The request cuts that collection down to the formats that apply,
 * and FormatsLeft() reads what remains.
 */
#include "GridFixture.h"
#include "support/Items.h"

namespace orvelline::test {
namespace {

using GridColumns = GridFixture;

// Members left out stay empty. The script keeps these views and not the characters behind them, so
// the texts must outlive it, as literals do.
struct Format {
    StringView field;
    StringView level{};
    StringView styleClass{};
    StringView pattern{};
};

// A null item comes first, which the grid must pass over.
PageScript With(const std::vector<Format>& wanted) {
    // The list is captured by value because the script runs again at each post, long after With()
    // has returned.
    return [wanted](Grid& grid) {
        const auto formats = Create(coclass::ViewerColumnFormats);
        Call(formats, &IColumnFormats::Add, nullptr);
        for (const auto& [field, level, styleClass, pattern] : wanted) {
            Call(formats, &IColumnFormats::AddFieldFormat, field, level, styleClass, pattern);
        }
        Call(grid, &Grid::put_ColumnFormats, formats);
    };
}

// "Field@level" for each format that the request left in the grid.
std::string FormatsLeft(const Visit& visit) {
    const auto formats = Get(visit.control<Grid>(), &Grid::get_ColumnFormats);
    if (!formats) return "null";
    String left;
    for (const auto& format : Items(*formats)) {
        left += Get(format, &IColumnFormat::get_FieldName).str() + u"@" +
                Get(format, &IColumnFormat::get_GroupLevel).str() + u";";
    }
    return ToUtf8(left);
}

TEST_F(GridColumns, FollowTheGroupingWhereNoFormatNamesAField) {
    const std::string all = "Region City Id Amount Amount (Region) Amount (City)";
    // The second script names a field that doesn't exist and a level that matches none, so the
    // grid behaves as if it had no formats.
    for (const PageScript& script : {PageScript(), With({{u"Nothing"}, {u"Id", u"x"}})}) {
        Visit visit = Open(script);
        EXPECT_EQ(Captions(visit), "Region Amount (Region)");
        EXPECT_EQ(FormatsLeft(visit), "null");
        // A level shows its group field and that group's total. Single records show all fields and
        // the totals of both groups.
        EXPECT_EQ(Captions(visit.post("grp=0")), "City Amount (City)");
        EXPECT_EQ(Captions(visit.post("grp=0-0")), all);
        EXPECT_EQ(Captions(visit.post("grp=0").post("tb=toggleview")), all);
    }
    // Later visits open the rewritten report: without totals only the group's names are left, and
    // without groups the records show at once.
    define(R"("groups": ["Region"])");
    EXPECT_EQ(Cells(Open()), "East West");
    define(R"("rowsPerPage": 5)");
    EXPECT_EQ(Captions(Open()), "Region City Id Amount");
}

TEST_F(GridColumns, AFormatForTheLevelDisplacesOneForEveryLevel) {
    Visit visit =
        Open(With({{u"Amount", u"*"}, {u"Region", u"0"}, {u"Id", u"-1"}, {u"Gone"}, {u"City"}, {u"Amount", u"1"}}));
    // Level 0 lists regions, 1 lists cities, and -1 applies to the flat view and to a path longer
    // than the grouping; an empty level and "*" apply throughout. In the list of cities, Amount@1
    // replaces Amount@* and takes its own later place, behind City. The second visit to group 1
    // shows that formats dropped by one request are back for the next.
    const struct {
        const char* event;
        const char* captions;
        const char* formats;
    } cases[] = {
        {"grp=", "Amount Region City", "Amount@*;Region@0;City@;"},
        {"grp=1", "City Amount", "City@;Amount@1;"},
        {"grp=1-0", "Amount City", "Amount@*;City@;"},
        {"grp=1-0-0", "Amount Id City", "Amount@*;Id@-1;City@;"},
        {"grp=1", "City Amount", "City@;Amount@1;"},
        {"tb=toggleview", "Amount Id City", "Amount@*;Id@-1;City@;"},
    };
    for (const auto& [event, captions, formats] : cases) {
        EXPECT_EQ(Captions(visit.post(event)), captions) << event << visit.error();
        EXPECT_EQ(FormatsLeft(visit), formats) << event;
    }
}

TEST_F(GridColumns, KeepTheirOwnClassAndPatternWhenOthersDropOut) {
    // The first two formats drop out, one for lack of such a field and one because it is for level
    // 1 only. The two after them move up and must take their own class and pattern along: 25
    // becomes "$25.00" in one column and "025" in the other.
    Visit visit = OpenFlat(With({{u"Gone", {}, u"lost", u"0"},
                                 {u"City", u"1", u"lost"},
                                 {u"Amount", {}, u"money", u"$0.00"},
                                 {u"Amount", {}, u"padded", u"000"}}));
    // Counting the records chooses the columns too, so they are chosen twice.
    EXPECT_EQ(Cells(visit.post("tb=gotorecord&text=25")), "$25.00 025");
    EXPECT_EQ(FindAll(visit, R"(srgridviewercontent (\w+))"), "money padded");
}

}  // namespace
}  // namespace orvelline::test
