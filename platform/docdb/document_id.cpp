/*
 * Draws ids from 62 possible characters, about 119 bits in 20 of them.
 */
#include "platform/docdb/document_id.h"

#include "platform/crypto/crypto_random.h"

namespace platform {

std::string NewDocumentId() {
    return CryptoRandom::String(20, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
}

}  // namespace platform
