/*
 * Turns a query string into a map and undoes the encoding of its values. The text is split at "&"
 * and "=" before UrlDecode sees any value, so an encoded separator inside a value stays part of
 * it.
 */
#include "support/EventArgumentMap.h"

#include "support/Error.h"
#include "support/StringHelpers.h"

namespace orvelline {

const String& EventArgumentMap::getValue(StringView name) const {
    // Static, so that the reference handed out for an absent name outlives the call.
    static const String kAbsent;
    const auto pair = pairs_.find(name);
    return pair == pairs_.end() ? kAbsent : pair->second;
}

EventArgumentMap ParseQueryString(StringView query) {
    return Allocating([&] {
        EventArgumentMap arguments;
        for (StringView pair : SplitText(UpToNul(query), u"&")) {
            const size_t equals = pair.find(u'=');
            // Only the first "=" separates: "a=1=2" gives "a" the value "1=2".
            if (equals != StringView::npos) arguments.add(pair.substr(0, equals), UrlDecode(pair.substr(equals + 1)));
        }
        return arguments;
    });
}

namespace {

// The value of `count` hexadecimal digits at `at`, when they are all there.
std::optional<char16_t> HexUnit(StringView text, size_t at, size_t count) {
    // Callers pass an `at` no greater than the size, so the subtraction cannot wrap.
    if (text.size() - at < count) return std::nullopt;
    char16_t unit = 0;
    for (const char16_t digit : text.substr(at, count)) {
        const auto value = HexDigitValue(digit);
        if (!value) return std::nullopt;
        unit = static_cast<char16_t>(unit << 4 | *value);
    }
    return unit;
}

}  // namespace

String UrlDecode(StringView text) {
    text = UpToNul(text);
    String decoded;
    for (size_t at = 0; at < text.size(); ++at) {
        const char16_t c = text[at];
        if (c == u'+') {
            decoded.push_back(u' ');
            continue;
        }
        std::optional<char16_t> escaped;
        if (c == u'%') {
            if (text.substr(at + 1, 1) == u"u" && (escaped = HexUnit(text, at + 2, 4))) {
                // The loop's own step takes the sixth unit of "%u0041".
                at += 5;
            } else if ((escaped = HexUnit(text, at + 1, 2))) {
                at += 2;
            }
        }
        // An empty optional does not equal NUL, so only a decoded one, as from "%00", ends the
        // text.
        if (escaped == u'\0') break;
        decoded.push_back(escaped.value_or(c));
    }
    return decoded;
}

}  // namespace orvelline
