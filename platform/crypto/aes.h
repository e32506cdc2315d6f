#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// AES in CBC mode with PKCS#7 padding, the text cipher used for stored and transmitted values.
// Keys are 16, 24 or 32 bytes (AES-128, -192, -256) and the IV is one 16-byte block; other sizes
// throw std::invalid_argument. A ciphertext that is not whole blocks, or whose padding is wrong
// (a wrong key, a damaged text), throws CryptoError: nothing is returned half-decrypted.
class Aes {
public:
    static constexpr size_t kBlockSize = 16;

    static std::vector<uint8_t> EncryptCbc(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                           std::span<const uint8_t> plaintext);
    static std::vector<uint8_t> DecryptCbc(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                           std::span<const uint8_t> ciphertext);
};

}  // namespace platform
