/*
 * Runs rune, relic and equipment requests through their services and checks the result in both the
 * player cache and the document store. Items are placed with GiveRune, GiveRelic or GivePart, gold
 * is set, and Run carries out the request; the assertions then read MyInfo for the cache and the
 * Stored helpers for the store. Tests that draw sub-stats open a RewardDraws scope over a seeded
 * Random first, so the draw repeats. The last test reopens the manager and compares whole
 * collections.
 */
#include <gtest/gtest.h>

#include <map>

#include "data/vocabulary/item_type_helper.h"
#include "player/db/document_fields.h"
#include "player/db/progress.h"
#include "services/growth/equipment_service.h"
#include "services/growth/growth_fixture.h"
#include "services/growth/relic_service.h"
#include "services/growth/rune_service.h"
#include "services/support/stored_documents.h"

namespace {

using QARVO::Model::DB::Relic;
using QARVO::Model::DB::Rune;
using QARVO::Server::Service::EquipmentService;
using QARVO::Server::Service::RelicService;
using QARVO::Server::Service::RuneService;

class RuneRelicGrowthTest : public GrowthTest {
protected:
    // Each rune starts with the single sub-stat sub_hp, which lets a test tell an untouched rune
    // from a redrawn one. With the default wearer and slot nobody wears it.
    std::shared_ptr<Rune> GiveRune(int64_t serial, std::string id, Grade grade, std::string wearer = {}, uint8_t slot = 0) {
        auto rune = std::make_shared<Rune>(std::move(id), 1, static_cast<uint8_t>(grade), std::vector<std::string>{"sub_hp"});
        rune->Serial = serial;
        rune->EquippedCharacterId = std::move(wearer);
        rune->EquippedSlot = slot;
        // Both the rune list and the per-character slot index are handed over, because a worn rune
        // has to be found through either of them.
        return Give(MyInfo::Runes(), MyInfo::EquippedRuneSlots(), rune);
    }
    std::shared_ptr<Relic> GiveRelic(int64_t serial, std::string id, std::string wearer = {}, uint8_t slot = 0) {
        auto relic = std::make_shared<Relic>(std::move(id), 1, static_cast<uint8_t>(Grade::Common));
        relic->Serial = serial;
        relic->EquippedCharacterId = std::move(wearer);
        relic->EquippedSlot = slot;
        return Give(MyInfo::Relics(), MyInfo::EquippedRelicSlots(), relic);
    }

