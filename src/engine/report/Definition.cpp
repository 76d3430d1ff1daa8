/*
 * Turns the JSON text of a report file into a Definition and answers lookups by name on the
 * result. ParseDefinition hands the nodes of the document to the small readers above it, which
 * report a fault through the node at hand, and reading stops at the first fault. Names of fields
 * become indices as they are read, so the order matters: the fields come first, then the groups
 * and totals, then what refers to them. The filter is tried out by the formula parser, which looks
 * up fields and parameters in the half-built definition.
 */
#include "engine/report/Definition.h"

#include <algorithm>
#include <cmath>

#include "engine/report/Formula.h"
#include "engine/report/JsonNode.h"
#include "engine/report/ReportError.h"

namespace orvelline::engine {
namespace {

constexpr double kMostRowsPerPage = 100000;

// A linear scan that gives the position of the first match, or nothing. Case does not count.
template <class Named>
std::optional<size_t> FindNamed(const std::vector<Named>& items, StringView name) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (EqualsIgnoreCase(items[i].name, name)) return i;
    }
    return std::nullopt;
}

// Windows opens a device for these, in any folder and with any extension.
bool IsDeviceName(StringView name) {
    // Everything from the first dot on is dropped, then the trailing spaces, so "Aux .tar.gz"
    // leaves "aux". For a stem of nothing but spaces find_last_not_of gives npos, and npos + 1 is
    // 0, which empties it.
    String stem = FoldCase(name.substr(0, name.find(u'.')));
    stem.erase(stem.find_last_not_of(u' ') + 1);
    // A final digit, superscripts included, becomes "#", so that one entry covers a whole family
    // of ports: "com1" and "com²" both turn into "com#". The length of four keeps "com10" out.
    if (stem.size() == 4 && StringView(u"0123456789¹²³").find(stem.back()) != StringView::npos) stem.back() = u'#';
    const StringView devices[] = {u"con", u"prn", u"aux", u"nul", u"com#", u"lpt#", u"conin$", u"conout$"};
    return std::any_of(std::begin(devices), std::end(devices),
                       [&](StringView device) { return EqualsIgnoreCase(stem, device); });
}

String PlainName(const JsonNode& node) {
    String name = node.text();
    if (!IsPlainName(name)) node.fail(Quoted(name) + u" is not a plain name");
    return name;
}

// The check comes before the push, so the list never holds two names that differ only in case, and
// the first match of FindNamed is the only one.
template <class Named>
void AddNamed(std::vector<Named>& items, Named item, const JsonNode& node) {
    if (FindNamed(items, item.name)) node.fail(u"the name " + Quoted(item.name) + u" is used twice");
    items.push_back(std::move(item));
}

void AddField(Definition& definition, FieldDefinition field, const JsonNode& node) {
    // The size before push_back is the index that the field is about to get, so the map entry has
    // to be made first. try_emplace refuses a key that is there already: after "Price", a field
    // "PRICE" is a repeat.
    if (!definition.fieldsByName.try_emplace(FoldCase(field.name), definition.fields.size()).second) {
        node.fail(u"the name " + Quoted(field.name) + u" is used twice");
    }
    definition.fields.push_back(std::move(field));
}

FieldType ReadType(const JsonNode& node) {
    const std::optional<FieldType> type = TypeNamed(ToUtf8(node.text()));
    // This counts on fail not returning; the line below would otherwise dereference an empty
    // optional.
    if (!type) node.fail(u"the type " + Quoted(node.text()) + u" is unknown");
    return *type;
}

size_t ReadFieldName(const JsonNode& node, const Definition& definition) {
    const std::optional<size_t> field = definition.findField(node.text());
    if (!field) node.fail(u"there is no field " + Quoted(node.text()));
    return *field;
}

size_t ReadNumericFieldName(const JsonNode& node, const Definition& definition) {
    const size_t field = ReadFieldName(node, definition);
    if (!IsNumeric(definition.fields[field].type)) node.fail(Quoted(node.text()) + u" cannot be added up");
    return field;
}

// Turns names into field indices, in the order of the list. The reader that the caller passes
// decides whether any field will do, as for groups, or only a numeric one, as for totals.
std::vector<size_t> ReadFieldNames(const std::vector<JsonNode>& nodes, const Definition& definition,
                                   size_t (*read)(const JsonNode&, const Definition&)) {
    std::vector<size_t> fields;
    // One flag for each field finds a repeat without a search through the result. "City" and
    // "CITY" lead to the same index and so count as a repeat.
    std::vector<bool> listed(definition.fields.size());
    for (const JsonNode& node : nodes) {
        const size_t field = read(node, definition);
        if (listed[field]) node.fail(Quoted(node.text()) + u" is listed twice");
        listed[field] = true;
        fields.push_back(field);
    }
    return fields;
}

