/*
 * Drives a report viewer through post-backs and checks which view it then shows, what its list of
 * views offers and which page it is on. Most tests go through a ViewerVisit: post sends one
 * command and returns the visit, so a chain of posts is a series of requests in that order. What
 * is read from a visit belongs to its last request, so an earlier value has to be read before the
 * next post. In these tests the list starts with the main report at index 0 and grows in the order
 * in which views are opened, which is why later commands can pick a view by a fixed index.
 */
#include "ViewerVisit.h"
#include "controls/framework/ViewStateCodec.h"
#include "harness/Servers.h"
#include "harness/TwinsReport.h"

namespace orvelline::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A branch is the group's place in the tree, counted from 0: Americas is 0, Asia 1 and Europe 2.
// The path and the name travel beside it, because the event alone tells the viewer what to call
// the view.
constexpr char kEurope[] = "brch=2&gnpath=/Europe&drillname=Europe";
// The end of the value is the subreport's place, page 1 at 24-300. The drill name Goals only
// labels the entry in the list; view() still gives the subreport's own name, Targets.
constexpr char kTargets[] = "subrpt=0:Targets:0:1:24-300&drillname=Goals";

TEST(PageViewer, ReturnsToThePageAtWhichEachViewWasLeft) {
    ViewerVisit visit;
    visit.post("tb=gotopage&text=4").post(kEurope);
    // A newly opened view starts at its own first page and knows of one page so far, whatever page
    // the main report was left on.
    EXPECT_EQ(visit.pageLabel(), "1  of  1+");
    EXPECT_THAT(visit.html(), Not(HasSubstr("Brazil")));

    // The "next" moves Europe to its page 2, and the main report comes back at page 4, so the two
    // views keep separate pages.
    EXPECT_EQ(visit.post("tb=next").post("tb=views&index=0").pageNumber(), 4);
    EXPECT_THAT(visit.post("tb=first").items(u"views"), ElementsAre("Main Report", "Europe"));
    EXPECT_EQ(visit.post("tb=views&index=1").pageNumber(), 2);
    EXPECT_EQ(visit.view(), "2 Europe");
    // Without an index the command leads to the main report. That stands at page 1 because "first"
    // was posted while it was on show.
    EXPECT_EQ(visit.post("tb=views").pageNumber(), 1);
    EXPECT_EQ(visit.view(), "");
}

TEST(PageViewer, ListsEachViewOnceUnderTheBestNameThatItHas) {
    ViewerVisit visit;
    // The label is the drill name if there is one, else the name path, else the bare branch:
    // "Europe", "/Americas", "1-0". The last name arrives as "<b>%26" and is listed decoded, as
    // "<b>&".
    visit.post(kEurope).post("brch=0&gnpath=/Americas").post("brch=1-0").post("brch=3&drillname=<b>%26");
    // A group inside a subreport is listed behind the subreport's name, here "Targets.Americas".
    // Below, Europe inside the view labelled Goals likewise becomes "Targets.Europe", not
    // "Goals.Europe".
    visit.post("subrpt=0:Targets").post("brch=0&drillname=Americas");
    visit.post("tb=views&index=0").post(kTargets).post(kEurope);
    EXPECT_THAT(visit.items(u"views"), ElementsAre("Main Report", "Europe", "/Americas", "1-0", "<b>&", "Targets",
                                                   "Targets.Americas", "Goals", "Targets.Europe"));
    // items() gives the text as a user reads it, so the raw markup is checked as well to see that
    // the name is escaped there.
    EXPECT_THAT(visit.html(), HasSubstr("<option>&lt;b&gt;&amp;</option>"));
    // Europe was already opened from the main report, so this drill selects the existing entry and
    // the count stays at nine.
    EXPECT_EQ(visit.post("tb=views&index=0").post(kEurope).selectedItem(u"views"), "Europe");
    EXPECT_EQ(visit.items(u"views").size(), 9u);
}

