// Operations whose result crosses COM, where a null text differs from an empty one.
#pragma once

#include "platform/Bstr.h"
#include "support/ResourceStrings.h"
#include "support/StringHelpers.h"

namespace orvelline {

inline Bstr IntegerToBstr(int32_t number) { return Bstr(ToString(number)); }

inline Bstr ConcatStrings(std::initializer_list<StringView> texts) { return Bstr(JoinText(texts, {})); }

// Up to but not including `end`, where -1 is the end of the text. Null unless that is a stretch of the text.
inline Bstr Substring(StringView text, int32_t start, int32_t end = -1) {
    const int64_t stop = end == -1 ? std::ssize(text) : end;
    if (start < 0 || start >= stop || stop > std::ssize(text)) return {};
    return Bstr(text.substr(start, static_cast<size_t>(stop - start)));
}

// Null when nothing but white space is there.
inline Bstr TrimBstr(StringView text) { return Substring(TrimWhitespace(text), 0); }

inline bool StartsWithAt(const Bstr& text, size_t position, StringView prefix) {
    return !text.isNull() && position <= text.view().size() && text.view().substr(position).starts_with(prefix);
}

inline Bstr ResourceBstrForLanguage(LCID language, StringId id) { return Bstr(LoadResString(language, id)); }
inline Bstr ResourceBstr(StringId id) { return ResourceBstrForLanguage(LOCALE_USER_DEFAULT, id); }

}  // namespace orvelline
