/*
 * Checks number and date patterns on their own, then the grid that applies them to a rowset. The
 * fixture writes a small report to a scratch folder and opens it, and show() chooses the columns
 * and hands their rowset to the grid. Tests then change settings on that same grid and call
 * markup() again, so earlier settings stay in force within a test.
 */
#include "RenderFixture.h"
#include "contracts/ControlClasses.h"
#include "contracts/Grid.h"
#include "contracts/ReportDocument.h"
#include "engine/render/FormatPattern.h"
#include "harness/Servers.h"

namespace orvelline::engine {
namespace {

TEST(FormatPattern, WritesNumbersAndDatesForTheLocaleAndPassesOverWhatDoesNotFit) {
    // Day 45688 counted from 30 December 1899 is 31 January 2025, and the half is noon.
    const Variant noon = Variant::Date(45688.5);
    // Rounding comes before optional digits and the sign are settled: 999.996 becomes 1,000
    // without a point, and -0.001 loses its minus. Halves round away from zero, so 0.125 gives
    // 0.13. Quoted characters are literal even if the quote is never closed, which is why 0'%
    // shows 5% and not 500%. A percent pattern multiplies by 100, which takes 1e308 beyond the
    // range of a double, so there is no result.
    const struct {
        Variant value;
        StringView pattern;
        LCID locale;
        const char* expected;
    } cases[] = {
        {1234567.891, u"$#,##0.00", 1033, "$1,234,567.89"},
        {-1234.5, u"#,##0.00 €", 1031, "-1.234,50 €"},
        {999.996, u"#,##0.##", 1033, "1,000"},
        {-0.001, u"0.0", 1033, "0.0"},
        {7.0, u"'No. 0'000", 1033, "No. 0007"},
        {0.256, u"0.#%", 1033, "25.6%"},
        {5.0, u"0'%", 1033, "5%"},
        {1.5, u".##", 1033, "1.5"},
        {1e308, u"0.0000%", 1033, "unformatted"},
        // no digit beyond a figure's fifteen
        {123.456, u"#,##0.###############", 1033, "123.456"},
        {12345678901234567890.0, u"$#,##0.00", 1031, "$12.345.678.901.234.600.000,00"},
        {0.125, u"0.00", 1033, "0.13"},
        {noon, u"dd.MM.yyyy 'at' HH:mm", 1033, "31.01.2025 at 12:00"},
        {noon, u"0.00", 1033, "unformatted"},
        {1.0, u"yyyy", 1033, "unformatted"},
        {u"12", u"0.00", 1033, "unformatted"},
        {Variant::Null(), u"0.00", 1033, "unformatted"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(ToUtf8(FormatByPattern(row.value, row.pattern, row.locale).value_or(u"unformatted")), row.expected)
            << ToUtf8(row.pattern);
    }
}

class GridRendering : public testing::Test {
protected:
    // Positions in the report's result fields; the group total follows the three columns of the
    // file.
    enum Field { kLand, kName, kN, kTotal };

    GridRendering() {
        folder_.write(u"rows.csv", "Land,Name,N\nEast,a,1\nWest,\"" +
                                       ToUtf8(ReplaceAll(FromUtf8(kHostile), u"\"", u"\"\"")) + "\",2\nWest,,3\n");
        folder_.write(u"main.json", R"({"title": "T", "table": "T", "data": "rows.csv", "groups": ["Land"],
            "totals": ["N"], "fields": [{"name": "Land", "type": "text"}, {"name": "Name", "type": "text"},
            {"name": "N", "type": "number"}]})");
        // Opening by bare name needs the files written and the ReportDirectory setting in place.
        Call(document_, &IReportDocument::Open, u"main");
    }

    ComPtr<IDataDefinition> definition() const { return Get(document_, &IReportDocument::getDataDefinition); }

    void show(std::initializer_list<int32_t> shown, bool linksRecords = false) const {
        const auto fields = Create(coclass::Fields);
        for (const int32_t index : shown) {
            Call(fields, &IFields::Add,
                 Get(Get(definition(), &IDataDefinition::getResultFields), &IFields::get_Item, index));
        }
        if (linksRecords) {
            const auto link = Create(coclass::SpecialField);
            Call(link, &ISpecialField::putKind, SpecialFieldKind::RecordLink);
            Call(fields, &IFields::Add, link);
        }
        const auto columns = Create(coclass::RowsetMetaData);
        Call(columns, &IRowsetMetaData::putFields, fields);
        Call(grid_, &IGridContent::putRowset,
             Get(Get(document_, &IReportDocument::getDataSource), &IDataSource::getRowset, nullptr, columns, 0));
    }

    std::string markup() const { return Render(NewRenderer(coclass::SRGridRenderer), grid_); }

    // The order of these members matters: directory_ takes its path from folder_, which must
    // therefore be built first.
    test::ScratchFolder folder_;
    test::ScopedSetting directory_{u"ReportDirectory", folder_.path()};
    ComPtr<IReportDocument> document_ = Create(coclass::ReportDocument);
    ComPtr<IGridContent> grid_ = Create(coclass::SRGridContent);
};

TEST_F(GridRendering, ShowsTheBatchWhereverTheRowsetStands) {
    EXPECT_THAT(markup(), Not(HasSubstr("<table")));
    show({kN});
    // Each entry is start row, page size and expected rows out of three records. A size of zero or
    // less means no limit, and a negative start counts as 0. The INT32_MAX sizes would overflow if
    // start and size were added as 32-bit numbers. Starts go back as well as forward on one
    // rowset, so a render may not simply read on from where the last one stopped.
    const std::tuple<int32_t, int32_t, size_t> batches[] = {{0, 2, 2},   {2, 2, 1},         {1, 0, 2},
                                                            {-5, -1, 3}, {1, INT32_MAX, 2}, {INT32_MAX, INT32_MAX, 0}};
    for (const auto& [start, size, rows] : batches) {
        Call(grid_, &IGridContent::putStartRow, start);
        Call(grid_, &IGridContent::putPageSize, size);
        EXPECT_EQ(CountOf(markup(), "<tr>"), rows) << start << " " << size;
    }
}

TEST_F(GridRendering, LinksEveryRecordAndKeepsItsDataOutOfMarkupAndScript) {
    show({kName}, true);
    const auto captions = Create(coclass::Strings);
    Call(captions, &IStrings::Add, u"<x>");
    Call(grid_, &IGridContent::putColumnCaptions, captions);

    const std::string html = markup();
    // Two fields were given but each record has one cell: the record link takes no column of its
    // own.
    EXPECT_EQ(CountOf(html, "<td"), 3U);
    EXPECT_THAT(html, Not(HasSubstr("<x>")));
    EXPECT_TRUE(std::ranges::all_of(html, [](unsigned char c) { return c < 0x80; }));
    const std::vector<std::string> events = EventsIn(ToUtf8(ReplaceAll(FromUtf8(html), u"&#26085;", u"日")));
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(ToUtf8(UrlDecode(FromUtf8(events[1]))),
              "action=bs|fldvalue=" + kHostile + "|grpname=West|grppath=1|recordno=1|");
    // Record numbers start at 0 and run through the whole report, so West's second record is 2 and
    // not 1. Its Name is empty, yet the link still carries a value.
    EXPECT_EQ(events[2], "action=bs|fldvalue=3|grpname=West|grppath=1|recordno=2|");
}

TEST_F(GridRendering, FormatsByColumnAndLinksAGroupOnItsName) {
    show({kTotal, kLand});
    const auto formats = Create(coclass::ViewerColumnFormats);
    // The column is found by its field name. West's total is 2 + 3, and the pattern's angle
    // brackets are literals that must be escaped along with the number.
    Call(formats, &IColumnFormats::AddFieldWithStyle, u"N (Land)", u"sum\"", u"<0.0>");
    Call(grid_, &IGridContent::putColumnFormats, formats);
    Call(grid_, &IGridContent::putCellStyleClass, u"cell");
    EXPECT_THAT(markup(),
                HasSubstr(R"(<td class="cell sum&quot;" align="right">&lt;5.0&gt;</td><td class="cell">West</td>)"));

    Call(grid_, &IGridContent::putGrouping, Get(definition(), &IDataDefinition::getGroups));
    EXPECT_THAT(EventsIn(markup()), ElementsAre("brch=0|", "brch=1|"));
    EXPECT_THAT(markup(), HasSubstr(">West</a>"));
}

}  // namespace
}  // namespace orvelline::engine
