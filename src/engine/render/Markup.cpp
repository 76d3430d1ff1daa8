#include "engine/render/Markup.h"

#include "support/Escape.h"

namespace orvelline::engine {
namespace {

// Empty for a character that may stand for itself.
StringView SubstituteFor(char16_t c, Markup::Dialect dialect) {
    switch (c) {
        case u'&': return u"&amp;";
        case u'<': return u"&lt;";
        case u'>': return u"&gt;";
        case u'"': return u"&quot;";
        case u'$': return dialect == Markup::Dialect::Wml ? u"$$" : u"";
        default: return {};
    }
}

// Beyond `lastPlain` a character needs a reference, or is one that XML forbids; so are the control characters.
bool StandsForItself(char16_t c, char16_t lastPlain) {
    return c <= lastPlain && (c >= u' ' || c == u'\t' || c == u'\n' || c == u'\r');
}

}  // namespace

Markup& Markup::operator<<(Escaped escaped) {
    const StringView text = escaped.text;
    const char16_t lastPlain = dialect_ == Dialect::Html ? 0xD7FF : 0x7F;
    size_t written = 0;
    for (size_t at = 0; at < text.size();) {
        const char16_t c = text[at];
        const StringView substitute = c <= u'>' ? SubstituteFor(c, dialect_) : StringView();
        if (substitute.empty() && StandsForItself(c, lastPlain)) {
            ++at;
            continue;
        }

        text_ << text.substr(written, at - written);
        if (!substitute.empty()) {
            text_ << substitute;
            ++at;
        } else {
            const size_t start = at;
            const char32_t code = NextMarkupCharacter(text, at);
            if (dialect_ != Dialect::Html) {
                writeReference(code);
            } else if (code == kReplacementCharacter) {
                text_ << u"\uFFFD";
            } else {
                text_ << text.substr(start, at - start);
            }
        }
        written = at;
    }
    text_ << text.substr(written);
    return *this;
}

void Markup::writeReference(char32_t code) { *this << u"&#" << static_cast<int32_t>(code) << u";"; }

}  // namespace orvelline::engine
