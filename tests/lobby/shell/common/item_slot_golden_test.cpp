#include <gtest/gtest.h>

#include <memory>

#include "item_slot_fixture.h"
#include "player/db/character.h"
#include "player/db/consume.h"
#include "player/db/relic.h"
#include "player/db/rune.h"
#include "player/my_info/my_info.h"

namespace {

namespace DB = QARVO::Model::DB;

class GoldenItemSlots : public ItemSlotFixture {
protected:
    GoldenItemSlots() { MakeBackdrop(); }

    // Slot `index` of a grid of four columns, in screen order.
    Slot& At(int index) {
        return MakeSlot(-330 + 220.0f * static_cast<float>(index % 4), 300 - 220.0f * static_cast<float>(index / 4));
    }
};

// Every kind a slot shows: worn and amplified gear with stars, an S-rank part, a rune, a relic,
// currencies and consumables with their counts, a soul with its badge, an empty place that takes a
// piece, a locked place and a selected slot.
TEST_F(GoldenItemSlots, EveryKindOfSlot) {
    auto worn = Part("Eq_Parts_Armor_Std", 7, Grade::Epic_2, 2);
    worn->EquippedCharacterId = "4";
    worn->EquippedSlot = 2;
    At(0).SetData(worn, nullptr, true);
    At(1).SetData(Part("Eq_Parts_Weapon_S1", 2, Grade::Unique_1), nullptr, false);
    At(2).SetRuneData(std::make_shared<DB::Rune>("Eq_Rune_Attack_Std", 0, static_cast<uint8_t>(Grade::Rare_1), std::vector<std::string>{}),
                      nullptr, true, false);
    At(3).SetRelicData(std::make_shared<DB::Relic>("Eq_Relic_Crown", 3, static_cast<uint8_t>(Grade::Legend)), nullptr, true, false);
    At(4).SetMoneyData(std::make_shared<DB::Money>(MoneyType::Gold, 1500, 0), nullptr);
    At(5).SetMoneyData(std::make_shared<DB::Money>(MoneyType::Jewel, 2400000, 100000), nullptr);
    At(6).SetConsume(std::make_shared<DB::Consume>("mat_sc_Weapon", 12), nullptr);
    At(7).SetConsume(std::make_shared<DB::Consume>("mat_soul_4", 35), nullptr);
    At(8).SetConsume(std::make_shared<DB::Consume>("mat_Epic_S_SoulStone_1", 3), nullptr);
    At(9).SetEquippedRuneData(RuneSlotType::Slot1, DB::Character("5"), MyInfo::EquippedRuneSlots(), nullptr, false, false);
    At(10).SetRuneData(nullptr, nullptr, false, false);
    Slot& selected = At(11);
    selected.SetData(Part("Eq_Parts_Weapon_Std", 1, Grade::Legend_2), nullptr, false);
    selected.SetSelected(true);
    ExpectScreen("item_slots");
}

}  // namespace
