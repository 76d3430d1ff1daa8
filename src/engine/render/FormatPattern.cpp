#include "engine/render/FormatPattern.h"

#include <algorithm>
#include <cmath>

#include "engine/report/ReportLocale.h"
#include "platform/Calendar.h"

namespace orvelline::engine {
namespace {

constexpr size_t kMostDecimals = 15;

size_t CountOf(StringView text, char16_t c) { return static_cast<size_t>(std::count(text.begin(), text.end(), c)); }

// Takes a quoted text, or else one character, off the pattern.
StringView TakeLiteral(StringView& pattern) {
    const bool quoted = pattern.front() == u'\'';
    const size_t end = quoted ? std::min(pattern.find(u'\'', 1), pattern.size()) : 0;
    const StringView literal = end > 1 ? pattern.substr(1, end - 1) : pattern.substr(0, 1);
    pattern.remove_prefix(std::min(end + 1, pattern.size()));
    return literal;
}

StringView TakeRun(StringView& pattern, StringView characters) {
    const StringView run = pattern.substr(0, pattern.find_first_not_of(characters));
    pattern.remove_prefix(run.size());
    return run;
}

bool StartsWithDigits(StringView pattern) {
    if (pattern.starts_with(u'.')) pattern.remove_prefix(1);
    return pattern.starts_with(u'#') || pattern.starts_with(u'0');
}

// Without a sign.
String FormatDigits(double number, StringView digits, const ReportLocale& locale) {
    const size_t point = std::min(digits.find(u'.'), digits.size());
    const StringView wholePattern = digits.substr(0, point);
    const size_t leastDecimals = CountOf(digits.substr(point), u'0');
    const size_t mostDecimals = std::min(leastDecimals + CountOf(digits.substr(point), u'#'), kMostDecimals);

    String whole = locale.formatNumber(number, static_cast<int>(mostDecimals));
    String fraction = whole.substr(whole.size() - mostDecimals);
    while (fraction.size() > leastDecimals && fraction.back() == u'0') fraction.pop_back();
    whole.resize(std::min(whole.find(locale.decimalPoint), whole.size()));
    std::erase(whole, locale.thousandsSeparator);

    const size_t leastDigits = CountOf(wholePattern, u'0');
    if (whole.size() < leastDigits) whole.insert(0, leastDigits - whole.size(), u'0');
    if (CountOf(wholePattern, u',') > 0) {
        for (size_t end = whole.size(); end > 3; end -= 3) whole.insert(end - 3, 1, locale.thousandsSeparator);
    }
    return fraction.empty() ? whole : whole + locale.decimalPoint + fraction;
}

std::optional<String> FormatNumber(double number, StringView pattern, const ReportLocale& locale) {
    String before;
    String after;
    StringView digits;
    while (!pattern.empty()) {
        if (digits.empty() && StartsWithDigits(pattern)) {
            digits = TakeRun(pattern, u"#0,.");
            continue;
        }
        if (pattern.front() == u'%') number *= 100;
        (digits.empty() ? before : after) += TakeLiteral(pattern);
    }
    // A total or a percentage can overflow.
    if (digits.empty() || !std::isfinite(number)) return std::nullopt;
    const String text = FormatDigits(number < 0 ? -number : number, digits, locale);
    const bool isNegative = number < 0 && text.find_first_of(u"123456789") != String::npos;
    return (isNegative ? u"-" : u"") + before + text + after;
}

// The system knows pictures of dates and pictures of times, but none of both.
std::optional<String> FormatMoment(const CalendarTime& time, StringView pattern, LCID locale) {
    String text;
    bool fits = false;
    while (!pattern.empty()) {
        const StringView letter = pattern.substr(0, 1);
        if (letter.find_first_of(u"dMy") == 0) {
            text += FormatDatePicture(time, TakeRun(pattern, letter), locale);
        } else if (letter.find_first_of(u"hHmst") == 0) {
            text += FormatTimePicture(time, TakeRun(pattern, letter), locale);
        } else {
            text += TakeLiteral(pattern);
            continue;
        }
        fits = true;
    }
    return fits ? std::optional(text) : std::nullopt;
}

}  // namespace

std::optional<String> FormatByPattern(const Variant& value, StringView pattern, LCID locale) {
    if (value.type() == VT_R8) return FormatNumber(value.toDouble(), pattern, ReportLocale::Of(locale));
    const std::optional<CalendarTime> time = value.type() == VT_DATE ? FromOleDate(value.get().date) : std::nullopt;
    return time ? FormatMoment(*time, pattern, locale) : std::nullopt;
}

}  // namespace orvelline::engine
