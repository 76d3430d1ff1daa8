// An OLE date with its calendar fields, and the span between two. Nothing here raises: what fails gives the invalid
// value, kNoField, false or the empty text.
#pragma once

#include <compare>
#include <ctime>
#include <limits>

#include "platform/Calendar.h"
#include "platform/Variant.h"
#include "support/StringId.h"

namespace orvelline {

// A signed number of days.
class DateTimeSpanValue {
public:
    static constexpr double kInvalid = -3615898.0;

    explicit DateTimeSpanValue(double days = 0) : days_(days) {}

    void set(int days, int hours, int minutes, int seconds);
    double value() const { return days_; }
    bool isValid() const;

    // Of the span rounded to seconds; each has the span's sign.
    int getHours() const { return static_cast<int>(totalSeconds() / 3600 % 24); }
    int getMinutes() const { return static_cast<int>(totalSeconds() / 60 % 60); }
    int getSeconds() const { return static_cast<int>(totalSeconds() % 60); }

    DateTimeSpanValue operator+(DateTimeSpanValue other) const;
    DateTimeSpanValue operator-(DateTimeSpanValue other) const { return *this + DateTimeSpanValue(-other.days_); }

private:
    int64_t totalSeconds() const;

    double days_;
};

class DateTimeValue {
public:
    static constexpr DATE kInvalid = -657435.0;
    static constexpr int kNoField = std::numeric_limits<int32_t>::min();

    enum class Portion { Whole, DateOnly, TimeOnly };

    explicit DateTimeValue(DATE date = 0) : date_(date) {}
    explicit DateTimeValue(const CalendarTime& time) : date_(ToOleDate(time).value_or(kInvalid)) {}
    explicit DateTimeValue(const Variant& value, LCID lcid = LOCALE_USER_DEFAULT);
    // In local time.
    static DateTimeValue FromMoment(std::time_t moment);

    // These tell whether the result is valid.
    bool setDateTime(int year, int month, int day, int hour, int minute, int second);
    bool setDate(int year, int month, int day) { return setDateTime(year, month, day, 0, 0, 0); }
    bool setTime(int hour, int minute, int second) { return setDateTime(1899, 12, 30, hour, minute, second); }
    bool parse(StringView text, Portion portion = Portion::Whole, LCID lcid = LOCALE_USER_DEFAULT);

    DATE value() const { return date_; }
    // Any time of the years 100 to 9999.
    bool isValid() const { return date_ > kInvalid && date_ < 2958466.0; }

    int getYear() const { return field(&CalendarTime::year); }
    int getMonth() const { return field(&CalendarTime::month); }
    int getDay() const { return field(&CalendarTime::day); }
    int getHour() const { return field(&CalendarTime::hour); }
    int getMinute() const { return field(&CalendarTime::minute); }
    int getSecond() const { return field(&CalendarTime::second); }
    // Sunday is 1.
    int getDayOfWeek() const;
    // 1 January is 1.
    int getDayOfYear() const;
    bool isLeapYear() const;
    bool isNoon() const { return isOnTheHour(12); }
    bool isMidnight() const { return isOnTheHour(0); }

    String format(Portion portion = Portion::Whole, LCID lcid = LOCALE_USER_DEFAULT) const;
    // The pattern is one of strftime.
    String formatWithPattern(StringView pattern) const;
    String formatWithResourcePattern(StringId patternId, LCID lcid = LOCALE_USER_DEFAULT) const;
    // The picture is one of the regional settings, such as "dd.MM.yyyy" or "HH:mm"; without one, the locale's own.
    String formatDate(StringView picture = {}, LCID lcid = LOCALE_USER_DEFAULT) const;
    String formatTime(StringView picture = {}, LCID lcid = LOCALE_USER_DEFAULT) const;

    bool operator==(DateTimeValue other) const { return linear() == other.linear(); }
    std::partial_ordering operator<=>(DateTimeValue other) const { return linear() <=> other.linear(); }

    DateTimeValue operator+(DateTimeSpanValue span) const;
    DateTimeValue operator-(DateTimeSpanValue span) const { return *this + DateTimeSpanValue(-span.value()); }
    DateTimeSpanValue operator-(DateTimeValue other) const;
    friend DateTimeValue operator+(DateTimeSpanValue span, DateTimeValue date) { return date + span; }

private:
    std::optional<CalendarTime> fields() const { return isValid() ? FromOleDate(date_) : std::nullopt; }
    int field(int CalendarTime::*which) const;
    bool isOnTheHour(int hour) const { return getHour() == hour && getMinute() == 0 && getSecond() == 0; }
    double linear() const;

    DATE date_;
};

}  // namespace orvelline
