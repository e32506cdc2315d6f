#include <benchmark/benchmark.h>

#include <memory>

#include "battle/core/bootstrap/bootstrap.h"

namespace {

using QARVO::Play::GSystem::Bootstrap;

// Building a whole battle world: 43 systems made, created, readied and announced.
void WorldBuilt(benchmark::State& state) {
    for (auto _ : state) {
        auto world = Bootstrap().SetRandomSeed(1234).Create();
        benchmark::DoNotOptimize(world.get());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WorldBuilt);

// One rendered frame of an empty world at 60 frames a second: a frame tick and, on average, 0.83 of a
// fixed step (rounded up to one here), so the cost of the system walk itself shows.
void WorldTicked(benchmark::State& state) {
    auto world = Bootstrap().SetRandomSeed(1234).Create();
    for (auto _ : state) {
        world->Update(1.0F / 60);
        world->FixedUpdate(0.02F, 1);
    }
    benchmark::DoNotOptimize(world->TurnCount());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WorldTicked);

// The world's draws as battle code makes them.
void WorldDraws(benchmark::State& state) {
    auto world = Bootstrap().SetRandomSeed(1234).Create();
    int64_t sum = 0;
    for (auto _ : state) {
        sum += world->NextInt(0, 100);
        sum += static_cast<int64_t>(world->NextBoxFloat() * 100);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(WorldDraws);

}  // namespace
