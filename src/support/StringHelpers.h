// Small operations on text.
#pragma once

#include <optional>
#include <vector>

#include "platform/Text.h"

namespace orvelline {

constexpr bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
constexpr bool IsAsciiLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
constexpr bool IsAsciiAlphanumeric(char16_t c) { return IsAsciiLetter(c) || IsAsciiDigit(c); }
// The C0 controls, DEL and the C1 controls: none of them draws anything, and several break a line.
constexpr bool IsControlCharacter(char32_t c) { return c < U' ' || (c >= 0x7F && c < 0xA0); }

constexpr bool Contains(StringView text, StringView part) { return text.find(part) != StringView::npos; }
constexpr StringView UpToNul(StringView text) { return text.substr(0, text.find(u'\0')); }

// The value of a hexadecimal digit of either case.
std::optional<uint32_t> HexDigitValue(char16_t c);
// The number's lowest digits, in upper case.
String ToHex(uint32_t number, size_t digits);

// Cuts U+0020 only.
String TrimSpaces(StringView text);
String TrimWhitespace(StringView text);
// Inserted text is not searched again.
String ReplaceAll(StringView text, StringView find, StringView replacement);
// Changes A to Z and nothing else.
String ToLowerAscii(StringView text);
// Each character of `separators` separates; without any, ASCII white space does. Empty pieces are kept, so there is
// always at least one.
std::vector<String> SplitText(StringView text, StringView separators = {});
// Reads as scanf does, up to the first mismatch, and gives the numbers read. The pattern holds literal characters, and
// %d or %u with an optional width of one digit. A number that is too large saturates.
std::vector<int32_t> ScanNumbers(StringView text, StringView pattern);
// Whether the texts are equal.
bool CompareStrings(StringView a, StringView b, bool ignoreCase);

template <class Texts>
String JoinText(const Texts& pieces, StringView separator) {
    String joined;
    StringView between;
    for (const auto& piece : pieces) {
        joined.append(between).append(StringView(piece));
        between = separator;
    }
    return joined;
}

}  // namespace orvelline
