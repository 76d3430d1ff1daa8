/*
 * Turns a time_t into local calendar fields and writes such fields out by a date or time picture
 * in a given locale. Both formatting functions go through FormatWith, since the system's two
 * formatters share one signature.
 */
#include "platform/Calendar.h"

// After our own header, whose constants it would turn into macros.
#include <windows.h>

namespace {

using orvelline::CalendarTime;
using orvelline::String;
using orvelline::StringView;

String FormatWith(decltype(GetDateFormatW) format, const CalendarTime& time, StringView picture, DWORD lcid) {
    auto word = [](int field) { return static_cast<WORD>(field); };
    // The day of the week stays 0, as the system works it out from the date.
    const SYSTEMTIME fields{word(time.year),   word(time.month),  0, word(time.day), word(time.hour),
                            word(time.minute), word(time.second), 0};
    wchar_t text[256];
    const int length =
        format(lcid, 0, &fields, reinterpret_cast<const wchar_t*>(String(picture).c_str()), text, ARRAYSIZE(text));
    // The returned length counts the terminator: for "2024" it is 5, and 4 characters are kept. A
    // failure, such as a text beyond the buffer, gives an empty string.
    return length > 0 ? String(text, text + length - 1) : String();
}

}  // namespace

namespace orvelline {

std::optional<CalendarTime> LocalTimeOf(std::time_t moment) {
    const std::tm* local = std::localtime(&moment);  // The C library keeps one for each thread.
    if (!local) return std::nullopt;
    return CalendarTime{local->tm_year + 1900, local->tm_mon + 1, local->tm_mday,
                        local->tm_hour,        local->tm_min,     local->tm_sec};
}

String FormatDatePicture(const CalendarTime& time, StringView picture, LCID lcid) {
    return FormatWith(GetDateFormatW, time, picture, lcid);
}

String FormatTimePicture(const CalendarTime& time, StringView picture, LCID lcid) {
    return FormatWith(GetTimeFormatW, time, picture, lcid);
}

}  // namespace orvelline
