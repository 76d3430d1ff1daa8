// A phone reads why a control fails, or why it cannot ask what it needs, in its own markup.
#include "DevicePages.h"
#include "harness/DeviceMarkup.h"
#include "harness/OddReport.h"

namespace orvelline::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// Without a session a phone's control cannot keep its state, and says so in the phone's markup.
TEST_F(Devices, ReadTheirErrorPageInTheirMarkup) {
    for (const char* phone : {"UP.Browser/4.1.26l", "DoCoMo/1.0/P503i"}) {
        for (const bool ownsPage : {true, false}) {
            const Exchange exchange({.userAgent = phone});
            const auto viewer = kPages[0].make();
            Call(*viewer, &ISorvaneServerControl::put_IsOwnPage, ownsPage);
            EXPECT_EQ(viewer->ProcessHttpRequest(exchange.request(), exchange.response(), Variant().get()), E_FAIL);
            TakeErrorInfo();
            const std::string& page = exchange.body();
            EXPECT_THAT(page, HasSubstr("Mobile devices require session management in the Web server")) << phone;
            if (*phone == 'D') {
                EXPECT_EQ(CompactHtmlFaults(page), "");
                EXPECT_THAT(page, testing::StartsWith("<p><b>SorvaneReportViewer</b></p>\r\n<p>Mobile"));
            } else if (ownsPage) {
                EXPECT_EQ(exchange.contentType(), "text/vnd.wap.wml");
                EXPECT_EQ(WmlFaults(page), "");
            } else {
                // The page script's card holds it.
                EXPECT_EQ(page,
                          "<b>SorvaneReportViewer</b><br/>\r\nMobile devices require session management in the "
                          "Web server<br/>\r\n");
            }
        }
    }
}

// The export control's prompt is a desktop's, so a phone reads why it gets none in its own markup.
TEST_F(Devices, ReadTheExportControlsMessagesInTheirMarkup) {
    const ScopedSetting password{u"LockedPassword", u"secret"};
    for (const char* phone : {"UP.Browser/4.1.26l", "DoCoMo/1.0/P503i"}) {
        const Visit visit(
            [] {
                const auto options = Create(coclass::ExportOptions);
                Call(options, &IExportOptions::putFormatType, ExportFormat::Pdf);
                const auto control = Create(coclass::SorvaneReportExportControl);
                SetReport(*control, u"locked");
                Call(control, &ISorvaneReportExportControl::put_ExportOptions, options);
                return Own(control);
            },
            {.userAgent = phone});
        SCOPED_TRACE(phone);
        EXPECT_THAT(visit.body(), HasSubstr("prompting is not supported"));
        if (*phone == 'U') {
            EXPECT_EQ(visit.exchange().contentType(), "text/vnd.wap.wml");
            EXPECT_EQ(WmlFaults(visit.body()), "");
        } else {
            EXPECT_EQ(visit.exchange().contentType(), "text/html; charset=utf-8");
            EXPECT_EQ(CompactHtmlFaults(visit.body()), "");
        }
    }
}

// A failure may quote the report's data or the page script's name, in characters that no deck may hold.
TEST_F(Devices, ReadAnErrorPageThatQuotesWhatNoDeckMayHold) {
    const OddReport report("number", "\xEF\xBF\xBE\n");
    for (const char* phone : {"UP.Browser/4.1.26l", "DoCoMo/1.0/P503i"}) {
        for (const StringView report : {u"odd", u"\xFFFE"}) {
            for (const bool ownsPage : {true, false}) {
                const Visit visit(
                    [&] {
                        const auto viewer = Create(coclass::SorvaneReportViewer);
                        SetReport(*viewer, report);
                        Call(*viewer, &ISorvaneServerControl::put_IsOwnPage, ownsPage);
                        return Query<ISorvaneReportServerControl>(viewer);
                    },
                    {.userAgent = phone});
                SCOPED_TRACE(std::string(phone) + (ownsPage ? " in its own page: " : ": ") + visit.body());
                EXPECT_TRUE(Failed(visit.result()));
                EXPECT_THAT(visit.body(), HasSubstr("\uFFFD"));
                if (*phone == 'D') {
                    EXPECT_EQ(CompactHtmlFaults(visit.body()), "");
                } else if (ownsPage) {
                    EXPECT_EQ(WmlFaults(visit.body()), "");
                } else {
                    const std::string card = "<wml><card><p>" + visit.body() + "</p></card></wml>";
                    EXPECT_EQ(WmlFaults("<?xml version=\"1.0\"?>\n" + card), "");
                }
            }
        }
    }
}

}  // namespace
}  // namespace orvelline::test
