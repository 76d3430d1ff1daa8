#include "engine/render/EventLink.h"

#include "support/Escape.h"
#include "support/StringHelpers.h"

namespace orvelline::engine {
namespace {

// Of all that an encoded value may hold, only the line separators can end a script's string.
String ScriptCall(const EventLink& link, const EventArgument& argument) {
    String call = link.prefix;
    call.reserve(call.size() + argument.text().size() + link.suffix.size());
    for (const char16_t c : argument.text()) {
        if (c == u'\u2028' || c == u'\u2029') {
            call += u"\\u" + ToHex(c, 4);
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

EventArgument& EventArgument::add(StringView key, StringView value) { return addVerbatim(key, EventValue(value)); }

EventArgument& EventArgument::addEncodedTwice(StringView key, StringView value) { return add(key, EventValue(value)); }

EventArgument& EventArgument::addVerbatim(StringView key, StringView value) {
    if (!text_.empty()) text_ += u'&';
    text_.append(key).append(u"=").append(value);
    return *this;
}

EventArgument& EventArgument::addExpression(StringView key, StringView expression) {
    return addVerbatim(key, u"' + " + String(expression) + u" + '");
}

String ProtectScriptAddress(StringView address) {
    return IsScriptAddress(address) ? ScriptAddress(address) : String(address);
}

String EventLink::href(const EventArgument& argument) const {
    return IsScriptAddress(prefix) ? ScriptAddress(ScriptCall(*this, argument)) : prefix + argument.text() + suffix;
}

String EventLink::handler(const EventArgument& argument) const {
    // At the start of a statement "javascript:" is a label, and does no harm.
    if (IsScriptAddress(prefix)) return ScriptCall(*this, argument);
    return ScriptCall({u"window.location='" + ScriptString(prefix), ScriptString(suffix) + u"'"}, argument);
}

}  // namespace orvelline::engine
