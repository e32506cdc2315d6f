/*
 * Checks Base64 encoding and decoding from both directions. Published pairs fix the exact text,
 * round trips cover the full range of byte values, and the remaining tests settle what the decoder
 * forgives and what it refuses. Refused text is tried through both Decode, which throws, and
 * TryDecode, which returns an empty optional.
 */
#include "platform/crypto/base64.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;

namespace {

std::vector<uint8_t> BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

struct Vector {
    std::string_view bytes;
    std::string_view text;
};

// RFC 4648, section 10.
const Vector kRfcVectors[] = {
    {"", ""},          {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
};

}  // namespace

TEST(Base64, EncodesAndDecodesTheRfcVectors) {
    for (const auto& v : kRfcVectors) {
        EXPECT_EQ(Base64::Encode(BytesOf(v.bytes)), v.text);
        EXPECT_EQ(Base64::Decode(v.text), BytesOf(v.bytes)) << v.text;
    }
}

TEST(Base64, EveryByteValueRoundTrips) {
    std::vector<uint8_t> bytes;
    for (int value = 0; value < 256; ++value) bytes.push_back(static_cast<uint8_t>(value));
    // Lengths 250 to 256 leave remainders of 1, 2 and 0 when divided by three, so both padded
    // endings and the unpadded one are tried.
    for (size_t length = 250; length <= bytes.size(); ++length) {
        const std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<long>(length));
        EXPECT_EQ(Base64::Decode(Base64::Encode(prefix)), prefix) << length;
    }
    // The bits 11111011 11111111 split into 62, 63 and, after two zero bits are added, 60. That
    // gives '+', '/' and '8', so both non-alphanumeric characters appear.
    EXPECT_EQ(Base64::Encode(std::vector<uint8_t>{0xFB, 0xFF}), "+/8=");
}

TEST(Base64, AcceptsWhitespaceAnywhere) {
    const Vector cases[] = {
        {"foobar", "Zm9v\r\nYmFy"},
        {"fooba", " Zm 9v\tYmE= "},
        {"foob", "Zm9vYg=\n="},
        {"", " \r\n\t"},
    };
    for (const auto& c : cases) EXPECT_EQ(Base64::Decode(c.text), BytesOf(c.bytes)) << c.text;
}

TEST(Base64, IgnoresTheUnusedBitsOfTheLastCharacter) {
    // 'h' is 33, binary 100001. One byte needs only its top two bits, so the low 0001 is dropped
    // and the result equals that of "Zg==".
    EXPECT_EQ(Base64::Decode("Zh=="), BytesOf("f"));
    EXPECT_EQ(Base64::Decode("Zm9="), BytesOf("fo"));
}

TEST(Base64, RejectsInvalidText) {
    using namespace std::string_view_literals;
    // The sv suffix on the NUL row keeps the full length; a plain literal would end at the NUL and
    // test "Zm" instead.
    const std::string_view invalid[] = {
        "Zm9",        // length
        "Zm9vY",      // length
        "Zg=",        // padding cut short
        "Z===",       // too much padding
        "====",       // padding only
        "Zg==Zg==",   // padding before the end
        "Zm=v",       // padding inside a group
        "Zm9v!mFy",   // outside the alphabet
        "Zm9v-_==",   // the URL-safe alphabet is not this one
        "Zm9\xC3\xA9",  // non-ASCII
        "Zm\0v"sv,    // an embedded NUL
        "Zm9v\vYmFy", // vertical tab is not skipped
    };
    for (const auto text : invalid) {
        EXPECT_THROW(Base64::Decode(text), std::invalid_argument) << text;
        EXPECT_FALSE(Base64::TryDecode(text).has_value()) << text;
    }
}
