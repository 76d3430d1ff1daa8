/*
 * Drives the parameter and logon prompts through whole requests and checks the HTML that comes
 * back. A test opens a Visit on a sample report, posts a prompt's fields under srprompt=param or
 * srprompt=logon, and searches the body for a field name, a refusal or a page number. A Visit
 * carries its state from one post to the next, so the order of the posts within a test matters.
 * OrderAnswers gives a complete set of answers, which the tests then spoil by name or by position,
 * so its order must not change.
 */
#include "Pages.h"
#include "contracts/ReportErrors.h"
#include "harness/FindAll.h"
#include "support/Escape.h"

namespace orvelline::test {
namespace {

using I = ISorvaneReportServerControl;
using testing::AllOf;

// The digit that ends each field name is also the place of that answer in the list, and tests
// write answers[4] for the customer on the strength of it. The smallest amount is the argument
// because it is the one that varies from call to call.
FormFields OrderAnswers(const std::string& least) {
    // The doubled _srMULT_ leaves an empty entry between two regions. It must vanish without a
    // trace: the prompt later shows these as "Europe Middle East".
    return {{"promptex-Regions0", "Europe_srMULT__srMULT_Middle East"},
            {"promptex-Period1", "[date(2025,1,1)_srRANGE_Date( 2025, 12, 31 )]"},
            {"promptex-Least2", least},
            {"promptex-UnpaidOnly3", "false"},
            {"promptex-Customer4", "_srNULL_"}};
}

TEST(ParameterPrompt, ReturnsUntilEveryAnswerIsUsableAndAgainOnRefresh) {
    Visit visit = View(u"orders");
    // No answer, text that is no amount, and an amount below the limit. All three go through the
    // same visit, so each refusal has to leave the prompt ready for the next try.
    for (const char* unusable : {"_srEMPTY_", "much", "-1"}) {
        EXPECT_THAT(visit.post("srprompt=param", OrderAnswers(unusable)).body(), HasSubstr("promptex-Least2"))
            << visit.error();
    }
    // Zero is taken where -1 was refused, so the lower limit itself is a usable answer.
    EXPECT_THAT(visit.post("srprompt=param", OrderAnswers("0")).body(), HasSubstr("Middle East")) << visit.error();
    EXPECT_THAT(visit.body(), Not(HasSubstr("Americas")));
    // Turning the page posts no answers, so they must come back from the state of the visit.
    EXPECT_THAT(visit.post("tb=next").body(), HasSubstr("Page 2 of"));
    // Refreshing drops the answers, and the prompt returns. With put_ReuseParameterValuesOnRefresh
    // set, a later test expects the opposite.
    EXPECT_THAT(visit.post("tb=refresh").body(), HasSubstr("promptex-Least2"));
}

// Each field left without an answer is asked for again with a word of what to do, whether the browser sent its field
// empty or not at all.
TEST(ParameterPrompt, SaysWhichAnswerIsMissing) {
    // The customer has a longer sentence than the rest because it may be left without a value,
    // which its prompt offers as a box to tick. The quotation marks inside its name belong to the
    // report's own text.
    const std::pair<std::string, std::string> keys[] = {
        {"promptex-Regions0", "“Which regions?” has no answer yet. Enter a value."},
        {"promptex-Period1", "“Ordered between” has no answer yet. Enter a value."},
        {"promptex-Least2", "“Smallest amount” has no answer yet. Enter a value."},
        {"promptex-UnpaidOnly3", "“Unpaid orders only?” has no answer yet. Enter a value."},
        {"promptex-Customer4",
         "“Customer (tick “No value” for all)” has no answer yet. Enter a value, or tick “No "
         "value”."},
    };
    // The null pointer stands for a field that the browser did not send; the loop below erases the
    // answer for it instead of writing one.
    const char* const posts[] = {"", "_srEMPTY_", nullptr};
    for (const auto& [key, reason] : keys) {
        for (const char* posted : posts) {
            FormFields answers = OrderAnswers("0");
            // The result is used without a test for end(), so each key above must be a name that
            // OrderAnswers gives. A key that it lacked would make the write or the erase below
            // undefined.
            const auto answer = std::ranges::find(answers, key, &FormFields::value_type::first);
            if (posted) {
                answer->second = posted;
            } else {
                answers.erase(answer);
            }
            Visit visit = View(u"orders");
            // The second post answers a prompt that already shows a refusal. The reason must
            // appear again, and once only, rather than pile up or go away.
            for (int time = 0; time < 2; ++time) {
                EXPECT_THAT(visit.post("srprompt=param", answers).body(), HasSubstr("promptex-Least2"))
                    << key << " " << (posted ? posted : "absent") << visit.error();
                // FindAll gives what the brackets in the pattern match, joined by blanks when
                // there are several. Equality thus also proves that the four answered fields draw
                // no complaint.
                EXPECT_EQ(FindAll(visit, R"(role="alert">([^<]*)</p>)"), reason) << key;
            }
        }
    }
}

// An answer that the report cannot take costs that answer alone: the others stay as given, the prompt asks again
// for each refused one, and says above itself why, naming the parameter as the prompt does.
TEST(ParameterPrompt, AsksAgainForEachRefusedAnswerWithItsReasonAndKeepsTheOthers) {
    struct Case {
        // The place of an answer in OrderAnswers and the text to put there. There must be at least
        // one, because the trace message reads the first.
        std::vector<std::pair<size_t, const char*>> answers;
        // The text of all alerts in the order of the prompt's fields, with one blank between them.
        std::string reasons;
        // What the prompt still shows as given. A refused answer is missing from it.
        std::string kept;
    };
    const std::string period = "“Ordered between” needs a date.";
    const std::string least = "“Smallest amount” has a value outside its limits.";
    // With nothing refused, the kept text would be "Europe Middle East 1/1/2025 … 12/31/2025 0 No
    // No value", where "No" is the false of the unpaid orders and "No value" the null customer.
    // Spoiling the period with "abc" takes out the two dates and leaves "Europe Middle East 0 No
    // No value". Spoiling the amount as well takes out the 0.
    const Case cases[] = {
        {{{1, " "}}, period, "Europe Middle East 0 No No value"},
        {{{1, "abc"}}, period, "Europe Middle East 0 No No value"},
        {{{1, "date(2025,13,45)"}}, period, "Europe Middle East 0 No No value"},
        {{{1, "[date(2025,1,1)_srRANGE_ ]"}}, period, "Europe Middle East 0 No No value"},
        {{{1, "[ _srRANGE_date(2025,12,31)]"}}, period, "Europe Middle East 0 No No value"},
        {{{1, "abc"}, {2, "-1"}}, period + " " + least, "Europe Middle East No No value"},
        {{{1, "abc"}, {2, "_srEMPTY_"}},
         period + " “Smallest amount” has no answer yet. Enter a value.",
         "Europe Middle East No No value"},
        {{{2, "-5"}}, least, "Europe Middle East 1/1/2025 … 12/31/2025 No No value"},
        {{{2, "much"}}, "“Smallest amount” needs an amount.", "Europe Middle East 1/1/2025 … 12/31/2025 No No value"},
        {{{2, "[1_srRANGE_5]"}},
         "“Smallest amount” takes a single value, not a range.",
         "Europe Middle East 1/1/2025 … 12/31/2025 No No value"},
        {{{0, "Europe_srMULT_Antarctica"}},
         "“Which regions?” has a value that is not on its list.",
         "1/1/2025 … 12/31/2025 0 No No value"},
        {{{0, "_srNULL_"}, {3, "_srNULL_"}},
         "“Which regions?” cannot be left without a value. “Unpaid orders only?” cannot be left "
         "without a value.",
         "1/1/2025 … 12/31/2025 0 No value"},
    };
    for (const Case& c : cases) {
        FormFields answers = OrderAnswers("0");
        for (const auto& [index, answer] : c.answers) answers[index].second = answer;
        SCOPED_TRACE(answers[c.answers[0].first].second);
        // A new visit for each case, since answers accepted in an earlier one would otherwise
        // still be held and show up as kept.
        Visit visit = View(u"orders");
        visit.post("srprompt=param", answers);
        EXPECT_EQ(FindAll(visit, R"(role="alert">([^<]*)</p>)"), c.reasons) << visit.error();
        EXPECT_EQ(FindAll(visit, R"(class="srgiven">([^<]*))"), c.kept);
        // All five fields stay in the prompt, the accepted ones too, so the visitor can still
        // change those.
        EXPECT_EQ(FindAll(visit, R"(name="(promptex-\w+))"),
                  "promptex-Regions0 promptex-Period1 promptex-Least2 promptex-UnpaidOnly3 promptex-Customer4");
    }
}

// The reasons are the visitor's language, as the rest of the prompt is.
TEST(ParameterPrompt, GivesItsReasonsInTheVisitorsLanguage) {
    // Only the sentence and the quotation marks around the name follow the language. The parameter
    // names come from the report and stay as they are, along with the marks inside them.
    const std::pair<const char*, const char*> languages[] = {
        {"de",
         "„Smallest amount“ hat einen Wert außerhalb der zulässigen Grenzen. "
         "„Customer (tick “No value” for all)“ ist noch nicht beantwortet. Geben Sie einen "
         "Wert ein oder kreuzen Sie „Kein Wert“ an."},
        {"en",
         "“Smallest amount” has a value outside its limits. “Customer (tick “No value” "
         "for all)” has no answer yet. Enter a value, or tick “No value”."},
        {"es",
         "«Smallest amount» tiene un valor fuera de sus límites. «Customer (tick “No "
         "value” for all)» aún no tiene respuesta. Escriba un valor o marque «Sin "
         "valor»."},
        {"fr",
         "« Smallest amount » a une valeur hors de ses limites. « Customer (tick "
         "“No value” for all) » n’a pas encore de réponse. Saisissez une valeur ou "
         "cochez « Aucune valeur »."},
        {"it",
         "«Smallest amount» ha un valore fuori dai suoi limiti. «Customer (tick “No "
         "value” for all)» non ha ancora una risposta. Immettere un valore o selezionare «Nessun "
         "valore»."},
        {"ja",
         "「Smallest amount」の値が許容範囲外です。 "
         "「Customer (tick “No value” for all)」はまだ回答され"
         "ていません。値を入力するか、「値"
         "なし」をオンにしてください。"},
        {"ko",
         "‘Smallest amount’의 값이 허용 범위를 벗어났"
         "습니다. ‘Customer (tick “No value” for all)’에 아직 "
         "답하지 않았습니다. 값을 입력하거나 "
         "‘값 없음’을 선택하십시오."},
        {"zh-cn",
         "“Smallest amount”的值超出了允许的范围。 "
         "“Customer (tick “No value” for all)”尚未回答。请"
         "输入一个值，或勾选“无值”。"},
    };
    // Two different faults in one post, an amount outside its limits and a customer left open, so
    // that each language shows two of its sentences in field order.
    FormFields answers = OrderAnswers("-5");
    answers[4].second = "_srEMPTY_";
    for (const auto& [language, reasons] : languages) {
        Visit visit = View(u"orders", {.language = language});
        visit.post("srprompt=param", answers);
        EXPECT_EQ(FindAll(visit, R"(role="alert">([^<]*)</p>)"), reasons) << language << visit.error();
    }
}

// The first post has the regions, the unpaid flag and the customer accepted, and the period and
// the amount refused. The second one sends usable text for the refused two only.
TEST(ParameterPrompt, TakesTheAnswersThatWereRefusedOnceTheyAreUsable) {
    FormFields answers = OrderAnswers("-1");
    answers[1].second = "abc";
    Visit visit = View(u"orders");
    visit.post("srprompt=param", answers);
    for (auto& [name, answer] : answers) {
        // Nothing at all after _srRANGE_ leaves the range open at its end and is usable, whereas a
        // blank in that place is refused as no date. The three answers taken before are now sent
        // as _srEMPTY_, which must not wipe out the values already held.
        answer = name == "promptex-Period1"  ? "[date(2025,1,1)_srRANGE_]"
                 : name == "promptex-Least2" ? "0"
                                             : "_srEMPTY_";
    }
    EXPECT_THAT(visit.post("srprompt=param", answers).body(), AllOf(HasSubstr("Middle East"), HasSubstr("Page 1 of")))
        << visit.error();
    // If the regions from the first post had been lost, Americas could appear in the report.
    EXPECT_THAT(visit.body(), AllOf(Not(HasSubstr("Americas")), Not(HasSubstr("srrefusal"))));
}

TEST(ParameterPrompt, DoesNotReturnOnRefreshWhenValuesAreReused) {
    Visit visit(coclass::SorvaneReportViewer, [](auto& viewer) {
        SetReport(viewer, u"orders");
        Call(viewer, &I::put_ReuseParameterValuesOnRefresh, true);
    });
    // The body examined is that of the refresh, which must show the report again and not the
    // prompt.
    EXPECT_THAT(visit.post("srprompt=param", OrderAnswers("0")).post("tb=refresh").body(), HasSubstr("Page 1 of"));
}

TEST(ParameterPrompt, CannotOverruleWhatThePageGave) {
    Visit visit(coclass::SorvaneReportViewer, [](auto& viewer) {
        SetReport(viewer, u"orders");
        const auto value = Create(coclass::DiscreteValue);
        Call(value, &IDiscreteValue::putValue, u"Americas");
        const auto field = Create(coclass::ParameterField);
        // The capitals are deliberate: the prompt's field is promptex-Regions0, so the name has to
        // match without regard to case.
        Call(field, &IField::putName, u"REGIONS");
        // The value goes into the collection that the field itself hands out, so the field needs
        // no second call to take it.
        Call(Get(field, &IParameterField::getCurrentValues), &IParameterValues::Add, value);
        const auto fields = Create(coclass::ParameterFields);
        Call(fields, &IFields::Add, field);
        Call(viewer, &I::put_ParameterFields, fields);
    });
    // The post answers the regions with Europe and Middle East, but the page has already set
    // Americas. The page wins, and the remaining answers still count.
    EXPECT_THAT(visit.post("srprompt=param", OrderAnswers("0")).body(), HasSubstr("Page 1 of")) << visit.error();
    EXPECT_THAT(visit.body(), HasSubstr("Americas"));
    EXPECT_THAT(visit.body(), Not(HasSubstr("Europe")));
    // The page's value has to hold on later requests too, where no answers are posted.
    EXPECT_THAT(visit.post("tb=next").body(), HasSubstr("Page 2 of"));
}

TEST(LogonPrompt, GivesWayToTheReportsErrorWhereItCannotHelp) {
    const PayrollPassword password;
    // Three reasons why a prompt is no help: the page has switched it off, the control writes no
    // form that could post the answer, or the page itself gave the logon that failed. In the last
    // case the visitor has nothing to correct.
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
        // The error may say that a logon is needed but must not repeat the password that was
        // tried.
        EXPECT_THAT(visit.body() + visit.error(), Not(HasSubstr("wrong")));
    }
}

// A logon that the report refuses is asked for again with the user name as typed, and the visitor is told why, in
// the prompt of a viewer and in that of the export control alike.
TEST(LogonPrompt, SaysThatTheLogonFailedAndKeepsTheUserName) {
    const PayrollPassword password;
    const std::pair<const char*, const char*> languages[] = {
        {"de",
         "Die Anmeldung ist fehlgeschlagen. Prüfen Sie Benutzername und Kennwort und versuchen Sie es "
         "erneut."},
        {"en", "The logon failed. Check the user name and the password, and try again."},
        {"es",
         "No se pudo iniciar sesión. Compruebe el nombre de usuario y la contraseña, y vuelva a "
         "intentarlo."},
        {"fr",
         "La connexion a échoué. Vérifiez le nom d’utilisateur et le mot de passe, puis "
         "réessayez."},
        {"it", "Accesso non riuscito. Controllare il nome utente e la password e riprovare."},
        {"ja",
         "ログオンに失敗しました。ユーザー"
         "名とパスワードを確認して、もう一"
         "度お試しください。"},
        {"ko",
         "로그온하지 못했습니다. 사용자 이름"
         "과 암호를 확인한 후 다시 시도하십시"
         "오."},
        {"zh-cn",
         "登录失败。请检查用户名和密码，然"
         "后重试。"},
    };
    // The user is the same as in kPayrollLogon and only the password differs, so "ann" in the
    // prompt below can be told from a blank or reset field.
    const FormFields wrong = {{"User-HR01Payroll", "ann"}, {"Password-HR01Payroll", "nope"}};
    for (const auto& [language, failed] : languages) {
        for (const bool exports : {false, true}) {
            // Builds the same visit for either kind of control. The set-up differs because the
            // export control also needs a format before it has anything to deliver.
            const auto open = [&](const auto& coclass, const auto& setUp) {
                return Visit(coclass,
                             [&](auto& control) {
                                 setUp(control);
                                 // Set for both kinds, so the outcome does not rest on the default
                                 // of either.
                                 Call(control, &I::put_EnableLogonPrompt, true);
                             },
                             {.language = language});
            };
            Visit visit =
                exports ? open(coclass::SorvaneReportExportControl,
                               [](auto& control) { SetExport(control, u"payroll", ExportFormat::Text); })
                        : open(coclass::SorvaneReportViewer, [](auto& control) { SetReport(control, u"payroll"); });
            SCOPED_TRACE(std::string(language) + (exports ? " export" : " viewer"));
            // Nobody has tried to log on yet, so the first prompt must carry no complaint.
            EXPECT_EQ(FindAll(visit, R"(role="alert">([^<]*)</p>)"), "");
            // A second wrong try must give the same message and keep the name again.
            for (int time = 0; time < 2; ++time) {
                visit.post("srprompt=logon", wrong);
                EXPECT_EQ(FindAll(visit, R"(role="alert">([^<]*)</p>)"), failed) << visit.error();
                EXPECT_EQ(FindAll(visit, R"(name="User-HR01Payroll" value="([^"]*))"), "ann");
            }
            visit.post("srprompt=logon", kPayrollLogon);
            // The viewer answers with a page and the export control with a text, so what they have
            // in common is checked: no refusal and no password field.
            EXPECT_THAT(visit.body(), AllOf(Not(HasSubstr("srrefusal")), Not(HasSubstr("Password-HR01Payroll"))));
        }
    }
}

// The view state keeps the answer, in the code page where it can: its bytes must not be taken for UTF-8 as they come
// back, or the logon would be asked for again on the next page.
TEST(LogonPrompt, IsAnsweredOnceWhateverThePasswordHolds) {
    // In Windows-1252 several of these give bytes that are also valid UTF-8. The end of "groß²" is
    // DF B2, a sound pair of two, and "ï»¿ab" begins with EF BB BF, the UTF-8 byte order mark.
    // "été€" gives bytes that are not UTF-8, and "密🔑" does not fit that code page at all, so it
    // needs another way of being kept.
    for (const char* typed : {"groß²", "Maß£10", "Ö°C", "Â€x", "été€", "密🔑", "ï»¿ab"}) {
        const ScopedSetting password(u"PayrollPassword", FromUtf8(typed));
        Visit visit = View(u"payroll");
        visit.post("srprompt=logon", {{"User-HR01Payroll", "ann"}, {"Password-HR01Payroll", typed}});
        EXPECT_THAT(visit.body(), HasSubstr("Page 1 of")) << typed << visit.error();
        // None of these posts carries the logon, so each has to find it in the view state. A
        // password misread there would be refused, and the prompt would come back in place of the
        // salaries.
        for (const char* event : {"tb=next", "tb=refresh", "brch=1&drillname=Sales"}) {
            EXPECT_THAT(visit.post(event).body(), AllOf(HasSubstr("Salary"), Not(HasSubstr("Password-HR01Payroll"))))
                << typed << " " << event << visit.error();
        }
    }
}

// A line of its own, so that what a page writes after the control does not run into it.
TEST(Prompts, AreAMessageOnADeviceThatCannotShowThem) {
    // The first device gets the closed form of the line break and the second the plain one, each
    // followed by a line end. The first pair spells out its type so that the list has one and the
    // second can do with braces.
    for (const auto& [device, lineBreak] : {std::pair{"UP.Browser/4.1", "<br/>"}, {"DoCoMo/1.0/N503i", "<br>"}}) {
        const Asking asking{.userAgent = device};
        EXPECT_THAT(View(u"payroll", asking).body(),
                    HasSubstr(std::string("Database Logon prompting is not supported.") + lineBreak + "\r\n"))
            << device;
        EXPECT_THAT(View(u"orders", asking).body(),
                    HasSubstr(std::string("Parameter prompting is not supported.") + lineBreak + "\r\n"))
            << device;
    }
}

TEST(PlainControl, PromptsInEveryRequestAndForTheLogonFirst) {
    const PayrollPassword password;
    const auto open = [](StringView report) {
        return Visit(coclass::SorvaneReportServerControl, [=](I& control) {
            if (!report.empty()) SetReport(control, report);
            // Payroll has both prompts allowed and must show the logon. Orders has only the
            // parameter prompt allowed, since the logon prompt is turned off for it.
            Call(control, &I::put_EnableLogonPrompt, report != u"orders");
            Call(control, &I::put_EnableParameterPrompt, true);
        });
    };
    // The logon posted is the right one, and the prompt comes all the same: this control does not
    // go by an earlier answer.
    EXPECT_THAT(open(u"payroll").post("srprompt=logon", kPayrollLogon).body(), HasSubstr("Password-HR01Payroll"));
    EXPECT_THAT(open(u"orders").body(), HasSubstr("promptex-Regions0"));
    // An empty name leaves the control without a report, which is a mistake of the page and not
    // something to ask the visitor about.
    EXPECT_THAT(open(u"").error(), StartsWith("Programming Error"));
}

}  // namespace
}  // namespace orvelline::test
