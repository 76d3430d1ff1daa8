// Where a PDF puts its texts, and how it keeps its pages and streams within what readers take.
#include <regex>
#include <set>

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

// Narrowed to three quarters at most; beyond that a text keeps the letters that fit whole and ends in an ellipsis, and
// a value is written smaller, or as marks where it would be too small to read. Nothing is drawn past the box, and a
// reader copies what is shown.
TEST(Pdf, KeepsLongTextsInTheirColumns) {
    enum class Read { Whole, Cut, Marks };
    const auto amounts = [](int count) {
        String text = u"1,234,567,890.12";
        while (--count > 0) text += u" 1,234,567,890.12";
        return text;
    };
    const struct {
        String text;
        bool value;
        Read read;
    } cases[] = {
        {String(20, u'\u00C6'), false, Read::Whole},        // 220 pixels, narrowed to fit
        {String(22, u'\u00C6') + u"w", true, Read::Whole},  // to 0.7982, which two places would round up
        {String(80, u'\u00C6'), false, Read::Cut},
        {String(100, u'\u5B57'), false, Read::Cut},
        {String(20000, u'\u5B57'), false, Read::Cut},
        {u"\u2014\u2026\u2030\u2122 " + String(40, u'\u00E9'), false, Read::Cut},
        {amounts(3), true, Read::Whole},  // written smaller
        {amounts(6), true, Read::Marks},
    };
    for (const auto& each : cases) {
        if (!HasSystemFonts() && each.text.front() == u'\u5B57') continue;
        const std::string written = ToUtf8(each.text);
        SCOPED_TRACE(written.substr(0, 40));
        PdfDocument pdf;
        pdf.beginPage(400, 80);
        const engine::TextStyle style{11, true, 0, engine::TextStyle::Align::Left, each.value};
        pdf.write({20, 20, 200, 40}, each.text, style);
        const std::string bytes = pdf.bytes(u"Long");
        std::smatch set;
        const std::string content = Inflated(bytes);
        ASSERT_TRUE(std::regex_search(content, set, std::regex(R"(([0-9.]+) Tf ([0-9.]+) 0 0 -1 [0-9.]+ [0-9.]+ Tm)")));
        const double size = std::stod(set[1]), scale = std::stod(set[2]);
        EXPECT_GE(scale, 0.75);
        EXPECT_GE(size, 7);
        if (each.read == Read::Whole) {
            EXPECT_LE(pdf.widthOf(each.text, style) * size / 11 * scale, 200);
        }
        EXPECT_LT(bytes.size(), 20000U) << "only what is shown";
        const PdfReader reader(bytes);
        const std::vector<int> columns = reader.inkByColumn();
        // The box ends at 220 pixels, which are 165 points.
        EXPECT_EQ(std::accumulate(columns.begin() + 166, columns.end(), 0), 0);
        EXPECT_GT(std::accumulate(columns.begin(), columns.begin() + 166, 0), 150);
        std::string read = reader.text();
        read.erase(read.find_last_not_of("\n\f ") + 1);
        switch (each.read) {
            case Read::Whole: EXPECT_EQ(read, written); break;
            case Read::Cut:
                EXPECT_TRUE(read.ends_with("…") && written.starts_with(read.substr(0, read.size() - 3)) &&
                            read.size() > 10)
                    << read;
                break;
            case Read::Marks: EXPECT_EQ(read, std::string(read.size(), '#')); EXPECT_GT(read.size(), 20U);
        }
    }
}

