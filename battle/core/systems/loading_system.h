#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/core/world/base_system.h"
#include "foundation/asset/label_type.h"
#include "foundation/asset/lobby_to_in_game_step.h"
#include "platform/async/task.h"

namespace QARVO::Play::GSystem {

class GameSystem;
class IStageAssetLoader;
class SummonSystem;

// Loads what the stage needs before the battle starts: the map, every monster kind of the wave
// table (and the fever chest) with its pool, the party's templates and the hit-shape templates,
// reporting each step to the loading page. It then hands the stage to the effect preloader, which
// calls OnLoadingEnd; that starts the game and finishes the loading.
//
// A failed step ends loading at once through OnLoadingEnd; so does a failed game start, which
// still finishes the loading (logged), so the loading page hides and the player can leave.
//
// Lifetime: a loading step that resumes after the world has gone does nothing more.
class LoadingSystem : public BaseSystem {
public:
    using StageEffectPreloader = std::function<void(LoadingSystem&)>;
    using StepObserver = std::function<void(LobbyToInGameStep)>;

    LoadingSystem();
    ~LoadingSystem() override;

    // Starts loading the stage of the stage id and returns at once; the battle context calls it once
    // the world is built.
    void LoadAsset(const std::string& mapDetailId);
    platform::Task<void> LoadMapAndMonster();
    platform::Task<void> LoadCharacter();
    platform::Task<void> LoadTrigger();
    // The preloader is done: the game starts, then the loading finishes. Only the first call counts.
    void OnLoadingEnd();
    // Announces the stage (PreloadStageEffect) to the effect preloader that listens for it.
    void AnnounceStageEffects();
    // Nothing to unload: the world takes its objects with it.
    void UnLoadAsset() {}

    bool IsLoadingEnded() const { return _loadingEnded; }
    const std::string& MapDetailId() const { return _mapDetailId; }

    // Where the asset loads go; without a loader they are skipped.
    void SetAssetLoader(std::shared_ptr<IStageAssetLoader> loader) { _assetLoader = std::move(loader); }
    bool HasAssetLoader() const { return _assetLoader != nullptr; }
    // Who preloads the stage's effects; without one the stage is announced.
    void SetStageEffectPreloader(StageEffectPreloader preloader) { _stageEffectPreloader = std::move(preloader); }
    bool HasStageEffectPreloader() const { return static_cast<bool>(_stageEffectPreloader); }

    // Hears every step as it is reported, also when no loading page shows (a log, say).
    void SetStepObserver(StepObserver observer) { _stepObserver = std::move(observer); }

protected:
    void OnCreate() override;

private:
    void Report(LobbyToInGameStep step) const;
    platform::Task<void> Load();
    platform::Task<void> LoadOne(Asset::LabelType label, std::string key);
    platform::Task<void> StartGameAndFinish();
    void PreloadStageEffect();

    GameSystem* _gameSystem = nullptr;
    SummonSystem* _summonSystem = nullptr;
    std::string _mapDetailId;
    bool _loadingEnded = false;
    std::shared_ptr<IStageAssetLoader> _assetLoader;
    StageEffectPreloader _stageEffectPreloader;
    StepObserver _stepObserver;
    std::shared_ptr<int32_t> _alive = std::make_shared<int32_t>(0);
};

}  // namespace QARVO::Play::GSystem
