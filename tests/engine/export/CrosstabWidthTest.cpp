// A wide crosstab in the files that their readers lay out: Word's, Excel's and plain text. Every value has the room
// that it needs, on paper that a reader takes.
#include <regex>

#include "PdfReader.h"

namespace orvelline::test {
namespace {

// Rows by columns, each cell the sum of two records of the value.
std::string Crosstab(int rows, int columns, const std::function<std::string(int, int)>& value, ExportFormat format) {
    std::string csv = "Row,Column,Amount\n";
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            for (int twice = 0; twice < 2; ++twice) {
                csv += "R" + std::to_string(100 + row) + ",C" + std::to_string(100 + column) + "," +
                       value(row, column) + "\n";
            }
        }
    }
    const ScratchFolder folder;
    folder.write(u"r.csv", csv);
    folder.write(u"r.json", R"({"title": "R", "table": "T", "data": "r.csv", "totals": ["Amount"],
        "crosstab": {"rows": "Row", "columns": "Column", "value": "Amount"},
        "fields": [{"name": "Row", "type": "text"}, {"name": "Column", "type": "text"},
                   {"name": "Amount", "type": "number"}]})");
    return Exported(u"r", folder.path(), u"en", format);
}

// In Arial, a digit takes 0.556 of an em, a comma or a point half that.
double LeastWidth(const std::string& number, double points) {
    double ems = 0;
    for (const char c : number) ems += std::isdigit(static_cast<unsigned char>(c)) ? 0.556 : 0.278;
    return ems * points;
}

int Of(const std::string& rtf, const std::string& key) {
    std::smatch match;
    EXPECT_TRUE(std::regex_search(rtf, match, std::regex("\\\\" + key + "([0-9]+)"))) << key;
    return std::stoi(match[1]);
}

const struct {
    int rows, columns;
    std::function<std::string(int, int)> value;
} kCrosstabs[] = {
    {3, 5, [](int, int) { return "4935000000000000000000000"; }},
    {20, 30, [](int row, int column) { return std::to_string(746417 + row * 1000 + column) + ".35"; }},
    {40, 40, [](int row, int column) { return std::to_string(746417 * (row + 1) + column) + ".35"; }},
};

// Each column as wide as its values, in twips: no number breaks over two lines. The paper is as wide as the widest
// block of columns, within Word's 22 inches, and each block repeats the rows' headings.
TEST(RichText, GivesEveryColumnOfACrosstabTheRoomOfItsValues) {
    for (const auto& each : kCrosstabs) {
        SCOPED_TRACE(std::to_string(each.rows) + " x " + std::to_string(each.columns));
        const std::string rtf = Crosstab(each.rows, each.columns, each.value, ExportFormat::RichText);
        const int paper = Of(rtf, "paperw");
        EXPECT_LE(paper, 22 * 1440);
        EXPECT_LE(Of(rtf, "paperh"), 22 * 1440);
        const int room = paper - Of(rtf, "margl") - Of(rtf, "margr");
        const std::regex rowPattern(R"(\\trowd\\trgaph70((?:\\clcbpat1)?\\cellx[^\r]*)\\row)");
        const std::regex cellx(R"(\\cellx([0-9]+))");
        const std::regex cell(R"(\\intbl\\q([lr])\\[^ ]* ([^\\]*)\\cell)");
        int numbers = 0;
        int rowHeadings = 0;
        for (auto row = std::sregex_iterator(rtf.begin(), rtf.end(), rowPattern); row != std::sregex_iterator();
             ++row) {
            const std::string text = (*row)[1];
            std::vector<int> rights{0};
            for (auto it = std::sregex_iterator(text.begin(), text.end(), cellx); it != std::sregex_iterator(); ++it) {
                rights.push_back(std::stoi((*it)[1]));
            }
            EXPECT_LE(rights.back(), room);
            size_t index = 0;
            for (auto it = std::sregex_iterator(text.begin(), text.end(), cell); it != std::sregex_iterator();
                 ++it, ++index) {
                const std::string value = (*it)[2];
                rowHeadings += value == "R100" && index == 0 && rights.size() > 4;  // not a record's
                if ((*it)[1] != "r" || !std::isdigit(static_cast<unsigned char>(value.front()))) continue;
                ++numbers;
                EXPECT_GE(rights[index + 1] - rights[index], LeastWidth(value, 8.5) * 20 + 2 * 70) << value;
            }
        }
        EXPECT_GE(numbers, (each.rows + 1) * (each.columns + 1));
        EXPECT_EQ(rowHeadings > 1, each.columns > 20) << "blocks";
        if (each.rows < 10) {
            EXPECT_LT(Of(rtf, "paperh"), paper) << "as tall as the page, not as wide";
        }
    }
}

