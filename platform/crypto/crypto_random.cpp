/*
 * Draws bytes from OpenSSL's RAND_bytes and shapes them into byte vectors, bounded integers and
 * text. Randomness enters through Fill alone, so a failing source surfaces there as CryptoError.
 * NextInt and String reach it by way of NextBelow and NextWord, after checking that the bound is
 * not zero.
 */
#include "platform/crypto/crypto_random.h"

#include "platform/crypto/crypto_error.h"
#include "platform/crypto/crypto_library.h"

#include <openssl/rand.h>

#include <climits>
#include <stdexcept>

namespace platform {
namespace {

void Fill(uint8_t* data, size_t count) {
    while (count > 0) {
        // RAND_bytes takes an int length, so a larger request is split into chunks of at most
        // INT_MAX bytes. A count of zero never reaches the source.
        const int chunk = static_cast<int>(count > INT_MAX ? INT_MAX : count);
        if (Crypto().RAND_bytes(data, chunk) != 1) throw CryptoError("CryptoRandom: the random source failed");
        data += chunk;
        count -= static_cast<size_t>(chunk);
    }
}

uint32_t NextWord() {
    uint8_t bytes[4];
    Fill(bytes, sizeof bytes);
    return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
}

// Draws are rejected above the largest multiple of `bound` so every residue is equally likely.
uint32_t NextBelow(uint32_t bound) {
    // With bound 10 the remainder is 5, so words from 4294967290 up are drawn again. A bound of
    // zero would divide by zero, which both callers rule out.
    const uint32_t rejectFrom = UINT32_MAX - UINT32_MAX % bound;
    uint32_t word = NextWord();
    while (word >= rejectFrom) word = NextWord();
    return word % bound;
}

}  // namespace

std::vector<uint8_t> CryptoRandom::Bytes(size_t count) {
    std::vector<uint8_t> bytes(count);
    Fill(bytes.data(), bytes.size());
    return bytes;
}

int32_t CryptoRandom::NextInt(int32_t maxExclusive) {
    if (maxExclusive <= 0) throw std::invalid_argument("CryptoRandom::NextInt: maxExclusive must be positive");
    return static_cast<int32_t>(NextBelow(static_cast<uint32_t>(maxExclusive)));
}

std::string CryptoRandom::String(size_t length, std::string_view alphabet) {
    if (alphabet.empty()) throw std::invalid_argument("CryptoRandom::String: the alphabet is empty");
    if (alphabet.size() > UINT32_MAX) throw std::invalid_argument("CryptoRandom::String: the alphabet is too long");
    std::string text(length, '\0');
    for (auto& character : text) character = alphabet[NextBelow(static_cast<uint32_t>(alphabet.size()))];
    return text;
}

}  // namespace platform
