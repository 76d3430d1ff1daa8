// One failed request's block in the error log, a UTF-16LE text file that is only ever appended to.
#pragma once

#include "support/ErrorRecord.h"
#include "support/WideStringBuilder.h"

namespace orvelline {

class ErrorLogWriter {
public:
    explicit ErrorLogWriter(StringView path) : path_(path) {}

    void writeEntry(const ErrorEntry& entry);
    // A log that cannot be written loses the block; there is nowhere left to say so.
    void flush() const;

private:
    String path_;
    WideStringBuilder block_;
};

}  // namespace orvelline
