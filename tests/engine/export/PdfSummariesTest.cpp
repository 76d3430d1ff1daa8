// Around a PDF's table: a chart's labels, a crosstab's headings and width, and a group's total line.
#include <regex>
#include <set>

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

// How often the regular expression matches, without overlaps.
size_t CountMatches(const std::string& text, const std::string& pattern) {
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

struct Bar {
    double left, top, right, bottom;  // in points, as the words are
};

// The chart's bars, in the accent colour, above the names under them.
std::vector<Bar> BarsOf(const std::string& pdf, double namesTop) {
    std::vector<Bar> bars;
    const std::string content = Inflated(pdf);
    const std::regex fill(R"(0\.12 0\.37 0\.6 rg (-?[0-9.]+) (-?[0-9.]+) ([0-9.]+) ([0-9.]+) re f)");
    for (auto it = std::sregex_iterator(content.begin(), content.end(), fill); it != std::sregex_iterator(); ++it) {
        constexpr double kPoints = 0.75;  // a pixel
        const double x = std::stod((*it)[1]) * kPoints, y = std::stod((*it)[2]) * kPoints;
        const Bar bar{x, y, x + std::stod((*it)[3]) * kPoints, y + std::stod((*it)[4]) * kPoints};
        if (bar.bottom < namesTop) bars.push_back(bar);
    }
    return bars;
}

// A report of the records' amounts by name, with a chart of them, in the language given.
std::string ChartOfNames(const std::string& csv, const char* language) {
    const ScratchFolder folder;
    folder.write(u"r.csv", csv);
    folder.write(u"r.json", R"({"title": "R", "table": "T", "data": "r.csv", "groups": ["Name"],
        "totals": ["Amount"], "chart": {"value": "Amount"},
        "fields": [)" + Fields({{"Name", "text"}, {"Amount", "number"}}) +
                                "]}");
    return Exported(u"r", folder.path(), FromUtf8(language));
}

std::string DigitsOf(const std::string& text) {
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits), [](char c) { return std::isdigit(c); });
    return digits;
}

// The words of the first page, where a French number's thousands, which stand apart, are one word.
std::vector<PdfReader::Word> FirstPageNumbers(const std::string& pdf) {
    std::vector<PdfReader::Word> words;
    for (PdfReader::Word& word : PdfReader(pdf).words()) {
        if (word.page != 1) break;
        if (!words.empty() && std::abs(words.back().top - word.top) < 0.5 && word.left - words.back().right < 4 &&
            std::isdigit(static_cast<unsigned char>(word.text.front()))) {
            words.back().text += word.text;
            words.back().right = word.right;
            continue;
        }
        words.push_back(std::move(word));
    }
    return words;
}

