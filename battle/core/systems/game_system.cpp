/*
 * Takes a battle from stage setup to the delivery of its result. OnStartGame feeds the wave system
 * and spawns the party across several suspensions; OnUpdate then polls for the end through
 * CheckGameClear, CheckGameOver and AnyCharacterStanding. Both outcomes meet in OnGameEnd, whose
 * _isEnded flag lets just the first through until ResumeGame lowers it. Work that outlives a call,
 * the spawns and the delayed clear, holds a weak reference to _alive and tests it before touching
 * this object again.
 */
#include "battle/core/systems/game_system.h"

#include <vector>

#include "battle/core/result/battle_result_service.h"
#include "battle/core/components/alive_component.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/game_over_system.h"
#include "battle/core/systems/play_result_system.h"
#include "battle/core/systems/summon_system.h"
#include "battle/core/systems/wave_system.h"
#include "battle/core/world/manual_system_group.h"
#include "data/faults/design_fault.h"
#include "data/static_data/map_detail_info.h"
#include "data/static_data/store_tables.h"
#include "foundation/coroutine_manager.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "platform/async/settled.h"
#include "platform/core/log.h"
#include "player/my_info/my_info.h"
#include "services/ingame/game_result.h"

namespace QARVO::Play::GSystem {
namespace {

constexpr float kClearResultDelaySeconds = 1;

void Deliver(const std::shared_ptr<IBattleResultService>& service, std::shared_ptr<EventDisp::GameResultParam> param) {
    if (service == nullptr) {
        platform::Log::Warning(std::string("The battle ended (") + (param->IsClear ? "clear" : "loss") + ") with no result service to take it");
        return;
    }
    service->ApplyGameResult(std::move(param));
}

}  // namespace

GameSystem::GameSystem() = default;
GameSystem::~GameSystem() = default;

void GameSystem::OnCreate() {
    _waveSystem = Group().FindSystem<WaveSystem>();
    _actorSystem = Group().FindSystem<ActorSystem>();
    _gameOverSystem = Group().FindSystem<GameOverSystem>();
    _playResultSystem = Group().FindSystem<PlayResultSystem>();
    _summonSystem = Group().FindSystem<SummonSystem>();
    _aliveSystem = Group().FindSystem<AliveSystem>();
}

platform::Task<void> GameSystem::OnStartGame(std::string mapDetailId) {
    _startEnd = false;
    _mapDetailId = mapDetailId;
    _mapDetailInfo = StaticData::FindRow(StaticData::StoreTables().MapDetailInfo, mapDetailId);
    if (_mapDetailInfo == nullptr) {
        DesignFault::Report("MapDetailInfo", mapDetailId, "no such record; the battle starts without waves or party");
        co_return;
    }
    _waveSystem->SetData(_mapDetailInfo->WaveId);
    // Copied first because the loop below suspends: the equipped list may change between two
    // spawns, the copy cannot.
    std::vector<std::shared_ptr<Model::DB::Character>> party;
    for (const auto& [slot, character] : MyInfo::EquippedCharacters()) {
        if (character) party.push_back(character);
    }
    const std::weak_ptr<int32_t> world = _alive;
    int32_t position = 0;
    for (const auto& character : party) {
        // Empty slots were skipped above, so positions have no gaps: two heroes with an empty slot
        // between them get 0 and 1.
        platform::Task<int32_t> spawn = _summonSystem->ReserveSpawn(character->Id, TeamType::Gorix, static_cast<SpawnPosType>(position++),
                                                                    SummonReasonType::Stage, character->Rank, character->Level,
                                                                    SummonSystem::SYSTEM_SERIAL);
        co_await platform::Settled(spawn);
        // The battle may have been torn down during the wait; `this` is then gone, so nothing of
        // it may be read, and StartGame is not sent.
        if (world.expired()) co_return;
    }
    auto param = std::make_shared<EventDisp::StartGameParam>();
    param->MapDetailInfo = _mapDetailInfo;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::StartGame, param);
}

// The first call that meets the conditions only raises _startEnd, and nothing but OnStartGame
// lowers it: a monster appearing in between delays the clear without restarting the count.
bool GameSystem::CheckGameClear() {
    if (!_waveSystem->IsWaveEnd() || _actorSystem->MonsterCount() != 0) return false;
    if (_startEnd) return true;
    _startEnd = true;
    return false;
}

// Passes the loss on itself, so after a true return the caller must not declare a clear.
bool GameSystem::CheckGameOver() {
    if (_actorSystem->AllCharacters().Size() > 0) return false;
    _gameOverSystem->GameOverImmediate();
    return true;
}

bool GameSystem::AnyCharacterStanding() const {
    for (const auto& [serial, character] : _actorSystem->AllCharacters()) {
        const AliveComponent* alive = _aliveSystem != nullptr ? _aliveSystem->GetComponent(*character) : nullptr;
        // A character without an alive component, or a battle without AliveSystem, counts as
        // standing, so missing data cannot hold up a clear.
        if (alive == nullptr || !alive->IsDead) return true;
    }
    return false;
}

void GameSystem::OnUpdate(float /*dt*/) {
    if (_isEnded) return;
    // Heroes whose death is still playing are not a party that cleared: with none standing the clear
    // waits, and their removal declares the loss.
    if (CheckGameClear() && !CheckGameOver() && AnyCharacterStanding()) OnGameEnd(true);
}

void GameSystem::OnGameEnd(bool isClear) {
    if (_isEnded) return;
    // Set before anything is delivered, so a call made from within the delivery is ignored too.
    _isEnded = true;
    if (!isClear) {
        OnGameResult(false);
        return;
    }
    // The result is the battle as it stands when the wait ends, so that a hero who falls during the
    // wait counts as dead. The copy taken now stands in for it when the world has gone by then.
    std::shared_ptr<EventDisp::GameResultParam> atClear = BuildGameResult(true);
    // The lambda gets its own hold on the service, since the member goes with the world; `this` is
    // read only while _alive still exists.
    std::shared_ptr<IBattleResultService> service = _resultService;
    const std::weak_ptr<int32_t> world = _alive;
    CoroutineManager::StartWaitForSecAction(
        kClearResultDelaySeconds, [this, world, atClear, service] { Deliver(service, world.expired() ? atClear : BuildGameResult(true)); },
        1);
}

void GameSystem::OnGameResult(bool isClear) { Deliver(_resultService, BuildGameResult(isClear)); }

std::shared_ptr<EventDisp::GameResultParam> GameSystem::BuildGameResult(bool isClear) const {
    auto param = std::make_shared<EventDisp::GameResultParam>();
    param->IsClear = isClear;
    param->MapDetailInfo = _mapDetailInfo;
    // Results are copied into objects of their own, so later play or the end of PlayResultSystem
    // does not alter what the recipient holds.
    param->GameResult = std::make_shared<::GameResult>(_playResultSystem->GameResult());
    param->WaveLoopCount = _waveSystem->WaveLoopCount();
    for (const auto& [id, result] : _playResultSystem->PlayerResults()) {
        param->PlayerResults.emplace_back(id, std::make_shared<const ::PlayerResult>(result));
    }
    return param;
}

void GameSystem::OnKillAllMonster(bool force) {
    _actorSystem->OnKillAllMonster(FinishReasonType::ForceDone);
    if (force) ResumeGame();
}

// Lowering _isEnded lets OnUpdate look for the end again and OnGameEnd accept a new one.
void GameSystem::ResumeGame() {
    if (_resumeHandler) _resumeHandler();
    _isEnded = false;
}

}  // namespace QARVO::Play::GSystem
