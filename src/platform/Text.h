// UTF-16 text and what the operating system knows about it: encodings, case and numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Com.h"

namespace orvelline {

using String = std::u16string;
using StringView = std::u16string_view;

// A null pointer is the empty text.
constexpr StringView ViewOf(const char16_t* text) { return text ? StringView(text) : StringView(); }

constexpr bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
// The code point that starts at `at`, which it moves past: a surrogate pair is one, and a surrogate without its
// partner comes back as it stands, for the caller to replace as its format needs. Inline: every encoder reads each
// character through it.
constexpr char32_t NextCodePoint(StringView text, size_t& at) {
    const char32_t c = text[at++];
    if (c >= 0xD800 && c < 0xDC00 && at < text.size() && text[at] >= 0xDC00 && text[at] <= 0xDFFF) {
        return 0x10000 + ((c - 0xD800) << 10) + (text[at++] - 0xDC00);
    }
    return c;
}

// An unpaired surrogate or a malformed sequence becomes U+FFFD.
std::string ToUtf8(StringView text);
String FromUtf8(std::string_view bytes);
bool IsValidUtf8(std::string_view bytes);

// The narrow code page: the system's on Windows, UTF-8 elsewhere.
std::string ToNarrow(StringView text);
String FromNarrow(std::string_view bytes);
// Windows-1252, which is also the encoding of a PDF's standard fonts: a byte's character, and a character's byte,
// nothing where the code page lacks it. It differs from the first 256 code points only in 0x80 to 0x9F.
char16_t FromWindows1252(unsigned char byte);
std::optional<char> ToWindows1252(char32_t c);
// Code page 932. What it lacks becomes a question mark.
std::string ToShiftJis(StringView text);
// The system's code page for text that has no Unicode form: on Windows its own, elsewhere Windows-1252. Nothing when
// the code page lacks a character of the text.
std::optional<std::string> ToSystemCodePage(StringView text);
String FromSystemCodePage(std::string_view bytes);

// Lower case, also beyond ASCII, one code unit for one.
char16_t FoldCase(char16_t c);
String FoldCase(StringView text);
bool EqualsIgnoreCase(StringView a, StringView b);
bool IsWhitespace(char16_t c);

// Reads as _wtol does: white space, a sign, then digits. No digits give 0, and too many saturate.
int32_t ParseLong(StringView text);
// Nothing unless the text is decimal digits alone, and fits.
std::optional<uint32_t> ParseUnsigned(StringView text);
String ToString(int64_t number);
// In braces and upper case, as the registry has it.
String ToString(const GUID& id);

}  // namespace orvelline
