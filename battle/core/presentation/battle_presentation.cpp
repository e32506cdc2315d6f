#include "battle/core/presentation/battle_presentation.h"

#include <utility>

#include "foundation/coroutine_manager.h"

namespace QARVO::Play {

void IBattlePresentation::TryActorDead(ActorEntity& /*actor*/, FinishReasonType /*reason*/, std::function<void()> finished) {
    auto frames = std::make_shared<int32_t>(0);
    CoroutineManager::StartWaitNullAction(
        [frames, finished = std::move(finished)] {
            if (++*frames == kDeathFrames && finished) finished();
        },
        kDeathFrames);
}

}  // namespace QARVO::Play
