// Where a PDF puts its texts, and how it keeps its pages and streams within what readers take.
#include <regex>

#include "PdfReader.h"
#include "engine/export/PdfDocument.h"

namespace orvelline::test {
namespace {

using engine::PdfDocument;
using testing::HasSubstr;
using testing::Not;

TEST(Pdf, CompressesEveryStreamAndKeepsALatinReportSmall) {
    std::string csv = "Name,City,Amount\n";
    for (int i = 1; i <= 1030; ++i) {
        csv += "Customer " + std::to_string(i) + ",Z\xC3\xBCrich," + std::to_string(i * 37 % 10000) + ".5\n";
    }
    const TextReport report(
        R"({"name": "Name", "type": "text"}, {"name": "City", "type": "text"}, {"name": "Amount", "type": "number"})",
        csv, 50);
    const std::string pdf = Exported(u"r", report.folder.path());
    EXPECT_LT(pdf.size(), 60000U);
    size_t streams = 0;
    for (size_t at = pdf.find(">>\nstream\n"); at != std::string::npos; at = pdf.find(">>\nstream\n", at + 1)) {
        ++streams;
        EXPECT_EQ(pdf.rfind("/Filter/FlateDecode", at), at - 19) << "at " << at;
    }
    EXPECT_GT(streams, 20U);
}

#ifndef _WIN32

// Narrowed to three quarters at most, and cut at the edge of its box beyond that: nothing is drawn past it, and a
// reader copies what is shown.
TEST(Pdf, KeepsLongTextsInTheirColumns) {
    const bool asian = HasSystemFonts();
    const struct {
        String text;
        bool whole;
    } cases[] = {
        {String(20, u'\u00C6'), true},  // 220 pixels, narrowed to fit
        {String(80, u'\u00C6'), false},
        {String(100, u'\u5B57'), false},
        {String(300, u'\u5B57'), false},
        {String(20000, u'\u5B57'), false},
        {u"\u2014\u2026\u2030\u2122 " + String(40, u'\u00E9'), false},
    };
    for (const auto& each : cases) {
        if (!asian && each.text.front() == u'\u5B57') continue;
        PdfDocument pdf;
        pdf.beginPage(400, 80);
        pdf.write({20, 20, 200, 40}, each.text, {11, true, 0});
        const std::string bytes = pdf.bytes(u"Long");
        std::smatch scale;
        const std::string content = Inflated(bytes);
        ASSERT_TRUE(std::regex_search(content, scale, std::regex(R"(([0-9.]+) 0 0 -1 [0-9.]+ [0-9.]+ Tm)")));
        EXPECT_GE(std::stod(scale[1]), 0.75) << each.text.size();
        EXPECT_LT(bytes.size(), 20000U) << "only what is shown";
        const PdfReader reader(bytes);
        const std::vector<int> columns = reader.inkByColumn();
        // The box ends at 220 pixels, which are 165 points.
        EXPECT_EQ(std::accumulate(columns.begin() + 166, columns.end(), 0), 0) << each.text.size();
        EXPECT_GT(std::accumulate(columns.begin(), columns.begin() + 166, 0), 200) << each.text.size();
        std::string read = reader.text();
        read.erase(read.find_last_not_of("\n\f ") + 1);
        const std::string written = ToUtf8(each.text);
        if (each.whole) {
            EXPECT_EQ(read, written);
        } else {
            EXPECT_TRUE(written.starts_with(read) && read.size() > 10) << read;
        }
    }
}

TEST(Pdf, DrawsNothingForASoftHyphenAndAnEmForTheIdeographicSpace) {
    PdfDocument hyphen;
    hyphen.beginPage(400, 60);
    hyphen.write({0, 0, 400, 60}, u"co\u00ADop", {40, false, 0});
    EXPECT_THAT(PdfReader(hyphen.bytes(u"Hyphen")).text(), HasSubstr("coop\n"));
    PdfDocument space;
    space.beginPage(400, 60);
    space.write({0, 0, 400, 60}, u"\u3000I", {40, false, 0});
    const std::vector<int> columns = PdfReader(space.bytes(u"Space")).inkByColumn();
    // The I's stroke begins a few units into its advance, after an em of 40 pixels, which are 30 points.
    const auto first = std::ranges::find_if(columns, [](int dark) { return dark > 0; }) - columns.begin();
    EXPECT_GE(first, 30);
    EXPECT_LE(first, 35);
}

TEST(Pdf, SplitsAPageTallerThanAReaderTakes) {
    std::string csv = "Name\n";
    for (int i = 1000; i < 2000; ++i) csv += "Row " + std::to_string(i) + "\n";
    const TextReport report(R"({"name": "Name", "type": "text"})", csv, 1000);
    const std::string pdf = Exported(u"r", report.folder.path());
    const std::regex box(R"(/MediaBox\[0 0 ([0-9.]+) ([0-9.]+) \])");
    int sheets = 0;
    for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), box); it != std::sregex_iterator(); ++it, ++sheets) {
        EXPECT_LE(std::stod((*it)[2]), 14400);
    }
    EXPECT_GE(sheets, 2);
    const std::string text = PdfReader(pdf).text();
    size_t at = 0;
    for (int i = 1000; i < 2000; ++i) {
        const size_t found = text.find("Row " + std::to_string(i), at);
        ASSERT_NE(found, std::string::npos) << i;
        at = found;
    }
}

#endif

}  // namespace
}  // namespace orvelline::test
