/*
 * Converts between calendar fields and OLE dates, whose whole part counts days and whose fraction
 * is the time of day. Both directions go through the same day zero and accept the same years, and
 * both answer nothing for input they cannot represent.
 */
#include "platform/Calendar.h"

#include <chrono>
#include <cmath>

namespace orvelline {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kDayZero = chrono::year(1899) / 12 / 30;
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;
constexpr int kSecondsPerDay = 24 * 60 * 60;

constexpr bool Within(int value, int least, int most) { return value >= least && value <= most; }

chrono::year_month_day DateOf(const CalendarTime& time) { return chrono::year(time.year) / time.month / time.day; }

}  // namespace

// Before day zero the day counts backwards but the time of day still forwards: -1.25 is six in the morning.
std::optional<DATE> ToOleDate(const CalendarTime& time) {
    // The ranges come first, since chrono types hold only small numbers. The ok() test then
    // rejects days that a month lacks, such as 30 February.
    if (!Within(time.year, kFirstYear, kLastYear) || !Within(time.month, 1, 12) || !Within(time.day, 1, 31) ||
        !DateOf(time).ok() || !Within(time.hour, 0, 23) || !Within(time.minute, 0, 59) || !Within(time.second, 0, 59)) {
        return std::nullopt;
    }
    const auto day = static_cast<double>((chrono::sys_days(DateOf(time)) - kDayZero).count());
    const double fraction = (time.hour * 3600.0 + time.minute * 60.0 + time.second) / kSecondsPerDay;
    return day < 0 ? day - fraction : day + fraction;
}

std::optional<CalendarTime> FromOleDate(DATE date) {
    // Year 9999 ends near day 2.96 million, so this loses no valid date and keeps the cast to int
    // in range.
    constexpr double kBeyondEveryYear = 4e6;
    if (std::isnan(date) || std::abs(date) > kBeyondEveryYear) return std::nullopt;
    // The cast cuts towards zero, so -1.25 gives day -1 and 21600 seconds.
    const auto day = static_cast<int>(date);
    const auto seconds = static_cast<int>(std::lround(std::abs(date - day) * kSecondsPerDay));
    // Rounding can reach 86400 seconds: 1.999999 becomes day 2 at midnight, as the division
    // carries the day and the hour wraps to 0.
    const chrono::year_month_day civil = kDayZero + chrono::days(day + seconds / kSecondsPerDay);
    if (!Within(static_cast<int>(civil.year()), kFirstYear, kLastYear)) return std::nullopt;
    return CalendarTime{.year = static_cast<int>(civil.year()),
                        .month = static_cast<int>(static_cast<unsigned>(civil.month())),
                        .day = static_cast<int>(static_cast<unsigned>(civil.day())),
                        .hour = seconds / 3600 % 24,
                        .minute = seconds / 60 % 60,
                        .second = seconds % 60};
}

int DayOfWeek(const CalendarTime& time) { return static_cast<int>(chrono::weekday(DateOf(time)).c_encoding()); }

}  // namespace orvelline
