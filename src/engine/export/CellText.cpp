#include "engine/export/CellText.h"

#include <charconv>

#include "engine/report/Days.h"

namespace orvelline::engine {

std::string NumberText(double number) {
    char text[32];
    return {text, std::to_chars(text, std::end(text), number).ptr};
}

std::string IsoDateTime(double days) {
    const CalendarTime time = FromOleDate(OleDateFromDays(days)).value_or(CalendarTime());
    return IsoDate(time) + 'T' + IsoTime(time);
}

}  // namespace orvelline::engine
