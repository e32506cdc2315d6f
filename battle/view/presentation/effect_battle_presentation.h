#pragma once

#include <memory>

#include "battle/core/presentation/battle_presentation.h"
#include "battle/view/map/map_scene_builder.h"
#include "platform/scene/ref.h"

namespace platform {
class SceneObject;
}

namespace QARVO::Play::View {

// The battle's presentation as far as it is built: the effect manager is cleared and prepared for
// each battle and its music stopped when the battle is left; the map's scene objects are built from
// the shipped templates; actors are made on the view's templates, and the battle scene gets the actor
// event router with its hp bars, the effect lists and the damage numbers; a death returns the hp bar
// and plays the actor's death before the actor leaves; the end of the battle opens the result popup.
// Boss moments shake the battle camera. Works alike with and without a window (headless, sounds are silent).
class EffectBattlePresentation : public IBattlePresentation {
public:
    void PrepareEffects() override;
    void AttachCameras() override {}
    void PlayBgm(const std::string& bgmKey) override;
    void StopBgm() override;
    // The addressable asset service's caches.
    std::shared_ptr<GSystem::IStageAssetLoader> StageAssets() override;
    void BuildMap(const std::string& mapKey, const std::string& mapObjectKey, platform::Color mapColor,
                  const std::string& effectKey) override;
    std::shared_ptr<GSystem::IActorTemplateSource> ActorTemplates() override;
    void TryActorDead(ActorEntity& actor, FinishReasonType reason, std::function<void()> finished) override;
    // Shakes the battle camera (BattleCamera::FindShake); nothing without one.
    void BossShake(int idx, bool forceOn) override;
    // Opens the result popup.
    void ShowGameResult(std::shared_ptr<EventDisp::GameResultParam> param) override;

    // Makes the scene's presentation objects (router, effect lists, damage numbers) when the active
    // scene has none; PrepareEffects calls it.
    void PrepareScene();

private:
    std::shared_ptr<MapSceneBuilder> _mapBuilder =
        std::make_shared<MapSceneBuilder>(std::make_shared<Manager::ContentEffectTemplateSource>());
    platform::Ref<platform::SceneObject> _sceneObject;
};

}  // namespace QARVO::Play::View
