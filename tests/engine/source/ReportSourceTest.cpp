/*
 * Checks what a report source gives for whole requests: opening, filtering, drilling down, group
 * trees, bookmarks, links and the sharing of data. Most tests open a small report from the scratch
 * folder, change the request context or state, and compare the ids or positions on the page that
 * comes back. The context is kept between requests, so steps within a test build on one another
 * and their order matters. One test stands apart and loads the sample reports of the project
 * instead.
 */
#include <future>

#include "SourceFixture.h"
#include "engine/report/ReportRun.h"

namespace orvelline::engine {
namespace {

using testing::HasSubstr;

// The four default records give East (a) and West (b, c, d), so the whole report has the pages a,
// b and c, d, and West alone has b, c and d.
const std::string kGrouped = R"("groups": ["Land"], "totals": ["N"], "rowsPerPage": 2, "chart": {"value": "N"})";

class Source : public SourceFixture {
protected:
    // "GROUP page section"
    std::string follow(StringView object, StringView dataContext) const {
        // The object says what to look for and the data context where, either by group names
        // ("/West") or by numbers ("1-2"). A target without a view context lies in the whole
        // report and reads as "top".
        const auto id = Create(coclass::ReportPartID);
        Call(id, &IReportPartID::putName, object);
        Call(id, &IReportPartID::putDataContext, dataContext);
        const auto request = Create(coclass::ReportPartNavigationRequestContext);
        Call(request, &IReportPartNavigationRequestContext::putReportPartID, id);
        const auto target = Get(source_, &IReportSource::answerBookmarkNavigation, request);
        const auto group = Get(target, &IBookmarkTarget::getViewContext);
        return ToUtf8((group ? Get(group, &ITotallerNodeID::getGroupNamePath).str() : u"top") + u" " +
                      ToString(Get(target, &IBookmarkTarget::getPageNumber)) + u" " +
                      ToString(Get(target, &IBookmarkTarget::getSectionNumber)));
    }
};

TEST_F(Source, OpensNothingButAPlainNameInTheReportFolder) {
    open("");
    // An empty value asks for no report, and gives no source rather than a failure.
    for (const Variant& nothing : {Variant(), Variant::Null(), Variant(u"")}) EXPECT_FALSE(OpenSource(nothing));
    // Anything but a plain name is refused, even where the path leads to the very file that "main"
    // opens.
    for (const Variant& report : {Variant(u"./main"), Variant(JoinPath(folder_.path(), u"main")), Variant(7)}) {
        EXPECT_EQ(FailureOf([&] { OpenSource(report); }).hr, E_INVALIDARG);
    }
    EXPECT_THAT(FailureOf([] { OpenSource(u"gone"); }).description, HasSubstr("gone.json: there is no such file"));
    // The source is already open, so the missing data file comes to light only when a page is
    // asked for.
    RemoveFile(JoinPath(folder_.path(), u"rows.csv"));
    EXPECT_THAT(failure().description, HasSubstr("rows.csv: there is no such file"));
}

TEST(SampleReports, AreSoundAndLeadToReportsThatExist) {
    const std::vector<DirectoryEntry> files = ListFiles(test::ProjectPath(u"samples/reports"));
    // Without this an empty folder would pass, as the loop would check nothing.
    ASSERT_FALSE(files.empty());
    const ReportFolder folder(test::ProjectPath(u"samples/reports"));
    for (const DirectoryEntry& file : files) {
        if (!file.name.ends_with(u".json")) continue;
        // The definition is found by the file's name without its extension, the same form in which
        // subreports and links name their reports.
        const auto definition = folder.definition(file.name.substr(0, file.name.rfind(u'.')));
        std::string csv;
        CheckHR(ReadWholeFile(test::ProjectPath(u"samples/reports/" + definition->dataFile), csv));
        EXPECT_GT(Table(*definition, csv).rowCount(), 0u);
        for (const SubreportDefinition& subreport : definition->subreports) folder.definition(subreport.report);
        for (const LinkDefinition& link : definition->links) {
            // A link without a report name leads to no other definition, so there is nothing to
            // load.
            if (!link.target.report.empty()) folder.definition(link.target.report);
        }
    }
}

TEST_F(Source, ASelectionFormulaReplacesTheFilterAndAViewTimeOneNarrowsIt) {
    define(u"other", "");
    open(R"("filter": "{T.N} > 1", "subreports": [{"name": "Sub", "report": "other"}])");
    // Resolving fills in the report's own filter where the state has no selection formula, so a
    // caller can see what applies.
    const auto resolved = Get(source_, &IReportSource::resolveRequestContext, nullptr);
    EXPECT_EQ(ToUtf8(Get(Get(resolved, &IRequestContext::getReportStateInfo), &IReportStateInfo::getSelectionFormula)),
              "{T.N} > 1");
    EXPECT_EQ(ids(), "bcd");
    Call(state_, &IReportStateInfo::putViewTimeSelectionFormula, u"{T.Id} <> c");
    EXPECT_EQ(ids(), "bd");
    // Record a (1) is back, which the filter "{T.N} > 1" had kept out, so the filter is replaced.
    // Record c is still missing, so the view-time formula goes on narrowing.
    Call(state_, &IReportStateInfo::putSelectionFormula, u"{T.N} < 4");
    EXPECT_EQ(ids(), "ab");
    // The name matches in any case, and the formulas given for the main report do not touch the
    // subreport's rows.
    enterSubreport(u"sub");
    EXPECT_EQ(ids(), "abcd");
    // "other" is the report's name, while a subreport is entered by its own name, "Sub".
    enterSubreport(u"other");
    EXPECT_THAT(failure().description, HasSubstr("has no subreport \"other\""));
}

TEST_F(Source, DrillsFromTheChartIntoAViewOfItsOwn) {
    open(kGrouped);
    // Bars follow the order of the groups, so index 1 is West.
    const Box bar = ReadPage(page().get()).sections[1].objects[0].chart->bars[1].box;
    const auto click = Create(coclass::ChartDrillDownRequest);
    Call(click, &IChartDrillDownRequest::putPageRequestContext, pageRequest(1));
    // No point has been set yet, so the click hits no bar and gives no target.
    EXPECT_FALSE(TryGet(source_, &IReportSource::getChartDrillDownTarget, click));
    Call(click, &IChartDrillDownRequest::putX, bar.centreX());
    Call(click, &IChartDrillDownRequest::putY, bar.centreY());
    const auto group = Get(source_, &IReportSource::getChartDrillDownTarget, click);
    EXPECT_EQ(ToUtf8(Get(group, &ITotallerNodeID::getGroupName)), "West");

    // From here on context_ shows West alone, for the pages and for the search below.
    Call(context_, &IRequestContext::putViewContext, group);
    EXPECT_EQ(ids(), "bc");
    // A number past the end gives the last page: West has three records, two to a page.
    EXPECT_EQ(Get(page(9), &IPageInstance::getPageNumber), 2);
    const auto search = Create(coclass::TextSearchRequest);
    Call(search, &ITextSearchRequest::putPageRequestContext, pageRequest(1));
    Call(search, &ITextSearchRequest::putText, u"east");
    // 0 means not found. East is in the report, but not in the view that is searched.
    EXPECT_EQ(Get(source_, &IReportSource::findTextPage, search), 0);

    // Changes the object that context_ already holds, so the next page request meets a group that
    // does not exist: the groups are 0 and 1.
    Call(group, &ITotallerNodeID::putGroupPath, MakeGroupPath({2}));
    EXPECT_THAT(failure().description, HasSubstr("has no group \"2\""));
}

TEST_F(Source, MarksStayOnTheOnePageThatGotThem) {
    open("");
    const auto marked = page();
    // Section 3 shows the second record, b. Its position starts with 1, as records count from 0,
    // and its third object is N, "2".
    const auto section = Get(Get(marked, &IPageInstance::getSections), &ISectionInstances::get_Item, 3);
    const Variant position = Get(Get(section, &ISectionInstance::getPosition), &ISectionPosition::getPositionValues);
    EXPECT_EQ(ElementsOf<int32_t>(position.get().parray)[0], 1);
    Call(Get(Get(section, &ISectionInstance::getReportObjects), &IReportObjectInstances::get_Item, 2),
         &IReportObjectInstance::putTargetFlag, true);

    const ReportObject object = ReadPage(marked.get()).sections[3].objects[2];
    EXPECT_TRUE(object.marked && object.value.text == u"2");
    // A page asked for anew is unmarked, so the mark was set on that one page and not on anything
    // the source keeps.
    EXPECT_FALSE(ReadPage(page().get()).sections[3].objects[2].marked);
    EXPECT_TRUE(TryQuery<IDebugSettings>(marked));
}

TEST_F(Source, GivesATreeThatCanBeNarrowedAndTitled) {
    open(kGrouped);
    const auto request = Create(coclass::GroupTreeRequest);
    const auto tree = Get(Create(coclass::GroupTreeBuilder), &IGroupTreeBuilder::build,
                          Get(source_, &IReportSource::getGroupTreeContent, request));
    // An unknown path gives an empty result here instead of failing the test.
    const auto subtree = [&](const Position& path) {
        return TryGet(tree, &IGroupTreeInstance::getSubtree, Variant(SafeArray::OfLongs(path)));
    };
    EXPECT_EQ(ToUtf8(ReadGroupTree(subtree({1}).value().get()).top.name()), "West");
    EXPECT_FALSE(subtree({2}));
    EXPECT_FALSE(ReadGroupTree(tree.get()).title);

    // Wraps the old top entry in a node and makes that the new top. The title appears with it, and
    // the two groups stay its children.
    const auto node = Create(coclass::GroupTreeNode);
    Call(node, &IGroupTreeNode::putEntry, Get(tree, &IGroupTreeInstance::getTopEntry));
    Call(tree, &IGroupTreeInstance::putTopEntry, node);
    EXPECT_TRUE(ReadGroupTree(tree.get()).title == u"Title");
    EXPECT_EQ(ReadGroupTree(tree.get()).top.childCount(), 2u);
}

TEST_F(Source, FollowsBookmarksAndVouchesOnlyForItsOwnLinks) {
    open(kGrouped + R"(, "links": [{"text": "A", "report": "stock", "object": "Id"},
                                   {"text": "B", "report": "main", "object": "Id"}])");
    // Several names may be given, parted by semicolons, and here the chart, named first, is the
    // one found. Sections count from 1, so this is the section that the drill-down test reads at
    // index 1.
    EXPECT_EQ(follow(u"chart;Id", u""), "top 1 2");
    EXPECT_EQ(follow(u"NGrandTotal", u""), "top 2 6");
    EXPECT_EQ(follow(u"Id", u"/West"), "/West 1 4");
    // Record 2 of group 1, both counted from 0, is d, which stands alone on the second page of
    // West. Record 3 is therefore refused below.
    EXPECT_EQ(follow(u"Id", u"1-2"), "/West 2 3");
    EXPECT_THAT(FailureOf([&] { follow(u"Gone", u""); }).description, HasSubstr("has no object \"Gone\""));
    EXPECT_THAT(FailureOf([&] { follow(u"Id", u"1-3"); }).description, HasSubstr("no record 3"));

