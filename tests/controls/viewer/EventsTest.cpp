/*
 * Drives the viewer through whole requests with extra event sinks connected, and checks that what
 * a sink answers changes the outcome. A page script built by On or SetHandled goes in as the
 * second argument of post or tryPost, which connects the sink before the request is handled.
 * ViewerVisit keeps its own recording sink, so the tests can compare the announced events as text.
 * The last test goes further and lets a sink send a second request to the same viewer while the
 * first is still being answered.
 */
#include <regex>

#include "ViewerVisit.h"
#include "contracts/RenderEvents.h"

namespace orvelline::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Connects one more sink, for the life of the viewer.
PageScript On(ViewerEvent wanted, std::function<void(DispatchCall&)> handler) {
    // The script copies the handler and the event, so it can outlive this call. What a handler
    // itself captured by reference must still live when the request runs.
    return [=](Viewer& viewer) {
        Listen(viewer, ISorvaneReportViewerEvents::iid, [=](DISPID event, DispatchCall& call) {
            if (event == static_cast<DISPID>(wanted)) handler(call);
        });
    };
}

// The flag is the last argument of the events this is used with, hence count() - 1. A sink may
// also give back false, which takes an earlier sink's true away again.
PageScript SetHandled(ViewerEvent event, bool handled = true) {
    return On(event, [=](DispatchCall& call) { call.giveBack(call.count() - 1, handled); });
}

// A row names a command, the event it must raise and that event's arguments without the closing
// flag. As the sink sets the flag, the command must then have no effect: page, view and view list
// stay as on the first visit.
TEST(ViewerEvents, AnnounceEachActionAndLetASinkForbidIt) {
    const struct {
        const char* command;
        ViewerEvent event;
        const char* announced;
    } cases[] = {
        {"tb=gotopage&text=3", ViewerEvent::OnToolbarCommand, "OnToolbarCommand(gotopage, 3)"},
        {"tb=srexport&text=PDF", ViewerEvent::OnToolbarCommand, "OnToolbarCommand(srexport, PDF)"},
        {"tb=next", ViewerEvent::OnNavigate, "OnNavigate(2)"},
        {"grp=3", ViewerEvent::OnNavigate, "OnNavigate(7)"},
        {"brch=1-0&gnpath=/A/B&drillname=B", ViewerEvent::OnDrill, "OnDrill(2, 1-0, B, /A/B)"},
        {"subrpt=0:Targets:0:3:4-5%26x", ViewerEvent::OnDrilldownSubreport, "OnDrilldownSubreport(Targets, 4, 5, 3)"},
        {"subrpt=0:Targets:0:3:4", ViewerEvent::OnDrilldownSubreport, "OnDrilldownSubreport(Targets, 0, 0, 3)"},
        {"navbookmark=/Europe&name=Region", ViewerEvent::ReportPartBookmarkNavigation,
         "ReportPartBookmarkNavigation(, Region, /Europe, 1, 4, object)"},
    };
    // A new visit for each row, so that no command starts from a state the previous one left.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.command);
        ViewerVisit visit;
        // The recorder of ViewerVisit is connected ahead of this sink and leaves out the last
        // argument, so the text is the same whatever the sink answers. In the subreport row
        // "4-5%26x" is announced as 4 and 5: the encoded "&x" after the number is dropped, and a
        // missing position gives 0, 0.
        EXPECT_THAT(visit.post(each.command, SetHandled(each.event)).events(), testing::Contains(each.announced));
        EXPECT_EQ(visit.pageLabel(), "1  of  1+");
        EXPECT_EQ(visit.view(), "");
        EXPECT_THAT(visit.items(u"views"), ElementsAre("Main Report"));
    }
}

