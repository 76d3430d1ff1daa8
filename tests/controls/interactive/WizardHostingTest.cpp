/*
 * Drives the interactive viewer through whole requests with a recording wizard as its search
 * control, and checks both what the wizard was told and what the page shows. A test opens a visit,
 * posts commands as a browser would, and then reads the markup, the place in the report or the
 * wizard's calls. One wizard serves all visits of a test that go through the fixture, so what a
 * test sets on it steers the requests that follow, while its calls are emptied at each request. A
 * search result travels through the wizard: the test stores the event's arguments there, posts an
 * action, and the wizard fires them at the viewer.
 */
#include "InteractiveVisit.h"
#include "harness/TwinsReport.h"

namespace orvelline::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// GoogleTest makes a new fixture for each test, so the wizard's settings do not leak from one test
// into another, though they do last from visit to visit within one.
class WizardHosting : public testing::Test {
protected:
    Visit open(PageScript script = {}, Asking asking = {}) {
        return Open(std::move(script), std::move(asking), wizard_);
    }

    Visit& chooseResult(Visit& visit, int32_t page, int32_t section, StringView group, StringView value,
                        StringView groupName = u"Found") {
        const auto path = Create(coclass::GroupPath);
        Call(path, &IGroupPath::putText, group);
        // These are the event's arguments in their order. The wizard uses them up at its next
        // event, so they are set anew for each result, just before the post that makes it fire.
        wizard_->result = {page, section, Query<IDispatch>(path), value, groupName};
        return visit.post("action=bs");
    }

