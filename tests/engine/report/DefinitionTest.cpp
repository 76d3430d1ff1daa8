/*
 * Checks the messages with which a faulty report definition is refused, and which names count as
 * plain. DefinitionWith puts the title, table and data keys in front of each case, so a case
 * supplies the remaining keys and its fault should be the first one that parsing meets.
 */
#include "ReportFixture.h"

namespace orvelline::engine {
namespace {

using testing::StartsWith;

TEST(Definition, NamesTheKeyAndTheReasonOfAFault) {
    // Ends with a comma so that a case can append its own key. A is text and N a number, which is
    // why totals accept N and refuse A.
    const std::string fields = R"("fields": [{"name": "A", "type": "text"}, {"name": "N", "type": "number"}], )";
    const std::pair<std::string, const char*> cases[] = {
        {R"("groups": [])", R"(r.json: the key "fields" is missing)"},
        {R"("fields": [])", "r.json, fields: at least one field is needed"},
        {R"("fields": {})", "r.json, fields: a list is expected"},
        {R"("fields": [7])", "r.json, fields[0]: an object is expected"},
        {R"("fields": [{"name": "A", "type": "blob"}])", R"(r.json, fields[0].type: the type "blob" is unknown)"},
        {R"("fields": [{"name": "A", "type": "text"}, {"name": "a", "type": "text"}])",
         R"(r.json, fields[1]: the name "a" is used twice)"},
        {fields + "\n\n\"groups\": [,]", "r.json, line 3: syntax error"},
        {fields + R"("rowsPerPage": 1e999)", "r.json: a number is too large"},
        {fields + R"("chart": )" + std::string(100000, '['), "r.json: the values are nested too deeply"},
        {fields + R"("conections": [])", R"(r.json: the key "conections" is unknown)"},
        {fields + R"("groups": ["A", "B"])", R"(r.json, groups[1]: there is no field "B")"},
        {fields + R"("totals": ["A"])", R"(r.json, totals[0]: "A" cannot be added up)"},
        {fields + R"("totals": ["N", "n"])", R"(r.json, totals[1]: "n" is listed twice)"},
        {fields + R"("rowsPerPage": 0)", "r.json, rowsPerPage: a whole number"},
        {fields + R"("filter": "{T.N} > x")", "r.json, filter: number cannot be compared with text"},
        {fields + R"("groups": ["A"], "chart": {"value": "N"})",
         "r.json, chart.value: the field is not among the totals"},
        {fields + R"("parameters": [{"name": "P", "type": "date", "choices": ["soon"]}])",
         "r.json, parameters[0].choices[0]: a date is expected"},
        {fields + R"("subreports": [{"name": "S", "report": "../x"}])",
         R"(r.json, subreports[0].report: "../x" is not a plain name)"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT(FailureOf([&] { DefinitionWith(each.first); }).description, StartsWith(each.second));
    }
}

TEST(Definition, APlainNameCannotLeaveItsFolderOnAnySystem) {
    // These resemble forbidden names but are harmless: console and com10 are not Windows device
    // names, whereas NUL and com1 are, even with an extension.
    for (const StringView name : {u"sales", u"Umsätze 2025", u"q1.final", u"console", u"com10"}) {
        EXPECT_TRUE(IsPlainName(name)) << ToUtf8(name);
    }
    for (const StringView name : {u"", u"..", u".hidden", u"a/b", u"a\\b", u"/etc/passwd", u"c:x", u"x.", u"x ",
                                  u"a\nb", u"NUL", u"com1.csv", u"con .x"}) {
        EXPECT_FALSE(IsPlainName(name)) << ToUtf8(name);
    }
    // The explicit length keeps the null character and the x behind it. Without it the view would
    // end at the null and hold "sales", which is a plain name.
    EXPECT_FALSE(IsPlainName(StringView(u"sales\0x", 7)));
}

}  // namespace
}  // namespace orvelline::engine