// Drilling into Europe adds an entry to the list, and index 0 leads back to the main report.
// Choosing index 1 would enter Europe again; that choice raises OnDrill too, so a sink can forbid
// it, and the empty view means the main report is still shown.
TEST(ViewerEvents, KeepTheViewWhenAnEntryOfTheViewListIsForbidden) {
    ViewerVisit visit;
    visit.post("brch=2&drillname=Europe").post("tb=views&index=0");
    EXPECT_EQ(visit.post("tb=views&index=1", SetHandled(ViewerEvent::OnDrill)).view(), "");
}

// Both sinks write to the same flag in the order in which they were connected. The false of the
// second overrides the true of the first, so the viewer moves on to page 2.
TEST(ViewerEvents, LetTheLastSinkDecide) {
    ViewerVisit visit;
    // post takes a single script, so this one runs both on the same viewer.
    visit.post("tb=next", [](Viewer& viewer) {
        SetHandled(ViewerEvent::OnNavigate, true)(viewer);
        SetHandled(ViewerEvent::OnNavigate, false)(viewer);
    });
    EXPECT_EQ(visit.pageNumber(), 2);
}

// A failure HRESULT from a sink is not the same as a forbidden action: the request itself fails.
// Navigation passes the sink's own code on, while a drill-down reports E_FAIL in its place.
TEST(ViewerEvents, FailTheRequestWhenASinkAnswersAFailure) {
    const auto refuse = [](DispatchCall& call) { call.result = E_ACCESSDENIED; };
    // tryPost is used because post would itself count any result but S_OK as a test failure. The
    // first visit, made by the constructor, must still succeed.
    EXPECT_EQ(ViewerVisit().tryPost("tb=next", On(ViewerEvent::OnNavigate, refuse)), E_ACCESSDENIED);
    EXPECT_EQ(ViewerVisit().tryPost("brch=1", On(ViewerEvent::OnDrill, refuse)), E_FAIL);
}

TEST(ViewerEvents, HandWhatASinkAddsOrReplacesBackToTheRenderers) {
    std::vector<String> items;
    ViewerVisit visit;
    visit.post("", [&](Viewer& viewer) {
        // The handler holds a reference to items, which is declared before the visit and so
        // outlives it.
        On(ViewerEvent::BeforeRenderViewItem,
           [&](DispatchCall& call) { items.push_back(call.value(0).toString()); })(viewer);
        On(ViewerEvent::AfterRenderContent, [](DispatchCall& call) { call.giveBack(1, u"<!--after-->"); })(viewer);
        On(ViewerEvent::OnRenderStyle, [](DispatchCall& call) { call.giveBack(3, u"<style>mine</style>"); })(viewer);
        // The event comes for other objects as well, so the name picks out the one chart that gets
        // the added text.
        On(ViewerEvent::BeforeRenderObject, [](DispatchCall& call) {
            const auto object = Query<IRenderObjectContext>(call.value(0).object());
            if (Get(object, &IRenderObjectContext::getObjectName) == u"SalesChart") {
                Call(object, &IRenderObjectContext::putAddedText, u"<!--chart-->");
            }
        })(viewer);
    });
    // The order counts: the tree is rendered before the page.
    EXPECT_THAT(items, ElementsAre(u"GroupTree", u"Page"));
    // The marker is first turned into a single character that the page does not otherwise hold,
    // and then used as separator. Three markers cut the page into four pieces, so a size of 4
    // means that AfterRenderContent was answered three times.
    EXPECT_EQ(SplitText(ReplaceAll(FromUtf8(visit.html()), u"<!--after-->", u"\1"), u"\1").size(), 4u)
        << "toolbar, tree and page";
    // Giving back a style replaces the viewer's own, which is why toolbar.css must be gone.
    EXPECT_THAT(visit.html(),
                testing::AllOf(HasSubstr("<!--chart-->"), HasSubstr("<style>mine"), Not(HasSubstr("toolbar.css"))));
}

