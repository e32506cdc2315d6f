/*
 * Runs the stage loading as a chain of coroutines: LoadAsset starts Load, which awaits the map and
 * monsters, the party and the triggers one after another, then hands over to the effect preloader.
 * OnLoadingEnd closes the chain from either side, called by the preloader or by Load on a failure,
 * and starts the game. The coroutines hold a weak reference to _alive, which goes away with the
 * system; after an await they check it before they touch a member again.
 */
#include "battle/core/systems/loading_system.h"

#include <exception>
#include <vector>

#include "battle/core/systems/game_system.h"
#include "battle/core/systems/stage_asset_loader.h"
#include "battle/core/systems/summon_system.h"
#include "battle/core/world/manual_system_group.h"
#include "data/battle_records/actors/monster_data.h"
#include "data/battle_records/common/needed_record.h"
#include "data/battle_records/maps/wave_data.h"
#include "data/client_constants.h"
#include "data/static_data/map_detail_info.h"
#include "data/static_data/needed_row.h"
#include "data/static_data/store_tables.h"
#include "foundation/asset/loading_steps.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/settled.h"
#include "platform/core/exception_message.h"
#include "platform/core/log.h"
#include "player/my_info/my_info.h"

namespace QARVO::Play::GSystem {
namespace {

using Asset::LabelType;

constexpr const char* kTriggerKeys[] = {"area_circle", "area_square", "projectile_circle"};

// The count handed to the summon system for each kind: a boss and two ordinary kinds ask for 1 +
// 20 + 20 = 41.
int32_t PoolReserve(const ::MonsterData& monster) {
    return monster.Type == MonsterType::Boss || monster.Type == MonsterType::Raid ? 1 : 20;
}

}  // namespace

LoadingSystem::LoadingSystem() = default;
LoadingSystem::~LoadingSystem() = default;

void LoadingSystem::OnCreate() {
    _gameSystem = Group().FindSystem<GameSystem>();
    _summonSystem = Group().FindSystem<SummonSystem>();
}

void LoadingSystem::Report(LobbyToInGameStep step) const {
    if (_stepObserver) _stepObserver(step);
    ReportLobbyToInGameStep(step);
}

void LoadingSystem::LoadAsset(const std::string& mapDetailId) {
    // The id must be stored before Load starts, because the map step and later the game start read
    // it from the member. Clearing the flag lets this stage end its loading even if an earlier one
    // already did.
    _mapDetailId = mapDetailId;
    _loadingEnded = false;
    platform::FireAndForget(Load(), "stage loading");
}

platform::Task<void> LoadingSystem::Load() {
    const std::weak_ptr<int32_t> world = _alive;
    using Step = platform::Task<void> (LoadingSystem::*)();
    // The order counts: each step starts only after the one before has succeeded, and a failure
    // skips the rest.
    static constexpr Step kSteps[] = {&LoadingSystem::LoadMapAndMonster, &LoadingSystem::LoadCharacter, &LoadingSystem::LoadTrigger};
    for (Step step : kSteps) {
        platform::Task<void> running = (this->*step)();
        // Settled waits for the end without throwing a failure here, so the world is checked first
        // and the loading can be ended before the exception goes on.
        co_await platform::Settled(running);
        if (world.expired()) co_return;
        if (!running.IsCompletedSuccessfully()) {
            OnLoadingEnd();
            std::rethrow_exception(running.Exception());
        }
    }
    Report(LobbyToInGameStep::LoadEffect);
    // Success does not end the loading here; that is left to the preloader. If the preloader
    // called OnLoadingEnd and then threw, the second call in the handler does nothing.
    try {
        PreloadStageEffect();
    } catch (...) {
        OnLoadingEnd();
        throw;
    }
}

void LoadingSystem::PreloadStageEffect() {
    if (_stageEffectPreloader) {
        _stageEffectPreloader(*this);
    } else {
        AnnounceStageEffects();
    }
}

void LoadingSystem::AnnounceStageEffects() {
    auto param = std::make_shared<EventDisp::PreloadStageEffectParam>();
    // The message carries this system, so that a listener can call OnLoadingEnd on it when its
    // effects are ready.
    param->LoadingSystem = this;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::PreloadStageEffect, param);
}

