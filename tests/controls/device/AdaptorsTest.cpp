#include <regex>

#include "contracts/ReportViewer.h"
#include "controls/device/DeviceAdaptor.h"
#include "harness/Expect.h"
#include "harness/Visit.h"
#include "platform/Xml.h"

namespace orvelline::test {
namespace {

using I = ISorvaneReportServerControl;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr char kCompactPhone[] = "DoCoMo/1.0/P503i";
constexpr char kWapPhone[] = "UP.Browser/3.04";
constexpr char kSmartTag[] = "srsmarttag";
constexpr char16_t kHostileUri[] = u"/a b.asp?q=\"'</script>\\";

// The viewer "V" on a page of its own.
Visit View(Asking asking, const std::function<void(I&)>& script = nullptr) {
    return Visit(
        coclass::SorvaneReportViewer,
        [=](I& viewer) {
            SetReport(viewer, u"sales");
            Call(viewer, &I::put_Name, u"V");
            Call(viewer, &I::put_IsOwnPage, true);
            if (script) script(viewer);
        },
        std::move(asking));
}

int32_t CodePageOf(const Visit& visit) { return Get(visit.exchange().session(), &ISessionObject::get_CodePage); }

TEST(HtmlAdaptor, WritesThePostBackProtocolByteForByte) {
    Visit visit = View({});
    EXPECT_THAT(
        visit.body(),
        StartsWith("<HTML>\r\n<HEAD>\r\n<TITLE>Sorvane Reports Viewer</TITLE>\r\n</HEAD>\r\n"
                   "<BODY BGCOLOR=\"#FFFFFF\">\r\n"
                   "\r\n\t<form name=\"VSorvaneForm\" id=\"VSorvaneForm\" method=\"post\" action=\"/report.asp\">\r\n"
                   "\r\n\t<input type=\"hidden\" name=SorvaneEventTarget value=\"\" />"
                   "\r\n\t<input type=\"hidden\" name=SorvaneEventArgument value=\"\" />\r\n"
                   "\r\n\t<input type=\"hidden\" name=SorvaneCompositeViewState value=\"\" />\r\n"
                   "<input type=\"hidden\" name=\"SorvaneViewState\" value=\"" +
                   visit.viewState() +
                   "\" />\r\n"
                   "\r\n<script language=\"javascript\">\r\n<!--\r\n\tvar newState;"
                   "\r\n\tfunction SorvaneEvent(eventTarget, eventArgument) {"
                   "\r\n\t\tvar theform = document.getElementById('VSorvaneForm');"));
    EXPECT_THAT(visit.body(), HasSubstr("\r\n\t\ttheform.submit();\r\n\t}\r\n// -->\r\n</script>\r\n"));
    EXPECT_THAT(visit.body(), EndsWith("</FORM>\r\n</BODY>\r\n</HTML>"));
}

TEST(HtmlAdaptor, GivesAControlItsOwnPieceOfACompositeViewState) {
    Visit visit = View({});
    const std::string second = visit.post("tb=next").viewState();
    const std::pair<std::string, const char*> cases[] = {
        {"ASorvaneForm=a;VSorvaneForm=" + second + ";", "Page 2 of"},
        {second, "Page 2 of"},
        {"vSorvaneForm=" + second + ";", "Page 1 of"},
    };
    for (const auto& [composite, page] : cases) {
        EXPECT_THAT(visit.post("", {{"SorvaneCompositeViewState", composite}}).body(), HasSubstr(page));
    }
    EXPECT_EQ(visit.post("", {{"SorvaneCompositeViewState", "A;VSorvaneForm=" + second}}).result(), E_INVALIDARG);
}

TEST(HtmlAdaptor, TakesNoViewStateFromALinkAndNoEventOfAnotherControl) {
    Visit visit = View({});
    const std::string link = EncodeForm({{"SorvaneViewState", visit.post("tb=next").viewState()}});
    EXPECT_THAT(visit.get(link + "&SorvaneEventTarget=v&tb=last").body(), HasSubstr("Page 1 of"));
}

TEST(HtmlAdaptor, ScrollsAnEmbeddedViewerOnlyInABrowserThatCan) {
    const auto embed = [](I& viewer) {
        Call(viewer, &I::put_IsOwnPage, false);
        Call(Query<ISorvaneReportViewer>(&viewer), &ISorvaneReportViewer::put_IsBestFitPage, false);
        Call(viewer, &I::put_Width, 600);
        Call(viewer, &I::put_Height, 400);
    };
    EXPECT_THAT(View({}, embed).body(), AllOf(StartsWith("<div style=\"position:relative;width:650;height:460;\">"
                                                         "<div style=\"overflow:auto;width:650;height:460;\">"),
                                              EndsWith("</FORM>\r\n</div>\r\n</div>\r\n")));
    EXPECT_THAT(View({.userAgent = "Opera/7.11"}, embed).body(),
                AllOf(Not(HasSubstr("width:650")), EndsWith("</FORM>\r\n")));
}

TEST(Adaptors, EscapeThePagesAddressForEachPlace) {
    const struct {
        const char* userAgent;
        bool isOwnForm;
        const char* markup;
    } cases[] = {
        {kDesktopBrowser, true, "action=\"/a b.asp?q=&quot;&#39;&lt;/script&gt;\\\">"},
        {kDesktopBrowser, false, R"(location="/a b.asp?q=\"\'\x3C/script>\\&SorvaneEventTarget="+eventTarget+"&")"},
        {kCompactPhone, true, "\"/a%20b.asp?q=%22%27%3C/script%3E%5C&amp;SorvaneEventTarget=V&amp;__srid="},
    };
    for (const auto& each : cases) {
        const Visit visit = View({.userAgent = each.userAgent}, [&](I& viewer) {
            Call(viewer, &I::put_URI, kHostileUri);
            Call(viewer, &I::put_IsOwnForm, each.isOwnForm);
        });
        EXPECT_THAT(visit.body(), HasSubstr(each.markup));
    }
}

TEST(Adaptors, AskForUtf8WhereTheServerKnowsIt) {
    const struct {
        const char *userAgent, *server, *contentType;
        int32_t codePage;
    } cases[] = {
        {kDesktopBrowser, "Microsoft-IIS/5.0", "text/html; charset=utf-8", 65001},
        {kDesktopBrowser, "Microsoft-IIS/4.0", "text/html", 0},
        {kCompactPhone, "", "text/html; charset=utf-8", 65001},
        {kWapPhone, "", "text/vnd.wap.wml", 65001},
        {kWapPhone, "Microsoft-IIS/4.0", "text/vnd.wap.wml", 0},
        {kSmartTag, "Microsoft-IIS/4.0", "text/html; charset=utf-8", 65001},
    };
    for (const auto& each : cases) {
        const Visit visit = View({.userAgent = each.userAgent, .variables = {{"SERVER_SOFTWARE", each.server}}});
        EXPECT_EQ(visit.exchange().contentType(), each.contentType) << each.userAgent << each.server;
        EXPECT_EQ(CodePageOf(visit), each.codePage) << each.userAgent << each.server;
    }
}

TEST(Adaptors, AddressTheImageHandlerOfTheirServer) {
    const std::pair<Asking, const char*> cases[] = {
        {{}, "\"/sorvanereportviewers/sorvaneimagehandler.asp?dynamicimage="},
        {{.path = "/view.SSP"}, "\"/sorvanereportviewers/sorvaneimagehandler.ssp?dynamicimage="},
        {{.path = "/view.ssp", .variables = {{"WKS_HOST_NAME", "h"}, {"SCRIPT_NAME", "/w\"s"}}},
         "\"/w%22s/sorvanereportviewers/sorvaneimagehandler.ssp?dynamicimage="},
        {{.userAgent = kSmartTag,
          .variables = {{"SERVER_PORT_SECURE", "1"}, {"SERVER_NAME", "a<b"}, {"SERVER_PORT", "443"}}},
         "\"https://a%3Cb:443/sorvanereportviewers/sorvaneimagehandler.asp?dynamicimage="},
    };
    for (const auto& [asking, address] : cases) EXPECT_THAT(View(asking).body(), HasSubstr(address));
}

TEST(Adaptors, KnowAPostBackByWhatTheirPagesSend) {
    const std::pair<Asking, bool> cases[] = {
        {{.form = "SorvaneViewState=damaged"}, true},
        {{.userAgent = kWapPhone}, false},
        {{.userAgent = kWapPhone, .query = "vsIdx=1"}, true},
    };
    for (const auto& [asking, isPostBack] : cases) {
        // A control keeps the request that it failed on: for its view state, or for want of a session.
        const auto control = Create(coclass::SorvaneReportServerControl);
        const Exchange exchange(asking);
        ASSERT_TRUE(
            Failed(TryCall(control, &I::ProcessHttpRequest, exchange.request(), exchange.response(), Variant())));
        EXPECT_EQ(CreateDeviceAdaptor(*control)->isPostBack(), isPostBack) << asking.userAgent;
    }
}

TEST(MobileAdaptors, WriteNeitherFormNorScript) {
    const auto frame = [](const char* userAgent) {
        const auto ownPage = [](I& control) { Call(control, &I::put_IsOwnPage, true); };
        return Visit(coclass::SorvaneReportServerControl, ownPage, {.userAgent = userAgent});
    };
    EXPECT_EQ(frame(kCompactPhone).body(), "<HTML>\r\n<BODY>\r\n</BODY>\r\n</HTML>");
    // A handheld gets the same, although it announces the full language.
    EXPECT_THAT(frame("Mozilla/3.0 (AvantGo 3.2)").body(), EndsWith("<BODY>\r\n</BODY>\r\n</HTML>"));

    const Visit wap = frame(kWapPhone);
    EXPECT_EQ(wap.exchange().header("Cache-Control"), "no-cache");
    EXPECT_EQ(wap.exchange().header("Pragma"), "no-cache");
    ASSERT_THAT(wap.body(), StartsWith("<?xml "));
    XmlDocument deck;
    ASSERT_FALSE(deck.load(FromUtf8(wap.body().substr(wap.body().find("<wml>"))))) << wap.body();
    EXPECT_EQ(deck.root().firstChild().nextSibling().attribute(u"id"), u"SORVANEWMLCARD");
}

TEST(MobileAdaptors, KeepTheLastTwentyStatesForGoingBack) {
    Visit visit = View({.userAgent = kCompactPhone});
    const auto follow = [&](const std::string& index, const std::string& command) {
        return visit.get("SorvaneEventTarget=V&vsIdx=" + index + "&tb=" + command).body();
    };
    const auto shows = [](int page, int index) {
        return AllOf(HasSubstr("Page " + std::to_string(page) + " of"),
                     HasSubstr("vsIdx=" + std::to_string(index) + "&amp;"));
    };
    EXPECT_THAT(follow("1", "next"), shows(2, 2));
    EXPECT_THAT(follow("2", "next"), shows(3, 3));
    for (int index = 4; index <= 22; ++index) EXPECT_THAT(follow("2", "next"), shows(3, index));
    EXPECT_THAT(follow("3", "next"), shows(4, 23));
    // Dropped by now, like a state that never was: an event on the defaults would lead elsewhere, so none runs, and
    // the phone learns why.
    const auto lost = [&](int index) { return AllOf(shows(1, index), HasSubstr("was lost")); };
    EXPECT_THAT(follow("3", "next"), lost(24));
    EXPECT_THAT(follow("rmIdx", "next"), lost(25));
    EXPECT_THAT(follow("25", "next"), AllOf(shows(2, 26), Not(HasSubstr("was lost"))));
    // A state that no link names: the phone starts afresh.
    EXPECT_THAT(follow("0", "next"), shows(2, 1));
    // Without its cookie a phone comes to a new session each time, with no history at all.
    for (const char* phone : {kCompactPhone, kWapPhone}) {
        const Visit withoutCookie = View({.userAgent = phone, .query = "SorvaneEventTarget=V&vsIdx=2&tb=next"});
        EXPECT_THAT(withoutCookie.body(), AllOf(HasSubstr("Page 1 of"), HasSubstr("must keep cookies"))) << phone;
    }
}

// The history's id and the state's index of the page's links, as a link's query holds them.
std::string LinkState(const Visit& visit) {
    std::smatch found;
    std::regex_search(visit.body(), found, std::regex(R"(__srid=(\d+)&amp;(vsIdx=\d+))"));
    return "__srid=" + found.str(1) + "&" + found.str(2);
}

// A history begun later, say by a bookmark, has indexes of its own: an old link names a state of another history, and
// acts on none.
TEST(MobileAdaptors, ActOnNoStateOfAnotherHistory) {
    Visit visit = View({.userAgent = kWapPhone});
    const auto follow = [&](const std::string& state, const char* command) -> const std::string& {
        return visit.get("SorvaneEventTarget=V&" + state + "&tb=" + command).body();
    };
    const std::string first = LinkState(visit);
    EXPECT_THAT(follow(first, "next"), HasSubstr("Page 2 of"));
    const std::string old = LinkState(visit);
    const std::string bookmark = LinkState(visit.get(""));
    EXPECT_NE(bookmark.substr(0, bookmark.find('&')), first.substr(0, first.find('&')));
    EXPECT_THAT(follow(bookmark, "next"), AllOf(HasSubstr("Page 2 of"), Not(HasSubstr("was lost"))));
    EXPECT_THAT(follow(old, "next"), AllOf(HasSubstr("Page 1 of"), HasSubstr("was lost")));
    // A link that names no history is read by its index alone.
    const std::string current = LinkState(visit);
    EXPECT_THAT(follow(current.substr(current.find('&') + 1), "next"), HasSubstr("Page 2 of"));
}

// The notice is the visitor's to read.
TEST(MobileAdaptors, SayInTheVisitorsLanguageThatAStateWasLost) {
    const std::pair<const char*, const char*> cases[] = {
        {"de", "Die Seite, von der dieser Link kam, ist verloren"},
        {"ja", "このリンクの元のページが失われたため"},
        {"fr-ca", "La page d’où vient ce lien a été perdue"},
    };
    for (const auto& [language, notice] : cases) {
        for (const char* phone : {kCompactPhone, kWapPhone}) {
            const Visit visit =
                View({.userAgent = phone, .language = language, .query = "SorvaneEventTarget=V&vsIdx=2"});
            EXPECT_THAT(visit.body(), HasSubstr(notice)) << language << " " << phone;
        }
    }
}

// A phone's link acts on the control that it names alone, and repeats the page's own pairs but none that a control
// reads: the last event, a state, or a logon or prompt answer, whose password would stand in every link after it.
TEST(MobileAdaptors, ActOnTheirOwnLinksAndRepeatOnlyThePagesOwnPairs) {
    const struct {
        std::string query;
        const char* page;
        const char* repeated;
    } cases[] = {
        {"report=x&User-SRVDB=ann&Password-SRVDB=Tr0ub4dor&pass%77ord-a=Tr0ub4dor&promptex-Region0=Tr0ub4dor&vsIdx=0&"
         "__srid=9&SorvaneViewState=z&sorvaneeventargument=tb%3Dlast&kpxuserid=Tr0ub4dor&KPXname=Tr0ub4dor&"
         "promptinfo=Tr0ub4dor&kpxauthentication=Tr0ub4dor&SorvaneEventTarget=V&tb=next",
         "Page 8 of", "report=x&amp;"},
        {"SorvaneEventTarget=V&SorvaneEventArgument=tb%3Dnext&tb=last", "Page 2 of", ""},
        {"SorvaneEventTarget=W&tb=next", "Page 1 of", ""},
        // No target: the page's own query, whatever its keys.
        {"tb=next&name=Region", "Page 1 of", "tb=next&amp;name=Region&amp;"},
        {"SorvaneEventArgument=tb%3Dnext", "Page 1 of", ""},
    };
    for (const char* phone : {kCompactPhone, kWapPhone}) {
        for (const auto& each : cases) {
            const Visit visit = View({.userAgent = phone, .query = each.query});
            EXPECT_THAT(visit.body(), AllOf(HasSubstr(each.page), Not(HasSubstr("Tr0ub4dor")),
                                            HasSubstr(std::string("?") + each.repeated + "SorvaneEventTarget=V&amp;")))
                << phone << " " << each.query;
        }
    }
}

TEST(MobileAdaptors, NeedASession) {
    const auto control = Create(coclass::SorvaneReportServerControl);
    const Exchange exchange({.userAgent = kWapPhone});
    const Failure failure =
        FailureOf([&] { Call(control, &I::ProcessHttpRequest, exchange.request(), exchange.response(), Variant()); });
    EXPECT_EQ(failure.hr, E_FAIL);
    EXPECT_EQ(failure.description, "Mobile devices require session management in the Web server");
}

TEST(SmartTagAdaptor, EchoesTheRequestsOwnParametersAroundTheContent) {
    Visit visit = View({.userAgent = kSmartTag, .query = EncodeForm({{"servername", "<&\"'>"}, {"name", "asked"}})});
    EXPECT_THAT(visit.body(), AllOf(StartsWith("Version:1.0\r\nStartHTML:00000000\r\n"),
                                    HasSubstr("<!--StartFragment-->\r\n<st:SorvaneReports "
                                              "servername=\"&lt;&amp;&quot;&apos;&gt;\"\r\n virtualdir=\"\"\r\n"),
                                    HasSubstr("\r\n name=\"asked\">\r\n"),
                                    EndsWith("</st:SorvaneReports>\r\n<!--EndFragment-->\r\n</body>\r\n</html>\r\n")));
    EXPECT_THAT(visit.post("", {{"page", "2"}}).body(), AllOf(HasSubstr(" page=\"2\""), HasSubstr(" name=\"\">")));
}

}  // namespace
}  // namespace orvelline::test
