// The one writer of event links: the adaptor's prefix, an argument and the adaptor's suffix.
//
//     html << u"<a href=\"" << Escaped(link.href(EventArgument(u"grow", path))) << u"\">";
#pragma once

#include <vector>

#include "platform/Text.h"

namespace orvelline::engine {

class ScriptedArgument;

// The pairs of an event's argument. Keys are our own; values may be hostile.
class EventArgument {
public:
    EventArgument(StringView key, StringView value) { add(key, value); }
    // An argument that a control has put together.
    static EventArgument Verbatim(StringView argument);

    EventArgument& add(StringView key, StringView value);
    // For the keys whose values the controls decode a second time.
    EventArgument& addEncodedTwice(StringView key, StringView value);
    // The value is encoded already, or is the control's own.
    EventArgument& addVerbatim(StringView key, StringView value);
    // The value is what a script expression gives at the time of the click: the argument becomes a script's.
    ScriptedArgument addExpression(StringView key, StringView expression) const;

    // The pairs as the server reads them.
    const String& text() const { return text_; }
    // The same, encoded once more as a value.
    String encodedText() const;

private:
    EventArgument() = default;

    String text_;
};

// An argument of which some values are script expressions, spliced in at the time of the click. Only a handler runs
// a script, so only EventLink::handler takes one.
class ScriptedArgument {
public:
    explicit ScriptedArgument(const EventArgument& pairs) : pieces_{{Piece::Kind::Text, pairs.text()}} {}

    ScriptedArgument& add(StringView key, StringView value);
    ScriptedArgument& addExpression(StringView key, StringView expression);

    // The inside of a script's string literal in single quotes, each expression spliced in.
    String text() const { return joined(false); }
    // The same, encoded once more as a value: each text escaped here, each expression's result by the client.
    String encodedText() const { return joined(true); }

private:
    struct Piece {
        enum class Kind { Text, Expression } kind;
        String text;
    };

    ScriptedArgument& addPair(StringView key, StringView value);
    String joined(bool isEncoded) const;

    std::vector<Piece> pieces_;
};

// Makes sure that a "javascript:" address runs as it is written. Other addresses stay as they are.
String ProtectScriptAddress(StringView address);

// Both forms are yet to be escaped for their attribute. The argument is encoded once more where the prefix asks for it
// (EncodesArgumentAgain).
struct EventLink {
    String prefix;
    String suffix;

    String href(const EventArgument& argument) const;
    // An address runs no script, so it can hold no expression.
    String href(const ScriptedArgument& argument) const = delete;
    // A statement for "onclick" and its like.
    String handler(const EventArgument& argument) const;
    String handler(const ScriptedArgument& argument) const;

private:
    template <class Argument>
    String handlerOf(const Argument& argument) const;
    template <class Argument>
    String placed(const Argument& argument) const;
};

}  // namespace orvelline::engine
