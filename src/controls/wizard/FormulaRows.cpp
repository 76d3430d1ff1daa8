#include "controls/wizard/FormulaRows.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "support/Escape.h"
#include "support/VariantConversion.h"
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

// One condition of the table.
struct Row {
    int32_t field = 0;
    int32_t comparison = 0;
    StringView value;
    int32_t join = kNoJoin;
};

// The conditions of a formula; none when the table cannot show it, though it keeps its complete conditions.
std::optional<std::vector<Row>> ReadRows(StringView formula, std::span<const String> formulaNames) {
    std::vector<Row> rows;
    Reader reader(formula);
    for (std::optional<int32_t> join = kNoJoin; join; join = reader.takeFirstOf(kJoins)) {
        const auto field = reader.takeFirstOf(formulaNames);
        const auto comparison = field ? reader.takeComparison() : std::nullopt;
        const StringView value = comparison ? reader.takeValue() : StringView();
        if (value.empty()) break;
        rows.push_back({*field, *comparison, value, *join});
    }
    if (!reader.atEnd()) return std::nullopt;
    return rows;
}

bool IsQuoted(StringView value) { return value.front() == u'\'' || value.front() == u'"'; }

// As the formula reads a bare word.
bool IsFormulaNumber(StringView word) {
    const std::string text = ToUtf8(word);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

// As the prompt reads a number, with one kindness: a space in a number only parts its groups of digits, and
// locales write that space as several characters.
std::optional<double> ReadNumber(StringView text, LCID locale) {
    String compact(text);
    std::erase_if(compact, IsWhitespace);
    if (compact.empty()) return std::nullopt;
    try {
        return ReadTypedNumber(compact, locale);
    } catch (const _com_error&) {
        return std::nullopt;
    }
}

String FormulaNumber(double number) {
    char buffer[32];
    return FromUtf8(std::string_view(buffer, std::to_chars(buffer, std::end(buffer), number).ptr));
}

}  // namespace

WrittenNumbers ReadWrittenNumbers(StringView formula, std::span<const String> formulaNames,
                                  const std::vector<bool>& isNumber, LCID locale) {
    WrittenNumbers read{String(formula), {}};
    const auto rows = ReadRows(formula, formulaNames);
    if (!rows) return read;
    // From the end, so that the places of the values before stay where they were.
    for (auto row = rows->rbegin(); row != rows->rend(); ++row) {
        const size_t field = static_cast<size_t>(row->field);
        if (field >= isNumber.size() || !isNumber[field] || row->value.starts_with(u'{')) continue;
        const bool quoted = IsQuoted(row->value);
        const StringView text = quoted ? row->value.substr(1, row->value.size() - 2) : row->value;
        if (!quoted && IsFormulaNumber(text)) continue;
        if (const auto number = ReadNumber(text, locale)) {
            read.formula.replace(static_cast<size_t>(row->value.data() - formula.data()), row->value.size(),
                                 FormulaNumber(*number));
        } else {
            read.notANumber = text;
        }
    }
    return read;
}

String FormulaRowsScript(StringView formula, std::span<const String> formulaNames) {
    if (formula.empty()) return u"addRowToFormulaTable();";

    const auto rows = ReadRows(formula, formulaNames);
    if (!rows) return {};
    WideStringBuilder script;
    for (const Row& row : *rows) {
        script << u"addFilledRowToFormulaTable(" << row.field << u", " << row.comparison << u", \""
               << ScriptString(row.value) << u"\", " << row.join << u");\r\n";
    }
    return script.toWString();
}

}  // namespace orvelline
