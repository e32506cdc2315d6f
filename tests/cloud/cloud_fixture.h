#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cloud/commit_pipeline.h"
#include "cloud/connection_lost_prompt.h"
#include "cloud/tabulon_manager.h"
#include "platform/async/main_thread.h"
#include "platform/async/task.h"
#include "platform/docdb/document_store.h"
#include "player/db/character.h"

namespace cloud_test {

using QARVO::Server::CommitPipeline;

// One store kind the suite runs against; `open` makes a fresh, empty store for one test.
struct StoreBackend {
    std::string name;
    std::function<std::shared_ptr<platform::DocumentStore>()> open;
};

std::vector<StoreBackend> AllBackends();
inline void PrintTo(const StoreBackend& backend, std::ostream* out) { *out << backend.name; }
std::string BackendName(const ::testing::TestParamInfo<StoreBackend>& info);

// Stands for a connection that drops: while `failNextCommits` is above zero each commit fails with
// DocDbError(Unavailable), changing nothing, and counts it down. Everything else reaches the store (a
// run of commits as one run while none is to fail).
class FlakyStore : public platform::DocumentStore {
public:
    explicit FlakyStore(std::shared_ptr<platform::DocumentStore> inner) : inner_(std::move(inner)) {}

    std::atomic<int> failNextCommits{0};
    std::atomic<int> commits{0};
    // Runs of several commits that reached the store together (each also counts in `commits`).
    std::atomic<int> runs{0};

    std::string_view Name() const override { return inner_->Name(); }
    platform::DocumentRead Get(const platform::DocumentPath& path) override { return inner_->Get(path); }
    platform::QueryRead RunQuery(const platform::Query& query) override { return inner_->RunQuery(query); }
    int64_t Commit(const platform::CommitRequest& request) override;
    platform::CommitRun CommitInOrder(const std::vector<platform::CommitRequest>& requests) override;
    void SetChangeHandler(platform::StoreChangeHandler handler) override {
        inner_->SetChangeHandler(std::move(handler));
    }
    platform::AccountGate* Accounts() override { return inner_->Accounts(); }

private:
    std::shared_ptr<platform::DocumentStore> inner_;
};

// Records each "connection lost" box; a test answers it by running one of its actions.
class RecordingPrompt : public QARVO::Server::IConnectionLostPrompt {
public:
    struct Shown {
        std::function<void()> retry;
        std::function<void()> restart;
    };
    std::vector<Shown> shown;

    void Show(std::function<void()> retry, std::function<void()> restart) override {
        shown.push_back({std::move(retry), std::move(restart)});
    }
};

inline constexpr std::chrono::seconds kWaitLimit{20};

// Pumps the main thread until the task completes, then gives its result (or rethrows).
template <class T>
T Await(const platform::Task<T>& task) {
    platform::MainThread::DrainUntil([&] { return task.IsCompleted(); }, kWaitLimit);
    return task.Result();
}

// The exception of type Error the task failed with; fails the test when it failed otherwise or not at all.
template <class Error, class T>
Error FailureOf(const platform::Task<T>& task) {
    platform::MainThread::DrainUntil([&] { return task.IsCompleted(); }, kWaitLimit);
    try {
        task.Result();
    } catch (const Error& error) {
        return error;
    } catch (const std::exception& other) {
        ADD_FAILURE() << "the task failed otherwise: " << other.what();
        throw;
    }
    ADD_FAILURE() << "the task did not fail";
    throw std::logic_error("the task did not fail");
}

// A character document of the given level.
std::shared_ptr<QARVO::Model::DB::Character> Hero(const std::string& id, int32_t level);

// Long enough for a store round trip and a listener delivery on either backend.
inline constexpr std::chrono::milliseconds kSettleTime{150};
// Pumps the main thread for kSettleTime, so that work that should not happen would have.
void Settle();

// The data-access layer over a fresh store of the backend: the singleton manager opened on a
// pipeline whose store can drop commits and whose prompt records. The Dev environment is
// provisioned and Init has read it; no account is bound.
class CloudTest : public ::testing::TestWithParam<StoreBackend> {
protected:
    void SetUp() override;
    void TearDown() override;

    QARVO::Server::TabulonManager& Manager() { return QARVO::Server::TabulonManager::Instance(); }
    FlakyStore& Store() { return *store_; }
    CommitPipeline& Pipeline() { return *pipeline_; }
    const std::shared_ptr<CommitPipeline>& SharedPipeline() const { return pipeline_; }
    // The pipeline's client, kept alive by the pipeline.
    std::shared_ptr<platform::DocDbClient> SharedClient() const { return {pipeline_, &pipeline_->Client()}; }
    RecordingPrompt& Prompt() { return *prompt_; }
    int Restarts() const { return restarts_; }
    // Pumps the main thread until the prompt has been shown `count` times; false after kWaitLimit.
    bool WaitForPrompts(size_t count);

    // A fresh manager on the same pipeline, as after a restart: opened, no environment set.
    void ReopenManager();
    // Binds account 7 of the "KR" partition of the current environment.
    void BindAccount();
    // Straight through the store, as another client would, bypassing the pipeline.
    void WriteElsewhere(const platform::DocumentPath& path, platform::Fields fields);
    std::optional<platform::Document> Stored(const platform::DocumentPath& path);
    // A document of a player kind under the bound account.
    platform::DocumentPath PlayerDocument(std::string_view kind, const std::string& id);
    // The stored level of a character of the bound account; none when it is not stored.
    std::optional<int64_t> StoredHeroLevel(const std::string& id);

private:
    std::shared_ptr<FlakyStore> store_;
    std::shared_ptr<CommitPipeline> pipeline_;
    std::shared_ptr<RecordingPrompt> prompt_;
    int restarts_ = 0;
};

}  // namespace cloud_test
