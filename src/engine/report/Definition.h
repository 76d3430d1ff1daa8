// What a report file says. Fields are referred to by their index in `fields`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/report/PageModel.h"
#include "engine/report/Reading.h"
#include "engine/report/Value.h"

namespace orvelline::engine {

struct FieldDefinition {
    String name;
    String heading;
    FieldType type = FieldType::Text;
};

struct ConnectionDefinition {
    String server;
    String database;
    String user;
    String passwordSetting;
};

struct ParameterDefinition {
    String name;
    String prompt;
    FieldType type = FieldType::Text;
    std::vector<Value> choices;
    bool onlyChoices = false;
    bool multiple = false;
    bool range = false;
    bool nullable = false;
    std::optional<double> minimum;  // for text, of its length
    std::optional<double> maximum;
};

struct ChartDefinition {
    String name;
    String title;
    size_t total = 0;  // an index in `totals`
};

struct CrosstabDefinition {
    String name;
    String title;
    size_t rows = 0;
    size_t columns = 0;
    size_t value = 0;
};

struct SubreportDefinition {
    String name;
    String title;
    String report;
};

struct LinkDefinition {
    String text;
    Bookmark target;
};

// The objects that a parts viewer shows when its page names none.
struct DefaultParts {
    std::vector<String> objects;
    String context;
};

struct Definition {
    String name;
    String title;
    String table;
    String dataFile;
    std::vector<FieldDefinition> fields;
    // Each field's index under its name in folded case, so that a wide report finds a field as quickly as a narrow one.
    std::unordered_map<String, size_t> fieldsByName;
    std::vector<size_t> groups;
    std::vector<size_t> totals;
    uint32_t rowsPerPage = 50;
    String filter;
    std::vector<ConnectionDefinition> connections;
    std::vector<ParameterDefinition> parameters;
    std::optional<ChartDefinition> chart;
    std::optional<CrosstabDefinition> crosstab;
    std::vector<SubreportDefinition> subreports;
    std::vector<LinkDefinition> links;
    DefaultParts defaultParts;
    Reading reading;
    size_t fileSize = 0;

    // Near enough for a cache's budget.
    size_t bytes() const { return sizeof *this + 4 * fileSize; }

    // "{Table.Field}"
    String formulaName(size_t field) const { return u"{" + table + u"." + fields[field].name + u"}"; }

    // Names are case-blind.
    std::optional<size_t> findField(StringView fieldName) const;
    std::optional<size_t> findParameter(StringView parameterName) const;
    const SubreportDefinition& subreport(StringView subreportName) const;  // raises when there is none
};

// For each field, its index in the definition's totals, if it is one.
std::vector<std::optional<size_t>> TotalOfEachField(const Definition& definition);

// Whether the text names a file inside a folder, on any system, and nothing else.
bool IsPlainName(StringView name);

// Reads the text of NAME.json. A fault is raised with the file's name, the line or key, and the reason.
Definition ParseDefinition(StringView name, std::string_view json);

}  // namespace orvelline::engine
