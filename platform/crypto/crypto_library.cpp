#include "platform/crypto/crypto_library.h"

#include "platform/core/shared_library.h"

namespace platform {
namespace {

CryptoLibrary LoadCrypto() {
    const SharedLibrary library(CryptoLibrary::kFileName);
    CryptoLibrary crypto;
// Each function under its own name, so a field cannot be bound to another function of the same type.
#define QARVO_BIND(name) library.Bind(crypto.name, #name)
    QARVO_BIND(ERR_clear_error);
    QARVO_BIND(EVP_CIPHER_CTX_free);
    QARVO_BIND(EVP_CIPHER_CTX_new);
    QARVO_BIND(EVP_CipherFinal_ex);
    QARVO_BIND(EVP_CipherInit_ex);
    QARVO_BIND(EVP_CipherUpdate);
    QARVO_BIND(EVP_aes_128_cbc);
    QARVO_BIND(EVP_aes_192_cbc);
    QARVO_BIND(EVP_aes_256_cbc);
    QARVO_BIND(RAND_bytes);
#undef QARVO_BIND
    return crypto;
}

}  // namespace

const CryptoLibrary& CryptoLibrary::Get() {
    // A failed load throws out of the initialiser, so the next call tries again.
    static const CryptoLibrary crypto = LoadCrypto();
    return crypto;
}

}  // namespace platform
