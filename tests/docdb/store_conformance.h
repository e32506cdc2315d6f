#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/main_thread.h"
#include "platform/async/task.h"
#include "platform/docdb/docdb_client.h"
#include "platform/docdb/docdb_error.h"

namespace platform {

// One backend the conformance suite runs against: `open` makes a fresh, empty store for one test
// (and keeps whatever backs it alive for as long as the store).
struct StoreBackend {
    std::string name;
    std::function<std::shared_ptr<DocumentStore>()> open;
};

std::string BackendName(const ::testing::TestParamInfo<StoreBackend>& info);

// Tasks finish on worker threads and continue on the main thread, so the tests pump the main-thread
// queue until the task completes. The limit only keeps a broken build from hanging.
inline constexpr std::chrono::seconds kWaitLimit{20};

template <class T>
T Await(const Task<T>& task) {
    MainThread::DrainUntil([&] { return task.IsCompleted(); }, kWaitLimit);
    return task.Result();
}

// The code of the DocDbError the task failed with; fails the test when it did not fail that way.
DocDbErrorCode FailureCode(const Task<void>& task);

// Pumps the main thread until `done` holds (or the limit passes); returns done().
bool DrainUntil(const std::function<bool()>& done);

// The behaviour every store must share, run once per backend: value-parameterised over StoreBackend.
// A backend joins by instantiating it: INSTANTIATE_TEST_SUITE_P(Name, StoreConformance, ...).
class StoreConformance : public ::testing::TestWithParam<StoreBackend> {
protected:
    void SetUp() override;
    void TearDown() override;

    DocDbClient& Client() { return *client_; }
    DocumentStore& Store() { return *store_; }
    // For a second client: its work still in flight when it goes keeps the store alive, as the game's does.
    std::shared_ptr<DocumentStore> SharedStore() { return store_; }
    // Writes straight through the store, as another client would, without the client's queue.
    void WriteElsewhere(const DocumentPath& path, Fields fields);

    const CollectionPath players_{{"Server", "Dev", "Players"}};

private:
    std::shared_ptr<DocumentStore> store_;
    std::unique_ptr<DocDbClient> client_;
};

// The ids of the documents, in the order given.
inline std::vector<std::string> Ids(const std::vector<Document>& documents) {
    std::vector<std::string> ids;
    for (const auto& document : documents) ids.push_back(document.Id());
    return ids;
}

}  // namespace platform