// A chart of 24 bars whose values and names are too wide for a bar each, and a crosstab of large totals: every number
// that the file shows is one of the report's, and every name whole.
TEST(Pdf, ShowsEveryFigureOfAChartAndACrosstabWhole) {
    const ScratchFolder folder;
    std::string csv = "Office,Amount\n";
    std::set<std::string> figures{"0", "1", "10,000,000", "20,000,000", "30,000,000", "40,000,000", "370,370,367.00"};
    for (int i = 0; i < 24; ++i) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", 1234567.89 * (i + 1));
        csv += "Region " + std::string(1, static_cast<char>('A' + i)) + "," + text + "\n";
        std::string grouped = text;
        for (size_t at = grouped.find('.'); at > 3; at -= 3) grouped.insert(at - 3, ",");
        figures.insert(grouped);
    }
    folder.write(u"r.csv", csv);
    folder.write(u"r.json", R"({"title": "R", "table": "T", "data": "r.csv", "groups": ["Office"], "totals": ["Amount"],
        "fields": [{"name": "Office", "type": "text"}, {"name": "Amount", "type": "number"}],
        "chart": {"value": "Amount"}, "crosstab": {"rows": "Office", "columns": "Office", "value": "Amount"}})");
    const std::string text = PdfReader(Exported(u"r", folder.path())).text(true);
    const std::regex figure(R"((^|\s)([0-9][0-9,.]*)(?=\s))");
    size_t seen = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), figure); it != std::sregex_iterator(); ++it, ++seen) {
        EXPECT_TRUE(figures.contains((*it)[2])) << (*it)[2];
    }
    EXPECT_GT(seen, 24U * 4);
    EXPECT_FALSE(std::regex_search(text, std::regex("Region(?! [A-X]\\s)"))) << text;
    EXPECT_THAT(text, Not(HasSubstr("…")));

    folder.write(u"big.csv", "Region,Quarter,Amount\nNorth,Q1,8888888889888.30\nSouth,Q2,8888888889888.30\n");
    folder.write(u"big.json", R"({"title": "Big", "table": "T", "data": "big.csv", "totals": ["Amount"],
        "fields": [{"name": "Region", "type": "text"}, {"name": "Quarter", "type": "text"}, {"name": "Amount", "type": "number"}],
        "crosstab": {"rows": "Region", "columns": "Quarter", "value": "Amount"}})");
    EXPECT_THAT(PdfReader(Exported(u"big", folder.path())).text(true),
                HasSubstr("Total 8,888,888,889,888.30 8,888,888,889,888.30 17,777,777,779,776.60\n"));
}

