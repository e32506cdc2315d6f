/*
 * Encrypts and decrypts whole buffers through OpenSSL's EVP interface. Both public methods check
 * the key and IV sizes, then share RunCipher, where a flag sets the direction. The key length
 * alone picks the AES variant. Arguments of the wrong size raise std::invalid_argument, while
 * failures inside OpenSSL go through Fail and raise CryptoError.
 */
#include "platform/crypto/aes.h"

#include "platform/crypto/crypto_error.h"
#include "platform/crypto/crypto_library.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

const EVP_CIPHER* CipherForKey(std::span<const uint8_t> key) {
    switch (key.size()) {
        case 16: return Crypto().EVP_aes_128_cbc();
        case 24: return Crypto().EVP_aes_192_cbc();
        case 32: return Crypto().EVP_aes_256_cbc();
        default: throw std::invalid_argument("Aes: the key must be 16, 24 or 32 bytes");
    }
}

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { Crypto().EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// OpenSSL keeps failures in a per-thread queue; clearing it keeps a later, unrelated call from
// reporting this one.
[[noreturn]] void Fail(const char* message) {
    Crypto().ERR_clear_error();
    throw CryptoError(message);
}

// OpenSSL receives the IV as a bare pointer and reads a full block from it, so the length has to
// be checked before the call.
void RequireBlockSizedIv(std::span<const uint8_t> iv) {
    if (iv.size() != Aes::kBlockSize) throw std::invalid_argument("Aes: the IV must be 16 bytes");
}

std::vector<uint8_t> RunCipher(const EVP_CIPHER* cipher, std::span<const uint8_t> key, std::span<const uint8_t> iv,
                               std::span<const uint8_t> input, bool encrypt) {
    // EVP lengths are ints; leaving one block spare keeps the padded size within INT_MAX too.
    if (input.size() > static_cast<size_t>(INT_MAX) - Aes::kBlockSize) {
        throw std::invalid_argument("Aes: the input is too large");
    }
    Context context(Crypto().EVP_CIPHER_CTX_new());
    if (!context) Fail("Aes: could not create a cipher context");
    if (Crypto().EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        Fail("Aes: could not initialise the cipher");
    }
    // Padding adds 1 to 16 bytes, so one extra block is enough. Encrypting 20 bytes writes 16 in
    // the update and 16 in the final step; decrypting those 32 writes 16, then 4, and the resize
    // below trims the rest.
    std::vector<uint8_t> output(input.size() + Aes::kBlockSize);
    int written = 0;
    if (Crypto().EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
        Fail("Aes: the cipher failed");
    }
    int finalWritten = 0;
    // When decrypting, this step checks and strips the padding; throwing here discards the output
    // already written.
    if (Crypto().EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
        Fail("Aes: the ciphertext does not decrypt (wrong key or damaged padding)");
    }
    output.resize(static_cast<size_t>(written + finalWritten));
    return output;
}

}  // namespace

std::vector<uint8_t> Aes::EncryptCbc(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                     std::span<const uint8_t> plaintext) {
    const EVP_CIPHER* cipher = CipherForKey(key);
    RequireBlockSizedIv(iv);
    return RunCipher(cipher, key, iv, plaintext, true);
}

std::vector<uint8_t> Aes::DecryptCbc(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                     std::span<const uint8_t> ciphertext) {
    const EVP_CIPHER* cipher = CipherForKey(key);
    RequireBlockSizedIv(iv);
    // Even an empty plaintext encrypts to one full block of padding, so an empty ciphertext is
    // never valid.
    if (ciphertext.empty() || ciphertext.size() % kBlockSize != 0) {
        throw CryptoError("Aes: the ciphertext is not a whole number of blocks");
    }
    return RunCipher(cipher, key, iv, ciphertext, false);
}

}  // namespace platform
