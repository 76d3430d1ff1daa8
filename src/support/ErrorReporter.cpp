/*
 * Reads the chain of error records once and writes it first to the error page and then to the log.
 * ReportFailedRequest sets up a reporter from the settings and runs it.
 */
#include "support/ErrorReporter.h"

#include "support/ErrorLogWriter.h"
#include "support/Settings.h"
#include "support/StringHelpers.h"

namespace orvelline {

void ErrorReporter::setDetailLevel(StringView level) { detailLevel_ = ToLowerAscii(level); }

void ErrorReporter::report(const _com_error& error, IResponse* response) const {
    if (!response) return;
    const std::vector<ErrorEntry> chain = ReadErrorChain(error);
    // An error without a record leaves neither page nor log entry.
    if (chain.empty()) return;

    HtmlErrorPageWriter page(*response, markup_);
    if (detailLevel_ == u"short") {
        page.writeShortPage(chain.front().description, language_);
    } else if (detailLevel_ == u"long") {
        for (const ErrorEntry& entry : chain) page.writeLongEntry(entry);
    }
    // Reached at every detail level, even one that has written nothing to the page.
    page.finish();

    if (logFile_.empty()) return;
    ErrorLogWriter log(logFile_);
    // The log gets the whole chain, whatever the page shows.
    for (const ErrorEntry& entry : chain) log.writeEntry(entry);
    log.flush();
}

void ReportFailedRequest(const _com_error& error, IResponse* response, LCID language, ErrorPageMarkup markup) noexcept {
    try {
        ErrorReporter reporter(language, markup);
        // A missing log file setting means no log, and a missing detail level means the short
        // page.
        reporter.setLogFile(ReadViewerRegistryString(u"ErrorLogFile").value_or(u""));
        reporter.setDetailLevel(ReadViewerRegistryString(u"ErrorInfo").value_or(u"short"));
        reporter.report(error, response);
    } catch (const std::bad_alloc&) {
        // The page script still gets the failure itself, which matters more than the report of it.
    }
}

}  // namespace orvelline
