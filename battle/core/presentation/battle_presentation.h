#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/event_disp/params/battle_flow_params.h"
#include "foundation/event_disp/params/finish_reason_type.h"
#include "platform/render/color.h"

class ActorEntity;

namespace QARVO::Play {

namespace GSystem {
class IActorTemplateSource;
class IStageAssetLoader;
class LoadingSystem;
}

// What the battle asks of its presentation. The battle never includes the presentation itself: it
// calls this port, which the window fills with effects, cameras and popups, and which a headless
// run fills with fixed, drawing-free answers.
class IBattlePresentation {
public:
    // Frames from a death to the actor's removal when nothing is shown.
    static constexpr int32_t kDeathFrames = 30;

    virtual ~IBattlePresentation() = default;

    // Drops the effects of the previous scene and prepares the effect pools and sound sources.
    virtual void PrepareEffects() = 0;
    // Switches the UI camera on and hands the scene's main camera to the canvases and the damage numbers.
    virtual void AttachCameras() = 0;
    // Plays the stage's music (the map's music key); a presentation that makes no sound plays none.
    virtual void PlayBgm(const std::string& /*bgmKey*/) {}
    virtual void StopBgm() = 0;
    // Where the stage loading puts the stage's assets before the battle starts; nullptr when the
    // presentation shows nothing, so nothing needs loading.
    virtual std::shared_ptr<GSystem::IStageAssetLoader> StageAssets() { return nullptr; }
    // Replaces the battle map's scene objects (the map template, its object layer, the ambient effect
    // and the background colour); returns at once, the build goes on over later frames. A presentation
    // that draws nothing has no map.
    virtual void BuildMap(const std::string& /*mapKey*/, const std::string& /*mapObjectKey*/, platform::Color /*mapColor*/,
                          const std::string& /*effectKey*/) {}
    // Preloads the stage's effects and then calls the loading system's OnLoadingEnd once. By default
    // the stage is announced (PreloadStageEffect) to the effect preloader that listens for it.
    virtual void PreloadStageEffect(GSystem::LoadingSystem& loadingSystem);
    // An actor has died: the presentation takes back its hp bar, plays its death and then calls
    // `finished`, which returns the actor's object, announces the death and removes the actor. A
    // presentation that shows nothing calls it kDeathFrames frames later.
    virtual void TryActorDead(ActorEntity& actor, FinishReasonType reason, std::function<void()> finished);
    // Where the summon system gets its actors' scene objects; by default objects that show nothing.
    virtual std::shared_ptr<GSystem::IActorTemplateSource> ActorTemplates();
    // Shakes the battle camera with entry `idx` of the boss shakes; -1 shakes only when `forceOn` is
    // set. A presentation that shows nothing does not shake.
    virtual void BossShake(int /*idx*/, bool /*forceOn*/) {}
    // Opens the result popup, which leads back to the lobby.
    virtual void ShowGameResult(std::shared_ptr<EventDisp::GameResultParam> param) = 0;
};

}  // namespace QARVO::Play
