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
StoreBackend PostgresBackend() { return {"Postgres", OpenStoreOnFreshSchema}; }

INSTANTIATE_TEST_SUITE_P(Server, StoreConformance, ::testing::Values(PostgresBackend()), BackendName);

}  // namespace
}  // namespace platform
