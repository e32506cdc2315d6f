#include <benchmark/benchmark.h>

#include <vector>

#include "battle/core/components/status_component.h"
#include "battle/core/stats/status_helper.h"
#include "battle/core/systems/status_system.h"
#include "data/battle_records/actors/character_data.h"
#include "platform/scene/game_loop.h"

namespace {

using QARVO::Play::GSystem::StatusSystem;

// A read of a clean stat: the cached value, which damage, movement and cool times read every step.
void StatValueRead(benchmark::State& state) {
    auto status = StatusSystem::GetIdleStatus(100, StatusType::AttackDamage);
    for (int32_t index = 0; index < 8; ++index) status->AddProcedure({StatusType::AttackDamage, StatusModifyType::Multiply, 1.1f});
    float sum = 0;
    for (auto _ : state) sum += status->Value();
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(StatValueRead);

// A buff taking effect and ending on a stat that already carries range(0) modifiers and one listener.
void StatModifierOnAndOff(benchmark::State& state) {
    auto status = StatusSystem::GetIdleStatus(100, StatusType::MaxHp);
    for (int64_t index = 0; index < state.range(0); ++index) status->AddProcedure({StatusType::MaxHp, StatusModifyType::Add, 1});
    float heard = 0;
    status->AddOnChangedValue([&](float value) { heard = value; });
    for (auto _ : state) status->RemoveProcedure(status->AddProcedure({StatusType::MaxHp, StatusModifyType::Multiply, 1.2f}));
    benchmark::DoNotOptimize(heard);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(StatModifierOnAndOff)->Arg(2)->Arg(16)->Arg(64);

// The stat table of a character with nothing worn and no design tables loaded: the floor of every
// spawn and of every lobby refresh of one character.
void CharacterStatsBuilt(benchmark::State& state) {
    platform::GameLoop loop;
    CharacterData hero;
    hero.Damage = 10;
    hero.LevelHp = 10;
    float power = 0;
    for (auto _ : state) {
        StatusComponent table;
        power += StatusHelper::InitStatusComponent(table, "hero", 30, 3, hero);
    }
    benchmark::DoNotOptimize(power);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CharacterStatsBuilt);

}  // namespace
