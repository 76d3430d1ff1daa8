/*
 * Cuts a text into pieces and the delimiters between them, moving one position forward through it.
 * Each call of nextToken gives either the delimiter at that position or the text up to the next
 * delimiter outside quotes.
 */
#include "support/StringTokenizer.h"

#include <algorithm>

#include "support/StringHelpers.h"

namespace orvelline {

StringTokenizer::StringTokenizer(StringView input, std::vector<String> delimiters, StringView quote, StringView escape)
    : input_(UpToNul(input)), delimiters_(std::move(delimiters)), quote_(quote), escape_(escape) {}

std::optional<StringTokenizer::Token> StringTokenizer::nextToken() {
    if (atEnd()) return std::nullopt;
    // Where a quote and a delimiter both match, the quote wins.
    if (const String* delimiter = delimiterAhead(); delimiter && !isAhead(quote_)) {
        position_ += delimiter->size();
        return Token{*delimiter, true};
    }

    Token token;
    bool quoted = false;
    while (!atEnd()) {
        // The escape must be tried before the quote: if it is the quote doubled, 'it''s' would
        // otherwise lose its apostrophe. A quote that is never closed runs to the end of the
        // input.
        if (quoted && skip(escape_)) {
            token.text += quote_;
        } else if (skip(quote_)) {
            quoted = !quoted;
        } else if (!quoted && delimiterAhead()) {
            break;
        } else {
            token.text += input_[position_++];
        }
    }
    return token;
}

void StringTokenizer::removeDelimiter(StringView delimiter) {
    const auto found = std::ranges::find(delimiters_, delimiter);
    if (found != delimiters_.end()) delimiters_.erase(found);
}

String StringTokenizer::quoteText(StringView text) const { return quote_ + ReplaceAll(text, quote_, escape_) + quote_; }

bool StringTokenizer::isAhead(StringView expected) const {
    // An empty quote or delimiter is never ahead; if it were, nextToken would loop without moving
    // on.
    return !expected.empty() && StringView(input_).substr(position_).starts_with(expected);
}

bool StringTokenizer::skip(StringView expected) {
    if (!isAhead(expected)) return false;
    position_ += expected.size();
    return true;
}

const String* StringTokenizer::delimiterAhead() const {
    // The first match wins, so "<=" must be listed before "<" to be found.
    for (const String& delimiter : delimiters_) {
        if (isAhead(delimiter)) return &delimiter;
    }
    return nullptr;
}

std::vector<String> SplitTokens(StringView text, StringView delimiter) {
    StringTokenizer tokenizer(text, {String(delimiter)});
    std::vector<String> pieces;
    while (auto token = tokenizer.nextToken()) {
        if (!token->isDelimiter) pieces.push_back(std::move(token->text));
    }
    return pieces;
}

}  // namespace orvelline