// A group's name may look like an escape. An escape that is not well formed is that text, and opens no other group.
TEST(PageViewer, OpensTheGroupThatAnEscapeOrAMalformedOneNames) {
    const ScratchFolder folder;
    folder.write(u"odd.json", R"({"title": "Odd", "table": "T", "data": "odd.csv", "groups": ["G"],
        "fields": [{"name": "G", "type": "text"}, {"name": "N", "type": "number"}]})");
    // The value "2" is there because %u0032 stands for that character. A reader that took the
    // malformed "%u12" for an escape could not find the group that is really called so.
    folder.write(u"odd.csv", "G,N\n2,1\n%u12,2\nZZZ,3\n%uZZZZ,4\n");
    const ScopedSetting reports{u"ReportDirectory", folder.path()};
    const auto odd = [](ISorvaneReportViewer& viewer) { SetReport(viewer, u"odd"); };
    using I = ISorvaneReportViewInfo;
    // A bookmark's path is decoded once as part of the event and once as a bookmark. "%2F%25u0032"
    // first becomes "/%u0032" and then "/2", while "/%u12" comes through the second step
    // unchanged. A lone NUL names no group, so path and name are empty.
    const struct {
        const char* event;
        const char16_t* path;
        const char16_t* name;
    } cases[] = {
        {"navbookmark=%2F%u12&name=G", u"/%u12", u"%u12"},
        {"navbookmark=%2F%uZZZZ&name=G", u"/%uZZZZ", u"%uZZZZ"},
        {"navbookmark=%2F%25u0032&name=G", u"/2", u"2"},
        {"navbookmark=%00&name=G", u"", u""},
        {"brch=0&gnpath=/%u12&drillname=%u12", u"/%u12", u"%u12"},
    };
    // Each case has a viewer of its own, so that a group opened by one case cannot pass for the
    // answer to the next.
    for (const auto& each : cases) {
        Visit visit(coclass::SorvaneReportViewer, odd);
        const auto info =
            Get(visit.post(each.event).control<ISorvaneReportViewer>(), &ISorvaneReportViewer::get_CurrentViewInfo);
        EXPECT_EQ(visit.result(), S_OK) << each.event << visit.error();
        EXPECT_EQ(Get(info, &I::get_GroupNamePath), each.path) << each.event;
        EXPECT_EQ(Get(info, &I::get_GroupName), each.name) << each.event;
    }
}

TEST(PageViewer, TakesADrillIntoNoGroupForTheWholeReport) {
    const auto noGroup = [](Viewer& viewer) { Call(viewer, &Viewer::DrillDown, nullptr, u""); };
    ViewerVisit visit;
    // The same request in three forms: an empty branch, all keys present but empty, and a script's
    // DrillDown with a null branch. The first leaves page 2 of Europe, and the other two find the
    // main report already on show.
    visit.post(kEurope).post("tb=next").post("brch=").post("brch=&drillname=&gnpath=").post("", noGroup);
    EXPECT_THAT(visit.items(u"views"), ElementsAre("Main Report", "Europe"));
    EXPECT_EQ(visit.selectedItem(u"views"), "Main Report");
    EXPECT_EQ(visit.view(), "");
    EXPECT_EQ(visit.pageLabel(), "1  of  1+");

    // Inside a subreport the whole report is the whole subreport, so the empty drill stays there.
    // The colon with nothing after it in "Targets:" means a subreport with no group open, and
    // repeating the drill adds no entry.
    visit.post(kTargets).post("brch=").post("brch=");
    EXPECT_THAT(visit.items(u"views"), ElementsAre("Main Report", "Europe", "Goals"));
    EXPECT_EQ(visit.selectedItem(u"views"), "Goals");
    EXPECT_EQ(visit.view(), "Targets:");
}

// A view is what it shows, whatever it is called: two groups of one name are two entries, told apart by the groups
// above them, and each shows its own group.
TEST(PageViewer, ListsTwoGroupsOfOneNameAsTwoViews) {
    const TwinsReport twins;
    ViewerVisit visit([](Viewer& viewer) { SetReport(viewer, u"twins"); });
    visit.post("brch=0-1&gnpath=/A/Same&drillname=Same").post("tb=views&index=0");
    visit.post("brch=1-0&gnpath=/B/Same&drillname=Same");
    // Both were opened as "Same". Once the list holds two of that name, the entries are written
    // with their full paths, including the one that was opened first.
    EXPECT_THAT(visit.items(u"views"), ElementsAre("Main Report", "A / Same", "B / Same"));
    EXPECT_EQ(visit.selectedItem(u"views"), "B / Same");
    EXPECT_EQ(visit.post("tb=views&index=1").view(), "0-1 Same");
    EXPECT_EQ(visit.selectedItem(u"views"), "A / Same");

    // The group at the top level has a path of one name, so it stays plain "Same", and the group
    // within it becomes "Same / Same". Opening B's group once more adds nothing.
    visit.post("brch=2&gnpath=/Same&drillname=Same").post("brch=2-0&gnpath=/Same/Same&drillname=Same");
    visit.post("brch=1-0&gnpath=/B/Same&drillname=Same").post("brch=&drillname=");
    EXPECT_THAT(visit.items(u"views"), ElementsAre("Main Report", "A / Same", "B / Same", "Same", "Same / Same"));
    EXPECT_EQ(visit.selectedItem(u"views"), "Main Report");
    EXPECT_EQ(visit.post("tb=views&index=2").view(), "1-0 Same");
}

