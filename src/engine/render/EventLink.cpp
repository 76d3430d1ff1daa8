#include "engine/render/EventLink.h"

#include "support/Escape.h"
#include "support/StringHelpers.h"

namespace orvelline::engine {
namespace {

// Of all that an encoded value may hold, only the line separators can end a script's string.
String ScriptCall(const EventLink& link, StringView argument) {
    String call = link.prefix;
    call.reserve(call.size() + argument.size() + link.suffix.size());
    for (const char16_t c : argument) {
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
    whole.pieces_.back() = argument;
    return whole;
}

EventArgument& EventArgument::add(StringView key, StringView value) { return addVerbatim(key, EventValue(value)); }

EventArgument& EventArgument::addEncodedTwice(StringView key, StringView value) { return add(key, EventValue(value)); }

EventArgument& EventArgument::addVerbatim(StringView key, StringView value) {
    String& text = pieces_.back();
    if (!text.empty() || pieces_.size() > 1) text += u'&';
    text.append(key).append(u"=").append(value);
    return *this;
}

EventArgument& EventArgument::addExpression(StringView key, StringView expression) {
    addVerbatim(key, {});
    pieces_.emplace_back(expression);
    pieces_.emplace_back();
    return *this;
}

String EventArgument::joined(bool isEncoded) const {
    String text;
    for (size_t i = 0; i < pieces_.size(); ++i) {
        if (i % 2 == 0) {
            text += isEncoded ? EventValue(pieces_[i]) : pieces_[i];
        } else {
            text.append(isEncoded ? u"' + " + String(kClientEncoder) + u"(" : u"' + ")
                .append(pieces_[i])
                .append(isEncoded ? u") + '" : u" + '");
        }
    }
    return text;
}

String ProtectScriptAddress(StringView address) {
    return IsScriptAddress(address) ? ScriptAddress(address) : String(address);
}

String EventLink::href(const EventArgument& argument) const {
    if (IsScriptAddress(prefix)) return ScriptAddress(ScriptCall(*this, argument.text()));
    return prefix + placed(argument) + suffix;
}

String EventLink::handler(const EventArgument& argument) const {
    // At the start of a statement "javascript:" is a label, and does no harm.
    if (IsScriptAddress(prefix)) return ScriptCall(*this, argument.text());
    return ScriptCall({u"window.location='" + ScriptString(prefix), ScriptString(suffix) + u"'"}, placed(argument));
}

String EventLink::placed(const EventArgument& argument) const {
    return !IsScriptAddress(prefix) && prefix.ends_with(u'=') ? argument.encodedText() : argument.text();
}

}  // namespace orvelline::engine
