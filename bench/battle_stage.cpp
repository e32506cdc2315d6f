#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "battle/core/scene/headless_battle_run.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/map_system.h"
#include "battle/core/systems/summon_system.h"
#include "battle/core/world/manual_system_group.h"
#include "data/store/static_info.h"
#include "foundation/asset/addressable_asset_service.h"
#include "foundation/asset/asset_manager.h"
#include "platform/scene/component.h"
#include "platform/scene/frame_routine.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"
#include "player/db/character.h"
#include "player/my_info/my_info.h"

namespace {

constexpr const char* kStage = "Chapter_1";
constexpr const char* kMonster = "mon_slime";
constexpr int kMonsters = 300;

// Loads the shipped design data as start-up does; false when it does not load.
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
    for (int frame = 0; frame < 100000 && !done; ++frame) loop.RunFrames(1, 1.0 / 60);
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

// Fixed steps of a chapter battle with 300 live monsters spread over the path and the full party:
// with `systems`, waves, moves, stats and the other systems run before each physics step; without,
// only the physics step with every body collider and its contact deliveries runs.
void StageStepsWith300Monsters(benchmark::State& state, bool systems) {
    platform::GameLoop loop;
    if (!LoadDesignData(loop)) {
        state.SkipWithError("the design data does not load");
        return;
    }
    FillParty();
    QARVO::Play::HeadlessBattle battle(Options(1e9));
    auto& world = battle.World();
    auto& map = world.GetSystem<QARVO::Play::GSystem::MapSystem>();
    auto& summon = world.GetSystem<QARVO::Play::GSystem::SummonSystem>();
    const auto tiles = static_cast<int32_t>(map.Tiles().size());
    for (int i = 0; i < kMonsters; ++i) {
        const int32_t tile = (i * 7) % tiles;
        platform::Task<void> spawn = summon.ReserveSpawnMonster(kMonster, TeamType::Monster, tile, map.GetPos(tile), SummonReasonType::Wave, 1,
                                                                1, 1, 1, 1, false, QARVO::Play::GSystem::SummonSystem::SYSTEM_SERIAL);
        static_cast<void>(spawn);
    }
    for (int i = 0; i < 5; ++i) battle.RunFrame();
    const auto& actors = world.GetSystem<QARVO::Play::GSystem::ActorSystem>();
    for (auto _ : state) {
        if (systems) world.FixedUpdate(0.02F, 1);
        loop.GetPhysics().Step(0.02F);
    }
    state.counters["monsters"] = static_cast<double>(actors.AllMonsters().Size());
    state.counters["characters"] = static_cast<double>(actors.AllCharacters().Size());
    state.counters["touching_pairs"] = static_cast<double>(loop.GetPhysics().TouchingPairs().size());
    state.SetItemsProcessed(state.iterations());
    MyInfo::SetCharacters({});
}
// One fixed step of a chapter battle: the systems, then the physics step. Until the combat rules land,
// the monsters walk and touch the party without damage.
void StageFixedStepWith300Monsters(benchmark::State& state) { StageStepsWith300Monsters(state, true); }
BENCHMARK(StageFixedStepWith300Monsters)->Unit(benchmark::kMicrosecond);

// The physics share of that step: the monsters stand still where they are, so the pairs stay the same.
void StagePhysicsStepWith300Monsters(benchmark::State& state) { StageStepsWith300Monsters(state, false); }
BENCHMARK(StagePhysicsStepWith300Monsters)->Unit(benchmark::kMicrosecond);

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
