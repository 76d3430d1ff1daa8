// The buffer in which markup and other texts are put together. It escapes nothing: see Escape.h.
//
//     html << u"<td width=\"" << width << u"\">" << EscapeHtml(text) << u"</td>";
#pragma once

#include <charconv>
#include <concepts>
#include <iterator>

#include "platform/Text.h"
#include "support/StringHelpers.h"

namespace orvelline {

class WideStringBuilder {
public:
    WideStringBuilder& operator<<(StringView text) {
        text_.append(text);
        return *this;
    }
    // A null pointer appends nothing.
    WideStringBuilder& operator<<(const char16_t* text) { return *this << ViewOf(text); }
    WideStringBuilder& operator<<(char16_t c) {
        text_.push_back(c);
        return *this;
    }
    template <std::integral Number>
    WideStringBuilder& operator<<(Number number) {
        char digits[24];
        const char* end = std::to_chars(digits, std::end(digits), number).ptr;
        for (const char* digit = digits; digit != end; ++digit) text_.push_back(static_cast<char16_t>(*digit));
        return *this;
    }
    // These would silently come out as a number or a character.
    WideStringBuilder& operator<<(bool) = delete;
    WideStringBuilder& operator<<(char) = delete;
    WideStringBuilder& operator<<(double) = delete;

    // Makes room for that many more characters.
    void reserve(size_t count) { text_.reserve(text_.size() + count); }
    void clear() { text_.clear(); }

    bool empty() const { return text_.empty(); }
    size_t length() const { return text_.size(); }
    const char16_t* c_str() const { return text_.c_str(); }
    StringView view() const { return text_; }
    operator StringView() const { return text_; }
    // The whole text: a NUL in it is a character like any other, which markup replaces where it leaves a control.
    String toWString() const { return text_; }

private:
    String text_;
};

}  // namespace orvelline
