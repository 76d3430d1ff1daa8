/*
 * Finds the end of an HTTP/1.1 request in a buffer that grows from call to call. update() first
 * runs readHeader() until the blank line, which passes the header to readFields() to choose
 * between a fixed length and chunks. After that, update() compares the buffer's size with size_,
 * or lets readChunks() walk the chunks. Positions are kept as offsets into the whole buffer, so
 * the caller must not drop bytes from its front between calls. Complete and Refused are final.
 */
#include "host/RequestFrame.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace orvelline::host {
namespace {

constexpr size_t kLongestChunkLine = 1024;
constexpr std::string_view kLineEnd = "\r\n";

// The characters a field name may have. Space is not among them, so "Host :" is refused.
bool IsTokenCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The cast matters: tolower is undefined for a negative char, which a byte above 127 can be.
bool SameName(std::string_view name, std::string_view other) {
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    return std::ranges::equal(name, other, [&](char a, char b) { return lower(a) == lower(b); });
}

// The number, or the largest there is when it has too many digits; nothing when it is no number at all.
std::optional<uint64_t> NumberOf(std::string_view digits, int base) {
    uint64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    // On overflow from_chars still moves past all the digits, so this test lets a number that is
    // too large through to the next line.
    if (digits.empty() || end != digits.data() + digits.size()) return std::nullopt;
    return error == std::errc::result_out_of_range ? std::numeric_limits<uint64_t>::max() : number;
}

}  // namespace

RequestFrame::State RequestFrame::update(std::string_view bytes) {
    if (state_ == State::Incomplete && !hasHeader()) readHeader(bytes);
    // A header that became whole just now goes on to its body in the same call, since no more
    // bytes may come.
    if (state_ != State::Incomplete || !hasHeader()) return state_;
    if (chunked_) return readChunks(bytes);
    if (bytes.size() >= size_) state_ = State::Complete;
    return state_;
}

RequestFrame::State RequestFrame::refuse(int status, std::string reason) {
    status_ = status;
    reason_ = std::move(reason);
    return state_ = State::Refused;
}

// Every line ends in CR LF, and a bare CR or LF is refused: a reader that took either for the end of a line would see
// other fields.
RequestFrame::State RequestFrame::readHeader(std::string_view bytes) {
    for (; scanned_ < bytes.size(); ++scanned_) {
        if (scanned_ >= kLargestHeader) return refuse(431, "The request's header is larger than 64 KB");
        const char c = bytes[scanned_];
        if (c == '\r') {
            // The LF may be in the next piece. scanned_ stays on the CR, so the next call looks at
            // it again.
            if (scanned_ + 1 == bytes.size()) break;
            if (bytes[scanned_ + 1] != '\n') return refuse(400, "A line of the request ends in a bare CR");
            continue;
        }
        if (c != '\n') continue;
        if (scanned_ == 0 || bytes[scanned_ - 1] != '\r') return refuse(400, "A line of the request ends without CR");
        // The line holds something before its CR LF, so it is not the blank line that ends the
        // header.
        if (scanned_ - 1 > lineStart_) {
            lineStart_ = scanned_ + 1;
            continue;
        }
        if (lineStart_ == 0) return refuse(400, "The request line is empty");
        bodyAt_ = scanned_ + 1;
        // The blank line is left out, so every line readFields() sees is nonempty and ends in CR
        // LF. Its find() and front() rely on that.
        return readFields(bytes.substr(0, lineStart_));
    }
    return state_;
}

