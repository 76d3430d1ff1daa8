/*
 * Turns numbers, strings, colours and streams into PDF text, which callers join into objects and
 * Assemble lays out as one file. Numbers go through Decimal, also by way of Operands and Ink, so
 * they share its rounding and range. Only Compressor keeps state between calls: its zlib stream
 * and output buffer serve one stream after another.
 */
#include "engine/export/PdfSyntax.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <new>

#include "support/StringHelpers.h"

namespace orvelline::engine::pdf {

// Works on a scaled integer: 1.05 with two places becomes 105, split into 1 and 5. With more than
// nine places, the largest numbers would overflow int64_t.
std::string Decimal(double number, int places) {
    uint64_t unit = 1;
    for (int i = 0; i < places; ++i) unit *= 10;
    // No length of a page comes near the limit, which only keeps a damaged font's numbers in range.
    const int64_t scaled = std::llround(std::clamp(number, -1e9, 1e9) * static_cast<double>(unit));
    const uint64_t magnitude = scaled < 0 ? -static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
    char text[32];
    char* end = text;
    if (scaled < 0) *end++ = '-';
    end = std::to_chars(end, std::end(text), magnitude / unit).ptr;
    // A whole number gets no point, and a nonzero fraction guarantees that the trimming of zeros
    // below stops.
    if (uint64_t fraction = magnitude % unit; fraction != 0) {
        *end++ = '.';
        // Filled from the right, so that a fraction of 5 in two places is written 05, not 5.
        for (char* digit = end + places - 1; digit >= end; --digit, fraction /= 10) {
            *digit = static_cast<char>('0' + fraction % 10);
        }
        end += places;
        while (end[-1] == '0') --end;
    }
    return {text, end};
}

std::string Operands(std::initializer_list<double> numbers, int places) {
    std::string operands;
    for (double number : numbers) operands += Decimal(number, places) + " ";
    return operands;
}

std::string Literal(std::string_view bytes) {
    std::string literal = "(";
    for (char c : bytes) {
        if (c == '(' || c == ')' || c == '\\') literal += '\\';
        literal += c;
    }
    return literal + ")";
}

std::string HexLiteral(std::string_view bytes) {
    String hex = u"<";
    for (char c : bytes) hex += ToHex(static_cast<unsigned char>(c), 2);
    return ToUtf8(hex + u">");
}

String Utf16Hex(char32_t c) {
    // Beyond U+FFFF a surrogate pair is needed: U+1F600 gives D83D and DE00.
    return c < 0x10000 ? ToHex(c, 4) : ToHex(0xD800 + ((c - 0x10000) >> 10), 4) + ToHex(0xDC00 + (c & 0x3FF), 4);
}

std::string UnicodeLiteral(const std::vector<char32_t>& text) {
    // The byte order mark tells a reader that UTF-16 follows, high byte first.
    String hex = u"<FEFF";
    for (char32_t c : text) hex += Utf16Hex(c);
    return ToUtf8(hex + u">");
}

std::string Ink(uint32_t colour) {
    // 0x1F5F99 gives "0.12 0.37 0.6 rg ". The bits above the red must be zero, or red exceeds 1.
    return Operands({(colour >> 16) / 255.0, (colour >> 8 & 0xFF) / 255.0, (colour & 0xFF) / 255.0}) + "rg ";
}

std::string StandardFont(const char* name) {
    return std::string("<</Type/Font/Subtype/Type1/BaseFont/") + name + "/Encoding/WinAnsiEncoding>>";
}

std::string Assemble(const std::vector<std::string>& objects) {
    std::string file = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    size_t length = 0;
    for (const std::string& object : objects) length += object.size() + 40;
    file.reserve(length + 20 * objects.size() + 100);
    const std::string size = std::to_string(objects.size() + 1);
    std::string places = "xref\n0 " + size + "\n0000000000 65535 f \n";
    for (size_t i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, since the table needs where it begins. Each entry
        // must be exactly 20 bytes, hence the padding and the space before the line end.
        const std::string offset = std::to_string(file.size());
        places += std::string(10 - offset.size(), '0') + offset + " 00000 n \n";
        file.append(std::to_string(i + 1)).append(" 0 obj\n").append(objects[i]).append("\nendobj\n");
    }
    // The table isn't part of `file` yet, so its size is where the table starts.
    return file + places + "trailer\n<</Size " + size + "/Root 1 0 R/Info 2 0 R>>\nstartxref\n" +
           std::to_string(file.size()) + "\n%%EOF\n";
}

Compressor::Compressor(Kind kind) {
    if (deflateInit2(&state_, Z_BEST_SPEED, Z_DEFLATED, 15, 8,
                     kind == Kind::Text ? Z_DEFAULT_STRATEGY : Z_HUFFMAN_ONLY) != Z_OK) {
        throw std::bad_alloc();
    }
}

Compressor::~Compressor() { deflateEnd(&state_); }

std::string Compressor::stream(std::string_view content) {
    const size_t bound = deflateBound(&state_, static_cast<uLong>(content.size()));
    if (packed_.size() < bound) packed_.resize(std::max(bound, 2 * packed_.size()));
    state_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
    state_.avail_in = static_cast<uInt>(content.size());
    state_.next_out = reinterpret_cast<Bytef*>(packed_.data());
    state_.avail_out = static_cast<uInt>(packed_.size());
    // With room for the bound, one call compresses it all.
    if (deflate(&state_, Z_FINISH) != Z_STREAM_END) throw std::bad_alloc();
    // Read before the reset, which sets total_out to zero but keeps zlib's memory and settings.
    const std::string_view packed(packed_.data(), state_.total_out);
    deflateReset(&state_);
    std::string stream = "<</Length " + std::to_string(packed.size()) + "/Filter/FlateDecode>>\nstream\n";
    stream.reserve(stream.size() + packed.size() + 10);
    return stream.append(packed).append("\nendstream");
}

}  // namespace orvelline::engine::pdf
