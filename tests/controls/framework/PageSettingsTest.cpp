#include "Pages.h"
#include "controls/framework/UserDefinedValues.h"
#include "support/Items.h"

namespace orvelline::test {
namespace {

using I = ISorvaneReportServerControl;

struct Logon {
    StringView server;
    StringView user{};
};

ComPtr<IConnectionInfos> LogonsOf(const std::vector<Logon>& logons) {
    auto collection = Create(coclass::ConnectionInfos);
    for (const Logon& each : logons) {
        const auto logon = Create(coclass::ConnectionInfo);
        Call(logon, &IConnectionInfo::putUserName, each.user);
        Bag(Get(logon, &IConnectionInfo::getAttributes))
            .putStringUnlessEmpty(connection_attribute::kServerName, each.server);
        Call(collection, &IConnectionInfos::Add, logon);
    }
    return collection;
}

TEST(PageLogons, GoOnlyToTheConnectionsThatTheyAreMeantFor) {
    const struct {
        std::vector<Logon> given;
        std::vector<Logon> report;
        const char* users;
    } cases[] = {
        {{{u"", u"ann"}}, {{u"A"}, {u"B"}}, "ann;ann;"},
        {{{u"B", u"ann"}}, {{u"A"}, {u"B"}, {u"B"}}, ";ann;;"},
        {{{u"C", u"ann"}}, {{u"A"}}, "ann;"},
        {{{u"C", u"ann"}, {u"A", u"bob"}}, {{u"A"}, {u"B"}}, "bob;;"},
        {{{u"B", u"ann"}, {u"C", u"bob"}}, {{u"A"}}, ";"},
    };
    for (const auto& each : cases) {
        const auto logons = LogonsOf(each.report);
        MergeUserDefinedLogons(LogonsOf(each.given).get(), *logons);
        std::string users;
        for (const auto& logon : Items(*logons)) users += ToUtf8(Get(logon, &IConnectionInfo::getUserName)) + ";";
        EXPECT_EQ(users, each.users);
    }
}

TEST(PageFormula, WaitsForTheNextRequestWhereTheLastOneSetCounts) {
    const auto viewer = Create(coclass::SorvaneReportViewer);
    const auto show = [&] {
        const Exchange exchange;
        EXPECT_EQ(Process(*viewer, exchange), S_OK);
        return exchange.body();
    };
    SetReport(*viewer, u"sales");
    Call(viewer, &I::put_SelectionFormula, u"not a formula");
    Call(viewer, &I::put_SelectionFormula, u"{Sales.Region} = Europe");
    EXPECT_THAT(show(), Not(HasSubstr("Americas")));
    EXPECT_EQ(Get(viewer, &I::get_SelectionFormula), u"{Sales.Region} = Europe");

    Call(viewer, &I::put_SelectionFormula, u"{Sales.Region} <> Europe");
    Call(viewer, &I::put_ViewTimeSelectionFormula, u"{Sales.Region} <> 'Middle East'");
    EXPECT_EQ(Get(viewer, &I::get_SelectionFormula), u"{Sales.Region} <> Europe");
    EXPECT_THAT(show(), AllOf(HasSubstr("Americas"), Not(HasSubstr("Europe")), Not(HasSubstr("Middle East"))));
}

TEST(PageNavigation, IsTakenUpAgainAfterThePromptThatHeldItUp) {
    const PayrollPassword password;
    bool isFirstRequest = true;
    Visit visit(coclass::SorvaneReportViewer, [&](ISorvaneReportViewer& viewer) {
        SetReport(viewer, u"payroll");
        if (std::exchange(isFirstRequest, false)) Call(viewer, &ISorvaneReportViewer::NavigateTo, u"", u"Salary");
    });
    EXPECT_THAT(visit.body(), HasSubstr("Password-HR01Payroll")) << visit.error();
    EXPECT_THAT(visit.post("srprompt=logon", kPayrollLogon).body(), HasSubstr("srmarked\"")) << visit.error();
}

}  // namespace
}  // namespace orvelline::test
