#include <memory>
#include <string>
#include <vector>

#include "platform/docdb/postgres_store.h"
#include "support/postgres_test_schema.h"
#include "store_conformance.h"

namespace platform {
namespace {

// Each test gets a schema of its own, dropped once its store is gone.
StoreBackend PostgresBackend(std::string server) {
    return {"Postgres", [server] {
                auto schema = std::make_shared<PostgresTestSchema>(server);
                auto store = OpenPostgresStore(schema->Uri());
                return std::shared_ptr<DocumentStore>(store.release(),
                                                      [schema](DocumentStore* opened) { delete opened; });
            }};
}

// Without a test server (QARVO_TEST_DOCDB unset) the suite has no server instance; the PostgreSQL tests
// beside it report themselves skipped.
std::vector<StoreBackend> PostgresBackends() {
    auto server = PostgresTestSchema::ServerUri();
    if (!server) return {};
    return {PostgresBackend(*server)};
}

INSTANTIATE_TEST_SUITE_P(Server, StoreConformance, ::testing::ValuesIn(PostgresBackends()), BackendName);

}  // namespace
}  // namespace platform
