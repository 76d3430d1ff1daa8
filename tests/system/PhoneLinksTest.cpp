// A phone's links lead on, through the session's history, to pages that the phone reads.
#include <regex>

#include "DevicePages.h"
#include "harness/DeviceMarkup.h"

namespace orvelline::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// A phone keeps no view state: each link names a state of the session's history, which the next page builds on.
TEST_F(Devices, FollowLinksOneAfterAnotherAndBackThroughTheHistory) {
    for (const char* phone : {"UP.Browser/4.1.26l", "DoCoMo/1.0/P503i"}) {
        Visit visit(kPages[0].make, {.userAgent = phone, .query = "report=branches&x=%241"});
        const std::string fromFirstPage = PhoneLinkQuery(visit.body(), "Go to Next Page");
        EXPECT_THAT(fromFirstPage, testing::StartsWith("report=branches&x=%241&SorvaneEventTarget=SorvaneViewer&"));

        visit.get(fromFirstPage);
        EXPECT_THAT(visit.body(), HasSubstr("2  of")) << phone;
        const std::string fromSecondPage = PhoneLinkQuery(visit.body(), "Go to Next Page");
        // The page's own query is kept once, and the last event's keys are not carried on.
        EXPECT_THAT(fromSecondPage, testing::StartsWith("report=branches&x=%241&SorvaneEventTarget=SorvaneViewer&"));
        EXPECT_THAT(fromSecondPage, Not(HasSubstr("tb=next&tb=next")));

        visit.get(fromSecondPage);
        EXPECT_THAT(visit.body(), HasSubstr("3  of")) << phone;
        visit.get(PhoneLinkQuery(visit.body(), "Go to Previous Page"));
        EXPECT_THAT(visit.body(), HasSubstr("2  of")) << phone;

        // The first page's link, followed again after going back on the phone, leads from the first page's state.
        visit.get(fromFirstPage);
        EXPECT_THAT(visit.body(), HasSubstr("2  of")) << phone;
        EXPECT_EQ(*phone == 'U' ? WmlFaults(visit.body()) : CompactHtmlFaults(visit.body()), "");

        // A logon's answer in the address stays out of every link.
        visit.get("Password-S.D=secret&" + fromFirstPage);
        const std::vector<std::string> links = PhoneLinkQueries(visit.body());
        EXPECT_GT(links.size(), 4u) << phone;
        EXPECT_THAT(links, testing::Each(Not(HasSubstr("secret")))) << phone;
    }
}

// Every link of every control's first page, from drill-downs to batches, leads to a page that the phone reads.
TEST_F(Devices, FollowEveryLinkOfTheFirstPageToAPageThatTheyRead) {
    const std::string key = "<a href=\"";
    for (const char* phone : {"UP.Browser/4.1.26l", "DoCoMo/1.0/P503i"}) {
        const auto faultsOf = *phone == 'U' ? WmlFaults : CompactHtmlFaults;
        for (const DevicePage& page : kPages) {
            Visit visit(page.make, {.userAgent = phone});
            const std::string first = visit.body();
            int followed = 0;
            for (size_t at = first.find(key); at != std::string::npos; at = first.find(key, at + 1)) {
                const size_t end = first.find("</a>", at);
                const std::string text = first.substr(first.find('>', at) + 1, end - first.find('>', at) - 1);
                visit.get(PhoneLinkQuery(first.substr(at), text));
                ++followed;
                EXPECT_EQ(visit.result(), S_OK) << page.name << ": " << text << "\n" << visit.error();
                EXPECT_EQ(faultsOf(visit.body()), "") << page.name << ": " << text << "\n" << visit.body();
            }
            // The plain control shows no report, only its prompts.
            EXPECT_TRUE(followed > 2 || &page == std::end(kPages) - 1) << page.name << " on " << phone;
        }
    }
}

// The export and print dialogs and the exported table are a desktop's, so a phone that asks for one, by a link of
// either form, gets its page.
TEST_F(Devices, ShowTheirPageForTheDialogsOfADesktop) {
    for (const char* phone : {"UP.Browser/4.1.26l", "DoCoMo/1.0/P503i"}) {
        const auto faultsOf = *phone == 'U' ? WmlFaults : CompactHtmlFaults;
        for (const DevicePage& page : kPages) {
            for (const char* link : {"vsIdx=1&tb=exportdlg", "vsIdx=1&SorvaneEventArgument=tb%3Dprintdlg",
                                     "vsIdx=1&tb=tableexport&text=HTML", "vsIdx=1&tb=tableexport&text=MS%20Word",
                                     "vsIdx=1&SorvaneEventArgument=tb%3Dtableexport%26text%3DMS%2520Excel"}) {
                Visit visit(page.make, {.userAgent = phone});
                const std::string first = visit.body();
                visit.get(std::string("SorvaneEventTarget=SorvaneViewer&") + link);
                SCOPED_TRACE(std::string(page.name) + " on " + phone + ", " + link);
                EXPECT_EQ(visit.result(), S_OK) << visit.error();
                EXPECT_EQ(faultsOf(visit.body()), "") << visit.body();
                EXPECT_EQ(visit.exchange().contentType(),
                          *phone == 'U' ? "text/vnd.wap.wml" : "text/html; charset=utf-8");
                // The same page, from the next state of the history, at its own time and with charts of its own.
                const std::regex state(R"((vsIdx|__srid)=\d+|\{[-0-9A-F]+\})");
                EXPECT_EQ(std::regex_replace(visit.body(), state, ""), std::regex_replace(first, state, ""));
            }
        }
    }
}

TEST_F(Devices, LeadAPhoneThroughTheGridsBatches) {
    Visit visit(kPages[3].make, {.userAgent = "UP.Browser/4.1.26l"});
    EXPECT_THAT(visit.body(), HasSubstr("1-4 of 6"));
    // A phone is shown no group tree, and so no button for it.
    EXPECT_THAT(visit.body(), Not(HasSubstr("togglegrouptree")));
    visit.get(PhoneLinkQuery(visit.body(), "Next batch"));
    EXPECT_THAT(visit.body(), HasSubstr("5-6 of 6"));
    visit.get(PhoneLinkQuery(visit.body(), "&lt;&lt; Previous Results"));
    EXPECT_THAT(visit.body(), HasSubstr("1-4 of 6"));
    EXPECT_EQ(WmlFaults(visit.body()), "");
}

}  // namespace
}  // namespace orvelline::test
