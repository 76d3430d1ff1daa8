// Makes a text safe for the place where it is written. Nested places nest the calls, from the inside out:
//
//     html << u"<a onclick=\"show('" << Attribute(ScriptString(name)) << u"')\">" << EscapeHtml(name) << u"</a>";
//
// The escapers leave a character that markup may not hold, a NUL among them, as it is: the markup rule below replaces
// it where the markup is written, once for every text.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/Text.h"

namespace orvelline {

// Text between tags: " & < and > become entities.
String EscapeHtml(StringView text);
// An attribute's value in either kind of quotes.
String Attribute(StringView text);
// Text or an attribute's value in a WML deck, where $ starts a variable.
String Wml(StringView text);

// The markup rule. What XML 1.0 forbids (the C0 controls but tab, LF and CR, an unpaired surrogate, U+FFFE and U+FFFF)
// no page may hold: it would keep a phone's parser from reading the deck, and may not stand raw in compact HTML. It
// becomes U+FFFD, unit for unit, where markup leaves for the response: WriteHtml and the error page. A NUL is one of
// them, and cuts off nothing that follows it.
inline constexpr char16_t kReplacementCharacter = 0xFFFD;

// The units of the character at `at` that markup may hold: two for a surrogate pair, one, or none.
constexpr size_t MarkupUnitsAt(StringView text, size_t at) {
    const char16_t c = text[at];
    if (c < u' ') return c == u'\t' || c == u'\n' || c == u'\r' ? 1 : 0;
    if (c < 0xD800) return 1;
    if (c < 0xDC00) return at + 1 < text.size() && text[at + 1] >= 0xDC00 && text[at + 1] < 0xE000 ? 2 : 0;
    if (c < 0xE000) return 0;
    return c < 0xFFFE ? 1 : 0;
}

// Where the first unit that markup may not hold stands, or the text's size. Every piece of markup passes it, so it
// looks at eight units at once, four to a word, while none is below a space or from the surrogates up: a text with
// nothing to replace costs one quick look and no copy.
inline size_t FindForbiddenInMarkup(StringView text) {
    constexpr uint64_t kEach = 0x0001000100010001;
    constexpr uint64_t kTop = kEach * 0x8000;
    // The top bit of each unit that is below a space, or not below 0xD800; a unit above one so marked may be marked
    // too, which costs a closer look and nothing else.
    const auto suspects = [](uint64_t four) {
        const uint64_t belowSpace = (four - kEach * u' ') & ~four;
        const uint64_t fromSurrogates = ((four & ~kTop) + kEach * (0x8000 - 0x5800)) & four;
        return (belowSpace | fromSurrogates) & kTop;
    };
    size_t at = 0;
    while (at < text.size()) {
        for (uint64_t words[2]; at + 8 <= text.size(); at += 8) {
            std::memcpy(words, text.data() + at, sizeof words);
            if ((suspects(words[0]) | suspects(words[1])) != 0) break;
        }
        for (const size_t end = std::min(at + 8, text.size()); at < end;) {
            const size_t units = MarkupUnitsAt(text, at);
            if (units == 0) return at;
            at += units;
        }
    }
    return at;
}

// The text with each unit that markup may not hold replaced by U+FFFD; `from` is where the first one stands.
String WritableMarkup(StringView text, size_t from = 0);

// The character at `at`, and `at` moved past it; one that markup may not hold comes back as U+FFFD. For a writer of
// character references, which may name no other.
constexpr char32_t NextMarkupCharacter(StringView text, size_t& at) {
    if (MarkupUnitsAt(text, at) != 0) return NextCodePoint(text, at);
    ++at;
    return kReplacementCharacter;
}

// Escapes the backslash and both quotes. That is too little for a text from outside: use ScriptString.
String EscapeJsString(StringView text);
// The inside of a script's string literal. It can end neither the literal, nor its line, nor the script element.
String ScriptString(StringView text);

// A whole address. Percent-encodes what an address never holds: control characters, the space, quotes, angle brackets
// and the backslash. Escapes and separators that it already has stay.
String Address(StringView url);
// A value in an event argument, which UrlDecode reads back: ASCII only, so that a browser sends it as it stands. A
// character up to U+00FF is "%XX", and each UTF-16 unit above that "%uXXXX".
String EventValue(StringView text);
// The client function that encodes a text as EventValue does: js/encode.js, which a page with such a link loads.
inline constexpr StringView kClientEncoder = u"srEncode";
inline bool IsScriptAddress(StringView address) { return address.starts_with(u"javascript:"); }
// A plain address that ends in "=" takes the whole argument as the value of its last key, encoded once more as a value:
// a phone's link keeps its event apart from the page's own query.
inline bool EncodesArgumentAgain(StringView prefix) { return !IsScriptAddress(prefix) && prefix.ends_with(u'='); }
// The script of a javascript: address, which the browser percent-decodes once before it runs it.
String ScriptAddress(StringView script);

// The ASCII letters and digits only: makes a client-side identifier of a control's name.
String KeepAlphanumeric(StringView text);

}  // namespace orvelline
