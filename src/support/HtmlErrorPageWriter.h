// The two error pages. A description can quote the request, so all that a record says is escaped.
#pragma once

#include "contracts/Asp.h"
#include "support/ErrorRecord.h"

namespace orvelline {

class HtmlErrorPageWriter {
public:
    explicit HtmlErrorPageWriter(IResponse& response) : response_(response) {}

    // Nothing for an empty description.
    void writeShortPage(StringView description, LCID language);
    // One record of the long page; the first brings the heading with it.
    void writeLongEntry(const ErrorEntry& entry);

private:
    void writeLines(const std::vector<String>& lines);

    IResponse& response_;
    bool headerWritten_ = false;
};

}  // namespace orvelline
