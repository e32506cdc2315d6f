// Server document store figures, against the test server of scripts/with-postgres (QARVO_TEST_DOCDB):
// the commit rate of three-document batches (one game request), single-document reads and a
// 100-document query, next to a raw libpq transaction that writes the same rows.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "platform/async/main_thread.h"
#include "platform/docdb/docdb_client.h"
#include "platform/docdb/postgres_connection.h"
#include "platform/docdb/postgres_json.h"
#include "platform/docdb/postgres_store.h"
#include "platform/docdb/value_json.h"

namespace platform {
namespace {

// A schema of its own on the test server for one benchmark, dropped afterwards.
class BenchSchema {
public:
    // The schema is created over a connection that lasts for this one statement; stores and
    // connections made later reach it through Uri().
    explicit BenchSchema(std::string server) : server_(std::move(server)) {
        std::random_device entropy;
        // The process id and a random number keep runs that share a server apart: process 4242
        // drawing 77 gives qarvo_bench_4242_77. Lower-case letters, digits and underscores need
        // neither quoting in SQL nor escaping in the URI.
        name_ = "qarvo_bench_" + std::to_string(getpid()) + "_" + std::to_string(entropy());
        PostgresConnection(server_).Execute("CREATE SCHEMA " + name_);
    }
    // CASCADE also drops the tables made inside the schema. Each benchmark declares its schema
    // before its store, client or connection, so those are destroyed first and the drop comes
    // last.
    ~BenchSchema() { PostgresConnection(server_).Execute("DROP SCHEMA " + name_ + " CASCADE"); }

