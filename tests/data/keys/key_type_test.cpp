/*
 * Pins down how two-part keys compare, hash, order and print. Equality and hashing go by the
 * contents of both parts, ordering by the main part and then the sub part, and an absent text is a
 * value of its own throughout. The printed form relies on the same rules as KeyText, which is also
 * tested alone.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/keys/key_text.h"
#include "data/keys/key_type.h"
#include "data/vocabulary/grade.h"

namespace {

using TextKey = KeyType<std::optional<std::string>, int32_t>;

TEST(KeyTypeTest, KeysOfEqualPartsAreEqualAndHashAlike) {
    const std::string first = "chara_knight";
    // Put together at run time, so the two texts are separate objects and only a comparison of
    // contents can match them.
    const std::string second = std::string("chara_") + "knight";
    const TextKey a{first, 3};
    const TextKey b{second, 3};
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<TextKey>{}(a), std::hash<TextKey>{}(b));
}

struct UnequalCase {
    TextKey left;
    TextKey right;
};

class KeyTypeInequalityTest : public ::testing::TestWithParam<UnequalCase> {};

TEST_P(KeyTypeInequalityTest, KeysThatDifferInAnyPartAreDifferent) { EXPECT_NE(GetParam().left, GetParam().right); }

// Upper and lower case differ, and an absent text is not the same as an empty one.
INSTANTIATE_TEST_SUITE_P(Pairs, KeyTypeInequalityTest,
                         ::testing::Values(UnequalCase{{"Knight", 1}, {"knight", 1}}, UnequalCase{{"knight", 1}, {"knight", 2}},
                                           UnequalCase{{std::nullopt, 1}, {std::string(), 1}},
                                           UnequalCase{{std::nullopt, 1}, {"knight", 1}}));

TEST(KeyTypeTest, AbsentTextPartsAreEqualWhenTheirSubKeysAre) {
    EXPECT_EQ((TextKey{std::nullopt, 2}), (TextKey{std::nullopt, 2}));
}

// An absent text prints as nothing after the colon. A grade prints its member name, or its number
// when it has none, as with 17, and a uint8_t prints as digits.
TEST(KeyTypeTest, TextFormNamesBothPartsInTheirUsualForm) {
    EXPECT_EQ((KeyType<int32_t, int32_t>{3, 7}).ToString(), "[MainKey : 3, SubKey : 7]");
    EXPECT_EQ((TextKey{std::nullopt, 2}).ToString(), "[MainKey : , SubKey : 2]");
    EXPECT_EQ((KeyType<std::optional<std::string>, Grade>{"x", Grade::Epic}).ToString(), "[MainKey : x, SubKey : Epic]");
    EXPECT_EQ((KeyType<std::optional<std::string>, Grade>{"x", static_cast<Grade>(17)}).ToString(),
              "[MainKey : x, SubKey : 17]");
    EXPECT_EQ((KeyType<uint8_t, int32_t>{2, 40}).ToString(), "[MainKey : 2, SubKey : 40]");
}

TEST(KeyTypeTest, KeyTextOfSimpleKeys) {
    EXPECT_EQ(KeyText(Grade::Legend_2), "Legend_2");
    EXPECT_EQ(KeyText(int32_t{-12}), "-12");
    EXPECT_EQ(KeyText(uint8_t{7}), "7");
    EXPECT_EQ(KeyText(std::string("Chapter_1")), "Chapter_1");
}

TEST(KeyTypeTest, CompareToOrdersByMainThenSub) {
    using Pair = KeyType<int32_t, int32_t>;
    EXPECT_LT((Pair{1, 5}).CompareTo(Pair{1, 9}), 0);
    // The larger main part decides, although the sub part 0 is below 9.
    EXPECT_GT((Pair{2, 0}).CompareTo(Pair{1, 9}), 0);
    EXPECT_EQ((Pair{4, 4}).CompareTo(Pair{4, 4}), 0);
    EXPECT_LT((TextKey{std::nullopt, 9}).CompareTo(TextKey{"a", 0}), 0) << "an absent text sorts first";
}

// Only a std::any holding the same pair type is really compared. An empty one, a plain number or
// another pair type gives -1, which in that case says nothing about order.
TEST(KeyTypeTest, CompareToWithSomethingThatIsNotAKeyOfThePairAnswersMinusOne) {
    const KeyType<int32_t, int32_t> key{1, 1};
    EXPECT_EQ(key.CompareTo(std::any()), -1);
    EXPECT_EQ(key.CompareTo(std::any(5)), -1);
    EXPECT_EQ(key.CompareTo(std::any(TextKey{"a", 1})), -1);
    EXPECT_EQ(key.CompareTo(std::any(KeyType<int32_t, int32_t>{1, 1})), 0);
}

}  // namespace
