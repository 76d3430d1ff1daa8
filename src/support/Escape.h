// Makes a text safe for the place where it is written. Nested places nest the calls, from the inside out:
//
//     html << u"<a onclick=\"show('" << Attribute(ScriptString(name)) << u"')\">" << EscapeHtml(name) << u"</a>";
//
// Every result ends before the text's first NUL, which would otherwise cut off the markup that follows.
#pragma once

#include "platform/Text.h"

namespace orvelline {

// Text between tags: " & < and > become entities.
String EscapeHtml(StringView text);
// An attribute's value in either kind of quotes.
String Attribute(StringView text);
// Text or an attribute's value in a WML deck, where $ starts a variable. What XML forbids becomes U+FFFD.
String Wml(StringView text);

// The character that starts at `at`, a surrogate pair as one, and `at` moved past it. What XML 1.0 forbids (the C0
// controls but tab, LF and CR, an unpaired surrogate, U+FFFE and U+FFFF) comes back as U+FFFD: no text may keep a
// phone's parser from reading the deck, nor stand raw in compact HTML. Every markup writer reads its text through this.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;
char32_t NextMarkupCharacter(StringView text, size_t& at);
// The whole text so read, one unit for each unit.
String MarkupCharacters(StringView text);

// Escapes the backslash and both quotes. That is too little for a text from outside: use ScriptString.
String EscapeJsString(StringView text);
// The inside of a script's string literal. It can end neither the literal, nor its line, nor the script element.
String ScriptString(StringView text);

// A whole address. Percent-encodes what an address never holds: control characters, the space, quotes, angle brackets
// and the backslash. Escapes and separators that it already has stay.
String Address(StringView url);
// A value in an event argument, which UrlDecode reads back: ASCII only, so that a browser sends it as it stands. A
// character up to U+00FF is "%XX", and each UTF-16 unit above that "%uXXXX".
String EventValue(StringView text);
inline bool IsScriptAddress(StringView address) { return address.starts_with(u"javascript:"); }
// The script of a javascript: address, which the browser percent-decodes once before it runs it.
String ScriptAddress(StringView script);

// The ASCII letters and digits only: makes a client-side identifier of a control's name.
String KeepAlphanumeric(StringView text);

}  // namespace orvelline
