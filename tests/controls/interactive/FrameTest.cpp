/*
 * Checks the frame that the interactive viewer draws around its page: toolbars, title, tree,
 * search wizard and scripts, and the sizes and events that go with them. Page scripts set the
 * viewer up before each request, and posts then play the visitor. Most checks look for pictures or
 * pieces of markup in the body, while PlaceOf() tells which group and page a visit has reached.
 * The later tests add event sinks, one of which sends the same viewer a second request while the
 * first is still being written.
 */
#include "InteractiveVisit.h"
#include "harness/Invoke.h"

namespace orvelline::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

using Switch = HRESULT (COMCALL Viewer::*)(VARIANT_BOOL) noexcept;

// Takes the setters themselves, so that a case can list the flags it turns off. The list is copied
// into the script, which applies it anew at each request, and a setter that fails isn't passed
// over.
PageScript Off(std::vector<Switch> switches) {
    return [=](Viewer& viewer) {
        for (const Switch each : switches) CheckHR((viewer.*each)(VARIANT_FALSE));
    };
}

// The logo, then the top toolbar, then the bottom one.
std::string Pictures(const Visit& visit) { return FindAll(visit, R"(<img src="[^"]*/toolbar/m(\w+)\.gif)"); }

TEST(InteractiveFrame, ShowsTheToolsThatThePageAllows) {
    const std::string moves = "firstgrey prevgrey next last";
    const std::string tools = "gotopage export print search zoom help";
    // The first case shows everything, with first and prev greyed because the visit opens on page
    // 1; the bottom toolbar repeats only the moves. Turning the tree off swaps closedd for
    // grouptree. With IsOwnPage and IsSeparatePages off, export and print are missing and no move
    // is greyed. Without its navigation buttons the bottom toolbar has no pictures left, and
    // without a page the top toolbar goes too.
    const std::pair<PageScript, std::string> cases[] = {
        {{}, "logo viewlist closedd " + moves + " " + tools + " " + moves},
        {Off({&Viewer::put_HasHeaderArea, &Viewer::put_IsDisplayGroupTree, &Viewer::put_HasPageBottomToolbar}),
         "viewlist grouptree " + moves + " " + tools},
        {Off({&Viewer::put_HasViewList, &Viewer::put_HasToggleGroupTreeButton, &Viewer::put_IsOwnPage,
              &Viewer::put_HasHelpButton, &Viewer::put_IsSeparatePages}),
         "logo first prev next last gotopage search zoom first prev next last"},
        {Off({&Viewer::put_HasPageNavigationButtons, &Viewer::put_HasGotoPageButton, &Viewer::put_HasSearchButton,
              &Viewer::put_HasZoomFactorList, &Viewer::put_HasExportButton}),
         "logo viewlist closedd print help"},
        {Off({&Viewer::put_IsDisplayToolbar}), "logo"},
        {Off({&Viewer::put_IsDisplayPage}), "logo"},
    };
    for (const auto& [script, pictures] : cases) EXPECT_EQ(Pictures(Open(script)), pictures);
}

// What XML forbids, in a text of the page script's, reaches the page as U+FFFD, wherever the text stands. A name is
// written in another form.
TEST(InteractiveFrame, WritesNoCharacterThatMarkupForbidsFromAnyTextOfThePage) {
    // The flag says whether the replaced text should be found in the body.
    const std::pair<const char16_t*, bool> cases[] = {
        {u"PageTitle", true}, {u"PageLogo", true}, {u"StyleSheetFileName", true}, {u"URI", true}, {u"Name", false}};
    for (const auto& [property, isShown] : cases) {
        const Visit visit = Open([&](Viewer& viewer) { Invoke(viewer, property, u"I\uFFFE\u0001x"); });
        const auto has = [&](const char* text) { return visit.body().find(text) != std::string::npos; };
        EXPECT_FALSE(has("\uFFFE") || has("\x01")) << ToUtf8(property);
        // Two forbidden characters in a row give two replacements, not one for the pair.
        EXPECT_EQ(has("I\uFFFD\uFFFDx"), isShown) << ToUtf8(property);
    }
}

// Only the title is markup: a file name or an address stays inside its attribute.
TEST(InteractiveFrame, KeepsEveryOtherTextOfThePageInsideItsAttribute) {
    for (const char16_t* property : {u"PageLogo", u"StyleSheetFileName", u"URI"}) {
        // Written as it is, the quote would end the attribute and the bracket its tag, and the
        // bold element would appear in the body.
        const Visit visit = Open([&](Viewer& viewer) { Invoke(viewer, property, u"x\"><b>q</b>"); });
        EXPECT_THAT(visit.body(), Not(HasSubstr("<b>q</b>"))) << ToUtf8(property);
    }
}

TEST(InteractiveFrame, GreysWhatCannotBeUsedInTheViewOnShow) {
    Visit visit = Open([](Viewer& viewer) { viewer.put_HasRefreshButton(VARIANT_TRUE); });
    // Posts the command and then lists the greyed pictures, the top toolbar's before the bottom
    // one's. That is why each move appears twice, while refresh, which only the top has, appears
    // once.
    const auto greyed = [&](const char* command) { return FindAll(visit.post(command), R"(/m(\w+)grey\.gif)"); };
    // The second page has neighbours on both sides, so nothing is greyed.
    EXPECT_EQ(greyed("tb=next"), "");
    EXPECT_EQ(greyed("tb=last"), "next last next last");
    EXPECT_EQ(greyed("brch=0-0&drillname=Brazil"), "first prev next last refresh first prev next last");
}

TEST(InteractiveFrame, IsSizedAroundThePageTheTreeAndTheWizard) {
    const auto wizard = Make<WizardProbe>();
    // Reads the first match only, since stoi stops at the space between two. If nothing matches it
    // throws, which fails the test instead of yielding a zero.
    const auto number = [](const Visit& visit, const char* pattern) { return std::stoi(FindAll(visit, pattern)); };
    const auto size = [&](const Visit& visit) {
        return std::tuple(number(visit, R"(<table width=(\d+) height)"), number(visit, R"( height=(\d+) class)"),
                          number(visit, R"re(valign=top height="(\d+)">)re"));
    };
    Visit visit = Open([](Viewer& viewer) { viewer.put_Top(100); }, {}, wizard);
    // The page's own size is read from the body, so the sums below hold for whatever size the
    // report has.
    const int width = number(visit, R"(overflow:visible;width:(\d+))");
    const int height = number(visit, R"(overflow:visible;width:\d+;height:(\d+))");
    // The page lies 15 below the Top that was set, and 5 to the right of the tree, which takes a
    // quarter of the page's width.
    EXPECT_THAT(visit.body(), HasSubstr("top:115;left:" + std::to_string(5 + width / 4) + ";"));
    EXPECT_EQ(size(visit), std::tuple(width + width / 4, height + 184, height + 134));
    // Closing the tree takes its quarter off the width again. The wizard adds its height to both
    // heights, and the inner one also loses 200, from 134 above the page's height to 66 below it.
    EXPECT_EQ(size(visit.post("tb=tglgrptree").post("tb=tglbsearch")),
              std::tuple(width, height + 184 + WizardProbe::kHeight, height - 66 + WizardProbe::kHeight));
    // The shift of 15 is for drawing only: the property keeps its value through the requests.
    EXPECT_EQ(Get(visit.control(), &Viewer::get_Top), 100);

    EXPECT_EQ(size(Open(Off({&Viewer::put_HasHeaderArea, &Viewer::put_IsDisplayGroupTree}))),
              std::tuple(width, height + 126, height + 126));
    // With no page to measure.
    EXPECT_EQ(size(Open(Off({&Viewer::put_IsDisplayPage}))), std::tuple(800, 784, 734));
}

TEST(InteractiveFrame, SpeaksTheVisitorsLanguageAndKeepsThePagesTitle) {
    Asking german;
    german.language = "de";
    EXPECT_THAT(Open({}, german).body(), HasSubstr("html/InteractiveViewerHelp_de.htm\" target=\"_blank\""));
    EXPECT_THAT(Open().body(), HasSubstr("nowrap>\r\nSorvane Report</td>"));
    // The title is written as markup, tags included. A null logo leaves its cell empty and doesn't
    // bring back a default picture.
    const Visit titled = Open([](Viewer& viewer) {
        Call(viewer, &Viewer::put_PageTitle, u"<i>Sales</i>");
        Call(viewer, &Viewer::put_PageLogo, nullptr);
    });
    EXPECT_THAT(titled.body(), AllOf(HasSubstr("nowrap>\r\n<i>Sales</i></td>"), HasSubstr("width=20%>\r\n</td>")));
}

TEST(InteractiveFrame, EscapesTheAddressInItsScript) {
    const Visit visit = Open([](Viewer& viewer) { Call(viewer, &Viewer::put_URI, u"/a\"</script><b>"); });
    // The quote could end the string in the script, and the closing tag the script itself. Finding
    // doExport proves that the script was written at all, without which the second check would
    // mean nothing.
    EXPECT_THAT(visit.body(), AllOf(HasSubstr("function doExport"), Not(HasSubstr("</script><b>"))));
}

TEST(InteractiveFrame, GivesWayToThePageViewerOnAPlainBrowserAndDuringAPrompt) {
    const auto wizard = Make<WizardProbe>();
    Visit plain = Open({}, FromBrowser(kPlainBrowser), wizard);
    // A plain browser gets the tree and the search button from the page viewer, without the
    // frame's srpage. The search command is posted here to show that even then the wizard isn't
    // asked to render.
    EXPECT_THAT(plain.post("tb=tglbsearch").body(),
                AllOf(HasSubstr("/closed.gif"), HasSubstr("Americas"), Not(HasSubstr("\"srpage\""))));
    EXPECT_THAT(wizard->calls, Not(testing::Contains(HasSubstr("Render"))));
    EXPECT_THAT(Open(Off({&Viewer::put_HasBooleanSearchButton}), FromBrowser(kPlainBrowser)).body(),
                Not(HasSubstr("/closed.gif")));

    // While the report waits for an answer, the prompt takes the place of the page.
    EXPECT_THAT(Open([](Viewer& viewer) { SetReport(viewer, u"payroll"); }).body(),
                AllOf(HasSubstr("srprompt"), Not(HasSubstr("\"srpage\""))));
}

TEST(InteractiveFrame, ShowsTheCreditsForOneRequest) {
    Visit visit = Open();
    // The visitor is on page 2 before the credits replace the page. Closing them must lead back
    // there, so the credits may not disturb the place in the view state.
    EXPECT_THAT(visit.post("tb=next").post("tb=credits").body(),
                AllOf(HasSubstr("Powered by Sorvane"), Not(HasSubstr("\"srpage\""))));
    EXPECT_THAT(visit.post("credits=close").body(), HasSubstr("\"srpage\""));
    EXPECT_EQ(PlaceOf(visit), "@2");
}

TEST(InteractiveFrame, FiresTheRenderEventsButNoEventForItsOwnCommands) {
    std::vector<String> heard;
    std::optional<Connection> listening;
    Visit visit = Open([&](Viewer& viewer) {
        // The script runs before each request, so the list holds the events of the latest one
        // only. Replacing the connection also destroys the earlier one, which keeps an event from
        // being heard twice.
        heard.clear();
        listening.emplace(&viewer, ISorvaneReportViewerEvents::iid, [&](DISPID id, DispatchCall& call) {
            const auto event = ViewerEvent{id};
            // In both events the first argument is a name: the command in one, the view in the
            // other.
            if (event == ViewerEvent::OnToolbarCommand || event == ViewerEvent::BeforeRenderViewItem) {
                heard.push_back(call.value(0).toString());
            }
        });
    });
    // The viewer handles this command itself, so only the two views are heard. The next one isn't
    // its own and reaches the page's sink, before anything is rendered.
    visit.post("tb=tglbsearch");
    EXPECT_THAT(heard, testing::ElementsAre(u"GroupTree", u"Page"));
    visit.post("tb=tableexport");
    EXPECT_THAT(heard, testing::ElementsAre(u"tableexport", u"GroupTree", u"Page"));
}

// A sink may have the viewer answer another request while it writes this one, and either page is whole. The one that
// the sink asked for leaves this one's toolbars, views and page as they were.
TEST(InteractiveFrame, IsWholeWhenASinkAsksForAnotherPageMeanwhile) {
    // An event and the item it must concern; null accepts the first event of that kind, whatever
    // it is about.
    const std::pair<ViewerEvent, const char16_t*> moments[] = {
        {ViewerEvent::BeforeRender, nullptr},  // the top toolbar's
        {ViewerEvent::BeforeRenderViewItem, u"Page"},
    };
    // A view state from a separate visit, which the inner request posts back as a returning
    // visitor would.
    const std::string posted = ViewStateOf(Open().body()).value();
    // Null for a first visit, without a view state.
    const char* inners[] = {nullptr, "tb=last", "brch=2&drillname=Europe"};
    for (const auto& moment : moments) {
        for (const char* argument : inners) {
            SCOPED_TRACE((moment.second ? ToUtf8(moment.second) : "toolbar") + " " + (argument ? argument : ""));
            std::vector<std::string> inner;
            std::optional<Connection> listening;
            Visit visit = Open([&](Viewer& viewer) {
                listening.emplace(&viewer, ISorvaneReportViewerEvents::iid, [&](DISPID id, DispatchCall& call) {
                    const auto& [event, item] = moment;
                    // Only the first matching event starts an inner request. That request fires
                    // the same events on the same viewer, and without the check on the list it
                    // would start another, and so on without end.
                    if (ViewerEvent{id} != event || !inner.empty() || (item && call.value(0).toString() != item))
                        return;
                    // Has to come before the inner request, because the filled list is what stops
                    // the recursion.
                    inner.emplace_back();
                    Asking asking;
                    if (argument) asking.form = EventForm("SorvaneViewer", argument, posted);
                    // The inner request has a request and a response of its own and shares only
                    // the viewer, so any mixing of the two pages must come from the viewer's
                    // state.
                    const Exchange again(asking);
                    EXPECT_EQ(viewer.ProcessHttpRequest(again.request(), again.response(), again.sessionArgument()),
                              S_OK);
                    inner.back() = again.body();
                });
            });
            // Proves that the sink did run, and makes the uses of the first element below valid.
            ASSERT_EQ(inner.size(), 1u);
            // Compared with an undisturbed visit, to show that the inner request took nothing from
            // the outer toolbars.
            EXPECT_EQ(Pictures(visit), Pictures(Open()));
            std::vector<std::string> pages = {visit.body()};
            // Only an inner first visit shows page 1 of the whole report, like the outer one. The
            // others go to the last page or into Europe, so for them only the end of the form is
            // checked.
            if (!argument) pages.push_back(inner[0]);
            for (const std::string& page : pages) {
                EXPECT_THAT(page, AllOf(HasSubstr("\"srpage\""), HasSubstr(">Americas</a>"), HasSubstr("Page 1 of 8"),
                                        HasSubstr("</FORM>")));
            }
            EXPECT_THAT(inner[0], HasSubstr("</FORM>"));
        }
    }
}

TEST(InteractiveViewStack, LeadsBackToAViewOfTheSameRequest) {
    // Drills down twice before the request is handled, first into group 1 and then into its first
    // subgroup.
    const auto drillTwice = [](Viewer& viewer) {
        for (const StringView text : {u"1", u"1-0"}) {
            const auto path = Create(coclass::GroupPath);
            Call(path, &IGroupPath::putText, text);
            Call(viewer, &Viewer::DrillDown, path, text);
        }
    };
    // Index 0 is the first of the two views, group 1 on page 1. Without an index the latest view
    // stays, and an index beyond the stack fails the request.
    EXPECT_EQ(PlaceOf(Open(drillTwice).post("tb=viewstack&index=0")), "1@1");
    EXPECT_EQ(PlaceOf(Open(drillTwice).post("tb=viewstack")), "1-0@1");
    EXPECT_TRUE(Failed(Open(drillTwice).post("tb=viewstack&index=9").result()));
    EXPECT_EQ(PlaceOf(Open().post("brch=2").post("tb=viewstack&index=0")), "2@1");
}

TEST(InteractiveProperties, KeepTheirOwnRulesForOddValues) {
    const auto viewer = Create(coclass::SorvaneReportInteractiveViewer);
    VARIANT_BOOL flag = 0;
    // One flag returns the 5 just as it was given, while the other turns any nonzero value into
    // VARIANT_TRUE. The calls go to the methods directly because the exact values and result codes
    // matter here.
    viewer->put_EnableBooleanSearch(5);
    viewer->get_EnableBooleanSearch(&flag);
    EXPECT_EQ(flag, 5);
    viewer->put_HasHelpButton(5);
    viewer->get_HasHelpButton(&flag);
    EXPECT_EQ(flag, VARIANT_TRUE);
    // Setting this succeeds but has no effect.
    EXPECT_EQ(viewer->put_RenderAsHTML32(VARIANT_TRUE), S_OK);
    EXPECT_FALSE(Get(viewer, &Viewer::get_RenderAsHTML32));
    // The getters don't agree on a null pointer: one answers E_POINTER and the other E_INVALIDARG,
    // and callers may tell them apart.
    EXPECT_EQ(viewer->get_HasHelpButton(nullptr), E_POINTER);
    EXPECT_EQ(viewer->get_HasHeaderArea(nullptr), E_INVALIDARG);
}

}  // namespace
}  // namespace orvelline::test
