#include <memory>

#include "platform/docdb/sqlite_store.h"
#include "store_conformance.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

StoreBackend SqliteBackend() {
    return {"Sqlite", [] {
                auto folder = std::make_shared<test_support::TemporaryFolder>();
                auto store = OpenSqliteStore(folder->Path() / "qarvo.db");
                return std::shared_ptr<DocumentStore>(store.release(), [folder](DocumentStore* opened) { delete opened; });
            }};
}

INSTANTIATE_TEST_SUITE_P(Embedded, StoreConformance, ::testing::Values(SqliteBackend()), BackendName);

}  // namespace
}  // namespace platform
