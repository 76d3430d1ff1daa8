/*
 * Does arithmetic on OLE day numbers and turns them into calendar fields and text. Such numbers
 * don't run evenly before day 0, so sums and differences are worked out on the even scale of
 * linear(), and operator+ folds its result back. An invalid operand makes the result invalid, so a
 * chain of operations needs only one isValid() at its end.
 */
#include "support/DateTimeValue.h"

#include <cmath>

#include "support/ResourceStrings.h"

namespace orvelline {

namespace {

constexpr double kSecondsPerDay = 86400;

DATE PortionOf(DATE date, DateTimeValue::Portion portion) {
    switch (portion) {
        case DateTimeValue::Portion::DateOnly: return std::trunc(date);
        // Before day 0 the fraction is negative but still counts forwards from midnight: -1.25 is
        // 6:00 on day -1, so its time is 0.25 and not -0.25.
        case DateTimeValue::Portion::TimeOnly: return std::abs(date - std::trunc(date));
        default: return date;
    }
}

}  // namespace

void DateTimeSpanValue::set(int days, int hours, int minutes, int seconds) {
    // The parts are simply added, so they may exceed their usual range or differ in sign: 1 day
    // and -6 hours give 0.75.
    days_ = days + hours / 24.0 + minutes / 1440.0 + seconds / kSecondsPerDay;
}

// The bound holds for both signs, so kInvalid stays invalid when operator- negates it.
bool DateTimeSpanValue::isValid() const { return std::abs(days_) <= 3615897.0; }

// Rounded because most fractions of a day have no exact double. One hour could come out just under
// 3600 seconds, and cutting it off would show 0:59:59. An invalid span counts as 0 seconds.
int64_t DateTimeSpanValue::totalSeconds() const { return isValid() ? std::llround(days_ * kSecondsPerDay) : 0; }

DateTimeSpanValue DateTimeSpanValue::operator+(DateTimeSpanValue other) const {
    return DateTimeSpanValue(isValid() && other.isValid() ? days_ + other.days_ : kInvalid);
}

DateTimeValue::DateTimeValue(const Variant& value, LCID lcid) {
    const auto date = value.tryChangeType(VT_DATE, lcid);
    date_ = date ? date->get().date : kInvalid;
}

DateTimeValue DateTimeValue::FromMoment(std::time_t moment) {
    const auto time = LocalTimeOf(moment);
    return time ? DateTimeValue(*time) : DateTimeValue(kInvalid);
}

// A failure doesn't keep the old date: fields that make no date leave kInvalid behind.
bool DateTimeValue::setDateTime(int year, int month, int day, int hour, int minute, int second) {
    *this = DateTimeValue(CalendarTime{year, month, day, hour, minute, second});
    return isValid();
}

bool DateTimeValue::parse(StringView text, Portion portion, LCID lcid) {
    *this = DateTimeValue(Variant(text), lcid);
    // Only for a valid date: the time portion of kInvalid would be 0, which is valid and would
    // hide the failure.
    if (isValid()) date_ = PortionOf(date_, portion);
    return isValid();
}

int DateTimeValue::field(int CalendarTime::*which) const {
    const auto time = fields();
    return time ? *time.*which : kNoField;
}

int DateTimeValue::getDayOfWeek() const {
    const auto time = fields();
    return time ? DayOfWeek(*time) + 1 : kNoField;
}

int DateTimeValue::getDayOfYear() const {
    const auto time = fields();
    if (!time) return kNoField;
    // Both dates are built without a time, so the difference is a whole number of days. For 1
    // March 2000 it is 36586 - 36526 = 60, which makes day 61.
    return static_cast<int>(*ToOleDate({time->year, time->month, time->day}) - *ToOleDate({time->year, 1, 1})) + 1;
}

// Relies on ToOleDate giving no value for a day that the month doesn't have.
bool DateTimeValue::isLeapYear() const { return ToOleDate({getYear(), 2, 29}).has_value(); }

String DateTimeValue::format(Portion portion, LCID lcid) const {
    if (portion == Portion::DateOnly) return formatDate({}, lcid);
    if (portion == Portion::TimeOnly) return formatTime({}, lcid);
    const auto text = isValid() ? Variant::Date(date_).tryChangeType(VT_BSTR, lcid) : std::nullopt;
    return text ? text->toString() : String();
}

String DateTimeValue::formatWithPattern(StringView pattern) const {
    const auto time = fields();
    if (!time) return {};
    // A tm counts years from 1900, and months, weekdays and days of the year from 0. For 28
    // February 2002 the year is 102, the month 1 and the day of the year 58.
    std::tm moment{};
    moment.tm_year = time->year - 1900;
    moment.tm_mon = time->month - 1;
    moment.tm_mday = time->day;
    moment.tm_hour = time->hour;
    moment.tm_min = time->minute;
    moment.tm_sec = time->second;
    moment.tm_wday = getDayOfWeek() - 1;
    moment.tm_yday = getDayOfYear() - 1;
    char text[4096];
    // A result that doesn't fit the buffer makes strftime return 0, which gives the empty text.
    return FromUtf8({text, std::strftime(text, sizeof text, ToUtf8(pattern).c_str(), &moment)});
}

String DateTimeValue::formatWithResourcePattern(StringId patternId, LCID lcid) const {
    return formatWithPattern(LoadResString(lcid, patternId));
}

String DateTimeValue::formatDate(StringView picture, LCID lcid) const {
    const auto time = fields();
    if (!time) return {};
    return picture.empty() ? FormatShortDate(*time, lcid) : FormatDatePicture(*time, picture, lcid);
}

String DateTimeValue::formatTime(StringView picture, LCID lcid) const {
    const auto time = fields();
    if (!time) return {};
    return picture.empty() ? FormatTime(*time, lcid) : FormatTimePicture(*time, picture, lcid);
}

// Before day 0 the day number runs backwards while its fraction still runs forwards. This undoes that.
double DateTimeValue::linear() const { return date_ >= 0 ? date_ : 2 * std::ceil(date_) - date_; }

DateTimeValue DateTimeValue::operator+(DateTimeSpanValue span) const {
    if (!isValid() || !span.isValid()) return DateTimeValue(kInvalid);
    const double sum = linear() + span.value();
    // The reverse of linear(). 6:00 on day -1 is -1.25, or -0.75 on the even scale; half a day
    // more is -0.25, which folds back to -2 + 0.25 = -1.75, 18:00 on the same day.
    return DateTimeValue(sum >= 0 ? sum : 2 * std::floor(sum) - sum);
}

DateTimeSpanValue DateTimeValue::operator-(DateTimeValue other) const {
    return DateTimeSpanValue(isValid() && other.isValid() ? linear() - other.linear() : DateTimeSpanValue::kInvalid);
}

}  // namespace orvelline
