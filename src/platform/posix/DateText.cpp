#include <algorithm>
#include <ctime>
#include <utility>
#include <vector>

#include "platform/posix/Locale.h"

namespace orvelline {
namespace posix {
namespace {

constexpr StringView kMonths[] = {u"january", u"february", u"march",     u"april",   u"may",      u"june",
                                  u"july",    u"august",   u"september", u"october", u"november", u"december"};

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsSeparator(char16_t c) { return IsWhitespace(c) || StringView(u"/-.,:").find(c) != StringView::npos; }

// In a pattern, y M d H h m s and t stand for the fields; a doubled letter gives two digits.
String FormatPattern(StringView pattern, const CalendarTime& time, const Locale& locale) {
    String text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        auto field = [&](int value) {
            const bool doubled = at + 1 < pattern.size() && pattern[at + 1] == pattern[at];
            text += (doubled && value < 10 ? u"0" : u"") + ToString(value);
            at += doubled;
        };
        switch (pattern[at]) {
            case u'y': field(time.year); break;
            case u'M': field(time.month); break;
            case u'd': field(time.day); break;
            case u'H': field(time.hour); break;
            case u'h': field((time.hour + 11) % 12 + 1); break;
            case u'm': field(time.minute); break;
            case u's': field(time.second); break;
            case u't': text += time.hour < 12 ? locale.morning : locale.afternoon; break;
            default: text += pattern[at];
        }
    }
    return text;
}

// What a text says, before it is known which number is the day.
struct DateWords {
    std::vector<int> date;
    std::vector<int> time;
    int namedMonth = 0;
    std::optional<bool> afternoon;
};

bool ReadWord(StringView word, const Locale& locale, DateWords& words) {
    const String folded = FoldCase(word);
    const bool afternoon = folded == u"pm" || word == locale.afternoon;
    if (afternoon || folded == u"am" || word == locale.morning) {
        if (words.time.empty() && !locale.timePattern.starts_with(u't') && !words.date.empty()) {
            words.time.push_back(words.date.back());  // "3 PM"
            words.date.pop_back();
        }
        return !std::exchange(words.afternoon, afternoon).has_value();
    }
    const auto* month = std::find_if(std::begin(kMonths), std::end(kMonths),
                                     [&](StringView name) { return folded == name || folded == name.substr(0, 3); });
    if (month == std::end(kMonths) || words.namedMonth) return false;
    words.namedMonth = static_cast<int>(month - kMonths) + 1;
    return true;
}

std::optional<DateWords> ReadWords(StringView text, const Locale& locale) {
    DateWords words;
    for (size_t at = 0, end = 0; at < text.size(); at = end) {
        end = at + 1;
        if (IsSeparator(text[at])) continue;
        while (end < text.size() && !IsSeparator(text[end]) && IsDigit(text[end]) == IsDigit(text[at])) ++end;
        const StringView token = text.substr(at, end - at);
        if (IsDigit(token[0])) {
            const bool ofTime = (at > 0 && text[at - 1] == u':') || text.substr(end).starts_with(u':');
            (ofTime ? words.time : words.date).push_back(ParseLong(token));
        } else if (!ReadWord(token, locale, words)) {
            return std::nullopt;
        }
    }
    return words;
}

// The orders in which the numbers may stand, the locale's own first: "31/12/2001" is a date in America too.
std::vector<std::string_view> FieldOrders(const DateWords& words, const Locale& locale) {
    const char16_t first = locale.datePattern[0];
    switch (words.date.size()) {
        case 0: return {""};
        case 1: return {"d", "y"};
        case 2:
            if (words.namedMonth) return {"dy", "yd"};
            return {first == u'd' ? "dM" : "Md", "Md", "dM", "My", "yM"};
        default: return {first == u'd' ? "dMy" : first == u'M' ? "Mdy" : "yMd", "yMd", "Mdy", "dMy"};
    }
}

int FullYear(int year) { return year >= 100 ? year : year + (year < 50 ? 2000 : 1900); }

}  // namespace

std::optional<DATE> ParseDate(StringView text, const Locale& locale) {
    std::optional<DateWords> words = ReadWords(text, locale);
    if (!words) return std::nullopt;
    const size_t dateFields = words->date.size() + (words->namedMonth ? 1 : 0);
    if (dateFields == 1 || dateFields > 3 || words->time.size() > 3) return std::nullopt;
    if (words->time.empty() && (dateFields == 0 || words->afternoon.has_value())) return std::nullopt;

    words->time.resize(3);
    CalendarTime known{.hour = words->time[0], .minute = words->time[1], .second = words->time[2]};
    if (words->afternoon && known.hour <= 12) known.hour = known.hour % 12 + (*words->afternoon ? 12 : 0);
    if (words->namedMonth) known.month = words->namedMonth;
    if (dateFields == 2) {
        known.year = LocalTime().year;
        known.day = 1;
    }

    for (const std::string_view order : FieldOrders(*words, locale)) {
        CalendarTime time = known;
        for (size_t i = 0; i < order.size(); ++i) {
            const int number = words->date[i];
            if (order[i] == 'y') {
                time.year = FullYear(number);
            } else {
                (order[i] == 'M' ? time.month : time.day) = number;
            }
        }
        if (const std::optional<DATE> date = ToOleDate(time)) return date;
    }
    return std::nullopt;
}

String FormatDate(const CalendarTime& time, const Locale& locale) {
    const CalendarTime midnight{time.year, time.month, time.day};
    if (midnight == CalendarTime()) return FormatTime(time, locale.lcid);
    const String date = FormatShortDate(time, locale.lcid);
    return time == midnight ? date : date + u' ' + FormatTime(time, locale.lcid);
}

}  // namespace posix

CalendarTime LocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

String FormatShortDate(const CalendarTime& time, LCID lcid) {
    const posix::Locale& locale = posix::FindLocale(lcid);
    return posix::FormatPattern(locale.datePattern, time, locale);
}

String FormatTime(const CalendarTime& time, LCID lcid) {
    const posix::Locale& locale = posix::FindLocale(lcid);
    return posix::FormatPattern(locale.timePattern, time, locale);
}

}  // namespace orvelline
