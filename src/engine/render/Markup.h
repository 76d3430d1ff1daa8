// The one writer of markup. A literal goes in as it is; any other text must say how it is to be escaped:
//
//     html << u"<td title=\"" << Escaped(name) << u"\">" << Escaped(text) << u"</td>";
#pragma once

#include <cstdint>

#include "support/WideStringBuilder.h"

namespace orvelline::engine {

// Text for the content of an element, or for an attribute in double quotes.
struct Escaped {
    explicit Escaped(StringView text) : text(text) {}
    StringView text;
};

// Markup that is trusted: our own, or the page script's.
struct Raw {
    explicit Raw(StringView markup) : markup(markup) {}
    StringView markup;
};

class Markup {
public:
    enum class Dialect {
        Html,
        AsciiHtml,  // for a document without a charset: character references stand for the rest of Unicode
        Wml,
    };

    Dialect dialect() const { return dialect_; }
    void setDialect(Dialect dialect) { dialect_ = dialect; }
    void reserve(size_t more) { text_.reserve(more); }
    StringView text() const { return text_; }

    template <size_t size>
    Markup& operator<<(const char16_t (&literal)[size]) {
        text_ << StringView(literal, size - 1);
        return *this;
    }
    Markup& operator<<(Raw raw) {
        text_ << raw.markup;
        return *this;
    }
    Markup& operator<<(Escaped escaped);
    template <std::integral Number>
    Markup& operator<<(Number number) {
        text_ << number;
        return *this;
    }

private:
    void writeReference(char32_t code);

    WideStringBuilder text_;
    Dialect dialect_ = Dialect::Html;
};

}  // namespace orvelline::engine
