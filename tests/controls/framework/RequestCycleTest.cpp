/*
 * Follows a request through the control, from the settings a page makes to the markup, the view
 * state and, when a step fails, the error page and the log. Some tests use a Visit; others create
 * a control and pass an Exchange to Process themselves, so they can use one control twice or look
 * at the HRESULT. BreakingControl throws from within its own rendering step to reach the failure
 * path. The view state tests change the text between posts of one visit. Settings are changed
 * through scoped objects, so the end of a block decides when a key or a log file stops applying.
 */
#include "Pages.h"
#include "contracts/XmlPersistence.h"
#include "controls/framework/Control.h"
#include "harness/Invoke.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "support/ErrorRecord.h"

namespace orvelline::test {
namespace {

using namespace std::literals;
using I = ISorvaneReportServerControl;

TEST(RequestCycle, WritesTheFrameFromTheOutsideIn) {
    const Visit visit(coclass::SorvaneReportServerControl,
                      [](I& control) {
                          Call(control, &I::put_Name, u"My Viewer-1");
                          Call(control, &I::put_IsOwnPage, true);
                      },
                      {.userAgent = "Mozilla/4.7 [en] (WinNT; I)"});
    ASSERT_EQ(visit.result(), S_OK) << visit.error();
    // Folding the case lets the check ignore how tags and names are capitalised, which is why the
    // pieces below are all in small letters.
    const std::string page = ToUtf8(FoldCase(FromUtf8(visit.body())));
    size_t at = 0;
    // The name "My Viewer-1" loses its blank and its hyphen in the form's name and, folded,
    // becomes myviewer1.
    for (const char* piece : {"<html", "mm_reloadpage", "<body", "myviewer1sorvaneform", "sorvaneviewstate",
                              "function sorvaneevent", "</form", "</body", "</html"}) {
        // Each search starts where the last one hit, so a piece that is present but too early
        // counts as missing. That is what checks the nesting.
        ASSERT_NE(at = page.find(piece, at), std::string::npos) << piece << " in\n" << page;
    }
    EXPECT_THAT(visit.exchange().contentType(), StartsWith("text/html"));
    // A request that went well is let go at its end, while the session stays available.
    EXPECT_FALSE(Get(visit.control(), &I::get_Request));
    EXPECT_TRUE(Get(visit.control(), &I::get_Session));
    EXPECT_EQ(Get(visit.control(), &I::get_LCID), 1024U);
}

TEST(RequestCycle, HandsMarkupAndViewStateToAPageWithAFormOfItsOwn) {
    // Each call makes a new viewer, so nothing but the view state string links one request to the
    // next, as with a page that keeps it in its own form.
    const auto request = [](const Bstr& state, const Asking& asking) {
        const auto viewer = Create(coclass::SorvaneReportViewer);
        SetReport(*viewer, u"sales");
        Call(viewer, &I::put_IsOwnPage, true);
        Call(viewer, &I::put_IsOwnForm, false);
        Call(viewer, &I::put_ViewState, state);
        const Exchange exchange(asking);
        const Bstr html = Get(viewer, &I::GetHtmlContent, exchange.request(), exchange.response(), Variant());
        // The markup comes back as the return value, and nothing may reach the response.
        EXPECT_EQ(exchange.body(), "");
        // It was set to true above. GetHtmlContent turns it off, because the markup goes into a
        // page that somebody else writes.
        EXPECT_FALSE(Get(viewer, &I::get_IsOwnPage));
        return std::pair(ToUtf8(html), Get(viewer, &I::get_ViewState));
    };
    const Asking next{.query = "SorvaneEventTarget=SorvaneViewer&tb=next"};
    // The first call starts from an empty state at page 1 and moves to 2. Its state goes into the
    // second call, which moves on to 3.
    const auto third = request(request(Bstr(), next).second, next);
    EXPECT_THAT(third.first, HasSubstr("Page 3 of"));
    EXPECT_THAT(third.first, Not(HasSubstr("<form")));
}

TEST(RequestCycle, IgnoresThePostWhenToldTo) {
    Visit visit(coclass::SorvaneReportViewer, [](auto& viewer) {
        SetReport(viewer, u"sales");
        Call(viewer, &I::put_IsIgnoreViewStateOnLoad, true);
    });
    // This text would make the request fail if it were read. Page 1 as the result shows that the
    // event in the post is ignored along with the state.
    visit.viewState() = "damaged";
    EXPECT_THAT(visit.post("tb=next").body(), HasSubstr("Page 1 of"));
}

TEST(RequestCycle, AFailureGivesTheErrorPageAndALogEntryAndLeavesTheControlUsable) {
    const ScratchFolder folder;
    const ScopedSetting log(u"ErrorLogFile", JoinPath(folder.path(), u"errors.log"));
    const auto viewer = Create(coclass::SorvaneReportViewer);
    SetReport(*viewer, u"absent");
    const Exchange failed;
    // The caller gets the failing HRESULT and the visitor gets a page: both must happen for the
    // same request.
    EXPECT_TRUE(Failed(Process(*viewer, failed)));
    EXPECT_THAT(failed.body(), HasSubstr("srExceptionText"));
    EXPECT_THAT(failed.body(), Not(HasSubstr("<form")));
    // These two bytes are the UTF-16 byte order mark, low byte first, so the log can be recognised
    // as such from its start.
    EXPECT_THAT(folder.read(u"errors.log"), StartsWith("\xFF\xFE"));
    // Unlike after a success, the request is still held after a failure, and so is the device.
    EXPECT_TRUE(Get(viewer, &I::get_Request));
    EXPECT_TRUE(Get(viewer, &I::get_Device));

    // The same viewer again, to show that nothing left from the failure spoils the next request.
    SetReport(*viewer, u"sales");
    const Exchange next;
    EXPECT_EQ(Process(*viewer, next), S_OK);
    EXPECT_THAT(next.body(), HasSubstr("Sales by region"));
}

// The error record keeps the whole of each text, and the page shows a NUL as markup shows it anywhere.
TEST(RequestCycle, TheErrorPageShowsAllOfANameWithANulInIt) {
    const auto viewer = Create(coclass::SorvaneReportViewer);
    // The sv suffix takes the length from the literal, which makes five characters. A plain
    // pointer would end at the NUL and ask for "ab".
    SetReport(*viewer, u"ab\0cd"sv);
    const Exchange failed;
    const HRESULT hr = Process(*viewer, failed);
    EXPECT_TRUE(Failed(hr));
    EXPECT_THAT(ToUtf8(MakeComError(hr).Description()), HasSubstr("ab"s + '\0' + "cd"));
    EXPECT_THAT(failed.body(), HasSubstr("ab\uFFFDcd"));
}

// A control whose own step fails with something other than a _com_error.
class BreakingControl final : public Control<ISorvaneReportServerControlImpl, ISorvaneReportServerControl> {
public:
    // Must be set before the request is processed. An empty std::function throws
    // std::bad_function_call when called, which would then be the failure under test.
    std::function<void()> breakDown;

private:
    ReportAgentBase& getReportAgent() override { return agent_; }
    // Runs in the middle of the request, so what it throws passes through the base class just as a
    // fault in rendering would.
    void preRender() override { breakDown(); }