TEST(PageViewer, ListsTheViewThatARefreshLeavesOnShow) {
    const auto refresh = [](Viewer& viewer) { Call(viewer, &Viewer::Refresh); };
    // A refresh closes the open group but not the subreport. In the last case Asia, within
    // Targets, within Europe, shrinks to Targets as a whole, and Europe's entry goes too. The
    // subreport is then listed under its own name instead of Goals.
    const struct {
        std::vector<std::string> drills;
        const char* view;
        std::vector<std::string> views;
    } cases[] = {
        {{kEurope}, "", {"Main Report"}},
        {{kTargets}, "Targets:", {"Main Report", "Targets"}},
        {{kEurope, kTargets, "brch=1&drillname=Asia"}, "Targets:", {"Main Report", "Targets"}},
    };
    for (const auto& each : cases) {
        for (const bool byScript : {false, true}) {
            SCOPED_TRACE(each.drills.back() + (byScript ? " by script" : ""));
            ViewerVisit visit;
            for (const std::string& drill : each.drills) visit.post(drill);
            // By script the event is empty and the method does the work; by toolbar it is the
            // other way round. Both must end in the same view and list.
            visit.post(byScript ? "" : "tb=refresh", byScript ? PageScript(refresh) : PageScript());
            EXPECT_EQ(visit.view(), each.view);
            EXPECT_EQ(visit.items(u"views"), each.views);
            // In these cases the view left on show is the last entry expected, so back() is also
            // the one that must be selected.
            EXPECT_EQ(visit.selectedItem(u"views"), each.views.back());
            EXPECT_EQ(visit.post("tb=views&index=0").view(), "");
        }
    }
}

TEST(PageViewer, RestoresASubreportViewWithItsPlaceAndContainingGroup) {
    using I = ISorvaneReportViewInfo;
    ViewerVisit visit;
    visit.post(kEurope).post(kTargets).post("brch=1&gnpath=/Asia&drillname=Asia").post("tb=views&index=0");
    // The list is then Main Report, Europe, Goals and Targets.Asia, so index 3 is the group within
    // the subreport.
    const auto info = visit.post("tb=views&index=3").info();
    EXPECT_EQ(visit.view(), "Targets: 1 Asia");
    EXPECT_EQ(Get(info, &I::get_GroupNamePath), u"/Asia");
    EXPECT_EQ(Get(info, &I::get_GroupLevel), 1);
    // Branch 2 is Europe, the view from which the subreport was opened. It has to be kept with the
    // entry, since the main report was on show just before.
    EXPECT_EQ(Get(info, &I::get_SubreportContainingGroupPath), u"2");
    EXPECT_THAT((std::vector{Get(info, &I::get_SubreportPageNumber), Get(info, &I::get_SubreportXPos),
                             Get(info, &I::get_SubreportYPos)}),
                ElementsAre(1, 24, 300));
    EXPECT_THAT(visit.html(), HasSubstr("Manager"));
}

TEST(PageViewer, DrillsIntoTheBarThatWasClickedAndIgnoresAMiss) {
    ViewerVisit visit;
    // The coordinates are taken from the page itself, so the test does not depend on where the
    // chart happens to draw its bars.
    const std::string firstBar = visit.find("coord=[0-9]+-[0-9]+") + "&pagenumber=1";
    // An empty pair, a single number, a point far outside the chart and a subreport without a
    // name. None of them may change the view or fail the request.
    for (const char* miss : {"coord=", "coord=7&pagenumber=1", "coord=99999-99999&pagenumber=1", "subrpt="}) {
        EXPECT_EQ(visit.post(miss).view(), "") << miss;
    }
    EXPECT_EQ(visit.post(firstBar).view(), "0 Americas");
    // The events are those of the last request, so exactly one drill is reported, with the branch,
    // name and path of the bar.
    EXPECT_THAT(visit.events(), ElementsAre("OnDrill(1, 0, Americas, /Americas)"));
    EXPECT_EQ(visit.selectedItem(u"views"), "Americas");
}