platform::Task<void> LoadingSystem::LoadOne(LabelType label, std::string key) {
    if (!_assetLoader) co_return;
    // The local reference keeps the loader alive through the await, even if SetAssetLoader
    // replaces it or the system goes. The key is taken by value for the same reason: the coroutine
    // owns its copy.
    std::shared_ptr<IStageAssetLoader> loader = _assetLoader;
    platform::Task<void> load = loader->Load(label, key);
    co_await load;
}

platform::Task<void> LoadingSystem::LoadMapAndMonster() {
    // A missing stage or wave row ends this step quietly and counts as success, so the party and
    // the triggers still load.
    const auto* stage = StaticData::NeededRow(StaticData::StoreTables().MapDetailInfo, _mapDetailId);
    if (stage == nullptr) co_return;
    const ::WaveData* table = BattleRecords::Needed::Wave(stage->WaveId);
    if (table == nullptr) co_return;
    const std::weak_ptr<int32_t> world = _alive;
    Report(LobbyToInGameStep::LoadMap);
    const std::vector<std::pair<LabelType, std::string>> mapAssets{
        {LabelType::map, table->MapKey}, {LabelType::map, table->MapObjectKey}, {LabelType::mapeffect, table->MapEffectKey}};
    for (const auto& [label, key] : mapAssets) {
        platform::Task<void> load = LoadOne(label, key);
        co_await load;
        if (world.expired()) co_return;
    }
    Report(LobbyToInGameStep::LoadMonster);
    std::vector<std::string> monsters = table->GetAllMonsters();
    // The list is a copy, so adding the chest leaves the wave table as it was.
    monsters.emplace_back(ClientConstant::FeverMonster_ID);
    for (const std::string& id : monsters) {
        const ::MonsterData* monster = BattleRecords::Needed::Monster(id);
        // A missing record drops only this monster; the others are still prepared.
        if (monster == nullptr) continue;
        auto prepare = _summonSystem->PrepareActorTemplate(::ActorType::Monster, id, PoolReserve(*monster));
        co_await prepare;
        if (world.expired()) co_return;
    }
}

platform::Task<void> LoadingSystem::LoadCharacter() {
    Report(LobbyToInGameStep::LoadCharacter);
    // The ids are copied before the first await, so a change of equipment during loading cannot
    // disturb the loop. Empty slots are left out.
    std::vector<std::string> party;
    for (const auto& [slot, character] : MyInfo::EquippedCharacters()) {
        if (character) party.push_back(character->Id);
    }
    const std::weak_ptr<int32_t> world = _alive;
    for (const std::string& id : party) {
        auto prepare = _summonSystem->PrepareActorTemplate(::ActorType::Character, id, 0);
        co_await prepare;
        if (world.expired()) co_return;
    }
}

platform::Task<void> LoadingSystem::LoadTrigger() {
    Report(LobbyToInGameStep::LoadTrigger);
    const std::weak_ptr<int32_t> world = _alive;
    for (const char* key : kTriggerKeys) {
        platform::Task<void> load = LoadOne(LabelType::trigger, key);
        co_await load;
        if (world.expired()) co_return;
    }
}

void LoadingSystem::OnLoadingEnd() {
    if (_loadingEnded) return;
    // Set before the start runs, so that a call made from within it returns at once.
    _loadingEnded = true;
    platform::FireAndForget(StartGameAndFinish(), "stage start");
}

platform::Task<void> LoadingSystem::StartGameAndFinish() {
    const std::weak_ptr<int32_t> world = _alive;
    // Without a game system the loading goes straight to its finish.
    if (_gameSystem != nullptr) {
        platform::Task<void> start = _gameSystem->OnStartGame(_mapDetailId);
        co_await platform::Settled(start);
        if (world.expired()) co_return;
        if (!start.IsCompletedSuccessfully()) {
            platform::Log::Error("The game start of " + _mapDetailId + " failed (" + platform::ExceptionMessage(start.Exception()) +
                                 "); loading ends all the same");
        }
    }
    // The last step goes to the observer directly, not through Report; the page is told by
    // ReportInGameLoaded instead.
    if (_stepObserver) _stepObserver(LobbyToInGameStep::Finish);
    ReportInGameLoaded();
}

}  // namespace QARVO::Play::GSystem
