// Workbooks in Excel's XML form. A cell says what type it holds, and a formula needs an attribute of its own, so no
// text can become one.
#include <algorithm>
#include <cmath>

#include "engine/export/CellText.h"
#include "engine/export/Export.h"
#include "engine/export/HelveticaWidths.h"
#include "engine/export/PageRows.h"
#include "engine/report/Figure.h"
#include "support/Escape.h"

namespace orvelline::engine {
namespace {

// Excel knows no earlier date that it counts right: 1 March 1900.
constexpr double kFirstDate = 61;

std::string XmlText(StringView text) {
    String allowed(text);
    std::replace_if(
        allowed.begin(), allowed.end(),
        [](char16_t c) { return (c < u' ' && c != u'\n' && c != u'\t') || c >= 0xFFFE; }, u' ');
    return ToUtf8(EscapeHtml(allowed));
}

struct TypedData {
    const char* type;
    std::string text;
    std::string numberFormat;
    StringView shown;  // as wide as the number format shows it, where that is neither the text nor a number
};

TypedData DataOf(const Cell& cell) {
    if (cell.number && std::isfinite(*cell.number)) {
        const double number = *cell.number;
        const std::string fraction =
            cell.decimals > 0 ? "." + std::string(static_cast<size_t>(cell.decimals), '0') : "";
        if (IsNumeric(cell.type)) return {"Number", FigureText(number), "#,##0" + fraction, {}};
        if (cell.type == FieldType::Boolean) return {"Boolean", number != 0 ? "1" : "0", "General", u"FALSE"};
        if (cell.type == FieldType::Time) return {"Number", FigureText(number), "hh:mm:ss", u"00:00:00"};
        if (number >= kFirstDate) {
            if (cell.type == FieldType::Date) return {"DateTime", IsoDateTime(number), "yyyy\\-mm\\-dd", u"0000-00-00"};
            return {"DateTime", IsoDateTime(number), "yyyy\\-mm\\-dd\\ hh:mm:ss", u"0000-00-00 00:00:00"};
        }
    }
    return {"String", XmlText(cell.text), "@", {}};
}

const char* LookOf(RowStyle style) {
    switch (style) {
        case RowStyle::Title: return R"(<Font ss:Bold="1" ss:Size="16" ss:Color="#1F5F99"/>)";
        case RowStyle::Heading: return R"(<Font ss:Bold="1" ss:Color="#1F5F99"/>)";
        case RowStyle::Total: return R"(<Font ss:Bold="1"/>)";
        case RowStyle::Plain: break;
    }
    return "";
}

// Every column is as wide as the widest of its values as the workbook shows them, in its default font, Arial of 10
// points, or any of about its widths; a text no wider than as many letters as the layout gives any column.
class Worksheet {
public:
    void addRow(const Row& row) {
        table_ += "<Row>";
        size_t column = 0;
        for (const RowCell& cell : row.cells) {
            const TypedData data = DataOf(cell.value);
            widen(column, cell, data, row.style);
            column += static_cast<size_t>(cell.span);
            const std::string alignment = IsNumeric(cell.value.type) ? R"(<Alignment ss:Horizontal="Right"/>)" : "";
            table_ +=
                "<Cell ss:StyleID=\"" +
                styleId(alignment + LookOf(row.style) + "<NumberFormat ss:Format=\"" + data.numberFormat + "\"/>") +
                "\"";
            if (cell.span > 1) table_ += " ss:MergeAcross=\"" + std::to_string(cell.span - 1) + "\"";
            table_ += data.text.empty()
                          ? "/>"
                          : std::string("><Data ss:Type=\"") + data.type + "\">" + data.text + "</Data></Cell>";
        }
        table_ += "</Row>\r\n";
    }

    std::string workbook() const {
        std::string xml =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<?mso-application progid=\"Excel.Sheet\"?>\r\n"
            "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
            "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\r\n"
            R"(<Styles><Style ss:ID="Default" ss:Name="Normal"><Alignment/><Font/><Interior/><NumberFormat/></Style>)";
        for (size_t i = 0; i < styles_.size(); ++i) {
            xml += "<Style ss:ID=\"s" + std::to_string(i) + "\">" + styles_[i] + "</Style>";
        }
        xml += "</Styles>\r\n<Worksheet ss:Name=\"Report\"><Table>\r\n";
        for (const Measure& measure : measures_) {
            const int width = static_cast<int>(std::ceil(std::max(measure.need, kLeastWidth)));
            xml += "<Column ss:Width=\"" + std::to_string(width) + "\"/>";
        }
        return xml + table_ + "</Table></Worksheet></Workbook>\r\n";
    }

private:
    static constexpr double kFontSize = 10;
    static constexpr double kPadding = 8;
    static constexpr double kLeastWidth = 24;

