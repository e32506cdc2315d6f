/*
 * Gives character tests a subscriber that records character events and a fixture that prepares
 * owned characters and reads results back. A test calls `service`, which works on MyInfo and the
 * store; the traces it leaves end up in the bus and in the fixture's vectors and counters. The
 * hooks live in one installed ServiceNeighbours object and capture the fixture, so they must be
 * set in SetUp and replaced in TearDown. The two preferences that affect these tests are cleared
 * at both ends.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/character_params.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "player/db/character.h"
#include "player/db/consume.h"
#include "player/goods/reward_info.h"
#include "services/character/character_service.h"
#include "services/neighbours/service_neighbours.h"
#include "services/requests/request_fixture.h"

// Hears the character events: each party change as (equip, slot) and each changed document.
class CharacterBus : public QARVO::EventDisp::EventSubscriber {
public:
    // The dispatcher is a shared instance and outlives this object, so the destructor takes the
    // subscriber off again before its vectors are destroyed.
    CharacterBus() { QARVO::EventDisp::EventDispatcher::Instance().Register(*this); }
    ~CharacterBus() override { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }

    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        using namespace QARVO::EventDisp;
        // Built once and shared by all instances; this works because the handlers capture nothing
        // and get their subscriber as `self`.
        static const EventHandlerList handlers =
            EventHandlerList()
                .On(EventDpType::OnEquipCharacter,
                    [](CharacterBus& self, std::shared_ptr<OnEquipCharacterParam> param) {
                        self.equips.emplace_back(param->IsEquip, param->SelectedSlot);
                    })
                .On(EventDpType::OnEnhanceCharacter,
                    [](CharacterBus& self, std::shared_ptr<OnEnhanceCharacterParam> param) {
                        // Level changes and rank-ups come through the same event, so this list
                        // grows for both and only the flag tells a rank-up apart.
                        self.enhanced.push_back(param->NewCharacter);
                        self.rankUps += param->isRankUp ? 1 : 0;
                    })
                .On(EventDpType::OnUnlockCharacter, [](CharacterBus& self, std::shared_ptr<OnUnlockCharacterParam> param) {
                    self.unlocked.push_back(param->NewCharacter);
                });
        return handlers;
    }

    std::vector<std::pair<bool, uint8_t>> equips;
    std::vector<std::shared_ptr<QARVO::Model::DB::Character>> enhanced;
    int rankUps = 0;
    std::vector<std::shared_ptr<QARVO::Model::DB::Character>> unlocked;
};

// A signed-in player whose characters and pieces are granted through committed batches, with the
// sounds, refund popups, analytics events and network lock of the character service recorded.
class CharacterTest : public RequestTest {
protected:
    using Character = QARVO::Model::DB::Character;
    using Neighbours = QARVO::Server::Service::ServiceNeighbours;

    void SetUp() override {
        RequestTest::SetUp();
        PlayerPrefsManager::Del(PlayerPrefsKey::User::EquippedCharacterIds);
        PlayerPrefsManager::Del(PlayerPrefsKey::AutoRankUpOn);
        // A reference, so the assignments below change the installed hooks themselves; with a copy
        // nothing would be recorded.
        auto& hooks = Neighbours::Installed();
        hooks.PlayUISound = [this](const std::string& id) {
            sounds.push_back(id);
            // The sound counts as finished at once, so code that awaits it is not held up.
            return platform::Task<void>::CompletedTask();
        };
        hooks.ShowRefundPopup = [this](std::shared_ptr<const QARVO::StaticData::RewardInfo> bundle) { refunds.push_back(bundle); };
        hooks.LogEvent = [this](const std::string& name) { analytics.push_back(name); };
        hooks.ShowNetworkLock = [this] { ++lockShown; };
        hooks.CloseNetworkLock = [this] { ++lockClosed; };
    }
    void TearDown() override {
        // Empty hooks take over while the fixture is still alive; the old ones would otherwise
        // write into a destroyed object in a later test.
        Neighbours::Installed() = Neighbours{};
        PlayerPrefsManager::Del(PlayerPrefsKey::User::EquippedCharacterIds);
        PlayerPrefsManager::Del(PlayerPrefsKey::AutoRankUpOn);
        RequestTest::TearDown();
    }

    // Makes a character owned in both places, cached in MyInfo and committed to the store, so
    // cache and document start out equal. Slot 0 means outside the party and gets no party entry;
    // with any other slot the party map must be set too, as it is kept apart from the character
    // map.
    std::shared_ptr<Character> Own(const std::string& id, uint8_t rank = 0, int32_t level = 1, uint8_t slot = 0, int32_t highest = 0) {
        auto character = std::make_shared<Character>(id);
        character->Rank = rank;
        character->Level = level;
        character->EquippedSlot = slot;
        character->HighestLevel = highest;
        MyInfo::Characters().Set(id, character);
        if (slot != 0) MyInfo::EquippedCharacters().Set(slot, character);
        auto batch = Batch();
        Manager().AddSetBatch(&batch, character);
        Commit(batch);
        return character;
    }
    // Carries an id but is neither cached nor stored, so the service has to find the owned
    // character by that id.
    static std::shared_ptr<Character> Named(const std::string& id) { return std::make_shared<Character>(id); }
    // -1 stands for a missing document. In an existing document the field must be present.
    int64_t StoredField(const std::string& id, const std::string& field) {
        const auto stored = Stored(PlayerDocument("Character", id));
        return stored ? stored->fields.at(field).AsInteger() : -1;
    }
    // The party as slot -> character id, slots 1 to 3 (empty text for a free slot).
    std::vector<std::string> Party() const {
        std::vector<std::string> party;
        for (uint8_t slot = 1; slot <= 3; ++slot) {
            const auto held = MyInfo::EquippedCharacters().Get(slot);
            party.push_back(held ? held->Id : std::string());
        }
        return party;
    }
    template <class T>
    static void Run(const platform::Task<T>& task) {
        // Waits for the end and drops the value. A test that needs the value keeps the task and
        // asks it for its result afterwards.
        cloud_test::Await(task);
    }

    QARVO::Server::Service::CharacterService service{clock};
    CharacterBus characterBus;
    std::vector<std::string> sounds;
    std::vector<std::shared_ptr<const QARVO::StaticData::RewardInfo>> refunds;
    std::vector<std::string> analytics;
    // Counted apart, so a lock that was left open can be told from one that never appeared.
    int lockShown = 0;
    int lockClosed = 0;
};
