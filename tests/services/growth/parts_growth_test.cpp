/*
 * Tests equipping, levelling, amplifying and combining of equipment parts. Each test gives the
 * player parts with fixed serials, runs one service operation, and looks the parts up again by
 * serial in the inventory cache, the wearer's slots and the store, which must agree. Costs,
 * refunds and progress counters are checked with them, and refused operations must leave the parts
 * unchanged.
 */
#include <gtest/gtest.h>

#include "data/static_data/equipment_growth_tables.h"
#include "data/static_data/store_tables.h"
#include "data/vocabulary/item_type_helper.h"
#include "services/growth/equipment_service.h"
#include "services/growth/growth_fixture.h"

namespace {

using QARVO::Model::DB::Equipment;
using QARVO::Server::Service::EquipmentService;
using QARVO::StaticData::EquipmentLevelUpInfo;

// Two parts for different slots, so the tests can build both matching and mismatched sets.
constexpr const char* kWeapon = "Eq_Parts_Weapon_01";
constexpr const char* kArmorS = "Eq_Parts_Armor_S";
constexpr uint8_t kWeaponSlot = static_cast<uint8_t>(EquipmentSlotType::Weapon);
constexpr uint8_t kArmorSlot = static_cast<uint8_t>(EquipmentSlotType::Armor);

class PartsGrowthTest : public GrowthTest {
protected:
    EquipmentService service{clock};
};

// Taking a part worn by another character: the other loses it, the slot's old part comes off, and
// the store agrees.
TEST_P(PartsGrowthTest, EquipTakesThePartFromItsWearerAndEmptiesTheSlot) {
    // Both parts are for the weapon slot but have different wearers, so one call has to clear the
    // slot of "1" and the slot of "2".
    const auto taken = GivePart(50, kWeapon, 1, Grade::Common, "2", kWeaponSlot);
    const auto old = GivePart(51, kWeapon, 1, Grade::Common, "1", kWeaponSlot);
    Run(service.EuipEquipment(EquipmentSlotType::Weapon, Hero("1"), taken));

    // serial | wearer | slot
    // 50     | 1      | Weapon
    // 51     | -      | 0
    EXPECT_EQ(MyInfo::Equipments().Get(50)->EquippedCharacterId, "1");
    EXPECT_TRUE(MyInfo::Equipments().Get(51)->IsEmpty());
    // The slots are kept per character, so the old wearer's entry has to be updated as well as the
    // part itself.
    EXPECT_FALSE(MyInfo::EquippedEquipmentSlots().Get("2")->Contains(50));
    EXPECT_TRUE(MyInfo::EquippedEquipmentSlots().Get("1")->Contains(50));
    EXPECT_FALSE(MyInfo::EquippedEquipmentSlots().Get("1")->Contains(51));
    EXPECT_EQ(StoredFields("Equipment", 50)->at("EquippedCharacterId").AsString(), "1");
    EXPECT_EQ(StoredInt("Equipment", 50, "EquippedSlot"), kWeaponSlot);
    EXPECT_EQ(StoredInt("Equipment", 51, "EquippedSlot"), 0);
    // One part was newly equipped, so the counter stands at 1; taking off part 51 adds nothing.
    EXPECT_EQ(StoredValue("Equip_NewEquipmentIds"), 1u);
    static_cast<void>(old);
}

// Two candidates of equal weight: the higher serial wins; a second run finds nothing better.
TEST_P(PartsGrowthTest, AutoEquipBreaksTiesBySerialAndToastsWhenAlreadyBest) {
    // Same id, level and grade, so the serial alone decides between these two.
    GivePart(60, kWeapon, 3, Grade::Rare);
    GivePart(61, kWeapon, 3, Grade::Rare);
    // The hero's armor slot is empty, but this part is worn by "2", and automatic equipping must
    // not take it. That is why one worn part is expected below.
    GivePart(62, kArmorS, 1, Grade::Common, "2", kArmorSlot);
    Run(service.AutoEuipEquipment(Hero("1")));

    const auto worn = MyInfo::EquippedEquipmentSlots().Get("1");
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->Size(), 1u);
    EXPECT_TRUE(worn->Contains(61));
    EXPECT_EQ(StoredInt("Equipment", 61, "EquippedSlot"), kWeaponSlot);
    EXPECT_EQ(StoredInt("Equipment", 60, "EquippedSlot"), 0);
    EXPECT_EQ(MyInfo::Equipments().Get(62)->EquippedCharacterId, "2");
    // The toast belongs to a run that changes nothing, so the first run must stay silent.
    EXPECT_TRUE(toasts.empty());

    Run(service.AutoEuipEquipment(Hero("1")));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].first, CodeLocale::Service_UI_AlreadyEquippedBestParts);
}

// One attempt to raise a part by a level; raised says whether it must go through.
struct LevelUpCase {
    const char* name;
    int32_t level;
    Grade grade;
    int64_t goldOffset;  // gold held beyond the row's price
    bool raised;
};

