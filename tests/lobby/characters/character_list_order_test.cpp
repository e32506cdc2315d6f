/*
 * Checks the order of the character selection list: party members by slot, then the other owned
 * characters, then the rest. The fixture keeps six design records and replaces the stat builder,
 * so each battle power comes from the test's own map. Own puts a character into the player's
 * caches, and Listed runs the ordering in one mode and returns the ids.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/battle_records/actors/character_data.h"
#include "lobby/characters/select/character_list_order.h"
#include "lobby/shell/common/character_stat_manager.h"
#include "platform/scene/game_loop.h"
#include "player/db/character.h"
#include "player/my_info/my_info.h"
#include "support/fresh_context.h"

namespace {

using QARVO::Lobby::CharacterPanel::Select::CharacterListOrder;
using QARVO::Lobby::Common::CharacterStatManager;
using QARVO::Model::DB::Character;

// Six design characters in load order, "1" to "6", the even ones piercing; the player owns some of
// them, in some party slots, each with a battle power of the test's choosing.
class CharacterListOrderTest : public ::testing::Test {
protected:
    // Each test runs as a new run does: managers of its own and an empty player cache.
    test_support::FreshContext context_;
    // The builder is shared by the whole process, so the old one is kept before it is replaced. An
    // id without an entry in power_ gets a power of 0.
    CharacterListOrderTest() {
        saved_ = CharacterStatManager::StatBuilder();
        CharacterStatManager::StatBuilder() = [this](StatusComponent&, const Character& character) { return power_[character.Id]; };
        for (int i = 1; i <= 6; ++i) {
            auto record = std::make_unique<CharacterData>();
            record->Id = std::to_string(i);
            record->MoveType = i % 2 == 0 ? ActorMoveType::Pierce : ActorMoveType::Normal;
            records_.push_back(std::move(record));
        }
    }
    // The replacement captures this fixture, so it must be gone before the fixture is; a later
    // test would otherwise call into a destroyed object.
    ~CharacterListOrderTest() override {
        CharacterStatManager::StatBuilder() = saved_;
    }

    // Slot 0 means owned but outside the party. Any other slot is written both to the character
    // and to the equipped cache, which share one object and so cannot disagree.
    void Own(const std::string& id, uint8_t slot, float dps) {
        auto character = std::make_shared<Character>(id);
        character->EquippedSlot = slot;
        MyInfo::Characters().Set(id, character);
        if (slot) MyInfo::EquippedCharacters().Set(slot, character);
        power_[id] = dps;
    }

    // The ordering works on plain pointers; records_ keeps owning the records, in load order "1"
    // to "6".
    std::vector<std::string> Listed(int32_t mode) const {
        std::vector<const CharacterData*> records;
        for (const auto& record : records_) records.push_back(record.get());
        std::vector<std::string> ids;
        for (const CharacterData* record : CharacterListOrder::Ordered(records, mode)) ids.push_back(record->Id.value_or(""));
        return ids;
    }

    platform::GameLoop loop_;
    CharacterStatManager::Builder saved_;
    std::map<std::string, float> power_;
    std::vector<std::unique_ptr<CharacterData>> records_;
};

TEST_F(CharacterListOrderTest, PartyBySlotThenOwnedThenTheRestInEveryMode) {
    Own("5", 1, 10);
    Own("2", 3, 20);
    Own("3", 0, 5);
    Own("6", 0, 50);
    Own("4", 0, 30);
    struct Case {
        const char* name;
        int32_t mode;
        std::vector<std::string> ids;
    };
    // Party members "5" in slot 1 and "2" in slot 3 lead even by battle power, although "6" has 50
    // against their 10 and 20. Behind them the powers 50, 30 and 5 give "6", "4", "3". In the
    // other modes the same three stay in load order. The filters drop party members too: "2" is
    // missing among the walkers.
    const std::vector<Case> cases = {
        {"all", CharacterListOrder::kAll, {"5", "2", "3", "4", "6", "1"}},
        {"walkers only", CharacterListOrder::kNormal, {"5", "3", "1"}},
        {"piercers only", CharacterListOrder::kPierce, {"2", "4", "6"}},
        {"battle power among the owned outside the party", CharacterListOrder::kBattlePower, {"5", "2", "6", "4", "3", "1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Listed(c.mode), c.ids);
    }
}

TEST_F(CharacterListOrderTest, ACharacterNotOwnedSortsAfterEveryOwnedOneWhateverThePower) {
    Own("6", 0, 0);
    // The power is set without owning the character. "1" has 1000 against 0 for "6" and still
    // comes second, and the unowned ones stay in load order.
    power_["1"] = 1000;
    EXPECT_EQ(Listed(CharacterListOrder::kBattlePower), (std::vector<std::string>{"6", "1", "2", "3", "4", "5"}));
}

TEST_F(CharacterListOrderTest, PartyKeyIsTheSlotOr999) {
    Own("1", 2, 0);
    Own("2", 0, 0);
    EXPECT_EQ(CharacterListOrder::PartyKey("1"), 2);
    // An owned character outside the party and one not owned at all share the same key, so this
    // key alone cannot tell them apart.
    EXPECT_EQ(CharacterListOrder::PartyKey("2"), CharacterListOrder::kNoSlot);
    EXPECT_EQ(CharacterListOrder::PartyKey("3"), CharacterListOrder::kNoSlot);
}

}  // namespace
