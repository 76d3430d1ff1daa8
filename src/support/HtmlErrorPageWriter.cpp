/*
 * Builds an error page in pieces and writes each to the response as it is made. Short pages and
 * long entries both hand their lines to writeLines, which adds the line markup for the device,
 * opens a WML deck before its first lines and cleans the finished markup. Two flags carry state
 * between calls, one for the long page's heading and one for the open deck. finish comes last: in
 * deck mode, a later write would open a second deck.
 */
#include "support/HtmlErrorPageWriter.h"

#include <utility>

#include "support/ComCall.h"
#include "support/Escape.h"
#include "support/ResourceStrings.h"
#include "support/WebFiles.h"
#include "support/WideStringBuilder.h"
#include "support/WmlDeck.h"

namespace orvelline {
void HtmlErrorPageWriter::writeShortPage(StringView description, LCID language) {
    // Returns before writeLines is reached, so an empty description does not open a deck either.
    if (description.empty()) return;
    const String heading(LoadResString(language, StringId::ErrorPageHeading));
    if (markup_ != ErrorPageMarkup::Html) {
        return writeLines({u"<b>" + escaped(heading) + u"</b>", escaped(description)});
    }
    writeLines({
        u"<link rel='stylesheet' type='text/css' href='" + StyleSheetPath(u"exception.css") + u"'>",
        u"<table class='srExceptionBorder' width='100%' cellspacing=1 cellpadding=0 border=0>",
        u"<Tr><td class='srExceptionHeader'>" + heading + u"</td></tr>",
        u"<tr>",
        u"<td>",
        u"<table width='100%' border=0 cellpadding=5 cellspacing=0>",
        u"<tr>",
        u"<TD class='srExceptionElement'>",
        u"<table border=0 cellpadding=5 cellspacing=0>",
        u"<tr><td><span class='srExceptionText'>",
        escaped(description),
        u"</span></td></tr>",
        u"</table>",
        u"</td>",
        u"</tr>",
        u"</table>",
        u"</td>",
        u"</tr>",
        u"</table>",
    });
}

void HtmlErrorPageWriter::writeLongEntry(const ErrorEntry& entry) {
    std::vector<String> lines;
    // The exchange sets the flag and yields its old value, so later entries start with an empty
    // list. The empty texts become blank lines.
    if (!std::exchange(headerWritten_, true)) lines = {u"<b>An error occurred</b>", u"", u"Error Stack Trace:", u""};
    if (!entry.description.empty()) lines.push_back(escaped(entry.description));
    lines.push_back(u"Error code: " + ErrorCodeText(entry.hr));
    if (!entry.source.empty()) lines.push_back(u"Source: " + escaped(entry.source));
    if (!entry.file.empty()) lines.push_back(u"File: " + escaped(entry.file) + u" at line " + ToString(entry.line));
    // Sets this record apart from the next one.
    lines.emplace_back();
    writeLines(lines);
}

void HtmlErrorPageWriter::finish() {
    // True only when writeLines has opened a deck, so for other markup, or on a second call,
    // nothing is written.
    if (std::exchange(deckOpen_, false)) {
        TryCall(response_, &IResponse::Write, String(wml_deck::kCardEnd) + u"\r\n" + String(wml_deck::kEnd));
    }
}

// A description may quote the request or the report's data, control characters and all: writeLines cleans them.
String HtmlErrorPageWriter::escaped(StringView text) const { return isWml() ? Wml(text) : EscapeHtml(text); }

// In WML a paragraph holds the lines, whether of the deck or of the page script's card.
void HtmlErrorPageWriter::writeLines(const std::vector<String>& lines) {
    WideStringBuilder html;
    // The && leaves the flag alone for other markup, which keeps finish from closing a deck that
    // was never begun.
    if (markup_ == ErrorPageMarkup::WmlDeck && !std::exchange(deckOpen_, true)) {
        TryCall(response_, &IResponse::put_ContentType, u"text/vnd.wap.wml");
        html << wml_deck::kHead << u"\r\n" << wml_deck::kCardStart << u"\r\n";
    }
    // The lines are markup already, with their quoted parts escaped by the callers. Escaping them
    // here would show the tags as text.
    for (const String& line : lines) {
        if (isWml()) {
            html << line << u"<br/>\r\n";
        } else {
            html << u"<p>" << line << u"</p>\r\n";
        }
    }
    // A response that takes no more text must not keep the failure out of the log.
    TryCall(response_, &IResponse::Write, WritableMarkup(html.view(), FindForbiddenInMarkup(html.view())));
}

}  // namespace orvelline
