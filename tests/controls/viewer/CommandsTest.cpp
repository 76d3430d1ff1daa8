/*
 * Posts toolbar commands to a page viewer over a report of eight pages and checks the page, the
 * toolbar, the HTML and the events that follow. A visit carries its state from one post to the
 * next, so each command starts where the last one ended. A post may bring a script, whose calls on
 * the viewer take effect before the user's command. Several cases test which of the two prevails.
 */
#include "ViewerVisit.h"

namespace orvelline::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The second number is the highest page reached so far, and the plus sign goes away only on the
// last page in these steps. Page text is read leniently: ++4th is 4, text without a number or with
// a negative one moves nothing, and a number too big for int32_t leads to the last page. Commands
// are case-sensitive, so First does nothing.
TEST(PageViewer, MovesThroughThePagesAndStaysInsideTheReport) {
    const struct {
        const char* command;
        const char* label;
    } steps[] = {
        {"tb=prev", "1  of  1+"},
        {"tb=next", "2  of  2+"},
        {"tb=gotopage&text=++4th", "4  of  4+"},
        {"tb=gotopage&text=x", "4  of  4+"},
        {"tb=gototext&text=-3", "4  of  4+"},
        {"tb=First", "4  of  4+"},
        {"tb=prev", "3  of  4+"},
        {"tb=last", "8  of  8"},
        {"tb=next", "8  of  8"},
        {"tb=first", "1  of  8+"},
        {"tb=gotopage&text=99999999999", "8  of  8"},
    };
    ViewerVisit visit;
    for (const auto& step : steps) EXPECT_EQ(visit.post(step.command).pageLabel(), step.label) << step.command;
}

// Adding 1 to INT32_MAX would overflow, both for the next page and for the page where a search
// begins.
TEST(PageViewer, DoesNotWrapAroundFromTheLargestPageNumber) {
    ViewerVisit visit;
    const auto fromLargestPage = [](Viewer& viewer) { viewer.ShowNthPage(INT32_MAX); };
    EXPECT_EQ(visit.post("tb=next", fromLargestPage).events().back(), "OnNavigate(2147483647)");
    EXPECT_EQ(visit.post("tb=search&text=Fika", fromLargestPage).toolbarText(u"searchtext"), "End of Search");
}

TEST(PageViewer, SearchesForwardFromTheNextPageAndHighlightsTheHit) {
    ViewerVisit visit;
    visit.post("tb=search&text=fika");
    EXPECT_GT(visit.pageNumber(), 1);
    EXPECT_THAT(visit.find("srmarked\"[^>]*>[^<]*"), HasSubstr("Fika"));
    EXPECT_THAT(visit.events(), ElementsAre("OnToolbarCommand(search, fika)"));
    EXPECT_EQ(visit.post("tb=last").toolbarText(u"searchtext"), "fika");

    // From page 8 there is no next page to search, so each of these ends at once and stays there,
    // even for Padaria, which does occur on page 1.
    for (const char* command : {"tb=searchtext&text=Padaria", "tb=search&text=nowhere", "tb=search"}) {
        EXPECT_EQ(visit.post(command).toolbarText(u"searchtext"), "End of Search") << command;
        EXPECT_EQ(visit.pageNumber(), 8);
    }
}

// The index counts in the list that the user saw. A zoom of 110 adds an item of its own at index 5
// and pushes the smaller ones down, so 25% moves from index 8 to 9. A missing index counts as 0,
// which is 400%, and one outside the list gives 100%. The closing tb=next shows that the choice
// lasts.
TEST(PageViewer, ZoomsToTheItemThatWasChosenInTheListOnShow) {
    const struct {
        int32_t before;
        const char* command;
        int32_t after;
    } cases[] = {
        {100, "tb=zoom", 400},          {100, "tb=zoom&index=8", 25},  {200, "tb=zoom&index=9", 100},
        {200, "tb=zoom&index=-1", 100}, {110, "tb=zoom&index=4", 125}, {110, "tb=zoom&index=5", 110},
        {110, "tb=zoom&index=7", 75},   {110, "tb=zoom&index=9", 25},  {110, "tb=zoom&index=10", 100},
    };
    for (const auto& each : cases) {
        ViewerVisit visit;
        visit.post("", [&](Viewer& viewer) { viewer.put_ZoomFactor(each.before); }).post(each.command).post("tb=next");
        const std::string percent = std::to_string(each.after) + "%";
        EXPECT_EQ(visit.selectedItem(u"zoom"), percent) << each.before << " " << each.command;
        EXPECT_EQ(visit.items(u"zoom").size(), each.after == 110 ? 10u : 9u);
        EXPECT_THAT(visit.html(), HasSubstr("zoom:" + percent));
    }
}

