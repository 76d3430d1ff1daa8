// OLE dates (days since 30 December 1899, for the years 100 to 9999) and the local clock.
#pragma once

#include <ctime>
#include <optional>

#include "platform/Automation.h"
#include "platform/Text.h"

namespace orvelline {

struct CalendarTime {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const CalendarTime&) const = default;
};

// Nothing when a field is out of its range.
std::optional<DATE> ToOleDate(const CalendarTime& time);
// To the nearest second; nothing outside the range of years.
std::optional<CalendarTime> FromOleDate(DATE date);
// Sunday is 0.
int DayOfWeek(const CalendarTime& time);

CalendarTime LocalTime();
String FormatShortDate(const CalendarTime& time, LCID lcid = LOCALE_USER_DEFAULT);
String FormatTime(const CalendarTime& time, LCID lcid = LOCALE_USER_DEFAULT);

// Nothing for a moment that the C library cannot convert.
std::optional<CalendarTime> LocalTimeOf(std::time_t moment);
// A picture is written as in the regional settings: "dd.MM.yyyy", "h:mm tt". On Linux, names are English.
String FormatDatePicture(const CalendarTime& time, StringView picture, LCID lcid);
String FormatTimePicture(const CalendarTime& time, StringView picture, LCID lcid);

}  // namespace orvelline
