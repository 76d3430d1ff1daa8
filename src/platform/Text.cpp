#include "platform/Text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace orvelline {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Five bytes of 0x80 to 0x9F stand for themselves.
constexpr StringView kWindows1252From0x80 = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(kWindows1252From0x80.size() == 32);

// Reads the sequence at `at`. Of a malformed one it skips the longest start that could have been right.
std::optional<char32_t> ReadSequence(std::string_view bytes, size_t& at) {
    const auto lead = static_cast<uint8_t>(bytes[at++]);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return std::nullopt;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The second byte's range rules out overlong forms, surrogates and what lies beyond U+10FFFF.
    uint8_t least = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    uint8_t most = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    char32_t c = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i, ++at, least = 0x80, most = 0xBF) {
        const auto next = static_cast<uint8_t>(at < bytes.size() ? bytes[at] : 0);
        if (next < least || next > most) return std::nullopt;
        c = c << 6 | (next & 0x3F);
    }
    return c;
}

// Capitals from `first` to `last`, every `step` code points, whose small letters lie `offset` away.
struct CaseRange {
    char16_t first, last;
    int step, offset;
};

constexpr CaseRange kCapitals[] = {
    {0x00C0, 0x00D6, 1, 32}, {0x00D8, 0x00DE, 1, 32}, {0x0100, 0x012E, 2, 1},    {0x0132, 0x0136, 2, 1},
    {0x0139, 0x0147, 2, 1},  {0x014A, 0x0176, 2, 1},  {0x0178, 0x0178, 1, -121}, {0x0179, 0x017D, 2, 1},
    {0x01A0, 0x01A4, 2, 1},  {0x01AF, 0x01AF, 1, 1},  {0x01CD, 0x01DB, 2, 1},    {0x01DE, 0x01EE, 2, 1},
    {0x01F8, 0x021E, 2, 1},  {0x0222, 0x0232, 2, 1},  {0x0386, 0x0386, 1, 38},   {0x0388, 0x038A, 1, 37},
    {0x038C, 0x038C, 1, 64}, {0x038E, 0x038F, 1, 63}, {0x0391, 0x03A1, 1, 32},   {0x03A3, 0x03AB, 1, 32},
    {0x03D8, 0x03EE, 2, 1},  {0x0400, 0x040F, 1, 80}, {0x0410, 0x042F, 1, 32},   {0x0460, 0x0480, 2, 1},
    {0x048A, 0x04BE, 2, 1},  {0x04C1, 0x04CD, 2, 1},  {0x04D0, 0x052E, 2, 1},    {0x0531, 0x0556, 1, 48},
    {0x1E00, 0x1E94, 2, 1},  {0x1EA0, 0x1EFE, 2, 1},  {0x2160, 0x216F, 1, 16},   {0x24B6, 0x24CF, 1, 26},
    {0xFF21, 0xFF3A, 1, 32},
};

}  // namespace

std::string ToUtf8(StringView text) {
    std::string bytes(text.size() * 3, '\0');
    char* out = bytes.data();
    for (size_t at = 0; at < text.size();) {
        if (text[at] < 0x80) {
            *out++ = static_cast<char>(text[at++]);
            continue;
        }
        char32_t c = NextCodePoint(text, at);
        if (IsSurrogate(c)) c = kReplacement;
        int following = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
        *out++ = static_cast<char>(0xFF80 >> following | c >> 6 * following);
        while (following-- > 0) *out++ = static_cast<char>(0x80 | (c >> 6 * following & 0x3F));
    }
    bytes.resize(static_cast<size_t>(out - bytes.data()));
    return bytes;
}

String FromUtf8(std::string_view bytes) {
    String text(bytes.size(), u'\0');
    char16_t* out = text.data();
    for (size_t at = 0; at < bytes.size();) {
        const char32_t c = ReadSequence(bytes, at).value_or(kReplacement);
        if (c >= 0x10000) *out++ = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
        *out++ = static_cast<char16_t>(c >= 0x10000 ? 0xDC00 + (c & 0x3FF) : c);
    }
    text.resize(static_cast<size_t>(out - text.data()));
    return text;
}

bool IsValidUtf8(std::string_view bytes) {
    for (size_t at = 0; at < bytes.size();) {
        if (static_cast<uint8_t>(bytes[at]) < 0x80) {
            ++at;
        } else if (!ReadSequence(bytes, at)) {
            return false;
        }
    }
    return true;
}

char16_t FromWindows1252(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? kWindows1252From0x80[byte - 0x80] : char16_t{byte};
}

std::optional<char> ToWindows1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    const size_t high = c <= 0xFFFF ? kWindows1252From0x80.find(static_cast<char16_t>(c)) : StringView::npos;
    if (high == StringView::npos) return std::nullopt;
    return static_cast<char>(0x80 + high);
}

char16_t FoldCase(char16_t c) {
    if (c < 0x80) return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
    for (const CaseRange& range : kCapitals) {
        if (c < range.first) break;
        if (c <= range.last && (c - range.first) % range.step == 0) return static_cast<char16_t>(c + range.offset);
    }
    return c;
}

String FoldCase(StringView text) {
    String folded(text);
    for (char16_t& c : folded) c = FoldCase(c);
    return folded;
}

bool EqualsIgnoreCase(StringView a, StringView b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char16_t x, char16_t y) { return x == y || FoldCase(x) == FoldCase(y); });
}

bool IsWhitespace(char16_t c) {
    if (c < 0x80) return c == u' ' || (c >= u'\t' && c <= u'\r');
    return (c >= 0x2000 && c <= 0x200A) ||
           StringView(u"\x0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000").find(c) != StringView::npos;
}

int32_t ParseLong(StringView text) {
    auto at = std::find_if_not(text.begin(), text.end(), IsWhitespace);
    const bool negative = at != text.end() && *at == u'-';
    if (negative || (at != text.end() && *at == u'+')) ++at;

    const int64_t limit = negative ? -int64_t{INT32_MIN} : INT32_MAX;
    int64_t magnitude = 0;
    for (; at != text.end() && *at >= u'0' && *at <= u'9'; ++at) {
        magnitude = std::min(limit, magnitude * 10 + (*at - u'0'));
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

std::optional<uint32_t> ParseUnsigned(StringView text) {
    const std::string digits = ToUtf8(text);
    const char* end = digits.data() + digits.size();
    uint32_t number = 0;
    const std::from_chars_result read = std::from_chars(digits.data(), end, number);
    if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
    return number;
}

String ToString(int64_t number) {
    char digits[20];
    return {digits, std::to_chars(digits, std::end(digits), number).ptr};
}

String ToString(const GUID& id) {
    char text[40];
    const uint8_t* tail = id.Data4;
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", id.Data1, id.Data2, id.Data3,
                  tail[0], tail[1], tail[2], tail[3], tail[4], tail[5], tail[6], tail[7]);
    return FromUtf8(text);
}

}  // namespace orvelline
