// Reads RFC 4180 text record by record. Lines may also end in a bare LF, and empty lines are passed over.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Text.h"

namespace orvelline::engine {

class CsvReader {
public:
    // The text must outlive the reader. The file's name is for messages.
    CsvReader(StringView file, std::string_view text);

    // False at the end of the text.
    bool next();

    // Valid until the next record is read.
    const std::vector<std::string_view>& cells() const { return cells_; }

    // Raises a fault at the line on which the current record begins.
    [[noreturn]] void fail(StringView reason) const;

private:
    bool takeLineEnd();
    std::string_view takePlainCell();
    std::string_view takeQuotedCell();

    String file_;
    std::string_view rest_;
    size_t line_ = 1;
    size_t recordLine_ = 1;
    std::vector<std::string_view> cells_;
    std::deque<std::string> unescaped_;  // the cells that held a doubled quote
};

}  // namespace orvelline::engine