    const auto links = Query<IReportLinks>(source_);
    EXPECT_TRUE(Get(links, &IReportLinks::linksTo, u"stock"));
    // "main" is named by a link, yet gives false because it is the report itself; "payroll" is
    // named by none.
    for (const StringView name : {u"main", u"payroll", u""}) EXPECT_FALSE(Get(links, &IReportLinks::linksTo, name));
}

TEST_F(Source, ThreadsShareTheDataUntilAFileChangesOrARefreshIsAsked) {
    open(kGrouped);
    // Gives the table behind a run, so that comparing two results tells whether the data was
    // shared or read again.
    const auto table = [] { return OpenReport(u"main", u"de").view(nullptr).group().run().table; };
    auto other = std::async(std::launch::async, table);
    const auto first = table();
    EXPECT_EQ(other.get(), first);
    Call(source_, &IReportSource::refresh);
    EXPECT_NE(table(), first);

    // No refresh here: the source has to notice the new file by itself. East comes before West, so
    // y is first.
    folder_.write(u"rows.csv", "Id,Land,N,Day\nz,West,1,\ny,East,1,\n");
    EXPECT_EQ(ids(), "yz");
    // Now only the definition changes. Without groups the records keep the order of the file, z
    // and then y.
    define(u"main", "");
    EXPECT_EQ(ids(), "zy");
}

}  // namespace
}  // namespace orvelline::engine
