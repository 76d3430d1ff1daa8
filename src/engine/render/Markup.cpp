#include "engine/render/Markup.h"

namespace orvelline::engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

constexpr bool IsLeadSurrogate(char16_t c) { return (c & 0xFC00) == 0xD800; }
constexpr bool IsTrailSurrogate(char16_t c) { return (c & 0xFC00) == 0xDC00; }

// Empty for a character that may stand for itself.
StringView SubstituteFor(char16_t c, Markup::Dialect dialect) {
    switch (c) {
        case u'&': return u"&amp;";
        case u'<': return u"&lt;";
        case u'>': return u"&gt;";
        case u'"': return u"&quot;";
        case u'$': return dialect == Markup::Dialect::Wml ? u"$$" : u"";
        case u'\t':
        case u'\n':
        case u'\r': return {};
        // A NUL would cut the page short on its way through the writer, and XML allows none of the others.
        default: return c < u' ' ? u" " : u"";
    }
}

}  // namespace

Markup& Markup::operator<<(Escaped escaped) {
    const StringView text = escaped.text;
    const char16_t lastPlain = dialect_ == Dialect::Html ? 0xFFFF : 0x7F;
    size_t written = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const StringView substitute = c <= u'>' ? SubstituteFor(c, dialect_) : StringView();
        if (substitute.empty() && c <= lastPlain) continue;

        text_ << text.substr(written, i - written);
        if (!substitute.empty()) {
            text_ << substitute;
        } else if (IsLeadSurrogate(c) && i + 1 < text.size() && IsTrailSurrogate(text[i + 1])) {
            writeReference(static_cast<char32_t>(0x10000 + ((c & 0x3FF) << 10 | (text[++i] & 0x3FF))));
        } else {
            writeReference(
                IsLeadSurrogate(c) || IsTrailSurrogate(c) || c > kReplacementCharacter ? kReplacementCharacter : c);
        }
        written = i + 1;
    }
    text_ << text.substr(written);
    return *this;
}

void Markup::writeReference(char32_t code) { *this << u"&#" << static_cast<int32_t>(code) << u";"; }

}  // namespace orvelline::engine
