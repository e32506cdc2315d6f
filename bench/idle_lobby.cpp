#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "bench/support/shipped_lobby.h"

namespace {

// The lobby left alone, frame after frame: drawn whole every frame as before (0), drawn whole only when
// a frame differs from the last one drawn (1), or then drawn again only where it differs (2). "core at
// 60/s" is the share of one core that 60 such frames a second take; "redrawn" the share of frames that
// reached the picture.
void IdleLobby(benchmark::State& state) {
    const bool changesOnly = state.range(0) != 0;
    const bool changedAreasOnly = state.range(0) == 2;
    bench_support::ShippedLobby lobby;
    lobby.Target().SetSkipUnchangedFrames(changesOnly);
    lobby.Target().SetRedrawChangedAreasOnly(changedAreasOnly);
    int64_t frames = 0;
    int64_t redrawn = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        ++frames;
        if (lobby.RunFrame()) ++redrawn;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetLabel(changedAreasOnly ? "changed areas only" : changesOnly ? "changes only" : "full redraw");
    state.counters["redrawn"] = frames ? static_cast<double>(redrawn) / static_cast<double>(frames) : 0;
    state.counters["core at 60/s"] = frames ? 60.0 * seconds / static_cast<double>(frames) : 0;
}

}  // namespace

BENCHMARK(IdleLobby)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
