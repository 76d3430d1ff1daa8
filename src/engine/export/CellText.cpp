#include "engine/export/CellText.h"

#include <charconv>
#include <cstdio>

#include "engine/report/Days.h"

namespace orvelline::engine {

std::string NumberText(double number) {
    char text[32];
    return {text, std::to_chars(text, std::end(text), number).ptr};
}

std::string IsoDateTime(double days) {
    const CalendarTime time = FromOleDate(OleDateFromDays(days)).value_or(CalendarTime());
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", time.year, time.month, time.day, time.hour,
                  time.minute, time.second);
    return text;
}

}  // namespace orvelline::engine
