#include "controls/wizard/FormulaRows.h"

#include <algorithm>
#include <optional>

#include "support/Escape.h"
#include "support/WideStringBuilder.h"

namespace orvelline {

namespace {

// A token's code is its position, here as in search.js.
constexpr StringView kComparisons[] = {u"=", u">", u"<", u">=", u"<=", u"<>"};
constexpr StringView kJoins[] = {u"and", u"or"};
constexpr int32_t kNoJoin = -1;

// Only the space separates: a tab or a line break is text like any other.
class Reader {
public:
    explicit Reader(StringView text) : rest_(text) { skip(0); }

    bool atEnd() const { return rest_.empty(); }

    template <class Tokens>
    std::optional<int32_t> takeFirstOf(const Tokens& tokens) {
        for (size_t code = 0; code < std::size(tokens); ++code) {
            if (take(tokens[code])) return static_cast<int32_t>(code);
        }
        return std::nullopt;
    }

    // From the end, so that "<>" is not read as "<".
    std::optional<int32_t> takeComparison() {
        for (size_t code = std::size(kComparisons); code-- > 0;) {
            if (take(kComparisons[code])) return static_cast<int32_t>(code);
        }
        return std::nullopt;
    }

    // A word, or a quoted text with its quotes. Empty when there is neither.
    StringView takeValue() {
        size_t length = std::min(rest_.find_first_of(u" \"'"), rest_.size());
        if (length < rest_.size() && rest_[length] != u' ') {
            // A quote inside a word makes a value that no row can hold.
            const size_t closing = length == 0 ? rest_.find(rest_.front(), 1) : StringView::npos;
            length = closing == StringView::npos ? 0 : closing + 1;
        }
        const StringView value = rest_.substr(0, length);
        skip(length);
        return value;
    }

private:
    bool take(StringView token) {
        if (token.empty() || !rest_.starts_with(token)) return false;
        skip(token.size());
        return true;
    }

    void skip(size_t length) { rest_.remove_prefix(std::min(rest_.find_first_not_of(u' ', length), rest_.size())); }

    StringView rest_;
};

}  // namespace

String FormulaRowsScript(StringView formula, std::span<const String> formulaNames) {
    if (formula.empty()) return u"addRowToFormulaTable();";

    WideStringBuilder script;
    Reader reader(formula);
    for (std::optional<int32_t> join = kNoJoin; join; join = reader.takeFirstOf(kJoins)) {
        const auto field = reader.takeFirstOf(formulaNames);
        const auto comparison = field ? reader.takeComparison() : std::nullopt;
        const StringView value = comparison ? reader.takeValue() : StringView();
        if (value.empty()) break;
        script << u"addFilledRowToFormulaTable(" << *field << u", " << *comparison << u", \"" << ScriptString(value)
               << u"\", " << *join << u");\r\n";
    }
    // A formula that breaks off keeps its complete conditions.
    return reader.atEnd() ? script.toWString() : String();
}

}  // namespace orvelline
