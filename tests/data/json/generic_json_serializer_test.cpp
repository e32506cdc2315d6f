/*
 * Round-trips records through JSON text in which objects and lists carry a "$type" name, using one
 * polymorphic family and one plain struct. The member lists in JsonMembers decide what is written
 * and in which order, while the PolyFamily specialisation supplies the classes that may stand
 * behind a base pointer. Absent objects become the empty text, and a text that cannot be read
 * gives a default value instead of an exception.
 */
#include "data/json/generic_json_serializer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/json/make_poly_family_table.h"

// A record family of its own, and a plain record that is no family member.
class LootReward {
public:
    // Makes the class polymorphic, which the dynamic_cast checks need, and lets a unique_ptr to
    // the base destroy a derived reward correctly.
    virtual ~LootReward() = default;
    int32_t Count = 0;
    static constexpr auto JsonMembers() { return std::tuple{Member("Count", &LootReward::Count)}; }
};

class CoinReward : public LootReward {
public:
    float Bonus = 0;
    static constexpr auto JsonMembers() {
        // The base members come first in the joined tuple, so Count is written before Bonus.
        return std::tuple_cat(LootReward::JsonMembers(), std::tuple{Member("Bonus", &CoinReward::Bonus)});
    }
};

class PackedReward : public LootReward {
public:
    std::vector<std::unique_ptr<LootReward>> Parts;
    static constexpr auto JsonMembers() {
        return std::tuple_cat(LootReward::JsonMembers(), std::tuple{Member("Parts", &PackedReward::Parts)});
    }
};

struct GearSlot {
    std::optional<std::string> Name;
    std::vector<int32_t> Levels;
    static constexpr auto JsonMembers() { return std::tuple{Member("Name", &GearSlot::Name), Member("Levels", &GearSlot::Levels)}; }
};

// The specialisation has to be declared before anything uses PolyFamily for this base. Its table
// is a function-local static, built on the first call and shared by later ones.
template <>
struct PolyFamily<LootReward> {
    static const PolyFamilyTable<LootReward>& Table() {
        static const auto table = MakePolyFamilyTable<LootReward, CoinReward, PackedReward>();
        return table;
    }
};

namespace {

TEST(GenericJsonSerializerTest, APolymorphicRecordRoundTripsThroughTheFamilyOfItsDeclaredBase) {
    auto bundle = std::make_unique<PackedReward>();
    bundle->Count = 2;
    auto gold = std::make_unique<CoinReward>();
    gold->Bonus = 1.0f;
    bundle->Parts.push_back(std::move(gold));
    const std::unique_ptr<LootReward> record = std::move(bundle);

    const std::string text = GenericJsonSerializer::Serialize(record);
    // The outer object and the list entry are named by their actual classes, PackedReward and
    // CoinReward, but the list is named by its declared element type, LootReward.
    EXPECT_EQ(text, R"({"$type":"PackedReward, Qarvo.Game","Count":2,"Parts":{"$type":"Qarvo.Collections.List`1[[LootReward, Qarvo.Game]], Qarvo.Core",)"
                    R"("$values":[{"$type":"CoinReward, Qarvo.Game","Count":0,"Bonus":1.0}]}})");

    const auto back = GenericJsonSerializer::Deserialize<std::unique_ptr<LootReward>>(text, typeid(LootReward), 7);
    const auto* read = dynamic_cast<const PackedReward*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Count, 2);
    ASSERT_EQ(read->Parts.size(), 1u);
    EXPECT_NE(dynamic_cast<const CoinReward*>(read->Parts[0].get()), nullptr);
    // Writing the read record again compares every written member at once, including those without
    // a check of their own, such as Bonus.
    EXPECT_EQ(GenericJsonSerializer::Serialize(back), text);
}

// GearSlot has no PolyFamily, so the name comes from the struct itself; the list inside is still
// wrapped with its own type name and "$values".
TEST(GenericJsonSerializerTest, APlainRecordIsNamedByItsOwnType) {
    GearSlot slot{"head", {1, 2}};
    const std::string text = GenericJsonSerializer::Serialize(slot);
    EXPECT_EQ(text, R"({"$type":"GearSlot, Qarvo.Game","Name":"head","Levels":{"$type":"Qarvo.Collections.List`1[[Qarvo.Int32, Qarvo.Core]], Qarvo.Core","$values":[1,2]}})");
    const GearSlot back = GenericJsonSerializer::Deserialize<GearSlot>(text, typeid(GearSlot), 0);
    EXPECT_EQ(back.Name, "head");
    EXPECT_EQ(back.Levels, (std::vector<int32_t>{1, 2}));
}

TEST(GenericJsonSerializerTest, AnAbsentObjectGivesTheEmptyText) {
    const LootReward* none = nullptr;
    EXPECT_EQ(GenericJsonSerializer::Serialize(none), "");
    EXPECT_EQ(GenericJsonSerializer::Serialize(std::unique_ptr<LootReward>()), "");
}

struct FailedReadCase {
    const char* name;
    const char* text;
};

class GenericJsonSerializerFailureTest : public ::testing::TestWithParam<FailedReadCase> {};

// Each text is read both as a family pointer and as a plain struct. The "unknown_type" text holds
// a usable Name of "x", yet the slot's Name stays absent: a type name that does not match rejects
// the whole object.
TEST_P(GenericJsonSerializerFailureTest, ATextThatCannotBeReadGivesTheDefault) {
    EXPECT_EQ(GenericJsonSerializer::Deserialize<std::unique_ptr<LootReward>>(GetParam().text, typeid(LootReward), 1), nullptr);
    const GearSlot slot = GenericJsonSerializer::Deserialize<GearSlot>(GetParam().text, typeid(GearSlot), 1);
    EXPECT_EQ(slot.Name, std::nullopt);
    EXPECT_TRUE(slot.Levels.empty());
}

// The case names become part of the test names, so they are written without spaces.
INSTANTIATE_TEST_SUITE_P(Texts, GenericJsonSerializerFailureTest,
                         ::testing::Values(FailedReadCase{"empty", ""}, FailedReadCase{"malformed", R"({"$type":)"},
                                           FailedReadCase{"unknown_type", R"({"$type":"Ghost, Qarvo.Game","Name":"x"})"},
                                           FailedReadCase{"wrong_kind", R"({"$type":"GearSlot, Qarvo.Game","Name":3,"Count":"x"})"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
