#include "support/HtmlErrorPageWriter.h"

#include "support/ComCall.h"
#include "support/Escape.h"
#include "support/ResourceStrings.h"
#include "support/WideStringBuilder.h"

namespace orvelline {

void HtmlErrorPageWriter::writeShortPage(StringView description, LCID language) {
    if (description.empty()) return;
    const String heading(LoadResString(language, StringId::ErrorPageHeading));
    writeLines({
        u"<link rel='stylesheet' type='text/css' href='/sorvanereportviewers/css/exception.css'>",
        u"<table class='srExceptionBorder' width='100%' cellspacing=1 cellpadding=0 border=0>",
        u"<Tr><td class='srExceptionHeader'>" + heading + u"</td></tr>",
        u"<tr>",
        u"<td>",
        u"<table width='100%' border=0 cellpadding=5 cellspacing=0>",
        u"<tr>",
        u"<TD class='srExceptionElement'>",
        u"<table border=0 cellpadding=5 cellspacing=0>",
        u"<tr><td><span class='srExceptionText'>",
        EscapeHtml(description),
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
    if (!std::exchange(headerWritten_, true)) lines = {u"<b>An error occurred</b>", u"", u"Error Stack Trace:", u""};
    if (!entry.description.empty()) lines.push_back(EscapeHtml(entry.description));
    lines.push_back(u"Error code: " + ErrorCodeText(entry.hr));
    if (!entry.source.empty()) lines.push_back(u"Source: " + EscapeHtml(entry.source));
    if (!entry.file.empty()) lines.push_back(u"File: " + EscapeHtml(entry.file) + u" at line " + ToString(entry.line));
    lines.emplace_back();
    writeLines(lines);
}

void HtmlErrorPageWriter::writeLines(const std::vector<String>& lines) {
    WideStringBuilder html;
    for (const String& line : lines) html << u"<p>" << line << u"</p>\r\n";
    // A response that takes no more text must not keep the failure out of the log.
    TryCall(response_, &IResponse::Write, html.view());
}

}  // namespace orvelline
