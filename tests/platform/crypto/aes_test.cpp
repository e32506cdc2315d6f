/*
 * Checks AES in CBC mode with padding against published vectors, over a range of lengths and with
 * bad input. Hex text is turned into the key, IV and plaintext that the tests share; they encrypt,
 * compare, and decrypt again. Two kinds of refusal are kept apart: a key or IV of the wrong size
 * throws std::invalid_argument, a ciphertext with a bad length or bad padding throws CryptoError.
 */
#include "platform/crypto/aes.h"

#include "platform/crypto/crypto_error.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>
#include <vector>

using namespace platform;

namespace {

// Takes two digits at a time, so an odd last digit is dropped. Writing the bound as i + 1 < size
// also keeps empty text from wrapping around, as size - 1 would.
std::vector<uint8_t> FromHex(std::string_view hex) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

const std::vector<uint8_t> kIv = FromHex("000102030405060708090a0b0c0d0e0f");
const std::vector<uint8_t> kKey128 = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
// 64 bytes, exactly four blocks.
const std::vector<uint8_t> kPlaintext = FromHex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");

// Both fields are hex text. The ciphertext covers the four plaintext blocks only, without a
// padding block.
struct KnownAnswer {
    std::string_view key;
    std::string_view ciphertext;
};

// NIST SP 800-38A, F.2.1, F.2.3 and F.2.5 (CBC-AES128, -192 and -256), all over kPlaintext and kIv.
const KnownAnswer kKnownAnswers[] = {
    {"2b7e151628aed2a6abf7158809cf4f3c",
     "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
     "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
    {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
     "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
    {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
     "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
};

// Encrypting one block and keeping only its first ciphertext block gives a ciphertext that decrypts
// to exactly that block, so its last bytes are read as the padding.
std::vector<uint8_t> SingleBlockDecryptingTo(const std::vector<uint8_t>& block) {
    // A 16-byte block encrypts to 32 bytes, the second half being padding. In CBC the first half
    // depends on key, IV and block alone, so it can be decrypted by itself.
    const auto ciphertext = Aes::EncryptCbc(kKey128, kIv, block);
    return {ciphertext.begin(), ciphertext.begin() + Aes::kBlockSize};
}

}  // namespace

TEST(Aes, MatchesThePublishedCbcVectorsAndAddsOnePaddingBlock) {
    for (const auto& answer : kKnownAnswers) {
        const auto key = FromHex(answer.key);
        const auto ciphertext = Aes::EncryptCbc(key, kIv, kPlaintext);
        // A plaintext of whole blocks still gets a full block of padding: 64 + 16 = 80.
        ASSERT_EQ(ciphertext.size(), kPlaintext.size() + Aes::kBlockSize) << answer.key;
        EXPECT_EQ(std::vector<uint8_t>(ciphertext.begin(), ciphertext.begin() + 64), FromHex(answer.ciphertext));
        EXPECT_EQ(Aes::DecryptCbc(key, kIv, ciphertext), kPlaintext) << answer.key;
    }
}

TEST(Aes, PadsToTheNextWholeBlock) {
    // Padding adds between 1 and 16 bytes: 15 grows by one to 16, 16 grows by a whole block to 32,
    // and 100 grows by 12 to 112.
    const struct {
        size_t plaintextSize;
        size_t ciphertextSize;
    } cases[] = {{0, 16}, {1, 16}, {15, 16}, {16, 32}, {17, 32}, {100, 112}};
    for (const auto& c : cases) {
        const std::vector<uint8_t> plaintext(c.plaintextSize, 0xA5);
        const auto ciphertext = Aes::EncryptCbc(kKey128, kIv, plaintext);
        EXPECT_EQ(ciphertext.size(), c.ciphertextSize) << c.plaintextSize;
        // The round trip shows that the padding is removed again, also when the plaintext was
        // empty.
        EXPECT_EQ(Aes::DecryptCbc(kKey128, kIv, ciphertext), plaintext) << c.plaintextSize;
    }
}

TEST(Aes, RejectsKeysAndIvsOfTheWrongSize) {
    // One whole block, so the length of the data cannot be what gets refused.
    const std::vector<uint8_t> block(16, 0);
    // AES keys have 16, 24 or 32 bytes; most of these sizes lie just beside a valid one or at
    // zero.
    for (size_t keySize : {0, 8, 15, 17, 31, 33, 64}) {
        const std::vector<uint8_t> key(keySize, 1);
        EXPECT_THROW(Aes::EncryptCbc(key, kIv, block), std::invalid_argument) << keySize;
        EXPECT_THROW(Aes::DecryptCbc(key, kIv, block), std::invalid_argument) << keySize;
    }
    for (size_t ivSize : {0, 8, 15, 17, 32}) {
        const std::vector<uint8_t> iv(ivSize, 1);
        EXPECT_THROW(Aes::EncryptCbc(kKey128, iv, block), std::invalid_argument) << ivSize;
        EXPECT_THROW(Aes::DecryptCbc(kKey128, iv, block), std::invalid_argument) << ivSize;
    }
}

TEST(Aes, RejectsCiphertextsThatAreNotWholeBlocks) {
    const auto ciphertext = Aes::EncryptCbc(kKey128, kIv, kPlaintext);
    // The full ciphertext has 80 bytes, so 79 is one short. Zero is refused too, because padded
    // data fills at least one block.
    for (size_t size : {0, 1, 15, 17, 79}) {
        const std::vector<uint8_t> cut(ciphertext.begin(), ciphertext.begin() + static_cast<long>(size));
        EXPECT_THROW(Aes::DecryptCbc(kKey128, kIv, cut), CryptoError) << size;
    }
}

TEST(Aes, RejectsBadPadding) {
    const std::string_view badLastBlocks[] = {
        "000102030405060708090a0b0c0d0e00",  // zero is never a padding length
        "000102030405060708090a0b0c0d0e11",  // longer than a block
        "000102030405060708090a0b0c010303",  // says three bytes, only two agree
        "0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f10",  // says the whole block, the rest disagree
    };
    for (const auto hex : badLastBlocks) {
        const auto ciphertext = SingleBlockDecryptingTo(FromHex(hex));
        EXPECT_THROW(Aes::DecryptCbc(kKey128, kIv, ciphertext), CryptoError) << hex;
    }
    const auto wellPadded = SingleBlockDecryptingTo(FromHex("000102030405060708090a0b0c030303"));
    // The last byte says three and three bytes agree, so 16 - 3 = 13 bytes remain. It also shows
    // that a block cut out this way can decrypt, so the refusals above come from the padding.
    EXPECT_EQ(Aes::DecryptCbc(kKey128, kIv, wellPadded), FromHex("000102030405060708090a0b0c"));
}
