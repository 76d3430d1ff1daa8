// Where the parts viewer goes: drill-downs, navigation that the page or a sink asks for, and bookmarks.
#include "PartsVisit.h"
#include "controls/agents/ReportPartIDList.h"
#include "controls/agents/ReportPartsAgent.h"
#include "controls/parts/PartLookup.h"

namespace orvelline::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST_F(PartsViewer, ThePageMovesItForOneRequestAndLearnsWhereItIsWhileItIsWritten) {
    // The visit's script looks at this at each request, so a step can act on the page's viewer by
    // putting its script here before the post.
    Script once;
    std::string place;
    Visit visit = Open(items_, [&](Viewer& viewer) {
        Listen(viewer, ISorvaneReportPartsViewerEvents::iid, [&](DISPID event, DispatchCall& call) {
            if (event != static_cast<DISPID>(ViewerEvent::BeforeRenderViewItem)) return;
            // Read while the view is being written, so the first-page and last-page answers belong
            // to the page that goes out.
            place = ToUtf8(call.value(0).toString()) + (Get(viewer, &Viewer::get_IsFirstPage) ? " first" : "") +
                    (Get(viewer, &Viewer::get_IsLastPage) ? " last" : "");
        });
        if (once) once(viewer);
    });
    // The second step has no script and stays where it was, so a move counts once and its place is
    // remembered. The last step leaves the paging for another context and starts on its first
    // page.
    const std::tuple<Script, const char*, const char*> steps[] = {
        {&Viewer::NextPage, "i2;i3;", "ReportParts"},
        {nullptr, "i2;i3;", "ReportParts"},
        {&Viewer::NextPage, "i4;", "ReportParts last"},
        {&Viewer::PrevPage, "i2;i3;", "ReportParts"},
        {[](Viewer& viewer) { Call(viewer, &Viewer::NavigateTo, u"/A", u"Count"); }, "1;2;", "ReportParts first"},
    };
    for (const auto& [script, rows, where] : steps) {
        once = script;
        EXPECT_EQ(Rows(visit.post("")), rows);
        EXPECT_EQ(place, where);
    }
}

// The links that a page offers, of "prev" and "next"; a phone's are in its links' queries.
std::string PagingLinks(const Visit& visit) {
    std::string links;
    for (const char* link : {"prev", "next"}) {
        if (!std::regex_search(visit.body(), std::regex(std::string("pnav(=|%3D)") + link))) continue;
        // The links are tried in a fixed order, so a page that offers both reads "prev next"
        // wherever they stand in the markup.
        links += (links.empty() ? "" : " ") + std::string(link);
    }
    return links;
}

