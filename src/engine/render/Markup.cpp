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

// Where the dialect writes every other character as a reference. A reference names what markup may hold, so one that
// it may not comes out as U+FFFD here; in HTML such a character stays for WriteHtml to replace.
bool StandsForItselfInAscii(char16_t c) { return c <= 0x7F && (c >= u' ' || c == u'\t' || c == u'\n' || c == u'\r'); }

}  // namespace

Markup& Markup::operator<<(Escaped escaped) {
    const StringView text = escaped.text;
    const bool isHtml = dialect_ == Dialect::Html;
    size_t written = 0;
    for (size_t at = 0; at < text.size();) {
        const char16_t c = text[at];
        const StringView substitute = c <= u'>' ? SubstituteFor(c, dialect_) : StringView();
        if (substitute.empty() && (isHtml || StandsForItselfInAscii(c))) {
            ++at;
            continue;
        }

        text_ << text.substr(written, at - written);
        if (substitute.empty()) {
            writeReference(NextMarkupCharacter(text, at));
        } else {
            text_ << substitute;
            ++at;
        }
        written = at;
    }
    text_ << text.substr(written);
    return *this;
}

void Markup::writeReference(char32_t code) { *this << u"&#" << static_cast<int32_t>(code) << u";"; }

}  // namespace orvelline::engine
