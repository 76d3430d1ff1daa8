/*
 * Turns the prompt text of a smart tag into parameter fields. A reader cuts the text into items of
 * the form key=value,value separated by ";"; the key's prefix gives the value type, and each value
 * becomes a discrete value or a range of that type. Malformed items are skipped, but an error
 * while a field is being built ends the whole call. Keys and values are views into the text until
 * they are converted, so the text must outlive the reading.
 */
#include "controls/parts/SmartTagPrompts.h"

#include <cstdlib>

#include "support/ComCall.h"
#include "support/DateTimeValue.h"
#include "support/StringHelpers.h"
#include "support/StringTokenizer.h"

namespace orvelline {

namespace {

struct PromptKey {
    StringView name;
    ValueType type;
};

constexpr PromptKey kKeyPrefixes[] = {
    {u"promptString-", ValueType::String},   {u"promptDateTime-", ValueType::DateTime},
    {u"promptNumber-", ValueType::Number},   {u"promptCurrency-", ValueType::Currency},
    {u"promptBoolean-", ValueType::Boolean},
};

// "promptNumber-Qty" gives the name "Qty" and the type Number. A key without a known prefix is
// kept whole as Unknown, and ConvertValue() turns its values into empty variants.
PromptKey ClassifyPromptKey(StringView key) {
    for (const PromptKey& prefix : kKeyPrefixes) {
        if (key.starts_with(prefix.name)) return {key.substr(prefix.name.size()), prefix.type};
    }
    return {key, ValueType::Unknown};
}

struct PromptItem {
    StringView key;
    std::vector<StringView> values;
};

// Cuts the text into items and values. A value that opens with a quote may hold the separators.
class PromptReader {
public:
    explicit PromptReader(StringView text) : rest_(text) {}

    bool atEnd() const { return rest_.empty(); }

    // Nothing for an item that is to be skipped.
    std::optional<PromptItem> readItem() {
        PromptItem item{take(rest_.find_first_of(u"=;"))};
        // "a", "a=" and "a=;b=1" all have no values in their first item, so that item is skipped.
        const bool hasValues = skip(u'=') && !atEnd() && rest_.front() != u';';
        bool wellFormed = hasValues && !item.key.empty();
        // Runs to the ";" even for a malformed item, so that the next one starts at its key: in
        // "a=1=2;b=3" only b is kept. Each pass takes at least one character, which is what ends
        // the loop.
        while (!atEnd() && !skip(u';')) {
            if (skip(u'=')) {
                wellFormed = false;
            } else if (!skip(u',')) {
                item.values.push_back(take(valueLength()));
            }
        }
        return wellFormed ? std::optional(std::move(item)) : std::nullopt;
    }

private:
    size_t valueLength() {
        if (rest_.front() == u'"' && mayHaveClosingQuote_) {
            // Starts at 2 so that the opening quote is not taken for the closing one. A quote
            // closes the value only before ",", ";" or the end of the text: "a,b" in quotes
            // followed by a comma is one value of length 5, and a quote in the middle of a word
            // belongs to the value.
            for (size_t end = 2; end <= rest_.size(); ++end) {
                if (rest_[end - 1] == u'"' && (end == rest_.size() || rest_[end] == u',' || rest_[end] == u';')) {
                    return end;
                }
            }
            // If none is found from here, none can be found from further on either, since that
            // search would cover only part of the same text.
            mayHaveClosingQuote_ = false;
        }
        return rest_.find_first_of(u",;=");
    }

