#include "Pages.h"
#include "platform/Events.h"

namespace orvelline::test {
namespace {

constexpr char kToStock[] = "navbookmark=&name=Item&uri=stock";
constexpr char kToPayroll[] = "navbookmark=&name=Employee&uri=payroll";

void ShowEurope(ISorvaneReportViewer& viewer) {
    SetReport(viewer, u"sales");
    Call(viewer, &ISorvaneReportServerControl::put_SelectionFormula, u"{Sales.Region} = 'Europe'");
}

TEST(Navigation, FollowsLinksFromReportToReportThroughAPrompt) {
    const PayrollPassword password;
    Visit visit(coclass::SorvaneReportViewer, ShowEurope);
    EXPECT_THAT(visit.body(), Not(HasSubstr("Americas")));

    // The page's formula names a field that the other reports lack.
    EXPECT_THAT(visit.post(kToStock).body(), HasSubstr("Stock by warehouse")) << visit.error();
    EXPECT_THAT(visit.post("tb=next").body(), HasSubstr("Stock by warehouse")) << visit.error();

    EXPECT_THAT(visit.post(kToPayroll).body(), HasSubstr("Password-HR01Payroll")) << visit.error();
    EXPECT_EQ(visit.state().getString(u"pendinguri"), u"payroll");
    visit.post("srprompt=logon", {{"User-HR01Payroll", "ann"}, {"Password-HR01Payroll", "guess"}});
    EXPECT_THAT(visit.body(), HasSubstr("Password-HR01Payroll")) << visit.error();

    EXPECT_THAT(visit.post("srprompt=logon", kPayrollLogon).body(), HasSubstr("Salary")) << visit.error();
    EXPECT_FALSE(visit.state().contains(u"pendinguri"));
    EXPECT_THAT(visit.post("tb=first").body(), HasSubstr("Salary"));
}

TEST(Navigation, RefusesAReportThatTheCurrentOneDoesNotLinkTo) {
    Visit visit(coclass::SorvaneReportViewer, ShowEurope);
    const std::string denied = ToUtf8(_com_error(E_ACCESSDENIED).ErrorMessage());
    // Naming the page's own report would shed its formula.
    for (const char* report : {"payroll", "sales", "..%252Fstock"}) {
        EXPECT_EQ(visit.post(std::string("navbookmark=&name=Region&uri=") + report).result(), E_FAIL);
        EXPECT_THAT(visit.error(), HasSubstr("onNavigateToReportPartBookmark failed\n" + denied));
    }
    EXPECT_EQ(visit.get("SorvaneEventTarget=SorvaneViewer&navbookmark=&name=Region&uri=sales").result(), E_FAIL);

    Visit empty(coclass::SorvaneReportServerControl, [](auto&) {});
    EXPECT_THAT(empty.post(kToStock).error(), HasSubstr(denied));
}

TEST(Navigation, StaysWhereItWasWhenThePageHandlesTheLink) {
    std::optional<Connection> veto;
    bool vetoes = false;
    Visit visit(coclass::SorvaneReportViewer, [&](ISorvaneReportViewer& viewer) {
        ShowEurope(viewer);
        veto.reset();
        if (!vetoes) return;
        veto.emplace(&viewer, ISorvaneReportViewerEvents::iid, [](DISPID event, DispatchCall& call) {
            if (event == static_cast<DISPID>(ViewerEvent::ReportPartBookmarkNavigation)) {
                call.giveBack(call.count() - 1, true);
            }
        });
    });
    const auto expectNoMove = [&](const char* link, const char* title, bool left) {
        visit.post("tb=next");
        vetoes = true;
        visit.post(link);
        vetoes = false;
        EXPECT_EQ(visit.state().contains(u"RptSrc_Changed"), left);
        EXPECT_THAT(visit.post("").body(), HasSubstr(title)) << visit.error();
        EXPECT_THAT(visit.body(), HasSubstr("Page 2 of"));
    };
    expectNoMove(kToStock, "Sales by region", false);
    EXPECT_THAT(visit.body(), Not(HasSubstr("Americas")));
    visit.post(kToStock).post("tb=views&index=0").post("tb=first");
    expectNoMove("navbookmark=&name=SalesChart&uri=sales", "Stock by warehouse", true);
}

}  // namespace
}  // namespace orvelline::test