RequestFrame::State RequestFrame::readFields(std::string_view header) {
    std::optional<uint64_t> length;
    std::optional<std::string> codings;
    for (size_t at = header.find(kLineEnd) + kLineEnd.size(); at < header.size();) {
        const size_t end = header.find(kLineEnd, at);
        const std::string_view line = header.substr(at, end - at);
        at = end + kLineEnd.size();
        if (line.front() == ' ' || line.front() == '\t') return refuse(400, "A header field goes on over two lines");
        const size_t colon = line.find(':');
        const std::string_view name = line.substr(0, colon);
        if (colon == line.npos || name.empty() || !std::ranges::all_of(name, IsTokenCharacter)) {
            return refuse(400, "A header field has no name of the proper form");
        }
        const std::string_view value = Trimmed(line.substr(colon + 1));
        if (SameName(name, "Content-Length")) {
            // An empty value passes all_of, and NumberOf() then turns it down. Signs and lists
            // such as "5, 5" fail here.
            const std::optional<uint64_t> number =
                std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; }) ? NumberOf(value, 10)
                                                                                        : std::nullopt;
            if (!number) return refuse(400, "The request's length is not a number");
            if (length && *length != *number) return refuse(400, "The request gives two lengths");
            length = number;
        } else if (SameName(name, "Transfer-Encoding")) {
            // Repeated fields count as one list in their order: "gzip" and then "chunked" become
            // "gzip,chunked", which gets 501, while "chunked,gzip" gets 400.
            codings = codings ? *codings + ',' + std::string(value) : std::string(value);
        } else if (SameName(name, "Expect")) {
            expectsContinue_ = SameName(value, "100-continue");
        }
    }

    if (codings) {
        if (length) return refuse(400, "The request gives both a length and a transfer coding");
        // Without a comma rfind gives npos, and npos + 1 wraps to 0, so the whole text is taken.
        const std::string_view last = Trimmed(std::string_view(*codings).substr(codings->rfind(',') + 1));
        if (!SameName(last, "chunked")) return refuse(400, "The request's body has no end that can be found");
        if (!SameName(Trimmed(*codings), "chunked")) return refuse(501, "Only the chunked transfer coding is known");
        chunked_ = true;
        chunkAt_ = bodyAt_;
        return state_;
    }
    // A length too large for 64 bits was read as the maximum, so it normally ends here with 413,
    // before the sum below.
    if (length.value_or(0) > largestBody_) {
        return refuse(413, "The body is larger than " + std::to_string(largestBody_) + " bytes");
    }
    size_ = bodyAt_ + length.value_or(0);
    return state_;
}

RequestFrame::State RequestFrame::readChunks(std::string_view bytes) {
    for (;;) {
        const size_t lineEnd = bytes.find(kLineEnd, chunkAt_);
        const size_t lineSize = (lineEnd == bytes.npos ? bytes.size() : lineEnd) - chunkAt_;
        if (lineSize > kLongestChunkLine) return refuse(400, "A chunk's size line is too long");
        if (lineEnd == bytes.npos) return state_;
        const std::string_view line = bytes.substr(chunkAt_, lineSize);
        // Whatever follows a ';' is skipped: "1a;x=1" has two digits and a size of 26.
        const size_t digits = std::ranges::find_if_not(line, IsHexDigit) - line.begin();
        if (digits == 0 || (digits < line.size() && line[digits] != ';')) {
            return refuse(400, "A chunk's size is not a hexadecimal number");
        }
        const uint64_t size = *NumberOf(line.substr(0, digits), 16);
        // bodyBytes_ stays within largestBody_, so the subtraction cannot wrap, as adding a huge
        // size could.
        if (size > largestBody_ - bodyBytes_) {
            return refuse(413, "The body is larger than " + std::to_string(largestBody_) + " bytes");
        }

        const size_t dataAt = lineEnd + kLineEnd.size();
        // chunkAt_ has not moved, so the next call reads this size line again.
        if (bytes.size() < dataAt + size + kLineEnd.size()) return state_;
        if (bytes.substr(dataAt + size, kLineEnd.size()) != kLineEnd) {
            return refuse(400, size == 0 ? "The body ends in trailer fields, which are not supported"
                                         : "A chunk does not end where its size says");
        }
        // With chunkAt_ at 100, "5", CR LF, "hello", CR LF puts the data at 103 and the next size
        // line at 110.
        chunkAt_ = dataAt + size + kLineEnd.size();
        if (size == 0) {
            size_ = chunkAt_;
            return state_ = State::Complete;
        }
        bodyBytes_ += size;
        // Chunks of a byte each would make the request several times the body.
        if (chunkAt_ - bodyAt_ > 2 * largestBody_) return refuse(413, "The body comes in too many chunks");
    }
}

}  // namespace orvelline::host
