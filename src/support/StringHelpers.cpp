/*
 * Trims, replaces, splits and scans UTF-16 text and converts hexadecimal digits. The functions
 * share no state, and they shorten only their own views, so the caller's text stays as it is.
 */
#include "support/StringHelpers.h"

namespace orvelline {

namespace {

String Trim(StringView text, bool (*isBlank)(char16_t)) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return String(text);
}

}  // namespace

std::optional<uint32_t> HexDigitValue(char16_t c) {
    if (IsAsciiDigit(c)) return c - u'0';
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return std::nullopt;
}

String ToHex(uint32_t number, size_t digits) {
    String text(digits, u'0');
    // Filled from the right, so higher digits that do not fit are lost: 0x1AB in two digits gives
    // "AB", and 10 in four gives "000A".
    for (auto digit = text.rbegin(); digit != text.rend(); ++digit, number /= 16) {
        *digit = u"0123456789ABCDEF"[number % 16];
    }
    return text;
}

String TrimSpaces(StringView text) {
    return Trim(text, [](char16_t c) { return c == u' '; });
}

String TrimWhitespace(StringView text) { return Trim(text, IsWhitespace); }

String ReplaceAll(StringView text, StringView find, StringView replacement) {
    // An empty text would be found at 0 again and again, and the loop would never end.
    if (find.empty()) return String(text);
    String result;
    for (size_t at = text.find(find); at != StringView::npos; at = text.find(find)) {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + find.size());
    }
    result.append(text);
    return result;
}

String ToLowerAscii(StringView text) {
    String lower(text);
    for (char16_t& c : lower) {
        // What follows a NUL keeps its case.
        if (c == u'\0') break;
        if (c >= u'A' && c <= u'Z') c += u'a' - u'A';
    }
    return lower;
}

std::vector<String> SplitText(StringView text, StringView separators) {
    if (separators.empty()) separators = u" \t\n\v\f\r";
    std::vector<String> pieces;
    for (;;) {
        const size_t end = text.find_first_of(separators);
        // Without a further separator this takes the whole rest. "a,,b" gives "a", "" and "b".
        pieces.emplace_back(text.substr(0, end));
        if (end == StringView::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::vector<int32_t> ScanNumbers(StringView text, StringView pattern) {
    std::vector<int32_t> numbers;
    for (size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] != u'%') {
            // A literal must match exactly; white space in the text is skipped only before a
            // number.
            if (!text.starts_with(pattern[at])) break;
            text.remove_prefix(1);
            continue;
        }
        // For "%2d" this takes the 2 and leaves the index on the letter, which the loop then steps
        // over. Without a width the number may be of any length.
        const size_t width = IsAsciiDigit(pattern.at(++at)) ? pattern[at++] - u'0' : StringView::npos;
        while (!text.empty() && IsWhitespace(text.front())) text.remove_prefix(1);
        const size_t sign = text.starts_with(u'-') || text.starts_with(u'+') ? 1 : 0;
        // The width counts the sign too: "%2d" reads "-1" from "-12".
        const StringView number = text.substr(0, std::min(width, text.find_first_not_of(u"0123456789", sign)));
        // No digits, or a sign alone, is a mismatch and ends the scan.
        if (number.size() == sign) break;
        numbers.push_back(ParseLong(number));
        text.remove_prefix(number.size());
    }
    return numbers;
}

bool CompareStrings(StringView a, StringView b, bool ignoreCase) {
    return ignoreCase ? EqualsIgnoreCase(a, b) : a == b;
}

}  // namespace orvelline
