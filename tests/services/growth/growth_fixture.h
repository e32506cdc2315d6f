/*
 * Prepares a player for the gear growth tests and records what the services show. Gear goes into
 * the cache and, when worn, into the wearer's slots, and is then committed to the store, so that a
 * service starts from matching state. The Stored helpers read documents back to check the result
 * apart from the cache. Hooks that capture the fixture are installed in SetUp after the base class
 * is ready and removed in TearDown before the base class ends.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cloud/tabulon_manager.h"
#include "foundation/locale/code_locale.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "platform/crypto/random.h"
#include "player/db/character.h"
#include "player/db/consume.h"
#include "player/db/equipment.h"
#include "player/db/relic.h"
#include "player/db/rune.h"
#include "player/db/worn_gear.h"
#include "services/internal/reward_draws.h"
#include "services/neighbours/service_neighbours.h"
#include "services/requests/request_fixture.h"

// A signed-in player over each backend whose gear is granted through one committed batch, with the
// toasts, reward popups and network lock of the growth services recorded.
class GrowthTest : public RequestTest {
protected:
    using Neighbours = QARVO::Server::Service::ServiceNeighbours;

    void SetUp() override {
        RequestTest::SetUp();
        // The first-equip lists live on the device, so each test starts on a fresh one.
        PlayerPrefsManager::Del(PlayerPrefsKey::User::EquippedEquipmentID);
        // A list left by an earlier test would make a piece with the same id look already equipped
        // and change the first-equip counters.
        PlayerPrefsManager::Del(PlayerPrefsKey::User::EquippedRuneID);
        auto& hooks = Neighbours::Installed();
        hooks.PushToast = [this](CodeLocale code, const std::vector<std::string>& args) { toasts.emplace_back(code, args); };
        hooks.ShowRewardPopup = [this](Neighbours::Bundle bundle, QARVO::Server::Service::RewardPopupStyle) { popups.push_back(bundle); };
        hooks.ShowNetworkLock = [this] { ++lockShown; };
        hooks.CloseNetworkLock = [this] { ++lockClosed; };
    }
    void TearDown() override {
        // The installed hooks hold a pointer to this fixture, so they must go before it is
        // destroyed.
        Neighbours::Installed() = Neighbours{};
        RequestTest::TearDown();
    }

    // The serial is the cache key and the wearer decides about the slots, so both must be set
    // before the call. Cache and slots share the one object that is returned, so a test that edits
    // it edits the cached piece too.
    template <class TGear, class Cache, class Worn>
    std::shared_ptr<TGear> Give(Cache& cache, Worn& worn, std::shared_ptr<TGear> piece) {
        cache.Set(piece->Serial, piece);
        if (piece->IsEquipped()) SetWornPiece(worn, piece);
        auto batch = Batch();
        Manager().AddSetBatch(&batch, piece);
        Commit(batch);
        return piece;
    }
    // With the default wearer and slot the part lies unworn in the inventory. A worn part needs
    // both arguments.
    std::shared_ptr<QARVO::Model::DB::Equipment> GivePart(int64_t serial, std::string id, int32_t level, Grade grade,
                                                          std::string wearer = {}, uint8_t slot = 0) {
        auto part = std::make_shared<QARVO::Model::DB::Equipment>(std::move(id), level, static_cast<uint8_t>(grade));
        part->Serial = serial;
        part->EquippedCharacterId = std::move(wearer);
        part->EquippedSlot = slot;
        return Give(MyInfo::Equipments(), MyInfo::EquippedEquipmentSlots(), part);
    }
    // Only the id is filled in, and the hero is not added to any cache.
    static std::shared_ptr<QARVO::Model::DB::Character> Hero(std::string id) {
        auto hero = std::make_shared<QARVO::Model::DB::Character>();
        hero->Id = std::move(id);
        return hero;
    }
    // The stored fields of the document, none when it is not stored.
    std::optional<platform::Fields> StoredFields(std::string_view kind, int64_t serial) {
        const auto stored = Stored(PlayerDocument(kind, std::to_string(serial)));
        if (!stored) return std::nullopt;
        return stored->fields;
    }
    // Gives -1 when the document is missing, so a deleted piece cannot pass for a stored 0.
    int64_t StoredInt(std::string_view kind, int64_t serial, const std::string& field) {
        const auto fields = StoredFields(kind, serial);
        return fields ? fields->at(field).AsInteger() : -1;
    }
    template <class T>
    static void Run(const platform::Task<T>& task) {
        cloud_test::Await(task);
    }

    std::vector<std::pair<CodeLocale, std::vector<std::string>>> toasts;
    std::vector<std::shared_ptr<const QARVO::StaticData::RewardInfo>> popups;
    // Opening and closing are counted separately, so a test can tell that the lock was closed as
    // often as it was shown.
    int lockShown = 0;
    int lockClosed = 0;
};
