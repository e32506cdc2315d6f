#include <benchmark/benchmark.h>

#include "platform/scene/game_loop.h"

using namespace platform;

namespace {

constexpr int kLiveRoutines = 10'000;
constexpr double kFrameSeconds = 1.0 / 60;

class Host : public Component {};

FrameRoutine EveryFrame() {
    for (;;) co_yield WaitNextFrame{};
}

FrameRoutine AfterAnHour() {
    for (;;) co_yield WaitSeconds{3600};
}

FrameRoutine OneFrame() { co_yield WaitNextFrame{}; }

FrameRoutine EveryFrameNested() {
    for (;;) co_yield OneFrame();
}

template <FrameRoutine (*Make)()>
void SteppedPerFrame(benchmark::State& state) {
    GameLoop loop;
    Host& host = SceneObject::Create("host").AddComponent<Host>();
    const auto routines = state.range(0);
    for (int64_t i = 0; i < routines; ++i) host.StartRoutine(Make());
    for (auto _ : state) loop.RunFrames(1, kFrameSeconds);
    state.counters["frames/s"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["s/routine"] = benchmark::Counter(static_cast<double>(routines),
                                                     benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Every routine resumes once per frame.
BENCHMARK(SteppedPerFrame<EveryFrame>)->Name("NextFrameRoutines")->Arg(kLiveRoutines);
// Every routine is checked once per frame and none is due.
BENCHMARK(SteppedPerFrame<AfterAnHour>)->Name("WaitingSecondsRoutines")->Arg(kLiveRoutines);
// Each frame resumes the inner routine, which ends, and the outer one, which starts the next.
BENCHMARK(SteppedPerFrame<EveryFrameNested>)->Name("NestedRoutines")->Arg(kLiveRoutines);

}  // namespace