FieldDefinition ReadField(const JsonNode& node) {
    node.expectKeys({"name", "type", "heading"});
    // Read first, because the name is also the heading when the file gives none.
    const String name = node["name"].name();
    return {name, node.text("heading", name), ReadType(node["type"])};
}

uint32_t ReadRowsPerPage(const JsonNode& node) {
    const double rows = std::get<double>(node.value(FieldType::Number));
    // The limits keep the cast below within uint32_t. The comparison with trunc refuses fractions,
    // 2.5 against 2, and NaN as well, which is unequal even to itself.
    if (rows < 1 || rows > kMostRowsPerPage || rows != std::trunc(rows)) {
        node.fail(u"a whole number from 1 to 100000 is expected");
    }
    return static_cast<uint32_t>(rows);
}

ConnectionDefinition ReadConnection(const JsonNode& node) {
    node.expectKeys({"server", "database", "user", "passwordSetting"});
    return {node["server"].text(), node["database"].text(), node["user"].text(), node["passwordSetting"].name()};
}

ParameterDefinition ReadParameter(const JsonNode& node) {
    node.expectKeys(
        {"name", "type", "prompt", "choices", "onlyChoices", "multiple", "range", "nullable", "minimum", "maximum"});
    ParameterDefinition parameter;
    parameter.name = node["name"].name();
    parameter.type = ReadType(node["type"]);
    parameter.prompt = node.text("prompt", parameter.name);
    // The type must be known by now, since it decides how a choice is read.
    for (const JsonNode& choice : node.items("choices")) parameter.choices.push_back(choice.value(parameter.type));
    parameter.onlyChoices = node.flag("onlyChoices");
    parameter.multiple = node.flag("multiple");
    parameter.range = node.flag("range");
    parameter.nullable = node.flag("nullable");

    // The limits of a text are lengths and are read as numbers; those of other types are read as
    // the type itself, a date for a date. Text must not be passed on here, as std::get<double>
    // throws for a value that holds a string.
    const FieldType limitType = parameter.type == FieldType::Text ? FieldType::Number : parameter.type;
    if (const auto limit = node.find("minimum")) parameter.minimum = std::get<double>(limit->value(limitType));
    if (const auto limit = node.find("maximum")) parameter.maximum = std::get<double>(limit->value(limitType));
    // An empty optional compares less than any number. A maximum alone therefore passes, but a
    // minimum alone would count as greater than the absent maximum, hence the test that there is
    // one. A minimum of 5 with a maximum of 3 is refused; equal limits are accepted.
    if ((parameter.onlyChoices && parameter.choices.empty()) ||
        (parameter.maximum && parameter.minimum > parameter.maximum)) {
        node.fail(u"no value is allowed");
    }
    return parameter;
}

// The chart keeps a position in the totals and not a field index: if the totals are fields 4 and
// 2, a value that names field 2 gives 1. Groups and totals must be complete before the call.
ChartDefinition ReadChart(const JsonNode& node, const Definition& definition) {
    node.expectKeys({"name", "title", "value"});
    if (definition.groups.empty()) node.fail(u"a chart needs groups");
    const size_t field = ReadFieldName(node["value"], definition);
    const auto total = std::find(definition.totals.begin(), definition.totals.end(), field);
    if (total == definition.totals.end()) node["value"].fail(u"the field is not among the totals");
    return {node.text("name", u"Chart"), node.text("title", definition.fields[field].heading),
            static_cast<size_t>(total - definition.totals.begin())};
}

CrosstabDefinition ReadCrosstab(const JsonNode& node, const Definition& definition) {
    node.expectKeys({"name", "title", "rows", "columns", "value"});
    // Read first, because its heading is the title when none is given. Only the value has to be
    // numeric; rows and columns take fields of any type.
    const size_t value = ReadNumericFieldName(node["value"], definition);
    return {node.text("name", u"Crosstab"), node.text("title", definition.fields[value].heading),
            ReadFieldName(node["rows"], definition), ReadFieldName(node["columns"], definition), value};
}

SubreportDefinition ReadSubreport(const JsonNode& node) {
    node.expectKeys({"name", "title", "report"});
    const String name = PlainName(node["name"]);
    return {name, node.text("title", name), PlainName(node["report"])};
}

LinkDefinition ReadLink(const JsonNode& node, const Definition& definition) {
    node.expectKeys({"text", "report", "object", "context"});
    // The report of the target starts out empty and stays so when the link names no report or
    // names this one.
    LinkDefinition link{node["text"].name(), {{}, node["object"].name(), node.text("context", {})}};
    // Following a report's name opens it afresh, without the formulas that the page has set.
    if (const auto report = node.find("report"); report && report->text() != definition.name) {
        link.target.report = PlainName(*report);
    }
    return link;
}

