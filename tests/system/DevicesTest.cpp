// Every control answers every kind of client with a page that the client can read.
#include <mutex>
#include <thread>

#include "DevicePages.h"
#include "harness/Clients.h"
#include "harness/DeviceMarkup.h"

namespace orvelline::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// Holds copies of what one visit gave, since the Visit itself ends when Ask returns.
struct Answer {
    HRESULT result;
    std::string kind;
    std::string body;
    std::string error;
};

Answer Ask(const DevicePage& page, const std::string& userAgent, const std::string& accept) {
    const Visit visit(page.make, {.userAgent = userAgent, .accept = accept});
    // The content type alone cannot tell the kinds apart: compact HTML is also sent as text/html;
    // charset=utf-8, so the agent and its Accept header are judged too.
    return {visit.result(), MarkupKind(userAgent, accept, visit.exchange().contentType()), visit.body(), visit.error()};
}

// Else the sweep below could pass on pages that no phone reads.
TEST(DeviceMarkup, FindsWhatADeviceCannotRead) {
    const std::string deck = "<?xml version=\"1.0\"?>\n<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.1//EN\" \"x\">\n";
    const struct {
        std::string (*faults)(const std::string&);
        std::string page;
        // A part of the expected message; empty when the page must have no fault.
        const char* fault;
    } cases[] = {
        {WmlFaults, deck + "<wml><card><p>a<br/></p></card></wml>", ""},
        {WmlFaults, deck + "<wml><card><p><script>x</script></p></card></wml>", "the element <script>"},
        {WmlFaults, deck + "<wml><card><p><a href=\"#\" onclick=\"x\">a</a></p></card></wml>", "onclick"},
        {WmlFaults, deck + "<wml><card><p><br></p></card></wml>", "not well-formed"},
        {WmlFaults, deck + "<wml><card><p>$5</p></card></wml>", "a lone $"},
        {WmlFaults, deck + "<wml><card><p>a\uFFFE</p></card></wml>", "the character"},
        {WmlFaults, deck + "<wml><card><p>a&#65535;&#xFFFD;</p></card></wml>", "the reference to 65535"},
        {CompactHtmlFaults, "<HTML><BODY>&#x1;</BODY></HTML>", "the reference to 1"},
        {CompactHtmlFaults, "<HTML>\r\n<BODY>\r\n<a href=\"?a=1\">a</a><br></BODY></HTML>", ""},
        {CompactHtmlFaults, "<HTML><BODY><style>a{}</style></BODY></HTML>", "the element <style>"},
        {CompactHtmlFaults, "<HTML><BODY><div style='x'>onclick=1</div></BODY></HTML>", "the attribute style of <div>"},
        {HtmlFaults, "<div><script>x</div>", "an unclosed <script>"},
    };
    for (const auto& each : cases) {
        const std::string faults = each.faults(each.page);
        // Each string contains the empty one, so HasSubstr would pass here whatever was found.
        if (*each.fault == '\0') {
            EXPECT_EQ(faults, "") << each.page;
        } else {
            EXPECT_THAT(faults, HasSubstr(each.fault)) << each.page;
        }
    }
}

// Each agent asks every control, with one of the Accept headers in turn, on four threads.
TEST_F(Devices, AllGetAPageThatTheyCanRead) {
    const std::vector<std::string> agents = UserAgents();
    // Stops before the threads start, as a short list would let the sweep pass on few agents.
    ASSERT_GT(agents.size(), 1500u);

    std::mutex lock;
    // Sorted by key, which the ElementsAre at the end relies on.
    std::map<std::string, int> kinds;
    std::vector<std::string> faults;
    const auto ask = [&](size_t index) {
        const std::string& agent = agents[index];
        for (size_t page = 0; page < std::size(kPages); ++page) {
            // With three headers, agent 2 would send header 2 to page 0 and header 0 to page 1.
            const char* accept = AcceptHeaders()[(index + page) % AcceptHeaders().size()];
            const Answer answer = Ask(kPages[page], agent, accept);
            // An error page can be readable markup, so a failed result counts as a fault before
            // its body is looked at.
            const std::string fault =
                Failed(answer.result) ? "failed: " + answer.error : PageFaults(answer.kind, answer.body);
            // Taken only after the answer is checked, so that requests overlap and just the
            // tallies wait.
            const std::scoped_lock locked(lock);
            ++kinds[answer.kind];
            if (!fault.empty() && faults.size() < 3) {
                faults.push_back(std::string(kPages[page].name) + " for \"" + agent + "\" accepting \"" + accept +
                                 "\": " + fault + "\n" + answer.body.substr(0, 2000));
            }
        }
    };
    {
        // Leaving this block joins the threads, so the checks below read the tallies without the
        // lock.
        std::vector<std::jthread> threads;
        for (size_t thread = 0; thread < 4; ++thread) {
            // The number is captured by value because the loop changes it while the thread runs.
            threads.emplace_back([&, thread] {
                // Thread 1 takes agents 1, 5, 9 and so on, so no two threads share an agent.
                for (size_t index = thread; index < agents.size(); index += 4) ask(index);
                // COM keeps error info per thread, so it has to be taken on this one before it
                // ends.
                TakeErrorInfo();
            });
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    // The sample reaches every markup.
    EXPECT_THAT(kinds, testing::ElementsAre(testing::Key("compact HTML"), testing::Key("text/html; charset=utf-8"),
                                            testing::Key("text/vnd.wap.wml")));
}

}  // namespace
}  // namespace orvelline::test
