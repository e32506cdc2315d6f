/*
 * Builds and dismantles the cloud layer around each test, on whichever store the test's parameter
 * opens. SetUp wraps the store in a FlakyStore, puts a commit pipeline over it, provisions the
 * environment and opens the singleton manager; TearDown undoes this. Tests reach data either
 * through the manager and pipeline or straight through the store, and the counters in FlakyStore
 * tell how commits arrived.
 */
#include "cloud_fixture.h"

#include "cloud/store_provisioning.h"
#include "cloud/tabulon_paths.h"
#include "foundation/cipher/aes_encryption.h"
#include "platform/docdb/docdb_error.h"
#include "platform/docdb/postgres_store.h"
#include "platform/docdb/sqlite_store.h"
#include "player/my_info/my_info.h"
#include "support/postgres_test_schema.h"
#include "support/temporary_folder.h"

namespace cloud_test {

std::vector<StoreBackend> AllBackends() {
    std::vector<StoreBackend> backends{{"Sqlite", [] {
                                            auto folder = std::make_shared<test_support::TemporaryFolder>();
                                            auto store = platform::OpenSqliteStore(folder->Path() / "qarvo.db");
                                            // The deleter holds the folder, so the store is closed
                                            // before the folder can go.
                                            return std::shared_ptr<platform::DocumentStore>(
                                                store.release(),
                                                [folder](platform::DocumentStore* opened) { delete opened; });
                                        }}};
    // The server's cases are listed whether or not a test server runs (QARVO_TEST_DOCDB, see
    // scripts/with-postgres): the list is made once per build of a test program, and made without one it
    // would leave them out of every later run. Without a server, opening gives none and the case skips.
    backends.push_back({"Postgres", platform::OpenStoreOnFreshSchema});
    return backends;
}

std::string BackendName(const ::testing::TestParamInfo<StoreBackend>& info) { return info.param.name; }

int64_t FlakyStore::Commit(const platform::CommitRequest& request) {
    // A dropped commit throws before reaching the inner store and is not counted in commits.
    if (failNextCommits.load() > 0) {
        --failNextCommits;
        throw platform::DocDbError(platform::DocDbErrorCode::Unavailable, "the test dropped the connection");
    }
    ++commits;
    return inner_->Commit(request);
}

platform::CommitRun FlakyStore::CommitInOrder(const std::vector<platform::CommitRequest>& requests) {
    // While a failure is due, the run takes the base class's path and does not count in runs.
    if (failNextCommits.load() > 0) return DocumentStore::CommitInOrder(requests);
    ++runs;
    platform::CommitRun run = inner_->CommitInOrder(requests);
    // Counts the commits that got a sequence, not the requests handed in.
    commits += static_cast<int>(run.sequences.size());
    return run;
}

std::shared_ptr<QARVO::Model::DB::Character> Hero(const std::string& id, int32_t level) {
    auto hero = std::make_shared<QARVO::Model::DB::Character>(id);
    hero->Level = level;
    return hero;
}

void Settle() {
    // The condition is never true, so this waits out the full time.
    platform::MainThread::DrainUntil([] { return false; }, kSettleTime);
}

void CloudTest::SetUp() {
    // Comes first because Await, used below, pumps the main thread.
    platform::MainThread::BindToCurrentThread();
    auto opened = GetParam().open();
    // Skipping returns here with store_ still null, which TearDown uses to tell that nothing was
    // set up.
    if (!opened) GTEST_SKIP() << platform::PostgresTestSchema::kNoServer;
    store_ = std::make_shared<FlakyStore>(std::move(opened));
    pipeline_ = std::make_shared<CommitPipeline>(store_);
    prompt_ = std::make_shared<RecordingPrompt>();
    pipeline_->SetConnectionLostHandling(prompt_, [this] { ++restarts_; });
    // Provisioning has to finish before Init, which reads the environment it writes.
    Await(QARVO::Server::ProvisionStore(SharedClient(), ServerType::Dev, QARVO::Model::DB::ServerVersion{}));
    Manager().InitTabulonInstance(pipeline_);
    Await(Manager().Init(ServerType::Dev));
}

void CloudTest::TearDown() {
    // TearDown runs after a skipped SetUp as well.
    if (!store_) return;
    // The manager is a singleton that outlives the test, so it lets go of the pipeline before the
    // fixture drops it. Login and cipher settings are global too and are reset below.
    Manager().Release();
    pipeline_.reset();
    platform::MainThread::Drain();
    MyInfo::Auth().reset();
    AESEncryption::Configure({});
}

bool CloudTest::WaitForPrompts(size_t count) {
    return platform::MainThread::DrainUntil([&] { return prompt_->shown.size() >= count; }, kWaitLimit);
}

void CloudTest::ReopenManager() {
    Manager().Release();
    Manager().InitTabulonInstance(pipeline_);
}

void CloudTest::BindAccount() { Manager().InitUserRef("KR", 7); }

void CloudTest::WriteElsewhere(const platform::DocumentPath& path, platform::Fields fields) {
    // Goes through the FlakyStore, so it counts in commits and would use up a pending failure.
    store_->Commit(platform::CommitRequest{{platform::Write{platform::WriteKind::Set, path, std::move(fields)}}, {}});
}

std::optional<platform::Document> CloudTest::Stored(const platform::DocumentPath& path) {
    return store_->Get(path).document;
}

platform::DocumentPath CloudTest::PlayerDocument(std::string_view kind, const std::string& id) {
    // Needs a bound account, since the path starts at the account's document.
    return Manager().AccountDocRef->Collection(std::string(kind)).Document(id);
}

std::optional<int64_t> CloudTest::StoredHeroLevel(const std::string& id) {
    const auto stored = Stored(PlayerDocument("Character", id));
    if (!stored) return std::nullopt;
    return stored->fields.at("Level").AsInteger();
}

// Lets a test program link this fixture without instantiating the suite, which GoogleTest would
// otherwise report as a failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CloudTest);

}  // namespace cloud_test
