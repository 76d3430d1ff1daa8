// Dates and times as days since 30 December 1899. Unlike an OLE date, whose fraction counts upwards even below zero,
// the scale runs straight on, so that later is always greater.
#pragma once

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/Calendar.h"

namespace orvelline::engine {

// Nothing for a moment that does not exist.
inline std::optional<double> ToDays(const CalendarTime& time) {
    const std::optional<DATE> midnight = ToOleDate({time.year, time.month, time.day, 0, 0, 0});
    if (!midnight || !ToOleDate(time)) return std::nullopt;
    return *midnight + ((time.hour * 60 + time.minute) * 60 + time.second) / 86400.0;
}

inline DATE OleDateFromDays(double days) {
    const double day = std::floor(days);
    return day < 0 ? day - (days - day) : days;
}

// "2026-01-31" and "08:30:00", in every language.
inline std::string IsoDate(const CalendarTime& time) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", time.year, time.month, time.day);
    return text;
}

inline std::string IsoTime(const CalendarTime& time) {
    char text[40];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour, time.minute, time.second);
    return text;
}

}  // namespace orvelline::engine
