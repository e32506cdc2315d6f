#pragma once

#include <stdexcept>

namespace platform {

// A cryptographic operation failed on its data (a ciphertext that does not decrypt, a random source
// that could not deliver), as opposed to a caller passing arguments of the wrong shape.
struct CryptoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace platform
