#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "platform/async/task.h"

using namespace platform;

namespace {

Task<int> AwaitAndAddOne(Task<int> input) { co_return co_await std::move(input) + 1; }

void DrainAll() {
    while (MainThread::Drain() > 0) {
    }
}

// Many coroutines each awaiting its own completion source, completed from the main thread and
// resumed by one drain: the cost of one suspended await from completion to resumption.
void BM_AwaitersResumedByOneDrain(benchmark::State& state) {
    MainThread::BindToCurrentThread();
    const auto count = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        std::vector<TaskCompletionSource<int>> sources(count);
        std::vector<Task<int>> awaiters;
        awaiters.reserve(count);
        for (auto& source : sources) awaiters.push_back(AwaitAndAddOne(source.GetTask()));
        for (auto& source : sources) source.SetResult(1);
        MainThread::Drain();
        benchmark::DoNotOptimize(awaiters.back().Result());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AwaitersResumedByOneDrain)->Arg(1000)->Arg(10000);

// A chain of coroutines each awaiting the one below: every level resumes one drain after the
// level below completes.
void BM_ChainOfAwaits(benchmark::State& state) {
    MainThread::BindToCurrentThread();
    const auto depth = state.range(0);
    for (auto _ : state) {
        TaskCompletionSource<int> bottom;
        Task<int> top = bottom.GetTask();
        for (int64_t level = 0; level < depth; ++level) top = AwaitAndAddOne(std::move(top));
        bottom.SetResult(0);
        DrainAll();
        benchmark::DoNotOptimize(top.Result());
    }
    state.SetItemsProcessed(state.iterations() * depth);
}
BENCHMARK(BM_ChainOfAwaits)->Arg(100)->Arg(1000);

// Awaiting tasks that are already complete continues inline, without the queue.
void BM_AwaitCompletedTask(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(AwaitAndAddOne(Task<int>::FromResult(1)).Result());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AwaitCompletedTask);

// Work sent to the worker pool and awaited back on the main thread.
void BM_WorkerRoundTrip(benchmark::State& state) {
    MainThread::BindToCurrentThread();
    const auto count = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        std::vector<Task<int>> awaiters;
        awaiters.reserve(count);
        for (size_t i = 0; i < count; ++i) awaiters.push_back(AwaitAndAddOne(RunOnWorker([] { return 1; })));
        Task<std::vector<int>> all = WhenAll(awaiters);
        MainThread::DrainUntil([&] { return all.IsCompleted(); }, std::chrono::seconds(30));
        benchmark::DoNotOptimize(all.Result());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WorkerRoundTrip)->Arg(1000)->UseRealTime();

}  // namespace