    StringView take(size_t length) {
        // The length may be npos when no separator is left; substr then stops at the end of the
        // text.
        const StringView taken = rest_.substr(0, length);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    bool skip(char16_t c) { return rest_.starts_with(c) && !take(1).empty(); }

    StringView rest_;
    // Keeps a text of many open quotes from being searched to its end for each of them.
    bool mayHaveClosingQuote_ = true;
};

// Blanks, a minus, digits and one point, in any locale. Whatever follows, an exponent too, is ignored.
double ReadNumber(StringView text) {
    // For a text of blanks only, the search gives npos, so the size is the limit.
    text.remove_prefix(std::min(text.find_first_not_of(u" \t"), text.size()));
    auto takeDigits = [&] {
        const StringView digits = text.substr(0, text.find_first_not_of(u"0123456789"));
        text.remove_prefix(digits.size());
        return ToUtf8(digits);
    };
    const bool negative = text.starts_with(u'-');
    if (negative) text.remove_prefix(1);
    const std::string whole = takeDigits();
    std::string fraction;
    if (text.starts_with(u'.')) {
        text.remove_prefix(1);
        fraction = takeDigits();
    }
    // Written without a point, it reads the same whatever locale the process has.
    const double number = std::strtod((whole + fraction + "e-" + std::to_string(fraction.size())).c_str(), nullptr);
    // The sign is put on last: "-12.50" is read as "1250e-2" and then negated to -12.5. Without
    // digits the text is "e-0", which strtod reads as 0.
    return negative ? -number : number;
}

DATE ReadDateTime(StringView text) {
    std::vector<int32_t> field = ScanNumbers(text, u"%4d:%2u:%2uT%2u:%2u:%2uZ");
    // Numbers that were not found become 0. A year, month or day of 0 is then taken from day zero,
    // while a missing time stays at midnight.
    field.resize(6);
    const CalendarTime dayZero;
    DateTimeValue date;
    date.setDateTime(field[0] ? field[0] : dayZero.year, field[1] ? field[1] : dayZero.month,
                     field[2] ? field[2] : dayZero.day, field[3], field[4], field[5]);
    return date.value();
}

Variant ConvertValue(ValueType type, StringView text) {
    switch (type) {
        case ValueType::Number:
        case ValueType::Currency: return ReadNumber(text);
        // Only the exact lower-case words count; other text gives an empty variant, not false.
        case ValueType::Boolean: return text == u"true" || text == u"false" ? Variant(text == u"true") : Variant();
        case ValueType::Date:
        case ValueType::Time:
        case ValueType::DateTime: return Variant::Date(ReadDateTime(text));
        case ValueType::String: return text;
        default: return {};
    }
}

// Needs at least two characters; the callers see to that.
StringView WithoutEnds(StringView text) { return text.substr(1, text.size() - 2); }

struct RangeTexts {
    String lower;
    String upper;
};

// Either bound may be missing, and no more than three tokens are read.
RangeTexts SplitRange(StringView inside) {
    StringTokenizer tokens(inside, {u"-"});
    RangeTexts texts;
    bool afterDash = false;
    // Three tokens are enough for lower bound, dash and upper bound. A text that starts with the
    // dash has only an upper bound, and a second dash among the three raises E_INVALIDARG.
    for (int count = 0; count < 3 && !tokens.atEnd(); ++count) {
        const StringTokenizer::Token token = *tokens.nextToken();
        // A bound of more than two characters loses its first and last, which takes the quotes off
        // "5"; a bound of one or two characters is kept as it stands.
        if (!token.isDelimiter) {
            (afterDash ? texts.upper : texts.lower) = token.text.size() > 2 ? WithoutEnds(token.text) : token.text;
        } else if (std::exchange(afterDash, true)) {
            Raise(E_INVALIDARG);
        }
    }
    return texts;
}

// The brackets set the kind of each bound: ["1"-"9") starts at 1 inclusive and ends at 9
// exclusive. A missing bound gets the kind None and no value.
ComPtr<IParameterValue> ParseRange(ValueType type, StringView token) {
    const RangeTexts texts = SplitRange(WithoutEnds(token));
    auto kindOf = [](StringView bound, bool inclusive) {
        return bound.empty() ? RangeBound::None : inclusive ? RangeBound::Inclusive : RangeBound::Exclusive;
    };
    auto range = Create(coclass::RangeValue);
    if (!texts.lower.empty()) Call(range, &IRangeValue::putStartValue, ConvertValue(type, texts.lower));
    Call(range, &IRangeValue::putLowerBoundType, kindOf(texts.lower, token.front() == u'['));
    if (!texts.upper.empty()) Call(range, &IRangeValue::putEndValue, ConvertValue(type, texts.upper));
    Call(range, &IRangeValue::putUpperBoundType, kindOf(texts.upper, token.back() == u']'));
    return range;
}

ComPtr<IParameterValue> ParseParameterValue(ValueType type, StringView token) {
    // The token must not be empty, and the reader yields none that is. The two brackets need not
    // be of the same kind. A bracket inside quotes does not count, as the quote comes first.
    if ((token.front() == u'[' || token.front() == u'(') && (token.back() == u']' || token.back() == u')')) {
        return ParseRange(type, token);
    }
    // The first and the last character are taken for quotes, whatever they are.
    auto discrete = Create(coclass::DiscreteValue);
    // A single character has no quotes to lose and is used whole.
    Call(discrete, &IDiscreteValue::putValue, ConvertValue(type, token.size() > 1 ? WithoutEnds(token) : token));
    return discrete;
}

ComPtr<IParameterField> CreateParameterField(const PromptItem& item) {
    // Reached by an item such as "a=,", which is well formed but holds only a separator.
    if (item.values.empty()) Raise(E_FAIL);
    const PromptKey key = ClassifyPromptKey(item.key);
    const auto values = Create(coclass::ParameterValues);
    for (StringView token : item.values) Call(values, &IParameterValues::Add, ParseParameterValue(key.type, token));

    auto field = Create(coclass::ParameterField);
    Call(field, &IField::putName, key.name);
    Call(field, &IField::putValueType, key.type);
    Call(field, &IParameterField::putCurrentValues, values);
    return field;
}

}  // namespace

ComPtr<IParameterFields> BuildParameterFields(StringView text) {
    if (text.empty()) return nullptr;
    auto fields = Create(coclass::ParameterFields);
    // The text is read up to its first NUL. If each item is skipped, the result is an empty list;
    // null is returned only for an empty text.
    for (PromptReader reader(UpToNul(text)); !reader.atEnd();) {
        if (const auto item = reader.readItem()) Call(fields, &IFields::Add, CreateParameterField(*item));
    }
    return fields;
}

}  // namespace orvelline
