// How the locales that the viewer speaks write numbers and dates. None of it depends on installed C locales.
#pragma once

#include <optional>
#include <string>

#include "platform/Calendar.h"

namespace orvelline::posix {

struct Locale {
    LCID lcid;
    char16_t decimalPoint;
    char16_t groupSeparator;
    char16_t currencySign;
    StringView datePattern;
    StringView timePattern;
    StringView morning = u"AM";
    StringView afternoon = u"PM";
};

// Falls back on another country of the language, then on American English.
const Locale& FindLocale(LCID lcid);

// The number as std::from_chars reads it; nothing when the text is no number.
std::optional<std::string> NormalizeNumber(StringView text, const Locale& locale);
String FormatReal(double number, int digits, const Locale& locale);
String FormatCurrency(CY amount, const Locale& locale);

// A date, a time of day, or both.
std::optional<DATE> ParseDate(StringView text, const Locale& locale);
// Leaves out midnight, and the date of day zero.
String FormatDate(const CalendarTime& time, const Locale& locale);

}  // namespace orvelline::posix
