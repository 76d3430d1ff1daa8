/*
 * Checks how the page is laid out and which toolbar buttons it offers, depending on browser,
 * display options and current view. Skeleton reduces a page to the viewer's own container tags,
 * with [bar], [tree] and [report] marking where the parts begin, so a whole layout can be compared
 * as one string. ControlsOf does the same for the toolbar. PlaceByHand gives the tests a fixed
 * position and size, from which the expected coordinates follow.
 */
#include <regex>

#include "ViewerVisit.h"
#include "harness/OddReport.h"
#include "harness/Servers.h"

namespace orvelline::test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char kExplorer6[] = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)";
constexpr char kExplorer3[] = "Mozilla/3.0 (compatible; MSIE 3.02; Windows 95)";
constexpr char kNetscape4[] = "Mozilla/4.7 [en] (WinNT; I)";
constexpr char kTextBrowser[] = "Lynx/2.8";
constexpr char kPhone[] = "DoCoMo/1.0/N503i/c10";

// The viewer's own tags in their order, without the renderers'.
std::string Skeleton(const std::string& html) {
    // Only the third group, the word after "sr", is written out in brackets; the other
    // alternatives are kept as they stand in the page. A new group ahead of it would shift that
    // number. Static, so the pattern is compiled once.
    static const std::regex tag(R"(<div style=["'](width|overflow|position)[^>]*>|<div class="sorvanestyle"[^>]*>|)"
                                R"(<table>(<tr>)?|<td valign='top'[^>]*>|class="sr(bar|tree|report))");
    std::string tags;
    for (std::sregex_iterator match(html.begin(), html.end(), tag), end; match != end; ++match) {
        tags += (*match)[3].matched ? "[" + match->str(3) + "]" : match->str();
    }
    return tags;
}

// Best fit is turned off so that the layout uses the size given here.
void PlaceByHand(Viewer& viewer) {
    viewer.put_IsBestFitPage(VARIANT_FALSE);
    viewer.put_Top(10);
    viewer.put_Left(20);
    viewer.put_Width(800);
    viewer.put_Height(600);
}

// The report's data reaches the page through the renderers and the viewer alike: what XML forbids in it becomes
// U+FFFD, a NUL too, and the rest of the text stays.
TEST(ViewerLayout, ShowsWhatMarkupCannotHoldAsReplacementCharacters) {
    // The length of 10 is given because the NUL would otherwise end the literal. The bytes EF BF
    // BE are U+FFFE in UTF-8, well formed but not a character XML allows.
    const OddReport report("text", std::string_view("a\0b\x01\xEF\xBF\xBE<c\n", 10));
    const std::string page = ViewerVisit([](Viewer& viewer) { SetReport(viewer, u"odd"); }).html();
    // NUL, \x01 and U+FFFE each become one U+FFFD, and "<" is escaped rather than replaced.
    EXPECT_THAT(page, HasSubstr("a\uFFFDb\uFFFD\uFFFD&lt;c"));
    // Here too the length of 3 makes the NUL one of the characters searched for.
    EXPECT_EQ(page.find_first_of(std::string_view("\0\x01\x0B", 3)), std::string::npos);
}

// From top 10, left 20 and 800 by 600: the bar stands at 10, and tree and report begin 60 lower,
// at 70. The tree takes 200 of the width, so the report starts at 20 + 200 = 220 and keeps 800 -
// 200 = 600. Netscape 4 gets a table with positioned cells, and the text browser a plain table
// without tree.
TEST(ViewerLayout, SuitsTheBrowser) {
    const std::string absolute =
        R"(<div style="width:800; height:600; top:10; left:20; position:absolute">[bar])"
        R"(<div style="overflow:auto;width:200;height:600;position:absolute;top:70;left:20">[tree])"
        R"(<div class="sorvanestyle" style="margin-left:15;overflow:auto;width:600;height:600;position:absolute;top:70;left:220">[report])";
    const std::pair<const char*, std::string> cases[] = {
        {kExplorer6, absolute},
        {kDesktopBrowser, absolute},
        {kNetscape4,
         "<table><tr><td valign='top' colspan='2'>[bar]<div style='position:absolute;top:70'><td valign='top'>[tree]"
         "<td valign='top'><div style='position:absolute;left:220;top:70;'>[report]"},
        {kTextBrowser, "<table>[bar][report]"},
    };
    for (const auto& [browser, skeleton] : cases) {
        EXPECT_EQ(Skeleton(ViewerVisit(PlaceByHand, {.userAgent = browser}).html()), skeleton) << browser;
    }
}

