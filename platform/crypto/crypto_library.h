#pragma once

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace platform {

// The OpenSSL functions this program calls. libcrypto is opened when a run first encrypts, decrypts or
// draws secure random bytes, so a run that does neither does not map it nor bind its thousands of symbols.
// The names are OpenSSL's own: `Crypto().RAND_bytes(...)`.
struct CryptoLibrary {
    static constexpr const char* kFileName = "libcrypto.so.3";

    // The functions, loaded on the first call; every later call returns the same ones. Thread-safe.
    // Throws SharedLibraryError when the library (Debian's libssl3) cannot be loaded.
    static const CryptoLibrary& Get();

    decltype(&::ERR_clear_error) ERR_clear_error;
    decltype(&::EVP_CIPHER_CTX_free) EVP_CIPHER_CTX_free;
    decltype(&::EVP_CIPHER_CTX_new) EVP_CIPHER_CTX_new;
    decltype(&::EVP_CipherFinal_ex) EVP_CipherFinal_ex;
    decltype(&::EVP_CipherInit_ex) EVP_CipherInit_ex;
    decltype(&::EVP_CipherUpdate) EVP_CipherUpdate;
    decltype(&::EVP_aes_128_cbc) EVP_aes_128_cbc;
    decltype(&::EVP_aes_192_cbc) EVP_aes_192_cbc;
    decltype(&::EVP_aes_256_cbc) EVP_aes_256_cbc;
    decltype(&::RAND_bytes) RAND_bytes;
};

// CryptoLibrary::Get(), for short.
inline const CryptoLibrary& Crypto() { return CryptoLibrary::Get(); }

}  // namespace platform
