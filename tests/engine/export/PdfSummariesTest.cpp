// Around a PDF's table: a chart's labels, a crosstab's headings and width, and a group's total line.
#include <regex>

#include "PdfReader.h"

namespace orvelline::test {
namespace {

using testing::HasSubstr;
using testing::Not;

#ifndef _WIN32

std::string Fields(const std::vector<std::pair<std::string, std::string>>& namesAndTypes) {
    std::string fields;
    for (const auto& [name, type] : namesAndTypes) {
        fields += std::string(fields.empty() ? "" : ", ") + R"({"name": ")" + name + R"(", "type": ")" + type + R"("})";
    }
    return fields;
}

std::string Amount(double number) {
    char text[40];
    std::snprintf(text, sizeof text, "%.2f", number);
    return text;
}

size_t CountOf(const std::string& text, const std::string& pattern) {
    const std::regex expression(pattern);
    return static_cast<size_t>(
        std::distance(std::sregex_iterator(text.begin(), text.end(), expression), std::sregex_iterator()));
}

// The words of the first page that are drawn over another.
std::string Overlapping(const std::vector<PdfReader::Word>& words) {
    std::string overlapping;
    for (size_t i = 0; i < words.size(); ++i) {
        for (size_t j = i + 1; j < words.size() && words[i].page == 1; ++j) {
            if (words[i].overlaps(words[j])) overlapping += words[i].text + " over " + words[j].text + "\n";
        }
    }
    return overlapping;
}

// Long names, and values far apart, whose first or last label would move inside the picture and onto its neighbour;
// and a first value that would stand over the ticks' labels beside the plot.
TEST(Pdf, DrawsNoLabelOfAChartOverAnother) {
    const struct {
        int bars;
        const char* groupType;
        std::function<std::string(int)> group;
        double even, odd;  // the values of the bars
    } cases[] = {
        {5, "text", [](int i) { return "A rather long region name number 00" + std::to_string(i) + " of the chart"; },
         1000, 2000},
        {7, "text", [](int i) { return "Region " + std::to_string(i); }, 900'000'000'000'000, -1'100'000'000'000'000},
        {24, "number", [](int i) { return std::to_string(i + 1); }, 98'765'432'110.87, -1'234'567.5},
        {3, "text", [](int i) { return "Somewhat long name " + std::to_string(i); }, 5, 7},
        {11, "text", [](int i) { return "Rather long region " + std::to_string(i); }, 123'456'789, 98'765},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.group(0));
        std::string csv = "Group,Amount\n";
        for (int i = 0; i < each.bars; ++i) csv += each.group(i) + "," + Amount(i % 2 ? each.odd : each.even) + "\n";
        const ScratchFolder folder;
        folder.write(u"r.csv", csv);
        folder.write(u"r.json", R"({"title": "R", "table": "T", "data": "r.csv", "groups": ["Group"],
            "totals": ["Amount"], "chart": {"value": "Amount"},
            "fields": [)" + Fields({{"Group", each.groupType}, {"Amount", "number"}}) +
                                    "]}");
        const PdfReader reader(Exported(u"r", folder.path()));
        EXPECT_EQ(Overlapping(reader.words()), "");
        EXPECT_THAT(reader.text(true), HasSubstr(each.group(0) + " "));
    }
}

// A text keeps the letters that fit and ends in an ellipsis; a number is never cut.
TEST(Pdf, CutsACrosstabsHeadingsOnlyWhereTheyAreTexts) {
    const struct {
        const char* type;
        std::function<std::string(int)> column;
        std::function<std::string(int)> shown;  // a pattern
    } cases[] = {
        {"text", [](int i) { return "A very long column label number 0" + std::to_string(i) + " for the crosstab"; },
         [](int i) { return "A very long column label number 0" + std::to_string(i) + " for the crosstab"; }},
        // wider than any column is
        {"text", [](int i) { return std::string(80, 'W') + std::to_string(i); }, [](int) { return "W{30,}…"; }},
        {"number", [](int i) { return std::to_string(i + 1) + "2345678901234567.5"; },
         [](int i) { return std::to_string(i + 1) + "2,345,678,901,234,5[0-9]{2}\\.[0-9]"; }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.column(0));
        std::string csv = "Row,Column,Amount\n";
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 10; ++column) {
                csv += "Row " + std::to_string(row) + "," + each.column(column) + "," + std::to_string(row) + "\n";
            }
        }
        const ScratchFolder folder;
        folder.write(u"r.csv", csv);
        folder.write(u"r.json", R"({"title": "R", "table": "T", "data": "r.csv", "totals": ["Amount"],
            "crosstab": {"rows": "Row", "columns": "Column", "value": "Amount"}, "fields": [)" +
                                    Fields({{"Row", "text"}, {"Column", each.type}, {"Amount", "number"}}) + "]}");
        const std::string text = PdfReader(Exported(u"r", folder.path())).text(true);
        EXPECT_THAT(text, Not(HasSubstr("#")));
        const std::string headings = text.substr(0, text.find("\nRow 0 "));
        for (int column = 0; column < 10; ++column) {
            EXPECT_EQ(CountOf(headings, " " + each.shown(column) + "(?= )"), each.shown(0) == each.shown(1) ? 10U : 1U)
                << headings;
        }
    }
}

// Forty columns of sums near 10^25, wider than the page that the table needs: the page widens for them, and every sum
// reads whole.
TEST(Pdf, WidensThePageForACrosstab) {
    std::string csv = "Row,Column,Amount\n";
    for (int row = 0; row < 5; ++row) {
        for (int column = 10; column < 50; ++column) {
            csv += "R" + std::to_string(row) + ",C" + std::to_string(column) + ",1234567890123456789012345\n";
        }
    }
    const ScratchFolder folder;
    folder.write(u"r.csv", csv);
    folder.write(u"r.json", R"({"title": "R", "table": "T", "data": "r.csv", "totals": ["Amount"],
        "crosstab": {"rows": "Row", "columns": "Column", "value": "Amount"},
        "fields": [)" + Fields({{"Row", "text"}, {"Column", "text"}, {"Amount", "number"}}) +
                                "]}");
    const std::string pdf = Exported(u"r", folder.path());
    std::smatch box;
    ASSERT_TRUE(std::regex_search(pdf, box, std::regex(R"(/MediaBox\[0 0 ([0-9.]+) )")));
    EXPECT_GT(std::stod(box[1]), 5000);
    EXPECT_LE(std::stod(box[1]), 14400);
    std::string text = PdfReader(pdf).text(true);
    EXPECT_THAT(text, Not(HasSubstr("#")));
    text.erase(text.find("\nRow Column Amount\n"));  // the records
    EXPECT_EQ(CountOf(text, "1,234,567,890,123,45[0-9](,[0-9]{3}){3}"), 5U * 40);
}

// Narrow columns before the total and wide ones after it: the label that spans the narrow ones widens them, so that
// the group's number reads whole in its total line, as in its heading.
TEST(Pdf, ShowsAGroupsNumberWholeInItsTotalLine) {
    std::string csv = "Group,A,B,Amount";
    for (int i = 0; i < 10; ++i) csv += ",W" + std::to_string(i);
    csv += "\n";
    for (int row = 0; row < 3; ++row) {
        csv += "17777777779776.5,a,b,12.5";
        for (int i = 0; i < 10; ++i) csv += "," + std::string(19, 'W') + std::to_string(i);
        csv += "\n";
    }
    std::vector<std::pair<std::string, std::string>> fields{
        {"Group", "number"}, {"A", "text"}, {"B", "text"}, {"Amount", "number"}};
    for (int i = 0; i < 10; ++i) fields.emplace_back("W" + std::to_string(i), "text");
    const ScratchFolder folder;
    folder.write(u"r.csv", csv);
    folder.write(u"r.json", R"({"title": "R", "table": "T", "data": "r.csv", "groups": ["Group"],
        "totals": ["Amount"], "fields": [)" +
                                Fields(fields) + "]}");
    const std::string text = PdfReader(Exported(u"r", folder.path(), u"de")).text(true);
    EXPECT_THAT(text, HasSubstr("\n17.777.777.779.776,5\n"));
    EXPECT_THAT(text, HasSubstr("\nSumme 17.777.777.779.776,5 37,5\n"));
}

#endif

}  // namespace
}  // namespace orvelline::test
