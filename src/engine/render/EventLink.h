// The one writer of event links: the adaptor's prefix, an argument and the adaptor's suffix.
//
//     html << u"<a href=\"" << Escaped(link.href(EventArgument(u"grow", path))) << u"\">";
#pragma once

#include <vector>

#include "platform/Text.h"

namespace orvelline::engine {

// The client function that encodes a text as EventValue does: js/encode.js, which a page with such a link loads.
inline constexpr StringView kClientEncoder = u"srEncode";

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
    // The value is what a script expression gives at the time of the click, and must come out encoded. Such an
    // argument is for a handler only.
    EventArgument& addExpression(StringView key, StringView expression);

    // The inside of a script's string literal in single quotes, each expression spliced in.
    String text() const { return joined(false); }
    // The same, encoded once more as a value: each text escaped here, each expression's result by the client.
    String encodedText() const { return joined(true); }

private:
    EventArgument() = default;
    String joined(bool isEncoded) const;

    // Texts at even positions and expressions at odd ones.
    std::vector<String> pieces_{String()};
};

// Makes sure that a "javascript:" address runs as it is written. Other addresses stay as they are.
String ProtectScriptAddress(StringView address);

// Both forms are yet to be escaped for their attribute. A plain address that ends in "=" takes the whole argument as
// the value of its last key, escaped once more: a phone's link keeps its event apart from the page's own query.
struct EventLink {
    String prefix;
    String suffix;

    String href(const EventArgument& argument) const;
    // A statement for "onclick" and its like.
    String handler(const EventArgument& argument) const;

private:
    String placed(const EventArgument& argument) const;
};

}  // namespace orvelline::engine
