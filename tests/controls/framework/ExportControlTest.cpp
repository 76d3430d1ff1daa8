#include "Pages.h"
#include "harness/FindAll.h"
#include "harness/Invoke.h"

namespace orvelline::test {
namespace {

Visit Export(StringView report, ExportFormat format, bool asAttachment = false, Asking asking = {}) {
    return Visit(
        coclass::SorvaneReportExportControl,
        [=](ISorvaneReportExportControl& control) {
            SetExport(control, report, format);
            Call(control, &ISorvaneReportExportControl::put_ExportAsAttachment, asAttachment);
        },
        std::move(asking));
}

TEST(ExportControl, StreamsEveryFormatUnderItsHeaders) {
    const struct {
        ExportFormat format;
        bool asAttachment;
        const char *language, *type, *disposition, *start;
    } cases[] = {
        {ExportFormat::Pdf, false, "en", "application/pdf", "", "%PDF"},
        {ExportFormat::Pdf, true, "en", "application/pdf", "inline; filename=SorvaneViewer.pdf", "%PDF"},
        {ExportFormat::RichText, false, "en", "application/rtf", "attachment; filename=SorvaneViewer.rtf", "{\\rtf1"},
        {ExportFormat::Word, true, "en", "application/msword", "inline; filename=SorvaneViewer.doc", "{\\rtf1"},
        {ExportFormat::Excel, false, "en", "application/vnd.ms-excel", "", "<?xml"},
        {ExportFormat::ExcelRecords, true, "en", "application/vnd.ms-excel", "inline; filename=SorvaneViewer.xls",
         "<?xml"},
        {ExportFormat::Report, false, "en", "application/x-rpt", "", "{\"title\""},
        {ExportFormat::Text, false, "de", "text/plain; charset=iso-8859-1", "", "Sales by region"},
        {ExportFormat::Text, true, "ja", "text/download; charset=shift_jis", "inline; filename=SorvaneViewer.txt",
         "Sales by region"},
    };
    for (const auto& each : cases) {
        const Visit visit = Export(u"sales", each.format, each.asAttachment, {.language = each.language});
        EXPECT_EQ(visit.exchange().contentType(), each.type) << visit.error();
        EXPECT_EQ(visit.exchange().header("content-disposition").value_or(""), each.disposition);
        EXPECT_TRUE(visit.body().starts_with(each.start)) << each.type;
    }
}

TEST(ExportControl, ExportsOnceItsPromptIsAnswered) {
    const PayrollPassword password;
    Visit visit = Export(u"payroll", ExportFormat::Text, true);
    EXPECT_EQ(visit.exchange().contentType(), "text/html");
    EXPECT_FALSE(visit.exchange().header("content-disposition"));
    EXPECT_THAT(visit.post("srprompt=logon", kPayrollLogon).body(), StartsWith("Payroll"));
}

// A refused answer costs that answer alone, as in the viewers: the export waits until it too is usable.
TEST(ExportControl, AsksAgainForARefusedAnswerAndKeepsTheOthers) {
    FormFields answers = {{"promptex-Regions0", "Europe"},
                          {"promptex-Period1", "abc"},
                          {"promptex-Least2", "250"},
                          {"promptex-UnpaidOnly3", "true"},
                          {"promptex-Customer4", "Zed"}};
    Visit visit = Export(u"orders", ExportFormat::Text);
    visit.post("srprompt=param", answers);
    EXPECT_EQ(FindAll(visit, R"(role="alert">([^<]*)</p>)"), "“Ordered between” needs a date.") << visit.error();
    EXPECT_EQ(FindAll(visit, R"(class="srgiven">([^<]*))"), "Europe 250 Yes Zed");
    for (auto& [name, answer] : answers) answer = name == "promptex-Period1" ? "[date(2025,1,1)_srRANGE_]" : "";
    visit.post("srprompt=param", answers);
    EXPECT_THAT(visit.body(), testing::AllOf(StartsWith("Order search"), Not(HasSubstr("srprompt")))) << visit.error();
}

// As a page script gives it, through the objects' names alone.
TEST(ExportControl, ExportsThePagesThatThePageNames) {
    const Visit visit(coclass::SorvaneReportExportControl, [](ISorvaneReportExportControl& control) {
        const auto options = Create(coclass::ExportOptions);
        Invoke(*options, u"FormatType", static_cast<int32_t>(ExportFormat::Text));
        const auto range = Create(coclass::PDFExportFormatOptions);
        Invoke(*Query<IDispatch>(range), u"FirstPage", 2);
        Invoke(*Query<IDispatch>(range), u"LastPage", 3);
        Invoke(*options, u"FormatOptions", Query<IDispatch>(range));
        Call(control, &ISorvaneReportExportControl::put_ExportOptions, options);
        SetReport(control, u"sales");
    });
    EXPECT_EQ(FindAll(visit, R"((Page \d+ of \d+))"), "Page 2 of 8 Page 3 of 8") << visit.error();
}

TEST(ExportControl, AFailureIsAnErrorPageAndNoDownload) {
    const std::function<void(ISorvaneReportExportControl&)> pages[] = {
        [](auto& control) { SetReport(control, u"sales"); },
        [](auto& control) { SetExport(control, u"", ExportFormat::Pdf); },
        [](auto& control) { SetExport(control, u"sales", static_cast<ExportFormat>(4)); },
        [](auto& control) {
            SetExport(control, u"sales", ExportFormat::RichText);
            Call(control, &ISorvaneReportServerControl::put_SelectionFormula, u"{Sales.Nothing} = 1");
        },
    };
    for (const auto& page : pages) {
        const Visit visit(coclass::SorvaneReportExportControl, page);
        EXPECT_TRUE(Failed(visit.result()));
        EXPECT_THAT(visit.body(), HasSubstr("srExceptionText"));
        EXPECT_FALSE(visit.exchange().header("content-disposition"));
    }
}

TEST(ExportControl, KeepsItsOptionsWhenItIsGivenNone) {
    const Visit visit(coclass::SorvaneReportExportControl, [](ISorvaneReportExportControl& control) {
        SetExport(control, u"stock", ExportFormat::Pdf);
        EXPECT_EQ(control.put_ExportOptions(nullptr), E_INVALIDARG);
    });
    EXPECT_THAT(visit.body(), StartsWith("%PDF"));
}

// Options of another kind are no options: the control neither exports with them nor falls back on the old ones.
TEST(ExportControl, RefusesOptionsOfAnotherKindAndThenHasNone) {
    const Visit visit(coclass::SorvaneReportExportControl, [](ISorvaneReportExportControl& control) {
        SetExport(control, u"stock", ExportFormat::Pdf);
        EXPECT_EQ(FailureOf([&] { Invoke(control, u"ExportOptions", Create(coclass::ConnectionInfo)); }).hr,
                  E_NOINTERFACE);
    });
    EXPECT_EQ(visit.result(), E_UNEXPECTED);
    EXPECT_THAT(visit.body(), Not(StartsWith("%PDF")));
}

TEST(ExportControl, ExportsAgainWhenItIsReused) {
    const Visit visit = Export(u"stock", ExportFormat::Text);
    const Exchange again;
    EXPECT_EQ(Process(*visit.control(), again), S_OK);
    EXPECT_EQ(again.body(), visit.body());
}

}  // namespace
}  // namespace orvelline::test
