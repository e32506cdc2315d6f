#include <cstdlib>
#include <string>
#include <vector>

#include "platform/docdb/postgres_store.h"
#include "store_conformance.h"
#include "support/child_process.h"
#include "support/postgres_test_schema.h"

namespace platform {
namespace {

// Set in the child's environment: the schema of the parent's store, which the child writes to.
constexpr const char* kChildSchemaVariable = "QARVO_TEST_DOCDB_CHILD_SCHEMA";

const CollectionPath kPlayers = CollectionPath::Parse("Server/Dev/Players");

// One small document whose values must arrive exactly, and one too large to travel inside a notification.
const Fields kTyped{{"Level", 12},
                    {"Ratio", 1e16},
                    {"When", Timestamp{1714568709123456}},
                    {"Name", "유저 \"quoted\""},
                    {"Blob", Bytes{0, 255}},
                    {"Stats", ValueMap{{"Deep", ValueArray{1.5}}}}};
const Fields kLarge{{"Story", std::string(20000, 'x')}};

void CommitFromChild(const std::string& server, const std::string& schema_name) {
    PostgresTestSchema schema(server, schema_name);
    DocDbClient client(OpenPostgresStore(schema.Uri()));
    auto batch = client.Batch();
    batch.Set(kPlayers.Document("typed"), kTyped).Set(kPlayers.Document("large"), kLarge);
    Await(batch.Commit());
}

TEST(PostgresCrossProcess, QueryListenerSeesABatchCommittedByAnotherProcess) {
    auto server = PostgresTestSchema::ServerUri();
    if (!server) GTEST_SKIP() << "no test server: QARVO_TEST_DOCDB is unset (scripts/with-postgres sets it)";
    MainThread::BindToCurrentThread();
    if (const char* parent_schema = std::getenv(kChildSchemaVariable)) {
        CommitFromChild(*server, parent_schema);
        return;
    }

    PostgresTestSchema schema(*server);
    DocDbClient client(OpenPostgresStore(schema.Uri()));
    std::vector<std::vector<Document>> results;
    auto registration =
        client.Listen(Query(kPlayers), [&](const std::vector<Document>& documents) { results.push_back(documents); });
    ASSERT_TRUE(DrainUntil([&] { return results.size() == 1; }));

    const pid_t child = test_support::SpawnTestChild(kChildSchemaVariable, schema.Name());
    ASSERT_GT(child, 0);
    ASSERT_TRUE(test_support::ChildSucceeded(child)) << "the child process failed to commit";

    ASSERT_TRUE(DrainUntil([&] { return results.size() == 2; }));
    MainThread::Drain();
    ASSERT_EQ(results.size(), 2u) << "the batch arrived in more than one delivery";
    ASSERT_EQ(results[1].size(), 2u);
    EXPECT_EQ(results[1][0].Id(), "large");
    EXPECT_EQ(results[1][0].fields, kLarge);
    EXPECT_EQ(results[1][1].Id(), "typed");
    EXPECT_EQ(results[1][1].fields, kTyped);
    registration.Remove();
}

}  // namespace
}  // namespace platform
