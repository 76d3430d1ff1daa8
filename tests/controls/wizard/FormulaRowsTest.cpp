/*
 * Turns a formula into the script calls that fill the wizard's table of conditions and compares
 * that text exactly. A formula the table cannot hold unchanged gives an empty script, which leaves
 * it to free-form editing.
 */
#include "controls/wizard/FormulaRows.h"
#include "harness/Expect.h"

namespace orvelline {
namespace {

using namespace std::string_view_literals;

std::string ScriptOf(StringView formula) {
    // A field is written as its index here, so {T.B} is 2: the empty name keeps its place.
    const String names[] = {u"{T.A}", u"", u"{T.B}"};
    return ToUtf8(FormulaRowsScript(formula, names));
}

std::string Row(const std::string& arguments) { return "addFilledRowToFormulaTable(" + arguments + ");\r\n"; }

TEST(FormulaRows, GivesEachConditionARowWithTheJoinBeforeIt) {
    // The arguments are field, operator, value and join. The join is -1 for the first row, then 0
    // for "and" and 1 for "or"; ">=" is 3 and "<>" is 5.
    EXPECT_EQ(ScriptOf(u" {T.A} = 'x y' and {T.B} >= 10 or {T.B}<>5 "),
              Row(R"(0, 0, "\'x y\'", -1)") + Row(R"(2, 3, "10", 0)") + Row(R"(2, 5, "5", 1)"));
    EXPECT_EQ(ScriptOf(u""), "addRowToFormulaTable();");
}

TEST(FormulaRows, KeepsTheCompleteConditionsOfAFormulaThatBreaksOff) {
    for (const StringView formula : {u"{T.A} <= 1 and", u"{T.A} <= 1 and {T.B}", u"{T.A} <= 1 and {T.B} ="}) {
        EXPECT_EQ(ScriptOf(formula), Row(R"(0, 4, "1", -1)")) << ToUtf8(formula);
    }
}

TEST(FormulaRows, LeavesToFreeFormWhatTheTableWouldChange) {
    // One deviation each, such as a capital AND, doubled quotes, an unknown field or parentheses.
    for (const StringView formula :
         {u"{T.A} = 1 AND {T.B} = 2", u"{T.A} = 'open", u"{T.A} = upper'x'", u"{T.A} = 'O''Dell'", u"{T.C} = 1",
          u"{T.A} = 1 order", u"({T.A} = 1)", u"{T.A} = 'x'\nand {T.B} = 2", u"= 1"}) {
        EXPECT_EQ(ScriptOf(formula), "") << ToUtf8(formula);
    }
}

TEST(FormulaRows, AValueCannotLeaveItsScriptString) {
    EXPECT_EQ(ScriptOf(u"{T.A} < '</script>\"\\\r\n\u2028\u2029'"),
              Row(R"(0, 2, "\'\x3C/script>\"\\\r\n\u2028\u2029\'", -1)"));
    // A NUL ends neither the value nor the script: the page shows it as U+FFFD.
    EXPECT_EQ(ScriptOf(u"{T.A} = 'We\0st'"sv), Row("0, 0, \"\\'We" + std::string(1, '\0') + "st\\'\", -1"));
}

}  // namespace
}  // namespace orvelline