    ReportAgentBase agent_;
};

TEST(RequestCycle, AnyOtherExceptionGivesTheErrorPageAndALogEntryWithItsText) {
    const ScratchFolder folder;
    const ScopedSetting log(u"ErrorLogFile", JoinPath(folder.path(), u"errors.log"));
    // An exception derived from std::exception lends its own text. Running out of memory has a
    // code of its own and the system's text for it, and a thrown int carries no text, so the
    // system's text for E_UNEXPECTED takes its place.
    const struct {
        std::function<void()> breakDown;
        HRESULT hr;
        String text;
    } cases[] = {
        {[] { throw std::length_error("The text grew beyond its bounds."); }, E_UNEXPECTED,
         u"The text grew beyond its bounds."},
        {[] { throw std::bad_alloc(); }, E_OUTOFMEMORY, SystemErrorText(LOCALE_USER_DEFAULT, E_OUTOFMEMORY)},
        {[] { throw 7; }, E_UNEXPECTED, SystemErrorText(LOCALE_USER_DEFAULT, E_UNEXPECTED)},
    };
    for (const auto& each : cases) {
        const auto control = Make<BreakingControl>();
        control->breakDown = each.breakDown;
        const Exchange exchange;
        const HRESULT hr = Process(*control, exchange);
        EXPECT_EQ(hr, each.hr) << ToUtf8(each.text);
        EXPECT_EQ(ToUtf8(MakeComError(hr).Description()), ToUtf8(each.text));
        EXPECT_THAT(exchange.body(), HasSubstr("srExceptionText'></p>\r\n<p>" + ToUtf8(each.text) + "</p>"));

        // The log holds UTF-16, two bytes to a unit, so 40 bytes make a text of 20. The file is
        // not emptied between cases and grows by each one, hence the search for a part of it.
        const std::string bytes = folder.read(u"errors.log");
        String text(bytes.size() / 2, u'\0');
        bytes.copy(reinterpret_cast<char*>(text.data()), bytes.size());
        EXPECT_THAT(ToUtf8(text), HasSubstr("\r\n  " + ToUtf8(each.text) + "\r\n")) << ToUtf8(each.text);
    }
}

TEST(RequestCycle, RefusesBadArgumentsAndEarlyQuestions) {
    const auto control = Create(coclass::SorvaneReportServerControl);
    const Exchange exchange;
    EXPECT_EQ(control->ProcessHttpRequest(nullptr, exchange.response(), {}), E_INVALIDARG);
    // A response is a valid object but no request, so it is told apart from a null pointer by its
    // code.
    EXPECT_EQ(control->ProcessHttpRequest(exchange.response(), exchange.response(), {}), E_NOINTERFACE);
    EXPECT_EQ(control->get_StyleSheetFileName(nullptr), E_INVALIDARG);
    EXPECT_EQ(control->put_ReportSourceClassFactoryProgID(nullptr), E_POINTER);
    // Has to come before the successful request at the end, after which the property would no
    // longer be asked for too early.
    EXPECT_EQ(FailureOf([&] { Get(control, &I::get_SelectionFormula); }).description,
              "The SelectionFormula property is not available until after calling the ProcessHttpRequest or "
              "GetHtmlContent method.");
    // An object variant that holds a null pointer, as a script passes Nothing. The session is
    // optional, so this must work like leaving it out.
    const Variant noSession(static_cast<IDispatch*>(nullptr));
    EXPECT_EQ(control->ProcessHttpRequest(exchange.request(), exchange.response(), noSession.get()), S_OK);
}

// A script may put an object of any kind where a collection belongs: the control takes it, and refuses it when it is
// read, while the report goes on as though the page had given none, and so asks for what it lacks.
TEST(RequestCycle, TakesACollectionOfAnotherKindAsNone) {
    const PayrollPassword password;
    const struct {
        const char16_t* property;
        const char16_t* report;
        const char* prompt;
    } cases[] = {
        {u"DatabaseLogOnInfos", u"payroll", "Password-HR01Payroll"},
        {u"ParameterFields", u"orders", "promptex-Regions0"},
    };
    for (const auto& [property, report, prompt] : cases) {
        const auto control = Create(coclass::SorvaneReportServerControl);
        SetReport(*control, report);
        // The plain control shows the one prompt that it is let show.
        const bool isLogon = ViewOf(property) == u"DatabaseLogOnInfos";
        Call(control, &I::put_EnableLogonPrompt, isLogon);
        Call(control, &I::put_EnableParameterPrompt, !isLogon);
        // A single logon is no collection, and the property takes it nevertheless; the request
        // then succeeds with a prompt.
        Invoke(*control, property, Create(coclass::ConnectionInfo));
        const Exchange exchange;
        EXPECT_EQ(Process(*control, exchange), S_OK) << ToUtf8(property);
        EXPECT_THAT(exchange.body(), HasSubstr(prompt));
        Invoke(*control, property, Create(coclass::ExportOptions));
        // The refusal comes only when the property is read, and it comes after a request as well
        // as before one.
        EXPECT_EQ(FailureOf([&] { Invoke(*control, property); }).hr, E_NOINTERFACE) << ToUtf8(property);
    }
}

TEST(RequestCycle, OnlyANumberThatASinkAnswersCanFailTheReportSource) {
    const auto control = Create(coclass::SorvaneReportServerControl);
    Variant answer;
    // The sink reads answer by reference, so the loop below can change what it returns without
    // connecting again.
    const Connection connection(control.get(), ISorvaneReportServerControlEvents::iid,
                                [&](DISPID event, DispatchCall& call) {
                                    EXPECT_EQ(event, kOnReportSourceChanged);
                                    call.result = answer;
                                });
    // Both true and -1.1 would turn into -1 if converted to a whole number, and a negative HRESULT
    // means failure. The kind of the answer must therefore be looked at before its value.
    for (const auto& [given, expected] :
         {std::pair(Variant(E_ACCESSDENIED), E_ACCESSDENIED), {Variant(true), S_OK}, {Variant(-1.1), S_OK}}) {
        answer = given;
        EXPECT_EQ(TryCall(control, &I::put_ReportSource, u"sales"), expected);
    }
}

TEST(ViewState, ShowsNothingOfWhatItHolds) {
    const PayrollPassword password;
    Visit visit(coclass::SorvaneReportViewer, [](auto& viewer) {
        SetReport(viewer, u"payroll");
        SetLogon(viewer, u"ann", u"s3cret+");
    });
    // The salaries prove that the logon was used, so the searches below do not succeed merely
    // because there was nothing to hide.
    EXPECT_THAT(visit.body(), HasSubstr("Salary"));
    EXPECT_THAT(visit.viewState(), StartsWith("xsi%3Atype%3D%22SorvaneReports.PropertyBag%22"));
    EXPECT_THAT(visit.body(), Not(HasSubstr("s3cret")));
    // Even the name of the entry must not be readable from outside, though the opened state does
    // contain it.
    EXPECT_THAT(visit.viewState(), Not(HasSubstr("UserLogons")));
    EXPECT_TRUE(visit.state().contains(u"UserLogons"));
}

TEST(ViewState, RefusesWhatThisServerDidNotSeal) {
    Visit visit = View(u"sales");
    const std::string good = visit.viewState();
    std::string altered = good;
    // Picks B if the character is already A, so the text is certain to differ from the good one.
    altered[good.size() / 2] = altered[good.size() / 2] == 'A' ? 'B' : 'A';

    // The right content in plain XML, without the seal. It must be refused although nothing in it
    // is wrong.
    const auto serializer = Create(coclass::XmlSerializer);
    const std::string unsealed =
        ToUtf8(Get(serializer, &IXmlSerializer::serialize, Query<IXmlSerializable>(visit.state().get())));

    // The last one is a single blank, which must be refused like the others and not pass for a
    // missing view state.
    for (const std::string& text : {altered, unsealed, good.substr(0, good.size() / 2), std::string(" ")}) {
        visit.viewState() = text;
        EXPECT_TRUE(Failed(visit.post("tb=next").result())) << text;
        EXPECT_THAT(visit.body(), HasSubstr("srExceptionText"));
    }
    visit.viewState() = good;
    {
        // The good text was sealed under the earlier key. The block ends before the next post,
        // which brings that key back, and the same text is then accepted.
        const ScopedSetting key(u"ViewStateKey", String(64, u'7'));
        EXPECT_THAT(visit.post("tb=next").error(), HasSubstr("another key"));
    }
    EXPECT_EQ(visit.post("tb=next").result(), S_OK);

    // This has the right length of 64, but its last character is no hexadecimal digit, so counting
    // alone would not catch it.
    const ScopedSetting key(u"ViewStateKey", String(63, u'7') + u"g");
    EXPECT_THAT(visit.get().error(), HasSubstr("64 hexadecimal digits"));
    // The message may describe the rule but must not quote the key.
    EXPECT_THAT(visit.error(), Not(HasSubstr("777")));
}

}  // namespace
}  // namespace orvelline::test
