/*
 * Most escapers here are one of two loops with a different table or test: Replace swaps single
 * characters for a longer text, and PercentEncode writes the chosen ones as "%XX". The tables
 * chain, each adding its own characters and handing the rest to a narrower one. No state is kept
 * between calls, and each call builds a new text. Escaping is not idempotent, since the output
 * holds characters that are themselves escaped, so a text passes an escaper once for each place
 * that needs it.
 */
#include "support/Escape.h"

#include <algorithm>
#include <iterator>

#include "support/StringHelpers.h"

namespace orvelline {

namespace {

// `replacementOf` gives the empty text for a character that stays.
template <StringView (*replacementOf)(char16_t)>
String Replace(StringView text) {
    String result;
    size_t copied = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const StringView replacement = replacementOf(text[at]);
        if (replacement.empty()) continue;
        // Copies the untouched run, then the replacement. In "a<b" the run is "a", then comes
        // "&lt;", and the append after the loop adds "b".
        result.append(text.substr(copied, at - copied)).append(replacement);
        copied = at + 1;
    }
    result.append(text.substr(copied));
    return result;
}

template <class Predicate>
String PercentEncode(StringView text, Predicate needsEncoding) {
    String result;
    for (const char16_t c : text) {
        if (needsEncoding(c)) {
            // Two digits are enough because both callers pick only characters up to U+007F.
            result.append(u"%").append(ToHex(c, 2));
        } else {
            result.push_back(c);
        }
    }
    return result;
}

StringView InHtml(char16_t c) {
    switch (c) {
        case u'"': return u"&quot;";
        case u'&': return u"&amp;";
        case u'<': return u"&lt;";
        case u'>': return u"&gt;";
        default: return {};
    }
}

StringView InAttribute(char16_t c) { return c == u'\'' ? u"&#39;" : InHtml(c); }

StringView InWml(char16_t c) { return c == u'$' ? u"$$" : InAttribute(c); }

StringView InQuotes(char16_t c) {
    switch (c) {
        case u'\\': return u"\\\\";
        case u'"': return u"\\\"";
        case u'\'': return u"\\'";
        default: return {};
    }
}

StringView InScript(char16_t c) {
    switch (c) {
        // Keeps "</script>" and "<!--" out of the page's source, while the script still reads a
        // "<".
        case u'<': return u"\\x3C";
        case u'\r': return u"\\r";
        case u'\n': return u"\\n";
        case u'\u2028': return u"\\u2028";
        case u'\u2029': return u"\\u2029";
        default: return InQuotes(c);
    }
}

}  // namespace

String EscapeHtml(StringView text) { return Replace<InHtml>(text); }
String Attribute(StringView text) { return Replace<InAttribute>(text); }
String Wml(StringView text) { return Replace<InWml>(text); }
String EscapeJsString(StringView text) { return Replace<InQuotes>(text); }
String ScriptString(StringView text) { return Replace<InScript>(text); }

String WritableMarkup(StringView text, size_t from) {
    String result(text);
    // Steps over a valid pair as a whole, or its low half would be taken for an unpaired one.
    for (size_t at = from; at < text.size();) {
        const size_t units = MarkupUnitsAt(text, at);
        if (units == 0) result[at] = kReplacementCharacter;
        at += units == 0 ? 1 : units;
    }
    return result;
}

String Address(StringView url) {
    // The percent sign is not in the set, so an existing "%20" is not encoded again.
    return PercentEncode(url, [](char16_t c) { return c <= u' ' || Contains(u"\"'`<>\\\x7F", {&c, 1}); });
}

String EventValue(StringView text) {
    String result;
    for (const char16_t c : text) {
        if (IsAsciiAlphanumeric(c) || c == u'-' || c == u'.' || c == u'_') {
            result.push_back(c);
        } else {
            // A space becomes "%20" and U+2019 becomes "%u2019".
            result.append(c <= 0xFF ? u"%" + ToHex(c, 2) : u"%u" + ToHex(c, 4));
        }
    }
    return result;
}

String ScriptAddress(StringView script) {
    // "%41" becomes "%2541", which one decoding turns back into "%41".
    return PercentEncode(script, [](char16_t c) { return c == u'%'; });
}

String KeepAlphanumeric(StringView text) {
    String kept;
    std::ranges::copy_if(text, std::back_inserter(kept), IsAsciiAlphanumeric);
    return kept;
}

}  // namespace orvelline