// Every column as wide as its values as the workbook's number formats show them, which is where Calc and Excel
// would show marks in place of a number.
TEST(Workbook, GivesEveryColumnTheRoomOfItsValues) {
    for (const ExportFormat format : {ExportFormat::Excel, ExportFormat::ExcelRecords}) {
        for (const auto& each : kCrosstabs) {
            SCOPED_TRACE(std::to_string(each.rows) + " x " + std::to_string(each.columns));
            const std::string sheet = Crosstab(each.rows, each.columns, each.value, format);
            std::vector<double> widths;
            const std::regex column(R"x(<Column ss:Width="([0-9.]+)"/>)x");
            for (auto it = std::sregex_iterator(sheet.begin(), sheet.end(), column); it != std::sregex_iterator();
                 ++it) {
                widths.push_back(std::stod((*it)[1]));
            }
            const std::regex decimals(R"x(<Style ss:ID="(s[0-9]+)">[^S]*?<NumberFormat ss:Format="#,##0\.?(0*)"/>)x");
            std::map<std::string, size_t> fractionOf;
            for (auto it = std::sregex_iterator(sheet.begin(), sheet.end(), decimals); it != std::sregex_iterator();
                 ++it) {
                fractionOf[(*it)[1]] = (*it)[2].length();
            }
            const std::regex rowPattern("<Row>(.*?)</Row>");
            const std::regex cell(R"x(<Cell ss:StyleID="(s[0-9]+)"(?: ss:MergeAcross="([0-9]+)")?(?:/>|>))x"
                                  R"x((?:<Data ss:Type="Number">([^<]*)</Data>)?)x");
            size_t numbers = 0;
            for (auto row = std::sregex_iterator(sheet.begin(), sheet.end(), rowPattern); row != std::sregex_iterator();
                 ++row) {
                const std::string text = (*row)[1];
                size_t index = 0;
                for (auto it = std::sregex_iterator(text.begin(), text.end(), cell); it != std::sregex_iterator();
                     ++it) {
                    const size_t at = index;
                    index += (*it)[2].matched ? std::stoul((*it)[2]) + 1 : 1;
                    if (!(*it)[3].matched) continue;
                    ++numbers;
                    // As the format shows it: its whole digits, grouped by three, and its decimals.
                    const double value = std::stod((*it)[3]);
                    const size_t digits = static_cast<size_t>(std::floor(std::log10(std::abs(value)))) + 1;
                    const size_t fraction = fractionOf.at((*it)[1]);
                    const std::string shown = std::string(digits, '0') + std::string((digits - 1) / 3, ',') +
                                              (fraction ? "." + std::string(fraction, '0') : "");
                    ASSERT_LT(at, widths.size());
                    EXPECT_GE(widths[at], LeastWidth(shown, 10)) << (*it)[3];
                }
            }
            EXPECT_GE(numbers, static_cast<size_t>(each.rows * each.columns * 2));
        }
    }
}

// The values of each column of a crosstab end under its heading, however long they are.
TEST(PlainText, LinesUpTheColumnsOfACrosstab) {
    for (const auto& each : kCrosstabs) {
        SCOPED_TRACE(std::to_string(each.rows) + " x " + std::to_string(each.columns));
        const std::string text = Crosstab(each.rows, each.columns, each.value, ExportFormat::Text);
        const auto ends = [](const std::string& line) {
            std::vector<size_t> ends;
            for (size_t at = line.find_first_not_of(' '); at != std::string::npos;
                 at = line.find_first_not_of(' ', at)) {
                at = std::min(line.find(' ', at), line.size());
                ends.push_back(at);
            }
            return ends;
        };
        const size_t headings = text.find("\r\nRow ") + 2;
        const std::vector<size_t> columns = ends(text.substr(headings, text.find('\r', headings) - headings));
        ASSERT_EQ(columns.size(), static_cast<size_t>(each.columns) + 2);
        size_t at = text.find('\n', headings) + 1;
        for (int row = 0; row <= each.rows; ++row, at = text.find('\n', at) + 1) {
            std::vector<size_t> line = ends(text.substr(at, text.find('\r', at) - at));
            line.front() = columns.front();  // the rows' headings stand flush left
            EXPECT_EQ(line, columns) << text.substr(at, 80);
        }
    }
}

}  // namespace
}  // namespace orvelline::test
