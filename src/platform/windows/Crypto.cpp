/*
 * Seals byte strings with AES-GCM through the system's cryptography library and opens them again.
 * A sealed string is the nonce, then the ciphertext, then the tag. The associated bytes are
 * authenticated but not stored, so opening needs the same ones that sealing had. Seal and Unseal
 * size the buffers and pass Transform the function to run. A tag that does not match gives an
 * empty optional; other failures throw a _com_error.
 */
#include "platform/Crypto.h"

#include <memory>

#include "platform/windows/Sdk.h"
// It needs the SDK's types before it.
#include <bcrypt.h>

namespace orvelline {
namespace {

constexpr auto kTagMismatch = static_cast<NTSTATUS>(0xC000A002);

void Require(NTSTATUS status) {
    if (status < 0) throw _com_error(HRESULT_FROM_NT(status));
}

// The provider declares even its inputs as writable.
UCHAR* Bytes(const void* data) { return static_cast<UCHAR*>(const_cast<void*>(data)); }
ULONG SizeOf(std::string_view bytes) { return static_cast<ULONG>(bytes.size()); }

// Opening the provider is slow, and its handle serves all threads.
BCRYPT_ALG_HANDLE Algorithm() {
    // If the lambda throws, the static stays uninitialized and the next call tries again.
    static const BCRYPT_ALG_HANDLE algorithm = [] {
        BCRYPT_ALG_HANDLE opened = nullptr;
        Require(BCryptOpenAlgorithmProvider(&opened, BCRYPT_AES_ALGORITHM, nullptr, 0));
        Require(BCryptSetProperty(opened, BCRYPT_CHAINING_MODE, Bytes(BCRYPT_CHAIN_MODE_GCM),
                                  sizeof BCRYPT_CHAIN_MODE_GCM, 0));
        return opened;
    }();
    return algorithm;
}

// Runs BCryptEncrypt or BCryptDecrypt. The nonce and the tag are at the two ends of `sealed`.
NTSTATUS Transform(decltype(&BCryptEncrypt) transform, const SealKey& key, std::string_view sealed,
                   std::string_view associated, std::string_view in, char* out) {
    BCRYPT_KEY_HANDLE handle = nullptr;
    Require(BCryptGenerateSymmetricKey(Algorithm(), &handle, nullptr, 0, Bytes(key.data()), sizeof key, 0));
    const std::unique_ptr<void, decltype(&BCryptDestroyKey)> owner(handle, BCryptDestroyKey);

    BCRYPT_AUTHENTICATED_CIPHER_MODE_INFO mode{.cbSize = sizeof mode,
                                               .dwInfoVersion = BCRYPT_AUTHENTICATED_CIPHER_MODE_INFO_VERSION,
                                               .pbNonce = Bytes(sealed.data()),
                                               .cbNonce = kSealNonceSize,
                                               .pbAuthData = Bytes(associated.data()),
                                               .cbAuthData = SizeOf(associated),
                                               .pbTag = Bytes(sealed.data() + sealed.size() - kSealTagSize),
                                               .cbTag = kSealTagSize};
    ULONG written = 0;
    // GCM does not pad, so the output is as long as the input. The whole message goes through in
    // one call, which needs no separate IV buffer. The tag is written when encrypting and read
    // when decrypting.
    return transform(handle, Bytes(in.data()), SizeOf(in), &mode, nullptr, 0, Bytes(out), SizeOf(in), &written, 0);
}

}  // namespace

void FillRandom(std::span<uint8_t> bytes) {
    Require(BCryptGenRandom(nullptr, bytes.data(), static_cast<ULONG>(bytes.size()), BCRYPT_USE_SYSTEM_PREFERRED_RNG));
}

std::string Seal(const SealKey& key, std::string_view plain, std::string_view associated) {
    std::string sealed(kSealNonceSize + plain.size() + kSealTagSize, '\0');
    // Transform reads the nonce out of `sealed`, so it must be there first. Each call draws a new
    // one, because a nonce repeated under one key breaks GCM.
    FillRandom({Bytes(sealed.data()), kSealNonceSize});
    Require(Transform(BCryptEncrypt, key, sealed, associated, plain, sealed.data() + kSealNonceSize));
    return sealed;
}

std::optional<std::string> Unseal(const SealKey& key, std::string_view sealed, std::string_view associated) {
    // A shorter input would make the subtraction below wrap around. Exactly this length is valid
    // and stands for an empty text.
    if (sealed.size() < kSealNonceSize + kSealTagSize) return std::nullopt;
    std::string plain(sealed.size() - kSealNonceSize - kSealTagSize, '\0');
    const NTSTATUS status =
        Transform(BCryptDecrypt, key, sealed, associated, sealed.substr(kSealNonceSize, plain.size()), plain.data());
    if (status == kTagMismatch) return std::nullopt;
    Require(status);
    return plain;
}

}  // namespace orvelline
