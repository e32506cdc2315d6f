/*
 * Supplies what a presentation does unless it overrides it: stage effects are announced for a
 * preloader to take up, and actors come from the headless templates.
 */
#include "battle/core/presentation/battle_presentation.h"

#include <utility>

#include "battle/core/presentation/headless_actor_templates.h"
#include "battle/core/presentation/headless_battle_presentation.h"
#include "battle/core/systems/loading_system.h"
#include "foundation/coroutine_manager.h"

namespace QARVO::Play {

void IBattlePresentation::PreloadStageEffect(GSystem::LoadingSystem& loadingSystem) { loadingSystem.AnnounceStageEffects(); }

void HeadlessBattlePresentation::PreloadStageEffect(GSystem::LoadingSystem& loadingSystem) { loadingSystem.OnLoadingEnd(); }

std::shared_ptr<GSystem::IActorTemplateSource> IBattlePresentation::ActorTemplates() { return std::make_shared<HeadlessActorTemplates>(); }

void IBattlePresentation::TryActorDead(ActorEntity& /*actor*/, FinishReasonType /*reason*/, std::function<void()> finished) {
    // The count is on the heap so that copies of the callback share it. Only the call that brings
    // it to 30 runs `finished`, so later calls could not repeat it.
    auto frames = std::make_shared<int32_t>(0);
    CoroutineManager::StartWaitNullAction(
        [frames, finished = std::move(finished)] {
            if (++*frames == kDeathFrames && finished) finished();
        },
        kDeathFrames);
}

}  // namespace QARVO::Play
