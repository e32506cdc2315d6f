/*
 * Exercises a dictionary that keeps its pairs in insertion order and also finds them by key. Most
 * tests start from ABC, change it, then compare both the key lookups and the order of the pairs,
 * because the two must stay in step after every change. Loading from JSON fills the pair list
 * directly, which allows states that Add refuses.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/collections/serializable_dictionary.h"
#include "data/json/json_document.h"

namespace {

using Variants = SerializableDictionary<std::string, int>;
using Pair = Variants::SerializableKeyValuePair;

// Copies the pairs out in iteration order, so a comparison checks order and duplicates as well as
// values.
std::vector<std::pair<std::string, int>> Entries(const Variants& dictionary) {
    std::vector<std::pair<std::string, int>> entries;
    for (const auto& pair : dictionary) entries.emplace_back(pair.Key, pair.Value);
    return entries;
}

Variants ABC() {
    Variants dictionary;
    dictionary.Add("a", 1);
    dictionary.Add("b", 2);
    dictionary.Add("c", 3);
    return dictionary;
}

TEST(SerializableDictionaryTest, SettingAPresentKeyReplacesItsValueInPlace) {
    Variants dictionary = ABC();
    dictionary.Set("b", 20);
    EXPECT_EQ(dictionary["b"], 20);
    EXPECT_EQ(dictionary.Count(), 3);
    EXPECT_EQ(Entries(dictionary), (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 20}, {"c", 3}}));
}

TEST(SerializableDictionaryTest, AddingAPresentKeyFailsAndChangesNothing) {
    Variants dictionary = ABC();
    try {
        dictionary.Add("a", 9);
        // Records a failure without leaving the test, so the checks that nothing changed still
        // run.
        ADD_FAILURE() << "should fail";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "An element with the same key already exists in the dictionary.");
    }
    EXPECT_EQ(dictionary["a"], 1);
    EXPECT_EQ(dictionary.Count(), 3);
}

TEST(SerializableDictionaryTest, RemovingAKeyKeepsTheOrderAndLookupsOfTheOthers) {
    Variants dictionary = ABC();
    EXPECT_TRUE(dictionary.Remove("a"));
    EXPECT_FALSE(dictionary.Remove("a"));
    EXPECT_EQ(dictionary.Keys(), (std::vector<std::string>{"b", "c"}));
    // Removing "a" moves "b" from the first place back to the front and "c" up behind it, so
    // lookups must follow the pairs to their new places.
    EXPECT_EQ(dictionary["b"], 2);
    EXPECT_EQ(dictionary["c"], 3);
    // Set on an absent key adds it at the end, where Add would also have put it.
    dictionary.Set("d", 4);
    EXPECT_EQ(dictionary.Values(), (std::vector<int>{2, 3, 4}));
}

TEST(SerializableDictionaryTest, ALoadedListWithAKeyTwiceAnswersWithTheLaterPair) {
    // A loaded list is not cleared of duplicates: both pairs stay, Count gives 2 and iteration
    // shows both, but a lookup finds the later one.
    auto dictionary = ReadJsonDocument<Variants>(R"({"_pairs": [{"Key": "a", "Value": 1}, {"Key": "a", "Value": 2}]})");
    EXPECT_EQ(dictionary["a"], 2);
    EXPECT_EQ(dictionary.Count(), 2);
    EXPECT_EQ(Entries(dictionary), (std::vector<std::pair<std::string, int>>{{"a", 1}, {"a", 2}}));
}

TEST(SerializableDictionaryTest, ReloadingIntoAUsedDictionaryForgetsItsOldPositions) {
    Variants dictionary = ABC();
    // This overload reads into an existing object, so keys of the former content must stop being
    // found.
    ReadJsonDocument(R"({"_pairs": [{"Key": "z", "Value": 26}]})", dictionary);
    EXPECT_FALSE(dictionary.ContainsKey("a"));
    EXPECT_EQ(dictionary["z"], 26);
}

TEST(SerializableDictionaryTest, AfterClearFormerKeysAreGoneAndCanBeAddedAgain) {
    Variants dictionary = ABC();
    dictionary.Clear();
    EXPECT_FALSE(dictionary.ContainsKey("a"));
    EXPECT_FALSE(dictionary.ContainsKey("c"));
    dictionary.Add("a", 7);
    EXPECT_EQ(dictionary["a"], 7);
}

TEST(SerializableDictionaryTest, PairOperationsLookAtTheKeyOnly) {
    Variants dictionary = ABC();
    // The stored value of "b" is 2, yet a pair holding 999 matches and even removes it.
    EXPECT_TRUE(dictionary.Contains(Pair("b", 999)));
    EXPECT_TRUE(dictionary.Remove(Pair("b", 999)));
    EXPECT_FALSE(dictionary.ContainsKey("b"));
}

TEST(SerializableDictionaryTest, CopyToNeedsRoomForEveryPair) {
    const Variants dictionary = ABC();
    std::vector<std::pair<std::string, int>> room(4);
    try {
        // Three pairs from index 2 need five slots and there are four. From index 1, as below,
        // they fill slots 1 to 3 exactly.
        dictionary.CopyTo(room, 2);
        ADD_FAILURE() << "should fail";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "arrayIndex");
    }
    dictionary.CopyTo(room, 1);
    EXPECT_EQ(room[1], (std::pair<std::string, int>{"a", 1}));
    EXPECT_EQ(room[3], (std::pair<std::string, int>{"c", 3}));
}

TEST(SerializableDictionaryTest, MissingKeysFailTheIndexerAndGiveTheDefaultToTryGetValue) {
    const Variants dictionary = ABC();
    // The indexer throws for an absent key instead of inserting one as std::map does.
    EXPECT_THROW(dictionary["x"], std::out_of_range);
    int value = 5;
    EXPECT_FALSE(dictionary.TryGetValue("x", value));
    // A failed TryGetValue overwrites the caller's 5 with 0, so an earlier value cannot serve as a
    // fallback.
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(dictionary.TryGetValue("c", value));
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(dictionary.IsReadOnly());
}

}  // namespace
