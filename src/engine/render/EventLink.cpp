#include "engine/render/EventLink.h"

namespace orvelline::engine {
namespace {

bool IsScriptAddress(StringView address) { return address.starts_with(u"javascript:"); }

constexpr bool IsUnreserved(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.' ||
           c == u'_';
}

constexpr bool IsLineSeparator(char16_t c) { return c == 0x2028 || c == 0x2029; }

void AppendEscape(String& text, StringView start, char16_t code, int digits) {
    text += start;
    while (digits-- > 0) text += u"0123456789ABCDEF"[(code >> (4 * digits)) & 0xF];
}

// Of all that an encoded value may hold, only the line separators can end a script's string.
String ScriptCall(const EventLink& link, const EventArgument& argument) {
    String call = link.prefix;
    call.reserve(call.size() + argument.text().size() + link.suffix.size());
    for (const char16_t c : argument.text()) {
        if (IsLineSeparator(c)) {
            AppendEscape(call, u"\\u", c, 4);
        } else {
            call += c;
        }
    }
    return call += link.suffix;
}

}  // namespace

EventArgument EventArgument::Verbatim(StringView argument) {
    EventArgument whole;
    whole.text_ = argument;
    return whole;
}

EventArgument& EventArgument::add(StringView key, StringView value) { return addVerbatim(key, EncodeValue(value)); }

EventArgument& EventArgument::addEncodedTwice(StringView key, StringView value) { return add(key, EncodeValue(value)); }

EventArgument& EventArgument::addVerbatim(StringView key, StringView value) {
    if (!text_.empty()) text_ += u'&';
    text_.append(key).append(u"=").append(value);
    return *this;
}

EventArgument& EventArgument::addExpression(StringView key, StringView expression) {
    return addVerbatim(key, u"' + " + String(expression) + u" + '");
}

String EncodeValue(StringView value) {
    String encoded;
    encoded.reserve(value.size());
    for (const char16_t c : value) {
        if (c > 0xFF || IsUnreserved(c)) {
            encoded += c;
        } else {
            AppendEscape(encoded, u"%", c, 2);
        }
    }
    return encoded;
}

String ScriptString(StringView text) {
    String escaped;
    for (const char16_t c : text) {
        if (c < u' ' || c == u'\\' || c == u'\'' || c == u'"' || c == u'<' || IsLineSeparator(c)) {
            AppendEscape(escaped, u"\\u", c, 4);
        } else {
            escaped += c;
        }
    }
    return escaped;
}

String ProtectScriptAddress(StringView address) {
    if (!IsScriptAddress(address) || address.find(u'%') == StringView::npos) return String(address);
    String protectedAddress;
    for (const char16_t c : address) {
        protectedAddress += c;
        if (c == u'%') protectedAddress += u"25";
    }
    return protectedAddress;
}

String EventLink::href(const EventArgument& argument) const {
    return IsScriptAddress(prefix) ? ProtectScriptAddress(ScriptCall(*this, argument))
                                   : prefix + argument.text() + suffix;
}

String EventLink::handler(const EventArgument& argument) const {
    // At the start of a statement "javascript:" is a label, and does no harm.
    if (IsScriptAddress(prefix)) return ScriptCall(*this, argument);
    return ScriptCall({u"window.location='" + ScriptString(prefix), ScriptString(suffix) + u"'"}, argument);
}

}  // namespace orvelline::engine
