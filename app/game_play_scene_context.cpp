/*
 * Builds a battle world on entry, ticks it and drops it on leaving, while the presentation and
 * services stay for the next battle. EnterContext takes the scene's canvases, creates and
 * publishes the world, connects it and only then starts loading the stage. The world is owned here
 * and is also reachable through SystemCache, so the two have to be cleared together, which
 * ForgetWorld does.
 */
#include "app/game_play_scene_context.h"

#include <utility>

#include "app/current_loading_context.h"
#include "app/game_manager.h"
#include "app/game_play_manager.h"
#include "app/services/player_services.h"
#include "app/services/service_manager.h"
#include "battle/core/bootstrap/bootstrap.h"
#include "battle/core/fever/in_game_fever_gauge_store.h"
#include "battle/core/play_time/play_time_info.h"
#include "battle/core/presentation/headless_battle_presentation.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/fever_system.h"
#include "battle/core/systems/game_system.h"
#include "battle/core/systems/loading_system.h"
#include "battle/core/systems/map_system.h"
#include "battle/core/systems/play_result_system.h"
#include "battle/core/systems/summon_system.h"
#include "battle/core/world/system_cache.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "platform/ui/canvas.h"
#include "ui/device/energy_save_controller.h"

namespace QARVO::Play {
namespace {

// Accepts null, which is what the main canvas is when the scene brought no GamePlayManager.
void SetShown(platform::Canvas* canvas, bool shown) {
    if (canvas) canvas->Owner().SetActive(shown);
}

// Saves through the signed-in player's in-game service, looked up at each save.
std::shared_ptr<Fever::InGameFeverGaugeStore> FeverGaugeStoreOverPlayerServices() {
    return std::make_shared<Fever::InGameFeverGaugeStore>([]() -> Server::Service::InGameService* {
        // Gives null while no player is signed in. The lookup happens inside the callback because
        // this store is made with the context and could otherwise keep a pointer to an earlier
        // player's service.
        PlayerServices* player = ServiceManager::Instance().Player.get();
        return player ? &player->InGame : nullptr;
    });
}

}  // namespace

// Starts with a headless presentation, so Presentation can dereference its pointer from the first
// moment.
GamePlaySceneContext::GamePlaySceneContext()
    : _presentation(std::make_unique<HeadlessBattlePresentation>()), _feverGaugeStore(FeverGaugeStoreOverPlayerServices()) {}

GamePlaySceneContext::~GamePlaySceneContext() { ForgetWorld(); }

void GamePlaySceneContext::SetPresentation(std::unique_ptr<IBattlePresentation> presentation) {
    // Null falls back to the headless presentation, which keeps the pointer from ever being empty.
    // AliveSystem was given a raw pointer, so a live world gets the new one.
    _presentation = presentation ? std::move(presentation) : std::make_unique<HeadlessBattlePresentation>();
    if (_manualSystemGroup) _manualSystemGroup->GetSystem<GSystem::AliveSystem>().SetPresentation(_presentation.get());
}

void GamePlaySceneContext::EnterContext() {
    if (LoadingContext* loading = CurrentLoadingContext()) loading->OnInGameSceneEntered();
    if (GamePlayManager* scene = GamePlayManager::Instance()) {
        MainCanvas = scene->MainCanvas();
        GameManager& manager = GameManager::Instance();
        manager.PopupCanvas = scene->PopupCanvas();
        manager.FullPopupCanvas = scene->FullPopupCanvas();
        manager.SystemPopupCanvas = scene->SystemPopupCanvas();
    } else {
        platform::Log::Error("The battle scene has no GamePlayManager; the battle runs without its canvases");
    }
    _presentation->PrepareEffects();
    EnergySaveController::Instance().EnterScene(GameContextType::GamePlay);
    SetShown(MainCanvas, true);
    UpdateGame = true;
    _manualSystemGroup = GSystem::Bootstrap()
                             .SetRandomSeed(_gamePlayData.RandomSeed)
                             .SetScene(platform::GameLoop::Current().GetSceneManager().ActiveSceneName())
                             .Create();
    _manualSystemGroup->GetSystem<GSystem::AliveSystem>().SetPresentation(_presentation.get());
    // Published before the world is connected and loading begins, so code that reaches systems
    // through SystemCache finds this world from then on.
    GSystem::SystemCache::SetInstance(_manualSystemGroup.get());
    // Play time stays stopped until GamePlayManager receives LoadingComplete and calls Play.
    PlayTimeInfo::Stop();
    _presentation->AttachCameras();
    ConnectWorld();
    // Must follow ConnectWorld: loading relies on the map builder, the effect preloader and the
    // asset loader installed there.
    _manualSystemGroup->GetSystem<GSystem::LoadingSystem>().LoadAsset(_gamePlayData.MapDetailId);
}

platform::FrameRoutine GamePlaySceneContext::LeaveContext() {
    // Hiding comes first, since ForgetSceneCanvases clears the pointer it needs.
    SetShown(MainCanvas, false);
    ForgetSceneCanvases();
    PlayTimeInfo::ResetEngineTimeScale();
    ForgetWorld();
    _presentation->StopBgm();
    co_yield platform::WaitNextFrame{};
}

void GamePlaySceneContext::Update() {
    // Both tests matter. The manager makes this context current before its scene is there, so
    // ticks can arrive with no world; after EndGame the world still exists but must stand still.
    if (UpdateGame && _manualSystemGroup) _manualSystemGroup->Update(PlayTimeInfo::DeltaTime());
}

void GamePlaySceneContext::FixedUpdate() {
    if (UpdateGame && _manualSystemGroup) _manualSystemGroup->FixedUpdate(PlayTimeInfo::FixedDeltaTime(), 1);
}

// The world reaches its presentation, the result service and this context through hooks. The context
// lives for the whole run, so the hooks may hold it.
void GamePlaySceneContext::ConnectWorld() {
    _manualSystemGroup->GetSystem<GSystem::MapSystem>().SetMapPrefabBuilder(
        [this](const std::string& mapKey, const std::string& mapObjectKey, platform::Color mapColor, const std::string& effectKey) {
            _presentation->BuildMap(mapKey, mapObjectKey, mapColor, effectKey);
        });
    _manualSystemGroup->GetSystem<GSystem::LoadingSystem>().SetStageEffectPreloader(
        [this](GSystem::LoadingSystem& loading) { _presentation->PreloadStageEffect(loading); });
    _manualSystemGroup->GetSystem<GSystem::SummonSystem>().SetTemplateSource(_presentation->ActorTemplates());
    auto& game = _manualSystemGroup->GetSystem<GSystem::GameSystem>();
    // Services are handed over once per world. One set during a battle changes only the member
    // here and reaches the next world that is connected.
    game.SetResultService(_resultService);
    _manualSystemGroup->GetSystem<GSystem::FeverSystem>().SetGaugeStore(_feverGaugeStore);
    game.SetResumeHandler([this] { ResumeGame(); });
    _manualSystemGroup->GetSystem<GSystem::PlayResultSystem>().SetRewardSimulator(_rewardSimulator);
    _manualSystemGroup->GetSystem<GSystem::MapSystem>().SetBgmPlayer([this](const std::string& bgmKey) { _presentation->PlayBgm(bgmKey); });
    _manualSystemGroup->GetSystem<GSystem::LoadingSystem>().SetAssetLoader(_presentation->StageAssets());
}

void GamePlaySceneContext::CleanUpAndGoToLobby() {
    GameManager& manager = GameManager::Instance();
    // Runs on the manager because it outlives the battle scene that this routine unloads.
    manager.StartRoutine(manager.LoadInGameToLobbySceneContext());
}

// The battle scene's canvases go with the next scene load; nothing may keep pointing at them.
void GamePlaySceneContext::ForgetSceneCanvases() {
    MainCanvas = nullptr;
    const GamePlayManager* scene = GamePlayManager::Instance();
    if (!scene) return;
    GameManager& manager = GameManager::Instance();
    // Each pointer is cleared only if it still names this scene's canvas, so one put there by
    // somebody else stays.
    if (manager.PopupCanvas == scene->PopupCanvas()) manager.PopupCanvas = nullptr;
    if (manager.FullPopupCanvas == scene->FullPopupCanvas()) manager.FullPopupCanvas = nullptr;
    if (manager.SystemPopupCanvas == scene->SystemPopupCanvas()) manager.SystemPopupCanvas = nullptr;
}

void GamePlaySceneContext::ForgetWorld() {
    // The cache is emptied before the world is destroyed, so it never points at a dead one. If it
    // holds another group, that one is left in place.
    if (GSystem::SystemCache::Group() == _manualSystemGroup.get()) GSystem::SystemCache::SetInstance(nullptr);
    _manualSystemGroup.reset();
}

}  // namespace QARVO::Play
