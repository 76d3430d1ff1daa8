/*
 * Reads and writes text and numbers under HKEY_LOCAL_MACHINE, and offers SetRegistryText for other
 * roots. Reading gives an empty optional on failure, while storing a text throws.
 */
#include "platform/Registry.h"

#include "platform/windows/Sdk.h"

namespace orvelline {

using namespace windows;

std::optional<String> ReadRegistryString(StringView key, StringView name) {
    String text(MAX_PATH, u'\0');
    for (;;) {
        auto bytes = static_cast<DWORD>(text.size() * sizeof(char16_t));
        const LSTATUS status = RegGetValueW(HKEY_LOCAL_MACHINE, Wide(key).c_str(), Wide(name).c_str(), RRF_RT_REG_SZ,
                                            nullptr, text.data(), &bytes);
        if (status == ERROR_SUCCESS) return String(text.c_str());
        if (status != ERROR_MORE_DATA) return std::nullopt;
        // `bytes` now holds the size needed: 600 bytes make room for 301 characters. The loop asks
        // again, as the value may have grown meanwhile.
        text.resize(bytes / sizeof(char16_t) + 1);
    }
}

std::optional<uint32_t> ReadRegistryNumber(StringView key, StringView name) {
    uint32_t number = 0;
    DWORD bytes = sizeof number;
    const LSTATUS status =
        RegGetValueW(HKEY_LOCAL_MACHINE, Wide(key).c_str(), Wide(name).c_str(), RRF_RT_DWORD, nullptr, &number, &bytes);
    if (status == ERROR_SUCCESS) return number;
    if (status == ERROR_FILE_NOT_FOUND) return std::nullopt;
    // The value exists but did not read as a number, so it may be a number stored as text.
    return ParseUnsigned(ReadRegistryString(key, name).value_or(u""));
}

void WriteRegistryString(StringView key, StringView name, std::optional<StringView> text) {
    // No text deletes the value, whereas an empty text stores an empty string.
    if (!text) {
        RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, Wide(key).c_str(), Wide(name).c_str());
    } else {
        SetRegistryText(HKEY_LOCAL_MACHINE, key, name, *text);
    }
}

void windows::SetRegistryText(HKEY root, StringView key, StringView name, StringView text) {
    // The size is in bytes and includes the terminator: "abc" takes 8.
    const auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(char16_t));
    Require(ResultFromWin32(
        RegSetKeyValueW(root, Wide(key).c_str(), Wide(name).c_str(), REG_SZ, Wide(text).c_str(), bytes)));
}

}  // namespace orvelline