// Twelve names whose amounts alternate between about a thousand and about a billion, in three languages; bars below
// zero; one bar; and more bars than labels fit. Every value drawn stands centred on its own bar, just over its top or
// under a negative bar's end, and touches no other bar.
TEST(Pdf, WritesEachValueOfAChartOnItsOwnBar) {
    const auto alternating = [](int i) { return (i % 2 ? 123456789.12 : 1234.56) * (i + 1); };
    const struct {
        const char* language;
        int bars;
        std::function<double(int)> value;
        int leastShown;
    } cases[] = {
        {"en", 12, alternating, 11},
        {"fr", 12, alternating, 11},
        {"de", 12, alternating, 11},
        {"en", 12, [&](int i) { return i % 2 ? -alternating(i) : alternating(i); }, 11},
        {"en", 1, [](int) { return 987654321.5; }, 1},
        {"en", 24, [](int i) { return (i * 7919 % 1000) * 1000.5 + 1; }, 2},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.language) + " " + std::to_string(each.value(1)));
        std::string csv = "Name,Amount\n";
        for (int i = 0; i < each.bars; ++i) csv += "N" + std::to_string(100 + i) + "," + Amount(each.value(i)) + "\n";
        const std::string pdf = ChartOfNames(csv, each.language);
        const std::vector<PdfReader::Word> words = FirstPageNumbers(pdf);
        const auto name = std::ranges::find(words, "N100", &PdfReader::Word::text);
        ASSERT_NE(name, words.end());
        const std::vector<Bar> bars = BarsOf(pdf, name->top);
        ASSERT_EQ(bars.size(), static_cast<size_t>(each.bars));
        int shown = 0;
        for (const PdfReader::Word& word : words) {
            if (word.bottom > name->top || word.right < bars.front().left) continue;
            const std::string digits = DigitsOf(word.text);
            if (digits.size() < 3) continue;  // the chart's title and the ticks' labels beside it
            const double centre = (word.left + word.right) / 2;
            const auto own = std::ranges::min_element(
                bars, {}, [&](const Bar& bar) { return std::abs((bar.left + bar.right) / 2 - centre); });
            const int index = static_cast<int>(own - bars.begin());
            EXPECT_EQ(digits, std::regex_replace(Amount(std::abs(each.value(index))), std::regex("\\."), ""))
                << word.text;
            EXPECT_NEAR((own->left + own->right) / 2, centre, 1.5) << word.text;
            const double gap = each.value(index) < 0 ? word.top - own->bottom : own->top - word.bottom;
            EXPECT_TRUE(gap > -0.5 && gap < 4) << word.text << " " << gap;
            for (const Bar& bar : bars) {
                EXPECT_FALSE(&bar != &*own && word.left < bar.right && bar.left < word.right && word.top < bar.bottom &&
                             bar.top < word.bottom)
                    << word.text;
            }
            ++shown;
        }
        EXPECT_GE(shown, each.leastShown);
    }
}

// Sums near 10^25, whose ticks' labels are wider than the least room left of the plot: each reads whole beside it.
TEST(Pdf, WritesEachTickOfAChartWhole) {
    for (const char* language : {"en", "fr", "de"}) {
        SCOPED_TRACE(language);
        std::string csv = "Name,Amount\n";
        for (const char* name : {"N100", "N101", "N101", "N102", "N102", "N102"}) {
            csv += name + std::string(",4935000000000000000000000\n");
        }
        const std::string pdf = ChartOfNames(csv, language);
        EXPECT_THAT(PdfReader(pdf).text(true), Not(HasSubstr("#")));
        const std::vector<PdfReader::Word> words = FirstPageNumbers(pdf);
        const auto name = std::ranges::find(words, "N100", &PdfReader::Word::text);
        ASSERT_NE(name, words.end());
        const std::vector<Bar> bars = BarsOf(pdf, name->top);
        ASSERT_EQ(bars.size(), 3U);
        std::set<std::string> ticks;
        for (const PdfReader::Word& word : words) {
            if (word.top > name->top || word.right > bars.front().left) continue;
            const std::string digits = DigitsOf(word.text);
            if (!digits.empty()) ticks.insert(digits);
        }
        // Steps of 5 * 10^24, from zero to a step above the highest bar, 14.805 * 10^24, which leaves its value a line.
        EXPECT_EQ(ticks, (std::set<std::string>{"0", "5" + std::string(24, '0'), "10" + std::string(24, '0'),
                                                "15" + std::string(24, '0'), "20" + std::string(24, '0')}));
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
         // fifteen digits, and zeros beyond them
         [](int i) {
             return i < 9 ? std::to_string(i + 1) + "2,345,678,901,234,600\\.0" : "102,345,678,901,235,000\\.0";
         }},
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
            EXPECT_EQ(CountMatches(headings, " " + each.shown(column) + "(?= )"),
                      each.shown(0) == each.shown(1) ? 10U : 1U)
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
    text.erase(text.find("\nRow Column Amount\n"));                          // the records
    EXPECT_EQ(CountOf(text, "1,234,567,890,123,460,000,000,000"), 5U * 40);  // fifteen digits and zeros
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
