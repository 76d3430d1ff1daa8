/*
 * Writes a day number as ISO text; one without a calendar date gives CalendarTime's default.
 */
#include "engine/export/CellText.h"

#include "engine/report/Days.h"

namespace orvelline::engine {

std::string IsoDateTime(double days) {
    const CalendarTime time = FromOleDate(OleDateFromDays(days)).value_or(CalendarTime());
    return IsoDate(time) + 'T' + IsoTime(time);
}

}  // namespace orvelline::engine
