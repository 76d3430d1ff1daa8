/*
 * Runs selection formulas over a table of four rows and checks which rows remain, or what the
 * failure says. Selected passes the formula and its arguments through a whole report run and
 * returns the Id of each remaining row followed by a bar, so "a|c|" means that rows a and c were
 * selected.
 */
#include "ReportFixture.h"

namespace orvelline::engine {
namespace {

constexpr char kFields[] = R"("fields": [{"name": "Id", "type": "text"}, {"name": "Name", "type": "text"},
    {"name": "N", "type": "number"}, {"name": "Day", "type": "date"}, {"name": "Paid", "type": "boolean"}],
    "parameters": [{"name": "Who", "type": "text", "nullable": true},
                   {"name": "Sizes", "type": "number", "multiple": true, "range": true}])";

// Row d is blank but for its Id and shows how missing values compare: its N is not below 100, yet
// it does differ from 10. Rows b and c lie at and just above 10 to test the bounds.
constexpr char kRows[] =
    "Id,Name,N,Day,Paid\n"
    "a,West,-5,2025-01-31,true\n"
    "b,O'Dell,10,2025-02-01,false\n"
    "c,east,10.5,2024-12-31,true\n"
    "d,,,,\n";

std::string Selected(const std::string& formula, const Arguments& arguments = {}) {
    return TextsOf(RunReport(kFields, kRows, {.selectionFormula = FromUtf8(formula), .arguments = arguments}));
}

std::string Repeated(const std::string& text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

TEST(Formula, SelectsTheRowsThatItDescribes) {
    // Equality heeds case, so west does not find West. Order ignores it: east sorts before 'F',
    // although a small e has a higher code than a capital F. The bare word orchard must not be
    // read as the operator or.
    const std::pair<const char*, const char*> cases[] = {
        {" \r\n", "a|b|c|d|"},
        {"{T.Name} = West", "a|"},
        {"{t.name}='O''Dell' OR {T.Name} = \"east\"", "b|c|"},
        {"{T.Name} = west", ""},
        {"{T.Name} > 'F'", "a|b|"},
        {"{T.Name} = orchard or {T.Name} = ''", "d|"},
        {"{T.N}>=10", "b|c|"},
        {"-5 < {T.N} and {T.N} <= 10", "b|"},
        {"{T.N} < 100", "a|b|c|"},
        {"{T.N} <> 10", "a|c|d|"},
        {"{T.Day} >= Date( 2025, 1, 31 )", "a|b|"},
        {"{T.Paid} = FALSE", "b|"},
        {"{T.Id} = b or {T.Paid} and {T.N} > 0", "b|c|"},
        {"({T.Id} = b or {T.Paid}) and not {T.N} > 10", "a|b|"},
    };
    for (const auto& [formula, rows] : cases) EXPECT_EQ(Selected(formula), rows) << formula;
}

TEST(Formula, ComparesParametersAsValues) {
    // The entries follow the order of the parameters in the definition, Who and then Sizes, and
    // each pairs single values with a range.
    const auto who = [](Value value) { return Arguments{{{std::move(value)}, {}}, {}}; };
    EXPECT_EQ(Selected("{T.Name} = {?Who}", who("O'Dell")), "b|");
    // The argument is compared as one piece of text, so the quotes and the or inside it do not
    // become part of the formula.
    EXPECT_EQ(Selected("{T.Name} = {?Who}", who("x' or 'a' = 'a")), "");
    EXPECT_EQ(Selected("{?Who} = {T.Name}", who({})), "d|");
    EXPECT_EQ(Selected("{T.Name} > {?Who}", who({})), "");

    using Bound = ValueRange::Bound;
    const auto sizes = [](std::vector<Value> values, ValueRange range) {
        return Arguments{{}, {std::move(values), {std::move(range)}}};
    };
    // The flag of a bound tells whether the bound itself belongs to the range. Here -5 selects a
    // and anything above 10 selects c, while b with exactly 10 stays out.
    EXPECT_EQ(Selected("{T.N} = {?Sizes}", sizes({-5.0}, {Bound{10.0, false}, {}})), "a|c|");
    EXPECT_EQ(Selected("{?Sizes} <> {T.N}", sizes({}, {{}, Bound{10.0, true}})), "c|d|");
}

TEST(Formula, SaysWhereAndWhyItIsWrong) {
    // Characters count from one: in the first case the brace of {T.Gone} is the fifteenth. The
    // long repeated inputs must end in a message however deep or long they are.
    const std::pair<std::string, const char*> cases[] = {
        {"{T.N} = 1 and {T.Gone} = 2", "there is no field \"{T.Gone}\" (at character 15)"},
        {"{T.N} = {?Gone}", "there is no parameter \"Gone\" (at character 9)"},
        {"{T.Day} = 5", "date cannot be compared with number (at character 1)"},
        {"{T.N} = 1 2", "unexpected text \"2\" (at character 11)"},
        {"{T.N} = 1 and", "a value is missing"},
        {"{T.N}", "a comparison is missing"},
        {"({T.N} = 1", "\")\" is missing"},
        {"{T.N", "\"}\" is missing"},
        {"{T.Name} = 'West", "never closed"},
        {"{T.Day} = date(2025,2,30)", "no such date"},
        {"{T.N} < {?Sizes}", "takes only = or <>"},
        {Repeated("(", 100000), "nested too deeply"},
        {Repeated("not ", 100000), "nested too deeply"},
        {Repeated("true or ", 100000), "too many comparisons"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT(FailureOf([&] { Selected(each.first); }).description, testing::HasSubstr(each.second));
    }
}

}  // namespace
}  // namespace orvelline::engine
