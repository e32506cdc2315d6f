#include "battle/core/scene/headless_battle_run.h"

#include "battle/core/auto_play/headless_auto_play.h"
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

// Counts the fixed steps that run.
class FixedStepCounter : public platform::Component {
public:
    void FixedUpdate() override { ++steps; }
    int64_t steps = 0;
};

// Runs the clock on to a fixed step's boundary, so that the battle's fixed steps fall on the same
// frames whatever ran before it (loading the design data takes a number of frames that varies). The
// time already gathered towards the next step is found by halving: a frame of F - mid runs a step
// exactly when at least mid was gathered; then one frame completes the step.
void AlignToFixedStep(platform::GameLoop& loop) {
    PlayTimeInfo::ResetEngineTimeScale();
    constexpr int64_t kStep = platform::Clock::kFixedStep.count();
    platform::SceneObject& probe = platform::SceneObject::Create("fixed step probe");
    auto& counter = probe.AddComponent<FixedStepCounter>();
    auto runFrame = [&loop, &counter](int64_t nanoseconds) {
        const int64_t before = counter.steps;
        loop.RunFrames(1, static_cast<double>(nanoseconds) / 1e9);
        return counter.steps > before;
    };
    runFrame(kStep);  // the probe's first frame starts it
    int64_t low = 0;
    int64_t high = kStep - 1;
    while (low < high) {
        const int64_t mid = (low + high + 1) / 2;
        if (runFrame(kStep - mid)) {
            high -= mid;
            low = 0;
        } else {
            low += kStep - mid;
            high = kStep - 1;
        }
    }
    if (low > 0) runFrame(kStep - low);
    platform::Destroy(probe);
}

}  // namespace

HeadlessBattle::HeadlessBattle(const HeadlessBattleOptions& options)
    : options_(options), log_(std::make_unique<BattleEventLog>()), results_(std::make_shared<RecordingBattleResultService>()) {
    platform::GameLoop& loop = platform::GameLoop::Current();
    AlignToFixedStep(loop);
    // Play speed is the battle's own: an earlier battle may have ended during fever time.
    PlayTimeInfo::TimeScale = 1;
    PlayTimeInfo::PrevTimeScale = 1;
    world_ = GSystem::Bootstrap().SetRandomSeed(options.Request.RandomSeed).SetScene(loop.GetSceneManager().ActiveSceneName()).Create();
    GSystem::SystemCache::SetInstance(world_.get());
    world_->GetSystem<GSystem::SummonSystem>().SetTemplateSource(std::make_shared<HeadlessActorTemplates>());
    world_->GetSystem<GSystem::PlayResultSystem>().SetRewardSimulator(options.RewardSimulator);
    world_->GetSystem<GSystem::GameSystem>().SetResultService(results_);
    world_->GetSystem<GSystem::MapSystem>().SetMapPrefabBuilder(options.MapPrefabBuilder);
    if (options.AutoPlay) {
        autoPlay_ = std::make_unique<GSystem::HeadlessAutoPlay>(*world_);
        autoPlay_->Slots().SetUseObserver([log = log_.get()](const GSystem::SkillSlotKey& key, bool fever) {
            log->Add("SkillUse " + key.CharacterId + " " + platform::EnumToString(key.Slot) + (fever ? " fever" : ""));
        });
    }
    auto& loading = world_->GetSystem<GSystem::LoadingSystem>();
    loading.SetAssetLoader(options.AssetLoader);
    loading.SetStageEffectPreloader([](GSystem::LoadingSystem& system) { system.OnLoadingEnd(); });
    loading.SetStepObserver([log = log_.get()](LobbyToInGameStep step) {
        log->Add("Loading " + platform::EnumToString(step));
        if (step == LobbyToInGameStep::Finish) PlayTimeInfo::Play();
    });
    ticker_ = &platform::SceneObject::Create("headless battle");
    ticker_->AddComponent<WorldTicker>().world = world_.get();

    log_->Add("Battle " + options.Request.MapDetailId + " seed " +
              (options.Request.RandomSeed ? std::to_string(*options.Request.RandomSeed) : std::string("none")));
    PlayTimeInfo::Stop();
    loading.LoadAsset(options.Request.MapDetailId);
}

HeadlessBattle::~HeadlessBattle() {
    ticker_->GetComponent<WorldTicker>()->world = nullptr;
    platform::Destroy(*ticker_);
    if (GSystem::SystemCache::Group() == world_.get()) GSystem::SystemCache::SetInstance(nullptr);
    autoPlay_.reset();
    world_.reset();
    PlayTimeInfo::Play();
}

void HeadlessBattle::RunFrame() {
    platform::GameLoop::Current().RunFrames(1, options_.FrameDeltaSeconds);
    ++frames_;
    playSeconds_ += PlayTimeInfo::DeltaTime();
    if (autoPlay_) autoPlay_->Tick(PlayTimeInfo::DeltaTime());
}

HeadlessBattleOutcome HeadlessBattle::RunToEnd() {
    while (results_->Results().empty() && playSeconds_ < options_.MaxPlaySeconds) RunFrame();
    HeadlessBattleOutcome outcome;
    outcome.Ended = !results_->Results().empty();
    outcome.Result = outcome.Ended ? results_->Results().front() : world_->GetSystem<GSystem::GameSystem>().BuildGameResult(false);
    outcome.Log = log_->Lines();
    outcome.Frames = frames_;
    outcome.PlaySeconds = playSeconds_;
    return outcome;
}

HeadlessBattleOutcome PlayHeadlessBattle(const HeadlessBattleOptions& options) {
    HeadlessBattle battle(options);
    return battle.RunToEnd();
}

}  // namespace QARVO::Play
