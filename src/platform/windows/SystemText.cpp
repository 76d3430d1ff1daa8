// The texts that the system makes: the narrow code page, messages, dates and times.
#include "platform/Calendar.h"
#include "platform/windows/Sdk.h"

namespace orvelline {
namespace {

using namespace windows;

// Serves both the date and the time formatter. Without a picture the locale's own default format
// applies. A failure, such as a text beyond the buffer, gives an empty string.
template <class Formatter>
String FormatWith(Formatter formatter, const CalendarTime& time, LCID lcid, const wchar_t* picture = nullptr) {
    auto word = [](int field) { return static_cast<WORD>(field); };
    const SYSTEMTIME fields{word(time.year),   word(time.month),  0, word(time.day), word(time.hour),
                            word(time.minute), word(time.second), 0};
    wchar_t text[256];
    return formatter(lcid, 0, &fields, picture, text, std::size(text)) > 0 ? FromWide(text) : String();
}

}  // namespace

namespace {

// Converts in two passes: the first, with no room, returns the size needed, and the second fills
// the string. The length is passed explicitly, so no terminator is counted. Empty text gives 0 and
// stays empty.
std::string ToCodePage(StringView text, UINT codePage) {
    auto convert = [&](char* out, size_t room) {
        return WideCharToMultiByte(codePage, 0, reinterpret_cast<const wchar_t*>(text.data()),
                                   static_cast<int>(text.size()), out, static_cast<int>(room), nullptr, nullptr);
    };
    std::string bytes(convert(nullptr, 0), '\0');
    convert(bytes.data(), bytes.size());
    return bytes;
}

}  // namespace

std::string ToNarrow(StringView text) { return ToCodePage(text, CP_ACP); }
std::string ToShiftJis(StringView text) { return ToCodePage(text, 932); }

String FromNarrow(std::string_view bytes) {
    String text(bytes.size(), u'\0');
    const int size = static_cast<int>(bytes.size());
    // A byte yields at most one UTF-16 unit, so a buffer of as many units as bytes is enough. The
    // result is then cut to the units written.
    text.resize(MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, WideBuffer(text), size));
    return text;
}

// A character that the code page lacks, or has only a look-alike for, does not come back.
std::optional<std::string> ToSystemCodePage(StringView text) {
    std::string bytes = ToNarrow(text);
    // Converting back reveals a loss: under code page 1252 "ā" turns into a plain "a", which
    // differs from the original.
    if (FromNarrow(bytes) != text) return std::nullopt;
    return bytes;
}

String FromSystemCodePage(std::string_view bytes) { return FromNarrow(bytes); }

String SystemMessage(HRESULT hr, LANGID language) {
    String text(1024, u'\0');
    // Inserts are left as they stand, because no arguments are passed for them. An unknown code
    // writes nothing, and the text becomes empty.
    text.resize(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, hr, language,
                               WideBuffer(text), static_cast<DWORD>(text.size()), nullptr));
    // System messages end in a line break. "Done.\r\n" keeps its first 5 characters; for an empty
    // text the search gives npos, and adding 1 makes that 0.
    return text.erase(text.find_last_not_of(u"\r\n") + 1);
}

CalendarTime LocalTime() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

// With no picture and no flags, the system uses the locale's short date.
String FormatShortDate(const CalendarTime& time, LCID lcid) { return FormatWith(GetDateFormatW, time, lcid); }
String FormatTime(const CalendarTime& time, LCID lcid) { return FormatWith(GetTimeFormatW, time, lcid); }

std::optional<CalendarTime> LocalTimeOf(std::time_t moment) {
    const std::tm* local = std::localtime(&moment);  // The C library keeps one for each thread.
    if (!local) return std::nullopt;
    // The C library counts years from 1900 and months from 0, so 99 and 0 become 1999 and 1.
    return CalendarTime{local->tm_year + 1900, local->tm_mon + 1, local->tm_mday,
                        local->tm_hour,        local->tm_min,     local->tm_sec};
}

String FormatDatePicture(const CalendarTime& time, StringView picture, LCID lcid) {
    // The temporary wide string lives until the call has returned, so its pointer stays valid
    // throughout.
    return FormatWith(GetDateFormatW, time, lcid, Wide(picture).c_str());
}

String FormatTimePicture(const CalendarTime& time, StringView picture, LCID lcid) {
    return FormatWith(GetTimeFormatW, time, lcid, Wide(picture).c_str());
}

}  // namespace orvelline
