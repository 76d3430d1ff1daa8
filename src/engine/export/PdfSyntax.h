// The pieces of a PDF file's syntax that the document writer and its fonts share: numbers, strings, compressed
// streams and the file around its objects.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <zlib.h>

#include "platform/Text.h"

namespace orvelline::engine::pdf {

// A number as a PDF knows it, which is never in exponent form, with at most `places` digits after the point.
std::string Decimal(double number, int places = 2);
// Each with a space behind it.
std::string Operands(std::initializer_list<double> numbers, int places = 2);
// A string of bytes, in brackets.
std::string Literal(std::string_view bytes);
std::string HexLiteral(std::string_view bytes);
// The character's UTF-16 units in hexadecimal digits.
String Utf16Hex(char32_t c);
// A text string of the document's own, such as its title.
std::string UnicodeLiteral(const std::vector<char32_t>& text);
// The colour in which what follows fills.
std::string Ink(uint32_t colour);
// A font that every reader has, in Windows-1252.
std::string StandardFont(const char* name);
// Objects are numbered from 1. The first is the catalogue, and the second tells about the document.
std::string Assemble(const std::vector<std::string>& objects);

// Compresses streams one after another with one state of zlib's, which takes longer to set up than a small stream to
// compress.
class Compressor {
public:
    // Text shrinks to a tenth with the quickest level, as the next levels take twice the time for a tenth less. The
    // numbers of outlines seldom repeat, and coding their characters alone is as small, in half the time.
    enum class Kind { Text, Outlines };

    explicit Compressor(Kind kind);
    Compressor(const Compressor&) = delete;
    ~Compressor();

    // The stream object, with its dictionary.
    std::string stream(std::string_view content);

private:
    z_stream state_{};
    std::string packed_;  // kept for the next stream
};

}  // namespace orvelline::engine::pdf
