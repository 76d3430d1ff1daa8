// The two error pages. A description can quote the request, so all that a record says is escaped.
#pragma once

#include "contracts/Asp.h"
#include "support/ErrorRecord.h"

namespace orvelline {

// The markup of the device that asked. Compact HTML has no style sheet and no table. A WAP phone's page is a whole deck
// when the control owns the page, and otherwise the content of the page script's card.
enum class ErrorPageMarkup {
    Html,
    CompactHtml,
    WmlCard,
    WmlDeck,
};

class HtmlErrorPageWriter {
public:
    explicit HtmlErrorPageWriter(IResponse& response, ErrorPageMarkup markup = ErrorPageMarkup::Html)
        : response_(response), markup_(markup) {}

    // Nothing for an empty description.
    void writeShortPage(StringView description, LCID language);
    // One record of the long page; the first brings the heading with it.
    void writeLongEntry(const ErrorEntry& entry);
    // Closes a deck that the page opened.
    void finish();

private:
    bool isWml() const { return markup_ == ErrorPageMarkup::WmlCard || markup_ == ErrorPageMarkup::WmlDeck; }
    String escaped(StringView text) const;
    void writeLines(const std::vector<String>& lines);

    IResponse& response_;
    const ErrorPageMarkup markup_;
    bool headerWritten_ = false;
    bool deckOpen_ = false;
};

}  // namespace orvelline
