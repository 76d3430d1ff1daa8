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
    return [=](Viewer& viewer) {
        Listen(viewer, ISorvaneReportViewerEvents::iid, [=](DISPID event, DispatchCall& call) {
            if (event == static_cast<DISPID>(wanted)) handler(call);
        });
    };
}

PageScript SetHandled(ViewerEvent event, bool handled = true) {
    return On(event, [=](DispatchCall& call) { call.giveBack(call.count() - 1, handled); });
}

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
    for (const auto& each : cases) {
        SCOPED_TRACE(each.command);
        ViewerVisit visit;
        EXPECT_THAT(visit.post(each.command, SetHandled(each.event)).events(), testing::Contains(each.announced));
        EXPECT_EQ(visit.pageLabel(), "1  of  1+");
        EXPECT_EQ(visit.view(), "");
        EXPECT_THAT(visit.items(u"views"), ElementsAre("Main Report"));
    }
}

TEST(ViewerEvents, KeepTheViewWhenAnEntryOfTheViewListIsForbidden) {
    ViewerVisit visit;
    visit.post("brch=2&drillname=Europe").post("tb=views&index=0");
    EXPECT_EQ(visit.post("tb=views&index=1", SetHandled(ViewerEvent::OnDrill)).view(), "");
}

TEST(ViewerEvents, LetTheLastSinkDecide) {
    ViewerVisit visit;
    visit.post("tb=next", [](Viewer& viewer) {
        SetHandled(ViewerEvent::OnNavigate, true)(viewer);
        SetHandled(ViewerEvent::OnNavigate, false)(viewer);
    });
    EXPECT_EQ(visit.pageNumber(), 2);
}

TEST(ViewerEvents, FailTheRequestWhenASinkAnswersAFailure) {
    const auto refuse = [](DispatchCall& call) { call.result = E_ACCESSDENIED; };
    EXPECT_EQ(ViewerVisit().tryPost("tb=next", On(ViewerEvent::OnNavigate, refuse)), E_ACCESSDENIED);
    EXPECT_EQ(ViewerVisit().tryPost("brch=1", On(ViewerEvent::OnDrill, refuse)), E_FAIL);
}

TEST(ViewerEvents, HandWhatASinkAddsOrReplacesBackToTheRenderers) {
    std::vector<String> items;
    ViewerVisit visit;
    visit.post("", [&](Viewer& viewer) {
        On(ViewerEvent::BeforeRenderViewItem,
           [&](DispatchCall& call) { items.push_back(call.value(0).toString()); })(viewer);
        On(ViewerEvent::AfterRenderContent, [](DispatchCall& call) { call.giveBack(1, u"<!--after-->"); })(viewer);
        On(ViewerEvent::OnRenderStyle, [](DispatchCall& call) { call.giveBack(3, u"<style>mine</style>"); })(viewer);
        On(ViewerEvent::BeforeRenderObject, [](DispatchCall& call) {
            const auto object = Query<IRenderObjectContext>(call.value(0).object());
            if (Get(object, &IRenderObjectContext::getObjectName) == u"SalesChart") {
                Call(object, &IRenderObjectContext::putAddedText, u"<!--chart-->");
            }
        })(viewer);
    });
    EXPECT_THAT(items, ElementsAre(u"GroupTree", u"Page"));
    EXPECT_EQ(SplitText(ReplaceAll(FromUtf8(visit.html()), u"<!--after-->", u"\1"), u"\1").size(), 4u)
        << "toolbar, tree and page";
    EXPECT_THAT(visit.html(),
                testing::AllOf(HasSubstr("<!--chart-->"), HasSubstr("<style>mine"), Not(HasSubstr(".srbar{"))));
}

// The page label, the views, the tree and the page's footer.
std::string Shown(const ViewerVisit& visit) {
    std::string shown;
    const std::regex pattern(R"(>(\d+  of  \d+\+?|Page \d+ of \d+|[^<>]+)</(?:option|a|span)>)");
    for (std::sregex_iterator match(visit.html().begin(), visit.html().end(), pattern), end; match != end; ++match) {
        shown += match->str(1) + "|";
    }
    return shown;
}

// A sink may have the viewer answer another request while it handles this one, and this one goes on unharmed.
TEST(ViewerEvents, GoOnWithTheRequestWhenASinkAsksForAnotherMeanwhile) {
    const struct {
        const char* command;
        ViewerEvent event;
        const char16_t* item;
    } moments[] = {
        {"brch=2&drillname=Europe", ViewerEvent::OnDrill, nullptr},
        {"tb=next", ViewerEvent::BeforeRender, nullptr},  // the toolbar's
        {"tb=next", ViewerEvent::BeforeRenderViewItem, u"GroupTree"},
        {"tb=next", ViewerEvent::BeforeRenderViewItem, u"Page"},
        {"tb=next", ViewerEvent::AfterRenderViewItem, u"Page"},
    };
    for (const auto& each : moments) {
        SCOPED_TRACE(each.command + (each.item ? " " + ToUtf8(each.item) : ""));
        ViewerVisit alone;
        alone.post(each.command);
        const std::string expected = Shown(alone);

        bool asked = false;
        std::string inner;
        ViewerVisit visit;
        visit.post(each.command, On(each.event, [&](DispatchCall& call) {
                       if (asked || (each.item && call.value(0).toString() != each.item)) return;
                       asked = true;
                       const Exchange again;
                       const ComPtr<Viewer> viewer = visit.viewer();
                       EXPECT_EQ(viewer->ProcessHttpRequest(again.request(), again.response(), again.sessionArgument()),
                                 S_OK);
                       inner = again.body();
                   }));
        EXPECT_THAT(inner, HasSubstr("</FORM>"));
        EXPECT_EQ(Shown(visit), expected);
        EXPECT_EQ(Shown(visit.post("tb=next")), Shown(alone.post("tb=next")));
    }
}

}  // namespace
}  // namespace orvelline::test
