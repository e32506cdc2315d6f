#include <memory>
#include <string>
#include <vector>

#include "platform/docdb/postgres_store.h"
#include "support/postgres_test_schema.h"
#include "store_conformance.h"

namespace platform {
namespace {

// Each test gets a schema of its own, dropped once its store is gone. The case is listed whether or not
// a test server runs (the list is made once per build); without one, opening gives none and it skips.
StoreBackend PostgresBackend() {
    return {"Postgres", []() -> std::shared_ptr<DocumentStore> {
                const auto server = PostgresTestSchema::ServerUri();
                if (!server) return nullptr;
                auto schema = std::make_shared<PostgresTestSchema>(*server);
                auto store = OpenPostgresStore(schema->Uri());
                return std::shared_ptr<DocumentStore>(store.release(),
                                                      [schema](DocumentStore* opened) { delete opened; });
            }};
}

INSTANTIATE_TEST_SUITE_P(Server, StoreConformance, ::testing::Values(PostgresBackend()), BackendName);

}  // namespace
}  // namespace platform
