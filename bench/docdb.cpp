// Embedded document store figures: the commit rate of three-document batches (one game request),
// single-document reads and a 100-document query, next to a raw SQLite transaction that writes the
// same rows with the same journal settings, which the store's batch commit should reach half of; and ten
// queued requests committed one by one next to the same ten as one run in order.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/main_thread.h"
#include "platform/docdb/docdb_client.h"
#include "platform/docdb/sqlite_store.h"
#include "platform/docdb/value_json.h"
#include "tests/support/temporary_folder.h"

namespace platform {
namespace {

// A fresh folder for one benchmark's database, removed afterwards.
class BenchFolder {
public:
    std::filesystem::path File() const { return folder_.Path() / "qarvo.db"; }

private:
    test_support::TemporaryFolder folder_;
};

const CollectionPath kMoney({"Server", "Dev", "CountryServer", "KR", "Account", "123", "Money"});

Fields MoneyFields(int64_t amount) {
    return {{"Type", "Gold"}, {"Amount", amount}, {"UpdatedAt", Timestamp{1714568709000000 + amount}}};
}

CommitRequest RequestOfThree(int64_t round) {
    CommitRequest request;
    for (const char* id : {"Gold", "Jewel", "Stamina"}) {
        request.writes.push_back(Write{WriteKind::Set, kMoney.Document(id), MoneyFields(round)});
    }
    return request;
}

void BM_EmbeddedBatchCommit(benchmark::State& state) {
    BenchFolder folder;
    auto store = OpenSqliteStore(folder.File());
    int64_t round = 0;
    for (auto _ : state) store->Commit(RequestOfThree(++round));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EmbeddedBatchCommit)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same batch through the client: queued on the worker pool and awaited on the main thread.
void BM_EmbeddedClientBatchCommit(benchmark::State& state) {
    MainThread::BindToCurrentThread();
    BenchFolder folder;
    DocDbClient client(OpenSqliteStore(folder.File()));
    int64_t round = 0;
    for (auto _ : state) {
        auto batch = client.Batch();
        for (const char* id : {"Gold", "Jewel", "Stamina"}) batch.Set(kMoney.Document(id), MoneyFields(++round));
        // Awaited from a coroutine, as game code does, so the continuation wakes the main thread.
        auto awaited = [](Task<void> committed) -> Task<void> { co_await committed; }(batch.Commit());
        MainThread::DrainUntil([&] { return awaited.IsCompleted(); }, std::chrono::seconds(10));
        awaited.Result();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EmbeddedClientBatchCommit)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Ten requests queued at once: committed one by one (ten syncs to disk), and as one run in order (one).
std::vector<CommitRequest> TenRequests(int64_t& round) {
    std::vector<CommitRequest> requests;
    for (int request = 0; request < 10; ++request) requests.push_back(RequestOfThree(++round));
    return requests;
}

void BM_EmbeddedTenCommitsOneByOne(benchmark::State& state) {
    BenchFolder folder;
    auto store = OpenSqliteStore(folder.File());
    int64_t round = 0;
    for (auto _ : state) {
        for (const auto& request : TenRequests(round)) store->Commit(request);
    }
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_EmbeddedTenCommitsOneByOne)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_EmbeddedTenCommitsInOrder(benchmark::State& state) {
    BenchFolder folder;
    auto store = OpenSqliteStore(folder.File());
    int64_t round = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store->CommitInOrder(TenRequests(round)));
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_EmbeddedTenCommitsInOrder)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RawSqliteTransaction(benchmark::State& state) {
    BenchFolder folder;
    sqlite3* db = nullptr;
    sqlite3_open(folder.File().c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                 "CREATE TABLE documents (collection TEXT NOT NULL, id TEXT NOT NULL, fields TEXT NOT NULL,"
                 " version INTEGER NOT NULL, PRIMARY KEY (collection, id)) WITHOUT ROWID;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO documents VALUES (?1, ?2, ?3, ?4)", -1, &insert, nullptr);
    const std::string collection = kMoney.ToString();
    int64_t round = 0;
    for (auto _ : state) {
        ++round;
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const char* id : {"Gold", "Jewel", "Stamina"}) {
            const std::string fields = ToStoredText(MoneyFields(round));
            sqlite3_bind_text(insert, 1, collection.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 2, id, -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 3, fields.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert, 4, round);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawSqliteTransaction)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_EmbeddedGet(benchmark::State& state) {
    BenchFolder folder;
    auto store = OpenSqliteStore(folder.File());
    store->Commit(RequestOfThree(1));
    const auto gold = kMoney.Document("Gold");
    for (auto _ : state) benchmark::DoNotOptimize(store->Get(gold));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EmbeddedGet)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_EmbeddedQuery100(benchmark::State& state) {
    BenchFolder folder;
    auto store = OpenSqliteStore(folder.File());
    const CollectionPath ranking({"Server", "Dev", "CountryServer", "KR", "Ranking"});
    CommitRequest request;
    for (int64_t i = 0; i < 200; ++i) {
        request.writes.push_back(Write{WriteKind::Set, ranking.Document(std::to_string(i)),
                                       {{"Score", (i * 7919) % 1000}, {"Nickname", "player" + std::to_string(i)}}});
    }
    store->Commit(request);
    const auto top = Query(ranking).OrderBy("Score", SortDirection::Descending).Limit(100);
    for (auto _ : state) benchmark::DoNotOptimize(store->RunQuery(top));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EmbeddedQuery100)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace platform
