/*
 * Turns URL-encoded bytes into pairs of text: the input is cut at its separators first and decoded
 * piece by piece afterwards, so an escaped "&" or "=" stays part of its name or value.
 */
#include "host/asp/FormFields.h"

#include <algorithm>
#include <charconv>

namespace orvelline::host {
namespace {

String DecodeComponent(std::string_view encoded) {
    std::string text(encoded);
    // Comes before the escapes are decoded, so that "%2B" still yields a plus sign.
    std::replace(text.begin(), text.end(), '+', ' ');
    return DecodeBytes(PercentDecode(text));
}

}  // namespace

String DecodeBytes(std::string_view bytes) {
    if (IsValidUtf8(bytes)) return FromUtf8(bytes);
    String text;
    for (const unsigned char byte : bytes) text += FromWindows1252(byte);
    return text;
}

std::string PercentDecode(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        uint8_t byte = 0;
        // Both digits must be there and be hexadecimal: "%41" gives "A", while "%4" at the end and
        // "%4G" stay as they are.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            bytes += static_cast<char>(byte);
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

std::vector<FormField> ParseForm(std::string_view encoded) {
    std::vector<FormField> fields;
    for (size_t start = 0, end = 0; start < encoded.size(); start = end + 1) {
        end = std::min(encoded.find('&', start), encoded.size());
        const std::string_view pair = encoded.substr(start, end - start);
        // "a=1&&b=2" gives two fields, not three.
        if (pair.empty()) continue;
        const size_t equals = pair.find('=');
        fields.push_back({DecodeComponent(pair.substr(0, equals)),
                          equals == pair.npos ? String() : DecodeComponent(pair.substr(equals + 1))});
    }
    return fields;
}

}  // namespace orvelline::host
