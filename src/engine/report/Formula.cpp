/*
 * Parses the text of a formula into a tree of conditions and tests rows of a table against that
 * tree. Parser is a recursive descent over one shared position, `at_`: each method takes what it
 * recognises and moves the position on, or throws a SyntaxFault. The Formula constructor turns
 * that fault into a report error, while FindFault returns its description and drops the tree.
 * Fields and parameters are stored as indices of the definition, so the table and the arguments
 * given to `selects` must follow the same order. Evaluator then walks the tree for one row at a
 * time.
 */
#include "engine/report/Formula.h"

#include <algorithm>
#include <cmath>

#include "engine/report/Days.h"
#include "engine/report/ReportError.h"

namespace orvelline::engine {
namespace {

// Parser and Evaluator both recurse with the nesting, so this limit also bounds their use of the
// stack. Fifty parentheses inside one another pass, and the fifty-first fails.
constexpr int kDeepestNesting = 50;
// Every comparison is made for every row, and a formula can come from a request.
constexpr int kMostComparisons = 1000;

constexpr StringView kBlanks = u" \t\r\n";
// Operators end a word, so "a>=5" needs no blanks. A minus and a point do not, so "-1.5" is a
// single word.
constexpr StringView kWordEnds = u" \t\r\n(){},<>='\"";

// Thrown by Parser alone, and caught by both functions that run one.
struct SyntaxFault {
    String description;
};

// Types of one family can be compared.
FieldType FamilyOf(FieldType type) {
    return type == FieldType::Currency ? FieldType::Number : type == FieldType::DateTime ? FieldType::Date : type;
}

}  // namespace

class Formula::Parser {
public:
    Parser(StringView text, const Definition& definition) : text_(text), definition_(definition) {}

    Condition parse() {
        // A blank text gives the default condition. The grammar itself would reject it for want of
        // a value.
        if (skipBlanks() == text_.size()) return {};
        Condition whole = alternatives(0);
        // The grammar stops at the first thing that it cannot continue with, so what is left over
        // has to be refused here, such as the last parenthesis of "{T.A} = 1)".
        if (skipBlanks() != text_.size()) fail(u"unexpected text " + Quoted(text_.substr(at_)));
        return whole;
    }

private:
    // The list of "and" sits inside the list of "or" and so binds tighter: "a or b and c" becomes
    // Any(a, All(b, c)), where a, b and c are whole comparisons.
    Condition alternatives(int depth) {
        return joined(Operator::Any, u"or",
                      [&] { return joined(Operator::All, u"and", [&] { return factor(depth); }); });
    }

    // Reads one part, and another after each keyword. A single part is returned as it is, so no
    // list in the tree has just one part.
    template <class ParsePart>
    Condition joined(Operator op, StringView keyword, ParsePart part) {
        Condition list;
        list.op = op;
        do {
            list.parts.push_back(part());
        } while (takeKeyword(keyword));
        return list.parts.size() == 1 ? std::move(list.parts.front()) : std::move(list);
    }

    Condition factor(int depth) {
        if (depth > kDeepestNesting) fail(u"the formula is nested too deeply");
        // "not" takes only the next factor: "not a and b" is All(Not(a), b). It counts as a level
        // of nesting too, since a long run of them recurses as deeply as parentheses do.
        if (takeKeyword(u"not")) {
            Condition negation;
            negation.op = Operator::Not;
            negation.parts.push_back(factor(depth + 1));
            return negation;
        }
        if (!take(u"(")) return comparison();
        Condition inner = alternatives(depth + 1);
        expect(u")");
        return inner;
    }

    Condition comparison() {
        if (++comparisons_ > kMostComparisons) fail(u"the formula has too many comparisons");
        const size_t start = skipBlanks();
        Condition condition;
        condition.left = operand();
        if (const std::optional<Operator> op = takeOperator()) {
            // A boolean may stand alone, and "{T.Paid}" then means "{T.Paid} = true".
            condition.op = *op;
            condition.right = operand();
        } else if (condition.left.type == FieldType::Boolean) {
            condition.op = Operator::Equal;
            condition.right = Constant(FieldType::Boolean, 1.0);
        } else {
            fail(u"a comparison is missing");
        }

        const Operand& left = condition.left;
        const Operand& right = condition.right;
        if (FamilyOf(left.type) != FamilyOf(right.type)) {
            failAt(start,
                   FromUtf8(TypeName(left.type)) + u" cannot be compared with " + FromUtf8(TypeName(right.type)));
        }
        const bool equality = condition.op == Operator::Equal || condition.op == Operator::NotEqual;
        // A set is a parameter that can hold several values or a range. Equality allows it on one
        // side, as a test of membership; less and greater have no meaning for it and allow it on
        // neither.
        if (equality ? isSet(left) && isSet(right) : isSet(left) || isSet(right)) {
            failAt(start, u"a parameter with several values or a range takes only = or <> with a single value");
        }
        // The evaluator looks for the left value among those on the right.
        if (equality && left.kind == Operand::Kind::Parameter && !isSet(right)) {
            // After this a set is always on the right, where Evaluator asks whether the argument
            // holds the left value. "{?City} = {T.City}" is stored as "{T.City} = {?City}". A set
            // that is on the right already must stay there, even if the left is a parameter too.
            std::swap(condition.left, condition.right);
        }
        return condition;
    }