TEST(ViewerLayout, FollowsTheDisplayOptions) {
    const std::pair<PageScript, const char*> cases[] = {
        {[](Viewer& viewer) { viewer.put_RenderAsHTML32(1); }, "<table>[bar][report]"},
        {[](Viewer& viewer) { viewer.put_IsDisplayPage(VARIANT_FALSE); },
         R"(<div style="width:125; height:660; top:0; left:0; position:absolute">)"
         R"(<div style="overflow:auto;width:125;height:660;position:absolute;top:0;left:0">[tree])"},
        {[](Viewer& viewer) {
             // With neither bar nor tree, the report takes the whole 800 by 600 at the given
             // position. Because the viewer does not own the page, everything sits in a relatively
             // positioned container.
             PlaceByHand(viewer);
             viewer.put_IsOwnPage(VARIANT_FALSE);
             viewer.put_IsDisplayToolbar(VARIANT_FALSE);
             viewer.put_IsDisplayGroupTree(VARIANT_FALSE);
         },
         R"(<div style="position:relative;width:850;height:660;"><div style="overflow:auto;width:850;height:660;">)"
         R"(<div style="width:800; height:600; top:10; left:20; position:absolute">)"
         R"(<div class="sorvanestyle" style="margin-left:15;width:800;height:600;position:absolute;top:10;left:20">[report])"},
    };
    for (const auto& [script, skeleton] : cases) EXPECT_EQ(Skeleton(ViewerVisit(script).html()), skeleton);
}

// The total width is the page's times 1 + 1/ratio. At 1e308 the tree's share vanishes and the
// page's own width is left; at 1 it doubles. 0.004 would be cut to 0.00, yet the width comes out
// as for 0.01: 1 + 100 = 101 times.
TEST(ViewerLayout, FitsThePageAtAnyRatio) {
    const auto widthAt = [](double ratio) {
        const ViewerVisit visit([=](Viewer& viewer) { Call(viewer, &Viewer::put_PageToTreeRatio, ratio); });
        return Get(visit.viewer(), &Viewer::get_Width);
    };
    const int32_t page = widthAt(1e308);
    EXPECT_GT(page, 0);
    EXPECT_EQ(widthAt(1), 2 * page);
    EXPECT_EQ(widthAt(0.004), 101 * page);
}

// Top, left and the sizes are properties of the viewer. If rendering wrote its computed offsets
// back into them, the second answer of the same viewer would lie lower or be narrower than the
// first.
TEST(ViewerLayout, DoesNotDriftWhenAViewerIsUsedAgain) {
    for (const char* browser : {kExplorer6, kNetscape4}) {
        const ViewerVisit visit(PlaceByHand, {.userAgent = browser});
        const Exchange again({.userAgent = browser});
        Call(visit.viewer(), &Viewer::ProcessHttpRequest, again.request(), again.response(), again.sessionArgument());
        EXPECT_EQ(Skeleton(again.body()), Skeleton(visit.html())) << browser;
    }
}

// An empty skeleton means that none of the viewer's containers, bar, tree or report was written
// around the prompt.
TEST(ViewerLayout, ShowsAPromptInPlaceOfTheReport) {
    for (const char16_t* report : {u"payroll", u"orders"}) {
        const ViewerVisit visit([=](Viewer& viewer) { SetReport(viewer, report); });
        EXPECT_THAT(visit.html(), HasSubstr("srprompt="));
        EXPECT_EQ(Skeleton(visit.html()), "");
    }
}