// Twelve of a wide character in a table without room to spare at seven pixels a letter, which the narrow columns
// beside it give; and 80 of them, for which the page has too little: only that column is cut.
TEST(Pdf, GivesAColumnTheWidthOfItsWidestValue) {
    std::vector<String> names;
    for (char16_t c : StringView(u"Æ—…‰™Œ@⽊")) {
        if (c != u'⽊' || HasSystemFonts()) names.emplace_back(12, c);
    }
    names.emplace_back(80, u'Æ');
    std::string csv = "Name,A,B,C,D,E,F\n";
    for (const String& name : names) {
        csv += ToUtf8(name) + ",abcdefghijkl,abcdefghijkl,abcdefghijkl,abcdefghijkl,abcdefghijkl,abcdefghijkl\n";
    }
    std::string fields = R"({"name": "Name", "type": "text"})";
    for (const char* field : {"A", "B", "C", "D", "E", "F"}) {
        fields += std::string(R"(, {"name": ")") + field + R"(", "type": "text"})";
    }
    const TextReport report(fields, csv, 50);
    const std::string text = PdfReader(Exported(u"r", report.folder.path())).text(true);
    const std::string others =
        std::string(" abcdefghijkl abcdefghijkl abcdefghijkl abcdefghijkl abcdefghijkl abcdefghijkl\n");
    for (size_t i = 0; i + 1 < names.size(); ++i) EXPECT_THAT(text, HasSubstr("\n" + ToUtf8(names[i]) + others));
    EXPECT_THAT(text, HasSubstr(ToUtf8(String(30, u'Æ'))));
    EXPECT_THAT(text, HasSubstr("Æ…" + others));

    // Where no column is narrow, the page is as wide as the columns need.
    std::string header, row, wideFields;
    for (const String& name : std::vector(names.begin(), names.end() - 1)) {
        const std::string field = "F" + std::to_string(header.size());
        header += (header.empty() ? "" : ",") + field;
        row += (row.empty() ? "" : ",") + ToUtf8(name);
        wideFields += (wideFields.empty() ? "" : ", ") + std::string(R"({"name": ")") + field + R"(", "type": "text"})";
    }
    const TextReport wide(wideFields, header + "\n" + row + "\n", 50);
    const std::string wideText = PdfReader(Exported(u"r", wide.folder.path())).text(true);
    for (const String& name : std::vector(names.begin(), names.end() - 1)) {
        EXPECT_THAT(wideText, HasSubstr(ToUtf8(name))) << ToUtf8(name);
    }
}

// The document's title holds what a page draws of it, too.
TEST(Pdf, DrawsNothingForASoftHyphenAndEachSpaceAtItsWidth) {
    PdfDocument hyphen;
    hyphen.beginPage(400, 60);
    hyphen.write({0, 0, 400, 60}, u"co\u00ADop\uFFFE", {40, false, 0});
    const std::string pdf = hyphen.bytes(u"co\u00ADop\uFFFE");
    EXPECT_THAT(PdfReader(pdf).text(), HasSubstr("coop?\n"));
    EXPECT_THAT(pdf, HasSubstr("/Title<FEFF0063006F006F0070003F>"));
    const struct {
        char16_t space;
        int thousandths;  // of an em
    } spaces[] = {{u'\u3000', 1000}, {u'\u2003', 1000}, {u'\u2002', 500}, {u'\u2007', 556}, {u'\u2009', 200}};
    for (const auto& each : spaces) {
        PdfDocument space;
        space.beginPage(400, 60);
        space.write({0, 0, 400, 60}, String(1, each.space) + u"I", {40, false, 0});
        const std::vector<int> columns = PdfReader(space.bytes(u"Space")).inkByColumn();
        // The I's stroke begins a few units into its advance, after the space: an em is 40 pixels, which are 30 points.
        const auto first = std::ranges::find_if(columns, [](int dark) { return dark > 0; }) - columns.begin();
        EXPECT_GE(first, 30 * each.thousandths / 1000) << ToUtf8(ToHex(each.space, 4));
        EXPECT_LE(first, 30 * each.thousandths / 1000 + 5) << ToUtf8(ToHex(each.space, 4));
    }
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

// Sixty columns of 48 letters: parts side by side, each as high as the page, headed by its own columns' headings.
TEST(Pdf, SplitsAPageWiderThanAReaderTakes) {
    std::string fields, headings, values;
    for (int i = 10; i < 70; ++i) {
        const std::string name = "F" + std::to_string(i);
        fields += std::string(fields.empty() ? "" : ", ") + R"({"name": ")" + name + R"(", "type": "text"})";
        headings += (headings.empty() ? "" : ",") + name;
        values += (values.empty() ? "" : ",") + ("v" + std::to_string(i) + std::string(45, 'x'));
    }
    const TextReport report(fields, headings + "\n" + values + "\n", 50);
    const std::string pdf = Exported(u"r", report.folder.path());
    const std::regex box(R"(/MediaBox\[0 0 ([0-9.]+) ([0-9.]+) \])");
    std::set<std::string> heights;
    int sheets = 0;
    for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), box); it != std::sregex_iterator(); ++it, ++sheets) {
        EXPECT_LE(std::stod((*it)[1]), 14400);
        heights.insert((*it)[2]);
    }
    EXPECT_EQ(sheets, 2);
    EXPECT_EQ(heights.size(), 1U);
    const std::string text = PdfReader(pdf).text(true);
    for (int i = 10; i < 70; ++i) EXPECT_THAT(text, HasSubstr("v" + std::to_string(i) + std::string(45, 'x')));
    // Each part begins with the title and its headings.
    EXPECT_THAT(text, HasSubstr("R\nF10 F11 "));
    EXPECT_TRUE(std::regex_search(text, std::regex("\fR\nF[0-9]+ F[0-9]+ "))) << text;
}

#endif

}  // namespace
}  // namespace orvelline::test