    RuneService runes{clock};
    RelicService relics{clock};
};

// A worn rune keeps its wearer, slot, level and grade; only its sub-stats are drawn anew and the
// whole price is spent.
TEST_P(RuneRelicGrowthTest, CarvingRedrawsTheSubStatsOfAWornRuneForItsPrice) {
    platform::Random random(11);
    // The scope needs a name: an unnamed temporary would end at the semicolon, before the request
    // draws anything.
    const QARVO::Server::InternalService::RewardDraws::Scope seeded(random);
    const auto rune = GiveRune(20, "Eq_Rune_Attack_01", Grade::Rare, "1", 3);
    // Exactly the price of one carving, so the gold must end at 0; the next test shows that 19999
    // is refused.
    SetGold(20000);
    Run(runes.CarvingRune(rune));

    // The rune is looked up again, so the checks hold whether the request edits the object or puts
    // another one in its place.
    const auto carved = MyInfo::Runes().Get(20);
    // serial | sub-stats       | slot | gold
    // 20     | 4 x Common ones | 3    | 0
    EXPECT_EQ(carved->SubStatIds, std::vector<std::string>(4, "sub_atk_common"));
    EXPECT_EQ(carved->EquippedSlot, 3);
    EXPECT_EQ(carved->GradeNo, static_cast<uint8_t>(Grade::Rare));
    // Compares pointers: the slot index must hold the same object as the rune list, not an
    // outdated twin.
    EXPECT_EQ(MyInfo::EquippedRuneSlots().Get("1")->Get(20), carved);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(StoredFields("Rune", 20)->at("SubStatIds").AsArray().size(), 4u);
    EXPECT_EQ(StoredValue("Carving_Rune"), 1u);
}

// Two separate refusals. Rune 21 is one gold short of the 20000 price; rune 22 has the full price
// but its draw cannot be completed. Both must keep their sub-stats and the gold.
TEST_P(RuneRelicGrowthTest, CarvingRefusesWithoutSpendingWhenGoldIsShortOrTheDrawFails) {
    platform::Random random(3);
    const QARVO::Server::InternalService::RewardDraws::Scope seeded(random);
    const auto cheap = GiveRune(21, "Eq_Rune_Attack_01", Grade::Rare);
    SetGold(19999);
    Run(runes.CarvingRune(cheap));
    EXPECT_EQ(MyInfo::Runes().Get(21)->SubStatIds, std::vector<std::string>{"sub_hp"});
    EXPECT_EQ(Gold(), 19999);

    // Most grades up to Legend_5 have no sub-stats, so the draw stops short.
    const auto top = GiveRune(22, "Eq_Rune_Attack_S", Grade::Legend_5);
    SetGold(20000);
    Run(runes.CarvingRune(top));
    // Pointer equality shows that the cache still holds the very object that was given.
    EXPECT_EQ(MyInfo::Runes().Get(22), top);
    EXPECT_EQ(top->SubStatIds, std::vector<std::string>{"sub_hp"});
    EXPECT_EQ(Gold(), 20000);
    EXPECT_EQ(StoredFields("Rune", 22)->at("SubStatIds").AsArray().size(), 1u);
    // A counter that was not written reads as an empty optional, which differs from a stored 0.
    EXPECT_FALSE(StoredValue("Carving_Rune"));
}

// Of each common id one relic is worn across all characters: the wearer's name comes with the toast.
TEST_P(RuneRelicGrowthTest, RelicEquipIsRefusedWhileAVariantIsWorn) {
    // Relic 30 on character 2 blocks relic 31 for character 1, since the endings _01 and _02 fall
    // under one common id. Relic 32 has no such ending and counts as a different relic.
    GiveRelic(30, "Eq_Relic_Crown_01", "2", 1);
    const auto variant = GiveRelic(31, "Eq_Relic_Crown_02");
    const auto other = GiveRelic(32, "Eq_Relic_Crown");
    Run(relics.EuipRelic(1, Hero("1"), variant));

    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].first, CodeLocale::Service_UI_Duplicated_Relic);
    ASSERT_EQ(toasts[0].second.size(), 1u);
    EXPECT_TRUE(MyInfo::Relics().Get(31)->IsEmpty());
    EXPECT_EQ(StoredInt("Relic", 31, "EquippedSlot"), 0);

    Run(relics.EuipRelic(2, Hero("1"), other));
    // Still the one toast from the refusal, so the second equip raised none.
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(StoredInt("Relic", 32, "EquippedSlot"), 2);
    EXPECT_TRUE(MyInfo::EquippedRelicSlots().Get("1")->Contains(32));
}

TEST_P(RuneRelicGrowthTest, RelicAutoEquipTakesOneRelicPerCommonIdNobodyElseWears) {
    GiveRelic(40, "Eq_Relic_Crown_01");
    GiveRelic(41, "Eq_Relic_Crown_02");
    GiveRelic(42, "Eq_Relic_Crown");
    Run(relics.AutoEuipRelic(Hero("1"), StatusType::Undefined));
    const auto worn = MyInfo::EquippedRelicSlots().Get("1");
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->Size(), 2u);
    EXPECT_TRUE(worn->Contains(42));
    // Comparing two bools with "not equal" means exactly one is true: either variant may be worn,
    // but not both. With relic 42 that makes two worn relics out of three.
    EXPECT_NE(worn->Contains(40), worn->Contains(41));

    // The second run finds nothing better to wear. A single toast afterwards also shows that the
    // first run raised none.
    Run(relics.AutoEuipRelic(Hero("1"), StatusType::Undefined));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].first, CodeLocale::Service_UI_AlreadyEquippedBestRelic);
}

