/*
 * Checks the grid viewer as a whole: its properties, what a request leaves of them, the layout of
 * its page, its prompts and its selection formulas. Most settings go in through page scripts,
 * which run before each request and after the fixture has set the document and the page size. What
 * the visitor has changed lives in the view state instead, and several tests set the two against
 * each other. The page is then judged by its body, searched with the fixture's patterns.
 */
#include <limits>

#include "GridFixture.h"
#include "contracts/ReportErrors.h"
#include "contracts/ReportViewer.h"
#include "harness/Invoke.h"

namespace orvelline::test {
namespace {

using GridViewer = GridFixture;
using Limits = std::numeric_limits<double>;

// Sought in the body to tell whether the group tree was written.
constexpr char kTree[] = "class=\"srtree\"";

// Sets the property by name, through the dispatch interface. The copies in the closure let it run
// at each request.
PageScript Setting(const String& property, const Variant& value) {
    return [=](Grid& grid) { Invoke(grid, property, value); };
}

TEST_F(GridViewer, EachPropertyHasItsDefaultAndAValueOfItsOwn) {
    const auto grid = Create(coclass::SorvaneReportGridViewer);
    // Only the flat view starts switched off. Flags already turned over stay so, which means that
    // two of the seven that start true can't share one value: the second would fail its check of
    // the default.
    for (const String flag :
         {u"HasGotoRecordButton", u"HasToggleGroupTreeButton", u"HasToggleViewButton", u"IsBestFitGrid",
          u"IsDisplayGroupTree", u"IsDisplayBottomToolbar", u"IsDisplayTopToolbar", u"IsFlatView"}) {
        const bool initial = flag != u"IsFlatView";
        EXPECT_EQ(Invoke(*grid, flag).toBool(), initial) << ToUtf8(flag);
        Invoke(*grid, flag, !initial);
        EXPECT_EQ(Invoke(*grid, flag).toBool(), !initial) << ToUtf8(flag);
    }
    EXPECT_EQ(Invoke(*grid, u"PageSize").toLong(), 50);
    // None of these replaces the default of 3. NaN needs its own case because it compares false
    // with every number, so a test for "zero or less" alone would let it in.
    for (const double ratio : {0.0, -1.0, Limits::quiet_NaN()}) Call(grid, &Grid::put_GridToTreeRatio, ratio);
    EXPECT_EQ(Get(grid, &Grid::get_GridToTreeRatio), 3.0);

    Invoke(*grid, u"ReportDocument", OpenDocument(u"cities"));
    EXPECT_TRUE(Invoke(*grid, u"ReportDocument").object());
    // An object that is no report document clears this property without an error. The formats
    // below refuse a wrong object with E_NOINTERFACE instead, and the collection set before it is
    // gone as well.
    Invoke(*grid, u"ReportDocument", Create(coclass::ViewerColumnFormats));
    EXPECT_FALSE(Get(grid, &Grid::get_ReportDocument));
    Invoke(*grid, u"ColumnFormats", Create(coclass::ViewerColumnFormats));
    EXPECT_EQ(FailureOf([&] { Invoke(*grid, u"ColumnFormats", OpenDocument(u"cities")); }).hr, E_NOINTERFACE);
    EXPECT_FALSE(Get(grid, &Grid::get_ColumnFormats));

    ComPtr<IConnectionPoint> point;
    // The container itself can be queried, but it has no connection point for this interface.
    EXPECT_EQ(Query<IConnectionPointContainer>(grid)->FindConnectionPoint("6CCCA6F9-D40D-434D-843D-57195430A729"_guid,
                                                                          point.put()),
              CONNECT_E_NOCONNECTION);
}

TEST_F(GridViewer, ARequestUsesUpTheDocumentAndThePageSize) {
    const auto grid = Open(Setting(u"PageSize", 3)).control<Grid>();
    // Neither the 3 that the script set nor the 50 of a new grid.
    EXPECT_EQ(Get(grid, &Grid::get_PageSize), 10);
    // Answers a second request with the used grid and no script, so nothing gives it a document
    // again.
    const Visit again([&] { return grid; }, {});
    EXPECT_EQ(again.result(), E_FAIL);
    EXPECT_THAT(again.body(), HasSubstr("no ReportDocument"));
}

TEST_F(GridViewer, TheViewStateBeatsThePageOnTheTreeButNotOnTheView) {
    PageScript script;
    // The script is looked up at each request, which lets the test change what the page sets
    // between two posts of one visit.
    Visit visit = Open([&](Grid& grid) {
        if (script) script(grid);
    });
    script = Setting(u"IsDisplayGroupTree", false);
    // The first request stored a visible tree in the view state, and that outweighs the page's
    // false.
    EXPECT_THAT(visit.post("").body(), HasSubstr(kTree));
    script = Setting(u"IsFlatView", true);
    // A batch of 25 records appears only in the flat view, so here the page's value did take
    // effect.
    EXPECT_EQ(Batch(visit.post("")), "1-10 of 25");
    script = nullptr;
    // With the script gone, the hidden tree and the flat view both come from the view state, and
    // they last through the next command.
    EXPECT_THAT(Buttons(visit.post("tb=togglegrouptree").post("tb=nextbatch")), HasSubstr("mgrouptree"));
    EXPECT_THAT(visit.body(), Not(HasSubstr(kTree)));
    EXPECT_EQ(Batch(visit), "11-20 of 25");
}

TEST_F(GridViewer, EachFlagTakesAwayItsOwnControls) {
    const std::string moves = "mfirstgrey mprevgrey mnext mlast";
    // Hiding the tree also takes away its toggle and the button for going up. The bottom toolbar
    // has none of these pictures, so its flag shows only in the missing batch text.
    const std::pair<String, std::string> cases[] = {
        {u"HasToggleGroupTreeButton", "mexporttable upd " + moves + " mgotopage"},
        {u"HasToggleViewButton", "mclosedd upd " + moves + " mgotopage"},
        {u"HasGotoRecordButton", "mclosedd mexporttable upd " + moves},
        {u"IsDisplayGroupTree", "mexporttable " + moves + " mgotopage"},
        {u"IsDisplayTopToolbar", ""},
        {u"IsDisplayBottomToolbar", "mclosedd mexporttable upd " + moves + " mgotopage"},
    };
    for (const auto& [flag, buttons] : cases) {
        const Visit visit = OpenFlat(Setting(flag, false));
        EXPECT_EQ(Buttons(visit), buttons) << ToUtf8(flag);
        EXPECT_EQ(Batch(visit).empty(), flag == u"IsDisplayBottomToolbar") << ToUtf8(flag);
    }
}

TEST_F(GridViewer, TheRatioDividesTheWidthBetweenTreeAndGrid) {
    // Captures the width of each scrolling frame. A grid with best fit has no such frame, so only
    // the tree's 200 is found.
    const std::string frames = R"(<div style="overflow:auto;width:(\d+);height:600;position:relative;top:0; left:0;">)";
    const Visit visit = Open(Setting(u"Top", 5));
    EXPECT_THAT(
        visit.body(),
        HasSubstr("<link rel=stylesheet type=\"text/css\" href=\"/sorvanereportviewers/css/default.css\">\r\n"
                  "<style>\r\na {text-decoration:none;}\r\na img {border-style:none; border-width:0;}\r\n</style>\r\n"
                  "\r\n<div style=\"width:800; height:600; top:5; left:0; position:absolute;\">\r\n<table>\r\n\t<tr>"
                  "\r\n\t\t<td VALIGN=\"top\" ALIGN=\"left\">"));
    EXPECT_THAT(visit.body(), HasSubstr("\r\n\t\t</td>\r\n\t</tr>\r\n</table>\r\n</div>"));
    EXPECT_EQ(FindAll(visit, frames), "200");

    // The tree gets 800 / (1 + ratio) and the grid the rest, each cut to a whole number: 0.5 gives
    // 533.3 and 266.7, hence 533 and 266, which add up to one less than 800. An infinite ratio
    // leaves the tree nothing.
    const std::pair<double, const char*> cases[] = {{3, "200 600"}, {0.5, "533 266"}, {Limits::infinity(), "0 800"}};
    for (const auto& given : cases) {
        const auto script = [&](Grid& grid) {
            Call(grid, &Grid::put_IsBestFitGrid, false);
            Call(grid, &Grid::put_GridToTreeRatio, given.first);
        };
        EXPECT_EQ(FindAll(Open(script), frames), given.second);
    }
}

TEST_F(GridViewer, SpeaksTheVisitorsLanguageAndSparesAPlainBrowserTheTree) {
    const Visit visit = OpenFlat({}, {.userAgent = "Lynx/2.8", .language = "de"});
    EXPECT_EQ(Batch(visit), "1-10 von 25");
    // Only the bottom toolbar is translated; the top one keeps its English "of".
    EXPECT_THAT(visit.body(), HasSubstr(">of&nbsp;25<"));
    EXPECT_THAT(visit.body(), Not(HasSubstr(kTree)));
    EXPECT_THAT(visit.body(), Not(HasSubstr("class=\"srgap")));
}

TEST_F(GridViewer, ShowsNoRowUntilItsPromptsAreAnsweredAndThenRemembersTheAnswers) {
    define(
        R"("groups": ["Region"], "filter": "{T.Amount} >= {?Least}", "parameters": [{"name": "Least", "type": "number"}],
              "connections": [{"server": "S", "database": "D", "user": "ann", "passwordSetting": "CitiesPassword"}])");
    const ScopedSetting password(u"CitiesPassword", u"secret");
    // The tree needs data as well, so the prompts must hold with and without it.
    for (const bool hasTree : {true, false}) {
        Visit visit = Open(Setting(u"IsDisplayGroupTree", hasTree));
        // None of these gets past the logon while the password is wrong, not even the commands
        // that have nothing to do with the prompt.
        for (const char* event : {"tb=toggleview", "tb=lastbatch", "grp=", "srprompt=logon"}) {
            visit.post(event, {{"User-SD", "ann"}, {"Password-SD", "wrong"}});
            EXPECT_THAT(visit.body(), HasSubstr("Password-SD")) << event << visit.error();
            EXPECT_THAT(visit.body(), Not(HasSubstr("srgrid"))) << event;
        }
        visit.post("srprompt=logon", {{"User-SD", "ann"}, {"Password-SD", "secret"}});
        // The toggle posted during the prompt still counts, so the grid lists records. Those from
        // 12 to 25 make 14, and the last batch starts after 14 - 10 = 4 of them. Later posts don't
        // repeat the answers.
        EXPECT_EQ(Batch(visit.post("srprompt=param", {{"promptex-Least0", "12"}})), "1-10 of 14");
        EXPECT_EQ(Batch(visit.post("tb=lastbatch")), "5-14 of 14");
        EXPECT_EQ(Records(visit.post("grp=0")), "r12 r13 r14 r15");
    }
    EXPECT_EQ(Open(Setting(u"EnableLogonPrompt", false)).result(), kLogonRequired);
}

TEST_F(GridViewer, KeepsToItsDocumentAndFormulaWhateverReportIsNamed) {
    define(R"("groups": ["City"], "links": [{"text": "Other", "report": "other", "object": "Id"}])");
    define(R"("links": [{"text": "Back", "report": "cities", "object": "Id"}])", u"other");
    Visit visit = Open([](Grid& grid) {
        SetReport(grid, u"missing");
        Call(grid, &Grid::put_SelectionFormula, u"{T.Amount} > 15");
    });
    Visit viewer(coclass::SorvaneReportViewer, [](auto& control) { SetReport(control, u"cities"); });
    const std::string link = "navbookmark=&name=Id&uri=other";
    // The braces evaluate their elements from left to right, so the viewer's state is taken once
    // before it follows the link and once after.
    const std::string states[] = {visit.post(link).viewState(), viewer.viewState(), viewer.post(link).viewState()};
    // Without this check a failed viewer could hand over states that prove nothing.
    ASSERT_EQ(viewer.result(), S_OK) << viewer.error();
    EXPECT_EQ(Cells(visit), "D E") << visit.error();
    for (const std::string& state : states) {
        // Gives the grid a state that may name another report. Its formula keeps r16 to r25, so D
        // and E must remain whatever the state says.
        visit.viewState() = state;
        EXPECT_EQ(Cells(visit.post("")), "D E") << visit.error();
        EXPECT_EQ(TreeEntries(visit), "Cities D E");
    }
}

TEST_F(GridViewer, ShowsOnlyTheRowsThatItsFormulasKeepAndItsTreeLeadsToThem) {
    const struct {
        const char16_t* viewTimeFormula;
        const char* batch;
        const char* flat;
        const char* cityE;  // the group of E among those that are left
        const char* inE;
    } cases[] = {
        {u"", "1-10 of 10", "r16 r17 r18 r19 r20 r21 r22 r23 r24 r25", "0-1", "r21 r22 r23 r24 r25"},
        {u"{T.Amount} > 22", "1-3 of 3", "r23 r24 r25", "0-0", "r23 r24 r25"},
    };
    // Groups are numbered among those that the formulas leave. With West alone it becomes group 0,
    // and E is 0-1 behind D; once amounts up to 22 are gone, D has no records and E moves up to
    // 0-0.
    for (const auto& each : cases) {
        Visit visit = OpenFlat([&](Grid& grid) {
            Call(grid, &Grid::put_SelectionFormula, u"{T.Region} = \"West\"");
            Call(grid, &Grid::put_ViewTimeSelectionFormula, each.viewTimeFormula);
        });
        EXPECT_EQ(Batch(visit), each.batch);
        EXPECT_EQ(Records(visit), each.flat);
        EXPECT_EQ(TreeEntries(visit), "Cities West");
        EXPECT_EQ(Records(visit.post(std::string("grp=") + each.cityE)), each.inE) << visit.error();
    }
}

}  // namespace
}  // namespace orvelline::test