// A separator is "|", and a greyed button has "-" in front.
std::string ControlsOf(const ViewerVisit& visit) {
    std::vector<String> ids;
    for (const auto& control : visit.toolbarControls()) {
        const Bstr id = Get(control, &IToolbarControl::getID);
        // A separator is known by its empty id.
        ids.push_back((Get(control, &IToolbarControl::getEnabled) ? u"" : u"-") + (id.empty() ? u"|" : id.str()));
    }
    return ToUtf8(JoinText(ids, u" "));
}

// These are first visits, so the buttons for the first and previous page are greyed. Browsers
// without the full toolbar also lose the separators, and the phone keeps little more than the page
// buttons.
TEST(ViewerToolbar, OffersWhatTheBrowserCanUse) {
    const std::pair<const char*, const char*> cases[] = {
        {kExplorer6,
         "tglgrptree | srexport | srprint | views | -first -prev label next last | gototext gotopage | "
         "searchtext search | zoom | | srlogo"},
        {kExplorer3, "tglgrptree | views | -first -prev label next last | | zoom | | srlogo"},
        {kNetscape4, "tglgrptree srexport srprint views -first -prev label next last zoom srlogo"},
        {kTextBrowser, "srexport srprint views -first -prev label next last zoom srlogo"},
        {kPhone, "-first -prev label next last srlogo"},
    };
    for (const auto& [browser, controls] : cases) {
        EXPECT_EQ(ControlsOf(ViewerVisit({}, {.userAgent = browser})), controls) << browser;
    }
}

TEST(ViewerToolbar, FollowsTheOptionsAndTheView) {
    ViewerVisit visit([](Viewer& viewer) {
        // Passing the setters as member pointers works because they share one signature, which the
        // loop's auto needs.
        for (const auto put :
             {&Viewer::put_HasToggleGroupTreeButton, &Viewer::put_HasViewList, &Viewer::put_HasSorvaneLogo,
              &Viewer::put_HasSearchButton, &Viewer::put_HasZoomFactorList}) {
            Call(viewer, put, false);
        }
        // This script runs after ViewerVisit has set the option to true, so the false holds.
        // Export and print then disappear from the toolbar, and their script from the page.
        viewer.put_IsOwnPage(VARIANT_FALSE);
        viewer.put_HasRefreshButton(VARIANT_TRUE);
    });
    // On the last page the greying is the reverse of the first page's: next and last are off.
    // Groups whose buttons are all gone still leave their separators.
    EXPECT_EQ(ControlsOf(visit.post("tb=last")), "first prev label -next -last | gototext gotopage | | refresh");
    EXPECT_THAT(visit.html(), testing::AllOf(HasSubstr("/nextd.gif"), Not(HasSubstr("doExport"))));

    // Without separate pages there is nothing to turn, so the page buttons go. Refresh stays but
    // is greyed, in a drilled-down group and in a subreport alike.
    const auto allPages = [](Viewer& viewer) { viewer.put_IsSeparatePages(VARIANT_FALSE); };
    EXPECT_EQ(ControlsOf(visit.post("brch=1", allPages)), "| | | -refresh");
    EXPECT_EQ(ControlsOf(visit.post("tb=views").post("subrpt=0:Targets", allPages)), "| | | -refresh");
}

TEST(ViewerToolbar, SpeaksTheBrowsersLanguage) {
    const ViewerVisit visit({}, {.language = "de"});
    // 1031 is the Windows language identifier of German. Loading the expected text from the
    // resources keeps the test free of its wording.
    EXPECT_EQ(visit.selectedItem(u"views"), ToUtf8(LoadResString(1031, StringId::MainReport)));
    EXPECT_THAT(visit.html(), Not(HasSubstr("Go to Next Page")));
}

}  // namespace
}  // namespace orvelline::test
