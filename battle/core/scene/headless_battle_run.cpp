#include "battle/core/scene/headless_battle_run.h"

#include "battle/core/bootstrap/bootstrap.h"
#include "battle/core/play_time/play_time_info.h"
#include "battle/core/presentation/headless_actor_templates.h"
#include "battle/core/result/recording_battle_result_service.h"
#include "battle/core/scene/battle_event_log.h"
#include "battle/core/systems/game_system.h"
#include "battle/core/systems/loading_system.h"
#include "battle/core/systems/play_result_system.h"
#include "battle/core/systems/summon_system.h"
#include "battle/core/world/system_cache.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "platform/core/enum_reflection.h"
#include "platform/scene/component.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play {
namespace {

// Ticks the world every frame and every fixed step with the play-time deltas, as the battle context does.
class WorldTicker : public platform::Component {
public:
    void Update() override {
        if (world) world->Update(PlayTimeInfo::DeltaTime());
    }
    void FixedUpdate() override {
        if (world) world->FixedUpdate(PlayTimeInfo::FixedDeltaTime(), 1);
    }

    GSystem::ManualSystemGroup* world = nullptr;
};

}  // namespace

HeadlessBattleOutcome PlayHeadlessBattle(const HeadlessBattleOptions& options) {
    platform::GameLoop& loop = platform::GameLoop::Current();
    BattleEventLog log;
    auto results = std::make_shared<RecordingBattleResultService>();
    std::unique_ptr<GSystem::ManualSystemGroup> world =
        GSystem::Bootstrap().SetRandomSeed(options.Request.RandomSeed).SetScene(loop.GetSceneManager().ActiveSceneName()).Create();
    GSystem::SystemCache::SetInstance(world.get());
    world->GetSystem<GSystem::SummonSystem>().SetTemplateSource(std::make_shared<HeadlessActorTemplates>());
    world->GetSystem<GSystem::PlayResultSystem>().SetRewardSimulator(options.RewardSimulator);
    auto& game = world->GetSystem<GSystem::GameSystem>();
    game.SetResultService(results);
    auto& loading = world->GetSystem<GSystem::LoadingSystem>();
    loading.SetStageEffectPreloader([](GSystem::LoadingSystem& system) { system.OnLoadingEnd(); });
    loading.SetStepObserver([&log](LobbyToInGameStep step) {
        log.Add("Loading " + platform::EnumToString(step));
        if (step == LobbyToInGameStep::Finish) PlayTimeInfo::Play();
    });
    platform::SceneObject& tickerObject = platform::SceneObject::Create("headless battle");
    auto& ticker = tickerObject.AddComponent<WorldTicker>();
    ticker.world = world.get();

    log.Add("Battle " + options.Request.MapDetailId + " seed " +
            (options.Request.RandomSeed ? std::to_string(*options.Request.RandomSeed) : std::string("none")));
    PlayTimeInfo::Stop();
    loading.LoadAsset(options.Request.MapDetailId);
    HeadlessBattleOutcome outcome;
    while (results->Results().empty() && outcome.PlaySeconds < options.MaxPlaySeconds) {
        loop.RunFrames(1, options.FrameDeltaSeconds);
        ++outcome.Frames;
        outcome.PlaySeconds += PlayTimeInfo::DeltaTime();
    }
    outcome.Ended = !results->Results().empty();
    outcome.Result = outcome.Ended ? results->Results().front() : game.BuildGameResult(false);
    outcome.Log = log.Lines();

    ticker.world = nullptr;
    platform::Destroy(tickerObject);
    GSystem::SystemCache::SetInstance(nullptr);
    world.reset();
    PlayTimeInfo::Play();
    return outcome;
}

}  // namespace QARVO::Play