// The script hides the tree on every post, yet once the user has toggled it, the tree stays
// through the following post too.
TEST(PageViewer, LetsThePostedTreeToggleBeatTheScript) {
    ViewerVisit visit([](Viewer& viewer) { viewer.put_IsDisplayGroupTree(VARIANT_FALSE); });
    EXPECT_THAT(visit.post("tb=next").html(), Not(HasSubstr("srtree")));
    EXPECT_THAT(visit.post("tb=tglgrptree").post("tb=next").html(), HasSubstr("srtree"));
}

// ShowPreviousPage on page 1 goes nowhere but still reports page 1, while ShowNthPage(-5) reports
// nothing. The script thus ends on page 4, and the user's next leads to 5.
TEST(PageViewer, ReplaysTheScriptsCallsInOrderBeforeTheUsersCommand) {
    ViewerVisit visit;
    visit.post("tb=next", [](Viewer& viewer) {
        viewer.ShowPreviousPage();
        viewer.ShowLastPage();
        viewer.ShowFirstPage();
        viewer.ShowNthPage(-5);
        viewer.ShowNthPage(3);
        viewer.ShowNextPage();
    });
    EXPECT_THAT(visit.events(), ElementsAre("OnNavigate(1)", "OnNavigate(8)", "OnNavigate(1)", "OnNavigate(3)",
                                            "OnNavigate(4)", "OnToolbarCommand(next, )", "OnNavigate(5)"));
    EXPECT_EQ(visit.pageNumber(), 5);
}

// A negative page is none: the script's call neither moves the viewer nor tells the sinks of a move.
TEST(PageViewer, StaysWhereItIsWhenTheScriptAsksForANegativePage) {
    ViewerVisit visit;
    visit.post("tb=next").post("", [](Viewer& viewer) { EXPECT_EQ(viewer.ShowNthPage(-5), S_OK); });
    // Events are those of the latest post, so the move to page 2 by the first one is not among
    // them.
    EXPECT_THAT(visit.events(), testing::IsEmpty());
    EXPECT_EQ(visit.pageNumber(), 2);
}

TEST(PageViewer, SearchesBackwardForTheScriptByWrapping) {
    const auto search = [](SrSearchDirection direction) {
        // Copies direction, since the script runs after search has returned.
        return [=](Viewer& viewer) { Call(viewer, &Viewer::SearchText, u"Padaria", direction); };
    };
    ViewerVisit visit;
    EXPECT_EQ(visit.post("tb=last").post("", search(SrSearchDirection::srForward)).pageNumber(), 8);
    EXPECT_EQ(visit.post("", search(SrSearchDirection::srBackward)).pageNumber(), 1);
}

TEST(PageViewer, DrillsDownForTheScriptWithoutAnEventAndRefreshesLast) {
    const auto drill = [](Viewer& viewer) { Call(viewer, &Viewer::DrillDown, MakeGroupPath(u"2"), u"Europe"); };
    ViewerVisit visit;
    EXPECT_EQ(visit.post("", drill).view(), "2 Europe");
    EXPECT_THAT(visit.events(), testing::IsEmpty());

    // Refresh is called first but takes effect after the drill-down, so the viewer ends in the
    // main report with the new view gone.
    visit.post("", [&](Viewer& viewer) {
        viewer.Refresh();
        drill(viewer);
    });
    EXPECT_EQ(visit.view(), "");
    EXPECT_THAT(visit.items(u"views"), ElementsAre("Main Report"));
}

}  // namespace
}  // namespace orvelline::test
