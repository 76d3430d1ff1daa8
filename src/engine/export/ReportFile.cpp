// A report file that holds its own records: the keys that describe the data, and "records" in place of "data".
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/export/CellText.h"
#include "engine/export/Export.h"
#include "engine/report/Figure.h"

namespace orvelline::engine {
namespace {

using Json = nlohmann::json;

Json ValueOf(const Cell& cell) {
    constexpr size_t kDateLength = 10;
    if (cell.type == FieldType::Text) return ToUtf8(cell.text);
    if (!cell.number) return nullptr;
    switch (cell.type) {
        case FieldType::Boolean: return *cell.number != 0;
        case FieldType::Date: return IsoDateTime(*cell.number).substr(0, kDateLength);
        case FieldType::Time: return IsoDateTime(*cell.number).substr(kDateLength + 1);
        case FieldType::DateTime: return IsoDateTime(*cell.number);
        default: return *cell.number;
    }
}

// A number has the digits of its figure, which the JSON library's shortest form may exceed.
std::string TextOf(const Cell& cell) {
    if (IsNumeric(cell.type) && cell.number && std::isfinite(*cell.number)) return FigureText(*cell.number);
    return ValueOf(cell).dump();
}

std::string Quoted(StringView text) { return Json(ToUtf8(text)).dump(); }

// Writes a JSON array of the items from `first` up to `end`.
template <class WriteItem>
void WriteArray(std::string& file, size_t first, size_t end, WriteItem writeItem) {
    file += '[';
    for (size_t index = first; index < end; ++index) {
        if (index != first) file += ',';
        writeItem(index);
    }
    file += ']';
}

}  // namespace

// Value by value: a tree of the whole report takes many times the file's memory, and needs more still to be freed.
std::string WriteReportFile(const ExportedPages& pages) {
    const Definition& definition = pages.view.definition();
    std::string file = R"({"title":)" + Quoted(definition.title) + R"(,"table":)" + Quoted(definition.table);
    const auto writeNames = [&](const std::vector<size_t>& fields) {
        WriteArray(file, 0, fields.size(), [&](size_t at) { file += Quoted(definition.fields[fields[at]].name); });
    };

    file += R"(,"fields":)";
    WriteArray(file, 0, definition.fields.size(), [&](size_t at) {
        const FieldDefinition& field = definition.fields[at];
        file += R"({"name":)" + Quoted(field.name) + R"(,"type":)" + Json(TypeName(field.type)).dump() +
                R"(,"heading":)" + Quoted(field.heading) + '}';
    });
    file += R"(,"groups":)";
    writeNames(definition.groups);
    file += R"(,"totals":)";
    writeNames(definition.totals);
    file += R"(,"rowsPerPage":)" + std::to_string(definition.rowsPerPage);

    file += R"(,"records":)";
    WriteArray(file, pages.firstRecord(), pages.endRecord(), [&](size_t record) {
        WriteArray(file, 0, definition.fields.size(),
                   [&](size_t field) { file += TextOf(pages.view.group().cell(record, field)); });
    });
    file += "}\n";
    return file;
}

}  // namespace orvelline::engine
