#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/scene/headless_battle_run.h"
#include "battle/core/components/alive_component.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/entities/monster_entity.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/game_system.h"
#include "battle/core/systems/map_system.h"
#include "battle/core/systems/summon_system.h"
#include "battle/core/world/manual_system_group.h"
#include "data/store/static_info.h"
#include "foundation/asset/addressable_asset_service.h"
#include "foundation/asset/asset_manager.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/component.h"
#include "platform/scene/frame_routine.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "player/db/character.h"
#include "player/my_info/my_info.h"

namespace {

constexpr const char* kStage = "Chapter_1";
constexpr const char* kMonster = "mon_slime";
constexpr int kMonsters = 300;

// Loads the shipped design data as start-up does; false when it does not load within two minutes
// (the parse runs on worker threads, so frames alone say nothing of how long it has had).
bool LoadDesignData(platform::GameLoop& loop) {
    bool done = false;
    auto& host = platform::SceneObject::Create("design data").AddComponent<platform::Component>();
    host.StartRoutine([&done]() -> platform::FrameRoutine {
        auto service = std::make_shared<QARVO::Asset::AddressableAssetService>();
        co_yield QARVO::Asset::AssetManager::InitService(service);
        StaticInfo::Instance().InitInfo();
        co_yield StaticInfo::Instance().InitExcelData();
        done = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!done && std::chrono::steady_clock::now() < deadline) loop.RunFrames(1, 1.0 / 60);
    return done && !StaticInfo::Instance().LoadFailure();
}

// A full party: the first three characters of the design data.
void FillParty() {
    MyInfo::Docs<QARVO::Model::DB::Character> party;
    for (const auto& [id, record] : StaticInfo::Instance().Characters()) {
        if (party.size() == 3) break;
        auto character = std::make_shared<QARVO::Model::DB::Character>();
        character->Id = id;
        character->EquippedSlot = static_cast<uint8_t>(party.size() + 1);
        party.push_back(character);
    }
    MyInfo::SetCharacters(party);
}

QARVO::Play::HeadlessBattleOptions Options(double maxPlaySeconds) {
    QARVO::Play::HeadlessBattleOptions options;
    options.Request.MapDetailId = kStage;
    options.Request.RandomSeed = 1234;
    options.MaxPlaySeconds = maxPlaySeconds;
    return options;
}

// A chapter battle held at 300 live monsters and the full party: between the timed steps, monsters
// that died are replaced and a battle that ended or lost a character is begun again, so every step
// timed is a step of the same crowded battle, however long the run. A monster counts while it is
// alive and its collider is on; without frames (the fixed-step slices) the others stay listed, as
// their presentations never finish, so a battle with more than a few of them is begun again.
//
// A step grows dearer as one battle goes on, refill after refill; so a battle is played for a fixed
// number of steps and then begun again (Renew), and a longer run times more of the same stretch.
class LiveStage {
public:
    // The steps one battle is timed for before it is begun again: 100 seconds of play.
    static constexpr int64_t kStepsPerBattle = 5000;

    LiveStage() : sceneBefore_(platform::GameLoop::Current().GetSceneManager().RootObjects()) { Begin(); }

    // Begins the battle again and brings it to 300 monsters; false when the monsters do not come.
    bool Renew() {
        Begin();
        return Refill();
    }

    QARVO::Play::HeadlessBattle& Battle() const { return *battle_; }
    QARVO::Play::GSystem::ManualSystemGroup& World() const { return battle_->World(); }
    const QARVO::Play::GSystem::ActorSystem& Actors() const { return World().GetSystem<QARVO::Play::GSystem::ActorSystem>(); }

    // Whether the battle has fallen a few live monsters short of 300, lost a character or ended.
    bool Thinned() const { return LiveMonsters() + kSlack < kMonsters || Broken(); }

    int LiveMonsters() const {
        int live = 0;
        for (const auto& [serial, monster] : Actors().AllMonsters()) {
            live += IsAlive(*monster) && monster->Collider != nullptr && monster->Collider->Simulated() ? 1 : 0;
        }
        return live;
    }

    // Brings the battle back to 300 monsters and the full party; false when the monsters do not come.
    bool Refill() {
        if (Broken()) Begin();
        for (int frame = 0; frame < kMaxRefillFrames; ++frame) {
            const int live = LiveMonsters();
            if (live >= kMonsters) return true;
            // Monsters on their way count as there.
            Spawn(kMonsters - live - Actors().ReserveActorCount);
            battle_->RunFrame();
        }
        return false;
    }

private:
    static constexpr int kSlack = 10;
    static constexpr int kMaxRefillFrames = 600;

    bool IsAlive(const ActorEntity& actor) const {
        const AliveComponent* alive = World().GetSystem<QARVO::Play::GSystem::AliveSystem>().GetComponent(actor);
        return alive != nullptr && !alive->IsDead;
    }

    bool Broken() const {
        size_t live = 0;
        for (const auto& [serial, character] : Actors().AllCharacters()) live += IsAlive(*character) ? 1 : 0;
        const int gone = static_cast<int>(Actors().AllMonsters().Size()) - LiveMonsters();
        return live < party_ || gone > kSlack || World().GetSystem<QARVO::Play::GSystem::GameSystem>().IsEnded();
    }

    // A battle's systems make their roots in the scene, which outlive the world (the window's battle
    // leaves the scene at its end); a battle begun again first clears what the last one left there,
    // so its actors, still simulated, no longer crowd the physics step.
    void Begin() {
        battle_.reset();
        platform::GameLoop& loop = platform::GameLoop::Current();
        for (platform::SceneObject* root : loop.GetSceneManager().RootObjects()) {
            if (std::find(sceneBefore_.begin(), sceneBefore_.end(), root) == sceneBefore_.end()) platform::Destroy(*root);
        }
        loop.RunFrames(1, 1.0 / 60);
        battle_ = std::make_unique<QARVO::Play::HeadlessBattle>(Options(1e9));
        for (int i = 0; i < 5; ++i) battle_->RunFrame();
        party_ = Actors().AllCharacters().Size();
    }

    // Spread over the path, so they meet the party over many steps.
    void Spawn(int count) {
        auto& map = World().GetSystem<QARVO::Play::GSystem::MapSystem>();
        auto& summon = World().GetSystem<QARVO::Play::GSystem::SummonSystem>();
        const auto tiles = static_cast<int32_t>(map.Tiles().size());
        for (int i = 0; i < count; ++i) {
            const int32_t tile = (spawned_++ * 7) % tiles;
            platform::Task<void> spawn = summon.ReserveSpawnMonster(kMonster, TeamType::Monster, tile, map.GetPos(tile), SummonReasonType::Wave, 1,
                                                                    1, 1, 1, 1, false, QARVO::Play::GSystem::SummonSystem::SYSTEM_SERIAL);
            static_cast<void>(spawn);
        }
    }

    // The scene's roots from before the first battle, which every battle keeps.
    std::vector<platform::SceneObject*> sceneBefore_;
    std::unique_ptr<QARVO::Play::HeadlessBattle> battle_;
    size_t party_ = 0;
    int32_t spawned_ = 0;
};

// What one timed iteration runs of that battle.
enum class Slice {
    // A headless frame at 60 frames a second, as qarvo-sim plays: the scene's frame hooks, the routines
    // and, when a fixed step is due, the systems and the physics step.
    Frame,
    // The systems (waves, moves, stats and the rest), then the physics step.
    FixedStep,
    // Only the physics step with every body collider and its contact deliveries.
    PhysicsStep,
};

// The counters are averages over the timed iterations.
void StageWith300Monsters(benchmark::State& state, Slice slice) {
    platform::GameLoop loop;
    if (!LoadDesignData(loop)) {
        state.SkipWithError("the design data does not load");
        return;
    }
    FillParty();
    LiveStage stage;
    if (!stage.Refill()) {
        state.SkipWithError("the monsters do not come");
        return;
    }
    constexpr int64_t kCheckEvery = 20;
    static_assert(LiveStage::kStepsPerBattle % kCheckEvery == 0, "a battle is begun again at a check");
    double monsters = 0;
    double touching = 0;
    int64_t steps = 0;
    int64_t checks = 0;
    int64_t refills = 0;
    int64_t battles = 1;
    for (auto _ : state) {
        if (slice == Slice::Frame) {
            stage.Battle().RunFrame();
        } else {
            if (slice == Slice::FixedStep) stage.World().FixedUpdate(0.02F, 1);
            loop.GetPhysics().Step(0.02F);
        }
        touching += static_cast<double>(loop.GetPhysics().TouchingPairs().size());
        // Counting the living walks every actor, so it is done untimed, and only every few steps.
        if (++steps % kCheckEvery != 0) continue;
        state.PauseTiming();
        monsters += stage.LiveMonsters();
        ++checks;
        bool refilled = true;
        if (steps % LiveStage::kStepsPerBattle == 0) {
            ++battles;
            refilled = stage.Renew();
        } else if (stage.Thinned()) {
            ++refills;
            refilled = stage.Refill();
        }
        state.ResumeTiming();
        if (!refilled) {
            state.SkipWithError("the monsters do not come");
            break;
        }
    }
    state.counters["live_monsters"] = checks > 0 ? monsters / static_cast<double>(checks) : 0;
    state.counters["characters"] = static_cast<double>(stage.Actors().AllCharacters().Size());
    state.counters["touching_pairs"] = touching / static_cast<double>(std::max<int64_t>(steps, 1));
    state.counters["refills"] = static_cast<double>(refills);
    state.counters["battles"] = static_cast<double>(battles);
    state.SetItemsProcessed(state.iterations());
    MyInfo::SetCharacters({});
}
// One fixed step of a chapter battle: the systems, then the physics step.
void StageFixedStepWith300Monsters(benchmark::State& state) { StageWith300Monsters(state, Slice::FixedStep); }
BENCHMARK(StageFixedStepWith300Monsters)->Unit(benchmark::kMicrosecond);

// The physics share of that step: the monsters stand still where they are, so the pairs stay the same.
void StagePhysicsStepWith300Monsters(benchmark::State& state) { StageWith300Monsters(state, Slice::PhysicsStep); }
BENCHMARK(StagePhysicsStepWith300Monsters)->Unit(benchmark::kMicrosecond);

// A headless frame of that battle, as qarvo-sim plays one.
void StageFrameWith300Monsters(benchmark::State& state) { StageWith300Monsters(state, Slice::Frame); }
BENCHMARK(StageFrameWith300Monsters)->Unit(benchmark::kMicrosecond);

// A whole chapter stage played headless at 60 frames a second: the counter is seconds of play time
// per second of real time. Until monsters can die a chapter stage never ends, so ten minutes of play
// time stand for it.
void ChapterStageSimulatedPerRealTime(benchmark::State& state) {
    platform::GameLoop loop;
    if (!LoadDesignData(loop)) {
        state.SkipWithError("the design data does not load");
        return;
    }
    FillParty();
    double played = 0;
    double real = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const QARVO::Play::HeadlessBattleOutcome outcome = QARVO::Play::PlayHeadlessBattle(Options(600));
        real += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        played += outcome.PlaySeconds;
    }
    state.counters["sim_per_real"] = real > 0 ? played / real : 0;
    MyInfo::SetCharacters({});
}
BENCHMARK(ChapterStageSimulatedPerRealTime)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
