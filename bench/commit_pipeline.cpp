// What the one in-order commit road costs on the embedded store: a request's batch of three money
// documents committed through the data-access layer and awaited, next to bench_docdb's
// BM_EmbeddedClientBatchCommit, which commits the same batch on the client directly; and a burst of
// ten requests handed in at once, which the pipeline sends one after another.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "cloud/commit_pipeline.h"
#include "cloud/tabulon_manager.h"
#include "platform/async/main_thread.h"
#include "platform/docdb/sqlite_store.h"
#include "player/db/money.h"
#include "tests/support/temporary_folder.h"

namespace {

using QARVO::Model::DB::Money;
using QARVO::Server::TabulonManager;

// The manager opened on a fresh embedded store with account 123 bound.
class BoundManager {
public:
    BoundManager() {
        platform::MainThread::BindToCurrentThread();
        auto& manager = TabulonManager::Instance();
        manager.InitTabulonInstance(
            std::make_shared<QARVO::Server::CommitPipeline>(platform::OpenSqliteStore(folder_.Path() / "qarvo.db")));
        manager.InitUserRef("KR", 123);
    }
    ~BoundManager() {
        TabulonManager::Instance().Release();
        platform::MainThread::Drain();
    }

private:
    test_support::TemporaryFolder folder_;
};

platform::Task<bool> CommitRequest(int64_t round) {
    auto& manager = TabulonManager::Instance();
    auto batch = manager.GetBatch();
    for (MoneyType type : {MoneyType::Gold, MoneyType::Jewel, MoneyType::Stamina}) {
        manager.AddSetBatch(&batch, std::make_shared<Money>(type, round, 0));
    }
    return manager.CommitBatch(&batch);
}

// Awaited from a coroutine, as game code does, so the continuation wakes the main thread.
void AwaitAll(std::vector<platform::Task<bool>> commits) {
    auto awaited = [](std::vector<platform::Task<bool>> tasks) -> platform::Task<void> {
        for (auto& task : tasks) co_await task;
    }(std::move(commits));
    platform::MainThread::DrainUntil([&] { return awaited.IsCompleted(); }, std::chrono::seconds(10));
    awaited.Result();
}

void BM_PipelineBatchCommit(benchmark::State& state) {
    BoundManager bound;
    int64_t round = 0;
    for (auto _ : state) AwaitAll({CommitRequest(++round)});
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PipelineBatchCommit)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PipelineBurstOfTen(benchmark::State& state) {
    BoundManager bound;
    int64_t round = 0;
    for (auto _ : state) {
        std::vector<platform::Task<bool>> commits;
        for (int request = 0; request < 10; ++request) commits.push_back(CommitRequest(++round));
        AwaitAll(std::move(commits));
    }
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_PipelineBurstOfTen)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