TEST_P(PartsGrowthTest, LevelUpSpendsExactlyTheRowAndRefusesShortGoldOrTheCap) {
    // The scrolls match the row in every case, so only the gold or the cap can cause a refusal.
    // Level 20 is the cap for Common: the price is held in full there and the level still may not
    // rise.
    const LevelUpCase cases[] = {
        {"exact gold", 1, Grade::Common, 0, true},
        {"one gold short", 1, Grade::Common, -1, false},
        {"at the grade's cap", 20, Grade::Common, 0, false},
    };
    int64_t serial = 70;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto part = GivePart(serial, kWeapon, c.level, c.grade, "1", kWeaponSlot);
        const auto* row = QARVO::StaticData::FindRow(QARVO::StaticData::StoreTables().EquipmentLevelUpInfo, c.level);
        // The row must exist for level 20 too; otherwise that case would have no price to hold.
        ASSERT_NE(row, nullptr);
        Hold("mat_sc_Weapon", row->ScrollCount);
        // The offset is added to the row's price, so 0 leaves nothing after the purchase and -1 is
        // one gold short.
        SetGold(row->Gold + c.goldOffset);
        const int64_t goldBefore = Gold();
        bool closed = false;
        Run(service.LevelUpEquipment(part, [&] { closed = true; }));

        // The callback runs on success alone; after a refusal it must not have been called.
        EXPECT_EQ(closed, c.raised);
        EXPECT_EQ(MyInfo::Equipments().Get(serial)->Level, c.raised ? c.level + 1 : c.level);
        EXPECT_EQ(StoredInt("Equipment", serial, "Level"), c.raised ? c.level + 1 : c.level);
        // The worn entry must show the same level as the inventory, whether or not the part was
        // raised.
        EXPECT_EQ(MyInfo::EquippedEquipmentSlots().Get("1")->Get(serial)->Level, c.raised ? c.level + 1 : c.level);
        EXPECT_EQ(Gold(), c.raised ? 0 : goldBefore);
        EXPECT_EQ(Held("mat_sc_Weapon"), c.raised ? 0 : row->ScrollCount);
        // A fresh serial for each case keeps a level raised earlier out of the next one.
        ++serial;
    }
    // Of the three attempts one succeeded, and refusals are not counted.
    EXPECT_EQ(StoredValue("LevelUp_Equip_Parts"), 1u);
}

TEST_P(PartsGrowthTest, AmplifyDrawsFromTheSeededGeneratorAndRefusesFromStepFifty) {
    // Declared before the scope that uses it, so the generator is destroyed after the scope has
    // ended.
    platform::Random random(5);
    const QARVO::Server::InternalService::RewardDraws::Scope seeded(random);
    const auto part = GivePart(80, kWeapon, 1, Grade::Common);
    Hold("mat_sc_amply_Parts", 3);
    Run(service.AmplifyEquipment(part, nullptr));  // step 0 always succeeds
    EXPECT_EQ(MyInfo::Equipments().Get(80)->Amp, 1);
    EXPECT_EQ(StoredInt("Equipment", 80, "Amp"), 1);
    // One step costs one scroll: 3 become 2.
    EXPECT_EQ(Held("mat_sc_amply_Parts"), 2);

    auto capped = GivePart(81, kWeapon, 1, Grade::Common);
    // Set after the part was stored, so only the cached object has step 50, and the service must
    // refuse on that value.
    capped->Amp = 50;
    Run(service.AmplifyEquipment(capped, nullptr));
    EXPECT_EQ(MyInfo::Equipments().Get(81)->Amp, 50);
    // The refused attempt takes no scroll, so the count is still 2 from the first call.
    EXPECT_EQ(Held("mat_sc_amply_Parts"), 2);
    EXPECT_EQ(StoredValue("Amplifying_Equip_Parts"), 1u);
}

TEST_P(PartsGrowthTest, CombineRaisesTheFirstPartAndRefundsTheOthersLevels) {
    // Three parts of one id and grade but different levels. The first in the list is the one that
    // survives, and it is worn, so its slot must keep it.
    const auto first = GivePart(90, kWeapon, 4, Grade::Rare, "1", kWeaponSlot);
    const auto second = GivePart(91, kWeapon, 3, Grade::Rare);
    const auto third = GivePart(92, kWeapon, 2, Grade::Rare);
    Run(service.CombineEquipment({first, second, third}));

    // The refund covers the levels of the two consumed parts. The first keeps its level 4, so
    // nothing is paid back for it.
    const auto [gold3, scrolls3] = EquipmentLevelUpInfo::CalcLevelInit(3);
    const auto [gold2, scrolls2] = EquipmentLevelUpInfo::CalcLevelInit(2);
    // serial | grade     | level | stored
    // 90     | Rare next | 4     | yes, worn
    // 91, 92 | -         | -     | deleted
    const auto made = MyInfo::Equipments().Get(90);
    EXPECT_EQ(made->Grade(), ItemTypeHelper::Next(Grade::Rare));
    EXPECT_EQ(made->Level, 4);
    // Compares the pointers: slots and inventory must hold the same object, not two equal ones.
    EXPECT_EQ(MyInfo::EquippedEquipmentSlots().Get("1")->Get(90), made);
    EXPECT_EQ(StoredInt("Equipment", 90, "GradeNo"), made->GradeNo);
    EXPECT_FALSE(MyInfo::Equipments().Contains(91));
    EXPECT_FALSE(StoredFields("Equipment", 91));
    EXPECT_FALSE(StoredFields("Equipment", 92));
    // The total equals the refund alone because the player has no gold before the combine.
    EXPECT_EQ(Gold(), gold3 + gold2);
    EXPECT_EQ(Held("mat_sc_Weapon"), scrolls3 + scrolls2);
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_EQ(StoredValue("RankUp_Equip_Parts"), 1u);
}

