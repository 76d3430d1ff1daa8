// Workbooks in Excel's XML form. A cell says what type it holds, and a formula needs an attribute of its own, so no
// text can become one.
#include <algorithm>
#include <cmath>

#include "engine/export/CellText.h"
#include "engine/export/Export.h"
#include "engine/export/PageRows.h"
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
};

TypedData DataOf(const Cell& cell) {
    if (cell.number && std::isfinite(*cell.number)) {
        const double number = *cell.number;
        const std::string fraction =
            cell.decimals > 0 ? "." + std::string(static_cast<size_t>(cell.decimals), '0') : "";
        if (IsNumeric(cell.type)) return {"Number", NumberText(number), "#,##0" + fraction};
        if (cell.type == FieldType::Boolean) return {"Boolean", number != 0 ? "1" : "0", "General"};
        if (cell.type == FieldType::Time) return {"Number", NumberText(number), "hh:mm:ss"};
        if (number >= kFirstDate) {
            return {"DateTime", IsoDateTime(number),
                    cell.type == FieldType::Date ? "yyyy\\-mm\\-dd" : "yyyy\\-mm\\-dd\\ hh:mm:ss"};
        }
    }
    return {"String", XmlText(cell.text), "@"};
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

class Worksheet {
public:
    void addColumn(int pixels) { table_ += "<Column ss:Width=\"" + std::to_string(pixels * 3 / 4) + "\"/>"; }

    void addRow(const Row& row) {
        table_ += "<Row>";
        for (const RowCell& cell : row.cells) {
            const TypedData data = DataOf(cell.value);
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
        return xml + "</Styles>\r\n<Worksheet ss:Name=\"Report\"><Table>\r\n" + table_ +
               "</Table></Worksheet></Workbook>\r\n";
    }

private:
    std::string styleId(const std::string& style) {
        const auto index = static_cast<size_t>(std::find(styles_.begin(), styles_.end(), style) - styles_.begin());
        if (index == styles_.size()) styles_.push_back(style);
        return "s" + std::to_string(index);
    }

    std::vector<std::string> styles_;
    std::string table_;
};

}  // namespace

std::string WriteWorkbook(const ExportedPages& pages) {
    Worksheet sheet;
    for (int32_t number = pages.first; number <= pages.last; ++number) {
        Page page = pages.view.page(number);
        if (number == pages.first) {
            for (const Column& column : page.columns) sheet.addColumn(column.width);
        } else {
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
    constexpr int kColumnWidth = 140;
    const auto& fields = pages.view.definition().fields;
    Worksheet sheet;
    Row row{RowStyle::Heading, {}};
    for (const FieldDefinition& field : fields) {
        sheet.addColumn(kColumnWidth);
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