    bool isSet(const Operand& operand) const {
        if (operand.kind != Operand::Kind::Parameter) return false;
        const ParameterDefinition& parameter = definition_.parameters[operand.index];
        return parameter.multiple || parameter.range;
    }

    std::optional<Operator> takeOperator() {
        // The longer tokens come first. If "<" were tried before "<=", the "=" would be left over
        // and the right side would have no value.
        static constexpr std::pair<StringView, Operator> kOperators[] = {
            {u"<>", Operator::NotEqual}, {u"<=", Operator::LessOrEqual}, {u">=", Operator::GreaterOrEqual},
            {u"<", Operator::Less},      {u">", Operator::Greater},      {u"=", Operator::Equal},
        };
        for (const auto& [token, op] : kOperators) {
            if (take(token)) return op;
        }
        return std::nullopt;
    }

    static Operand Constant(FieldType type, Value value) {
        return {Operand::Kind::Constant, type, 0, std::move(value)};
    }

    Operand operand() {
        const size_t start = skipBlanks();
        // This has to come before the test for a plain brace, which would take "{?Name}" for a
        // field.
        if (take(u"{?")) return parameter(start);
        if (rest().starts_with(u'{')) return field();
        if (rest().starts_with(u'\'') || rest().starts_with(u'"')) {
            return Constant(FieldType::Text, ToUtf8(quotedText()));
        }
        if (takeKeyword(u"true")) return Constant(FieldType::Boolean, 1.0);
        if (takeKeyword(u"false")) return Constant(FieldType::Boolean, 0.0);

        const StringView word = takeWord();
        const auto is = [&](StringView keyword) { return EqualsIgnoreCase(word, keyword); };
        // The keywords cannot serve as bare text, but they can in quotes: 'and' is a text.
        if (word.empty() || is(u"and") || is(u"or") || is(u"not")) failAt(start, u"a value is missing");
        // "date" is special only with a parenthesis after it; otherwise it is a text like any
        // other word.
        if (is(u"date") && take(u"(")) return date(start);
        std::string text = ToUtf8(word);
        // A bare word is a number if it reads as one and a text if not. A text field can thus be
        // compared with Oslo as it stands, but 5 needs quotes, as the types would differ.
        if (const auto number = ParseValue(text, FieldType::Number)) return Constant(FieldType::Number, *number);
        return Constant(FieldType::Text, std::move(text));
    }

    // Matching whole names lets a name hold any character, a brace too.
    Operand field() {
        std::optional<size_t> longest;
        size_t length = 0;
        for (size_t i = 0; i < definition_.fields.size(); ++i) {
            const String name = definition_.formulaName(i);
            // Of several names that fit, the longest wins. With the fields "A" and "A}B" in table
            // T, the text "{T.A}B} = 1" starts with both "{T.A}" and "{T.A}B}", and the second is
            // taken.
            if (name.size() <= length || !EqualsIgnoreCase(rest().substr(0, name.size()), name)) continue;
            longest = i;
            length = name.size();
        }
        if (!longest) {
            const size_t close = rest().find(u'}');
            if (close == StringView::npos) fail(u"\"}\" is missing");
            fail(u"there is no field " + Quoted(rest().substr(0, close + 1)));
        }
        at_ += length;
        return {Operand::Kind::Field, definition_.fields[*longest].type, *longest, {}};
    }

    Operand parameter(size_t start) {
        // The name ends at the first closing brace, so unlike a field's it cannot contain one.
        // Without a brace it runs to the end of the text, and `expect` then reports the brace as
        // missing there.
        const StringView name = rest().substr(0, rest().find(u'}'));
        at_ += name.size();
        expect(u"}");
        const std::optional<size_t> index = definition_.findParameter(name);
        if (!index) failAt(start, u"there is no parameter " + Quoted(name));
        return {Operand::Kind::Parameter, definition_.parameters[*index].type, *index, {}};
    }

    Operand date(size_t start) {
        CalendarTime time;
        for (int* part : {&time.year, &time.month, &time.day}) {
            // Converting a double beyond the range of int is undefined, so the number is clamped
            // first: 1e300 becomes 100000 and -5 becomes 0. Fractions and words that are no number
            // become 0 as well, and ToDays judges the result.
            const double number = ParseValue(ToUtf8(takeWord()), FieldType::Number).value_or(0);
            *part = number == std::trunc(number) ? static_cast<int>(std::clamp(number, 0.0, 1e5)) : 0;
            expect(part == &time.day ? u")" : u",");
        }
        const std::optional<double> days = ToDays(time);
        if (!days) failAt(start, u"there is no such date");
        return Constant(FieldType::Date, *days);
    }