// A combine needs three distinct parts that match in grade and slot. The same five parts serve
// every case, which works because a refusal leaves them as they were.
TEST_P(PartsGrowthTest, CombineRefusesMismatchedOrRepeatedMaterials) {
    const auto a = GivePart(100, kWeapon, 1, Grade::Rare);
    const auto b = GivePart(101, kWeapon, 1, Grade::Rare);
    const auto otherGrade = GivePart(102, kWeapon, 1, Grade::Epic);
    const auto otherSlot = GivePart(103, kArmorS, 1, Grade::Rare);
    const auto legend = GivePart(104, kWeapon, 1, Grade::Legend_5);
    const std::vector<std::pair<const char*, EquipmentService::Parts>> cases = {
        {"two parts", {a, b}},
        {"one part twice", {a, b, b}},
        {"third of another grade", {a, b, otherGrade}},
        {"third of another slot", {a, b, otherSlot}},
        {"a Legend_5 among them", {a, b, legend}},
    };
    for (const auto& [name, materials] : cases) {
        SCOPED_TRACE(name);
        Run(service.CombineEquipment(materials));
        // All five parts must still be there, so no material was consumed before the refusal.
        EXPECT_EQ(MyInfo::Equipments().Size(), 5u);
        EXPECT_EQ(MyInfo::Equipments().Get(100)->Grade(), Grade::Rare);
        EXPECT_TRUE(StoredFields("Equipment", 101));
    }
    EXPECT_TRUE(popups.empty());
    // The check can also be asked directly, and it reports the repeated part as an error code.
    EXPECT_EQ(service.GetCombineResult({a, b, b}).first, ErrorCode::InvalidCondition);
}

TEST_P(PartsGrowthTest, CombineAllOverSevenPartsMakesTwoAndLeavesTheLowest) {
    // Serials 110 to 116 get levels 1 to 7, so a higher serial is also a higher level.
    for (int i = 0; i < 7; ++i) GivePart(110 + i, kWeapon, 1 + i, Grade::Common);
    Run(service.CombineEquipmentAll(false));

    // levels 7,6,5 -> 116 raised; 4,3,2 -> 113 raised; level 1 (110) left
    EXPECT_EQ(MyInfo::Equipments().Size(), 3u);
    // In each group of three the highest level survives: 116 has level 7 and 113 has level 4. Two
    // groups use up four parts, so seven become three.
    EXPECT_EQ(MyInfo::Equipments().Get(116)->Grade(), ItemTypeHelper::Next(Grade::Common));
    EXPECT_EQ(MyInfo::Equipments().Get(113)->Grade(), ItemTypeHelper::Next(Grade::Common));
    EXPECT_EQ(MyInfo::Equipments().Get(110)->Grade(), Grade::Common);
    for (int64_t gone : {111, 112, 114, 115}) EXPECT_FALSE(StoredFields("Equipment", gone)) << gone;
    EXPECT_EQ(StoredInt("Equipment", 116, "GradeNo"), MyInfo::Equipments().Get(116)->GradeNo);
    // The counter counts combines, not calls, so this one call adds 2.
    EXPECT_EQ(StoredValue("RankUp_Equip_Parts"), 2u);
    // The lock is shown and closed once for the whole run, and both results share one popup.
    EXPECT_EQ(lockShown, 1);
    EXPECT_EQ(lockClosed, 1);
    EXPECT_EQ(popups.size(), 1u);
}

TEST_P(PartsGrowthTest, CombineAllWithNothingToCombineClosesTheLock) {
    // One part cannot form a group of three, so the run ends early and must still release the lock
    // it has shown.
    GivePart(120, kWeapon, 1, Grade::Common);
    Run(service.CombineEquipmentAll(true));
    EXPECT_EQ(lockShown, 1);
    EXPECT_EQ(lockClosed, 1);
    EXPECT_TRUE(popups.empty());
}

// Runs the parts tests on every backend, because each may store and delete documents in its own
// way.
INSTANTIATE_TEST_SUITE_P(Backends, PartsGrowthTest, ::testing::ValuesIn(cloud_test::AllBackends()), cloud_test::BackendName);

}  // namespace
