/*
 * Tests a random source that cannot be seeded, so the checks cover lengths, ranges, spread and
 * refused arguments instead of exact values. Checks that rest on chance have margins wide enough
 * that a correct generator practically never fails them.
 */
#include "platform/crypto/crypto_random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <stdexcept>

using namespace platform;

TEST(CryptoRandom, BytesHaveTheAskedLengthAndDiffer) {
    for (size_t count : {0, 1, 16, 1000}) EXPECT_EQ(CryptoRandom::Bytes(count).size(), count);
    // Two honest 32-byte draws match with a chance of 1 in 2^256, so equality means the output
    // repeats.
    EXPECT_NE(CryptoRandom::Bytes(32), CryptoRandom::Bytes(32));
}

TEST(CryptoRandom, NextIntStaysBelowItsBound) {
    // Bound 1 leaves 0 as the sole legal result, and INT_MAX is the largest bound the parameter
    // type can hold.
    for (int32_t bound : {1, 2, 7, 1000, INT_MAX}) {
        for (int i = 0; i < 1000; ++i) {
            const int32_t value = CryptoRandom::NextInt(bound);
            ASSERT_GE(value, 0) << bound;
            ASSERT_LT(value, bound) << bound;
        }
    }
}

TEST(CryptoRandom, NextIntReachesEveryValueEvenly) {
    std::array<int, 3> counts{};
    for (int i = 0; i < 30000; ++i) ++counts[static_cast<size_t>(CryptoRandom::NextInt(3))];
    // Each count is near 10000; the margin is more than ten standard deviations.
    for (int count : counts) {
        // The standard deviation is sqrt(30000 * 1/3 * 2/3), about 82, so a margin of 1000 is
        // roughly twelve of them.
        EXPECT_GT(count, 9000);
        EXPECT_LT(count, 11000);
    }
}

TEST(CryptoRandom, NextIntRejectsBoundsBelowOne) {
    for (int32_t bound : {0, -1, INT_MIN}) EXPECT_THROW(CryptoRandom::NextInt(bound), std::invalid_argument) << bound;
}

TEST(CryptoRandom, StringsUseOnlyTheirAlphabet) {
    const struct {
        size_t length;
        std::string_view alphabet;
    } cases[] = {
        {0, "abc"},
        {1, "x"},
        {24, "0123456789"},
        {500, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"},
    };
    for (const auto& c : cases) {
        const std::string text = CryptoRandom::String(c.length, c.alphabet);
        EXPECT_EQ(text.size(), c.length);
        EXPECT_EQ(text.find_first_not_of(c.alphabet), std::string::npos) << text;
    }
    const std::string twoLetters = CryptoRandom::String(200, "ab");
    // One of the two letters is missing from 200 fair draws with a chance of about 2 in 2^200.
    EXPECT_NE(twoLetters.find('a'), std::string::npos);
    EXPECT_NE(twoLetters.find('b'), std::string::npos);
}

TEST(CryptoRandom, StringRejectsAnEmptyAlphabet) {
    EXPECT_THROW(CryptoRandom::String(8, ""), std::invalid_argument);
}
