/*
 * Checks what the viewer sends for export and print commands: the document itself with its
 * download headers, or the dialog that leads to it. Most tests post "tb=srexport" through
 * ViewerVisit and look at the headers or the body, using words known to stand on certain pages to
 * tell which pages were exported. The others cover a second request to a used viewer, the dialogs
 * asked for by query string, and the script that opens them.
 */
#include "ViewerVisit.h"

namespace orvelline::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Format names are matched with their case: "PDF" gives a PDF, while "pdf" is not recognised and
// falls back to the report format, .rpt.
TEST(ViewerExport, SendsTheChosenFormatAsADownload) {
    const struct {
        std::string name, contentType, extension;
    } formats[] = {
        {"PDF", "application/pdf", ".pdf"},
        {"MSWord", "application/msword", ".doc"},
        {"RTF", "application/rtf", ".rtf"},
        {"MSExcel", "application/vnd.ms-excel", ".xls"},
        {"RecordToMSExcel", "application/vnd.ms-excel", ".xls"},
        {"pdf", "application/x-rpt", ".rpt"},
    };
    for (const auto& format : formats) {
        SCOPED_TRACE(format.name);
        // Hiding the button does not switch the export command off.
        ViewerVisit visit([](Viewer& viewer) { viewer.put_HasExportButton(VARIANT_FALSE); });
        const Exchange& answer = visit.post("tb=srexport&text=" + format.name).exchange();
        EXPECT_EQ(answer.contentType(), format.contentType);
        EXPECT_EQ(answer.header("content-disposition"), "attachment; filename=SorvaneViewer" + format.extension);
        EXPECT_FALSE(answer.body().empty());
        // The answer must be the document alone, without the page's view state field.
        EXPECT_EQ(answer.body().find("SorvaneViewState"), std::string::npos);
    }
}

TEST(ViewerExport, HoldsThePagesOfTheRangeOnly) {
    // Padaria stands on the first page, and Fika in the middle of the report.
    const auto exported = [](const std::string& range) {
        return ViewerVisit().post("tb=srexport&text=RTF" + range).html();
    };
    // The range counts when the flag is "true" in either case. With "yes" it is ignored and the
    // whole report is exported, so Padaria from page 1 is back. A missing "from" starts at the
    // first page.
    EXPECT_THAT(exported("&range=TRUE&from=4&to=7"), AllOf(Not(HasSubstr("Padaria")), HasSubstr("Fika")));
    EXPECT_THAT(exported("&range=true&to=2"), AllOf(HasSubstr("Padaria"), Not(HasSubstr("Fika"))));
    EXPECT_THAT(exported("&range=yes&from=4&to=7"), HasSubstr("Padaria"));
    // A typo in the dialog: out of order, past the end, or beyond any number.
    EXPECT_THAT(exported("&range=true&from=7&to=4"), AllOf(Not(HasSubstr("Padaria")), HasSubstr("Fika")));
    // 2147483648 is one more than a signed 32-bit number can hold. These ranges must still give an
    // RTF document, and one that did not fall back to the first page.
    for (const char* range :
         {"&range=true&from=99", "&range=true&from=99&to=100", "&range=true&from=2147483648&to=2"}) {
        EXPECT_THAT(exported(range), AllOf(testing::StartsWith("{\\rtf"), Not(HasSubstr("Padaria")))) << range;
    }
}

// The same viewer answers twice. After the first export its report source is emptied and the page
// display turned off, so the second export has no document: it must come out as an HTML page and
// not repeat the PDF or its headers.
TEST(ViewerExport, SendsNeitherHeadersNorAnEarlierDocumentWhenThereIsNothingToExport) {
    ViewerVisit visit;
    const ComPtr<Viewer> viewer = visit.post("tb=srexport&text=PDF").viewer();
    Call(viewer, &Viewer::put_ReportSource, Variant());
    Call(viewer, &Viewer::put_IsDisplayPage, false);

    const Exchange second({.query = "SorvaneEventTarget=SorvaneViewer&tb=srexport&text=PDF"});
    Call(viewer, &Viewer::ProcessHttpRequest, second.request(), second.response(), second.sessionArgument());
    EXPECT_THAT(second.contentType(), testing::StartsWith("text/html"));
    EXPECT_EQ(second.header("content-disposition"), std::nullopt);
    EXPECT_THAT(second.body(), testing::StartsWith("<HTML>"));
}

// The command comes in the query string, without a posted form. The absence of "srbar" shows that
// no viewer page surrounds the dialog.
TEST(ViewerExport, AnswersADialogCommandWithTheDialogAlone) {
    const auto dialog = [](const std::string& command) {
        return ViewerVisit({}, {.query = "SorvaneEventTarget=SorvaneViewer&tb=" + command}).html();
    };
    EXPECT_THAT(dialog("exportdlg"),
                AllOf(HasSubstr("MSExcel"), HasSubstr("action=\"/report.asp\""), Not(HasSubstr("srbar"))));
    EXPECT_THAT(dialog("printdlg"), AllOf(HasSubstr("Print this report"), Not(HasSubstr("MSExcel"))));
}

TEST(ViewerExport, WritesTheDialogScriptForAnyTrueFlagAndEscapesTheAddress) {
    const ViewerVisit visit([](Viewer& viewer) {
        // 1 is not VARIANT_TRUE, which is -1, but any nonzero value has to count as true.
        viewer.put_HasExportButton(1);
        viewer.put_HasPrintButton(VARIANT_FALSE);
        // Inside the script string the quote needs a backslash, and the "<" of "</script>" becomes
        // \x3C, since a literal end tag would close the script element early.
        Call(viewer, &Viewer::put_URI, u"/a.asp?q=\"</script>");
    });
    EXPECT_THAT(visit.html(),
                HasSubstr(R"(var url = "/a.asp?q=\"\x3C/script>&SorvaneEventTarget=SorvaneViewer&tb=" + type;)"));
}

}  // namespace
}  // namespace orvelline::test
