// Dates and times as days since 30 December 1899. Unlike an OLE date, whose fraction counts upwards even below zero,
// the scale runs straight on, so that later is always greater.
#pragma once

#include <cmath>
#include <optional>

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

}  // namespace orvelline::engine