    // The numbers of a column already measured, by their count of whole digits, decimals, sign and font. Digits are
    // all as wide, so that a number of the same shape is as wide, and need not be written out again: one at least as
    // far from zero as `least` and short of `most`, where rounding would give it another digit.
    struct Shape {
        double least;
        double most;
        int decimals;
        bool negative;
        bool bold;
    };
    struct Measure {
        double need = 0;
        std::vector<Shape> shapes;
    };

    // A text that spans columns may run over the empty cells beside it, and a value that does has room enough.
    void widen(size_t column, const RowCell& cell, const TypedData& data, RowStyle style) {
        if (cell.span != 1) return;
        if (measures_.size() <= column) measures_.resize(column + 1);
        Measure& measure = measures_[column];
        const bool bold = style != RowStyle::Plain;
        const Cell& value = cell.value;
        double width = 0;
        if (std::string_view(data.type) == "Number" && IsNumeric(value.type)) {
            static const ReportLocale& kSheetLocale = ReportLocale::Named(u"en-US");
            const double number = *value.number;
            const double size = std::abs(number);
            const auto same = [&](const Shape& shape) {
                return shape.least <= size && size < shape.most && shape.decimals == value.decimals &&
                       shape.negative == (number < 0) && shape.bold == bold;
            };
            if (std::ranges::any_of(measure.shapes, same)) return;
            // Under one, every number has the one whole digit zero.
            const double least = size < 1 ? 0 : std::pow(10.0, std::floor(std::log10(size)));
            const double most = std::max(least, 0.1) * 10 - std::pow(10.0, -value.decimals) / 2;
            measure.shapes.push_back({least, most, value.decimals, number < 0, bold});
            width = HelveticaTextWidth(kSheetLocale.formatNumber(number, value.decimals), kFontSize, bold);
        } else if (!data.shown.empty()) {
            width = HelveticaTextWidth(data.shown, kFontSize, bold);
        } else {
            // No letter is wider than an em and a little more.
            constexpr double kWidestLetter = 1.015;
            const double most = static_cast<double>(Column::kMostLetters) * kFontSize;
            if (std::min(static_cast<double>(value.text.size()) * kWidestLetter * kFontSize, most) + kPadding <=
                measure.need) {
                return;
            }
            width = std::min(HelveticaTextWidth(value.text, kFontSize, bold), most);
        }
        measure.need = std::max(measure.need, width + kPadding);
    }

    std::string styleId(const std::string& style) {
        const auto index = static_cast<size_t>(std::find(styles_.begin(), styles_.end(), style) - styles_.begin());
        if (index == styles_.size()) styles_.push_back(style);
        return "s" + std::to_string(index);
    }

    std::vector<std::string> styles_;
    std::string table_;
    std::vector<Measure> measures_;  // in points
};

}  // namespace

std::string WriteWorkbook(const ExportedPages& pages) {
    Worksheet sheet;
    for (int32_t number = pages.first; number <= pages.last; ++number) {
        Page page = pages.view.page(number);
        if (number > pages.first) {
            // A sheet runs on, so it needs nothing that a page repeats.
            std::erase_if(page.sections, [](const Section& section) {
                return section.kind == SectionKind::Title || section.kind == SectionKind::Headings || section.continued;
            });
        }
        for (const Row& row : RowsOf(page)) sheet.addRow(row);
    }
    return sheet.workbook();
}

std::string WriteRecordWorkbook(const ExportedPages& pages) {
    const auto& fields = pages.view.definition().fields;
    Worksheet sheet;
    Row row{RowStyle::Heading, {}};
    for (const FieldDefinition& field : fields) {
        row.cells.push_back({Cell{field.heading, field.type}});
    }
    sheet.addRow(row);

    row.style = RowStyle::Plain;
    for (size_t record = pages.firstRecord(); record < pages.endRecord(); ++record) {
        for (size_t field = 0; field < fields.size(); ++field) {
            row.cells[field].value = pages.view.group().cell(record, field);
        }
        sheet.addRow(row);
    }
    return sheet.workbook();
}

}  // namespace orvelline::engine
