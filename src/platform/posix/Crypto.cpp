/*
 * Seals byte strings with AES-256-GCM through OpenSSL, and supplies random bytes. A sealed string
 * is the nonce, the encrypted text and the tag, in that order. Seal and Unseal both create a
 * Cipher, which takes the associated data at once, and then pass the text through update. Seal
 * fetches the tag after finish, whereas Unseal must set it before, because finish does the
 * comparison. Failing library calls throw, but a string that is too short or does not match its
 * tag gives nothing.
 */
#include "platform/Crypto.h"

#include <climits>
#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/ComError.h"

namespace orvelline {
namespace {

void Require(bool done) {
    if (!done) throw _com_error(E_FAIL);
}

uint8_t* Bytes(std::string& text) { return reinterpret_cast<uint8_t*>(text.data()); }
const uint8_t* Bytes(std::string_view text) { return reinterpret_cast<const uint8_t*>(text.data()); }

// Fetching takes a lock inside the library, so it is done once.
const EVP_CIPHER* Algorithm() {
    static const EVP_CIPHER* const algorithm = EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr);
    return algorithm;
}

enum class Direction { Decrypt, Encrypt };

class Cipher {
public:
    Cipher(Direction direction, const SealKey& key, const uint8_t* nonce, std::string_view associated) {
        Require(context_ && EVP_CipherInit_ex2(context_.get(), Algorithm(), key.data(), nonce,
                                               direction == Direction::Encrypt, nullptr) == 1);
        // Without an output buffer, GCM authenticates the bytes but does not encrypt them. They
        // must come before the text.
        update(associated, nullptr);
    }

    void update(std::string_view in, uint8_t* out) {
        int written = 0;
        // OpenSSL takes the length as an int.
        Require(in.size() <= INT_MAX);
        Require(in.empty() ||
                EVP_CipherUpdate(context_.get(), out, &written, Bytes(in), static_cast<int>(in.size())) == 1);
    }

    bool finish() {
        // GCM has no padding, so nothing is written here.
        uint8_t nothing[EVP_MAX_BLOCK_LENGTH];
        int written = 0;
        return EVP_CipherFinal_ex(context_.get(), nothing, &written) == 1;
    }

    void exchangeTag(int operation, uint8_t* tag) {
        Require(EVP_CIPHER_CTX_ctrl(context_.get(), operation, kSealTagSize, tag) == 1);
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context_{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

}  // namespace

void FillRandom(std::span<uint8_t> bytes) { Require(RAND_bytes_ex(nullptr, bytes.data(), bytes.size(), 0) == 1); }

std::string Seal(const SealKey& key, std::string_view plain, std::string_view associated) {
    std::string sealed(kSealNonceSize + plain.size() + kSealTagSize, '\0');
    // Each call needs a fresh nonce, as GCM breaks down when one is repeated under the same key.
    FillRandom({Bytes(sealed), kSealNonceSize});
    Cipher cipher(Direction::Encrypt, key, Bytes(sealed), associated);
    cipher.update(plain, Bytes(sealed) + kSealNonceSize);
    Require(cipher.finish());
    cipher.exchangeTag(EVP_CTRL_AEAD_GET_TAG, Bytes(sealed) + kSealNonceSize + plain.size());
    return sealed;
}

std::optional<std::string> Unseal(const SealKey& key, std::string_view sealed, std::string_view associated) {
    // Otherwise the subtraction below would wrap around. Exactly this size is an empty text.
    if (sealed.size() < kSealNonceSize + kSealTagSize) return std::nullopt;
    std::string plain(sealed.size() - kSealNonceSize - kSealTagSize, '\0');
    std::string tag(sealed.substr(kSealNonceSize + plain.size()));
    Cipher cipher(Direction::Decrypt, key, Bytes(sealed), associated);
    cipher.update(sealed.substr(kSealNonceSize, plain.size()), Bytes(plain));
    cipher.exchangeTag(EVP_CTRL_AEAD_SET_TAG, Bytes(tag));
    // Decrypted text is not to be used before its tag has matched.
    if (!cipher.finish()) return std::nullopt;
    return plain;
}

}  // namespace orvelline
