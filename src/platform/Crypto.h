// AES-256-GCM and random bytes. A failure of the system's provider throws a _com_error.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orvelline {

using SealKey = std::array<uint8_t, 32>;

inline constexpr size_t kSealNonceSize = 12;
inline constexpr size_t kSealTagSize = 16;

void FillRandom(std::span<uint8_t> bytes);

// A fresh nonce, the cipher text and the tag, which also covers the associated bytes.
std::string Seal(const SealKey& key, std::string_view plain, std::string_view associated);
// Nothing unless all of it is just as Seal made it under this key.
std::optional<std::string> Unseal(const SealKey& key, std::string_view sealed, std::string_view associated);

}  // namespace orvelline
