/*
 * Splits a date into calendar fields and joins them, as unpadded numbers, into text for formulas
 * and programs.
 */
#include "support/DateText.h"

#include "platform/Calendar.h"
#include "support/Error.h"
#include "support/StringHelpers.h"

namespace orvelline {

namespace {

CalendarTime FieldsOf(DATE date) {
    const std::optional<CalendarTime> fields = FromOleDate(date);
    if (!fields) Raise(DISP_E_OVERFLOW);
    return *fields;
}

String JoinNumbers(std::initializer_list<int> numbers, StringView separator) {
    std::vector<String> texts;
    for (const int number : numbers) texts.push_back(ToString(number));
    return JoinText(texts, separator);
}

}  // namespace

Bstr FormatDateLiteral(DATE date, ValueType type) {
    // Taken before the type is looked at, so a date out of range raises even for a type whose
    // answer is null.
    const CalendarTime at = FieldsOf(date);
    const String day = JoinNumbers({at.year, at.month, at.day}, u",");
    const String time = JoinNumbers({at.hour, at.minute, at.second}, u",");
    switch (type) {
        case ValueType::Date: return Bstr(u"Date(" + day + u")");
        case ValueType::Time: return Bstr(u"Time(" + time + u")");
        case ValueType::DateTime: return Bstr(u"DateTime(" + day + u"," + time + u")");
        default: return {};
    }
}

String FormatTimeText(LCID lcid, DATE time) {
    const CalendarTime at = FieldsOf(time);
    // The last number is a constant 0: nothing finer than the second is read from the date.
    if (lcid == 0) return u"T" + JoinNumbers({at.hour, at.minute, at.second, 0}, u":");
    // Midnight is judged by the fields, to the second, and not by the fraction of the DATE.
    return at.hour == 0 && at.minute == 0 && at.second == 0 ? String() : FormatTime(at, lcid);
}

}  // namespace orvelline
