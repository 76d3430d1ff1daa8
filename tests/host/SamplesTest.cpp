// The sample site on every kind of device, as a visitor meets it through the web server.
#include <regex>

#include "SampleSite.h"

namespace orvelline::host {
namespace {

using test::CountOf;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

struct Device {
    const char* userAgent;
    const char* accept;
    const char* contentType;
};

void PrintTo(const Device& device, std::ostream* out) { *out << device.userAgent << " " << device.accept; }

// A WAP phone by its browser and by its Accept header alone, an i-mode phone, a handheld and a desktop.
const Device kDevices[] = {
    {"UP.Browser/4.1.26l", "", "text/vnd.wap.wml"},
    {"Nothing/1.0", "text/vnd.wap.wml", "text/vnd.wap.wml"},
    {"DoCoMo/1.0/P503i", "", "text/html; charset=utf-8"},
    {"Mozilla/4.0 (compatible; MSIE 4.01; Windows CE; PPC; 240x320)", "", "text/html; charset=utf-8"},
    {test::kDesktopBrowser, "", "text/html; charset=utf-8"},
};

class SamplesOnEveryDevice : public Samples, public testing::TestWithParam<Device> {
protected:
    SamplesOnEveryDevice() : Samples(GetParam().userAgent, GetParam().accept) {}

    std::string contentType(const std::string& path) {
        const auto answer = client_.Get(path.c_str(), headers_);
        return answer ? answer->get_header_value("Content-Type") : "no answer";
    }
};

// Each page is a document of the device's own kind, which follow() reads, and shows each amount once: in a deck "$$"
// is one "$".
TEST_P(SamplesOnEveryDevice, GetAPageOfTheirOwnKindFromEverySample) {
    for (const char* path : {"/viewer.asp", "/interactive.asp", "/parts.asp", "/grid.asp", "/embedded.asp",
                             "/smarttag.asp?reportsource=sales&name=AmountTotal&datacontext=/Europe", "/smarttag.asp",
                             "/echo.asp?a=%24b&c=%3Cd"}) {
        const std::string page = follow(path);
        EXPECT_THAT(page, StartsWith("200 ")) << path;
        EXPECT_EQ(contentType(path), GetParam().contentType) << path;
        const bool isDeck = std::string(GetParam().contentType) == "text/vnd.wap.wml";
        if (std::string(path) == "/grid.asp") {
            EXPECT_THAT(page, HasSubstr(isDeck ? "$$163.50" : "$163.50"));
        }
        if (!isDeck) {
            EXPECT_THAT(page, Not(HasSubstr("$$"))) << path;
        }
    }
}

// Without its cookie a phone's link finds no state: the page says so once, and shows what it shows on a first visit.
TEST_P(SamplesOnEveryDevice, StartAfreshOnALinkWhoseStateIsLost) {
    if (std::string(GetParam().userAgent) == test::kDesktopBrowser) GTEST_SKIP() << "a desktop posts its state";
    const std::string lost = "__srid=1&vsIdx=1&SorvaneEventArgument=tb%3Dnext";
    const std::string embedded = follow("/embedded.asp?SorvaneEventTarget=Stock&" + lost);
    EXPECT_EQ(CountOf(embedded, "was lost"), 1U) << embedded;
    const std::string grid = follow("/grid.asp?SorvaneEventTarget=SorvaneViewer&" + lost + "batch");
    EXPECT_THAT(grid, AllOf(HasSubstr("was lost"), HasSubstr("1-20 of 300")));
}

// A link kept from an earlier visit names a history that the session has begun anew since: every control of its page
// shows its first page, whichever control the link names, and the grid the flat view of a first visit.
TEST_P(SamplesOnEveryDevice, StartAfreshOnALinkOfAnEarlierVisit) {
    if (std::string(GetParam().contentType) != "text/vnd.wap.wml" && GetParam().userAgent[0] != 'D') {
        GTEST_SKIP() << "a desktop posts its state, and a handheld's links are pictures";
    }
    // The same page but for the notice, with the states of a history and the names of images of their own.
    const auto page = [](const std::string& answer) {
        const std::regex varying(
            R"((vsIdx|__srid)=\d+|\{[-0-9A-F]+\}|The page that this link came from[^<]*<br/?>\r\n)");
        return std::regex_replace(answer, varying, "");
    };
    const std::string first = follow("/embedded.asp");
    const std::string kept = followLink(first, "/embedded.asp", "Go to Next Page");
    const std::string again = follow("/embedded.asp");
    const std::string targets = again.substr(again.find(">Targets<"));
    EXPECT_THAT(followLink(targets, "/embedded.asp", "Americas"), HasSubstr("Americas"));
    EXPECT_THAT(followLink(targets, "/embedded.asp", "Europe"), HasSubstr("Europe"));
    const std::string old = followLink(kept, "/embedded.asp", "Go to Previous Page");
    EXPECT_EQ(CountOf(old, "was lost"), 1U);
    EXPECT_EQ(page(old), page(first));

    const std::string grid = follow("/grid.asp");
    EXPECT_THAT(followLink(grid, "/grid.asp", "Next batch"), HasSubstr("21-40 of 300"));
    follow("/grid.asp");
    EXPECT_THAT(followLink(grid, "/grid.asp", "Next batch"), AllOf(HasSubstr("was lost"), HasSubstr("1-20 of 300")));
}

INSTANTIATE_TEST_SUITE_P(, SamplesOnEveryDevice, testing::ValuesIn(kDevices));

// A browser posts its next requests back to the page with the smart tag's query, which names the report and its part.
TEST_F(SamplesOnDesktops, FollowASmartTagsPageFromClickToClick) {
    std::string page = follow("/smarttag.asp?reportsource=sales&name=Region");
    for (int click = 0; click < 2; ++click) {
        std::smatch action;
        ASSERT_TRUE(std::regex_search(page, action, std::regex(R"re(<form [^>]*action="([^"]*)")re")));
        const std::string address = std::regex_replace(action.str(1), std::regex("&amp;"), "&");
        EXPECT_EQ(address, "/smarttag.asp?reportsource=sales&name=Region");
        const std::optional<std::string> state = test::ViewStateOf(page);
        ASSERT_TRUE(state);
        page = post(address, test::EventForm("SorvaneViewer", "name=Region&brch=0&gnpath=%2FAmericas", *state));
        EXPECT_THAT(page, AllOf(StartsWith("200 "), HasSubstr(">Americas</td>"), Not(HasSubstr("Europe")),
                                Not(HasSubstr("This page serves"))));
    }
}

}  // namespace
}  // namespace orvelline::host
