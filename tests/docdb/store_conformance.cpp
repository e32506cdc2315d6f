#include "store_conformance.h"

#include "support/postgres_test_schema.h"

namespace platform {

std::string BackendName(const ::testing::TestParamInfo<StoreBackend>& info) { return info.param.name; }

DocDbErrorCode FailureCode(const Task<void>& task) {
    MainThread::DrainUntil([&] { return task.IsCompleted(); }, kWaitLimit);
    try {
        task.Result();
    } catch (const DocDbError& error) {
        return error.Code();
    }
    ADD_FAILURE() << "the task did not fail with a DocDbError";
    return DocDbErrorCode::Internal;
}

bool DrainUntil(const std::function<bool()>& done) { return MainThread::DrainUntil(done, kWaitLimit); }

void StoreConformance::SetUp() {
    MainThread::BindToCurrentThread();
    store_ = GetParam().open();
    if (!store_) GTEST_SKIP() << PostgresTestSchema::kNoServer;
    client_ = std::make_unique<DocDbClient>(store_);
}

void StoreConformance::TearDown() {
    client_.reset();
    MainThread::Drain();
}

void StoreConformance::WriteElsewhere(const DocumentPath& path, Fields fields) {
    store_->Commit(CommitRequest{{Write{WriteKind::Set, path, std::move(fields)}}, {}});
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(StoreConformance);

}  // namespace platform