DefaultParts ReadDefaultParts(const JsonNode& node) {
    node.expectKeys({"objects", "context"});
    DefaultParts parts{{}, node.text("context", {})};
    for (const JsonNode& object : node.items("objects")) parts.objects.push_back(object.name());
    return parts;
}

// Only the text is kept, and the parsed tree is dropped. FindFault returns the reason instead of
// raising it, so that fail can tie it to this node.
String ReadFilter(const JsonNode& node, const Definition& definition) {
    String text = node.text();
    if (const std::optional<String> fault = Formula::FindFault(text, definition)) node.fail(*fault);
    return text;
}

}  // namespace

// The name is folded just as AddField folds the key; the two must stay alike, or names in another
// case are no longer found.
std::optional<size_t> Definition::findField(StringView fieldName) const {
    const auto found = fieldsByName.find(FoldCase(fieldName));
    return found == fieldsByName.end() ? std::nullopt : std::optional(found->second);
}

std::optional<size_t> Definition::findParameter(StringView parameterName) const {
    return FindNamed(parameters, parameterName);
}

// The reference points into `subreports`, so it is good only while the definition lives and that
// list is unchanged.
const SubreportDefinition& Definition::subreport(StringView subreportName) const {
    const std::optional<size_t> index = FindNamed(subreports, subreportName);
    if (!index) {
        RaiseComposedError(kNotInReport,
                           u"The report " + Quoted(name) + u" has no subreport " + Quoted(subreportName) + u".");
    }
    return subreports[*index];
}

// Turns the list of totals around: with five fields and the totals {4, 2}, the result holds 1 at
// index 2, 0 at index 4 and nothing elsewhere. A field listed twice would keep only its later
// position, but ReadFieldNames refuses such a list.
std::vector<std::optional<size_t>> TotalOfEachField(const Definition& definition) {
    std::vector<std::optional<size_t>> totalOf(definition.fields.size());
    for (size_t total = 0; total < definition.totals.size(); ++total) totalOf[definition.totals[total]] = total;
    return totalOf;
}

bool IsPlainName(StringView name) {
    constexpr size_t kLongest = 200;
    const auto special = [](char16_t c) {
        return c < u' ' || StringView(u"/\\:*?\"<>|\x7F").find(c) != StringView::npos;
    };
    // Refusing a dot at either end also rules out "." and "..", which name folders. Windows drops
    // dots and spaces at the end of a name, so "sales." would open the same file as "sales".
    const auto badEnd = [](char16_t c) { return c == u'.' || c == u' '; };
    // The test for an empty name has to stay ahead of front() and back(), which need a character.
    return !name.empty() && name.size() <= kLongest && std::none_of(name.begin(), name.end(), special) &&
           !badEnd(name.front()) && !badEnd(name.back()) && !IsDeviceName(name);
}

Definition ParseDefinition(StringView name, std::string_view json) {
    const String file = String(name) + u".json";
    const JsonDocument document(file, json);
    const JsonNode root = document.root();
    root.expectKeys({"title", "table", "data", "fields", "groups", "totals", "rowsPerPage", "filter", "connections",
                     "parameters", "chart", "crosstab", "subreports", "links", "defaultParts"});

    Definition definition;
    definition.name = name;
    // The basis of the estimate in bytes().
    definition.fileSize = json.size();
    definition.title = root["title"].text();
    definition.table = root["table"].name();
    definition.dataFile = PlainName(root["data"]);
    for (const JsonNode& node : root.items("fields")) AddField(definition, ReadField(node), node);
    if (definition.fields.empty()) root["fields"].fail(u"at least one field is needed");
    definition.groups = ReadFieldNames(root.items("groups"), definition, ReadFieldName);
    definition.totals = ReadFieldNames(root.items("totals"), definition, ReadNumericFieldName);

    for (const JsonNode& node : root.items("connections")) definition.connections.push_back(ReadConnection(node));
    // Parameters have to be in place before the filter is read, since its formula may name them as
    // {?Name} and would find them unknown.
    for (const JsonNode& node : root.items("parameters")) AddNamed(definition.parameters, ReadParameter(node), node);
    for (const JsonNode& node : root.items("subreports")) AddNamed(definition.subreports, ReadSubreport(node), node);
    for (const JsonNode& node : root.items("links")) definition.links.push_back(ReadLink(node, definition));
    if (const auto node = root.find("rowsPerPage")) definition.rowsPerPage = ReadRowsPerPage(*node);
    if (const auto node = root.find("filter")) definition.filter = ReadFilter(*node, definition);
    if (const auto node = root.find("chart")) definition.chart = ReadChart(*node, definition);
    if (const auto node = root.find("crosstab")) definition.crosstab = ReadCrosstab(*node, definition);
    if (const auto node = root.find("defaultParts")) definition.defaultParts = ReadDefaultParts(*node);
    return definition;
}

}  // namespace orvelline::engine
