/*
 * Gathers the entries of one failure in memory and appends them to the log file in a single call,
 * so that the blocks of requests failing at the same time stay whole.
 */
#include "support/ErrorLogWriter.h"

#include <mutex>

#include "platform/Calendar.h"
#include "platform/Files.h"

namespace orvelline {

namespace {

constexpr StringView kNextLine = u"\r\n  ";
constexpr std::string_view kByteOrderMark = "\xFF\xFE";

// Of two requests that fail at once, the second would find the file in use, or write the mark again.
std::mutex logLock;

std::string ToUtf16LittleEndian(StringView text) {
    std::string bytes;
    // The low byte goes first: 0x0041 becomes 41 00.
    for (char16_t c : text) bytes.append({static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)});
    return bytes;
}

}  // namespace

void ErrorLogWriter::writeEntry(const ErrorEntry& entry) {
    // Only the first entry writes the heading, so the entries of a chain share one date and time.
    if (block_.empty()) {
        const CalendarTime now = LocalTime();
        block_ << u"\r\nError:" << kNextLine << FormatShortDate(now) << u"  " << FormatTime(now) << kNextLine;
    }
    block_ << ErrorCodeText(entry.hr) << kNextLine;
    if (!entry.description.empty()) block_ << entry.description << kNextLine;
    if (!entry.source.empty()) block_ << entry.source << kNextLine;
    if (!entry.file.empty()) block_ << u"Line " << entry.line << u" in file: " << entry.file << kNextLine;
}

// The block isn't emptied, so this belongs after the last entry and is called once.
void ErrorLogWriter::flush() const {
    const std::string bytes = ToUtf16LittleEndian(block_);
    const std::lock_guard lock(logLock);
    static_cast<void>(AppendToFile(path_, bytes, kByteOrderMark));
}

}  // namespace orvelline