// A sink may have the viewer answer another request while it handles this one, and this one goes on as though it had
// not: the same page, and a view state that leads on to the same pages.
TEST(ViewerEvents, AnswerAsIfASinkHadNotAskedForAnotherRequestMeanwhile) {
    const char* outers[] = {"tb=next", "brch=2&gnpath=/Europe&drillname=Europe", "grp=2&drillname=Europe",
                            "navbookmark=&name=Item&uri=stock"};
    const struct {
        const char* argument;  // Null for a first visit, without a view state.
        bool asContent;        // Through GetHtmlContent, whose markup the page places itself.
    } inners[] = {{nullptr, false},
                  {"tb=last", false},
                  {"brch=1&drillname=Americas", false},
                  {"navbookmark=&name=Item&uri=stock", false},
                  {"tb=tglgrptree", true}};
    const struct {
        ViewerEvent event;
        const char16_t* item;  // Of the view-item events: the one that asks.
    } moments[] = {
        {ViewerEvent::OnToolbarCommand, nullptr},
        {ViewerEvent::OnNavigate, nullptr},
        {ViewerEvent::OnDrill, nullptr},
        {ViewerEvent::ReportPartBookmarkNavigation, nullptr},
        {ViewerEvent::BeforeRender, nullptr},        // the toolbar's
        {ViewerEvent::BeforeRenderObject, nullptr},  // the page's first
        {ViewerEvent::AfterRenderViewItem, u"Page"},
    };
    for (const char* outer : outers) {
        // The yardstick is the same command without any sink. The page after a further "tb=next"
        // is kept too, because a wrong view state would show up only in the request that follows.
        ViewerVisit alone;
        alone.post(outer);
        const std::string expected = ComparablePage(alone.html());
        const std::string expectedNext = ComparablePage(alone.post("tb=next").html());
        for (const auto& [inner, asContent] : inners) {
            for (const auto& moment : moments) {
                SCOPED_TRACE(std::string(outer) + " around " + (inner ? inner : "a first visit") + " in event " +
                             std::to_string(static_cast<int>(moment.event)) +
                             (moment.item ? " " + ToUtf8(moment.item) : ""));
                // The inner request runs on the same viewer and can raise the same event in this
                // very sink. Without the flag it would ask again from within itself, without end;
                // it also keeps later events of the outer request from asking.
                bool asked = false;
                ViewerVisit visit;
                // Taken before the outer command is posted, so the inner request starts from the
                // view state of the first visit, just as the outer one does.
                const std::string posted = visit.viewState();
                visit.post(outer, On(moment.event, [&](DispatchCall& call) {
                               // Without an item the first event of the kind asks. With one, as
                               // for AfterRenderViewItem, the sink waits until argument 0 is
                               // "Page".
                               if (asked || (moment.item && call.value(0).toString() != moment.item)) return;
                               asked = true;
                               Asking asking;
                               // For a null command the form stays unset, which makes the inner
                               // request a first visit.
                               if (inner) asking.form = EventForm("SorvaneViewer", inner, posted);
                               const Exchange again(asking);
                               const ComPtr<Viewer> viewer = visit.viewer();
                               Bstr content;
                               // GetHtmlContent hands its markup back through content, while
                               // ProcessHttpRequest writes it to the response. The check after
                               // this one therefore looks in a different place for each.
                               EXPECT_EQ(asContent ? viewer->GetHtmlContent(again.request(), again.response(),
                                                                            again.sessionArgument(), content.put())
                                                   : viewer->ProcessHttpRequest(again.request(), again.response(),
                                                                                again.sessionArgument()),
                                         S_OK);
                               EXPECT_THAT(asContent ? ToUtf8(content) : again.body(), HasSubstr("</FORM>"));
                           }));
                // Not every outer command raises the event of every moment. Where it did not come,
                // no inner request was made and there is nothing to compare.
                if (!asked) continue;
                EXPECT_EQ(ComparablePage(visit.html()), expected);
                // This post puts its own script in place of the asking one, so the follow-up runs
                // undisturbed and tests the view state alone.
                EXPECT_EQ(ComparablePage(visit.post("tb=next").html()), expectedNext);
            }
        }
    }
}

}  // namespace
}  // namespace orvelline::test
