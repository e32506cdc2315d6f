#include "battle/core/presentation/battle_presentation.h"

#include "battle/core/presentation/headless_battle_presentation.h"
#include "battle/core/systems/loading_system.h"

namespace QARVO::Play {

void IBattlePresentation::PreloadStageEffect(GSystem::LoadingSystem& loadingSystem) { loadingSystem.AnnounceStageEffects(); }

void HeadlessBattlePresentation::PreloadStageEffect(GSystem::LoadingSystem& loadingSystem) { loadingSystem.OnLoadingEnd(); }

}  // namespace QARVO::Play
