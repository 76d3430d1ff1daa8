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

// A pair of an argument, behind those that it has already.
void AppendPair(String& text, bool isFirst, StringView key, StringView value) {
    if (!isFirst) text += u'&';
    text.append(key).append(u"=").append(value);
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
    AppendPair(text_, text_.empty(), key, value);
    return *this;
}

String EventArgument::encodedText() const { return EventValue(text_); }

ScriptedArgument EventArgument::addExpression(StringView key, StringView expression) const {
    ScriptedArgument scripted(*this);
    scripted.addExpression(key, expression);
    return scripted;
}

ScriptedArgument& ScriptedArgument::add(StringView key, StringView value) { return addPair(key, EventValue(value)); }

ScriptedArgument& ScriptedArgument::addExpression(StringView key, StringView expression) {
    addPair(key, {});
    pieces_.push_back({Piece::Kind::Expression, String(expression)});
    return *this;
}

ScriptedArgument& ScriptedArgument::addPair(StringView key, StringView value) {
    const bool isFirst = pieces_.size() == 1 && pieces_.front().text.empty();
    if (pieces_.back().kind != Piece::Kind::Text) pieces_.push_back({Piece::Kind::Text, {}});
    AppendPair(pieces_.back().text, isFirst, key, value);
    return *this;
}

String ScriptedArgument::joined(bool isEncoded) const {
    String text;
    for (const Piece& piece : pieces_) {
        if (piece.kind == Piece::Kind::Text) {
            text += isEncoded ? EventValue(piece.text) : piece.text;
        } else if (isEncoded) {
            text.append(u"' + ").append(kClientEncoder).append(u"(").append(piece.text).append(u") + '");
        } else {
            text.append(u"' + ").append(piece.text).append(u" + '");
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

String EventLink::handler(const EventArgument& argument) const { return handlerOf(argument); }

String EventLink::handler(const ScriptedArgument& argument) const { return handlerOf(argument); }

template <class Argument>
String EventLink::handlerOf(const Argument& argument) const {
    // At the start of a statement "javascript:" is a label, and does no harm.
    if (IsScriptAddress(prefix)) return ScriptCall(*this, argument.text());
    return ScriptCall({u"window.location='" + ScriptString(prefix), ScriptString(suffix) + u"'"}, placed(argument));
}

template <class Argument>
String EventLink::placed(const Argument& argument) const {
    return EncodesArgumentAgain(prefix) ? argument.encodedText() : argument.text();
}

}  // namespace orvelline::engine