    const std::string& Name() const { return name_; }
    // The server string must be in URI form. One ending in /test gains ?options=..., while one
    // that already has ?sslmode=disable gains &options=... instead. The equals sign inside the
    // value is written %3D because libpq rejects a second bare one in a parameter.
    std::string Uri() const {
        const char separator = server_.find('?') == std::string::npos ? '?' : '&';
        return server_ + separator + "options=-csearch_path%3D" + name_;
    }

private:
    std::string server_;
    std::string name_;
};

// None, with the benchmark marked as skipped, when there is no test server.
std::unique_ptr<BenchSchema> SchemaOrSkip(benchmark::State& state) {
    const char* server = std::getenv("QARVO_TEST_DOCDB");
    // An empty variable counts as unset.
    if (server == nullptr || *server == '\0') {
        // SkipWithError does not leave the benchmark function, so callers must return when they
        // get null.
        state.SkipWithError("QARVO_TEST_DOCDB is unset: run under scripts/with-postgres");
        return nullptr;
    }
    return std::make_unique<BenchSchema>(server);
}

const CollectionPath kMoney({"Server", "Dev", "CountryServer", "KR", "Account", "123", "Money"});

// Both Amount and UpdatedAt move with the argument, so documents of different rounds really
// differ: amount 3 gives 1714568709000003.
Fields MoneyFields(int64_t amount) {
    return {{"Type", "Gold"}, {"Amount", amount}, {"UpdatedAt", Timestamp{1714568709000000 + amount}}};
}

// The ids are the same every round, so the first commit creates three documents and later ones
// overwrite them; the collection does not grow during a run.
CommitRequest RequestOfThree(int64_t round) {
    CommitRequest request;
    for (const char* id : {"Gold", "Jewel", "Stamina"}) {
        request.writes.push_back(Write{WriteKind::Set, kMoney.Document(id), MoneyFields(round)});
    }
    return request;
}

void BM_ServerBatchCommit(benchmark::State& state) {
    auto schema = SchemaOrSkip(state);
    if (!schema) return;
    auto store = OpenPostgresStore(schema->Uri());
    int64_t round = 0;
    // Building the request is part of the timed work.
    for (auto _ : state) store->Commit(RequestOfThree(++round));
    // One item is a whole batch, not a document.
    state.SetItemsProcessed(state.iterations());
}
// Real time is used because the thread mostly waits for the server, which CPU time would not show.
BENCHMARK(BM_ServerBatchCommit)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same batch through the client, awaited on the main thread as game code does, with a listener
// on one of the documents so that the change feed runs too.
void BM_ServerClientBatchCommit(benchmark::State& state) {
    auto schema = SchemaOrSkip(state);
    if (!schema) return;
    MainThread::BindToCurrentThread();
    DocDbClient client(OpenPostgresStore(schema->Uri()));
    auto listener = client.Listen(kMoney.Document("Gold"), [](const std::optional<Document>&) {});
    int64_t round = 0;
    for (auto _ : state) {
        auto batch = client.Batch();
        // The round advances per document here: the first batch writes 1, 2 and 3, the next 4, 5
        // and 6.
        for (const char* id : {"Gold", "Jewel", "Stamina"}) batch.Set(kMoney.Document(id), MoneyFields(++round));
        // The task is passed as a parameter, which the coroutine frame keeps. A capture would live
        // in the lambda object, which is gone after this statement while the coroutine may still
        // be suspended.
        auto awaited = [](Task<void> committed) -> Task<void> { co_await committed; }(batch.Commit());
        MainThread::DrainUntil([&] { return awaited.IsCompleted(); }, std::chrono::seconds(10));
        awaited.Result();
    }
    // The listener goes first, then the callbacks already queued are run while the client still
    // exists.
    listener.Remove();
    MainThread::Drain();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ServerClientBatchCommit)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The floor for a commit on this server: one transaction upserting the same three rows.
void BM_RawPostgresTransaction(benchmark::State& state) {
    auto schema = SchemaOrSkip(state);
    if (!schema) return;
    PostgresConnection connection(schema->Uri());
    // The unqualified table name lands in the benchmark's schema through search_path.
    connection.Execute(
        "CREATE TABLE documents (collection text COLLATE \"C\" NOT NULL, id text COLLATE \"C\" NOT NULL,"
        " data jsonb NOT NULL, version bigint NOT NULL, PRIMARY KEY (collection, id))");
    const std::string collection = kMoney.ToString();
    int64_t round = 0;
    for (auto _ : state) {
        ++round;
        // The explicit transaction makes the three upserts share one commit; without it each
        // statement would commit by itself.
        connection.Execute("BEGIN");
        for (const char* id : {"Gold", "Jewel", "Stamina"}) {
            connection.Execute(
                "INSERT INTO documents VALUES ($1, $2, $3::jsonb, $4) ON CONFLICT (collection, id)"
                " DO UPDATE SET data = EXCLUDED.data, version = EXCLUDED.version",
                {collection, std::string(id), PostgresJsonText(ToJson(MoneyFields(round))), std::to_string(round)});
        }
        connection.Execute("COMMIT");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawPostgresTransaction)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ServerGet(benchmark::State& state) {
    auto schema = SchemaOrSkip(state);
    if (!schema) return;
    auto store = OpenPostgresStore(schema->Uri());
    // Written before timing starts, so that the reads find a document.
    store->Commit(RequestOfThree(1));
    const auto gold = kMoney.Document("Gold");
    for (auto _ : state) benchmark::DoNotOptimize(store->Get(gold));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ServerGet)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ServerQuery100(benchmark::State& state) {
    auto schema = SchemaOrSkip(state);
    if (!schema) return;
    auto store = OpenPostgresStore(schema->Uri());
    const CollectionPath ranking({"Server", "Dev", "CountryServer", "KR", "Ranking"});
    CommitRequest request;
    for (int64_t i = 0; i < 200; ++i) {
        // 7919 shares no factor with 1000, so the 200 scores are all different and out of
        // insertion order: 0, 919, 838, 757. Without ties, the top 100 is one definite set.
        request.writes.push_back(Write{WriteKind::Set,
                                       ranking.Document(std::to_string(i)),
                                       {{"Score", (i * 7919) % 1000}, {"Nickname", "player" + std::to_string(i)}}});
    }
    store->Commit(request);
    const auto top = Query(ranking).OrderBy("Score", SortDirection::Descending).Limit(100);
    for (auto _ : state) benchmark::DoNotOptimize(store->RunQuery(top));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ServerQuery100)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace platform
