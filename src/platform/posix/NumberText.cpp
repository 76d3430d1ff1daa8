/*
 * Converts numbers between a locale's way of writing and a plain form. NumberReader eats the text
 * from the front: marks, digits, then marks again. Meanwhile number_ collects the plain form, and
 * text left over at the end means failure. The two formatters go the other way and add no group
 * separators or currency sign.
 */
#include <algorithm>
#include <charconv>

#include "platform/posix/Locale.h"

namespace orvelline::posix {
namespace {

class NumberReader {
public:
    NumberReader(StringView text, const Locale& locale) : rest_(text), locale_(locale) {}

    std::optional<std::string> read() {
        readMarks(u'(');
        const bool valid = take(u'&') ? readRadix() : readDecimal();
        // Kept before the closing marks clear inBrackets_. In locale 1033, (1,234.50) becomes
        // -1234.50; an unclosed bracket leaves inBrackets_ set and fails.
        const bool bracketed = inBrackets_;
        readMarks(u')');
        if (!valid || inBrackets_ || !rest_.empty()) return std::nullopt;
        return bracketed || sign_ == u'-' ? '-' + number_ : number_;
    }

private:
    bool take(char16_t lowerCase) {
        if (rest_.empty() || FoldCase(rest_.front()) != lowerCase) return false;
        rest_.remove_prefix(1);
        return true;
    }

    size_t takeDigits() {
        size_t count = 0;
        for (; count < rest_.size() && rest_[count] >= u'0' && rest_[count] <= u'9'; ++count) {
            number_ += static_cast<char>(rest_[count]);
        }
        rest_.remove_prefix(count);
        return count;
    }

    // What may stand on either side of the digits: white space, one sign, the currency sign and a bracket.
    void readMarks(char16_t bracket) {
        for (; !rest_.empty(); rest_.remove_prefix(1)) {
            const char16_t c = rest_.front();
            // One sign is accepted in all, before or after the number: 5- gives -5, but -5- leaves
            // the second minus unread and fails.
            if ((c == u'-' || c == u'+') && !sign_) {
                sign_ = c;
            } else if (c == bracket && inBrackets_ == (c == u')')) {
                inBrackets_ = !inBrackets_;
            } else if (!IsWhitespace(c) && c != locale_.currencySign) {
                return;
            }
        }
    }

    bool readDecimal() {
        size_t digits = takeDigits();
        // Separators are dropped without a check of the group length, so 1,2,3 reads as 123 in
        // locale 1033. Where the separator is a no-break space, a plain space does as well.
        while (digits > 0 && (take(locale_.groupSeparator) || (IsWhitespace(locale_.groupSeparator) && take(u' ')))) {
            digits += takeDigits();
        }
        if (take(locale_.decimalPoint)) {
            number_ += '.';
            digits += takeDigits();
        }
        // A digit on one side of the point is enough: .5 and 5. pass, a lone point does not.
        if (digits == 0 || !take(u'e')) return digits > 0;
        number_ += take(u'-') ? "e-" : "e";
        if (number_.back() == 'e') take(u'+');
        return takeDigits() > 0;
    }

    // &HFF and &O17.
    bool readRadix() {
        const int radix = take(u'h') ? 16 : take(u'o') ? 8 : 0;
        if (radix == 0) return false;
        const std::string digits = ToUtf8(rest_);
        uint64_t value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, radix);
        // Digits of these radixes are ASCII, so the bytes consumed equal the UTF-16 units to drop.
        // &HFF leaves 255 in number_; a value beyond 64 bits fails.
        rest_.remove_prefix(static_cast<size_t>(end - digits.data()));
        number_ = std::to_string(value);
        return error == std::errc();
    }

    StringView rest_;
    const Locale& locale_;
    std::string number_;
    char16_t sign_ = 0;
    bool inBrackets_ = false;
};

}  // namespace

std::optional<std::string> NormalizeNumber(StringView text, const Locale& locale) {
    return NumberReader(text, locale).read();
}

String FormatReal(double number, int digits, const Locale& locale) {
    if (number == 0) return u"0";  // Also minus zero.
    char buffer[32];
    String text(buffer, std::to_chars(buffer, std::end(buffer), number, std::chars_format::general, digits).ptr);
    std::replace(text.begin(), text.end(), u'e', u'E');
    std::replace(text.begin(), text.end(), u'.', locale.decimalPoint);
    return text;
}

String FormatCurrency(CY amount, const Locale& locale) {
    constexpr int64_t kScale = 10000;
    // Dividing before std::abs keeps the lowest int64 in range. The sign is written apart because
    // -5000 / 10000 is 0 and would lose it.
    String text = (amount.int64 < 0 ? u"-" : u"") + ToString(std::abs(amount.int64 / kScale));
    if (const int64_t fraction = std::abs(amount.int64 % kScale)) {
        // Adding kScale keeps leading zeros: 50 becomes 10050, then 0050, and trimming leaves 005.
        text += locale.decimalPoint + ToString(kScale + fraction).substr(1);
        text.erase(text.find_last_not_of(u'0') + 1);
    }
    return text;
}

}  // namespace orvelline::posix
