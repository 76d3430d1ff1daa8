// Tells of a request that failed: to its user in an error page, and to the administrator in the error log.
#pragma once

#include "contracts/Asp.h"
#include "platform/ComError.h"
#include "support/HtmlErrorPageWriter.h"

namespace orvelline {

class ErrorReporter {
public:
    // Writes neither page nor log until it is told to. The language is that of the short page's heading, and the
    // markup that of the device.
    explicit ErrorReporter(LCID language, ErrorPageMarkup markup = ErrorPageMarkup::Html)
        : language_(language), markup_(markup) {}

    void setLogFile(StringView path) { logFile_ = path; }
    // "short" shows the outermost description, "long" the whole chain, and any other level no page. In any case.
    void setDetailLevel(StringView level);

    // Without a response nothing is written, not even the log.
    void report(const _com_error& error, IResponse* response) const;

private:
    LCID language_;
    ErrorPageMarkup markup_;
    String logFile_;
    String detailLevel_;
};

// Reports as the settings "ErrorLogFile" and "ErrorInfo" ask.
void ReportFailedRequest(const _com_error& error, IResponse* response, LCID language,
                         ErrorPageMarkup markup = ErrorPageMarkup::Html) noexcept;

}  // namespace orvelline
