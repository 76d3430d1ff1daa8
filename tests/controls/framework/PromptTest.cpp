#include "Pages.h"
#include "contracts/ReportErrors.h"
#include "harness/FindAll.h"
#include "support/Escape.h"

namespace orvelline::test {
namespace {

using I = ISorvaneReportServerControl;
using testing::AllOf;

FormFields OrderAnswers(const std::string& least) {
    return {{"promptex-Regions0", "Europe_srMULT__srMULT_Middle East"},
            {"promptex-Period1", "[date(2025,1,1)_srRANGE_Date( 2025, 12, 31 )]"},
            {"promptex-Least2", least},
            {"promptex-UnpaidOnly3", "false"},
            {"promptex-Customer4", "_srNULL_"}};
}

TEST(ParameterPrompt, ReturnsUntilEveryAnswerIsUsableAndAgainOnRefresh) {
    Visit visit = View(u"orders");
    for (const char* unusable : {"_srEMPTY_", "much", "-1"}) {
        EXPECT_THAT(visit.post("srprompt=param", OrderAnswers(unusable)).body(), HasSubstr("promptex-Least2"))
            << visit.error();
    }
    EXPECT_THAT(visit.post("srprompt=param", OrderAnswers("0")).body(), HasSubstr("Middle East")) << visit.error();
    EXPECT_THAT(visit.body(), Not(HasSubstr("Americas")));
    EXPECT_THAT(visit.post("tb=next").body(), HasSubstr("Page 2 of"));
    EXPECT_THAT(visit.post("tb=refresh").body(), HasSubstr("promptex-Least2"));
}

TEST(ParameterPrompt, ReturnsWhenAnAnswerIsMissingOrEmpty) {
    for (const std::string key :
         {"promptex-Regions0", "promptex-Period1", "promptex-Least2", "promptex-UnpaidOnly3", "promptex-Customer4"}) {
        for (const bool posted : {false, true}) {
            FormFields answers = OrderAnswers("0");
            const auto answer = std::ranges::find(answers, key, &FormFields::value_type::first);
            if (posted) {
                answer->second.clear();
            } else {
                answers.erase(answer);
            }
            Visit visit = View(u"orders");
            EXPECT_THAT(visit.post("srprompt=param", answers).body(), HasSubstr("promptex-Least2"))
                << key << (posted ? " empty " : " absent ") << visit.error();
        }
    }
}

// An answer that the report cannot take costs that answer alone: the others stay as given, the prompt asks again
// for each refused one, and says above itself why.
TEST(ParameterPrompt, AsksAgainForEachRefusedAnswerWithItsReasonAndKeepsTheOthers) {
    struct Case {
        std::vector<std::pair<size_t, const char*>> answers;
        std::string reasons;
        std::string kept;
    };
    const std::string period = "The parameter \"Period\" needs a date.";
    const std::string least = "The parameter \"Least\" has a value outside its limits.";
    const Case cases[] = {
        {{{1, " "}}, period, "Europe Middle East 0 No No value"},
        {{{1, "abc"}}, period, "Europe Middle East 0 No No value"},
        {{{1, "date(2025,13,45)"}}, period, "Europe Middle East 0 No No value"},
        {{{1, "[date(2025,1,1)_srRANGE_ ]"}}, period, "Europe Middle East 0 No No value"},
        {{{1, "[ _srRANGE_date(2025,12,31)]"}}, period, "Europe Middle East 0 No No value"},
        {{{1, "abc"}, {2, "-1"}}, period + " " + least, "Europe Middle East No No value"},
        {{{1, "abc"}, {2, "_srEMPTY_"}}, period, "Europe Middle East No No value"},
        {{{2, "-5"}}, least, "Europe Middle East 1/1/2025 \u2026 12/31/2025 No No value"},
        {{{2, "much"}},
         "The parameter \"Least\" needs an amount.",
         "Europe Middle East 1/1/2025 \u2026 12/31/2025 No No value"},
        {{{2, "[1_srRANGE_5]"}},
         "The parameter \"Least\" takes no range.",
         "Europe Middle East 1/1/2025 \u2026 12/31/2025 No No value"},
        {{{0, "Europe_srMULT_Antarctica"}},
         "The parameter \"Regions\" has a value that is not on its list.",
         "1/1/2025 \u2026 12/31/2025 0 No No value"},
        {{{0, "_srNULL_"}, {3, "_srNULL_"}},
         "The parameter \"Regions\" takes no null value. The parameter \"UnpaidOnly\" takes no null value.",
         "1/1/2025 \u2026 12/31/2025 0 No value"},
    };
    for (const Case& c : cases) {
        FormFields answers = OrderAnswers("0");
        for (const auto& [index, answer] : c.answers) answers[index].second = answer;
        SCOPED_TRACE(answers[c.answers[0].first].second);
        Visit visit = View(u"orders");
        visit.post("srprompt=param", answers);
        EXPECT_EQ(FindAll(visit, R"(role="alert">([^<]*)</p>)"), ToUtf8(EscapeHtml(FromUtf8(c.reasons))))
            << visit.error();
        EXPECT_EQ(FindAll(visit, R"(class="srgiven">([^<]*))"), c.kept);
        EXPECT_EQ(FindAll(visit, R"(name="(promptex-\w+))"),
                  "promptex-Regions0 promptex-Period1 promptex-Least2 promptex-UnpaidOnly3 promptex-Customer4");
    }
}

TEST(ParameterPrompt, TakesTheAnswersThatWereRefusedOnceTheyAreUsable) {
    FormFields answers = OrderAnswers("-1");
    answers[1].second = "abc";
    Visit visit = View(u"orders");
    visit.post("srprompt=param", answers);
    for (auto& [name, answer] : answers) {
        answer = name == "promptex-Period1"  ? "[date(2025,1,1)_srRANGE_]"
                 : name == "promptex-Least2" ? "0"
                                             : "_srEMPTY_";
    }
    EXPECT_THAT(visit.post("srprompt=param", answers).body(), AllOf(HasSubstr("Middle East"), HasSubstr("Page 1 of")))
        << visit.error();
    EXPECT_THAT(visit.body(), AllOf(Not(HasSubstr("Americas")), Not(HasSubstr("srrefusal"))));
}

TEST(ParameterPrompt, DoesNotReturnOnRefreshWhenValuesAreReused) {
    Visit visit(coclass::SorvaneReportViewer, [](auto& viewer) {
        SetReport(viewer, u"orders");
        Call(viewer, &I::put_ReuseParameterValuesOnRefresh, true);
    });
    EXPECT_THAT(visit.post("srprompt=param", OrderAnswers("0")).post("tb=refresh").body(), HasSubstr("Page 1 of"));
}

TEST(ParameterPrompt, CannotOverruleWhatThePageGave) {
    Visit visit(coclass::SorvaneReportViewer, [](auto& viewer) {
        SetReport(viewer, u"orders");
        const auto value = Create(coclass::DiscreteValue);
        Call(value, &IDiscreteValue::putValue, u"Americas");
        const auto field = Create(coclass::ParameterField);
        Call(field, &IField::putName, u"REGIONS");
        Call(Get(field, &IParameterField::getCurrentValues), &IParameterValues::Add, value);
        const auto fields = Create(coclass::ParameterFields);
        Call(fields, &IFields::Add, field);
        Call(viewer, &I::put_ParameterFields, fields);
    });
    EXPECT_THAT(visit.post("srprompt=param", OrderAnswers("0")).body(), HasSubstr("Page 1 of")) << visit.error();
    EXPECT_THAT(visit.body(), HasSubstr("Americas"));
    EXPECT_THAT(visit.body(), Not(HasSubstr("Europe")));
    EXPECT_THAT(visit.post("tb=next").body(), HasSubstr("Page 2 of"));
}

TEST(LogonPrompt, GivesWayToTheReportsErrorWhereItCannotHelp) {
    const PayrollPassword password;
    const std::function<void(I&)> pages[] = {
        [](I& control) { Call(control, &I::put_EnableLogonPrompt, false); },
        [](I& control) { Call(control, &I::put_IsOwnForm, false); },
        [](I& control) { SetLogon(control, u"ann", u"wrong"); },
    };
    for (const auto& page : pages) {
        const Visit visit(coclass::SorvaneReportViewer, [&](I& viewer) {
            SetReport(viewer, u"payroll");
            page(viewer);
        });
        EXPECT_EQ(visit.result(), kLogonRequired);
        EXPECT_THAT(visit.body() + visit.error(), Not(HasSubstr("wrong")));
    }
}

// The view state keeps the answer, in the code page where it can: its bytes must not be taken for UTF-8 as they come
// back, or the logon would be asked for again on the next page.
TEST(LogonPrompt, IsAnsweredOnceWhateverThePasswordHolds) {
    for (const char* typed : {"groß²", "Maß£10", "Ö°C", "Â€x", "été€", "密🔑", "ï»¿ab"}) {
        const ScopedSetting password(u"PayrollPassword", FromUtf8(typed));
        Visit visit = View(u"payroll");
        visit.post("srprompt=logon", {{"User-HR01Payroll", "ann"}, {"Password-HR01Payroll", typed}});
        EXPECT_THAT(visit.body(), HasSubstr("Page 1 of")) << typed << visit.error();
        for (const char* event : {"tb=next", "tb=refresh", "brch=1&drillname=Sales"}) {
            EXPECT_THAT(visit.post(event).body(), AllOf(HasSubstr("Salary"), Not(HasSubstr("Password-HR01Payroll"))))
                << typed << " " << event << visit.error();
        }
    }
}

TEST(Prompts, AreAMessageOnADeviceThatCannotShowThem) {
    for (const char* device : {"UP.Browser/4.1", "DoCoMo/1.0/N503i"}) {
        const Asking asking{.userAgent = device};
        EXPECT_THAT(View(u"payroll", asking).body(), HasSubstr("Database Logon prompting is not supported.")) << device;
        EXPECT_THAT(View(u"orders", asking).body(), HasSubstr("Parameter prompting is not supported.")) << device;
    }
}

TEST(PlainControl, PromptsInEveryRequestAndForTheLogonFirst) {
    const PayrollPassword password;
    const auto open = [](StringView report) {
        return Visit(coclass::SorvaneReportServerControl, [=](I& control) {
            if (!report.empty()) SetReport(control, report);
            Call(control, &I::put_EnableLogonPrompt, report != u"orders");
            Call(control, &I::put_EnableParameterPrompt, true);
        });
    };
    EXPECT_THAT(open(u"payroll").post("srprompt=logon", kPayrollLogon).body(), HasSubstr("Password-HR01Payroll"));
    EXPECT_THAT(open(u"orders").body(), HasSubstr("promptex-Regions0"));
    EXPECT_THAT(open(u"").error(), StartsWith("Programming Error"));
}

}  // namespace
}  // namespace orvelline::test
