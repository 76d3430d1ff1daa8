// A PDF with its streams inflated, so that a test can read what its pages and fonts say.
#pragma once

#include <string>
#include <string_view>

#include <zlib.h>

namespace orvelline::test {

// Copies the bytes between packed streams unchanged and swaps each stream for its inflated
// content. Offsets elsewhere in the file aren't adjusted, so the result is for searching, not for
// opening as a PDF.
inline std::string Inflated(std::string_view pdf) {
    constexpr std::string_view kPacked = "/Filter/FlateDecode>>\nstream\n";
    std::string plain;
    for (size_t at = 0;;) {
        const size_t found = pdf.find(kPacked, at);
        if (found == std::string_view::npos) return plain + std::string(pdf.substr(at));
        // The length must stand directly before the filter: the text between them is read as the
        // number.
        const size_t length = pdf.rfind("/Length ", found) + 8;
        const size_t size = std::stoul(std::string(pdf.substr(length, found - length)));
        const size_t data = found + kPacked.size();
        std::string content;
        z_stream stream{};
        inflateInit(&stream);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(pdf.data() + data));
        stream.avail_in = static_cast<uInt>(size);
        char buffer[65536];
        int status = Z_OK;
        // Ends at the stream's end or at any error, keeping what was inflated until then.
        while (status == Z_OK) {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            status = inflate(&stream, Z_NO_FLUSH);
            content.append(buffer, sizeof buffer - stream.avail_out);
        }
        inflateEnd(&stream);
        // "/Length 42/Filter/FlateDecode>>" becomes "/Length 100>>" if 42 bytes inflate to 100.
        plain += std::string(pdf.substr(at, length - at)) + std::to_string(content.size()) + ">>\nstream\n" + content;
        // Resumes past the packed bytes, so that they are never searched for a marker.
        at = data + size;
    }
}

}  // namespace orvelline::test