TEST_P(RuneRelicGrowthTest, RuneCombineAllGroupsByGradeAlone) {
    // Three Rare runes merge into one of the next grade and the lone Epic stays, so four runes
    // become two. The merged rune keeps serial 50.
    for (int i = 0; i < 3; ++i) GiveRune(50 + i, "Eq_Rune_Attack_01", Grade::Rare);
    GiveRune(53, "Eq_Rune_Attack_01", Grade::Epic);
    Run(runes.CombineRuneAll(false));
    EXPECT_EQ(MyInfo::Runes().Size(), 2u);
    EXPECT_EQ(MyInfo::Runes().Get(50)->GradeNo, static_cast<uint8_t>(ItemTypeHelper::Next(Grade::Rare)));
    EXPECT_EQ(StoredValue("RankUp_Equip_Rune"), 1u);
    // Every lock panel that was shown has to be closed again by the end of the request.
    EXPECT_EQ(lockClosed, lockShown);
}

using service_test::CachedAll;
using service_test::StoredAll;

// A short session of growth requests: after a restart the store gives back what the cache holds.
TEST_P(RuneRelicGrowthTest, AfterARestartTheGrowthDocumentsEqualTheCache) {
    platform::Random random(21);
    const QARVO::Server::InternalService::RewardDraws::Scope seeded(random);
    EquipmentService parts(clock);
    std::vector<std::shared_ptr<QARVO::Model::DB::Equipment>> weapons;
    for (int i = 0; i < 4; ++i) weapons.push_back(GivePart(60 + i, "Eq_Parts_Weapon_01", 2 + i, Grade::Common));
    Hold("mat_sc_Weapon", 5);
    Hold("mat_sc_amply_Parts", 2);
    SetGold(50000);
    // The requests run one after another on the same player, so later ones work on what earlier
    // ones left in the cache.
    Run(parts.AutoEuipEquipment(Hero("1")));
    Run(parts.LevelUpEquipment(MyInfo::Equipments().Get(61), nullptr));
    Run(parts.AmplifyEquipment(MyInfo::Equipments().Get(62), nullptr));
    Run(parts.CombineEquipmentAll(false));
    Run(runes.CarvingRune(GiveRune(70, "Eq_Rune_Attack_01", Grade::Rare)));
    Run(relics.EuipRelic(1, Hero("1"), GiveRelic(71, "Eq_Relic_Crown_01")));
    {
        // Writes the gold explicitly, so that the last comparison finds a Money document that
        // matches the cache.
        auto batch = Batch();
        Manager().AddSetBatch(&batch, MyInfo::GetMoney(MoneyType::Gold));
        Commit(batch);
    }

    // The manager is reopened, initialised and bound to the account before the store is read; the
    // cache is left alone and serves as the expected value.
    ReopenManager();
    cloud_test::Await(Manager().Init(ServerType::Dev));
    BindAccount();
    EXPECT_EQ(StoredAll<QARVO::Model::DB::Equipment>(), CachedAll(MyInfo::Equipments()));
    EXPECT_EQ(StoredAll<Rune>(), CachedAll(MyInfo::Runes()));
    EXPECT_EQ(StoredAll<Relic>(), CachedAll(MyInfo::Relics()));
    EXPECT_EQ(StoredAll<QARVO::Model::DB::Consume>(), CachedAll(MyInfo::Consumes()));
    EXPECT_EQ(StoredAll<QARVO::Model::DB::Progress>(), CachedAll(MyInfo::Progresses()));
    const auto gold = cloud_test::Await(Manager().Get<QARVO::Model::DB::Money>("Gold"));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->Value(), Gold());
}

// Without this instantiation the TEST_P bodies above would not run; each one runs once per backend
// and carries the backend's name.
INSTANTIATE_TEST_SUITE_P(Backends, RuneRelicGrowthTest, ::testing::ValuesIn(cloud_test::AllBackends()), cloud_test::BackendName);

}  // namespace
