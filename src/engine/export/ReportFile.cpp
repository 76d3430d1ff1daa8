// A report file that holds its own records: the keys that describe the data, and "records" in place of "data".
#include <nlohmann/json.hpp>

#include "engine/export/CellText.h"
#include "engine/export/Export.h"

namespace orvelline::engine {
namespace {

using Json = nlohmann::ordered_json;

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

Json NamesOf(const Definition& definition, const std::vector<size_t>& fields) {
    Json names = Json::array();
    for (size_t field : fields) names.push_back(ToUtf8(definition.fields[field].name));
    return names;
}

}  // namespace

std::string WriteReportFile(const ExportedPages& pages) {
    const Definition& definition = pages.view.definition();
    Json file{{"title", ToUtf8(definition.title)}, {"table", ToUtf8(definition.table)}};
    for (const FieldDefinition& field : definition.fields) {
        file["fields"].push_back(
            {{"name", ToUtf8(field.name)}, {"type", TypeName(field.type)}, {"heading", ToUtf8(field.heading)}});
    }
    file["groups"] = NamesOf(definition, definition.groups);
    file["totals"] = NamesOf(definition, definition.totals);
    file["rowsPerPage"] = definition.rowsPerPage;

    Json& records = file["records"] = Json::array();
    for (size_t record = pages.firstRecord(); record < pages.endRecord(); ++record) {
        Json& values = records.emplace_back();
        for (size_t field = 0; field < definition.fields.size(); ++field)
            values.push_back(ValueOf(pages.view.group().cell(record, field)));
    }
    return file.dump() + "\n";
}

}  // namespace orvelline::engine
