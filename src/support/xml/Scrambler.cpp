#include "support/xml/Scrambler.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "support/Error.h"

namespace orvelline {
namespace {

constexpr char kCurrentFormatMarker = 'z';
constexpr size_t kCurrentFormatOffset = 41;
constexpr size_t kMaxByteCount = 0xFFFFFF;

// Part of the format: stored documents are unreadable with any other values.
constexpr std::array<uint8_t, 128> kTable = [] {
    std::array<uint8_t, 128> table{};
    for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<uint8_t>((i * i * 29 + i * 101 + 90) % 255 + 1);
    return table;
}();

void PackGroup(std::string& text, uint8_t b0, uint8_t b1, uint8_t b2) {
    for (const int sixBits : {b0 & 0x3F, (b0 >> 6 << 4) | (b1 & 0x0F), (b2 >> 6 << 4) | (b1 >> 4), b2 & 0x3F}) {
        text += static_cast<char>('0' + sixBits);
    }
}

std::array<uint8_t, 3> UnpackGroup(std::string_view group) {
    const int c0 = group[0] - '0', c1 = group[1] - '0', c2 = group[2] - '0', c3 = group[3] - '0';
    return {static_cast<uint8_t>(c0 | (c1 >> 4 << 6)), static_cast<uint8_t>((c1 & 0x0F) | ((c2 & 0x0F) << 4)),
            static_cast<uint8_t>(c3 | (c2 >> 4 << 6))};
}

}  // namespace

std::string ScrambleBytes(std::string_view bytes, ScrambleFormat format) {
    const size_t offset = format == ScrambleFormat::Current ? kCurrentFormatOffset : 0;
    std::string scrambled(bytes);
    for (size_t i = 0; i < bytes.size(); ++i) {
        scrambled[i] = static_cast<char>(bytes[i] ^ kTable[(i * 37 + offset) % kTable.size()]);
    }
    return scrambled;
}

std::string ScrambleBytesToText(std::string_view bytes) {
    const size_t count = bytes.size();
    if (count > kMaxByteCount) Raise(E_INVALIDARG);
    auto at = [&](size_t i) { return static_cast<uint8_t>(i < count ? bytes[i] : 0); };
    std::string text;
    PackGroup(text, static_cast<uint8_t>(count >> 16), static_cast<uint8_t>(count >> 8), static_cast<uint8_t>(count));
    for (size_t i = 0; i < count; i += 3) PackGroup(text, at(i), at(i + 1), at(i + 2));
    return text;
}

std::optional<std::string> ScrambleTextToBytes(std::string_view text) {
    if (text.size() < 4 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= 'o'; })) {
        return std::nullopt;
    }
    size_t count = 0;
    for (const uint8_t byte : UnpackGroup(text)) count = count << 8 | byte;
    if (text.size() != 4 + (count + 2) / 3 * 4) return std::nullopt;

    std::string bytes;
    for (size_t i = 4; i < text.size(); i += 4) {
        for (const uint8_t byte : UnpackGroup(text.substr(i))) bytes += static_cast<char>(byte);
    }
    bytes.resize(count);
    return bytes;
}

std::string ScramblePasswordText(std::string_view bytes) {
    if (bytes.empty()) return {};
    return kCurrentFormatMarker + ScrambleBytesToText(ScrambleBytes(bytes, ScrambleFormat::Current));
}

std::string UnscramblePasswordText(std::string_view text) {
    if (text.starts_with(kCurrentFormatMarker)) {
        if (const auto bytes = ScrambleTextToBytes(text.substr(1))) {
            return ScrambleBytes(*bytes, ScrambleFormat::Current);
        }
    }
    return ScrambleBytes(ScrambleTextToBytes(text).value_or(std::string(text)), ScrambleFormat::Unmarked);
}

}  // namespace orvelline
