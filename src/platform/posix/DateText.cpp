/*
 * Reads dates and times from text, and writes them by a locale's patterns. ParseDate has ReadWords
 * sort the numbers and words into DateWords, then tries the orders from FieldOrders until
 * ToOleDate accepts one. For output, FormatPattern cuts a picture into runs of one character, and
 * FormatField turns each unquoted run into text. The formatting functions that take an LCID look
 * up the locale and end in FormatPattern.
 */
#include <algorithm>
#include <ctime>
#include <utility>
#include <vector>

#include "platform/posix/Locale.h"

namespace orvelline {
namespace posix {
namespace {

constexpr StringView kMonths[] = {u"January", u"February", u"March",     u"April",   u"May",      u"June",
                                  u"July",    u"August",   u"September", u"October", u"November", u"December"};
constexpr StringView kWeekdays[] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                    u"Thursday", u"Friday", u"Saturday"};

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsSeparator(char16_t c) { return IsWhitespace(c) || StringView(u"/-.,:").find(c) != StringView::npos; }

// A run of one letter of a picture: its length chooses between one digit, two, a short name and a long one.
String FormatField(StringView run, const CalendarTime& time, const Locale& locale) {
    // Pads to two digits at most: minute 5 is "5" for m and "05" for mm.
    auto number = [&](int value) { return (run.size() > 1 && value < 10 ? u"0" : u"") + ToString(value); };
    auto name = [&](StringView whole) { return String(run.size() == 3 ? whole.substr(0, 3) : whole); };
    const StringView marker = time.hour < 12 ? locale.morning : locale.afternoon;
    switch (run[0]) {
        // For 2005, y gives "5", yy gives "05", and a longer run gives "2005".
        case u'y': return number(run.size() > 2 ? time.year : time.year % 100);
        case u'M': return run.size() > 2 ? name(kMonths[time.month - 1]) : number(time.month);
        case u'd': return run.size() > 2 ? name(kWeekdays[DayOfWeek(time)]) : number(time.day);
        case u'H': return number(time.hour);
        // Midnight and noon both show 12: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12
        // + 1 = 1.
        case u'h': return number((time.hour + 11) % 12 + 1);
        case u'm': return number(time.minute);
        case u's': return number(time.second);
        case u't': return String(run.size() > 1 ? marker : marker.substr(0, 1));
        default: return String(run);
    }
}

String FormatPattern(StringView pattern, const CalendarTime& time, const Locale& locale) {
    String text;
    bool quoted = false;
    while (!pattern.empty()) {
        const StringView run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
        pattern.remove_prefix(run.size());
        if (run[0] == u'\'') {
            // Two quotes in a row write one, and an odd one opens or closes literal text. Three in
            // a row do both.
            text.append(run.size() / 2, u'\'');
            quoted ^= run.size() % 2 == 1;
        } else {
            text += quoted ? String(run) : FormatField(run, time, locale);
        }
    }
    return text;
}

// What a text says, before it is known which number is the day.
struct DateWords {
    std::vector<int> date;
    std::vector<int> time;
    // From 1 to 12, or 0 when no month is named.
    int namedMonth = 0;
    std::optional<bool> afternoon;
};

bool ReadWord(StringView word, const Locale& locale, DateWords& words) {
    const String folded = FoldCase(word);
    const bool afternoon = folded == u"pm" || word == locale.afternoon;
    if (afternoon || folded == u"am" || word == locale.morning) {
        // Without a colon, the hour was taken for a part of the date, so it moves over. Where the
        // locale puts the marker ahead of the time, the number before it is no hour.
        if (words.time.empty() && !locale.timePattern.starts_with(u't') && !words.date.empty()) {
            words.time.push_back(words.date.back());  // "3 PM"
            words.date.pop_back();
        }
        // A second marker makes the text invalid.
        return !std::exchange(words.afternoon, afternoon).has_value();
    }
    const auto* month = std::find_if(std::begin(kMonths), std::end(kMonths), [&](StringView name) {
        return EqualsIgnoreCase(word, name) || EqualsIgnoreCase(word, name.substr(0, 3));
    });
    if (month == std::end(kMonths) || words.namedMonth) return false;
    words.namedMonth = static_cast<int>(month - kMonths) + 1;
    return true;
}

std::optional<DateWords> ReadWords(StringView text, const Locale& locale) {
    DateWords words;
    for (size_t at = 0, end = 0; at < text.size(); at = end) {
        // A token also ends where digits meet other characters, so "3PM" is read as "3" and "PM".
        end = at + 1;
        if (IsSeparator(text[at])) continue;
        while (end < text.size() && !IsSeparator(text[end]) && IsDigit(text[end]) == IsDigit(text[at])) ++end;
        const StringView token = text.substr(at, end - at);
        if (IsDigit(token[0])) {
            // A colon on either side makes a number part of the time: in "5 10:30", that is 10 and
            // 30 but not 5.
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
        // ParseDate lets a single number through only beside a named month: "May 5" gives a day,
        // while in "May 1999" the number can only be the year.
        case 1: return {"d", "y"};
        case 2:
            if (words.namedMonth) return {"dy", "yd"};
            // The orders with a year come last, for texts such as "3/2020", which is neither a day
            // and month nor the reverse.
            return {first == u'd' ? "dM" : "Md", "Md", "dM", "My", "yM"};
        default: return {first == u'd' ? "dMy" : first == u'M' ? "Mdy" : "yMd", "yMd", "Mdy", "dMy"};
    }
}

// 49 becomes 2049 and 50 becomes 1950; from 100 on, the year is taken as written.
int FullYear(int year) { return year >= 100 ? year : year + (year < 50 ? 2000 : 1900); }

}  // namespace

std::optional<DATE> ParseDate(StringView text, const Locale& locale) {
    std::optional<DateWords> words = ReadWords(text, locale);
    if (!words) return std::nullopt;
    const size_t dateFields = words->date.size() + (words->namedMonth ? 1 : 0);
    if (dateFields == 1 || dateFields > 3 || words->time.size() > 3) return std::nullopt;
    // No date at all is fine if there is a time, but a marker needs an hour to go with it.
    if (words->time.empty() && (dateFields == 0 || words->afternoon.has_value())) return std::nullopt;

    words->time.resize(3);
    CalendarTime known{.hour = words->time[0], .minute = words->time[1], .second = words->time[2]};
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. An hour above 12 is already on the
    // 24-hour clock and stays.
    if (words->afternoon && known.hour <= 12) known.hour = known.hour % 12 + (*words->afternoon ? 12 : 0);
    if (words->namedMonth) known.month = words->namedMonth;
    // Two fields leave one open: "May 5" gets the current year, and "May 1999" the first of the
    // month. The order tried below overwrites the other default.
    if (dateFields == 2) {
        known.year = LocalTime().year;
        known.day = 1;
    }

    for (const std::string_view order : FieldOrders(*words, locale)) {
        // Each order starts from the known fields again, so nothing remains of one that was
        // refused.
        CalendarTime time = known;
        for (size_t i = 0; i < order.size(); ++i) {
            // An order has as many letters as there are numbers, which keeps the index in range.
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
    // ParseDate leaves the date at its default when the text has only a time, so that date is not
    // written.
    if (midnight == CalendarTime()) return FormatTime(time, locale.lcid);
    const String date = FormatShortDate(time, locale.lcid);
    // Midnight cannot be told from a date without a time, and shows the date alone.
    return time == midnight ? date : date + u' ' + FormatTime(time, locale.lcid);
}

}  // namespace posix

std::optional<CalendarTime> LocalTimeOf(std::time_t moment) {
    std::tm local{};
    if (!localtime_r(&moment, &local) || local.tm_year > 9999) return std::nullopt;
    // tm_year counts from 1900 and tm_mon from 0.
    return CalendarTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                        local.tm_hour,        local.tm_min,     local.tm_sec};
}

CalendarTime LocalTime() { return LocalTimeOf(std::time(nullptr)).value_or(CalendarTime()); }

String FormatDatePicture(const CalendarTime& time, StringView picture, LCID lcid) {
    return posix::FormatPattern(picture, time, posix::FindLocale(lcid));
}

String FormatTimePicture(const CalendarTime& time, StringView picture, LCID lcid) {
    // FormatField knows the letters of dates and times alike, so one function serves both.
    return FormatDatePicture(time, picture, lcid);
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