    // A quote that belongs to the text is doubled.
    String quotedText() {
        const size_t start = at_;
        const char16_t quote = text_[at_++];
        String text;
        while (at_ < text_.size()) {
            const char16_t c = text_[at_++];
            if (c == quote) {
                if (!rest().starts_with(quote)) return text;
                ++at_;
            }
            text += c;
        }
        failAt(start, u"a quoted text is never closed");
    }

    StringView rest() const { return text_.substr(at_); }
    // Only blanks ahead give npos, which is cut back to the size. `at_` thus never passes the end,
    // where substr would throw.
    size_t skipBlanks() { return at_ = std::min(text_.find_first_not_of(kBlanks, at_), text_.size()); }

    // Compares characters without regard to where a word ends, so it suits symbols only. Keywords
    // go through takeKeyword, which compares the whole word and does not find "or" in "order".
    bool take(StringView token) {
        skipBlanks();
        if (!rest().starts_with(token)) return false;
        at_ += token.size();
        return true;
    }

    void expect(StringView token) {
        if (!take(token)) fail(Quoted(token) + u" is missing");
    }

    StringView takeWord() {
        skipBlanks();
        const StringView word = rest().substr(0, rest().find_first_of(kWordEnds));
        at_ += word.size();
        return word;
    }

    bool takeKeyword(StringView keyword) {
        const size_t start = at_;
        if (EqualsIgnoreCase(takeWord(), keyword)) return true;
        // Puts back the word and the blanks before it, so that another reading can be tried from
        // the same place.
        at_ = start;
        return false;
    }

    // Skips blanks first, so that the message points at the character that could not be used.
    [[noreturn]] void fail(const String& reason) { failAt(skipBlanks(), reason); }

    [[noreturn]] static void failAt(size_t place, const String& reason) {
        throw SyntaxFault{reason + FromUtf8(" (at character " + std::to_string(place + 1) + ")")};
    }

    // Only a view, as the definition below is only a reference; both must outlive the parser. The
    // finished tree refers to neither.
    StringView text_;
    const Definition& definition_;
    size_t at_ = 0;
    int comparisons_ = 0;
};

class Formula::Evaluator {
public:
    Evaluator(const Table& table, size_t row, const Arguments& arguments)
        : table_(table), row_(row), arguments_(arguments) {}

    bool operator()(const Condition& condition) const {
        switch (condition.op) {
            // The algorithms copy the evaluator, which is cheap, as it holds two references and a
            // number. They stop at the first part that settles the result.
            case Operator::All: return std::all_of(condition.parts.begin(), condition.parts.end(), *this);
            case Operator::Any: return std::any_of(condition.parts.begin(), condition.parts.end(), *this);
            case Operator::Not: return !(*this)(condition.parts.front());
            case Operator::Equal: return equal(condition);
            // A null differs from every other value, so "{T.A} <> 5" selects a row where the field
            // is null.
            case Operator::NotEqual: return !equal(condition);
            case Operator::Less: return std::is_lt(order(condition));
            case Operator::LessOrEqual: return std::is_lteq(order(condition));
            case Operator::Greater: return std::is_gt(order(condition));
            case Operator::GreaterOrEqual: return std::is_gteq(order(condition));
        }
        return false;
    }

private:
    ValueView valueOf(const Operand& operand) const {
        if (operand.kind == Operand::Kind::Field) return table_.column(operand.index).at(row_);
        // A parameter read here needs at least one value in its arguments. The rules in
        // `comparison` let only single-valued ones get this far.
        return Borrow(operand.kind == Operand::Kind::Constant ? operand.constant
                                                              : arguments_[operand.index].values.front());
    }

    bool equal(const Condition& condition) const {
        const ValueView left = valueOf(condition.left);
        if (condition.right.kind == Operand::Kind::Parameter) return arguments_[condition.right.index].holds(left);
        return left == valueOf(condition.right);
    }

    // Null is neither less nor greater than anything.
    std::partial_ordering order(const Condition& condition) const {
        const ValueView left = valueOf(condition.left);
        const ValueView right = valueOf(condition.right);
        // With an unordered result all four tests are false, so a null fails both "< 5" and ">=
        // 5". "not {T.A} < 5" does select it, because Not turns the false around.
        if (left == ValueView() || right == ValueView()) return std::partial_ordering::unordered;
        return CompareValues(left, right) <=> 0;
    }

    const Table& table_;
    size_t row_;
    const Arguments& arguments_;
};

Formula::Formula(StringView text, const Definition& definition) {
    try {
        root_ = Parser(text, definition).parse();
    } catch (const SyntaxFault& fault) {
        RaiseComposedError(kBadFormula, u"Error in the formula: " + fault.description);
    }
}

std::optional<String> Formula::FindFault(StringView text, const Definition& definition) {
    try {
        Parser(text, definition).parse();
        return std::nullopt;
    } catch (const SyntaxFault& fault) {
        return fault.description;
    }
}

// Row and arguments can change from call to call, since the tree holds nothing of either.
bool Formula::selects(const Table& table, size_t row, const Arguments& arguments) const {
    return Evaluator(table, row, arguments)(root_);
}

}  // namespace orvelline::engine
