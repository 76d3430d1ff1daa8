/*
 * Converts text to UTF-8, encrypts it, puts a version byte in front and writes the whole in
 * base64url; unsealing goes the other way and gives nullopt at the first step that does not fit.
 * Both directions get their key from CurrentKey, which reads the setting on every call and
 * otherwise falls back on one random key for the process.
 */
#include "controls/framework/ViewStateSeal.h"

#include <algorithm>
#include <array>

#include "platform/Crypto.h"
#include "support/Error.h"
#include "support/Settings.h"
#include "support/StringHelpers.h"

namespace orvelline {
namespace {

constexpr std::string_view kVersion = "\x01";
constexpr StringView kAlphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

constexpr auto kDigitValues = [] {
    std::array<int8_t, 128> values{};
    values.fill(-1);
    for (size_t i = 0; i < kAlphabet.size(); ++i) values[kAlphabet[i]] = static_cast<int8_t>(i);
    return values;
}();

// Writes no padding. The byte 0xFF gives "_w": its upper six bits are 63, and the two left over
// are shifted up to 110000, which is 48.
String ToBase64Url(std::string_view bytes) {
    String text((bytes.size() * 8 + 5) / 6, u'\0');
    auto digit = text.begin();
    uint32_t bits = 0;
    int count = 0;
    for (char byte : bytes) {
        // Bits already written are not cleared but move out at the top; count says how many of the
        // lowest are still to be written.
        bits = bits << 8 | static_cast<uint8_t>(byte);
        for (count += 8; count >= 6; count -= 6) *digit++ = kAlphabet[bits >> (count - 6) & 63];
    }
    if (count > 0) *digit = kAlphabet[bits << (6 - count) & 63];
    return text;
}

// Takes only the one text that ToBase64Url gives for the bytes.
std::optional<std::string> FromBase64Url(StringView text) {
    std::string bytes(text.size() * 6 / 8, '\0');
    auto byte = bytes.begin();
    uint32_t bits = 0;
    int count = 0;
    for (char16_t digit : text) {
        if (digit >= kDigitValues.size() || kDigitValues[digit] < 0) return std::nullopt;
        bits = bits << 6 | static_cast<uint32_t>(kDigitValues[digit]);
        count += 6;
        if (count >= 8) {
            count -= 8;
            *byte++ = static_cast<char>(bits >> count);
        }
    }
    // Six bits left over mean a last digit that completes no byte, and left-over bits that are not
    // zero cannot come from ToBase64Url. So "_w" gives 0xFF, but "_x" is refused, because its last
    // four bits are 0001.
    if (count == 6 || (bits & ((1U << count) - 1)) != 0) return std::nullopt;
    return bytes;
}

const SealKey& ProcessKey() {
    // The initializer of a local static runs once, even when several threads get here together, so
    // all of them see the same key.
    static const SealKey key = [] {
        SealKey random{};
        FillRandom(random);
        return random;
    }();
    return key;
}

SealKey CurrentKey() {
    const std::optional<String> setting = ReadViewerRegistryString(u"ViewStateKey");
    if (!setting) return ProcessKey();

    SealKey key{};
    const auto isDigit = [](char16_t c) { return HexDigitValue(c).has_value(); };
    // Must come before the loop below, which dereferences each digit's value unchecked and reads
    // two digits per byte.
    if (setting->size() != 2 * key.size() || !std::all_of(setting->begin(), setting->end(), isDigit)) {
        RaiseComposedError(E_FAIL, u"The setting ViewStateKey must be 64 hexadecimal digits.");
    }
    for (size_t i = 0; i < key.size(); ++i) {
        key[i] = static_cast<uint8_t>(*HexDigitValue((*setting)[2 * i]) << 4 | *HexDigitValue((*setting)[2 * i + 1]));
    }
    return key;
}

}  // namespace

String SealViewState(StringView text) {
    // The version stands in front and also goes into Seal, just as UnsealViewState passes it to
    // Unseal.
    return ToBase64Url(std::string(kVersion) + Seal(CurrentKey(), ToUtf8(text), kVersion));
}

std::optional<String> UnsealViewState(StringView sealed) {
    // Read before the text is looked at, so a malformed setting raises even when the text would be
    // refused anyway.
    const SealKey key = CurrentKey();
    const std::optional<std::string> bytes = FromBase64Url(sealed);
    if (!bytes || !bytes->starts_with(kVersion)) return std::nullopt;
    const std::optional<std::string> plain = Unseal(key, std::string_view(*bytes).substr(kVersion.size()), kVersion);
    return plain ? std::optional(FromUtf8(*plain)) : std::nullopt;
}

}  // namespace orvelline
