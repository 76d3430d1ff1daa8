// The name=value pairs of a post-back's event argument, or of any other query string.
#pragma once

#include <map>

#include "platform/Text.h"

namespace orvelline {

// Names are case-sensitive.
class EventArgumentMap {
public:
    bool contains(StringView name) const { return pairs_.contains(name); }
    // Empty for an absent name.
    const String& getValue(StringView name) const;
    // A name that is there already keeps its first value.
    void add(StringView name, String value) { pairs_.emplace(name, std::move(value)); }

    bool empty() const { return pairs_.empty(); }
    auto begin() const { return pairs_.begin(); }
    auto end() const { return pairs_.end(); }

private:
    std::map<String, String, std::less<>> pairs_;
};

// Values are decoded and names are not. A piece without "=" is ignored.
EventArgumentMap ParseQueryString(StringView query);

// "+" is a space. Each escape is one character, "%XX" up to U+00FF and "%uXXXX" one UTF-16 unit, and never a byte of a
// UTF-8 sequence. A percent sign that starts no such escape stays, with what follows it, as a script's unescape leaves
// it. The result ends at its first NUL.
String UrlDecode(StringView text);

}  // namespace orvelline