// Whether posted, scripted or kept in the view state, a page below 1 is the first page; a script's negative page is
// none.
TEST(PageViewer, TakesAPageBelowOneForTheFirst) {
    const auto showPage = [](int32_t page) {
        return [=](Viewer& viewer) { Call(viewer, &Viewer::ShowNthPage, page); };
    };
    const auto keepPage = [](int32_t page) {
        return [=](ViewerVisit& visit) {
            const Bag state = visit.state();
            // The nested bags must be parts of this state and not copies, or the page put here
            // would not be in what is encoded next.
            state.getBag(u"ReportViewState").getBag(u"PageRequestContext").putLong(u"PageNumber", page);
            visit.viewState() = ToUtf8(EncodeViewState(state));
        };
    };
    // "before" runs between the first post-back and the tested one, because a view state can only
    // be altered once there is one to alter. Cases that leave it out hold an empty function, which
    // must not be called.
    const struct {
        const char* name;
        std::string command;
        PageScript script;
        std::function<void(ViewerVisit&)> before;
    } cases[] = {
        {"a chart's page -5", "coord=1-1&pagenumber=-5"}, {"a chart's page 0", "coord=1-1&pagenumber=0"},
        {"a chart without a page", "coord=1-1"},          {"a script's page 0", "", showPage(0)},
        {"a view state's page 0", "", {}, keepPage(0)},   {"a view state's page -3", "", {}, keepPage(-3)},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        ViewerVisit visit;
        // Starts from page 2, so that landing on page 1 is the command's doing. It is also why two
        // pages are known afterwards: "1  of  2+".
        visit.post("tb=next");
        if (each.before) each.before(visit);
        visit.post(each.command, each.script);
        EXPECT_EQ(visit.pageLabel(), "1  of  2+");
        EXPECT_EQ(visit.pageNumber(), 1);
        // Shows that the page was really set to 1 and not only displayed so: from a kept -5,
        // "next" would lead to -4.
        EXPECT_EQ(visit.post("tb=next").pageLabel(), "2  of  2+");
        EXPECT_EQ(visit.post("tb=prev").pageLabel(), "1  of  2+");
    }
}

TEST(PageViewer, OpensTreeBranchesAndGoesToAGroupsPageWithoutLeavingTheView) {
    ViewerVisit visit;
    EXPECT_THAT(visit.html(), Not(HasSubstr("grp=2-0")));
    // The link grp=2-0 belongs to a group below Europe and is in the page only while that branch
    // is open. It must outlast the next post-back, which goes to Europe's page.
    EXPECT_THAT(visit.post("grow=2").post("grp=2&drillname=Europe").html(), HasSubstr("grp=2-0"));
    // The match ends just before the closing tag of the link, so the group's name is the last
    // thing in it.
    EXPECT_THAT(visit.find("srmarked\"[^>]*><a [^>]*>[^<]*"), testing::EndsWith("Europe"));
    EXPECT_GT(visit.pageNumber(), 1);
    EXPECT_EQ(visit.view(), "");
    // Opening Europe as a view and coming back shows the tree with that branch closed again.
    EXPECT_THAT(visit.post(kEurope).post("tb=views&index=0").html(), Not(HasSubstr("grp=2-0")));
}

// The record of the view on show is whole after any post-back that leaves the view as it was.
TEST(PageViewer, DescribesTheGroupOnShowAlikeAfterEveryCommandThatKeepsIt) {
    using I = ISorvaneReportViewInfo;
    // The empty command is a bare post-back. The others turn the page, zoom, hide the tree, open a
    // branch and search, all with Europe on show.
    for (const char* command : {"tb=next", "tb=zoom&index=4", "tb=tglgrptree", "grow=2", "tb=search&text=Fika", ""}) {
        ViewerVisit visit;
        visit.post(kEurope).post(command);
        const auto info = visit.info();
        EXPECT_EQ(ToUtf8(Get(info, &I::get_GroupPath).str() + u" " + Get(info, &I::get_GroupName).str() + u" " +
                         Get(info, &I::get_GroupNamePath).str()),
                  "2 Europe /Europe")
            << command;
    }
}

