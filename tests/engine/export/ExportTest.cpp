#include <nlohmann/json.hpp>

#include "PdfFile.h"
#include "contracts/ReportSource.h"
#include "harness/Expect.h"
#include "harness/Servers.h"
#include "support/ComCall.h"

namespace orvelline::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class Export : public testing::Test {
protected:
    Export() {
        folder_.write(u"odd.json", R"({"title": "Odd {title}", "table": "T", "data": "odd.csv", "rowsPerPage": 2,
            "filter": "{T.Text} <> 'hidden'",
            "fields": [{"name": "Text", "type": "text"}, {"name": "Day", "type": "date"}, {"name": "Sum", "type": "number"}]})");
        folder_.write(
            u"odd.csv",
            "Text,Day,Sum\n=1+1,2026-01-31,1234.5\n</Data>&(\\){},1850-01-01,\nhidden,,0\n\"é日\x01\n€\",,-2\n");
        folder_.write(u"keys.json", R"({"title": "Keys", "table": "K", "data": "keys.csv",
            "fields": [{"name": "Key", "type": "text"}]})");
        folder_.write(u"keys.csv", "Key\na🔑b日\n");
        folder_.write(u"west.json", R"({"title": "West", "table": "W", "data": "west.csv", "groups": ["Region"],
            "totals": ["Sum"], "fields": [{"name": "Region", "type": "text"}, {"name": "Sum", "type": "number"}]})");
        folder_.write(u"west.csv", "Region,Sum\nWest,1.5\n");
    }

    std::string file(ExportFormat format, StringView language = u"en", int32_t first = 0, int32_t last = 0,
                     StringView report = u"odd") {
        const auto source = Get(Create(coclass::ReportClientDocumentFactory), &IReportSourceFactory::createReportSource,
                                report, Variant(), nullptr, language);
        const auto range = Create(coclass::PDFExportFormatOptions);
        Call(range, &IPageRangeOptions::putFirstPage, first);
        Call(range, &IPageRangeOptions::putLastPage, last);
        const auto options = Create(coclass::ExportOptions);
        Call(options, &IExportOptions::putFormatType, format);
        Call(options, &IExportOptions::putFormatOptions, range);
        const Variant document = Get(source, &IReportSource::exportDocument, options, nullptr);
        const auto bytes = ElementsOf<char>(document.get().parray);
        return {bytes.begin(), bytes.end()};
    }

private:
    ScratchFolder folder_;
    ScopedSetting reports_{u"ReportDirectory", folder_.path()};
};

TEST_F(Export, KeepsEveryTextAText) {
    const struct {
        ExportFormat format;
        const char* expected;
    } cases[] = {
        {ExportFormat::Pdf, R"((</Data>&\(\\\){}) Tj)"},
        {ExportFormat::Pdf, "  \x80) Tj"},
        {ExportFormat::RichText, R"(</Data>&(\\)\{\}\cell)"},
        {ExportFormat::RichText, R"(\u233?\u26085?  \u8364?\cell)"},
        {ExportFormat::Excel, R"(<Data ss:Type="String">=1+1</Data>)"},
        {ExportFormat::Excel, R"(<Data ss:Type="Number">1234.5</Data>)"},
        {ExportFormat::ExcelRecords, "&lt;/Data&gt;&amp;"},
        {ExportFormat::ExcelRecords, R"(<Data ss:Type="DateTime">2026-01-31T00:00:00</Data>)"},
        {ExportFormat::ExcelRecords, "é日 \n€"},
        {ExportFormat::Text, "\xE9?  ?"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT(each.format == ExportFormat::Pdf ? Inflated(file(each.format)) : file(each.format),
                    HasSubstr(each.expected));
        EXPECT_THAT(file(each.format), Not(HasSubstr("hidden")));
    }
    EXPECT_THAT(file(ExportFormat::Text, u"ja-JP"), HasSubstr("\x93\xFA"));
}

// Neither character set of a text export holds a character beyond the BMP, which is one question mark in both.
TEST_F(Export, WritesOneQuestionMarkForACharacterThatTheCharacterSetLacks) {
    EXPECT_THAT(file(ExportFormat::Text, u"en", 0, 0, u"keys"), HasSubstr("\r\na?b?\r\n"));
    EXPECT_THAT(file(ExportFormat::Text, u"ja-JP", 0, 0, u"keys"), HasSubstr("\r\na?b\x93\xFA\r\n"));
}

// A text export writes its own words in a language that its character set holds.
TEST_F(Export, WritesItsOwnWordsInALanguageOfItsCharacterSet) {
    const struct {
        const char16_t* language;
        const char* total;
        const char* footer;
    } cases[] = {
        {u"zh-CN", "Total West", "Page 1 of 1"},
        {u"ko-KR", "Total West", "Page 1 of 1"},
        {u"de-DE", "Summe West", "Seite 1 von 1"},
        {u"fr-FR", "Total West", "Page 1 sur 1"},
        {u"ja-JP", "\x8D\x87\x8C\x76 West", "1 / 1 \x83\x79\x81\x5B\x83\x57"},
    };
    for (const auto& each : cases) {
        const std::string text = file(ExportFormat::Text, each.language, 0, 0, u"west");
        EXPECT_THAT(text, AllOf(HasSubstr(each.total), HasSubstr(each.footer), Not(HasSubstr("?"))))
            << ToUtf8(each.language);
    }
}

TEST_F(Export, HoldsThePagesAskedFor) {
    const auto records = [&](int32_t first, int32_t last) {
        return nlohmann::json::parse(file(ExportFormat::Report, u"de", first, last))["records"];
    };
    EXPECT_EQ(records(0, 0).size(), 3U);
    EXPECT_EQ(records(2, 99).size(), 1U);
    EXPECT_EQ(records(1, 1).dump(), R"([["=1+1","2026-01-31",1234.5],["</Data>&(\\){}","1850-01-01",null]])");
    EXPECT_THAT(file(ExportFormat::Pdf, u"en", 2, 2), HasSubstr("/Count 1/"));
    // Out of order, past the end, or both: read in order, cut to the last page.
    EXPECT_EQ(records(2, 1).size(), 3U);
    EXPECT_EQ(records(3, 0).size(), 1U);
    EXPECT_EQ(records(99, 100).size(), 1U);
    EXPECT_EQ(records(INT32_MAX, 2).size(), 1U);
}

}  // namespace
}  // namespace orvelline::test