    // Looks for the start of what the probe's Render writes, so it is true only if the viewer put
    // that markup into the page.
    static bool ShowsWizard(const Visit& visit) { return visit.body().find("[wizard") != std::string::npos; }
    // The names come back joined by blanks, so "Main Report Goals Found" is three views: "Main
    // Report", "Goals" and "Found".
    static std::string Views(const Visit& visit) { return FindAll(visit, R"(tb=views[^>]*>([^<]*)<)"); }
    static std::string ViewOnShow(const Visit& visit) {
        return FindAll(visit, R"re(aria-current="true" href="[^"]*tb=views[^>]*>([^<]*)<)re");
    }

    const ComPtr<WizardProbe> wizard_ = Make<WizardProbe>();
};

TEST_F(WizardHosting, LeadsTheWizardThroughTheRequestWhateverItAnswers) {
    // Together with the E_INVALIDARG that the probe answers to an event, this makes two steps of
    // the second request fail. The viewer must still save, render and leave.
    wizard_->searchOutcome = E_FAIL;
    Visit visit = open();
    // While the search is closed the wizard is updated, saved and left, but neither prepared nor
    // rendered.
    EXPECT_THAT(wizard_->calls, ElementsAre("Update", "Save", "Leave"));
    EXPECT_THAT(visit.body(), HasSubstr("mwizardnext.gif"));

    visit.post("tb=tglbsearch").post("tb=next");
    // These are the calls of the last post alone. The state is loaded before the event is passed
    // on, and Leave comes last, after the markup has been fetched with the prefix and suffix still
    // set.
    EXPECT_THAT(wizard_->calls, ElementsAre("Load state", "later hit", "Update", "Event tb=next",
                                            "PreRender SorvaneViewer 1033 menu 2", "Save", "Render", "Leave"));
    EXPECT_THAT(visit.body(), AllOf(HasSubstr("[wizard javascript:SorvaneEvent('SorvaneViewer','command')]</td>"),
                                    HasSubstr("</table><script language=\"javascript\">done()</script>"),
                                    Not(HasSubstr("mwizardnext.gif"))));
    // The wizard heard "tb=next" and refused it, yet the report turned its page.
    EXPECT_EQ(PlaceOf(visit), "@2");
    EXPECT_FALSE(ShowsWizard(visit.post("tb=tglbsearch")));
}

TEST_F(WizardHosting, OpensOnceForASearchThatThePageBegan) {
    // An empty list of fields does not begin a search. One field does, and further down a formula
    // alone does too.
    wizard_->fields = Create(coclass::Strings);
    EXPECT_FALSE(ShowsWizard(open()));
    Call(wizard_->fields, &IStrings::Add, u"Sales.Order");
    EXPECT_TRUE(ShowsWizard(open()));

    wizard_->fields = nullptr;
    wizard_->formula = u"true";
    Visit visit = open();
    EXPECT_TRUE(ShowsWizard(visit));
    // The formula is still set on the wizard, but the toggle closed the search and the next
    // request must not open it again.
    EXPECT_FALSE(ShowsWizard(visit.post("tb=tglbsearch").post("tb=next")));
}

TEST_F(WizardHosting, NoRequestEnablesASearchThatThePageForbids) {
    // The script runs at each request, so the page forbids the search anew before each posted
    // command is handled.
    Visit forbidden = open([](Viewer& viewer) { viewer.put_EnableBooleanSearch(VARIANT_FALSE); });
    EXPECT_FALSE(ShowsWizard(forbidden.post("tb=tglbsearch").post("bsenable=yes")));

    for (const bool allowed : {true, false}) {
        const auto viewer = Create(coclass::SorvaneReportInteractiveViewer);
        SetReport(*viewer, u"sales");
        Call(viewer, &Viewer::put_EnableBooleanSearch, allowed);
        // Hands the same viewer to all requests and sets nothing on it again, so its property
        // shows what the requests themselves left behind.
        Visit visit([=] { return viewer; }, {});
        // The second "no" meets a search that is already off. If the viewer took that for the
        // page's own setting, the "yes" below could not bring back true. Where the page itself
        // said false, "yes" must leave it false.
        visit.post("bsenable=no").post("bsenable=no");
        EXPECT_FALSE(Get(viewer, &Viewer::get_EnableBooleanSearch));
        visit.post("bsenable=yes");
        EXPECT_EQ(Get(viewer, &Viewer::get_EnableBooleanSearch), allowed);
    }
}

// The page hands over a wizard of its own report. In the report that a link led to, it searches that one.
TEST_F(WizardHosting, TurnsToTheReportThatALinkLedTo) {
    Visit visit = open();
    // The search is open when the link is followed, so this also shows that the link closes it.
    visit.post("tb=tglbsearch").post("navbookmark=&name=Item&uri=stock");
    EXPECT_THAT(visit.body(), AllOf(HasSubstr("\"srpage\""), Not(HasSubstr("mwizardnext.gif"))));
    EXPECT_FALSE(ShowsWizard(visit));
    // The saved search belonged to the first report, so nothing of it may travel on in the state
    // of the second.
    EXPECT_FALSE(visit.state().contains(u"BooleanSearch"));

    EXPECT_THAT(visit.post("tb=next").body(), HasSubstr("mwizardnext.gif"));
    EXPECT_TRUE(ShowsWizard(visit.post("tb=tglbsearch")));
    // The document comes before any other noted call, so the wizard knows its new report before it
    // loads state or updates.
    EXPECT_EQ(wizard_->calls.front(), "Document Stock by warehouse");
    EXPECT_EQ(PlaceOf(visit.post("tb=next")), "@2");
    EXPECT_TRUE(ShowsWizard(visit));
}

TEST_F(WizardHosting, AResultLeadsOutOfASubreportToItsRecord) {
    Visit visit = open();
    // The visit first goes into the subreport's view, and the result then names group 2 on page 2
    // of the main report.
    chooseResult(visit.post("subrpt=0:Targets&drillname=Goals"), 2, -1, u"2", u"SO-4102");
    // There is no "Targets:" in front, so the viewer has left the subreport, although the view
    // named Goals stays in the menu.
    EXPECT_EQ(PlaceOf(visit), "2@2");
    EXPECT_EQ(Views(visit), "Main Report Goals Found");
    // The beginning of a value is enough: "SO-" marks a field whose text contains "SO-4".
    EXPECT_THAT(FindAll(chooseResult(visit, 1, -1, u"2", u"SO-"), R"(class="[^"]*srmarked[^>]*>([^<]*))"),
                HasSubstr("SO-4"));
}

TEST_F(WizardHosting, AResultOutsideAnyGroupAddsNoView) {
    Visit visit = open();
    // With an empty path the result shows page 3 of the whole report, although the visit stood in
    // the view of group 2.
    EXPECT_EQ(PlaceOf(chooseResult(visit.post("brch=2&drillname=Europe"), 3, 0, u"", u"")), "@3");
    EXPECT_EQ(Views(visit), "Main Report Europe");
    EXPECT_EQ(PlaceOf(visit.post("tb=views&index=1")), "2@1");
    // The result moved the main view itself, so coming back to it finds page 3, while the Europe
    // view kept its own page 1.
    EXPECT_EQ(PlaceOf(visit.post("tb=views&index=0")), "@3");
}

// A result's view is named as a drill names it, by the groups above it where two would read alike, and the menu marks
// the view on show.
TEST_F(WizardHosting, NamesAResultsViewByItsGroupsAndMarksTheViewOnShow) {
    const TwinsReport twins;
    Visit visit = open([](Viewer& viewer) { SetReport(viewer, u"twins"); });
    EXPECT_EQ(ViewOnShow(visit), "Main Report");
    // Both results give "Same" as their group name but lie in different groups, so the name alone
    // would not tell the two views apart.
    chooseResult(visit, 1, -1, u"0-1", u"1", u"Same");
    chooseResult(visit, 1, -1, u"1-0", u"3", u"Same");
    EXPECT_EQ(Views(visit), "Main Report A / Same B / Same");
    EXPECT_EQ(ViewOnShow(visit), "B / Same");
    EXPECT_EQ(ViewOnShow(visit.post("tb=views&index=1")), "A / Same");
    // A menu of commands, such as the zoom's, has no item on show: the only marked item is the view's.
    EXPECT_THAT(FindAll(visit, R"re(href="[^"]*tb=(zoom))re"), HasSubstr("zoom"));
    // The zoom links are looked for first, because on a page without them this check would hold
    // for want of any other menu.
    EXPECT_EQ(FindAll(visit, R"re(aria-current="true" href="[^"]*tb=(\w+))re"), "views");
}

TEST_F(WizardHosting, ExportsTheTableAloneWithLinksBackToThePage) {
    Asking asking;
    // The quote and angle brackets in the server name, and the apostrophes in the URI, show that
    // both are encoded before they reach a link: the name becomes host%22%3E%3Cb%3E and '1'
    // becomes %271%27.
    asking.variables = {{"HTTPS", "on"}, {"SERVER_NAME", "host\"><b>"}, {"SERVER_PORT", "8443"}};
    Visit visit = open([](Viewer& viewer) { Call(viewer, &Viewer::put_URI, u"/r.asp?a='1'"); }, asking);
    visit.post("tb=tglbsearch");
    for (const auto& [format, type] : {std::pair("MS Word", "application/msword"),
                                       std::pair("MS Excel", "application/vnd.ms-excel"), std::pair("HTML", "")}) {
        visit.post(std::string("tb=tableexport&text=") + format);
        EXPECT_EQ(visit.exchange().contentType(), type);
    }
    EXPECT_THAT(wizard_->calls, Contains("IsResultsExport"));
    // In an export the prefix is a whole address instead of a script call, and the suffix is
    // empty. The URI already has a query, so the event's arguments follow an ampersand.
    EXPECT_THAT(visit.body(), HasSubstr("[wizard https://host%22%3E%3Cb%3E:8443/r.asp?a=%271%27"
                                        "&SorvaneEventTarget=SorvaneViewer&bsenable=no&command]"));
    // Lists the tags in order, closing ones with their slash. A toolbar, a group tree or a form
    // around the table would add tags here.
    EXPECT_EQ(FindAll(visit, R"(<(/?\w+))"), "div div table tr td /td /tr tr /tr /table script /script /div /div");
}

TEST_F(WizardHosting, AnExportedLinkIsAWholeAddressWhateverTheFormOfTheUri) {
    Asking asking;
    asking.variables = {{"SERVER_NAME", "host"}, {"SERVER_PORT", "81"}, {"URL", "/app/page.asp"}};
    // The first URI is relative although its query contains "://", so it is resolved in /app/. The
    // second is a query alone and keeps page.asp. The third is already whole, so the server's name
    // and port are not used, and it gets a question mark because it has no query yet.
    for (const auto& each : {std::pair(u"r.asp?to=http://x", "http://host:81/app/r.asp?to=http://x&"),
                             std::pair(u"?a=1", "http://host:81/app/page.asp?a=1&"),
                             std::pair(u"https://front/r.asp", "https://front/r.asp?")}) {
        // The script may hold the loop variable by reference, because the visit ends within the
        // same turn of the loop.
        Visit visit = open([&](Viewer& viewer) { Call(viewer, &Viewer::put_URI, each.first); }, asking);
        visit.post("tb=tglbsearch").post("tb=tableexport&text=HTML");
        EXPECT_THAT(visit.body(), HasSubstr(std::string("[wizard ") + each.second + "SorvaneEventTarget="));
    }
}

TEST_F(WizardHosting, AnExportLeavesThePagesSettingsAsTheyWere) {
    // An export leaves out the page's surroundings, so this checks that the settings for them read
    // true again afterwards and that the viewer no longer stands in export mode.
    const auto expectUntouched = [](const Visit& visit) {
        const auto viewer = visit.control<Viewer>();
        EXPECT_TRUE(Get(viewer, &Viewer::get_IsOwnPage) && Get(viewer, &Viewer::get_IsOwnForm));
        EXPECT_TRUE(Get(viewer, &Viewer::get_IsDisplayPage) && Get(viewer, &Viewer::get_IsDisplayGroupTree) &&
                    Get(viewer, &Viewer::get_IsDisplayToolbar));
        EXPECT_FALSE(Get(viewer, &Viewer::get_ResultsExport));
    };
    const char* command = "tb=tableexport&text=HTML";
    expectUntouched(open().post(command));
    expectUntouched(open({}, FromBrowser(kPlainBrowser)).post(command));
    // Here the page asks for the export through the property instead of a command. The property
    // must read false once the request is over.
    expectUntouched(open([](Viewer& viewer) { viewer.put_ResultsExport(VARIANT_TRUE); }));

    // The lone bracket is no valid formula, so the request fails on its way. The wizard must still
    // be left and the settings given back.
    Visit failing = open([](Viewer& viewer) { Call(viewer, &Viewer::put_SelectionFormula, u"("); });
    EXPECT_TRUE(Failed(failing.post(command).result()));
    EXPECT_EQ(wizard_->calls.back(), "Leave");
    expectUntouched(failing);
}

// A wizard of another maker cannot copy itself, so no request can run inside one that drives it: the sink's request
// fails, and the running one goes on as it would have.
TEST_F(WizardHosting, ARequestInsideAnotherFailsWhenTheWizardCannotCopyItself) {
    Visit alone = open();
    // The page that two steps forward give without a request inside them, as the measure for the
    // visit below.
    const std::string expected = ComparablePage(alone.post("tb=next").post("tb=next").body());
    bool armed = false;
    HRESULT inner = S_OK;
    std::optional<Connection> listening;
    Visit visit = open([&](Viewer& viewer) {
        // The connection lives outside the script, which runs at each request. Emplacing it again
        // ends the former connection, so one sink listens at a time.
        listening.emplace(&viewer, ISorvaneReportViewerEvents::iid, [&, viewer = &viewer](DISPID, DispatchCall&) {
            // Disarms before the inner request starts, so events raised from then on do not begin
            // yet another one. Being unarmed at first also lets the opening request pass
            // undisturbed.
            if (!std::exchange(armed, false)) return;
            const Exchange again;
            inner = viewer->ProcessHttpRequest(again.request(), again.response(), again.sessionArgument());
        });
    });
    armed = true;
    visit.post("tb=next");
    EXPECT_EQ(inner, E_NOINTERFACE);
    // Reaches the same page as the undisturbed visit, so the refused inner request neither turned
    // a page nor lost one.
    EXPECT_EQ(ComparablePage(visit.post("tb=next").body()), expected);
}

}  // namespace
}  // namespace orvelline::test