TEST(PageViewer, FollowsBookmarksWithinTheReportAndOutOfIt) {
    const auto toEurope = [](Viewer& viewer) { Call(viewer, &Viewer::NavigateTo, u"/Europe", u"Region;Country"); };
    ViewerVisit visit;
    // "last" makes the viewer count the main report's pages to the end. That count must not carry
    // over to the group that the bookmark opens.
    visit.post("tb=last").post("", toEurope);
    EXPECT_EQ(visit.view(), "2 Europe");
    EXPECT_EQ(visit.pageLabel(), "1  of  1+") << "the main report's page count is not the group's";
    EXPECT_THAT(visit.html(), HasSubstr("srmarked\""));

    EXPECT_EQ(Get(visit.post("", toEurope).info(), &ISorvaneReportViewInfo::get_GroupNamePath), u"/Europe")
        << "a bookmark into the group on show names it anew";

    // The bookmark is looked up in the main report even when a subreport is on show, so the view
    // has no "Targets:" before it.
    EXPECT_EQ(visit.post(kTargets).post("", toEurope).view(), "2 Europe");
    EXPECT_EQ(visit.post("navbookmark=&name=SalesChart").selectedItem(u"views"), "Main Report");
    EXPECT_EQ(visit.view(), "");

    // The page is turned after the link to see that the next request still shows the linked report
    // and not the one that the page's script sets.
    visit.post("navbookmark=&name=Item&uri=stock").post("tb=next");
    EXPECT_THAT(visit.html(), HasSubstr("Stock by warehouse"));
    EXPECT_THAT(visit.items(u"views"), Not(testing::Contains("Europe")));
}

// The views of a report are not those of another: after a link the list starts again, with one entry for each view.
TEST(PageViewer, ListsTheViewsOfTheLinkedReportAloneAfterALink) {
    ViewerVisit visit;
    visit.post(kEurope).post("navbookmark=&name=Item&uri=stock");
    EXPECT_THAT(visit.html(), HasSubstr("Stock by warehouse"));
    EXPECT_THAT(visit.items(u"views"), ElementsAre("Main Report"));

    // Linking back with a group's path opens that group at once, yet the list also gets the main
    // report, so that there is a way out of the group.
    visit.post("navbookmark=/Europe&name=Region&uri=sales");
    EXPECT_THAT(visit.items(u"views"), ElementsAre("Main Report", "Europe"));
    EXPECT_EQ(visit.selectedItem(u"views"), "Europe");
    EXPECT_EQ(visit.view(), "2 Europe");
    // Index 0 now means the sales report as a whole. The next line rules out that it leads back to
    // the report left before.
    EXPECT_EQ(visit.post("tb=views&index=0").view(), "");
    EXPECT_THAT(visit.html(), Not(HasSubstr("Stock by warehouse")));
    EXPECT_EQ(visit.post("tb=views&index=1").view(), "2 Europe");
}

TEST(PageViewer, FailsANavigationThatNoReportAnswers) {
    // Driven directly, because a ViewerVisit makes its first request on construction and here the
    // very first one has to fail. The viewer has no report, and the bookmark names no group and no
    // other report.
    const auto viewer = Create(coclass::SorvaneReportViewer);
    Call(viewer, &Viewer::NavigateTo, u"", u"Region");
    const Exchange exchange;
    EXPECT_EQ(viewer->ProcessHttpRequest(exchange.request(), exchange.response(), exchange.sessionArgument()), E_FAIL);
}

// The script runs before the event is handled, so the new formula has reset the view by the time
// the command arrives. The command must work on the reset viewer and not be lost with the old
// view.
TEST(PageViewer, ChangesTheViewInTheRequestInWhichANewFormulaResetIt) {
    const auto filter = [](Viewer& viewer) { Call(viewer, &Viewer::put_SelectionFormula, u"{Sales.Amount} > 10"); };
    EXPECT_EQ(ViewerVisit().post(kTargets, filter).view(), "Targets:");
    EXPECT_EQ(ViewerVisit().post(kEurope).post("tb=views&index=0", filter).view(), "");
}

}  // namespace
}  // namespace orvelline::test
