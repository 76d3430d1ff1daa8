// Any formula that the wizard's table shows comes back from it with the same rows and the same meaning, and none of
// its text leaves the script's strings. Reading its numbers as a visitor writes them keeps it a formula of the table,
// and changes none that the engine takes as it stands.
#include <array>

#include "FormulaReport.h"
#include "Fuzzing.h"
#include "controls/wizard/FormulaRows.h"
#include "support/StringHelpers.h"

namespace orvelline::test {
namespace {

const String kNames[] = {u"{T.Name}", u"{T.N}", u"{T.Day}", u"{T.Paid}"};

// Reads a string up to its closing quote, as a browser does.
std::string TakeLiteral(std::string_view& script) {
    constexpr std::pair<std::string_view, std::string_view> kEscapes[] = {
        {"\\\\", "\\"}, {"\\\"", "\""}, {"\\'", "'"},          {"\\x3C", "<"},
        {"\\r", "\r"},  {"\\n", "\n"},  {"\\u2028", "\u2028"}, {"\\u2029", "\u2029"}};
    std::string text;
    while (!script.starts_with('"')) {
        std::string_view written = script.substr(0, 1);
        std::string_view meant = written;
        for (const auto& [escape, character] : kEscapes) {
            Require(!script.starts_with(character) || character == "\\", "a value stays inside its string");
            if (script.starts_with(escape)) std::tie(written, meant) = std::pair(escape, character);
        }
        Require(!written.empty() && written != "\\", "a string ends, and has no unknown escape");
        text += meant;
        script.remove_prefix(written.size());
    }
    return text;
}

// What search.js posts when the user leaves the table alone.
String FormulaOfTable(std::string_view script) {
    constexpr std::array kComparisons = {" = ", " > ", " < ", " >= ", " <= ", " <> "};
    constexpr std::array kJoins = {"", " and ", " or "};
    const auto takeNumber = [&](char end) { return std::stoi(std::string(Take(script, end))); };
    std::string formula;
    while (!script.empty()) {
        Require(Take(script, '(') == "addFilledRowToFormulaTable", "the script only adds rows");
        std::string condition = ToUtf8(kNames[takeNumber(',')]);
        condition += kComparisons.at(takeNumber('"'));
        condition += TakeLiteral(script);
        Take(script, ',');
        formula += kJoins.at(takeNumber('\n') + 1) + condition;
    }
    return FromUtf8(formula);
}

// Nothing for a formula that the engine refuses.
std::optional<std::vector<bool>> RowsSelectedBy(StringView text) {
    static const FormulaReport report;
    if (engine::Formula::FindFault(text, report.definition)) return std::nullopt;
    return report.rowsSelectedBy(engine::Formula(text, report.definition));
}

}  // namespace

void Fuzz(std::string_view input) {
    // A formula arrives in an event argument, which ends at a NUL.
    const String formula = FromUtf8(Take(input, '\0'));
    const String script = FormulaRowsScript(formula, kNames);
    if (formula.empty() || script.empty()) return;

    // In German, where a comma is the decimal point and a point parts the thousands.
    const WrittenNumbers read = ReadWrittenNumbers(formula, kNames, {false, true, false, false}, 0x0407);
    Require(!FormulaRowsScript(read.formula, kNames).empty(), "the table still shows the formula");
    if (RowsSelectedBy(formula)) Require(read.formula == formula, "a formula that the engine takes stays as it is");

    const String posted = FormulaOfTable(ToUtf8(script));
    Require(FormulaRowsScript(posted, kNames) == script, "the rows come back the same");
    // To the table a last condition without a comparison is unfinished, and it drops that.
    if (TrimSpaces(formula).ends_with(u"{T.Paid}")) return;
    if (const auto rows = RowsSelectedBy(formula)) Require(RowsSelectedBy(posted) == rows, "the meaning is kept");
}

}  // namespace orvelline::test
