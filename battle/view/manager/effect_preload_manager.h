#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/battle_records/actions/action_container_data.h"
#include "data/battle_records/effects/effect_data.h"
#include "data/battle_records/effects/effect_element.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "platform/async/task.h"
#include "platform/scene/component.h"

namespace QARVO::Model::DB {
class Character;
}

namespace QARVO::Play::Manager {

// Loads every effect a stage can show before its battle starts, so that no first play in battle
// waits for an asset: on PreloadStageEffect it walks the interface sounds of the battle, the option
// heal effect, the stage's monsters and suicide effects, the booster and fever effects, and per party
// character its actor effects, rank events, both skills (telling the cut-in panel which cut-in each
// uses) and its worn parts' and relics' option events; then it ends the battle's loading. A step
// that meets incomplete design data logs it and goes on, and the loading always ends.
//
// Lives in the battle scene and listens on the event bus while it exists.
class EffectPreloadManager : public platform::Component, public EventDisp::EventSubscriber {
public:
    // Preloads one effect record; the effect manager's PreloadEffect of its keys unless replaced.
    using EffectPreloader = std::function<platform::Task<void>(const EffectData&)>;

    void SetEffectPreloader(EffectPreloader preloader) { preloader_ = std::move(preloader); }
    const EventDisp::EventHandlerList& Handlers() const override;

    void OnStartStage(std::shared_ptr<EventDisp::PreloadStageEffectParam> param);

    // The whole walk; completes once OnLoadingEnd has been called on the loading system.
    platform::Task<void> PreloadStage(GSystem::LoadingSystem* loadingSystem);
    platform::Task<void> PrepareUISound();
    platform::Task<void> PrepareOptionEffect();
    platform::Task<void> PrepareMonsterEffect(std::string mapDetailId);
    platform::Task<void> PrepareBoosterEffect();
    platform::Task<void> PrepareActorEffect(const ActorEffectInfo& actorEffectInfo);
    platform::Task<void> PrepareEventEffect(std::vector<std::string> eventIds);
    platform::Task<void> PrepareActionGroupEffect(std::string characterId, const ActionContainerData* actionContainer);
    platform::Task<void> PreparePartsEffect(std::shared_ptr<Model::DB::Character> character);
    platform::Task<void> PrepareRelicEffect(std::shared_ptr<Model::DB::Character> character);
    // Preloads each listed effect in order: ids without a record and cut-in ids ("_CS_EF") are skipped.
    platform::Task<void> PreloadEffect(std::vector<std::string> effectIds);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Task<void> PrepareCharacter(std::shared_ptr<Model::DB::Character> character);
    platform::Task<void> PrepareOptionLines(std::vector<std::vector<std::string>> lines);

    EffectPreloader preloader_;
};

}  // namespace QARVO::Play::Manager