// A record number below 1 counts as 1, and a move beyond either end leaves the viewer where it was, on the page and in
// its links alike: for the totals of a data context, whose rows are known only by their place in it, as for groups.
TEST_F(PartsViewer, PagesThroughADataContextAndStopsAtEitherEndWhateverTheRecordNumber) {
    // This total gives one row, 15, so there is nothing to turn to in either direction and no link
    // may appear. The towns below give x and y, one to a page.
    const auto total = Define({{u"CountTotal"}}, u"/*");
    const auto towns = Define({{u"Town"}, {u"CountTotal"}}, u"/A/*");
    struct Step {
        const char* argument;
        const char* text;  // that the page shows
        const char* links;
    };
    struct Case {
        ComPtr<Definition> parts;
        int32_t records;
        const char* userAgent;
        std::vector<Step> steps;
    };
    // The record numbers are 0, below 0, 1 and the largest there is, where counting on by even one
    // would overflow. For the towns, a second "next" has to stay on y and still offer the way
    // back.
    const Case cases[] = {
        {total, 0, kDesktopBrowser, {{"pnav=next", ">15<", ""}, {"pnav=prev", ">15<", ""}}},
        {total, -5, kDesktopBrowser, {{"pnav=next", ">15<", ""}}},
        {total, 1, kDesktopBrowser, {{"pnav=next", ">15<", ""}, {"pnav=next", ">15<", ""}, {"pnav=prev", ">15<", ""}}},
        {total, INT32_MAX, kDesktopBrowser, {{"pnav=next", ">15<", ""}}},
        {towns,
         0,
         kDesktopBrowser,
         {{"", ">x<", "next"},
          {"pnav=next", ">y<", "prev"},
          {"pnav=next", ">y<", "prev"},
          {"pnav=prev", ">x<", "next"}}},
        {towns,
         1,
         kWmlPhone,
         {{"pnav=next", ">y<", "prev"}, {"pnav=next", ">y<", "prev"}, {"pnav=prev", ">x<", "next"}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.records << " " << each.userAgent);
        // The page sets the record number again at each request, so a posted move must hold
        // although the starting number is repeated.
        const auto records = [&](Viewer& viewer) { Call(viewer, &Viewer::put_RecordNumber, each.records); };
        Visit visit = Open(each.parts, records, {.userAgent = each.userAgent});
        for (const auto& [argument, text, links] : each.steps) {
            visit.fire(argument);
            EXPECT_EQ(visit.result(), S_OK) << argument << ": " << visit.error();
            EXPECT_THAT(visit.body(), HasSubstr(text)) << argument;
            EXPECT_EQ(PagingLinks(visit), links) << argument;
        }
    }

    // The page's own calls turn the page as the links do.
    Script move;
    Visit visit = Open(total, [&](Viewer& viewer) {
        Call(viewer, &Viewer::put_RecordNumber, 0);
        // Runs after the record number is set, so the move starts from the number that the page
        // gave.
        if (move) move(viewer);
    });
    for (const Script& each : std::initializer_list<Script>{&Viewer::NextPage, &Viewer::NextPage, &Viewer::PrevPage}) {
        move = each;
        EXPECT_EQ(Rows(visit.post("")), "15;");
        EXPECT_EQ(PagingLinks(visit), "");
    }
}

TEST_F(PartsViewer, DrillsFromTheFirstPageAndRemembersWhereItIs) {
    Visit visit = Open(tree_);
    // The bar's link is read from the first page, before the posts below replace that page.
    const std::string bar = BarArgument(visit);
    // The empty branch leads nowhere, so the first page stays as it was.
    EXPECT_EQ(Rows(visit.post("coord=7&name=Bars&brch=")), "A;B;");
    EXPECT_EQ(Rows(visit.post("pnav=next")), "C;");
    // The viewer stood on its second page, but the drill shows its rows from the beginning.
    EXPECT_EQ(Rows(visit.post(bar)), "x,3;y,3;");
    // The branch is the encoded path /A/y. The empty post that follows shows the same row, so the
    // drilled place is kept without being named again.
    EXPECT_EQ(Rows(visit.post("name=Town&brch=%2FA%2Fy")), "i2;");
    EXPECT_EQ(Rows(visit.post("")), "i2;");
    // Between the two semicolons stands an empty name, which adds no part: the row has Count and
    // Item and nothing else.
    EXPECT_EQ(Rows(visit.post("name=Land&brch=1&nextpart=Count;;Item")), "4,i3;");
    EXPECT_EQ(Rows(visit.post("name=Item&brch=1&nextpart=Count")), "i3;");
    // The bookmark is encoded twice, %252F becoming %2F and then a slash, so it reads /A. Two
    // names in the link give two values in a row.
    EXPECT_EQ(Rows(visit.post("navbookmark=%252FA&name=Item;Count")), "i0,1;i1,2;");
    EXPECT_EQ(Rows(visit.post("name=Land")), "x,3;y,3;");
    // The definition has no nodes of its own, so the part comes from the link alone.
    EXPECT_EQ(Rows(Open(Define({})).post("name=&brch=1&nextpart=Count")), "4;");
}

TEST_F(PartsViewer, ASinkSeesEachDrillAndMayRefuseOrChangeIt) {
    std::string heard;
    bool refuses = true;
    const auto sink = [&](DISPID event, DispatchCall& call) {
        // Other events return before the text is cleared, so what was heard lasts until the test
        // reads it.
        if (event != 1 && event != static_cast<DISPID>(ViewerEvent::ReportPartBookmarkNavigation)) return;
        heard.clear();
        for (size_t index = 0; index < 5; ++index) heard += ToUtf8(call.value(index).toString()) + "|";
        // Puts a null id in front of the parts that the drill will show. When the drill is
        // allowed, the viewer has to pass over it.
        if (event == 1) Call(Query<IReportPartIDs>(call.value(5).object()), &IReportPartIDs::Insert, 0, nullptr);
        // The answer goes back in the argument after the ones read above, and true keeps the
        // viewer where it is.
        call.giveBack(6, refuses);
    };
    Visit visit = Open(tree_, [&](Viewer& viewer) { Listen(viewer, ISorvaneReportPartsViewerEvents::iid, sink); });
    const std::string bar = BarArgument(visit);
    // Moves off the first page, so that a refused move which still reset the paging would show
    // "A;B;" instead of "C;".
    visit.post("pnav=next");

    // The same drill is told as "0-*" by its place, but as "/A" once the link carries a path of
    // names.
    const std::pair<std::string, const char*> cases[] = {
        {"name=Land&brch=0", "-1|0||0-*|Land|"},
        {"name=Land&brch=0&gnpath=%2FA", "-1|0||/A|Land|"},
        {bar, "1|0|A|/A|Bars|"},
        {"navbookmark=1&name=Item", "|Item|1|0|-1|"},
    };
    for (const auto& [argument, event] : cases) {
        EXPECT_EQ(Rows(visit.post(argument)), "C;");
        EXPECT_EQ(heard, event);
    }
    EXPECT_EQ(Rows(visit.post("navbookmark=&name=Item&uri=list")), "C;");
    // Turning a page is not refused. That it leads to the first page of the same rows shows that
    // the refused moves left the remembered place alone.
    EXPECT_EQ(Rows(visit.post("pnav=prev")), "A;B;");
    refuses = false;
    // The null id that the sink put in has no effect on the rows.
    EXPECT_EQ(Rows(visit.post("name=Land&brch=1")), "z,4;");
    // The bookmark leads into another report, and the next post pages within that report.
    EXPECT_EQ(Rows(visit.post("navbookmark=&name=Item&uri=list").post("pnav=next")), "i2;i3;");
}

TEST_F(PartsViewer, TheSourceReadsABookmarkInEitherForm) {
    ReportPartsAgent agent;
    agent.setReportSource(u"shop");
    const auto request = Query<IReportPartRequestContext>(agent.getRequestContext());
    const auto paging = Get(request, &IReportPartRequestContext::getPaging);
    Call(request, &IReportPartRequestContext::putReportPartIDs, MakeReportPartIDs({{u"Item", u"/A/*"}}));
    for (const StringView bookmark : {u"0-0-1", u"/A/x/1", u"/A/1"}) {
        // The paging object belongs to the request. The source is given the request alone, so the
        // bookmark has to reach it that way.
        Call(paging, &IReportPartPaging::putBookmark, bookmark);
        const Variant page = Get(agent.getReportSource(), &IReportSource::getReportPartsContent, request);
        EXPECT_EQ(Get(Query<IPageInstance>(page.object()), &IPageInstance::getPageNumber), 3);
    }
}

TEST(PartsAgent, PutsARecordIntoEachFormOfDataContext) {
    // The record takes the place of a star, follows a path of names after a slash, and follows
    // positions after a dash. A dash that is already there is not doubled, and a lone slash gets
    // "-20", not another slash.
    const std::pair<StringView, StringView> cases[] = {
        {u"/USA/*", u"/USA/20"}, {u"/USA/CA", u"/USA/CA/20"}, {u"3", u"3-20"}, {u"3-", u"3-20"}, {u"/", u"/-20"}};
    for (const auto& [context, bookmark] : cases) EXPECT_EQ(BookmarkInDataContext(context, 20), bookmark);
}

TEST(PartLookup, FindsTheWayUp) {
    // The blank is dropped and the last two steps give way to a star, so 0-1-2-3 becomes 0-1-*.
    // With two steps nothing would remain above, and the result is empty.
    EXPECT_EQ(TrimPartIdentifier(u"0- 1-2-3"), u"0-1-*");
    EXPECT_EQ(TrimPartIdentifier(u"0-1"), u"");
    // X stands below A and again below B, which is itself below A. The answer for X is B, the
    // parent of the deeper one, and A has no parent to give.
    const auto definition = Define({{u"A", {{u"X"}, {u"B", {{u"X"}}}}}});
    EXPECT_EQ(FindReportObjectByName(*definition, u"X"), u"B");
    EXPECT_EQ(FindReportObjectByName(*definition, u"A"), u"");
}

}  // namespace
}  // namespace orvelline::test
