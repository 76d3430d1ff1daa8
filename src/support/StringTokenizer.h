// Splits a text at delimiters of any length, except inside quotes. The delimiters are tokens too.
#pragma once

#include <optional>
#include <vector>

#include "platform/Text.h"

namespace orvelline {

class StringTokenizer {
public:
    struct Token {
        String text;
        bool isDelimiter = false;
    };

    // Delimiters are tried in their order. Without a quote nothing is quoted; inside quotes, the escape stands for
    // the quote.
    StringTokenizer(StringView input, std::vector<String> delimiters, StringView quote = {}, StringView escape = {});

    // Nothing at the end of the input. Only a pair of quotes gives an empty token.
    std::optional<Token> nextToken();
    bool atEnd() const { return position_ == input_.size(); }

    // From here on it is text like any other. Removes the first that is equal, if there is one.
    void removeDelimiter(StringView delimiter);
    // The form that nextToken reads back as one token.
    String quoteText(StringView text) const;

private:
    bool isAhead(StringView expected) const;
    bool skip(StringView expected);
    const String* delimiterAhead() const;

    String input_;
    size_t position_ = 0;
    std::vector<String> delimiters_;
    String quote_;
    String escape_;
};

// The pieces of a list that are not empty, without the delimiters.
std::vector<String> SplitTokens(StringView text, StringView delimiter);

}  // namespace orvelline
