/*
 * Cuts a text into records and cells by moving the front of rest_ forward. After each cell, next
 * looks at what follows: a comma leads to another cell, a line end or the end of the text closes
 * the record, and anything else fails. Cells are views of the input, except those with doubled
 * quotes, which live in unescaped_.
 */
#include "engine/report/CsvReader.h"

#include <algorithm>

#include "engine/report/ReportError.h"

namespace orvelline::engine {

CsvReader::CsvReader(StringView file, std::string_view text) : file_(file), rest_(text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (rest_.starts_with(kByteOrderMark)) rest_.remove_prefix(kByteOrderMark.size());
}

bool CsvReader::next() {
    cells_.clear();
    unescaped_.clear();
    while (takeLineEnd()) continue;
    if (rest_.empty()) return false;

    recordLine_ = line_;
    for (;;) {
        // A comma at the very end of the text still yields an empty last cell.
        cells_.push_back(rest_.starts_with('"') ? takeQuotedCell() : takePlainCell());
        if (rest_.empty() || takeLineEnd()) return true;
        if (rest_.front() == '\r') fail(u"a line must end in CR LF or in LF");
        if (rest_.front() != ',') fail(u"a quote must enclose the whole value, and be doubled inside it");
        rest_.remove_prefix(1);
    }
}

void CsvReader::fail(StringView reason) const { RaiseFileFault(file_, "line " + std::to_string(recordLine_), reason); }

bool CsvReader::takeLineEnd() {
    const size_t length = rest_.starts_with('\n') ? 1 : rest_.starts_with("\r\n") ? 2 : 0;
    if (length == 0) return false;
    rest_.remove_prefix(length);
    ++line_;
    return true;
}

std::string_view CsvReader::takePlainCell() {
    const auto end =
        std::find_if(rest_.begin(), rest_.end(), [](char c) { return c == ',' || c == '\n' || c == '\r' || c == '"'; });
    const std::string_view cell(rest_.begin(), end);
    rest_.remove_prefix(cell.size());
    return cell;
}

std::string_view CsvReader::takeQuotedCell() {
    size_t close = rest_.find('"', 1);
    while (close != std::string_view::npos && rest_.substr(close).starts_with("\"\"")) {
        close = rest_.find('"', close + 2);
    }
    if (close == std::string_view::npos) fail(u"a quoted value is never closed");

    const std::string_view cell = rest_.substr(1, close - 1);
    rest_.remove_prefix(close + 1);
    // Line ends inside quotes never reach takeLineEnd, so they are counted here.
    line_ += static_cast<size_t>(std::count(cell.begin(), cell.end(), '\n'));
    if (cell.find('"') == std::string_view::npos) return cell;

    // A deque does not move its strings as it grows, so views of earlier cells stay valid.
    std::string& plain = unescaped_.emplace_back();
    // Skips the second quote of each pair: a""b becomes a"b.
    for (size_t i = 0; i < cell.size(); i += cell[i] == '"' ? 2 : 1) plain += cell[i];
    return plain;
}

}  // namespace orvelline::engine
