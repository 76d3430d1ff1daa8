// The report "figures" of tests/reports, whose numbers hold more digits than a double keeps, or a power of ten, in
// every format and on the viewer's page: each figure reads as its value, in fifteen digits and zeros beyond them.
#include "PdfReader.h"
#include "contracts/Renderers.h"
#include "engine/report/PageContent.h"
#include "engine/report/ReportFolder.h"
#include "engine/report/ReportView.h"

namespace orvelline::test {
namespace {

using testing::HasSubstr;
using testing::Not;

std::string Exported(ExportFormat format, StringView language = u"en") {
    const ScopedSetting reports(u"ReportDirectory", ProjectPath(u"tests/reports"));
    const auto source = Get(Create(coclass::ReportClientDocumentFactory), &IReportSourceFactory::createReportSource,
                            u"figures", Variant(), nullptr, language);
    const auto options = Create(coclass::ExportOptions);
    Call(options, &IExportOptions::putFormatType, format);
    const Variant document = Get(source, &IReportSource::exportDocument, options, nullptr);
    const auto bytes = ElementsOf<char>(document.get().parray);
    const std::string file(bytes.begin(), bytes.end());
    if (format != ExportFormat::Pdf) return file;
#ifndef _WIN32
    return PdfReader(file).text();
#else
    return Inflated(file);
#endif
}

std::string Page(StringView language) {
    const ScratchFolder images;
    const auto renderer = Create(coclass::PageRenderer);
    Call(renderer, &IReportRenderer::putImageDirectory, images.path());
    const engine::ReportFolder folder(ProjectPath(u"tests/reports"));
    const engine::Group root = folder.run(folder.definition(u"figures"), {}, engine::ReportLocale::Named(language));
    return ToUtf8(Get(renderer, &IReportRenderer::render, engine::MakePageInstance(engine::ReportView(root).page(1))));
}

// What the binary values would read as in full, and the six places that a power of ten once gave a column.
constexpr const char* kFalseDigits[] = {"9,869,999", "567,168", "024,296", "024,293", "999,999,999,999,999", ".000000"};

TEST(Figures, ReadAsTheirValuesInEveryFormatAndOnThePage) {
    const char* const shown[] = {
        "9,870,000,000,000,000,000,000,000.0",   // the crosstab's cell of two records
        "14,805,000,000,000,000,000,000,000.0",  // its row's total, the group's and the chart's label
        "12,345,678,901,234,600,000.0",          // a record
        "-1,000,000,000,000,000.0",              // -999999999999999.5
        "58,972,871,323,024,300.00",             // a currency
        "1,500.0",
        "1,000,000,000,000,000.0",
        "2.0",
        "-12.5",  // 1.5e3, 1e+15, 2e0, -1.25E1
    };
    const std::pair<const char*, std::string> files[] = {
        {"PDF", Exported(ExportFormat::Pdf)},
        {"RTF", Exported(ExportFormat::RichText)},
        {"Word", Exported(ExportFormat::Word)},
        {"text", Exported(ExportFormat::Text)},
        {"page", Page(u"en-US")},
    };
    for (const auto& [format, file] : files) {
        for (const char* figure : shown) EXPECT_THAT(file, HasSubstr(figure)) << format;
        for (const char* digits : kFalseDigits) EXPECT_THAT(file, Not(HasSubstr(digits))) << format;
    }
}

// A workbook keeps the value for a program to read, and its format shows it: neither holds a digit that it has not.
TEST(Figures, AWorkbookStoresNoDigitThatTheValueHasNot) {
    for (const ExportFormat format : {ExportFormat::Excel, ExportFormat::ExcelRecords}) {
        const std::string workbook = Exported(format);
        for (const char* number : {">9.87e+24<", ">1.23456789012346e+19<", ">-1e+15<", ">5.89728713230243e+16<",
                                   ">1500<", ">1e+15<", ">2<", ">-12.5<"}) {
            if (format == ExportFormat::Excel || std::string_view(number) != ">9.87e+24<") {
                EXPECT_THAT(workbook, HasSubstr(number)) << static_cast<int>(format);
            }
        }
        EXPECT_THAT(workbook, Not(HasSubstr("9.869999")));
        EXPECT_THAT(workbook, Not(HasSubstr("1.2345678901234568")));
        EXPECT_THAT(workbook, Not(HasSubstr("#,##0.000000")));
    }
}

TEST(Figures, AReportFileHoldsTheValuesAsTheFiguresReadThem) {
    const std::string file = Exported(ExportFormat::Report);
    for (const char* record : {R"(["Huge","East",4.935e+24,1500,5.89728713230243e+16])",
                               R"(["Long","East",1.23456789012346e+19,-12.5,-0.1])"}) {
        EXPECT_THAT(file, HasSubstr(record));
    }
}

TEST(Figures, ReadAlikeInEveryLanguage) {
    const struct {
        StringView language;
        const char* cell;
    } cases[] = {
        {u"en-GB", "9,870,000,000,000,000,000,000,000.0"},
        {u"de-DE", "9.870.000.000.000.000.000.000.000,0"},
        {u"es-ES", "9.870.000.000.000.000.000.000.000,0"},
        {u"fr-FR", "9\u00A0870\u00A0000\u00A0000\u00A0000\u00A0000\u00A0000\u00A0000\u00A0000,0"},
        {u"it-IT", "9.870.000.000.000.000.000.000.000,0"},
        {u"ja-JP", "9,870,000,000,000,000,000,000,000.0"},
        {u"ko-KR", "9,870,000,000,000,000,000,000,000.0"},
        {u"zh-CN", "9,870,000,000,000,000,000,000,000.0"},
    };
    for (const auto& each : cases) {
        const std::string page = Page(each.language);
        EXPECT_THAT(page, HasSubstr(each.cell)) << ToUtf8(each.language);
        EXPECT_THAT(page, Not(HasSubstr("869"))) << ToUtf8(each.language);
    }
}

}  // namespace
}  // namespace orvelline::test
